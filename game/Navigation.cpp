#include "game/Navigation.h"

#include "game/BoardInPlay.h"
#include "game/LevelLoading.h"
#include "game/StatusText.h"
#include "game/TunePlayer.h"
#include "formats/LevelDataFile.h"

#include <algorithm>
#include <mutex>

namespace {

constexpr std::uint16_t kLastLevel = kLevelCount - 1;

// Save rises, restore falls; both sound whatever the sound setting says, as an acknowledgement.
constexpr std::uint32_t kLowTone = 1000;
constexpr std::uint32_t kHighTone = 1500;
constexpr std::uint32_t kToneMs = 50;

// A zero-filled copy of `count` cells from `from`, or null when it cannot be allocated.
CellArray copyCells(const Cell* from, std::size_t count, std::size_t limit) {
    CellArray copy = allocateCells(count, limit);
    if (copy) std::copy_n(from, count, copy.get());
    return copy;
}

}  // namespace

void selectLevel(GameSession& session, GameHost& host) {
    if (host.runSelectLevelDialog() == 0) loadLevel(session, host);
}

void nextLevel(GameSession& session, GameHost& host) {
    if (session.played.inCollection()) {
        // Inside a collection the same rule: the last level is played again. Levels that cannot
        // be played are passed over.
        session.played.index = playableStep(*session.played.collection, session.played.index, +1);
        reloadLevelInPlay(session, host);
        return;
    }
    // Counted beyond 16 bits, so that even the largest stored index gives the last level.
    session.level = static_cast<std::uint16_t>(std::min(session.level + 1, int{kLastLevel}));
    loadLevel(session, host);
}

void previousLevel(GameSession& session, GameHost& host) {
    if (session.played.inCollection()) {
        session.played.index = playableStep(*session.played.collection, session.played.index, -1);
        reloadLevelInPlay(session, host);
        return;
    }
    session.level = static_cast<std::uint16_t>(session.level - 1);
    if (session.level > kLastLevel) session.level = 0;
    loadLevel(session, host);
}

void restartLevel(GameSession& session, GameHost& host) {
    if (session.settings.soundOn != 0) playTune(session.tunes.restartTune, host);
    reloadLevelInPlay(session, host);
}

void savePosition(GameSession& session, GameHost& host) {
    if (!session.board.present()) return;
    // The previous copy goes only once the new one exists, so running out of memory loses nothing.
    CellArray copy = copyCells(session.board.cells.get(), session.board.cellCount(), session.cellLimit);
    if (!copy) return;
    session.saved.cells = std::move(copy);
    session.saved.playerCol = session.playerCol;
    session.saved.playerRow = session.playerRow;
    session.saved.moves = session.moves;
    session.saved.pushes = session.pushes;
    host.DosBeep(kLowTone, kToneMs);
    host.DosBeep(kHighTone, kToneMs);
}

void restorePosition(GameSession& session, GameHost& host) {
    // Every load discards the copy, so a copy always has the size of the board in play.
    if (!session.saved.present() || !session.board.present()) return;
    std::lock_guard lock(session.boardLock);
    CellArray cells = copyCells(session.saved.cells.get(), session.board.cellCount(), session.cellLimit);
    if (!cells) return;
    session.board.cells = std::move(cells);
    // The help taken on the way to the saved position still counts.
    const bool helped = session.helped;
    boardReplaced(session);
    session.helped = helped;
    session.playerCol = session.saved.playerCol;
    session.playerRow = session.saved.playerRow;
    session.moves = session.saved.moves;
    session.pushes = session.saved.pushes;
    host.DosBeep(kHighTone, kToneMs);
    host.DosBeep(kLowTone, kToneMs);
    host.fitWindowToBoard(session.settings.tileSize);
    setMovesStatus(session);
    host.updateTitle();
}

void advanceAfterCompletion(GameSession& session) {
    if (session.played.inCollection()) {
        session.played.index = playableStep(*session.played.collection, session.played.index, +1);
        return;
    }
    if (session.level < kLastLevel) ++session.level;
}
