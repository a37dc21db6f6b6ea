#include "shell/window/MoveKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

MoveKeys::MoveKeys(QWidget* window, QWidget* board, const std::array<QAction*, 4>& arrows)
    : QObject(window), window_(window), board_(board), arrows_(arrows) {
    window->installEventFilter(this);
    board->installEventFilter(this);
}

QAction* MoveKeys::actionFor(int key) const {
    switch (key) {
        case Qt::Key_Up: return arrows_[0];
        case Qt::Key_Down: return arrows_[1];
        case Qt::Key_Right: return arrows_[2];
        case Qt::Key_Left: return arrows_[3];
        default: return nullptr;
    }
}

bool MoveKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's arrows are the arrows' accelerators too; any other modifier makes another key.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QAction* action = actionFor(key->key());
    if (!action) return false;
    if (type == QEvent::ShortcutOverride) {
        // Asked of the window only when no widget on the way up from the focus claimed the key.
        if (watched != window_ || QApplication::focusWidget() != board_ || !action->isEnabled()) return false;
        if (key->isAutoRepeat() && !action->autoRepeat()) return false;
        claimedKey_ = key->key();
        claimedAt_ = key->timestamp();
        key->accept();
        return true;
    }
    if (key->key() != claimedKey_ || key->timestamp() != claimedAt_) return false;
    claimedKey_ = 0;
    key->accept();
    action->trigger();
    return true;
}
