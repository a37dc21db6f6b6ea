#pragma once

#include "core/rules/Board.h"
#include "core/rules/CellWords.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Levels in the level data file's table: the built-in levels.
constexpr std::uint16_t kLevelCount = 50;

// Reads level `level` of the level data file `file` into `board` and the player's square. False on
// any failure (no file, short read, level outside 0..49, counts 0 or above 32767, more cells than
// `cellLimit` or than memory gives, no player square); `board` then has no cells and the player's
// square means nothing.
bool readLevelRecord(std::FILE* file, std::uint16_t level, std::size_t cellLimit, Board& board,
                     std::int16_t& playerRow, std::int16_t& playerCol);
