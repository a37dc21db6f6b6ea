#pragma once

#include <QSize>

#include <cstdint>

// The tile size a first run starts with on a screen whose available area is `available` logical
// pixels: the largest of 18..47 with which a board of 20 columns and 16 rows, grid included, takes
// at most two thirds of the area's width and height; 18 on screens too small for that.
std::int16_t tileSizeForScreen(QSize available);
