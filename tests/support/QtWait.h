#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Processes events until `done` holds or `ms` milliseconds have passed; whether it holds.
inline bool waitUntil(const std::function<bool()>& done, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// Hands the next modal dialog to `act` once it is up, polled: work run aside before a dialog
// (stores, reads) lets timers fire before the dialog is open, so a single shot may find none.
class NextModalDialog {
public:
    explicit NextModalDialog(std::function<void(QWidget&)> act) : act_(std::move(act)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                poll_.stop();
                act_(*dialog);
            }
        });
        poll_.start(10);
    }

private:
    std::function<void(QWidget&)> act_;
    QTimer poll_;
};
