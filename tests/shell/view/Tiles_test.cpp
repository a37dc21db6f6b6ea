#include "shell/view/Tiles.h"

#include <QColor>

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr Tile kTiles[] = {Tile::wall, Tile::trash, Tile::playerLeft, Tile::playerRight,
                           Tile::playerUp, Tile::playerDown, Tile::fullCan, Tile::emptyCan};

// The 16 colours of the pictures' palette.
const std::set<QRgb>& palette() {
    static const std::set<QRgb> colours = [] {
        std::set<QRgb> s;
        for (const char* name : {"#000000", "#000080", "#008000", "#008080", "#800000", "#800080", "#808000",
                                 "#808080", "#CCCCCC", "#0000FF", "#00FF00", "#00FFFF", "#FF0000", "#FF00FF",
                                 "#FFFF00", "#FFFFFF"}) {
            s.insert(QColor(QString::fromLatin1(name)).rgb());
        }
        return s;
    }();
    return colours;
}

TEST(TilePictures, AreEighteenSquareInThePaletteWithWhiteBackgroundButTheWall) {
    for (Tile t : kTiles) {
        const QImage picture = tilePicture(t);
        ASSERT_EQ(picture.size(), QSize(kTilePictureSize, kTilePictureSize));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) ASSERT_TRUE(palette().count(picture.pixel(x, y)));
        const QRgb corner = picture.pixel(0, 0);
        if (t == Tile::wall) EXPECT_EQ(corner, QColor(0x80, 0, 0).rgb()) << "dark-red frame";
        else EXPECT_EQ(corner, QColor(Qt::white).rgb()) << "tile " << static_cast<int>(t);
    }
    EXPECT_EQ(iconPicture().size(), QSize(kTilePictureSize, kTilePictureSize));
}

TEST(TilePictures, FacingLeftIsTheMirrorOfFacingRight) {
    EXPECT_EQ(tilePicture(Tile::playerLeft), tilePicture(Tile::playerRight).mirrored(true, false));
}

TEST(TileCache, ScalesWithoutSmoothingAndReloadsAfterClear) {
    TileCache cache;
    const QPixmap* wall = cache.tile(Tile::wall, 36);
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->size(), QSize(36, 36));
    const QImage scaled = wall->toImage();
    const QImage picture = tilePicture(Tile::wall);
    // Each picture pixel becomes a 2 x 2 block of the same colour, no blend in between.
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 36; ++x) ASSERT_EQ(scaled.pixel(x, y), picture.pixel(x / 2, y / 2)) << x << "," << y;
    EXPECT_TRUE(cache.holds(Tile::wall));
    EXPECT_FALSE(cache.holds(Tile::trash));
    cache.clear();
    EXPECT_FALSE(cache.holds(Tile::wall));
    EXPECT_EQ(cache.tile(Tile::wall, 47)->size(), QSize(47, 47));
}

}  // namespace
