#pragma once

#include "game/GameSession.h"

#include <string_view>

// "Level %d" with level + 1: the status right after a level is loaded.
void setLevelStatus(GameSession& session);
// "Level %d, Moves=%ld" with level + 1 and moves: the status after a move or a restore (for a
// collection level its own status with the moves).
void setMovesStatus(GameSession& session);
// The status of a collection level: "NAME, Level N: TITLE" (no ": TITLE" for a level without
// one), with ", Moves=M" once `withMoves`.
void setCollectionStatus(GameSession& session, bool withMoves);
// Any text, cut to fit the buffer without splitting a UTF-8 character.
void setStatusText(GameSession& session, std::string_view text);
inline std::string_view statusText(const GameSession& session) { return session.statusText.data(); }
