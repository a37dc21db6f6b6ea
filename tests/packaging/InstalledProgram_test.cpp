/*
 * Installs the finished build into temporary folders and tests the result from outside, as a
 * packager or a player meets it. The installer, the desktop's validators, the level makers and the
 * game run as child processes, and the tests judge their exit codes, their output, their windows
 * and the files they leave. The Staged tests share one DESTDIR installation, so they must not
 * change it; the UserInstall tests each make a prefix of their own and uninstall it again. Tests
 * that need windows are skipped unless SCRUBBIX_XVFB_DISPLAY names a display. The paths of the
 * build, the solver and the uninstall script come in as macros.
 */
#include "tests/support/RealWindow.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison in the caller and not as an exception.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry below `root` with its kind, permissions and a digest of its content.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // symlink_status looks at a link itself and does not follow it, so replacing a file by a
        // link to an equal one changes the snapshot. Whatever is not a regular file gets the
        // digest 0 and is compared by kind and permissions alone.
        const auto status = fs::symlink_status(entry.path());
        const std::size_t digest = fs::is_regular_file(status) ? std::hash<std::string>{}(bytesOf(entry.path())) : 0;
        char what[64];
        std::snprintf(what, sizeof what, "%d %o %zx", static_cast<int>(status.type()),
                      static_cast<unsigned>(status.permissions()), digest);
        // Keys are relative to the root, and the map keeps them sorted, so two snapshots can be
        // compared with == and an added or removed entry counts as a difference.
        entries[fs::relative(entry.path(), root).string()] = what;
    }
    return entries;
}

// The exit code starts at -1, a value that no check here accepts as success.
struct Ran {
    int exitCode = -1;
    std::string out, err;
};

// Runs a program to its end, waiting up to two minutes, and collects both output streams. A crash
// is reported as -1, whatever exit code the process left, so a check for 0 cannot pass on it.
Ran run(const QString& program, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// One installation of the build, staged with DESTDIR under a temporary folder.
class Staged : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, as installing for each test would be slow.
    // CMake puts DESTDIR in front of the prefix: the files land in stage/usr, while the
    // installation is still configured for /usr. That is why the desktop entry can be tested as a
    // system-wide one.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempDir>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DESTDIR", QString::fromStdString(folder_->file("stage")));
        const Ran install = run(SCRUBBIX_CMAKE, {"--install", SCRUBBIX_BUILD_DIR, "--prefix", "/usr"}, env);
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static fs::path stage() { return folder_->path() / "stage"; }
    static fs::path share() { return stage() / "usr" / "share"; }
    static fs::path program() { return stage() / "usr" / "bin" / "scrubbix"; }

    // Static because GoogleTest builds a new fixture object for each test, while the installation
    // has to outlive them all.
    static std::unique_ptr<TempDir> folder_;
};
std::unique_ptr<TempDir> Staged::folder_;

TEST_F(Staged, TheDesktopFilesPassTheDesktopsValidators) {
    const fs::path entry = share() / "applications" / (std::string(SCRUBBIX_APP_ID) + ".desktop");
    const fs::path metainfo = share() / "metainfo" / (std::string(SCRUBBIX_APP_ID) + ".metainfo.xml");
    ASSERT_TRUE(fs::is_regular_file(entry));
    ASSERT_TRUE(fs::is_regular_file(metainfo));

    const Ran desktop = run("desktop-file-validate", {QString::fromStdString(entry.string())});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
    // The validator can print hints and still exit with 0, so the output has to be empty as well.
    EXPECT_EQ(desktop.out + desktop.err, "") << "not even a hint";
    // In the system's prefix the program is found on the PATH, wherever a package puts it.
    EXPECT_NE(bytesOf(entry).find("\nExec=scrubbix %f\nTryExec=scrubbix\n"), std::string::npos) << bytesOf(entry);
    EXPECT_FALSE(fs::exists(share() / "mime" / "mime.cache")) << "a staged install leaves the caches to the package";
    EXPECT_FALSE(fs::exists(share() / "applications" / "mimeinfo.cache"));
    EXPECT_FALSE(fs::exists(share() / "icons" / "hicolor" / "icon-theme.cache"));

    const Ran appstream = run("appstreamcli", {"validate", "--no-net", "--pedantic", QString::fromStdString(metainfo.string())});
    EXPECT_EQ(appstream.exitCode, 0) << appstream.out << appstream.err;
    EXPECT_NE(appstream.out.find("Validation was successful."), std::string::npos) << appstream.out;
    // appstreamcli marks its findings by severity with these prefixes, and the milder ones need
    // not change the exit code. Searching for them makes even an informational or pedantic remark
    // fail the test.
    for (const char* level : {"E:", "W:", "I:", "P:"}) EXPECT_EQ(appstream.out.find(level), std::string::npos) << appstream.out;

    // The MIME database built from the installed package knows level files in any case.
    const fs::path mime = folder_->path() / "mime";
    // update-mime-database writes its results beside the packages folder it reads. Working on a
    // copy keeps them out of the staged tree, which the other tests expect to find as installed.
    fs::create_directories(mime / "packages");
    fs::copy(share() / "mime" / "packages", mime / "packages");
    const Ran update = run("update-mime-database", {QString::fromStdString(mime.string())});
    ASSERT_EQ(update.exitCode, 0) << update.err;
    const std::string globs = bytesOf(mime / "globs2");
    // A globs2 line reads weight:type:pattern, with optional flags after another colon. Starting
    // the search at the first colon ignores the weight, and ending it with the newline rules out a
    // flag such as cs, which would make the match case-sensitive.
    EXPECT_NE(globs.find(":application/x-scrubbix-level:*.sbx\n"), std::string::npos) << globs << " (no :cs, so any case)";
    for (const char* glob : {":application/x-scrubbix-collection:*.xsb\n", ":application/x-scrubbix-collection:*.sok\n",
                             ":application/x-scrubbix-collection:*.slc\n"})
        EXPECT_NE(globs.find(glob), std::string::npos) << globs;

    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(share() / "icons" / "hicolor" / name / "apps" / "scrubbix.png")) << name;
    }
    EXPECT_TRUE(fs::is_regular_file(share() / "man" / "man6" / "scrubbix.6.gz"));
}

// The level makers beside the game, under the game's own names, each with its man page; they
// name themselves as installed and find their way round the installed data.
TEST_F(Staged, TheLevelMakersAreCommandsOfTheirOwnWithManPages) {
    const fs::path bin = program().parent_path();
    const std::string dat = (share() / "scrubbix" / "scrubbix.dat").string();
    // The first two cases check the name each tool gives itself. The last two make the tools do
    // real work: the solver reads level 1 from the installed data file, and the generator has to
    // print something with a run of wall in it.
    struct Case {
        const char* command;
        QStringList args;
        const char* out;  // held by its standard output
    } cases[] = {
        {"scrubbix-solver", {"--help"}, "usage: scrubbix-solver "},
        {"scrubbix-levelgen", {"--help"}, "usage: scrubbix-levelgen "},
        {"scrubbix-solver", {"--dat", QString::fromStdString(dat), "1"}, "\nmoves "},
        {"scrubbix-levelgen", {"--set", "1", "--seed", "2"}, "XXX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.args.join(' ').toStdString());
        const fs::path command = bin / c.command;
        ASSERT_TRUE(fs::is_regular_file(command));
        // The execute bit for others matters because the file belongs to whoever installed it,
        // while any user should be able to start it.
        EXPECT_NE(fs::status(command).permissions() & fs::perms::others_exec, fs::perms::none);
        const Ran ran = run(QString::fromStdString(command.string()), c.args);
        EXPECT_EQ(ran.exitCode, 0) << ran.err;
        EXPECT_NE(ran.out.find(c.out), std::string::npos) << ran.out;
        EXPECT_TRUE(fs::is_regular_file(share() / "man" / "man6" / (std::string(c.command) + ".6.gz")));
    }
    EXPECT_FALSE(fs::exists(bin / "solver")) << "no short name that another program may take";
    EXPECT_FALSE(fs::exists(bin / "levelgen"));
}

// With the xcb platform forced and no display to connect to, starting the window system would
// fail. Success therefore means that the version is printed before the program gets that far.
TEST_F(Staged, VersionNeedsNoDisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    const Ran version = run(QString::fromStdString(program().string()), {"--version"}, env);
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "scrubbix 1.2\n");
}

// Level 1 as the solver plays it, in key names.
QStringList levelOneKeys() {
    // Uses the solver and the data file of the build tree, not the staged ones, so this helper
    // needs no fixture. If the solver prints nothing, the list comes back empty, and the caller
    // has to check for that.
    const Ran solved = run(SCRUBBIX_SOLVER, {"--dat", QString::fromStdString(std::string(SCRUBBIX_BUILD_DIR) + "/game/scrubbix.dat"), "1"});
    QStringList keys;
    // The moves are on the first line of the output; the lines after it must not be read as moves,
    // since words there contain the same letters.
    for (char move : solved.out.substr(0, solved.out.find('\n'))) {
        // Setting bit 0x20 turns an ASCII capital into its small letter, so 'U' (0x55) and 'u'
        // (0x75) both give "Up". Characters other than the four directions are skipped.
        switch (move | 0x20) {
        case 'u': keys << "Up"; break;
        case 'd': keys << "Down"; break;
        case 'l': keys << "Left"; break;
        case 'r': keys << "Right"; break;
        default: break;
        }
    }
    return keys;
}

// Plays level 1 to the end in the installed game, started from an unrelated working directory, and
// then looks at what was written and where. Home, data and config folders all point into a
// temporary folder, so the player's real scores and settings stay out of it.
TEST_F(Staged, PlaysFromAnywhereAndKeepsWhatItWritesInTheUsersFolders) {
    const char* xvfb = std::getenv("SCRUBBIX_XVFB_DISPLAY");
    if (!xvfb) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(xvfb);
    const QStringList keys = levelOneKeys();
    ASSERT_FALSE(keys.isEmpty()) << "the solver found no way through level 1";

    TempDir player;
    for (const char* dir : {"elsewhere", "home", "data", "config", "nothing"}) fs::create_directory(player.path() / dir);
    // Taken before the game starts, for the comparison at the end of the test.
    const auto before = snapshot(stage());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display);
    env.insert("HOME", QString::fromStdString(player.file("home")));
    env.insert("XDG_DATA_HOME", QString::fromStdString(player.file("data")));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(player.file("config")));
    // No shared folder holds the game: what runs must come from the staged folder alone.
    env.insert("XDG_DATA_DIRS", QString::fromStdString(player.file("nothing")));
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(QString::fromStdString(player.file("elsewhere")));
    game.start(QString::fromStdString(program().string()), {});
    ASSERT_TRUE(game.waitForStarted(20000));

    // The title pattern is anchored at both ends, so "Level 1" cannot match a window that shows
    // level 10 or higher.
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    ASSERT_NE(main, 0u) << game.readAllStandardError().toStdString();
    // The solver's moves start from the untouched level, so the keys must arrive in order and none
    // may be lost: one missing step would send the later ones astray and the completion dialog
    // would not appear.
    for (const QString& key : keys) pressKey(display, main, key);
    const xcb_window_t done = waitForWindow(display, "^You Did It!$");
    ASSERT_NE(done, 0u) << "keys " << keys.join(' ').toStdString();
    pressKey(display, done, "alt+n");  // "~Next Level"
    ASSERT_NE(waitForWindow(display, "^Scrubbix - Level 2$"), 0u);
    // The game has to be gone before its files are read; otherwise the scores or settings might
    // not be written yet.
    ASSERT_TRUE(closeAndWait(display, main, game));
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();

    const std::string scores = bytesOf(player.path() / "data" / "scrubbix" / "Scrubbix.SCO");
    ASSERT_EQ(scores.size(), 100u);
    // Level 1's score is the move count in the first two bytes, low byte first: 300 moves would be
    // 0x2C, 0x01. The casts are needed where char is signed, as a byte of 200 would otherwise read
    // as -56 and spoil the sum.
    EXPECT_EQ(static_cast<unsigned char>(scores[0]) | static_cast<unsigned char>(scores[1]) << 8, keys.size());
    // Only level 1 was completed, so the other 98 bytes of the file must still be zero.
    EXPECT_EQ(scores.substr(2), std::string(98, '\0'));
    const std::string settings = bytesOf(player.path() / "config" / "Scrubbix" / "Scrubbix.ini");
    EXPECT_NE(settings.find("Current"), std::string::npos) << settings;

    EXPECT_TRUE(fs::is_empty(player.path() / "elsewhere")) << "nothing lands in the working directory";
    EXPECT_EQ(snapshot(stage()), before) << "the installed files stay as installed";
}

// The installed translation and German help library serve a German desktop.
TEST_F(Staged, SpeaksGermanOnAGermanDesktop) {
    const char* xvfb = std::getenv("SCRUBBIX_XVFB_DISPLAY");
    if (!xvfb) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    EXPECT_TRUE(fs::is_regular_file(share() / "scrubbix" / "Scrubbix.de.HLP"));
    EXPECT_TRUE(fs::is_regular_file(share() / "scrubbix" / "scrubbix_de.qm"));
    const QString display = QString::fromLocal8Bit(xvfb);
    TempDir player;
    for (const char* dir : {"home", "nothing"}) fs::create_directory(player.path() / dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display);
    env.insert("HOME", QString::fromStdString(player.file("home")));
    // As in the test above, an empty folder stands in for the shared data folders, so the
    // translation has to be found from the program's own place in the staged tree.
    env.insert("XDG_DATA_DIRS", QString::fromStdString(player.file("nothing")));
    env.insert("LANG", "de_DE.UTF-8");
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(QString::fromStdString(player.path().string()));
    game.start(QString::fromStdString(program().string()), {"--command", "4500"});
    ASSERT_TRUE(game.waitForStarted(20000));
    // This title is what proves the language. The main window would not do, since its title
    // "Scrubbix - Level 1" is the same in the test that sets no language.
    const xcb_window_t scores = waitForWindow(display, "^Scrubbix-Bestenliste$");
    ASSERT_NE(scores, 0u) << game.readAllStandardError().toStdString();
    pressKey(display, scores, "Return");
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    ASSERT_NE(main, 0u);
    ASSERT_TRUE(closeAndWait(display, main, game));
}

// A player's own installation under a prefix of theirs (a space in it), without DESTDIR: the
// desktop finds the program by its path and opens level files with it at once; uninstalling
// removes exactly what was installed and leaves the other files of the prefix alone.
TEST(UserInstall, NamesTheProgramByItsPathRefreshesTheCachesAndUninstallsExactly) {
    TempDir home;
    const fs::path prefix = home.path() / "my games";
    const fs::path share = prefix / "share";
    fs::create_directories(share / "applications");
    // Another program's entry, put there before the install, so that the end of the test can show
    // that it came through both steps unchanged.
    const fs::path other = TempDir::writeAt(share / "applications" / "other.desktop", "[Desktop Entry]\nName=Other\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A DESTDIR inherited from the caller's environment would send the files somewhere other than
    // the prefix.
    env.remove("DESTDIR");
    const Ran install = run(SCRUBBIX_CMAKE, {"--install", SCRUBBIX_BUILD_DIR, "--prefix", QString::fromStdString(prefix.string())}, env);
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;

    const std::string program = (prefix / "bin" / "scrubbix").string();
    const fs::path entry = share / "applications" / (std::string(SCRUBBIX_APP_ID) + ".desktop");
    // Exec is a command line, so the path needs quotes to keep "my games" in one piece. TryExec is
    // a plain path and takes none.
    EXPECT_NE(bytesOf(entry).find("\nExec=\"" + program + "\" %f\nTryExec=" + program + "\n"), std::string::npos) << bytesOf(entry);
    const Ran valid = run("desktop-file-validate", {QString::fromStdString(entry.string())});
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
    EXPECT_EQ(valid.out + valid.err, "");

    // The semicolon ends an entry in the list of programs that mimeinfo.cache holds for a type, so
    // the search matches the whole desktop file name.
    const std::string app = std::string(SCRUBBIX_APP_ID) + ".desktop;";
    EXPECT_NE(bytesOf(share / "mime" / "globs2").find(":application/x-scrubbix-level:*.sbx\n"), std::string::npos);
    const std::string index = bytesOf(share / "applications" / "mimeinfo.cache");
    // The type, its equals sign and the entry are searched for as one string, so the game has to
    // come first in the list for that type.
    for (const char* type : {"application/x-scrubbix-level=", "application/x-scrubbix-collection="})
        EXPECT_NE(index.find(type + app), std::string::npos) << index;
    EXPECT_TRUE(fs::is_regular_file(share / "icons" / "hicolor" / "icon-theme.cache"));

    // CMake writes install_manifest.txt into the build folder at each install, replacing the list
    // before it. The uninstall therefore has to follow its own install, with no other install from
    // the same build folder in between. The -D definitions must stand before -P, or the script
    // does not see them.
    const Ran uninstall = run(SCRUBBIX_CMAKE, {"-DMANIFEST=" SCRUBBIX_BUILD_DIR "/install_manifest.txt", "-DAPP_ID=" SCRUBBIX_APP_ID,
                                               "-P", SCRUBBIX_UNINSTALL}, env);
    ASSERT_EQ(uninstall.exitCode, 0) << uninstall.out << uninstall.err;
    // What is left: the other program's entry and the caches, which no longer know the game.
    std::vector<std::string> left;
    // Only files are collected here; the folders that should be gone are checked by name below.
    for (const auto& file : fs::recursive_directory_iterator(prefix)) {
        if (!file.is_directory()) left.push_back(fs::relative(file.path(), prefix).string());
    }
    for (const std::string& file : left) {
        EXPECT_TRUE(file == "share/applications/mimeinfo.cache" || file == "share/applications/other.desktop")
            << file << " is left";
    }
    EXPECT_EQ(bytesOf(other), "[Desktop Entry]\nName=Other\n");
    // Holds whether the cache was rebuilt without the game or removed, since a missing file reads
    // as empty.
    EXPECT_EQ(bytesOf(share / "applications" / "mimeinfo.cache").find(app), std::string::npos);
    EXPECT_FALSE(fs::exists(share / "scrubbix")) << "the game's own folder goes with its files";
    EXPECT_FALSE(fs::exists(share / "mime")) << "the MIME database that the install began indexes nothing now";
}

// Uninstalling takes away the folders the install made, down to the prefix itself when it made
// that too, and the caches that only indexed the game; folders that were there before stay,
// empty or not.
TEST(UserInstall, UninstallingLeavesNoFolderTheInstallMade) {
    TempDir home;
    // The first round installs into a prefix that does not exist yet, the second into one that
    // already has folders. They use different parents, so neither round finds anything of the
    // other.
    for (const bool prefixThere : {false, true}) {
        SCOPED_TRACE(prefixThere ? "into an empty folder of its own" : "into a prefix it makes");
        const fs::path prefix = home.path() / (prefixThere ? "there" : "new") / "games";
        std::vector<fs::path> before;
        if (prefixThere) {
            for (const char* folder : {"bin", "share/icons", "share/man/man1"}) fs::create_directories(prefix / folder);
            // create_directories also makes the folders in between, so three calls give these six
            // paths, prefix included. They are listed in sorted order because the list found
            // afterwards is sorted before the comparison.
            before = {prefix, prefix / "bin", prefix / "share", prefix / "share/icons", prefix / "share/man",
                      prefix / "share/man/man1"};
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DESTDIR");
        const Ran install = run(SCRUBBIX_CMAKE, {"--install", SCRUBBIX_BUILD_DIR, "--prefix", QString::fromStdString(prefix.string())}, env);
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
        // Makes sure that the install did build a cache, which is not among the plain copied
        // files, so that the uninstall has one to clear away.
        ASSERT_TRUE(fs::is_regular_file(prefix / "share" / "mime" / "mime.cache"));
        const Ran uninstall = run(SCRUBBIX_CMAKE, {"-DMANIFEST=" SCRUBBIX_BUILD_DIR "/install_manifest.txt", "-DAPP_ID=" SCRUBBIX_APP_ID,
                                                   "-P", SCRUBBIX_UNINSTALL}, env);
        ASSERT_EQ(uninstall.exitCode, 0) << uninstall.out << uninstall.err;
        std::vector<fs::path> after;
        // The iterator throws on a folder that does not exist and does not report the root itself,
        // hence the check and the separate entry for the prefix. In the first round both lists
        // must be empty, which means that the prefix is gone.
        if (fs::exists(prefix)) {
            after.push_back(prefix);
            for (const auto& entry : fs::recursive_directory_iterator(prefix)) after.push_back(entry.path());
        }
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        if (!prefixThere) {
            // The install made "new" on its way to the prefix, yet it must still be there:
            // is_empty would throw if it were not.
            EXPECT_TRUE(fs::is_empty(home.path() / "new")) << "what lies above the prefix is not the installation's";
        }
    }
}

}  // namespace
