#include "shell/view/Tiles.h"
#include "tests/shell/view/TileChecks.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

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

TEST(ScaledPicture, WholeFactorsGiveBlocksOfOneColour) {
    const QImage picture = tilePicture(Tile::playerUp);
    for (int factor : {1, 2, 3, 5}) {
        const int size = kTilePictureSize * factor;
        const QImage scaled = scaledPicture(picture, size);
        ASSERT_EQ(scaled.size(), QSize(size, size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(scaled.pixel(x, y), picture.pixel(x / factor, y / factor)) << factor << ": " << x << "," << y;
    }
}

TEST(ScaledPicture, EveryArtPixelCoversTheSameShareAtEverySize) {
    // The wall's frame is one art pixel wide all round: scaled evenly it is size/18 wide on every
    // side, where uneven nearest scaling makes one side a whole pixel wider than another.
    const QImage wall = tilePicture(Tile::wall);
    for (int size = kTilePictureSize; size <= 2 * 47; ++size) {
        const QImage scaled = scaledPicture(wall, size);
        ASSERT_EQ(scaled.size(), QSize(size, size));
        expectEvenFrame(frameWidths(scaled), static_cast<double>(size) / kTilePictureSize,
                        "size " + std::to_string(size));
    }
    // Averaging keeps the overall colour: the mean of every channel stays the picture's.
    using Channel = int (*)(QRgb);
    auto mean = [](const QImage& image, Channel channel) {
        double sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) sum += channel(image.pixel(x, y));
        return sum / (image.width() * image.height());
    };
    const QImage trash = tilePicture(Tile::trash);
    const QImage scaled = scaledPicture(trash, 26);
    for (Channel channel : {Channel{qRed}, Channel{qGreen}, Channel{qBlue}}) EXPECT_NEAR(mean(scaled, channel), mean(trash, channel), 1.0);
}

TEST(ScaledPicture, MixedPixelsAreTheRoundedAverageOfTheAreaTheyCover) {
    // Two colours in a pattern that puts both under most result pixels.
    const QRgb dark = qRgb(10, 60, 200), light = qRgb(250, 141, 31);
    QImage picture(kTilePictureSize, kTilePictureSize, QImage::Format_RGB32);
    for (int y = 0; y < kTilePictureSize; ++y)
        for (int x = 0; x < kTilePictureSize; ++x) picture.setPixel(x, y, (x * 7 + y * 3) % 5 < 2 ? light : dark);

    // Result pixel i spans [i, i + 1) · 18 / size picture pixels; counted in 1/size of a picture pixel.
    auto overlap = [](int i, int j, int size) {
        const int lo = std::max(i * kTilePictureSize, j * size);
        const int hi = std::min((i + 1) * kTilePictureSize, (j + 1) * size);
        return std::max(hi - lo, 0);
    };
    using Channel = int (*)(QRgb);
    for (int size : {19, 25, 26, 35, 40, 47, 53}) {
        const QImage scaled = scaledPicture(picture, size);
        ASSERT_EQ(scaled.size(), QSize(size, size));
        int mixed = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb got = scaled.pixel(x, y);
                mixed += got != dark && got != light;
                for (Channel channel : {Channel{qRed}, Channel{qGreen}, Channel{qBlue}}) {
                    double sum = 0;
                    for (int j = 0; j < kTilePictureSize; ++j)
                        for (int i = 0; i < kTilePictureSize; ++i)
                            sum += overlap(y, j, size) * overlap(x, i, size) * channel(picture.pixel(i, j));
                    const long expected = std::lround(sum / (kTilePictureSize * kTilePictureSize));
                    ASSERT_EQ(channel(got), expected) << "size " << size << " at " << x << "," << y;
                }
            }
        EXPECT_GT(mixed, size * size / 4) << "size " << size;
    }
}

TEST(TileCache, PreparesEachTileOncePerSizeAndRatio) {
    TileCache cache;
    const QPixmap* wall = cache.tile(Tile::wall, 26);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->size(), QSize(26, 26));
    EXPECT_EQ(wall->toImage().convertToFormat(QImage::Format_RGB32), scaledPicture(tilePicture(Tile::wall), 26));
    EXPECT_TRUE(cache.holds(Tile::wall));
    EXPECT_FALSE(cache.holds(Tile::trash)) << "a tile is prepared at its first use";

    cache.tile(Tile::wall, 26);
    EXPECT_EQ(cache.preparations(), 1u) << "the same size reuses the prepared tile";

    // A device of pixel ratio 2 gets the tile at its own resolution, still 26 logical pixels.
    const QPixmap* sharp = cache.tile(Tile::wall, 26, 2.0);
    ASSERT_NE(sharp, nullptr);
    EXPECT_EQ(sharp->size(), QSize(52, 52));
    EXPECT_EQ(sharp->deviceIndependentSize(), QSizeF(26, 26));
    EXPECT_EQ(cache.preparations(), 2u);

    EXPECT_EQ(cache.tile(Tile::trash, 47)->size(), QSize(47, 47));
    EXPECT_FALSE(cache.holds(Tile::wall)) << "a new size drops the tiles of the old one";
    cache.clear();
    EXPECT_FALSE(cache.holds(Tile::trash));
}

// Without its colours, as a high-contrast theme or a colour-blind eye may see it, trash on a can
// still differs from trash off a can and from an empty can in its shapes: a good part of the
// pixels changes from light to dark or back.
TEST(TilePictures, TrashOnACanIsToldApartByItsShapesAlone) {
    auto dark = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    const QImage full = tilePicture(Tile::fullCan);
    for (Tile other : {Tile::emptyCan, Tile::trash}) {
        const QImage picture = tilePicture(other);
        ASSERT_EQ(picture.size(), full.size());
        int differing = 0;
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x) differing += dark(full, x, y) != dark(picture, x, y) ? 1 : 0;
        }
        EXPECT_GE(differing, full.width() * full.height() / 20) << static_cast<int>(other);
    }
}

}  // namespace
