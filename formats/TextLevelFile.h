#pragma once

#include "core/rules/Board.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

// A text level file: a header line "rows cols", then one line of square letters a row.
// Header and row lines are read in pieces of at most this many characters, the line end included.
constexpr std::size_t kTextHeaderPiece = 24;
constexpr std::size_t kTextRowPiece = 94;

// Reads the level drawn by the open text level file `file` into `board` and the player's square.
// False when the file draws no usable level (no two counts, a count below 3 or above 32767, more
// cells than `cellLimit` or than memory gives, no "M"); `board` then has no cells, although a
// board that was allocated keeps its extents, and the player's square means nothing.
bool readTextLevel(std::FILE* file, std::size_t cellLimit, Board& board, std::int16_t& playerRow,
                   std::int16_t& playerCol);
