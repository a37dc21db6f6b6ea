#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QSize>

// Dialog units measured with a dialog's font: a horizontal unit is a quarter of the average width
// of its letters, a vertical unit an eighth of the character height.
struct DialogUnits {
    int charWidth = 0;
    int charHeight = 0;

    static DialogUnits of(const QFontMetrics& metrics);
    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QSize dialogSize(int cx, int cy) const;
    // A control at (x, y), cx by cy units, measured from the lower left of a dialog `dialogCy`
    // units high, as a Qt rectangle from the top left.
    QRect controlRect(int dialogCy, int x, int y, int cx, int cy) const;
};
