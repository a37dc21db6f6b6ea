/*
 * Measures the player's steps by a breadth-first walk whose marks last from call to call. Each
 * walk blocks the trash squares, floods from the start with a new stamp and unblocks the trash
 * again. Older stamps are lower than the current one and count as open, so nothing is cleared
 * between walks. Squares are not range-checked, so walls must close the board.
 */
#include "tools/solver/PlayerWalk.h"

#include <algorithm>

PlayerWalk::PlayerWalk(const Puzzle& p)
    : p_(p), mark_(static_cast<std::size_t>(p.size()), 0), want_(mark_.size(), 0), steps_(mark_.size(), 0),
      queue_(mark_.size(), 0) {
    for (int dir = 0; dir < 4; ++dir) offsets_[dir] = directionOffset(p, dir);
    for (std::size_t sq = 0; sq < mark_.size(); ++sq)
        if (p.wall[sq]) mark_[sq] = kBlocked;
}

void PlayerWalk::walk(int start, const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint16_t>& wanted) {
    // The last walk stamped its start even on a wall, and that old stamp would now pass for open
    // floor.
    if (wallStart_ >= 0) mark_[static_cast<std::size_t>(wallStart_)] = kBlocked, wallStart_ = -1;
    // On reaching kBlocked the stamps start over at 1, and the marks of old walks go to 0 so none
    // looks newer than the current walk.
    if (++stamp_ == kBlocked) {
        for (std::uint32_t& m : mark_) m = m == kBlocked ? kBlocked : 0;
        stamp_ = 1;
    }
    if (++wantStamp_ == 0) {
        std::fill(want_.begin(), want_.end(), 0);
        wantStamp_ = 1;
    }
    std::size_t left = 0;
    for (std::uint16_t sq : wanted) {
        // A square listed twice counts once, or `left` would never come down to zero.
        if (want_[sq] != wantStamp_) want_[sq] = wantStamp_, ++left;
    }
    for (std::size_t k = 0; k < pieces; ++k) mark_[trash[k]] = kBlocked;
    const bool all = wanted.empty();
    const auto s = static_cast<std::size_t>(start);
    // The player may start on a wall square and step off it.
    if (p_.wall[s]) wallStart_ = start;
    mark_[s] = stamp_;
    steps_[s] = 0;
    lowest_ = start;
    std::size_t head = 0, tail = 0;
    queue_[tail++] = static_cast<std::uint16_t>(start);
    std::uint32_t* mark = mark_.data();
    const std::uint32_t stamp = stamp_;
    if (all) {
        while (head < tail) {
            const int sq = queue_[head++];
            const auto nextSteps = static_cast<std::uint16_t>(steps_[static_cast<std::size_t>(sq)] + 1);
            for (int dir = 0; dir < 4; ++dir) {
                const auto n = static_cast<std::size_t>(sq + offsets_[dir]);
                if (mark[n] >= stamp) continue;  // wall, trash or seen
                mark[n] = stamp;
                steps_[n] = nextSteps;
                queue_[tail++] = static_cast<std::uint16_t>(n);
                lowest_ = std::min(lowest_, static_cast<int>(n));
            }
        }
    } else if (want_[s] != wantStamp_ || --left > 0) {
        // The start was ticked off in the condition above, so some other wanted square is still to
        // be found here.
        const std::uint32_t* want = want_.data();
        const std::uint32_t wantStamp = wantStamp_;
        while (head < tail) {
            const int sq = queue_[head++];
            const auto nextSteps = static_cast<std::uint16_t>(steps_[static_cast<std::size_t>(sq)] + 1);
            for (int dir = 0; dir < 4; ++dir) {
                const auto n = static_cast<std::size_t>(sq + offsets_[dir]);
                if (mark[n] >= stamp) continue;
                mark[n] = stamp;
                steps_[n] = nextSteps;
                queue_[tail++] = static_cast<std::uint16_t>(n);
                if (want[n] == wantStamp && --left == 0) {
                    // Empties the queue, which ends the outer loop as well.
                    head = tail;
                    break;
                }
            }
        }
    }
    // Zero is below every stamp in use, so reached() is false for trash squares.
    for (std::size_t k = 0; k < pieces; ++k) mark_[trash[k]] = 0;
}
