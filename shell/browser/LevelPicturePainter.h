#pragma once

#include "game/LevelBrowser.h"

#include <cstdint>

class QPainter;
class QRect;

// Draws `picture` as large as fits, centred in `into`: one filled rectangle per square, or per
// pixel where the level has more squares than `into` has pixels, so a huge level costs no more
// than a small one. Allocates nothing; `backgroundColor` is the board's colour index.
void paintLevelPicture(QPainter& painter, const QRect& into, const LevelPicture& picture, std::uint16_t backgroundColor);
