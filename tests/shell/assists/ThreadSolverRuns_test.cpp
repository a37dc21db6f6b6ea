/*
 * Runs solver searches on threads of their own and checks how their answers, cancels and threads
 * behave. An answer is made on a search thread but reaches its callback on the UI thread, through
 * the event loop, so the tests wait with waitUntil where it may be delivered and with a plain
 * sleep where it must not be. A lane counts as running until its answer is delivered or it is
 * cancelled; its thread may end a little later, which is why threads() is waited for. The last
 * test puts SolverHint on top of the real runner.
 */
#include "shell/assists/ThreadSolverRuns.h"

#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "game/SolverHint.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeSolverRuns.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/QtWait.h"
#include "tests/support/SolverBoards.h"

#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <memory>
#include <random>
#include <thread>

namespace {

// Linux lists one entry per thread of the process under /proc/self/task. A thread may end between
// the listing and the look at its entry, so those already gone are not counted.
std::size_t threadsOfProcess() {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) n += entry.exists() ? 1 : 0;
    return n;
}

Puzzle wideRoom() { return puzzleOf(kWideRoom); }

// The nice values of the process's threads, the 19th field of each thread's stat.
std::vector<int> niceOfThreads() {
    std::vector<int> nice;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The second field is the thread's name in brackets and may itself hold spaces or
        // brackets, so reading starts after the last ')'. Skipping two characters lands on field
        // 3, and the loop from 3 to 19 leaves the nice value in `field`.
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        for (int i = 3; i <= 19 && fields >> field; ++i) {}
        if (!field.empty()) nice.push_back(std::stoi(field));
    }
    return nice;
}

TEST(ThreadSolverRuns, TheAnswerComesOnTheUiThreadThroughTheEventLoop) {
    ThreadSolverRuns runs;
    const auto ui = QThread::currentThread();
    std::optional<SolveResult> answer;
    QThread* answeredOn = nullptr;
    runs.start(SearchLane::asked, wideRoom(), {.mode = SearchMode::any}, [&](const SolveResult& r) {
        answer = r;
        answeredOn = QThread::currentThread();
    });
    EXPECT_TRUE(runs.running(SearchLane::asked));
    EXPECT_FALSE(answer.has_value()) << "start returns before the search ends";
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }, 60000));
    EXPECT_EQ(answer->status, SolveStatus::solved);
    EXPECT_EQ(answeredOn, ui);
    EXPECT_FALSE(runs.running(SearchLane::asked));
    // The answer can be here before its thread has ended, so the count is waited for.
    EXPECT_TRUE(waitUntil([&] { return runs.threads() == 0; }));
}

TEST(ThreadSolverRuns, AnAnswerOnItsWayIsToldBeforeTheEventLoopDeliversIt) {
    ThreadSolverRuns runs;
    bool delivered = false;
    // One push to the right solves this board, so the answer is soon ready; the loop below gives
    // it at most 500 times 10 ms.
    runs.start(SearchLane::asked, puzzleOf("XXXXX\nXMTCX\nXXXXX"), {.mode = SearchMode::any},
               [&](const SolveResult&) { delivered = true; });
    // The UI thread does not look at its events meanwhile.
    for (int i = 0; i < 500 && !runs.answered(SearchLane::asked); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(runs.answered(SearchLane::asked));
    // Between the end of the search and the delivery the lane is both answered and running; the
    // delivery clears the answered state.
    EXPECT_TRUE(runs.running(SearchLane::asked));
    EXPECT_FALSE(delivered);
    ASSERT_TRUE(waitUntil([&] { return delivered; }));
    EXPECT_FALSE(runs.answered(SearchLane::asked));
}

TEST(ThreadSolverRuns, SearchesRunBelowTheWindowsPriority) {
    const std::vector<int> before = niceOfThreads();
    ASSERT_FALSE(before.empty());
    // On Linux the nice value belongs to a thread, so the id of the calling thread is asked for. A
    // higher value means a lower priority.
    const int ui = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
    ThreadSolverRuns runs;
    runs.start(SearchLane::asked, wideRoom(), {.maxSeconds = 5}, [](const SolveResult&) {});
    bool below = false;
    waitUntil([&] {
        // The search thread may lower itself only some time after start, so the threads are read
        // again until one with a higher value than this thread's has been seen.
        for (int n : niceOfThreads()) below = below || n > ui;
        return below;
    }, 5000);
    EXPECT_TRUE(below);
    EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())), ui) << "the window's thread keeps its own";
    runs.cancel(SearchLane::asked);
}

TEST(ThreadSolverRuns, CancelledAtRandomMomentsNoAnswerComesAndNoThreadStays) {
    // Counted before the runner exists, so that the comparison at the end covers the runner's
    // threads too.
    const std::size_t before = threadsOfProcess();
    std::mt19937 random(20);
    {
        ThreadSolverRuns runs;
        int answers = 0;
        for (int round = 0; round < 12; ++round) {
            runs.start(SearchLane::asked, wideRoom(), {}, [&](const SolveResult&) { ++answers; });
            // Rounds 0, 3, 6 and 9 keep both lanes busy; in the others the watch lane is cancelled
            // with nothing running in it.
            if (round % 3 == 0) runs.start(SearchLane::watch, wideRoom(), {}, [&](const SolveResult&) { ++answers; });
            // The condition is never met, so this just spends 0 to 29 ms, and the cancel meets the
            // search at varying stages. The fixed seed repeats the same waits in each run of the
            // test.
            waitUntil([] { return false; }, static_cast<int>(random() % 30));
            runs.cancel(SearchLane::asked);
            runs.cancel(SearchLane::watch);
            EXPECT_FALSE(runs.running(SearchLane::asked));
        }
        ASSERT_TRUE(waitUntil([&] { return runs.threads() == 0; }));
        EXPECT_EQ(answers, 0);
        // Searches still running when the runner goes are stopped and joined.
        runs.start(SearchLane::asked, wideRoom(), {}, [&](const SolveResult&) { ++answers; });
        runs.start(SearchLane::watch, wideRoom(), {}, [&](const SolveResult&) { ++answers; });
    }
    EXPECT_EQ(threadsOfProcess(), before);
}

TEST(ThreadSolverRuns, AHintCancelledByAMoveOrByItsCancelLeavesTheBoardAsItWas) {
    LevelDataFixture data = LevelDataFixture::fromDrawings({std::string(kWideRoom) + "\n"});
    GameSession session;
    FakeHost host(session);
    session.levelDataFile = data.file();
    loadLevel(session, host);
    FakeClock clock;
    FakeNotes notes;
    MovePlayback playback(session, host, clock);
    std::mt19937 random(7);
    ThreadSolverRuns runs;
    SolverHint hint(session, host, runs, notes, playback);
    for (int round = 0; round < 10; ++round) {
        const std::string board = drawBoard(session);
        const std::int32_t moves = session.moves;
        hint.hint();
        waitUntil([] { return false; }, static_cast<int>(random() % 40));
        if (round % 2 == 0) {
            hint.cancel();
        } else {
            // The move and its undo put the board back as it was, so positionChanged has to end
            // the hint although nothing looks different.
            onDirection(session, host, CMD_DOWN);
            onUndo(session, host);
            hint.positionChanged();
        }
        // Gives an answer that slipped past the cancel time to arrive and show itself in the
        // checks below.
        waitUntil([] { return false; }, 20);
        EXPECT_EQ(drawBoard(session), board);
        EXPECT_EQ(session.moves, moves);
        EXPECT_FALSE(session.marks.hintShown());
        EXPECT_FALSE(session.helped);
    }
    EXPECT_TRUE(waitUntil([&] { return runs.threads() == 0; }));
}

}  // namespace
