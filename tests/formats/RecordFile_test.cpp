#include "formats/RecordFile.h"

#include "tests/support/TempDir.h"

#include "files/FileLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Opened as binary so that line ends and multi-byte characters compare exactly. A file that cannot
// be opened gives an empty string, the same as an empty file.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The path is built from dir, so dir has to be declared first. Nothing here creates data/scrubbix:
// a test either lets store make the folders or creates them itself. Each open() gives an object
// with no memory of earlier ones, like a new run of the game.
struct Records {
    TempDir dir;
    std::filesystem::path path = dir.path() / "data" / "scrubbix" / RecordFile::kFileName;
    RecordFile open() const {
        RecordFile file;
        file.setPath(path);
        return file;
    }
};

TEST(RecordFile, StoresTheLowestCountPerKeyInItsTextFormat) {
    Records r;
    RecordFile file = r.open();
    EXPECT_EQ(file.best(0xabc), 0u);  // no file yet: no record
    EXPECT_TRUE(file.store(0xabc, 40, "Sampler.xsb 2: Corner"));  // the folders are made
    EXPECT_TRUE(file.store(0x1, 7, "a.SBX"));
    // The result tells whether the store failed, not whether the count was an improvement, so a
    // worse count still returns true.
    EXPECT_TRUE(file.store(0xabc, 45, "elsewhere"));  // never a worse count over a better one
    EXPECT_EQ(file.best(0xabc), 40u);
    EXPECT_TRUE(file.store(0xabc, 33, "Other.sok 9"));
    // Key 0xabc was stored first but improved last, so its line comes after key 1, with the name
    // given along with the 33.
    EXPECT_EQ(contents(r.path),
              "# Scrubbix level records: content key, best moves, where the level was last completed.\n"
              "0000000000000001 7 a.SBX\n"
              "0000000000000abc 33 Other.sok 9\n");
    EXPECT_TRUE(file.store(0x1, 6, "a.SBX"));  // the record stored last comes last
    EXPECT_EQ(contents(r.path),
              "# Scrubbix level records: content key, best moves, where the level was last completed.\n"
              "0000000000000abc 33 Other.sok 9\n"
              "0000000000000001 6 a.SBX\n");
    // A fresh run reads what the last one wrote.
    RecordFile again = r.open();
    EXPECT_EQ(again.best(0xabc), 33u);
    EXPECT_EQ(again.best(0x1), 6u);
}

TEST(RecordFile, TwoRunsAtOnceKeepEachOthersRecords) {
    Records r;
    RecordFile first = r.open(), second = r.open();
    // Both objects look up a key before either stores, so anything they have read by then lacks
    // the other's record.
    EXPECT_EQ(first.best(5), 0u);
    EXPECT_EQ(second.best(6), 0u);
    EXPECT_TRUE(first.store(5, 50, "five"));
    EXPECT_TRUE(second.store(6, 60, "six"));     // read back first: five stays
    EXPECT_TRUE(second.store(5, 70, "five again"));  // worse than what the other run stored
    RecordFile later = r.open();
    EXPECT_EQ(later.best(5), 50u);
    EXPECT_EQ(later.best(6), 60u);
}

// Two processes storing at once, each its own keys.
TEST(RecordFile, TwoProcessesStoringAtOnceLoseNoRecord) {
    Records r;
    constexpr std::uint64_t kEach = 60;
    // Records enough that reading and writing the file takes a while, as it does in long use.
    std::filesystem::create_directories(r.path.parent_path());
    std::string many;
    for (std::uint64_t key = 1000; key < 9000; ++key) {
        char line[80];
        std::snprintf(line, sizeof line, "%016llx 7 Some collection.sok %llu\n", static_cast<unsigned long long>(key),
                      static_cast<unsigned long long>(key));
        many += line;
    }
    r.dir.writeAt(r.path, many);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const std::uint64_t offset = child == 0 ? 1 : 0;
    // A fresh object for each store, as if each came from a run of its own that ends right after:
    // a record lost here is not written again from memory later. The other process takes the lock
    // again at once after each of its stores, so on a slow machine a store may wait out many of
    // them: it waits as long as that takes (how long a store waits at most is tested apart).
    bool stored = true;
    for (std::uint64_t i = 0; i < kEach; ++i) {
        RecordFile file = r.open();
        file.lockWait = std::chrono::minutes(2);
        stored = file.store(2 * i + offset + 1, 5, "racing") && stored;
    }
    if (child == 0) _exit(stored ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(stored);
    RecordFile later = r.open();
    std::vector<std::uint64_t> lost;
    for (std::uint64_t key = 1; key <= 2 * kEach; ++key) {
        if (later.best(key) != 5) lost.push_back(key);
    }
    EXPECT_TRUE(lost.empty()) << lost.size() << " records lost, the first " << lost.front();
}

TEST(RecordFile, AStoreWaitsForAnotherOnlySoLongAndKeepsTheRecord) {
    Records r;
    RecordFile file = r.open();
    ASSERT_TRUE(file.store(1, 10, "one"));
    file.lockWait = std::chrono::milliseconds(20);
    std::string error;
    {
        // Plays the other run: it holds the lock until the end of this block, longer than the 20
        // ms that file will wait.
        const LockFile other(r.path.parent_path() / RecordFile::kLockName, std::chrono::milliseconds(0));
        ASSERT_EQ(other.error(), 0);
        EXPECT_FALSE(file.store(2, 20, "two", &error));
        EXPECT_EQ(error, "the record file is in use by another run of the game");
        EXPECT_EQ(file.best(2), 20u);  // kept for the run
        // A new object knows only what is on disk, which shows that record 2 has not been written
        // yet.
        EXPECT_EQ(r.open().best(2), 0u);
    }
    EXPECT_TRUE(file.store(3, 30, "three"));  // and written with the next store
    RecordFile later = r.open();
    EXPECT_EQ(later.best(1), 10u);
    EXPECT_EQ(later.best(2), 20u);
    EXPECT_EQ(later.best(3), 30u);
}

TEST(RecordFile, FoldersItMakesArePrivate) {
    Records r;
    ASSERT_TRUE(r.open().store(1, 10, "one"));
    // Checks data/scrubbix and also data above it, as the store had to create both.
    for (const auto& folder : {r.path.parent_path(), r.path.parent_path().parent_path()}) {
        struct stat info {};
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
}

TEST(RecordFile, NamesAreCutAtACharacterStart) {
    Records r;
    RecordFile file = r.open();
    const std::string title = "Collection.sok 1: " + std::string(16u * 1024u * 1024u + 512u * 1024u, 'x');
    EXPECT_TRUE(file.store(1, 10, title));
    // 'é' is two bytes: one at byte 199 would pass the limit by one.
    EXPECT_TRUE(file.store(2, 20, std::string(199, 'a') + "\xc3\xa9 and more"));
    // 198 + 2 = 200 bytes is exactly the limit, so here the two-byte character stays whole.
    EXPECT_TRUE(file.store(3, 30, std::string(198, 'a') + "\xc3\xa9 and more"));
    const std::string text = contents(r.path);
    EXPECT_NE(text.find("0000000000000001 10 Collection.sok 1: xxx"), std::string::npos);
    EXPECT_NE(text.find("0000000000000002 20 " + std::string(199, 'a') + "\n"), std::string::npos);
    EXPECT_NE(text.find("0000000000000003 30 " + std::string(198, 'a') + "\xc3\xa9\n"), std::string::npos);
    // Each line takes at most 16 + 1 + 2 + 1 + 200 + 1 = 221 bytes, so three of them and the
    // 87-byte remark stay near 750. The huge title must not reach the file uncut.
    EXPECT_LT(text.size(), 1000u);
    EXPECT_EQ(r.open().best(1), 10u);
}

TEST(RecordFile, AFullFileGivesWayToNewRecordsAndStaysReadable) {
    Records r;
    std::filesystem::create_directories(r.path.parent_path());
    // Lines of 100 bytes up to just below the limit; key 1 comes first, stored longest ago.
    const std::string name(100 - 16 - 1 - 1 - 1 - 1, 'n');
    std::string text;
    std::uint64_t key = 0;
    while (text.size() + 100 <= RecordFile::kMaxBytes) {
        // Sixteen key digits, a space, the count, a space, 80 name bytes and the newline make 100.
        // The extra byte holds the terminating zero; without it snprintf would drop the newline
        // and join the lines.
        char line[101];
        std::snprintf(line, sizeof line, "%016llx 1 %s\n", static_cast<unsigned long long>(++key), name.c_str());
        text += line;
    }
    r.dir.writeAt(r.path, text);
    RecordFile file = r.open();
    ASSERT_EQ(file.best(1), 1u);
    // The loop left less than 100 bytes free. The new line takes 23 and the remark line, which the
    // test's text lacks, another 87, so the 110 bytes fit only if an old record goes.
    ASSERT_TRUE(file.store(0xfffffff0, 9, "new"));
    std::uintmax_t size = std::filesystem::file_size(r.path);
    EXPECT_LE(size, RecordFile::kMaxBytes);
    RecordFile again = r.open();
    EXPECT_EQ(again.best(0xfffffff0), 9u);
    EXPECT_EQ(again.best(1), 0u);  // the record stored longest ago gave way
    // key still holds the number of the last line filled in, the most recent of the old records,
    // which must outlive key 1.
    EXPECT_EQ(again.best(key), 1u);
    // And it keeps working: each store after makes its room.
    for (std::uint64_t more = 1; more <= 3; ++more) ASSERT_TRUE(again.store(0xffffff00 + more, 3, std::string(200, 'm')));
    // The three lines just stored take 220 bytes each, more than one old line frees, so each store
    // has to drop several.
    size = std::filesystem::file_size(r.path);
    EXPECT_LE(size, RecordFile::kMaxBytes);
    RecordFile last = r.open();
    EXPECT_EQ(last.best(0xfffffff0), 9u);
    EXPECT_EQ(last.best(0xffffff03), 3u);
    EXPECT_EQ(last.best(key), 1u);
}

TEST(RecordFile, CarriageReturnLineEndsRead) {
    Records r;
    std::filesystem::create_directories(r.path.parent_path());
    r.dir.writeAt(r.path, "# remark\r\n00000000000000aa 12\r\n00000000000000bb 7 named\r\n");
    RecordFile file = r.open();
    EXPECT_EQ(file.best(0xaa), 12u);
    EXPECT_EQ(file.best(0xbb), 7u);
    ASSERT_TRUE(file.store(0xcc, 3, "new"));
    // The store writes the whole file anew: its own remark replaces the one found, lines end in a
    // plain newline, and a record without a name gets no trailing space.
    EXPECT_EQ(contents(r.path),
              "# Scrubbix level records: content key, best moves, where the level was last completed.\n"
              "00000000000000aa 12\n"
              "00000000000000bb 7 named\n"
              "00000000000000cc 3 new\n");
}

TEST(RecordFile, StaleFreshFilesOfInterruptedStoresGo) {
    Records r;
    ASSERT_TRUE(r.open().store(1, 10, "one"));
    const auto folder = r.path.parent_path();
    // Sets access and modification time back by the given seconds. The ASSERT inside leaves only
    // the lambda, not the test.
    const auto age = [](const std::filesystem::path& path, std::time_t seconds) {
        const timespec times[2] = {{.tv_sec = std::time(nullptr) - seconds, .tv_nsec = 0},
                                   {.tv_sec = std::time(nullptr) - seconds, .tv_nsec = 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    struct Case {
        const char* name;
        std::time_t age;
        bool goes;
    };
    // A file goes only if its name is "level-records." plus six characters and it is old enough.
    // "bak" has three and "toolong" seven, so their age does not matter; 61 seconds is old enough,
    // 0 is not.
    const Case cases[] = {
        {.name = "level-records.aB3xY9", .age = 3600, .goes = true},
        {.name = "level-records.Qw0000", .age = 61, .goes = true},
        {.name = "level-records.fresh1", .age = 0, .goes = false},   // another run may be writing it
        {.name = "level-records.bak", .age = 3600, .goes = false},   // not one of ours
        {.name = "level-records.toolong", .age = 3600, .goes = false},
        {.name = "other-file.aB3xY9", .age = 3600, .goes = false},
    };
    for (const Case& c : cases) {
        r.dir.writeAt(folder / c.name, "partial");
        // Writing sets the modification time to now, so the ageing has to come after it.
        age(folder / c.name, c.age);
    }
    std::filesystem::create_directory(folder / "level-records.dirdir");
    ASSERT_TRUE(r.open().store(2, 20, "two"));
    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.goes) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "level-records.dirdir"));
    EXPECT_EQ(r.open().best(1), 10u);
}

TEST(RecordFile, AnInterruptedWriteKeepsTheOldRecords) {
    Records r;
    RecordFile file = r.open();
    ASSERT_TRUE(file.store(1, 10, "one"));
    ASSERT_TRUE(file.store(2, 20, "two"));
    const std::string before = contents(r.path);
    // The remark line is 87 bytes long, so the first three cuts fall before or inside it, while 95
    // stops eight digits into the first record's key. Each leaves an incomplete file.
    for (std::size_t cut : {0u, 1u, 30u, 95u}) {
        // Each cut gets a new object, because a failed store keeps its record in memory and would
        // carry it into the next attempt.
        RecordFile dying = r.open();
        dying.interruptAfterBytes = cut;
        std::string error;
        EXPECT_FALSE(dying.store(3, 30, "three", &error));
        EXPECT_EQ(error, "the record file write was interrupted");
        EXPECT_EQ(contents(r.path), before) << "cut after " << cut;
    }
    // What the interrupted runs left beside it does not disturb the next one.
    RecordFile next = r.open();
    EXPECT_EQ(next.best(1), 10u);
    EXPECT_EQ(next.best(2), 20u);
    EXPECT_EQ(next.best(3), 0u);
    EXPECT_TRUE(next.store(3, 30, "three"));
    EXPECT_EQ(r.open().best(3), 30u);
}

TEST(RecordFile, LinesThatDoNotParseAreSkipped) {
    Records r;
    std::filesystem::create_directories(r.path.parent_path());
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // record file reads it.
    std::ofstream(r.path) << "# a remark\n"
                             "00000000000000ff 12 kept\n"
                             "00000000000000fe 0 zero is no record\n"
                             "xyz 3 no key\n"
                             "00000000000000fd twelve\n"
                             "00000000000000fc 9\n"
                             "\n";
    RecordFile file = r.open();
    EXPECT_EQ(file.best(0xff), 12u);
    // best returns 0 for "no record", so a stored count of 0 could not be told apart from none and
    // the line is dropped.
    EXPECT_EQ(file.best(0xfe), 0u);
    EXPECT_EQ(file.best(0xfd), 0u);
    EXPECT_EQ(file.best(0xfc), 9u);  // the name may be missing
}

TEST(RecordFile, AFileThatCannotBeReadIsNeverReplaced) {
    Records r;
    std::filesystem::create_directories(r.path.parent_path());
    const std::string elsewhere = r.dir.write("elsewhere", "not ours\n");
    std::filesystem::create_symlink(elsewhere, r.path);
    RecordFile file = r.open();
    std::string error;
    EXPECT_FALSE(file.store(1, 10, "one", &error));
    EXPECT_NE(error, "");
    EXPECT_EQ(contents(elsewhere), "not ours\n");
    EXPECT_TRUE(std::filesystem::is_symlink(r.path));
    EXPECT_EQ(file.best(1), 10u);  // kept for the rest of the run

    // Removes the link itself, not the file it points to, to free the name for the pipe.
    std::filesystem::remove(r.path);
    ASSERT_EQ(mkfifo(r.path.c_str(), 0600), 0);  // read without waiting for a writer
    // Opening a pipe for reading normally blocks until a writer appears, so a plain open would
    // hang the test here instead of failing.
    EXPECT_FALSE(r.open().store(1, 10, "one", &error));
    EXPECT_EQ(error, "the record file is not a regular file");
}

TEST(RecordFile, NamesInAnyScriptKeepTheirBytes) {
    Records r;
    const std::string name = "Türme und Gänge — 第一 Ελλάδα.xsb 3: Straße";
    ASSERT_TRUE(r.open().store(0x42, 12, name));
    EXPECT_EQ(contents(r.path),
              "# Scrubbix level records: content key, best moves, where the level was last completed.\n"
              "0000000000000042 12 " + name + "\n");
    // Read back and written again by a later run, still the same bytes.
    ASSERT_TRUE(r.open().store(0x43, 5, "plain"));
    // The second store rewrote every line, so this name has passed through both the reading and
    // the writing code.
    EXPECT_NE(contents(r.path).find("0000000000000042 12 " + name + "\n"), std::string::npos);
}

// What the record file's sync saw of the files when it was called.
struct SyncWatch {
    std::filesystem::path records;
    int calls = 0;
    std::string synced;       // the file being synced
    std::string inPlaceThen;  // the records file at that moment
};
// syncFile is handed only a descriptor, so watchSync finds its results through this pointer. It
// must be set before any store that uses watchSync, which does not check for null.
SyncWatch* watching = nullptr;

int watchSync(int fd) {
    ++watching->calls;
    // Opening the descriptor's entry under /proc reads the same file from its start, whatever its
    // name, and does not move the writer's position.
    watching->synced = contents("/proc/self/fd/" + std::to_string(fd));
    watching->inPlaceThen = contents(watching->records);
    return ::fsync(fd);
}

TEST(RecordFile, TheNewFileIsSyncedBeforeItReplacesTheOld) {
    Records r;
    ASSERT_TRUE(r.open().store(1, 10, "one"));
    const std::string before = contents(r.path);

    SyncWatch watch;
    watch.records = r.path;
    watching = &watch;
    RecordFile file = r.open();
    file.syncFile = watchSync;
    EXPECT_TRUE(file.store(2, 20, "two"));
    watching = nullptr;
    EXPECT_EQ(watch.calls, 1);
    EXPECT_EQ(watch.synced, contents(r.path)) << "all of the new file, synced";
    EXPECT_EQ(watch.inPlaceThen, before) << "before it took the old one's place";

    // A sync the disk refuses leaves the old file in place, and nothing beside it.
    RecordFile refused = r.open();
    // Sets errno as a failing fsync would, since the reported error text is built from it.
    refused.syncFile = [](int) {
        errno = EIO;
        return -1;
    };
    std::string error;
    EXPECT_FALSE(refused.store(3, 30, "three", &error));
    EXPECT_EQ(error, std::string("the record file cannot be written: ") + std::strerror(EIO));
    // Asked of a new object, because refused itself still remembers the record it could not write.
    EXPECT_EQ(r.open().best(3), 0u);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(r.path.parent_path()))
        left.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before comparing. The lock
    // file is expected to stay after a store; a leftover fresh file would show up as a third name.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"level-records", "level-records.lock"}));
}

// A record held up by another game's lock waits in memory: the next store takes it along, and
// so does the end of the run, as the score file's bests are written when it closes.
TEST(RecordFile, ARecordHeldUpIsWrittenAtTheNextStoreOrAtTheEnd) {
    for (const bool byNextStore : {false, true}) {
        Records r;
        ASSERT_TRUE(r.open().store(1, 10, "one"));
        RecordFile file = r.open();
        file.lockWait = std::chrono::milliseconds(0);
        {
            const LockFile other(r.path.parent_path() / RecordFile::kLockName, std::chrono::milliseconds(0));
            ASSERT_EQ(other.error(), 0);
            std::string error;
            EXPECT_FALSE(file.store(2, 20, "two", &error));
            EXPECT_EQ(error, "the record file is in use by another run of the game");
            EXPECT_TRUE(file.hasPending());
            EXPECT_FALSE(file.storePending()) << "still held";
            EXPECT_EQ(r.open().best(2), 0u);
        }
        if (byNextStore) EXPECT_TRUE(file.store(3, 30, "three"));
        else EXPECT_TRUE(file.storePending());
        EXPECT_FALSE(file.hasPending());
        RecordFile later = r.open();
        EXPECT_EQ(later.best(1), 10u);
        EXPECT_EQ(later.best(2), 20u) << (byNextStore ? "next store" : "end of the run");
        EXPECT_EQ(later.best(3), byNextStore ? 30u : 0u);
        const std::string before = contents(r.path);
        EXPECT_TRUE(file.storePending());  // nothing waits: the file is left alone
        EXPECT_EQ(contents(r.path), before);
    }
}

}  // namespace
