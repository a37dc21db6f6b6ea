#include "shell/profile/QtProfileStore.h"

#include "formats/SettingsCodec.h"
#include "shell/profile/UserConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The environment variable `name` set to `value` (unset for none) for the object's lifetime.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The user's configuration folder moved into a temporary directory for the test's lifetime.
class UserProfileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    ScopedVariable configHome{"XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData()};
};

// The item as the store returns it; none when missing.
std::optional<Bytes> query(ProfileStore& store, std::string_view app, std::string_view key) {
    std::array<std::uint8_t, 8> buffer{};
    auto length = static_cast<std::uint32_t>(buffer.size());
    if (!store.queryProfileData(app, key, buffer.data(), length)) return std::nullopt;
    return Bytes(buffer.begin(), buffer.begin() + std::min<std::size_t>(length, buffer.size()));
}

TEST_F(UserProfileTest, AnItemWrittenIsReadBackByTheNextRun) {
    const Bytes item = {0x00, 0xFF, 0x0A, 0x80};
    {
        QtProfileStore store;
        store.writeProfileData("Scrubbix", "Current Level", item.data(), 4);
    }
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Scrubbix/Scrubbix.ini")));
    QtProfileStore next;
    EXPECT_EQ(query(next, "Scrubbix", "Current Level"), item);
}

TEST_F(UserProfileTest, MissingItemsAreNotFound) {
    QtProfileStore store;
    EXPECT_EQ(query(store, "Scrubbix", "Sound"), std::nullopt);
    const std::uint8_t one[4] = {1, 0, 0, 0};
    store.writeProfileData("Other", "Sound", one, 4);
    EXPECT_EQ(query(store, "Scrubbix", "Sound"), std::nullopt);
}

TEST_F(UserProfileTest, AnItemLargerThanTheBufferReportsItsSize) {
    QtProfileStore store;
    const std::uint8_t six[6] = {1, 2, 3, 4, 5, 6};
    store.writeProfileData("Scrubbix", "Sound", six, 6);
    std::uint8_t buffer[4] = {};
    std::uint32_t length = 4;
    EXPECT_TRUE(store.queryProfileData("Scrubbix", "Sound", buffer, length));
    EXPECT_EQ(length, 6u);
    EXPECT_EQ(Bytes(buffer, buffer + 4), (Bytes{1, 2, 3, 4}));
}

TEST_F(UserProfileTest, TheSettingsOutliveARun) {
    {
        QtProfileStore store;
        writeSettings(store, 6, Settings{.tileSize = 26, .backgroundColor = 3, .soundOn = 0});
    }
    QtProfileStore next;
    std::uint16_t level = 0;
    Settings settings;
    readSettings(next, level, settings);
    EXPECT_EQ(level, 6);
    EXPECT_EQ(settings.tileSize, 26);
    EXPECT_EQ(settings.backgroundColor, 3);
    EXPECT_EQ(settings.soundOn, 0);
    EXPECT_EQ(query(next, "Scrubbix", "Bitmap Size"), (Bytes{26, 0, 0, 0}));
}

// The quit writes every setting: those the file holds as they are leave it untouched, a changed
// one is written, and a file removed during the run is written again whole.
TEST_F(UserProfileTest, OnlyWhatTheFileDoesNotHoldIsWritten) {
    const QString path = dir.filePath("Scrubbix/Scrubbix.ini");
    const Settings kept{.tileSize = 26, .backgroundColor = 3, .soundOn = 0};
    {
        QtProfileStore store;
        writeSettings(store, 6, kept);
    }
    QtProfileStore store;
    // A mark no write of the store would keep: the file is written anew at every write.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("; untouched\n");
    }
    auto marked = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("; untouched");
    };
    writeSettings(store, 6, kept);
    EXPECT_TRUE(marked()) << "nothing changed, nothing written";
    writeSettings(store, 7, kept);
    EXPECT_FALSE(marked()) << "the new level is written";
    ASSERT_TRUE(QFile::remove(path));
    writeSettings(store, 7, kept);
    QtProfileStore next;
    std::uint16_t level = 0;
    Settings settings;
    readSettings(next, level, settings);
    EXPECT_EQ(level, 7) << "a removed file is written again";
    EXPECT_EQ(settings.tileSize, 26);
}

TEST_F(UserProfileTest, AFileOfItsOwnIsUsedWithoutAProblem) {
    QtProfileStore store;
    const std::uint8_t one[4] = {1, 0, 0, 0};
    store.writeProfileData("Scrubbix", "Sound", one, 4);
    EXPECT_EQ(store.problem(), ProfileProblem::none);
    EXPECT_EQ(store.place(), dir.filePath("Scrubbix/Scrubbix.ini").toStdString());
}

// A FIFO, a folder or a device under the name: no wait for a writer, the run keeps its items in
// memory and the store says so; nothing is written there.
TEST_F(UserProfileTest, SomethingOtherThanAFileIsNeverOpenedAndTheItemsLiveForTheRun) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Scrubbix")));
    const QByteArray fifo = dir.filePath(QStringLiteral("Scrubbix/Scrubbix.ini")).toLocal8Bit();
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    QtProfileStore store;  // would wait for a writer for good if opened
    EXPECT_EQ(store.problem(), ProfileProblem::notAFile);
    EXPECT_EQ(query(store, "Scrubbix", "Sound"), std::nullopt);
    const std::uint8_t five[4] = {5, 0, 0, 0};
    store.writeProfileData("Scrubbix", "Sound", five, 4);
    EXPECT_EQ(query(store, "Scrubbix", "Sound"), (Bytes{5, 0, 0, 0}));
    struct stat info {};
    ASSERT_EQ(lstat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder.ini")));
    EXPECT_EQ(QtProfileStore(folder).problem(), ProfileProblem::notAFile);
}

TEST_F(UserProfileTest, AFolderThatCannotBeWrittenIsReported) {
    // A file where the folder should be stops even the superuser.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QtProfileStore blocked(dir.filePath(QStringLiteral("blocker/Scrubbix.ini")));
    const std::uint8_t two[4] = {2, 0, 0, 0};
    blocked.writeProfileData("Scrubbix", "Sound", two, 4);
    EXPECT_EQ(blocked.problem(), ProfileProblem::notWritten);
}

// The store's report of a folder it may not write in. The superuser writes in any folder, so as
// root the check runs in a child that has given up its privileges first (as root CI runs it).
bool reportsReadOnlyFolder(const QString& configDir) {
    const QByteArray folder = (configDir + QStringLiteral("/Scrubbix")).toLocal8Bit();
    if (chmod(folder.constData(), 0500) != 0) return false;
    QtProfileStore store;
    // nothing is wrong until a write fails
    const bool quietBefore = store.problem() == ProfileProblem::none;
    const std::uint8_t one[4] = {1, 0, 0, 0};
    store.writeProfileData("Scrubbix", "Sound", one, 4);
    const bool reported = store.problem() == ProfileProblem::notWritten;
    chmod(folder.constData(), 0700);
    return quietBefore && reported;
}

TEST_F(UserProfileTest, AReadOnlyFolderIsReported) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Scrubbix")));
    if (geteuid() != 0) {
        EXPECT_TRUE(reportsReadOnlyFolder(dir.path()));
        return;
    }
    constexpr uid_t kNobody = 65534;
    const QByteArray top = dir.path().toLocal8Bit();
    const QByteArray folder = dir.filePath(QStringLiteral("Scrubbix")).toLocal8Bit();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool dropped = chown(top.constData(), kNobody, kNobody) == 0 &&
                             chown(folder.constData(), kNobody, kNobody) == 0 && setgroups(0, nullptr) == 0 &&
                             setgid(kNobody) == 0 && setuid(kNobody) == 0 && geteuid() == kNobody;
        _exit(!dropped ? 2 : reportsReadOnlyFolder(dir.path()) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "the child could not give up the superuser's rights";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Settings go only where the XDG rules name the user's folder: a relative $XDG_CONFIG_HOME is
// ignored, and a folder whose name does not survive as text is never stood in for by a sibling
// named with replacement characters; the run then keeps its settings in memory.
TEST_F(UserProfileTest, SettingsAreNeverWrittenOutsideTheUsersFolders) {
    const QByteArray top = dir.path().toLocal8Bit();
    const std::string home = top.toStdString() + "/home";
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("home")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("work")));
    const std::string oddHome = top.toStdString() + "/h\xE9me";  // Latin-1, not UTF-8
    ASSERT_EQ(::mkdir(oddHome.c_str(), 0700), 0);
    struct Case {
        const char* name;
        std::string home;
        std::optional<std::string> configHome;
        std::string file;  // where the settings go; empty: nowhere
    };
    const Case cases[] = {
        {.name = "relative config home", .home = home, .configHome = "rel/config", .file = home + "/.config/Scrubbix/Scrubbix.ini"},
        {.name = "unset config home", .home = home, .configHome = std::nullopt, .file = home + "/.config/Scrubbix/Scrubbix.ini"},
        {.name = "non-UTF-8 home", .home = oddHome, .configHome = std::nullopt, .file = ""},
        {.name = "non-UTF-8 config home", .home = home, .configHome = oddHome + "/cfg", .file = ""},
        {.name = "relative home, no config home", .home = "rel", .configHome = std::nullopt, .file = ""},
    };
    const std::string before = QDir::currentPath().toStdString();
    ASSERT_EQ(::chdir((top.toStdString() + "/work").c_str()), 0);
    for (const Case& c : cases) {
        const ScopedVariable homeVariable("HOME", c.home.c_str());
        const ScopedVariable configVariable("XDG_CONFIG_HOME", c.configHome ? c.configHome->c_str() : nullptr);
        const std::uint8_t three[4] = {3, 0, 0, 0};
        {
            QtProfileStore store;
            store.writeProfileData("Scrubbix", "Sound", three, 4);
            EXPECT_EQ(query(store, "Scrubbix", "Sound"), (Bytes{3, 0, 0, 0})) << c.name;
            EXPECT_EQ(store.problem(), c.file.empty() ? ProfileProblem::noPlace : ProfileProblem::none) << c.name;
            EXPECT_FALSE(store.place().empty()) << c.name << ": the box names the place or the reason";
        }
        // The game's other files there (the language chosen) go by the same rules.
        const UserConfigFile language = userConfigFile("Language.ini");
        EXPECT_EQ(language.whyNot.isEmpty(), !c.file.empty()) << c.name;
        if (!c.file.empty()) {
            EXPECT_EQ(language.path.toStdString(), c.file.substr(0, c.file.size() - 12) + "Language.ini") << c.name;
        }
        if (!c.file.empty()) {
            struct stat info {};
            EXPECT_EQ(::stat(c.file.c_str(), &info), 0) << c.name;
        }
        // Nothing under the working directory, nothing beside the folders named.
        EXPECT_TRUE(QDir(QStringLiteral(".")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty()) << c.name;
        std::vector<std::string> topEntries;
        for (const auto& entry : std::filesystem::directory_iterator(top.toStdString()))
            topEntries.push_back(entry.path().filename().string());
        std::sort(topEntries.begin(), topEntries.end());
        EXPECT_EQ(topEntries, (std::vector<std::string>{"home", "h\xE9me", "work"})) << c.name;
        EXPECT_TRUE(std::filesystem::is_empty(oddHome)) << c.name;
        std::filesystem::remove_all(home + "/.config");
    }
    ASSERT_EQ(::chdir(before.c_str()), 0);
    std::filesystem::remove_all(oddHome);  // a name the temporary folder's own clean-up cannot spell
}

}  // namespace
