#include "game/TunePlayer.h"
#include "formats/TuneFile.h"

#include "formats/TuneTables.h"
#include "tests/formats/FailingAllocation.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The sample section: header "|" in column 28, step "|" in column 5.
const char* const kFanfare =
    "0  Sample fanfare           |\n"
    "120\n"
    " 4 11| one beat of C4\n"
    " 6 09|\n"
    " 6 07|\n"
    "12 00| rest\n"
    " 3 04|\n"
    "13 00|\n";

// "beep F MS" for a tone, "sleep MS" for a rest: what playing the steps would do.
std::vector<std::string> played(const Tune& tune) {
    GameSession session;
    FakeHost host(session);
    playTune(tune, host);
    return host.take();
}

using Lines = std::vector<std::string>;

struct Loaded {
    int status = 0;
    Tune tune;
    std::string title;
};

Loaded load(const std::string& text, char key) {
    TempDir dir;
    const std::string path = dir.write("tunes", text);
    Loaded result;
    char title[kTuneTitleSize + 1] = {};
    result.status = loadTune(path.c_str(), key, result.tune, title);
    result.title = title;
    return result;
}

TEST(TuneFile, TheSampleFanfareLoadsFourTonesAndARestWithoutItsTrailingRest) {
    Loaded t = load(std::string("some notes before the tunes\n") + kFanfare, '0');
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.title, "Sample fanfare           ");
    ASSERT_EQ(t.tune.steps.size(), 5u);
    // The rest keeps the frequency of its pitch field (00 = G5) though it never sounds.
    EXPECT_EQ(t.tune.steps[3].frequency, 784u);
    EXPECT_EQ(t.tune.steps[3].isRest, 1);
    EXPECT_EQ(played(t.tune), (Lines{"beep 262 500", "beep 330 250", "beep 392 250", "sleep 500", "beep 523 749"}));
}

TEST(TuneFile, EveryDurationCodeAtTempo120IsTruncatedNeverRounded) {
    const std::uint32_t ms[] = {2000, 1500, 1000, 749, 500, 375, 250, 187, 125, 62, 2000, 1000, 500, 250, 125, 62};
    for (int code = 0; code <= 15; ++code) {
        char step[16];
        std::snprintf(step, sizeof step, "%2d 06|\n", code);
        // A closing tone so that a rest stays.
        const Loaded t = load(std::string("0                           |\n120 bpm, the rest is ignored\n") + step + " 4 63|\n", '0');
        ASSERT_EQ(t.status, 0);
        ASSERT_EQ(t.tune.steps.size(), 2u);
        EXPECT_EQ(t.tune.steps[0].duration, ms[code]) << "code " << code;
        EXPECT_EQ(t.tune.steps[0].isRest, code >= 10 ? 1 : 0) << "code " << code;
        EXPECT_EQ(t.tune.steps[0].frequency, 440u);
        EXPECT_EQ(played(t.tune).back(), "beep 0 500");  // pitch 63 is passed on as 0 Hz
    }
}

// Whatever the file says, a tune holds the window for 10 s at most.
TEST(TuneFile, LongStepsAndLongTunesAreCutAtTenSeconds) {
    const std::string header = "0                           |\n";
    const struct {
        const char* what;
        std::string text;
        Lines played;
    } cases[] = {
        {"one step of 240 s at tempo 1", header + "1\n 0 11|\n 4 11|\n", {"beep 262 10000"}},
        {"whole notes past the cap", header + "120\n 0 11|\n 0 09|\n 0 07|\n 0 04|\n 0 00|\n 0 11|\n",
         {"beep 262 2000", "beep 330 2000", "beep 392 2000", "beep 523 2000", "beep 784 2000"}},
        {"the step across the cap is shortened",
         header + "120\n 0 11|\n 0 11|\n 0 11|\n 0 11|\n 1 09|\n 1 07|\n 4 04|\n",
         {"beep 262 2000", "beep 262 2000", "beep 262 2000", "beep 262 2000", "beep 330 1500", "beep 392 500"}},
        {"a rest reaching the cap is a trailing rest", header + "60\n 0 11|\n 0 09|\n10 00|\n 4 07|\n",
         {"beep 262 4000", "beep 330 4000"}},
    };
    for (const auto& c : cases) {
        const Loaded t = load(c.text, '0');
        EXPECT_EQ(t.status, 0) << c.what;
        EXPECT_EQ(played(t.tune), c.played) << c.what;
    }
}

TEST(TuneFile, PlayingCutsATuneBuiltLongerThanTenSeconds) {
    Tune tune;
    tune.steps = {{.frequency = 440, .duration = 6000}, {.frequency = 0, .duration = 3000, .isRest = 1},
                  {.frequency = 330, .duration = 6000}, {.frequency = 220, .duration = 10}};
    EXPECT_EQ(played(tune), (Lines{"beep 440 6000", "sleep 3000", "beep 330 1000"}));
}

// Each pitch index sounds its equal-tempered note (A4 = 440 Hz) rounded to whole hertz: 0..20
// the naturals from G5 down to A2, 21 + k a semitone below natural k, 42 + k one above, 63 silent.
TEST(TuneFile, EveryPitchIndexSoundsItsNote) {
    // Semitones from A4 of the naturals G5, F5, E5, D5, C5, B4, A4, ... down to A2.
    const int naturals[21] = {10, 8, 7, 5, 3, 2, 0, -2, -4, -5, -7, -9, -10, -12, -14, -16, -17, -19, -21, -22, -24};
    std::string text = "0                           |\n120\n";
    for (int pitch = 0; pitch < 64; ++pitch) {
        char line[16];
        std::snprintf(line, sizeof line, " 9 %02d|\n", pitch);
        text += line;
    }
    const Loaded t = load(text, '0');
    ASSERT_EQ(t.tune.steps.size(), 64u);
    for (int pitch = 0; pitch < 63; ++pitch) {
        const int semitones = naturals[pitch % 21] + (pitch < 21 ? 0 : pitch < 42 ? -1 : 1);
        const auto hz = static_cast<std::uint32_t>(std::lround(440.0 * std::pow(2.0, semitones / 12.0)));
        EXPECT_EQ(t.tune.steps[static_cast<std::size_t>(pitch)].frequency, hz) << "pitch " << pitch;
    }
    EXPECT_EQ(t.tune.steps[63].frequency, 0u);
}

TEST(TuneFile, TheTempoIsTakenModulo65536) {
    // 65656 is 120 again; at 7 beats a minute an eighth lasts 1071.4 ms.
    EXPECT_EQ(played(load("0                           |\n65656\n 4 11|\n", '0').tune), (Lines{"beep 262 500"}));
    EXPECT_EQ(played(load("0                           |\n  +7\n 9 11|\n", '0').tune), (Lines{"beep 262 1071"}));
}

TEST(TuneFile, FindsTheFirstHeaderOfItsKey) {
    const std::string text =
        "1  no bar in column 28 so not a header\n"
        "0  Other                    |\n"
        "120\n"
        " 4 00|\n"
        "1  First                    |\n"
        "120\n"
        " 4 01|\n"
        "1  Second                   |\n"
        "120\n"
        " 4 02|\n"
        "a  Lower                    |\n"
        "120\n"
        " 4 03|\n"
        "A  Upper                    |\n"
        "120\n"
        " 4 04|\n";
    Loaded t = load(text, '1');
    EXPECT_EQ(t.title, "First                    ");
    EXPECT_EQ(played(t.tune), (Lines{"beep 698 500"}));
    // A lower-case key is looked for in upper case only.
    t = load(text, 'a');
    EXPECT_EQ(t.title, "Upper                    ");
    EXPECT_EQ(played(t.tune), (Lines{"beep 523 500"}));
}

// Every letter, asked for in either case, finds its upper-case header and never a lower-case one.
TEST(TuneFile, AKeyLetterIsTakenInEitherCase) {
    for (char upper = 'A'; upper <= 'Z'; ++upper) {
        const char lower = static_cast<char>(upper - 'A' + 'a');
        const std::string text = std::string(1, lower) + "  Lower                    |\n120\n 4 03|\n" +
                                 std::string(1, upper) + "  Upper                    |\n120\n 4 04|\n";
        for (const char key : {lower, upper}) {
            const Loaded t = load(text, key);
            EXPECT_EQ(t.title, "Upper                    ") << key;
            EXPECT_EQ(played(t.tune), (Lines{"beep 523 500"})) << key;
        }
    }
}

TEST(TuneFile, RestsStayExceptAtTheEnd) {
    const Loaded t = load("2  x                        |\n240\n13 00|\n 4 11|\n14 00|\n 4 11|\n12 00|\n15 00|\nend\n", '2');
    EXPECT_EQ(played(t.tune), (Lines{"sleep 125", "beep 262 250", "sleep 62", "beep 262 250"}));
}

// A line is seen in pieces of at most 38 characters; each piece counts as a line of its own.
TEST(TuneFile, LongLinesAreReadInPiecesOf38Characters) {
    // The tail of a long step line ends the section, so the step after it is not part of the tune.
    Loaded t = load("0  x                        |\n120\n 4 11| a comment that runs on past the width\n 4 09|\n", '0');
    EXPECT_EQ(played(t.tune), (Lines{"beep 262 500"}));

    // A line of exactly 38 characters leaves its line end as a piece of its own, which ends the
    // section as well.
    const std::string exact = " 4 11|" + std::string(32, '.');
    ASSERT_EQ(exact.size(), 38u);
    t = load("0  x                        |\n120\n" + exact + "\n 4 09|\n", '0');
    EXPECT_EQ(played(t.tune), (Lines{"beep 262 500"}));

    // The second piece of a long line can be a header.
    t = load(std::string(38, '-') + "1  In the second piece      |\n120\n 6 07|\n", '1');
    EXPECT_EQ(t.title, "In the second piece      ");
    EXPECT_EQ(played(t.tune), (Lines{"beep 392 250"}));
}

// Tune files written with "\r\n" line ends read as with "\n": a line of 37 characters is one piece.
TEST(TuneFile, DosLineEndsCountAsOneLineEnd) {
    const std::string header = "0  Full width               | 37 wide";
    const std::string step = " 4 11| a comment of thirty-one chars.";
    ASSERT_EQ(header.size(), 37u);
    ASSERT_EQ(step.size(), 37u);
    const std::string lines[] = {header, "120", step, "12 00|", " 6 09|"};
    for (const char* lineEnd : {"\n", "\r\n"}) {
        std::string text;
        for (const std::string& line : lines) text += line + lineEnd;
        const Loaded t = load(text, '0');
        EXPECT_EQ(t.status, 0) << (lineEnd[0] == '\r' ? "CRLF" : "LF");
        EXPECT_EQ(t.title, "Full width               ");
        EXPECT_EQ(played(t.tune), (Lines{"beep 262 500", "sleep 500", "beep 330 250"}))
            << (lineEnd[0] == '\r' ? "CRLF" : "LF");
    }
}

// Numbers outside the tables end the section; the steps before them still play.
TEST(TuneFile, AStepOutsideTheTablesEndsTheSection) {
    for (const char* bad : {"16 11|", "-1 11|", " 4 64|", " 4 -1|", "99999|"}) {
        const Loaded t = load(std::string("0  x                        |\n120\n 4 11|\n12 00|\n") + bad + "\n 4 09|\n", '0');
        EXPECT_EQ(t.status, 0) << bad;
        EXPECT_EQ(played(t.tune), (Lines{"beep 262 500"})) << bad;
    }
    const Loaded t = load("0  x                        |\n120\n16 11|\n 4 09|\n", '0');
    EXPECT_EQ(t.status, -2);
    EXPECT_TRUE(t.tune.empty());
}

TEST(TuneFile, StatusesOfSectionsThatLoadNothing) {
    struct Case {
        const char* name;
        const char* text;
        int status;
    };
    const Case cases[] = {
        {"key absent", "1  x                        |\n120\n 4 11|\n", 0},
        {"empty file", "", 0},
        {"header is the last line", "0  x                        |\n", -1},
        {"no step lines", "0  x                        |\n120\nend\n", -2},
        {"rests only", "0  x                        |\n120\n12 00|\n13 00|\n", -2},
        {"tempo 0", "0  x                        |\n0\n 4 11|\n", -2},
        {"tempo 65536", "0  x                        |\n65536\n 4 11|\n", -2},
    };
    for (const Case& c : cases) {
        const Loaded t = load(c.text, '0');
        EXPECT_EQ(t.status, c.status) << c.name;
        EXPECT_TRUE(t.tune.empty()) << c.name;
    }
}

TEST(TuneFile, StreamFailures) {
    TempDir dir;
    Tune tune;
    tune.steps.push_back(TuneStep{440, 10, 0});

    // A file that cannot be opened leaves the tune as it was.
    EXPECT_EQ(loadTune(dir.file("missing").c_str(), '0', tune, nullptr), ENOENT);
    EXPECT_EQ(tune.steps.size(), 1u);

    // A directory is no tune file: it fails to open and leaves the tune as it was, too.
    EXPECT_EQ(loadTune(dir.path().c_str(), '0', tune, nullptr), EISDIR);
    EXPECT_EQ(tune.steps.size(), 1u);

    std::FILE* stream = std::fopen(dir.write("tunes", kFanfare).c_str(), "r");
    ASSERT_NE(stream, nullptr);
    char rest[64];
    while (std::fgets(rest, sizeof rest, stream) != nullptr) {
    }
    tune.steps.push_back(TuneStep{440, 10, 0});
    EXPECT_EQ(parseTuneSection(stream, '0', tune, nullptr), -3);
    EXPECT_TRUE(tune.empty());
    std::fclose(stream);
}

TEST(TuneFile, RunningOutOfMemoryLeavesTheTuneEmpty) {
    TempDir dir;
    const std::string path = dir.write("tunes", kFanfare);
    for (int allowed : {0, 2}) {  // at the first step, and later when the steps grow
        std::FILE* stream = std::fopen(path.c_str(), "r");
        ASSERT_NE(stream, nullptr);
        Tune tune;
        int status = 0;
        {
            FailingAllocation failing(allowed);
            status = parseTuneSection(stream, '0', tune, nullptr);
        }
        std::fclose(stream);
        EXPECT_EQ(status, -2) << allowed;
        EXPECT_TRUE(tune.empty()) << allowed;
    }
}

TEST(TuneFile, PlayingAnEmptyTuneDoesNothing) { EXPECT_TRUE(played(Tune{}).empty()); }

}  // namespace
