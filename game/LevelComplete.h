#pragma once

#include "game/GameSession.h"
#include "game/Speaker.h"
#include "core/text/Localised.h"
#include "formats/ScoreFile.h"

#include <cstddef>
#include <string>

// The verdict on a completion that would have been a record but for the solver's help.
inline constexpr const char* kHelpedVerdict = translatable("Verdicts", "Solved with help: no new best is stored.");

// What the level-complete dialog shows once a level has been cleaned up.
struct LevelCompleteTexts {
    std::size_t factIndex = 0;  // into environmentalFacts
    std::string fact;
    std::string moves;    // the move count
    std::string best;     // the best before this completion, "***" when there was none
    std::string message;  // the verdict
    ScoreOutcome outcome = ScoreOutcome::firstCompletion;
    int storeError = 0;   // errno when a first or new best could not be stored; it waits in memory
    std::string recordError;  // why a level file's record could not be stored, and that it waits in memory
    std::string solutionError;  // why the new best's moves could not be written, and that they wait
    // The first completion of a level from a file in a run whose records have no file to go to.
    bool recordsInMemoryOnly = false;
};

// The completion's whole work, in this order: draws the fact, reads the level's best, judges the
// moves, stores a first or new best on disk unless another game stored a better one meanwhile
// (the score file for a built-in level, the record file by content key for a text or collection
// level) and keeps its moves, then plays the record or no-record tune to its end while sound is
// on and formats the verdict. The record goes first, so that nothing done while the tune holds
// the window can lose it.
LevelCompleteTexts completeLevel(GameSession& session, Speaker& speaker);

// Why a best score could not be stored (errno `error` of the store), and when it is written instead.
std::string scoreNotStoredReason(int error);

// What the end of a run could not write of what waited in memory, each with its reason; empty
// when all of it is on disk now.
struct PendingAtExit {
    std::string recordError;
    std::string solutionError;
};
// Writes the records and kept solutions that waited in memory, as the score file's bests are
// written when it closes.
PendingAtExit storePendingAtExit(GameSession& session);
