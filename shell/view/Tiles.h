#pragma once

#include <QImage>
#include <QPixmap>

#include <array>
#include <cstddef>

// The eight tile pictures, 18 x 18 pixels in the 16-colour palette, built into the program.
enum class Tile : std::size_t {
    wall,
    trash,
    playerLeft,
    playerRight,
    playerUp,
    playerDown,
    fullCan,
    emptyCan,
};
constexpr std::size_t kTileCount = 8;
constexpr int kTilePictureSize = 18;

// The picture of `tile` at its own size; a null image if the built-in picture cannot be read.
QImage tilePicture(Tile tile);
// The program's icon, in the same palette.
QImage iconPicture();

// The tiles scaled to one tile size (nearest neighbour), each loaded at its first use.
class TileCache {
public:
    // The tile at `size` x `size` pixels, loading it when missing; null when it cannot be loaded,
    // in which case the next call tries again.
    const QPixmap* tile(Tile tile, int size);
    // Drops every scaled tile, in the order of the Tile enumeration.
    void clear();
    bool holds(Tile tile) const { return !pixmaps_[static_cast<std::size_t>(tile)].isNull(); }

private:
    std::array<QPixmap, kTileCount> pixmaps_;
};
