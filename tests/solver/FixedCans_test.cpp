/*
 * Checks whether pieces frozen on their cans, taken as walls, leave another piece without a way to
 * a can or out of the player's reach. Each board goes through the same FixedCans object twice, so
 * both the computed and the remembered answer are compared with the expected one. The boards come
 * in near pairs that differ in a detail or two, which shows what tips the verdict.
 */
#include "solver/FixedCans.h"

#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* why;
    const char* board;
    // In the first two boards only the square below the piece on a can differs: a wall there gives
    // true, floor gives false, since the player can then push that piece up. In the third, the
    // other piece can go left to column 3, up to row 1, and left onto the can from column 4.
    bool dead;
};

// The piece must be pushed up into the can's column from the square the piece on a can holds.
const Case kCases[] = {
    {"the can's only push square holds a piece frozen in its corner on a can",
     "XXXXXXX\nXXC XXX\nXX   XX\nXXF T X\nXXX  MX\nXXXXXXX", true},
    {"the piece on a can can still go up and make way: it is no wall",
     "XXXXXXX\nXXC XXX\nXX   XX\nXXF T X\nXX   MX\nXXXXXXX", false},
    {"frozen on its can, but the way to the other can goes round it",
     "XXXXXXX\nXXC  XX\nXX   XX\nXXF T X\nXXX  MX\nXXXXXXX", false},
    {"a piece frozen on its can shuts the player off from the room where the other piece waits",
     "XXXXXXXX\nXM  XXXX\nXXX XXXX\nXXXF   X\nXXXX T X\nXXXX  CX\nXXXXXXXX", true},
    {"the same with the player in that room",
     "XXXXXXXX\nX   XXXX\nXXX XXXX\nXXXF  MX\nXXXX T X\nXXXX  CX\nXXXXXXXX", false},
    {"the piece shut off from the player is on a can already",
     "XXXXXXXX\nXMTCXXXX\nXXX XXXX\nXXXF   X\nXXXX F X\nXXXX   X\nXXXXXXXX", false},
    {"nothing on a can", "XXXXXXX\nXXC XXX\nXX   XX\nXXC T X\nXXX TMX\nXXXXXXX", false},
};

TEST(FixedCans, BoxesFrozenOnGoalsAreWallsForTheOthers) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const Puzzle p = puzzleOf(c.board);
        const PushDistances distances(p);
        DeadlockCheck freeze(p, distances);
        search::FixedCans fixed(p, freeze, std::uint64_t{1} << 20);
        const std::vector<std::uint16_t> trash(p.trash.begin(), p.trash.end());
        std::vector<std::uint8_t> occupied = occupiedBy(p, trash);
        EXPECT_EQ(fixed.dead(trash.data(), trash.size(), occupied, p.player), c.dead);
        // Asked again the board comes from the cache, with the same answer.
        EXPECT_EQ(fixed.dead(trash.data(), trash.size(), occupied, p.player), c.dead);
        EXPECT_GT(fixed.bytes(), 0u);
    }
}

}  // namespace
