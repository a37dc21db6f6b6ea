/*
 * Converts levels between drawn text, rows of letters and cell words. Parsing gathers lines into
 * one current level, closed by a blank line, a comment after rows or the end of the text;
 * formatting writes that layout back. letterFromWord searches through wordFromLetter, so both
 * directions follow one mapping.
 */
#include "formats/LevelDrawing.h"

#include "core/rules/CellWords.h"
#include "core/rules/SquareLetters.h"
#include "core/text/TextLines.h"

#include <algorithm>

std::size_t LevelDrawing::columnCount() const {
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    return width;
}

std::uint16_t wordFromLetter(char letter) {
    if (letter == LETTER_PLAYER_ON_CAN) return CELL_PLAYER | CELL_CAN;
    return wordFromCell(cellFromLetter(letter));
}

char letterFromWord(std::uint16_t word) {
    constexpr char letters[] = {LETTER_WALL,   LETTER_TRASH,      LETTER_CAN,       LETTER_FILLED_CAN,
                                LETTER_PLAYER, LETTER_BACKGROUND, LETTER_PLAYER_ON_CAN, ' '};
    // Only the low five bits are compared, so 0x21 is looked up as 0x01.
    const auto flags = static_cast<std::uint16_t>(word & 0x1F);
    for (char letter : letters) {
        if (wordFromLetter(letter) == flags) return letter;
    }
    return '?';
}

std::vector<LevelDrawing> parseLevelDrawings(std::string_view text) {
    std::vector<LevelDrawing> levels;
    LevelDrawing current;
    auto finish = [&] {
        if (!current.rows.empty()) levels.push_back(std::move(current));
        // Runs even when no rows were gathered, so a title followed by a blank line is dropped,
        // not carried to the next level.
        current = LevelDrawing{};
    };
    while (!text.empty()) {
        std::string_view line = takeFirstLine(text);
        if (!line.empty() && line.front() == ';') {
            // A comment right after rows starts the next level, even without a blank line.
            if (!current.rows.empty()) finish();
            // A bare ";" leaves the title empty, so a later comment can still name the level.
            if (current.title.empty()) {
                std::string_view title = line.substr(1);
                while (!title.empty() && title.front() == ' ') title.remove_prefix(1);
                current.title = title;
            }
            continue;
        }
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            finish();
            continue;
        }
        current.rows.emplace_back(line);
    }
    finish();
    return levels;
}

std::string formatLevelDrawings(const std::vector<LevelDrawing>& levels) {
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) text += '\n';
        if (!levels[i].title.empty()) text += "; " + levels[i].title + '\n';
        for (const std::string& row : levels[i].rows) {
            // A row of floor only is drawn in dots so it does not read as the gap between levels.
            const bool blank = row.find_first_not_of(' ') == std::string::npos;
            // Three spaces become "...", which the parser keeps as a row.
            text += (blank ? std::string(row.size(), '.') : row) + '\n';
        }
    }
    return text;
}
