/*
 * Turns a request for a room into one editor grid, by taking the first level drawn for that shape
 * and seed and translating its letters into cell values.
 */
#include "game/GeneratedRoom.h"

#include "game/RoomGenerator.h"

#include <algorithm>

std::optional<EditorGrid> generatedRoom(const GenerateRequest& request) {
    RoomShape shape;
    shape.rows = request.rows;
    shape.columns = request.columns;
    shape.pieces = request.pieces;
    // Larger rooms take more rectangles to fill, as levelgen's defaults do for 6 × 8.
    shape.rectangles = std::max(4, request.rows * request.columns / 12);
    const std::vector<LevelDrawing> levels = levelSet(shape, request.seed, 1, 0);
    if (levels.empty() || levels.front().rows.empty()) return std::nullopt;
    const LevelDrawing& level = levels.front();
    const int rows = static_cast<int>(level.rowCount());
    const int columns = static_cast<int>(level.columnCount());
    // A drawing smaller than kMinGridExtent is filled out with cells of 0 on the right and at the
    // bottom, since its own squares go in from the top left corner.
    EditorGrid grid = EditorGrid::filled(std::max(rows, kMinGridExtent), std::max(columns, kMinGridExtent), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const std::string& row = level.rows[static_cast<std::size_t>(r)];
            // A row shorter than the column count reads as blanks past its end.
            const char letter = static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : ' ';
            grid.at(r, c) = static_cast<std::uint8_t>(wordFromLetter(letter));
        }
    return grid;
}
