#include "shell/dialogs/Dialogs.h"

#include "shell/dialogs/TemplateDialog.h"
#include "shell/lang/QtTextTranslator.h"
#include "shell/view/Tiles.h"

#include <QLabel>

#include <algorithm>


namespace {

constexpr ControlTemplate kControls[] = {
    {.id = 5, .kind = ControlKind::staticBitmap, .x = 102, .y = 52, .cx = 21, .cy = 21, .style = CS_GROUP},
    {.id = 256, .kind = ControlKind::staticText, .text = "Copyright © 2026 The Scrubbix developers", .x = 0,
     .y = 41, .cx = 228, .cy = 8, .style = CS_GROUP | CS_CENTER | CS_TOP},
    {.id = 1, .kind = ControlKind::pushButton, .text = "Versi~on 1.2", .x = 84, .y = 6, .cx = 54, .cy = 15,
     .style = CS_TABSTOP | CS_DEFAULT},
    {.id = 1002, .kind = ControlKind::staticText, .text = "Free software under the MIT License", .x = 6, .y = 33,
     .cx = 213, .cy = 8, .style = CS_GROUP | CS_CENTER | CS_VCENTER},
    {.id = 1003, .kind = ControlKind::staticText, .text = "Report problems as described in the README", .x = 6,
     .y = 25, .cx = 213, .cy = 8, .style = CS_GROUP | CS_CENTER | CS_VCENTER},
};

constexpr DialogTemplate kTemplate{
    .id = 1001, .title = "Scrubbix Product Information", .cx = 229, .cy = 77, .controls = kControls};

bool ProductInfoDlgProc(TemplateDialog& dialog, const DialogEvent& event) {
    switch (event.message) {
    case DialogMessage::initDialog: {
        // The button shows the version; a screen reader also hears what pressing it does.
        dialog.control(1)->setAccessibleDescription(shownText("ProductInfo", "Closes this window"));
        auto* picture = dialog.controlAs<QLabel>(5);
        const QImage player = tilePicture(Tile::playerRight);
        if (!player.isNull()) {
            // A whole multiple of the picture keeps its pixels square and sharp.
            const int scale = std::max(1, std::min(picture->width(), picture->height()) / kTilePictureSize);
            picture->setPixmap(QPixmap::fromImage(player.scaled(player.size() * scale, Qt::KeepAspectRatio,
                                                                Qt::FastTransformation)));
        }
        return true;
    }
    case DialogMessage::control: return false;
    case DialogMessage::command: dialog.dismiss(1); return true;
    }
    return false;
}

}  // namespace

void runProductInfoDialog(QWidget* owner) {
    TemplateDialog dialog(owner, kTemplate, ProductInfoDlgProc);
    dialog.run();
}
