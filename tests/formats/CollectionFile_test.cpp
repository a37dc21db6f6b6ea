#include "formats/CollectionFile.h"

#include "formats/LevelDrawing.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

// The level drawn back in the game's letters (B background, P player on a can), rows joined by '\n'.
std::string draw(const CollectionLevel& level) {
    std::string out;
    for (int r = 0; r < level.rows; ++r) {
        if (r > 0) out += '\n';
        for (int c = 0; c < level.columns; ++c) out += letterFromWord(level.word(r, c));
    }
    return out;
}

const CollectionLevel& onlyLevel(const CollectionRead& read) {
    EXPECT_EQ(read.reason, "");
    EXPECT_TRUE(read.collection.has_value());
    EXPECT_EQ(read.collection->levels.size(), 1u);
    return read.collection->levels.at(0);
}

std::string lines(std::size_t count, const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += line + "\n";
    return out;
}

TEST(CollectionFile, SquaresBecomeTheGamesSquares) {
    struct Case {
        const char* name;
        std::string text;
        std::string board;
        std::uint32_t pieces;
    };
    const Case cases[] = {
        {"every square letter", "#######\n#@$. *#\n#######\n", "XXXXXXX\nXMTC FX\nXXXXXXX", 2},
        {"player on a goal", "#####\n#+$ #\n#####\n", "XXXXX\nXPT X\nXXXXX", 1},
        {"space, '-' and '_' are floor", "######\n#@-_$#\n#.   #\n######\n", "XXXXXX\nXM  TX\nXC   X\nXXXXXX", 1},
        {"short rows are padded; floor outside the walls is background, inside stays floor",
         " ###\n##@##\n#$. #\n#####\n", "BXXXB\nXXMXX\nXTC X\nXXXXX", 1},
        {"floor reached from the edge round the walls is background",
         "  #### \n###  ##\n#@$ .#\n######\n", "BBXXXXB\nXXX  XX\nXMT CXB\nXXXXXXB", 1},
        {"DOS line ends and trailing blanks draw nothing", "#####\r\n#@$.#   \r\n#####\r\n", "XXXXX\nXMTCX\nXXXXX", 1},
        {"no line end after the last row", "#####\n#@*$.#\n######", "XXXXXB\nXMFTCX\nXXXXXX", 2},
    };
    for (const Case& c : cases) {
        const CollectionRead read = parseCollection(c.text);
        ASSERT_TRUE(read.collection) << c.name << ": " << read.reason;
        const CollectionLevel& level = onlyLevel(read);
        EXPECT_EQ(draw(level), c.board) << c.name;
        EXPECT_EQ(level.pieces, c.pieces) << c.name;
    }
}

TEST(CollectionFile, ThePlayersSquareAndTheCellsForTheBoard) {
    const CollectionRead read = parseCollection("#####\n#$. #\n# +$#\n# . #\n#####\n");
    const CollectionLevel& level = onlyLevel(read);
    EXPECT_EQ(level.rows, 5);
    EXPECT_EQ(level.columns, 5);
    EXPECT_EQ(level.playerRow, 2);
    EXPECT_EQ(level.playerCol, 2);
    const CellArray cells = cellsOf(level);
    ASSERT_TRUE(cells);
    const Cell& player = cells[2 * 5 + 2];
    EXPECT_EQ(player.player, 1);
    EXPECT_EQ(player.can, 1);
    EXPECT_EQ(cellsOf(level, 24), nullptr);  // more than the limit allows
}

TEST(CollectionFile, LevelsAreSeparatedAndNamed) {
    const std::string text =
        "; Our own collection\n"   // file heading: the nearer comment below names level 1
        "\n"
        "; First\n"
        "#####\n#@$.#\n#####\n"
        "\n"
        "#####\n#.$@#\n#####\n"
        "Title: Second\n"          // below its level, apart from the next: names the level above
        "Author: somebody\n"
        "\n\n"
        "Title: Third\n"
        ";  a remark  \n"
        "#####\n#@*.#\n#.$ #\n#####\n"
        "; Fourth\n"               // between two levels without blank lines: names the one below
        "#####\n#@$.#\n#####\n"
        "\n"
        "#####\n#.$@#\n#####\n"     // nothing names it
        "\n"
        "; Sixth\n"
        "Title: Sixth by title\n"  // a title beats a comment
        "#####\n#@$.#\n#####\n"
        "; trailing remark\n";
    const CollectionRead read = parseCollection(text);
    ASSERT_TRUE(read.collection) << read.reason;
    std::vector<std::string> titles;
    for (const CollectionLevel& level : read.collection->levels) titles.push_back(level.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"First", "Second", "Third", "Fourth", "", "Sixth by title"}));
    EXPECT_EQ(draw(read.collection->levels[2]), "XXXXX\nXMFCX\nXCT X\nXXXXX");
}

TEST(CollectionFile, APieceAlreadyOnAGoalOutOfTheFiguresReachStillOpens) {
    // Nothing there ever needs a push, so the walled-off pocket does not make the level unsolvable.
    const CollectionRead read = parseCollection("#######\n#@$.#*#\n#######\n");
    ASSERT_TRUE(read.collection) << read.reason;
    const CollectionLevel& level = onlyLevel(read);
    EXPECT_EQ(draw(level), "XXXXXXX\nXMTCXFX\nXXXXXXX");
    EXPECT_EQ(level.pieces, 2u);
}

TEST(CollectionFile, AnEmptyTitleLeavesTheLevelToItsComment) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string level = "#####\n#@$.#\n#####\n";
    const Case cases[] = {
        {"empty title before the comment", "Title:\n; Pocket\n" + level},
        {"blank title after the comment", "; Pocket\ntitle:   \n" + level},
        {"empty title below the level, comment above", "; Pocket\n" + level + "Title:\n"},
    };
    for (const Case& c : cases) {
        const CollectionRead read = parseCollection(c.text);
        ASSERT_TRUE(read.collection) << c.name << ": " << read.reason;
        EXPECT_EQ(onlyLevel(read).title, "Pocket") << c.name;
    }
}

TEST(CollectionFile, RefusalsNameTheReason) {
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    const std::string good = "#####\n#@$.#\n#####\n\n";
    const Case cases[] = {
        {"empty text", "", "it holds no level"},
        {"only words", "; a comment\nTitle: nothing\nsome words\n", "it holds no level"},
        {"no player", "####\n#$.#\n####\n", "level 1 has no player"},
        {"two players in the second level", good + "#####\n#@@.#\n#$ .#\n#####\n", "level 2 has 2 players"},
        {"a player on a goal counts", "#####\n#@$+#\n#####\n", "level 1 has 2 players"},
        {"more pieces than goals", "######\n#@$$.#\n######\n", "level 1 has more pieces (2) than goals (1)"},
        {"no piece", "####\n#@.#\n####\n", "level 1 is solved from the start"},
        {"every piece on a goal", "####\n#@*#\n####\n\n#####\n#@**#\n#####\n", "level 1 is solved from the start"},
        {"a gap in the wall", "## ##\n#@$.#\n#####\n", "the walls of level 1 do not close the player's area"},
        {"a short row leaves an opening", "#####\n#@$.\n#####\n",
         "the walls of level 1 do not close the player's area"},
        {"the player on the edge", "@$.#\n####\n", "the walls of level 1 do not close the player's area"},
        {"a piece outside the walls", "$######\n #@$..#\n ######\n", "level 1 has a piece outside the player's area"},
        {"a piece walled in off a goal", "#######\n#@$..##\n#####$#\n#######\n", "level 1 has a piece outside the player's area"},
        {"more rows than the board allows", lines(32768, "#@"), "level 1 has more rows than the board's limit of 32767"},
        {"more columns than the board allows", "#@\n" + std::string(32768, '#') + "\n",
         "level 1 has more columns than the board's limit of 32767"},
        // 3000 rows padded to a million columns would be 3e9 squares: refused before any is made.
        {"3000 rows and a line of a million squares", lines(3000, "#") + std::string(1'000'000, '#') + "\n",
         "level 1 has more columns than the board's limit of 32767"},
        {"within both limits but too many squares", lines(5000, "#") + std::string(5000, '#') + "\n",
         "level 1 has more squares than the game can hold"},
    };
    for (const Case& c : cases) {
        const CollectionRead read = parseCollection(c.text);
        EXPECT_FALSE(read.collection) << c.name;
        EXPECT_EQ(read.reason, c.reason) << c.name;
    }
}

TEST(CollectionFile, FilesAreReadWhole) {
    TempDir dir;
    const CollectionRead read = readCollectionFile(dir.write("two.xsb", "#####\n#@$.#\n#####\n\n#####\n#.$@#\n#####\n"));
    ASSERT_TRUE(read.collection) << read.reason;
    EXPECT_EQ(read.collection->levels.size(), 2u);
}

TEST(CollectionFile, FilesRefusedBeforeTheyAreRead) {
    TempDir dir;
    // Sparse: the size says too large, nothing on disk.
    const std::string big = dir.write("big.xsb", "");
    std::filesystem::resize_file(big, kMaxCollectionFileBytes + 1);
    const std::string fifo = dir.file("fifo.xsb");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder.xsb"));
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {big, "it is larger than 64 MB"},
        {fifo, "it is not a regular file"},  // opening it would wait for a writer
        {dir.file("folder.xsb"), "it is not a regular file"},
        {dir.file("missing.xsb"), "it cannot be found"},
    };
    for (const Case& c : cases) {
        const CollectionRead read = readCollectionFile(c.path);
        EXPECT_FALSE(read.collection) << c.path;
        EXPECT_EQ(read.reason, c.reason) << c.path;
    }
    EXPECT_EQ(collectionRefusal(big, "it is larger than 64 MB"), "Cannot open level file big.xsb: it is larger than 64 MB.");
}

TEST(CollectionFile, FileNamesOfTheFormat) {
    for (const char* name : {"a.xsb", "A.XSB", "levels.Sok", "x/y/z.txt", "b.TXT"}) EXPECT_TRUE(isCollectionFileName(name)) << name;
    for (const char* name : {"a.SBX", "xsb", ".xsb.bak", "a.xs", "txt"}) EXPECT_FALSE(isCollectionFileName(name)) << name;
}

}  // namespace
