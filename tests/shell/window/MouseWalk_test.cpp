#include "game/LevelLoading.h"
#include "shell/window/MouseWalk.h"

#include "game/GameSession.h"
#include "game/Moves.h"
#include "game/Walk.h"
#include "shell/window/CommandIds.h"
#include "shell/window/MainWindow.h"
#include "shell/view/BoardView.h"
#include "tests/support/AppFakes.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/QtWait.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A room with a piece of trash two squares right of the figure and a wall splitting the bottom.
const std::string kRoom =
    "XXXXXXXXX\n"
    "X.......X\n"
    "XM.T...CX\n"
    "X...X...X\n"
    "X...X.X.X\n"
    "XXXXXXXXX\n";

// The board of kRoom in a real window, clicks walked by a MouseWalk whose steps are the keys'.
struct MousePlay {
    LevelDataFixture fixture = LevelDataFixture::fromDrawings({kRoom});
    GameSession session;
    FakeHost host{session};
    MainWindow window{session};
    MouseWalk walk{session, *window.client(), [this](std::uint16_t id) { onDirection(session, host, id); }};

    MousePlay() {
        session.levelDataFile = fixture.file();
        loadLevel(session, host);
        window.fitWindowToBoard(18, session.board.lastRow + 1, session.board.lastCol + 1);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void click(int row, int col) {
        QTest::mouseClick(window.client(), Qt::LeftButton, {}, window.client()->squareRect(row, col).center());
    }
    bool finish() { return waitUntil([this] { return !walk.walking(); }); }
    std::pair<int, int> player() const { return {session.playerRow, session.playerCol}; }
};

TEST(MouseWalk, AClickWalksAShortestPathOneUndoableStepAtATime) {
    MousePlay p;
    p.click(4, 5);  // round the wall: down the left, along row 1 or 2, down the right
    EXPECT_EQ(p.session.moves, 1) << "the first step at once, the others one by one";
    EXPECT_TRUE(p.walk.walking());
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(p.player(), (std::pair{4, 5}));
    // Up over the piece of trash is no way: it is walked round, never pushed.
    EXPECT_EQ(drawBoard(p.session), "XXXXXXXXX\nX       X\nX  T   CX\nX   X   X\nX   XMX X\nXXXXXXXXX");
    EXPECT_EQ(p.session.moves, 8);
    EXPECT_EQ(p.session.history.done(), 8u);
    onUndo(p.session, p.host);
    EXPECT_EQ(p.player(), (std::pair{3, 5}));
}

TEST(MouseWalk, AClickDuringAWalkStopsItThereAndStartsTheNewOne) {
    MousePlay p;
    p.click(4, 7);  // far away, round the wall
    ASSERT_EQ(p.session.moves, 1);
    const std::size_t rest = shortestWalk(p.session, 4, 1).size();
    p.click(4, 1);  // from wherever that first step led
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(p.player(), (std::pair{4, 1}));
    EXPECT_EQ(p.session.moves, 1 + static_cast<std::int32_t>(rest));
}

TEST(MouseWalk, AClickOnTrashNextToTheFigurePushesItAndOtherClicksDoNothing) {
    MousePlay p;
    p.click(2, 3);  // trash two squares away
    p.click(0, 0);  // a wall
    p.click(4, 4);  // a wall
    EXPECT_FALSE(p.walk.walking());
    EXPECT_EQ(p.session.moves, 0);
    p.click(2, 2);
    ASSERT_TRUE(p.finish());
    p.click(2, 3);  // next to the figure now: one push
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(drawBoard(p.session), "XXXXXXXXX\nX       X\nX  MT  CX\nX   X   X\nX   X X X\nXXXXXXXXX");
    EXPECT_EQ(p.session.moves, 2);

    p.click(2, 2);  // a step back leaves the piece two squares away again
    ASSERT_TRUE(p.finish());
    p.click(2, 4);
    EXPECT_FALSE(p.walk.walking());
    EXPECT_EQ(p.session.moves, 3);
    int row = 0, col = 0;
    const QRect board = p.window.client()->squareRect(0, 0).united(p.window.client()->squareRect(5, 8));
    EXPECT_FALSE(p.window.client()->squareAt(board.topRight() + QPoint(1, 0), row, col)) << "right of the board";
    EXPECT_FALSE(p.window.client()->squareAt(board.topLeft() - QPoint(0, 1), row, col)) << "above the board";
    EXPECT_TRUE(p.window.client()->squareAt(board.bottomLeft(), row, col));
    EXPECT_EQ((std::pair{row, col}), (std::pair{5, 0}));
}

// The real run: clicks, keys and menus go to the same commands, completion included.
TEST(MouseWalk, InTheGameClicksCleanUpALevelAndAKeyStopsAWalk) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {"XXXXXXX\nX.....X\nXM.T.CX\nX.....X\nXXXXXXX\n", kRoom});
    const int result = f.run([](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        BoardView& view = *w.client();
        auto click = [&view](int row, int col) {
            QTest::mouseClick(&view, Qt::LeftButton, {}, view.squareRect(row, col).center());
        };
        click(3, 5);  // a walk of five steps
        // The key stops it after its first step, and moves (whichever way that step went).
        QTest::keyClick(&w, Qt::Key_Right);
        QTest::qWait(4 * MouseWalk::kStepMs);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=2");
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=0");

        click(2, 2);
        ASSERT_TRUE(waitUntil([&w] { return w.windowTitle() == "Scrubbix - Level 1, Moves=1"; }));
        click(2, 3);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=2");
        bool dialogSeen = false;
        NextModalDialog enter([&dialogSeen](QWidget& dialog) {
            dialogSeen = dialog.property("windowId").toInt() == 200;
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        click(2, 4);  // onto the can
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 2") << "Enter went on to the next level";
        w.close();
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
