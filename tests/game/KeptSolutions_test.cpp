#include "game/KeptSolutions.h"
#include "game/LevelComplete.h"
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "game/Navigation.h"

#include "tests/support/FakeClock.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/PressMoves.h"
#include "tests/support/ScoreFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* kCorridor =
    "XXXXXXX\n"
    "XM T CX\n"
    "XXXXXXX";
// The same corridor one square longer: another level, whose solution the first one's is not.
constexpr const char* kLongerCorridor =
    "XXXXXXXX\n"
    "XM T  CX\n"
    "XXXXXXXX";

// A session playing built-in levels drawn in text, every completion running the game's own
// completion work, the solutions kept in a folder of the test's.
struct Play {
    explicit Play(const std::vector<std::string>& drawings)
        : levels(std::make_unique<LevelDataFixture>(LevelDataFixture::fromDrawings(drawings))) {
        session.levelDataFile = levels->file();
        session.scoreFile = scores.file();
        session.solutions.setPath(folder.path() / SolutionFile::kFileName);
        host.onLevelComplete = [this] { completeLevel(session, host); };
        loadLevel(session, host);
        host.take();
    }
    void press(const std::string& moves) { pressMoves(session, host, moves); }
    // A fresh run on the same folder, with level data `drawings`.
    void relaunch(const std::vector<std::string>& drawings) {
        levels = std::make_unique<LevelDataFixture>(LevelDataFixture::fromDrawings(drawings));
        session.levelDataFile = levels->file();
        session.solutions = SolutionFile{};
        session.solutions.setPath(folder.path() / SolutionFile::kFileName);
        loadLevel(session, host);
    }

    TempDir folder;
    std::unique_ptr<LevelDataFixture> levels;
    ScoreFixture scores;
    GameSession session;
    FakeHost host{session};
    FakeClock clock;
    MovePlayback playback{session, host, clock};
};

TEST(KeptSolutions, ANewBestKeepsItsMovesWithoutTheOnesTakenBack) {
    Play p({kCorridor});
    EXPECT_FALSE(keptSolution(p.session));
    EXPECT_FALSE(canReplayKeptSolution(p.session));
    p.press("rlrl");  // the last step is taken back
    onUndo(p.session, p.host);
    p.press("RR");
    EXPECT_EQ(keptSolution(p.session), "rlrRR") << "a first completion of 5 moves after an undo";
    // A worse completion keeps the better solution; a better one replaces it.
    p.press("rlrlrRR");
    EXPECT_EQ(keptSolution(p.session), "rlrRR");
    p.press("rRR");
    EXPECT_EQ(keptSolution(p.session), "rRR");
    const auto key = levelInPlayKey(p.session);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->builtInLevel, 1);
    EXPECT_EQ(key->content, levelContentKey(p.session.board)) << "the level as loaded";
}

// The same level number with other content has no kept solution, though the old one would still
// fit its first moves.
TEST(KeptSolutions, AChangedLevelDoesNotReplayTheOldSolution) {
    Play p({kCorridor});
    p.press("rRR");
    ASSERT_EQ(keptSolution(p.session), "rRR");
    p.relaunch({kLongerCorridor});
    EXPECT_EQ(keptSolution(p.session), std::nullopt);
    EXPECT_FALSE(canReplayKeptSolution(p.session));
    EXPECT_FALSE(replayKeptSolution(p.session, p.host, p.playback));
    EXPECT_FALSE(p.playback.playing());
    // Back to the old level, the old solution is there again.
    p.relaunch({kCorridor});
    EXPECT_EQ(keptSolution(p.session), "rRR");
}

// A line with the right key but moves that do not solve the level (edited, or a key that
// collides) is never offered.
TEST(KeptSolutions, AKeptSolutionThatDoesNotSolveIsNotOffered) {
    Play p({kCorridor});
    const auto key = levelInPlayKey(p.session);
    ASSERT_TRUE(key);
    for (const char* moves : {"rR", "rRRl", "RRR", "uu"}) {
        p.session.solutions = SolutionFile{};
        p.session.solutions.keep(*key, moves);
        EXPECT_EQ(keptSolution(p.session), std::nullopt) << moves;
    }
}

// After a restored position the history no longer reaches the start: the record is stored, the
// moves cannot be and are not.
TEST(KeptSolutions, ACompletionAfterARestoreKeepsNoMoves) {
    Play p({kCorridor});
    p.press("r");
    savePosition(p.session, p.host);
    p.press("R");
    restorePosition(p.session, p.host);
    p.press("RR");
    EXPECT_EQ(p.scores.word(0), 3) << "the record is stored";
    EXPECT_EQ(keptSolution(p.session), std::nullopt);
}

TEST(KeptSolutions, ReplayMyBestPlaysFromTheStartToTheCompletion) {
    Play p({kCorridor});
    p.press("rRR");
    p.press("r");  // half way through: the replay starts from the start all the same
    ASSERT_TRUE(canReplayKeptSolution(p.session));
    ASSERT_TRUE(replayKeptSolution(p.session, p.host, p.playback));
    EXPECT_EQ(p.session.moves, 0);
    EXPECT_EQ(drawBoard(p.session), kCorridor);
    p.clock.advance(2 * MovePlayback::kDefaultIntervalMs);
    EXPECT_EQ(notationOf(p.session.history), "rR") << "ordinary moves, in the history";
    p.host.take();
    p.clock.advance(MovePlayback::kDefaultIntervalMs);
    EXPECT_EQ(p.playback.lastEnd(), MovePlayback::End::completed);
    const auto calls = p.host.take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "levelComplete moves=3"), calls.end());
}

TEST(KeptSolutions, ATextLevelKeepsItsSolutionByContentAndReplaysByUndo) {
    TempDir dir;
    const std::string path = dir.write("Corridor.SBX", "3 7\nXXXXXXX\nXM T CX\nXXXXXXX\n");
    Play p({kLongerCorridor});
    FakeTextLevelHost textHost;
    textHost.choose(path);
    auto open = [&] {
        loadTextLevel(p.session, p.host, textHost);
        ASSERT_EQ(p.session.played.source, LevelSource::textFile);
    };
    open();
    p.press("rlrRR");
    ASSERT_EQ(p.session.played.source, LevelSource::builtIn) << "a completed text level gives way to the built-in one";
    EXPECT_EQ(keptSolution(p.session), std::nullopt) << "built-in level 1 is another level";
    open();
    EXPECT_EQ(keptSolution(p.session), "rlrRR");
    EXPECT_EQ(levelInPlayKey(p.session)->builtInLevel, 0);
    // The same level under another name is the same level.
    const std::string other = dir.write("Other.SBX", "3 7\nXXXXXXX\nXM T CX\nXXXXXXX\n");
    textHost.choose(other);
    open();
    EXPECT_EQ(keptSolution(p.session), "rlrRR");
    p.press("r");
    ASSERT_TRUE(replayKeptSolution(p.session, p.host, p.playback));
    EXPECT_EQ(drawBoard(p.session), kCorridor) << "every move taken back";
    p.clock.advance(10 * MovePlayback::kDefaultIntervalMs);
    EXPECT_EQ(p.playback.lastEnd(), MovePlayback::End::completed);
    // After a restore the text level's start is out of reach: no replay, though the solution is known.
    textHost.choose(other);
    open();
    p.press("r");
    savePosition(p.session, p.host);
    restorePosition(p.session, p.host);
    EXPECT_EQ(keptSolution(p.session), "rlrRR");
    EXPECT_FALSE(canReplayKeptSolution(p.session));
    EXPECT_FALSE(replayKeptSolution(p.session, p.host, p.playback));
    EXPECT_EQ(drawBoard(p.session), "XXXXXXX\nX MT CX\nXXXXXXX") << "nothing changed";
}

// However many moves were made on a text level, the replay takes every one back (pushes too)
// and plays from the level's start.
TEST(KeptSolutions, ReplayMyBestOnATextLevelTakesEveryMoveBack) {
    TempDir dir;
    const std::string path = dir.write("Corridor.SBX", "3 7\nXXXXXXX\nXM T CX\nXXXXXXX\n");
    Play p({kLongerCorridor});
    FakeTextLevelHost textHost;
    textHost.choose(path);
    loadTextLevel(p.session, p.host, textHost);
    p.press("rRR");
    for (const std::string& moves : {std::string("rl"), std::string("rlr"), std::string("rR"), std::string("rlrRlr")}) {
        loadTextLevel(p.session, p.host, textHost);
        ASSERT_EQ(p.session.played.source, LevelSource::textFile);
        p.press(moves);
        ASSERT_TRUE(replayKeptSolution(p.session, p.host, p.playback)) << moves;
        EXPECT_EQ(drawBoard(p.session), kCorridor) << moves;
        EXPECT_FALSE(p.session.history.canUndo()) << moves;
        EXPECT_EQ(p.session.played.movesOnLevel(p.session.moves), 0) << moves;
        p.clock.advance(2 * MovePlayback::kDefaultIntervalMs);
        EXPECT_EQ(notationOf(p.session.history), "rR") << moves << ": played from the start";
        p.clock.advance(MovePlayback::kDefaultIntervalMs);
        EXPECT_EQ(p.playback.lastEnd(), MovePlayback::End::completed) << moves;
    }
}

}  // namespace
