#include "shell/window/ProgramIcon.h"

#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// How each size comes from its drawing: scaled by a whole factor, or (factor 0) padded round it.
struct IconSize {
    int size;
    int drawing;  // 16 or 32
    int factor;
};
constexpr IconSize kSizes[] = {{16, 16, 1},  {22, 16, 0},  {24, 16, 0},   {32, 32, 1},
                               {48, 16, 3},  {64, 32, 2},  {128, 32, 4},  {256, 32, 8}};

// The pixel the picture should have at (x, y): its drawing's, or clear outside the drawing.
QRgb expectedPixel(const IconSize& s, const QImage& art, int x, int y) {
    if (s.factor > 0) return art.pixel(x / s.factor, y / s.factor);
    const int offset = (s.size - s.drawing) / 2;
    const int ax = x - offset, ay = y - offset;
    if (ax < 0 || ay < 0 || ax >= s.drawing || ay >= s.drawing) return qRgba(0, 0, 0, 0);
    return art.pixel(ax, ay);
}

TEST(ProgramIcon, EverySizeIsItsDrawingScaledOrCentredPixelForPixel) {
    static_assert(std::size(kSizes) == std::size(kIconSizes));
    for (const IconSize& s : kSizes) {
        SCOPED_TRACE(s.size);
        const QImage art = programIconPicture(s.drawing);
        const QImage picture = programIconPicture(s.size);
        ASSERT_EQ(picture.size(), QSize(s.size, s.size));
        int wrong = 0;
        for (int y = 0; y < s.size; ++y) {
            for (int x = 0; x < s.size; ++x) {
                const QRgb got = picture.pixel(x, y), want = expectedPixel(s, art, x, y);
                // A clear pixel's colour does not show.
                if (qAlpha(got) == 0 && qAlpha(want) == 0) continue;
                if (got != want) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_TRUE(programIconPicture(20).isNull());
}

TEST(ProgramIcon, TheWindowsIconHoldsEverySizeAsThePictureOfThatSize) {
    const QIcon icon = programIcon();
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, programIconPicture(size));
    }
}

}  // namespace
