/*
 * Drives the level editor through the real main window: each test writes a one-level file, runs
 * the window, sends it key and mouse events and compares the editor's grid with a drawing in text.
 * Ctrl+E swaps the central widget from play to the editor panel, and the panel's buttons swap it
 * back. Results that come later than the event that asked for them, such as the solver's verdict
 * or a generated room, are polled for with a time limit.
 */
#include "shell/editor/EditorMode.h"

#include "game/EditorChecks.h"
#include "game/GameSession.h"
#include "game/PlayedLevel.h"
#include "shell/editor/EditorPanel.h"
#include "shell/editor/EditorView.h"
#include "shell/view/BoardView.h"
#include "shell/window/CommandIds.h"
#include "tests/support/AppFakes.h"
#include "tests/support/EditorRooms.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// drawingOf shows X, M, T and C as #, @, $ and . and an empty square as a space, so the middle row
// X.MT.CX becomes "# @$ .#" in the expected drawings. A dot is floor here but stands for C there.
constexpr const char* kLevel = "XXXXXXX\nX.....X\nX.MT.CX\nX.....X\nXXXXXXX\n";

// Null while the window shows anything but the editor, which is how the tests recognise play.
EditorPanel* shownPanel(MainWindow& w) { return qobject_cast<EditorPanel*>(w.centralWidget()); }

QPushButton* button(EditorPanel& panel, const QString& text) {
    for (QPushButton* b : panel.findChildren<QPushButton*>())
        if (b->text().remove('&') == text) return b;
    return nullptr;
}

bool waitForTitle(MainWindow& w, const QString& part) {
    // Waits up to 200 x 25 ms, about 5 seconds; qWait keeps the event loop running, so a late
    // solver result can still reach the title.
    for (int i = 0; i < 200 && !w.windowTitle().contains(part); ++i) QTest::qWait(25);
    return w.windowTitle().contains(part);
}

TEST(EditorMode, EditsTheLevelInPlayFromItsStartWithKeysAndTheSolverProvesIt) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
    f.run([](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Down);  // a move: the editor still opens the start
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        EditorPanel* panel = shownPanel(w);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(drawingOf(panel->editor().grid()), "#######\n#     #\n# @$ .#\n#     #\n#######");
        // T goes from column 3 to column 5 with the figure already behind it at column 2, so both
        // moves are pushes.
        EXPECT_TRUE(waitForTitle(w, "Proven solvable: 2 moves, 2 pushes (optimal)."));
        EXPECT_EQ(panel->findChild<QLabel*>()->text(), QString("Checks passed. Proven solvable: 2 moves, 2 pushes (optimal)."));

        // The cursor starts on the figure; a wall to its right, by keys alone.
        QWidget* view = panel->view();
        // Two steps from column 2 reach column 4, the gap in front of $, where W and Space put the
        // wall.
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_W);
        QTest::keyClick(view, Qt::Key_Space);
        EXPECT_EQ(drawingOf(panel->editor().grid()), "#######\n#     #\n# @$#.#\n#     #\n#######");
        // With a wall at column 4 the piece can be pushed only up or down, into row 1 or row 3.
        // There it lies against the outer wall and cannot return to row 2, where the goal is.
        EXPECT_TRUE(waitForTitle(w, "Proven unsolvable."));
        EXPECT_TRUE(w.windowTitle().contains("Level Editor*"));
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(drawingOf(panel->editor().grid()), "#######\n#     #\n# @$ .#\n#     #\n#######");
        EXPECT_FALSE(panel->editor().modified());
        // Back to play: nothing to ask, the level as it was left.
        button(*panel, "Back to the Game")->click();
        EXPECT_EQ(shownPanel(w), nullptr);
        // The one move is the Down pressed before the editor opened.
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=1");
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    });
}

TEST(EditorMode, TheMousePaintsAStrokeAndRightErasesAndAnEditRepaintsOnlyItsSquares) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
    f.run([](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        EditorPanel* panel = shownPanel(w);
        ASSERT_NE(panel, nullptr);
        EditorView* view = panel->view();
        QTest::qWait(50);
        const QPoint a = view->squareRect(1, 1).center(), b = view->squareRect(1, 3).center();
        QTest::mousePress(view, Qt::LeftButton, {}, a);
        QTest::mouseMove(view, view->squareRect(1, 2).center());
        QTest::mouseMove(view, b);
        QTest::mouseRelease(view, Qt::LeftButton, {}, b);
        // The stroke from column 1 to column 3 passes over column 2, so three squares change. No
        // tool was chosen before it, so the wall is what the left button starts with.
        EXPECT_EQ(drawingOf(panel->editor().grid()), "#######\n####  #\n# @$ .#\n#     #\n#######");
        QTest::mouseClick(view, Qt::RightButton, {}, view->squareRect(1, 2).center());
        EXPECT_EQ(drawingOf(panel->editor().grid()), "#######\n## #  #\n# @$ .#\n#     #\n#######");
        // Two undos cover everything so far: the whole stroke is one step, the erase another.
        panel->undo();
        panel->undo();
        EXPECT_EQ(drawingOf(panel->editor().grid()), "#######\n#     #\n# @$ .#\n#     #\n#######");

        QTest::qWait(50);
        const std::uint64_t before = view->squaresDrawn();
        panel->chooseTool(EditorTool::can);
        panel->paintAtCursor(false);
        QTest::qWait(30);
        // The counter runs on, so the difference is taken; a full repaint would add 35 squares, 5
        // rows of 7.
        EXPECT_LE(view->squaresDrawn() - before, 4u) << "one square and its neighbours' edges at most";
        // Leaving asks about the change; Cancel stays.
        QTimer::singleShot(50, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Cancel)->click();
        });
        // The question box holds up click() until it is answered, so the timer that answers it has
        // to be armed first.
        button(*panel, "Back to the Game")->click();
        EXPECT_EQ(shownPanel(w), panel);
        QTimer::singleShot(50, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Discard)->click();
        });
        button(*panel, "Back to the Game")->click();
        EXPECT_EQ(shownPanel(w), nullptr);
        w.close();
    });
}

TEST(EditorMode, TestPlayPlaysTheRoomAndComesBackWithTheHistory) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
    f.run([](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        EditorPanel* panel = shownPanel(w);
        ASSERT_NE(panel, nullptr);
        // A wall in a corner: a level of its own.
        panel->editor().setCursor(1, 1);
        panel->chooseTool(EditorTool::wall);
        panel->paintAtCursor(false);
        button(*panel, "Test Play")->click();
        EXPECT_EQ(shownPanel(w), nullptr);
        EXPECT_TRUE(w.windowTitle().contains("Edited level")) << w.windowTitle().toStdString();
        // Its records go by its content, as any level's from a file.
        const GameSession& session = w.client()->session();
        EXPECT_EQ(session.played.source, LevelSource::collection);
        EXPECT_EQ(session.played.recordKey, levelContentKey(session.board));
        QTest::keyClick(&w, Qt::Key_Right);
        QTest::keyClick(&w, Qt::Key_Backspace);  // undo works in test play
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        // The same panel object comes back, with the undo history it had before the test play.
        ASSERT_EQ(shownPanel(w), panel);
        EXPECT_TRUE(panel->editor().canUndo());
        panel->undo();
        EXPECT_EQ(drawingOf(panel->editor().grid()), "#######\n#     #\n# @$ .#\n#     #\n#######");
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    });
}

// The modal dialog in front, once it shows: OK pressed on it as it stands.
void acceptNextDialog() {
    // Arms itself again every 50 ms until a modal dialog is active, so call it just before an
    // action that opens one; otherwise it keeps polling.
    QTimer::singleShot(50, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
        else acceptNextDialog();
    });
}

TEST(EditorMode, NewLevelIsAnEmptyWalledRoomAndGenerateFillsItFromTheGenerator) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
    f.run([](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        acceptNextDialog();
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        EditorPanel* panel = shownPanel(w);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->editor().grid(), EditorGrid::walledRoom(10, 12));
        EXPECT_EQ(panel->checksLine(), "Not playable yet: no figure; no trash.");

        acceptNextDialog();
        button(*panel, "Generate...")->click();
        // Generating may outlast the click, so wait up to 400 x 25 ms, about 10 seconds, for a
        // playable room.
        for (int i = 0; i < 400 && !checkRoom(panel->editor().grid()).playable(); ++i) QTest::qWait(25);
        EXPECT_TRUE(checkRoom(panel->editor().grid()).playable()) << drawingOf(panel->editor().grid());
        EXPECT_EQ(checkRoom(panel->editor().grid()).pieces, 3);
        // The generated room replaced the empty one as a single undo step.
        panel->undo();
        EXPECT_EQ(panel->editor().grid(), EditorGrid::walledRoom(10, 12));
        w.close();
    });
}

}  // namespace
