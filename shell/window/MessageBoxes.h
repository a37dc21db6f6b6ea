#pragma once

#include "game/MessageSink.h"

#include <cstdint>
#include <string>

class QWidget;
class Speaker;

// The two things a message needs of the desktop; tests put a recording fake in their place.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // The error sound.
    virtual void errorAlarm() = 0;
    // A modal box with `text`, one OK button and the error icon, owned by `owner` (null: none).
    virtual void messageBox(QWidget* owner, const std::string& text) = 0;
};

// The error alarm as a short low tone on the speaker (desktop bells are mostly silent), and
// QMessageBox for the box.
class DesktopMessagePresenter : public MessagePresenter {
public:
    static constexpr std::uint32_t kAlarmFrequency = 220;  // Hz
    static constexpr std::uint32_t kAlarmDuration = 150;   // ms

    explicit DesktopMessagePresenter(Speaker& speaker) : speaker_(speaker) {}
    void errorAlarm() override;
    void messageBox(QWidget* owner, const std::string& text) override;

private:
    Speaker& speaker_;
};

// Message boxes from the message table, owned by the desktop, the main frame or its client.
class QtMessageSink : public MessageSink {
public:
    static constexpr std::size_t kMessageBufferSize = 50;  // at most 49 characters are shown

    explicit QtMessageSink(MessagePresenter& presenter) : presenter_(presenter) {}
    // The main window's frame and client once they exist; null again when they are gone.
    void setWindows(QWidget* frame, QWidget* client) {
        frame_ = frame;
        client_ = client;
    }
    void showMessage(MessageOwner owner, int number, bool alarm) override;
    // The same box with the system's `reason` (an strerror text) on a line of its own below.
    void showMessageWithReason(MessageOwner owner, int number, const std::string& reason, bool alarm);
    // A box with a text of its own, owned as showMessage's boxes are.
    void showText(MessageOwner owner, const std::string& text, bool alarm);

private:
    QWidget* ownerWidget(MessageOwner owner) const;
    MessagePresenter& presenter_;
    QWidget* frame_ = nullptr;
    QWidget* client_ = nullptr;
};
