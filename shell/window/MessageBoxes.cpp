#include "shell/window/MessageBoxes.h"

#include "game/Speaker.h"
#include "game/Strings.h"

#include "shell/placement/WindowPlacement.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QShowEvent>

namespace {

// Placed once its size is known and before it is mapped: over the owner's window while that is
// on the screen, else in the middle of the screen (a box at start-up comes before the window).
class PlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (event->spontaneous()) return;
        QWidget* over = mappedWindowOf(parentWidget());
        const QRect available = availableArea(over ? over : parentWidget());
        const QSize size = frameSizeFor(this->size(), over);
        move(over ? centredOver(over->frameGeometry(), size, available) : centredOver(available, size, available));
    }
};

}  // namespace

void DesktopMessagePresenter::errorAlarm() { speaker_.DosBeep(kAlarmFrequency, kAlarmDuration); }

void DesktopMessagePresenter::messageBox(QWidget* owner, const std::string& text) {
    // No caption of its own: the application's name, as desktops show for such windows; set here
    // too, so that window managers that read only the older name property show it as well.
    PlacedMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                         QString::fromStdString(text), QMessageBox::Ok, owner);
    box.setProperty("windowId", 1001);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

void QtMessageSink::showMessage(MessageOwner owner, int number, bool alarm) {
    showMessageWithReason(owner, number, {}, alarm);
}

void QtMessageSink::showMessageWithReason(MessageOwner owner, int number, const std::string& reason, bool alarm) {
    std::optional<std::string> text = loadMessage(number, kMessageBufferSize);
    if (!text) {
        presenter_.errorAlarm();
        return;
    }
    if (!reason.empty()) *text += "\n" + reason;
    showText(owner, *text, alarm);
}

void QtMessageSink::showText(MessageOwner owner, const std::string& text, bool alarm) {
    if (alarm) presenter_.errorAlarm();
    presenter_.messageBox(ownerWidget(owner), text);
}

QWidget* QtMessageSink::ownerWidget(MessageOwner owner) const {
    switch (owner) {
        case MessageOwner::desktop: return nullptr;
        case MessageOwner::frame: return frame_;
        case MessageOwner::client: return client_;
    }
    return nullptr;
}
