#include "tests/shell/app/AppFakes.h"

#include "shell/app/CommandIds.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// In the running game the Undo Move and Redo Move items follow the history: a move, its undo and
// its redo, and a restart that forgets them.
TEST(GameMenuAdditions, UndoAndRedoItemsFollowTheHistoryOfTheRun) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {"XXXXXXX\nX.....X\nX.MT.CX\nX.....X\nXXXXXXX\n"});
    const int result = f.run([](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QMenu* game = nullptr;
        for (QAction* a : w.menuBar()->actions())
            if (a->data().toInt() == CMD_GAME_MENU) game = a->menu();
        ASSERT_NE(game, nullptr);
        auto items = [&] {
            emit game->aboutToShow();
            return std::pair{w.menuAction(CMD_UNDO)->isEnabled(), w.menuAction(CMD_REDO)->isEnabled()};
        };
        EXPECT_EQ(items(), (std::pair{false, false}));
        QTest::keyClick(&w, Qt::Key_Down);
        EXPECT_EQ(items(), (std::pair{true, false}));
        w.menuAction(CMD_UNDO)->trigger();
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=0");
        EXPECT_EQ(items(), (std::pair{false, true}));
        QTest::keyClick(&w, Qt::Key_Backspace);  // nothing more to undo
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=1");
        EXPECT_EQ(items(), (std::pair{true, false}));
        QTest::keyClick(&w, Qt::Key_Backspace);
        QTest::keyClick(&w, Qt::Key_Left);
        EXPECT_EQ(items(), (std::pair{true, false})) << "a new move drops what could be redone";
        QTest::keyClick(&w, Qt::Key_F2);
        EXPECT_EQ(items(), (std::pair{false, false})) << "the restart forgets the history";
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(result, 0) << "Ctrl+Q ends the run";
    EXPECT_EQ(f.profile.writes, 4) << "with the settings written";
}

}  // namespace
