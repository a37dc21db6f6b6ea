/*
 * Puts one level of a collection in play. The cells are made first, then swapped in under the
 * board lock together with the player's square, the counters and the level's origin, and last the
 * host refreshes title and window.
 */
#include "game/CollectionPlay.h"

#include "game/BoardInPlay.h"
#include "game/StatusText.h"

#include <mutex>

void loadCollectionLevel(GameSession& session, GameHost& host, std::shared_ptr<const LevelCollection> collection,
                         const std::string& fileName, std::size_t index) {
    // A missing collection, an index past the end or an unplayable level changes nothing.
    if (!collection || index >= collection->levels.size() || !collection->levels[index].playable()) return;
    const CollectionLevel& level = collection->levels[index];
    // Made before the old board goes, so a failed allocation leaves the game as it was.
    CellArray cells = cellsOf(level, session.cellLimit);
    if (!cells) return;

    // Held to the end, host calls included.
    std::lock_guard lock(session.boardLock);
    session.board.cells = std::move(cells);
    session.board.lastRow = static_cast<std::uint16_t>(level.rows - 1);
    session.board.lastCol = static_cast<std::uint16_t>(level.columns - 1);
    session.saved.cells.reset();
    // Needs the new cells and extents set above, since it counts trash on them.
    boardReplaced(session);
    session.playerRow = static_cast<std::int16_t>(level.playerRow);
    session.playerCol = static_cast<std::int16_t>(level.playerCol);
    session.moves = 0;
    // The key is taken from the board just installed, so this cannot move above the swap.
    session.played = PlayedLevel{.source = LevelSource::collection,
                                 .recordKey = levelContentKey(session.board),
                                 .fileName = fileName,
                                 .collection = std::move(collection),
                                 .index = index};
    setCollectionStatus(session, false);
    host.updateTitle();
    host.fitWindowToBoard(session.settings.tileSize);
}
