/*
 * Converts between rooms drawn as text and the cell words of an EditorGrid. roomOf splits a
 * drawing into rows and maps each letter through editorWord; drawingOf goes back through
 * editorLetter. A rectangular drawing in the listed letters survives the round trip, while a short
 * row comes back with trailing spaces.
 */
#pragma once

#include "core/rules/CellWords.h"
#include "game/EditorGrid.h"

#include <string>
#include <vector>

// Rooms drawn in the plain letters: '#' wall, ' ' floor, '$' trash, '.' can, '*' trash on a
// can, '@' figure, '+' figure on a can, '~' outside. Rows one a line; short rows padded with floor.
inline std::uint8_t editorWord(char letter) {
    switch (letter) {
        case '#': return CELL_WALL;
        case '$': return CELL_TRASH;
        case '.': return CELL_CAN;
        case '*': return CELL_TRASH | CELL_CAN;
        case '@': return CELL_PLAYER;
        case '+': return CELL_PLAYER | CELL_CAN;
        case '~': return CELL_BACKGROUND;
        // Any other letter, a mistyped one included, becomes floor without an error.
        default: return 0;
    }
}

inline char editorLetter(std::uint8_t word) {
    switch (word) {
        case CELL_WALL: return '#';
        case CELL_TRASH: return '$';
        case CELL_CAN: return '.';
        case CELL_TRASH | CELL_CAN: return '*';
        case CELL_PLAYER: return '@';
        case CELL_PLAYER | CELL_CAN: return '+';
        case CELL_BACKGROUND: return '~';
        case 0: return ' ';
        // A word without a letter of its own; editorWord would read the '?' back as floor.
        default: return '?';
    }
}

inline EditorGrid roomOf(const std::string& drawing) {
    std::vector<std::string> rows;
    std::size_t at = 0;
    // With <=, text after the last '\n' counts as a row even when empty: "#\n" gives two rows, "#"
    // and "", then at becomes 3, past the size of 2, and the loop ends.
    while (at <= drawing.size()) {
        const std::size_t end = std::min(drawing.find('\n', at), drawing.size());
        rows.push_back(drawing.substr(at, end - at));
        at = end + 1;
    }
    std::size_t columns = 0;
    for (const std::string& r : rows) columns = std::max(columns, r.size());
    EditorGrid grid = EditorGrid::filled(static_cast<int>(rows.size()), static_cast<int>(columns), 0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid.at(static_cast<int>(r), static_cast<int>(c)) = editorWord(rows[r][c]);
    return grid;
}

inline std::string drawingOf(const EditorGrid& grid) {
    std::string out;
    for (int r = 0; r < grid.rows; ++r) {
        if (r > 0) out += '\n';
        for (int c = 0; c < grid.columns; ++c) out += editorLetter(grid.at(r, c));
    }
    return out;
}
