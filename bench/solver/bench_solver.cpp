// The solver, the earlier search ("old") beside today's ("new") in one run, on the same levels:
//   shipped       the 50 levels we ship
//   rooms10x10    200 generated 10 × 10 rooms with 4 pieces (seeds from 1)
//   rooms20x20p6  5 generated 20 × 20 rooms with 6 pieces, kept in rooms20x20p6.txt beside this
//                 file because their backward play takes minutes: made by
//                 levelgen --set 5 --rows 20 --cols 20 --pieces 6 --rects 10 --span 4 --pillars 10
//                          --positions 1000000 --seed 1
//   any20x20      the fast search on 100 generated 20 × 20 rooms with 10 to 15 pieces, scrambled
//                 by 400 random pulls, 10 s each: the share solved in time is a counter
//   anyP10/15/20  the same with 10, 15 and 20 pieces, 100 rooms each: shares within 1 s and 10 s
//   improve       the fast search's solutions on the 10 × 10 set against the optimum, before and
//                 after --improve: the ratio of their moves
// Every optimum of old and new must agree, or the run says so. Sets are generated once per run
// from fixed seeds, so every run sees the same levels.
#include "bench/solver/BaselineSolver.h"
#include "solver/Improve.h"
#include "formats/LevelDataWriter.h"
#include "solver/Solver.h"
#include "game/RoomGenerator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<Puzzle> puzzles(const std::vector<LevelDrawing>& levels) {
    std::vector<Puzzle> out;
    for (const LevelDrawing& level : levels) {
        if (auto p = puzzleFromDrawingRows(level.rows)) out.push_back(std::move(*p));
    }
    return out;
}

const std::vector<Puzzle>& shipped() {
    static const auto set = [] {
        const auto bytes = readFileBytes(LEVEL_SOURCES);
        return puzzles(bytes ? parseLevelDrawings(std::string(bytes->begin(), bytes->end())) : std::vector<LevelDrawing>{});
    }();
    return set;
}

const std::vector<Puzzle>& rooms10x10() {
    static const auto set = [] {
        RoomShape shape{.rows = 10, .columns = 10, .pieces = 4, .rectangles = 5, .maxPositions = 20'000};
        return puzzles(levelSet(shape, 1, 200));
    }();
    return set;
}

const std::vector<Puzzle>& rooms20x20p6() {
    static const auto set = [] {
        const auto bytes = readFileBytes(ROOMS_20X20);
        return puzzles(bytes ? parseLevelDrawings(std::string(bytes->begin(), bytes->end())) : std::vector<LevelDrawing>{});
    }();
    return set;
}

const std::vector<Puzzle>& any20x20() {
    static const auto set = [] {
        std::vector<LevelDrawing> levels;
        for (int k = 0; k < 100; ++k) {
            RoomShape shape{.rows = 20, .columns = 20, .pieces = 10 + k % 6, .rectangles = 10, .span = 4, .pillars = 12};
            for (LevelDrawing& level : levelSet(shape, 7000 + 101 * static_cast<unsigned>(k), 1, 400))
                levels.push_back(std::move(level));
        }
        return puzzles(levels);
    }();
    return set;
}

std::vector<Puzzle> roomsWith(int pieces) {
    std::vector<LevelDrawing> levels;
    for (int k = 0; k < 100; ++k) {
        RoomShape shape{.rows = 20, .columns = 20, .pieces = pieces, .rectangles = 10, .span = 4, .pillars = 12};
        for (LevelDrawing& level : levelSet(shape, 9000 + 37 * static_cast<unsigned>(k) + 1000 * static_cast<unsigned>(pieces), 1, 400))
            levels.push_back(std::move(level));
    }
    return puzzles(levels);
}

void solveAnyPieces(benchmark::State& state, int pieces) {
    const auto levels = roomsWith(pieces);
    int within1 = 0, within10 = 0;
    for (auto _ : state) {
        within1 = within10 = 0;
        for (const Puzzle& p : levels) {
            const auto start = std::chrono::steady_clock::now();
            const SolveResult r = solveAny(p, SolveLimits{.maxSeconds = 10});
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (r.status != SolveStatus::solved) continue;
            within1 += s <= 1;
            within10 += s <= 10;
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["share_1s"] = static_cast<double>(within1) / static_cast<double>(levels.size());
    state.counters["share_10s"] = static_cast<double>(within10) / static_cast<double>(levels.size());
}

void improveAgainstOptimum(benchmark::State& state) {
    double found = 0, improved = 0, optimum = 0;
    for (auto _ : state) {
        found = improved = optimum = 0;
        for (const Puzzle& p : rooms10x10()) {
            const SolveResult best = solve(p), any = solveAny(p);
            if (best.status != SolveStatus::solved || any.status != SolveStatus::solved) continue;
            optimum += best.moves;
            found += any.moves;
            improved += static_cast<double>(improveSolution(p, any.solution).value_or(any.solution).size());
        }
    }
    state.counters["any_over_optimum"] = optimum > 0 ? found / optimum : 0;
    state.counters["improved_over_optimum"] = optimum > 0 ? improved / optimum : 0;
}

// Both searches over a set; the optimum of each level is checked against the other search's.
void solveSet(benchmark::State& state, const std::vector<Puzzle>& (*set)(), bool old) {
    const auto& levels = set();
    if (levels.empty()) {
        state.SkipWithError("no levels");
        return;
    }
    static std::map<const void*, std::vector<std::pair<int, int>>> optimaOfTheOther;  // moves, pushes per level
    std::vector<std::pair<int, int>> optima;
    double expanded = 0, slowest = 0;
    for (auto _ : state) {
        optima.clear();
        for (const Puzzle& p : levels) {
            const auto start = std::chrono::steady_clock::now();
            const SolveResult r = old ? baseline::solve(p) : solve(p);
            slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (r.status != SolveStatus::solved) state.SkipWithError("a level went unsolved");
            optima.emplace_back(r.moves, r.pushes);
            expanded += static_cast<double>(r.expanded);
        }
    }
    auto& other = optimaOfTheOther[&levels];
    if (!other.empty() && other != optima) state.SkipWithError("old and new disagree on an optimum");
    other = optima;
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["expanded"] = expanded;
    state.counters["slowest_s"] = slowest;
}

void solveAnySet(benchmark::State& state) {
    const auto& levels = any20x20();
    int solved = 0;
    double slowest = 0;
    for (auto _ : state) {
        solved = 0;
        for (const Puzzle& p : levels) {
            const auto start = std::chrono::steady_clock::now();
            const SolveResult r = solveAny(p, SolveLimits{.maxSeconds = 10});
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            slowest = std::max(slowest, s);
            if (r.status == SolveStatus::solved && s <= 10) ++solved;
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["solved_within_10s"] = solved;
    state.counters["share"] = levels.empty() ? 0 : static_cast<double>(solved) / static_cast<double>(levels.size());
    state.counters["slowest_s"] = slowest;
}

// One position's record in the table and the most the search held, on the first 20 × 20 room.
void bytesPerPosition(benchmark::State& state) {
    SolveResult r;
    for (auto _ : state) r = solve(rooms20x20p6().front());
    state.counters["bytes_per_position"] = static_cast<double>(r.bytesPerPosition);
    state.counters["peak_MB"] = static_cast<double>(r.peakBytes) / (1 << 20);
    state.counters["stored"] = static_cast<double>(r.stored);
}

}  // namespace

int main(int argc, char** argv) {
    const struct {
        const char* name;
        const std::vector<Puzzle>& (*set)();
    } sets[] = {{"shipped", shipped}, {"rooms10x10", rooms10x10}, {"rooms20x20p6", rooms20x20p6}};
    for (const auto& s : sets) {
        for (bool old : {true, false}) {
            const std::string name = std::string("solve/") + s.name + (old ? "/old" : "/new");
            benchmark::RegisterBenchmark(name.c_str(), solveSet, s.set, old)->Unit(benchmark::kSecond)->Iterations(getenv("REP") ? atoi(getenv("REP")) : 1);
        }
    }
    benchmark::RegisterBenchmark("solve/rooms20x20p6/memory", bytesPerPosition)->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::RegisterBenchmark("solveAny/any20x20", solveAnySet)->Unit(benchmark::kSecond)->Iterations(1);
    for (int pieces : {10, 15, 20}) {
        const std::string name = "solveAny/anyP" + std::to_string(pieces);
        benchmark::RegisterBenchmark(name.c_str(), solveAnyPieces, pieces)->Unit(benchmark::kSecond)->Iterations(1);
    }
    benchmark::RegisterBenchmark("solveAny/improve", improveAgainstOptimum)->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
