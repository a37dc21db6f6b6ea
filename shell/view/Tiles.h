#pragma once

#include <QImage>
#include <QPixmap>

#include <array>
#include <cstddef>
#include <cstdint>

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

enum class BoardColours : std::uint8_t;  // shell/view/BoardColours.h
constexpr int kTilePictureSize = 18;

// The picture of `tile` at its own size, decoded once per run; a null image if the built-in
// picture cannot be read.
QImage tilePicture(Tile tile);
// The program's icon, in the same palette.
QImage iconPicture();

// `picture` (square) drawn at `size` x `size` pixels so that every picture pixel covers the same
// share of the result: at whole factors each becomes a block of one colour; at other factors each
// result pixel is the area average of the picture pixels it covers.
QImage scaledPicture(const QImage& picture, int size);

// The tiles prepared for one tile size and device pixel ratio, each at its first use; kept while
// the size and ratio stay, so a refit to the same size prepares nothing.
class TileCache {
public:
    // The tile at `size` x `size` logical pixels for a device of pixel ratio `ratio`, drawn at
    // device resolution in `colours` (the standard ones by default); null when the picture
    // cannot be read, in which case the next call tries again. A new size, ratio or colours
    // drops every prepared tile first.
    const QPixmap* tile(Tile tile, int size, qreal ratio = 1.0, BoardColours colours = {});
    // Drops every prepared tile.
    void clear();
    bool holds(Tile tile) const { return !pixmaps_[static_cast<std::size_t>(tile)].isNull(); }
    // How many tiles have been prepared so far; shows that a refit kept them.
    std::size_t preparations() const { return preparations_; }

private:
    std::array<QPixmap, kTileCount> pixmaps_;
    int size_ = 0;
    qreal ratio_ = 0;
    BoardColours colours_{};
    std::size_t preparations_ = 0;
};
