#include "solver/PushDistances.h"

#include <algorithm>

PushDistances::PushDistances(const Puzzle& p) : size_(static_cast<std::size_t>(p.size())) {
    for (int sq = 0; sq < p.size(); ++sq) {
        if (p.can[static_cast<std::size_t>(sq)] && !p.wall[static_cast<std::size_t>(sq)]) cans_.push_back(sq);
    }
    table_.assign(cans_.size() * size_, kUnreachable);
    dead_.assign(size_, 1);
    std::vector<int> queue;
    auto open = [&](int sq) { return sq >= 0 && sq < p.size() && !p.wall[static_cast<std::size_t>(sq)]; };
    std::vector<std::uint16_t> dist(size_);
    for (std::size_t k = 0; k < cans_.size(); ++k) {
        std::fill(dist.begin(), dist.end(), kUnreachable);
        queue.assign(1, cans_[k]);
        dist[static_cast<std::size_t>(cans_[k])] = 0;
        // Backwards: trash at `from` reaches `to` = from + d when from - d holds the player.
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int to = queue[head];
            for (int dir = 0; dir < 4; ++dir) {
                const int d = directionOffset(p, dir);
                const int from = to - d;
                if (!open(from) || !open(from - d) || dist[static_cast<std::size_t>(from)] != kUnreachable) continue;
                dist[static_cast<std::size_t>(from)] = static_cast<std::uint16_t>(dist[static_cast<std::size_t>(to)] + 1);
                queue.push_back(from);
            }
        }
        for (std::size_t sq = 0; sq < size_; ++sq) {
            table_[sq * cans_.size() + k] = dist[sq];
            if (dist[sq] != kUnreachable) dead_[sq] = 0;
        }
    }
}
