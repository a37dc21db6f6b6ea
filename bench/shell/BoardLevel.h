#pragma once

#include <string>

// A 20 x 16 board with a corridor for walking to and fro, trash, cans and filled cans.
inline std::string largeLevel() {
    std::string s;
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 20; ++c) {
            const bool edge = r == 0 || r == 15 || c == 0 || c == 19;
            char ch = edge ? 'X' : '.';
            if (r == 8 && c == 9) ch = 'M';
            if (r == 3 && c == 3) ch = 'T';
            if (r == 12 && c == 15) ch = 'C';
            if (r == 5 && (c % 4) == 1) ch = 'F';
            if (r == 10 && c > 2 && c < 17) ch = 'T';
            if (r == 11 && c > 2 && c < 17) ch = 'C';
            s += ch;
        }
        s += '\n';
    }
    return s;
}
