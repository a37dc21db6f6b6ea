#pragma once

#include "core/GameSession.h"
#include "core/LevelDataFile.h"
#include "shell/view/BoardView.h"
#include "shell/view/ColorTable.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

#include <QImage>

#include <optional>
#include <string>

// A board view on its own, showing a board drawn in letters, sized to the board exactly.
struct ViewFixture {
    GameSession session;
    FakeHost host{session};
    std::optional<LevelDataFixture> file;
    BoardView view{session};

    void show(const std::string& drawing, std::int16_t tileSize, std::uint16_t backgroundColor = 8) {
        file.emplace(LevelDataFixture::fromDrawings({drawing}));
        session.levelDataFile = file->file();
        session.settings.tileSize = tileSize;
        session.settings.backgroundColor = backgroundColor;
        loadLevel(session, host);
        view.setTileGeometry(tileSize);
        view.resize((session.board.lastCol + 1) * (tileSize + 1), (session.board.lastRow + 1) * (tileSize + 1));
    }
    QImage render() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

inline QRgb rgbOfIndex(std::uint16_t index) { return colorFromIndex(index).rgb(); }
