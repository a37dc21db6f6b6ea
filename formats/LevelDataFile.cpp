/*
 * Reads one level out of the level data file. The file starts with a header word and a table of
 * record offsets; a record is a row count, a column count and then 16-bit cell words, row by row.
 * readLevelRecord follows that path with the file position carried from step to step, and checks
 * the counts and the file's length before it allocates the board.
 */
#include "formats/LevelDataFile.h"
#include "core/rules/CellWords.h"

#include <algorithm>

namespace {

bool readBytes(std::FILE* file, unsigned char* bytes, std::size_t count) {
    return file != nullptr && std::fread(bytes, 1, count, file) == count;
}

// Puts the bytes together lowest first, whatever the machine's own order: 2C 01 00 00 gives 300.
bool readU32(std::FILE* file, std::uint32_t& value) {
    unsigned char b[4];
    if (!readBytes(file, b, 4)) return false;
    value = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
            std::uint32_t{b[3]} << 24;
    return true;
}

bool seekTo(std::FILE* file, std::uint32_t offset) {
    return file != nullptr && std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
}

// Whether the file holds a whole record of `cells` cell words at `recordOffset`. Checked before the
// cells are allocated: a short file claiming a big board would cost the allocation for nothing.
bool recordFits(std::FILE* file, std::uint32_t recordOffset, std::size_t cells) {
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file);
    if (size < 0) return false;
    // Summed in 64 bits so that it cannot wrap. A board of 100 cells at offset 1000 ends at 1000 +
    // 8 + 200 = 1208.
    const std::uint64_t end = std::uint64_t{recordOffset} + 8 + 2 * std::uint64_t{cells};
    const auto cellsAt = static_cast<long>(std::uint64_t{recordOffset} + 8);
    // Measuring the length moved the position to the end, so it is put back on the first cell,
    // where the caller reads on.
    return end <= static_cast<std::uint64_t>(size) && std::fseek(file, cellsAt, SEEK_SET) == 0;
}

}  // namespace

bool readLevelRecord(std::FILE* file, std::uint16_t level, std::size_t cellLimit, Board& board,
                     std::int16_t& playerRow, std::int16_t& playerCol) {
    std::uint32_t header = 0, recordOffset = 0, rowWord = 0, colWord = 0;
    // The header only has to be there; its value is not checked.
    if (!seekTo(file, 0) || !readU32(file, header)) return false;
    if (level >= kLevelCount) return false;
    if (!seekTo(file, 4 + 4 * std::uint32_t{level}) || !readU32(file, recordOffset)) return false;
    if (!seekTo(file, recordOffset) || !readU32(file, rowWord) || !readU32(file, colWord)) return false;

    // Only the low 16 bits count: 0x00010010 means 16 rows.
    const auto rows = static_cast<std::uint16_t>(rowWord);
    const auto cols = static_cast<std::uint16_t>(colWord);
    if (rows == 0 || cols == 0 || rows > kMaxBoardExtent || cols > kMaxBoardExtent) return false;
    if (!recordFits(file, recordOffset, std::size_t{rows} * cols)) return false;

    board.cells = allocateCells(std::size_t{rows} * cols, cellLimit);
    if (!board.present()) return false;
    // The board keeps last indexes rather than counts, which is why zero counts must be refused
    // above.
    board.lastRow = static_cast<std::uint16_t>(rows - 1);
    board.lastCol = static_cast<std::uint16_t>(cols - 1);

    bool playerFound = false;
    constexpr std::size_t kChunkWords = 4096;
    unsigned char chunk[kChunkWords * 2];
    const std::size_t total = board.cellCount();
    for (std::size_t done = 0; done < total;) {
        const std::size_t words = std::min(kChunkWords, total - done);
        if (!readBytes(file, chunk, words * 2)) {
            board.cells.reset();
            return false;
        }
        for (std::size_t i = 0; i < words; ++i, ++done) {
            const auto word = static_cast<std::uint16_t>(chunk[2 * i] | chunk[2 * i + 1] << 8);
            board.cells[done] = cellFromWord(word);
            if (word & CELL_PLAYER) {
                // Cells run row by row: cell 37 on a board 16 wide is row 2, column 5. With
                // several player squares the last one counts.
                playerRow = static_cast<std::int16_t>(done / cols);
                playerCol = static_cast<std::int16_t>(done % cols);
                playerFound = true;
            }
        }
    }
    if (!playerFound) {
        // Moves must never start outside the board, so a level without a player is refused.
        board.cells.reset();
        return false;
    }
    return true;
}
