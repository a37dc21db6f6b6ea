/*
 * Runs single direction commands on a session and checks the board, the facing, the move counter,
 * the title and the squares repainted. `Play` loads a drawing and empties the host's list of
 * calls; press() runs onDirection(), and the tests compare the board drawn afterwards and the
 * calls in their exact order. After a command the game also tests for completion, and once no
 * piece lies off a can it opens the dialog and reloads the level. Many boards of the move tests
 * therefore carry a spare piece and can, which keep the level open.
 */
#include "game/LevelLoading.h"
#include "game/Moves.h"

#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

namespace {

// A session playing `drawing` as level 1 of a level data file.
struct Play {
    // Loading reports to the host as well; taking those calls out here leaves only the ones of the
    // command under test.
    explicit Play(const std::string& drawing) : fixture(LevelDataFixture::fromDrawings({drawing})) {
        session.levelDataFile = fixture.file();
        loadLevel(session, host);
        host.take();
    }
    void press(std::uint16_t command) { onDirection(session, host, command); }

    LevelDataFixture fixture;
    GameSession session;
    FakeHost host{session};
};

using Calls = std::vector<std::string>;

TEST(Moves, AStepMovesThePlayerCountsAndRepaintsOldAndNewSquare) {
    Play p("XXXXX\n"
           "XM  X\n"
           "XTC X");
    p.press(CMD_RIGHT);
    EXPECT_EQ(drawBoard(p.session), "XXXXX\nX M X\nXTC X");
    EXPECT_EQ(p.session.facing, FACING_RIGHT);
    EXPECT_EQ(p.session.moves, 1);
    // The square left is repainted first, then comes the title with the new count, then the square
    // entered.
    EXPECT_EQ(p.host.take(), (Calls{"square 1,1", "title Level 1, Moves=1", "square 1,2"}));
}

TEST(Moves, APushMovesTheTrashAndRepaintsThreeSquares) {
    Play p("XXXXXX\n"
           "XMT  X\n"
           "XXXXXX\n"
           "XX  CX");
    p.press(CMD_RIGHT);
    EXPECT_EQ(drawBoard(p.session), "XXXXXX\nX MT X\nXXXXXX\nXX  CX");
    // The square the piece lands on comes first, followed by the three calls of a plain step.
    EXPECT_EQ(p.host.take(), (Calls{"square 1,3", "square 1,1", "title Level 1, Moves=1", "square 1,2"}));
}

TEST(Moves, EachDirectionStepsItsWayAndTurnsTheFigure) {
    struct Case {
        std::uint16_t command;
        std::uint16_t facing;
        const char* after;
    };
    const Case cases[] = {
        {CMD_UP, FACING_UP, " M \n   \n   \nT C"},
        {CMD_DOWN, FACING_DOWN, "   \n   \n M \nT C"},
        {CMD_LEFT, FACING_LEFT, "   \nM  \n   \nT C"},
        {CMD_RIGHT, FACING_RIGHT, "   \n  M\n   \nT C"},
    };
    // Rows of floor only are drawn with dots, which are floor as well.
    for (const Case& c : cases) {
        // The figure starts in the middle of a 3 by 3 floor, so each direction has a free square;
        // the fourth row keeps the level from being complete.
        Play p("...\n.M.\n...\nT C");
        p.press(c.command);
        EXPECT_EQ(drawBoard(p.session), c.after) << c.command;
        EXPECT_EQ(p.session.facing, c.facing);
    }
}

// Blocked moves change nothing but the facing, and still repaint the player's square.
TEST(Moves, BlockedMovesOnlyTurnTheFigure) {
    struct Case {
        const char* name;
        const char* board;
        std::uint16_t command;
    };
    // The first four rows put the player at each edge of the board, the others block it by a wall
    // or by what lies behind the piece. An edge stops the player and a pushed piece just as a wall
    // does.
    const Case cases[] = {
        {"up in row 0", " M \n...\nT C", CMD_UP},
        {"left in column 0", "M  \n...\nT C", CMD_LEFT},
        {"down in the last row", "T C\n...\n M ", CMD_DOWN},
        {"right in the last column", "T C\n  M", CMD_RIGHT},
        {"into a wall", "MX \nT C", CMD_RIGHT},
        {"trash into a wall", "MTX\nT C", CMD_RIGHT},
        {"trash into trash", "MTT \nT  C", CMD_RIGHT},
        {"trash into a filled can", "MTF \nT  C", CMD_RIGHT},
        {"trash off the board", "  MT\nT  C", CMD_RIGHT},
        {"trash off the top", " T \n M \nT C", CMD_UP},
    };
    for (const Case& c : cases) {
        Play p(c.board);
        // A count of 5 that loading did not give shows that a blocked move neither adds to it nor
        // writes the status anew, which still reads "Level 1".
        p.session.moves = 5;
        const std::string before = drawBoard(p.session);
        p.press(c.command);
        EXPECT_EQ(drawBoard(p.session), before) << c.name;
        EXPECT_EQ(p.session.moves, 5) << c.name;
        EXPECT_EQ(statusText(p.session), "Level 1") << c.name;
        // The player has not moved, so this one square is all that needs painting for the turned
        // figure. The exact comparison below also rules out a title call.
        const std::string square =
            "square " + std::to_string(p.session.playerRow) + "," + std::to_string(p.session.playerCol);
        EXPECT_EQ(p.host.take(), (Calls{square})) << c.name;
    }
}

TEST(Moves, CansAndBackgroundNeverBlock) {
    // Onto a can and off it again, with the can staying; the player steps onto the can behind.
    Play p("MTC  \nTC   \nB    ");
    p.press(CMD_RIGHT);  // trash onto the can
    // F is a piece on a can and P the player on one. The piece in row 1 stays off its can, so
    // covering the first can does not complete the level.
    EXPECT_EQ(drawBoard(p.session), " MF  \nTC   \nB    ");
    p.host.take();
    p.press(CMD_RIGHT);  // trash off the can, player now on the can
    EXPECT_EQ(drawBoard(p.session), "  PT \nTC   \nB    ");
    p.press(CMD_DOWN);
    p.press(CMD_DOWN);
    p.press(CMD_LEFT);
    p.press(CMD_LEFT);  // onto the background square
    EXPECT_EQ(p.session.playerRow, 2);
    EXPECT_EQ(p.session.playerCol, 0);
    // Two pushes and four steps; a push counts as one move like a step.
    EXPECT_EQ(p.session.moves, 6);
}

TEST(Moves, TrashIsPushedAcrossABackgroundSquareOntoACan) {
    Play p("MTBC\nT..C");  // the second piece keeps the level from being complete
    p.press(CMD_RIGHT);
    // Piece, player, can and background are separate marks of one cell, so the square stays
    // background while the piece lies on it and again when the player stands there.
    const Cell& onBackground = cellAt(p.session.board, 0, 2);
    EXPECT_TRUE(onBackground.trash && onBackground.background);
    p.press(CMD_RIGHT);
    const Cell& can = cellAt(p.session.board, 0, 3);
    EXPECT_TRUE(can.trash && can.can);
    EXPECT_FALSE(cellAt(p.session.board, 0, 2).trash);
    EXPECT_TRUE(cellAt(p.session.board, 0, 2).player && cellAt(p.session.board, 0, 2).background);
    EXPECT_EQ(p.session.moves, 2);
}

TEST(Completion, ThePushOfTheLastPieceOpensTheDialogAlreadyCountedThenReloads) {
    Play p("XXXXX\nXMTCX\nXXXXX");
    // Left beforehand, so that right at the end must come from the push and has outlived the
    // reload.
    p.session.facing = FACING_LEFT;
    p.press(CMD_RIGHT);
    // The move is finished, counted and shown before the dialog opens, so the dialog finds 1 move.
    // The title without a count and the fit belong to the reload after it.
    EXPECT_EQ(p.host.take(), (Calls{"square 1,3", "square 1,1", "title Level 1, Moves=1", "square 1,2",
                                   "levelComplete moves=1", "title Level 1", "fit 18"}));
    EXPECT_EQ(drawBoard(p.session), "XXXXX\nXMTCX\nXXXXX");
    EXPECT_EQ(p.session.moves, 0);
    EXPECT_EQ(p.session.facing, FACING_RIGHT);
}

TEST(Completion, TheDialogsLevelIsTheOneLoadedAfterwards) {
    LevelDataFixture fixture = LevelDataFixture::fromDrawings({"MTC", "M  T C"});
    GameSession session;
    FakeHost host(session);
    session.levelDataFile = fixture.file();
    loadLevel(session, host);
    // The dialog changes the session's level while it is open. The level to load must be read
    // after the dialog returns; read earlier, it would still be 0 and "MTC" would come back.
    host.onLevelComplete = [&] { session.level = 1; };
    onDirection(session, host, CMD_RIGHT);
    EXPECT_EQ(drawBoard(session), "M  T C");
}

TEST(Completion, TheTestRunsAfterEveryCommand) {
    struct Case {
        const char* name;
        const char* board;
        std::uint16_t command;
        bool complete;
    };
    // A level is complete when no piece lies off a can, so spare cans do not matter and a board
    // without pieces counts as complete. The command need not move anything or even be a known
    // one.
    const Case cases[] = {
        {"no trash, blocked move", "M", CMD_UP, true},
        {"no trash, unknown command", "M ", 1234, true},
        {"all trash on cans, blocked move", "XMF", CMD_RIGHT, true},
        {"more cans than trash, all trash on cans", "MFC", CMD_UP, true},
        {"trash off a can, unknown command", "MTC", 9999, false},
        {"more trash than cans", "MFT", CMD_UP, false},
    };
    for (const Case& c : cases) {
        Play p(c.board);
        p.press(c.command);
        // Matched by its start, as the text of the call goes on with the move count.
        const bool opened = std::find_if(p.host.calls.begin(), p.host.calls.end(), [](const std::string& s) {
                                return s.starts_with("levelComplete");
                            }) != p.host.calls.end();
        EXPECT_EQ(opened, c.complete) << c.name;
    }
}

TEST(Moves, UnknownCommandChangesNothingWhenNotComplete) {
    Play p("MTC");
    // The piece off its can keeps the completion out of the way, so the host must hear nothing at
    // all.
    p.press(1234);
    EXPECT_EQ(p.session.facing, FACING_LEFT);
    EXPECT_TRUE(p.host.take().empty());
}

TEST(Moves, WithoutABoardOnlyTheFacingChanges) {
    GameSession session;
    FakeHost host(session);
    // No level was loaded. The facing still turns, but a missing board is not taken for a level
    // without pieces, so no completion follows.
    onDirection(session, host, CMD_DOWN);
    EXPECT_EQ(session.facing, FACING_DOWN);
    EXPECT_EQ(session.moves, 0);
    EXPECT_TRUE(host.calls.empty());
}

TEST(Moves, TheCounterWrapsInsteadOfOverflowing) {
    Play p("M  T C");
    // One more than INT32_MAX becomes INT32_MIN. Adding 1 to a signed integer at its maximum is
    // undefined in C++, so the count must not rely on a plain signed increment.
    p.session.moves = INT32_MAX;
    p.press(CMD_RIGHT);
    EXPECT_EQ(p.session.moves, INT32_MIN);
    EXPECT_EQ(statusText(p.session), "Level 1, Moves=-2147483648");
}

}  // namespace
