#pragma once

#include <string>
#include <vector>

// Level k of a generated collection, as plain text with its title: a walled 20 x 20 room with a
// few inner walls and six pieces, placed by k so that no two levels are alike.
inline std::string roomLevel(int k) {
    constexpr int kSide = 20;
    std::vector<std::string> rows(kSide, std::string(kSide, ' '));
    for (int i = 0; i < kSide; ++i) rows[0][i] = rows[kSide - 1][i] = rows[i][0] = rows[i][kSide - 1] = '#';
    for (int i = 4; i < 16; ++i) rows[6][i] = rows[13][(i + k) % 14 + 3] = '#';
    for (int p = 0; p < 6; ++p) {
        rows[3 + p][3 + (k + p * 3) % 14] = '$';
        rows[15 + p % 3][2 + (k * 7 + p * 5) % 16] = '.';
    }
    rows[10][10] = '@';
    std::string text = "Title: Room " + std::to_string(k + 1) + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text + "\n";
}
