#pragma once

#include "solver/Puzzle.h"

#include <vector>

// The pieces off a can that no sequence of pushes can bring to one: on a square from which no
// can is reachable, or frozen against walls and other pieces. Certain patterns only, so a piece
// named here is lost whatever else happens; a lost position may name none.
std::vector<int> stuckPieces(const Puzzle& puzzle);
