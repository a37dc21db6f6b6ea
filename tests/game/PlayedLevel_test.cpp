#include "game/PlayedLevel.h"

#include "core/rules/CellWords.h"
#include "formats/LevelDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A board from rows of letters, all of one width.
Board boardOf(const std::vector<std::string>& rows) {
    Board board;
    board.lastRow = static_cast<std::uint16_t>(rows.size() - 1);
    board.lastCol = static_cast<std::uint16_t>(rows.front().size() - 1);
    board.cells = allocateCells(board.cellCount());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            cellAt(board, static_cast<int>(r), static_cast<int>(c)) = cellFromWord(wordFromLetter(rows[r][c]));
    return board;
}

TEST(PlayedLevel, ContentKeysStayTheSameFromBuildToBuild) {
    // The record file holds these keys, so every build must give them: FNV-1a over the last row and
    // the last column (two bytes each, low first), then one byte per square, its word's flags.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::uint64_t key;
    };
    const Case cases[] = {
        {"a corridor", {"XXXXX", "XMTCX", "XXXXX"}, 0x078f9adc5a4e1e65ull},
        {"background, floor and both kinds of can", {"BXXXB", "XPFTX", "X   X", "XXXXX"}, 0x8a76e70c937b3edeull},
        {"more than 256 columns", {std::string(300, 'X'), "MTC" + std::string(297, 'X')}, 0x3963a8ceef38a396ull},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelContentKey(boardOf(c.rows)), c.key) << c.name << std::hex << ": 0x" << levelContentKey(boardOf(c.rows));
    }
}

}  // namespace
