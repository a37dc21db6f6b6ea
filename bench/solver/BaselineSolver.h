#pragma once

#include "solver/Puzzle.h"
#include "solver/Solver.h"

#include <cstdint>

namespace baseline {

// The earlier move-optimal search, for comparison only: the same optimum, the old cost.
SolveResult solve(const Puzzle& puzzle, std::uint64_t maxNodes = 50'000'000);

}  // namespace baseline
