#include "shell/profile/QtProfileStore.h"

#include <QByteArray>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace {

QString itemName(std::string_view app, std::string_view key) {
    return QString::fromUtf8(app.data(), static_cast<qsizetype>(app.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

QtProfileStore::QtProfileStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Scrubbix"), QStringLiteral("Scrubbix")) {}

QtProfileStore::QtProfileStore(const QString& path) : settings_(path, QSettings::IniFormat) {}

bool QtProfileStore::queryProfileData(std::string_view app, std::string_view key, std::uint8_t* buffer,
                                      std::uint32_t& length) {
    const QString name = itemName(app, key);
    if (!settings_.contains(name)) return false;
    const QByteArray item = settings_.value(name).toByteArray();
    const auto size = static_cast<std::uint32_t>(item.size());
    if (buffer != nullptr && size > 0) std::memcpy(buffer, item.constData(), std::min(size, length));
    length = size;
    return true;
}

void QtProfileStore::writeProfileData(std::string_view app, std::string_view key, const std::uint8_t* data,
                                      std::uint32_t length) {
    settings_.setValue(itemName(app, key),
                       QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length)));
    settings_.sync();
}
