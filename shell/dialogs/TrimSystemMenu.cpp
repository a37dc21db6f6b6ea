#include "shell/dialogs/TrimSystemMenu.h"

#include <QDialog>

void trimSystemMenu(QDialog* dialog) {
    // CustomizeWindowHint turns off the decorations the window manager would add by itself.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}
