#pragma once

#include "core/GameHost.h"
#include "core/GameSession.h"

#include <cstdint>

// Direction command ids, as the accelerator table sends them.
constexpr std::uint16_t CMD_UP = 2100;
constexpr std::uint16_t CMD_DOWN = 2200;
constexpr std::uint16_t CMD_RIGHT = 2300;
constexpr std::uint16_t CMD_LEFT = 2400;

// A direction command turns the figure, tries one step and repaints the player's square; every
// command, direction or not, then runs the completion test. Without a board only `facing` changes.
void onDirection(GameSession& session, GameHost& host, std::uint16_t command);

// One attempt to step (or step and push one piece of trash). A blocked move changes nothing.
// Does not allocate.
void moveBy(GameSession& session, GameHost& host, std::int16_t rowStep, std::int16_t colStep);

// When no trash lies off a can: runs the level-complete dialog, then loads level `level` (or the
// collection level in play) afresh.
void checkCompletion(GameSession& session, GameHost& host);
