#include "formats/ScoreFile.h"

#include "game/LevelComplete.h"
#include "formats/LevelDataWriter.h"
#include "tests/support/FlakyStream.h"
#include "tests/support/RecordingSpeaker.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// 100 bytes in which every word differs from every other, none 0.
Bytes patternedScores() {
    Bytes bytes(100);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
    return bytes;
}

struct OpenScores {
    explicit OpenScores(const Bytes* initial = nullptr) {
        if (initial) writeFileBytes(path, *initial);
        opened = openScoreFile(file, path.c_str());
    }
    ~OpenScores() { closeScoreFile(file); }
    Bytes onDisk() const { return readFileBytes(path).value_or(Bytes{}); }

    TempDir dir;
    std::string path = dir.file(kScoreFileName);
    ScoreFile file;
    bool opened = false;
};

TEST(ScoreFile, AMissingFileIsCreatedWithFiftyZeroWords) {
    OpenScores s;
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.onDisk(), Bytes(100, 0));
    for (std::uint16_t level = 0; level < 50; ++level) EXPECT_EQ(readBestScore(s.file, level), 0);
}

TEST(ScoreFile, AnExistingFileIsNeitherTruncatedNorRewritten) {
    Bytes longer = patternedScores();
    longer.insert(longer.end(), {0xAA, 0xBB, 0xCC});  // bytes past the 50 words stay too
    OpenScores s(&longer);
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(readBestScore(s.file, 0), 0x0201);
    EXPECT_EQ(readBestScore(s.file, 49), 0x6463);
    closeScoreFile(s.file);
    EXPECT_EQ(s.onDisk(), longer);
}

// A file this process may not write: read-only for a user, immutable for root (whom file modes do
// not stop).
class UnwritableFile {
public:
    explicit UnwritableFile(std::string path) : path_(std::move(path)) {
        if (geteuid() != 0) {
            ok_ = chmod(path_.c_str(), 0444) == 0;
            return;
        }
        ok_ = setImmutable(true);
    }
    ~UnwritableFile() {
        if (geteuid() == 0) setImmutable(false);
    }
    bool ok() const { return ok_; }

private:
    bool setImmutable(bool on) {
        const int fd = open(path_.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }
    std::string path_;
    bool ok_ = false;
};

TEST(ScoreFile, AFileThatExistsButCannotBeOpenedForUpdateFailsAndKeepsItsScores) {
    TempDir dir;
    const std::string path = dir.file(kScoreFileName);
    const Bytes scores = patternedScores();
    ASSERT_TRUE(writeFileBytes(path, scores));
    UnwritableFile locked(path);
    if (!locked.ok()) GTEST_SKIP() << "cannot make a file unwritable here";
    ScoreFile file;
    EXPECT_FALSE(openScoreFile(file, path.c_str()));
    EXPECT_EQ(file.stream, nullptr);
    EXPECT_EQ(readFileBytes(path), scores) << "neither truncated nor created anew";
}

TEST(ScoreFile, FailsWhenTheFileCanBeNeitherOpenedNorCreated) {
    TempDir dir;
    ScoreFile file;
    EXPECT_FALSE(openScoreFile(file, dir.file("no such folder/Scrubbix.SCO").c_str()));
    EXPECT_EQ(file.stream, nullptr);
}

// A completion as the game makes it (completeLevel): judged against the stored best, a first
// completion or a new best stored, nothing else touched.
TEST(ScoreFile, TheFourOutcomesAndWhatTheyLeaveInTheFile) {
    struct Case {
        std::uint16_t best;
        std::int32_t moves;
        ScoreOutcome outcome;
        bool written;
    };
    const Case cases[] = {
        {0, 37, ScoreOutcome::firstCompletion, true},
        {0, 0, ScoreOutcome::firstCompletion, true},
        {40, 37, ScoreOutcome::newBest, true},
        {37, 37, ScoreOutcome::tie, false},
        {30, 37, ScoreOutcome::worse, false},
        {65535, 70000, ScoreOutcome::worse, false},  // compared in 32 bits, not cut to 16 first
        {5, -1, ScoreOutcome::worse, false},         // a count taken as unsigned is huge
    };
    for (const Case& c : cases) {
        Bytes before = patternedScores();
        before[6] = static_cast<std::uint8_t>(c.best);
        before[7] = static_cast<std::uint8_t>(c.best >> 8);
        OpenScores s(&before);
        EXPECT_EQ(judgeScore(c.best, c.moves), c.outcome) << c.best << " vs " << c.moves;
        GameSession session;
        session.level = 3;
        session.moves = c.moves;
        session.scoreFile = s.file;
        RecordingSpeaker silent;
        EXPECT_EQ(completeLevel(session, silent).outcome, c.outcome) << c.best << " vs " << c.moves;

        Bytes expected = before;
        if (c.written) {
            expected[6] = static_cast<std::uint8_t>(c.moves);
            expected[7] = static_cast<std::uint8_t>(c.moves >> 8);
        }
        EXPECT_EQ(s.onDisk(), expected) << c.best << " vs " << c.moves;
    }
}

// Two games on one score file, both judging the same levels as first completions: the better
// best stays, whichever game stores last.
TEST(ScoreFile, TwoGamesStoringTheSameLevelsKeepTheBetterBest) {
    OpenScores s;
    ASSERT_TRUE(s.opened);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const std::int32_t mine = child == 0 ? 10 : 20;
    ScoreFile own;  // a game of its own: its own open file
    bool stored = openScoreFile(own, s.path.c_str());
    // The other game takes the lock again at once after each of its stores, so on a slow machine a
    // store may wait out many of them: it waits as long as that takes (how long a store waits at
    // most is tested apart).
    constexpr std::chrono::milliseconds kOutwait = std::chrono::minutes(2);
    for (int round = 0; round < 5; ++round) {
        for (std::uint16_t level = 0; level < 50; ++level)
            stored = storeBestScore(own, level, mine, kOutwait) == 0 && stored;
    }
    if (child == 0) _exit(closeScoreFile(own) == 0 && stored ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // And once more after the other game is done: the file, not the judgement, has the last word.
    for (std::uint16_t level = 0; level < 50; ++level) stored = storeBestScore(own, level, mine) == 0 && stored;
    EXPECT_TRUE(closeScoreFile(own) == 0 && stored);
    Bytes tens;
    for (int level = 0; level < 50; ++level) tens.insert(tens.end(), {10, 0});
    EXPECT_EQ(s.onDisk(), tens);
}

TEST(ScoreFile, AStoreWaitsForAnotherGameOnlySoLongAndKeepsTheBest) {
    OpenScores s;
    ASSERT_TRUE(s.opened);
    const int other = open(s.path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    EXPECT_EQ(storeBestScore(s.file, 4, 33, std::chrono::milliseconds(20)), EWOULDBLOCK);
    EXPECT_EQ(readBestScore(s.file, 4), 33);  // waits in memory
    EXPECT_EQ(s.onDisk(), Bytes(100, 0));
    close(other);
    EXPECT_EQ(closeScoreFile(s.file), 0);
    EXPECT_EQ(s.onDisk()[8], 33);
}

TEST(ScoreFile, CountsThatDoNotFitAWordAreStoredAs65535) {
    const std::pair<std::int32_t, std::uint16_t> cases[] = {
        {65534, 65534}, {65535, 65535}, {65536, 65535}, {131073, 65535}, {-1, 65535}, {INT32_MIN, 65535},
    };
    OpenScores s;
    for (const auto& [moves, stored] : cases) {
        writeBestScore(s.file, 10, moves);
        EXPECT_EQ(readBestScore(s.file, 10), stored) << moves;
    }
}

TEST(ScoreFile, AWriteIsOnDiskAtOnce) {
    OpenScores s;
    writeBestScore(s.file, 49, 0x1234);
    // Read through a second stream while the score file stays open.
    Bytes expected(100, 0);
    expected[98] = 0x34;
    expected[99] = 0x12;
    EXPECT_EQ(s.onDisk(), expected);
}

TEST(ScoreFile, AShortFileReadsZeroAndGrowsWithZerosWhenWritten) {
    const Bytes shortFile = {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 9};  // five words and half of one
    OpenScores s(&shortFile);
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(readBestScore(s.file, 2), 3);
    EXPECT_EQ(readBestScore(s.file, 5), 0);  // only one of its bytes is there
    EXPECT_EQ(readBestScore(s.file, 49), 0);

    // The half word becomes a zero word, not a best of 9 that was never made.
    writeBestScore(s.file, 8, 0x0A0B);
    EXPECT_EQ(s.onDisk(), (Bytes{1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0x0B, 0x0A}));
    EXPECT_EQ(readBestScore(s.file, 8), 0x0A0B);
    EXPECT_EQ(readBestScore(s.file, 5), 0);
    EXPECT_EQ(readBestScore(s.file, 7), 0);
}

TEST(ScoreFile, IndicesPastTheFiftyLevelsAreNeverReadOrWritten) {
    Bytes longer = patternedScores();
    longer.insert(longer.end(), {7, 7});
    OpenScores s(&longer);
    EXPECT_EQ(readBestScore(s.file, 50), 0);
    writeBestScore(s.file, 50, 3);
    writeBestScore(s.file, 65535, 3);
    EXPECT_EQ(s.onDisk(), longer);
}

// A full disk: the write says why it failed, and the best still counts for the rest of the run.
TEST(ScoreFile, AWriteToAFullDiskReportsTheReasonAndKeepsTheBest) {
    ScoreFile file;
    file.stream = std::fopen("/dev/full", "r+b");
    ASSERT_NE(file.stream, nullptr);
    EXPECT_EQ(writeBestScore(file, 7, 31), ENOSPC);
    EXPECT_EQ(readBestScore(file, 7), 31) << "judged against at the next completion";
    EXPECT_EQ(readBestScore(file, 8), 0);
    EXPECT_EQ(closeScoreFile(file), ENOSPC) << "still not stored at the end";
}

TEST(ScoreFile, AnUnstoredBestIsWrittenAgainAtTheNextWriteAndAtClose) {
    auto* disk = new FlakyStream(Bytes(100, 0));
    ScoreFile file{.stream = disk->stream};

    disk->full = true;
    EXPECT_EQ(writeBestScore(file, 3, 0x0102), ENOSPC);
    EXPECT_EQ(disk->bytes, Bytes(100, 0));
    disk->full = false;
    EXPECT_EQ(writeBestScore(file, 5, 0x0304), 0);
    Bytes expected(100, 0);
    expected[6] = 0x02, expected[7] = 0x01, expected[10] = 0x04, expected[11] = 0x03;
    EXPECT_EQ(disk->bytes, expected) << "the waiting best went along with the new one";

    disk->full = true;
    EXPECT_EQ(writeBestScore(file, 49, 9), ENOSPC);
    EXPECT_EQ(writeBestScore(file, 3, 0x0101), ENOSPC) << "a later best of the same level replaces it";
    disk->full = false;
    EXPECT_EQ(closeScoreFile(file), 0);
    expected[6] = 0x01, expected[98] = 9;
    EXPECT_EQ(disk->bytes, expected);
    delete disk;
}

// A score file in a folder that cannot be written is played from for reading: the run's bests
// count for the run, no store reports a failure, and the file is never touched.
TEST(ScoreFile, OneOpenedForReadingKeepsTheRunsBestsInMemory) {
    TempDir dir;
    const std::string path = dir.file(kScoreFileName);
    const Bytes scores = patternedScores();
    writeFileBytes(path, scores);
    ScoreFile file;
    ASSERT_TRUE(openScoreFileForReading(file, path.c_str()));
    EXPECT_TRUE(file.readOnly);
    EXPECT_EQ(readBestScore(file, 1), 0x0403);
    EXPECT_EQ(storeBestScore(file, 1, 7), 0);
    EXPECT_EQ(writeBestScore(file, 2, 8), 0);
    EXPECT_EQ(readBestScore(file, 1), 7);
    EXPECT_EQ(readBestScore(file, 2), 8);
    EXPECT_EQ(closeScoreFile(file), 0);
    EXPECT_EQ(readFileBytes(path).value_or(Bytes{}), scores);
    // Only a regular file.
    ::mkfifo(dir.file("fifo").c_str(), 0600);
    EXPECT_FALSE(openScoreFileForReading(file, dir.file("fifo").c_str()));
    EXPECT_FALSE(openScoreFileForReading(file, dir.file("missing").c_str()));
}

}  // namespace
