#pragma once

#include "game/AssistMarks.h"

#include <string>

// The hint the marks show, in the player's language, for a player who cannot see them: the walk
// in runs of one direction, then the push, the piece named by its row and column (counted from
// 1): "walk 2 left, 1 up, then push the piece at row 3, column 5 right". Empty while no hint
// shows. (figureRow, figureColumn) is where the walk starts.
std::string hintWords(const AssistMarks& marks, int figureRow, int figureColumn);
