#pragma once

#include "shell/view/Tiles.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// How many pixels of the wall plate's dark-red frame a scaled wall shows on each side, measured
// along the middle row and column. A blended pixel counts by its share of frame colour: inside
// the frame lies white along the top and left, black along the bottom and right.
struct FrameWidths {
    double left, right, top, bottom;
};

inline FrameWidths frameWidths(const QImage& wall, QPoint origin = {0, 0}, int size = 0) {
    if (size == 0) size = wall.width();
    const double artPixel = static_cast<double>(size) / kTilePictureSize;
    const int touching = static_cast<int>(std::ceil(artPixel));  // the pixels the frame reaches into
    const int middle = size / 2;
    auto onWhite = [&](int x, int y) { return 1.0 - qGreen(wall.pixel(origin.x() + x, origin.y() + y)) / 255.0; };
    auto onBlack = [&](int x, int y) { return qRed(wall.pixel(origin.x() + x, origin.y() + y)) / 128.0; };
    FrameWidths w{};
    for (int k = 0; k < touching; ++k) {
        w.left += onWhite(k, middle);
        w.top += onWhite(middle, k);
        w.right += onBlack(size - 1 - k, middle);
        w.bottom += onBlack(middle, size - 1 - k);
    }
    return w;
}

inline void expectEvenFrame(const FrameWidths& w, double expected, const std::string& where) {
    // One art pixel's width on every side; only 8-bit rounding of the blends may differ.
    constexpr double kTolerance = 0.03;
    EXPECT_NEAR(w.left, expected, kTolerance) << where << " left";
    EXPECT_NEAR(w.right, expected, kTolerance) << where << " right";
    EXPECT_NEAR(w.top, expected, kTolerance) << where << " top";
    EXPECT_NEAR(w.bottom, expected, kTolerance) << where << " bottom";
}

