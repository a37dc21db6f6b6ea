/*
 * Runs loadLevel on well-formed and broken level data and checks what it leaves in the session. A
 * test points the session at a fixture's file, picks a zero-based level index and loads, then
 * reads back the board, player position, move count and title. A good load replaces the board and
 * calls the host; a failed one leaves no board and makes no host call. Damaged files are mostly
 * built with fileWithLevel, from odd records or by cutting a good file short.
 */
#include "game/LevelLoading.h"
#include "core/rules/CellWords.h"

#include "tests/game/LargestAllocation.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/OtherThread.h"

#include <gtest/gtest.h>

namespace {

// Three rows by five columns, so 15 cells, with the player at (1,1).
const char* const kSmall =
    "XXXXX\n"
    "XMTCX\n"
    "XXXXX\n";

// The host is built from the session, and members are built in declaration order, so the session
// must come first.
struct Loaded {
    GameSession session;
    FakeHost host{session};
};

// Builds a file whose last record is the given one. Any records before it are 1x1 boards holding
// just a player, so index 1 gives two records.
std::vector<std::uint8_t> fileWithLevel(std::size_t index, const LevelRecord& record) {
    std::vector<LevelRecord> records(index + 1, recordFromDrawing(parseLevelDrawings("M").at(0)));
    records[index] = record;
    return encodeLevelDataFile(records);
}

TEST(LoadLevel, ReadsTheLevelOfTheIndexAndResetsTheGame) {
    auto fixture = LevelDataFixture::fromDrawings({"XXX\nXMX\nXXX", kSmall});
    Loaded t;
    t.session.levelDataFile = fixture.file();
    t.session.level = 1;
    // The moves, facing and tile size are set to recognisable values before loading: moves must
    // drop to 0, while the facing stays and the tile size reaches the host.
    t.session.moves = 17;
    t.session.facing = FACING_UP;
    t.session.settings.tileSize = 26;

    loadLevel(t.session, t.host);

    EXPECT_EQ(drawBoard(t.session), "XXXXX\nXMTCX\nXXXXX");
    // lastRow and lastCol are the highest indices, not counts, so 3 by 5 gives 2 and 4.
    EXPECT_EQ(t.session.board.lastRow, 2);
    EXPECT_EQ(t.session.board.lastCol, 4);
    EXPECT_EQ(t.session.playerRow, 1);
    EXPECT_EQ(t.session.playerCol, 1);
    EXPECT_EQ(t.session.moves, 0);
    EXPECT_EQ(t.session.facing, FACING_UP);
    // The whole call list is compared, so the order matters too: the title first, then the fit.
    // Index 1 is shown as level 2.
    EXPECT_EQ(t.host.calls, (std::vector<std::string>{"title Level 2", "fit 26"}));
}

TEST(LoadLevel, TableEntriesOfTheFirstAndLastLevel) {
    // 0 and 49 are the two ends of a 50-entry table. Reading a neighbouring entry by mistake would
    // show "M" instead of "MTC".
    for (std::uint16_t level : {std::uint16_t{0}, std::uint16_t{49}}) {
        // Every level but the wanted one is a 1x1 square; the wanted one is 1 x 3.
        std::vector<LevelRecord> records(50, recordFromDrawing(parseLevelDrawings("M").at(0)));
        records[level] = recordFromDrawing(parseLevelDrawings("MTC").at(0));
        auto fixture = LevelDataFixture(encodeLevelDataFile(records));
        Loaded t;
        t.session.levelDataFile = fixture.file();
        t.session.level = level;
        loadLevel(t.session, t.host);
        EXPECT_EQ(drawBoard(t.session), "MTC") << "level " << level;
        EXPECT_EQ(statusText(t.session), "Level " + std::to_string(level + 1));
    }
}

TEST(LoadLevel, CellWordsSetFlagsAndIgnoreHigherBits) {
    struct Case {
        std::uint16_t word;
        Cell cell;
    };
    // Each flag has its own bit: 0x01 background, 0x02 wall, 0x04 can, 0x08 trash, 0x10 player. So
    // 0x000C is trash on a can, 0x0102 is just a wall, and 0xFFE0 sets no flag at all.
    const Case cases[] = {
        {0x000C, {.wall = 0, .trash = 1, .player = 0, .can = 1, .background = 0}},
        {0x0003, {.wall = 1, .trash = 0, .player = 0, .can = 0, .background = 1}},
        {0x0102, {.wall = 1, .trash = 0, .player = 0, .can = 0, .background = 0}},
        {0xFFE0, {}},
        {0x0014, {.wall = 0, .trash = 0, .player = 1, .can = 1, .background = 0}},
    };
    for (const Case& c : cases) {
        // The first cell is a player because a level without one fails to load; the word under
        // test sits beside it in column 1.
        LevelRecord record{.rows = 1, .columns = 2, .words = {CELL_PLAYER, c.word}};
        auto fixture = LevelDataFixture(fileWithLevel(0, record));
        Loaded t;
        t.session.levelDataFile = fixture.file();
        loadLevel(t.session, t.host);
        ASSERT_TRUE(t.session.board.present());
        EXPECT_EQ(cellAt(t.session.board, 0, 1), c.cell) << std::hex << c.word;
    }
}

TEST(LoadLevel, TwoPlayerSquaresBothShowAndTheLaterGivesThePosition) {
    auto fixture = LevelDataFixture::fromDrawings({"M  \n  M"});
    Loaded t;
    t.session.levelDataFile = fixture.file();
    loadLevel(t.session, t.host);
    EXPECT_EQ(drawBoard(t.session), "M  \n  M");
    // Cells are taken row by row, so the player at (1,2) comes after the one at (0,0) and
    // overwrites its position.
    EXPECT_EQ(t.session.playerRow, 1);
    EXPECT_EQ(t.session.playerCol, 2);
}

TEST(LoadLevel, CountsUseOnlyTheirLow16BitsAndOneByOneIsAccepted) {
    // The low halves of 0x00010001 and 0xABCD0001 are both 1, which makes this a 1x1 board.
    LevelRecord record{.rows = 0x00010001, .columns = 0xABCD0001, .words = {CELL_PLAYER}};
    auto fixture = LevelDataFixture(fileWithLevel(0, record));
    Loaded t;
    t.session.levelDataFile = fixture.file();
    loadLevel(t.session, t.host);
    EXPECT_EQ(drawBoard(t.session), "M");
}

struct BrokenFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // Lets the test framework print the case's name in a failure instead of its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const BrokenFile& f) { return out << f.name; }
};

// Every kind of failed load leaves no board and no saved position, and keeps title and moves.
class FailedLoad : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(FailedLoad, LeavesNoBoardAndKeepsTheRest) {
    auto fixture = LevelDataFixture(GetParam().bytes);
    Loaded t;
    t.session.levelDataFile = fixture.file();
    // Both cell arrays are filled beforehand; otherwise their absence after the load would prove
    // nothing.
    t.session.board.cells = allocateCells(1);
    t.session.saved.cells = allocateCells(1);
    t.session.moves = 12;
    t.session.playerRow = 3;
    setStatusText(t.session, "Level 1, Moves=12");

    loadLevel(t.session, t.host);

    EXPECT_FALSE(t.session.board.present());
    EXPECT_FALSE(t.session.saved.present());
    EXPECT_EQ(t.session.moves, 12);
    EXPECT_EQ(t.session.playerRow, 3);
    EXPECT_EQ(statusText(t.session), "Level 1, Moves=12");
    EXPECT_TRUE(t.host.calls.empty());
    // The lock is recursive, so trying it on this thread would succeed even if the load still held
    // it. Another thread has to try.
    EXPECT_TRUE(freeForOtherThreads(t.session.boardLock)) << "the lock is released";
}

// Works on its own copy, so the shared good file stays intact for the other cases. The size must
// not exceed the original, or resize would pad with zeros.
std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

const auto kGood = fileWithLevel(0, recordFromDrawing(parseLevelDrawings("MT\nCX").at(0)));
// Where the first record starts: a 4-byte header and 50 table entries of 4 bytes give 204. The 2x2
// level in kGood follows with two 4-byte counts and four 2-byte words, so cutting at kRecord + 8 +
// 7 leaves it one byte short.
const std::size_t kRecord = 4 + 4 * 50;

// The sizes sit at the edges of what is accepted: 0x10000 has zero in its low 16 bits, and 32768
// is one above the largest signed 16-bit value.
INSTANTIATE_TEST_SUITE_P(
    LevelDataFile, FailedLoad,
    ::testing::Values(
        BrokenFile("empty file", std::vector<std::uint8_t>{}),
        BrokenFile("shorter than the header", std::vector<std::uint8_t>{1, 2, 3}),
        BrokenFile("ends in the table", cut(kGood, 6)),
        BrokenFile("ends before the row count", cut(kGood, kRecord + 2)),
        BrokenFile("ends before the column count", cut(kGood, kRecord + 6)),
        BrokenFile("ends inside the cell words", cut(kGood, kRecord + 8 + 7)),
        BrokenFile("no player square", fileWithLevel(0, recordFromDrawing(parseLevelDrawings("XT").at(0)))),
        BrokenFile("zero rows", fileWithLevel(0, LevelRecord{.rows = 0, .columns = 3, .words = {}})),
        BrokenFile("zero columns", fileWithLevel(0, LevelRecord{.rows = 3, .columns = 0x10000, .words = {}})),
        BrokenFile("rows above 32767",
                       fileWithLevel(0, LevelRecord{.rows = 32768, .columns = 1, .words = {CELL_PLAYER}})),
        BrokenFile("more cells than any level needs",
                       fileWithLevel(0, LevelRecord{.rows = 32767, .columns = 32767, .words = {CELL_PLAYER}}))),
    [](const auto& testInfo) {
        std::string name = testInfo.param.name;
        // Test names may hold only letters, digits and underscores, so "empty file" becomes
        // "empty_file". The cast is needed because isalnum is undefined for negative char values.
        for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(LoadLevel, TheHeaderWordIsNotInterpreted) {
    auto bytes = fileWithLevel(0, recordFromDrawing(parseLevelDrawings(kSmall).at(0)));
    for (const int header : {0x00, 0x5A, 0xFF}) {
        // The sum is cut to a byte, so the last pass writes FF 00 01 02. The load must give the
        // same board for each header.
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(header + i);
        auto fixture = LevelDataFixture(bytes);
        Loaded t;
        t.session.levelDataFile = fixture.file();
        loadLevel(t.session, t.host);
        EXPECT_EQ(drawBoard(t.session), "XXXXX\nXMTCX\nXXXXX") << header;
    }
}

TEST(LoadLevel, TheLargestRowCountLoads) {
    std::vector<std::uint16_t> words(32767, CELL_WALL);
    // The player is in the very last cell, so the load succeeds only if it reads all 32767 words.
    words[32766] = CELL_PLAYER;
    auto fixture = LevelDataFixture(fileWithLevel(0, LevelRecord{.rows = 32767, .columns = 1, .words = words}));
    Loaded t;
    t.session.levelDataFile = fixture.file();
    loadLevel(t.session, t.host);
    ASSERT_TRUE(t.session.board.present());
    EXPECT_EQ(t.session.board.lastRow, 32766);
    EXPECT_EQ(t.session.playerRow, 32766);
}

// A file cut short (or lying about its sizes) costs no more than a small read.
TEST(LoadLevel, ARecordLargerThanTheFileIsRefusedBeforeItsCellsAreAllocated) {
    const LevelRecord big{.rows = 4000, .columns = 4000, .words = {CELL_PLAYER}};
    auto fixture = LevelDataFixture(fileWithLevel(0, big));
    Loaded t;
    t.session.levelDataFile = fixture.file();
    LargestAllocation watch;
    loadLevel(t.session, t.host);
    EXPECT_FALSE(t.session.board.present());
    // Sixteen million cells need far more than this 1 MiB even at one byte each, so allocating
    // before checking the file's length would break the limit.
    EXPECT_LT(watch.bytes(), 1u << 20);
}

TEST(LoadLevel, LevelIndexOutsideTheFileIsAFailedLoad) {
    std::vector<LevelRecord> records(50, recordFromDrawing(parseLevelDrawings("M").at(0)));
    auto fixture = LevelDataFixture(encodeLevelDataFile(records));
    // 50 is the first index past the last record, and 65535 is the largest a 16-bit level can
    // hold.
    for (std::uint16_t level : {std::uint16_t{50}, std::uint16_t{65535}}) {
        Loaded t;
        t.session.levelDataFile = fixture.file();
        t.session.level = level;
        loadLevel(t.session, t.host);
        EXPECT_FALSE(t.session.board.present()) << level;
    }
}

TEST(LoadLevel, CellArrayThatCannotBeAllocatedIsAFailedLoad) {
    auto fixture = LevelDataFixture::fromDrawings({kSmall});
    Loaded t;
    t.session.levelDataFile = fixture.file();
    // The level has 15 cells, so 14 is one too few and 15 just enough. Loading again in the same
    // session also shows that a failure does not block a later load.
    t.session.cellLimit = 14;
    loadLevel(t.session, t.host);
    EXPECT_FALSE(t.session.board.present());
    t.session.cellLimit = 15;
    loadLevel(t.session, t.host);
    EXPECT_TRUE(t.session.board.present());
}

TEST(LoadLevel, TheLockIsRecursiveSoAPaintHoldingItCanLoad) {
    auto fixture = LevelDataFixture::fromDrawings({kSmall});
    Loaded t;
    t.session.levelDataFile = fixture.file();
    // This thread keeps the lock through the load. With a plain mutex the load would wait for
    // itself.
    std::lock_guard paint(t.session.boardLock);
    loadLevel(t.session, t.host);
    EXPECT_TRUE(t.session.board.present());
}

}  // namespace
