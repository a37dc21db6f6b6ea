#pragma once

#include "core/rules/Board.h"

#include <cstddef>

// Pieces of trash off a can on `board`, by a walk over every square; 0 without a board.
std::size_t countLooseTrash(const Board& board);
