#include "shell/profile/QtProfileStore.h"

#include "formats/SettingsCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The user's configuration folder moved into a temporary directory for the test's lifetime.
class UserProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }
    QTemporaryDir dir;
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

TEST_F(UserProfileTest, AReadOnlyFolderIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes in any folder";
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Scrubbix")));
    const QByteArray folder = dir.filePath(QStringLiteral("Scrubbix")).toLocal8Bit();
    ASSERT_EQ(chmod(folder.constData(), 0500), 0);
    QtProfileStore store;
    EXPECT_EQ(store.problem(), ProfileProblem::none);  // nothing is wrong until a write fails
    const std::uint8_t one[4] = {1, 0, 0, 0};
    store.writeProfileData("Scrubbix", "Sound", one, 4);
    EXPECT_EQ(store.problem(), ProfileProblem::notWritten);
    chmod(folder.constData(), 0700);
}

}  // namespace
