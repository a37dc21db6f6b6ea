#pragma once

#include <QImage>

// The picture of an XPM drawing as the game's art is drawn: one character a pixel and each colour
// as #RRGGBB or None, read straight into ARGB32 (None clear). Any other XPM is left to Qt's own
// reader, which is many times slower for these small pictures.
QImage xpmPicture(const char* const* xpm);
