#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/MovePlayback.h"
#include "formats/SolutionFile.h"

#include <optional>
#include <string>

// The solution of each level's best completion, kept beside its record so the player can watch
// it again or share it.

// The key of the level in play as it was loaded: a built-in level as the level data file holds
// it now, a level from a file by the content key taken at its load. Nothing without a level.
std::optional<SolutionKey> levelInPlayKey(const GameSession& session);

// The moves made on the level in play, as notation, when the history reaches back to the level's
// start as it was loaded (a restored position or a forgotten history cuts it off) and they
// solve it. The completion's moves, asked at its dialog.
std::optional<std::string> solutionInPlay(const GameSession& session);

// At a completion that stored a new best: keeps its solution. False when there is none to keep
// (see solutionInPlay; `error` stays empty) or the file refused it (the reason in `error`; the
// moves then wait in memory to be written with the next keep or at the end of the run).
bool keepSolutionInPlay(GameSession& session, std::string* error = nullptr);

// The kept solution of the level in play, checked to solve it wherever its start is known.
std::optional<std::string> keptSolution(GameSession& session);

// Replay My Best: the level back at its start (loaded afresh, or a text level's moves all taken
// back) and its kept solution played from there. False, changing nothing, when there is none
// or the start cannot be had; canReplayKeptSolution tells beforehand.
bool canReplayKeptSolution(GameSession& session);
bool replayKeptSolution(GameSession& session, GameHost& host, MovePlayback& playback);
