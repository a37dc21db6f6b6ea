/*
 * Saves edited rooms into files in a temporary directory and checks the bytes on disk as well as
 * what the parsers read back. The request's kind chooses between replacing a level, appending one,
 * starting a text or XML collection, and writing a single text level. levelSpans gives the byte
 * ranges of the levels in a text collection, which lets the tests show that a replacement leaves
 * everything around it untouched. A refused or failed save must keep the old file and, in most
 * tests here, say why.
 */
#include "game/LevelSaving.h"

#include "core/rules/CellWords.h"
#include "formats/CollectionFile.h"
#include "formats/TextLevelFile.h"
#include "formats/XmlCollection.h"
#include "game/EditorGrid.h"
#include "tests/support/EditorRooms.h"
#include "tests/support/TempDir.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// As players' files are: a heading, levels named before and after their rows, an author, a
// stored solution, a level with a count in a row, CR LF line ends and no line end at the end.
const std::string kCollection =
    "; Garage: four rooms for testing\r\n"
    "; Free to share.\r\n"
    "\r\n"
    "; Bench\r\n"
    "#####\r\n"
    "#@$.#\r\n"
    "#####\r\n"
    "\r\n"
    "Title: Rack\r\n"
    "Author: Someone\r\n"
    "######\r\n"
    "#@ $.#\r\n"
    "######\r\n"
    "Solution\r\n"
    "rR\r\n"
    "\r\n"
    "7#\r\n"
    "#@$ $.#\r\n"
    "#    .#\r\n"
    "7#\r\n"
    "Title: Shelf\r\n"
    "\r\n"
    "; Lathe\r\n"
    "#####\r\n"
    "#.$@#\r\n"
    "#####";

// Binary mode keeps CR LF pairs as they are, which the byte comparisons depend on. A file that
// cannot be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The outside column on the left must survive saving: text collections write it as a space, the
// text level format as a letter of its own.
const EditorGrid kNewRoom = roomOf("~######\n"
                                   "~#@   #\n"
                                   "~# $$ #\n"
                                   "~# .. #\n"
                                   "~######");

// Wraps a grid as a level ready to save, with default names for tests that don't look at them. The
// grid's words are copied, so one room can serve many saves.
LevelEntry entryOf(const EditorGrid& grid, std::string title = "New", std::string author = "Me", std::string comment = "") {
    return {.rows = grid.rows, .columns = grid.columns, .words = grid.words, .title = std::move(title),
            .author = std::move(author), .comment = std::move(comment)};
}

// The room as a collection gives it back: floor outside the walls is outside, the rest as drawn.
EditorGrid asRead(const CollectionLevel& level) { return gridFromLevel(level); }

TEST(LevelSaving, FindsEachLevelsRowsAndTheLinesThatBelongToIt) {
    const std::vector<LevelSpan> spans = levelSpans(kCollection);
    ASSERT_EQ(spans.size(), 4u);
    // Span ends are exclusive offsets, so end minus begin is the length.
    auto text = [&](std::size_t b, std::size_t e) { return kCollection.substr(b, e - b); };
    // A block takes in the title, author and solution lines that go with the rows. The file's
    // heading and the blank lines between levels belong to no block, so replacing a level leaves
    // them alone.
    EXPECT_EQ(text(spans[0].blockBegin, spans[0].blockEnd), "; Bench\r\n#####\r\n#@$.#\r\n#####\r\n");
    EXPECT_EQ(text(spans[1].blockBegin, spans[1].blockEnd),
              "Title: Rack\r\nAuthor: Someone\r\n######\r\n#@ $.#\r\n######\r\nSolution\r\nrR\r\n");
    EXPECT_EQ(text(spans[1].rowsBegin, spans[1].rowsEnd), "######\r\n#@ $.#\r\n######\r\n");
    // This title comes after its rows and still belongs to them. A row such as "7#" is a count
    // with a square, and it stays part of the rows.
    EXPECT_EQ(text(spans[2].blockBegin, spans[2].blockEnd), "7#\r\n#@$ $.#\r\n#    .#\r\n7#\r\nTitle: Shelf\r\n");
    // The last block runs to the end of the text although no line end follows.
    EXPECT_EQ(text(spans[3].blockBegin, spans[3].blockEnd), "; Lathe\r\n#####\r\n#.$@#\r\n#####");
}

TEST(LevelSaving, ReplacingALevelKeepsEveryOtherByteAndReadsBackAsTheNewRoom) {
    TempDir dir;
    for (std::size_t index = 0; index < 4; ++index) {
        // The original is written again on each pass, so every replacement starts from the same
        // four levels and results do not build up.
        const std::string path = dir.write("garage.txt", kCollection);
        const SaveOutcome outcome = saveLevel({.kind = SaveKind::replace, .path = path, .index = index,
                                               .level = entryOf(kNewRoom), .neverWritten = {}});
        ASSERT_TRUE(outcome.saved) << outcome.message;
        const std::string after = fileText(path);
        // The new level differs in length from the old one, so each text needs its own offsets.
        // What comes before the block and what comes after it must match byte for byte.
        const LevelSpan old = levelSpans(kCollection)[index];
        const LevelSpan now = levelSpans(after)[index];
        EXPECT_EQ(after.substr(0, now.blockBegin), kCollection.substr(0, old.blockBegin)) << index;
        EXPECT_EQ(after.substr(now.blockEnd), kCollection.substr(old.blockEnd)) << index;

        const CollectionRead read = parseCollection(after);
        ASSERT_TRUE(read.collection) << read.reason;
        const auto& levels = read.collection->levels;
        ASSERT_EQ(levels.size(), 4u);
        EXPECT_EQ(levels[index].title, "New");
        EXPECT_EQ(drawingOf(asRead(levels[index])), drawingOf(kNewRoom));
        const CollectionRead before = parseCollection(kCollection);
        // The same promise seen through the parser: neighbours keep title, squares and solution. A
        // block cut one line too wide or too narrow could hand a title or solution to the wrong
        // level.
        for (std::size_t other = 0; other < 4; ++other) {
            if (other == index) continue;
            EXPECT_EQ(levels[other].title, before.collection->levels[other].title);
            EXPECT_EQ(levels[other].squares, before.collection->levels[other].squares);
            EXPECT_EQ(levels[other].solution, before.collection->levels[other].solution);
        }
    }
}

TEST(LevelSaving, AppendingKeepsTheWholeFileBeforeTheNewLevel) {
    TempDir dir;
    const std::string path = dir.write("garage.txt", kCollection);
    ASSERT_TRUE(saveLevel({.kind = SaveKind::append, .path = path, .index = 0,
                           .level = entryOf(kNewRoom, "New", "Me", "two\nlines"), .neverWritten = {}}).saved);
    const std::string after = fileText(path);
    EXPECT_EQ(after.substr(0, kCollection.size()), kCollection);
    // The file had no final line end, so the first CR LF finishes its last row and the second
    // makes the separating blank line. New lines follow the file's CR LF style, and each line of a
    // comment gets its own "; ".
    EXPECT_EQ(after.substr(kCollection.size()),
              "\r\n\r\nTitle: New\r\nAuthor: Me\r\n; two\r\n; lines\r\n"
              " ######\r\n #@   #\r\n # $$ #\r\n # .. #\r\n ######\r\n");
    const CollectionRead read = parseCollection(after);
    ASSERT_TRUE(read.collection);
    ASSERT_EQ(read.collection->levels.size(), 5u);
    EXPECT_EQ(read.collection->levels[4].title, "New");
    // The stored solution of an earlier level must not be disturbed by the append.
    EXPECT_EQ(read.collection->levels[1].solution, "rR");
    EXPECT_EQ(drawingOf(asRead(read.collection->levels[4])), drawingOf(kNewRoom));
}

TEST(LevelSaving, ANewCollectionAndRowsOfFloorOnlyReadBack) {
    TempDir dir;
    // Empty rows at the top and in the middle would read as blank lines.
    const EditorGrid room = roomOf("~~~~~~\n"
                                   "#####\n"
                                   "#@$.#\n"
                                   "#####\n"
                                   "~~~~~\n"
                                   "#####\n"
                                   "#*  #\n"
                                   "#####");
    const std::string path = dir.file("new.sok");
    ASSERT_TRUE(saveLevel({.kind = SaveKind::newCollection, .path = path, .index = 0, .level = entryOf(room), .neverWritten = {}}).saved);
    const CollectionRead read = readCollectionFile(path);
    ASSERT_TRUE(read.collection) << read.reason;
    // Blank lines separate levels, so an empty middle row written as one would split this room in
    // two.
    ASSERT_EQ(read.collection->levels.size(), 1u);
    // All eight rows must come back, including the empty ones. The width is five, that of the
    // walls, although the drawing's first row has six letters.
    EXPECT_EQ(read.collection->levels[0].rows, room.rows);
    EXPECT_EQ(read.collection->levels[0].columns, 5);
}

TEST(LevelSaving, XmlCollectionsNewAndAppendedReadBackAsTheSameBoards) {
    TempDir dir;
    const std::string path = dir.file("new.slc");
    // The & has a meaning of its own in XML, so it must be escaped when written and turned back
    // when read.
    ASSERT_TRUE(saveLevel({.kind = SaveKind::newXmlCollection, .path = path, .index = 0,
                           .level = entryOf(kNewRoom, "A & B"), .neverWritten = {}}).saved);
    const EditorGrid second = roomOf("#####\n#@$.#\n#####");
    // The request says only append. The format has to come from the existing file, or text rows
    // would end up inside XML.
    ASSERT_TRUE(saveLevel({.kind = SaveKind::append, .path = path, .index = 0, .level = entryOf(second, "Two"), .neverWritten = {}}).saved);
    const CollectionRead read = readCollectionFile(path);
    ASSERT_TRUE(read.collection) << read.reason;
    ASSERT_EQ(read.collection->levels.size(), 2u);
    EXPECT_EQ(read.collection->levels[0].title, "A & B");
    EXPECT_EQ(drawingOf(asRead(read.collection->levels[0])), drawingOf(kNewRoom));
    EXPECT_EQ(drawingOf(asRead(read.collection->levels[1])), drawingOf(second));
    // Only text collections support replacing. The refusal names the file without its directory
    // and tells the player what to do instead.
    const SaveOutcome replace = saveLevel({.kind = SaveKind::replace, .path = path, .index = 0, .level = entryOf(second), .neverWritten = {}});
    EXPECT_FALSE(replace.saved);
    EXPECT_EQ(replace.message, "Cannot save the level into new.slc: a level of an XML collection cannot be replaced; append it instead.");
}

TEST(LevelSaving, ATextLevelFileReadsBackAsTheSameBoard) {
    TempDir dir;
    const std::string path = dir.file("room.sbx");
    ASSERT_TRUE(saveLevel({.kind = SaveKind::textLevel, .path = path, .index = 0, .level = entryOf(kNewRoom), .neverWritten = {}}).saved);
    // The first line gives rows, then columns. B stands for outside, X for a wall, M for the
    // figure, T for trash and C for a can.
    EXPECT_EQ(fileText(path), "5 7\nBXXXXXX\nBXM   X\nBX TT X\nBX CC X\nBXXXXXX\n");
    std::FILE* file = std::fopen(path.c_str(), "r");
    Board board;
    std::int16_t row = 0, col = 0;
    ASSERT_TRUE(readTextLevel(file, kMaxCells, board, row, col));
    std::fclose(file);
    // The grids are compared directly, so outside squares must come back as outside and not as
    // floor.
    EXPECT_EQ(gridFromBoard(board, row, col), kNewRoom);

    // '+' is a figure on a can, which this format cannot express. Saving is refused rather than
    // losing the can.
    const EditorGrid onCan = roomOf("#####\n#+$ #\n#####");
    const SaveOutcome refused = saveLevel({.kind = SaveKind::textLevel, .path = path, .index = 0, .level = entryOf(onCan), .neverWritten = {}});
    EXPECT_FALSE(refused.saved);
    EXPECT_NE(refused.message.find("no figure on a can"), std::string::npos);
}

TEST(LevelSaving, AFullDiskOrAReadOnlyFileLeavesTheOldFileWholeAndSaysWhy) {
    TempDir dir;
    const std::string path = dir.write("garage.txt", kCollection);
    SaveOutcome full;
    {
        // The limit is lifted at the end of this block, so the outcome is declared outside it and
        // checked afterwards.
        FileSizeLimit noRoom;
        full = saveLevel({.kind = SaveKind::append, .path = path, .index = 0, .level = entryOf(kNewRoom), .neverWritten = {}});
    }
    EXPECT_FALSE(full.saved);
    EXPECT_EQ(full.message, "Cannot save the level into garage.txt: the file cannot be written: File too large.");
    EXPECT_EQ(fileText(path), kCollection);
    // Counts the directory's entries: garage.txt must be the only one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left

    ::chmod(path.c_str(), 0444);
    // Renaming over a file needs rights on the directory, not on the file, so mode 0444 alone
    // would not stop a swap. The save has to respect the mode and refuse.
    const SaveOutcome readOnly = saveLevel({.kind = SaveKind::replace, .path = path, .index = 1, .level = entryOf(kNewRoom), .neverWritten = {}});
    EXPECT_FALSE(readOnly.saved);
    EXPECT_EQ(readOnly.message, "Cannot save the level into garage.txt: the file cannot be written: Permission denied.");
    EXPECT_EQ(fileText(path), kCollection);
}

TEST(LevelSaving, TheBuiltInLevelDataIsNeverWritten) {
    TempDir dir;
    const std::string data = dir.write("scrubbix.dat", "DATA");
    // The "./" makes the path differ as text while it names the same file, so comparing strings
    // would not protect the data.
    const SaveOutcome outcome = saveLevel({.kind = SaveKind::newCollection, .path = dir.file("./scrubbix.dat"), .index = 0,
                                           .level = entryOf(kNewRoom), .neverWritten = data});
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(fileText(data), "DATA");
}

TEST(LevelSaving, AnExistingFileKeepsItsPermissions) {
    TempDir dir;
    const std::string path = dir.write("garage.txt", kCollection);
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(saveLevel({.kind = SaveKind::append, .path = path, .index = 0, .level = entryOf(kNewRoom), .neverWritten = {}}).saved);
    struct stat st {};
    ::stat(path.c_str(), &st);
    // A freshly created file would take its mode from the process's defaults, so the old mode must
    // be carried over. The mask leaves out the file type bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
