#include "game/StatusBar.h"

#include "game/GameSession.h"
#include "game/KeptSolutions.h"
#include "game/LevelBrowser.h"
#include "core/text/Localised.h"

namespace {

void readBests(GameSession& session) {
    StatusBarState& bar = session.statusBar;
    if (bar.bestsRead && bar.bestsGeneration == session.boardGeneration) return;
    bar.bestsRead = true;
    bar.bestsGeneration = session.boardGeneration;
    bar.bestMoves = 0;
    bar.bestPushes = 0;
    if (!session.board.present()) return;
    // The best by moves where High Scores reads it; the pushes only the kept solutions know.
    bar.bestMoves = session.played.source == LevelSource::builtIn ? readBestScore(session.scoreFile, session.level)
                                                                  : session.records.best(session.played.recordKey);
    if (const auto fewest = keptSolutionByPushes(session)) bar.bestPushes = static_cast<std::uint32_t>(pushesOf(*fewest));
    // A collection's progress as its browser counts it, once per board as the bests are.
    if (session.played.inCollection()) bar.progress = progressText(LevelBrowser(session).progress());
    else bar.progress.reset();
}

std::string levelText(const GameSession& session) {
    const PlayedLevel& played = session.played;
    if (played.inCollection()) {
        std::string text = played.fileName + ", " +
                           formatted(localisedFormat("StatusBar", "Level %d"), static_cast<int>(played.index + 1));
        const std::string& title = played.collection->levels[played.index].title;
        if (!title.empty()) text += ": " + title;
        return text;
    }
    if (played.source == LevelSource::textFile) return played.fileName;
    return formatted(localisedFormat("StatusBar", "Level %d"), session.level + 1);
}

std::string bestText(const StatusBarState& bar) {
    const auto moves = static_cast<unsigned long>(bar.bestMoves);
    const auto pushes = static_cast<unsigned long>(bar.bestPushes);
    if (bar.bestMoves != 0 && bar.bestPushes != 0)
        return formatted(localisedFormat("StatusBar", "Best: %lu moves, %lu pushes"), moves, pushes);
    if (bar.bestMoves != 0) return formatted(localisedFormat("StatusBar", "Best: %lu moves"), moves);
    if (bar.bestPushes != 0) return formatted(localisedFormat("StatusBar", "Best: %lu pushes"), pushes);
    return localised("StatusBar", "Best: none yet");
}

}  // namespace

StatusBarTexts statusBarTexts(GameSession& session) {
    StatusBarTexts texts;
    readBests(session);
    texts.note = session.statusBar.note;
    texts.progress = session.statusBar.progress.value_or("");
    if (!session.board.present()) return texts;
    texts.level = levelText(session);
    texts.moves = formatted(localisedFormat("StatusBar", "Moves: %ld"),
                            static_cast<long>(session.played.movesOnLevel(session.moves)));
    texts.pushes = formatted(localisedFormat("StatusBar", "Pushes: %ld"), static_cast<long>(session.pushes));
    texts.best = bestText(session.statusBar);
    return texts;
}

void setStatusNote(GameSession& session, std::string text) { session.statusBar.note = std::move(text); }

void clearStatusNote(GameSession& session) { session.statusBar.note.clear(); }

void forgetStatusBests(GameSession& session) { session.statusBar.bestsRead = false; }
