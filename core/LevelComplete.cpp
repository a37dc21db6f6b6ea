#include "core/LevelComplete.h"

#include "core/EnvironmentalFacts.h"
#include "core/Random.h"
#include "data/TuneFile.h"

#include <cstdint>

namespace {

bool isRecord(ScoreOutcome outcome) {
    return outcome == ScoreOutcome::firstCompletion || outcome == ScoreOutcome::newBest;
}

std::string verdict(ScoreOutcome outcome, std::uint16_t best, std::int32_t moves) {
    switch (outcome) {
    case ScoreOutcome::firstCompletion: return "First time to complete this level!";
    case ScoreOutcome::newBest: return "New Best Score!";
    case ScoreOutcome::tie: return "You tied your previous best score!";
    case ScoreOutcome::worse: {
        // The whole difference: cutting the count to 16 bits first would go negative beyond 65535.
        const std::uint32_t more = static_cast<std::uint32_t>(moves) - best;
        return "Sorry, previous best was " + std::to_string(more) + " moves less!";
    }
    }
    return {};
}

}  // namespace

LevelCompleteTexts completeLevel(GameSession& session, Speaker& speaker) {
    LevelCompleteTexts texts;
    texts.factIndex = nextRandom(session) % kFactCount;
    texts.fact = std::string(environmentalFacts[texts.factIndex]);
    texts.moves = std::to_string(static_cast<long>(session.moves));

    const std::uint16_t best = readBestScore(session.scoreFile, session.level);
    texts.best = best != 0 ? std::to_string(best) : "***";
    texts.outcome = judgeScore(best, session.moves);

    const bool record = isRecord(texts.outcome);
    if (record) texts.storeError = writeBestScore(session.scoreFile, session.level, session.moves);
    if (session.settings.soundOn != 0) playTune(record ? session.tunes.recordTune : session.tunes.noRecordTune, speaker);
    texts.message = verdict(texts.outcome, best, session.moves);
    return texts;
}
