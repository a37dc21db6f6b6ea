#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/MovePlayback.h"
#include "formats/SolutionFile.h"

#include <array>
#include <cstdint>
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

// At a completion without help: keeps its solution where it is a best by moves or by pushes.
// False when there is none to keep (see solutionInPlay; `error` stays empty) or the file refused
// it (the reason in `error`; the moves then wait in memory to be written with the next keep or at
// the end of the run).
bool keepSolutionInPlay(GameSession& session, std::string* error = nullptr);

// The kept solution of the level in play, checked to solve it wherever its start is known.
std::optional<std::string> keptSolution(GameSession& session);
// The same for its kept solution of the fewest pushes.
std::optional<std::string> keptSolutionByPushes(GameSession& session);

// For each of the fifty levels as the level data file holds them now, the pushes of its kept
// solution of the fewest pushes, where one is kept and solves it; 0 where none is.
std::array<std::uint32_t, kLevelCount> keptBestPushesOfLevels(GameSession& session);

// Whether the level in play has the best score that High Scores and the level-complete dialog
// read (the score file for a built-in level, the record file for a level from a file). Solutions
// are the player's own, scores may be a game folder's: Replay My Best and Copy Solution are
// offered only where both tell of a completion.
bool bestIsRecorded(GameSession& session);

// Replay My Best: the level back at its start (loaded afresh, or a text level's moves all taken
// back) and its kept solution played from there. False, changing nothing, when there is none
// or the start cannot be had; canReplayKeptSolution tells beforehand.
bool canReplayKeptSolution(GameSession& session);
bool replayKeptSolution(GameSession& session, GameHost& host, MovePlayback& playback);
