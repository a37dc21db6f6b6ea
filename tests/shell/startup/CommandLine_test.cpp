/*
 * Tests how the command line is sorted between the game and Qt, and how the display is checked
 * before the toolkit connects to it. parseCommandLine takes the game's options out of argv and
 * lowers argc, refuseUnknownOptions looks for options that belong to neither, and takeStartFile
 * picks the one file to open from what Qt left together with the operands set aside after "--".
 * The display tests steer the probe through environment variables of the whole process, so they
 * set the platform back to offscreen before they end.
 */
#include "shell/startup/CommandLine.h"
#include "shell/startup/DisplayCheck.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CommandLine, TakesCommandIdsAndLeavesQtOptions) {
    char a0[] = "scrubbix", a1[] = "--command", a2[] = "1200", a3[] = "-platform", a4[] = "xcb",
         a5[] = "--command=9300";
    // The parser edits this array in place, so the words are writable char arrays and the list
    // ends in a null pointer as main's does.
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    int argc = 6;
    const CommandLine line = parseCommandLine(argc, argv);
    EXPECT_EQ(line.commands, (std::vector<std::uint16_t>{1200, 9300}));
    EXPECT_TRUE(line.error.empty());
    ASSERT_EQ(argc, 3);
    EXPECT_STREQ(argv[1], "-platform");
    EXPECT_STREQ(argv[2], "xcb");
    // The null pointer has to move up with the kept words: the two forms of --command take 3 of
    // the 6 words away, so argv[3] now ends the list.
    EXPECT_EQ(argv[3], nullptr);

    // An id must be a whole decimal number that fits 16 bits: 65536 is one too many, and a sign,
    // trailing letters or no digits are refused as well.
    for (const char* bad : {"65536", "-1", "12ab", ""}) {
        char b0[] = "scrubbix", b1[] = "--command";
        std::string value = bad;
        char* badArgv[] = {b0, b1, value.data(), nullptr};
        int badArgc = 3;
        EXPECT_FALSE(parseCommandLine(badArgc, badArgv).error.empty()) << bad;
    }
}

TEST(CommandLine, EveryIdFromZeroTo65535IsTaken) {
    for (const char* id : {"0", "1", "65534", "65535"}) {
        char a0[] = "scrubbix", a1[] = "--command";
        // Each id is given in both forms, as a word of its own and after '=', so it must come out
        // twice and leave only the program name.
        std::string value = id, joined = std::string("--command=") + id;
        char* argv[] = {a0, a1, value.data(), joined.data(), nullptr};
        int argc = 4;
        const CommandLine line = parseCommandLine(argc, argv);
        EXPECT_EQ(line.error, "") << id;
        const auto expected = static_cast<std::uint16_t>(std::stoul(id));
        EXPECT_EQ(line.commands, (std::vector<std::uint16_t>{expected, expected})) << id;
        EXPECT_EQ(argc, 1) << id;
    }
}

TEST(CommandLine, TakesALanguageTheGameSpeaks) {
    // A region and encoding after the language are dropped, so de_AT.UTF-8 gives de. An empty
    // value is an unknown language, while no value at all has an error of its own.
    const struct {
        std::vector<std::string> arguments;
        const char* language;
        const char* error;
    } cases[] = {
        {{"--language", "de"}, "de", ""},
        {{"--language=en"}, "en", ""},
        {{"--language", "de_AT.UTF-8"}, "de", ""},
        {{"--language", "fr"}, "", "--language knows en and de, not 'fr'"},
        {{"--language="}, "", "--language knows en and de, not ''"},
        {{"--language"}, "", "--language needs a language code"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = {"scrubbix"};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of words, which must not grow or change after this
        // loop.
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(words.size());
        const CommandLine line = parseCommandLine(argc, argv.data());
        EXPECT_EQ(line.language, c.language) << c.arguments.back();
        EXPECT_EQ(line.error, c.error) << c.arguments.back();
        EXPECT_EQ(argc, 1) << "the option is the game's, not Qt's";
    }
}

// Told before any display is sought: what is neither the game's option nor Qt's.
TEST(CommandLine, AnOptionNeitherOursNorQtsIsRefusedBeforeTheDisplay) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The value of one of Qt's options may begin with a dash, as -10+0 after -geometry does; a
    // lone "-" and words without a dash are no options.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-platform", "xcb", "-x"}, "unknown option '-x'"},
        {{"-platform", "xcb", "level.sbx"}, ""},
        {{"--platform=offscreen", "-reverse", "-"}, ""},
        {{"-display", ":3", "-style", "Fusion", "--stylesheet", "a.qss"}, ""},
        {{"-display"}, ""},  // Qt tells of the missing value
        {{"level.sbx", "-geometry", "-10+0"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"scrubbix"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        CommandLine line;
        refuseUnknownOptions(line, static_cast<int>(words.size()), argv.data());
        EXPECT_EQ(line.error, c.error) << words.back();
    }
    EXPECT_NE(std::string(kUsage).find("*.slc"), std::string::npos) << "every file the game opens is named";
}

TEST(CommandLine, VersionHelpAndOneFileAfterQtsOptions) {
    char a0[] = "scrubbix", a1[] = "--version", a2[] = "--help", a3[] = "level.sbx", a4[] = "--", a5[] = "-odd.sbx";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    int argc = 6;
    CommandLine line = parseCommandLine(argc, argv);
    EXPECT_TRUE(line.showVersion);
    EXPECT_TRUE(line.showUsage);
    EXPECT_EQ(line.operands, (std::vector<std::string>{"-odd.sbx"})) << "kept from Qt";
    ASSERT_EQ(argc, 2);
    EXPECT_STREQ(argv[1], "level.sbx");
    // level.sbx is still in argv and -odd.sbx waits in operands, which makes the 2 in the message.
    takeStartFile(line, argc, argv);
    EXPECT_EQ(line.error, "only one FILE can be opened, not 2");
    EXPECT_EQ(versionText(), "scrubbix 1.2\n");

    struct Case {
        std::vector<std::string> left;  // what Qt left in argv
        std::vector<std::string> operands;
        std::string file;
        bool refused;
    };
    // A word with a leading dash is a file only when it comes through operands; left in argv it is
    // refused, except for a lone "-".
    const Case cases[] = {
        {{}, {}, "", false},
        {{"level.sbx"}, {}, "level.sbx", false},
        {{}, {"-odd.sbx"}, "-odd.sbx", false},
        {{"-"}, {}, "-", false},
        {{"--bogus"}, {}, "", true},
        {{"-x"}, {}, "", true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"scrubbix"};
        words.insert(words.end(), c.left.begin(), c.left.end());
        std::vector<char*> left;
        for (std::string& w : words) left.push_back(w.data());
        left.push_back(nullptr);
        CommandLine after;
        after.operands = c.operands;
        takeStartFile(after, static_cast<int>(words.size()), left.data());
        EXPECT_EQ(after.startFile, c.file) << words.back();
        EXPECT_EQ(!after.error.empty(), c.refused) << words.back();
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
    // First a display number that no server is expected to answer, then no DISPLAY at all: both
    // must count as unavailable.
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
    // Each client slot spans 2^21 resource ids, so a base of 0x400000 is slot 2. A failed
    // connection has no setup to read and gives 0.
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
    // Set back before the assertion, which may leave the test early.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ASSERT_TRUE(probe.available());
    // Had the probe disconnected, its slot would be free again and this connection would get 1.
    EXPECT_EQ(clientSlotOfNextConnection(display.name()), 2u) << "the probe still holds slot 1";
}

}  // namespace
