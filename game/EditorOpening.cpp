/*
 * Recovers the starting room and the name of the level in play for the editor. A playable
 * collection level is read straight from its collection; otherwise the room is taken from the
 * board and the recorded moves are undone on it. The title depends on where the level came from.
 */
#include "game/EditorOpening.h"

#include "core/rules/CellWords.h"
#include "core/text/Localised.h"

namespace {

// By MoveHistory's direction numbers: up, down, right, left.
constexpr int kRowStep[4] = {-1, 1, 0, 0};
constexpr int kColStep[4] = {0, 0, 1, -1};

}  // namespace

EditorGrid gridOfLevelInPlay(const GameSession& session) {
    const PlayedLevel& played = session.played;
    if (played.inCollection() && played.index < played.collection->levels.size()) {
        const CollectionLevel& level = played.collection->levels[played.index];
        if (level.playable()) return gridFromLevel(level);
    }
    EditorGrid grid = gridFromBoard(session.board, session.playerRow, session.playerCol);
    if (!session.board.present()) return grid;
    // The moves taken back one by one, newest first, on the room's own words.
    int row = session.playerRow, col = session.playerCol;
    for (std::size_t i = session.history.done(); i > 0; --i) {
        const MoveHistory::Move move = session.history.at(i - 1);
        // After a move right (direction 2) to column 5, the figure came from column 4, and a piece
        // it pushed now lies in column 6.
        const int fromRow = row - kRowStep[move.direction], fromCol = col - kColStep[move.direction];
        // A move that would lead back out of the room ends the undoing; what was undone so far
        // stays.
        if (!grid.inside(fromRow, fromCol)) break;
        grid.at(row, col) &= static_cast<std::uint8_t>(~CELL_PLAYER);
        if (move.push) {
            const int pieceRow = row + kRowStep[move.direction], pieceCol = col + kColStep[move.direction];
            if (grid.inside(pieceRow, pieceCol)) grid.at(pieceRow, pieceCol) &= static_cast<std::uint8_t>(~CELL_TRASH);
            // The piece returns to the square the figure is leaving. Cans have their own bit, so
            // they stay put.
            grid.at(row, col) |= CELL_TRASH;
        }
        grid.at(fromRow, fromCol) |= CELL_PLAYER;
        row = fromRow;
        col = fromCol;
    }
    return grid;
}

std::string titleOfLevelInPlay(const GameSession& session) {
    const PlayedLevel& played = session.played;
    switch (played.source) {
        case LevelSource::builtIn:
            return formatted(localisedFormat("LevelSharing", "Scrubbix level %lu"), static_cast<unsigned long>(session.level + 1));
        case LevelSource::textFile: return played.fileName;
        case LevelSource::collection:
            if (played.inCollection() && played.index < played.collection->levels.size()) return played.collection->levels[played.index].title;
            return played.fileName;
    }
    return {};
}
