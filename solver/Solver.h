#pragma once

#include "solver/Puzzle.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

enum class SolveStatus { solved, unsolvable, limitReached };

// Where a running search stands, handed to SolveLimits::progress.
struct SolveProgress {
    double seconds = 0;          // since the search began
    std::uint64_t positions = 0; // kept
    std::uint64_t expanded = 0;
    // The shortest: no solution has fewer moves (the bound of the positions taken now). The fast
    // search: the fewest pushes still to go of any position taken so far.
    std::uint64_t bound = 0;
    std::uint64_t bytes = 0;     // held, as the limit counts them
};

// What ends a search undecided. The defaults keep a run on a big level within reach of an
// ordinary machine; every bound stays finite.
struct SolveLimits {
    std::uint64_t maxNodes = 100'000'000;        // positions kept
    double maxSeconds = 600;                     // wall-clock time
    std::uint64_t maxMemoryBytes = 2048ull << 20;  // position table, node data and open list
    const std::atomic<bool>* stop = nullptr;        // the caller's: set at any time, the search ends soon
    std::atomic<std::uint64_t>* positionsKept = nullptr;  // written as the search goes
    // Called on the thread that called the search, at most once a `progressSeconds`, never
    // when empty, never two calls at once.
    std::function<void(const SolveProgress&)> progress = {};
    double progressSeconds = 1;
    int threads = 1;  // solveAny: searches at once on threads of their own; 1 takes turns on the caller's
    // solveAny on one thread: told after each turn, on the search's thread, what it holds now and
    // the most it held since the last call, for a caller that counts what several hold at once.
    std::function<void(std::uint64_t now, std::uint64_t most)> heldTold = {};
};

enum class SolveLimit { none, nodes, seconds, memory, stopped };

struct SolveResult {
    SolveStatus status = SolveStatus::unsolvable;
    SolveLimit limit = SolveLimit::none;  // which bound ended the search when limitReached
    bool optimal = true;        // false from solveAny: a solution, not the shortest
    int moves = 0;              // steps and pushes, each one move
    int pushes = 0;             // the fewest pushes among all solutions of `moves` moves (optimal only)
    std::string solution;       // u d l r per step, capitals where the step pushes
    std::uint64_t expanded = 0; // positions taken from the open list and expanded
    std::uint64_t generated = 0;
    std::uint64_t stored = 0;           // positions kept in the table
    std::uint64_t bytesPerPosition = 0; // the table's record of one position, its slots aside
    std::uint64_t peakBytes = 0;        // the most the search held, as it counts it
};

// The shortest solution in moves (ties broken by fewest pushes): A* over positions that hold the
// player's exact square, each push costing the walk to it plus one.
SolveResult solve(const Puzzle& puzzle, SolveLimits limits = {});

// Some solution, found fast by a greedy search over positions where the player's area counts,
// not its square. Not the shortest in general; `optimal` is false. With more than one thread, a
// portfolio of search orders (solver/Portfolio.h).
SolveResult solveAny(const Puzzle& puzzle, SolveLimits limits = {});
