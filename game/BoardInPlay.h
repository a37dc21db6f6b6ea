#pragma once

#include "game/GameSession.h"
#include "core/rules/LooseTrash.h"

// What every change of the board in play ends with (a load of any kind, successful or not, and a
// restore): the history emptied, the pushes counted from 0, the loose trash counted afresh, the board generation advanced.
// A loader that replaces `session.board` must call it before it returns.
void boardReplaced(GameSession& session);
