// The window's event loop while a search runs at full speed on a worker, beside the same loop
// idle: a 1 ms timer for two seconds, its lateness (the time beyond 1 ms between two of its
// events) as the median, 99th percentile and worst, in milliseconds.
#include "shell/assists/ThreadSolverRuns.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Open enough that the shortest search runs until its limit.
Puzzle wideRoom() {
    const std::vector<std::string> rows = {"XXXXXXXXXXXXXX", "XC   C   C  CX", "X  T    T T  X", "X   T  M     X",
                                           "X      T  T  X", "X  T    T    X", "XC   C  C   CX", "XXXXXXXXXXXXXX"};
    return *puzzleFromDrawingRows(rows);
}

void BM_EventLoopLatency(benchmark::State& state) {
    // 1: a search; 2: two at once, as a hint beside the watch.
    const bool searching = state.range(0) != 0;
    const SearchRequest request{.maxSeconds = 30};
    for (auto _ : state) {
        ThreadSolverRuns runs;
        if (searching) runs.start(SearchLane::asked, wideRoom(), request, [](const SolveResult&) {});
        if (state.range(0) == 2) runs.start(SearchLane::watch, wideRoom(), request, [](const SolveResult&) {});
        std::vector<double> late;
        QElapsedTimer clock;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QEventLoop loop;
        qint64 last = 0;
        clock.start();
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (last != 0) late.push_back(std::max(0.0, static_cast<double>(now - last) / 1e6 - 1.0));
            last = now;
            if (now > 2'000'000'000) loop.quit();
        });
        tick.start();
        loop.exec();
        state.counters["positions"] = static_cast<double>(runs.progress(SearchLane::asked));
        state.counters["running"] = runs.running(SearchLane::asked) ? 1 : 0;
        std::sort(late.begin(), late.end());
        state.counters["median_ms"] = late[late.size() / 2];
        state.counters["p99_ms"] = late[late.size() * 99 / 100];
        state.counters["worst_ms"] = late.back();
        // Leaving cancels the search: the time this takes is the close's wait for the worker.
        QElapsedTimer closing;
        closing.start();
        runs.cancel(SearchLane::asked);
        runs.cancel(SearchLane::watch);
        state.counters["cancel_ms"] = static_cast<double>(closing.nsecsElapsed()) / 1e6;
    }
}
BENCHMARK(BM_EventLoopLatency)->Arg(0)->Arg(1)->Arg(2)->ArgName("searching")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
