/*
 * Checks hints and shown solutions on a game session whose searches, clock and notes are fakes
 * driven by the tests. Asking for a hint starts a search; once a test finishes or delivers it, the
 * answer becomes marks on the session or a playback of moves. A second asking makes the marked
 * moves, and a completed level adds one entry to the texts. The fixture's helpers play the shell's
 * part of telling the hint that the position may have changed.
 */
#include "game/SolverHint.h"

#include "game/LevelComplete.h"
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeHost.h"
#include "game/SearchBudget.h"
#include "tests/support/FakeSolverRuns.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/RecordingSpeaker.h"
#include "tests/support/ScoreFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two pieces, a walk to each push: hints of a few moves each.
constexpr const char* kRoom = "XXXXXXXX\n"
                              "XM     X\n"
                              "X T  T X\n"
                              "X      X\n"
                              "XC    CX\n"
                              "XXXXXXXX\n";

// Solves the board as it stands now, so results before and after a hint can be compared. The
// status check is an EXPECT because gtest's ASSERT macros return no value and cannot be used in a
// function returning int.
int optimum(const GameSession& session) {
    const SolveResult r = runSearch(*puzzleFromBoard(session.board), {});
    EXPECT_EQ(r.status, SolveStatus::solved);
    return r.moves;
}

class SolverHintTest : public testing::Test {
protected:
    // Members are built in the order of their declaration, so session and host must stay declared
    // ahead of playback and hint, which are built from them. The files are set before loadLevel so
    // that the level comes from the given drawings.
    explicit SolverHintTest(std::vector<std::string> levels = {kRoom})
        : data(LevelDataFixture::fromDrawings(levels)), host(session), playback(session, host, clock),
          hint(session, host, runs, notes, playback) {
        session.levelDataFile = data.file();
        session.scoreFile = scores.file();
        session.tunes.recordTune.steps = {{.frequency = 880, .duration = 120}};
        host.onLevelComplete = [this] { texts.push_back(completeLevel(session, speaker)); };
        loadLevel(session, host);
    }
    // What the shell does after every command.
    void command(std::uint16_t id) {
        onDirection(session, host, id);
        hint.positionChanged();
    }
    // With no marks up this starts a search; with marks up it makes their moves. Telling the hint
    // of an unchanged position must leave a running search alone.
    void askHint() {
        hint.hint();
        hint.positionChanged();
    }

    LevelDataFixture data;
    ScoreFixture scores;
    GameSession session;
    FakeHost host;
    RecordingSpeaker speaker;
    FakeClock clock;
    FakeSolverRuns runs;
    FakeNotes notes;
    MovePlayback playback;
    SolverHint hint;
    std::vector<LevelCompleteTexts> texts;
};

TEST_F(SolverHintTest, EachHintTakenLowersTheRemainingOptimumByItsMovesAndTheCompletionStoresNothing) {
    int taken = 0;
    while (texts.empty()) {
        // Ends the test in the twentieth round instead of looping on when hints make no progress.
        ASSERT_LT(++taken, 20);
        const int before = optimum(session);
        const std::string board = drawBoard(session);
        askHint();
        ASSERT_TRUE(runs.finish(SearchLane::asked));
        ASSERT_TRUE(session.marks.hintShown());
        EXPECT_EQ(drawBoard(session), board) << "showing a hint moves nothing";
        // The moves marked are the walk plus the push itself: a walk of 2 squares counts 3. They
        // are counted now because taking the hint clears the marks.
        const std::size_t marked = session.marks.walk.size() + 1;
        const std::int32_t moves = session.moves;
        askHint();
        EXPECT_FALSE(session.marks.hintShown());
        // The last push completes the level and the session goes on to its next board, so the
        // values taken before have nothing to be compared with.
        if (!texts.empty()) break;
        EXPECT_EQ(static_cast<std::size_t>(session.moves - moves), marked);
        // Equality is the proof: a detour would lower the optimum by less than the moves spent on
        // it.
        EXPECT_EQ(optimum(session), before - static_cast<int>(marked)) << "a step of a shortest solution";
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].message, kHelpedVerdict);
    EXPECT_EQ(scores.word(0), 0) << "no best after help";
    EXPECT_FALSE(session.helped) << "the next board starts fair";
}

TEST_F(SolverHintTest, TheHintsSearchIsGivenOnlyWhatTheGamesBudgetLeaves) {
    askHint();
    const SearchRequest* request = runs.request(SearchLane::asked);
    ASSERT_NE(request, nullptr);
    EXPECT_LE(residentBytes() + request->maxMemoryBytes, kGameMemoryBudget);
    EXPECT_GE(request->maxMemoryBytes, kMinSearchMemory);
}

TEST_F(SolverHintTest, TheHintMarksTheWalkAndThePiece) {
    askHint();
    runs.finishAll();
    const AssistMarks& m = session.marks;
    ASSERT_TRUE(m.hintShown());
    // The walk ends beside the piece, on the side it is pushed from.
    constexpr int kRow[4] = {-1, 1, 0, 0}, kCol[4] = {0, 0, 1, -1};
    // An empty walk means the player already stands where the push starts. The direction picks the
    // offset from there to the piece: direction 2 is row 0, column +1, so from row 2, column 1 the
    // piece must be at row 2, column 2.
    const MarkedSquare stand = m.walk.empty() ? MarkedSquare{session.playerRow, session.playerCol} : m.walk.back();
    EXPECT_EQ(stand.row + kRow[m.pushDirection], m.piece.row);
    EXPECT_EQ(stand.col + kCol[m.pushDirection], m.piece.col);
    EXPECT_TRUE(cellAt(session.board, m.piece.row, m.piece.col).trash);
    EXPECT_FALSE(notes.note.empty());
}

TEST_F(SolverHintTest, AMoveCancelsTheSearchAndTakesTheMarksAway) {
    askHint();
    ASSERT_TRUE(runs.running(SearchLane::asked));
    command(CMD_DOWN);
    EXPECT_FALSE(runs.running(SearchLane::asked)) << "cancelled by the move";
    askHint();
    runs.finishAll();
    ASSERT_TRUE(session.marks.hintShown());
    command(CMD_RIGHT);
    EXPECT_FALSE(session.marks.hintShown());
    EXPECT_TRUE(notes.note.empty());
    // Undo brings back the very board the marks were made for, yet they must stay away until asked
    // for again. It does not pass through command(), so the test tells the hint itself.
    onUndo(session, host);
    hint.positionChanged();
    EXPECT_FALSE(session.marks.hintShown());
    EXPECT_FALSE(session.helped) << "only a hint taken counts as help";
}

// Here onDirection is called without positionChanged, so the search is not cancelled as in the
// test before. Its answer has to be held against the board when it arrives.
TEST_F(SolverHintTest, AnAnswerForAPositionLeftBehindIsDropped) {
    askHint();
    // The move comes before the shell heard of it: the answer finds another position.
    onDirection(session, host, CMD_DOWN);
    runs.finishAll();
    EXPECT_FALSE(session.marks.hintShown());
}

TEST_F(SolverHintTest, ShowSolutionPlaysASolutionToTheEndAsOrdinaryMovesAndStoresNothing) {
    hint.showSolution();
    runs.finishAll();
    EXPECT_TRUE(playback.playing());
    EXPECT_TRUE(session.helped);
    // Playback moves with the clock, so this is still the starting board. After the advance the
    // level is completed and its optimum could no longer be asked.
    const int expected = optimum(session);
    clock.advance(10'000'000);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].moves, std::to_string(expected));
    EXPECT_EQ(scores.word(0), 0);
}

TEST_F(SolverHintTest, AStoppedSolutionLeavesItsMovesToUndoAndTheLevelStillUnfair) {
    hint.showSolution();
    runs.finishAll();
    clock.advance(3 * MovePlayback::kDefaultIntervalMs);
    playback.stop();
    EXPECT_EQ(session.moves, 3);
    EXPECT_EQ(session.history.done(), 3u);
    // Undo takes the count from 3 to 2, but it does not take back the help.
    onUndo(session, host);
    EXPECT_EQ(session.moves, 2);
    EXPECT_TRUE(session.helped);
}

// What a search's end says: a solution not proven shortest says so before it plays, a proven one
// says nothing; a search that ran into its time or memory limit without one says so for a hint
// and a solution alike, and one the player stopped says nothing.
TEST_F(SolverHintTest, TheNoteSaysHowTheSearchEnded) {
    // A real result for this board, because the marks and the playback need moves that fit it.
    const SolveResult best = runSearch(*puzzleFromBoard(session.board), {});
    ASSERT_EQ(best.status, SolveStatus::solved);
    auto limited = [](SolveLimit limit) {
        SolveResult r;
        r.status = SolveStatus::limitReached;
        r.limit = limit;
        return r;
    };
    SolveResult unproven = best;
    unproven.optimal = false;
    const std::string limits = "No solution found within the search's limits.";
    struct Case {
        const char* name;
        bool solution;  // Show Solution, else Hint
        SolveResult result;
        std::string note;
    };
    const Case cases[] = {
        {.name = "proven solution", .solution = true, .result = best, .note = ""},
        {.name = "solution not proven shortest", .solution = true, .result = unproven,
         .note = "This solution is not proven shortest."},
        {.name = "solution search out of time", .solution = true, .result = limited(SolveLimit::seconds), .note = limits},
        {.name = "solution search out of memory", .solution = true, .result = limited(SolveLimit::memory), .note = limits},
        {.name = "solution search out of positions", .solution = true, .result = limited(SolveLimit::nodes), .note = limits},
        {.name = "hint search out of time", .solution = false, .result = limited(SolveLimit::seconds), .note = limits},
        {.name = "hint search out of memory", .solution = false, .result = limited(SolveLimit::memory), .note = limits},
        {.name = "a stopped search", .solution = false, .result = limited(SolveLimit::stopped), .note = ""},
        {.name = "proven hint", .solution = false, .result = best,
         .note = "Hint: push the marked piece as the arrow shows; ask again to make it."},
        {.name = "hint from the fast search", .solution = false, .result = unproven,
         .note = "Hint (not proven shortest): push the marked piece; ask again to make it."},
    };
    for (const Case& c : cases) {
        playback.stop();
        if (c.solution) hint.showSolution();
        else hint.hint();
        notes.clearNote();
        ASSERT_TRUE(runs.deliver(SearchLane::asked, c.result)) << c.name;
        EXPECT_EQ(notes.note, c.note) << c.name;
        EXPECT_EQ(playback.playing(), c.solution && c.result.status == SolveStatus::solved) << c.name;
        // The clock has not advanced, so no move was made and the next case finds the same board.
        // The marks must go too: with a hint still shown, hint() would make its moves instead of
        // asking for a search.
        playback.stop();
        session.helped = false;
        session.marks = AssistMarks{};
    }
}

// The shortest search has its share of the time; the fast one that follows, the rest of the whole.
TEST_F(SolverHintTest, TheSearchAskedIsTheShortestThenTheFastWithinTheWholeTime) {
    for (const bool solution : {false, true}) {
        if (solution) hint.showSolution();
        else hint.hint();
        const FakeSolverRuns::Job* job = runs.job(SearchLane::asked);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->request.mode, SearchMode::optimalThenAny);
        EXPECT_EQ(job->request.optimalSeconds, SolverHint::kShortestSeconds);
        EXPECT_EQ(job->request.maxSeconds, SolverHint::kWholeSeconds);
        // Equal limits would leave the fast search no time once the shortest had used its share.
        EXPECT_LT(job->request.optimalSeconds, job->request.maxSeconds);
        runs.cancel(SearchLane::asked);
    }
}

class UnsolvableHintTest : public SolverHintTest {
protected:
    // The piece lies in the corner at row 1, column 1. Pushing it right or down would need the
    // player to stand in a wall, so it can never reach the can at row 3, column 3.
    UnsolvableHintTest() : SolverHintTest({"XXXXX\nXT  X\nX M X\nX  CX\nXXXXX\n"}) {}
};

TEST_F(UnsolvableHintTest, ALostPositionGetsANoteAndNoMarks) {
    askHint();
    runs.finishAll();
    EXPECT_FALSE(session.marks.hintShown());
    EXPECT_NE(notes.note.find("no longer"), std::string::npos);
}

}  // namespace
