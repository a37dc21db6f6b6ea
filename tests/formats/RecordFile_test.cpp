#include "formats/RecordFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    EXPECT_TRUE(file.store(0xabc, 45, "elsewhere"));  // never a worse count over a better one
    EXPECT_EQ(file.best(0xabc), 40u);
    EXPECT_TRUE(file.store(0xabc, 33, "Other.sok 9"));
    EXPECT_EQ(contents(r.path),
              "# Scrubbix level records: content key, best moves, where the level was last completed.\n"
              "0000000000000001 7 a.SBX\n"
              "0000000000000abc 33 Other.sok 9\n");
    // A fresh run reads what the last one wrote.
    RecordFile again = r.open();
    EXPECT_EQ(again.best(0xabc), 33u);
    EXPECT_EQ(again.best(0x1), 7u);
}

TEST(RecordFile, TwoRunsAtOnceKeepEachOthersRecords) {
    Records r;
    RecordFile first = r.open(), second = r.open();
    EXPECT_EQ(first.best(5), 0u);
    EXPECT_EQ(second.best(6), 0u);
    EXPECT_TRUE(first.store(5, 50, "five"));
    EXPECT_TRUE(second.store(6, 60, "six"));     // read back first: five stays
    EXPECT_TRUE(second.store(5, 70, "five again"));  // worse than what the other run stored
    RecordFile later = r.open();
    EXPECT_EQ(later.best(5), 50u);
    EXPECT_EQ(later.best(6), 60u);
}

TEST(RecordFile, AnInterruptedWriteKeepsTheOldRecords) {
    Records r;
    RecordFile file = r.open();
    ASSERT_TRUE(file.store(1, 10, "one"));
    ASSERT_TRUE(file.store(2, 20, "two"));
    const std::string before = contents(r.path);
    for (std::size_t cut : {0u, 1u, 30u, 95u}) {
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
    std::ofstream(r.path) << "# a remark\n"
                             "00000000000000ff 12 kept\n"
                             "00000000000000fe 0 zero is no record\n"
                             "xyz 3 no key\n"
                             "00000000000000fd twelve\n"
                             "00000000000000fc 9\n"
                             "\n";
    RecordFile file = r.open();
    EXPECT_EQ(file.best(0xff), 12u);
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

    std::filesystem::remove(r.path);
    ASSERT_EQ(mkfifo(r.path.c_str(), 0600), 0);  // read without waiting for a writer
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
    EXPECT_NE(contents(r.path).find("0000000000000042 12 " + name + "\n"), std::string::npos);
}

// What the record file's sync saw of the files when it was called.
struct SyncWatch {
    std::filesystem::path records;
    int calls = 0;
    std::string synced;       // the file being synced
    std::string inPlaceThen;  // the records file at that moment
};
SyncWatch* watching = nullptr;

int watchSync(int fd) {
    ++watching->calls;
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
    refused.syncFile = [](int) {
        errno = EIO;
        return -1;
    };
    std::string error;
    EXPECT_FALSE(refused.store(3, 30, "three", &error));
    EXPECT_EQ(error, std::string("the record file cannot be written: ") + std::strerror(EIO));
    EXPECT_EQ(r.open().best(3), 0u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(r.path.parent_path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
