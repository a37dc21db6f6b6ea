#pragma once

#include "solver/Puzzle.h"

#include <cstdint>
#include <vector>

// For every can, the fewest pushes that bring a piece of trash from each square onto it on the
// empty board (other trash ignored, the player free to stand anywhere that is not wall).
// A square from which no can is reachable this way is dead: trash pushed there is lost.
class PushDistances {
public:
    static constexpr std::uint16_t kUnreachable = 0xFFFF;

    explicit PushDistances(const Puzzle& puzzle);

    int canCount() const { return static_cast<int>(cans_.size()); }
    int canSquare(int index) const { return cans_[static_cast<std::size_t>(index)]; }
    std::uint16_t distance(int canIndex, int square) const {
        return table_[static_cast<std::size_t>(square) * cans_.size() + static_cast<std::size_t>(canIndex)];
    }
    // The distances from `square` to every can, by can index: what a bound reads in one go.
    const std::uint16_t* fromSquare(int square) const {
        return table_.data() + static_cast<std::size_t>(square) * cans_.size();
    }
    bool dead(int square) const { return dead_[static_cast<std::size_t>(square)] != 0; }

private:
    std::size_t size_;
    std::vector<int> cans_;
    std::vector<std::uint16_t> table_;  // size × canCount, a square's cans side by side
    std::vector<std::uint8_t> dead_;
};
