#include "solver/StuckPieces.h"

#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Squares = std::vector<std::pair<int, int>>;

// The crossed-out pieces as (row, column) of the drawing, in order.
Squares stuckOf(const std::string& drawing) {
    const Puzzle p = puzzleOf(drawing);
    Squares squares;
    for (int sq : stuckPieces(p)) squares.emplace_back(p.rowOf(sq), p.colOf(sq));
    std::sort(squares.begin(), squares.end());
    return squares;
}

// Only pieces off a can are crossed out: one already on a can stays unmarked even where it is
// frozen together with a loose one.
TEST(StuckPieces, OnlyPiecesOffCansAreCrossedOut) {
    struct Case {
        const char* name;
        const char* board;
        Squares stuck;
    };
    const Case cases[] = {
        {"a piece in a corner", "XXXXX\nXT  X\nX M X\nX  CX\nXXXXX", {{1, 1}}},
        {"a piece on a can in a corner", "XXXXXX\nXF   X\nX M  X\nX T CX\nXXXXXX", {}},
        {"two loose pieces side by side against a wall", "XXXXXXX\nX  TT X\nX  M  X\nX C C X\nXXXXXXX",
         {{1, 3}, {1, 4}}},
        {"a loose piece frozen beside one on a can", "XXXXXXX\nX  FT X\nX  M  X\nX   C X\nXXXXXXX", {{1, 4}}},
        {"a piece on a can frozen beside a loose one", "XXXXXXX\nX  TF X\nX  M  X\nX C   X\nXXXXXXX", {{1, 3}}},
        {"every piece on a can", "XXXXXX\nXFF  X\nX M  X\nXXXXXX", {}},
        {"free pieces", "XXXXXXX\nX     X\nX T M X\nX C   X\nXXXXXXX", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(stuckOf(c.board), c.stuck) << c.name;
}

}  // namespace
