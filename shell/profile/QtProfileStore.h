#pragma once

#include "formats/ProfileStore.h"

#include <QByteArray>
#include <QHash>
#include <QSettings>
#include <QString>

#include <memory>

// The user profile as an INI file in the user's configuration folder (on Linux
// ~/.config/Scrubbix/Scrubbix.ini). Each item is kept as binary data in the group of its
// application name. Something other than a regular file under that name (a FIFO would hold the
// start for good) is never opened: the items then live in memory for the run, as they do when
// $HOME and $XDG_CONFIG_HOME name no folder, or one whose name is not UTF-8 (settings are never
// written beside it under a mangled name).
class QtProfileStore : public ProfileStore {
public:
    // The user's file as the XDG rules name it from this process's environment.
    QtProfileStore();
    // A profile kept in the INI file `path` instead.
    explicit QtProfileStore(const QString& path);

    bool queryProfileData(std::string_view app, std::string_view key, std::uint8_t* buffer,
                          std::uint32_t& length) override;
    // Written through to the file at once, so an item outlives a process ended from outside; an
    // item the file already holds unchanged is not written again.
    void writeProfileData(std::string_view app, std::string_view key, const std::uint8_t* data,
                          std::uint32_t length) override;
    ProfileProblem problem() const override { return problem_; }
    std::string place() const override;

private:
    void open();

    QString path_;
    QString noPlaceReason_;  // why there is no file, for noPlace
    std::unique_ptr<QSettings> settings_;  // none while the name is not a regular file's
    QHash<QString, QByteArray> memory_;    // the items then
    ProfileProblem problem_ = ProfileProblem::none;
};
