#include "game/SearchBudget.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

TEST(SearchBudget, TheSearchesGetWhatTheProcessDoesNotHoldLessRoomForTheirOvershoot) {
    struct Case {
        std::uint64_t resident;
        double share;
        std::uint64_t limit;
    };
    const Case cases[] = {
        {0, 1.0, 384 * kMiB},
        {112 * kMiB, 1.0, 300 * kMiB},
        {112 * kMiB, 0.75, 225 * kMiB},
        {112 * kMiB, 0.25, 75 * kMiB},
        {500 * kMiB, 1.0, kMinSearchMemory},  // nearly full: a small search still answers small levels
        {900 * kMiB, 0.75, kMinSearchMemory},
    };
    for (const Case& c : cases)
        EXPECT_EQ(searchMemoryWithin(512 * kMiB, c.resident, c.share), c.limit) << c.resident / kMiB << " MiB held";
}

TEST(SearchBudget, BothSearchesAtTheirLimitsLeaveTheProcessWithinTheBudget) {
    const std::uint64_t held = residentBytes();
    ASSERT_GT(held, 0u) << "this system tells what a process holds";
    const std::uint64_t asked = gameSearchMemory(kAskedSearchShare), watch = gameSearchMemory(kWatchSearchShare);
    EXPECT_LE(held + asked + watch, kGameMemoryBudget);
    // A table a search grows past its count before it looks fits into what is held back.
    EXPECT_LE(held + (asked + watch) * 5 / 4, kGameMemoryBudget);
}

}  // namespace
