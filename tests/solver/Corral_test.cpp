#include "solver/Corral.h"

#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Case {
    const char* why;
    const char* board;
    bool alive;
    std::vector<std::pair<int, int>> kept;  // rows and columns of the pieces whose pushes are searched
};

const Case kCases[] = {
    {"a pocket opened only by its fence: the piece outside waits",
     "XXXXXXXX\nXXCXXXXX\nXX XXXXX\nXXTXXXXX\nX  M T X\nX     CX\nXXXXXXXX", true, {{3, 2}}},
    {"two pockets with a piece between them are judged as one, fenced by both",
     "XXXXXXXX\nXXCXXXXX\nXXTXXXXX\nXX XXXXX\nXXTXXXXX\nX  M T X\nXC    CX\nXXXXXXXX", true, {{2, 2}, {4, 2}}},
    {"the fence may be pushed out of its pocket",
     "XXXXXXXX\nXX XXXXX\nXMT  C X\nX    T X\nX    C X\nXXXXXXXX", true, {{2, 2}, {3, 5}}},
    {"the push into the pocket waits for a piece to leave its stand",
     "XXXXXXXX\nXXCXXXXX\nXXTXXXXX\nX T  C X\nX M    X\nXXXXXXXX", true, {{2, 2}, {3, 2}}},
    // Behind the piece on the right lies a region of its own, opened by one push.
    {"the fence is on its can and the pocket holds no can",
     "XXXXXXXX\nXX XXXXX\nXXFMT CX\nXXXXXXXX", true, {{2, 4}}},
    {"an empty can in the pocket, one can more than pieces", "XXXXXXXX\nXXCXXXXX\nXXFMT CX\nXXXXXXXX", true,
     {{2, 4}}},
    {"an empty can in the pocket that must be filled, and no way in",
     "XXXXXXXX\nXXCXXXXX\nXXFMT  X\nXXXXXXXX", false, {}},
    {"a piece off its can that can never leave its pocket", "XXXXXXX\nXX XXXX\nXXTXXXX\nXXXXXXX\nXM T CX\nXC    X\nXXXXXXX",
     false, {}},
    {"no region out of the player's reach", "XXXXXX\nX T  X\nX  M X\nX  C X\nXXXXXX", true, {{1, 2}}},
};

TEST(CorralPruning, SearchesOnlyTheFenceOfARegionThatMustBeOpenedFirst) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const Puzzle p = puzzleOf(c.board);
        const PushDistances distances(p);
        PlayerWalk walk(p);
        CorralPruning corral(p, distances);
        const std::vector<std::uint16_t> trash(p.trash.begin(), p.trash.end());
        std::vector<std::uint8_t> occupied = occupiedBy(p, trash);
        walk.walk(p.player, trash.data(), trash.size(), {});
        ASSERT_EQ(corral.narrow(trash.data(), trash.size(), occupied, walk), c.alive);
        if (!c.alive) continue;
        std::vector<std::pair<int, int>> kept;
        for (std::size_t k = 0; k < trash.size(); ++k) {
            if (corral.keeps(k)) kept.emplace_back(p.rowOf(trash[k]), p.colOf(trash[k]));
        }
        EXPECT_EQ(kept, c.kept);
    }
}

}  // namespace
