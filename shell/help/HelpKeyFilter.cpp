#include "shell/help/HelpKeyFilter.h"

#include "shell/help/HelpTables.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QVariant>
#include <QWidget>

namespace {

std::optional<int> intProperty(const QObject* object, const char* name) {
    bool ok = false;
    const int value = object->property(name).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> commandId(const QAction* action) {
    if (!action) return std::nullopt;
    bool ok = false;
    const int id = action->data().toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

// The window a menu belongs to: the first ancestor that is not itself a menu.
QWidget* menuOwnerWindow(QWidget* menu) {
    QWidget* w = menu->parentWidget();
    while (w && qobject_cast<QMenu*>(w)) w = w->parentWidget();
    return w ? w->window() : nullptr;
}

const HelpTableRow* rowOf(const QWidget* window, const QWidget* frame) {
    if (window == frame) return helpTableRow(kMainWindowId);
    // A message box has no help of its own, whatever id it carries; its owner's help serves.
    if (qobject_cast<const QMessageBox*>(window)) return nullptr;
    const auto id = intProperty(window, kWindowIdProperty);
    return id ? helpTableRow(*id) : nullptr;
}

}  // namespace

std::optional<int> panelForHelpKey(QWidget* target, const QWidget* frame) {
    if (!target) return std::nullopt;
    QWidget* window = nullptr;
    std::optional<int> itemId;
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        // An open pull-down: the highlighted item, or the pull-down itself when none is.
        itemId = commandId(menu->activeAction() ? menu->activeAction() : menu->menuAction());
        window = menuOwnerWindow(menu);
    } else if (auto* bar = qobject_cast<QMenuBar*>(target)) {
        itemId = commandId(bar->activeAction());
        window = bar->window();
    } else {
        window = target->window();
        for (QWidget* w = target; w && w != window; w = w->parentWidget()) {
            if ((itemId = intProperty(w, kControlIdProperty))) break;
        }
    }
    if (!window) return std::nullopt;
    if (const auto own = intProperty(window, kHelpPanelProperty)) return own;
    if (const HelpTableRow* row = rowOf(window, frame)) return helpPanelForItem(*row, itemId);
    // A window without help of its own: the general help of the nearest owner that has some.
    for (QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget()) {
        QWidget* ownerWindow = owner->window();
        if (const auto own = intProperty(ownerWindow, kHelpPanelProperty)) return own;
        if (const HelpTableRow* row = rowOf(ownerWindow, frame)) return row->extendedPanel;
        owner = ownerWindow;
    }
    return std::nullopt;
}

HelpKeyFilter::HelpKeyFilter(std::function<bool(QWidget*)> onHelp, QObject* parent)
    : QObject(parent), onHelp_(std::move(onHelp)) {}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool helpKey = (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) || key->key() == Qt::Key_Help;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!helpKey || !widget) return false;
    if (type == QEvent::ShortcutOverride) {
        // Keep F1 from any shortcut: it is the help key everywhere.
        event->accept();
        return true;
    }
    return onHelp_(widget);
}
