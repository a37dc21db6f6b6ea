#include "solver/PlayerWalk.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

PlayerWalk::PlayerWalk(const Puzzle& p)
    : p_(p), mark_(static_cast<std::size_t>(p.size()), 0), want_(mark_.size(), 0), steps_(mark_.size(), 0), queue_(mark_.size(), 0) {
    for (int dir = 0; dir < 4; ++dir) offsets_[dir] = directionOffset(p, dir);
    for (std::size_t sq = 0; sq < mark_.size(); ++sq)
        if (p.wall[sq]) mark_[sq] = kBlocked;
    // A step of one row must stay within a word's shift.
    if (p.size() <= 64 * kMaxWords && p.width < 64) {
        words_ = (p.size() + 63) / 64;
        for (std::size_t sq = 0; sq < mark_.size(); ++sq)
            if (!p.wall[sq]) open_[sq / 64] |= std::uint64_t{1} << (sq % 64);
    }
}

void PlayerWalk::stepsTo(int start, const std::uint16_t* trash, std::size_t pieces,
                         const std::vector<std::uint16_t>& wanted, std::vector<int>& steps) {
    steps.assign(wanted.size(), kOutOfReach);
    switch (words_) {
    case 1: return flood<1>(start, trash, pieces, wanted, steps);
    case 2: return flood<2>(start, trash, pieces, wanted, steps);
    case 3: return flood<3>(start, trash, pieces, wanted, steps);
    case 4: return flood<4>(start, trash, pieces, wanted, steps);
    case 5: return flood<5>(start, trash, pieces, wanted, steps);
    case 6: return flood<6>(start, trash, pieces, wanted, steps);
    case 7: return flood<7>(start, trash, pieces, wanted, steps);
    case 8: return flood<8>(start, trash, pieces, wanted, steps);
    case 9: return flood<9>(start, trash, pieces, wanted, steps);
    case 10: return flood<10>(start, trash, pieces, wanted, steps);
    default: break;
    }
    walk(start, trash, pieces, wanted);
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        if (reached(wanted[k])) steps[k] = this->steps(wanted[k]);
    }
}

template <int Words>
void PlayerWalk::flood(int start, const std::uint16_t* trash, std::size_t pieces,
                       const std::vector<std::uint16_t>& wanted, std::vector<int>& steps) {
    static_assert(Words <= kMaxWords);
    std::uint64_t free[Words], seen[Words] = {}, frontier[Words] = {}, want[Words] = {}, next[Words];
    for (int i = 0; i < Words; ++i) free[i] = open_[i];
    for (std::size_t k = 0; k < pieces; ++k) free[trash[k] / 64] &= ~(std::uint64_t{1} << (trash[k] % 64));
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        if (wanted[k] == start) steps[k] = 0;
        else want[wanted[k] / 64] |= std::uint64_t{1} << (wanted[k] % 64);
    }
    // The player may start on a wall square and step off it.
    seen[start / 64] = frontier[start / 64] = std::uint64_t{1} << (start % 64);
    const int w = p_.width;
    for (int layer = 1;; ++layer) {
        std::uint64_t any = 0, hit = 0;
        for (int i = 0; i < Words; ++i) {
            // Squares one step from the frontier: left and right by one bit, up and down by a row.
            std::uint64_t n = frontier[i] << 1 | frontier[i] >> 1 | frontier[i] << w | frontier[i] >> w;
            if (i > 0) n |= frontier[i - 1] >> 63 | frontier[i - 1] >> (64 - w);
            if (i + 1 < Words) n |= frontier[i + 1] << 63 | frontier[i + 1] << (64 - w);
            next[i] = n & free[i] & ~seen[i];
            any |= next[i];
            hit |= next[i] & want[i];
        }
        if (!any) break;
        std::uint64_t left = 0;
        for (int i = 0; i < Words; ++i) {
            seen[i] |= next[i];
            frontier[i] = next[i];
            left |= want[i] & ~seen[i];
        }
        if (hit) {
            for (int i = 0; i < Words; ++i) {
                for (std::uint64_t bits = next[i] & want[i]; bits; bits &= bits - 1)
                    steps_[static_cast<std::size_t>(i * 64 + std::countr_zero(bits))] = static_cast<std::uint16_t>(layer);
            }
        }
        if (!left) break;
    }
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        if (wanted[k] != start && (seen[wanted[k] / 64] >> (wanted[k] % 64) & 1)) steps[k] = steps_[wanted[k]];
    }
}

void PlayerWalk::walk(int start, const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint16_t>& wanted) {
    if (wallStart_ >= 0) mark_[static_cast<std::size_t>(wallStart_)] = kBlocked, wallStart_ = -1;
    if (++stamp_ > kLastStamp) {
        for (std::uint32_t& m : mark_) m = m == kBlocked ? kBlocked : 0;
        stamp_ = 1;
    }
    if (++wantStamp_ == 0) {
        std::fill(want_.begin(), want_.end(), 0);
        wantStamp_ = 1;
    }
    std::size_t left = 0;
    for (std::uint16_t sq : wanted) {
        if (want_[sq] != wantStamp_) want_[sq] = wantStamp_, ++left;
    }
    for (std::size_t k = 0; k < pieces; ++k) mark_[trash[k]] = kBlocked;
    const bool all = wanted.empty();
    const auto s = static_cast<std::size_t>(start);
    // The player may start on a wall square and step off it.
    if (p_.wall[s]) wallStart_ = start;
    const std::uint32_t stamp = stamp_ << 16;  // with no steps: below every square this walk sees
    mark_[s] = stamp;
    lowest_ = start;
    second_ = kOutOfReach;
    std::size_t head = 0, tail = 0;
    queue_[tail++] = static_cast<std::uint16_t>(start);
    std::uint32_t* mark = mark_.data();
    if (all) {
        int second = std::numeric_limits<int>::max();
        while (head < tail) {
            const int sq = queue_[head++];
            const std::uint32_t next = mark[sq] + 1;
            for (int dir = 0; dir < 4; ++dir) {
                const auto n = static_cast<std::size_t>(sq + offsets_[dir]);
                if (mark[n] >= stamp) continue;  // wall, trash or seen
                mark[n] = next;
                queue_[tail++] = static_cast<std::uint16_t>(n);
                const int at = static_cast<int>(n);
                if (at < second) second = at < lowest_ ? std::exchange(lowest_, at) : at;
            }
        }
        if (second != std::numeric_limits<int>::max()) second_ = second;
    } else if (want_[s] != wantStamp_ || --left > 0) {
        const std::uint32_t* want = want_.data();
        const std::uint32_t wantStamp = wantStamp_;
        while (head < tail) {
            const int sq = queue_[head++];
            const std::uint32_t next = mark[sq] + 1;
            for (int dir = 0; dir < 4; ++dir) {
                const auto n = static_cast<std::size_t>(sq + offsets_[dir]);
                if (mark[n] >= stamp) continue;
                mark[n] = next;
                queue_[tail++] = static_cast<std::uint16_t>(n);
                if (want[n] == wantStamp && --left == 0) {
                    head = tail;
                    break;
                }
            }
        }
    }
    for (std::size_t k = 0; k < pieces; ++k) mark_[trash[k]] = 0;
}
