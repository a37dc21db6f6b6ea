#pragma once

#include "solver/Puzzle.h"

#include <vector>

// A figure may start on a wall square: the game checks only the square it moves to, so its first
// move may step off or push a piece from there, and no move ever enters the square again. The
// searches push only from open floor, so that first move is made here and each level it leaves
// is searched as an ordinary one.

// One first move off the wall square and the level as it leaves it (the square stays wall).
struct MoveOffWall {
    char letter = 0;  // u d l r, capital when it pushes
    Puzzle after;
};

// The moves the figure can make from its start when that is a wall square; none otherwise, or
// when it is walled in.
std::vector<MoveOffWall> movesOffWall(const Puzzle& puzzle);

// True when the figure starts on a wall square, where movesOffWall applies.
bool startsOnWall(const Puzzle& puzzle);
