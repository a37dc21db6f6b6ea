#pragma once

#include "solver/Puzzle.h"

#include <cstdint>
#include <vector>

// The fewest pushes that bring a lone piece onto each can, knowing which side of the piece the
// player is on: where the piece splits the floor, the player can only push from the part it is
// in, and a piece in a dead end with the player shut out can never leave. Walls alone count, so
// every piece needs at least this many pushes whatever the others do, and a push changes a
// piece's own count by one at most and leaves the others' alone (the player never crosses a
// piece to change sides of it). Boards past kMaxSquares are not worked out: available() false.
class SideDistances {
public:
    static constexpr std::uint16_t kUnreachable = 0xFFFF;
    static constexpr int kMaxSquares = 4096;

    explicit SideDistances(const Puzzle& puzzle);

    bool available() const { return !dist_.empty(); }
    // The distances to every can, by can index, of a piece on `square` with the player on
    // `player`; as PushDistances orders its cans.
    const std::uint16_t* fromSquare(int square, int player) const;
    // A number for each (square, side) pair that fromSquare tells apart, below 5 · kMaxSquares.
    std::uint32_t sideOf(int square, int player) const;
    // No can is reachable from there: a piece pushed onto `square` leaving the player on `player`.
    bool dead(int square, int player) const { return dead_[sideOf(square, player)] != 0; }
    // The same for the push in direction `dir` (u d l r) that ends on `square`: one look.
    bool deadAfterPush(int square, int dir) const { return deadPush_[static_cast<std::size_t>(square) * 4 + static_cast<std::size_t>(dir)] != 0; }

private:
    static constexpr std::uint8_t kNoSide = 0xFF;
    std::uint8_t label(int square, int sq) const {
        const int row = row_[static_cast<std::size_t>(square)];
        return row < 0 ? std::uint8_t{0} : labels_[static_cast<std::size_t>(row) * size_ + static_cast<std::size_t>(sq)];
    }

    std::size_t size_ = 0, cans_ = 0;
    std::vector<int> row_;               // square -> its row of labels_, -1 when it splits nothing
    std::vector<std::uint8_t> labels_;   // per splitting square: the part of each square, kNoSide
    // ((square · 5) + part) · cans + can; part 4 the least of the four, for a player whose part
    // is not known (on a wall square, or apart from every side of the piece).
    std::vector<std::uint16_t> dist_;
    std::vector<std::uint8_t> dead_;      // by sideOf
    std::vector<std::uint8_t> deadPush_;  // by square · 4 + direction
};
