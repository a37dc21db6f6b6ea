#include "shell/window/ProgramIcon.h"

#include "shell/view/XpmPicture.h"

#include "packaging/icons/scrubbix-16.xpm"
#include "packaging/icons/scrubbix-32.xpm"

#include <QPixmap>

#include <algorithm>

namespace {

// Every pixel of the art is either opaque or clear, so both formats hold the same colours; the
// window takes the premultiplied one as it is.
QImage drawing(const char* const* art, QImage::Format format) { return xpmPicture(art).convertToFormat(format); }

// Every pixel as a block of factor × factor. By hand: QImage::scaled paints the large sizes
// with a pool of threads it starts for them, which then live as long as the program.
QImage scaledBy(const QImage& art, int factor) {
    const int width = art.width() * factor;
    QImage picture(width, art.height() * factor, art.format());
    for (int y = 0; y < art.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y * factor));
        for (int x = 0; x < art.width(); ++x) std::fill_n(row + x * factor, factor, from[x]);
        for (int copy = 1; copy < factor; ++copy)
            std::copy_n(row, width, reinterpret_cast<QRgb*>(picture.scanLine(y * factor + copy)));
    }
    return picture;
}

// The art unscaled in the middle of a clear square of `size`.
QImage padded(const QImage& art, int size) {
    QImage square(size, size, art.format());
    square.fill(Qt::transparent);
    const int left = (size - art.width()) / 2;
    const int top = (size - art.height()) / 2;
    for (int y = 0; y < art.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        std::copy_n(from, art.width(), reinterpret_cast<QRgb*>(square.scanLine(top + y)) + left);
    }
    return square;
}

QImage pictureAt(int size, const QImage& small, const QImage& large) {
    switch (size) {
    case 16: return small;
    case 22:
    case 24: return padded(small, size);
    case 32: return large;
    case 48: return scaledBy(small, 3);
    case 64: return scaledBy(large, 2);
    case 128: return scaledBy(large, 4);
    case 256: return scaledBy(large, 8);
    default: return {};
    }
}

}  // namespace

QImage programIconPicture(int size) {
    return pictureAt(size, drawing(scrubbix_16_xpm, QImage::Format_ARGB32), drawing(scrubbix_32_xpm, QImage::Format_ARGB32));
}

QIcon programIcon() {
    // Each drawing read once for all its sizes.
    const QImage small = drawing(scrubbix_16_xpm, QImage::Format_ARGB32_Premultiplied);
    const QImage large = drawing(scrubbix_32_xpm, QImage::Format_ARGB32_Premultiplied);
    QIcon icon;
    for (int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(pictureAt(size, small, large)));
    return icon;
}
