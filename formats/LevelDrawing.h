#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A level drawn in the letters of a text level file (X T C F M B, anything else floor), plus one
// letter of our own for what those cannot draw: 'P', the player standing on a can.
struct LevelDrawing {
    std::string title;               // from a "; title" comment line before the rows, may be empty
    std::vector<std::string> rows;   // top row first; short rows are padded with floor

    std::size_t rowCount() const { return rows.size(); }
    std::size_t columnCount() const;
};

constexpr char LETTER_PLAYER_ON_CAN = 'P';

// The cell word of a letter of a drawing.
std::uint16_t wordFromLetter(char letter);
// The letter that draws a cell word; '?' for a combination no letter draws.
char letterFromWord(std::uint16_t word);

// Levels one after another, separated by blank lines. A line starting with ';' is a comment; the
// first comment of a level names it.
std::vector<LevelDrawing> parseLevelDrawings(std::string_view text);
std::string formatLevelDrawings(const std::vector<LevelDrawing>& levels);
