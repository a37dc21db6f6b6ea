#pragma once

#include "formats/ProfileStore.h"

#include <QSettings>
#include <QString>

// The user profile as an INI file in the user's configuration folder (on Linux
// ~/.config/Scrubbix/Scrubbix.ini). Each item is kept as binary data in the group of its
// application name.
class QtProfileStore : public ProfileStore {
public:
    QtProfileStore();
    // A profile kept in the INI file `path` instead.
    explicit QtProfileStore(const QString& path);

    bool queryProfileData(std::string_view app, std::string_view key, std::uint8_t* buffer,
                          std::uint32_t& length) override;
    // Written through to the file at once, so an item outlives a process ended from outside.
    void writeProfileData(std::string_view app, std::string_view key, const std::uint8_t* data,
                          std::uint32_t length) override;

private:
    QSettings settings_;
};
