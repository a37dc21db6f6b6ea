#include "shell/profile/QtProfileStore.h"

#include "files/FileSearch.h"
#include "files/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <QFileInfo>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString itemName(std::string_view app, std::string_view key) {
    return QString::fromUtf8(app.data(), static_cast<qsizetype>(app.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

QtProfileStore::QtProfileStore() {
    const char* home = std::getenv("HOME");
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path folder = configHomeFrom(home ? home : "", configHome ? configHome : "");
    if (folder.empty()) {
        problem_ = ProfileProblem::noPlace;
        noPlaceReason_ = QCoreApplication::translate("QtProfileStore", "$HOME and $XDG_CONFIG_HOME name no folder of the user");
        return;
    }
    const QByteArray bytes = QByteArray::fromStdString((folder / "Scrubbix" / "Scrubbix.ini").string());
    path_ = QFile::decodeName(bytes);
    // A name that does not come back as it was would make a new folder beside the user's.
    if (QFile::encodeName(path_) != bytes) {
        problem_ = ProfileProblem::noPlace;
        noPlaceReason_ = QCoreApplication::translate("QtProfileStore", "the folder's name is not valid UTF-8");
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
    settings_->setValue(itemName(app, key), item);
    settings_->sync();
    if (settings_->status() != QSettings::NoError) problem_ = ProfileProblem::notWritten;
}
