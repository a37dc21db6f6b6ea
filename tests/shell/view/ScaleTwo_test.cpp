// The board on a screen of scale factor 2 (run on such a screen, see CMakeLists.txt).
#include "tests/shell/view/ViewFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BoardAtScaleTwo : public ::testing::TestWithParam<std::int16_t> {};

TEST_P(BoardAtScaleTwo, DrawsTilesAtDeviceResolutionWithAnEvenFrameAndTheGrid) {
    const std::int16_t size = GetParam();
    ViewFixture f;
    f.show("XTC\n"
           "BMF\n",
           size);
    f.view.show();
    const QImage image = f.render();
    ASSERT_EQ(image.devicePixelRatio(), 2.0);
    ASSERT_EQ(image.width(), 3 * (size + 1) * 2);

    expectTileAt(f, image, 0, 0, Tile::wall);
    expectTileAt(f, image, 0, 1, Tile::trash);
    expectTileAt(f, image, 0, 2, Tile::emptyCan);
    expectTileAt(f, image, 1, 1, Tile::playerLeft);
    expectTileAt(f, image, 1, 2, Tile::fullCan);
    for (int col = 0; col < 3; ++col) expectGridLines(f, image, 0, col);  // two device pixels each
    expectEvenFrame(frameWidths(image, f.tileOrigin(image, 0, 0), 2 * size), 2.0 * size / kTilePictureSize,
                    "size " + std::to_string(size));
    EXPECT_EQ(f.view.tiles().preparations(), 8u) << "each tile prepared once, none drawn scaled";
}

INSTANTIATE_TEST_SUITE_P(TileSizes, BoardAtScaleTwo, ::testing::Values(18, 26, 32, 40, 47));

}  // namespace
