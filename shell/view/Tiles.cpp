#include "shell/view/Tiles.h"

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

namespace {

constexpr std::array<const char* const*, kTileCount> kPictures{
    wall_xpm, trash_xpm, player_left_xpm, player_right_xpm,
    player_up_xpm, player_down_xpm, full_can_xpm, empty_can_xpm,
};

}  // namespace

QImage tilePicture(Tile tile) {
    return QImage(kPictures[static_cast<std::size_t>(tile)]).convertToFormat(QImage::Format_RGB32);
}

QImage iconPicture() { return QImage(scrubbix_icon_xpm); }

const QPixmap* TileCache::tile(Tile which, int size) {
    QPixmap& slot = pixmaps_[static_cast<std::size_t>(which)];
    if (slot.isNull() && size > 0) {
        const QImage picture = tilePicture(which);
        if (picture.isNull()) return nullptr;
        // Square pixels stay square: no smoothing, as the pictures are pixel art.
        slot = QPixmap::fromImage(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return slot.isNull() ? nullptr : &slot;
}

void TileCache::clear() {
    for (QPixmap& p : pixmaps_) p = QPixmap();
}
