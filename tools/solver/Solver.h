#pragma once

#include "tools/solver/Puzzle.h"

#include <cstdint>
#include <string>

enum class SolveStatus { solved, unsolvable, limitReached };

struct SolveLimits {
    std::uint64_t maxNodes = 50'000'000;  // positions kept; reaching it ends the search undecided
};

struct SolveResult {
    SolveStatus status = SolveStatus::unsolvable;
    int moves = 0;              // steps and pushes, each one move
    int pushes = 0;             // the fewest pushes among all solutions of `moves` moves
    std::string solution;       // u d l r per step, capitals where the step pushes
    std::uint64_t expanded = 0; // positions taken from the open list and expanded
    std::uint64_t generated = 0;
};

// The shortest solution in moves (ties broken by fewest pushes): A* over positions that hold the
// player's exact square, each push costing the walk to it plus one.
SolveResult solve(const Puzzle& puzzle, SolveLimits limits = {});
