#include "core/text/Localised.h"
#include "core/text/SignedFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

std::string printed(const char* format, long long a, long long b) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Written as snprintf writes it, for the formats it takes; the rest left to snprintf.
TEST(SignedFormat, WritesWhatSnprintfWritesOrLeavesTheFormatAlone) {
    struct Case {
        const char* format;  // with two conversions of long long where it takes them
        long long a, b;
        bool taken;
    };
    const Case cases[] = {
        {.format = "Level %lld, Moves=%lld", .a = 1, .b = 0, .taken = true},
        {.format = "%lld%lld", .a = -7, .b = LLONG_MIN, .taken = true},
        {.format = "100%% %lld of %lld%%", .a = LLONG_MAX, .b = 12, .taken = true},
        {.format = "Ebene %lld, Züge=%lld", .a = 2147483647, .b = -2147483648LL, .taken = true},
        {.format = "%5lld %lld", .a = 3, .b = 4, .taken = false},
        {.format = "%-lld %lld", .a = 3, .b = 4, .taken = false},
        {.format = "%llx %lld", .a = 3, .b = 4, .taken = false},
        {.format = "%lld %lld %lld", .a = 3, .b = 4, .taken = false},  // a value too few
        {.format = "%lld", .a = 3, .b = 4, .taken = false},            // a value too many
        {.format = "%lld %lld %", .a = 3, .b = 4, .taken = false},
    };
    for (const Case& c : cases) {
        std::string out = "kept ";
        const long long values[] = {c.a, c.b};
        EXPECT_EQ(appendSignedFormat(out, c.format, values, 2), c.taken) << c.format;
        EXPECT_EQ(out, c.taken ? "kept " + printed(c.format, c.a, c.b) : "kept ") << c.format;
    }
}

// The types a status text passes: int and long, as the format's %d and %ld read them; the rest
// through snprintf as before.
TEST(SignedFormat, FormattedTextsAreTheSameEitherWay) {
    std::string out;
    formatInto(out, "Level %d, Moves=%ld", 3, -5L);
    EXPECT_EQ(out, "Level 3, Moves=-5");
    formatInto(out, "Best: %lu moves, %lu pushes", 12UL, 4UL);
    EXPECT_EQ(out, "Best: 12 moves, 4 pushes");
    formatInto(out, "%3d|%s", 7, "x");
    EXPECT_EQ(out, "  7|x");
    appendFormatted(out, " %d%%", 49);
    EXPECT_EQ(out, "  7|x 49%");
}

}  // namespace
