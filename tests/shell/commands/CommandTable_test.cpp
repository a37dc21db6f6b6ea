/*
 * Sends command ids through dispatchCommand and compares what they did, written as one line of
 * text. Commands sets up a loaded session with the host, window, help and playback that a command
 * may use, and its run method gathers the traces: a dialog opened, then the host's calls in their
 * order, then the file dialog and the help panel. An empty trace means that none of these was
 * touched. Effects outside the trace, such as the facing, the sound setting and the closing of the
 * window, are checked directly.
 */
#include "game/LevelLoading.h"
#include "shell/commands/CommandTable.h"

#include "game/GameSession.h"
#include "game/Navigation.h"
#include "shell/window/CommandIds.h"
#include "shell/window/MainWindow.h"
#include "shell/help/HelpManager.h"
#include "shell/help/HelpWindow.h"
#include "game/MovePlayback.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/RecordingSpeaker.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

// The player stands in the open, so that every direction is a step.
const std::string kOpenLevel =
    "XXXXXXX\n"
    "X.....X\n"
    "X..M.TC\n"
    "X.....X\n"
    "XXXXXXX\n";
// Clean as it is loaded: a command that merely looks for a clean level reports it with moves=0.
const std::string kCleanLevel =
    "XXXX\n"
    "XMFX\n"
    "XXXX\n";

// A small help source with the four panels that the help commands in the table open: two found by
// their role, using and index, and two plain ones.
std::string helpLibrary() {
    std::string text = "@panel 100 Using\n@role using\nUsing.\n@panel 101 Index\n@role index\nIndex.\n";
    for (int panel : {2100, 2950}) text += "@panel " + std::to_string(panel) + " P\nText.\n";
    return text;
}

// A session on the second of three levels with help set up, and each command's traces: the host's
// calls, the modal dialog it opened (closed again at once), the file dialog, the help panel.
struct Commands {
    TempDir dir;
    GameSession session;
    LevelDataFixture file = LevelDataFixture::fromDrawings({kOpenLevel, kOpenLevel, kCleanLevel});
    FakeHost host{session};
    FakeTextLevelHost textHost;
    FakeMessages messages;
    HelpManager help{messages};
    MainWindow window{session};
    RecordingSpeaker speaker;
    FakeClock clock;
    MovePlayback playback{session, host, clock};
    // Built from the members above, so it is declared after them.
    CommandContext context{.session = session, .host = host, .textHost = textHost, .help = help,
                           .window = window, .speaker = speaker, .playback = playback};

    // Levels count from 0 here and from 1 in the titles. The default 1 is the title's Level 2,
    // with a neighbour on both sides for the commands that go one level on or back.
    explicit Commands(std::uint16_t level = 1) {
        session.levelDataFile = file.file();
        session.level = level;
        loadLevel(session, host);
        savePosition(session, host);
        setSoundCheck(context);
        help.setupHelp(&window, dir.write("Scrubbix.HLP", helpLibrary()));
        // Drops the calls made while setting up, so that the first trace holds just what its
        // command did.
        host.take();
    }

    std::string run(std::uint16_t id) {
        std::string trace;
        auto add = [&trace](const std::string& what) { trace += (trace.empty() ? "" : "; ") + what; };
        // A command with a modal dialog does not return until the dialog is closed, so the timer
        // is queued first and does its work from inside the dialog's loop.
        QTimer::singleShot(0, [&add] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                add("dialog " + dialog->property("windowId").toString().toStdString());
                dialog->done(1);
            }
        });
        dispatchCommand(context, id);
        // Without a dialog the timer is still pending. It fires here and finds nothing to close,
        // while `add` and `trace`, which it uses by reference, still exist.
        QCoreApplication::processEvents();
        for (const std::string& call : host.take()) add(call);
        // The file dialogs and the visible panel are not reset by run, so on the same object they
        // would show up in the next trace as well.
        if (!textHost.dialogs.empty()) add("open-file dialog");
        if (HelpWindow* w = help.window(); w && w->isVisible()) add("panel " + std::to_string(w->currentPanel()));
        return trace;
    }
};

TEST(DispatchCommand, EachIdRunsItsRowOfTheTable) {
    struct Case {
        std::uint16_t id;
        std::string trace;
    };
    // A step names the square left, the title and the square entered: 2300 takes the figure from
    // row 2, column 3 to column 4, which gives "square 2,3", the title with Moves=1, then "square
    // 2,4".
    const Case cases[] = {
        {1200, "open-file dialog"},
        {2100, "square 2,3; title Level 2, Moves=1; square 1,3"},
        {2200, "square 2,3; title Level 2, Moves=1; square 3,3"},
        {2300, "square 2,3; title Level 2, Moves=1; square 2,4"},
        {2400, "square 2,3; title Level 2, Moves=1; square 2,2"},
        {3100, "fit 18"},
        {3200, "fit 26"},
        {3300, "fit 32"},
        {3400, "dialog 300"},
        {4100, "selectLevel"},
        {4200, "title Level 3; fit 18"},
        {4300, "title Level 1; fit 18"},
        {4400, "title Level 2; fit 18"},
        {4500, "dialog 500"},
        {4600, "beep 1000 50; beep 1500 50"},
        {4700, "beep 1500 50; beep 1000 50; fit 18; title Level 2, Moves=0"},
        {5020, ""},
        {5100, "dialog 400"},
        {9100, "panel 100"},
        {9200, "panel 2100"},
        {9300, "panel 2950"},
        {9400, "panel 101"},
        {9500, "dialog 1001"},
        {4000, ""},   // a pull-down's id is no command
        {7777, ""},   // nor is an id of no table: the level is not clean, so nothing happens
    };
    for (const Case& c : cases) {
        // Set up anew for each row, so that moves, level changes and open panels of one command do
        // not reach the next.
        Commands f;
        EXPECT_EQ(f.run(c.id), c.trace) << c.id;
    }
}

TEST(DispatchCommand, DirectionsTurnTheFigureAndOtherIdsOnlyCheckForACleanLevel) {
    const std::pair<std::uint16_t, std::uint16_t> kFacings[] = {
        {2100, FACING_UP}, {2200, FACING_DOWN}, {2300, FACING_RIGHT}, {2400, FACING_LEFT}};
    for (auto [id, facing] : kFacings) {
        Commands f;
        f.run(id);
        EXPECT_EQ(f.session.facing, facing) << id;
    }
    Commands clean(2);
    EXPECT_TRUE(clean.run(7777).starts_with("levelComplete moves=0")) << "the clean level is noticed";
    EXPECT_EQ(clean.session.facing, FACING_LEFT);
}

TEST(DispatchCommand, UndoRedoAndQuit) {
    Commands f;
    EXPECT_EQ(f.run(CMD_UNDO), "") << "nothing to undo yet";
    EXPECT_EQ(f.run(CMD_REDO), "") << "nothing to redo yet";
    f.run(2300);
    EXPECT_EQ(f.run(CMD_UNDO), "square 2,4; square 2,3; title Level 2, Moves=0");
    // Redo leaves the same trace as the step itself, whereas undo names both squares before the
    // title.
    EXPECT_EQ(f.run(CMD_REDO), "square 2,3; title Level 2, Moves=1; square 2,4");
    EXPECT_EQ(f.session.facing, FACING_RIGHT);

    // Shown first, so that the check for a hidden window at the end means something.
    f.window.show();
    bool closed = false;
    QObject::connect(&f.window, &MainWindow::closeRequested, [&closed] { closed = true; });
    EXPECT_EQ(f.run(CMD_QUIT), "");
    EXPECT_TRUE(closed) << "Quit closes the window as its close button does";
    EXPECT_FALSE(f.window.isVisible());
}

TEST(ToggleSound, TheCheckMarkFollowsTheSettingNotItsOwnFormerState) {
    Commands f;
    QAction* sound = f.window.menuAction(5020);
    ASSERT_TRUE(sound->isChecked());
    f.run(5020);
    EXPECT_EQ(f.session.settings.soundOn, 0);
    EXPECT_FALSE(sound->isChecked());
    // A mark out of step with the setting is put right by the next toggle.
    f.session.settings.soundOn = 7;
    f.run(5020);
    // 7 counts as on, so the toggle gives 0. The mark was already off and stays off, where a mark
    // that simply flipped would now be on.
    EXPECT_EQ(f.session.settings.soundOn, 0);
    EXPECT_FALSE(sound->isChecked());
    f.run(5020);
    // From 0 the setting becomes 1; the former 7 is not brought back.
    EXPECT_EQ(f.session.settings.soundOn, 1);
    EXPECT_TRUE(sound->isChecked());
}

}  // namespace
