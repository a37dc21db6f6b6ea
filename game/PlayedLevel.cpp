#include "game/PlayedLevel.h"

#include "core/rules/CellWords.h"

std::uint64_t levelContentKey(const Board& board) {
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffset;
    auto mix = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= kPrime;
    };
    for (std::uint16_t extent : {board.lastRow, board.lastCol}) {
        mix(static_cast<std::uint8_t>(extent & 0xFF));
        mix(static_cast<std::uint8_t>(extent >> 8));
    }
    if (!board.present()) return hash;
    const std::size_t count = board.cellCount();
    for (std::size_t i = 0; i < count; ++i) mix(static_cast<std::uint8_t>(wordFromCell(board.cells[i])));
    return hash;
}
