/*
 * Checks that snapshots of a game in progress survive in a text file shared by several runs. The
 * file object is driven through separate instances on one path, each standing for a run, so what
 * one writes must reach the others through the disk. The formatting and parsing functions are
 * tested on strings alone, first as a round trip and then with damaged lines. The remaining tests
 * cover a path that cannot be read and the tidying of names.
 */
#include "formats/SnapshotFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

Snapshot snapshot(std::uint64_t level, std::uint64_t taken, std::string name) {
    // Six squares go with 2 x 3, since the parser refuses any other count. Row and column count
    // from 0, so 1,2 is the last corner still on the board.
    return {.level = level, .taken = taken, .moves = 7, .pushes = 2, .rows = 2, .columns = 3, .playerRow = 1,
            .playerCol = 2, .squares = {2, 2, 2, 1, 8, 16 | 4}, .path = "rrUl", .name = std::move(name)};
}

TEST(SnapshotFile, KeepsRenamesAndRemovesAcrossRunsByLevelAndTime) {
    TempDir dir;
    SnapshotFile first;
    first.setPath(dir.path() / "data" / SnapshotFile::kFileName);
    ASSERT_TRUE(first.add(snapshot(1, 100, "before the corner")));
    ASSERT_TRUE(first.add(snapshot(1, 100, "same millisecond")));  // moves on to 101
    ASSERT_TRUE(first.add(snapshot(2, 50, "other level")));
    Snapshot noPath = snapshot(1, 90, "  two\tlines\n ");
    noPath.path.clear();
    ASSERT_TRUE(first.add(noPath));

    SnapshotFile second;  // another run of the game
    second.setPath(first.path());
    auto level1 = second.of(1);
    // Ordered by time, not by when they were added: 90 went in last but comes first, then 100 and
    // 101.
    ASSERT_EQ(level1.size(), 3u);
    EXPECT_EQ(level1[0].name, "two lines");
    EXPECT_EQ(level1[0].path, "");
    EXPECT_EQ(level1[1], snapshot(1, 100, "before the corner"));
    EXPECT_EQ(level1[2].taken, 101u);
    ASSERT_TRUE(second.rename(1, 101, "renamed"));
    ASSERT_TRUE(second.remove(1, 90));
    // The first object last saw the file before the rename and the removal. If it wrote back only
    // what it remembers, 90 would return and 101 would lose its new name.
    ASSERT_TRUE(first.add(snapshot(2, 60, "kept by the first run after the second changed the file")));

    SnapshotFile third;
    third.setPath(first.path());
    level1 = third.of(1);
    ASSERT_EQ(level1.size(), 2u);
    EXPECT_EQ(level1[1].name, "renamed");
    EXPECT_EQ(third.of(2).size(), 2u);
    EXPECT_TRUE(third.of(3).empty());
}

TEST(SnapshotFile, ReadsBackWhatItWritesAndPassesOverLinesItDidNotWrite) {
    // The first key needs all 64 bits; the second shows that level 0, time 0 and an empty name are
    // valid.
    const std::vector<Snapshot> kept = {snapshot(0xfedcba9876543210ull, 1, "ü with spaces"), snapshot(0, 0, "")};
    const std::string text = formatSnapshots(kept);
    EXPECT_EQ(parseSnapshots(text), kept);

    const std::string good = "0000000000000001 5 7 2 2x3 1,2 222184 rrUl name";
    // The bad lines are variants of this one, so their refusal means something only if this one
    // parses.
    ASSERT_EQ(parseSnapshots(good).size(), 1u);
    // With zero rows the squares are left out too, so their count matches 0 x 3 and only the size
    // can be at fault.
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"short key", "01 5 7 2 2x3 1,2 222184 rrUl name"},
        {"upper-case key", "000000000000000A 5 7 2 2x3 1,2 222184 rrUl name"},
        {"negative moves", "0000000000000001 5 -7 2 2x3 1,2 222184 rrUl name"},
        {"leading zero", "0000000000000001 05 7 2 2x3 1,2 222184 rrUl name"},
        {"a count past 32 bits", "0000000000000001 5 4294967296 2 2x3 1,2 222184 rrUl name"},
        {"zero rows", "0000000000000001 5 7 2 0x3 1,2  rrUl name"},
        {"too few squares", "0000000000000001 5 7 2 2x3 1,2 22218 rrUl name"},
        {"too many squares", "0000000000000001 5 7 2 2x3 1,2 2221844 rrUl name"},
        {"a square past 31", "0000000000000001 5 7 2 2x3 1,2 22218w rrUl name"},
        {"huge size, few squares", "0000000000000001 5 7 2 65535x65535 1,2 222184 rrUl name"},
        {"figure off the board", "0000000000000001 5 7 2 2x3 2,2 222184 rrUl name"},
        {"no size", "0000000000000001 5 7 2 2*3 1,2 222184 rrUl name"},
        {"path that is no moves", "0000000000000001 5 7 2 2x3 1,2 222184 rxUl name"},
        {"no path", "0000000000000001 5 7 2 2x3 1,2 222184"},
        {"a control character in the name", "0000000000000001 5 7 2 2x3 1,2 222184 rrUl na\tme"},
        {"comment", "# 0000000000000001 5 7 2 2x3 1,2 222184 rrUl name"},
    };
    for (const auto& [name, line] : bad) EXPECT_TRUE(parseSnapshots(line).empty()) << name;
    // Both copies have level 1 and time 5. Parsing drops the repeat, whereas add moves a taken
    // time on by one.
    EXPECT_EQ(parseSnapshots(good + "\r\n" + good + "\n").size(), 1u) << "the second copy of a level and time goes";
}

TEST(SnapshotFile, LeavesAFileItCannotReadAsItIs) {
    TempDir dir;
    const std::string path = dir.write(SnapshotFile::kFileName, "");
    // The file was written only to get its path; it has to go before a folder can take the name.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // a folder under the file's name
    SnapshotFile file;
    file.setPath(path);
    std::string error;
    EXPECT_FALSE(file.add(snapshot(1, 1, "x"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(SnapshotFile, NamesAreOneLineAndCutAtACharacter) {
    EXPECT_EQ(snapshotName("  a\nb  "), "a b");
    // In UTF-8 the last letter takes two bytes, 201 in all. It is dropped whole, as keeping only
    // its first byte would leave broken text.
    const std::string longName = std::string(199, 'x') + "ü";
    EXPECT_EQ(snapshotName(longName), std::string(199, 'x'));
}

}  // namespace
