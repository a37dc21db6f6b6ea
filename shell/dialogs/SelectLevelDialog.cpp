#include "shell/dialogs/Dialogs.h"

#include "game/GameSession.h"
#include "shell/dialogs/SliderValue.h"
#include "shell/dialogs/TemplateDialog.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {.id = 102, .kind = ControlKind::slider, .x = 9, .y = 34, .cx = 130, .cy = 16,
     .style = CS_GROUP | CS_TABSTOP, .increments = kLevelCount, .labelId = 101},
    {.id = 101, .kind = ControlKind::staticText, .text = "New Level:", .x = 35, .y = 59, .cx = 47, .cy = 8,
     .style = CS_RIGHT | CS_VCENTER},
    {.id = 103, .kind = ControlKind::staticText, .text = "Text", .x = 85, .y = 59, .cx = 20, .cy = 8,
     .style = CS_LEFT | CS_TOP},
    {.id = DID_OK, .kind = ControlKind::pushButton, .text = "OK", .x = 12, .y = 4, .cx = 40, .cy = 14,
     .style = CS_GROUP | CS_TABSTOP | CS_DEFAULT},
    {.id = DID_CANCEL, .kind = ControlKind::pushButton, .text = "Cancel", .x = 99, .y = 4, .cx = 40, .cy = 14,
     .style = CS_TABSTOP},
};

constexpr DialogTemplate kTemplate{.id = 100, .title = "Select Game Level", .cx = 153, .cy = 87, .controls = kControls};

// The arm's position is the 0-based level; the text shows it 1-based.
constexpr SliderValue kLevelSlider{.sliderId = 102, .textId = 103, .offset = 1};

bool SelectLevelDlgProc(TemplateDialog& dialog, const DialogEvent& event, GameSession& session) {
    return sliderDlgProc(dialog, event, kLevelSlider, session.level + 1,
                         [&session](int level) { session.level = static_cast<std::uint16_t>(level - 1); });
}

}  // namespace

int runSelectLevelDialog(QWidget* owner, GameSession& session) {
    TemplateDialog dialog(owner, kTemplate, [&session](TemplateDialog& d, const DialogEvent& e) {
        return SelectLevelDlgProc(d, e, session);
    });
    return dialog.run();
}
