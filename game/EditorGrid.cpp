/*
 * Builds, reshapes and converts rooms held as row-major cell words. Reshaping leaves its input
 * alone and fills a new grid, asking for each new square which old one lands there. Other
 * functions carry a room in from a board or a collection level, and out to a board or to the
 * solver's puzzle. rows, columns and words must agree throughout, since at() indexes without
 * checking.
 */
#include "game/EditorGrid.h"

#include "core/rules/CellWords.h"

#include <algorithm>

namespace {

// What an edge row or column may hold to be trimmed away.
bool empty(std::uint8_t word) { return (word & ~CELL_BACKGROUND) == 0; }

// Both extents are bounded first, so a negative one is refused before the product is formed in
// std::size_t.
bool fits(int rows, int columns) {
    return rows >= kMinGridExtent && columns >= kMinGridExtent && rows <= kMaxGridExtent && columns <= kMaxGridExtent &&
           static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns) <= kMaxGridSquares;
}

}  // namespace

EditorGrid EditorGrid::filled(int rows, int columns, std::uint8_t word) {
    EditorGrid grid;
    grid.rows = rows;
    grid.columns = columns;
    grid.words.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), word);
    return grid;
}

EditorGrid EditorGrid::walledRoom(int rows, int columns) {
    EditorGrid grid = filled(rows, columns, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (r == 0 || c == 0 || r == rows - 1 || c == columns - 1) grid.at(r, c) = CELL_WALL;
    return grid;
}

std::uint8_t paintedWord(EditorTool tool, std::uint8_t old) {
    // Only the trash and figure tools keep the can; the can tool replaces whatever stood on the
    // square, a figure included.
    const std::uint8_t can = old & CELL_CAN;
    switch (tool) {
        case EditorTool::wall: return CELL_WALL;
        case EditorTool::floor: return 0;
        case EditorTool::trash: return static_cast<std::uint8_t>(CELL_TRASH | can);
        case EditorTool::can: return CELL_CAN;
        case EditorTool::trashOnCan: return CELL_TRASH | CELL_CAN;
        case EditorTool::figure: return static_cast<std::uint8_t>(CELL_PLAYER | can);
        case EditorTool::outside: return CELL_BACKGROUND;
    }
    return old;
}

std::optional<EditorGrid> resized(const EditorGrid& grid, GridEdge edge, int delta) {
    const bool rowsChange = edge == GridEdge::top || edge == GridEdge::bottom;
    const int rows = grid.rows + (rowsChange ? delta : 0);
    const int columns = grid.columns + (rowsChange ? 0 : delta);
    if (delta == 0 || !fits(rows, columns)) return std::nullopt;
    EditorGrid out = EditorGrid::filled(rows, columns, CELL_BACKGROUND);
    // Only a change at the top or left moves the old squares. Adding 2 rows at the top gives shift
    // 2, so new row 2 reads old row 0; taking 1 away gives -1, so new row 0 reads old row 1.
    const int rowShift = edge == GridEdge::top ? delta : 0;
    const int colShift = edge == GridEdge::left ? delta : 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (grid.inside(r - rowShift, c - colShift)) out.at(r, c) = grid.at(r - rowShift, c - colShift);
    return out;
}

EditorGrid trimmed(const EditorGrid& grid) {
    auto rowEmpty = [&](int r) {
        for (int c = 0; c < grid.columns; ++c)
            if (!empty(grid.at(r, c))) return false;
        return true;
    };
    auto columnEmpty = [&](int c, int top, int bottom) {
        for (int r = top; r <= bottom; ++r)
            if (!empty(grid.at(r, c))) return false;
        return true;
    };
    int top = 0, bottom = grid.rows - 1;
    while (top <= bottom && rowEmpty(top)) ++top;
    while (bottom >= top && rowEmpty(bottom)) --bottom;
    // Every row was empty, so the room comes back whole rather than shrunk to nothing.
    if (top > bottom) return grid;
    // Columns are judged only between top and bottom, as the rows beyond are empty already.
    int left = 0, right = grid.columns - 1;
    while (left <= right && columnEmpty(left, top, bottom)) ++left;
    while (right >= left && columnEmpty(right, top, bottom)) --right;
    // A room never gets smaller than the formats take; what is kept stays at the top left.
    const int rows = std::max(kMinGridExtent, bottom - top + 1);
    const int columns = std::max(kMinGridExtent, right - left + 1);
    EditorGrid out = EditorGrid::filled(rows, columns, CELL_BACKGROUND);
    // The new room can be larger than what is kept: content one column wide still gives 3 columns,
    // and the two past right stay outside squares.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (grid.inside(top + r, left + c) && top + r <= bottom && left + c <= right) out.at(r, c) = grid.at(top + r, left + c);
    return out;
}

EditorGrid mirrored(const EditorGrid& grid, bool acrossColumns) {
    EditorGrid out = grid;
    // With 5 columns swapped, column 0 takes old column 4 and column 2 stays.
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            out.at(r, c) = acrossColumns ? grid.at(r, grid.columns - 1 - c) : grid.at(grid.rows - 1 - r, c);
    return out;
}

EditorGrid rotated(const EditorGrid& grid, bool clockwise) {
    // Rows and columns trade places. Turning 2 rows of 3 columns clockwise gives 3 rows of 2: new
    // (0, 0) reads old (1, 0), and new (2, 0) reads old (1, 2).
    EditorGrid out = EditorGrid::filled(grid.columns, grid.rows, 0);
    for (int r = 0; r < out.rows; ++r)
        for (int c = 0; c < out.columns; ++c)
            out.at(r, c) = clockwise ? grid.at(grid.rows - 1 - c, r) : grid.at(c, grid.columns - 1 - r);
    return out;
}

EditorGrid gridFromBoard(const Board& board, int playerRow, int playerCol) {
    if (!board.present()) return EditorGrid::walledRoom(kMinGridExtent, kMinGridExtent);
    EditorGrid grid = EditorGrid::filled(board.lastRow + 1, board.lastCol + 1, 0);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            // The figure's bit comes from playerRow and playerCol alone, so a mark in the cell
            // cannot yield a second figure.
            std::uint16_t word = wordFromCell(cellAt(board, r, c)) & ~CELL_PLAYER;
            if (r == playerRow && c == playerCol) word |= CELL_PLAYER;
            grid.at(r, c) = static_cast<std::uint8_t>(word);
        }
    return grid;
}

EditorGrid gridFromLevel(const CollectionLevel& level) {
    EditorGrid grid;
    grid.rows = level.rows;
    grid.columns = level.columns;
    // Copied as they are, so the level's squares must number rows times columns.
    grid.words = level.squares;
    return grid;
}

Board boardFromGrid(const EditorGrid& grid, std::size_t cellLimit) {
    Board board;
    board.cells = allocateCells(grid.words.size(), cellLimit);
    if (!board.present()) return board;
    board.lastRow = static_cast<std::uint16_t>(grid.rows - 1);
    board.lastCol = static_cast<std::uint16_t>(grid.columns - 1);
    for (std::size_t i = 0; i < grid.words.size(); ++i) board.cells[i] = cellFromWord(grid.words[i]);
    return board;
}

bool solverTakes(const EditorGrid& grid) {
    // One more square is counted on each side: a room of 10 by 20 is measured as 12 by 22, or 264
    // squares.
    return static_cast<std::size_t>(grid.rows + 2) * static_cast<std::size_t>(grid.columns + 2) <= kMaxPuzzleSquares;
}

std::optional<Puzzle> puzzleFromGrid(const EditorGrid& grid) {
    if (!solverTakes(grid)) return std::nullopt;
    if (std::count_if(grid.words.begin(), grid.words.end(), [](std::uint8_t w) { return (w & CELL_PLAYER) != 0; }) != 1)
        return std::nullopt;
    // puzzleFromWords is given 16-bit words, so the bytes are widened here.
    const std::vector<std::uint16_t> words(grid.words.begin(), grid.words.end());
    return puzzleFromWords(grid.rows, grid.columns, words);
}

std::optional<std::pair<int, int>> figureOf(const EditorGrid& grid) {
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            if (grid.at(r, c) & CELL_PLAYER) return std::pair{r, c};
    return std::nullopt;
}
