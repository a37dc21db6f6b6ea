#pragma once

#include "game/TextLevelHost.h"

class QWidget;
class HelpManager;

// The open-file dialog for text level files, modal to `owner`; its Help button shows
// `setup.helpPanel` through `help`.
FileDialogResult runOpenLevelDialog(QWidget* owner, const FileDialogSetup& setup, HelpManager& help);
