/*
 * Takes the tighter axis's pitch and trims it to a tile size.
 */
#include "shell/view/FittedTileSize.h"

#include <algorithm>

int fittedTileSize(int width, int height, int rows, int cols) {
    if (rows <= 0 || cols <= 0) return kSmallestFittedTile;
    const int pitch = std::min(width / cols, height / rows);
    int tile = std::min(pitch - 1, kLargestFittedTile);
    // A pitch of 32 leaves 31, rounded down to 30.
    tile -= tile % 2;
    return std::max(tile, kSmallestFittedTile);
}
