#include "shell/app/CommandLine.h"
#include "shell/app/DisplayCheck.h"
#include "shell/app/GameFiles.h"
#include "tests/support/TempDir.h"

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
    EXPECT_TRUE(displayAvailable(3, withPlatform));

    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", ":4711", 1);
    EXPECT_FALSE(displayAvailable(1, argv));
    unsetenv("DISPLAY");
    EXPECT_FALSE(displayAvailable(1, argv));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace
