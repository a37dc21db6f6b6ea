#pragma once

#include "solver/Puzzle.h"
#include "solver/Solver.h"

#include <optional>
#include <string>

// How hard improveSolution tries.
struct ImproveLimits {
    int window = 12;                     // pushes re-searched at a time
    std::uint64_t maxNodesPerWindow = 300'000;
    double maxSeconds = 10;              // for all windows together
};

// A solution no longer than `solution` (u d l r, capitals for pushes), made shorter where it can
// be: each window of pushes is searched again for the fewest moves that bring the pieces to where
// the window leaves them, and every walk between pushes is a shortest one. Nothing when
// `solution` does not solve the puzzle by the rules.
std::optional<std::string> improveSolution(const Puzzle& puzzle, const std::string& solution, ImproveLimits limits = {});

// Plays `solution` by the rules from the start: whether each step is legal (a capital exactly
// where a step pushes) and every piece ends on a can.
bool solves(const Puzzle& puzzle, const std::string& solution);
