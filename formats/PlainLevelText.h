#pragma once

#include "core/rules/Board.h"

#include <string>
#include <string_view>

// A board in the plain format players share, as a collection file would hold it: a "Title:" line
// when `title` is not empty, then one line per row ('#' wall, '$' trash, '.' can, '*' trash on a
// can, '@' the figure at (playerRow, playerCol), '+' the figure on a can, ' ' floor and the
// background outside), trailing blanks left off. Reading it back gives the same squares.
std::string plainLevelText(const Board& board, int playerRow, int playerCol, std::string_view title);
