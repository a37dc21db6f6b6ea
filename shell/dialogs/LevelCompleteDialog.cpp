#include "shell/dialogs/Dialogs.h"

#include "game/GameSession.h"
#include "game/LevelComplete.h"
#include "game/Navigation.h"
#include "shell/dialogs/TemplateDialog.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <utility>

namespace {

constexpr int ID_NEXT_LEVEL = 203;
constexpr int ID_RESTART_LEVEL = DID_CANCEL;  // so Escape restarts as well

// Enter goes on to the next level, as players expect; Escape restarts.
constexpr ControlTemplate kControls[] = {
    {.id = 201, .kind = ControlKind::staticText, .text = "Congratulations!", .x = 93, .y = 124, .cx = 68, .cy = 8,
     .style = CS_CENTER | CS_TOP},
    {.id = ID_NEXT_LEVEL, .kind = ControlKind::pushButton, .text = "~Next Level", .x = 46, .y = 4, .cx = 53,
     .cy = 14, .style = CS_TABSTOP | CS_DEFAULT},
    {.id = ID_RESTART_LEVEL, .kind = ControlKind::pushButton, .text = "~Restart Level", .x = 146, .y = 4, .cx = 63,
     .cy = 14, .style = CS_TABSTOP},
    {.id = 205, .kind = ControlKind::staticText, .text = "You have successfully cleaned up this level.", .x = 2,
     .y = 114, .cx = 254, .cy = 8, .style = CS_CENTER | CS_VCENTER},
    {.id = 204, .kind = ControlKind::multiLineEdit, .x = 9, .y = 26, .cx = 242, .cy = 59,
     .style = CS_READONLY | CS_WORDWRAP | CS_BORDER | CS_VSCROLL | CS_TABSTOP, .labelId = 206},
    {.id = 206, .kind = ControlKind::groupBox, .text = "Environmental Facts", .x = 5, .y = 22, .cx = 250, .cy = 71},
    {.id = 207, .kind = ControlKind::staticText, .text = "Total Moves:", .x = 38, .y = 104, .cx = 51, .cy = 8,
     .style = CS_RIGHT | CS_VCENTER},
    {.id = 208, .kind = ControlKind::staticText, .text = "Text", .x = 94, .y = 104, .cx = 20, .cy = 8,
     .style = CS_LEFT | CS_TOP},
    {.id = 209, .kind = ControlKind::staticText, .text = "Best this level:", .x = 141, .y = 104, .cx = 56, .cy = 8,
     .style = CS_LEFT | CS_TOP},
    {.id = 210, .kind = ControlKind::staticText, .text = "Text", .x = 202, .y = 104, .cx = 20, .cy = 8,
     .style = CS_LEFT | CS_TOP},
    {.id = 211, .kind = ControlKind::staticText, .text = "Text", .x = 5, .y = 94, .cx = 249, .cy = 8,
     .style = CS_CENTER | CS_VCENTER | CS_RED},
};

constexpr DialogTemplate kTemplate{.id = 200, .title = "You Did It!", .cx = 258, .cy = 135, .controls = kControls};

bool LevelCompleteDlgProc(TemplateDialog& dialog, const DialogEvent& event, GameSession& session,
                          const LevelCompleteTexts& texts) {
    switch (event.message) {
    case DialogMessage::initDialog: {
        dialog.controlAs<QPlainTextEdit>(204)->setPlainText(QString::fromStdString(texts.fact));
        dialog.setControlText(208, QString::fromStdString(texts.moves));
        dialog.setControlText(210, QString::fromStdString(texts.best));
        dialog.setControlText(211, QString::fromStdString(texts.message));
        // Caption and number read as one ("Total Moves: 45"): a screen reader skips a short label
        // on its own.
        for (const auto& [caption, value] : {std::pair{207, 208}, std::pair{209, 210}}) {
            const QString both = dialog.controlAs<QLabel>(caption)->text() + QLatin1Char(' ') +
                                 dialog.controlAs<QLabel>(value)->text();
            dialog.control(caption)->setAccessibleName(both);
            dialog.control(value)->setAccessibleName(both);
        }
        return true;
    }
    case DialogMessage::control: return false;
    case DialogMessage::command:
        if (event.id == ID_NEXT_LEVEL) {
            advanceAfterCompletion(session);
            dialog.dismiss(0);
            return true;
        }
        if (event.id == ID_RESTART_LEVEL) {
            dialog.dismiss(1);
            return true;
        }
        return false;
    }
    return false;
}

}  // namespace

int runLevelCompleteDialog(QWidget* owner, GameSession& session, const LevelCompleteTexts& texts) {
    TemplateDialog dialog(owner, kTemplate, [&session, &texts](TemplateDialog& d, const DialogEvent& e) {
        return LevelCompleteDlgProc(d, e, session, texts);
    });
    return dialog.run();
}
