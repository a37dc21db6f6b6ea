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


namespace {

TEST(RealProgram, StartUpBoxesSayScrubbixAndStandInTheMiddleOfTheScreen) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir dir;  // no level data file: two boxes, then the end
    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display));
    ASSERT_TRUE(game->waitForStarted(20000));
    const QSize screen = displaySize(display);
    for (const char* text : {"Data file SCRUBBIX.DAT not found!", "Initialization failed."}) {
        const xcb_window_t box = waitForWindow(display, "^Scrubbix$");
        ASSERT_NE(box, 0u) << text << ": windows " << xdotool(display, {"search", "--name", "."}).toStdString();
        const QRect r = windowRect(display, box);
        EXPECT_LE(std::abs(r.center().x() - screen.width() / 2), 2) << text;
        EXPECT_LE(std::abs(r.center().y() - screen.height() / 2), 2) << text;
        pressKey(display, box, "Return");
        for (int i = 0; i < 50 && xdotool(display, {"search", "--onlyvisible", "--name", "^Scrubbix$"}).contains(QString::number(box)); ++i)
            QThread::msleep(100);
    }
    ASSERT_TRUE(game->waitForFinished(20000));
    EXPECT_EQ(game->exitCode(), 1);
}

TEST(RealProgram, HelpOpensBesideTheGameAndAltReachesTheMenuBar) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir dir;
    writeLevels(dir.file("scrubbix.dat"), {"XXXXXXX\nXM..TCX\nXXXXXXX\n"});
    ASSERT_TRUE(copyShippedHelp(dir));

    // General help asked for at once, before the game window is on the screen.
    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display, {"--command", "9200"}));
    ASSERT_TRUE(game->waitForStarted(20000));
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    const xcb_window_t helpWindow = waitForWindow(display, "^Scrubbix Help$");
    ASSERT_NE(main, 0u);
    ASSERT_NE(helpWindow, 0u);
    // The game window fits itself to the level after it is first shown; help follows it there.
    const QSize screen = displaySize(display);
    QRect gameRect, helpRect;
    auto placedAsExpected = [&] {
        gameRect = windowRect(display, main);
        helpRect = windowRect(display, helpWindow);
        if (gameRect.right() + helpRect.width() < screen.width())
            return helpRect.left() == gameRect.right() + 1 && helpRect.top() == gameRect.top();
        if (gameRect.left() >= helpRect.width())
            return helpRect.right() == gameRect.left() - 1 && helpRect.top() == gameRect.top();
        return (helpRect.center() - gameRect.center()).manhattanLength() <= 2;
    };
    bool placed = false;
    for (int i = 0; i < 50 && !(placed = placedAsExpected()); ++i) QThread::msleep(100);
    EXPECT_TRUE(placed) << "game (" << gameRect.x() << "," << gameRect.y() << " " << gameRect.width() << "x"
                        << gameRect.height() << "), help (" << helpRect.x() << "," << helpRect.y() << " "
                        << helpRect.width() << "x" << helpRect.height() << ") on " << screen.width() << "x"
                        << screen.height();
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(helpRect));

    // Alt alone: the arrows go along the menu bar, and the figure stays.
    pressKey(display, main, "alt");
    pressKey(display, main, "Right");
    QThread::msleep(300);
    EXPECT_EQ(windowTitle(display, main), "Scrubbix - Level 1");
    pressKey(display, main, "Escape");
    pressKey(display, main, "Right");
    for (int i = 0; i < 50 && windowTitle(display, main) != "Scrubbix - Level 1, Moves=1"; ++i) QThread::msleep(100);
    EXPECT_EQ(windowTitle(display, main), "Scrubbix - Level 1, Moves=1");

    ASSERT_TRUE(closeAndWait(display, main, *game));
    EXPECT_EQ(game->exitCode(), 0);
}

// A left click on square (row, col) of a board with `rows` rows at the tile size of 18:
// squares of 19 pixels, the board's bottom row on the window's bottom edge (no frame without a
// window manager).
void clickSquare(const QString& display, xcb_window_t window, int rows, int row, int col) {
    const QString geometry = xdotool(display, {"getwindowgeometry", "--shell", QString::number(window)});
    int height = 0;
    for (const QString& line : geometry.split('\n'))
        if (line.startsWith("HEIGHT=")) height = line.mid(7).toInt();
    constexpr int kPitch = 19;
    const int x = col * kPitch + kPitch / 2;
    const int y = height - (rows - 1 - row) * kPitch - kPitch / 2;
    xdotool(display, {"mousemove", "--window", QString::number(window), QString::number(x), QString::number(y),
                      "click", "1"});
}

TEST(RealProgram, WithoutADisplayEndsWithOneAndOneLineOfExplanation) {
    TempDir dir;
    std::unique_ptr<QProcess> game(startGame(dir, "xcb", ":4711"));
    ASSERT_TRUE(game->waitForFinished(20000));
    EXPECT_EQ(game->exitStatus(), QProcess::NormalExit) << "no crash, no core";
    EXPECT_EQ(game->exitCode(), 1);
    const QString err = QString::fromLocal8Bit(game->readAllStandardError());
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("no display")) << err.toStdString();
}

TEST(RealProgram, AnUnknownOptionIsToldAsSuchEvenWithoutADisplay) {
    TempDir dir;
    std::unique_ptr<QProcess> game(startGame(dir, "xcb", ":4711", {"--bogus"}));
    ASSERT_TRUE(game->waitForFinished(20000));
    EXPECT_EQ(game->exitCode(), 1);
    const QString err = QString::fromLocal8Bit(game->readAllStandardError());
    EXPECT_TRUE(err.startsWith("scrubbix: unknown option '--bogus'\n")) << err.toStdString();
    EXPECT_FALSE(err.contains("no display")) << err.toStdString();
}

TEST(RealProgram, PlaysALevelWithRealKeysAndSavesOnClose) {
    const char* xvfb = std::getenv("SCRUBBIX_XVFB_DISPLAY");
    if (!xvfb) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(xvfb);
    TempDir dir;
    writeLevels(dir.file("scrubbix.dat"), {"XXXXX\nXMTCX\nXXXXX\n", "XXXXXX\nXM.TCX\nXXXXXX\n"});
    // The shipped help library, so that no box about missing help stands in the way.
    copyShippedHelp(dir);

    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display));
    ASSERT_TRUE(game->waitForStarted(20000));
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    ASSERT_NE(main, 0u) << "windows: " << xdotool(display, {"search", "--name", "."}).toStdString() << " "
                        << xdotool(display, {"search", "--name", "Scrubbix", "getwindowname", "%@"}).toStdString() << "\n"
                        << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();

    pressKey(display, main, "Right");  // the one push that cleans the level up
    const xcb_window_t done = waitForWindow(display, "^You Did It!$");
    ASSERT_NE(done, 0u);
    pressKey(display, done, "alt+n");  // "~Next Level"
    ASSERT_NE(waitForWindow(display, "^Scrubbix - Level 2$"), 0u);
    pressKey(display, main, "Right");
    for (int i = 0; i < 50 && windowTitle(display, main) != "Scrubbix - Level 2, Moves=1"; ++i) QThread::msleep(100);
    EXPECT_EQ(windowTitle(display, main), "Scrubbix - Level 2, Moves=1");

    ASSERT_TRUE(closeAndWait(display, main, *game));
    EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game->exitCode(), 0) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();

    std::ifstream scores(dir.file("Scrubbix.SCO"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(scores)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(bytes[0], 1) << "level 1 done in one move";
    EXPECT_EQ(bytes[2], 0);

    QtProfileStore profile(QString::fromStdString(dir.file("home/.config/Scrubbix/Scrubbix.ini")));
    std::uint16_t level = 99;
    Settings settings;
    readSettings(profile, level, settings);
    EXPECT_EQ(level, 1) << "the level in play is remembered";
}

// Level 1 as shipped: the figure, the piece three squares to its right and the can three beyond.
TEST(RealProgram, PlaysLevelOneWithTheMouseUndoesAndRedoesOpensALevelFileAndQuits) {
    const char* xvfb = std::getenv("SCRUBBIX_XVFB_DISPLAY");
    if (!xvfb) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(xvfb);
    TempDir dir;
    const std::filesystem::path gameDir = std::filesystem::path(SCRUBBIX_BINARY).parent_path();
    for (const char* name : {"scrubbix.dat", "Scrubbix.HLP", "Warmup.SBX"})
        std::filesystem::copy_file(gameDir / name, dir.path() / name);
    {
        // Tiles of 18 pixels whatever the screen would suggest, and no status bar under the board,
        // so that the clicks find their squares.
        QtProfileStore profile(QString::fromStdString(dir.file("home/.config/Scrubbix/Scrubbix.ini")));
        Settings settings;
        settings.tileSize = 18;
        settings.statusBar = false;
        writeSettings(profile, 0, settings);
        writeAddedSettings(profile, settings);
    }

    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display));
    ASSERT_TRUE(game->waitForStarted(20000));
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    ASSERT_NE(main, 0u) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();
    constexpr int kRows = 5;

    clickSquare(display, main, kRows, 2, 3);  // walks two squares, up to the piece
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 1, Moves=2"));
    clickSquare(display, main, kRows, 2, 4);  // the piece next to the figure: pushed
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 1, Moves=3"));
    clickSquare(display, main, kRows, 2, 5);  // and again: one push before the end
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 1, Moves=4")) << windowTitle(display, main).toStdString();
    pressKey(display, main, "ctrl+z");
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 1, Moves=3"));
    pressKey(display, main, "ctrl+y");
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 1, Moves=4")) << windowTitle(display, main).toStdString();
    clickSquare(display, main, kRows, 2, 6);  // onto the can
    const xcb_window_t done = waitForWindow(display, "^You Did It!$");
    ASSERT_NE(done, 0u);
    pressKey(display, done, "Return");  // Enter: "Next Level"
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 2"));

    pressKey(display, main, "ctrl+o");
    const xcb_window_t open = waitForWindow(display, "^Open$");
    ASSERT_NE(open, 0u);
    const QString level = QString::fromStdString((dir.path() / "Warmup.SBX").string());
    xdotool(display, {"windowfocus", "--sync", QString::number(open)});
    xdotool(display, {"type", "--delay", "20", level});
    xdotool(display, {"key", "Return"});
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - " + level));

    pressKey(display, main, "ctrl+q");
    ASSERT_TRUE(game->waitForFinished(20000));
    EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game->exitCode(), 0) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();

    std::ifstream scores(dir.file("Scrubbix.SCO"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(scores)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(bytes[0], 5) << "level 1 in the five moves of its shortest solution";
    QtProfileStore profile(QString::fromStdString(dir.file("home/.config/Scrubbix/Scrubbix.ini")));
    std::uint16_t levelIndex = 99;
    Settings settings;
    readSettings(profile, levelIndex, settings);
    EXPECT_EQ(levelIndex, 1) << "Quit wrote the settings";
}

TEST(RealProgram, PlaysACollectionGivenOnTheCommandLineFromItsList) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir dir;
    writeLevels(dir.file("scrubbix.dat"), {"XXXXX\nXMTCX\nXXXXX\n"});
    copyShippedHelp(dir);
    const std::string collection = dir.write("three.xsb",
                                             "Title: Near\n#####\n#@$.#\n#####\n\n"
                                             "; Middle\n######\n#@$ .#\n######\n\n"
                                             "; Far\n#######\n#@$  .#\n#######\n");
    // The records go to the test's own data folder.
    const QByteArray dataHome = QByteArray::fromStdString(dir.file("home/.local/share"));
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome);
    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display, {QString::fromStdString(collection)}));
    if (previousDataHome.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", previousDataHome);
    ASSERT_TRUE(game->waitForStarted(20000));

    const xcb_window_t list = waitForWindow(display, "^three.xsb$");
    ASSERT_NE(list, 0u) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();
    pressKey(display, list, "Down");
    pressKey(display, list, "Return");
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - three.xsb, Level 2: Middle$");
    ASSERT_NE(main, 0u) << "windows: " << xdotool(display, {"search", "--name", ".", "getwindowname", "%@"}).toStdString();

    pressKey(display, main, "Right");
    EXPECT_TRUE(waitForTitle(display, main, "Scrubbix - three.xsb, Level 2: Middle, Moves=1"));
    pressKey(display, main, "Right");  // the piece reaches its can
    const xcb_window_t done = waitForWindow(display, "^You Did It!$");
    ASSERT_NE(done, 0u);
    pressKey(display, done, "alt+n");  // "~Next Level": the collection's next level
    EXPECT_TRUE(waitForTitle(display, main, "Scrubbix - three.xsb, Level 3: Far"));

    ASSERT_TRUE(closeAndWait(display, main, *game));
    EXPECT_EQ(game->exitCode(), 0);

    // The record is the collection level's own; the built-in level 1 is still not completed.
    std::ifstream records(dir.file("home/.local/share/scrubbix/level-records"));
    std::string heading, record;
    std::getline(records, heading);
    std::getline(records, record);
    EXPECT_TRUE(record.ends_with(" 2 three.xsb 2: Middle")) << record;
    std::ifstream scores(dir.file("Scrubbix.SCO"), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(scores), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, std::vector<char>(100, 0));
}

// The test display's clipboard through xclip: with `input`, text put there for one paste (xclip
// stays behind to serve it once, then ends); without, what the clipboard holds.
QString xclip(const QString& display, const std::optional<QByteArray>& input = std::nullopt) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    tool.setProcessEnvironment(env);
    tool.start("xclip", input ? QStringList{"-selection", "clipboard", "-i", "-loops", "1"}
                              : QStringList{"-selection", "clipboard", "-o"});
    if (input) tool.write(*input);
    tool.closeWriteChannel();
    tool.waitForFinished(20000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Two games sharing one data folder complete their levels at about the same moment: the record
// file keeps both records.
TEST(RealProgram, TwoGamesAtOnceKeepEachOthersRecords) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir shared;
    const QString dataHome = QString::fromStdString(shared.file("data"));
    struct Player {
        TempDir dir;
        std::unique_ptr<QProcess> game;
        xcb_window_t main = 0;
    } players[2];
    const char* names[2] = {"first.xsb", "second.xsb"};
    const char* levels[2] = {"#####\n#@$.#\n#####\n", "######\n#@$ .#\n######\n"};
    for (int i = 0; i < 2; ++i) {
        Player& p = players[i];
        writeLevels(p.dir.file("scrubbix.dat"), {"XXXXX\nXMTCX\nXXXXX\n"});
        copyShippedHelp(p.dir);
        const std::string file = p.dir.write(names[i], levels[i]);
        p.game.reset(startGame(p.dir, "xcb", display, {QString::fromStdString(file)}, {"XDG_DATA_HOME=" + dataHome}));
        ASSERT_TRUE(p.game->waitForStarted(20000));
        p.main = waitForWindow(display, QString("^Scrubbix - ") + names[i]);
        ASSERT_NE(p.main, 0u) << QString::fromLocal8Bit(p.game->readAllStandardError()).toStdString();
    }
    // The second level needs a step first; then the last push of each, while both games run.
    pressKey(display, players[1].main, "Right");
    for (int i = 0; i < 50 && !windowTitle(display, players[1].main).endsWith("Moves=1"); ++i) QThread::msleep(100);
    ASSERT_TRUE(windowTitle(display, players[1].main).endsWith("Moves=1"));
    // Keys go where the focus is, and a box that opens takes it: each push waits for the box the
    // one before opened, or the second game's key could land in the first game's box.
    QStringList dialogs;
    for (std::size_t k = 0; k < 2; ++k) {
        pressKey(display, players[k].main, "Right");
        for (int i = 0; i < 100 && dialogs.size() < static_cast<qsizetype>(k + 1); ++i) {
            dialogs = xdotool(display, {"search", "--onlyvisible", "--name", "^You Did It!$"}).split('\n', Qt::SkipEmptyParts);
            if (dialogs.size() < static_cast<qsizetype>(k + 1)) QThread::msleep(100);
        }
        ASSERT_EQ(dialogs.size(), static_cast<qsizetype>(k + 1));
        // The box takes the focus a moment after it is shown.
        for (int i = 0; i < 20 && !dialogs.contains(xdotool(display, {"getwindowfocus"}).trimmed()); ++i) QThread::msleep(100);
    }
    for (const QString& dialog : dialogs) pressKey(display, dialog.toUInt(), "Escape");
    for (Player& p : players) {
        for (int i = 0; i < 50 && !xdotool(display, {"search", "--onlyvisible", "--name", "^You Did It!$"}).isEmpty(); ++i)
            QThread::msleep(100);
        ASSERT_TRUE(closeAndWait(display, p.main, *p.game));
        EXPECT_EQ(p.game->exitCode(), 0);
    }

    std::ifstream records(shared.file("data/scrubbix/level-records"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(records, line);)
        if (!line.starts_with("#")) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u) << "records: " << lines.size();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find(" 1 first.xsb") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find(" 2 second.xsb") != std::string::npos; }));
}

// The clipboard's text on the test display, as another program there reads it; empty when none.
QString clipboardText(const QString& display) { return xclip(display); }

// A level completed with the keys, then its kept solution copied from the Game menu (the last
// item, reached with Alt and the arrows) and read from the clipboard by another program.
TEST(RealProgram, CopySolutionPutsTheBestMovesOnTheClipboard) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    ASSERT_EQ(QProcess::execute("sh", {"-c", "command -v xclip >/dev/null"}), 0)
        << "xclip is missing: tools/install-deps.sh test installs it";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir dir;
    writeLevels(dir.file("scrubbix.dat"), {"XXXXXXX\nXM T CX\nXXXXXXX\n"});
    copyShippedHelp(dir);
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.file("home/.local/share")));
    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display));
    if (previousDataHome.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", previousDataHome);
    ASSERT_TRUE(game->waitForStarted(20000));
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    ASSERT_NE(main, 0u) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();

    for (const char* key : {"Right", "Left", "Right", "Right"}) pressKey(display, main, key);
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 1, Moves=4")) << windowTitle(display, main).toStdString();
    pressKey(display, main, "Right");
    const xcb_window_t done = waitForWindow(display, "^You Did It!$");
    ASSERT_NE(done, 0u);
    pressKey(display, done, "Escape");
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 1"));

    pressKey(display, main, "alt");
    pressKey(display, main, "Down");  // the Game menu opens on its first item
    // and wraps round to its last; Copy Solution stands above Paste Level, Copy Level, Snapshots,
    // Levels, Edit Level, New Level and Quit.
    for (int i = 0; i < 8; ++i) pressKey(display, main, "Up");
    pressKey(display, main, "Return");
    QString text;
    for (int i = 0; i < 50 && text.isEmpty(); ++i) {
        text = clipboardText(display);
        if (text.isEmpty()) QThread::msleep(100);
    }
    EXPECT_EQ(text.toStdString(), "rlrRR");
    std::ifstream kept(dir.file("home/.local/share/scrubbix/level-solutions"));
    std::string heading, line;
    std::getline(kept, heading);
    std::getline(kept, line);
    EXPECT_TRUE(line.starts_with("1/") && line.ends_with(" rlrRR")) << line;

    ASSERT_TRUE(closeAndWait(display, main, *game));
    EXPECT_EQ(game->exitCode(), 0);
}


// A game folder with `drawings` as its levels and the shipped help, so no box about help shows.
void makeGameFolder(const TempDir& dir, const std::vector<std::string>& drawings) {
    writeLevels(dir.file("scrubbix.dat"), drawings);
    copyShippedHelp(dir);
}

TEST(RealProgram, PastesALevelFromTheClipboardAndCopiesItBackAsItStands) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir dir;
    makeGameFolder(dir, {"XXXXX\nXMTCX\nXXXXX\n"});
    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display));
    ASSERT_TRUE(game->waitForStarted(20000));
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    ASSERT_NE(main, 0u);

    xclip(display, "Title: Mine\n#######\n#@ $ .#\n#######\n");
    pressKey(display, main, "ctrl+v");
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Pasted, Level 1: Mine"));
    pressKey(display, main, "Right");
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Pasted, Level 1: Mine, Moves=1"));
    pressKey(display, main, "ctrl+c");
    QString copied;
    for (int i = 0; i < 50 && (copied = xclip(display)).isEmpty(); ++i) QThread::msleep(100);
    EXPECT_EQ(copied.toStdString(), "Title: Mine\n#######\n# @$ .#\n#######\n");

    ASSERT_TRUE(closeAndWait(display, main, *game));
    EXPECT_EQ(game->exitCode(), 0);
}

// The box stands on the real display before the game goes on (its text is checked where the
// presenter is a fake: StartUp.ALevelFileNamedOnTheCommandLineOpensOnceTheWindowIsUp).
TEST(RealProgram, ACommandLineFileThatCannotBeReadGetsABox) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir dir;
    makeGameFolder(dir, {"XXXXX\nXMTCX\nXXXXX\n"});
    std::filesystem::create_directory(dir.path() / "folder.slc");
    for (const char* file : {"missing.xsb", "folder.slc"}) {
        std::unique_ptr<QProcess> game(startGame(dir, "xcb", display, {file}));
        ASSERT_TRUE(game->waitForStarted(20000));
        const xcb_window_t box = waitForWindow(display, "^Scrubbix$");
        ASSERT_NE(box, 0u) << file;
        pressKey(display, box, "Return");
        const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
        ASSERT_NE(main, 0u) << file;
        ASSERT_TRUE(closeAndWait(display, main, *game));
        EXPECT_EQ(game->exitCode(), 0);
    }
}

}  // namespace
