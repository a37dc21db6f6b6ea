/*
 * Drives the real program on the test display through the life of one edited level, reading its
 * progress from window titles, the clipboard and the saved file. Each step starts when the title
 * or window of the step before has shown, since the program runs as a process of its own and
 * nothing else tells that it is ready. The same nine moves finish the room twice, first as a test
 * play and then from the saved collection, so the room's layout, the proof's counts, the saved
 * text and both key lists have to change together.
 */
#include "shell/profile/QtProfileStore.h"
#include "formats/SettingsCodec.h"
#include "tests/shell/desktop/RealProgramRun.h"
#include "tests/support/RealWindow.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Waits until the window's title holds `part`; whether it did.
bool waitForTitlePart(const QString& display, xcb_window_t window, const QString& part, int tenths = 150) {
    // Looks first and sleeps after, so a title already there costs no wait; 150 rounds of 100 ms
    // give up after some 15 seconds.
    for (int i = 0; i < tenths; ++i) {
        if (windowTitle(display, window).contains(part)) return true;
        QThread::msleep(100);
    }
    return false;
}

void keys(const QString& display, xcb_window_t window, const QStringList& names) {
    for (const QString& k : names) pressKey(display, window, k);
}

QStringList times(int n, const QString& key) { return QStringList(n, key); }

// Asks the clipboard's owner through xclip, so the game must still be running when this is called.
// The result is empty when nothing could be read, and the caller tries again.
QString clipboard(const QString& display) {
    QProcess xclip;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    xclip.setProcessEnvironment(env);
    xclip.start("xclip", {"-o", "-selection", "clipboard"});
    xclip.waitForFinished(5000);
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// The level the editor opens: a tall room, so the middle of the window lies on one of its lower rows.
std::string tallRoom() {
    // Row 1 holds M in column 1, T in column 3 and C in column 5, counted from 0. With the 12 open
    // rows and both walls the room has 15 rows, 0 to 14.
    std::string level = "XXXXXXXXXXXX\nXM.T.C.....X\n";
    for (int i = 0; i < 12; ++i) level += "X..........X\n";
    return level + "XXXXXXXXXXXX\n";
}

// The whole road of a level maker: the editor opened from the level in play, a wall drawn across
// the room with the mouse, a second piece and can laid with the keys, the solver's proof waited
// for, the room test-played to its end, saved into a new collection, and that collection opened
// and played.
TEST(RealProgramEditor, DrawsTestPlaysSavesAndPlaysALevel) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    ASSERT_EQ(QProcess::execute("sh", {"-c", "command -v xclip >/dev/null"}), 0) << "xclip is missing";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir dir;
    writeLevels(dir.file("scrubbix.dat"), {tallRoom()});
    copyShippedHelp(dir);
    {
        // The path lies under the XDG_CONFIG_HOME that startGame sets. The block ends the store
        // before the program starts and reads its settings.
        QtProfileStore profile(QString::fromStdString(dir.file("home/.config/Scrubbix/Scrubbix.ini")));
        Settings settings;
        settings.tileSize = 18;
        writeSettings(profile, 0, settings);
    }
    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display));
    ASSERT_TRUE(game->waitForStarted(20000));
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    ASSERT_NE(main, 0u) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();

    pressKey(display, main, "ctrl+e");
    ASSERT_TRUE(waitForTitlePart(display, main, "Level Editor - Proven solvable")) << windowTitle(display, main).toStdString();

    // A wall across the room: pressed in the middle of the window, dragged out to both sides.
    const QRect r = windowRect(display, main);
    const QString w = QString::number(main);
    auto to = [&](int x, int y) { xdotool(display, {"mousemove", "--window", w, QString::number(x), QString::number(y)}); };
    to(r.width() / 2, r.height() / 2);
    xdotool(display, {"mousedown", "1"});
    // Steps of 9 pixels are half a tile of 18, so the pointer does not jump over a column on its
    // way to either side.
    for (int x = r.width() / 2; x > 2; x -= 9) to(x, r.height() / 2);
    for (int x = 2; x < r.width() - 2; x += 9) to(x, r.height() / 2);
    xdotool(display, {"mouseup", "1"});
    pressKey(display, main, "ctrl+c");
    QString room;
    // The top wall alone satisfies this search, so the loop waits for the copied text to arrive
    // and tells nothing yet about the drawn wall.
    for (int i = 0; i < 50 && !room.contains("############"); ++i) {
        QThread::msleep(100);
        room = clipboard(display);
    }
    const QStringList rows = room.split('\n', Qt::SkipEmptyParts);
    const auto wallRow = rows.indexOf("############", 2) - 1;  // after the title and the top wall
    // Row 2 must stay open for the walk round to the second piece, so the wall may lie in row 3 at
    // the highest. With no wall drawn the search would find the bottom wall, row 14, which the
    // next check turns down.
    ASSERT_GE(wallRow, 3) << room.toStdString();
    ASSERT_LT(wallRow, 14) << room.toStdString();

    // By keys: the cursor to row 1, column 8; trash there, a can beside it.
    keys(display, main, times(20, "Up") + QStringList{"Down"} + times(20, "Right") + times(3, "Left"));
    // Twenty presses run the cursor against the edge wherever it stood; from column 11, three to
    // the left make column 8. The trash goes there and the can into column 9.
    keys(display, main, {"t", "space", "Right", "c", "space"});
    // The counts belong in the awaited text: the room was already proven solvable before the edit,
    // and the shorter text could match that older proof.
    ASSERT_TRUE(waitForTitlePart(display, main, "Proven solvable: 9 moves, 3 pushes (optimal).")) << windowTitle(display, main).toStdString();

    pressKey(display, main, "ctrl+t");
    ASSERT_TRUE(waitForTitlePart(display, main, "Edited level")) << windowTitle(display, main).toStdString();
    // Three steps right push the first piece from column 3 to its can in column 5, two pushes.
    // Then down, three right along row 2 and up to column 7, and the last step pushes the second
    // piece from 8 to 9: nine moves, three pushes.
    keys(display, main, {"Right", "Right", "Right", "Down", "Right", "Right", "Right", "Up", "Right"});
    const xcb_window_t done = waitForWindow(display, "^You Did It!$");
    ASSERT_NE(done, 0u) << windowTitle(display, main).toStdString();
    pressKey(display, done, "Escape");
    // The box has to be gone before the next keys are sent to the main window.
    for (int i = 0; i < 50 && !xdotool(display, {"search", "--onlyvisible", "--name", "^You Did It!$"}).isEmpty(); ++i)
        QThread::msleep(100);

    pressKey(display, main, "ctrl+e");
    ASSERT_TRUE(waitForTitlePart(display, main, "Level Editor")) << windowTitle(display, main).toStdString();
    pressKey(display, main, "ctrl+s");
    const xcb_window_t ask = waitForWindow(display, "^Save Level$");
    ASSERT_NE(ask, 0u);
    xdotool(display, {"windowfocus", "--sync", QString::number(ask)});
    xdotool(display, {"type", "--delay", "20", "Two Rooms"});
    xdotool(display, {"key", "Return"});
    // The title and the file are asked for in two windows of the same name, so the first needs
    // time to close or the next search could find it again.
    QThread::msleep(500);
    const xcb_window_t file = waitForWindow(display, "^Save Level$");
    ASSERT_NE(file, 0u);
    const std::string path = dir.file("Mine.sok");
    xdotool(display, {"windowfocus", "--sync", QString::number(file)});
    xdotool(display, {"type", "--delay", "20", QString::fromStdString(path)});
    xdotool(display, {"key", "Return"});
    for (int i = 0; i < 50 && !std::filesystem::exists(path); ++i) QThread::msleep(100);
    std::ifstream in(path);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Columns 3 and 5 hold the first pair, 8 and 9 the pair laid by keys.
    EXPECT_TRUE(saved.starts_with("Title: Two Rooms\n############\n#@ $ .  $. #\n")) << saved;

    pressKey(display, main, "ctrl+o");
    const xcb_window_t open = waitForWindow(display, "^Open$");
    ASSERT_NE(open, 0u) << windowTitle(display, main).toStdString();
    xdotool(display, {"windowfocus", "--sync", QString::number(open)});
    xdotool(display, {"type", "--delay", "20", QString::fromStdString(path)});
    xdotool(display, {"key", "Return"});
    ASSERT_TRUE(waitForTitlePart(display, main, "Mine.sok")) << windowTitle(display, main).toStdString();
    keys(display, main, {"Right", "Right", "Right", "Down", "Right", "Right", "Right", "Up", "Right"});
    const xcb_window_t again = waitForWindow(display, "^You Did It!$");
    ASSERT_NE(again, 0u) << windowTitle(display, main).toStdString();
    pressKey(display, again, "Escape");
    QThread::msleep(300);
    pressKey(display, main, "ctrl+q");
    ASSERT_TRUE(game->waitForFinished(20000));
    EXPECT_EQ(game->exitCode(), 0) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();
}

}  // namespace
