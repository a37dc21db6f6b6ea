#pragma once

#include "core/rules/Board.h"
#include "solver/Puzzle.h"
#include "solver/Solver.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

// The one way in for every caller of the search: a position, what is asked and its bounds; a
// result out. Safe to run on any thread; the caller may set `stop` from another at any time.

enum class SearchMode {
    optimal,         // the shortest solution, or undecided at a bound
    any,             // some solution, fast
    optimalThenAny,  // the shortest; where that meets a bound, some solution instead
};

// What a search from the game holds at most unless told otherwise.
constexpr std::uint64_t kDefaultSearchMemory = std::uint64_t{512} << 20;

struct SearchRequest {
    SearchMode mode = SearchMode::optimal;
    std::uint64_t maxNodes = 100'000'000;
    double maxSeconds = 600;      // for the whole request, both searches of optimalThenAny together
    double optimalSeconds = 600;  // optimalThenAny: what the shortest may take before the fast one tries
    std::uint64_t maxMemoryBytes = kDefaultSearchMemory;
    const std::atomic<bool>* stop = nullptr;          // ends the search soon once set: limit `stopped`
    std::atomic<std::uint64_t>* progress = nullptr;  // positions kept so far by the search running
    std::function<void(const SolveProgress&)> report = {};  // at most once a second, on the thread running runSearch
    int threads = 1;  // the fast search's searches at once (SolveLimits::threads)
};

// The cores this process may run on (its affinity mask), at least 1.
int usableCores();
// Threads a search from the game may take: the usable cores but one, left to the UI, at most 4.
int spareSearchThreads();

// A figure that starts on a wall square makes its first move from there, as the game lets it
// (solver/WallStart.h).
SolveResult runSearch(const Puzzle& puzzle, const SearchRequest& request);

// The board in play as the solver sees it; nothing when it has no player or is larger than the
// solver takes.
std::optional<Puzzle> puzzleFromBoard(const Board& board);
