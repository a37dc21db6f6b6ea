/*
 * Both overloads run the same 64-bit hash over the same byte sequence, first the last row and last
 * column, then one byte per cell, so a board and the stored words of one level meet at the same
 * key.
 */
#include "game/PlayedLevel.h"

#include "core/rules/CellWords.h"

namespace {

constexpr std::uint64_t kOffset = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

void mix(std::uint64_t& hash, std::uint8_t byte) {
    hash ^= byte;
    hash *= kPrime;
}

// Each extent goes in low byte first, whatever the machine's byte order: 300 is mixed as 44, then
// 1.
std::uint64_t extentsKey(std::uint16_t lastRow, std::uint16_t lastCol) {
    std::uint64_t hash = kOffset;
    for (std::uint16_t extent : {lastRow, lastCol}) {
        mix(hash, static_cast<std::uint8_t>(extent & 0xFF));
        mix(hash, static_cast<std::uint8_t>(extent >> 8));
    }
    return hash;
}

}  // namespace

std::uint64_t levelContentKey(const Board& board) {
    std::uint64_t hash = extentsKey(board.lastRow, board.lastCol);
    if (!board.present()) return hash;
    const std::size_t count = board.cellCount();
    for (std::size_t i = 0; i < count; ++i) mix(hash, static_cast<std::uint8_t>(wordFromCell(board.cells[i])));
    return hash;
}

std::uint64_t levelContentKey(std::uint16_t rows, std::uint16_t columns, const std::uint8_t* words) {
    std::uint64_t hash = extentsKey(static_cast<std::uint16_t>(rows - 1), static_cast<std::uint16_t>(columns - 1));
    const std::size_t count = static_cast<std::size_t>(rows) * columns;
    // The trip through a cell and back gives a word the same form it would have if read from a
    // loaded board.
    for (std::size_t i = 0; i < count; ++i) mix(hash, static_cast<std::uint8_t>(wordFromCell(cellFromWord(words[i]))));
    return hash;
}
