#include "game/KeptSolutions.h"

#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "core/rules/MoveNotation.h"
#include "core/rules/MoveReplay.h"
#include "formats/LevelDataFile.h"

namespace {

struct LevelStart {
    StartingPosition position;
    SolutionKey key;
};

// The level in play as it was loaded, read afresh where it comes from the level data file.
std::optional<LevelStart> levelStart(const GameSession& session) {
    if (session.played.source == LevelSource::builtIn) {
        LevelStart start;
        std::int16_t row = 0, col = 0;
        if (!readLevelRecord(session.levelDataFile, session.level, session.cellLimit, start.position.board, row, col))
            return std::nullopt;
        start.position.row = row;
        start.position.col = col;
        start.key = {.builtInLevel = static_cast<std::uint16_t>(session.level + 1),
                     .content = levelContentKey(start.position.board)};
        return start;
    }
    // A level from a file is not read again: its start is where the history began, if it began
    // there.
    auto position = positionBefore(session.board, session.playerRow, session.playerCol, session.history);
    if (!position || levelContentKey(position->board) != session.played.recordKey) return std::nullopt;
    return LevelStart{.position = std::move(*position), .key = {.builtInLevel = 0, .content = session.played.recordKey}};
}

// Built-in and collection levels come back by a load; a text level's file may be gone.
bool levelReloads(const GameSession& session) {
    return session.played.source == LevelSource::builtIn || session.played.inCollection();
}

}  // namespace

std::optional<SolutionKey> levelInPlayKey(const GameSession& session) {
    if (!session.board.present()) return std::nullopt;
    if (session.played.source != LevelSource::builtIn) return SolutionKey{.builtInLevel = 0, .content = session.played.recordKey};
    const auto start = levelStart(session);
    if (!start) return std::nullopt;
    return start->key;
}

std::optional<std::string> solutionInPlay(const GameSession& session) {
    if (!session.board.present() || !session.history.canUndo()) return std::nullopt;
    const auto start = levelStart(session);
    if (!start) return std::nullopt;
    // Whatever way the moves came about, they are kept only when they solve the level as loaded.
    std::string moves = notationOf(session.history);
    if (!solves(start->position.board, start->position.row, start->position.col, moves)) return std::nullopt;
    return moves;
}

bool keepSolutionInPlay(GameSession& session, std::string* error) {
    const auto moves = solutionInPlay(session);
    const auto key = levelInPlayKey(session);
    if (!moves || !key) return false;
    return session.solutions.keep(*key, *moves, error);
}

namespace {

std::optional<std::string> checkedSolution(GameSession& session, bool byPushes) {
    const auto key = levelInPlayKey(session);
    if (!key) return std::nullopt;
    auto moves = byPushes ? session.solutions.findByPushes(*key) : session.solutions.find(*key);
    if (!moves) return std::nullopt;
    // Checked wherever the level's start is known: a key alone can collide.
    const auto start = levelStart(session);
    if (start && !solves(start->position.board, start->position.row, start->position.col, *moves)) return std::nullopt;
    return moves;
}

}  // namespace

std::optional<std::string> keptSolution(GameSession& session) { return checkedSolution(session, false); }

std::optional<std::string> keptSolutionByPushes(GameSession& session) { return checkedSolution(session, true); }

std::array<std::uint32_t, kLevelCount> keptBestPushesOfLevels(GameSession& session) {
    std::array<std::uint32_t, kLevelCount> pushes{};
    for (std::uint16_t level = 0; level < kLevelCount; ++level) {
        StartingPosition start;
        std::int16_t row = 0, col = 0;
        if (!readLevelRecord(session.levelDataFile, level, session.cellLimit, start.board, row, col)) continue;
        const SolutionKey key{.builtInLevel = static_cast<std::uint16_t>(level + 1), .content = levelContentKey(start.board)};
        const auto moves = session.solutions.findByPushes(key);
        if (moves && solves(start.board, row, col, *moves)) pushes[level] = static_cast<std::uint32_t>(pushesOf(*moves));
    }
    return pushes;
}

bool bestIsRecorded(GameSession& session) {
    if (!session.board.present()) return false;
    if (session.played.source == LevelSource::builtIn) return readBestScore(session.scoreFile, session.level) != 0;
    return session.records.best(session.played.recordKey) != 0;
}

bool canReplayKeptSolution(GameSession& session) {
    return keptSolution(session) && (levelReloads(session) || levelStart(session));
}

bool replayKeptSolution(GameSession& session, GameHost& host, MovePlayback& playback) {
    playback.stop();
    const auto moves = keptSolution(session);
    if (!moves) return false;
    if (levelReloads(session)) {
        reloadLevelInPlay(session, host);
    } else {
        // A text level is not read again: its start is where every move is taken back.
        if (!levelStart(session)) return false;
        while (session.history.canUndo()) onUndo(session, host);
    }
    return playback.start(*moves);
}
