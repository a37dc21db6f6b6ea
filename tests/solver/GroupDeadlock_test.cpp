#include "solver/GroupDeadlock.h"

#include "solver/Deadlock.h"
#include "solver/Solver.h"
#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> occupied(const Puzzle& p) {
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(p.size()), 0);
    for (int sq : p.trash) marks[static_cast<std::size_t>(sq)] = 1;
    return marks;
}

// A piece in a gap of the wall with another just below it: from below the lower one is pushed
// aside and both go up to the cans; from above nothing can ever move. The freeze test sees
// neither (the lower piece is free sideways), so the player's side alone decides.
constexpr const char* kGapFromBelow = "XXXXXXX\n"
                                      "XC   CX\n"
                                      "X     X\n"
                                      "XXXTXXX\n"
                                      "X  T  X\n"
                                      "X   M X\n"
                                      "XXXXXXX";
constexpr const char* kGapFromAbove = "XXXXXXX\n"
                                      "XC   CX\n"
                                      "XM    X\n"
                                      "XXXTXXX\n"
                                      "X  T  X\n"
                                      "X     X\n"
                                      "XXXXXXX";

TEST(GroupDeadlock, ThePlayersSideDecidesWhetherAPairInAGapIsStuck) {
    const struct {
        const char* board;
        bool stuck;
    } cases[] = {{kGapFromBelow, false}, {kGapFromAbove, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        const Puzzle p = puzzleOf(c.board);
        const PushDistances distances(p);
        GroupDeadlock groups(p, distances);
        DeadlockCheck freeze(p, distances);
        const std::vector<std::uint8_t> marks = occupied(p);
        for (int sq : p.trash) {
            EXPECT_FALSE(freeze.deadlocked(marks, sq));
            EXPECT_EQ(groups.deadlocked(marks, sq, p.player), c.stuck);
        }
        EXPECT_EQ(solve(p).status, c.stuck ? SolveStatus::unsolvable : SolveStatus::solved);
    }
}

// Random rooms of two to four pieces: whatever group the check calls stuck, the exact search
// finds no solution for the whole level either.
TEST(GroupDeadlock, AGroupCalledStuckLeavesTheLevelWithoutSolution) {
    std::mt19937 random(777);
    int claims = 0, beyondFreeze = 0;
    for (int round = 0; round < 1500; ++round) {
        const int rows = 4 + static_cast<int>(random() % 3), cols = 4 + static_cast<int>(random() % 4);
        std::string board;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) board += random() % 5 == 0 ? 'X' : ' ';
            board += '\n';
        }
        board.pop_back();
        auto place = [&](char letter) {
            for (;;) {
                const std::size_t at = random() % board.size();
                if (board[at] == ' ') {
                    board[at] = letter;
                    return;
                }
            }
        };
        const int pieces = 2 + static_cast<int>(random() % 3);
        for (int k = 0; k < pieces; ++k) place('T');
        for (int k = 0; k < pieces + static_cast<int>(random() % 2); ++k) place('C');
        place('M');
        SCOPED_TRACE(board);
        const Puzzle p = puzzleOf(board);
        const PushDistances distances(p);
        GroupDeadlock groups(p, distances);
        DeadlockCheck freeze(p, distances);
        const std::vector<std::uint8_t> marks = occupied(p);
        for (int sq : p.trash) {
            if (distances.dead(sq) || !groups.deadlocked(marks, sq, p.player)) continue;
            ++claims;
            beyondFreeze += !freeze.deadlocked(marks, sq);
            ASSERT_EQ(solve(p).status, SolveStatus::unsolvable);
        }
    }
    // The check must find groups of its own, beyond what the freeze test sees.
    EXPECT_GT(claims, 30);
    EXPECT_GT(beyondFreeze, 10);
}

}  // namespace
