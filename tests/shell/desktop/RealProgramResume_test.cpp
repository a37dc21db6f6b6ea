/*
 * Starts the program twice on the same folders to show that an opened collection outlives a
 * restart. The first run picks the second level from the list, makes one move and quits; the
 * second is given no file and must come up at that level with the move still there to undo. Both
 * runs need the same data home, and the first must have ended before the second starts.
 */
#include "formats/LevelDataWriter.h"
#include "tests/shell/desktop/RealProgramRun.h"
#include "tests/support/RealWindow.h"
#include "tests/support/TempDir.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// The data folder of the run's home: where the resume file lives.
QStringList dataHomeOf(const TempDir& dir) { return {"XDG_DATA_HOME=" + QString::fromStdString(dir.file("home/.local/share"))}; }

TEST(RealProgram, ACollectionComesBackAfterARestartAtItsLevelWithItsMoves) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir dir;
    // A start that resumed nothing would show this level under the title of a plain Level 1, which
    // the second run's pattern does not match.
    writeLevels(dir.file("scrubbix.dat"), {"XXXXX\nXMTCX\nXXXXX\n"});
    // Without its help library the game would open with a box about it.
    ASSERT_TRUE(copyShippedHelp(dir));
    // In Middle the piece has three squares to go, so one step right leaves the level unfinished;
    // in Near the same step would complete it.
    const std::string collection = dir.write("three.xsb",
                                             "Title: Near\n#####\n#@$.#\n#####\n\n"
                                             "; Middle\n#######\n#@$  .#\n#######\n\n"
                                             "; Far\n########\n#@$   .#\n########\n");
    {
        std::unique_ptr<QProcess> game(startGame(dir, "xcb", display, {QString::fromStdString(collection)}, dataHomeOf(dir)));
        ASSERT_TRUE(game->waitForStarted(20000));
        const xcb_window_t list = waitForWindow(display, "^three.xsb$");
        ASSERT_NE(list, 0u) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString() << " windows: "
                            << xdotool(display, {"search", "--name", ".", "getwindowname", "%@"}).toStdString();
        pressKey(display, list, "Down");
        pressKey(display, list, "Return");
        const xcb_window_t main = waitForWindow(display, "^Scrubbix - three.xsb, Level 2: Middle$");
        ASSERT_NE(main, 0u);
        pressKey(display, main, "Right");
        ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - three.xsb, Level 2: Middle, Moves=1"));
        pressKey(display, main, "ctrl+q");  // Quit no longer forgets the collection
        ASSERT_TRUE(game->waitForFinished(20000));
        EXPECT_EQ(game->exitCode(), 0);
    }
    // The next start names no file: the collection opens at its level, the move made and undoable.
    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display, {}, dataHomeOf(dir)));
    ASSERT_TRUE(game->waitForStarted(20000));
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - three.xsb, Level 2: Middle, Moves=1$");
    ASSERT_NE(main, 0u) << "windows: " << xdotool(display, {"search", "--name", ".", "getwindowname", "%@"}).toStdString();
    pressKey(display, main, "ctrl+z");
    // Moves=0 tells an undone move from a level freshly opened, whose title carries no count.
    EXPECT_TRUE(waitForTitle(display, main, "Scrubbix - three.xsb, Level 2: Middle, Moves=0"));
    ASSERT_TRUE(closeAndWait(display, main, *game));
    EXPECT_EQ(game->exitCode(), 0);
}

}  // namespace
