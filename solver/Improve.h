#pragma once

#include "solver/Puzzle.h"
#include "solver/Solver.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// How far improveSolution has got.
struct ImproveProgress {
    double seconds = 0;       // since it began
    std::size_t windows = 0;  // searched again so far
    std::size_t moves = 0;    // of the shortest solution yet
};

// How hard improveSolution tries.
struct ImproveLimits {
    int window = 12;                     // pushes re-searched at a time
    std::uint64_t maxNodesPerWindow = 300'000;
    double maxSeconds = 10;              // for all windows together
    std::function<void(const ImproveProgress&)> report = {};  // at most once a second, on the caller's thread
};

// A solution no longer than `solution` (u d l r, capitals for pushes), made shorter where it can
// be: each window of pushes is searched again for the fewest moves that bring the pieces to where
// the window leaves them, and every walk between pushes is a shortest one. Nothing when
// `solution` does not solve the puzzle by the rules.
std::optional<std::string> improveSolution(const Puzzle& puzzle, const std::string& solution, ImproveLimits limits = {});

// Plays `solution` by the rules from the start: whether each step is legal (a capital exactly
// where a step pushes) and every piece ends on a can.
bool solves(const Puzzle& puzzle, const std::string& solution);
