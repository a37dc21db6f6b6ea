#pragma once

#include "game/GameSession.h"
#include "game/LevelLoading.h"
#include "shell/view/BoardView.h"
#include "shell/view/ColorTable.h"
#include "tests/shell/view/TileChecks.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

#include <QImage>

#include <optional>
#include <string>

// A board view on its own, showing a board drawn in letters, sized to the board exactly.
struct ViewFixture {
    GameSession session;
    FakeHost host{session};
    std::optional<LevelDataFixture> file;
    BoardView view{session};

    void show(const std::string& drawing, std::int16_t tileSize, std::uint16_t backgroundColor = 8) {
        file.emplace(LevelDataFixture::fromDrawings({drawing}));
        session.levelDataFile = file->file();
        session.settings.tileSize = tileSize;
        session.settings.backgroundColor = backgroundColor;
        loadLevel(session, host);
        view.setTileGeometry(tileSize);
        view.resize((session.board.lastCol + 1) * (tileSize + 1), (session.board.lastRow + 1) * (tileSize + 1));
    }
    // The view as it shows on its screen, in device pixels.
    QImage render() {
        const QPixmap shot = view.grab();
        QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(shot.devicePixelRatio());
        return image;
    }
    // Where the tile of square (row, col) starts in `image`, in its device pixels.
    QPoint tileOrigin(const QImage& image, int row, int col) const {
        const QRect square = view.squareRect(row, col);
        const int ratio = static_cast<int>(image.devicePixelRatio());
        return QPoint(square.left() + 1, square.top()) * ratio;
    }
};

inline QRgb rgbOfIndex(std::uint16_t index) { return colorFromIndex(index).rgb(); }

// A logical rectangle of the view in the device pixels of `image`.
inline QRect devicePixels(const QImage& image, const QRect& logical) {
    const int ratio = static_cast<int>(image.devicePixelRatio());
    return QRect(logical.topLeft() * ratio, logical.size() * ratio);
}

// The square (row, col) shows `tile` drawn at the tile size, at the image's device resolution.
inline void expectTileAt(const ViewFixture& f, const QImage& image, int row, int col, Tile tile) {
    const int ratio = static_cast<int>(image.devicePixelRatio());
    const int size = f.session.settings.tileSize * ratio;
    const QImage expected = scaledPicture(tilePicture(tile), size);
    const QPoint origin = f.tileOrigin(image, row, col);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ASSERT_EQ(image.pixel(origin.x() + x, origin.y() + y), expected.pixel(x, y))
                << "square " << row << "," << col << " tile pixel " << x << "," << y;
}

inline void expectFilled(const QImage& image, const QRect& logical, QRgb colour) {
    const QRect area = devicePixels(image, logical);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ASSERT_EQ(image.pixel(x, y), colour) << x << "," << y;
}

// The grid: the left pixel column and the bottom pixel row of a square keep colour 0.
inline void expectGridLines(const ViewFixture& f, const QImage& image, int row, int col) {
    const QRect s = f.view.squareRect(row, col);
    expectFilled(image, QRect(s.left(), s.top(), 1, s.height()), rgbOfIndex(0));
    expectFilled(image, QRect(s.left(), s.bottom(), s.width(), 1), rgbOfIndex(0));
}
