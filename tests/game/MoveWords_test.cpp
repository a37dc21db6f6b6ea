/*
 * Turns reports of moves into the short sentences that tell a player what a key did, and checks
 * them. First moveWords() gets hand-made reports; then real commands run on a session and the
 * reports collected by the fake host are put into words, which ties the words to what the game
 * really reports. Reports count rows and columns from 0 and the words from 1; a vertical move
 * names the row and a horizontal one the column of the player's new square.
 */
#include "game/LevelLoading.h"
#include "game/MoveWords.h"
#include "game/Moves.h"

#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(MoveWords, EachKindOfMoveReadsAsTheGridChanges) {
    // Directions are 0 up, 1 down, 2 right and 3 left. Blocked moves name no square, so the 5,5 of
    // the wall report does not appear in its words. An undone move keeps the direction it was
    // first made in, but gives the number of the square the player went back to.
    const struct {
        MoveReport report;
        const char* says;
    } cases[] = {
        {{.fit = MoveFit::step, .direction = 2, .row = 2, .column = 4}, "stepped right, column 5"},
        {{.fit = MoveFit::step, .direction = 0, .row = 0, .column = 4}, "stepped up, row 1"},
        {{.fit = MoveFit::push, .direction = 1, .row = 3, .column = 1}, "pushed a piece down, row 4"},
        {{.fit = MoveFit::push, .direction = 3, .ontoCan = true, .row = 3, .column = 1},
         "pushed a piece left onto a can, column 2"},
        {{.fit = MoveFit::push, .direction = 3, .offCan = true, .row = 3, .column = 1},
         "pushed a piece left off its can, column 2"},
        // From one can straight onto the next: what counts is where it lies now.
        {{.fit = MoveFit::push, .direction = 2, .ontoCan = true, .offCan = true, .row = 0, .column = 0},
         "pushed a piece right onto a can, column 1"},
        {{.fit = MoveFit::wall, .direction = 0, .row = 5, .column = 5}, "could not move up: a wall"},
        {{.fit = MoveFit::stuckPiece, .direction = 3}, "could not move left: the piece is blocked"},
        {{.kind = MoveKind::undone, .fit = MoveFit::push, .direction = 2, .row = 1, .column = 2},
         "took back a push right, column 3"},
        {{.kind = MoveKind::undone, .fit = MoveFit::step, .direction = 1, .row = 1, .column = 2},
         "took back a step down, row 2"},
        {{.kind = MoveKind::redone, .fit = MoveFit::push, .direction = 0, .row = 6}, "pushed a piece up again, row 7"},
        {{.kind = MoveKind::redone, .fit = MoveFit::step, .direction = 3, .column = 8}, "stepped left again, column 9"},
        {{.kind = MoveKind::nothingToUndo}, "nothing to undo"},
        {{.kind = MoveKind::nothingToRedo}, "nothing to redo"},
    };
    for (const auto& c : cases) EXPECT_EQ(moveWords(c.report), c.says);
}

// A session playing `drawing` as level 1.
struct Play {
    explicit Play(const std::string& drawing) : fixture(LevelDataFixture::fromDrawings({drawing})) {
        session.levelDataFile = fixture.file();
        loadLevel(session, host);
    }
    // Old reports are cleared first, so the words can only come from this command; one that
    // reports nothing gives "(nothing)".
    std::string press(void (*command)(GameSession&, GameHost&)) {
        host.told.clear();
        command(session, host);
        return host.told.empty() ? std::string("(nothing)") : moveWords(host.told.back());
    }
    // A direction key must give exactly one report, blocked or not; none or several show up as a
    // text that no expectation matches.
    std::string press(std::uint16_t direction) {
        host.told.clear();
        onDirection(session, host, direction);
        return host.told.size() == 1 ? moveWords(host.told.back()) : std::string("(not one report)");
    }

    LevelDataFixture fixture;
    GameSession session;
    FakeHost host{session};
};

// The commands build on one another, starting with the player at row 1, column 3 counted from 0.
// The push down takes the piece from row 2 to row 3 and the player to row 2, which reads as "row
// 3"; undo puts the player back in row 1, hence "row 2".
TEST(MoveWords, TheGameTellsWhatEachKeyDidOrWhyItDidNothing) {
    Play p("XXXXXXX\n"
           "XCTM TX\n"
           "X   TCX\n"
           "X C   X\n"
           "XXXXXXX");
    EXPECT_EQ(p.press(CMD_UP), "could not move up: a wall");
    EXPECT_EQ(p.press(&onUndo), "nothing to undo");
    EXPECT_EQ(p.press(CMD_RIGHT), "stepped right, column 5");
    EXPECT_EQ(p.press(CMD_RIGHT), "could not move right: the piece is blocked");
    EXPECT_EQ(p.press(CMD_DOWN), "pushed a piece down, row 3");
    EXPECT_EQ(p.press(&onUndo), "took back a push down, row 2");
    EXPECT_EQ(p.press(&onRedo), "pushed a piece down again, row 3");
    EXPECT_EQ(p.press(&onRedo), "nothing to redo");
    EXPECT_EQ(p.press(CMD_UP), "stepped up, row 2");
    EXPECT_EQ(p.press(CMD_LEFT), "stepped left, column 4");
    EXPECT_EQ(p.press(CMD_LEFT), "pushed a piece left onto a can, column 3");
}

}  // namespace
