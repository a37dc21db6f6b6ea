#pragma once

#include "core/game/GameSession.h"

#include <cstddef>

// Pieces of trash off a can on `board`, by a walk over every square; 0 without a board.
std::size_t countLooseTrash(const Board& board);

// What every change of the board in play ends with (a load of any kind, successful or not, and a
// restore): the history emptied, the loose trash counted afresh, the board generation advanced.
// A loader that replaces `session.board` must call it before it returns.
void boardReplaced(GameSession& session);
