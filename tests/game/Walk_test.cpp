/*
 * Checks planClick, which turns a click on a square into the list of direction commands that
 * answer it. The walking test feeds that list to onDirection one command at a time and compares
 * where the figure and the trash end up. The other two tests only compare the list itself, so
 * nothing moves in them. A fresh Play is built for each drawing, so no case sees the moves of
 * another.
 */
#include "game/LevelLoading.h"
#include "game/Walk.h"

#include "game/Moves.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

namespace {

// Rows of floor only are drawn with dots: a blank line would end the drawing.
struct Play {
    explicit Play(const std::string& drawing) : fixture(LevelDataFixture::fromDrawings({drawing})) {
        session.levelDataFile = fixture.file();
        loadLevel(session, host);
        host.take();
    }
    LevelDataFixture fixture;
    GameSession session;
    FakeHost host{session};
};

// Lists the squares with trash row by row as "row,col " entries, so two results are equal only
// when the trash lies on the same squares. lastRow and lastCol are the last valid indices, hence
// <=.
std::string trashSquares(const GameSession& s) {
    std::string out;
    for (int r = 0; r <= s.board.lastRow; ++r)
        for (int c = 0; c <= s.board.lastCol; ++c)
            if (cellAt(s.board, r, c).trash) out += std::to_string(r) + "," + std::to_string(c) + " ";
    return out;
}

// Walks: a shortest path, every step a move, no piece of trash ever moved.
// Each board keeps a piece of trash off its cans, so that no step completes the level.
TEST(Walk, TakesAShortestPathThatNeverPushes) {
    struct Case {
        const char* name;
        const char* board;
        int row, col;
        std::size_t length;
    };
    // The lengths are counted by hand. "Round a wall" is two down, three right and two up, 7 in
    // all; going round the trash is down, right, right, up, so 4 where pushing straight on would
    // have looked like 2.
    const Case cases[] = {
        {"straight on", "M   \n...T", 0, 3, 3},
        {"round a wall", "M X \n  X \n....\nT   ", 0, 3, 7},
        {"round a piece of trash rather than pushing it", "MT  \n....", 0, 2, 4},
        {"onto a can and into the background", "MC B\n...T", 0, 3, 3},
        {"the long way when the short one is blocked by trash",
         "XXXXXXX\n"
         "XM T  X\n"
         "X XXX X\n"
         "X     X\n"
         "XXXXXXX", 1, 5, 8},
    };
    for (const Case& c : cases) {
        Play p(c.board);
        const std::string trash = trashSquares(p.session);
        // The whole walk is planned before the first step, so the plan has to hold without looking
        // at the board again.
        const std::vector<std::uint16_t> walk = planClick(p.session, c.row, c.col);
        EXPECT_EQ(walk.size(), c.length) << c.name;
        for (std::uint16_t command : walk) {
            const std::int32_t before = p.session.moves;
            onDirection(p.session, p.host, command);
            // A blocked key leaves the move count alone, so this stops at the first planned step
            // that did not move the figure.
            ASSERT_EQ(p.session.moves, before + 1) << c.name;
        }
        EXPECT_EQ(p.session.playerRow, c.row) << c.name;
        EXPECT_EQ(p.session.playerCol, c.col) << c.name;
        EXPECT_EQ(trashSquares(p.session), trash) << c.name;
    }
}

TEST(Walk, AClickOnTrashNextToTheFigurePushesItWhenThePushIsAllowed) {
    struct Case {
        const char* name;
        const char* board;
        int row, col;
        std::vector<std::uint16_t> plan;
    };
    const Case cases[] = {
        {"right", "MT \n...", 0, 1, {CMD_RIGHT}},
        {"up", "...\n T \n M ", 1, 1, {CMD_UP}},
        {"left", " TM", 0, 1, {CMD_LEFT}},
        {"down, onto a can", "M\nT\nC", 1, 0, {CMD_DOWN}},
        {"off a can", "MF ", 0, 1, {CMD_RIGHT}},
        {"into a wall", "MTX", 0, 1, {}},
        {"into more trash", "MTT ", 0, 1, {}},
        {"off the board", " MT", 0, 2, {}},
        {"not next to the figure", "M T ", 0, 2, {}},
        {"diagonal", "M  \n T \n...", 1, 1, {}},
    };
    for (const Case& c : cases) {
        Play p(c.board);
        EXPECT_EQ(planClick(p.session, c.row, c.col), c.plan) << c.name;
    }
}

TEST(Walk, ClicksThatAskForNothing) {
    struct Case {
        const char* name;
        int row, col;
    };
    // The wall in column 2 runs the full height, so the two right-hand columns cannot be reached.
    // With 3 rows and 5 columns, row 3 and column 5 are the first indices past the edge.
    const char* const board = "M X  \n  X  \n  X T";
    const Case cases[] = {
        {"a wall", 0, 2},
        {"a square walled off", 0, 4},
        {"the figure's own square", 0, 0},
        {"above the board", -1, 0},
        {"left of the board", 0, -1},
        {"below the board", 3, 0},
        {"right of the board", 0, 5},
    };
    for (const Case& c : cases) {
        Play p(board);
        EXPECT_TRUE(planClick(p.session, c.row, c.col).empty()) << c.name;
    }
    // A session that never loaded a level must give an empty plan too.
    GameSession noBoard;
    EXPECT_TRUE(planClick(noBoard, 0, 0).empty());
}

}  // namespace
