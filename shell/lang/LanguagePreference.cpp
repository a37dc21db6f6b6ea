#include "shell/lang/LanguagePreference.h"

#include <QSettings>

namespace {

QSettings preferenceFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Scrubbix"), QStringLiteral("Language"));
}

}  // namespace

std::string storedLanguage() { return preferenceFile().value(QStringLiteral("Language")).toString().toStdString(); }

void storeLanguage(const std::string& code) {
    QSettings file = preferenceFile();
    if (code.empty()) file.remove(QStringLiteral("Language"));
    else file.setValue(QStringLiteral("Language"), QString::fromStdString(code));
}
