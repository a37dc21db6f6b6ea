#pragma once

#include <QIcon>
#include <QImage>

// The sizes of the program's icon in the desktop's icon theme, in pixels.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon art at `size` pixels: the 16 px drawing, padded to 22 and 24 and scaled by 3 to 48;
// the 32 px drawing, scaled by 2, 4 and 8 above. Only whole factors, so every pixel stays sharp.
// A null image for a size not in kIconSizes.
QImage programIconPicture(int size);

// Every size of the art, for the window.
QIcon programIcon();
