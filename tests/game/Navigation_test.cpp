/*
 * Exercises the commands that change the level in play or jump within it: next, previous, select,
 * restart, and saving and restoring a position. `Game` loads one of fifty equal levels and clears
 * the host's calls; a command then shows its effect in the session and in the ordered calls for
 * title, fit, dialog and tones. Loading a level reports a title and a fit, sets the count to 0 and
 * drops the saved position, so a restore needs a save made since the last load.
 */
#include "game/LevelLoading.h"
#include "game/Navigation.h"

#include "game/Moves.h"
#include "formats/LevelDataFile.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Calls = std::vector<std::string>;

// The player is in column 1, the piece in 3 and the can in 6: one step and two pushes bring the
// piece next to the can, and one more push would complete the level.
const char* const kLevel =
    "XXXXXXXX\n"
    "XM T  CX\n"
    "XXXXXXXX";

// All fifty levels drawn alike; the title tells them apart.
struct Game {
    // The index goes into the session as given, so a test can start from one that belongs to no
    // level.
    explicit Game(std::uint16_t level = 0)
        : fixture(LevelDataFixture::fromDrawings(std::vector<std::string>(kLevelCount, kLevel))) {
        session.levelDataFile = fixture.file();
        session.level = level;
        loadLevel(session, host);
        host.take();
    }
    void press(std::uint16_t command, int times = 1) {
        for (int i = 0; i < times; ++i) onDirection(session, host, command);
    }

    LevelDataFixture fixture;
    GameSession session;
    FakeHost host{session};
};

TEST(Navigation, NextAndPreviousNeverWrap) {
    struct Case {
        std::uint16_t from;
        void (*command)(GameSession&, GameHost&);
        std::uint16_t to;
    };
    // nextLevel stops at the last index, 49, and brings larger ones down to it. previousLevel
    // takes one off and falls to 0 if the result is still no level: 50 gives 49, but 51 gives 50
    // and so 0.
    const Case cases[] = {
        {0, nextLevel, 1},       {48, nextLevel, 49},     {49, nextLevel, 49},
        {1, previousLevel, 0},   {0, previousLevel, 0},   {49, previousLevel, 48},
        // Indices only an edited profile could give.
        {50, nextLevel, 49},     {65535, nextLevel, 49},  {50, previousLevel, 49},
        {51, previousLevel, 0},  {65535, previousLevel, 0},
    };
    for (const Case& c : cases) {
        Game g(c.from);
        // Loading resets the count, so a command that left the level alone would still show 9.
        g.session.moves = 9;
        c.command(g.session, g.host);
        EXPECT_EQ(g.session.level, c.to) << c.from;
        // The level is loaded afresh, even when it is the one in play.
        EXPECT_EQ(g.session.moves, 0) << c.from;
        EXPECT_EQ(g.host.take(), (Calls{"title Level " + std::to_string(c.to + 1), "fit 18"})) << c.from;
    }
}

TEST(Navigation, NextLevelAfterACompletionStopsAtTheLastAndLeavesStrangeIndices) {
    // An index past the end stays as it is here, whereas nextLevel brings 50 down to 49. The
    // session has no board and there is no host: the call changes the index and loads nothing.
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {{0, 1}, {48, 49}, {49, 49}, {50, 50}, {65535, 65535}};
    for (const auto& [from, to] : cases) {
        GameSession session;
        session.level = from;
        advanceAfterCompletion(session);
        EXPECT_EQ(session.level, to) << from;
    }
}

TEST(Navigation, SelectLevelLoadsOnOkOnlyEvenTheLevelInPlay) {
    Game g(4);
    g.press(CMD_RIGHT);
    savePosition(g.session, g.host);
    g.host.take();

    // Cancel: not even the move count changes.
    g.host.onSelectLevel = [] { return 1; };
    // The dialog answers 1 for Cancel and 0 for OK. After Cancel neither title nor fit is reported
    // and the saved position survives, as nothing is loaded.
    selectLevel(g.session, g.host);
    EXPECT_EQ(g.host.take(), (Calls{"selectLevel"}));
    EXPECT_EQ(g.session.moves, 1);
    EXPECT_TRUE(g.session.saved.present());

    g.host.onSelectLevel = [] { return 0; };  // OK on the level in play
    selectLevel(g.session, g.host);
    EXPECT_EQ(g.host.take(), (Calls{"selectLevel", "title Level 5", "fit 18"}));
    EXPECT_EQ(g.session.moves, 0);
    EXPECT_EQ(drawBoard(g.session), kLevel);

    // The dialog itself writes the chosen index to the session before it returns OK, and
    // selectLevel loads what it finds there. Index 30 is titled Level 31.
    g.host.onSelectLevel = [&] {
        g.session.level = 30;
        return 0;
    };
    selectLevel(g.session, g.host);
    EXPECT_EQ(g.host.take(), (Calls{"selectLevel", "title Level 31", "fit 18"}));
}

TEST(Navigation, RestartPlaysTheRestartTuneFirstOnlyWhileSoundIsOn) {
    // Any value but 0 is on, as an edited profile may hold.
    for (std::int32_t sound : {1, 0, 2, -1}) {
        Game g(2);
        // A rest becomes a sleep of its length and its frequency is ignored, so the second step
        // gives "sleep 50".
        g.session.tunes.restartTune.steps = {{.frequency = 440, .duration = 100, .isRest = 0},
                                             {.frequency = 784, .duration = 50, .isRest = 1},
                                             {.frequency = 262, .duration = 200, .isRest = 0}};
        // A tone of its own for the other tune: playing that one by mistake would show up as "beep
        // 999 9".
        g.session.tunes.recordTune.steps = {{.frequency = 999, .duration = 9, .isRest = 0}};
        g.session.settings.soundOn = sound;
        g.press(CMD_RIGHT);
        g.host.take();
        restartLevel(g.session, g.host);
        const Calls tune = {"beep 440 100", "sleep 50", "beep 262 200"};
        Calls expected = sound ? tune : Calls{};
        // The tune comes before the load, so its calls stand in front of title and fit.
        expected.insert(expected.end(), {"title Level 3", "fit 18"});
        EXPECT_EQ(g.host.take(), expected) << "sound " << sound;
        EXPECT_EQ(g.session.moves, 0);
        EXPECT_EQ(drawBoard(g.session), kLevel);
    }
}

// The tones sound with the sound setting off: they acknowledge the command.
TEST(SavedPosition, RestoreReturnsToTheSavedPositionKeepingTheFacing) {
    Game g;
    g.session.settings.soundOn = 0;
    // A size other than the 18 seen in the other tests shows that the restore fits to the setting,
    // as "fit 26".
    g.session.settings.tileSize = 26;
    g.press(CMD_RIGHT);
    const std::string saved = drawBoard(g.session);
    g.host.take();

    savePosition(g.session, g.host);
    // Saving sounds the two tones rising, restoring sounds the same two falling.
    EXPECT_EQ(g.host.take(), (Calls{"beep 1000 50", "beep 1500 50"}));

    g.press(CMD_RIGHT, 2);  // pushes the trash up to the can
    g.press(CMD_UP);        // blocked; turns the figure only
    ASSERT_EQ(drawBoard(g.session), "XXXXXXXX\nX   MTCX\nXXXXXXXX");
    ASSERT_EQ(g.session.moves, 3);
    g.host.take();

    // Restoring twice shows that the save is not used up and that moves made on the restored board
    // do not reach into the saved copy. The second round starts after another push and a turn
    // down, so there is something to take back.
    for (int round = 0; round < 2; ++round) {
        const std::uint16_t facing = g.session.facing;  // up, then down: never the saved right
        restorePosition(g.session, g.host);
        EXPECT_EQ(drawBoard(g.session), saved) << round;
        EXPECT_EQ(g.session.playerRow, 1);
        EXPECT_EQ(g.session.playerCol, 2);
        EXPECT_EQ(g.session.moves, 1);
        EXPECT_EQ(g.session.facing, facing);
        EXPECT_EQ(g.host.take(), (Calls{"beep 1500 50", "beep 1000 50", "fit 26", "title Level 1, Moves=1"}));
        EXPECT_TRUE(g.session.saved.present());
        g.press(CMD_RIGHT);  // and away again before the second restore
        g.press(CMD_DOWN);
        g.host.take();
    }
}

TEST(SavedPosition, ASecondSaveReplacesTheFirst) {
    Game g;
    savePosition(g.session, g.host);
    // The second save is made at 2 moves with the player in column 3; the push after it gives the
    // restore something to take back.
    g.press(CMD_RIGHT, 2);
    savePosition(g.session, g.host);
    const std::string second = drawBoard(g.session);
    g.press(CMD_RIGHT);
    restorePosition(g.session, g.host);
    EXPECT_EQ(drawBoard(g.session), second);
    EXPECT_EQ(g.session.moves, 2);
}

TEST(SavedPosition, EveryLoadDiscardsIt) {
    // Index 10, used below, lies well inside the range, so next and previous both have another
    // level to go to.
    const std::function<void(Game&)> loads[] = {
        [](Game& g) { nextLevel(g.session, g.host); },
        [](Game& g) { previousLevel(g.session, g.host); },
        [](Game& g) { restartLevel(g.session, g.host); },
        [](Game& g) {
            g.host.onSelectLevel = [] { return 0; };
            selectLevel(g.session, g.host);
        },
    };
    for (const auto& load : loads) {
        Game g(10);
        savePosition(g.session, g.host);
        load(g);
        // Moves away from the start, so that a restore taking place after all would change the
        // board and the count.
        g.press(CMD_RIGHT);
        const std::string moved = drawBoard(g.session);
        g.host.take();
        restorePosition(g.session, g.host);
        EXPECT_EQ(g.host.take(), Calls{});
        EXPECT_EQ(drawBoard(g.session), moved);
        EXPECT_EQ(g.session.moves, 1);
    }
}

TEST(SavedPosition, NothingHappensWithoutABoardOrWithoutASave) {
    Game g;
    restorePosition(g.session, g.host);  // nothing saved yet
    EXPECT_EQ(g.host.take(), Calls{});

    // A session without a board: saving leaves no save behind and sounds no tone, and the restore
    // then has nothing to go back to.
    GameSession empty;
    FakeHost host(empty);
    savePosition(empty, host);
    restorePosition(empty, host);
    EXPECT_EQ(host.take(), Calls{});
    EXPECT_FALSE(empty.saved.present());
}

// Without memory for the copy neither command changes anything or sounds.
TEST(SavedPosition, ACopyThatCannotBeAllocatedChangesNothing) {
    Game g;
    savePosition(g.session, g.host);
    const std::string first = drawBoard(g.session);
    g.press(CMD_RIGHT, 2);
    const std::string moved = drawBoard(g.session);
    g.host.take();

    // The board has 3 times 8, that is 24 cells, so a limit of 23 makes a copy of it fail, for the
    // save and for the restore alike.
    g.session.cellLimit = g.session.board.cellCount() - 1;
    savePosition(g.session, g.host);
    restorePosition(g.session, g.host);
    EXPECT_EQ(g.host.take(), Calls{});
    EXPECT_EQ(drawBoard(g.session), moved);
    EXPECT_EQ(g.session.moves, 2);
    EXPECT_EQ(g.session.playerCol, 3);

    // The first save is still there.
    g.session.cellLimit = kMaxCells;
    // The failed save must not have dropped the older one: the player is back at the start with 0
    // moves, not at the position of the second attempt.
    restorePosition(g.session, g.host);
    EXPECT_EQ(drawBoard(g.session), first);
    EXPECT_EQ(g.session.moves, 0);
}

}  // namespace
