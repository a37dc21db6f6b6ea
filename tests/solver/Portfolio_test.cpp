#include "solver/CoreBudget.h"
#include "solver/GreedySearch.h"
#include "solver/Portfolio.h"
#include "solver/SearchOrder.h"
#include "solver/Solver.h"
#include "solver/SolverRun.h"

#include "tests/support/PlayThrough.h"
#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A piece one square into a dead end: pushed in it is lost, and the player never gets behind
// it. The forward search sees that at once; the backward one alone searches the room for long.
constexpr const char* kStuckInADeadEnd = "XXXXXXXXXXXXXXXXX\n"
                                         "XC   C   C  CXXXX\n"
                                         "X  T    T T  XXXX\n"
                                         "X   T  M      T X\n"
                                         "X      T  TC XXXX\n"
                                         "X  T    T    XXXX\n"
                                         "XC   C  C   CXXXX\n"
                                         "XXXXXXXXXXXXXXXXX";

// Fifteen pieces for a room of cans behind two doors: no order solves it within a minute.
constexpr const char* kCrowdedGoalRoom = "BBBBBBXXXBBBBBBBB\n"
                                         "BBBBBBX XBBBBBBBB\n"
                                         "BBBBBBX XBBBBBBBB\n"
                                         "XXXXXXX XBBBBBBBB\n"
                                         "XM   X  XBBBBBBBB\n"
                                         "XTTXX X XXXXXXXBB\n"
                                         "X       T     XXX\n"
                                         "X T TT T T      X\n"
                                         "X XX XXTXXXXT T X\n"
                                         "X     X      T  X\n"
                                         "X TT TX XXXX    X\n"
                                         "XCCCCCX XBBXXXXXX\n"
                                         "XCCCCCX XBBBBBBBB\n"
                                         "XCCCCCXXXBBBBBBBB\n"
                                         "XXXXXXXBBBBBBBBBB";

TEST(Portfolio, SolvesTheBoardTableWithOneThreadAndWithSeveral) {
    for (const std::string& board : solverBoardTable()) {
        const Puzzle p = puzzleOf(board);
        const bool solvable = solve(p).status == SolveStatus::solved;
        for (int threads : {1, 3, portfolioMembers()}) {
            SCOPED_TRACE(board);
            SCOPED_TRACE(threads);
            const SolveResult r = solveAny(p, {.threads = threads});
            ASSERT_EQ(r.status, solvable ? SolveStatus::solved : SolveStatus::unsolvable);
            EXPECT_FALSE(r.optimal);
            if (solvable) playThrough(board, r.solution, r.moves, r.pushes);
        }
    }
}

// The orders the portfolio adds, each alone, so that a fault of one cannot hide behind another
// member finding the solution first.
TEST(Portfolio, EachOrderItAddsSolvesWhatIsSolvableAlone) {
    enum class Home { none, cans, start };
    struct Order {
        const char* name;
        bool backward;
        Home home;
        SearchOrder::Ranking ranking;
    } orders[] = {
        {"backwards, deepest first", true, Home::start, {.deepest = true}},
        {"forwards, cans filled first", false, Home::cans, {.homeFirst = true}},
        {"backwards by the bound and pushes alone", true, Home::none, {}},
    };
    for (const Order& o : orders) for (const std::string& board : solverBoardTable()) {
        SCOPED_TRACE(o.name);
        SCOPED_TRACE(board);
        const Puzzle p = puzzleOf(board);
        const bool solvable = solve(p).status == SolveStatus::solved;
        std::vector<std::uint8_t> home(p.wall.size(), 0);
        if (o.home == Home::cans) home.assign(p.can.begin(), p.can.end());
        for (const int sq : p.trash) home[static_cast<std::size_t>(sq)] |= o.home == Home::start;
        search::GreedySearch one(p, {}, o.backward);
        one.order(SearchOrder(o.home == Home::none ? std::vector<std::uint8_t>{} : home, o.ranking));
        SolveResult r;
        if (!one.begin(r)) continue;  // backwards: more cans than pieces
        while (r.status != SolveStatus::limitReached && !one.step(r, 100)) {
        }
        ASSERT_EQ(r.status == SolveStatus::solved, solvable);
        if (solvable) playThrough(board, r.solution, r.moves, r.pushes);
    }
}

TEST(Portfolio, OneMembersProofThatThereIsNoSolutionEndsThemAll) {
    const Puzzle p = puzzleOf(kStuckInADeadEnd);
    // The backward search alone does not end soon: the proof must come from another member.
    search::GreedySearch backward(p, {.maxNodes = 20'000}, true);
    SolveResult alone;
    ASSERT_TRUE(backward.begin(alone));
    while (alone.status != SolveStatus::limitReached && !backward.step(alone, 100)) {
    }
    EXPECT_EQ(alone.status, SolveStatus::limitReached);
    for (int threads : {1, 3, portfolioMembers()}) {
        SCOPED_TRACE(threads);
        const SolveResult r = solveAny(p, {.threads = threads});
        EXPECT_EQ(r.status, SolveStatus::unsolvable);
        EXPECT_EQ(r.limit, SolveLimit::none);
    }
}

TEST(Portfolio, AStopFromTheCallerEndsEveryMember) {
    // Asked before the search begins: every member ends at its first look.
    const std::atomic<bool> stopped{true};
    SolveResult r = solveAny(puzzleOf(kWideRoom), {.stop = &stopped, .threads = 3});
    EXPECT_EQ(r.status, SolveStatus::limitReached);
    EXPECT_EQ(r.limit, SolveLimit::stopped);
    // Asked while they run.
    std::atomic<bool> stop{false};
    SolveLimits limits{.stop = &stop, .threads = 3};
    limits.progressSeconds = 0;
    limits.progress = [&stop](const SolveProgress&) { stop = true; };
    r = solveAny(puzzleOf(kCrowdedGoalRoom), limits);
    EXPECT_EQ(r.status, SolveStatus::limitReached);
    EXPECT_EQ(r.limit, SolveLimit::stopped);
}

// A recording fake: the calls come from the thread that asked for the search, one at a time,
// with the members' counts summed, never falling.
TEST(Portfolio, ProgressComesOnTheCallersThreadOneCallAtATime) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> inside{0};
    bool overlapped = false, elsewhere = false;
    std::vector<SolveProgress> heard;
    std::atomic<bool> stop{false};
    SolveLimits limits{.stop = &stop, .threads = 3};
    limits.progressSeconds = 0;
    limits.progress = [&](const SolveProgress& p) {
        if (inside.fetch_add(1) != 0) overlapped = true;
        if (std::this_thread::get_id() != caller) elsewhere = true;
        heard.push_back(p);
        if (heard.size() == 5) stop = true;
        inside.fetch_sub(1);
    };
    const SolveResult r = solveAny(puzzleOf(kCrowdedGoalRoom), limits);
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(elsewhere);
    ASSERT_GE(heard.size(), 5u);
    for (std::size_t k = 1; k < heard.size(); ++k) {
        EXPECT_GE(heard[k].positions, heard[k - 1].positions);
        EXPECT_GE(heard[k].seconds, heard[k - 1].seconds);
    }
    EXPECT_GT(heard.back().bytes, 0u);
    EXPECT_LE(heard.back().positions, r.stored);
}

// The limits are shared out: together the members keep no more positions and hold no more
// memory than asked, and the limit that ended them is named.
TEST(Portfolio, EachLimitIsSharedOutAndNamed) {
    const std::pair<SolveLimits, SolveLimit> cases[] = {
        {{.maxNodes = 301, .threads = 3}, SolveLimit::nodes},
        {{.maxSeconds = 0, .threads = 3}, SolveLimit::seconds},
        {{.maxMemoryBytes = 1 << 20, .threads = 3}, SolveLimit::memory},
    };
    for (const auto& [limits, limit] : cases) {
        SCOPED_TRACE(static_cast<int>(limit));
        const SolveResult r = solveAny(puzzleOf(kWideRoom), limits);
        EXPECT_EQ(r.status, SolveStatus::limitReached);
        EXPECT_EQ(r.limit, limit);
        EXPECT_LE(r.peakBytes, limits.maxMemoryBytes);
        // Every member kept its share to the last position.
        if (limit == SolveLimit::nodes) {
            EXPECT_EQ(r.stored, limits.maxNodes);
        }
    }
}

TEST(Portfolio, TheGamesRequestsReachTheMembers) {
    const std::string board = solverBoardTable().front();
    const SolveResult r = runSearch(puzzleOf(board), {.mode = SearchMode::any, .threads = 3});
    ASSERT_EQ(r.status, SolveStatus::solved);
    playThrough(board, r.solution, r.moves, r.pushes);
    EXPECT_GE(spareSearchThreads(), 1);
    EXPECT_LE(spareSearchThreads(), 4);
}

}  // namespace

// Searches at once share the cores: each takes what is free, never less than one thread, and
// what one gives back the next may take.
TEST(CoreBudget, SharesTheCoresOutAmongSearchesAtOnce) {
    CoreBudget budget(4);
    {
        const CoreBudget::Lease hint = budget.lease(3);
        EXPECT_EQ(hint.granted(), 3);
        const CoreBudget::Lease watch = budget.lease(3);
        EXPECT_EQ(watch.granted(), 1);
        const CoreBudget::Lease third = budget.lease(3);
        EXPECT_EQ(third.granted(), 1);
    }
    const CoreBudget::Lease again = budget.lease(8);
    EXPECT_EQ(again.granted(), 4);
}
