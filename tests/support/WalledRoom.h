#pragma once

#include <string>

// A walled room of `rows` x `cols` in the text level letters, with the figure at (row, col) and a
// piece beside a can in the top left corner: big boards for the window and view tests.
inline std::string walledRoom(int rows, int cols, int row, int col) {
    std::string s;
    s.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols + 1));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const bool edge = r == 0 || c == 0 || r == rows - 1 || c == cols - 1;
            char letter = edge ? 'X' : '.';
            if (r == 1 && c == 1) letter = 'T';
            if (r == 1 && c == 3) letter = 'C';
            if (r == row && c == col) letter = 'M';
            s += letter;
        }
        s += '\n';
    }
    return s;
}
