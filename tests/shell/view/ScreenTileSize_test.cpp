#include "shell/view/ScreenTileSize.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenTileSize, TheLargestWithWhichTwentyBySixteenTakesTwoThirds) {
    struct Case {
        QSize available;
        std::int16_t size;
    };
    const Case cases[] = {
        {{1920, 1080}, 44},  // 16 x 45 = 720 = 2/3 of 1080
        {{1920, 1040}, 42},  // a panel of 40 lines: about 42
        {{1366, 768}, 31},
        {{800, 600}, 24},
        {{1200, 1080}, 39},  // the width decides: 20 x 40 = 800 = 2/3 of 1200
        {{640, 480}, 19},
        {{3840, 2160}, 47},  // never past the largest custom size
        {{320, 240}, 18},    // never below the smallest
        {{0, 0}, 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tileSizeForScreen(c.available), c.size) << c.available.width() << "x" << c.available.height();
}

}  // namespace
