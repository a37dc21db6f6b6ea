#include "solver/SolverRun.h"

#include "core/rules/CellWords.h"
#include "solver/WallStart.h"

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

SolveResult searchFromFloor(const Puzzle& puzzle, const SearchRequest& request) {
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

bool completeAtStart(const Puzzle& p) {
    return !p.trashStuckOffCan &&
           std::all_of(p.trash.begin(), p.trash.end(), [&](int sq) { return p.can[static_cast<std::size_t>(sq)] != 0; });
}

// Each first move off the wall square searched in turn, within what the request allows in all;
// the shortest of their solutions (or, for the fast search, the first) with that move before it.
SolveResult searchFromWall(const Puzzle& puzzle, const SearchRequest& request) {
    const auto started = std::chrono::steady_clock::now();
    SolveResult best, tally;  // unsolvable until a move off the wall leads to a solution
    bool undecided = false;
    for (MoveOffWall& move : movesOffWall(puzzle)) {
        SearchRequest part = request;
        part.maxSeconds = std::max(0.0, request.maxSeconds - std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        SolveResult r;
        if (completeAtStart(move.after)) r.status = SolveStatus::solved;
        else r = searchFromFloor(move.after, part);
        tally.expanded += r.expanded;
        tally.generated += r.generated;
        tally.stored += r.stored;
        tally.bytesPerPosition = std::max(tally.bytesPerPosition, r.bytesPerPosition);
        tally.peakBytes = std::max(tally.peakBytes, r.peakBytes);
        if (r.status == SolveStatus::limitReached) {
            undecided = true;
            tally.limit = r.limit;
            if (r.limit == SolveLimit::stopped) break;
            continue;
        }
        if (r.status != SolveStatus::solved) continue;
        r.solution.insert(r.solution.begin(), move.letter);
        r.moves += 1;
        r.pushes += move.letter >= 'A' && move.letter <= 'Z' ? 1 : 0;
        const bool shorter = best.status != SolveStatus::solved || r.moves < best.moves ||
                             (r.moves == best.moves && r.pushes < best.pushes);
        if (shorter) {
            const bool optimal = best.status == SolveStatus::solved ? best.optimal && r.optimal : r.optimal;
            best = std::move(r);
            best.optimal = optimal;
        } else {
            best.optimal = best.optimal && r.optimal;
        }
        if (request.mode == SearchMode::any) break;
    }
    if (best.status != SolveStatus::solved && undecided) {
        best.status = SolveStatus::limitReached;
        best.limit = tally.limit;
    }
    // A sibling left undecided may hide a shorter way: then the shortest found is only a solution.
    if (best.status == SolveStatus::solved && undecided) best.optimal = false;
    best.expanded = tally.expanded;
    best.generated = tally.generated;
    best.stored = tally.stored;
    best.bytesPerPosition = tally.bytesPerPosition;
    best.peakBytes = tally.peakBytes;
    return best;
}

}  // namespace

SolveResult runSearch(const Puzzle& puzzle, const SearchRequest& request) {
    if (startsOnWall(puzzle) && !completeAtStart(puzzle)) return searchFromWall(puzzle, request);
    return searchFromFloor(puzzle, request);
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
