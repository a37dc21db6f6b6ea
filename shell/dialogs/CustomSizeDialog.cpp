#include "shell/dialogs/Dialogs.h"

#include "formats/Settings.h"
#include "shell/dialogs/SliderValue.h"
#include "shell/dialogs/TemplateDialog.h"

namespace {

constexpr int kSmallestTile = 18;
constexpr int kTileSizeCount = 30;  // 18..47

constexpr ControlTemplate kControls[] = {
    {.id = 301, .kind = ControlKind::slider, .x = 12, .y = 39, .cx = 121, .cy = 16, .style = CS_TABSTOP,
     .increments = kTileSizeCount, .labelId = 303},
    {.id = 303, .kind = ControlKind::staticText, .text = "New Bitmap Size:", .x = 24, .y = 64, .cx = 71, .cy = 8,
     .style = CS_RIGHT | CS_VCENTER},
    {.id = 304, .kind = ControlKind::staticText, .text = "Text", .x = 101, .y = 64, .cx = 20, .cy = 8,
     .style = CS_LEFT | CS_TOP},
    {.id = DID_OK, .kind = ControlKind::pushButton, .text = "~Ok", .x = 22, .y = 9, .cx = 40, .cy = 14,
     .style = CS_GROUP | CS_TABSTOP | CS_DEFAULT},
    {.id = DID_CANCEL, .kind = ControlKind::pushButton, .text = "~Cancel", .x = 87, .y = 9, .cx = 40, .cy = 14,
     .style = CS_TABSTOP},
};

constexpr DialogTemplate kTemplate{.id = 300, .title = "Custom Bitmap Size", .cx = 148, .cy = 82, .controls = kControls};

constexpr SliderValue kSizeSlider{.sliderId = 301, .textId = 304, .offset = kSmallestTile};

bool CustomSizeDlgProc(TemplateDialog& dialog, const DialogEvent& event, Settings& settings) {
    return sliderDlgProc(dialog, event, kSizeSlider, settings.tileSize,
                         [&settings](int size) { settings.tileSize = static_cast<std::int16_t>(size); });
}

}  // namespace

int runCustomSizeDialog(QWidget* owner, Settings& settings) {
    TemplateDialog dialog(owner, kTemplate, [&settings](TemplateDialog& d, const DialogEvent& e) {
        return CustomSizeDlgProc(d, e, settings);
    });
    return dialog.run();
}
