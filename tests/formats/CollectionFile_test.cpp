/*
 * Checks how Sokoban level text turns into levels, and which words a refusal gives. Most tests
 * hand a string to parseCollection; the two on files go through readCollectionFile, which adds the
 * checks on size and kind of file. Both return a CollectionRead: a collection when at least one
 * level can be played, otherwise only a reason. The tables compare draw()'s picture of a level,
 * its title, its solution or the whole reason text, so a changed wording fails here as surely as a
 * changed rule. The tests share no state, and each table row carries a name that is printed when
 * it fails.
 */
#include "formats/CollectionFile.h"

#include "tests/formats/LevelPicture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {


// The reference points into `read`, so callers keep the result in a variable of their own for as
// long as they use the level. The EXPECT lines record a failure and carry on; the tables therefore
// ASSERT that a collection is there before they call this, and print the parser's reason if it is
// not.
const CollectionLevel& onlyLevel(const CollectionRead& read) {
    EXPECT_EQ(read.reason, "");
    EXPECT_TRUE(read.collection.has_value());
    EXPECT_EQ(read.collection->levels.size(), 1u);
    return read.collection->levels.at(0);
}

// Each copy gets its own line end, the last one too: lines(3, "#") is "#\n#\n#\n". Text appended
// to the result thus starts a new row.
std::string lines(std::size_t count, const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += line + "\n";
    return out;
}

// In the expected boards X is a wall, M the player, T a piece, C a goal, F a piece on a goal, P
// the player on a goal, B background and a blank is floor. So "#@$. *#" must come back as "XMTC
// FX". The count of pieces takes in those already on a goal, which makes it 2 there.
TEST(CollectionFile, SquaresBecomeTheGamesSquares) {
    struct Case {
        const char* name;
        std::string text;
        std::string board;
        std::uint32_t pieces;
    };
    // Counts and tabs decide the width. "#@$8 .#" is 3 squares, 8 of floor and 2 more, 13 in all,
    // the same as "13#". A tab depends on where it stands: after "#@$" it fills columns 3 to 7,
    // five squares, so that the next wall lands in column 8; at column 0 it fills all eight. Rows
    // shorter than the widest are filled up on the right, and whatever floor can be reached from
    // the edge turns into B, while floor inside the walls stays blank.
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
        {"lettered figure and pieces: p b and B on a goal", "######\n#pb.B#\n# b.*#\n######\n",
         "XXXXXX\nXMTCFX\nX TCFX\nXXXXXX", 4},
        {"lettered figure on a goal: P", "#####\n#Pb #\n#####\n", "XXXXX\nXPT X\nXXXXX", 1},
        {"a count before a letter repeats it", "6#\n#@$2.#\n#-$2-#\n6#\n", "XXXXXX\nXMTCCX\nX T  X\nXXXXXX", 2},
        {"counts of two digits", "13#\n#@$8 .#\n13#\n", "XXXXXXXXXXXXX\nXMT        CX\nXXXXXXXXXXXXX", 1},
        {"rows that begin with a count of floor", "2-#####\n2-#@$.#\n2_#####\n", "BBXXXXX\nBBXMTCX\nBBXXXXX", 1},
        {"a count of blanks first", "3 #####\n3 #@$.#\n3 #####\n", "BBBXXXXX\nBBBXMTCX\nBBBXXXXX", 1},
        {"a count of tabs first", "1\t#####\n1\t#@$.#\n1\t#####\n",
         "BBBBBBBBXXXXX\nBBBBBBBBXMTCX\nBBBBBBBBXXXXX", 1},
        {"a count of 0 draws nothing, before a tab too", "####00\t#\n#@$0#.#\n#####\n", "XXXXX\nXMTCX\nXXXXX", 1},
        {"'|' ends a row inside a line", "#####|#@$.#|#####\n", "XXXXX\nXMTCX\nXXXXX", 1},
        {"'|' with counts, and a last '|' ends the last row", "5#|#@$.#|5#|\n", "XXXXX\nXMTCX\nXXXXX", 1},
        {"CR alone ends a line", "#####\r#@$.#\r#####\r", "XXXXX\nXMTCX\nXXXXX", 1},
        {"a byte-order mark before the first row", "\xEF\xBB\xBF#####\n#@$.#\n#####\n", "XXXXX\nXMTCX\nXXXXX", 1},
        {"a tab fills to the next multiple of 8 columns", "#########\n#@$\t#\n#.\t#\n#########\n",
         "XXXXXXXXX\nXMT     X\nXC      X\nXXXXXXXXX", 1},
        {"a tab at a stop fills a whole stop", "\t#########\n\t#@$.\t#\n\t#########\n",
         "BBBBBBBBXXXXXXXXX\nBBBBBBBBXMTC    X\nBBBBBBBBXXXXXXXXX", 1},
    };
    // The ASSERT comes first because onlyLevel reads through the optional. It ends the whole test
    // at the first row that is refused, whereas a wrong board or count lets the remaining rows
    // run.
    for (const Case& c : cases) {
        const CollectionRead read = parseCollection(c.text);
        ASSERT_TRUE(read.collection) << c.name << ": " << read.reason;
        const CollectionLevel& level = onlyLevel(read);
        EXPECT_EQ(draw(level), c.board) << c.name;
        EXPECT_EQ(level.pieces, c.pieces) << c.name;
    }
}

// Rows and columns count from 0: the '+' in "# +$#" is the third character of the third row, hence
// 2 and 2.
TEST(CollectionFile, ThePlayersSquareAndTheCellsForTheBoard) {
    const CollectionRead read = parseCollection("#####\n#$. #\n# +$#\n# . #\n#####\n");
    const CollectionLevel& level = onlyLevel(read);
    EXPECT_EQ(level.rows, 5);
    EXPECT_EQ(level.columns, 5);
    EXPECT_EQ(level.playerRow, 2);
    EXPECT_EQ(level.playerCol, 2);
    const CellArray cells = cellsOf(level);
    ASSERT_TRUE(cells);
    // Cells lie row after row, so row 2, column 2 of a board 5 wide is cell 12. A '+' has to set
    // both marks, the player and the goal under it.
    const Cell& player = cells[2 * 5 + 2];
    EXPECT_EQ(player.player, 1);
    EXPECT_EQ(player.can, 1);
    // The board has 5 x 5 = 25 squares, one above the 24 given here. The answer is then null,
    // which a caller has to test for before indexing.
    EXPECT_EQ(cellsOf(level, 24), nullptr);  // more than the limit allows
}

// Names come from the lines around a level, and a line that could belong to two levels goes to the
// one it touches. "Title: Second" stands directly under level 2 with a blank line after it, so it
// names level 2 and not level 3.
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
    // The unnamed fifth level keeps its place as "", so that each title is checked against its own
    // level and not merely for being present.
    EXPECT_EQ(titles, (std::vector<std::string>{"First", "Second", "Third", "Fourth", "", "Sixth by title"}));
    // Level 3 is the only one here with two rows inside its walls; its picture shows that the
    // title list and the boards run in step.
    EXPECT_EQ(draw(read.collection->levels[2]), "XXXXX\nXMFCX\nXCT X\nXXXXX");
}

// Compare "a piece walled in off a goal" among the refusals below: what counts is whether the
// piece out of reach still has to move. The '*' does not, yet it is included in the 2 pieces.
TEST(CollectionFile, APieceAlreadyOnAGoalOutOfTheFiguresReachStillOpens) {
    // Nothing there ever needs a push, so the walled-off pocket does not make the level unsolvable.
    const CollectionRead read = parseCollection("#######\n#@$.#*#\n#######\n");
    ASSERT_TRUE(read.collection) << read.reason;
    const CollectionLevel& level = onlyLevel(read);
    EXPECT_EQ(draw(level), "XXXXXXX\nXMTCXFX\nXXXXXXX");
    EXPECT_EQ(level.pieces, 2u);
}

// A title with nothing after the colon counts as no title at all, wherever it stands, and must not
// blank out the comment's name. The second row also shows that the key is known in small letters:
// read as a bare line of text, "title:" would win over the comment.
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

// A refused file gives an empty list, so the comparison simply fails instead of reading a
// collection that is not there. A level without a name still adds a "".
std::vector<std::string> titlesOf(const CollectionRead& read) {
    std::vector<std::string> titles;
    if (read.collection) {
        for (const CollectionLevel& level : read.collection->levels) titles.push_back(level.title);
    }
    return titles;
}

// The order of strength is a Title: line, then a bare line of text, then a comment. Unlike a
// Title: line, bare text under a level does not name the level above, and here not the one after
// the blank line either. "1.5" and "### Level 1 ###" are made partly of characters that can also
// stand in rows, so they guard the line between words and squares. In the long title, 199 letters
// and the two bytes of 'é' make 201 bytes; the cut falls before the 'é' and not between its bytes,
// which leaves 199.
TEST(CollectionFile, BareTitleLines) {
    const std::string room = "#####\n#@$.#\n#####\n";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"a line of text right above a level names it", "Easy Start\n" + room + "\nSecond one\n" + room,
         {"Easy Start", "Second one"}},
        {"the last text line before the level, a blank between", "My collection\n\nFirst room\n\n" + room,
         {"First room"}},
        {"a Title: line beats a bare line", "Bare\nTitle: Titled\n" + room, {"Titled"}},
        {"a bare line beats a comment", "; a remark\nBare\n" + room, {"Bare"}},
        {"keys are no titles", "Author: someone\n" + room, {""}},
        {"text after a level names no level", room + "Afterwords\n\n" + room, {"", ""}},
        {"a byte-order mark before Title:", "\xEF\xBB\xBFTitle: Marked\n" + room, {"Marked"}},
        {"numbers and dots are words, not rows", "1.5\n" + room, {"1.5"}},
        {"a heading between walls is words, not a row", "### Level 1 ###\n" + room, {"### Level 1 ###"}},
        {"moves and solution headings are no titles", room + "\nSolution:\nrl\n\n" + room, {"", ""}},
        {"a long title is cut at a character boundary",
         "Title: " + std::string(199, 'a') + "\xC3\xA9zzz\n" + room, {std::string(199, 'a')}},
    };
    for (const Case& c : cases) EXPECT_EQ(titlesOf(parseCollection(c.text)), c.titles) << c.name;
}

// One level that can be played is enough to open the file. The others stay in the list at their
// own positions, so that level numbers match the file, and their reasons lack the "level 2" that a
// refusal of the whole file puts in front.
TEST(CollectionFile, ABadLevelStaysInTheListWithItsReason) {
    const std::string text =
        "Title: Good\n#####\n#@$.#\n#####\n\n"
        "Title: Two figures\n#####\n#@p.#\n#$ .#\n#####\n\n"
        "Title: Open\n## ##\n#@$.#\n#####\n\n"
        "Title: Good too\n#####\n#.$@#\n#####\n";
    const CollectionRead read = parseCollection(text);
    ASSERT_TRUE(read.collection) << read.reason;
    const std::vector<CollectionLevel>& levels = read.collection->levels;
    // An ASSERT, since the lines below index up to levels[3].
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(titlesOf(read), (std::vector<std::string>{"Good", "Two figures", "Open", "Good too"}));
    EXPECT_EQ(levels[0].reason, "");
    EXPECT_EQ(levels[1].reason, "has 2 players");
    EXPECT_EQ(levels[2].reason, "has walls that leave the player's area open");
    EXPECT_EQ(levels[3].reason, "");
    // Its size shows in the list; it has no squares to play.
    EXPECT_EQ(levels[1].rows, 4);
    EXPECT_EQ(levels[1].columns, 5);
    // Rows and columns are set although there are no squares, so code that loops over the size, as
    // draw() does, cannot take a size as proof of a board.
    EXPECT_TRUE(levels[1].squares.empty());
    EXPECT_EQ(draw(levels[3]), "XXXXX\nXCTMX\nXXXXX");
}

// In the room the player stands in column 1, the piece in 3 and the goal in 5: r walks to column
// 2, then R and R push the piece to 4 and to 5. A solution must solve the level with exactly its
// last move, so "rR" and "rRRl" are both dropped. What is kept is the replay's own spelling,
// capitals for pushes, which is why "Rrr" becomes "rRR". A dropped solution costs the level
// nothing else.
TEST(CollectionFile, StoredSolutionsAreKeptOnlyWhenTheyReplay) {
    const std::string room = "#######\n#@ $ .#\n#######\n";  // solved by r then R R
    struct Case {
        const char* name;
        std::string after;
        std::string solution;
    };
    const Case cases[] = {
        {"a solution after its heading", "Solution:\nrRR\n", "rRR"},
        {"case is read from the board", "Solution (3 moves)\nRrr\n", "rRR"},
        {"counts and split over lines", "Solution\n1r\n2R\n", "rRR"},
        {"a counted group", "Solution:\n(r)3\n", ""},  // a count goes before its group
        {"a count before a group", "Solution:\n3(r)\n", "rRR"},
        {"after a blank line and the level's title", "Title: x\n\nSolution:\nr R R\n", "rRR"},
        {"too short: ignored", "Solution:\nrR\n", ""},
        {"moves on past the end: ignored", "Solution:\nrRRl\n", ""},
        {"into a wall: ignored", "Solution:\nl\n", ""},
        {"moves without a heading are not a solution", "rRR\n", ""},
        {"a count past the limit", "Solution:\n99999999999999999999r\n", ""},
        {"the first solution that replays is kept", "Solution 1:\nrR\nSolution 2:\nrRR\nSolution 3:\nrRRlr\n", "rRR"},
    };
    for (const Case& c : cases) {
        // The same room follows each solution, to show that the moves belong to the level above
        // them and do not run on into the next.
        const CollectionRead read = parseCollection(room + c.after + "\n" + room);
        ASSERT_TRUE(read.collection) << c.name << ": " << read.reason;
        ASSERT_EQ(read.collection->levels.size(), 2u) << c.name;
        EXPECT_EQ(read.collection->levels[0].solution, c.solution) << c.name;
        EXPECT_EQ(read.collection->levels[1].solution, "") << c.name;
    }
}

// A few characters can ask for a great many moves: "500000(rl)" is ten characters and a million
// steps. The allowance bounds the work over the whole file and not for each level.
TEST(CollectionFile, FailedReplaysSpendAnAllowanceAfterWhichNoSolutionIsTried) {
    const std::string room = "#######\n#@ $ .#\n#######\n";
    // A million moves that can all be made and solve nothing: each replays to its end and fails.
    const std::string failing = room + "Solution:\n500000(rl)\n\n";
    const std::string solved = room + "Solution:\nrRR\n\n";
    // The first and the last level are the same text, so only the failures between them can make
    // their results differ. The player steps right and back left without touching the piece, and
    // five such levels offer five million moves, more than the allowance.
    std::string text = solved;
    for (int i = 0; i < 5; ++i) text += failing;
    text += solved;
    const CollectionRead read = parseCollection(text);
    ASSERT_TRUE(read.collection) << read.reason;
    ASSERT_EQ(read.collection->levels.size(), 7u);
    EXPECT_EQ(read.collection->levels.front().solution, "rRR");
    // Four million failed moves spend the allowance of a small file; the last level is still read
    // and playable, its solution no longer tried.
    EXPECT_TRUE(read.collection->levels.back().playable());
    EXPECT_EQ(read.collection->levels.back().solution, "");
}

TEST(CollectionFile, MemoryStaysWithinThreeTimesTheText) {
    // Each "#" is a level of its own with no player; held, they would take a hundred times the text.
    std::string text;
    // Each round adds 4 bytes, 8,000,000 in all. The "x" line draws no square and so parts one "#"
    // from the next; without it the walls would join into a single level.
    for (int i = 0; i < 2'000'000; ++i) text += "#\nx\n";
    const CollectionRead read = parseCollection(text);
    EXPECT_FALSE(read.collection);
    EXPECT_EQ(read.reason, "it holds more than the game can keep in memory");
    // Newlines alone hold nothing at all.
    EXPECT_EQ(parseCollection(std::string(1'000'000, '\n')).reason, "it holds no level");
}

// ASCII `text` as UTF-16, with or without the byte-order mark.
std::string utf16(std::string_view text, bool littleEndian, bool mark) {
    std::string out = mark ? (littleEndian ? std::string("\xFF\xFE") : std::string("\xFE\xFF")) : std::string();
    for (const char c : text) {
        // The braces make a string of two characters, the zero byte included; with parentheses the
        // first value would be taken as a length. '#' becomes 23 00 in little-endian and 00 23 in
        // big-endian. Only ASCII fits this, as the other byte is fixed at zero.
        out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return out;
}

// With a single level the reason names that level. With several, none of them playable, it gives
// the first three and counts the rest: five levels end in "and 2 more".
TEST(CollectionFile, RefusalsNameTheReason) {
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    const std::string good = "#####\n#@$.#\n#####\n\n";
    // The sizes sit just past a limit where they can. 32768 rows is one over 32767, and "#@|"
    // followed by 32767 rows of "#|" reaches the same number through '|'. 4096 tabs after a wall
    // end at column 4096 x 8 = 32768. The 5001 rows of 5000 columns pass both limits and fail on
    // their 25,005,000 squares. The string with a NUL is built with its length, as it would
    // otherwise end at that byte. Rows and characters in a reason count from 1 and by bytes: 195
    // is 0xC3, the first byte of 'é'.
    const Case cases[] = {
        {"empty text", "", "it holds no level"},
        {"only words", "; a comment\nTitle: nothing\nsome words\n", "it holds no level"},
        {"no player", "####\n#$.#\n####\n", "level 1 has no player"},
        {"two players", "#####\n#@@.#\n#$ .#\n#####\n", "level 1 has 2 players"},
        {"a player on a goal counts", "#####\n#@$+#\n#####\n", "level 1 has 2 players"},
        {"more pieces than goals", "######\n#@$$.#\n######\n", "level 1 has more pieces (2) than goals (1)"},
        {"no piece", "####\n#@.#\n####\n", "level 1 is solved from the start"},
        {"every piece on a goal", "####\n#@*#\n####\n\n#####\n#@**#\n#####\n", "none of its 2 levels can be played: level 1 is solved from the start; level 2 is solved from the start"},
        {"no level of five can be played: the first three are named",
         "####\n#@.#\n####\n\n####\n#$.#\n####\n\n#####\n#@@$.#\n#####\n\n####\n#@.#\n####\n\n####\n#@.#\n####\n",
         "none of its 5 levels can be played: level 1 is solved from the start; level 2 has no player; level 3 has 2 "
         "players; and 2 more"},
        {"a gap in the wall", "## ##\n#@$.#\n#####\n", "level 1 has walls that leave the player's area open"},
        {"a short row leaves an opening", "#####\n#@$.\n#####\n",
         "level 1 has walls that leave the player's area open"},
        {"the player on the edge", "@$.#\n####\n", "level 1 has walls that leave the player's area open"},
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
        {"a count past the limit of columns", "#@\n40000#\n", "level 1 has more columns than the board's limit of 32767"},
        {"tabs past the limit of columns", "#@\n#" + std::string(4096, '\t') + "#\n",
         "level 1 has more columns than the board's limit of 32767"},
        {"'|' rows past the limit of rows", "#@|" + lines(32767, "#|"), "level 1 has more rows than the board's limit of 32767"},
        {"a NUL inside a row", std::string("#####\n#@$\0.#\n#####\n", 18),
         "level 1 has code 0, which draws no square, in row 2 at character 4"},
        {"a letter between walls", "#####\n#@$x.#\n#####\n", "level 1 has 'x', which draws no square, in row 2 at character 4"},
        {"a byte of UTF-8 between walls", "#####\n#@$\xC3\xA9.#\n#####\n",
         "level 1 has code 195, which draws no square, in row 2 at character 4"},
        // Saved as UTF-16 by an editor: said so, not taken for a square that draws nothing.
        {"UTF-16 little-endian with its mark", utf16("#####\n#@$.#\n#####\n", true, true),
         "it is in UTF-16, an encoding the game does not read"},
        {"UTF-16 big-endian with its mark", utf16("#####\n#@$.#\n#####\n", false, true),
         "it is in UTF-16, an encoding the game does not read"},
        {"UTF-16 little-endian without a mark", utf16("#####\n#@$.#\n#####\n", true, false),
         "it is in UTF-16, an encoding the game does not read"},
        {"UTF-16 big-endian without a mark", utf16("#####\n#@$.#\n#####\n", false, false),
         "it is in UTF-16, an encoding the game does not read"},
        {"UTF-16 XML", utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><SokobanLevels/>", true, true),
         "it is in UTF-16, an encoding the game does not read"},
    };
    for (const Case& c : cases) {
        const CollectionRead read = parseCollection(c.text);
        EXPECT_FALSE(read.collection) << c.name;
        EXPECT_EQ(read.reason, c.reason) << c.name;
    }
}

// The parsing rules are tested on strings above; here the text only has to arrive from disk
// complete, and the second level is the last thing in the file.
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
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(big, kMaxCollectionFileBytes + 1);
    const std::string fifo = dir.file("fifo.xsb");
    // An ASSERT, because without the pipe its row would test a missing file instead.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder.xsb"));
    struct Case {
        std::string path;
        std::string reason;
    };
    // The size, the kind of file or its absence settles the first four rows. The UTF-16 rows turn
    // on the bytes inside, and they get the same reason under either file ending, XML or plain
    // rows.
    const Case cases[] = {
        {big, "it is larger than 64 MB"},
        {fifo, "it is not a regular file"},  // opening it would wait for a writer
        {dir.file("folder.xsb"), "it is not a regular file"},
        {dir.file("missing.xsb"), "it cannot be found"},
        {dir.write("utf16.slc", utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><SokobanLevels/>", true, true)),
         "it is in UTF-16, an encoding the game does not read"},
        {dir.write("utf16.xsb", utf16("#####\n#@$.#\n#####\n", true, true)),
         "it is in UTF-16, an encoding the game does not read"},
    };
    for (const Case& c : cases) {
        const CollectionRead read = readCollectionFile(c.path);
        EXPECT_FALSE(read.collection) << c.path;
        EXPECT_EQ(read.reason, c.reason) << c.path;
    }
    // The message shows the file's name without its folders and adds the full stop itself, so a
    // reason is written without a capital or a stop.
    EXPECT_EQ(collectionRefusal(big, "it is larger than 64 MB"), "Cannot open level file big.xsb: it is larger than 64 MB.");
}

// Only the text of the name is looked at; none of these files is made. The case of the ending does
// not matter, but it must be the last one and have its dot: "xsb" alone and ".xsb.bak" are both
// turned down.
TEST(CollectionFile, FileNamesOfTheFormat) {
    for (const char* name : {"a.xsb", "A.XSB", "levels.Sok", "x/y/z.txt", "b.TXT"}) EXPECT_TRUE(isCollectionFileName(name)) << name;
    for (const char* name : {"a.SBX", "xsb", ".xsb.bak", "a.xs", "txt"}) EXPECT_FALSE(isCollectionFileName(name)) << name;
}

}  // namespace
