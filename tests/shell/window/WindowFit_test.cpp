#include "game/GameSession.h"
#include "game/LevelLoading.h"
#include "game/StatusBar.h"
#include "shell/window/MainWindow.h"
#include "shell/view/BoardView.h"
#include "shell/view/FittedTileSize.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/shell/window/WindowFixture.h"
#include "tests/support/WalledRoom.h"

#include <QApplication>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The status bar goes under the board's own allowance: the board keeps its room, and hiding the
// bar gives back the window of the board alone.
TEST(FitWindowToBoard, TheStatusBarAddsItsHeightBelowTheBoard) {
    WindowFixture f;
    f.window.setStatusBarShown(false);
    f.window.fitWindowToBoard(18, 16, 20);
    QCoreApplication::processEvents();
    const QSize bare = f.window.frameGeometry().size();
    const QSize client = f.window.client()->size();

    f.window.setStatusBarShown(true);
    QCoreApplication::processEvents();
    const int bar = f.window.statusBar()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(f.window.frameGeometry().height(), bare.height() + bar);
    EXPECT_EQ(f.window.client()->size(), client);
    EXPECT_EQ(f.window.statusBar()->geometry().top(), f.window.centralWidget()->geometry().bottom() + 1);

    f.window.setStatusBarShown(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window.frameGeometry().size(), bare);
    EXPECT_FALSE(f.window.statusBar()->isVisible());
}

// A text that needs more lines, or fewer, changes the bar's height at once, with the window's:
// a long level name in a narrow window wraps, and every line of it shows.
TEST(FitWindowToBoard, TheStatusBarTakesTheLinesItsTextsNeed) {
    WindowFixture f;
    f.window.fitWindowToBoard(18, 5, 7);
    StatusBarTexts texts{.level = "Level 1", .moves = "Moves: 0", .pushes = "Pushes: 0", .best = "Best: none yet",
                         .note = "", .progress = ""};
    f.window.setStatusTexts(texts);
    QCoreApplication::processEvents();
    const int oneLevelLine = f.window.statusBar()->height();
    const int window = f.window.height();
    QWidget* line = f.window.findChild<QWidget*>("statusText");
    ASSERT_NE(line, nullptr);
    for (const char* level : {"Long.sok, Level 1: A rather long title for a very small room indeed", "Level 2"}) {
        SCOPED_TRACE(level);
        texts.level = level;
        f.window.setStatusTexts(texts);
        const int bar = f.window.statusBar()->height();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.window.statusBar()->height(), f.window.statusBar()->heightForWidth(f.window.width()));
        EXPECT_EQ(f.window.statusBar()->height(), bar) << "measured at once, not after the next layout";
        EXPECT_GE(line->height(), line->heightForWidth(line->width())) << "every line shows";
        EXPECT_EQ(f.window.height() - window, bar - oneLevelLine) << "the board keeps its room";
    }
    EXPECT_EQ(f.window.statusBar()->height(), oneLevelLine);
}

// Fitted, the window is the player's to size and the tiles follow it, each time the largest even
// size that fits; back at a set size the window is fixed again.
TEST(FitToWindow, TheTilesFollowTheWindowsSize) {
    WindowFixture f;
    f.load(walledRoom(8, 10, 3, 3), 18);
    f.window.setFitToWindow(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(f.window.minimumSize(), f.window.maximumSize());
    for (const QSize size : {QSize(600, 500), QSize(333, 277), QSize(900, 700), QSize(250, 200)}) {
        f.window.resize(size);
        QCoreApplication::processEvents();
        const QWidget* port = f.window.client()->parentWidget();
        const int tile = f.window.client()->tileSize();
        EXPECT_EQ(tile % 2, 0);
        EXPECT_EQ(tile, fittedTileSize(port->width(), port->height(), 8, 10)) << size.width() << "x" << size.height();
        EXPECT_EQ(f.window.client()->cellWidth(), tile + 1);
        // The board in the view's middle, and a click finds the square drawn under it.
        const BoardView& view = *f.window.client();
        const QRect board = view.squareRect(0, 0).united(view.squareRect(7, 9));
        EXPECT_LE(std::abs(board.left() - (view.width() - 1 - board.right())), 1);
        EXPECT_LE(std::abs(board.top() - (view.height() - 1 - board.bottom())), 1);
        for (const QPoint square : {QPoint(0, 0), QPoint(9, 7), QPoint(3, 5)}) {
            int row = -1, col = -1;
            ASSERT_TRUE(view.squareAt(view.squareRect(square.y(), square.x()).center(), row, col));
            EXPECT_EQ(QPoint(col, row), square);
        }
        int row = 0, col = 0;
        EXPECT_FALSE(view.squareAt(QPoint(board.left() - 1, board.bottom()), row, col)) << "left of the board";
    }
    f.window.setFitToWindow(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window.client()->tileSize(), 18);
    EXPECT_EQ(f.window.minimumSize(), f.window.maximumSize());
    EXPECT_FALSE(f.window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

}  // namespace
