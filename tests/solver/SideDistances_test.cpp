#include "solver/PushDistances.h"
#include "solver/SideDistances.h"

#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A room with the can above a corridor, one door between them.
constexpr const char* kDoor = "XXXXXXXX\n"
                              "X C    X\n"
                              "XXTXXXXX\n"
                              "XM     X\n"
                              "XXXXXXXX";

TEST(SideDistances, CountPushesFromTheSideOfThePieceThePlayerIsOn) {
    const Puzzle p = puzzleOf(kDoor);
    const PushDistances plain(p);
    const SideDistances sides(p);
    ASSERT_TRUE(sides.available());
    ASSERT_EQ(plain.canCount(), 1);
    constexpr std::uint16_t kLost = SideDistances::kUnreachable;
    const int door = p.square(2, 2), below = p.square(3, 1), above = p.square(1, 4);
    struct Case {
        const char* what;
        int square, player;
        std::uint16_t pushes;
    };
    const Case cases[] = {
        {"in the door, the player below: up", door, below, 1},
        {"in the door, the player above: only down, into the corridor", door, above, kLost},
        {"in the room, the player to its right: left twice", p.square(1, 4), p.square(1, 5), 2},
        {"in the room, the player to its left: only into the corner", p.square(1, 4), p.square(1, 3), kLost},
        {"in the room, the player in the corridor, on its left side too", p.square(1, 4), p.square(3, 5), kLost},
        {"on the can", p.square(1, 2), below, 0},
        // Splits nothing, and still no push leads up out of the corridor.
        {"in the corridor", p.square(3, 3), below, kLost},
        {"in the door, the player on a wall beside it: the least of its sides", door, p.square(2, 1), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint16_t pushes = sides.fromSquare(c.square, c.player)[0];
        EXPECT_EQ(pushes, c.pushes);
        EXPECT_EQ(sides.dead(c.square, c.player), c.pushes == kLost);
        // Never below the count that lets the player stand anywhere: both are bounds.
        EXPECT_GE(pushes, plain.fromSquare(c.square)[0]);
    }
    // Pushed into the door from below it stays live; from above it is lost.
    EXPECT_FALSE(sides.deadAfterPush(door, 0));
    EXPECT_TRUE(sides.deadAfterPush(door, 1));
    EXPECT_NE(sides.sideOf(door, below), sides.sideOf(door, above));
    EXPECT_EQ(sides.sideOf(p.square(1, 4), p.square(1, 3)), sides.sideOf(p.square(1, 4), p.square(3, 5)));
}

TEST(SideDistances, BoardsPastTheirLimitAreLeftToThePlainCount) {
    std::string board = "M T C" + std::string(65, ' ');
    for (int r = 1; r < 70; ++r) board += "\n" + std::string(70, ' ');
    EXPECT_FALSE(SideDistances(puzzleOf(board)).available());
}

}  // namespace
