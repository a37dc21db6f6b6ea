/*
 * Draws a board as text, one character a square, after an optional title line; a board that is not
 * present gives an empty string.
 */
#include "formats/PlainLevelText.h"

std::string plainLevelText(const Board& board, int playerRow, int playerCol, std::string_view title) {
    std::string text;
    if (!board.present()) return text;
    if (!title.empty()) {
        // A line end inside the title would end the line early.
        text += "Title: ";
        for (char c : title) text += (c == '\n' || c == '\r') ? ' ' : c;
        text += '\n';
    }
    for (int r = 0; r <= board.lastRow; ++r) {
        const std::size_t start = text.size();
        for (int c = 0; c <= board.lastCol; ++c) {
            const Cell& cell = cellAt(board, r, c);
            const bool player = r == playerRow && c == playerCol;
            char letter = ' ';
            // The order decides: a wall hides whatever else the square holds, and the player hides
            // trash, so a player on trash and can gives '+'.
            if (cell.wall) letter = '#';
            else if (player) letter = cell.can ? '+' : '@';
            else if (cell.trash) letter = cell.can ? '*' : '$';
            else if (cell.can) letter = '.';
            text += letter;
        }
        while (text.size() > start && text.back() == ' ') text.pop_back();
        text += '\n';
    }
    return text;
}
