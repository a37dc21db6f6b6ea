#include "shell/dialogs/Dialogs.h"

#include "shell/dialogs/ColorValueSet.h"
#include "shell/dialogs/TemplateDialog.h"
#include "shell/lang/QtTextTranslator.h"

namespace {

constexpr int kRows = 2;
constexpr int kColumns = 8;

constexpr ControlTemplate kControls[] = {
    {.id = 401, .kind = ControlKind::valueSet, .x = 3, .y = 28, .cx = 143, .cy = 38,
     .style = CS_GROUP | CS_TABSTOP | CS_BORDER, .increments = kColumns, .rows = kRows},
    {.id = DID_OK, .kind = ControlKind::pushButton, .text = "~Set", .x = 26, .y = 10, .cx = 40, .cy = 14,
     .style = CS_GROUP | CS_TABSTOP | CS_DEFAULT},
    {.id = DID_CANCEL, .kind = ControlKind::pushButton, .text = "~Cancel", .x = 81, .y = 10, .cx = 40, .cy = 14,
     .style = CS_TABSTOP},
};

constexpr DialogTemplate kTemplate{
    .id = 400, .title = "Select Background Color", .cx = 148, .cy = 71, .controls = kControls};

// Cell (row, column) shows colour index (row - 1) * 8 + column; there is no index 16, so the last
// cell offers 0, the reset colour.
std::uint16_t cellColorIndex(int row, int column) {
    const int index = (row - 1) * kColumns + column;
    return static_cast<std::uint16_t>(index == kRows * kColumns ? 0 : index);
}

bool BackgroundColorDlgProc(TemplateDialog& dialog, const DialogEvent& event, std::uint16_t& pendingColor) {
    auto* cells = dialog.controlAs<ColorValueSet>(401);
    switch (event.message) {
    case DialogMessage::initDialog:
        dialog.setWindowTitle(shownText("DialogTemplate", kTemplate.title));
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) cells->setItem({row, column}, cellColorIndex(row, column));
        }
        return true;
    case DialogMessage::control: return false;
    case DialogMessage::command:
        return okOrCancel(dialog, event, [&] {
            const ColorValueSet::Item chosen = cells->selectedItem();
            pendingColor = cellColorIndex(chosen.row, chosen.column);
        });
    }
    return false;
}

}  // namespace

int runBackgroundColorDialog(QWidget* owner, std::uint16_t& pendingColor) {
    TemplateDialog dialog(owner, kTemplate, [&pendingColor](TemplateDialog& d, const DialogEvent& e) {
        return BackgroundColorDlgProc(d, e, pendingColor);
    });
    return dialog.run();
}
