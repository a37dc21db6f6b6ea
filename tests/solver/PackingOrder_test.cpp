#include "solver/PackingOrder.h"

#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The board with each can of an ordered room drawn as its depth, 1 taken out first.
std::string depths(const std::string& board) {
    const Puzzle p = puzzleOf(board);
    const PackingOrder order(p);
    std::vector<std::string> rows = lines(board);
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.columns; ++c) {
            const int d = order.depth(p.square(r, c));
            if (d > 0) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<char>('0' + d);
        }
    }
    std::string out;
    for (const auto& row : rows) out += row + "\n";
    out.pop_back();
    return out;
}

// Rooms entered from one side fill from the far end; the order follows the player's way in.
TEST(PackingOrder, CansFillFromTheFarEndOfTheirRoom) {
    const struct {
        const char* board;
        const char* depths;
    } cases[] = {
        // Two columns against a wall: the inner column first.
        {"XXXXXXXX\nXCC    X\nXCC TT X\nXXX TT X\nX     MX\nXXXXXXXX",
         "XXXXXXXX\nX21    X\nX21 TT X\nXXX TT X\nX     MX\nXXXXXXXX"},
        // A dead-end corridor of cans: one at a time from the end.
        {"XXXXXXXXX\nXCCCTTT X\nXXXXX  MX\nXXXXXXXXX",
         "XXXXXXXXX\nX321TTT X\nXXXXX  MX\nXXXXXXXXX"},
        // A corridor open at both ends: the middle first.
        {"XXXXXXXXX\nX  CCC  X\nX XXXXX X\nX  TTT MX\nXXXXXXXXX",
         "XXXXXXXXX\nX  121  X\nX XXXXX X\nX  TTT MX\nXXXXXXXXX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        EXPECT_EQ(depths(c.board), c.depths);
    }
}

// Where any order will do, or the backward view cannot decide, no order is kept.
TEST(PackingOrder, KeepsNoOrderWhereNoneMatters) {
    const char* const boards[] = {
        // A row of cans open along its length: each comes off at once.
        "XXXXXXX\nX     X\nX     X\nXCCC  X\nX TTTMX\nXXXXXXX",
        // Lone cans.
        "XXXXXXX\nXC C  X\nX TT MX\nXXXXXXX",
        // A spare can: the room need not be filled.
        "XXXXXXXXX\nXCCCTT  X\nXXXXX  MX\nXXXXXXXXX",
        // The player starts shut in by the full room itself: nothing comes off.
        "XXXXXXX\nXMCTT X\nXXCX  X\nXXXXXXX",
    };
    for (const char* board : boards) {
        SCOPED_TRACE(board);
        const Puzzle p = puzzleOf(board);
        EXPECT_FALSE(PackingOrder(p).ordered());
    }
}

// An empty can counts as shut off when no piece could reach it past the filled ones.
TEST(PackingOrder, CountsEmptyCansThatTheFilledOnesShutOff) {
    const Puzzle p = puzzleOf("XXXXXXXXX\nXCCCTTT X\nXXXXX  MX\nXXXXXXXXX");
    PackingOrder order(p);
    ASSERT_TRUE(order.ordered());
    const int deep = p.square(1, 1), middle = p.square(1, 2), shallow = p.square(1, 3);
    const int outside[] = {p.square(1, 4), p.square(1, 5), p.square(1, 6)};
    const struct {
        std::vector<int> trash;
        std::uint32_t shut;
    } cases[] = {
        {{outside[0], outside[1], outside[2]}, 0},
        {{deep, outside[1], outside[2]}, 0},
        {{deep, middle, outside[2]}, 0},
        {{deep, middle, shallow}, 0},
        {{shallow, outside[1], outside[2]}, 2},
        {{middle, outside[1], outside[2]}, 1},
        {{deep, shallow, outside[2]}, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::uint16_t> trash(c.trash.begin(), c.trash.end());
        std::sort(trash.begin(), trash.end());
        EXPECT_EQ(order.shutOff(trash.data(), trash.size()), c.shut);
    }
}

// A piece pushed onto the first can of a room goes on to the deepest empty one it reaches, and
// stays where every deeper one is taken.
TEST(PackingOrder, LeadsAPieceJustInToTheDeepestEmptyCan) {
    const Puzzle p = puzzleOf("XXXXXXXXX\nXCCCTTT X\nXXXXX  MX\nXXXXXXXXX");
    PackingOrder order(p);
    const int deep = p.square(1, 1), middle = p.square(1, 2), shallow = p.square(1, 3), player = p.square(1, 4);
    const int outside[] = {p.square(1, 5), p.square(1, 6)};
    const struct {
        std::vector<int> trash;
        std::vector<int> way;
    } cases[] = {
        {{shallow, outside[0], outside[1]}, {shallow, middle, deep}},
        {{deep, shallow, outside[1]}, {shallow, middle}},
        {{deep, middle, shallow}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint16_t> trash(c.trash.begin(), c.trash.end());
        std::sort(trash.begin(), trash.end());
        EXPECT_EQ(order.wayIn(shallow, player, trash.data(), trash.size()), c.way);
    }
}

}  // namespace
