#include "solver/SolverRun.h"

#include "core/rules/CellWords.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

SolveLimits limitsOf(const SearchRequest& request, double seconds) {
    return {.maxNodes = request.maxNodes,
            .maxSeconds = seconds,
            .maxMemoryBytes = request.maxMemoryBytes,
            .stop = request.stop,
            .positionsKept = request.progress,
            .progress = request.report,
            .threads = request.threads};
}

}  // namespace

SolveResult runSearch(const Puzzle& puzzle, const SearchRequest& request) {
    switch (request.mode) {
    case SearchMode::optimal: return solve(puzzle, limitsOf(request, request.maxSeconds));
    case SearchMode::any: return solveAny(puzzle, limitsOf(request, request.maxSeconds));
    case SearchMode::optimalThenAny: break;
    }
    const auto started = std::chrono::steady_clock::now();
    SolveResult first = solve(puzzle, limitsOf(request, std::min(request.optimalSeconds, request.maxSeconds)));
    if (first.status != SolveStatus::limitReached || first.limit == SolveLimit::stopped) return first;
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    SolveResult second = solveAny(puzzle, limitsOf(request, std::max(0.0, request.maxSeconds - spent)));
    second.expanded += first.expanded;
    second.generated += first.generated;
    second.peakBytes = std::max(second.peakBytes, first.peakBytes);
    return second;
}

int usableCores() {
    // The machine's count ignores taskset and cgroup masks: a 2-core mask would get a thread per
    // core of the machine, all fighting the UI for the two.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int spareSearchThreads() { return std::clamp(usableCores() - 1, 1, 4); }

std::optional<Puzzle> puzzleFromBoard(const Board& board) {
    if (!board.present()) return std::nullopt;
    const std::size_t rows = std::size_t{board.lastRow} + 1, columns = std::size_t{board.lastCol} + 1;
    // Checked before the words are allocated: a text level may be far larger than the search takes.
    if ((rows + 2) * (columns + 2) > kMaxPuzzleSquares) return std::nullopt;
    std::vector<std::uint16_t> words(rows * columns);
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = wordFromCell(board.cells[i]);
    return puzzleFromWords(static_cast<int>(rows), static_cast<int>(columns), words);
}
