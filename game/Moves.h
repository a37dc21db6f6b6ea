#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "core/rules/MoveReplay.h"

#include <cstdint>

// Direction command ids, as the accelerator table sends them.
constexpr std::uint16_t CMD_UP = 2100;
constexpr std::uint16_t CMD_DOWN = 2200;
constexpr std::uint16_t CMD_RIGHT = 2300;
constexpr std::uint16_t CMD_LEFT = 2400;

// A direction command turns the figure, tries one step and repaints the player's square; every
// command, direction or not, then runs the completion test. Without a board only `facing` changes.
void onDirection(GameSession& session, GameHost& host, std::uint16_t command);

// One attempt to step (or step and push one piece of trash) by one of the four unit steps. A move
// that is made goes into the history with `facingBefore`; a blocked move changes nothing. Does not
// allocate beyond the history's amortised growth. Returns what the move did.
MoveFit moveBy(GameSession& session, GameHost& host, std::int16_t rowStep, std::int16_t colStep,
               std::uint16_t facingBefore);
// The same, with the session's facing as the one an undo turns back to.
inline MoveFit moveBy(GameSession& session, GameHost& host, std::int16_t rowStep, std::int16_t colStep) {
    return moveBy(session, host, rowStep, colStep, session.facing);
}

// When no trash lies off a can: runs the level-complete dialog, then loads level `level` (or the
// collection level in play) afresh. Constant time: it reads the session's count of loose trash.
void checkCompletion(GameSession& session, GameHost& host);

// Takes back the newest move of the history (the figure steps back, a pushed piece comes back with
// it, the facing and the move counter return), repainting only the squares that change; then runs
// the completion test. Nothing to undo, or no board: only the test.
void onUndo(GameSession& session, GameHost& host);
// Makes the newest move taken back again, as its direction command made it; then the completion
// test. Nothing to redo, or no board: only the test.
void onRedo(GameSession& session, GameHost& host);
