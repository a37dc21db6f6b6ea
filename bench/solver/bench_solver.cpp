// The solver on every shipped level: time per level, positions expanded and the optimum found.
#include "tools/levelfile/LevelDataWriter.h"
#include "tools/solver/Solver.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<LevelDrawing> levels() {
    const auto bytes = readFileBytes(LEVEL_SOURCES);
    return bytes ? parseLevelDrawings(std::string(bytes->begin(), bytes->end())) : std::vector<LevelDrawing>{};
}

void solveLevel(benchmark::State& state, const LevelDrawing& level) {
    const auto puzzle = puzzleFromDrawingRows(level.rows);
    if (!puzzle) {
        state.SkipWithError("level unreadable");
        return;
    }
    SolveResult result;
    for (auto _ : state) {
        result = solve(*puzzle);
        benchmark::DoNotOptimize(result.moves);
    }
    if (result.status != SolveStatus::solved) state.SkipWithError("no solution");
    state.counters["expanded"] = static_cast<double>(result.expanded);
    state.counters["generated"] = static_cast<double>(result.generated);
    state.counters["moves"] = result.moves;
    state.counters["pushes"] = result.pushes;
}

}  // namespace

int main(int argc, char** argv) {
    const auto all = levels();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string name = "solve/level" + std::to_string(i + 1);
        benchmark::RegisterBenchmark(name.c_str(), solveLevel, all[i])->Unit(benchmark::kMillisecond)->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
