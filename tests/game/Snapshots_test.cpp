/*
 * Plays short games on small drawn levels, takes a snapshot with snapshotInPlay, changes the game
 * and checks what restoreSnapshot brings back. A snapshot that knows its path from the start
 * returns with an undoable history; one without a path, or with a path that does not fit, returns
 * as the kept board with its move count. Game::where() joins board, moves and undo depth in one
 * string, so a test takes it before moving on and compares afterwards.
 */
#include "game/Snapshots.h"

#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "game/Navigation.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/ScoreFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Built-in levels of one room: two pieces to push right onto their cans.
struct Game {
    // All kLevelCount levels get the same drawing, so it does not matter which one is loaded. Five
    // pushes to the right take a piece from column 2 to its can in column 7.
    explicit Game(const std::string& drawing = "XXXXXXXXX\nXMT    CX\nX T    CX\nXXXXXXXXX")
        : fixture(LevelDataFixture::fromDrawings(std::vector<std::string>(kLevelCount, drawing))) {
        session.levelDataFile = fixture.file();
        session.scoreFile = scores.file();
        loadLevel(session, host);
    }
    void press(std::uint16_t command, int times = 1) {
        for (int i = 0; i < times; ++i) onDirection(session, host, command);
    }
    std::string where() const {
        return drawBoard(session) + " moves " + std::to_string(session.moves) + " undo " +
               std::to_string(session.history.done());
    }

    // The order matters: host is made from session, so session must be declared before it.
    LevelDataFixture fixture;
    ScoreFixture scores;
    GameSession session;
    FakeHost host{session};
};

TEST(Snapshots, ComeBackWithTheirMovesAsUndoableHistory) {
    Game game;
    game.press(CMD_RIGHT, 2);
    const auto taken = snapshotInPlay(game.session, " two pushes \n", 1000);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->name, "two pushes");
    EXPECT_EQ(taken->moves, 2u);
    EXPECT_EQ(taken->pushes, 2u);
    EXPECT_EQ(taken->path, "RR");
    const std::string there = game.where();
    // Down and left push the lower piece from column 2 to column 1, where the wall stops the
    // second left, so the board really differs before the restore.
    game.press(CMD_DOWN);
    game.press(CMD_LEFT, 2);
    ASSERT_TRUE(restoreSnapshot(game.session, game.host, *taken));
    EXPECT_EQ(game.where(), there);
    onUndo(game.session, game.host);
    EXPECT_EQ(game.session.moves, 1);

    game.session.helped = true;  // a hint taken: the snapshot brings no way round it
    ASSERT_TRUE(restoreSnapshot(game.session, game.host, *taken));
    EXPECT_TRUE(game.session.helped);
}

TEST(Snapshots, APositionWithoutItsWayFromTheStartComesBackAsABoard) {
    Game game;
    game.press(CMD_RIGHT);
    savePosition(game.session, game.host);
    game.press(CMD_RIGHT);
    restorePosition(game.session, game.host);  // the history no longer reaches the start
    // The count went back to 1 with the restored position, so two more pushes make 3 moves, of
    // which the history knows only the last 2.
    game.press(CMD_RIGHT, 2);
    const auto taken = snapshotInPlay(game.session, "cut off", 1);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->path, "");
    EXPECT_EQ(taken->moves, 3u);
    EXPECT_EQ(taken->pushes, 2u) << "the pushes the history still holds";
    const std::string there = game.where();
    restartLevel(game.session, game.host);
    ASSERT_TRUE(restoreSnapshot(game.session, game.host, *taken));
    EXPECT_EQ(game.session.moves, 3);
    EXPECT_FALSE(game.session.history.canUndo());
    // Only the board part is compared, because the undo depth differs: the restored board has no
    // history.
    EXPECT_EQ(game.where().substr(0, there.find(" moves")), there.substr(0, there.find(" moves")));
}

TEST(Snapshots, BelongToTheLevelTheyWereTakenOn) {
    Game game;
    game.press(CMD_RIGHT);
    const auto taken = snapshotInPlay(game.session, "x", 1);
    ASSERT_TRUE(taken);
    // The lower piece starts one column further right, which is enough for another level key.
    Game other("XXXXXXXXX\nXMT    CX\nX  T   CX\nXXXXXXXXX");
    EXPECT_NE(snapshotLevelKey(other.session), taken->level);
    const std::string before = other.where();
    EXPECT_FALSE(restoreSnapshot(other.session, other.host, *taken));
    EXPECT_EQ(other.where(), before);

    Snapshot wrongSize = *taken;
    wrongSize.columns = 3;
    EXPECT_FALSE(restoreSnapshot(game.session, game.host, wrongSize));
}

TEST(Snapshots, APathThatLeadsElsewhereFallsBackToTheBoardAsKept) {
    Game game;
    game.press(CMD_RIGHT, 3);
    auto taken = snapshotInPlay(game.session, "x", 1);
    ASSERT_TRUE(taken);
    const std::string there = game.where();
    // Only five pushes are possible before the piece reaches column 7 and the wall behind it, so
    // nine cannot be replayed.
    taken->path = "RRRRRRRRR";  // does not fit: the kept board stands
    restartLevel(game.session, game.host);
    ASSERT_TRUE(restoreSnapshot(game.session, game.host, *taken));
    EXPECT_EQ(drawBoard(game.session), there.substr(0, there.find(" moves")));
    EXPECT_EQ(game.session.moves, 3);
}

TEST(Snapshots, ATextLevelGoesBackAlongItsOwnMoves) {
    TempDir dir;
    Game game;
    FakeTextLevelHost textHost;
    game.press(CMD_RIGHT);  // moves of the game before: a text level goes on counting them
    ASSERT_TRUE(loadTextLevelFile(game.session, game.host, textHost, dir.write("a.SBX", "3 7\nXXXXXXX\nXMT  CX\nXXXXXXX\n")));
    game.press(CMD_RIGHT, 2);
    const auto taken = snapshotInPlay(game.session, "text", 1);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->moves, 2u);
    game.press(CMD_LEFT);
    ASSERT_TRUE(restoreSnapshot(game.session, game.host, *taken));
    // One move from the game before plus the snapshot's two; the history holds just the two made
    // on this level.
    EXPECT_EQ(game.session.moves, 3);
    EXPECT_EQ(game.session.history.done(), 2u);
}

}  // namespace
