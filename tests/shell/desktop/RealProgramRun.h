#pragma once
// Starting the real program in a test folder and reading its windows on the test display.

#include "formats/LevelDataWriter.h"
#include "tests/support/RealWindow.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QThread>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

inline void writeLevels(const std::string& path, const std::vector<std::string>& drawings) {
    std::vector<LevelRecord> records;
    for (const std::string& d : drawings) records.push_back(recordFromDrawing(parseLevelDrawings(d).at(0)));
    ASSERT_TRUE(writeFileBytes(path, encodeLevelDataFile(records)));
}

// The shipped help library in the game folder `dir`, so that no box about missing help stands in
// the way; false where the build has none to copy.
inline bool copyShippedHelp(const TempDir& dir) {
    const std::filesystem::path help = std::filesystem::path(SCRUBBIX_BINARY).parent_path() / "Scrubbix.HLP";
    return std::filesystem::exists(help) && std::filesystem::copy_file(help, dir.path() / "Scrubbix.HLP");
}

// The program in `dir` with a home of its own there, so its settings land in the test folder.
// `environment` adds NAME=value settings to the test's own.
inline QProcess* startGame(const TempDir& dir, const QString& platform, const QString& display,
                    const QStringList& arguments = {}, const QStringList& environment = {}) {
    auto* game = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", platform);
    env.insert("DISPLAY", display);
    env.insert("HOME", QString::fromStdString(dir.file("home")));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.file("home/.config")));
    for (const QString& setting : environment) env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    game->setProcessEnvironment(env);
    game->setWorkingDirectory(QString::fromStdString(dir.path().string()));
    game->start(SCRUBBIX_BINARY, arguments);
    return game;
}

// A window's place and size on the display: x, y, width, height.
inline QRect windowRect(const QString& display, xcb_window_t window) {
    const QStringList values =
        xdotool(display, {"getwindowgeometry", "--shell", QString::number(window)}).split('\n');
    QRect r;
    for (const QString& v : values) {
        const QString name = v.section('=', 0, 0);
        const int n = v.section('=', 1).toInt();
        if (name == "X") r.moveLeft(n);
        if (name == "Y") r.moveTop(n);
        if (name == "WIDTH") r.setWidth(n);
        if (name == "HEIGHT") r.setHeight(n);
    }
    return r;
}

inline QSize displaySize(const QString& display) {
    const QStringList wh = xdotool(display, {"getdisplaygeometry"}).split(' ');
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

inline const char* testDisplay() { return std::getenv("SCRUBBIX_XVFB_DISPLAY"); }

// Waits until the window's title reads `title`; whether it did.
inline bool waitForTitle(const QString& display, xcb_window_t window, const QString& title) {
    for (int i = 0; i < 100; ++i) {
        if (windowTitle(display, window) == title) return true;
        QThread::msleep(100);
    }
    return false;
}
