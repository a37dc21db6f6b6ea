/*
 * Runs the game through a fixture on level files written for the purpose, and checks the Game menu
 * items that depend on what has been played. The lambda given to run plays by key clicks and menu
 * actions, reads the move count from the window title and asks enabledItems what can be chosen.
 * Later expectations rely on the history or the solution left by earlier steps, so the steps
 * cannot be reordered. A failed ASSERT inside the lambda leaves only the lambda.
 */
#include "tests/support/AppFakes.h"

#include "game/MovePlayback.h"
#include "shell/window/CommandIds.h"
#include "tests/support/QtWait.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Whether items `first` and `second` are enabled, as the Game menu shows them when it opens.
std::pair<bool, bool> enabledItems(MainWindow& w, std::uint16_t first, std::uint16_t second) {
    // The items are brought up to date when the menu is about to open, so the signal is emitted by
    // hand; no popup appears to take the keys.
    for (QAction* a : w.menuBar()->actions())
        if (a->data().toInt() == CMD_GAME_MENU) emit a->menu()->aboutToShow();
    return {w.menuAction(first)->isEnabled(), w.menuAction(second)->isEnabled()};
}

// In the running game the Undo Move and Redo Move items follow the history: a move, its undo and
// its redo, and a restart that forgets them.
TEST(GameMenuAdditions, UndoAndRedoItemsFollowTheHistoryOfTheRun) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {"XXXXXXX\nX.....X\nX.MT.CX\nX.....X\nXXXXXXX\n"});
    const int result = f.run([](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto items = [&w] { return enabledItems(w, CMD_UNDO, CMD_REDO); };
        EXPECT_EQ(items(), (std::pair{false, false}));
        QTest::keyClick(&w, Qt::Key_Down);
        EXPECT_EQ(items(), (std::pair{true, false}));
        w.menuAction(CMD_UNDO)->trigger();
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=0");
        EXPECT_EQ(items(), (std::pair{false, true}));
        QTest::keyClick(&w, Qt::Key_Backspace);  // nothing more to undo
        // The only move is undone already, and the Backspace before this must leave the redo
        // history alone: the redo still brings the count from 0 to 1.
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=1");
        EXPECT_EQ(items(), (std::pair{true, false}));
        // Undone once more so that there is a move to redo when Left is played.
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

// Replay My Best and Copy Solution wait for a completion; then the solution is on the clipboard
// and plays from the start, a key stopping it and a menu command starting it again.
TEST(GameMenuAdditions, ACompletedLevelsSolutionIsCopiedAndReplayed) {
    GameRunFixture f;
    f.folders.user = f.dir.path() / "user";
    writeLevels(f.dir.file("scrubbix.dat"), {"XXXXXXX\nXM T CX\nXXXXXXX\n"});
    const int result = f.run([&f](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto items = [&w] { return enabledItems(w, CMD_REPLAY_BEST, CMD_COPY_SOLUTION); };
        std::optional<NextModalDialog> closer;
        // A modal dialog would hold up the key click that opens it, so the closer must be in place
        // before the last push.
        auto closeDialogSoon = [&closer] { closer.emplace([](QWidget& dialog) { static_cast<QDialog&>(dialog).done(0); }); };
        EXPECT_EQ(items(), (std::pair{false, false})) << "nothing kept yet";
        // M starts in column 1 and T in column 3. Right, Left, Right leave M in column 2 beside T;
        // the next two Rights push T through column 4 onto C in column 5.
        QTest::keyClick(&w, Qt::Key_Right);
        QTest::keyClick(&w, Qt::Key_Left);
        QTest::keyClick(&w, Qt::Key_Right);
        QTest::keyClick(&w, Qt::Key_Right);
        closeDialogSoon();
        QTest::keyClick(&w, Qt::Key_Right);
        ASSERT_EQ(w.windowTitle(), "Scrubbix - Level 1") << "completed and loaded afresh";
        EXPECT_TRUE(std::filesystem::exists(f.folders.user / "level-solutions"));
        EXPECT_EQ(items(), (std::pair{true, true}));

        QGuiApplication::clipboard()->clear();
        w.menuAction(CMD_COPY_SOLUTION)->trigger();
        // Small letters are plain steps and capitals are pushes. The detour back and forth is
        // kept, so all five moves appear.
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "rlrRR");

        QTest::keyClick(&w, Qt::Key_Right);
        w.menuAction(CMD_REPLAY_BEST)->trigger();
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1") << "back at the start";
        ASSERT_TRUE(waitUntil([&w] { return w.windowTitle() == "Scrubbix - Level 1, Moves=2"; }));
        QTest::keyClick(&w, Qt::Key_Space);  // no command, but a key: the playback stops
        // Three playback intervals leave time for a third move, had the key not stopped it.
        QTest::qWait(3 * static_cast<int>(MovePlayback::kDefaultIntervalMs));
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=2");
        EXPECT_EQ(items(), (std::pair{true, true}));

        bool dialogSeen = false;
        w.menuAction(CMD_REPLAY_BEST)->trigger();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&dialogSeen] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // Whatever dialog appears is closed, but only one with windowId 200 ends the wait.
                dialogSeen = dialog->property("windowId").toInt() == 200;
                dialog->done(0);
            }
        });
        poll.start(20);
        ASSERT_TRUE(waitUntil([&dialogSeen] { return dialogSeen; }));
        poll.stop();
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1") << "the replay ran to the completion";
        w.close();
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
