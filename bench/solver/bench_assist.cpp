// The solver's help as the game asks for it, on the 50 shipped levels:
//   HintFromStart       a hint (shortest, then any at its limit) from each level's start
//   HintFromMidGame     the same from 20 random positions of each level (random moves from the start)
//   WatchAfterPush      the watch's check after a push, on the same kind of positions: the share
//                       answered within 200 ms, the share left unknown at its limit
// Counters give the median and the slowest in seconds and the peak memory the searches held, as
// they count it, and the process's peak resident set.
#include "game/SolvabilityWatch.h"
#include "game/SolverHint.h"
#include "formats/LevelDataWriter.h"
#include "solver/SolverRun.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<Puzzle>& shipped() {
    static const auto set = [] {
        std::vector<Puzzle> out;
        const auto bytes = readFileBytes(LEVEL_SOURCES);
        if (!bytes) return out;
        for (const LevelDrawing& level : parseLevelDrawings(std::string(bytes->begin(), bytes->end()))) {
            if (auto p = puzzleFromDrawingRows(level.rows)) out.push_back(std::move(*p));
        }
        return out;
    }();
    return set;
}

// Random moves from the start: steps, and pushes where the square beyond is free. `pushed` is
// set when the last move pushed.
Puzzle randomPosition(const Puzzle& start, std::mt19937& random, int moves, bool& pushed) {
    Puzzle p = start;
    std::vector<std::uint8_t> trash(static_cast<std::size_t>(p.size()), 0);
    for (int sq : p.trash) trash[static_cast<std::size_t>(sq)] = 1;
    for (int m = 0; m < moves; ++m) {
        const int d = directionOffset(p, static_cast<int>(random() % 4));
        const auto to = static_cast<std::size_t>(p.player + d), beyond = static_cast<std::size_t>(p.player + 2 * d);
        if (p.wall[to]) continue;
        pushed = trash[to] != 0;
        if (pushed) {
            if (p.wall[beyond] || trash[beyond]) continue;
            trash[to] = 0;
            trash[beyond] = 1;
        }
        p.player = static_cast<int>(to);
    }
    p.trash.clear();
    for (int sq = 0; sq < p.size(); ++sq) {
        if (trash[static_cast<std::size_t>(sq)]) p.trash.push_back(sq);
    }
    return p;
}

SearchRequest hintRequest() {
    return {.mode = SearchMode::optimalThenAny,
            .maxSeconds = SolverHint::kWholeSeconds,
            .optimalSeconds = SolverHint::kShortestSeconds};
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Timings {
    std::vector<double> seconds;
    std::uint64_t peakBytes = 0;
    int unsolved = 0, notShortest = 0, unknown = 0, lost = 0;

    void report(benchmark::State& state) {
        std::sort(seconds.begin(), seconds.end());
        if (seconds.empty()) return;
        state.counters["median_s"] = seconds[seconds.size() / 2];
        state.counters["p95_s"] = seconds[seconds.size() * 95 / 100];
        state.counters["slowest_s"] = seconds.back();
        state.counters["searches"] = static_cast<double>(seconds.size());
        state.counters["peak_MB"] = static_cast<double>(peakBytes) / (1 << 20);
        state.counters["rss_MB"] = peakRssMb();
    }
    void time(const Puzzle& p, const SearchRequest& request) {
        const auto started = std::chrono::steady_clock::now();
        const SolveResult r = runSearch(p, request);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        peakBytes = std::max(peakBytes, r.peakBytes);
        if (r.status == SolveStatus::limitReached) ++unknown;
        if (r.status == SolveStatus::unsolvable) ++lost;
        if (r.status != SolveStatus::solved) ++unsolved;
        else if (!r.optimal) ++notShortest;
    }
};

void BM_HintFromStart(benchmark::State& state) {
    for (auto _ : state) {
        Timings t;
        for (const Puzzle& p : shipped()) t.time(p, hintRequest());
        t.report(state);
        state.counters["not_shortest"] = t.notShortest;
        state.counters["unsolved"] = t.unsolved;
    }
}
BENCHMARK(BM_HintFromStart)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HintFromMidGame(benchmark::State& state) {
    for (auto _ : state) {
        Timings t;
        std::mt19937 random(20);
        for (const Puzzle& start : shipped()) {
            for (int k = 0; k < 20; ++k) {
                bool pushed = false;
                t.time(randomPosition(start, random, 20 + static_cast<int>(random() % 100), pushed), hintRequest());
            }
        }
        t.report(state);
        state.counters["not_shortest"] = t.notShortest;
        state.counters["lost"] = t.lost;
    }
}
BENCHMARK(BM_HintFromMidGame)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WatchAfterPush(benchmark::State& state) {
    const SearchRequest watch{.mode = SearchMode::any, .maxSeconds = SolvabilityWatch::kCheckSeconds};
    for (auto _ : state) {
        Timings t;
        std::mt19937 random(21);
        for (const Puzzle& start : shipped()) {
            for (int k = 0; k < 20; ++k) {
                bool pushed = false;
                Puzzle p = randomPosition(start, random, 20 + static_cast<int>(random() % 100), pushed);
                if (pushed) t.time(p, watch);
            }
        }
        const auto within = std::count_if(t.seconds.begin(), t.seconds.end(), [](double s) { return s <= 0.2; });
        state.counters["within_200ms_pct"] = 100.0 * static_cast<double>(within) / static_cast<double>(std::max<std::size_t>(t.seconds.size(), 1));
        state.counters["unknown"] = t.unknown;
        state.counters["lost"] = t.lost;
        t.report(state);
    }
}
BENCHMARK(BM_WatchAfterPush)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
