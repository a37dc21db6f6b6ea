#include "solver/CorralDeadlock.h"

#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Case {
    const char* why;
    const char* board;
    bool dead;
};

// Each corral must be opened; a wrong verdict of dead would cut the only solution.
const Case kCases[] = {
    {"two pieces below a room of two cans: each pushed up in turn opens it",
     "XXXXXXXX\nXXCCXXXX\nXX  XXXX\nXXTTXXXX\nX  M   X\nXXXXXXXX", false},
    {"the room opened only once the piece beside it has gone round to its can",
     "XXXXXXXX\nXXCXXXXX\nXX XXXXX\nXXTXXXXX\nX  M  CX\nX   T  X\nXXXXXXXX", false},
    {"a column of two pieces below a can: the only push jams them for good",
     "XXXXXXX\nXXCXXXX\nXXTXXXX\nXX XXXX\nXXTXXXX\nX M  CX\nXXXXXXX", true},
};

TEST(CorralDeadlock, LearnsACorralThatCanNeverBeOpenedAndKnowsItAgain) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const Puzzle p = puzzleOf(c.board);
        const PushDistances distances(p);
        PlayerWalk walk(p);
        CorralPruning corral(p, distances);
        search::CorralDeadlock deadlock(p, distances);
        const std::vector<std::uint16_t> trash(p.trash.begin(), p.trash.end());
        std::vector<std::uint8_t> occupied = occupiedBy(p, trash);
        walk.walk(p.player, trash.data(), trash.size(), {});
        ASSERT_TRUE(corral.narrow(trash.data(), trash.size(), occupied, walk));
        ASSERT_TRUE(corral.narrowed());
        EXPECT_FALSE(deadlock.known(trash.data(), trash.size(), occupied, p.player));
        EXPECT_EQ(deadlock.dead(trash.data(), corral, p.player), c.dead);
        // Learnt: the same pieces with the player anywhere on its side, whatever else stands
        // about, are known; searched once, a set is not searched again.
        EXPECT_EQ(deadlock.known(trash.data(), trash.size(), occupied, p.player), c.dead);
        EXPECT_FALSE(deadlock.dead(trash.data(), corral, p.player));
        // One piece more, beside the player's start.
        std::vector<std::uint16_t> more = trash;
        more.push_back(static_cast<std::uint16_t>(p.player + 2));
        std::sort(more.begin(), more.end());
        occupied[static_cast<std::size_t>(p.player + 2)] = 1;
        EXPECT_EQ(deadlock.known(more.data(), more.size(), occupied, p.player), c.dead);
    }
}

}  // namespace
