#include "game/ScoreLocation.h"
#include "tests/game/FailingOpen.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Place = ScoreLocation::Place;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 100 score bytes that are all different, and a tail the game never reads.
std::string someScores() {
    std::string bytes;
    for (int i = 0; i < 100; ++i) bytes += static_cast<char>(i * 7 + 1);
    return bytes + "tail";
}

// A game folder with a level data file, and a user folder that does not exist yet.
struct Folders {
    TempDir root;
    fs::path game = root.path() / "game";
    fs::path user = root.path() / "home" / ".local" / "share" / "scrubbix";
    Folders() {
        fs::create_directory(game);
        TempDir::writeAt(game / "scrubbix.dat", "levels");
    }
};

// Runs `body` as a player who does not own the files made so far: root would open anything for
// update. The folders are handed over, the files in them stay the test's.
bool asPlayer(const Folders& folders, const std::function<bool()>& body) {
    if (::geteuid() != 0) return body();
    constexpr uid_t kNobody = 65534;
    for (const auto& entry : fs::recursive_directory_iterator(folders.root.path())) {
        if (entry.is_directory()) (void)::chown(entry.path().c_str(), kNobody, kNobody);
    }
    (void)::chown(folders.root.path().c_str(), kNobody, kNobody);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ScoreLocation, TheGameFolderServesWhenItsScoreFileOpensOrCanBeMade) {
    Folders f;
    ScoreFile file;
    ScoreLocation at = openRunScoreFile(file, f.game, true, f.user);
    EXPECT_EQ(at.place, Place::gameFolder);
    EXPECT_EQ(at.path, f.game / "Scrubbix.SCO");
    closeScoreFile(file);
    EXPECT_EQ(bytesOf(f.game / "Scrubbix.SCO"), std::string(100, '\0')) << "made as today";

    fs::rename(f.game / "Scrubbix.SCO", f.game / "SCRUBBIX.SCO");
    at = openRunScoreFile(file, f.game, true, f.user);
    EXPECT_EQ(at.path, f.game / "SCRUBBIX.SCO") << "an old spelling serves";
    closeScoreFile(file);
    EXPECT_FALSE(fs::exists(f.user)) << "the user's folder is not made when not needed";
}

// Runs `body` in a child process that may write no file beyond `bytes`, as on a full disk.
bool withFileSizeLimit(rlim_t bytes, const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A score file that cannot even be filled with its zero words is not left behind as if it held
// scores, in either folder; the run has no score file then.
TEST(ScoreLocation, AScoreFileThatCannotBeFilledIsNotLeftBehind) {
    for (const rlim_t room : {rlim_t{0}, rlim_t{51}}) {
        Folders f;
        EXPECT_TRUE(withFileSizeLimit(room, [&f] {
            ScoreFile direct;
            errno = 0;
            const bool opened = openScoreFile(direct, (f.game / "Scrubbix.SCO").c_str());
            const bool refused = !opened && errno == EFBIG && direct.stream == nullptr;
            ScoreFile file;
            const ScoreLocation at = openRunScoreFile(file, f.game, true, f.user);
            return refused && at.place == Place::none && file.stream == nullptr;
        })) << room << " bytes of room";
        EXPECT_FALSE(fs::exists(f.game / "Scrubbix.SCO")) << room;
        EXPECT_TRUE(fs::is_empty(f.user)) << room << ": nothing made in the user's folder either";

        // With room again the same folders serve as ever.
        ScoreFile file;
        EXPECT_EQ(openRunScoreFile(file, f.game, true, f.user).place, Place::gameFolder) << room;
        closeScoreFile(file);
        EXPECT_EQ(bytesOf(f.game / "Scrubbix.SCO"), std::string(100, '\0')) << room;
    }
}

TEST(ScoreLocation, AnyOtherFolderUsesTheUsersFileMadeWithItsFolders) {
    Folders f;
    const fs::path elsewhere = f.root.path() / "elsewhere";
    fs::create_directory(elsewhere);
    ScoreFile file;
    const ScoreLocation at = openRunScoreFile(file, elsewhere, false, f.user);
    EXPECT_EQ(at.place, Place::userFolder);
    EXPECT_EQ(at.path, f.user / "Scrubbix.SCO");
    EXPECT_FALSE(at.copied);
    writeBestScore(file, 3, 41);
    closeScoreFile(file);
    std::string expected(100, '\0');
    expected[6] = 41;
    EXPECT_EQ(bytesOf(f.user / "Scrubbix.SCO"), expected);
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing is written into a folder that is not a game folder";
    EXPECT_EQ(fs::status(f.user).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(ScoreLocation, AGameFoldersFileThatCannotBeUpdatedIsCopiedOnceByteForByte) {
    Folders f;
    const std::string scores = someScores();
    TempDir::writeAt(f.game / "Scrubbix.SCO", scores);
    ::chmod((f.game / "Scrubbix.SCO").c_str(), 0444);
    ::chmod(f.game.c_str(), 0555);  // as on read-only media

    EXPECT_TRUE(asPlayer(f, [&f] {
        ScoreFile file;
        const ScoreLocation at = openRunScoreFile(file, f.game, true, f.user);
        const bool first = at.place == Place::userFolder && at.copied && at.path == f.user / "Scrubbix.SCO" &&
                           readBestScore(file, 1) == (15 | 22 << 8);
        writeBestScore(file, 0, 9);
        closeScoreFile(file);
        // The copy is made once: from then on the user's file is the one in use.
        const ScoreLocation again = openRunScoreFile(file, f.game, true, f.user);
        const bool second = again.place == Place::userFolder && !again.copied && readBestScore(file, 0) == 9;
        closeScoreFile(file);
        return first && second;
    }));
    std::string expected = scores;
    expected[0] = 9;
    expected[1] = 0;
    EXPECT_EQ(bytesOf(f.user / "Scrubbix.SCO"), expected);
    EXPECT_EQ(bytesOf(f.game / "Scrubbix.SCO"), scores) << "the game folder's file is never written";
    ::chmod(f.game.c_str(), 0755);
    EXPECT_EQ(std::distance(fs::directory_iterator(f.user), fs::directory_iterator()), 1) << "no temporary left";
}

TEST(ScoreLocation, ACopyThatCannotThenBeOpenedIsNotCalledCopied) {
    Folders f;
    TempDir::writeAt(f.game / "Scrubbix.SCO", someScores());
    ::chmod((f.game / "Scrubbix.SCO").c_str(), 0444);
    ::chmod(f.game.c_str(), 0555);

    EXPECT_TRUE(asPlayer(f, [&f] {
        // The copy is placed, then taken out of reach before the game opens it.
        FailingLaterOpens gone((f.user / "Scrubbix.SCO").string(), 0);
        ScoreFile file;
        const ScoreLocation at = openRunScoreFile(file, f.game, true, f.user);
        // The game folder's scores are still there to be read: the run plays with them, its bests
        // for this run only.
        const bool played = at.place == Place::gameFolder && at.readOnly && !at.copied &&
                            at.path == f.game / "Scrubbix.SCO" && file.stream != nullptr && readBestScore(file, 0) != 0;
        closeScoreFile(file);
        return played;
    }));
    ::chmod(f.game.c_str(), 0755);
    EXPECT_EQ(bytesOf(f.user / "Scrubbix.SCO"), someScores()) << "the copy itself was made";
}

TEST(ScoreLocation, ALinkFifoOrDirectoryIsNeverOpenedWrittenOrCopied) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& score, const fs::path& victim)> make;
    };
    const Case cases[] = {
        {"link to a file", [](const fs::path& s, const fs::path& v) { fs::create_symlink(v, s); }},
        {"dangling link", [](const fs::path& s, const fs::path& v) { fs::create_symlink(v.string() + ".none", s); }},
        {"FIFO", [](const fs::path& s, const fs::path&) { ::mkfifo(s.c_str(), 0600); }},
        {"directory", [](const fs::path& s, const fs::path&) { fs::create_directory(s); }},
    };
    for (const Case& c : cases) {
        Folders f;
        const fs::path victim = TempDir::writeAt(f.root.path() / "victim", "precious bytes of another file");
        const fs::path score = f.game / "Scrubbix.SCO";
        c.make(score, victim);

        ScoreFile file;
        const ScoreLocation at = openRunScoreFile(file, f.game, true, f.user);
        EXPECT_EQ(at.place, Place::userFolder) << c.what;
        EXPECT_FALSE(at.copied) << c.what;
        EXPECT_EQ(readBestScore(file, 0), 0) << c.what << ": nothing read through it";
        writeBestScore(file, 0, 1);
        closeScoreFile(file);
        EXPECT_EQ(bytesOf(victim), "precious bytes of another file") << c.what;
        EXPECT_FALSE(fs::exists(victim.string() + ".none")) << c.what;
        EXPECT_EQ(bytesOf(f.user / "Scrubbix.SCO").substr(0, 2), std::string("\x01\0", 2)) << c.what;

        // Without a user folder it is a score file that can be neither opened nor made.
        ScoreFile none;
        EXPECT_EQ(openRunScoreFile(none, f.game, true, {}).place, Place::none) << c.what;
        EXPECT_EQ(none.stream, nullptr);
    }
}

// When no score file can be had for update, the boxes get where and why; a read-only folder
// whose score file is there is played from for reading, its bests for the run only.
TEST(ScoreLocation, WhereAndWhyNoneCouldBeOpenedAndAReadOnlyFileToPlayFrom) {
    {
        ScoreFile file;
        const ScoreLocation at = openRunScoreFile(file, "/nonexistent", false, {});
        EXPECT_EQ(at.place, Place::none);
        EXPECT_EQ(scoreLocationProblem(at), "$HOME and $XDG_DATA_HOME name no folder of the user");
    }
    {
        Folders f;
        fs::create_directories(f.user);
        ::chmod(f.user.c_str(), 0555);
        EXPECT_TRUE(asPlayer(f, [&f] {
            ScoreFile file;
            const ScoreLocation at = openRunScoreFile(file, f.game, false, f.user);
            return at.place == Place::none && file.stream == nullptr &&
                   scoreLocationProblem(at) == (f.user / "Scrubbix.SCO").string() + ": Permission denied";
        }));
        ::chmod(f.user.c_str(), 0755);
    }
    {
        Folders f;
        fs::create_directories(f.user);
        TempDir::writeAt(f.user / "Scrubbix.SCO", someScores());
        ::chmod((f.user / "Scrubbix.SCO").c_str(), 0444);
        ::chmod(f.user.c_str(), 0555);
        EXPECT_TRUE(asPlayer(f, [&f] {
            ScoreFile file;
            const ScoreLocation at = openRunScoreFile(file, f.game, false, f.user);
            const bool played = at.place == Place::userFolder && at.readOnly && at.path == f.user / "Scrubbix.SCO" &&
                                readBestScore(file, 0) == 0x0801 && storeBestScore(file, 0, 1000) == 0 &&
                                readBestScore(file, 0) == 1000;
            closeScoreFile(file);
            return played;
        }));
        ::chmod(f.user.c_str(), 0755);
        EXPECT_EQ(bytesOf(f.user / "Scrubbix.SCO"), someScores()) << "never written";
    }
    {
        // A disk with no room for the 100 bytes of a new file: told, and nothing left behind.
        Folders f;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{.rlim_cur = 10, .rlim_max = RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &small);
            ScoreFile file;
            const ScoreLocation at = openRunScoreFile(file, f.game, true, f.user);
            ::_exit(at.place == Place::none && scoreLocationProblem(at) == (f.user / "Scrubbix.SCO").string() + ": File too large" ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_FALSE(fs::exists(f.user / "Scrubbix.SCO"));
        EXPECT_FALSE(fs::exists(f.game / "Scrubbix.SCO"));
    }
}

}  // namespace
