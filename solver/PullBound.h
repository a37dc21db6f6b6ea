#pragma once

#include "solver/Matching.h"
#include "solver/MatchingCache.h"
#include "solver/PlayerWalk.h"
#include "solver/Puzzle.h"

#include <cstdint>
#include <vector>

namespace search {

// The backward search's lower bound: pulls bring a piece (box) back to a start square exactly as
// pushes bring it from there, so the pulls still needed are at least a minimum-cost matching of
// the pieces to the start squares over pull distances, as forwards over push distances to the
// cans (goals). The player's area at the start is part of the goal: pieces home with the
// player shut out of it are at least two pulls away (one piece out and back).
class PullBound {
public:
    // The matchings kept take at most `mostBytes`.
    PullBound(const Puzzle& p, PlayerWalk& walk, std::uint64_t mostBytes);

    // The start's pieces, ascending.
    const std::vector<std::uint16_t>& start() const { return start_; }
    // No start square can be reached from `sq` by pulls.
    bool dead(int sq) const { return dead_[static_cast<std::size_t>(sq)] != 0; }
    bool inStartArea(int sq) const { return startArea_[static_cast<std::size_t>(sq)] != 0; }
    // The bound of the position with pieces `trash` (ascending), its matching kept for its
    // children; kNoMatching when some piece can reach no start square of its own.
    int keep(const std::uint16_t* trash);
    // The bound of a child of the kept position: piece `piece` pulled to `to`, the child's pieces
    // in `child`.
    int child(const std::uint16_t* child, std::size_t piece, int to);
    std::uint64_t bytes() const { return solved_.bytes(); }

private:
    void row(int square, int* out) const;

    std::size_t pieces_;
    std::vector<std::uint16_t> start_;
    std::vector<std::uint16_t> pull_;    // square × pieces: pulls from a square to each start square
    std::vector<std::uint8_t> dead_;
    std::vector<std::uint8_t> startArea_;
    Matching matching_;
    MatchingCache solved_;
    std::vector<int> cost_, row_;
};

}  // namespace search
