/*
 * Checks an XPM reader against Qt's own: xpmPicture must give the same image as QImage for the
 * shipped drawings and for small ones that depart from the simple form. Whole images are compared,
 * so size and format count as well as colours. Two null images compare equal, so a test that needs
 * a real picture must ask for one itself.
 */
#include "shell/view/XpmPicture.h"

#include "packaging/icons/scrubbix-16.xpm"
#include "packaging/icons/scrubbix-32.xpm"
#include "resources/tiles/empty_can.xpm"
#include "resources/tiles/full_can.xpm"
#include "resources/tiles/player_down.xpm"
#include "resources/tiles/player_left.xpm"
#include "resources/tiles/player_right.xpm"
#include "resources/tiles/player_up.xpm"
#include "resources/tiles/scrubbix_icon.xpm"
#include "resources/tiles/trash.xpm"
#include "resources/tiles/wall.xpm"

#include <gtest/gtest.h>

namespace {

// Images of different formats do not compare equal, so Qt's result is brought to the format
// xpmPicture returns.
QImage qtPicture(const char* const* xpm) { return QImage(xpm).convertToFormat(QImage::Format_ARGB32); }

TEST(XpmPicture, EveryShippedDrawingReadsAsQtReadsIt) {
    const char* const* const drawings[] = {wall_xpm,      trash_xpm,    player_left_xpm, player_right_xpm,
                                           player_up_xpm, player_down_xpm, full_can_xpm, empty_can_xpm,
                                           scrubbix_icon_xpm, scrubbix_16_xpm, scrubbix_32_xpm};
    for (const char* const* xpm : drawings) {
        SCOPED_TRACE(xpm[0]);
        const QImage picture = xpmPicture(xpm);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
        EXPECT_EQ(picture, qtPicture(xpm));
    }
}

// Drawings outside the simple form go to Qt's reader and come out as it reads them.
const char* const kTwoPerPixel[] = {"2 1 2 2", ".. c #FF0000", "## c None", "..##"};
const char* const kNamedColour[] = {"2 1 2 1", ". c red", "# c #00FF00", ".#"};
const char* const kMonoKey[] = {"2 1 2 1", ". c #0000FF m white", "# c #00FF00", ".#"};
// The palette defines one character, '.', but the row also uses '#'.
const char* const kUnknownCharacter[] = {"2 1 1 1", ". c #0000FF", ".#"};
// The header promises three pixels; the row holds two.
const char* const kShortRow[] = {"3 1 1 1", ". c #0000FF", ".."};

TEST(XpmPicture, OtherFormsAreLeftToQt) {
    for (const char* const* xpm : {kTwoPerPixel, kNamedColour, kMonoKey, kUnknownCharacter, kShortRow}) {
        SCOPED_TRACE(xpm[1]);
        EXPECT_EQ(xpmPicture(xpm), qtPicture(xpm));
    }
    EXPECT_EQ(xpmPicture(kNamedColour).pixel(0, 0), qRgb(255, 0, 0));
    // Pixel 1 is "##", declared None, hence transparent.
    EXPECT_EQ(qAlpha(xpmPicture(kTwoPerPixel).pixel(1, 0)), 0);
}

}  // namespace
