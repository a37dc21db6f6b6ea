/*
 * Tests what the editor says about a room: which problems keep it from being played, and whether
 * it can be solved. The verdict tests hand a room and its checks to roomChanged, move a fake clock
 * through the quiet time so that a shortest and a fast search start, then supply the answers and
 * read the state and text. That order matters: without the edit nothing waits, and without the
 * pause there is no search to answer.
 */
#include "game/EditorChecks.h"
#include "game/EditorVerdict.h"

#include "tests/support/EditorRooms.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeSolverRuns.h"

#include <gtest/gtest.h>

namespace {

struct CheckCase {
    const char* room;
    const char* says;
};

TEST(EditorChecks, SayWhatKeepsARoomFromBeingPlayable) {
    // A figure on a can (+) counts as both, and so does a trash on a can (*): "#@*.#" has 1 trash
    // but 2 cans. A sealed-off * is no problem because it is already home, while a sealed-off $ or
    // . is. A ~ inside the walls passes, but in place of the walls it leaves the area open.
    const CheckCase cases[] = {
        {"#####\n#@$.#\n#####", "Checks passed."},
        {"#####\n#+$ #\n#####", "Checks passed."},
        {"#####\n# $.#\n#####", "Not playable yet: no figure."},
        {"#####\n#@$.#\n#@  #\n#####", "Not playable yet: 2 figures (one is needed)."},
        {"#####\n#@$$#\n#.  #\n#####", "Not playable yet: 2 trash but 1 cans."},
        {"#####\n#@ .#\n#####", "Not playable yet: no trash; 0 trash but 1 cans."},
        {"#####\n#@$.#\n#    \n#####", "Not playable yet: the walls leave the figure's area open."},
        {"#####\n#@$.#\n#~  #\n#####", "Checks passed."},
        {"~~~~~\n~@$.~\n~~~~~", "Not playable yet: the walls leave the figure's area open."},
        {"#######\n#@$.#$#\n#####.#\n#######", "Not playable yet: 2 pieces the figure can never reach."},
        {"#######\n#@$.#*#\n#######", "Checks passed."},
        {"#####\n#@*.#\n#####", "Not playable yet: 1 trash but 2 cans."},
        {"#####\n#@* #\n#####", "Not playable yet: every piece is on a can already."},
        {"", "Not playable yet: no figure; no trash."},
    };
    for (const CheckCase& c : cases) {
        // The empty drawing stands for a 3 by 3 grid filled with 0, built without roomOf.
        const EditorGrid grid = c.room[0] ? roomOf(c.room) : EditorGrid::filled(3, 3, 0);
        EXPECT_EQ(checksText(checkRoom(grid)), c.says) << c.room;
    }
}

TEST(EditorChecks, NameTheSquaresOutOfReach) {
    const EditorChecks checks = checkRoom(roomOf("#######\n#@$.#$#\n#####.#\n#######"));
    // Squares are numbered row by row from 0. With 7 columns, the trash in row 1, column 5 is 1 *
    // 7 + 5 = 12, and the can below it is 2 * 7 + 5 = 19.
    EXPECT_EQ(checks.outOfReach, (std::vector<std::uint32_t>{12, 19}));
    EXPECT_FALSE(checks.playable());
}

class VerdictTest : public ::testing::Test {
protected:
    void edit(const char* room) {
        grid = roomOf(room);
        verdict.roomChanged(grid, checkRoom(grid));
    }
    FakeSolverRuns runs;
    FakeClock clock;
    int calls = 0;
    // Declared after runs, clock and calls because it is built from them: members are constructed
    // in this order and destroyed in reverse.
    EditorVerdict verdict{runs, clock, [this] { ++calls; }};
    EditorGrid grid;
};

// The trash stands two squares left of the can, so the shortest solution is two pushes right,
// "RR".
constexpr const char* kTwoPushes = "######\n#@$ .#\n######";

TEST_F(VerdictTest, WaitsForAPauseThenProvesTheShortest) {
    edit(kTwoPushes);
    EXPECT_EQ(verdict.state(), EditorVerdict::State::waiting);
    // One tick short of the quiet time nothing may run; the single tick after it starts the
    // search.
    clock.advance(EditorVerdict::kQuietMs - 1);
    EXPECT_FALSE(runs.running(SearchLane::asked));
    clock.advance(1);
    ASSERT_TRUE(runs.running(SearchLane::asked));
    EXPECT_EQ(verdict.state(), EditorVerdict::State::searching);
    runs.finish(SearchLane::asked);
    EXPECT_EQ(verdict.state(), EditorVerdict::State::provenSolvable);
    EXPECT_EQ(verdict.text(), "Proven solvable: 2 moves, 2 pushes (optimal).");
    EXPECT_EQ(verdict.solution(), "RR");
}

TEST_F(VerdictTest, EachEditRestartsTheWaitAndCancelsTheSearch) {
    edit(kTwoPushes);
    clock.advance(EditorVerdict::kQuietMs);
    ASSERT_TRUE(runs.running(SearchLane::asked));
    edit("######\n#@ $.#\n######");
    EXPECT_FALSE(runs.running(SearchLane::asked));
    EXPECT_FALSE(runs.running(SearchLane::watch));
    EXPECT_EQ(runs.cancelled, 2);  // the shortest and the fast search
    clock.advance(EditorVerdict::kQuietMs / 2);
    // The two half pauses add up to a full one, but this edit falls between them and restarts the
    // wait. So started stays at 2, the pair from the first room.
    edit(kTwoPushes);
    clock.advance(EditorVerdict::kQuietMs / 2);
    EXPECT_FALSE(runs.running(SearchLane::asked));
    EXPECT_EQ(runs.started, 2);
}

// Cancelling does not reach a worker whose answer is already on its way.
class LateRuns : public SolverRuns {
public:
    // Keeps each lane's callback instead of searching, so the test chooses when an answer comes
    // and what it says.
    void start(SearchLane lane, Puzzle, SearchRequest, Done d) override { (lane == SearchLane::asked ? done : fast) = std::move(d); }
    void cancel(SearchLane) override {}
    bool running(SearchLane) const override { return false; }
    Done done, fast;
};

TEST(EditorVerdictLate, AnAnswerForARoomEditedSinceIsDropped) {
    LateRuns runs;
    FakeClock clock;
    EditorVerdict verdict(runs, clock, nullptr);
    const EditorGrid first = roomOf("######\n#@$ .#\n######");
    verdict.roomChanged(first, checkRoom(first));
    clock.advance(EditorVerdict::kQuietMs);
    // Taken out now, because the second room's search stores its own callback in the same place.
    auto late = std::move(runs.done);
    ASSERT_TRUE(late);
    const EditorGrid second = roomOf("######\n#@ $.#\n######");
    verdict.roomChanged(second, checkRoom(second));
    SolveResult result;
    result.status = SolveStatus::solved;
    // A count the second room's answer does not share, so a stale result could not pass for the
    // right one.
    result.moves = 99;
    late(result);
    EXPECT_EQ(verdict.state(), EditorVerdict::State::waiting);
    clock.advance(EditorVerdict::kQuietMs);
    SolveResult right;
    right.status = SolveStatus::solved;
    right.moves = 1;
    right.pushes = 1;
    runs.done(right);
    EXPECT_EQ(verdict.text(), "Proven solvable: 1 moves, 1 pushes (optimal).");
}

// What each search answers, in the order the answers come, and what the line then says.
struct Answer {
    SearchLane lane;
    SolveStatus status;
};
struct OutcomeCase {
    std::vector<Answer> answers;
    const char* says;
    bool stillSearching;
};

TEST_F(VerdictTest, SaysEachOutcomeAsTheTwoSearchesAnswer) {
    using enum SolveStatus;
    constexpr auto shortest = SearchLane::asked, fast = SearchLane::watch;
    // Only the shortest search can prove a solution optimal, and unsolvable from either search
    // settles the matter. A limit reached never takes back a solution found by the other search,
    // whichever answers first.
    const OutcomeCase cases[] = {
        {{{shortest, solved}}, "Proven solvable: 12 moves, 3 pushes (optimal).", false},
        {{{fast, solved}}, "Solvable: a solution of 12 moves found (not proven shortest).", true},
        {{{fast, solved}, {shortest, solved}}, "Proven solvable: 12 moves, 3 pushes (optimal).", false},
        {{{fast, solved}, {shortest, limitReached}}, "Solvable: a solution of 12 moves found (not proven shortest).", false},
        {{{shortest, limitReached}, {fast, solved}}, "Solvable: a solution of 12 moves found (not proven shortest).", false},
        {{{shortest, unsolvable}}, "Proven unsolvable.", false},
        {{{fast, unsolvable}}, "Proven unsolvable.", false},
        {{{fast, limitReached}}, "The solver is looking at the level...", true},
        {{{fast, limitReached}, {shortest, limitReached}}, "Undecided within the limits.", false},
    };
    for (const OutcomeCase& c : cases) {
        // One verdict serves all the cases, so each edit must clear what the case before left in
        // it.
        edit(kTwoPushes);
        clock.advance(EditorVerdict::kQuietMs);
        for (const Answer& a : c.answers) {
            SolveResult result;
            result.status = a.status;
            result.optimal = a.lane == shortest;
            result.moves = 12;
            result.pushes = 3;
            // One letter against 12 moves: the counts in the text come from the result's own
            // fields, not from the solution's length.
            result.solution = a.status == solved ? "R" : "";
            ASSERT_TRUE(runs.deliver(a.lane, result));
        }
        EXPECT_EQ(verdict.text(), c.says);
        EXPECT_EQ(verdict.searching(), c.stillSearching) << c.says;
    }
}

TEST_F(VerdictTest, AnUnplayableRoomIsNotSearchedAndATooBigOneSaysSo) {
    edit("#####\n# $.#\n#####");
    EXPECT_EQ(verdict.state(), EditorVerdict::State::notChecked);
    EXPECT_FALSE(clock.waiting());
    EXPECT_EQ(verdict.text(), "");

    grid = EditorGrid::walledRoom(300, 300);
    // With one figure, one trash and one can side by side, size is what rules this room out.
    grid.at(1, 1) = CELL_PLAYER;
    grid.at(1, 2) = CELL_TRASH;
    grid.at(1, 3) = CELL_CAN;
    verdict.roomChanged(grid, checkRoom(grid));
    EXPECT_EQ(verdict.state(), EditorVerdict::State::tooBig);
    EXPECT_EQ(verdict.text(), "Too big for the solver.");
    EXPECT_FALSE(clock.waiting());
}

TEST_F(VerdictTest, ATrashInACornerIsProvenUnsolvableByTheSolverItself) {
    // Wall above and to the right of the trash leaves no square to push it from, yet the room
    // passes the checks, so the search has to decide.
    edit("######\n#@  $#\n#.   #\n######");
    clock.advance(EditorVerdict::kQuietMs);
    runs.finish(SearchLane::asked);
    EXPECT_EQ(verdict.state(), EditorVerdict::State::provenUnsolvable);
}

}  // namespace
