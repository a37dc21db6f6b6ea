/*
 * Runs the game with prepared settings, triggers items of the Options menu and works the dialogs
 * they open by mouse and keys. Effects on the window are checked while the game runs; what is kept
 * for later is read after run has returned, from the profile, the stored language or a further
 * start. A menu item with a modal dialog blocks until the dialog is closed, so the work on the
 * dialog is handed over beforehand, through whileOpen or a timer. Closing the window ends a run.
 */
#include "tests/support/AppFakes.h"
#include "tests/shell/dialogs/ModalDriver.h"

#include "shell/window/CommandIds.h"
#include "shell/dialogs/ColorValueSet.h"
#include "shell/lang/LanguagePreference.h"
#include "shell/view/BoardView.h"

#include <QApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string kLevel =
    "XXXXXXX\n"
    "X.....X\n"
    "X.MT.CX\n"
    "X.....X\n"
    "XXXXXXX\n";

using Operate = std::function<void(TemplateDialog&)>;

void press(TemplateDialog& d, int id) { QTest::mouseClick(d.controlAs<QPushButton>(id), Qt::LeftButton); }

void sliderKey(TemplateDialog& d, Qt::Key key) { QTest::keyClick(d.controlAs<QSlider>(301), key); }

// Rows and columns count from 1 here: {2, 8} is the last cell.
void clickCell(TemplateDialog& d, int row, int column) {
    auto* cells = d.controlAs<ColorValueSet>(401);
    QTest::mouseClick(cells, Qt::LeftButton, {}, cells->itemRect({row, column}).center());
}

// Centres are whole pixels, so an even and an odd size can differ by one through rounding; hence
// the tolerance of 1. The window's frame is counted in.
bool centred(const QWidget& window) {
    const QPoint offset = window.frameGeometry().center() - window.screen()->geometry().center();
    return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
}

// Each case starts with tile size 26 and colour 8 and the window moved off centre, so that a refit
// shows as the window centred again; `operate` works the command's dialog, if it has one.
struct OptionCase {
    std::string name;
    std::uint16_t command;
    Operate operate;  // empty: the command has no dialog
    // Whether the window is fitted, and so centred, again. The two values below are those expected
    // in the profile after the run.
    bool refits;
    std::int32_t tileSize;
    std::int32_t color;
};

TEST(OptionCommands, ChangeTheViewOnlyWhenTheirDialogEndsWithOkAndFixedSizesAlwaysRefit) {
    // Two rows keep the size 26 and still expect a refit, so it does not depend on a changed
    // value. The colour rows expect none, even where the colour changes. Set without a click
    // stores 1, not the 8 the case began with.
    const std::vector<OptionCase> cases = {
        {"fixed size equal to the current one", CMD_SIZE_SVGA, {}, true, 26, 8},
        {"another fixed size", CMD_SIZE_VGA, {}, true, 18, 8},
        {"custom, moved then cancelled", CMD_SIZE_CUSTOM,
         [](TemplateDialog& d) { sliderKey(d, Qt::Key_End); press(d, DID_CANCEL); }, false, 26, 8},
        {"custom, closed", CMD_SIZE_CUSTOM, [](TemplateDialog& d) { sliderKey(d, Qt::Key_End); d.close(); }, false,
         26, 8},
        {"custom, OK on the arm untouched", CMD_SIZE_CUSTOM, [](TemplateDialog& d) { press(d, DID_OK); }, true, 26, 8},
        {"custom, OK at the right end", CMD_SIZE_CUSTOM,
         [](TemplateDialog& d) { sliderKey(d, Qt::Key_End); press(d, DID_OK); }, true, 47, 8},
        {"colour, chosen then Escape", CMD_BACKGROUND_COLOR,
         [](TemplateDialog& d) { clickCell(d, 1, 3); QTest::keyClick(&d, Qt::Key_Escape); }, false, 26, 8},
        {"colour, chosen then Cancel", CMD_BACKGROUND_COLOR,
         [](TemplateDialog& d) { clickCell(d, 2, 8); press(d, DID_CANCEL); }, false, 26, 8},
        {"colour, the last cell set", CMD_BACKGROUND_COLOR,
         [](TemplateDialog& d) { clickCell(d, 2, 8); press(d, DID_OK); }, false, 26, 0},
        {"colour, set without a click", CMD_BACKGROUND_COLOR, [](TemplateDialog& d) { press(d, DID_OK); }, false, 26,
         1},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameRunFixture f;
        writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
        // Set before run, since the game takes its settings at its start.
        f.profile.set("Bitmap Size", 26);
        f.profile.set("Background Color", 8);
        f.run([&](MainWindow& w) {
            QCoreApplication::processEvents();
            EXPECT_TRUE(centred(w));
            // Far more than the one pixel that centred allows. The assertion below makes sure the
            // window really moved, as otherwise a missing refit would go unnoticed.
            w.move(w.pos() + QPoint(37, 23));
            QCoreApplication::processEvents();
            ASSERT_FALSE(centred(w));
            QAction* item = w.menuAction(c.command);
            ASSERT_NE(item, nullptr);
            if (c.operate) whileOpen([&] { item->trigger(); return 0; }, c.operate);
            else item->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(centred(w), c.refits);
            // A cell is one pixel wider than its tile: 26 gives 27, and 47 gives 48.
            EXPECT_EQ(w.client()->cellWidth(), c.tileSize + 1);
            w.close();
        });
        EXPECT_EQ(f.profile.get("Bitmap Size"), c.tileSize);
        EXPECT_EQ(f.profile.get("Background Color"), c.color);
    }
}

// The view draws only what it is asked to: Set must ask for every square, background included.
TEST(OptionCommands, SetInTheColourDialogRepaintsTheWholeBoard) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {"BBBBBBB\nBXXXXXB\nBXMTCXB\nBXXXXXB\nBBBBBBB\n"});
    f.profile.set("Background Color", 8);
    // Several rounds of events with short waits let pending paints finish, so that the count taken
    // before the dialog does not miss squares still to be drawn from the start.
    auto settle = [] {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
    };
    f.run([&](MainWindow& w) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        settle();
        const BoardView& view = *w.client();
        const std::uint64_t before = view.squaresDrawn();
        ASSERT_GT(before, 0u);
        whileOpen([&] { w.menuAction(CMD_BACKGROUND_COLOR)->trigger(); return 0; },
                  [](TemplateDialog& d) { clickCell(d, 2, 8); press(d, DID_OK); });
        settle();
        // At least 35, because a square may be drawn more than once.
        EXPECT_GE(view.squaresDrawn() - before, 35u) << "all 5 x 7 squares";
        w.close();
    });
    EXPECT_EQ(f.profile.get("Background Color"), 0);
}

}  // namespace

namespace {

// Options > Language keeps the choice for the next start, says so in a box, and As the Desktop
// forgets it again; the running game stays in its language.
TEST(OptionCommands, LanguageItemsKeepTheChoiceForTheNextStart) {
    // The choice goes into a configuration folder of the test's own.
    TempDir config;
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // The text is copied because setenv may invalidate what getenv returned. From here on
    // `oldConfig` just tells whether the variable was set at all, so that the end can tell an
    // unset variable from an empty one.
    const std::string savedConfig = oldConfig ? oldConfig : "";
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    // Begins with no language chosen, now that the folder has been switched.
    storeLanguage("");
    const struct {
        std::uint16_t command;
        const char* stored;
    } cases[] = {{CMD_LANGUAGE_GERMAN, "de"}, {CMD_LANGUAGE_ENGLISH, "en"}, {CMD_LANGUAGE_DESKTOP, ""}};
    // The order matters: the last case runs with "en" still stored, so its empty result shows that
    // the choice was forgotten.
    for (const auto& c : cases) {
        GameRunFixture f;
        writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
        QString boxText;
        f.run([&](MainWindow& w) {
            // Queued before the trigger, which returns only after the box is closed. If no box
            // came up, `boxText` stays empty and the comparison below fails.
            QTimer::singleShot(0, [&boxText] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    boxText = box->text();
                    box->accept();
                }
            });
            w.menuAction(c.command)->trigger();
            // Even right after German is chosen, the menu keeps its English text.
            EXPECT_EQ(w.menuAction(CMD_RESTART)->text(), "&Restart");
            w.close();
        });
        EXPECT_EQ(storedLanguage(), c.stored) << c.command;
        EXPECT_EQ(boxText, "The game shows the chosen language from its next start.") << c.command;
    }
    EXPECT_TRUE(std::filesystem::exists(config.path() / "Scrubbix" / "Language.ini"));
    if (oldConfig) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

TEST(OptionCommands, ResumePositionMakesTheBuiltInLevelGoOnWithItsMovesAtTheNextStart) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
    // The same fixture serves all three runs, so this folder and the profile carry over from one
    // start to the next, as they would for a player.
    f.folders.user = f.dir.path() / "data";
    auto playOneMove = [](MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Right);
        w.close();
    };
    f.run(playOneMove);  // the option off: the next start is the usual one
    QString title;
    f.run([&title](MainWindow& w) {
        // Read before the key below changes it: this is the title the game started with, without
        // the move of the first run.
        title = w.windowTitle();
        EXPECT_FALSE(w.menuAction(CMD_RESUME_POSITION)->isChecked());
        // Switched on before the move, so the position left at the close is one move on, and the
        // third start shows Moves=1.
        w.menuAction(CMD_RESUME_POSITION)->trigger();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Right);
        w.close();
    });
    EXPECT_EQ(title, "Scrubbix - Level 1");
    f.run([&title](MainWindow& w) {
        title = w.windowTitle();
        EXPECT_TRUE(w.menuAction(CMD_RESUME_POSITION)->isChecked()) << "kept in the settings";
        w.close();
    });
    EXPECT_EQ(title, "Scrubbix - Level 1, Moves=1");
}

}  // namespace
