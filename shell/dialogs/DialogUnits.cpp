#include "shell/dialogs/DialogUnits.h"

DialogUnits DialogUnits::of(const QFontMetrics& metrics) {
    // The average over the letters: the font's own average counts many narrow glyphs of
    // today's large fonts and leaves the labels too short for their texts.
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const int width = (metrics.horizontalAdvance(letters) + 26) / 52;
    return {.charWidth = width, .charHeight = metrics.height()};
}

int DialogUnits::toPixelsX(int units) const { return units * charWidth / 4; }

int DialogUnits::toPixelsY(int units) const { return units * charHeight / 8; }

QSize DialogUnits::dialogSize(int cx, int cy) const { return {toPixelsX(cx), toPixelsY(cy)}; }

QRect DialogUnits::controlRect(int dialogCy, int x, int y, int cx, int cy) const {
    return {toPixelsX(x), toPixelsY(dialogCy - y - cy), toPixelsX(cx), toPixelsY(cy)};
}
