#include "solver/CellCycle.h"
#include "solver/FeatureSpace.h"

#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::uint16_t> piecesOf(const Puzzle& p) { return {p.trash.begin(), p.trash.end()}; }

TEST(FeatureSpace, CountsPackedPiecesAndTheAreasTheyLeave) {
    const struct {
        const char* board;
        int packed, areas;
    } cases[] = {
        // Open floor: one area, whatever the pieces.
        {"XXXXXXX\nXM T  X\nX  T CX\nX    CX\nXXXXXXX", 0, 1},
        // A piece on a can of no ordered room is packed.
        {"XXXXXXX\nXM F  X\nX  T  X\nX    CX\nXXXXXXX", 1, 1},
        // Two pieces across a corridor cut it in three.
        {"XXXXXXXXX\nXM T T CX\nXXXXXXXCX\nXXXXXXXXX", 0, 3},
        // A piece in the only door of a room splits the floor in two.
        {"XXXXXXXX\nX C    X\nXXTXXXXX\nXM     X\nXXXXXXXX", 0, 2},
        // A room filled from its far end: the far can counts, the near one alone would not, and
        // shuts the far one off in an area of its own.
        {"XXXXXXXX\nXFCT   X\nXX X   X\nXX    MX\nXXXXXXXX", 1, 1},
        {"XXXXXXXX\nXCFT   X\nXX X   X\nXX    MX\nXXXXXXXX", 0, 2},
        // Floor the player never reaches, however the pieces stand, splits nothing.
        {"XXXXXXXX\nX  X   X\nX  XM TX\nX  X  CX\nXXXXXXXX", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        const Puzzle p = puzzleOf(c.board);
        const PackingOrder order(p);
        FeatureSpace features(p, order);
        const std::vector<std::uint16_t> trash = piecesOf(p);
        const std::uint32_t cell = features.cellOf(trash.data(), trash.size());
        EXPECT_EQ(FeatureSpace::packed(cell), c.packed);
        EXPECT_EQ(FeatureSpace::areas(cell), c.areas);
    }
}

// The cell of a child found from its parent's areas agrees with a flood of the child, for every
// push on boards where pushes split, join and close off areas.
TEST(FeatureSpace, ChildCellsAgreeWithAFullCount) {
    const char* const boards[] = {
        "XXXXXXXXX\nXM T T CX\nXX XXXXCX\nX   T  CX\nXXXXXXXXX",
        "XXXXXXXX\nX  T   X\nX TMT  X\nX  T C X\nXCC  C X\nXXXXXXXX",
        "XXXXXXXX\nXCCT   X\nXX XT  X\nXX  T MX\nXXX  CXX\nXXXXXXXX",
    };
    for (const char* board : boards) {
        SCOPED_TRACE(board);
        const Puzzle p = puzzleOf(board);
        const PackingOrder order(p);
        FeatureSpace features(p, order), fresh(p, order);
        const std::vector<std::uint16_t> trash = piecesOf(p);
        features.expanding(trash.data(), trash.size());
        int pushes = 0;
        for (std::size_t k = 0; k < trash.size(); ++k) {
            for (int dir = 0; dir < 4; ++dir) {
                const int from = trash[k], to = from + directionOffset(p, dir);
                const auto t = static_cast<std::size_t>(to);
                if (p.wall[t] || std::find(trash.begin(), trash.end(), to) != trash.end()) continue;
                std::vector<std::uint16_t> child = trash;
                child[k] = static_cast<std::uint16_t>(to);
                std::sort(child.begin(), child.end());
                EXPECT_EQ(features.childCell(child.data(), child.size(), from, to), fresh.cellOf(child.data(), child.size()))
                    << "push from " << from << " to " << to;
                ++pushes;
            }
        }
        EXPECT_GT(pushes, 4);
    }
}

TEST(FeatureSpace, AdvisesPushesThatPackOrJoinAreas) {
    const auto cell = [](int packed, int areas) { return static_cast<std::uint32_t>(packed << 16 | areas); };
    EXPECT_TRUE(FeatureSpace::advised(cell(1, 3), cell(2, 3)));
    EXPECT_TRUE(FeatureSpace::advised(cell(1, 3), cell(1, 2)));
    EXPECT_FALSE(FeatureSpace::advised(cell(1, 3), cell(1, 3)));
    EXPECT_FALSE(FeatureSpace::advised(cell(2, 1), cell(1, 2)));
}

// Cells take turns, each giving its lowest order, the last added among equals; a cell found
// later joins the turns, and every entry comes out once.
TEST(CellCycle, TakesTheLightestOfEachCellInTurn) {
    CellCycle cycle;
    cycle.add(7, {.order = 8, .id = 1});
    cycle.add(7, {.order = 5, .id = 2});
    cycle.add(3, {.order = 9, .id = 3});
    cycle.add(7, {.order = 2, .id = 4});
    std::uint32_t cell = 0;
    std::vector<std::uint32_t> taken, cells;
    taken.push_back(cycle.take(cell).id), cells.push_back(cell);
    cycle.add(9, {.order = 0, .id = 5});
    cycle.add(7, {.order = 5, .id = 6});
    while (!cycle.empty()) taken.push_back(cycle.take(cell).id), cells.push_back(cell);
    EXPECT_EQ(taken, (std::vector<std::uint32_t>{4, 3, 5, 6, 2, 1}));
    EXPECT_EQ(cells, (std::vector<std::uint32_t>{7, 3, 9, 7, 7, 7}));
    EXPECT_EQ(cycle.bytes(), cycle.cells() * 64);
}

// A cell that fills and empties again and again holds what its entries take each time, and
// nothing once empty: the count never takes off more than it added.
TEST(CellCycle, ACellEmptiedTwiceKeepsTheCountExact) {
    CellCycle cycle;
    std::uint32_t cell = 0;
    for (int round = 0; round < 3; ++round) {
        for (std::uint32_t id = 0; id < 5; ++id) cycle.add(7, {.order = id, .id = id});
        cycle.add(2, {.order = 0, .id = 9});
        EXPECT_GE(cycle.bytes(), cycle.cells() * 64 + 6 * sizeof(CellCycle::Entry)) << "round " << round;
        while (!cycle.empty()) cycle.take(cell);
        EXPECT_EQ(cycle.bytes(), cycle.cells() * 64) << "round " << round;
    }
}

}  // namespace
