/*
 * Builds the path of one of the user's configuration files in the form Qt takes, or gives a
 * translated reason why it cannot be used.
 */
#include "shell/profile/UserConfigFile.h"

#include "files/FileSearch.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <cstdlib>

UserConfigFile userConfigFile(const char* name) {
    const char* home = std::getenv("HOME");
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // An unset variable is passed on as an empty string, never as a null pointer.
    const std::filesystem::path folder = configHomeFrom(home ? home : "", configHome ? configHome : "");
    UserConfigFile file;
    if (folder.empty()) {
        file.whyNot = QCoreApplication::translate("QtProfileStore", "$HOME and $XDG_CONFIG_HOME name no folder of the user");
        return file;
    }
    // The original bytes are kept for comparison: 0xFF, never valid UTF-8, would decode to a
    // replacement character and encode back as three other bytes.
    const QByteArray bytes = QByteArray::fromStdString((folder / "Scrubbix" / name).string());
    file.path = QFile::decodeName(bytes);
    // A name that does not come back as it was would make a new folder beside the user's.
    if (QFile::encodeName(file.path) != bytes) {
        file.whyNot = QCoreApplication::translate("QtProfileStore", "the folder's name is not valid UTF-8");
    }
    return file;
}
