/*
 * Turns a message number into an optional beep and a modal error box. The sink loads the text and
 * picks the parent window; the presenter makes the sound and shows the box.
 */
#include "shell/app/MessageBoxes.h"

#include "core/Strings.h"
#include "data/Speaker.h"

#include <QMessageBox>

void DesktopMessagePresenter::errorAlarm() { speaker_.DosBeep(kAlarmFrequency, kAlarmDuration); }

void DesktopMessagePresenter::messageBox(QWidget* owner, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString(), QString::fromStdString(text), QMessageBox::Ok, owner);
    box.setProperty("windowId", 1001);
    // Without an owner there is no window to be modal to, so the box blocks the whole program.
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

void QtMessageSink::showMessage(MessageOwner owner, int number, bool alarm) {
    showMessageWithReason(owner, number, {}, alarm);
}

void QtMessageSink::showMessageWithReason(MessageOwner owner, int number, const std::string& reason, bool alarm) {
    std::optional<std::string> text = loadMessage(number, kMessageBufferSize);
    // A number that yields no text still beeps, whatever `alarm` says, and shows no box.
    if (!text) {
        presenter_.errorAlarm();
        return;
    }
    // Sounded before the box, because exec() returns only once that is closed.
    if (alarm) presenter_.errorAlarm();
    QWidget* parent = nullptr;
    switch (owner) {
        case MessageOwner::desktop: parent = nullptr; break;
        case MessageOwner::frame: parent = frame_; break;
        case MessageOwner::client: parent = client_; break;
    }
    if (!reason.empty()) *text += "\n" + reason;
    presenter_.messageBox(parent, *text);
}
