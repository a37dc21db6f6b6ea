/*
 * Checks the texts of the status bar against a played game. Play loads built-in levels with score
 * and solution files of its own and reads the bar back as one line, so a table of steps can state
 * the exact counts after each action. Completing a level stores the bests, which the bar then
 * shows. Collection levels are loaded without that fixture, as they come from parsed text.
 */
#include "game/StatusBar.h"

#include "game/CollectionPlay.h"
#include "game/KeptSolutions.h"
#include "game/LevelComplete.h"
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "game/Navigation.h"
#include "formats/CollectionFile.h"

#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/PressMoves.h"
#include "tests/support/ScoreFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Three squares to the can: "rRR" solves it in 3 moves, 2 pushes.
constexpr const char* kCorridor =
    "XXXXXXX\n"
    "XM T CX\n"
    "XXXXXXX";

// Built-in levels played with the game's own completion, scores and kept solutions of the test's.
struct Play {
    // The files are set before loadLevel, and the kept solutions go to a temporary folder, so the
    // bests of one test cannot show up in another.
    explicit Play(const std::vector<std::string>& drawings) : levels(LevelDataFixture::fromDrawings(drawings)) {
        session.levelDataFile = levels.file();
        session.scoreFile = scores.file();
        session.solutions.setPath(folder.path() / SolutionFile::kFileName);
        host.onLevelComplete = [this] { completeLevel(session, host); };
        loadLevel(session, host);
    }
    // The letters give directions; whether a move pushes is decided by the board. In the corridor
    // the second "r" pushes although it is lower case.
    void press(const std::string& moves) { pressMoves(session, host, moves); }
    // The bar's line of counts, as one text.
    std::string counts() {
        const StatusBarTexts t = statusBarTexts(session);
        return t.level + " | " + t.moves + " | " + t.pushes + " | " + t.best;
    }

    TempDir folder;
    LevelDataFixture levels;
    ScoreFixture scores;
    GameSession session;
    FakeHost host{session};
};

// Pushes are counted beside moves, and every way back keeps both right.
TEST(StatusBar, CountsMovesAndPushesThroughUndoRedoRestoreAndRestart) {
    Play p({kCorridor});
    struct Step {
        const char* what;
        std::function<void(Play&)> act;
        const char* counts;
    };
    // One game runs through all the steps, so each row builds on those above it. The save is made
    // at 2 moves and 1 push; the step left makes that 3 and 1, and the restore returns to 2 and 1
    // with nothing left to undo.
    const Step steps[] = {
        {"loaded", [](Play&) {}, "Level 1 | Moves: 0 | Pushes: 0 | Best: none yet"},
        {"a step", [](Play& q) { q.press("r"); }, "Level 1 | Moves: 1 | Pushes: 0 | Best: none yet"},
        {"a push", [](Play& q) { q.press("r"); }, "Level 1 | Moves: 2 | Pushes: 1 | Best: none yet"},
        {"undo", [](Play& q) { onUndo(q.session, q.host); }, "Level 1 | Moves: 1 | Pushes: 0 | Best: none yet"},
        {"redo", [](Play& q) { onRedo(q.session, q.host); }, "Level 1 | Moves: 2 | Pushes: 1 | Best: none yet"},
        {"saved, then a step back", [](Play& q) { savePosition(q.session, q.host); q.press("l"); },
         "Level 1 | Moves: 3 | Pushes: 1 | Best: none yet"},
        {"restored", [](Play& q) { restorePosition(q.session, q.host); }, "Level 1 | Moves: 2 | Pushes: 1 | Best: none yet"},
        {"undo after the restore: nothing to take back", [](Play& q) { onUndo(q.session, q.host); },
         "Level 1 | Moves: 2 | Pushes: 1 | Best: none yet"},
        {"restart", [](Play& q) { restartLevel(q.session, q.host); }, "Level 1 | Moves: 0 | Pushes: 0 | Best: none yet"},
    };
    for (const Step& s : steps) {
        s.act(p);
        EXPECT_EQ(p.counts(), s.counts) << s.what;
    }
}

// The bests show as soon as the completion has stored them, by moves from the score file that High
// Scores reads and by pushes from the kept solutions.
TEST(StatusBar, ShowsTheBestsOfTheLevelOnceStored) {
    Play p({kCorridor, kCorridor});
    p.press("rRR");
    EXPECT_EQ(p.session.level, 0) << "the dialog said Restart";
    EXPECT_EQ(p.counts(), "Level 1 | Moves: 0 | Pushes: 0 | Best: 3 moves, 2 pushes");
    const auto pushes = keptBestPushesOfLevels(p.session);
    EXPECT_EQ(pushes[0], 2u) << "as High Scores shows it";
    EXPECT_EQ(pushes[1], 0u);
    EXPECT_TRUE(bestIsRecorded(p.session));
    // A score file of another game folder that knows no best: the kept solution is not offered.
    p.scores.setWord(0, 0);
    EXPECT_FALSE(bestIsRecorded(p.session));
    EXPECT_TRUE(keptSolution(p.session).has_value());
    // With the first level's best back in place, the empty best on level 2 can come only from the
    // change of level.
    p.scores.setWord(0, 3);
    nextLevel(p.session, p.host);
    EXPECT_EQ(p.counts(), "Level 2 | Moves: 0 | Pushes: 0 | Best: none yet") << "the same board, another level";
    EXPECT_FALSE(bestIsRecorded(p.session));
    // Written straight to the score file, past the completion, so the bests held for the bar are
    // dropped before the line is read again.
    p.scores.setWord(1, 40);
    forgetStatusBests(p.session);
    EXPECT_EQ(p.counts(), "Level 2 | Moves: 0 | Pushes: 0 | Best: 40 moves") << "no kept solution: pushes unknown";
}

TEST(StatusBar, NamesCollectionLevelsAndCarriesNoteAndProgress) {
    GameSession session;
    FakeHost host{session};
    CollectionRead read = parseCollection("Title: Tiny\n#####\n#@$.#\n#####\n");
    ASSERT_TRUE(read.collection);
    loadCollectionLevel(session, host, std::make_shared<const LevelCollection>(std::move(*read.collection)),
                        "Sampler.xsb", 0);
    ASSERT_TRUE(session.board.present());
    StatusBarTexts t = statusBarTexts(session);
    EXPECT_EQ(t.level, "Sampler.xsb, Level 1: Tiny");
    EXPECT_EQ(t.progress, "Solved 0 of 1") << "as the level browser counts";
    EXPECT_EQ(t.note, "");

    // The collection has a single level, so a text that says 20 shows that the bar takes the
    // stored progress and does not count again.
    session.statusBar.progress = "Solved 3 of 20";
    setStatusNote(session, "Solution copied");
    t = statusBarTexts(session);
    EXPECT_EQ(t.progress, "Solved 3 of 20");
    EXPECT_EQ(t.note, "Solution copied");
    clearStatusNote(session);
    EXPECT_EQ(statusBarTexts(session).note, "");

    GameSession empty;
    t = statusBarTexts(empty);
    EXPECT_EQ(t.level, "") << "no board, no counts";
    EXPECT_EQ(t.moves, "");
}

}  // namespace
