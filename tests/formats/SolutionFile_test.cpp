#include "formats/SolutionFile.h"

#include "files/FileLock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Solutions {
    TempDir dir;
    std::filesystem::path path = dir.path() / "data" / "scrubbix" / SolutionFile::kFileName;
    SolutionFile open() const {
        SolutionFile file;
        file.setPath(path);
        return file;
    }
};

constexpr SolutionKey kFromFile{.builtInLevel = 0, .content = 0xabc};
constexpr SolutionKey kLevel7{.builtInLevel = 7, .content = 0x123456789abcdef0};

TEST(SolutionFile, KeepsTheShortestSolutionPerKeyInItsTextFormat) {
    Solutions s;
    SolutionFile file = s.open();
    EXPECT_EQ(file.find(kFromFile), std::nullopt);  // no file yet
    EXPECT_TRUE(file.keep(kLevel7, "rRRl"));         // the folders are made
    EXPECT_TRUE(file.keep(kFromFile, "uuL"));
    EXPECT_TRUE(file.keep(kLevel7, "rrRRRl"));  // never a longer one over a shorter
    EXPECT_EQ(file.find(kLevel7), "rRRl");
    EXPECT_TRUE(file.keep(kLevel7, "r\nR R"));   // kept as letters only
    EXPECT_EQ(contents(s.path),
              "# Scrubbix kept solutions: [level/]content key, the moves of the best completion.\n"
              "0000000000000abc uuL\n"
              "7/123456789abcdef0 rRR\n");
    // A fresh run reads what the last one wrote; the same content under another number is another key.
    SolutionFile again = s.open();
    EXPECT_EQ(again.find(kLevel7), "rRR");
    EXPECT_EQ(again.find(kFromFile), "uuL");
    EXPECT_EQ(again.find({.builtInLevel = 8, .content = kLevel7.content}), std::nullopt);
    EXPECT_EQ(again.find({.builtInLevel = 0, .content = kLevel7.content}), std::nullopt);
}

// A level's best by moves and its best by pushes may be two solutions: both are kept, each on a
// line of its own, and a reader that knows only the best by moves still finds it.
TEST(SolutionFile, KeepsTheBestByMovesAndTheBestByPushes) {
    struct Keep {
        const char* moves;
        const char* byMoves;
        const char* byPushes;
    };
    const Keep keeps[] = {
        {"rRRRlllU", "rRRRlllU", "rRRRlllU"},
        {"RRRRLU", "RRRRLU", "rRRRlllU"},       // fewer moves, more pushes: a best by moves only
        {"uurrrrddRlllU", "RRRRLU", "uurrrrddRlllU"},  // two pushes: a best by pushes only
        {"urrrrdRllllU", "RRRRLU", "urrrrdRllllU"},  // as few pushes in fewer moves
        {"rRRRRRRl", "RRRRLU", "urrrrdRllllU"},   // worse both ways
    };
    Solutions s;
    SolutionFile file = s.open();
    for (const Keep& k : keeps) {
        SCOPED_TRACE(k.moves);
        EXPECT_TRUE(file.keep(kLevel7, k.moves));
        EXPECT_EQ(file.find(kLevel7), k.byMoves);
        EXPECT_EQ(file.findByPushes(kLevel7), k.byPushes);
    }
    EXPECT_EQ(contents(s.path),
              "# Scrubbix kept solutions: [level/]content key, the moves of the best completion.\n"
              "7/123456789abcdef0 RRRRLU\n"
              "7/123456789abcdef0 urrrrdRllllU\n");
    SolutionFile again = s.open();
    EXPECT_EQ(again.find(kLevel7), "RRRRLU");
    EXPECT_EQ(again.findByPushes(kLevel7), "urrrrdRllllU");
    SolutionFile::Solutions byMovesOnly;
    parseSolutions(contents(s.path), byMovesOnly);
    EXPECT_EQ(byMovesOnly.at(kLevel7), "RRRRLU");
    EXPECT_EQ(pushesOf("urrrrdRllllU"), 2u);
}

TEST(SolutionFile, RefusesWhatIsNoSolution) {
    Solutions s;
    SolutionFile file = s.open();
    for (const char* moves : {"", "  \n", "rx", "3r"}) {
        std::string error;
        EXPECT_FALSE(file.keep(kFromFile, moves, &error)) << moves;
        EXPECT_EQ(error, "no solution to keep");
    }
    EXPECT_FALSE(file.keep({.builtInLevel = 51, .content = 1}, "r"));
    EXPECT_FALSE(std::filesystem::exists(s.path));
}

TEST(SolutionFile, TwoRunsAtOnceKeepEachOthersSolutions) {
    Solutions s;
    SolutionFile first = s.open(), second = s.open();
    EXPECT_EQ(first.find(kFromFile), std::nullopt);
    EXPECT_EQ(second.find(kLevel7), std::nullopt);
    EXPECT_TRUE(first.keep(kFromFile, "ll"));
    EXPECT_TRUE(second.keep(kLevel7, "rr"));
    EXPECT_TRUE(second.keep(kFromFile, "lllll"));
    SolutionFile later = s.open();
    EXPECT_EQ(later.find(kFromFile), "ll");
    EXPECT_EQ(later.find(kLevel7), "rr");
}

TEST(SolutionFile, TwoProcessesKeepingAtOnceLoseNoSolution) {
    Solutions s;
    constexpr std::uint64_t kEach = 60;
    // Enough lines that reading and writing the file takes a while, as it does in long use.
    std::string many;
    for (std::uint64_t key = 1000; key < 9000; ++key) {
        char line[40];
        std::snprintf(line, sizeof line, "%016llx rRuL\n", static_cast<unsigned long long>(key));
        many += line;
    }
    std::filesystem::create_directories(s.path.parent_path());
    s.dir.writeAt(s.path, many);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const std::uint64_t offset = child == 0 ? 1 : 0;
    // A fresh object for each keep, as if from a run of its own: a solution lost here is not
    // written again from memory later. The other process takes the lock again at once after each
    // of its keeps, so on a slow machine a keep may wait out many of them: it waits as long as
    // that takes (how long a keep waits at most is tested apart).
    bool kept = true;
    for (std::uint64_t i = 0; i < kEach; ++i) {
        SolutionFile file = s.open();
        file.lockWait = std::chrono::minutes(2);
        kept = file.keep({.builtInLevel = 0, .content = 2 * i + offset + 1}, "lL") && kept;
    }
    if (child == 0) _exit(kept ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(kept);
    SolutionFile later = s.open();
    std::vector<std::uint64_t> lost;
    for (std::uint64_t key = 1; key <= 2 * kEach; ++key)
        if (later.find({.builtInLevel = 0, .content = key}) != "lL") lost.push_back(key);
    EXPECT_TRUE(lost.empty()) << lost.size() << " solutions lost, the first " << lost.front();
}

TEST(SolutionFile, AnInterruptedWriteLeavesTheOldFileWhole) {
    Solutions s;
    ASSERT_TRUE(s.open().keep(kFromFile, "uuL"));
    ASSERT_TRUE(s.open().keep(kLevel7, "rRR"));
    const std::string before = contents(s.path);
    for (std::size_t cut : {0u, 1u, 40u, 100u}) {
        SolutionFile dying = s.open();
        dying.interruptAfterBytes = cut;
        std::string error;
        EXPECT_FALSE(dying.keep({.builtInLevel = 3, .content = 3}, "dD", &error));
        EXPECT_EQ(error, "the solution file write was interrupted");
        EXPECT_EQ(contents(s.path), before) << "cut after " << cut;
    }
    SolutionFile next = s.open();
    EXPECT_EQ(next.find(kFromFile), "uuL");
    EXPECT_EQ(next.find(kLevel7), "rRR");
    EXPECT_EQ(next.find({.builtInLevel = 3, .content = 3}), std::nullopt);
    EXPECT_TRUE(next.keep({.builtInLevel = 3, .content = 3}, "dD"));
    EXPECT_EQ(s.open().find({.builtInLevel = 3, .content = 3}), "dD");
}

TEST(SolutionFile, LinesThatDoNotParseAreSkipped) {
    SolutionFile::Solutions solutions;
    parseSolutions("# a remark\n"
                   "00000000000000ff rRl\n"
                   "00000000000000fe\n"              // no moves
                   "00000000000000fd r r\n"          // a blank inside
                   "00000000000000fc rx\n"
                   "0000000000000fb rr\n"            // 15 digits
                   "00000000000000FA rr\n"           // upper case
                   "0/00000000000000f9 rr\n"         // no level 0
                   "07/00000000000000f8 rr\n"        // no leading zero
                   "51/00000000000000f7 rr\n"        // past the last level
                   "/00000000000000f6 rr\n"
                   "50/00000000000000f5 uD\r\n"      // a line end from elsewhere
                   "00000000000000ff rR\n"           // shorter: kept
                   "00000000000000ff rRlll\n"        // longer: not
                   "\n",
                   solutions);
    const SolutionFile::Solutions expected{
        {{.builtInLevel = 0, .content = 0xff}, "rR"},
        {{.builtInLevel = 50, .content = 0xf5}, "uD"},
    };
    EXPECT_EQ(solutions, expected);
    SolutionFile::Solutions back;
    parseSolutions(formatSolutions(solutions), back);
    EXPECT_EQ(back, expected);
}

// A file that is there but cannot be read is never replaced by what memory holds.
TEST(SolutionFile, AnUnreadableFileIsLeftAlone) {
    Solutions s;
    std::filesystem::create_directories(s.path);  // a folder where the file should be
    SolutionFile file = s.open();
    std::string error;
    EXPECT_FALSE(file.keep(kFromFile, "r", &error));
    EXPECT_EQ(error, "the solution file is not a regular file");
    EXPECT_TRUE(std::filesystem::is_directory(s.path));
    EXPECT_EQ(file.find(kFromFile), "r") << "kept in memory for the run";
}

// Whatever keeps the file from taking a solution, the player's moves wait in memory and go into
// the file with the next keep, or at the end of the run, once it takes them again.
TEST(SolutionFile, ASolutionTheFileRefusesWaitsForTheNextWrite) {
    struct Case {
        const char* name;
        const char* reason;
        void (*block)(const Solutions&, std::optional<LockFile>&);
    };
    const Case cases[] = {
        {.name = "lock held by another run",
         .reason = "the solution file is in use by another run of the game",
         .block = [](const Solutions& s, std::optional<LockFile>& lock) {
             lock.emplace(s.path.parent_path() / SolutionFile::kLockName, std::chrono::milliseconds(0));
         }},
        {.name = "FIFO",
         .reason = "the solution file is not a regular file",
         .block = [](const Solutions& s, std::optional<LockFile>&) {
             std::filesystem::remove(s.path);
             ASSERT_EQ(mkfifo(s.path.c_str(), 0600), 0);
         }},
        {.name = "past the reader's limit (sparse)",
         .reason = "the solution file is larger than 16 MB",
         .block = [](const Solutions& s, std::optional<LockFile>&) {
             std::filesystem::resize_file(s.path, 2ull << 30);
         }},
    };
    for (const Case& c : cases) {
        Solutions s;
        ASSERT_TRUE(s.open().keep(kLevel7, "rR"));
        SolutionFile file = s.open();
        file.lockWait = std::chrono::milliseconds(0);
        std::optional<LockFile> lock;
        c.block(s, lock);
        std::string error;
        EXPECT_FALSE(file.keep(kFromFile, "uuL", &error)) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
        EXPECT_TRUE(file.hasPending()) << c.name;
        EXPECT_EQ(file.find(kFromFile), "uuL") << c.name;
        EXPECT_FALSE(file.writePending()) << c.name;  // still refused: nothing is thrown away

        lock.reset();
        if (!std::filesystem::is_regular_file(s.path) || std::filesystem::file_size(s.path) > SolutionFile::kMaxBytes) {
            std::filesystem::remove(s.path);
        }
        EXPECT_TRUE(file.writePending()) << c.name;
        EXPECT_FALSE(file.hasPending()) << c.name;
        EXPECT_EQ(s.open().find(kFromFile), "uuL") << c.name;
        EXPECT_TRUE(file.writePending()) << c.name;  // nothing waits: nothing to do
    }
    // The next keep takes what waits along.
    Solutions s;
    SolutionFile file = s.open();
    file.lockWait = std::chrono::milliseconds(0);
    {
        std::filesystem::create_directories(s.path.parent_path());
        const LockFile other(s.path.parent_path() / SolutionFile::kLockName, std::chrono::milliseconds(0));
        EXPECT_FALSE(file.keep(kFromFile, "uuL"));
    }
    EXPECT_TRUE(file.keep(kLevel7, "rR"));
    SolutionFile later = s.open();
    EXPECT_EQ(later.find(kFromFile), "uuL");
    EXPECT_EQ(later.find(kLevel7), "rR");
}

// A file the reader would refuse is never written: the solutions kept longest ago give way.
TEST(SolutionFile, TheFileNeverGrowsPastWhatItsReaderTakes) {
    Solutions s;
    std::filesystem::create_directories(s.path.parent_path());
    const std::string heading = "# Scrubbix kept solutions: [level/]content key, the moves of the best completion.\n";
    const std::string moves(1000, 'r');
    std::string text = heading;
    for (std::uint64_t key = 1; text.size() + 1018 <= SolutionFile::kMaxBytes; ++key) {
        char line[20];
        std::snprintf(line, sizeof line, "%016llx ", static_cast<unsigned long long>(key));
        text += line + moves + "\n";
    }
    // Filled to just below the limit, as a long use fills it.
    text += "0000000000ffffff " + std::string(SolutionFile::kMaxBytes - text.size() - 18, 'l') + "\n";
    ASSERT_EQ(text.size(), SolutionFile::kMaxBytes);
    s.dir.writeAt(s.path, text);
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));

    EXPECT_TRUE(s.open().keep(kLevel7, "rRuuLLdd"));
    EXPECT_LE(std::filesystem::file_size(s.path), SolutionFile::kMaxBytes);
    SolutionFile later = s.open();
    EXPECT_EQ(later.find(kLevel7), "rRuuLLdd");
    EXPECT_EQ(later.find({.builtInLevel = 0, .content = 1}), std::nullopt) << "the oldest gives way";
    EXPECT_EQ(later.find({.builtInLevel = 0, .content = 2}), moves);
    EXPECT_TRUE(later.find({.builtInLevel = 0, .content = 0xffffff}).has_value());
    const std::string after = contents(s.path);
    EXPECT_EQ(static_cast<std::size_t>(std::count(after.begin(), after.end(), '\n')), lines);
}

TEST(SolutionFile, FreshFilesOfInterruptedKeepsGo) {
    Solutions s;
    ASSERT_TRUE(s.open().keep(kLevel7, "rR"));
    for (int round = 0; round < 3; ++round) {
        SolutionFile dying = s.open();
        dying.interruptAfterBytes = 10;
        EXPECT_FALSE(dying.keep({.builtInLevel = 0, .content = 100u + static_cast<unsigned>(round)}, "dD"));
    }
    const auto folder = s.path.parent_path();
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("level-solutions.", 0) == 0 &&
            entry.path().filename() != SolutionFile::kLockName)
            left.push_back(entry.path());
    }
    ASSERT_EQ(left.size(), 3u);
    // One of them just written, as another run's write in progress would be: it stays.
    const timespec old[2] = {{.tv_sec = std::time(nullptr) - 3600, .tv_nsec = 0},
                             {.tv_sec = std::time(nullptr) - 3600, .tv_nsec = 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, left[0].c_str(), old, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, left[1].c_str(), old, 0), 0);
    s.dir.writeAt(folder / "level-solutions.bak", "not one of ours");
    ASSERT_EQ(utimensat(AT_FDCWD, (folder / "level-solutions.bak").c_str(), old, 0), 0);
    EXPECT_TRUE(s.open().keep(kFromFile, "uuL"));
    EXPECT_FALSE(std::filesystem::exists(left[0]));
    EXPECT_FALSE(std::filesystem::exists(left[1]));
    EXPECT_TRUE(std::filesystem::exists(left[2]));
    EXPECT_TRUE(std::filesystem::exists(folder / "level-solutions.bak"));
}

}  // namespace
