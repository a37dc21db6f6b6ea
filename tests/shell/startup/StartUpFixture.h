#pragma once
// What the start-up and completion tests share: two small levels and waits for the window.

#include "tests/support/AppFakes.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

inline const std::string kLevelOne =
    "XXXXXXX\n"
    "X.....X\n"
    "X.MT.CX\n"
    "X.....X\n"
    "XXXXXXX\n";
inline const std::string kLevelTwo =
    "XXXXXX\n"
    "X.M.TC\n"
    "XXXXXX\n";

// Whether this process holds `path` open.
inline bool fileIsOpen(const fs::path& path) {
    std::error_code ec;
    const fs::path wanted = fs::canonical(path, ec);
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
        if (fs::read_symlink(fd.path(), ec) == wanted) return true;
    }
    return false;
}

// Lets every pending paint happen.
inline void settle(QWidget& window) {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
    (void)window;
}

inline void activate(MainWindow& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    settle(window);
}

inline QMenu* pullDown(MainWindow& window, std::uint16_t id) {
    for (QAction* a : window.menuBar()->actions())
        if (a->data().toInt() == id) return a->menu();
    return nullptr;
}
