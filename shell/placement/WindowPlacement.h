#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the game's secondary windows go. Rectangles are frames (decorations included) in screen
// coordinates; `available` is the screen's area less panels and docks. Every result keeps the
// window inside `available` where it fits, else its top left corner there.

// The top left corner of a window of `size` centred over `owner`.
QPoint centredOver(const QRect& owner, QSize size, const QRect& available);

// Beside `owner`, tops aligned: on its right where the screen has room, else on its left, else
// centred over it.
QPoint besideOrOver(const QRect& owner, QSize size, const QRect& available);

// The window that owns boxes for `owner`: its top-level window when that is on the screen, else
// null (nothing to centre over yet).
QWidget* mappedWindowOf(QWidget* owner);

// The area boxes and help may use on the screen of `window` (the primary screen for null).
QRect availableArea(const QWidget* window);

// The frame's size for a window whose inside is `inside`, guessed from `reference`'s decorations
// until the window has been shown itself.
QSize frameSizeFor(QSize inside, const QWidget* reference);
