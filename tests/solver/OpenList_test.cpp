#include "solver/OpenList.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

// Against a map of last-in-first-out buckets, with estimates that mostly rise from the lowest
// taken, sometimes fall below it and sometimes leap far above everything.
TEST(OpenList, TakesTheLowestAndAmongEqualsTheLastAdded) {
    std::mt19937 random(3);
    for (int round = 0; round < 20; ++round) {
        OpenList open;
        std::map<std::uint64_t, std::vector<std::uint32_t>> reference;
        std::uint64_t floor = (std::uint64_t{40} << 32) | 10;
        std::uint32_t id = 0;
        for (int step = 0; step < 3000; ++step) {
            if (reference.empty() || random() % 3 != 0) {
                const auto kind = random() % 20;
                std::uint64_t high = floor >> 32, low = floor & 0xFFFFFFFF;
                if (kind == 0) high = high > 3 ? high - 3 : 0, low = low > 2 ? low - 2 : 0;  // below
                else if (kind == 1) high += 200'000 + random() % 5;                          // far above
                else high += random() % 6, low += random() % 4;
                const std::uint64_t estimate = high << 32 | low;
                open.add(estimate, id);
                reference[estimate].push_back(id);
                ++id;
            } else {
                auto lowest = reference.begin();
                ASSERT_FALSE(open.empty());
                ASSERT_EQ(open.lowest(), lowest->first);
                ASSERT_EQ(open.pop(), lowest->second.back());
                floor = lowest->first;
                lowest->second.pop_back();
                if (lowest->second.empty()) reference.erase(lowest);
            }
        }
        while (!reference.empty()) {
            auto lowest = reference.begin();
            ASSERT_EQ(open.lowest(), lowest->first);
            ASSERT_EQ(open.pop(), lowest->second.back());
            lowest->second.pop_back();
            if (lowest->second.empty()) reference.erase(lowest);
        }
        EXPECT_TRUE(open.empty());
    }
}

}  // namespace
