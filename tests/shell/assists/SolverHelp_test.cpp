#include "tests/support/AppFakes.h"

#include "shell/window/CommandIds.h"
#include "tests/support/QtWait.h"
#include "tests/support/SolverBoards.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QProgressDialog* progressBox() {
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) return box;
    }
    return nullptr;
}

bool enabledInGameMenu(MainWindow& w, std::uint16_t id) {
    for (QAction* a : w.menuBar()->actions())
        if (a->data().toInt() == CMD_GAME_MENU) emit a->menu()->aboutToShow();
    return w.menuAction(id)->isEnabled();
}

// A hint on a board too open to solve soon: after half a second the box shows how far the search
// got, and its Cancel ends the search with the board as it was.
TEST(SolverHelp, ALongSearchShowsItsProgressAndCancelEndsIt) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {std::string(kWideRoom) + "\n"});
    const int result = f.run([](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        const QString title = w.windowTitle();
        QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(progressBox(), nullptr) << "not at once";

        ASSERT_TRUE(waitUntil([] { return progressBox() != nullptr; }, 10000));
        EXPECT_TRUE(waitUntil([] { return progressBox()->labelText().contains("positions"); }));
        EXPECT_TRUE(waitUntil([&] { return w.isActiveWindow(); })) << "the game keeps the keys";
        progressBox()->cancel();
        EXPECT_TRUE(waitUntil([] { return progressBox() == nullptr; }));
        EXPECT_EQ(w.windowTitle(), title);
        // A key cancels the next one as well, and takes its box away.
        QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([] { return progressBox() != nullptr; }, 10000));
        QTest::keyClick(&w, Qt::Key_Left);
        EXPECT_TRUE(waitUntil([] { return progressBox() == nullptr; }));
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(result, 0);
}

// The watch from the Options menu: checked, a push into the dead top row enables the undo to the
// last winnable position, which goes back to just before that push; the setting is kept.
TEST(SolverHelp, TheWatchFromTheMenuLeadsBackToTheLastWinnablePosition) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {"XXXXXXX\nX     X\nX T   X\nX M  CX\nXXXXXXX\n"});
    const int result = f.run([](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QAction* watch = w.menuAction(CMD_SOLVABILITY_WATCH);
        EXPECT_FALSE(watch->isChecked()) << "off by default";
        watch->trigger();
        EXPECT_TRUE(watch->isChecked());
        QTest::keyClick(&w, Qt::Key_Right);
        QTest::keyClick(&w, Qt::Key_Left);
        EXPECT_FALSE(enabledInGameMenu(w, CMD_UNDO_TO_WINNABLE));
        QTest::keyClick(&w, Qt::Key_Up);  // the piece into the top row
        ASSERT_TRUE(waitUntil([&] { return enabledInGameMenu(w, CMD_UNDO_TO_WINNABLE); }));
        QTest::keyClick(&w, Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=2");
        EXPECT_TRUE(waitUntil([&] { return !enabledInGameMenu(w, CMD_UNDO_TO_WINNABLE); }));
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(f.profile.writes, 5) << "the four settings and the watch";
}

}  // namespace
