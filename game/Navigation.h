#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"

// The Game menu's level commands and the saved position. None of them wraps the level index.
// While a collection level is in play, Next, Previous and Restart (and "~Next Level") work on
// the collection's levels by the same rules; Select Level returns to the built-in levels.
void selectLevel(GameSession& session, GameHost& host);    // dialog; on OK loads the chosen level
void nextLevel(GameSession& session, GameHost& host);      // level + 1, at most 49, then load
void previousLevel(GameSession& session, GameHost& host);  // level - 1 in 16 bits, above 49 gives 0
void restartLevel(GameSession& session, GameHost& host);   // restart tune while sound is on, then load
void savePosition(GameSession& session, GameHost& host);   // copy, then rising 1000/1500 Hz pair; history kept
void restorePosition(GameSession& session, GameHost& host);  // back to the copy, history gone, falling pair, refit

// "~Next Level" of the level-complete dialog: below 49 add 1, otherwise leave the index.
void advanceAfterCompletion(GameSession& session);
