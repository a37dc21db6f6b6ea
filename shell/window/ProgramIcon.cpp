#include "shell/window/ProgramIcon.h"

#include "packaging/icons/scrubbix-16.xpm"
#include "packaging/icons/scrubbix-32.xpm"

#include <QPainter>
#include <QPixmap>

namespace {

QImage scaledBy(const char* const* art, int factor) {
    const QImage picture = QImage(art).convertToFormat(QImage::Format_ARGB32);
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The art unscaled in the middle of a transparent square of `size`.
QImage padded(const char* const* art, int size) {
    const QImage picture = QImage(art).convertToFormat(QImage::Format_ARGB32);
    QImage square(size, size, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((size - picture.width()) / 2, (size - picture.height()) / 2, picture);
    return square;
}

}  // namespace

QImage programIconPicture(int size) {
    switch (size) {
    case 16: return scaledBy(scrubbix_16_xpm, 1);
    case 22:
    case 24: return padded(scrubbix_16_xpm, size);
    case 32: return scaledBy(scrubbix_32_xpm, 1);
    case 48: return scaledBy(scrubbix_16_xpm, 3);
    case 64: return scaledBy(scrubbix_32_xpm, 2);
    case 128: return scaledBy(scrubbix_32_xpm, 4);
    case 256: return scaledBy(scrubbix_32_xpm, 8);
    default: return {};
    }
}

QIcon programIcon() {
    QIcon icon;
    for (int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(programIconPicture(size)));
    return icon;
}
