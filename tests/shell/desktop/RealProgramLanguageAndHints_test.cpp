/*
 * Checks two things of the real program that show in its windows: which language its texts take,
 * and that help from hints and shown solutions leaves no best score. The first test starts the
 * program afresh for each row of a table and compares the titles of the scores window and of the
 * main window after one move. The second plays two shipped levels with help in a single run,
 * quits, and then reads the score file.
 */
#include "formats/LevelDataWriter.h"
#include "formats/SettingsCodec.h"
#include "shell/profile/QtProfileStore.h"
#include "tests/shell/desktop/RealProgramRun.h"
#include "tests/support/RealWindow.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QThread>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>


// The desktop's language, or --language, decides the texts; English is the tables' own, byte for byte.
TEST(RealProgram, ShowsTheDesktopsLanguageAndOtherwiseTheEnglishOfTheTables) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(testDisplay());
    const QString german = "Scrubbix - Level 1, Z\u00fcge=1", germanScores = "^Scrubbix-Bestenliste$";
    const QString english = "Scrubbix - Level 1, Moves=1", englishScores = "^Scrubbix High Scores$";
    // LANGUAGE outranks LANG, and --language outranks both, in either spelling. Settings are added
    // to the test's own environment, so the row with none expects English only as long as that
    // environment does not ask for German.
    const struct {
        QStringList environment;
        QStringList arguments;
        QString moved;
        QString scores;
    } runs[] = {
        {{"LANGUAGE=de"}, {}, german, germanScores},
        {{"LANG=de_DE.UTF-8"}, {}, german, germanScores},
        {{"LANGUAGE=en", "LANG=de_DE.UTF-8"}, {}, english, englishScores},
        {{"LANGUAGE=en"}, {}, english, englishScores},
        {{}, {}, english, englishScores},
        {{"LANGUAGE=de"}, {"--language", "en"}, english, englishScores},
        {{}, {"--language=de"}, german, germanScores},
    };
    const std::filesystem::path gameFolder = std::filesystem::path(SCRUBBIX_BINARY).parent_path();
    for (const auto& run : runs) {
        const std::string shown = (run.environment.join(' ') + " " + run.arguments.join(' ')).toStdString();
        TempDir dir;
        // Two free squares lie between M and T, so the one step to the right pushes nothing and
        // cannot finish the level before its title is read.
        writeLevels(dir.file("scrubbix.dat"), {"XXXXXXX\nXM..TCX\nXXXXXXX\n"});
        // copy_file throws when the build lacks one of these, so a missing translation ends the
        // test here and not as a puzzling English title.
        for (const char* name : {"Scrubbix.HLP", "Scrubbix.de.HLP", "scrubbix_de.qm"})
            std::filesystem::copy_file(gameFolder / name, dir.path() / name);
        std::unique_ptr<QProcess> game(
            startGame(dir, "xcb", display, run.arguments + QStringList{"--command", "4500"}, run.environment));
        ASSERT_TRUE(game->waitForStarted(20000));
        // No key is pressed to bring up the scores window; it is expected from the start
        // arguments.
        const xcb_window_t scores = waitForWindow(display, run.scores);
        EXPECT_NE(scores, 0u) << shown;
        if (scores != 0) pressKey(display, scores, "Return");
        // The title of an unmoved level is the same in both languages, so one pattern serves all
        // the runs.
        const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
        ASSERT_NE(main, 0u) << shown;
        pressKey(display, main, "Right");
        EXPECT_TRUE(waitForTitle(display, main, run.moved)) << shown << ": " << windowTitle(display, main).toStdString();
        // Windows are found by title on a shared display, so this run's program must be gone
        // before the next one starts.
        ASSERT_TRUE(closeAndWait(display, main, *game)) << shown;
    }
}

namespace {

// Ctrl+H until the figure has moved: the first press shows the hint once its search is done,
// the next makes it. A press while the search still runs starts it again, so it is pressed
// again after a wait rather than once.
bool takeHint(const QString& display, xcb_window_t main, const QString& titleAfter) {
    // Twenty presses with about two seconds of looking after each give up after some 40 seconds.
    // The title is compared whole, so a hint that ends on another count of moves is a failure too.
    for (int press = 0; press < 20; ++press) {
        pressKey(display, main, "ctrl+h");
        for (int i = 0; i < 20; ++i) {
            if (windowTitle(display, main) == titleAfter) return true;
            QThread::msleep(100);
        }
    }
    return false;
}

}  // namespace

TEST(RealProgram, TakesAHintOnLevelOneAndWatchesSolutionsToTheEndWithNoBestStored) {
    const char* xvfb = std::getenv("SCRUBBIX_XVFB_DISPLAY");
    if (!xvfb) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(xvfb);
    TempDir dir;
    const std::filesystem::path gameDir = std::filesystem::path(SCRUBBIX_BINARY).parent_path();
    for (const char* name : {"scrubbix.dat", "Scrubbix.HLP"}) std::filesystem::copy_file(gameDir / name, dir.path() / name);

    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display));
    ASSERT_TRUE(game->waitForStarted(20000));
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    ASSERT_NE(main, 0u) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();

    // Level 1's first push lies two steps away: the hint's walk and push are three moves.
    ASSERT_TRUE(takeHint(display, main, "Scrubbix - Level 1, Moves=3"));
    pressKey(display, main, "ctrl+l");  // the rest, played to the end
    xcb_window_t done = waitForWindow(display, "^You Did It!$");
    ASSERT_NE(done, 0u);
    // Return goes on to level 2, while Escape further down stays on the level just finished.
    // Waiting for the title after each keeps the next key from reaching a window not yet ready for
    // it.
    pressKey(display, done, "Return");
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 2"));

    pressKey(display, main, "ctrl+l");
    done = waitForWindow(display, "^You Did It!$");
    ASSERT_NE(done, 0u) << "level 2 shown to its end";
    pressKey(display, done, "Escape");
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 2"));

    pressKey(display, main, "ctrl+q");
    ASSERT_TRUE(game->waitForFinished(20000));
    EXPECT_EQ(game->exitCode(), 0) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();
    // Read after the program has ended, so it can no longer be writing the file.
    std::ifstream scores(dir.file("Scrubbix.SCO"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(scores)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 100u);
    // The string is built by count because a literal of zero bytes would end at the first one.
    EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\0')) << "no best after help";
}
