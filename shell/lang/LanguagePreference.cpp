#include "shell/lang/LanguagePreference.h"

#include "shell/profile/UserConfigFile.h"

#include <QSettings>

#include <memory>

namespace {

// None where the user has no configuration folder that a file can be named in: the choice then
// lasts the run only, and nothing is written elsewhere.
std::unique_ptr<QSettings> preferenceFile() {
    const UserConfigFile file = userConfigFile("Language.ini");
    if (!file.whyNot.isEmpty()) return nullptr;
    return std::make_unique<QSettings>(file.path, QSettings::IniFormat);
}

}  // namespace

std::string storedLanguage() {
    const auto file = preferenceFile();
    return file ? file->value(QStringLiteral("Language")).toString().toStdString() : std::string();
}

void storeLanguage(const std::string& code) {
    const auto file = preferenceFile();
    if (!file) return;
    if (code.empty()) file->remove(QStringLiteral("Language"));
    else file->setValue(QStringLiteral("Language"), QString::fromStdString(code));
}
