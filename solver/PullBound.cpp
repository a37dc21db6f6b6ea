#include "solver/PullBound.h"

#include "solver/PushDistances.h"

#include <algorithm>

namespace search {

PullBound::PullBound(const Puzzle& p, PlayerWalk& walk, std::uint64_t mostBytes)
    : pieces_(p.trash.size()), start_(p.trash.begin(), p.trash.end()), solved_(pieces_, mostBytes) {
    std::sort(start_.begin(), start_.end());
    // Forward pull distances from every start square: the queue walks pulls backwards.
    const std::size_t size = static_cast<std::size_t>(p.size());
    pull_.assign(size * pieces_, PushDistances::kUnreachable);
    dead_.assign(size, 1);
    std::vector<int> queue;
    for (std::size_t k = 0; k < pieces_; ++k) {
        queue.assign(1, start_[k]);
        pull_[start_[k] * pieces_ + k] = 0;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int at = queue[head];
            for (int dir = 0; dir < 4; ++dir) {
                const int d = directionOffset(p, dir);
                const auto stand = static_cast<std::size_t>(at - d), to = static_cast<std::size_t>(at + d);
                if (p.wall[stand] || p.wall[to] || pull_[to * pieces_ + k] != PushDistances::kUnreachable) continue;
                pull_[to * pieces_ + k] = static_cast<std::uint16_t>(pull_[static_cast<std::size_t>(at) * pieces_ + k] + 1);
                queue.push_back(static_cast<int>(to));
            }
        }
        for (std::size_t sq = 0; sq < size; ++sq) {
            if (pull_[sq * pieces_ + k] != PushDistances::kUnreachable) dead_[sq] = 0;
        }
    }
    walk.walk(p.player, start_.data(), pieces_, {});
    startArea_.assign(size, 0);
    for (int sq = 0; sq < p.size(); ++sq) startArea_[static_cast<std::size_t>(sq)] = walk.reached(sq) ? 1 : 0;
}

void PullBound::row(int square, int* out) const {
    const std::uint16_t* dist = pull_.data() + static_cast<std::size_t>(square) * pieces_;
    for (std::size_t k = 0; k < pieces_; ++k) out[k] = dist[k] == PushDistances::kUnreachable ? Matching::kForbidden : dist[k];
}

int PullBound::keep(const std::uint16_t* trash) {
    cost_.resize(pieces_ * pieces_);
    for (std::size_t i = 0; i < pieces_; ++i) row(trash[i], cost_.data() + i * pieces_);
    const int n = static_cast<int>(pieces_);
    if (!solved_.restore(trash, cost_, matching_)) matching_.keep(cost_, n, n);
    return matching_.kept();
}

int PullBound::child(const std::uint16_t* child, std::size_t piece, int to) {
    row_.resize(pieces_);
    row(to, row_.data());
    const int m = matching_.withRow(static_cast<int>(piece), row_.data());
    if (m != Matching::kNoMatching) solved_.putLast(child, piece, to, matching_);
    return m;
}

}  // namespace search
