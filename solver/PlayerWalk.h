#pragma once

#include "solver/Puzzle.h"

#include <cstdint>
#include <vector>

// The player's fewest steps from one square to the others, trash in the way. One array marks
// walls, trash and the squares this walk has seen, each seen square holding the walk's stamp
// above its steps, so a step looks at one word and a walk costs the squares it visits, never
// the board.
class PlayerWalk {
public:
    explicit PlayerWalk(const Puzzle& puzzle);

    // Walks from `start` with `pieces` squares of trash in the way until every square in
    // `wanted` that can be reached is reached: the walk stops at the last one, or covers the
    // player's whole area when some stay out of reach. Empty `wanted` walks the whole area.
    void walk(int start, const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint16_t>& wanted);

    static constexpr int kOutOfReach = -1;
    // The fewest steps from `start` to each square of `wanted`, one per square into `steps`,
    // kOutOfReach where the player cannot get. Leaves reached() and steps() undefined.
    void stepsTo(int start, const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint16_t>& wanted,
                 std::vector<int>& steps);

    bool reached(int sq) const { return (mark_[static_cast<std::size_t>(sq)] >> 16) == stamp_; }
    // Meaningful where reached.
    int steps(int sq) const { return static_cast<int>(mark_[static_cast<std::size_t>(sq)] & 0xFFFF); }
    // The lowest square of the area; meaningful after a walk of the whole area.
    int lowest() const { return lowest_; }
    // The next lowest after it, kOutOfReach when the area is one square; the same walks only.
    int secondLowest() const { return second_; }

private:
    static constexpr std::uint32_t kBlocked = 0xFFFFFFFF;  // above every stamp
    static constexpr std::uint32_t kLastStamp = 0xFFFE;     // stamps live in the upper 16 bits

    // Small boards flood as bit sets, a layer of steps at a time over a few words, which beats
    // a queue of squares there.
    static constexpr int kMaxWords = 10;
    template <int Words>
    void flood(int start, const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint16_t>& wanted,
               std::vector<int>& steps);

    const Puzzle& p_;
    int words_ = 0;  // of the bit sets; 0 when the board is too big or too wide for them
    std::uint64_t open_[kMaxWords] = {};  // squares that are not wall
    int offsets_[4];
    std::vector<std::uint32_t> mark_, want_;
    std::uint32_t stamp_ = 0, wantStamp_ = 0;
    std::vector<std::uint16_t> steps_;  // of the wanted squares a flood reached
    std::vector<std::uint16_t> queue_;
    int lowest_ = 0, second_ = kOutOfReach;
    int wallStart_ = -1;  // a start on a wall square, its mark to restore at the next walk
};
