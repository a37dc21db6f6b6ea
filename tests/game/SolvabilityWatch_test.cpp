/*
 * Drives a SolvabilityWatch through real moves and checks its verdict, the marks it leaves in the
 * session and the undo it offers. The watch learns of a move through positionChanged(), and a
 * search it starts stays in FakeSolverRuns until finishAll() or deliver() ends it, so a test
 * decides whether a check completes, is cancelled or hits its limit. The last test plays at random
 * on shipped levels and holds each lost verdict against a separate full search.
 */
#include "game/SolvabilityWatch.h"

#include "game/CollectionPlay.h"
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "formats/CollectionFile.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeSolverRuns.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A push up from the start puts the piece in the top row, which no can is in: lost.
constexpr const char* kRoom = "XXXXXXX\n"
                              "X     X\n"
                              "X T   X\n"
                              "X M  CX\n"
                              "XXXXXXX\n";

// The watch is built on session, host, runs and notes, so it is declared last: it is made after
// them and destroyed before them.
class SolvabilityWatchTest : public testing::Test {
protected:
    SolvabilityWatchTest() : data(LevelDataFixture::fromDrawings({kRoom})), host(session), watch(session, host, runs, notes) {
        session.levelDataFile = data.file();
        loadLevel(session, host);
    }
    // One complete round: the move, the notice to the watch, and the end of any search it started.
    // Tests that need a search still running make the first two calls themselves.
    void command(std::uint16_t id) {
        onDirection(session, host, id);
        watch.positionChanged();
        runs.finishAll();
    }

    LevelDataFixture data;
    GameSession session;
    FakeHost host;
    FakeSolverRuns runs;
    FakeNotes notes;
    SolvabilityWatch watch;
};

TEST_F(SolvabilityWatchTest, OffItChecksNothingAndMarksNothing) {
    command(CMD_UP);
    EXPECT_EQ(runs.started, 0);
    EXPECT_FALSE(session.marks.lostShown());
    EXPECT_FALSE(watch.canUndoToWinnable());
}

TEST_F(SolvabilityWatchTest, APushIntoADeadRowMarksThePieceAndUndoGoesBackToJustBeforeIt) {
    // Turning the watch on already starts a check of the position at hand, which has to finish
    // before the verdict can be read.
    watch.setEnabled(true);
    runs.finishAll();
    EXPECT_EQ(watch.verdict(), SolvabilityWatch::Verdict::winnable);
    command(CMD_RIGHT);  // a walk: nothing new to judge
    const int afterStart = runs.started;
    command(CMD_LEFT);
    EXPECT_EQ(runs.started, afterStart);
    const std::string beforePush = drawBoard(session);
    const std::size_t depthBeforePush = session.history.done();
    command(CMD_UP);
    EXPECT_EQ(watch.verdict(), SolvabilityWatch::Verdict::lost);
    // The piece went from row 2 to row 1, column 2. The wall above leaves no square from which to
    // push it down again.
    EXPECT_EQ(session.marks.deadPieces, (std::vector<MarkedSquare>{{1, 2}}));
    EXPECT_FALSE(session.marks.boardLost);
    EXPECT_FALSE(notes.note.empty());
    // Two walks on top of the push, so the undo has to take back three moves, from depth 5 to
    // depth 2, and not just the last one.
    command(CMD_RIGHT);
    command(CMD_RIGHT);
    EXPECT_EQ(watch.verdict(), SolvabilityWatch::Verdict::lost) << "walking changes nothing";
    ASSERT_TRUE(watch.canUndoToWinnable());
    watch.undoToWinnable();
    watch.positionChanged();
    runs.finishAll();
    EXPECT_EQ(session.history.done(), depthBeforePush);
    EXPECT_EQ(drawBoard(session), beforePush);
    EXPECT_TRUE(session.history.canRedo()) << "ordinary undos: redo brings them back";
    EXPECT_FALSE(session.marks.lostShown());
    EXPECT_FALSE(watch.canUndoToWinnable());
}

TEST_F(SolvabilityWatchTest, ANewMoveCancelsTheCheckStillRunning) {
    watch.setEnabled(true);
    runs.finishAll();
    // Not through command(), which would finish the search that must still be running here.
    onDirection(session, host, CMD_UP);
    watch.positionChanged();
    ASSERT_TRUE(runs.running(SearchLane::watch));
    onUndo(session, host);
    watch.positionChanged();
    EXPECT_EQ(runs.cancelled, 1);
    EXPECT_FALSE(runs.running(SearchLane::watch)) << "back at a position already judged";
    EXPECT_EQ(watch.verdict(), SolvabilityWatch::Verdict::winnable);
}

TEST_F(SolvabilityWatchTest, ACheckAtItsLimitSaysUnknownAndNeverLost) {
    watch.setEnabled(true);
    runs.finishAll();
    onDirection(session, host, CMD_UP);
    watch.positionChanged();
    // What a worker delivers at the time limit.
    SolveResult atLimit;
    atLimit.status = SolveStatus::limitReached;
    atLimit.limit = SolveLimit::seconds;
    ASSERT_TRUE(runs.running(SearchLane::watch));
    runs.deliver(SearchLane::watch, atLimit);
    // The push did lose the level, but a search that stopped early has proved nothing, so there is
    // no mark and no undo on offer.
    EXPECT_EQ(watch.verdict(), SolvabilityWatch::Verdict::unknown);
    EXPECT_FALSE(session.marks.lostShown());
    EXPECT_FALSE(watch.canUndoToWinnable());
}

// Random play on every shipped level and collection level: whatever the watch calls lost, the
// shortest search, a different algorithm, must not solve.
struct Tally {
    // Each lost verdict is also counted as either boardMarked or pieceMarked, so lost is the sum
    // of those two.
    int lost = 0, pieceMarked = 0, boardMarked = 0, winnable = 0, undecided = 0;
};

// Beyond these the full search leaves the position undecided, and it counts for nothing.
const SearchRequest kFullCheck{.maxNodes = 100'000, .maxSeconds = 1e9};

// Makes up to 120 random moves on the loaded level and asks the watch after about one in ten.
// Several pushes can lie between two checks, so the undo may have to go back across positions the
// watch was never shown.
void playRandomly(GameSession& session, FakeHost& host, std::mt19937& random, Tally& tally) {
    FakeSolverRuns runs;
    runs.nodesForTime = 20'000;
    FakeNotes notes;
    SolvabilityWatch watch(session, host, runs, notes);
    watch.setEnabled(true);
    // A changed generation means another board is in place; the walk ends there, because its watch
    // and moves belong to the board it began with.
    const std::uint32_t generation = session.boardGeneration;
    constexpr std::uint16_t kCommands[] = {CMD_UP, CMD_DOWN, CMD_LEFT, CMD_RIGHT};
    for (int move = 0; move < 120 && session.boardGeneration == generation; ++move) {
        onDirection(session, host, kCommands[random() % 4]);
        if (session.boardGeneration != generation) break;
        if (random() % 10 != 0) continue;
        watch.positionChanged();
        runs.finishAll();
        const auto verdict = watch.verdict();
        if (verdict == SolvabilityWatch::Verdict::winnable) ++tally.winnable;
        if (verdict != SolvabilityWatch::Verdict::lost) continue;
        ++tally.lost;
        (session.marks.boardLost ? tally.boardMarked : tally.pieceMarked)++;
        // A full search that gives up at its node limit passes the assertion and is counted as
        // undecided. A failed assertion leaves only this function, so the caller still plays the
        // remaining levels.
        const SolveResult full = runSearch(*puzzleFromBoard(session.board), kFullCheck);
        ASSERT_NE(full.status, SolveStatus::solved) << "called lost:\n" << drawBoard(session);
        if (full.status != SolveStatus::unsolvable) ++tally.undecided;
        if (watch.canUndoToWinnable()) {
            watch.undoToWinnable();
            const SolveResult back = runSearch(*puzzleFromBoard(session.board), kFullCheck);
            // Reaching the limit is accepted here too: only a proof that the position is
            // unsolvable contradicts the undo.
            EXPECT_NE(back.status, SolveStatus::unsolvable) << "undid to a lost position:\n" << drawBoard(session);
            watch.positionChanged();
            runs.finishAll();
        }
    }
}

TEST(SolvabilityWatch, NeverCallsASolvablePositionOfAShippedLevelLost) {
    std::FILE* file = std::fopen(LEVEL_DATA_FILE, "rb");
    ASSERT_NE(file, nullptr) << LEVEL_DATA_FILE;
    // The fixed seed repeats the same random sequence in every run. One generator serves all
    // levels, so the second round of a level continues the sequence instead of repeating the
    // first.
    std::mt19937 random(2026);
    Tally tally;
    for (std::uint16_t level = 0; level < kLevelCount; ++level) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(testing::Message() << "level " << level + 1 << ", round " << round);
            GameSession session;
            FakeHost host(session);
            session.levelDataFile = file;
            session.level = level;
            loadLevel(session, host);
            ASSERT_TRUE(session.board.present());
            playRandomly(session, host, random, tally);
        }
    }
    for (const char* name : {"Sampler.xsb", "Corridors.sok", "Workshop.txt"}) {
        const CollectionRead read = readCollectionFile(std::string(COLLECTIONS_DIR) + "/" + name);
        ASSERT_TRUE(read.collection.has_value()) << name;
        const auto collection = std::make_shared<const LevelCollection>(*read.collection);
        for (std::size_t index = 0; index < collection->levels.size(); ++index) {
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(testing::Message() << name << " level " << index + 1 << ", round " << round);
                GameSession session;
                FakeHost host(session);
                loadCollectionLevel(session, host, collection, name, index);
                ASSERT_TRUE(session.board.present());
                playRandomly(session, host, random, tally);
            }
        }
    }
    std::fclose(file);
    // The positions must exercise every answer.
    EXPECT_GT(tally.winnable, 100);
    EXPECT_GT(tally.pieceMarked, 20);
    EXPECT_GT(tally.boardMarked, 0);
}

}  // namespace
