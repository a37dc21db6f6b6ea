#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

// Property names by which windows and controls tell help who they are.
inline constexpr const char* kWindowIdProperty = "windowId";    // a dialog's id, as in the help table
inline constexpr const char* kControlIdProperty = "controlId";  // a control's id within its dialog
inline constexpr const char* kHelpPanelProperty = "helpPanel";  // a window that names its panel itself

// The panel F1 asks for while `target` has the keyboard: the highlighted item of an open menu (its
// QAction's data() is the command id), a control of a dialog the help table names, or the extended
// help of the window; windows the table does not name take their owner's. `frame` is window 1.
// None when neither the window nor any owner has help.
std::optional<int> panelForHelpKey(QWidget* target, const QWidget* frame);

// Watches the whole application for F1 (and the Help key) and hands the widget that has the
// keyboard to `onHelp`; the key is consumed when that returns true.
class HelpKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit HelpKeyFilter(std::function<bool(QWidget*)> onHelp, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QWidget*)> onHelp_;
};
