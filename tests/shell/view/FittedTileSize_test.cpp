#include "shell/view/FittedTileSize.h"

#include <gtest/gtest.h>

namespace {

TEST(FittedTileSize, TheLargestEvenSizeThatFitsBothWays) {
    struct Case {
        int width, height, rows, cols;
        int tile;
    };
    const Case cases[] = {
        {380, 304, 16, 20, 18},     // the board at 18 exactly: pitch 19
        {399, 319, 16, 20, 18},     // one pixel short of pitch 20 both ways
        {420, 336, 16, 20, 20},     // pitch 21 fits: 20 is even
        {441, 352, 16, 20, 20},     // pitch 22 gives 21, odd: down to 20
        {1920, 1080, 16, 20, 66},   // full HD: the height decides, 1080 / 16 = 67
        {1920, 1080, 8, 30, 62},    // a wide board: the width decides, 1920 / 30 = 64
        {1366, 705, 11, 19, 62},    // a laptop's window below its panel
        {3840, 2160, 3, 3, 240},    // never past the largest
        {100, 100, 30, 30, 8},      // too small: the smallest, and the board scrolls
        {0, 0, 16, 20, 8},
        {500, 500, 0, 0, 8},        // no board
    };
    for (const Case& c : cases) {
        const int tile = fittedTileSize(c.width, c.height, c.rows, c.cols);
        EXPECT_EQ(tile, c.tile) << c.width << "x" << c.height << " for " << c.rows << " rows, " << c.cols << " columns";
        EXPECT_EQ(tile % 2, 0);
    }
}

}  // namespace
