#pragma once

#include "shell/dialogs/TemplateDialog.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Opens a modal dialog with `open` and, once it runs, lets `operate` work it like a player would.
// A dialog that `operate` leaves open is a failure; it is then ended with -1 so the test goes on.
inline int whileOpen(const std::function<int()>& open, const std::function<void(TemplateDialog&)>& operate) {
    QTimer::singleShot(0, [&operate] {
        auto* dialog = qobject_cast<TemplateDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog is open";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        operate(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog->done(-1);
        }
    });
    return open();
}

// For the dialogs whose entry returns nothing.
inline void whileOpenVoid(const std::function<void()>& open, const std::function<void(TemplateDialog&)>& operate) {
    whileOpen([&open] { open(); return 0; }, operate);
}
