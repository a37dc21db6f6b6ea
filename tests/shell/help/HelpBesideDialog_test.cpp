// The help window asked for from a dialog: beside that dialog, never over its buttons, and gone
// again with Escape, which gives the keyboard back to the dialog.
#include "shell/help/HelpManager.h"

#include "shell/help/HelpWindow.h"
#include "tests/support/FakeMessages.h"
#include "tests/support/QtWait.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kGeneral = 2100;   // the game window's help
constexpr int kProduct = 3100;   // the product information dialog's
constexpr int kOpenFile = 4163;  // asked for by the open-file dialog's Help button

class HelpBesideDialog : public ::testing::Test {
protected:
    void SetUp() override {
        std::string text = "@panel 100 Using help\n@role using\nAbout help.\n";
        for (const int n : {kGeneral, kProduct, kOpenFile}) text += "@panel " + std::to_string(n) + " Panel\nText.\n";
        help.setupHelp(&game, dir.write("Scrubbix.HLP", text));
        game.setCentralWidget(new QWidget);
        game.setGeometry(available.x() + 20, available.y() + 200, 100, 80);
        game.show();
    }
    // Opens a new product information dialog at `left` (its top a little below the screen's), the
    // keyboard on its button.
    void openDialogAt(int left) {
        opened = std::make_unique<QDialog>(&game);
        QDialog& dialog = *opened;
        dialog.setProperty("windowId", 1001);
        dialog.setWindowModality(Qt::WindowModal);
        button = new QPushButton("OK", &dialog);
        dialog.setGeometry(left, available.y() + 60, 120, 80);
        dialog.show();
        dialog.activateWindow();
        button->setFocus();
        ASSERT_TRUE(waitUntil([&dialog] { return QApplication::activeWindow() == &dialog; }));
    }
    HelpWindow* shownWindow() const {
        HelpWindow* w = help.window();
        return w && w->isVisible() ? w : nullptr;
    }

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    TempDir dir;
    FakeMessages messages;
    QMainWindow game;
    HelpManager help{messages};
    std::unique_ptr<QDialog> opened;
    QPushButton* button = nullptr;
};

TEST_F(HelpBesideDialog, OpensOnTheSideOfTheDialogWithRoomAndEscapeGoesBackToIt) {
    ASSERT_GE(available.width(), HelpWindow::kDefaultSize.width() + 130 + 10) << "a screen too small for the test";
    struct Case {
        const char* where;
        int dialogLeft;
        bool helpOnTheRight;
    };
    const Case cases[] = {
        {"room on the right", available.x() + 10, true},
        {"room on the left only", available.right() - 130, false},
    };
    for (const Case& c : cases) {
        openDialogAt(c.dialogLeft);
        QDialog& dialog = *opened;
        QTest::keyClick(button, Qt::Key_F1);
        HelpWindow* w = shownWindow();
        ASSERT_NE(w, nullptr) << c.where;
        EXPECT_EQ(w->currentPanel(), kProduct) << c.where;
        const QRect frame = w->frameGeometry();
        const QRect owner = dialog.frameGeometry();
        EXPECT_FALSE(frame.intersects(owner)) << c.where << ": the dialog's buttons stay in sight";
        if (c.helpOnTheRight) EXPECT_EQ(frame.left(), owner.right() + 1) << c.where;
        else EXPECT_EQ(frame.right(), owner.left() - 1) << c.where;
        EXPECT_EQ(frame.top(), owner.top()) << c.where;
        EXPECT_TRUE(available.contains(frame)) << c.where;

        // Escape where the keyboard is in the help window closes it; the dialog has the keys again.
        ASSERT_TRUE(waitUntil([w] { return QApplication::activeWindow() == w; })) << c.where;
        QTest::keyClick(w->browser(), Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << c.where;
        EXPECT_TRUE(dialog.isVisible()) << c.where << ": the dialog stays open";
        EXPECT_TRUE(waitUntil([&dialog] { return QApplication::activeWindow() == &dialog; })) << c.where;
        dialog.hide();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HelpBesideDialog, FollowsWhereItIsAskedForFromUntilThePlayerPlacesIt) {
    openDialogAt(available.x() + 10);
    QDialog& dialog = *opened;
    // A dialog's Help button asks while the dialog is open.
    help.showHelpPanel(kOpenFile);
    HelpWindow* w = shownWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->frameGeometry().left(), dialog.frameGeometry().right() + 1);

    // Once the dialog has closed, help from the game goes beside the game window again.
    dialog.hide();
    help.showGeneralHelp();
    EXPECT_EQ(w->currentPanel(), kGeneral);
    EXPECT_EQ(w->frameGeometry().left(), game.frameGeometry().right() + 1);
    EXPECT_EQ(w->frameGeometry().top(), game.frameGeometry().top());

    // F1 inside the help window leaves it where it is; a window the player moved stays put.
    QTest::keyClick(w->browser(), Qt::Key_F1);
    EXPECT_EQ(w->frameGeometry().left(), game.frameGeometry().right() + 1);
    const QPoint chosen = available.topLeft() + QPoint(3, 4);
    w->move(chosen);
    openDialogAt(available.right() - 130);
    QTest::keyClick(button, Qt::Key_F1);
    EXPECT_EQ(w->currentPanel(), kProduct);
    EXPECT_EQ(w->pos(), chosen);

    // Escape with a modifier is not Escape.
    QTest::keyClick(w->browser(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
