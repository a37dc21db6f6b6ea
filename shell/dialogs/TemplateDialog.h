#pragma once

#include "shell/dialogs/DialogTemplate.h"
#include "shell/dialogs/DialogUnits.h"

#include <QDialog>

#include <functional>
#include <map>

// Command ids of the standard push buttons.
constexpr int DID_OK = 1;
constexpr int DID_CANCEL = 2;  // also sent for Escape and the title bar's close button
// Notification of a slider whose arm has moved, by drag or by key.
constexpr int SLN_CHANGE = 1;

enum class DialogMessage { initDialog, command, control };

struct DialogEvent {
    DialogMessage message = DialogMessage::initDialog;
    int id = 0;            // command id or control id
    int notification = 0;  // for DialogMessage::control
};

// A dialog modal to its owner's window, laid out from its template, whose behaviour is a dialog
// procedure: it gets the initialisation, the commands of its push buttons and the notifications of
// its controls.
class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    // Returns true when it handled the event. Unhandled, DID_CANCEL ends the dialog with 1.
    using Procedure = std::function<bool(TemplateDialog&, const DialogEvent&)>;

    TemplateDialog(QWidget* owner, const DialogTemplate& dialogTemplate, Procedure procedure);

    // Initialises the dialog, then runs it modally; returns the value given to dismiss.
    int run();
    void dismiss(int result) { done(result); }

    // The control with template id `id`; null when the template has none.
    QWidget* control(int id) const;
    template <class Widget>
    Widget* controlAs(int id) const {
        return qobject_cast<Widget*>(control(id));
    }
    const DialogUnits& units() const { return units_; }
    // Replaces the text of static text `id`. A left-aligned text longer than its place grows to the
    // right, up to the dialog's edge, so that a large number is not cut off.
    void setControlText(int id, const QString& text);

    void reject() override;

private:
    void createControl(const ControlTemplate& control, int dialogCy);
    void widenForText(QWidget& button) const;
    void nameForAssistiveTechnology(const DialogTemplate& dialogTemplate);
    void send(const DialogEvent& event);

    Procedure procedure_;
    DialogUnits units_;
    std::map<int, QWidget*> controls_;
};

// The OK and Cancel commands of an option dialog: OK hands over to `accept` and ends with 0,
// Cancel ends with 1. False for any other event.
bool okOrCancel(TemplateDialog& dialog, const DialogEvent& event, const std::function<void()>& accept);
