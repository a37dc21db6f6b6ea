#include "formats/TextLevelFile.h"

#include "core/rules/CellWords.h"
#include "core/rules/SquareLetters.h"
#include "formats/LinePieces.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// One "%d" conversion: blanks, an optional sign, at least one digit. A number outside int fails,
// where the C library would leave the result undefined.
bool scanInt(const std::string& text, std::size_t& pos, long long& value) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    const std::size_t digitsFrom = pos;
    long long magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (pos == digitsFrom) return false;
    value = negative ? -magnitude : magnitude;
    return value >= INT_MIN && value <= INT_MAX;
}

// The header's "%d %d": rows, then columns, each taken as an unsigned 16-bit value.
bool scanCounts(const std::string& header, std::uint16_t& rows, std::uint16_t& cols) {
    std::size_t pos = 0;
    long long first = 0, second = 0;
    if (!scanInt(header, pos, first) || !scanInt(header, pos, second)) return false;
    rows = static_cast<std::uint16_t>(first);
    cols = static_cast<std::uint16_t>(second);
    return true;
}

bool usableCount(std::uint16_t count) { return count >= 3 && count <= kMaxBoardExtent; }

}  // namespace

bool readTextLevel(std::FILE* file, std::size_t cellLimit, Board& board, std::int16_t& playerRow,
                   std::int16_t& playerCol) {
    char piece[kTextRowPiece];
    const std::size_t headerLength = readLinePiece(file, piece, kTextHeaderPiece);
    if (headerLength == 0) return false;
    std::uint16_t rows = 0, cols = 0;
    if (!scanCounts(std::string(piece, headerLength), rows, cols)) return false;
    if (!usableCount(rows) || !usableCount(cols)) return false;

    board.cells = allocateCells(std::size_t{rows} * cols, cellLimit);
    if (!board.present()) return false;
    board.lastRow = static_cast<std::uint16_t>(rows - 1);
    board.lastCol = static_cast<std::uint16_t>(cols - 1);

    bool playerFound = false;
    for (int row = 0; row < rows; ++row) {
        const std::size_t length = readLinePiece(file, piece, kTextRowPiece);
        if (length == 0) break;
        // Columns past the end of the piece stay empty.
        const std::size_t width = std::min(length, std::size_t{cols});
        for (std::size_t col = 0; col < width; ++col) {
            const char letter = piece[col];
            cellAt(board, row, static_cast<int>(col)) = cellFromLetter(letter);
            if (letter == LETTER_PLAYER) {
                playerRow = static_cast<std::int16_t>(row);
                playerCol = static_cast<std::int16_t>(col);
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

