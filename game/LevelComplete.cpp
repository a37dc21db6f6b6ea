#include "game/LevelComplete.h"

#include "game/EnvironmentalFacts.h"
#include "game/KeptSolutions.h"
#include "core/text/Localised.h"
#include "game/Random.h"
#include "game/TunePlayer.h"
#include "game/WorkAside.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

bool isRecord(ScoreOutcome outcome) {
    return outcome == ScoreOutcome::firstCompletion || outcome == ScoreOutcome::newBest;
}

std::string verdict(ScoreOutcome outcome, std::uint32_t best, std::int32_t moves) {
    switch (outcome) {
    case ScoreOutcome::firstCompletion: return localised("Verdicts", "First time to complete this level!");
    case ScoreOutcome::newBest: return localised("Verdicts", "New Best Score!");
    case ScoreOutcome::tie: return localised("Verdicts", "You tied your previous best score!");
    case ScoreOutcome::worse: {
        // The whole difference: cutting the count to 16 bits first would go negative beyond 65535.
        const std::uint32_t more = static_cast<std::uint32_t>(moves) - best;
        return formatted(localisedFormat("Verdicts", "Sorry, previous best was %lu moves less!"),
                         static_cast<unsigned long>(more));
    }
    }
    return {};
}

// What the record file notes beside a record, for the reader's eyes.
std::string recordName(const PlayedLevel& played) {
    if (!played.inCollection()) return played.fileName;
    std::string name = played.fileName + " " + std::to_string(played.index + 1);
    const std::string& title = played.collection->levels[played.index].title;
    if (!title.empty()) name += ": " + title;
    return name;
}

constexpr const char* kWrittenLater = translatable("Verdicts", "It is written at the next new best or when the game ends.");

std::string withWrittenLater(const std::string& reason) {
    return reason + "\n" + localised("Verdicts", kWrittenLater);
}

}  // namespace

std::string scoreNotStoredReason(int error) {
    // Not the system's "Resource temporarily unavailable": the lock is busy because another game holds it.
    const std::string reason = error == EWOULDBLOCK ? localised("Verdicts", "the score file is in use by another run of the game")
                                                    : std::string(std::strerror(error));
    return withWrittenLater(reason);
}

PendingAtExit storePendingAtExit(GameSession& session) {
    PendingAtExit left;
    session.records.storePending(&left.recordError);
    session.solutions.writePending(&left.solutionError);
    return left;
}

LevelCompleteTexts completeLevel(GameSession& session, Speaker& speaker) {
    LevelCompleteTexts texts;
    texts.factIndex = nextRandom(session) % kFactCount;
    texts.fact = localised("Facts", environmentalFacts[texts.factIndex]);
    // A level from a file has its own record: the built-in level's score is never touched by it.
    // That record counts the moves made on the level, not those the game before it carried in.
    const bool builtIn = session.played.source == LevelSource::builtIn;
    const std::int32_t moves = builtIn ? session.moves : session.played.movesOnLevel(session.moves);
    texts.moves = std::to_string(static_cast<long>(moves));
    const std::uint32_t best =
        builtIn ? readBestScore(session.scoreFile, session.level) : session.records.best(session.played.recordKey);
    texts.best = best != 0 ? std::to_string(best) : "***";
    texts.outcome = judgeScore(best, moves);

    // Told once a run: every completion would say the same.
    texts.recordsInMemoryOnly =
        !builtIn && session.records.inMemoryOnly() && !std::exchange(session.toldRecordsInMemory, true);
    // Help from the solver makes no record: the dialog tells a tie or a worse count as ever, and
    // what would have been a record as not one.
    const bool record = isRecord(texts.outcome) && !session.helped;
    // Aside: each store may wait seconds for a lock another game holds. Moves that reach back to
    // the level's start are kept also when they are a best by pushes only.
    const bool keepable = !session.helped && solutionInPlay(session).has_value();
    if (record || keepable) runAside(session.workAside, [&] {
        if (record && builtIn) texts.storeError = storeBestScore(session.scoreFile, session.level, moves);
        if (record && !builtIn && !session.records.store(session.played.recordKey, static_cast<std::uint32_t>(moves),
                                                         recordName(session.played), &texts.recordError))
            texts.recordError = withWrittenLater(texts.recordError);
        // Its moves are kept too, also when they are a best by pushes only; moves the file refuses
        // wait in memory like a record.
        if (keepable && !keepSolutionInPlay(session, &texts.solutionError) && !texts.solutionError.empty())
            texts.solutionError = withWrittenLater(texts.solutionError);
    });
    if (session.settings.soundOn != 0) playTune(record ? session.tunes.recordTune : session.tunes.noRecordTune, speaker);
    texts.message = isRecord(texts.outcome) && !record ? localised("Verdicts", kHelpedVerdict) : verdict(texts.outcome, best, moves);
    return texts;
}
