#pragma once

#include "game/EditorGrid.h"
#include "game/GameSession.h"

#include <string>

// The level in play as it was put in play, before any move: what Edit Level opens.
EditorGrid gridOfLevelInPlay(const GameSession& session);
// The name the level in play goes by, for the editor's title field.
std::string titleOfLevelInPlay(const GameSession& session);
