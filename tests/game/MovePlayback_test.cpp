/*
 * Plays move strings such as "rR" against a clock that the tests advance by hand, so nothing waits
 * in real time. `Play` loads a small corridor level and ties session, host and clock to one
 * playback; a test then calls start(), advances the clock and reads the board, the move count and
 * lastEnd(). In the strings a small letter is a step and a capital a push, and a letter that does
 * not match the board ends the playback. Playback, undo and restart share one session, so some
 * tests let another command or the completion come between moves.
 */
#include "game/LevelLoading.h"
#include "game/MovePlayback.h"
#include "game/Moves.h"
#include "game/Navigation.h"

#include "tests/support/FakeClock.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

namespace {

// The player starts in column 1, the piece in column 3 and the can in column 5, so "rR" steps next
// to the piece and pushes it once, and "rRR" completes the level.
constexpr const char* kCorridor =
    "XXXXXXX\n"
    "XM T CX\n"
    "XXXXXXX";

// Members are built in the order declared and destroyed in reverse: the session exists before the
// host and playback built from it, and the playback is gone before the clock that may still hold
// its call.
struct Play {
    // Both levels have the same drawing, so a reload after completion shows the same board
    // whichever of them is loaded. The calls made by loading are taken out of the host, leaving
    // those of the playback.
    explicit Play(const std::string& drawing) : fixture(LevelDataFixture::fromDrawings({drawing, drawing})) {
        session.levelDataFile = fixture.file();
        loadLevel(session, host);
        host.take();
    }

    LevelDataFixture fixture;
    GameSession session;
    FakeHost host{session};
    FakeClock clock;
    MovePlayback playback{session, host, clock};
};

TEST(MovePlayback, OneMoveAnIntervalEachAnOrdinaryUndoableMove) {
    Play p(kCorridor);
    ASSERT_TRUE(p.playback.start("rR"));
    EXPECT_EQ(p.session.moves, 0) << "the first move waits one interval";
    // At the default interval of 150 ms the first move is due at 150 and the second at 300;
    // advancing by 149 and then 1 pins down the exact boundary.
    p.clock.advance(149);
    EXPECT_EQ(p.session.moves, 0);
    p.clock.advance(1);
    EXPECT_EQ(drawBoard(p.session), "XXXXXXX\nX MT CX\nXXXXXXX");
    EXPECT_TRUE(p.playback.playing());
    p.clock.advance(150);
    EXPECT_EQ(drawBoard(p.session), "XXXXXXX\nX  MTCX\nXXXXXXX");
    EXPECT_FALSE(p.playback.playing());
    EXPECT_EQ(p.playback.lastEnd(), MovePlayback::End::finished);
    EXPECT_EQ(p.session.moves, 2);
    EXPECT_EQ(p.session.facing, FACING_RIGHT);
    EXPECT_EQ(notationOf(p.session.history), "rR");
    onUndo(p.session, p.host);
    onUndo(p.session, p.host);
    EXPECT_EQ(drawBoard(p.session), kCorridor);
    EXPECT_FALSE(p.clock.waiting());
}

// Each speed of the setting plays at its interval, slow to instant; a change applies from the next move.
TEST(MovePlayback, EachSpeedPlaysAtItsInterval) {
    struct Case {
        std::uint8_t speed;
        std::uint64_t twoMovesAfter;
    };
    // The time is that of two intervals, so speeds 0, 1 and 2 play at 400, 150 and 50 ms and speed
    // 3 without waiting; 9, outside that range, plays like 1.
    const Case cases[] = {{0, 800}, {1, 300}, {2, 100}, {3, 0}, {9, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.speed));
        Play p(kCorridor);
        p.playback.setIntervalMs(MovePlayback::intervalForSpeed(c.speed));
        ASSERT_TRUE(p.playback.start("rR"));
        // Without an interval there is no moment between the two moves to look at, and 0 - 1 would
        // wrap to a huge unsigned time.
        if (c.twoMovesAfter > 0) {
            p.clock.advance(c.twoMovesAfter - 1);
            EXPECT_EQ(p.session.moves, 1);
        }
        p.clock.advance(1);
        EXPECT_EQ(p.session.moves, 2);
        EXPECT_EQ(p.session.pushes, 1);
    }
    Play p(kCorridor);
    ASSERT_TRUE(p.playback.start("rRl"));
    p.clock.advance(150);
    // Changed at 150 ms, right after the first move: the second is already due at 300 and keeps
    // that, the third follows 50 ms later at 350.
    p.playback.setIntervalMs(MovePlayback::intervalForSpeed(2));
    p.clock.advance(149);
    EXPECT_EQ(p.session.moves, 1) << "the move waiting keeps its time";
    p.clock.advance(1);
    EXPECT_EQ(p.session.moves, 2);
    p.clock.advance(50);
    EXPECT_EQ(p.session.moves, 3) << "the next one goes at the new speed";
}

TEST(MovePlayback, ACompletingMoveRunsTheUsualCompletion) {
    Play p(kCorridor);
    // "ll" is left over when the third move completes the level; made() must stay at 3 and the
    // rest must not reach the reloaded board.
    ASSERT_TRUE(p.playback.start("rRRll"));
    p.clock.advance(3 * 150);
    EXPECT_EQ(p.playback.lastEnd(), MovePlayback::End::completed);
    EXPECT_EQ(p.playback.made(), 3u);
    const auto calls = p.host.take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "levelComplete moves=3"), calls.end());
    // The level is loaded afresh, and nothing more is played on it.
    EXPECT_EQ(drawBoard(p.session), kCorridor);
    EXPECT_EQ(p.session.moves, 0);
    p.clock.advance(1000);
    EXPECT_EQ(p.session.moves, 0);
}

// Each way a playback ends early leaves the board as the last move made left it.
TEST(MovePlayback, StopsBeforeAMoveThatDoesNotFitAndOnStop) {
    struct Case {
        const char* name;
        const char* moves;
        std::uint64_t playFor;
        std::function<void(Play&)> meanwhile;
        MovePlayback::End end;
        const char* board;
    };
    // "rr" keeps its first step because the second r meets the piece, while "lr" and "Rr" fail on
    // their first letter, and the move after it is not tried although it would fit.
    const Case cases[] = {
        {"a push written as a step", "rr", 1000, nullptr, MovePlayback::End::misfit,
         "XXXXXXX\nX MT CX\nXXXXXXX"},
        {"into a wall", "lr", 1000, nullptr, MovePlayback::End::misfit, kCorridor},
        {"a step written as a push", "Rr", 1000, nullptr, MovePlayback::End::misfit, kCorridor},
        {"stopped", "rRR", 150, [](Play& p) { p.playback.stop(); }, MovePlayback::End::stopped,
         "XXXXXXX\nX MT CX\nXXXXXXX"},
        {"restarted", "rRR", 150, [](Play& p) { restartLevel(p.session, p.host); }, MovePlayback::End::replaced,
         kCorridor},
    };
    for (const Case& c : cases) {
        Play p(kCorridor);
        ASSERT_TRUE(p.playback.start(c.moves)) << c.name;
        p.clock.advance(c.playFor);
        // Runs after one move with two still to come. The other rows hold an empty function, which
        // would throw if called.
        if (c.meanwhile) c.meanwhile(p);
        p.clock.advance(1000);
        EXPECT_FALSE(p.playback.playing()) << c.name;
        EXPECT_EQ(p.playback.lastEnd(), c.end) << c.name;
        EXPECT_EQ(drawBoard(p.session), c.board) << c.name;
        // Counter and undo history agree after each kind of end, also after a restart, where both
        // are 0.
        EXPECT_EQ(p.session.moves, static_cast<std::int32_t>(p.session.history.done())) << c.name;
        EXPECT_FALSE(p.clock.waiting()) << c.name;
    }
}

TEST(MovePlayback, RefusesWhatIsNotAMoveStringOrHasNoBoard) {
    Play p(kCorridor);
    // "rx" and "3r" are refused whole: one unknown letter is enough, and a digit is not read as a
    // repeat count.
    for (const char* text : {"", "  ", "rx", "3r"}) {
        EXPECT_FALSE(p.playback.start(text)) << text;
        EXPECT_FALSE(p.playback.playing());
        EXPECT_FALSE(p.clock.waiting());
    }
    // Without cells there is no board, so even a valid string is refused.
    p.session.board.cells.reset();
    EXPECT_FALSE(p.playback.start("r"));
}

TEST(MovePlayback, AStartReplacesWhatPlaysAndADestroyedPlaybackLeavesNoCall) {
    Play p(kCorridor);
    ASSERT_TRUE(p.playback.start("rrrr"));
    ASSERT_TRUE(p.playback.start("r"));
    p.clock.advance(1000);
    EXPECT_EQ(p.session.moves, 1);
    {
        // Destroyed before its 10 ms have passed, so its first move is still waiting on the clock;
        // a call left there would reach a playback that no longer exists.
        MovePlayback other(p.session, p.host, p.clock, 10);
        ASSERT_TRUE(other.start("R"));
    }
    EXPECT_FALSE(p.clock.waiting());
}

// The completion dialog runs inside a move; a stop the player gives there does not hide it.
TEST(MovePlayback, AStopDuringTheCompletionDialogStillCountsAsCompleted) {
    Play p(kCorridor);
    // Stop is called from inside the third move, before that move has returned to the playback,
    // yet the end recorded must be completed and not stopped.
    p.host.onLevelComplete = [&p] { p.playback.stop(); };
    ASSERT_TRUE(p.playback.start("rRR"));
    p.clock.advance(1000);
    EXPECT_EQ(p.playback.lastEnd(), MovePlayback::End::completed);
    EXPECT_FALSE(p.clock.waiting());
}

}  // namespace
