#include "shell/placement/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Shifts `origin` so that a window of `size` lies inside `available`; the top left wins when it
// cannot.
QPoint keptInside(QPoint origin, QSize size, const QRect& available) {
    const int x = std::max(available.left(), std::min(origin.x(), available.left() + available.width() - size.width()));
    const int y = std::max(available.top(), std::min(origin.y(), available.top() + available.height() - size.height()));
    return {x, y};
}

}  // namespace

QPoint centredOver(const QRect& owner, QSize size, const QRect& available) {
    const QPoint origin(owner.x() + (owner.width() - size.width()) / 2, owner.y() + (owner.height() - size.height()) / 2);
    return keptInside(origin, size, available);
}

QPoint besideOrOver(const QRect& owner, QSize size, const QRect& available) {
    const int rightX = owner.x() + owner.width();
    if (rightX + size.width() <= available.x() + available.width()) {
        return keptInside({rightX, owner.y()}, size, available);
    }
    const int leftX = owner.x() - size.width();
    if (leftX >= available.x()) return keptInside({leftX, owner.y()}, size, available);
    return centredOver(owner, size, available);
}

QWidget* mappedWindowOf(QWidget* owner) {
    if (!owner) return nullptr;
    QWidget* window = owner->window();
    return window->isVisible() && window->testAttribute(Qt::WA_Mapped) && !window->isMinimized() ? window : nullptr;
}

QRect availableArea(const QWidget* window) {
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize frameSizeFor(QSize inside, const QWidget* reference) {
    if (!reference) return inside;
    const QRect frame = reference->frameGeometry();
    const QRect client = reference->geometry();
    return inside + QSize(std::max(0, frame.width() - client.width()), std::max(0, frame.height() - client.height()));
}
