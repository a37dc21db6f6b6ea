/*
 * Turns the board in play into a snapshot and back. Taking one records the squares and, where the
 * history reaches the level's start, the moves as notation. Restoring first tries those moves:
 * back to the start, a dry run, then real moves through onDirection, which leaves an undo history.
 * If that fails or ends elsewhere than the kept squares, putBoard writes the squares directly. The
 * level's content key ties the two halves together and is checked before anything is touched.
 */
#include "game/Snapshots.h"

#include "game/BoardInPlay.h"
#include "game/KeptSolutions.h"
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "game/StatusText.h"
#include "core/rules/CellWords.h"
#include "core/rules/MoveNotation.h"
#include "core/rules/MoveReplay.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace {

// Indexed by a move's direction number: 0 up, 1 down, 2 right, 3 left. The order must match that
// numbering, or a replay walks the wrong way.
constexpr std::array<std::uint16_t, 4> kDirectionCommands{CMD_UP, CMD_DOWN, CMD_RIGHT, CMD_LEFT};

std::vector<std::uint8_t> wordsOf(const Board& board) {
    std::vector<std::uint8_t> words(board.cellCount());
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<std::uint8_t>(wordFromCell(board.cells[i]));
    return words;
}

// lastRow and lastCol are indexes, so a board with lastRow 9 needs a snapshot of 10 rows. The
// squares are counted as well because putBoard sizes the new cells by them.
bool fitsBoard(const GameSession& session, const Snapshot& s) {
    const Board& b = session.board;
    return b.present() && s.rows == b.lastRow + 1u && s.columns == b.lastCol + 1u &&
           s.squares.size() == b.cellCount();
}

bool standsAt(const GameSession& session, const Snapshot& s) {
    return session.playerRow == s.playerRow && session.playerCol == s.playerCol && wordsOf(session.board) == s.squares;
}

// Back to the level's start as the game loads it; a text level, which is not read again, by
// taking every move back.
bool backToStart(GameSession& session, GameHost& host, std::uint64_t key) {
    // The start is worked out on a separate position first, so a history that does not lead to
    // this level is refused before a single move is taken back.
    if (session.played.source == LevelSource::textFile) {
        const auto start = positionBefore(session.board, session.playerRow, session.playerCol, session.history);
        if (!start || levelContentKey(start->board) != key) return false;
        while (session.history.canUndo()) onUndo(session, host);
        return true;
    }
    // Here the key can be compared only after the reload, since the level read now may differ from
    // the one the snapshot was taken on.
    reloadLevelInPlay(session, host);
    return snapshotLevelKey(session) == key;
}

// From the level's start along the snapshot's moves, checked on the board before any is made.
bool replayPath(GameSession& session, GameHost& host, const Snapshot& s) {
    const auto moves = parseNotation(s.path);
    if (!moves || !backToStart(session, host, s.level)) return false;
    // The dry run refuses a path with a move that does not fit or one that completes the level on
    // the way, so the real moves start only when the whole path is known to go through.
    const ReplayResult replay = replayMoves(session.board, session.playerRow, session.playerCol, *moves);
    if (!replay.allFit || replay.completedAfter) return false;
    for (const NotedMove move : *moves) onDirection(session, host, kDirectionCommands[move.direction & 3u]);
    return true;
}

bool putBoard(GameSession& session, GameHost& host, const Snapshot& s) {
    std::lock_guard lock(session.boardLock);
    CellArray cells = allocateCells(s.squares.size(), session.cellLimit);
    if (!cells) return false;
    // The new cells are filled before they replace the old ones; a failed allocation has already
    // returned with the board as it was.
    for (std::size_t i = 0; i < s.squares.size(); ++i) cells[i] = cellFromWord(s.squares[i]);
    session.board.cells = std::move(cells);
    boardReplaced(session);
    session.playerRow = static_cast<std::int16_t>(s.playerRow);
    session.playerCol = static_cast<std::int16_t>(s.playerCol);
    // The snapshot counts moves from the level's start, the session from before it: 30 at load and
    // 12 in the snapshot give 42.
    session.moves = session.played.movesAtLoad + static_cast<std::int32_t>(s.moves);
    host.fitWindowToBoard(session.settings.tileSize);
    if (session.played.inCollection()) setCollectionStatus(session, true);
    else setMovesStatus(session);
    host.updateTitle();
    return true;
}

}  // namespace

std::uint32_t pushesInPlay(const GameSession& session) {
    std::uint32_t pushes = 0;
    for (std::size_t i = 0; i < session.history.done(); ++i) pushes += session.history.at(i).push ? 1u : 0u;
    return pushes;
}

std::optional<std::uint64_t> snapshotLevelKey(const GameSession& session) {
    const auto key = levelInPlayKey(session);
    if (!key) return std::nullopt;
    return key->content;
}

std::optional<Snapshot> snapshotInPlay(const GameSession& session, std::string name, std::uint64_t takenMs) {
    const auto key = snapshotLevelKey(session);
    if (!key) return std::nullopt;
    Snapshot s;
    s.level = *key;
    s.taken = takenMs;
    s.moves = static_cast<std::uint32_t>(std::max(0, session.played.movesOnLevel(session.moves)));
    s.pushes = pushesInPlay(session);
    s.rows = static_cast<std::uint16_t>(session.board.lastRow + 1);
    s.columns = static_cast<std::uint16_t>(session.board.lastCol + 1);
    s.playerRow = static_cast<std::uint16_t>(session.playerRow);
    s.playerCol = static_cast<std::uint16_t>(session.playerCol);
    s.squares = wordsOf(session.board);
    // The path is kept only if undoing the whole history gives the level's start. Otherwise it
    // stays empty, and restoring goes straight to putBoard.
    const auto start = positionBefore(session.board, session.playerRow, session.playerCol, session.history);
    if (start && levelContentKey(start->board) == *key) s.path = notationOf(session.history);
    s.name = snapshotName(name);
    return s;
}

bool restoreSnapshot(GameSession& session, GameHost& host, const Snapshot& snapshot) {
    // Without a level the key is empty, which compares unequal to the snapshot's key and so ends
    // here as well.
    if (snapshotLevelKey(session) != snapshot.level || !fitsBoard(session, snapshot)) return false;
    // The help taken on this level still counts, as after Restore Position: a snapshot is no way
    // round it.
    const bool helped = session.helped;
    // standsAt confirms that the replay reached the kept position; a path that ends elsewhere is
    // overridden by the kept squares.
    const bool restored =
        (!snapshot.path.empty() && replayPath(session, host, snapshot) && standsAt(session, snapshot)) ||
        putBoard(session, host, snapshot);
    session.helped = session.helped || helped;
    return restored;
}
