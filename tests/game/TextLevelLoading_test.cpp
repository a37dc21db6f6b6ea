/*
 * Checks how a level drawn in a text file is opened, by dialog or by name, and how it replaces the
 * game in progress. TextLoad holds a game on its third level and answers the dialog with a file
 * the test has written; loadTextLevel then reads a header of two counts and the row lines into the
 * session's board. The tests also pin down how far a failure reaches: a file that cannot be opened
 * changes nothing, one that fails on a later open changes the status, and one that draws no level
 * costs the board and the saved position.
 */
#include "game/LevelLoading.h"
#include "game/TextLevelHost.h"

#include "game/Moves.h"
#include "game/Navigation.h"
#include "game/StatusText.h"
#include "tests/game/FailingOpen.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/OtherThread.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <tuple>

namespace {

using Lines = std::vector<std::string>;

// A game in progress on level 3 with 7 moves, about to open a text level file.
struct TextLoad {
    TextLoad() {
        // Levels count from 0 in the session and from 1 in texts, so 2 is shown as "Level 3". The
        // status is set by hand as a marker: a test can tell from it whether the loader got as far
        // as changing it.
        session.level = 2;
        session.moves = 7;
        session.facing = FACING_UP;
        session.settings.tileSize = 26;
        setStatusText(session, "Level 3, Moves=7");
    }
    // Writes `content` as the chosen file and runs command 1200 on it; returns its full path.
    std::string load(const std::string& content, const std::string& name = "level.SBX") {
        const std::string path = dir.write(name, content);
        textHost.choose(path);
        loadTextLevel(session, host, textHost);
        return path;
    }
    // A board of level-data origin, with a saved position, that a load must replace.
    void playSomething() {
        // lastRow and lastCol are last indexes, so 2 and 2 with 9 cells make a 3 by 3 board. It
        // has to stand before the position is saved, and take() then empties the host's record so
        // that a test sees only the calls of the load.
        session.board.cells = allocateCells(9);
        session.board.lastRow = 2;
        session.board.lastCol = 2;
        savePosition(session, host);
        host.take();
    }

    TempDir dir;
    GameSession session;
    FakeHost host{session};
    FakeTextLevelHost textHost;
};

std::string repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(TextLevelFile, FiveBySevenBoardFromTheLinesAfterTheHeader) {
    TextLoad t;
    const std::string path = t.load("5 7\n"
                                    "XXXXXXX\n"
                                    "X M T X\n"
                                    "X  C  X\n"
                                    "XB F  X\n"
                                    "XXXXXXX\n");
    EXPECT_EQ(drawBoard(t.session), "XXXXXXX\nX M T X\nX  C  X\nXB F  X\nXXXXXXX");
    EXPECT_EQ(t.session.board.lastRow, 4);
    EXPECT_EQ(t.session.board.lastCol, 6);
    EXPECT_EQ(t.session.playerRow, 1);
    EXPECT_EQ(t.session.playerCol, 2);
    // The title shows the full path; level, moves and facing are those of the game before.
    EXPECT_EQ(t.host.take(), (Lines{"title " + path, "fit 26"}));
    EXPECT_EQ(t.session.level, 2);
    EXPECT_EQ(t.session.moves, 7);
    EXPECT_EQ(t.session.facing, FACING_UP);
    EXPECT_TRUE(t.textHost.messages.shown.empty());
}

TEST(TextLevelFile, TheDialogIsSetUpFromTheStringTable) {
    TextLoad t;
    loadTextLevel(t.session, t.host, t.textHost);
    ASSERT_EQ(t.textHost.dialogs.size(), 1u);
    const FileDialogSetup& setup = t.textHost.dialogs[0];
    EXPECT_EQ(setup.title, "Open");
    EXPECT_EQ(setup.okText, "Open");
    EXPECT_EQ(setup.initialName, "*.SBX");
    EXPECT_EQ(setup.helpPanel, 4163) << "the loader names the panel";
}

TEST(TextLevelFile, TheDialogOpensInTheExamplesFolderThenInTheFolderLastUsed) {
    TextLoad t;
    t.session.openFolder = "/usr/share/scrubbix";
    loadTextLevel(t.session, t.host, t.textHost);  // cancelled: the folder stays
    std::filesystem::create_directory(t.dir.path() / "sub");
    t.load("3 3\nXXX\nXMX\nXXX\n", "sub/level.SBX");
    loadTextLevel(t.session, t.host, t.textHost);
    ASSERT_EQ(t.textHost.dialogs.size(), 3u);
    EXPECT_EQ(t.textHost.dialogs[0].folder, "/usr/share/scrubbix");
    // The dialog is set up before its answer is known, so the second one still shows the old
    // folder; the file chosen in it moves the folder for the third.
    EXPECT_EQ(t.textHost.dialogs[1].folder, "/usr/share/scrubbix");
    EXPECT_EQ(t.textHost.dialogs[2].folder, (t.dir.path() / "sub").string());
}

// A file named on the command line: whatever keeps it from play is told in a box that names it.
TEST(TextLevelFile, ANamedFileThatCannotBePlayedAlwaysGetsItsBox) {
    TextLoad t;
    std::filesystem::create_directory(t.dir.path() / "folder.xsb");
    const std::string unreadable = t.dir.write("locked.SBX", "3 3\nXXX\nXMX\nXXX\n");
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    // Permissions do not stop root, so the probe finds out whether the file opens after all. If it
    // does, the case gets an empty box and is skipped.
    std::FILE* probe = std::fopen(unreadable.c_str(), "r");
    const bool root = probe != nullptr;
    if (probe) std::fclose(probe);
    struct Case {
        std::string path;
        std::string box;
    };
    // The boxes name the file without its folder. An empty file gets a box here, while the same
    // content chosen in the Open dialog is refused without a message.
    const Case cases[] = {
        {t.dir.file("missing.xsb"), "Cannot open level file missing.xsb: it cannot be found."},
        {t.dir.file("missing.SBX"), "Cannot open level file missing.SBX: it cannot be found."},
        {t.dir.file("folder.xsb"), "Cannot open level file folder.xsb: it is not a regular file."},
        {t.dir.write("empty.SBX", ""), "Cannot open level file empty.SBX: it draws no level that the game can play."},
        {t.dir.write("bad.slc", "<r><LevelCollection></r>"),
         "Cannot open level file bad.slc: it is not well-formed XML (line 1: mismatched tag)."},
        {unreadable, root ? "" : "Cannot open level file locked.SBX: it cannot be read (Permission denied)."},
    };
    for (const Case& c : cases) {
        if (c.box.empty()) continue;  // root reads every file
        t.textHost.texts.clear();
        openNamedLevelFile(t.session, t.host, t.textHost, c.path);
        EXPECT_EQ(t.textHost.texts, Lines{c.box}) << c.path;
        EXPECT_TRUE(t.textHost.messages.shown.empty()) << c.path;
    }
}

// From the Open dialog a text level file that cannot be read gets box 3 with the cause below it,
// as a file named on the command line does; nothing waits on a FIFO.
TEST(TextLevelFile, TheOpenDialogsBoxNamesWhatKeptTheFileFromBeingRead) {
    TextLoad t;
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so a loader
    // that just opened it would hang this test.
    ASSERT_EQ(::mkfifo(t.dir.file("pipe.SBX").c_str(), 0600), 0);
    std::filesystem::create_directory(t.dir.path() / "folder.SBX");
    struct Case {
        std::string path;
        std::string box;
    };
    const Case cases[] = {
        {t.dir.file("pipe.SBX"), "Cannot open input file.\nit is not a regular file"},
        {t.dir.file("folder.SBX"), "Cannot open input file.\nit is not a regular file"},
        {t.dir.file("missing.SBX"), "Cannot open input file.\nit cannot be found"},
    };
    for (const Case& c : cases) {
        t.textHost.texts.clear();
        t.textHost.answer = {.shown = true, .ok = true, .path = c.path};
        loadTextLevel(t.session, t.host, t.textHost);
        EXPECT_EQ(t.textHost.texts, Lines{c.box}) << c.path;
        EXPECT_TRUE(t.textHost.messages.take().empty()) << c.path;
    }
}

// How lines of the file become rows: each case is a 3-row board of `cols` columns.
TEST(TextLevelFile, RowLinesBecomeRows) {
    struct Case {
        const char* name;
        int cols;
        std::string rows;     // the file after the header line
        std::string board;    // drawn back
    };
    // Rows are read in pieces of at most 94 characters, the line end included. So 93 characters
    // and their line end make one piece; 94 fill it and leave the line end to be read as an empty
    // row; of 100 the first 94 make one row and the last 6, "XTCF.F", the next.
    const std::string long93 = "XMX" + repeat('X', 90);
    const std::string long94 = "XMX" + repeat('X', 91);
    const std::string long100 = "XMX" + repeat('.', 91) + "XTCF.F";
    // Each case draws an M, because a file without a player leaves no board to draw back. In the
    // DOS case 93 characters still make one row, so the two characters of the line end take one
    // place of the 94.
    const Case cases[] = {
        {"short lines end in floor", 5, "XM\nX\n", "XM   \nX    \n     "},
        {"missing rows are floor", 4, "XMXX\n", "XMXX\n    \n    "},
        {"extra characters are ignored", 3, "XMXXXXX\nTCFFF\n...\n", "XMX\nTCF\n   "},
        {"lower case, digits, blanks and dots are floor", 6, "xtcfmb\n09 .#M\nXTCFBM\n", "      \n     M\nXTCFBM"},
        {"a line of 93 characters is one row", 3, long93 + "\nXTX\n", "XMX\nXTX\n   "},
        {"a line of 94 characters is followed by an empty row", 3, long94 + "\nXTX\n", "XMX\n   \nXTX"},
        {"a line of 100 characters is split after 94", 6, long100 + "\nXXXXXX\n", "XMX   \nXTCF F\nXXXXXX"},
        {"no line end after the last row", 3, "XMX\nTCX", "XMX\nTCX\n   "},
        {"a DOS line end counts as one", 3, "XMX\r\n" + repeat('T', 93) + "\r\nCCC\r\n", "XMX\nTTT\nCCC"},
    };
    for (const Case& c : cases) {
        TextLoad t;
        t.load("3 " + std::to_string(c.cols) + "\n" + c.rows);
        EXPECT_EQ(drawBoard(t.session), c.board) << c.name;
    }
}

TEST(TextLevelFile, TheHeaderIsReadInPiecesOf24Characters) {
    TextLoad t;
    // 24 characters without a line end: the rest of the line is the first row.
    t.load("3 3" + repeat(' ', 21) + "XMX\nTCX\n");
    // Were the whole first line taken as the header, TCX would be the first row and no player
    // would be drawn.
    EXPECT_EQ(drawBoard(t.session), "XMX\nTCX\n   ");
}

TEST(TextLevelFile, TheLastPlayerGivesThePosition) {
    TextLoad t;
    t.load("3 3\nM..\n..M\n...\n");
    EXPECT_EQ(drawBoard(t.session), "M  \n  M\n   ");
    // Both players stay on the board as drawn, but the one further down, at row 1, column 2,
    // overrides the one at row 0, column 0.
    EXPECT_EQ(t.session.playerRow, 1);
    EXPECT_EQ(t.session.playerCol, 2);
}

// Files that draw no playable level: no board, no message, the title keeps its text, but the
// status already holds the path.
TEST(TextLevelFile, UnusableFilesLeaveNoBoardAndSayNothing) {
    struct Case {
        const char* name;
        std::string content;
        std::size_t cellLimit = kMaxCells;
    };
    // Both counts must lie between 3 and 32767. A count of 40000 fits in 16 bits and is still
    // refused, and 100 by 100 needs 10000 cells, one more than the limit of 9999 set for that
    // case.
    const Case cases[] = {
        {"empty file", ""},
        {"2 rows", "2 10\nXMXXXXXXXX\nXXXXXXXXXX\n"},
        {"2 columns", "10 2\nXM\n"},
        {"no numbers", "five seven\nXMX\nXXX\nXXX\n"},
        {"one number", "5\nXMX\nXXX\nXXX\n"},
        {"-1 rows, that is 65535", "-1 3\nXMX\n"},
        {"above 32767 columns", "3 40000\nXMX\n"},
        {"beyond int", "99999999999 3\nXMX\n"},
        {"too large to allocate", "100 100\nXMX\n", 9999},
        {"no player", "3 3\nXXX\nXTC\nXXX\n"},
    };
    for (const Case& c : cases) {
        TextLoad t;
        // A board and a saved position must be there first, or their absence after the load would
        // prove nothing.
        t.playSomething();
        t.session.cellLimit = c.cellLimit;
        const std::string path = t.load(c.content);
        EXPECT_FALSE(t.session.board.present()) << c.name;
        EXPECT_FALSE(t.session.saved.present()) << c.name;
        EXPECT_EQ(t.host.calls, Lines{"repaint"}) << c.name << ": the paint that brings back the level";
        EXPECT_TRUE(t.textHost.messages.shown.empty()) << c.name;
        EXPECT_EQ(statusText(t.session), path) << c.name;
        EXPECT_EQ(t.session.moves, 7) << c.name;
        // A refusal that left the loader with the board lock held would block another thread that
        // needs the board.
        EXPECT_TRUE(freeForOtherThreads(t.session.boardLock)) << c.name;
    }
}

// The wrap to 16 bits comes before the range check: 65539 - 65536 = 3 passes, although 65539
// itself is above the largest count.
TEST(TextLevelFile, CountsAreTakenAsUnsigned16Bit) {
    TextLoad t;
    t.load("65539 3\nXMX\n");  // 65539 is 3 in 16 bits
    EXPECT_EQ(drawBoard(t.session), "XMX\n   \n   ");
}

// The largest count is tried for rows and for columns. The file draws a single row and the other
// cells are floor, 98301 cells in all, which must stay within the default cell limit.
TEST(TextLevelFile, TheLargestCountsLoad) {
    for (const auto& [header, rows, cols] : {std::tuple{"32767 3", 32767, 3}, std::tuple{"3 32767", 3, 32767}}) {
        TextLoad t;
        t.load(std::string(header) + "\nXMX\n");
        ASSERT_TRUE(t.session.board.present()) << header;
        EXPECT_EQ(t.session.board.lastRow + 1, rows) << header;
        EXPECT_EQ(t.session.board.lastCol + 1, cols) << header;
    }
}

TEST(TextLevelFile, AfterARefusedFileThePaintBringsBackTheLevel) {
    // Three levels are needed because the session is on index 2. The third drawing differs from
    // the first two, so a wrong index would show.
    auto fixture = LevelDataFixture::fromDrawings({"XXX\nXMX\nXXX", "XXX\nXMX\nXXX", "XXXX\nXMTC\nXXXX"});
    TextLoad t;
    t.session.levelDataFile = fixture.file();
    t.load("2 10\n");
    ASSERT_FALSE(t.session.board.present());
    EXPECT_EQ(t.host.take(), Lines{"repaint"});
    // What the board view does when it paints and finds no board.
    loadLevel(t.session, t.host);
    EXPECT_EQ(drawBoard(t.session), "XXXX\nXMTC\nXXXX");
    EXPECT_EQ(statusText(t.session), "Level 3");
}

TEST(TextLevelFile, TheFirstMoveShowsTheLevelAndTheContinuedCount) {
    TextLoad t;
    t.load("3 6\nXXXXXX\nXM TCX\nXXXXXX\n");
    t.host.take();
    onDirection(t.session, t.host, CMD_RIGHT);
    EXPECT_EQ(t.session.moves, 8);
    EXPECT_EQ(statusText(t.session), "Level 3, Moves=8");
    EXPECT_EQ(drawBoard(t.session), "XXXXXX\nX MTCX\nXXXXXX");
}

TEST(TextLevelFile, APositionSavedBeforeTheLoadIsGone) {
    TextLoad t;
    t.playSomething();
    ASSERT_TRUE(t.session.saved.present());
    t.load("3 3\nXMX\nXTX\nXCX\n");
    EXPECT_FALSE(t.session.saved.present());
    // With nothing saved the command has to leave the board alone; otherwise the position of the
    // earlier game would be put over the file's level.
    restorePosition(t.session, t.host);
    EXPECT_EQ(drawBoard(t.session), "XMX\nXTX\nXCX");
}

TEST(TextLevelFile, AMissingStringStopsWithAnAlarm) {
    // The dialog needs both strings, so lacking either one stops the loader before a dialog is
    // shown.
    for (const int missing : {STR_OPEN, STR_FILE_PATTERN}) {
        TextLoad t;
        t.textHost.missingStrings = {missing};
        loadTextLevel(t.session, t.host, t.textHost);
        EXPECT_TRUE(t.textHost.dialogs.empty()) << missing;
        EXPECT_EQ(t.textHost.messages.take(), (Lines{"message 11 client alarm"})) << missing;
        EXPECT_EQ(statusText(t.session), "Level 3, Moves=7");
    }
}

TEST(TextLevelFile, ADialogNotShownOrCancelledChangesNothing) {
    // The cancelled answer still carries a path, which shows that the loader goes by the ok flag
    // and not by the path being filled.
    for (const FileDialogResult& answer : {FileDialogResult{.shown = false, .ok = false, .path = {}},
                                          FileDialogResult{.shown = true, .ok = false, .path = "/tmp/x.SBX"}}) {
        TextLoad t;
        t.playSomething();
        t.textHost.answer = answer;
        loadTextLevel(t.session, t.host, t.textHost);
        EXPECT_TRUE(t.session.board.present());
        EXPECT_TRUE(t.session.saved.present());
        EXPECT_TRUE(t.host.calls.empty());
        EXPECT_TRUE(t.textHost.messages.shown.empty());
        EXPECT_EQ(statusText(t.session), "Level 3, Moves=7");
    }
}

TEST(TextLevelFile, ATextOpenFailingAfterTheOpenTestIsReportedQuietlyAndKeepsTheBoard) {
    TextLoad t;
    t.playSomething();
    const std::string path = t.dir.write("taken.SBX", "3 3\nXMX\nXTX\nXCX\n");
    t.textHost.choose(path);
    {
        // The open test passes and the path goes into the status; the open that is to read the
        // text fails. No content was read, so the board stays, unlike after a file whose content
        // is refused. The block ends the failing as soon as the load returns.
        FailingLaterOpens gone(path);
        loadTextLevel(t.session, t.host, t.textHost);
    }
    EXPECT_EQ(t.textHost.texts, (Lines{"Cannot open input file.\nit cannot be read (Permission denied)"}));
    EXPECT_TRUE(t.textHost.messages.take().empty());
    EXPECT_EQ(statusText(t.session), path) << "the open test had passed";
    EXPECT_TRUE(t.session.board.present());
    EXPECT_TRUE(t.session.saved.present());
    EXPECT_TRUE(t.host.calls.empty());
    EXPECT_TRUE(freeForOtherThreads(t.session.boardLock));
}

TEST(TextLevelFile, AFileThatCannotBeOpenedIsReportedQuietly) {
    TextLoad t;
    t.playSomething();
    // The folder's path fails as early as the missing file does, so here even the status keeps its
    // text.
    for (const std::string& path : {t.dir.file("missing.SBX"), t.dir.path().string()}) {
        t.textHost.choose(path);
        t.textHost.texts.clear();
        loadTextLevel(t.session, t.host, t.textHost);
        const std::string why = path == t.dir.path().string() ? "it is not a regular file" : "it cannot be found";
        EXPECT_EQ(t.textHost.texts, (Lines{"Cannot open input file.\n" + why})) << path;
        EXPECT_TRUE(t.textHost.messages.take().empty()) << path;
        EXPECT_TRUE(t.session.board.present()) << path;
        EXPECT_TRUE(t.session.saved.present()) << path;
        EXPECT_EQ(statusText(t.session), "Level 3, Moves=7") << path;
        EXPECT_TRUE(t.host.calls.empty()) << path;
    }
}

TEST(TextLevelFile, ALongPathIsCutToTheStatusWithoutSplittingACharacter) {
    TextLoad t;
    // A folder that puts the 260th byte of the path inside a two-byte character of the name.
    std::string folder(60, 'a');
    // The prefix, both slashes included, is made even so that the two-byte characters start at
    // even offsets. A temporary path of 11 bytes gives 11 + 1 + 60 + 1 = 73, so one more letter
    // makes it 74.
    if ((t.dir.path().string().size() + 1 + folder.size() + 1) % 2 != 0) folder += 'a';
    std::filesystem::create_directory(t.dir.path() / folder);
    std::string name;
    for (int i = 0; i < 100; ++i) name += "\xC3\xA9";  // e acute
    const std::string path = t.load("3 3\nXMX\n", folder + "/" + name + ".SBX");
    ASSERT_GT(path.size(), kStatusTextSize);
    // Counted from 0, bytes 258 and 259 are one character. A text of 259 bytes would end on its
    // first half, so the cut falls one byte earlier.
    EXPECT_EQ(statusText(t.session), path.substr(0, kStatusTextSize - 2));
    EXPECT_EQ(t.host.calls.front(), "title " + path.substr(0, kStatusTextSize - 2));
}

}  // namespace
