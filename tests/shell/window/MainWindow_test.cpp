/*
 * Drives a main window through a fixture that records in f.sent the command ids the window sends.
 * The keyboard and menu tests click a key or trigger an action and compare the recorded ids; the
 * list grows with each command, so it has to be cleared before the next check on the same window.
 * The size tests load a board or call fitWindowToBoard, then read the geometry of the window, of
 * its client (the board) and of the client's parent, which shows a part of the board. Limits that
 * depend on the desktop are taken from the actual screen.
 */
#include "game/GameSession.h"
#include "game/LevelLoading.h"
#include "shell/window/CommandIds.h"
#include "shell/window/MainWindow.h"
#include "shell/view/BoardView.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/shell/window/WindowFixture.h"
#include "tests/support/WalledRoom.h"
#include "tests/support/MenuAccessKeys.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Accelerators, EachKeySendsItsCommandAheadOfAnyDefaultMeaning) {
    // The ids stand as numbers, not as CMD_ constants, so a change to those constants does not
    // change what is expected here.
    const std::pair<Qt::Key, std::uint16_t> kKeys[] = {
        {Qt::Key_Up, 2100}, {Qt::Key_Down, 2200}, {Qt::Key_Right, 2300}, {Qt::Key_Left, 2400},
        {Qt::Key_F2, 4400}, {Qt::Key_F5, 4300},   {Qt::Key_F6, 4200},    {Qt::Key_F8, 4100},
        {Qt::Key_F9, 4600}, {Qt::Key_F10, 4700},
    };
    WindowFixture f;
    QWidget* focusBefore = QApplication::focusWidget();
    for (auto [key, id] : kKeys) {
        f.sent.clear();
        QTest::keyClick(&f.window, key);
        EXPECT_EQ(f.sent, std::vector<std::uint16_t>{id}) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
        EXPECT_EQ(f.window.menuBar()->activeAction(), nullptr) << "the menu bar stays inactive";
        EXPECT_EQ(QApplication::focusWidget(), focusBefore) << "focus does not move";
    }
    f.sent.clear();
    QTest::keyClick(&f.window, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_TRUE(f.sent.empty()) << "the keys are bound without modifiers";
}

// Alt pressed and released alone, as the desktop delivers it: the press carries the Alt modifier.
void tapAlt(QWidget* w) {
    // The menu bar takes the keys on the release, not on the press, so both events are sent; by
    // the release Alt is up and no longer among the modifiers.
    QTest::keyPress(w, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w, Qt::Key_Alt, Qt::NoModifier);
}

TEST(Accelerators, AltAloneReachesTheMenuBarAndItsArrowsLeaveTheFigureAlone) {
    WindowFixture f;
    QMenuBar* bar = f.window.menuBar();
    tapAlt(&f.window);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->data().toInt(), CMD_GAME_MENU);
    // QTest delivers a key to the widget it is given, so while the bar is active the keys are sent
    // to whichever widget has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->data().toInt(), CMD_OPTIONS_MENU);
    EXPECT_TRUE(f.sent.empty()) << "no move while the menu bar has the keys";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "Down opens the highlighted menu";
    // Two Escapes are needed: the first closes the popup and leaves the bar active, the second
    // leaves the bar.
    QTest::keyClick(popup, Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr) << "Escape gives the keys back to the game";
    QTest::keyClick(&f.window, Qt::Key_Right);
    EXPECT_EQ(f.sent, std::vector<std::uint16_t>{CMD_RIGHT});

    // Alt again leaves the bar as well.
    f.sent.clear();
    tapAlt(&f.window);
    ASSERT_NE(bar->activeAction(), nullptr);
    tapAlt(QApplication::focusWidget());
    EXPECT_EQ(bar->activeAction(), nullptr);
    QTest::keyClick(&f.window, Qt::Key_Left);
    EXPECT_EQ(f.sent, std::vector<std::uint16_t>{CMD_LEFT});
}

TEST(Accelerators, AfterAltAndEscapeTheKeysAreTheGamesAndALetterOpensNoMenu) {
    // Whether the window held the focus before Alt (it passes it on to the board, where a screen
    // reader follows the play) or nothing did: the bar then keeps it itself.
    for (bool focused : {true, false}) {
        SCOPED_TRACE(focused ? "the window had the focus" : "nothing had the focus");
        WindowFixture f;
        QMenuBar* bar = f.window.menuBar();
        if (!focused) f.window.clearFocus();
        ASSERT_EQ(QApplication::focusWidget(), focused ? static_cast<QWidget*>(f.window.client()) : nullptr);
        // Through the window, as the desktop delivers keys: each goes to whoever has the focus then.
        QWindow* window = f.window.windowHandle();
        ASSERT_NE(window, nullptr);
        tapAlt(&f.window);
        ASSERT_NE(bar->activeAction(), nullptr);
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_EQ(bar->activeAction(), nullptr);
        // G, O and H are the access keys of &Game, &Options and &Help. A menu bar still listening
        // for keys would open a menu on the bare letter, so these presses show whether it has
        // really let go.
        for (Qt::Key letter : {Qt::Key_G, Qt::Key_O, Qt::Key_H}) {
            QTest::keyClick(window, letter);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << QKeySequence(letter).toString().toStdString();
            EXPECT_EQ(bar->activeAction(), nullptr) << QKeySequence(letter).toString().toStdString();
        }
        QTest::keyClick(window, Qt::Key_Right);
        QTest::keyClick(window, Qt::Key_Up);
        EXPECT_EQ(f.sent, (std::vector<std::uint16_t>{CMD_RIGHT, CMD_UP}));
    }
}

TEST(Accelerators, TheKeypadsArrowsAreTheScreenReadersWhileItRuns) {
    for (bool reading : {false, true}) {
        SCOPED_TRACE(reading ? "a screen reader runs" : "no screen reader");
        WindowFixture f;
        // This callback tells the board whether the keypad's arrows are to be left to a screen
        // reader; here it answers with the loop's current case.
        f.window.client()->setKeypadKept([reading] { return reading; });
        QWindow* window = f.window.windowHandle();
        ASSERT_NE(window, nullptr);
        for (Qt::Key arrow : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left})
            QTest::keyClick(window, arrow, Qt::KeypadModifier);
        QTest::keyClick(window, Qt::Key_Left);  // the arrows of the keyboard itself always play
        const std::vector<std::uint16_t> all{CMD_UP, CMD_DOWN, CMD_RIGHT, CMD_LEFT, CMD_LEFT};
        // Five arrows are pressed, four of them with the keypad modifier. With a reader running
        // just the last, plain Left is recorded; without one all five are, in order.
        EXPECT_EQ(f.sent, reading ? std::vector<std::uint16_t>{CMD_LEFT} : all);
    }
}

// While the board has the focus the arrows play before Qt seeks them among the window's shortcuts:
// no shortcut event reaches their accelerators. With the focus on another of the window's widgets
// they play all the same, as the accelerators they are.
TEST(Accelerators, TheArrowsPlayAheadOfTheShortcutLookupWhileTheBoardHasTheFocus) {
    // Counts the Shortcut events that reach the objects it is installed on. Qt sends such an event
    // to an action when a key matches its shortcut, so a count of 0 together with recorded moves
    // shows that the arrows took another way.
    struct ShortcutSpy : QObject {
        int shortcuts = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Shortcut) ++shortcuts;
            // False lets the event go on to the action; true would swallow it, and the second half
            // would record no moves.
            return false;
        }
    };
    const Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left};
    const std::vector<std::uint16_t> moves{CMD_UP, CMD_DOWN, CMD_RIGHT, CMD_LEFT};
    WindowFixture f;
    ShortcutSpy spy;
    for (Qt::Key arrow : arrows) f.window.acceleratorAction(arrow)->installEventFilter(&spy);
    QWindow* window = f.window.windowHandle();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), f.window.client());
    for (Qt::Key arrow : arrows) QTest::keyClick(window, arrow);
    EXPECT_EQ(f.sent, moves);
    EXPECT_EQ(spy.shortcuts, 0) << "the board's arrows";

    // The status bar is the parent and owns the widget. The widget is shown before it is given the
    // focus, since a hidden one cannot hold it.
    auto* other = new QWidget(f.window.statusBar());
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    other->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), other);
    // The same arrows must give the same moves, now with one Shortcut event each, so the spy's
    // count goes from 0 to 4.
    f.sent.clear();
    for (Qt::Key arrow : arrows) QTest::keyClick(window, arrow);
    EXPECT_EQ(f.sent, moves);
    EXPECT_EQ(spy.shortcuts, 4) << "another widget's arrows go the accelerators' way";
}

TEST(Accelerators, TheAddedKeysSendUndoRedoOpenQuitAndTheSolversHelp) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::uint16_t id;
    };
    // Undo and redo have two keys each, and both must send the same id; the menu shows just one of
    // them, Ctrl+Z and Ctrl+Y.
    const Case cases[] = {
        {Qt::Key_Z, Qt::ControlModifier, CMD_UNDO},
        {Qt::Key_Backspace, Qt::NoModifier, CMD_UNDO},
        {Qt::Key_Y, Qt::ControlModifier, CMD_REDO},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, CMD_REDO},
        {Qt::Key_O, Qt::ControlModifier, CMD_LOAD_TEXT_LEVEL},
        {Qt::Key_Q, Qt::ControlModifier, CMD_QUIT},
        {Qt::Key_V, Qt::ControlModifier, CMD_PASTE_LEVEL},
        {Qt::Key_C, Qt::ControlModifier, CMD_COPY_LEVEL},
        {Qt::Key_H, Qt::ControlModifier, CMD_HINT},
        {Qt::Key_L, Qt::ControlModifier, CMD_SHOW_SOLUTION},
        {Qt::Key_U, Qt::ControlModifier, CMD_UNDO_TO_WINNABLE},
    };
    WindowFixture f;
    for (const Case& c : cases) {
        f.sent.clear();
        QTest::keyClick(&f.window, c.key, c.modifiers);
        EXPECT_EQ(f.sent, std::vector<std::uint16_t>{c.id}) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
    // None of them takes a key of its own without the modifier.
    for (Qt::Key key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_O, Qt::Key_Q, Qt::Key_V, Qt::Key_C, Qt::Key_H, Qt::Key_L, Qt::Key_U}) {
        // Backspace is not among these keys because it is bound without a modifier.
        f.sent.clear();
        QTest::keyClick(&f.window, key);
        EXPECT_TRUE(f.sent.empty()) << QKeySequence(key).toString().toStdString();
    }
}

// One line of the menu bar, flattened for comparison. A pull-down has a row of its own, followed
// by the rows of its items; a separator has the id -1.
struct ItemRow {
    std::string path;  // pull-down texts down to the item, joined by '/'; "-" is a separator
    int id;
};

// The menu bar as it stands, item by item in order.
void walk(QMenu* menu, const std::string& prefix, std::vector<ItemRow>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            out.push_back({prefix + "/-", -1});
        } else if (a->menu()) {
            out.push_back({prefix + "/" + a->text().toStdString(), a->data().toInt()});
            // The pull-down's own row is already in, so its items follow it one level deeper:
            // &Options/&Size comes first, then &Options/&Size/VGA  (18x18).
            walk(a->menu(), prefix + "/" + a->text().toStdString(), out);
        } else {
            // The key is the item's shortcut, shown after a tab as the menu draws it.
            const QString key = a->shortcut().toString(QKeySequence::PortableText);
            // For Restart the text is &Restart and the shortcut F2, which gives &Game/&Restart, a
            // tab and F2. Portable text keeps the key names independent of the desktop's language.
            out.push_back({prefix + "/" + (key.isEmpty() ? a->text() : a->text() + '\t' + key).toStdString(), a->data().toInt()});
        }
    }
}

TEST(MenuBar, HoldsTheItemsInOrderAndEachSendsItsId) {
    // Rows are compared by position, so an item added, moved or given another key needs the same
    // change here. Ids that are multiples of 1000 belong to pull-downs, and the last loop relies
    // on this to skip them.
    const std::vector<ItemRow> kExpected = {
        {"&Game", 4000},
        {"&Game/&Restart\tF2", 4400},
        {"&Game/&Previous Level\tF5", 4300},
        {"&Game/Ne&xt Level\tF6", 4200},
        {"&Game/&Select Level...\tF8", 4100},
        {"&Game/Save Posi&tion\tF9", 4600},
        {"&Game/Restore P&osition\tF10", 4700},
        {"&Game/-", -1},
        {"&Game/&High Scores...", 4500},
        {"&Game/-", -1},
        {"&Game/&Undo Move\tCtrl+Z", 4800},
        {"&Game/Re&do Move\tCtrl+Y", 4810},
        {"&Game/-", -1},
        {"&Game/Open Level &File...\tCtrl+O", 1200},
        {"&Game/-", -1},
        {"&Game/H&int\tCtrl+H", 4830},
        {"&Game/Sho&w Solution\tCtrl+L", 4840},
        {"&Game/Undo to Last Winna&ble Position\tCtrl+U", 4890},
        {"&Game/-", -1},
        {"&Game/Replay &My Best", 4850},
        {"&Game/&Copy Solution", 4860},
        {"&Game/-", -1},
        {"&Game/Paste Le&vel\tCtrl+V", 4870},
        {"&Game/Cop&y Level as It Stands\tCtrl+C", 4880},
        {"&Game/Sn&apshots...\tCtrl+Shift+S", 4910},
        {"&Game/&Levels...\tCtrl+B", 4920},
        {"&Game/&Edit Level\tCtrl+E", 4930},
        {"&Game/&New Level...\tCtrl+N", 4940},
        {"&Game/-", -1},
        {"&Game/&Quit\tCtrl+Q", 4900},
        {"&Options", 5000},
        {"&Options/&Size", 3000},
        {"&Options/&Size/VGA  (18x18)", 3100},
        {"&Options/&Size/SVGA (26x26)", 3200},
        {"&Options/&Size/XGA  (32x32)", 3300},
        {"&Options/&Size/Custom...", 3400},
        {"&Options/&Size/Fit to &Window", 3500},
        {"&Options/S&ound", 5020},
        {"&Options/&Background Color...", 5100},
        {"&Options/&Language", 6000},
        {"&Options/&Language/&As the Desktop", 6100},
        {"&Options/&Language/&English", 6200},
        {"&Options/&Language/&Deutsch", 6300},
        {"&Options/Solvability &Watch", 5200},
        {"&Options/S&tatus Bar", 5300},
        {"&Options/&Full Screen\tF11", 5310},
        {"&Options/&Playback Speed", 7000},
        {"&Options/&Playback Speed/&Slow", 7100},
        {"&Options/&Playback Speed/&Normal", 7200},
        {"&Options/&Playback Speed/&Fast", 7300},
        {"&Options/&Playback Speed/&Instant", 7400},
        {"&Options/&Resume Position", 5320},
        {"&Options/Board &Colours", 8000},
        {"&Options/Board &Colours/&As the Desktop", 8100},
        {"&Options/Board &Colours/&Standard", 8200},
        {"&Options/Board &Colours/&Dark", 8300},
        {"&Options/Board &Colours/&High Contrast", 8400},
        {"&Help", 9000},
        {"&Help/Help &index", 9400},
        {"&Help/&General help", 9200},
        {"&Help/&Using help", 9100},
        {"&Help/-", -1},
        {"&Help/&Product information", 9500},
    };
    WindowFixture f;
    std::vector<ItemRow> items;
    for (QAction* top : f.window.menuBar()->actions()) {
        items.push_back({top->text().toStdString(), top->data().toInt()});
        walk(top->menu(), top->text().toStdString(), items);
    }
    // Must stop the test when it fails, because the loop below uses one index for both lists.
    ASSERT_EQ(items.size(), kExpected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].path, kExpected[i].path);
        EXPECT_EQ(items[i].id, kExpected[i].id) << kExpected[i].path;
    }
    for (const ItemRow& row : kExpected) {
        // A separator's -1 becomes 65535 here; the result is not looked at, because the next line
        // skips the row.
        QAction* action = f.window.menuAction(static_cast<std::uint16_t>(row.id));
        if (row.id < 0 || row.id % 1000 == 0) continue;  // separators and pull-downs send nothing
        ASSERT_NE(action, nullptr) << row.path;
        EXPECT_TRUE(action->isEnabled()) << "nothing starts disabled";
        EXPECT_EQ(action->isChecked(), false) << "nothing starts checked";
        f.sent.clear();
        action->trigger();
        EXPECT_EQ(f.sent, std::vector<std::uint16_t>{static_cast<std::uint16_t>(row.id)}) << row.path;
    }
    EXPECT_EQ(f.window.menuAction(CMD_KEYS_HELP), nullptr);
}

TEST(MenuBar, EveryGameItemHasAnAccessKeyAndNoTwoItemsShareOne) {
    WindowFixture f;
    // The flag is true for the Game menu alone. Other menus have items without an access key, such
    // as VGA  (18x18) under Size.
    for (QAction* top : f.window.menuBar()->actions()) expectDistinctAccessKeys(top->menu(), top->data().toInt() == CMD_GAME_MENU);
    EXPECT_EQ(f.window.menuBar()->actions().front()->menu()->actions().back()->data().toInt(), CMD_QUIT) << "Quit last";
}

TEST(MenuBar, UndoAndRedoAreEnabledOnlyWhileTheyHaveSomethingToDo) {
    WindowFixture f;
    QMenu* game = nullptr;
    for (QAction* a : f.window.menuBar()->actions())
        if (a->data().toInt() == CMD_GAME_MENU) game = a->menu();
    ASSERT_NE(game, nullptr);
    struct Case {
        bool undo, redo;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        // The callback answers c.redo for every id except CMD_UNDO. Where that is false, the items
        // checked at the end of the loop would be disabled too if the window applied the answer to
        // them.
        f.window.setCommandAvailability([c](std::uint16_t id) { return id == CMD_UNDO ? c.undo : c.redo; });
        emit game->aboutToShow();
        EXPECT_EQ(f.window.menuAction(CMD_UNDO)->isEnabled(), c.undo);
        EXPECT_EQ(f.window.menuAction(CMD_REDO)->isEnabled(), c.redo);
        for (std::uint16_t id : {CMD_RESTART, CMD_HIGH_SCORES, CMD_LOAD_TEXT_LEVEL, CMD_QUIT})
            EXPECT_TRUE(f.window.menuAction(id)->isEnabled()) << id;
    }
}

TEST(MainFrame, CanBeMinimisedAndClosedButNotResizedOrMaximised) {
    WindowFixture f;
    const Qt::WindowFlags flags = f.window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    f.window.fitWindowToBoard(18, 16, 20);
    EXPECT_EQ(f.window.minimumSize(), f.window.maximumSize()) << "fixed size";
}

TEST(FitWindowToBoard, SizesCentresAndKeepsEverySquareVisible) {
    struct Case {
        std::int16_t tileSize;
        int rows, cols;
    };
    // 47 at 9 x 12 leaves an odd number of pixels around the window.
    for (const Case c : {Case{18, 16, 20}, Case{32, 16, 20}, Case{47, 9, 12}, Case{18, 1, 3}, Case{26, 3, 30}}) {
        WindowFixture f;
        // The status bar is hidden so that it takes no height; the heights expected below are for
        // a window without it.
        f.window.setStatusBarShown(false);
        f.window.fitWindowToBoard(c.tileSize, c.rows, c.cols);
        QCoreApplication::processEvents();
        const int pitch = c.tileSize + 1;
        EXPECT_EQ(f.window.client()->cellWidth(), pitch);
        EXPECT_EQ(f.window.client()->cellHeight(), pitch);
        // Every square fits the client area.
        EXPECT_GE(f.window.client()->width(), c.cols * pitch) << c.rows << "x" << c.cols;
        EXPECT_GE(f.window.client()->height(), c.rows * pitch) << c.rows << "x" << c.cols;
        // Where the decorations fit the allowance, the window has the outer height of the formula;
        // the width is never less than the formula's.
        const QSize formula(c.cols * pitch, c.rows * (c.tileSize + 4));
        // The formula allows 3 pixels per row beyond the squares for everything around the board:
        // 48 for 16 rows at 18 (352 against 304), but only 3 for a single row. Where that is too
        // little the client is just as high as the board, and the outer height is not checked.
        if (f.window.client()->height() > c.rows * pitch) {
            EXPECT_EQ(f.window.frameGeometry().height(), formula.height());
        }
        // A window wider than the screen may be cut to the available width, so the smaller of the
        // two is the bound.
        EXPECT_GE(f.window.frameGeometry().width(),
                  std::min(formula.width(), f.window.screen()->availableGeometry().width()));
        // Half the leftover on the left and below, truncated; the odd pixel goes right and above.
        // (A window larger than the screen is placed as the platform allows.)
        const QRect screen = f.window.screen()->geometry();
        const QRect frame = f.window.frameGeometry();
        const int spareWidth = screen.width() - frame.width();
        const int spareHeight = screen.height() - frame.height();
        if (spareWidth >= 0 && spareHeight >= 0) {
            // The lower edges are worked out as y plus height, since QRect::bottom() is one less.
            // On a screen 1080 high, a frame 459 high leaves 621: 310 below and 311 above.
            const int gapBelow = (screen.y() + screen.height()) - (frame.y() + frame.height());
            EXPECT_EQ(frame.x() - screen.x(), spareWidth / 2) << c.rows << "x" << c.cols;
            EXPECT_EQ(gapBelow, spareHeight / 2) << c.rows << "x" << c.cols;
        }
    }
}

TEST(FitWindowToBoard, TheNarrowestLevelShowsEveryMenuTitleAndItsBoardAtTheLowerLeft) {
    // Level 12: 7 rows of 6 columns, 114 pixels wide at 18.
    WindowFixture f;
    f.load(walledRoom(7, 6, 3, 3), 18);
    QMenuBar* bar = f.window.menuBar();
    for (QAction* title : bar->actions()) {
        const QRect r = bar->actionGeometry(title);
        EXPECT_FALSE(r.isEmpty()) << title->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(r)) << title->text().toStdString();
    }
    // Qt's menu bar puts titles that do not fit behind a tool button; none may be showing.
    for (const QWidget* button : bar->findChildren<QToolButton*>())
        EXPECT_FALSE(button->isVisible()) << "no extension button";

    // The client is wider than the board: the board keeps the lower-left corner, the rest is
    // colour 0 as everywhere outside the squares.
    BoardView& view = *f.window.client();
    ASSERT_GT(view.width(), 6 * 19);
    // Row 6 is the last of the 7 rows, so the lower-left pixel of its first square must be the
    // lower-left pixel of the view.
    EXPECT_EQ(view.squareRect(6, 0).bottomLeft(), QPoint(0, view.height() - 1));
    // RGB32 makes every pixel opaque, so it can be compared with qRgb, whose alpha is 255.
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The scan starts at x = 6 * 19 = 114, the first column of pixels to the right of the board.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 6 * 19; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST(FitWindowToBoard, ABoardLargerThanTheScreenScrollsInAWindowThatFits) {
    WindowFixture f;
    // At a pitch of 48 the board is 96000 pixels each way. Loading alone must bring the figure at
    // row 1500, column 1700 into sight; keepSquareInSight is called only after that has been
    // checked.
    f.load(walledRoom(2000, 2000, 1500, 1700), 47);
    const QRect available = f.window.screen()->availableGeometry();
    EXPECT_LE(f.window.frameGeometry().width(), available.width());
    EXPECT_LE(f.window.frameGeometry().height(), available.height());
    EXPECT_TRUE(available.contains(f.window.frameGeometry()));

    // The figure's square, and a square around it, show in the part of the board the window shows.
    auto shown = [&](int row, int col) {
        // The client is the whole board and its parent the part that shows it, so the square is
        // translated into the parent's coordinates; scrolled out of sight, it falls outside the
        // parent's rectangle.
        const BoardView& view = *f.window.client();
        const QRect square = view.squareRect(row, col);
        const QWidget* port = view.parentWidget();
        return QRect(view.mapTo(port, square.topLeft()), square.size());
    };
    const QRect port = f.window.client()->parentWidget()->rect();
    EXPECT_TRUE(port.contains(shown(1500, 1700))) << "the figure is in sight";
    EXPECT_TRUE(port.contains(shown(1499, 1701)));
    // Jumps from the figure to a square near the upper left corner, then to the very last square,
    // so scrolling is tried both ways and up to its limit.
    f.window.keepSquareInSight(3, 4);
    EXPECT_TRUE(port.contains(shown(3, 4)));
    f.window.keepSquareInSight(1999, 1999);
    EXPECT_TRUE(port.contains(shown(1999, 1999)));
}

TEST(FitWindowToBoard, ATallNarrowBoardGetsRoomForItsScrollBarBesideEveryColumn) {
    WindowFixture f;
    constexpr int kCols = 30, kPitch = 19;
    const QRect available = f.window.screen()->availableGeometry();
    // With 1080 pixels available this gives 56 + 40 = 96 rows, 1824 pixels high.
    const int rows = available.height() / kPitch + 40;  // taller than the screen, well within its width
    f.load(walledRoom(rows, kCols, rows / 2, kCols / 2), 18);
    ASSERT_GT(kCols * kPitch, f.window.menuBar()->sizeHint().width()) << "the board, not the menu bar, sets the width";
    // A hundred pixels to spare for the scroll bar and the frame, so the screen does not limit the
    // width.
    ASSERT_LT(kCols * kPitch + 100, available.width());
    const QWidget* port = f.window.client()->parentWidget();
    EXPECT_LT(port->height(), rows * kPitch) << "it scrolls down";
    EXPECT_GE(port->width(), kCols * kPitch) << "no column hides behind the vertical scroll bar";
    for (const QScrollBar* across : f.window.findChildren<QScrollBar*>()) {
        if (across->orientation() == Qt::Horizontal) {
            EXPECT_FALSE(across->isVisible()) << "nothing to scroll across";
        }
    }
}

TEST(FitWindowToBoard, TwentyBySixteenAtEighteen) {
    WindowFixture f;
    f.window.setStatusBarShown(false);
    f.window.fitWindowToBoard(18, 16, 20);
    QCoreApplication::processEvents();
    // 16 rows of 18 + 4 pixels make 352. Below, 20 columns of 19 make 380 and 16 rows of 19 make
    // 304, the board itself.
    EXPECT_EQ(f.window.frameGeometry().height(), 352);
    EXPECT_GE(f.window.frameGeometry().width(), 380);
    EXPECT_GE(f.window.client()->width(), 380);
    EXPECT_GE(f.window.client()->height(), 304);
}

}  // namespace

namespace {

// Qt takes [*] in a window title as the place for its modified mark and removes it while the
// window is unmodified. The title is read from the window handle, where Qt has already dealt with
// the marker, so the path must come through whole.
TEST(Title, APathHoldingQtsModifiedMarkerShowsAsItIs) {
    WindowFixture f;
    f.window.setTitle(QStringLiteral("Scrubbix - /home/me/levels[*]/A.SBX"));
    ASSERT_NE(f.window.windowHandle(), nullptr);
    EXPECT_EQ(f.window.windowHandle()->title(), QStringLiteral("Scrubbix - /home/me/levels[*]/A.SBX"));
}

}  // namespace
