#include "shell/placement/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

// A 1920 x 1080 screen with a 40 px panel along its top.
const QRect kAvailable(0, 40, 1920, 1040);

TEST(WindowPlacement, CentredOverTheOwnerAndKeptOnTheScreen) {
    struct Case {
        const char* name;
        QRect owner;
        QSize size;
        QPoint expected;
    };
    const Case cases[] = {
        {"in the middle of the owner", {800, 400, 400, 300}, {200, 100}, {900, 500}},
        {"wider than the owner", {800, 400, 100, 100}, {300, 80}, {700, 410}},
        {"owner half off the left edge", {-200, 400, 300, 300}, {200, 100}, {0, 500}},
        {"owner under the panel", {800, 0, 400, 60}, {200, 100}, {900, 40}},
        {"owner off the bottom right", {1800, 1000, 400, 300}, {300, 200}, {1620, 880}},
        {"larger than the screen: top left of the area", {0, 40, 1920, 1040}, {2000, 1200}, {0, 40}},
        {"the area itself", kAvailable, {300, 100}, {810, 510}},
    };
    for (const Case& c : cases) EXPECT_EQ(centredOver(c.owner, c.size, kAvailable), c.expected) << c.name;
}

TEST(WindowPlacement, BesideTheOwnerWhereThereIsRoomElseOverIt) {
    struct Case {
        const char* name;
        QRect owner;
        QSize size;
        QPoint expected;
    };
    const Case cases[] = {
        {"room on the right", {700, 300, 400, 300}, {620, 520}, {1100, 300}},
        {"just enough on the right", {0, 300, 1300, 300}, {620, 520}, {1300, 300}},
        {"no room on the right: left", {1400, 300, 400, 300}, {620, 520}, {780, 300}},
        {"tops aligned but kept above the bottom", {700, 900, 400, 100}, {620, 520}, {1100, 560}},
        {"room on neither side: centred over it", {400, 100, 1200, 800}, {620, 520}, {690, 240}},
        {"a wide owner at the left edge", {0, 200, 1700, 300}, {620, 520}, {540, 90}},
    };
    for (const Case& c : cases) EXPECT_EQ(besideOrOver(c.owner, c.size, kAvailable), c.expected) << c.name;
}

}  // namespace
