#include "shell/dialogs/DialogUnits.h"

DialogUnits DialogUnits::of(const QFontMetrics& metrics) {
    return {.charWidth = metrics.averageCharWidth(), .charHeight = metrics.height()};
}

int DialogUnits::toPixelsX(int units) const { return units * charWidth / 4; }

int DialogUnits::toPixelsY(int units) const { return units * charHeight / 8; }

QSize DialogUnits::dialogSize(int cx, int cy) const { return {toPixelsX(cx), toPixelsY(cy)}; }

QRect DialogUnits::controlRect(int dialogCy, int x, int y, int cx, int cy) const {
    return {toPixelsX(x), toPixelsY(dialogCy - y - cy), toPixelsX(cx), toPixelsY(cy)};
}
