#pragma once

#include "core/rules/Board.h"
#include "formats/CollectionFile.h"
#include "solver/Puzzle.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the editor's palette lays on a square.
enum class EditorTool : std::uint8_t { wall, floor, trash, can, trashOnCan, figure, outside };

enum class GridEdge : std::uint8_t { top, bottom, left, right };

// The room being edited: cell words (CELL_* of the level data file), row-major. Floor is 0; the
// figure is CELL_PLAYER, on a can with CELL_CAN beside it.
struct EditorGrid {
    int rows = 0;
    int columns = 0;
    std::vector<std::uint8_t> words;

    static EditorGrid filled(int rows, int columns, std::uint8_t word);
    // A room of `rows` × `columns` squares, walls all round, floor inside.
    static EditorGrid walledRoom(int rows, int columns);

    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows && col < columns; }
    std::size_t index(int row, int col) const { return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col); }
    std::uint8_t at(int row, int col) const { return words[index(row, col)]; }
    std::uint8_t& at(int row, int col) { return words[index(row, col)]; }
    bool operator==(const EditorGrid&) const = default;
};

// Fewest and most rows or columns a room may have: what the text level file accepts, and what
// a board holds.
constexpr int kMinGridExtent = 3;
constexpr int kMaxGridExtent = 32767;
// The most squares a room may have: what the game can hold in play.
constexpr std::size_t kMaxGridSquares = kMaxCells;

// The word a tool leaves on a square holding `old`: a figure keeps the can it stands on, and
// so does a piece laid on a can by the trash tool.
std::uint8_t paintedWord(EditorTool tool, std::uint8_t old);

// `delta` rows or columns added (above 0, as outside squares) or taken away (below 0) at `edge`;
// nothing when the result would be smaller or larger than the limits.
std::optional<EditorGrid> resized(const EditorGrid& grid, GridEdge edge, int delta);
// The room without the rows and columns at its edges that hold nothing but floor and outside.
EditorGrid trimmed(const EditorGrid& grid);
// Left and right swapped (`acrossColumns`), or top and bottom.
EditorGrid mirrored(const EditorGrid& grid, bool acrossColumns);
// Turned a quarter, clockwise or counter-clockwise.
EditorGrid rotated(const EditorGrid& grid, bool clockwise);

// The board in play (its figure at playerRow, playerCol) as a room; floor outside the walls
// stays as the board has it.
EditorGrid gridFromBoard(const Board& board, int playerRow, int playerCol);
EditorGrid gridFromLevel(const CollectionLevel& level);
// A fresh board of the room's squares, or an empty one when it cannot be allocated.
Board boardFromGrid(const EditorGrid& grid, std::size_t cellLimit = kMaxCells);
// The room as the solver sees it; nothing without exactly one figure or beyond its size.
std::optional<Puzzle> puzzleFromGrid(const EditorGrid& grid);
// Whether the solver takes a room this large at all.
bool solverTakes(const EditorGrid& grid);
// Where the figure stands, or nothing when there is none; the first in row-major order.
std::optional<std::pair<int, int>> figureOf(const EditorGrid& grid);
