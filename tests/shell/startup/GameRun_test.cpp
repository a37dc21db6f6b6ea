/*
 * Runs the game from start to end on temporary folders and checks what a start finds, shows,
 * leaves open and stores. A GameRunFixture holds the files, settings and folders; its run hands
 * the window to the given function, which drives it with keys and ends the run by closing it, and
 * then returns the exit code. The fakes keep what happened: the presenter lists an alarm and its
 * box as separate calls, and the profile counts the writes of settings. A start that fails returns
 * 1 and leaves no window behind. The last two tests check the title text and the message sink on
 * their own, without a run.
 */
#include "tests/shell/startup/StartUpFixture.h"

#include "formats/TuneFile.h"
#include "shell/window/CommandIds.h"
#include "shell/window/ShellHost.h"
#include "shell/view/BoardView.h"
#include "tests/shell/dialogs/ModalDriver.h"
#include "tests/support/WalledRoom.h"

#include <QLabel>
#include <QStatusBar>
#include <QMenu>
#include <QBackingStore>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(StartUp, WithoutTheLevelDataFileShowsBothBoxesAndEndsWithOne) {
    GameRunFixture f;
    // Until the run names the application, the name is the program file's.
    QCoreApplication::setApplicationName("scrubbix");
    EXPECT_EQ(f.run(), 1);
    EXPECT_EQ(f.presenter.texts(),
              (Texts{"alarm", "Data file SCRUBBIX.DAT not found!", "alarm", "Initialization failed."}));
    // The boxes stand at the odd indexes 1 and 3, each after its alarm.
    EXPECT_EQ(f.presenter.calls[1].owner, nullptr) << "owned by the desktop";
    EXPECT_EQ(f.presenter.calls[1].caption, "Scrubbix");
    EXPECT_EQ(f.presenter.calls[3].caption, "Scrubbix");
    // A start that fails must leave the stored settings alone.
    EXPECT_EQ(f.profile.writes, 0);
    EXPECT_EQ(runningWindow(), nullptr);
}

TEST(StartUp, AScoreFileThatCannotBeCreatedEndsWithOne) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    fs::create_directory(f.dir.path() / "Scrubbix.SCO");  // neither opened nor created
    EXPECT_EQ(f.run(), 1);
    // Both boxes say where and why.
    const std::string why = (f.dir.path() / "Scrubbix.SCO").string() + ": Is a directory\n"
                            "$HOME and $XDG_DATA_HOME name no folder of the user";
    EXPECT_EQ(f.presenter.texts(), (Texts{"alarm", "Cannot open or create score file.\n" + why, "alarm",
                                          "Initialization failed.\n" + why}));
    EXPECT_EQ(f.profile.writes, 0);
    EXPECT_FALSE(fileIsOpen(f.dir.path() / "scrubbix.dat")) << "nothing stays open after a failed start";
}

TEST(StartUp, FindsOldUpperCaseFilesAndPrefersTheExactName) {
    GameRunFixture f;
    writeLevels(f.dir.file("SCRUBBIX.DAT"), {kLevelOne});
    // 100 zero bytes are 50 scores of two bytes, all zero.
    f.dir.write("scrubbix.sco", std::string(100, '\0'));
    int result = -1;
    result = f.run([](MainWindow& w) {
        settle(w);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1");
        w.close();
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(fs::exists(f.dir.path() / "Scrubbix.SCO")) << "the old score file serves";
}

TEST(StartUp, ADirectoryNamedLikeTheLevelDataFileIsAMissingFile) {
    GameRunFixture f;
    // A check for existence alone would take this directory for the file.
    fs::create_directory(f.dir.path() / "scrubbix.dat");
    EXPECT_EQ(f.run(), 1);
    EXPECT_EQ(f.presenter.texts(),
              (Texts{"alarm", "Data file SCRUBBIX.DAT not found!", "alarm", "Initialization failed."}));
    EXPECT_EQ(runningWindow(), nullptr);
}

TEST(StartUp, FifosNamedLikeTheTuneOrScoreFileNeitherHoldNorSwallowAnything) {
    GameRunFixture f;
    TempDir user;
    f.folders.user = user.path();
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    const fs::path tune = f.dir.path() / "scrubbix.$$a";
    ASSERT_EQ(::mkfifo(tune.c_str(), 0600), 0);
    // Opening a FIFO for reading waits for a writer, and bytes written into one are not kept as in
    // a file, so neither name may be used as it stands.
    ASSERT_EQ(::mkfifo(f.dir.file("Scrubbix.SCO").c_str(), 0600), 0);
    // Releases a start-up that waits on the tune FIFO, so the test ends and reports it.
    std::atomic<bool> started = false;
    std::thread watchdog([&] {
        // Looks every 10 ms, up to 500 times, so it steps in after about 5 seconds without a
        // window.
        for (int i = 0; i < 500 && !started; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (started) return;
        // Without O_NONBLOCK this open would itself wait for a reader. With it the call fails at
        // once if nobody reads; otherwise opening and closing lets the waiting reader go on to an
        // end of file.
        const int writer = ::open(tune.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    });
    const int result = f.run([&](MainWindow& w) {
        // Reached only with the window up; it tells the watchdog to leave the FIFO alone.
        started = true;
        settle(w);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1");
        w.close();
    });
    // The thread uses tune and started by reference, so it has to end before they go.
    watchdog.join();
    EXPECT_TRUE(started) << "start-up waited on the tune FIFO";
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(fs::is_regular_file(user.path() / "Scrubbix.SCO")) << "the scores go to the user's file";
}

TEST(StartUp, DataFilesFromTheSharedFoldersKeepTheScoresInTheUsersFolder) {
    GameRunFixture f;
    TempDir user, shared;
    // The scrubbix folder under user does not exist yet, so the run has to create it before the
    // score file.
    f.folders = {.user = user.path() / "scrubbix", .shared = {shared.path()}};
    writeLevels(shared.file("SCRUBBIX.DAT"), {kLevelOne});
    const int result = f.run([](MainWindow& w) {
        settle(w);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1");
        w.close();
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(fs::is_empty(f.dir.path())) << "the working directory is no game folder";
    EXPECT_FALSE(fs::exists(shared.path() / "Scrubbix.SCO"));
    EXPECT_TRUE(fs::is_regular_file(user.path() / "scrubbix" / "Scrubbix.SCO"));
}

TEST(StartUp, ALevelFileNamedOnTheCommandLineOpensOnceTheWindowIsUp) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    const std::string level = f.dir.write("Small.sbx", "3 4\nXXXX\nXMTC\nXXXX\n");
    f.startFile = level;
    EXPECT_EQ(f.run([&](MainWindow& w) {
        settle(w);
        EXPECT_EQ(w.windowTitle().toStdString(), "Scrubbix - " + level);
        // The presenter also holds boxes that have nothing to do with the file, such as the one
        // about help, so the check looks for this text alone.
        for (const std::string& text : f.presenter.texts()) EXPECT_NE(text, "Cannot open input file.");
        w.close();
    }), 0);

    GameRunFixture unreadable;
    writeLevels(unreadable.dir.file("scrubbix.dat"), {kLevelOne});
    unreadable.startFile = unreadable.dir.path() / "missing.sbx";
    EXPECT_EQ(unreadable.run([&](MainWindow& w) {
        settle(w);
        EXPECT_EQ(unreadable.presenter.texts().back(), "Cannot open level file missing.sbx: it cannot be found.")
            << "a box that names the file";
        EXPECT_EQ(unreadable.presenter.calls.back().owner, w.client());
        // A start file that cannot be opened does not end the run: level 1 shows instead.
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1");
        w.close();
    }), 0);
}

// A one-level collection named on the command line: a move counts in the title and the bar, and
// F2 counts from 0 again in both, with the bar shown or hidden and with sound on or off.
TEST(StartUp, RestartInAOneLevelCollectionCountsAgainFromZero) {
    struct Case {
        const char* name;
        int statusBar, sound;
    };
    const Case cases[] = {
        {"bar and sound", 1, 1}, {"bar, no sound", 1, 0}, {"no bar, sound", 0, 1}, {"neither", 0, 0}};
    for (const Case& c : cases) {
        GameRunFixture f;
        writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
        // The figure @ starts in the middle row with free squares above and below, so Down and Up
        // each count one move without touching the box $.
        const std::string level = f.dir.write("One.sok", "; Only\n#######\n#     #\n# @$ .#\n#     #\n#######\n");
        f.startFile = level;
        f.profile.set("Status Bar", c.statusBar);
        f.profile.set("Sound", c.sound);
        f.run([&](MainWindow& w) {
            settle(w);
            const std::string name = "Scrubbix - One.sok, Level 1: Only";
            EXPECT_EQ(w.windowTitle().toStdString(), name) << c.name;
            QTest::keyClick(&w, Qt::Key_Down);
            settle(w);
            EXPECT_EQ(w.windowTitle().toStdString(), name + ", Moves=1") << c.name;
            if (c.statusBar) {
                EXPECT_TRUE(w.statusBarText().contains("Moves: 1")) << c.name;
            }
            QTest::keyClick(&w, Qt::Key_F2);
            settle(w);
            EXPECT_EQ(w.windowTitle().toStdString(), name) << c.name << ": the restart counts from 0";
            if (c.statusBar) {
                EXPECT_TRUE(w.statusBarText().contains("Moves: 0")) << c.name;
            }
            // The title could be reset while the counter ran on, so the first move after the
            // restart has to show 1 and not 2.
            QTest::keyClick(&w, Qt::Key_Up);
            settle(w);
            EXPECT_EQ(w.windowTitle().toStdString(), name + ", Moves=1") << c.name;
            w.close();
        });
    }
}

// The status bar's counts change with every move, but its height does not: a move lays out
// neither the window nor the bar, which would cost more than the move and its squares together.
TEST(StartUp, AMoveLaysOutNeitherTheWindowNorTheStatusBar) {
    struct LayoutSpy : QObject {
        QObject* window = nullptr;
        QObject* bar = nullptr;
        int layouts = 0;
        // Only counts; returning false lets the event go on to its receiver.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::LayoutRequest && (watched == window || watched == bar)) ++layouts;
            return false;
        }
    };
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {"XXXXXXX\nX.....X\nX.M...X\nX...TCX\nXXXXXXX\n"});
    f.run([&](MainWindow& w) {
        settle(w);
        LayoutSpy spy;
        spy.window = &w;
        spy.bar = w.statusBar();
        // A filter on the application sees the events of all its widgets, so the spy compares each
        // receiver with the two it counts for.
        qApp->installEventFilter(&spy);
        // Right and Left in turn keep the figure on two free squares. Twelve moves take the count
        // past 9, where its text gets longer.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(&w, i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
            // Layout requests are posted events, so they have to be delivered here to be counted.
            QCoreApplication::processEvents();
        }
        qApp->removeEventFilter(&spy);
        EXPECT_TRUE(w.statusBarText().contains("Moves: 12")) << w.statusBarText().toStdString();
        EXPECT_EQ(spy.layouts, 0);
        w.close();
    });
}

TEST(StartUp, NormalRunWithoutTunesOrHelpLoadsTheStoredLevelAndShutsDownInOrder) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne, kLevelTwo});
    // The stored number counts from 0, so 1 is the second level.
    f.profile.set("Current Level", 1);
    f.profile.set("Sound", 1);
    // The command sets tiles of 32, and a cell is one pixel wider than its tile.
    f.startCommands = {CMD_SIZE_XGA};
    std::vector<std::string> openAtWrite;
    // Called at the settings writes; a name collected here means that the file was still open
    // then.
    f.profile.onWrite = [&](std::string_view) {
        for (const char* name : {"scrubbix.dat", "Scrubbix.SCO"})
            if (fileIsOpen(f.dir.path() / name)) openAtWrite.push_back(name);
    };

    const int result = f.run([&](MainWindow& w) {
        settle(w);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 2");
        EXPECT_EQ(w.client()->cellWidth(), 33) << "the start command 3300 ran";
        // No help library: the help manager's box, owned by the frame, with the alarm.
        EXPECT_EQ(f.presenter.texts(), (Texts{"alarm", "Failed to load help manager."}));
        // The check above does not stop the test when it fails, so the index is guarded.
        if (f.presenter.calls.size() == 2) {
            EXPECT_EQ(f.presenter.calls[1].owner, &w);
        }

        QMenu* help = pullDown(w, CMD_HELP_MENU);
        ASSERT_NE(help, nullptr);
        // The menu is not opened on screen, so the signal it would send is emitted by hand to
        // bring its entries up to date.
        emit help->aboutToShow();
        for (std::uint16_t id : {CMD_HELP_INDEX, CMD_GENERAL_HELP, CMD_USING_HELP})
            EXPECT_FALSE(w.menuAction(id)->isEnabled()) << id;
        EXPECT_TRUE(w.menuAction(CMD_PRODUCT_INFO)->isEnabled());

        QAction* sound = w.menuAction(CMD_SOUND);
        EXPECT_TRUE(sound->isChecked());
        // Switched off here, so the 0 expected after the run shows that the new value was saved
        // and not the 1 set before.
        sound->trigger();
        EXPECT_FALSE(sound->isChecked());

        activate(w);
        QTest::keyClick(&w, Qt::Key_Right);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 2, Moves=1");
        w.close();
    });

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(openAtWrite.empty()) << "settings are written after both files are closed";
    EXPECT_EQ(f.profile.writes, 4) << "the four settings, once";
    EXPECT_EQ(f.profile.get("Current Level"), 1);
    EXPECT_EQ(f.profile.get("Bitmap Size"), 32);
    EXPECT_EQ(f.profile.get("Sound"), 0);
    EXPECT_EQ(fs::file_size(f.dir.path() / "Scrubbix.SCO"), 100u) << "created with 50 zero scores";
    EXPECT_EQ(runningWindow(), nullptr) << "the window goes at the end of the run";
}

TEST(StartUp, AStepRepaintsOnlyTheSquaresOfItsUpdateRectangle) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    f.run([](MainWindow& w) {
        activate(w);
        const BoardView& view = *w.client();
        // The first paint must be over, or its squares would count towards the step.
        ASSERT_GT(view.squaresDrawn(), 0u);
        const std::uint64_t before = view.squaresDrawn();
        QTest::keyClick(&w, Qt::Key_Down);  // (2,2) to (3,2): the two squares, one column
        settle(w);
        // The rows from the exclusive top edge and the columns from the exclusive right edge:
        // rows 1..3 and columns 2..3.
        EXPECT_EQ(view.squaresDrawn() - before, 6u);
        w.close();
    });
}

TEST(StartUp, TheWindowOpensAtItsSizeWithOneCompletePaint) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    f.profile.set("Bitmap Size", 26);
    f.run([](MainWindow& w) {
        settle(w);
        const BoardView& view = *w.client();
        // A second paint, as a resize after the window is shown could cause, would raise this
        // count.
        EXPECT_EQ(view.paints(), 1u);
        EXPECT_EQ(view.squaresDrawn(), 5u * 7u) << "that one paint drew every square";
        EXPECT_EQ(view.cellWidth(), 27);
        w.close();
    });
}

TEST(StartUp, AHugeLevelGetsAWindowAndPaintsTheSizeOfTheScreen) {
    // A valid level of 2000 x 2000 squares, 96,000 pixels a side at 47.
    GameRunFixture f;
    // The figure stands at row 1990, column 10, far below the top left corner, so the board has to
    // be scrolled from the start to show it.
    writeLevels(f.dir.file("scrubbix.dat"), {walledRoom(2000, 2000, 1990, 10)});
    f.profile.set("Bitmap Size", 47);
    f.run([](MainWindow& w) {
        activate(w);
        const QRect available = w.screen()->availableGeometry();
        EXPECT_LE(w.frameGeometry().width(), available.width());
        EXPECT_LE(w.frameGeometry().height(), available.height());
        // What is painted and held follows the window: a screenful of squares, a window-sized store.
        const BoardView& view = *w.client();
        // A cell is 47 + 1 pixels, and two more each way allow for squares cut at the edges. A
        // screen of 1920 x 1080 gives (40 + 2) * (22 + 2) = 1008 squares, out of 4,000,000 in the
        // level.
        const std::uint64_t screenful = (available.width() / 48 + 2) * (available.height() / 48 + 2);
        EXPECT_LE(view.squaresDrawn(), screenful);
        ASSERT_NE(w.backingStore(), nullptr);
        EXPECT_LE(w.backingStore()->size().width(), available.width());
        EXPECT_LE(w.backingStore()->size().height(), available.height());

        // The window opens on the figure, and walking right keeps it in sight as the board scrolls.
        const QWidget* port = view.parentWidget();
        // The square is known in the board's coordinates; mapping it to the parent, which shows
        // only a part of this board, tells whether the whole square is visible.
        auto inSight = [&](int row, int col) {
            const QRect square = view.squareRect(row, col);
            return port->rect().contains(QRect(view.mapTo(port, square.topLeft()), square.size()));
        };
        EXPECT_TRUE(inSight(1990, 10));
        // From the first column to the last are 41 cells of 48 pixels, or 1968, more than a screen
        // 1920 wide can show, so there the board must scroll.
        for (int step = 0; step < 40; ++step) QTest::keyClick(&w, Qt::Key_Right);
        settle(w);
        // All 40 steps must have counted, or column 10 + 40 = 50 would be the wrong place to look.
        ASSERT_EQ(w.windowTitle(), "Scrubbix - Level 1, Moves=40");
        EXPECT_TRUE(inSight(1990, 50));
        w.close();
    });
}

TEST(StartUp, ASettingsFileThatIsNoFileIsToldOnceAtTheStart) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    // The same problem stands before and after the writes, so a box at the end would repeat the
    // first.
    f.profile.problemBeforeWrites = f.profile.problemAfterWrites = ProfileProblem::notAFile;
    Texts atStart;
    f.run([&](MainWindow& w) {
        settle(w);
        atStart = f.presenter.texts();
        w.close();
    });
    ASSERT_GE(atStart.size(), 2u);
    // Index 0 is the alarm and 1 its box; the size check above keeps the access valid.
    EXPECT_EQ(atStart[1], "The settings are kept for this run only:\n/config/Scrubbix.ini");
    EXPECT_EQ(f.presenter.texts(), atStart) << "nothing more at the end";
}

TEST(StartUp, SettingsThatCannotBeSavedAreToldOnceAtTheEnd) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    // Only the state after the writes has a problem, so there is nothing to tell about the
    // settings at the start.
    f.profile.problemAfterWrites = ProfileProblem::notWritten;
    Texts during;
    f.run([&](MainWindow& w) {
        settle(w);
        during = f.presenter.texts();
        w.close();
    });
    // Boxes from the start stay in the presenter's list, so the end must add exactly one alarm and
    // one box to them.
    Texts expected = during;
    expected.insert(expected.end(), {"alarm", "Cannot save the settings:\n/config/Scrubbix.ini"});
    EXPECT_EQ(f.presenter.texts(), expected);
}

// The window as the game sizes it for a level that is not square: 5 rows of 7 squares.
TEST(StartUp, TheWindowFitsALevelWiderThanHighTheRightWayRound) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    f.run([](MainWindow& w) {
        settle(w);
        const BoardView& view = *w.client();
        ASSERT_GT(view.cellWidth(), 0);
        // Swapped rows and columns would make the board 5 cells wide and 7 high, and fail both
        // this check and the one for a sixth row.
        EXPECT_GE(view.width(), 7 * view.cellWidth());
        EXPECT_GE(view.height(), 5 * view.cellHeight());
        EXPECT_LT(view.height(), 6 * view.cellHeight()) << "no room for a sixth row: a menu bar may widen, not heighten";
        w.close();
    });
}

TEST(Title, JoinsNameSeparatorAndStatusOrUntitled) {
    // The second argument stands in only when the status is empty.
    EXPECT_EQ(titleText("", "Untitled"), "Scrubbix - Untitled");
    EXPECT_EQ(titleText("Level 7", "Untitled"), "Scrubbix - Level 7");
    EXPECT_EQ(titleText("Level 7, Moves=12", "Untitled"), "Scrubbix - Level 7, Moves=12");
    EXPECT_EQ(titleText("/home/p/levels/ONE.SBX", "Untitled"), "Scrubbix - /home/p/levels/ONE.SBX");
}

TEST(Messages, UnknownNumberSoundsTheAlarmOnlyAndOwnersMapToTheWindows) {
    FakePresenter presenter;
    QtMessageSink sink(presenter);
    QWidget frame, client;
    sink.setWindows(&frame, &client);
    // The number 9999 has no text, so only the alarm sounds, although the last argument is false.
    sink.showMessage(MessageOwner::client, 9999, false);
    sink.showMessage(MessageOwner::client, 13, false);
    sink.showMessage(MessageOwner::frame, 10, true);
    sink.showMessage(MessageOwner::desktop, 1, true);
    // The first alarm is that of 9999. Number 13 comes with false and adds just its box, while 10
    // and 1 come with true and add an alarm each, so the boxes are at 1, 3 and 5.
    ASSERT_EQ(presenter.texts(), (Texts{"alarm", "Failed to display help panel.", "alarm",
                                        "Failed to load help manager.", "alarm", "Initialization failed."}));
    EXPECT_EQ(presenter.calls[1].owner, &client);
    EXPECT_EQ(presenter.calls[3].owner, &frame);
    EXPECT_EQ(presenter.calls[5].owner, nullptr);
}

}  // namespace
