#include "tests/support/AppFakes.h"
#include "tests/shell/dialogs/ModalDriver.h"

#include "shell/window/CommandIds.h"
#include "shell/view/BoardView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kLevel =
    "XXXXXXX\n"
    "X.....X\n"
    "X.MT.CX\n"
    "X.....X\n"
    "XXXXXXX\n";

// The items of the choice menus that show a mark, in the menu's order.
std::vector<std::uint16_t> marked(MainWindow& w) {
    std::vector<std::uint16_t> ids;
    for (std::uint16_t id : {CMD_SIZE_VGA, CMD_SIZE_SVGA, CMD_SIZE_XGA, CMD_SIZE_CUSTOM, CMD_SIZE_FIT, CMD_STATUS_BAR,
                             CMD_FULL_SCREEN, CMD_SPEED_SLOW, CMD_SPEED_NORMAL, CMD_SPEED_FAST, CMD_SPEED_INSTANT}) {
        if (w.menuAction(id)->isChecked()) ids.push_back(id);
    }
    return ids;
}

using Ids = std::vector<std::uint16_t>;

// Each choice menu marks the one choice in force, from the first start and after every choice,
// also when a dialog that would change it is cancelled; the choices are kept for the next start.
TEST(WindowCommands, EveryChoiceMenuMarksTheChoiceInForce) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
    f.profile.set("Bitmap Size", 26);
    f.run([&](MainWindow& w) {
        EXPECT_EQ(marked(w), (Ids{CMD_SIZE_SVGA, CMD_STATUS_BAR, CMD_SPEED_NORMAL}));
        w.menuAction(CMD_SIZE_XGA)->trigger();
        EXPECT_EQ(marked(w), (Ids{CMD_SIZE_XGA, CMD_STATUS_BAR, CMD_SPEED_NORMAL}));
        whileOpen([&] { w.menuAction(CMD_SIZE_CUSTOM)->trigger(); return 0; },
                  [](TemplateDialog& d) { QTest::mouseClick(d.controlAs<QPushButton>(DID_CANCEL), Qt::LeftButton); });
        EXPECT_EQ(marked(w), (Ids{CMD_SIZE_XGA, CMD_STATUS_BAR, CMD_SPEED_NORMAL})) << "cancelled: the mark stays";
        w.menuAction(CMD_SIZE_FIT)->trigger();
        w.menuAction(CMD_SPEED_INSTANT)->trigger();
        EXPECT_EQ(marked(w), (Ids{CMD_SIZE_FIT, CMD_STATUS_BAR, CMD_SPEED_INSTANT}));
        EXPECT_FALSE(w.minimumSize() == w.maximumSize()) << "fitted: the player sizes the window";
        w.menuAction(CMD_SIZE_VGA)->trigger();
        w.menuAction(CMD_SPEED_SLOW)->trigger();
        EXPECT_EQ(marked(w), (Ids{CMD_SIZE_VGA, CMD_STATUS_BAR, CMD_SPEED_SLOW}));
        EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "a set size fixes the window again";
        EXPECT_EQ(w.client()->cellWidth(), 19);
        w.close();
    });
    EXPECT_EQ(f.profile.get("Bitmap Size"), 18);
    EXPECT_EQ(f.profile.get("Playback Speed"), 0);
    EXPECT_EQ(f.profile.get("Fit To Window").value_or(0), 0);
}

// Status Bar off gives back the window of the board alone; on, the bar tells the counts and what a
// copy did, until the next command.
TEST(WindowCommands, TheStatusBarTellsCountsAndFeedbackAndTurnsOff) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
    f.run([&](MainWindow& w) {
        QCoreApplication::processEvents();
        EXPECT_EQ(w.statusBarText(), "Level 1   Moves: 0   Pushes: 0   Best: none yet");
        const int withBar = w.height();
        const int bar = w.statusBar()->height();
        QTest::keyClick(&w, Qt::Key_Right);
        EXPECT_EQ(w.statusBarText(), "Level 1   Moves: 1   Pushes: 1   Best: none yet");
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=1") << "the title as ever";
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(w.statusBarText(), "Level 1   Moves: 1   Pushes: 1   Best: none yet\nLevel copied");
        EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
        QTest::keyClick(&w, Qt::Key_Left);
        EXPECT_EQ(w.statusBarText(), "Level 1   Moves: 2   Pushes: 1   Best: none yet") << "gone with the next command";
        QTest::keyClick(&w, Qt::Key_F9);
        EXPECT_EQ(w.statusBarText(), "Level 1   Moves: 2   Pushes: 1   Best: none yet\nPosition saved");

        w.menuAction(CMD_STATUS_BAR)->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.statusBar()->isVisible());
        EXPECT_EQ(w.height(), withBar - bar);
        EXPECT_FALSE(w.menuAction(CMD_STATUS_BAR)->isChecked());

        // Hidden, the bar is not kept up to date; shown again, it tells the position as it is.
        QTest::keyClick(&w, Qt::Key_Right);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=3");
        w.menuAction(CMD_STATUS_BAR)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.statusBarText(), "Level 1   Moves: 3   Pushes: 1   Best: none yet");
        EXPECT_EQ(w.height(), withBar);
        w.menuAction(CMD_STATUS_BAR)->trigger();
        w.close();
    });
    EXPECT_EQ(f.profile.get("Status Bar"), 0);
}

}  // namespace
