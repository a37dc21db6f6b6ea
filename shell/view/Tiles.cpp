#include "shell/view/Tiles.h"

#include "shell/view/BoardColours.h"
#include "shell/view/XpmPicture.h"

// The pictures are XPM text, kept editable in resources/tiles/.
#include "resources/tiles/empty_can.xpm"
#include "resources/tiles/full_can.xpm"
#include "resources/tiles/player_down.xpm"
#include "resources/tiles/player_left.xpm"
#include "resources/tiles/player_right.xpm"
#include "resources/tiles/player_up.xpm"
#include "resources/tiles/scrubbix_icon.xpm"
#include "resources/tiles/trash.xpm"
#include "resources/tiles/wall.xpm"

#include <cmath>
#include <vector>

namespace {

constexpr std::array<const char* const*, kTileCount> kPictures{
    wall_xpm, trash_xpm, player_left_xpm, player_right_xpm,
    player_up_xpm, player_down_xpm, full_can_xpm, empty_can_xpm,
};

// One axis of an area-averaging scale from `from` to `to` pixels: the overlap of result pixel i,
// [i*from, (i+1)*from), with picture pixel j, [j*to, (j+1)*to), in units of 1/(from*to) pixels.
// Each result pixel's weights add up to `from`.
struct Span {
    int first;                    // the first picture pixel it covers
    std::array<int, 3> weights;   // one result pixel never covers more than three picture pixels
};

std::vector<Span> spans(int from, int to) {
    std::vector<Span> out(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const int lo = i * from;
        const int hi = lo + from;
        Span& s = out[static_cast<std::size_t>(i)];
        s.first = lo / to;
        s.weights = {};
        for (int k = 0; k < 3; ++k) {
            const int j = s.first + k;
            if (j >= from) break;
            const int overlap = std::min(hi, (j + 1) * to) - std::max(lo, j * to);
            if (overlap > 0) s.weights[static_cast<std::size_t>(k)] = overlap;
        }
    }
    return out;
}

}  // namespace

QImage tilePicture(Tile tile) {
    static std::array<QImage, kTileCount> decoded;
    QImage& picture = decoded[static_cast<std::size_t>(tile)];
    if (picture.isNull())
        picture = xpmPicture(kPictures[static_cast<std::size_t>(tile)]).convertToFormat(QImage::Format_RGB32);
    return picture;
}

QImage iconPicture() { return QImage(scrubbix_icon_xpm); }

QImage scaledPicture(const QImage& source, int size) {
    if (source.isNull() || size <= 0) return {};
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const int from = picture.width();
    if (size % from == 0) {
        // Whole factors need no averaging, and nearest scaling gives exact blocks.
        return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    // Smaller than the picture too: only the tile sizes' range is asked for, but stay sound.
    if (size < from / 2) return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::vector<Span> axis = spans(from, size);
    const int total = from * from;
    QImage out(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        const Span& sy = axis[static_cast<std::size_t>(y)];
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const Span& sx = axis[static_cast<std::size_t>(x)];
            int red = 0, green = 0, blue = 0;
            for (int ky = 0; ky < 3; ++ky) {
                const int wy = sy.weights[static_cast<std::size_t>(ky)];
                if (wy == 0) continue;
                const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(sy.first + ky));
                for (int kx = 0; kx < 3; ++kx) {
                    const int w = wy * sx.weights[static_cast<std::size_t>(kx)];
                    if (w == 0) continue;
                    const QRgb p = src[sx.first + kx];
                    red += w * qRed(p);
                    green += w * qGreen(p);
                    blue += w * qBlue(p);
                }
            }
            line[x] = qRgb((red + total / 2) / total, (green + total / 2) / total, (blue + total / 2) / total);
        }
    }
    return out;
}

const QPixmap* TileCache::tile(Tile which, int size, qreal ratio, BoardColours colours) {
    if (size <= 0) return nullptr;
    if (size != size_ || ratio != ratio_ || colours != colours_) {
        clear();
        size_ = size;
        ratio_ = ratio;
        colours_ = colours;
    }
    QPixmap& slot = pixmaps_[static_cast<std::size_t>(which)];
    if (slot.isNull()) {
        const QImage picture = recoloured(tilePicture(which), which, colours);
        if (picture.isNull()) return nullptr;
        const int deviceSize = static_cast<int>(std::lround(size * ratio));
        slot = QPixmap::fromImage(scaledPicture(picture, deviceSize));
        slot.setDevicePixelRatio(ratio);
        ++preparations_;
    }
    return slot.isNull() ? nullptr : &slot;
}

void TileCache::clear() {
    for (QPixmap& p : pixmaps_) p = QPixmap();
    size_ = 0;
    ratio_ = 0;
}
