#include "solver/LevelInput.h"

#include "formats/LevelDataWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string drawn(const std::optional<Puzzle>& p) { return p ? drawPuzzle(*p, p->trash, p->player) : "<none>"; }

std::string bytesOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Two levels; the record of level 2 may be given by hand.
std::string levelFile(const std::vector<std::uint8_t>& secondRecord = {}) {
    std::vector<LevelRecord> records = {recordFromDrawing(parseLevelDrawings("XXXXX\nXMTCX\nXXXXX").at(0)),
                                        recordFromDrawing(parseLevelDrawings("XXXX\nXMFX\nXXXX").at(0))};
    std::vector<std::uint8_t> bytes = encodeLevelDataFile(records);
    if (!secondRecord.empty()) {
        // Level 2's table entry points at a record appended at the end.
        const auto at = static_cast<std::uint32_t>(bytes.size());
        for (int k = 0; k < 4; ++k) bytes[8 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(at >> (8 * k));
        bytes.insert(bytes.end(), secondRecord.begin(), secondRecord.end());
    }
    return bytesOf(bytes);
}

std::vector<std::uint8_t> counts(std::uint32_t rows, std::uint32_t columns) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t v : {rows, columns})
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    return out;
}

TEST(LevelInput, ReadsTheOneRecordOfALevelDataFile) {
    TempDir dir;
    const std::string path = dir.write("levels.dat", levelFile());
    EXPECT_EQ(drawn(puzzleFromLevelDataFile(path, 1)), "XXXXX\nXMTCX\nXXXXX\n");
    EXPECT_EQ(drawn(puzzleFromLevelDataFile(path, 2)), "XXXX\nXMFX\nXXXX\n");
    // A huge file is not read whole: level 1 lies at its start, the rest is a hole.
    ASSERT_EQ(truncate(path.c_str(), off_t{2} << 30), 0);
    EXPECT_EQ(drawn(puzzleFromLevelDataFile(path, 1)), "XXXXX\nXMTCX\nXXXXX\n");
}

TEST(LevelInput, RecordsThatDoNotFitAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> record;
        int level;
        const char* reason;
    } cases[] = {
        {"claims 30000 by 30000 squares in a short file", counts(30000, 30000), 2, "more than the file holds"},
        {"counts of 0", counts(0, 5), 2, "outside 1 to 32767"},
        {"counts above 32767", counts(40000, 3), 2, "outside 1 to 32767"},
        {"the counts cut off by the end of the file", {3, 0, 0, 0}, 2, "beyond the end of the file"},
        {"no level 51", {}, 51, "no level 51"},
        {"no level 0", {}, 0, "no level 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.write("levels.dat", levelFile(c.record));
        std::string error;
        EXPECT_FALSE(puzzleFromLevelDataFile(path, c.level, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // A record that fits the file but not the solver: 300 by 300 squares, all floor.
    std::vector<std::uint8_t> big = counts(300, 300);
    big.resize(big.size() + 2 * 300 * 300, 0);
    TempDir dir;
    std::string error;
    EXPECT_FALSE(puzzleFromLevelDataFile(dir.write("levels.dat", levelFile(big)), 2, &error));
    EXPECT_NE(error.find("larger than the solver takes"), std::string::npos) << error;
}

TEST(LevelInput, OtherFilesAreNotTakenForLevelDataFiles) {
    std::string pointsPast = levelFile();
    pointsPast[4 + 4 * 49 + 3] = '\x7f';  // the high byte of level 50's entry: far beyond the end
    const struct Case {
        const char* name;
        std::string bytes;
        int level;
        const char* reason;
    } cases[] = {
        {"a text level", "4 7\nXXXXXXX\nXM TF X\nX  C  X\nXXXXXXX\n", 1,
         "not a level data file (shorter than the table of 50 levels; it holds text)"},
        {"a long text", std::string(300, '#') + "\n", 1, "not a level data file (its table of levels points beyond its end; it holds text)"},
        {"empty", "", 1, "not a level data file (shorter than the table of 50 levels)"},
        // Only the level it cannot read: level 1 is read as the game reads it.
        {"a table entry past the end", pointsPast, 50, "not a level data file (its table of levels points beyond its end)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string error;
        const std::string path = dir.write("levels.dat", c.bytes);
        EXPECT_FALSE(puzzleFromLevelDataFile(path, c.level, &error));
        EXPECT_EQ(error, c.reason);
        if (c.level != 1) {
            EXPECT_EQ(drawn(puzzleFromLevelDataFile(path, 1)), "XXXXX\nXMTCX\nXXXXX\n");
        }
    }
}

TEST(LevelInput, OnlyRegularFilesOfATextLevelsSizeAreRead) {
    TempDir dir;
    const std::string fifo = dir.file("level.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(readTextLevelFile(fifo, &error));  // would wait for a writer if opened blindly
    EXPECT_EQ(error, "not a regular file");
    EXPECT_FALSE(readTextLevelFile(dir.path().string(), &error));
    EXPECT_EQ(error, "not a regular file");
    EXPECT_FALSE(puzzleFromLevelDataFile(fifo, 1, &error));

    const std::string big = dir.write("big.txt", "");
    ASSERT_EQ(truncate(big.c_str(), static_cast<off_t>(kMaxTextLevelBytes + 1)), 0);
    EXPECT_FALSE(readTextLevelFile(big, &error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    EXPECT_EQ(readTextLevelFile(dir.write("small.txt", "#@$.#\n")), "#@$.#\n");
}

}  // namespace
