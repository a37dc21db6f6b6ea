#pragma once

#include "shell/dialogs/TemplateDialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Opens a modal dialog with `open` and, once it runs, lets `operate` work it like a player would.
// A dialog that `operate` leaves open is a failure; it is then ended with -1 so the test goes on.
// The dialog is waited for, not expected at the first timer: work run aside before it (a store
// that waits for a lock) lets timers fire while the dialog is still to come.
inline int whileOpen(const std::function<int()>& open, const std::function<void(TemplateDialog&)>& operate) {
    QTimer poll;
    QDeadlineTimer deadline(10000);
    bool operated = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TemplateDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (!deadline.hasExpired()) return;
            poll.stop();
            ADD_FAILURE() << "no modal dialog is open";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        poll.stop();
        operated = true;
        operate(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog->done(-1);
        }
    });
    poll.start(5);
    const int result = open();
    if (!operated) ADD_FAILURE() << "no modal dialog was opened";
    return result;
}

// For the dialogs whose entry returns nothing.
inline void whileOpenVoid(const std::function<void()>& open, const std::function<void(TemplateDialog&)>& operate) {
    whileOpen([&open] { open(); return 0; }, operate);
}
