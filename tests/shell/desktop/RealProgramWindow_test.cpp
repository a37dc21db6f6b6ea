#include "formats/SettingsCodec.h"
#include "shell/profile/QtProfileStore.h"
#include "shell/view/FittedTileSize.h"
#include "tests/shell/desktop/RealProgramRun.h"
#include "tests/support/RealWindow.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QThread>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// What the window shows now, as the X server holds it (the test display keeps every window's
// contents, there being no compositor to hide them).
QImage windowPicture(const QString& display, xcb_window_t window, QSize size) {
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return {};
    }
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<std::uint16_t>(size.width()),
                         static_cast<std::uint16_t>(size.height()), ~0u),
        nullptr);
    QImage image;
    if (reply && reply->depth >= 24 && xcb_get_image_data_length(reply) >= size.width() * size.height() * 4) {
        image = QImage(xcb_get_image_data(reply), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32)
                    .copy();
    }
    std::free(reply);
    xcb_disconnect(c);
    return image;
}

// A room walled all round: its board ends where the walls' dark frames end; round it the client
// shows colour 0, white.
constexpr int kRows = 6;
constexpr int kCols = 9;
constexpr const char* kRoom =
    "XXXXXXXXX\n"
    "X       X\n"
    "X M T C X\n"
    "X       X\n"
    "X       X\n"
    "XXXXXXXXX\n";

// The board's place on the picture. A square's grid line is its left column and bottom row, so
// the board reaches one pixel left of the first dark pixel and one below the last.
struct BoardExtent {
    int clientTop = -1;  // the first row of the client under the menu bar: white at the right edge
    int left = -1, right = -1, top = -1, bottom = -1;  // the board, edges included
};

BoardExtent boardExtent(const QImage& picture) {
    BoardExtent e;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < picture.height() && e.clientTop < 0; ++y)
        if (picture.pixel(picture.width() - 1, y) == white) e.clientTop = y;
    // Up the middle from the bottom to the bottom row of walls, then along it and up its left end.
    int lowestDark = -1;
    for (int y = picture.height() - 1; y >= 0 && lowestDark < 0; --y)
        if (picture.pixel(picture.width() / 2, y) != white) lowestDark = y;
    if (lowestDark < 2) return e;
    e.bottom = lowestDark + 1;
    const int along = lowestDark - 2;
    for (int x = 0; x < picture.width() && e.left < 0; ++x)
        if (picture.pixel(x, along) != white) e.left = x - 1;
    for (int x = picture.width() - 1; x >= 0 && e.right < 0; --x)
        if (picture.pixel(x, along) != white) e.right = x;
    for (int y = std::max(e.clientTop, 0); y < picture.height() && e.top < 0; ++y)
        if (picture.pixel(e.left + 4, y) != white) e.top = y;
    return e;
}

// The tiles as the picture shows them: a whole number of squares of an even tile size and its grid
// line across, as many down, the largest such size that fits the client, and the board in its
// middle.
void expectEvenTilesFilling(const QImage& picture, const char* where) {
    SCOPED_TRACE(where);
    ASSERT_FALSE(picture.isNull());
    if (const char* folder = std::getenv("SCRUBBIX_SHOTS")) picture.save(QString::fromLocal8Bit(folder) + "/" + where + ".png");
    const BoardExtent e = boardExtent(picture);
    ASSERT_GT(e.clientTop, 0) << "the menu bar, then the client";
    ASSERT_GE(e.left, 0);
    const int width = e.right - e.left + 1;
    EXPECT_EQ(width % kCols, 0) << width;
    const int pitch = width / kCols;
    EXPECT_EQ((pitch - 1) % 2, 0) << "tile " << pitch - 1;
    EXPECT_EQ(e.bottom - e.top + 1, kRows * pitch) << "as many squares down";
    const int clientHeight = picture.height() - e.clientTop;
    EXPECT_EQ(pitch - 1, fittedTileSize(picture.width(), clientHeight, kRows, kCols));
    EXPECT_GT(pitch - 1, 18) << "larger than the set size";
    EXPECT_LE(std::abs(e.left - (picture.width() - 1 - e.right)), 1) << "as much room left as right";
    EXPECT_LE(std::abs((e.top - e.clientTop) - (picture.height() - 1 - e.bottom)), 1) << "as much above as below";
}

// Fitted to the window: resized by the player and made full screen with F11, the squares are the
// largest even size that fits each time, and F11 again gives the window back.
TEST(RealProgram, FittedTilesFollowTheWindowAndTheFullScreen) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir dir;
    writeLevels(dir.file("scrubbix.dat"), {kRoom});
    copyShippedHelp(dir);
    {
        QtProfileStore profile(QString::fromStdString(dir.file("home/.config/Scrubbix/Scrubbix.ini")));
        Settings settings;
        settings.tileSize = 18;
        settings.statusBar = false;  // the board's bottom row on the window's bottom edge
        settings.fitToWindow = true;
        writeSettings(profile, 0, settings);
        writeAddedSettings(profile, settings);
    }
    std::unique_ptr<QProcess> game(startGame(dir, "xcb", display));
    ASSERT_TRUE(game->waitForStarted(20000));
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    ASSERT_NE(main, 0u) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();
    xdotool(display, {"windowsize", QString::number(main), "700", "520"});
    bool resized = false;
    for (int i = 0; i < 50 && !resized; ++i) {
        resized = windowRect(display, main).size() == QSize(700, 520);
        if (!resized) QThread::msleep(100);
    }
    ASSERT_TRUE(resized);
    QThread::msleep(500);  // the repaint at the new size
    expectEvenTilesFilling(windowPicture(display, main, QSize(700, 520)), "resized");

    pressKey(display, main, "F11");
    const QSize screen = displaySize(display);
    bool full = false;
    for (int i = 0; i < 50 && !full; ++i) {
        full = windowRect(display, main).size() == screen;
        if (!full) QThread::msleep(100);
    }
    ASSERT_TRUE(full) << windowRect(display, main).width() << "x" << windowRect(display, main).height();
    QThread::msleep(500);
    expectEvenTilesFilling(windowPicture(display, main, screen), "full screen");

    pressKey(display, main, "F11");
    bool back = false;
    for (int i = 0; i < 50 && !back; ++i) {
        back = windowRect(display, main).size() != screen;
        if (!back) QThread::msleep(100);
    }
    EXPECT_TRUE(back) << "F11 again leaves the full screen";

    ASSERT_TRUE(closeAndWait(display, main, *game));
    EXPECT_EQ(game->exitCode(), 0);
}

// Three tunes of ten seconds each, the longest a tune may be.
void writeLongTunes(const std::string& path) {
    std::ofstream tunes(path);
    for (const char key : {'0', '1', '2'}) {
        tunes << key << "  " << "Long tone                " << "|\n";
        tunes << "1 beats a minute\n";
        tunes << " 0 07| held\n\n";
    }
}

// With sound on and no sound server, a completion does not wait out its melody: the level-complete
// window comes while a ten-second tune would still be sounding.
TEST(RealProgram, WithoutASoundServerTheCompletionDoesNotWaitForItsTune) {
    if (!testDisplay()) GTEST_SKIP() << "no test display (run inside tools/test-services.sh)";
    const QString display = QString::fromLocal8Bit(testDisplay());
    TempDir dir;
    writeLevels(dir.file("scrubbix.dat"), {"XXXXXXX\nXM T CX\nXXXXXXX\n"});
    writeLongTunes(dir.file("scrubbix.$$a"));
    copyShippedHelp(dir);
    std::unique_ptr<QProcess> game(
        startGame(dir, "xcb", display, {}, {"PULSE_SERVER=unix:/nonexistent/scrubbix-no-server"}));
    ASSERT_TRUE(game->waitForStarted(20000));
    const xcb_window_t main = waitForWindow(display, "^Scrubbix - Level 1$");
    ASSERT_NE(main, 0u) << QString::fromLocal8Bit(game->readAllStandardError()).toStdString();

    // A first tone seeks the server: Restart plays its tune, and the window goes on.
    pressKey(display, main, "F2");
    for (const char* key : {"Right", "Right"}) pressKey(display, main, key);
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 1, Moves=2"));
    QElapsedTimer clock;
    clock.start();
    pressKey(display, main, "Right");
    const xcb_window_t done = waitForWindow(display, "^You Did It!$");
    ASSERT_NE(done, 0u);
    EXPECT_LT(clock.elapsed(), 5000) << "the ten seconds of the record tune were waited out";
    pressKey(display, done, "Escape");
    ASSERT_TRUE(waitForTitle(display, main, "Scrubbix - Level 1"));
    ASSERT_TRUE(closeAndWait(display, main, *game));
    EXPECT_EQ(game->exitCode(), 0);
}

}  // namespace
