#pragma once

#include "tools/solver/Puzzle.h"

#include <cstdint>
#include <vector>

// The player's fewest steps from one square to the others, trash in the way. Squares are marked
// with a stamp per walk, so a walk costs the squares it visits, never the board.
class PlayerWalk {
public:
    explicit PlayerWalk(const Puzzle& puzzle);

    // Walks from `start` until every square in `wanted` that can be reached is reached: the walk
    // stops at the last one, or covers the player's whole area when some stay out of reach.
    // Empty `wanted` walks the whole area.
    void walk(int start, const std::vector<std::uint8_t>& occupied, const std::vector<std::uint16_t>& wanted) {
        run(start, occupied, wanted, false);
    }
    // The steps to the nearest square in `wanted` (not empty), -1 when none can be reached.
    int nearest(int start, const std::vector<std::uint8_t>& occupied, const std::vector<std::uint16_t>& wanted) {
        return run(start, occupied, wanted, true);
    }

    bool reached(int sq) const { return seen_[static_cast<std::size_t>(sq)] == stamp_; }
    int steps(int sq) const { return steps_[static_cast<std::size_t>(sq)]; }
    // The lowest square of the area; meaningful after a walk that covered it.
    int lowest() const { return lowest_; }

private:
    // Returns the steps to the last wanted square reached (or the first, with `first`), -1 for none.
    int run(int start, const std::vector<std::uint8_t>& occupied, const std::vector<std::uint16_t>& wanted, bool first);
    void nextStamp(std::vector<std::uint32_t>& marks, std::uint32_t& stamp);

    const Puzzle& p_;
    int offsets_[4];
    std::vector<std::uint32_t> seen_, want_;
    std::uint32_t stamp_ = 0, wantStamp_ = 0;
    std::vector<std::uint16_t> steps_, queue_;
    int lowest_ = 0;
};
