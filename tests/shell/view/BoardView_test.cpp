#include "tests/shell/view/ViewFixture.h"

#include <gtest/gtest.h>

#include <future>
#include <utility>

namespace {

class BoardPaint : public ::testing::TestWithParam<std::int16_t> {};

TEST_P(BoardPaint, DrawsEachSquareWithItsTopTileAndTheGrid) {
    ViewFixture f;
    f.show("XTCF\n"
           "BMP.\n",
           GetParam(), /*backgroundColor=*/9);
    const QImage image = f.render();
    ASSERT_EQ(f.view.cellWidth(), GetParam() + 1);

    expectTileAt(f, image, 0, 0, Tile::wall);
    expectTileAt(f, image, 0, 1, Tile::trash);
    expectTileAt(f, image, 0, 2, Tile::emptyCan);
    expectTileAt(f, image, 0, 3, Tile::fullCan);    // hides the trash under it
    expectTileAt(f, image, 1, 1, Tile::playerLeft);  // the figure looks left until the first move
    expectTileAt(f, image, 1, 2, Tile::playerLeft);  // hides the can it stands on
    for (auto [row, col] : {std::pair{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}})
        expectGridLines(f, image, row, col);
    expectFilled(image, f.view.squareRect(1, 3), rgbOfIndex(0));  // floor
    // A background square is filled edge to edge: no tile and no grid line.
    expectFilled(image, f.view.squareRect(1, 0), QColor(0, 0, 128).rgb());
    expectEvenFrame(frameWidths(image, f.tileOrigin(image, 0, 0), f.session.settings.tileSize),
                    f.session.settings.tileSize / double(kTilePictureSize), "wall on the board");
}

INSTANTIATE_TEST_SUITE_P(TileSizes, BoardPaint, ::testing::Values(18, 26, 32, 36, 40, 47));

TEST(BoardPaint, BackgroundSquaresTakeEveryColourOfTheTable) {
    // Index, red, green, blue.
    constexpr int kExpected[16][4] = {
        {0, 255, 255, 255}, {1, 0, 0, 255},   {2, 255, 0, 0},    {3, 255, 0, 255},
        {4, 0, 255, 0},     {5, 0, 255, 255}, {6, 255, 255, 0},  {7, 0, 0, 0},
        {8, 128, 128, 128}, {9, 0, 0, 128},   {10, 128, 0, 0},   {11, 128, 0, 128},
        {12, 0, 128, 0},    {13, 0, 128, 128}, {14, 128, 128, 0}, {15, 204, 204, 204},
    };
    for (const auto& e : kExpected) {
        ViewFixture f;
        f.show("XM\nBX\n", 18, static_cast<std::uint16_t>(e[0]));
        const QImage image = f.render();
        expectFilled(image, f.view.squareRect(1, 0), QColor(e[1], e[2], e[3]).rgb());
    }
}

TEST(BoardPaint, FacingPicksTheFigureAndAnUnknownFacingDrawsNone) {
    const std::pair<std::uint16_t, Tile> kFacings[] = {
        {FACING_LEFT, Tile::playerLeft}, {FACING_RIGHT, Tile::playerRight},
        {FACING_UP, Tile::playerUp}, {FACING_DOWN, Tile::playerDown}};
    for (auto [facing, tile] : kFacings) {
        ViewFixture f;
        f.show("M\n", 26);
        f.session.facing = facing;
        expectTileAt(f, f.render(), 0, 0, tile);
    }
    ViewFixture f;
    f.show("M\n", 26);
    f.session.facing = 7;
    expectFilled(f.render(), f.view.rect(), rgbOfIndex(0));
}

TEST(BoardPaint, BoardSitsAtTheLowerLeftOfALargerClient) {
    ViewFixture f;
    f.show("XM\n", 18);
    ASSERT_TRUE(f.session.board.present());
    f.view.resize(3 * 19 + 5, 3 * 19 + 7);
    const QImage image = f.render();
    EXPECT_EQ(f.view.squareRect(0, 0), QRect(0, f.view.height() - 19, 19, 19));
    expectTileAt(f, image, 0, 0, Tile::wall);
    expectTileAt(f, image, 0, 1, Tile::playerLeft);
    // Above the board and right of it: colour 0.
    expectFilled(image, QRect(0, 0, f.view.width(), f.view.height() - 19), rgbOfIndex(0));
    expectFilled(image, QRect(2 * 19, 0, f.view.width() - 2 * 19, f.view.height()), rgbOfIndex(0));
}

TEST(BoardPaint, WithoutABoardEachPaintLoadsUnderTheLockAndShowsColourZero) {
    ViewFixture f;
    f.view.resize(40, 30);
    int loads = 0;
    bool lockedMeanwhile = false;
    f.view.setLevelLoader([&] {
        ++loads;
        // Another thread cannot take the lock while the paint holds it.
        lockedMeanwhile = !std::async(std::launch::async, [&] {
                               const bool got = f.session.boardLock.try_lock();
                               if (got) f.session.boardLock.unlock();
                               return got;
                           }).get();
    });
    expectFilled(f.render(), f.view.rect(), rgbOfIndex(0));
    f.render();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(lockedMeanwhile);
    EXPECT_EQ(f.view.squaresDrawn(), 0u);
}

TEST(BoardPaint, RefittingKeepsTheTilesOfTheSameSize) {
    ViewFixture f;
    f.show("XM\n", 18);
    f.render();
    EXPECT_TRUE(f.view.tiles().holds(Tile::wall));
    EXPECT_TRUE(f.view.tiles().holds(Tile::playerDown)) << "all four figures are prepared together";
    EXPECT_FALSE(f.view.tiles().holds(Tile::trash)) << "a tile is prepared at its first use";
    const std::size_t prepared = f.view.tiles().preparations();
    f.view.setTileGeometry(18);
    f.render();
    EXPECT_EQ(f.view.tiles().preparations(), prepared);

    f.session.settings.tileSize = 26;
    f.view.setTileGeometry(26);
    EXPECT_EQ(f.view.cellHeight(), 27);
    f.view.resize(2 * 27, 27);
    const QImage image = f.render();
    EXPECT_EQ(f.view.tiles().preparations(), prepared + 5);
    expectTileAt(f, image, 0, 0, Tile::wall);
}

}  // namespace
