#pragma once

#include "core/rules/Cell.h"

#include <cstdint>

// A square as one word: the level data file stores them so, and collections and content keys
// use the same bits. All other bits are ignored.
constexpr std::uint16_t CELL_BACKGROUND = 0x0001;
constexpr std::uint16_t CELL_WALL = 0x0002;
constexpr std::uint16_t CELL_CAN = 0x0004;
constexpr std::uint16_t CELL_TRASH = 0x0008;
constexpr std::uint16_t CELL_PLAYER = 0x0010;

// Largest row or column count a board may have.
constexpr std::uint16_t kMaxBoardExtent = 32767;

constexpr Cell cellFromWord(std::uint16_t word) {
    Cell cell;
    cell.background = (word & CELL_BACKGROUND) ? 1 : 0;
    cell.wall = (word & CELL_WALL) ? 1 : 0;
    cell.can = (word & CELL_CAN) ? 1 : 0;
    cell.trash = (word & CELL_TRASH) ? 1 : 0;
    cell.player = (word & CELL_PLAYER) ? 1 : 0;
    return cell;
}

constexpr std::uint16_t wordFromCell(const Cell& cell) {
    return static_cast<std::uint16_t>((cell.background ? CELL_BACKGROUND : 0) |
                                      (cell.wall ? CELL_WALL : 0) | (cell.can ? CELL_CAN : 0) |
                                      (cell.trash ? CELL_TRASH : 0) | (cell.player ? CELL_PLAYER : 0));
}
