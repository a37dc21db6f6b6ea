/*
 * Checks the text form of levels and the binary level file against each other. Drawings are parsed
 * into titles and rows, turned into records of cell words, encoded to bytes, then decoded and
 * printed again. The binary test compares single bytes at fixed positions, so a change of layout
 * fails even if encoder and decoder still agree.
 */
#include "formats/LevelDataWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelDrawings, ParseLevelsSeparatedByBlankLinesWithTheirTitles) {
    const auto levels = parseLevelDrawings(
        "; First steps\n"
        "; (a second comment is not the title)\n"
        "XXXX\n"
        "XMTC\n"
        "\n"
        "; Two\r\n"
        "BXXX\r\n"
        "BXMF\r\n");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].title, "First steps");
    EXPECT_EQ(levels[0].rows, (std::vector<std::string>{"XXXX", "XMTC"}));
    EXPECT_EQ(levels[1].title, "Two");
    EXPECT_EQ(levels[1].rows, (std::vector<std::string>{"BXXX", "BXMF"}));
}

TEST(LevelDrawings, LettersAndCellWordsMapBothWays) {
    const std::pair<char, std::uint16_t> letters[] = {
        {'X', 0x02}, {'T', 0x08}, {'C', 0x04}, {'F', 0x0C}, {'M', 0x10}, {'B', 0x01}, {'P', 0x14}, {' ', 0x00},
    };
    // Each letter goes through both functions, so no two letters in the table can share a word.
    for (const auto& [letter, word] : letters) {
        EXPECT_EQ(wordFromLetter(letter), word) << letter;
        EXPECT_EQ(letterFromWord(word), letter) << letter;
    }
    EXPECT_EQ(wordFromLetter('.'), 0);
    EXPECT_EQ(wordFromLetter('x'), 0) << "lower case is floor";
    EXPECT_EQ(letterFromWord(0x0102), 'X') << "bits above the flags are ignored";
    EXPECT_EQ(letterFromWord(0x0003), '?') << "wall and background at once has no letter";
}

TEST(LevelDataFile, BuildsTheTableAndRecordsAndReadsThemBack) {
    const auto drawings = parseLevelDrawings("XXX\nXMX\nXXX\n\nMTC\n");
    std::vector<LevelRecord> records;
    for (const auto& d : drawings) records.push_back(recordFromDrawing(d));
    // The version is stored lowest byte first, so 0x01020304 puts 0x04 at byte 0.
    const auto bytes = encodeLevelDataFile(records, 0x01020304);

    ASSERT_GE(bytes.size(), 4u + 200u);
    EXPECT_EQ(bytes[0], 0x04);
    // Level 0 right after the table, level 1 after its 8 header bytes and 9 cell words.
    EXPECT_EQ(bytes[4], 204);
    EXPECT_EQ(bytes[8], 204 + 8 + 18);
    EXPECT_EQ(bytes[204], 3);       // rows
    EXPECT_EQ(bytes[208], 3);       // columns
    // Cell words start at 212 and take two bytes each; the middle of 3 x 3 is word 4, hence byte
    // 212 + 8.
    EXPECT_EQ(bytes[212 + 8], 0x10);  // the player word in the middle

    const auto levels = decodeLevelDataFile(bytes);
    ASSERT_TRUE(levels[0] && levels[1]);
    EXPECT_FALSE(levels[2]) << "absent levels point past the end";
    EXPECT_EQ(drawingFromRecord(*levels[1]).rows, (std::vector<std::string>{"MTC"}));
    EXPECT_EQ(formatLevelDrawings({drawingFromRecord(*levels[0])}), "XXX\nXMX\nXXX\n");
}

TEST(LevelDrawings, ShortRowsArePaddedWithFloorAndFloorRowsPrintAsDots) {
    LevelDrawing d;
    d.rows = {"XXXX", "XM", "X"};
    const LevelRecord record = recordFromDrawing(d);
    EXPECT_EQ(record.columns, 4u);
    EXPECT_EQ(record.words.size(), 12u);
    LevelDrawing floor;
    floor.rows = {"M  ", "   "};
    // Printed as spaces, the second row would look like the blank line that separates levels; dots
    // read back as floor.
    EXPECT_EQ(formatLevelDrawings({floor}), "M  \n...\n");
    EXPECT_EQ(parseLevelDrawings(formatLevelDrawings({floor})).size(), 1u);
}

}  // namespace
