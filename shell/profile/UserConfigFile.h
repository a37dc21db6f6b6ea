#pragma once

#include <QString>

// A file of the game's in the user's configuration folder, by the XDG rules:
// $XDG_CONFIG_HOME/Scrubbix/`name`, or ~/.config/Scrubbix/`name` when $XDG_CONFIG_HOME is unset or
// relative. Empty, with the reason in `whyNot`, when $HOME and $XDG_CONFIG_HOME name no folder or
// the folder's name is not UTF-8: Qt would stand a sibling with replacement characters in for it.
struct UserConfigFile {
    QString path;
    QString whyNot;
};
UserConfigFile userConfigFile(const char* name);
