#pragma once

#include "shell/view/Tiles.h"

#include <QColor>
#include <QImage>

#include <cstdint>

class QPalette;

// The colours the board is drawn in: the pictures' own, or one of two for dark and
// high-contrast desktops, where floor, walls, pieces, cans and marks stand out from the floor
// and the check mark from its can by at least the shape contrast.
enum class BoardColours : std::uint8_t { standard, dark, highContrast };

// The player's choice as the setting keeps it.
enum class ColoursChoice : std::uint8_t { desktop = 0, standard = 1, dark = 2, highContrast = 3 };

// The floor: the empty squares and the grid between the squares.
QColor floorColour(BoardColours colours);
// The hint's walk, piece frame and arrow; the crosses and frame of a lost position.
QColor hintColour(BoardColours colours);
QColor lostColour(BoardColours colours);
// `picture` of `tile` in `colours`; the picture itself for the standard colours.
QImage recoloured(const QImage& picture, Tile tile, BoardColours colours);

// The colours for a desktop whose window has relative luminance `windowLuminance`, whose text
// stands `textContrast` to 1 against it, and whose theme is or is not named high-contrast.
BoardColours desktopColours(double windowLuminance, double textContrast, bool highContrastTheme);
// The colours of `choice` on the desktop of `palette`; "As the desktop" follows the palette.
BoardColours chosenColours(std::uint8_t choice, const QPalette& palette);
