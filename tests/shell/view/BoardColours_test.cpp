/*
 * Checks the colour sets a board can be drawn in: that shapes and marks keep enough contrast, and
 * that the right set is picked. The contrast tests draw one room through renderedRoom and walk the
 * pixels of the image, comparing neighbours by their contrast ratio. The later tests cover the
 * choice, from plain numbers, from a palette and through a live view. The application palette and
 * the GTK_THEME variable belong to the whole process, so a test that touches them affects those
 * run after it.
 */
#include "shell/view/BoardColours.h"
#include "shell/view/ContrastRatio.h"
#include "tests/shell/view/ViewFixture.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Tests that loop over this list cover a new colour set once it is added here.
constexpr BoardColours kAll[] = {BoardColours::standard, BoardColours::dark, BoardColours::highContrast};

// The casts are needed because qRed and its like return int, which braces refuse to narrow to a
// byte.
Rgb rgb(QRgb p) { return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)), static_cast<std::uint8_t>(qBlue(p))}; }
double contrast(QRgb a, QRgb b) { return contrastRatio(rgb(a), rgb(b)); }

// A value that is neither dark nor high contrast is named "standard".
const char* nameOf(BoardColours c) {
    return c == BoardColours::dark ? "dark" : c == BoardColours::highContrast ? "high contrast" : "standard";
}

// A room with every tile in it, drawn in `colours` at an 18-pixel tile, so that each picture
// pixel is one pixel of the screen.
QImage renderedRoom(ViewFixture& f, BoardColours colours) {
    // The tests address the middle row by column: trash at 2, empty can at 3, bare floor at 4,
    // full can at 5. Moving a letter means changing them too.
    f.show("XXXXXXXX\n"
           "XMTC F X\n"
           "XXXXXXXX\n",
           18);
    f.session.settings.boardColours = static_cast<std::uint8_t>(
        colours == BoardColours::dark ? ColoursChoice::dark
        : colours == BoardColours::highContrast ? ColoursChoice::highContrast : ColoursChoice::standard);
    // The setting is written first, since this call is what makes the view take it up before the
    // picture is taken.
    f.view.followColours();
    return f.render();
}

// The lowest contrast of a shape's pixel against the floor it touches (a 4-neighbour of floor
// colour), over the whole rendered room.
double lowestShapeContrast(const QImage& image, QRgb floor) {
    // 21 is the highest ratio there is, black on white, so a measured pair can only lower it. It
    // is also the result when no pixel touches the floor.
    double lowest = 21;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == floor) continue;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n(x + d.x(), y + d.y());
                // Pixels on the image's border have neighbours outside it, which are skipped.
                // Pixels deep inside a shape touch no floor and do not count.
                if (image.rect().contains(n) && image.pixel(n) == floor) lowest = std::min(lowest, contrast(p, floor));
            }
        }
    return lowest;
}

// The lowest contrast of the full can's check mark against every pixel beside it.
double lowestCheckContrast(const ViewFixture& f, const QImage& image) {
    // The mark is looked up by its dark red in the original picture, because its colour in the
    // rendered image depends on the colour set. The same offsets then lead to the rendered pixels,
    // which holds only while one picture pixel is one image pixel.
    const QImage picture = tilePicture(Tile::fullCan);
    const QRgb mark = QColor(0x80, 0, 0).rgb();
    const QPoint origin = f.tileOrigin(image, 1, 5);
    double lowest = 21;
    int pixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != mark) continue;
            ++pixels;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n(x + d.x(), y + d.y());
                if (picture.pixel(n) == mark) continue;
                lowest = std::min(lowest, contrast(image.pixel(origin + QPoint(x, y)), image.pixel(origin + n)));
            }
        }
    // With no mark pixels found, the ratio would stay at 21 and pass without having measured
    // anything.
    EXPECT_GT(pixels, 10) << "the check mark is found in the picture";
    return lowest;
}

TEST(BoardColours, AViewDrawsTheColoursOfItsChoice) {
    for (BoardColours colours : kAll) {
        ViewFixture f;
        // The image is not needed here; the call is made for setting up the view.
        renderedRoom(f, colours);
        EXPECT_EQ(f.view.colours(), colours) << nameOf(colours);
    }
}

TEST(BoardColours, ShapesAndMarksStandOutFromTheFloorInTheDarkAndHighContrastColours) {
    for (BoardColours colours : {BoardColours::dark, BoardColours::highContrast}) {
        SCOPED_TRACE(nameOf(colours));
        ViewFixture f;
        const QImage image = renderedRoom(f, colours);
        const QRgb floor = floorColour(colours).rgb();
        // If the floor were drawn in another colour, lowestShapeContrast would find no floor to
        // compare with and return 21, so this is checked first.
        EXPECT_EQ(image.pixel(f.view.squareRect(1, 4).center()), floor) << "the empty square is floor";
        const double shapes = lowestShapeContrast(image, floor);
        const double hint = contrast(hintColour(colours).rgb(), floor);
        const double lost = contrast(lostColour(colours).rgb(), floor);
        // Recorded properties go into the test report, so the measured ratios can be read even
        // when the checks pass.
        RecordProperty(std::string(nameOf(colours)) + " shapes", std::to_string(shapes));
        RecordProperty(std::string(nameOf(colours)) + " hint", std::to_string(hint));
        RecordProperty(std::string(nameOf(colours)) + " lost", std::to_string(lost));
        EXPECT_GE(shapes, kShapeContrast);
        EXPECT_GE(hint, kShapeContrast);
        EXPECT_GE(lost, kShapeContrast);
    }
}

TEST(BoardColours, TheCheckMarkStandsOutFromItsCanInEveryColours) {
    for (BoardColours colours : kAll) {
        SCOPED_TRACE(nameOf(colours));
        ViewFixture f;
        const QImage image = renderedRoom(f, colours);
        const double check = lowestCheckContrast(f, image);
        RecordProperty(std::string(nameOf(colours)) + " check mark", std::to_string(check));
        EXPECT_GE(check, kShapeContrast);
    }
}

// The standard colours are the pictures' own, on the white floor.
TEST(BoardColours, TheStandardColoursDrawThePicturesAsTheyAre) {
    ViewFixture f;
    // expectTileAt compares with the pictures before any recolouring, so a single changed pixel in
    // the standard set fails here.
    const QImage image = renderedRoom(f, BoardColours::standard);
    expectTileAt(f, image, 1, 2, Tile::trash);
    expectTileAt(f, image, 1, 3, Tile::emptyCan);
    expectTileAt(f, image, 1, 5, Tile::fullCan);
    expectGridLines(f, image, 1, 4);
    EXPECT_EQ(floorColour(BoardColours::standard), colorFromIndex(0));
}

TEST(BoardColours, EachColoursTellsTheTilesApart) {
    for (BoardColours colours : kAll) {
        SCOPED_TRACE(nameOf(colours));
        for (auto [a, b] : {std::pair{Tile::trash, Tile::fullCan}, std::pair{Tile::emptyCan, Tile::fullCan},
                            std::pair{Tile::wall, Tile::emptyCan}}) {
            // Whole images are compared: one differing pixel is enough, so this says nothing about
            // how easily the tiles are told apart.
            EXPECT_NE(recoloured(tilePicture(a), a, colours), recoloured(tilePicture(b), b, colours));
        }
    }
}

// A desktop that turns dark while the game runs takes a board that follows it along.
TEST(BoardColours, AViewAsTheDesktopFollowsTheDesktopsChange) {
    // Cleared so that the outcome does not hang on the environment the tests are started from.
    qunsetenv("GTK_THEME");
    const QPalette before = QApplication::palette();
    ViewFixture f;
    f.show("XMTCX\n", 18);
    f.session.settings.boardColours = static_cast<std::uint8_t>(ColoursChoice::desktop);
    f.view.followColours();
    // Needs a light palette to start from. A failure leaves the test before the palette is
    // replaced, so nothing has to be restored.
    ASSERT_EQ(f.view.colours(), BoardColours::standard);
    QPalette dark(QColor(0x35, 0x35, 0x35));
    // White on this grey has a contrast of about 1.05 / 0.086 = 12.3: a dark desktop, but not a
    // high-contrast one.
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    // Qt tells the widgets once its event loop runs; the test tells the view itself.
    QEvent changed(QEvent::ApplicationPaletteChange);
    // The palette has to be in place before the event is sent, as the view settles its colours
    // while handling it; followColours is not called again.
    QApplication::setPalette(dark);
    QApplication::sendEvent(&f.view, &changed);
    EXPECT_EQ(f.view.colours(), BoardColours::dark);
    // The bottom left pixel of a square lies on the grid lines, so it shows the grid's colour even
    // though this square is a wall.
    EXPECT_EQ(f.render().pixel(f.view.squareRect(0, 0).bottomLeft()), floorColour(BoardColours::dark).rgb()) << "the grid";
    // Puts the shared palette back for later tests, and the second event checks the way back to
    // the light colours.
    QApplication::setPalette(before);
    QApplication::sendEvent(&f.view, &changed);
    EXPECT_EQ(f.view.colours(), BoardColours::standard);
}

TEST(BoardColours, TheDesktopDecidesWhereItIsFollowed) {
    // The cases close in on the limits: a window of luminance 0.17 is dark and 0.18 is light. On a
    // dark window a text contrast of 12.3 stays dark while 15.0 is high contrast; on a light one
    // even 18.1 stays standard without a high-contrast theme.
    const struct {
        double windowLuminance, textContrast;
        bool highContrastTheme;
        BoardColours expected;
    } cases[] = {
        {0.87, 18.1, false, BoardColours::standard},      // a light desktop
        {0.87, 21.0, true, BoardColours::highContrast},   // a light high-contrast theme
        {0.03, 12.3, false, BoardColours::dark},          // a dark desktop with white text
        {0.0, 21.0, false, BoardColours::highContrast},   // white on black
        {0.18, 4.0, false, BoardColours::standard},       // mid grey counts as light
        {0.17, 15.0, false, BoardColours::highContrast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowLuminance << " " << c.textContrast << " " << c.highContrastTheme);
        EXPECT_EQ(desktopColours(c.windowLuminance, c.textContrast, c.highContrastTheme), c.expected);
    }
}

TEST(BoardColours, TheChoiceWinsOverTheDesktopSaveAsTheDesktop) {
    QPalette light(QColor(Qt::black), QColor(0xEF, 0xEF, 0xEF));
    light.setColor(QPalette::WindowText, Qt::black);
    QPalette dark(QColor(Qt::white), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    const struct {
        // A plain byte, so that a number beyond the known choices, such as 9, can be tried as
        // well.
        std::uint8_t choice;
        // A reference: both palettes have to outlive the table.
        const QPalette& desktop;
        BoardColours expected;
    } cases[] = {
        {0, light, BoardColours::standard}, {0, dark, BoardColours::dark},
        {1, dark, BoardColours::standard},  {2, light, BoardColours::dark},
        {3, light, BoardColours::highContrast}, {9, dark, BoardColours::dark},  // out of range: the desktop
    };
    qunsetenv("GTK_THEME");
    for (const auto& c : cases) {
        // Without the cast the byte would be printed as a character.
        SCOPED_TRACE(int(c.choice));
        EXPECT_EQ(chosenColours(c.choice, c.desktop), c.expected);
    }
}

}  // namespace
