/*
 * Checks how data files are located across folders and spellings, and how they are opened without
 * hanging on something that is not a plain file. Environment values are turned into a user folder
 * and shared folders, these are put in order behind the working folder, and the search walks that
 * order, ignoring case within each folder. The tests build real files, links and FIFOs in
 * temporary folders, which must tell upper from lower case. Opens that might block run through
 * expectNoWait, so that a mistake there fails the test instead of stopping the run.
 */
#include "files/FileSearch.h"
#include "files/RegularFile.h"
#include "formats/TuneFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

// Runs `open` and fails when it waits: a blocked open of `fifo` is then released by a writer so
// the test can go on.
template <typename Open>
void expectNoWait(const fs::path& fifo, Open open) {
    // The open runs on its own thread because a blocked open cannot be timed out from inside. The
    // future's destructor also waits for the task, so returning early without releasing the open
    // would hang here.
    auto done = std::async(std::launch::async, open);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return;
    // A reader stuck opening the FIFO goes on once a writer appears. O_NONBLOCK keeps this open
    // from waiting in turn when there is no reader; it then fails with -1, hence the check before
    // close. The writer stays open until the task has finished.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    done.wait();
    if (writer >= 0) ::close(writer);
    ADD_FAILURE() << "the open waited on the FIFO " << fifo;
}

TEST(FileSearch, GameFilesFoundInAnyCaseWithTheExactNameFirst) {
    TempDir dir;
    // A file that is not there still yields a path, the folder with the name just as it was asked
    // for.
    EXPECT_EQ(findGameFile(dir.path(), "Scrubbix.SCO"), dir.path() / "Scrubbix.SCO") << "missing: the exact name";
    dir.write("SCRUBBIX.SCO", "");
    EXPECT_EQ(findGameFile(dir.path(), "Scrubbix.SCO"), dir.path() / "SCRUBBIX.SCO");
    dir.write("Scrubbix.SCO", "");
    // Both spellings now exist, and the exact one wins although "SCRUBBIX.SCO" sorts before it.
    EXPECT_EQ(findGameFile(dir.path(), "Scrubbix.SCO"), dir.path() / "Scrubbix.SCO");
    dir.write("SCRUBBIX.$$A", "");
    EXPECT_EQ(findGameFile(dir.path(), "scrubbix.$$a"), dir.path() / "SCRUBBIX.$$A");
    EXPECT_EQ(findGameFile(dir.path(), "scrubbix.da"), dir.path() / "scrubbix.da") << "no prefix match";
}

TEST(FileSearch, FoldersFollowTheXdgRules) {
    struct Case {
        const char* what;
        SearchEnvironment environment;
        fs::path user;
        Paths shared;
    };
    // In "all set", the trailing slash of "/b/" is dropped, and "../share/scrubbix" is resolved
    // from the executable's folder /opt/s/bin to /opt/s/share/scrubbix, which comes last. In the
    // third case "x::/c:" splits into "x", an empty entry, "/c" and another empty one; only the
    // absolute "/c" remains, and the relative "rel" gives way to the default under home. Without a
    // home or a data home the user folder is empty.
    const Case cases[] = {
        {"all set",
         {.home = "/home/p", .xdgDataHome = "/data", .xdgDataDirs = "/a:/b/",
          .executable = "/opt/s/bin/scrubbix", .dataFromExecutable = "../share/scrubbix"},
         "/data/scrubbix",
         {"/a/scrubbix", "/b/scrubbix", "/opt/s/share/scrubbix"}},
        {"defaults",
         {.home = "/home/p", .xdgDataHome = "", .xdgDataDirs = "", .executable = "", .dataFromExecutable = ""},
         "/home/p/.local/share/scrubbix",
         {"/usr/local/share/scrubbix", "/usr/share/scrubbix"}},
        {"relative and empty entries are ignored",
         {.home = "/home/p", .xdgDataHome = "rel", .xdgDataDirs = "x::/c:", .executable = "", .dataFromExecutable = ""},
         "/home/p/.local/share/scrubbix",
         {"/c/scrubbix"}},
        {"no home at all",
         {.home = "", .xdgDataHome = "", .xdgDataDirs = "/c", .executable = "", .dataFromExecutable = ""},
         "",
         {"/c/scrubbix"}},
    };
    for (const Case& c : cases) {
        const DataFolders folders = dataFoldersFrom(c.environment);
        EXPECT_EQ(folders.user, c.user) << c.what;
        EXPECT_EQ(folders.shared, c.shared) << c.what;
    }
    // The working folder goes first, then the user's own, then the shared ones in their given
    // order.
    const Paths order = searchOrder("/work", {.user = "/u/scrubbix", .shared = {"/s/scrubbix", "/i"}});
    EXPECT_EQ(order, (Paths{"/work", "/u/scrubbix", "/s/scrubbix", "/i"}));
}

TEST(FileSearch, EachStepInOrderAndOnlyRegularFiles) {
    TempDir root;
    const Paths order = {root.path() / "work", root.path() / "user", root.path() / "shared1",
                         root.path() / "shared2", root.path() / "installed"};
    for (const fs::path& dir : order) fs::create_directory(dir);
    // Each folder has the file; removing the first one each time shows the next step.
    for (const fs::path& dir : order) TempDir::writeAt(dir / "scrubbix.dat", dir.filename().string());
    // The third folder holds two spellings, so that its second one can be shown to win over an
    // exact name in a later folder.
    TempDir::writeAt(order[2] / "SCRUBBIX.DAT", "old spelling");
    for (std::size_t step = 0; step < order.size(); ++step) {
        const auto found = findDataFile(order, "scrubbix.dat");
        ASSERT_TRUE(found) << step;
        EXPECT_EQ(*found, order[step] / "scrubbix.dat");
        fs::remove(order[step] / "scrubbix.dat");
        // The exact name has just been removed here, yet the fourth folder still has one. The old
        // spelling must go as well before the next round, or it would be found again at step 3.
        if (step == 2) {
            EXPECT_EQ(findDataFile(order, "scrubbix.dat"), order[2] / "SCRUBBIX.DAT") << "any case, in its own step";
            fs::remove(order[2] / "SCRUBBIX.DAT");
        }
    }
    EXPECT_FALSE(findDataFile(order, "scrubbix.dat"));

    // A directory, a FIFO or a device under the name counts as missing; a link to a file counts.
    TempDir::writeAt(order[4] / "scrubbix.dat", "installed");
    // The first three folders now hold a directory, a FIFO and a link to a device. The search has
    // to pass all of them and stop at the fourth, where a link in another spelling leads to a
    // regular file.
    fs::create_directory(order[0] / "scrubbix.dat");
    ASSERT_EQ(::mkfifo((order[1] / "scrubbix.dat").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", order[2] / "scrubbix.dat");
    fs::create_symlink(order[4] / "scrubbix.dat", order[3] / "Scrubbix.Dat");
    EXPECT_EQ(findDataFile(order, "scrubbix.dat"), order[3] / "Scrubbix.Dat");
    fs::remove(order[3] / "Scrubbix.Dat");
    EXPECT_EQ(findDataFile(order, "scrubbix.dat"), order[4] / "scrubbix.dat");
}

TEST(FileSearch, WithoutTheExactNameTheFirstSpellingInNameOrderWins) {
    // Several names, each made in opposite orders in two folders, so that neither the first nor
    // the last spelling a folder happens to list is the answer by chance.
    struct Case {
        // The asked name is in none of the lists, since an exact match would win at once. Name
        // order is byte order, capitals before small letters: "SCRUBBIX.DAT" precedes
        // "ScRuBbIx.dat" because 'C' is less than 'c'.
        const char* name;
        std::vector<std::string> spellings;  // in name order
    };
    const Case cases[] = {
        {"scrubbix.dat", {"SCRUBBIX.DAT", "ScRuBbIx.dat", "Scrubbix.Dat", "sCRUBBIX.dat", "scrubbiX.DAT"}},
        {"scrubbix.$$a", {"SCRUBBIX.$$A", "SCRUBBIx.$$a", "Scrubbix.$$A", "sCrUbBiX.$$A", "scrubbix.$$A"}},
        {"scrubbix.hlp", {"SCRUBBIX.HLP", "SCRUBBIX.Hlp", "SCrubbix.hlp", "Scrubbix.HLP", "scrubbix.HLp"}},
    };
    TempDir root;
    for (const Case& c : cases) {
        for (bool reversed : {false, true}) {
            const fs::path dir = root.path() / (std::string(c.name) + (reversed ? "-reversed" : "-ascending"));
            fs::create_directory(dir);
            std::vector<std::string> made = c.spellings;
            if (reversed) std::reverse(made.begin(), made.end());
            for (const std::string& spelling : made) TempDir::writeAt(dir / spelling, spelling);
            EXPECT_EQ(findGameFile(dir, c.name), dir / c.spellings[0]) << dir;
            EXPECT_EQ(findRegularFile(dir, c.name), dir / c.spellings[0]) << dir;
            EXPECT_EQ(findDataFile({dir}, c.name), dir / c.spellings[0]) << dir;
            // The first spelling that is a regular file, for the searches that count only those.
            fs::remove(dir / c.spellings[0]);
            // A directory now holds the first spelling, so the answer moves on to the second one
            // in name order.
            fs::create_directory(dir / c.spellings[0]);
            EXPECT_EQ(findRegularFile(dir, c.name), dir / c.spellings[1]) << dir;
        }
    }
}

TEST(RegularFile, OpensOnlyRegularFilesAndNeverWaits) {
    TempDir dir;
    const fs::path file = dir.write("level.sbx", "3 3\n");
    const fs::path fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(file, dir.path() / "link");

    std::FILE* stream = openRegularFile(file.c_str(), "r");
    ASSERT_NE(stream, nullptr);
    char text[8] = {};
    EXPECT_EQ(std::fread(text, 1, 4, stream), 4u) << "reads as a plain stream";
    std::fclose(stream);

    struct Case {
        fs::path path;
        const char* mode;
        bool noFollow;
        int error;
    };
    // The error tells the cases apart: EISDIR for a directory, EINVAL for a FIFO or device, ELOOP
    // for a link when links are not to be followed.
    for (const Case& c : {Case{dir.path(), "rb", false, EISDIR}, Case{fifo, "rb", false, EINVAL},
                          Case{fifo, "r+b", true, EINVAL}, Case{"/dev/null", "r", false, EINVAL},
                          Case{dir.path() / "link", "r+b", true, ELOOP}}) {
        expectNoWait(fifo, [&c] {
            // errno belongs to the thread, so it is cleared and checked inside the task that makes
            // the call. Clearing it keeps an older value from passing for the expected one.
            errno = 0;
            EXPECT_EQ(openRegularFile(c.path.c_str(), c.mode, c.noFollow), nullptr) << c.path;
            EXPECT_EQ(errno, c.error) << c.path;
        });
    }
    stream = openRegularFile((dir.path() / "link").c_str(), "r");
    EXPECT_NE(stream, nullptr) << "a link to a data file is followed unless asked not to";
    if (stream) std::fclose(stream);
}

TEST(RegularFile, ATuneFileThatIsAFifoLoadsNothingAtOnce) {
    TempDir dir;
    const fs::path fifo = dir.path() / kTuneFileName;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The refusal must come back as loadTune's own error code, with no steps left in the tune.
    expectNoWait(fifo, [&fifo] {
        Tune tune;
        EXPECT_EQ(loadTune(fifo.c_str(), '0', tune, nullptr), EINVAL);
        EXPECT_TRUE(tune.steps.empty());
    });
}

}  // namespace
