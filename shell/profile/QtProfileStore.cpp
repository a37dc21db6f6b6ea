#include "shell/profile/QtProfileStore.h"

#include "files/RegularFile.h"
#include "shell/profile/UserConfigFile.h"

#include <QFileInfo>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString itemName(std::string_view app, std::string_view key) {
    return QString::fromUtf8(app.data(), static_cast<qsizetype>(app.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

QtProfileStore::QtProfileStore() {
    const UserConfigFile file = userConfigFile("Scrubbix.ini");
    path_ = file.path;
    if (!file.whyNot.isEmpty()) {
        problem_ = ProfileProblem::noPlace;
        noPlaceReason_ = file.whyNot;
        return;
    }
    open();
}

std::string QtProfileStore::place() const {
    if (problem_ != ProfileProblem::noPlace) return path_.toStdString();
    return (path_.isEmpty() ? noPlaceReason_ : path_ + QStringLiteral(": ") + noPlaceReason_).toStdString();
}

QtProfileStore::QtProfileStore(const QString& path) : path_(path) { open(); }

void QtProfileStore::open() {
    // Looked at as the other data files are, without waiting; a missing file is a first run.
    const QByteArray name = path_.toLocal8Bit();
    if (std::FILE* file = openRegularFile(name.constData(), "rb")) {
        std::fclose(file);
    } else if (errno == EINVAL || errno == EISDIR) {
        problem_ = ProfileProblem::notAFile;
        return;
    }
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
}

bool QtProfileStore::queryProfileData(std::string_view app, std::string_view key, std::uint8_t* buffer,
                                      std::uint32_t& length) {
    const QString name = itemName(app, key);
    QByteArray item;
    if (settings_) {
        if (!settings_->contains(name)) return false;
        item = settings_->value(name).toByteArray();
    } else {
        const auto it = memory_.constFind(name);
        if (it == memory_.constEnd()) return false;
        item = *it;
    }
    const auto size = static_cast<std::uint32_t>(item.size());
    if (buffer != nullptr && size > 0) std::memcpy(buffer, item.constData(), std::min(size, length));
    length = size;
    return true;
}

void QtProfileStore::writeProfileData(std::string_view app, std::string_view key, const std::uint8_t* data,
                                      std::uint32_t length) {
    QByteArray item(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    if (!settings_) {
        memory_.insert(itemName(app, key), std::move(item));
        return;
    }
    const QString name = itemName(app, key);
    // The settings are written at every quit: an item the file still holds as it is costs no write.
    if (settings_->status() == QSettings::NoError && settings_->contains(name) &&
        settings_->value(name).toByteArray() == item && QFileInfo::exists(path_))
        return;
    settings_->setValue(name, item);
    settings_->sync();
    if (settings_->status() != QSettings::NoError) problem_ = ProfileProblem::notWritten;
}
