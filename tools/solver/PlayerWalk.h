#pragma once

#include "tools/solver/Puzzle.h"

#include <cstdint>
#include <vector>

// The player's fewest steps from one square to the others, trash in the way. One array marks
// walls, trash and the squares this walk has seen (by a stamp per walk), so a step looks at one
// word and a walk costs the squares it visits, never the board.
class PlayerWalk {
public:
    explicit PlayerWalk(const Puzzle& puzzle);

    // Walks from `start` with `pieces` squares of trash in the way until every square in
    // `wanted` that can be reached is reached: the walk stops at the last one, or covers the
    // player's whole area when some stay out of reach. Empty `wanted` walks the whole area.
    void walk(int start, const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint16_t>& wanted);

    bool reached(int sq) const { return mark_[static_cast<std::size_t>(sq)] == stamp_; }
    int steps(int sq) const { return steps_[static_cast<std::size_t>(sq)]; }
    // The lowest square of the area; meaningful after a walk of the whole area.
    int lowest() const { return lowest_; }

private:
    static constexpr std::uint32_t kBlocked = 0xFFFFFFFF;  // above every stamp

    const Puzzle& p_;
    int offsets_[4];
    std::vector<std::uint32_t> mark_, want_;
    std::uint32_t stamp_ = 0, wantStamp_ = 0;
    std::vector<std::uint16_t> steps_, queue_;
    int lowest_ = 0;
    int wallStart_ = -1;  // a start on a wall square, its mark to restore at the next walk
};
