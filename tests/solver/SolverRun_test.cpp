#include "solver/SolverRun.h"

#include "core/rules/CellWords.h"
#include "core/rules/MoveReplay.h"
#include "formats/LevelDataWriter.h"
#include "game/LevelLoading.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kOnePush = "XXXXXX\n"
                                 "XMT CX\n"
                                 "XXXXXX";
constexpr const char* kCornered = "XXXXX\n"
                                  "XT  X\n"
                                  "X M X\n"
                                  "X  CX\n"
                                  "XXXXX";
TEST(SolverRun, AnswersEachKindOfBoardInEachMode) {
    const std::atomic<bool> stopped{true};
    struct Case {
        const char* name;
        const char* board;
        SearchRequest request;
        SolveStatus status;
        SolveLimit limit;
        const char* solution;  // when solved by the shortest search
    } cases[] = {
        {"solvable", kOnePush, {.mode = SearchMode::optimal}, SolveStatus::solved, SolveLimit::none, "RR"},
        {"solvable, fast", kOnePush, {.mode = SearchMode::any}, SolveStatus::solved, SolveLimit::none, nullptr},
        {"solvable, either", kOnePush, {.mode = SearchMode::optimalThenAny}, SolveStatus::solved, SolveLimit::none, "RR"},
        {"unsolvable", kCornered, {.mode = SearchMode::optimal}, SolveStatus::unsolvable, SolveLimit::none, nullptr},
        {"unsolvable, fast", kCornered, {.mode = SearchMode::any}, SolveStatus::unsolvable, SolveLimit::none, nullptr},
        {"at a limit", kWideRoom, {.mode = SearchMode::optimal, .maxNodes = 50}, SolveStatus::limitReached,
         SolveLimit::nodes, nullptr},
        {"at the memory limit", kWideRoom, {.mode = SearchMode::any, .maxMemoryBytes = 1 << 20},
         SolveStatus::limitReached, SolveLimit::memory, nullptr},
        {"stopped by the flag", kWideRoom, {.mode = SearchMode::optimal, .stop = &stopped}, SolveStatus::limitReached,
         SolveLimit::stopped, nullptr},
        {"stopped, no fast search after", kWideRoom, {.mode = SearchMode::optimalThenAny, .stop = &stopped},
         SolveStatus::limitReached, SolveLimit::stopped, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SolveResult r = runSearch(puzzleOf(c.board), c.request);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.limit, c.limit);
        if (c.solution) {
            EXPECT_EQ(r.solution, c.solution);
        }
        EXPECT_LE(r.peakBytes, c.request.maxMemoryBytes);
    }
}

TEST(SolverRun, TheShortestAtItsLimitGivesWayToSomeSolutionNotCalledShortest) {
    const SolveResult r = runSearch(puzzleOf(kWideRoom), {.mode = SearchMode::optimalThenAny, .optimalSeconds = 0});
    ASSERT_EQ(r.status, SolveStatus::solved);
    EXPECT_FALSE(r.optimal);
    // The fast search has what is left of the whole time, and no more: none left, no answer.
    const SolveResult none =
        runSearch(puzzleOf(kWideRoom), {.mode = SearchMode::optimalThenAny, .maxSeconds = 0, .optimalSeconds = 0});
    EXPECT_EQ(none.status, SolveStatus::limitReached);
    EXPECT_EQ(none.limit, SolveLimit::seconds);
    // A shortest search that runs out of positions is given way to as well, with the same bound.
    const SolveResult counted =
        runSearch(puzzleOf(kWideRoom), {.mode = SearchMode::optimalThenAny, .maxNodes = 50, .optimalSeconds = 600});
    EXPECT_EQ(counted.limit, SolveLimit::nodes);
}

TEST(SolverRun, ProgressCountsThePositionsKept) {
    std::atomic<std::uint64_t> progress{0};
    const SolveResult r = runSearch(puzzleOf(kWideRoom), {.maxNodes = 5000, .progress = &progress});
    EXPECT_EQ(r.status, SolveStatus::limitReached);
    EXPECT_EQ(progress.load(), r.stored);
    EXPECT_GE(progress.load(), 5000u);
}

TEST(SolverRun, AFlagSetFromAnotherThreadAtAnyMomentEndsTheSearchSoon) {
    std::mt19937 random(20);
    for (int round = 0; round < 8; ++round) {
        std::atomic<bool> stop{false};
        const auto delay = std::chrono::microseconds(random() % 20000);
        std::thread stopper([&stop, delay] {
            std::this_thread::sleep_for(delay);
            stop = true;
        });
        const SolveResult r = runSearch(puzzleOf(kWideRoom), {.mode = SearchMode::optimal, .stop = &stop});
        stopper.join();
        EXPECT_TRUE(r.status == SolveStatus::solved || r.limit == SolveLimit::stopped);
    }
}

TEST(SolverRun, TheBoardInPlayIsThePuzzle) {
    LevelDataFixture data = LevelDataFixture::fromDrawings({"XXXXXX\nXMT CX\nXXXXXX\n"});
    GameSession session;
    FakeHost host(session);
    session.levelDataFile = data.file();
    loadLevel(session, host);
    ASSERT_TRUE(session.board.present());
    const auto p = puzzleFromBoard(session.board);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(drawPuzzle(*p, p->trash, p->player), drawPuzzle(puzzleOf(kOnePush), puzzleOf(kOnePush).trash,
                                                               puzzleOf(kOnePush).player));
    EXPECT_FALSE(puzzleFromBoard(Board{}).has_value());
}

// Our letters, and '!' for the figure standing on a wall square, which only a level data file
// can give.
LevelRecord recordOfFigureOnWall(const char* drawing) {
    const LevelDrawing d = parseLevelDrawings(drawing).at(0);
    LevelRecord record;
    record.rows = static_cast<std::uint32_t>(d.rows.size());
    record.columns = static_cast<std::uint32_t>(d.columnCount());
    for (std::string row : d.rows) {
        row.resize(d.columnCount(), ' ');
        for (char ch : row) record.words.push_back(ch == '!' ? CELL_WALL | CELL_PLAYER : wordFromLetter(ch));
    }
    return record;
}

// The game moves only by the square ahead, so a figure on a wall square steps or pushes off it;
// the searches must find those ways too, and the game must play what they find.
TEST(SolverRun, AFigureOnAWallSquareMovesOffItAsTheGameLetsIt) {
    struct Case {
        const char* board;
        int moves;  // of the shortest solution; 0: unsolvable
    } cases[] = {
        {"!T C", 2},                       // pushes from the wall at once
        {"XXX\n!TC\nXXX", 1},              // the only way is a push off the wall
        {"XXXXX\nX!TCX\nXXXXX", 1},
        {"!XXX\n T C", 3},                 // steps off, then pushes
        {"X!XX\n   X\n T C", 5},
        {"XXXXX\n!T  X\nX XCX\nXXXXX", 0},  // pushed along the wall, never onto the can
        {"XXXX\nX!FX\nXXXX", 0},           // done before a move: as the searches answer it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        LevelDataFixture data(encodeLevelDataFile({recordOfFigureOnWall(c.board)}));
        GameSession session;
        FakeHost host(session);
        session.levelDataFile = data.file();
        loadLevel(session, host);
        ASSERT_TRUE(session.board.present());
        const auto puzzle = puzzleFromBoard(session.board);
        ASSERT_TRUE(puzzle.has_value());
        for (const SearchMode mode : {SearchMode::optimal, SearchMode::any, SearchMode::optimalThenAny}) {
            SCOPED_TRACE(static_cast<int>(mode));
            const SolveResult r = runSearch(*puzzle, {.mode = mode});
            if (std::string(c.board).find('F') != std::string::npos) {
                EXPECT_EQ(r.status, SolveStatus::solved);
                EXPECT_EQ(r.moves, 0);
                continue;
            }
            if (c.moves == 0) {
                EXPECT_EQ(r.status, SolveStatus::unsolvable);
                continue;
            }
            ASSERT_EQ(r.status, SolveStatus::solved);
            EXPECT_TRUE(solves(session.board, session.playerRow, session.playerCol, r.solution)) << r.solution;
            EXPECT_EQ(r.moves, static_cast<int>(r.solution.size()));
            if (mode != SearchMode::any) {
                EXPECT_EQ(r.moves, c.moves) << r.solution;
            }
        }
    }
}

TEST(SolverRun, TheSearchThreadsFollowTheCoresTheProcessMayUseAndLeaveOneToTheWindow) {
    cpu_set_t before;
    ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
    std::vector<int> allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &before)) allowed.push_back(cpu);
    }
    struct Case {
        int cores;
        int threads;
    };
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{5, 4}, Case{6, 4}}) {
        if (static_cast<int>(allowed.size()) < c.cores) continue;
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        for (int i = 0; i < c.cores; ++i) CPU_SET(allowed[static_cast<std::size_t>(i)], &narrowed);
        ASSERT_EQ(::sched_setaffinity(0, sizeof narrowed, &narrowed), 0);
        EXPECT_EQ(usableCores(), c.cores);
        EXPECT_EQ(spareSearchThreads(), c.threads) << c.cores << " cores";
    }
    ASSERT_EQ(::sched_setaffinity(0, sizeof before, &before), 0);
}

}  // namespace
