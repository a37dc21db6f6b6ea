#pragma once

#include "core/GameSession.h"
#include "data/ScoreFile.h"
#include "data/Speaker.h"

#include <cstddef>
#include <string>

// What the level-complete dialog shows once a level has been cleaned up.
struct LevelCompleteTexts {
    std::size_t factIndex = 0;  // into environmentalFacts
    std::string fact;
    std::string moves;    // the move count
    std::string best;     // the best before this completion, "***" when there was none
    std::string message;  // the verdict
    ScoreOutcome outcome = ScoreOutcome::firstCompletion;
    std::string recordError;  // why a level file's record could not be stored; empty when it was
};

// The completion's whole work, in this order: draws the fact, reads the level's best, judges the
// moves, plays the record or no-record tune to its end while sound is on, then formats the verdict
// and writes a first or new best: to the score file for a built-in level, to the record file
// (by content key) for a text or collection level.
LevelCompleteTexts completeLevel(GameSession& session, Speaker& speaker);
