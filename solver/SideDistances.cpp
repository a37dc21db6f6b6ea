#include "solver/SideDistances.h"

#include <algorithm>

SideDistances::SideDistances(const Puzzle& p) : size_(static_cast<std::size_t>(p.size())) {
    if (p.size() > kMaxSquares) return;
    auto open = [&](int sq) { return sq >= 0 && sq < p.size() && !p.wall[static_cast<std::size_t>(sq)]; };
    std::vector<int> cans;
    for (int sq = 0; sq < p.size(); ++sq) {
        if (p.can[static_cast<std::size_t>(sq)] && open(sq)) cans.push_back(sq);
    }
    cans_ = cans.size();
    // The parts the floor falls into without each square, numbered by the first side reaching them.
    row_.assign(size_, -1);
    std::vector<std::uint8_t> part(size_);
    std::vector<int> queue;
    for (int at = 0; at < p.size(); ++at) {
        if (!open(at)) continue;
        std::fill(part.begin(), part.end(), kNoSide);
        std::uint8_t parts = 0;
        for (int dir = 0; dir < 4; ++dir) {
            const int from = at + directionOffset(p, dir);
            if (!open(from) || part[static_cast<std::size_t>(from)] != kNoSide) continue;
            part[static_cast<std::size_t>(from)] = parts;
            queue.assign(1, from);
            for (std::size_t head = 0; head < queue.size(); ++head) {
                for (int k = 0; k < 4; ++k) {
                    const int next = queue[head] + directionOffset(p, k);
                    if (next == at || !open(next) || part[static_cast<std::size_t>(next)] != kNoSide) continue;
                    part[static_cast<std::size_t>(next)] = parts;
                    queue.push_back(next);
                }
            }
            ++parts;
        }
        if (parts < 2) continue;
        row_[static_cast<std::size_t>(at)] = static_cast<int>(labels_.size() / size_);
        labels_.insert(labels_.end(), part.begin(), part.end());
    }
    // Backwards from each can over (piece, part) states: a push in direction d brings the piece
    // from b to b + d and leaves the player on b, on the side of b + d that b is.
    dist_.assign(size_ * 5 * cans_, kUnreachable);
    std::vector<std::uint16_t> steps(size_ * 4);
    for (std::size_t k = 0; k < cans_; ++k) {
        std::fill(steps.begin(), steps.end(), kUnreachable);
        queue.clear();
        for (int side = 0; side < 4; ++side) {
            steps[static_cast<std::size_t>(cans[k]) * 4 + static_cast<std::size_t>(side)] = 0;
            queue.push_back(cans[k] * 4 + side);
        }
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int to = queue[head] / 4, side = queue[head] % 4;
            const std::uint16_t here = steps[static_cast<std::size_t>(queue[head])];
            for (int dir = 0; dir < 4; ++dir) {
                const int d = directionOffset(p, dir), from = to - d, stand = from - d;
                if (!open(from) || !open(stand) || label(to, from) != side) continue;
                const std::size_t state = static_cast<std::size_t>(from) * 4 + label(from, stand);
                if (steps[state] != kUnreachable) continue;
                steps[state] = static_cast<std::uint16_t>(here + 1);
                queue.push_back(static_cast<int>(state));
            }
        }
        for (std::size_t sq = 0; sq < size_; ++sq) {
            std::uint16_t least = kUnreachable;
            for (std::size_t side = 0; side < 4; ++side) {
                dist_[(sq * 5 + side) * cans_ + k] = steps[sq * 4 + side];
                least = std::min(least, steps[sq * 4 + side]);
            }
            dist_[(sq * 5 + 4) * cans_ + k] = least;
        }
    }
    dead_.assign(size_ * 5, 1);
    for (std::size_t state = 0; state < size_ * 5; ++state) {
        for (std::size_t k = 0; k < cans_ && dead_[state]; ++k) dead_[state] = dist_[state * cans_ + k] == kUnreachable;
    }
    deadPush_.assign(size_ * 4, 1);
    for (int sq = 0; sq < p.size(); ++sq) {
        for (int dir = 0; dir < 4; ++dir) {
            const int player = sq - directionOffset(p, dir);
            if (open(sq) && open(player)) deadPush_[static_cast<std::size_t>(sq) * 4 + static_cast<std::size_t>(dir)] = dead(sq, player);
        }
    }
}

std::uint32_t SideDistances::sideOf(int square, int player) const {
    const std::uint8_t side = label(square, player);
    return static_cast<std::uint32_t>(square) * 5 + (side == kNoSide ? 4u : side);
}

const std::uint16_t* SideDistances::fromSquare(int square, int player) const {
    return dist_.data() + std::size_t{sideOf(square, player)} * cans_;
}
