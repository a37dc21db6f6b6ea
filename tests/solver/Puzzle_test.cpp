#include "solver/Puzzle.h"

#include "solver/Solver.h"

#include <gtest/gtest.h>

namespace {

std::string drawn(const std::optional<Puzzle>& p) {
    return p ? drawPuzzle(*p, p->trash, p->player) : "<none>";
}

constexpr const char* kDrawn = "XXXXXXX\n"
                               "XM TF X\n"
                               "X  C  X\n"
                               "XXXXXXX\n";

TEST(Puzzle, TheThreeTextFormatsReadTheSameLevel) {
    const char* sbx = "4 7\nXXXXXXX\nXM TF X\nX  C  X\nXXXXXXX\n";
    const char* plain = "; a comment\n#######\n#@ $* #\n#  .  #\n#######\n";
    const char* drawing = "; Title\nXXXXXXX\nXM TF X\nX  C  X\nXXXXXXX\n";
    for (TextFormat f : {TextFormat::detect, TextFormat::sbx}) EXPECT_EQ(drawn(parsePuzzleText(sbx, f)), kDrawn);
    for (TextFormat f : {TextFormat::detect, TextFormat::plain}) EXPECT_EQ(drawn(parsePuzzleText(plain, f)), kDrawn);
    for (TextFormat f : {TextFormat::detect, TextFormat::drawing}) EXPECT_EQ(drawn(parsePuzzleText(drawing, f)), kDrawn);
}

TEST(Puzzle, PlayerOnACanInThePlainFormatAndInOurDrawings) {
    EXPECT_EQ(drawn(parsePuzzleText("#####\n#+$ #\n#####\n", TextFormat::plain)), "XXXXX\nXPT X\nXXXXX\n");
    EXPECT_EQ(drawn(parsePuzzleText("XXXXX\nXPT X\nXXXXX\n", TextFormat::drawing)), "XXXXX\nXPT X\nXXXXX\n");
}

TEST(Puzzle, TextLevelFilesAreReadAsTheGameReadsThem) {
    // Short rows and missing rows are floor; the SBX letters are upper case only.
    EXPECT_EQ(drawn(parsePuzzleText("3 4\nXXXX\nXMt\n", TextFormat::sbx)), "XXXX\nXM  \n    \n");
    // A row of 94 characters is followed by an empty row: the line end spills over.
    const std::string longRow = "XM" + std::string(92, 'T');
    const auto p = parsePuzzleText("3 3\n" + longRow + "\nXXX\n", TextFormat::sbx);
    EXPECT_EQ(drawn(p), "XMT\n   \nXXX\n");
    // Boards under 3 by 3 and boards without a player are refused.
    EXPECT_FALSE(parsePuzzleText("2 10\nXXXXXXXXXX\nXM TC    X\n", TextFormat::sbx));
    EXPECT_FALSE(parsePuzzleText("3 3\nXXX\nXTC\nXXX\n", TextFormat::sbx));
}

TEST(Puzzle, CellWordsFollowTheLevelDataFile) {
    // Background that is no wall is floor; trash walled in off a can can never be completed.
    const std::vector<std::uint16_t> words = {0x10, 0x08, 0x01, 0x04};
    EXPECT_EQ(drawn(puzzleFromWords(1, 4, words)), "MT C\n");
    EXPECT_EQ(solve(*puzzleFromWords(1, 4, words)).moves, 2);  // pushed over the background
    const auto walled = puzzleFromWords(1, 3, {0x10, 0x0A, 0x04});
    ASSERT_TRUE(walled);
    EXPECT_EQ(solve(*walled).status, SolveStatus::unsolvable);
    // A figure drawn on trash (on a can or not) is refused rather than searched.
    for (const std::uint16_t start : {std::uint16_t{0x18}, std::uint16_t{0x1C}}) {
        std::string error;
        EXPECT_FALSE(puzzleFromWords(1, 4, {start, 0x00, 0x08, 0x04}, &error)) << start;
        EXPECT_EQ(error, "the figure starts on trash");
    }
}

TEST(Puzzle, BoardsBeyondTheSolversSizeAreRefusedBeforeTheyAreAllocated) {
    // 3000 rows, one of them a million squares wide: rows × widest would be 3 · 10⁹ squares.
    std::string tall = "#@$.#\n" + std::string(1'000'000, '#') + "\n";
    for (int r = 0; r < 2998; ++r) tall += "#\n";
    // Within the game's board but not the solver's: 300 by 300 squares.
    std::string square = std::string(300, '#') + "\n#@$." + std::string(295, ' ') + "#\n";
    for (int r = 2; r < 299; ++r) square += "#" + std::string(298, ' ') + "#\n";
    square += std::string(300, '#') + "\n";
    const std::string wideRow = "XM TC " + std::string(70'000, ' ') + "X\n";
    struct Case {
        const char* name;
        std::string text;
        TextFormat format;
        const char* reason;
    } cases[] = {
        {"plain, 3000 rows and a line of 1,000,000", tall, TextFormat::detect, "more columns than the board's limit"},
        {"plain, 300 by 300", square, TextFormat::detect, "outside what the solver takes"},
        {"drawing, one row of 70,007 squares", wideRow, TextFormat::drawing, "outside what the solver takes"},
        {"text level header 32767 by 32767", "32767 32767\nXXX\nXMX\n", TextFormat::sbx, "outside what the solver takes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(parsePuzzleText(c.text, c.format, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The largest board still taken: 253 by 253 squares and the frame.
    std::string largest = "XM" + std::string(250, ' ') + "X\n";
    for (int r = 1; r < 253; ++r) largest += "X\n";
    EXPECT_TRUE(parsePuzzleText(largest, TextFormat::drawing));
}

TEST(Puzzle, APlainCollectionIsReadLevelByLevel) {
    const char* collection = "Title: One\n#####\n#@$.#\n#####\n\nTitle: Two\n######\n#@ $.#\n######\n";
    EXPECT_EQ(drawn(parsePuzzleText(collection, TextFormat::detect)), "XXXXX\nXMTCX\nXXXXX\n");
    EXPECT_EQ(drawn(parsePuzzleText(collection, TextFormat::plain, nullptr, 2)), "XXXXXX\nXM TCX\nXXXXXX\n");
    std::string error;
    EXPECT_FALSE(parsePuzzleText(collection, TextFormat::plain, &error, 3));
    EXPECT_EQ(error, "no level 3 (the file holds 2)");
    // A level that cannot be played beside one that can: refused with its reason, not solved.
    const char* gap = "#####\n#$ .#\n#####\n\n#####\n#@$.#\n#####\n";
    EXPECT_FALSE(parsePuzzleText(gap, TextFormat::plain, &error, 1));
    EXPECT_EQ(error, "level 1 has no player");
    EXPECT_EQ(drawn(parsePuzzleText(gap, TextFormat::plain, nullptr, 2)), "XXXXX\nXMTCX\nXXXXX\n");
}

// Several of our drawings, blank lines between them, are levels one by one, never one board.
TEST(Puzzle, AFileOfSeveralDrawingsIsReadLevelByLevel) {
    const char* drawings = "; one\nXXXXX\nXMTCX\nXXXXX\n\n; two\nXXXXXX\nXM TCX\nXXXXXX\n";
    for (TextFormat f : {TextFormat::detect, TextFormat::drawing}) {
        EXPECT_EQ(drawn(parsePuzzleText(drawings, f)), "XXXXX\nXMTCX\nXXXXX\n");
        EXPECT_EQ(drawn(parsePuzzleText(drawings, f, nullptr, 2)), "XXXXXX\nXM TCX\nXXXXXX\n");
        std::string error;
        EXPECT_FALSE(parsePuzzleText(drawings, f, &error, 3));
        EXPECT_EQ(error, "no level 3 (the file holds 2)");
    }
}

}  // namespace
