#pragma once

#include "game/GameSession.h"

#include <cstdint>
#include <vector>

// The direction commands that walk the player from its square to (row, col) by a shortest path
// over squares that hold neither wall nor trash, so that the walk never pushes. Empty when the
// square is the player's own, lies off the board, or cannot be reached that way (or the search
// cannot get the memory it needs on a huge board).
std::vector<std::uint16_t> shortestWalk(const GameSession& session, int row, int col);

// What a click on square (row, col) asks of the figure, as direction commands: a walk there when it
// can be reached without pushing; one push when the square holds trash next to the figure and the
// push is allowed; nothing otherwise (walls, unreachable squares, pieces further away, squares off
// the board, no board).
std::vector<std::uint16_t> planClick(const GameSession& session, int row, int col);
