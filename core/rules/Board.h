#pragma once

#include "core/rules/CellArray.h"

#include <cstddef>
#include <cstdint>

// The grid of one level. Dimensions are highest indices, not counts; null cells means no board.
struct Board {
    std::uint16_t lastRow = 0;
    std::uint16_t lastCol = 0;
    CellArray cells;

    bool present() const { return cells != nullptr; }
    std::size_t cellCount() const { return (std::size_t{lastRow} + 1) * (std::size_t{lastCol} + 1); }
};

// The square at (row, col); unchecked: callers keep both within the board and only call with a board.
inline Cell& cellAt(Board& board, int row, int col) {
    return board.cells[static_cast<std::size_t>(row) * (std::size_t{board.lastCol} + 1) +
                       static_cast<std::size_t>(col)];
}
inline const Cell& cellAt(const Board& board, int row, int col) {
    return board.cells[static_cast<std::size_t>(row) * (std::size_t{board.lastCol} + 1) +
                       static_cast<std::size_t>(col)];
}
