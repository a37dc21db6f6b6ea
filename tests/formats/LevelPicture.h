#pragma once

#include "formats/CollectionFile.h"
#include "formats/LevelDrawing.h"

#include <string>

// A collection level drawn back in the game's letters (B background, P player on a can), rows
// joined by '\n'.
inline std::string draw(const CollectionLevel& level) {
    std::string out;
    for (int r = 0; r < level.rows; ++r) {
        if (r > 0) out += '\n';
        for (int c = 0; c < level.columns; ++c) out += letterFromWord(level.word(r, c));
    }
    return out;
}
