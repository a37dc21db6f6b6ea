#include "tests/support/AppFakes.h"

#include "shell/window/CommandIds.h"
#include "shell/view/BoardView.h"
#include "tests/support/QtWait.h"
#include "tests/support/SolverBoards.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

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
// got; it takes the focus, with its bar named and Cancel under an access key, and Escape there,
// Escape in the window, Cancel's key or a move ends the search with the board as it was.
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
        QProgressDialog* box = progressBox();
        EXPECT_TRUE(waitUntil([box] { return box->labelText().contains("positions"); }));
        EXPECT_TRUE(waitUntil([box] { return box->isActiveWindow(); })) << "the box takes the focus";
        const auto* bar = box->findChild<QProgressBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->accessibleName(), "Search progress");
        const auto* cancel = box->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "&Cancel");
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([] { return progressBox() == nullptr; }));
        EXPECT_EQ(w.windowTitle(), title);
        EXPECT_TRUE(waitUntil([&w] { return w.isActiveWindow(); })) << "the board has the keys back";

        // Each round: the box has the focus first; the window is given it back where the key goes there.
        const struct {
            bool inWindow;
            std::function<void()> end;
        } ends[] = {
            {true, [&w] { QTest::keyClick(w.client(), Qt::Key_Escape); }},
            {false, [] { QTest::keyClick(progressBox(), Qt::Key_C, Qt::AltModifier); }},
            {true, [&w] { QTest::keyClick(w.client(), Qt::Key_Left); }},
        };
        for (const auto& round : ends) {
            QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
            // Failing, the game still quits below.
            if (!waitUntil([] { return progressBox() != nullptr && progressBox()->isActiveWindow(); }, 10000)) {
                ADD_FAILURE() << "no box with the focus for the next search";
                break;
            }
            if (round.inWindow) {
                // The window has the keys once the application says so, not only its platform window.
                w.activateWindow();
                EXPECT_TRUE(waitUntil([&w] { return QApplication::activeWindow() == &w; }));
            }
            round.end();
            EXPECT_TRUE(waitUntil([] { return progressBox() == nullptr; })) << "round " << (&round - ends);
            EXPECT_TRUE(waitUntil([&w] { return w.isActiveWindow(); }));
        }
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
