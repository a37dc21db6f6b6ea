#pragma once

#include "game/GameSession.h"
#include "game/LevelLoading.h"
#include "shell/window/MainWindow.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A main window shown and active, whose commands are recorded instead of carried out; `load`
// puts a board drawn in letters in it at a tile size.
struct WindowFixture {
    GameSession session;
    MainWindow window{session};
    std::vector<std::uint16_t> sent;

    std::optional<LevelDataFixture> file;

    WindowFixture() {
        window.setCommandHandler([this](std::uint16_t id) { sent.push_back(id); });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Loads a board drawn in letters and fits the window to it.
    void load(const std::string& drawing, std::int16_t tileSize) {
        file.emplace(LevelDataFixture::fromDrawings({drawing}));
        session.levelDataFile = file->file();
        session.settings.tileSize = tileSize;
        FakeHost host(session);
        loadLevel(session, host);
        ASSERT_TRUE(session.board.present());
        window.fitWindowToBoard(tileSize, session.board.lastRow + 1, session.board.lastCol + 1);
        QCoreApplication::processEvents();
    }
};
