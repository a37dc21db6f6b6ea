#include "shell/window/AltMenuNavigation.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// The menu bar reads this hint on every key it watches; the rest of the look is the desktop's,
// except that the menu the keys have reached is drawn highlighted (some styles highlight a menu
// title only while its menu is open).
class AltKeyStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem reached(*item);
            reached.state |= State_Sunken;
            QProxyStyle::drawControl(element, &reached, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// In keyboard mode the bar holds the focus; the keys it navigates with would otherwise reach the
// window's accelerators first (the arrows move the figure).
class NavigationKeyClaim : public QObject {
public:
    explicit NavigationKeyClaim(QMenuBar* bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != bar_ || event->type() != QEvent::ShortcutOverride || !bar_->hasFocus()) return false;
        if (!bar_->activeAction()) {
            // Out of keyboard mode the bar hands the focus back to whoever had it; when nobody
            // had, it keeps it, and then the keys are the window's again.
            bar_->window()->setFocus(Qt::OtherFocusReason);
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
            case Qt::Key_Escape:
                event->accept();
                return true;
            default:
                return false;
        }
    }

private:
    QMenuBar* bar_;
};

}  // namespace

void enableAltMenuNavigation(QMenuBar* bar) {
    auto* style = new AltKeyStyle;
    style->setParent(bar);
    bar->setStyle(style);
    bar->installEventFilter(new NavigationKeyClaim(bar));
}
