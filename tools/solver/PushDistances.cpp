/*
 * Works out, for each can on open floor, the fewest pushes that bring a piece there from every
 * square, ignoring other pieces and how the player gets round. Squares that no can's search
 * reaches stay dead.
 */
#include "tools/solver/PushDistances.h"

PushDistances::PushDistances(const Puzzle& p) : size_(static_cast<std::size_t>(p.size())) {
    for (int sq = 0; sq < p.size(); ++sq) {
        if (p.can[static_cast<std::size_t>(sq)] && !p.wall[static_cast<std::size_t>(sq)]) cans_.push_back(sq);
    }
    table_.assign(cans_.size() * size_, kUnreachable);
    dead_.assign(size_, 1);
    std::vector<int> queue;
    auto open = [&](int sq) { return sq >= 0 && sq < p.size() && !p.wall[static_cast<std::size_t>(sq)]; };
    for (std::size_t k = 0; k < cans_.size(); ++k) {
        std::uint16_t* dist = &table_[k * size_];
        queue.assign(1, cans_[k]);
        dist[cans_[k]] = 0;
        // Backwards: trash at `from` reaches `to` = from + d when from - d holds the player.
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int to = queue[head];
            for (int dir = 0; dir < 4; ++dir) {
                const int d = directionOffset(p, dir);
                const int from = to - d;
                if (!open(from) || !open(from - d) || dist[from] != kUnreachable) continue;
                // With a can at the left end of a closed corridor of five squares, the distances
                // are 0, 1, 2, 3 and unreachable: pushing left from the fifth square would need
                // the player inside the wall.
                dist[from] = static_cast<std::uint16_t>(dist[to] + 1);
                queue.push_back(from);
            }
        }
        for (std::size_t sq = 0; sq < size_; ++sq) {
            if (dist[sq] != kUnreachable) dead_[sq] = 0;
        }
    }
}
