#pragma once

#include "solver/Deadlock.h"
#include "solver/Puzzle.h"

#include <cstdint>
#include <vector>

namespace search {

// Boxes frozen on goals never move again: in any solution from here they are walls, and the
// player never leaves its side of them and the walls (a box beyond is never pushed again). The
// other boxes must then each reach a goal of their own around them, pushed from that side, which
// the freeze test, seeing one push at a time, misses: the last box in a pocket whose only push
// square holds a frozen box on its goal, a goal room whose deeper goals frozen boxes have shut
// off. Positions on such a dead plateau often bound only a few pushes from the goal.
class FixedCans {
public:
    // `freeze` is the search's own test (its scratch is used between pushes); both outlive this.
    // The boards worked out are kept within `maxBytes`; too little for one, the test is off.
    FixedCans(const Puzzle& p, DeadlockCheck& freeze, std::uint64_t maxBytes);

    // Whether the position (`pieces` squares ascending in `trash`, marked in `occupied`, the
    // player's area holding `player`) is dead: with its boxes frozen on goals taken as walls,
    // the others cannot each reach a goal of their own. Exact: a live position is never dead.
    bool dead(const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint8_t>& occupied, int player);
    std::uint64_t bytes() const { return bytes_; }

private:
    struct Board {
        std::vector<std::uint16_t> fixed;  // the frozen boxes' squares, ascending; empty: unused
        int side = -1;                     // the lowest square of the player's side of them
        std::vector<std::uint64_t> reach;  // per square, the free goals a box there can reach
    };
    // The board with boxes on fixed_ as walls, from the cache or worked out into it.
    const Board& board();
    bool matched(const Board& b, const std::uint16_t* trash, std::size_t pieces);
    bool augment(std::size_t row, std::uint32_t stamp);

    const Puzzle& p_;
    DeadlockCheck& freeze_;
    std::vector<int> cans_;
    std::vector<Board> cache_;  // by a hash of the frozen squares, one board a slot
    std::uint64_t bytes_ = 0;
    std::vector<std::uint16_t> fixed_;
    std::vector<std::uint8_t> wall_;
    std::vector<int> queue_;
    std::vector<std::uint32_t> side_;  // stamped on the player's side of walls and frozen boxes
    std::uint32_t sideStamp_ = 0;
    int sideKey_ = 0;
    // The bipartite matching of boxes to goals: each box's goals, the box each goal holds.
    std::vector<std::uint64_t> rows_;
    std::vector<int> goalOf_;
    std::vector<std::uint32_t> visited_;
    std::uint32_t stamp_ = 0;
};

}  // namespace search
