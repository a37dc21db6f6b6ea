#include "shell/app/CommandLine.h"
#include "shell/app/DisplayCheck.h"
#include "shell/app/GameFiles.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(GameFiles, FoundInAnyCaseWithTheExactNameFirst) {
    TempDir dir;
    EXPECT_EQ(findGameFile(dir.path(), "Scrubbix.SCO"), dir.path() / "Scrubbix.SCO") << "missing: the exact name";
    dir.write("SCRUBBIX.SCO", "");
    EXPECT_EQ(findGameFile(dir.path(), "Scrubbix.SCO"), dir.path() / "SCRUBBIX.SCO");
    dir.write("Scrubbix.SCO", "");
    EXPECT_EQ(findGameFile(dir.path(), "Scrubbix.SCO"), dir.path() / "Scrubbix.SCO");
    dir.write("SCRUBBIX.$$A", "");
    EXPECT_EQ(findGameFile(dir.path(), "scrubbix.$$a"), dir.path() / "SCRUBBIX.$$A");
    EXPECT_EQ(findGameFile(dir.path(), "scrubbix.da"), dir.path() / "scrubbix.da") << "no prefix match";
}

TEST(CommandLine, TakesCommandIdsAndLeavesQtOptions) {
    char a0[] = "scrubbix", a1[] = "--command", a2[] = "1200", a3[] = "-platform", a4[] = "xcb",
         a5[] = "--command=9300";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    int argc = 6;
    const CommandLine line = parseCommandLine(argc, argv);
    EXPECT_EQ(line.commands, (std::vector<std::uint16_t>{1200, 9300}));
    EXPECT_TRUE(line.error.empty());
    ASSERT_EQ(argc, 3);
    EXPECT_STREQ(argv[1], "-platform");
    EXPECT_STREQ(argv[2], "xcb");
    EXPECT_EQ(argv[3], nullptr);

    for (const char* bad : {"65536", "-1", "12ab", ""}) {
        char b0[] = "scrubbix", b1[] = "--command";
        std::string value = bad;
        char* badArgv[] = {b0, b1, value.data(), nullptr};
        int badArgc = 3;
        EXPECT_FALSE(parseCommandLine(badArgc, badArgv).error.empty()) << bad;
    }
}

TEST(DisplayCheck, PlatformListsAndAnUnreachableX11Display) {
    setenv("QT_QPA_PLATFORM", "wayland;xcb", 1);
    char a0[] = "scrubbix";
    char* argv[] = {a0, nullptr};
    EXPECT_EQ(candidatePlatforms(1, argv), (std::vector<std::string>{"wayland", "xcb"}));
    char b1[] = "-platform", b2[] = "offscreen";
    char* withPlatform[] = {a0, b1, b2, nullptr};
    EXPECT_EQ(candidatePlatforms(3, withPlatform), (std::vector<std::string>{"offscreen"}));
    EXPECT_TRUE(probeDisplay(3, withPlatform).available());

    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", ":4711", 1);
    EXPECT_FALSE(probeDisplay(1, argv).available());
    unsetenv("DISPLAY");
    EXPECT_FALSE(probeDisplay(1, argv).available());
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// The server gives each client the resource-id base of the lowest free client slot: the first
// client of a fresh (or freshly reset) server gets slot 1.
std::uint32_t clientSlotOfNextConnection(const QString& display) {
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    EXPECT_EQ(xcb_connection_has_error(c), 0);
    const std::uint32_t slot = xcb_connection_has_error(c) ? 0 : xcb_get_setup(c)->resource_id_base >> 21;
    xcb_disconnect(c);
    return slot;
}

// On a display without other clients the server resets when the probe leaves, and the toolkit's
// connect right after it waits for the reset or fails: the probe stays connected until released.
TEST(DisplayCheck, TheProbeKeepsTheDisplayConnectedUntilReleased) {
    PrivateDisplay display;
    if (display.name().isEmpty()) GTEST_SKIP() << "no Xvfb";
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QByteArray name = display.name().toLocal8Bit();
    char a0[] = "scrubbix", a1[] = "-display";
    char* argv[] = {a0, a1, name.data(), nullptr};
    DisplayProbe probe = probeDisplay(3, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ASSERT_TRUE(probe.available());
    EXPECT_EQ(clientSlotOfNextConnection(display.name()), 2u) << "the probe still holds slot 1";
}

}  // namespace
