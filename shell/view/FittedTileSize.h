#pragma once

// The tile sizes a board takes when it fills the window rather than setting the window's size.
constexpr int kSmallestFittedTile = 8;
constexpr int kLargestFittedTile = 240;

// The tile size with which a board of `rows` x `cols` squares (each tile + 1 pixels, the grid
// line included) fills a client area of `width` x `height` pixels: the largest even size up to
// kLargestFittedTile that fits both ways; kSmallestFittedTile when not even that fits (the board
// then scrolls). Even sizes keep the figure and the pieces centred on their squares' middles.
int fittedTileSize(int width, int height, int rows, int cols);
