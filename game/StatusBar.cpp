/*
 * Builds the status bar's texts from the session, called again whenever the bar is to be shown.
 * statusBarTexts() first lets readBests() refresh the cached bests and collection progress in
 * session.statusBar, then fills the caller's strings from that cache and from the live counters.
 * The cache holds for one board generation, which keeps file reading out of ordinary moves.
 */
#include "game/StatusBar.h"

#include "game/GameSession.h"
#include "game/KeptSolutions.h"
#include "game/LevelBrowser.h"
#include "core/text/Localised.h"

namespace {

void readBests(GameSession& session) {
    StatusBarState& bar = session.statusBar;
    // Both tests matter: bestsGeneration starts at 0, so without the flag a first board of
    // generation 0 would pass as already read.
    if (bar.bestsRead && bar.bestsGeneration == session.boardGeneration) return;
    bar.bestsRead = true;
    bar.bestsGeneration = session.boardGeneration;
    // Cleared first, so a best that the new board lacks stays 0, meaning none known, and does not
    // carry over from the board before.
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

// The texts below are made at every move: into the bar's own strings, from formats looked up once
// per language, so that a move allocates nothing for them.
void levelText(const GameSession& session, std::string& out) {
    static thread_local KeptText levelFormat;
    const std::string& format = levelFormat.get([] { return localisedFormat("StatusBar", "Level %d"); });
    const PlayedLevel& played = session.played;
    // A collection's level reads as file name, number and title, the title left out with its
    // separator when empty. The index counts from 0, so index 2 shows as "Level 3". Tested before
    // the text file case, which shows the name alone.
    if (played.inCollection()) {
        out.assign(played.fileName);
        out += ", ";
        appendFormatted(out, format, static_cast<int>(played.index + 1));
        const std::string& title = played.collection->levels[played.index].title;
        if (!title.empty()) {
            out += ": ";
            out += title;
        }
        return;
    }
    if (played.source == LevelSource::textFile) {
        out.assign(played.fileName);
        return;
    }
    formatInto(out, format, session.level + 1);
}

void bestText(const StatusBarState& bar, std::string& out) {
    static thread_local KeptText both, byMoves, byPushes, none;
    const auto moves = static_cast<unsigned long>(bar.bestMoves);
    const auto pushes = static_cast<unsigned long>(bar.bestPushes);
    // Zero means unknown, so each combination has its own wording: 120 moves with 0 pushes gives
    // "Best: 120 moves". The casts above match the formats' %lu, since the width of unsigned long
    // differs between platforms.
    if (bar.bestMoves != 0 && bar.bestPushes != 0)
        formatInto(out, both.get([] { return localisedFormat("StatusBar", "Best: %lu moves, %lu pushes"); }), moves, pushes);
    else if (bar.bestMoves != 0)
        formatInto(out, byMoves.get([] { return localisedFormat("StatusBar", "Best: %lu moves"); }), moves);
    else if (bar.bestPushes != 0)
        formatInto(out, byPushes.get([] { return localisedFormat("StatusBar", "Best: %lu pushes"); }), pushes);
    else
        out.assign(none.get([] { return localised("StatusBar", "Best: none yet"); }));
}

}  // namespace

StatusBarTexts statusBarTexts(GameSession& session) {
    StatusBarTexts texts;
    statusBarTexts(session, texts);
    return texts;
}

void statusBarTexts(GameSession& session, StatusBarTexts& texts) {
    static thread_local KeptText movesFormat, pushesFormat;
    // Must come before the progress is copied below, as it is what sets it.
    readBests(session);
    texts.note.assign(session.statusBar.note);
    if (session.statusBar.progress) texts.progress.assign(*session.statusBar.progress);
    else texts.progress.clear();
    // Note and progress are already filled in and show without a board; the other strings are
    // cleared because they may still hold an earlier board's texts.
    if (!session.board.present()) {
        texts.level.clear();
        texts.moves.clear();
        texts.pushes.clear();
        texts.best.clear();
        return;
    }
    levelText(session, texts.level);
    formatInto(texts.moves, movesFormat.get([] { return localisedFormat("StatusBar", "Moves: %ld"); }),
               static_cast<long>(session.played.movesOnLevel(session.moves)));
    formatInto(texts.pushes, pushesFormat.get([] { return localisedFormat("StatusBar", "Pushes: %ld"); }),
               static_cast<long>(session.pushes));
    bestText(session.statusBar, texts.best);
}

void setStatusNote(GameSession& session, std::string text) { session.statusBar.note = std::move(text); }

void clearStatusNote(GameSession& session) { session.statusBar.note.clear(); }

// Only drops the flag; the files are read at the next statusBarTexts() call.
void forgetStatusBests(GameSession& session) { session.statusBar.bestsRead = false; }
