#include "shell/help/HelpManager.h"

#include "game/GameSession.h"
#include "game/LevelComplete.h"
#include "game/Strings.h"
#include "formats/Settings.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/help/HelpWindow.h"
#include "tests/support/FakeMessages.h"
#include "tests/support/QtWait.h"
#include "tests/support/RecordingSpeaker.h"
#include "tests/support/ScoreFixture.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

using Lines = std::vector<std::string>;

constexpr int kUsing = 100;
constexpr int kIndex = 101;
const std::set<int> kAllPanels = {kUsing, kIndex, 2100, 2210, 2230, 2510, 2520, 2530, 2540, 2550,
                                  2910, 2920, 2930, 2940, 2950, 2970, 3100, 3110, 4163};

// A help library of `panels`, each titled "Panel N"; the facility's two panels carry their roles.
std::string libraryText(const std::set<int>& panels) {
    std::string text;
    for (const int n : panels) {
        text += "@panel " + std::to_string(n) + " Panel " + std::to_string(n) + "\n";
        if (n == kUsing) text += "@role using\n";
        if (n == kIndex) text += "@role index\n";
        text += "Text of panel " + std::to_string(n) + ".\n";
        if (n == 2100 && panels.contains(2230)) text += "See [[2230]].\n";
    }
    return text;
}

// The main window with the game's menu bar; each action's data() is its command id.
struct Frame {
    Frame() {
        auto menu = [this](QMenu* parent, const char* title, int id) {
            QMenu* m = parent ? parent->addMenu(title) : window.menuBar()->addMenu(title);
            m->menuAction()->setData(id);
            return m;
        };
        auto item = [](QMenu* m, const char* text, int id) { m->addAction(text)->setData(id); };
        game = menu(nullptr, "~Game", 4000);
        item(game, "Restart\tF2", 4400);
        item(game, "High Scores...", 4500);
        options = menu(nullptr, "~Options", 5000);
        size = menu(options, "~Size", 3000);
        item(size, "VGA  (18x18)", 3100);
        item(options, "S~ound", 5020);
        help = menu(nullptr, "~Help", 9000);
        item(help, "Help ~index", 9400);
        item(help, "~General help", 9200);
        item(help, "~Using help", 9100);
        help->addSeparator();
        item(help, "~Product information", 9500);
        window.setCentralWidget(new QWidget);
        window.show();
    }
    QAction* action(QMenu* m, int id) const {
        for (QAction* a : m->actions()) {
            if (a->data().toInt() == id) return a;
        }
        return nullptr;
    }

    QMainWindow window;
    QMenu* game;
    QMenu* options;
    QMenu* size;
    QMenu* help;
};

class Help : public ::testing::Test {
protected:
    // Sets help up with a library of `panels` (all the game names by default).
    void setUp(const std::set<int>& panels = kAllPanels) {
        help.setupHelp(&frame.window, dir.write("Scrubbix.HLP", libraryText(panels)));
    }
    // The panel the help window shows, 0 while there is no open help window.
    int shown() const {
        HelpWindow* w = help.window();
        return w && w->isVisible() ? w->currentPanel() : 0;
    }
    // F1 on item `id` of the open pull-down `menu` (0: on the pull-down with nothing highlighted).
    int f1OnMenuItem(QMenu* menu, int id) {
        menu->popup(frame.window.mapToGlobal(QPoint(0, 0)));
        EXPECT_TRUE(waitUntil([menu] { return menu->isVisible(); }));
        menu->setActiveAction(id ? frame.action(menu, id) : nullptr);
        QTest::keyClick(menu, Qt::Key_F1);
        menu->hide();
        return shown();
    }

    Frame frame;
    TempDir dir;
    FakeMessages messages;
    HelpManager help{messages};
};

TEST_F(Help, TheCommandsOpenTheHelpWindowAtTheirPanels) {
    setUp();
    ASSERT_TRUE(help.helpEnabled());
    struct Case {
        const char* name;
        void (HelpManager::*command)();
        int panel;
    };
    const Case cases[] = {
        {"Help index", &HelpManager::showHelpIndex, kIndex},
        {"General help", &HelpManager::showGeneralHelp, 2100},
        {"Using help", &HelpManager::showUsingHelp, kUsing},
        {"keys help", &HelpManager::showKeysHelp, 2950},
    };
    for (const Case& c : cases) {
        (help.*c.command)();
        EXPECT_EQ(shown(), c.panel) << c.name;
    }
    help.showHelpPanel(4163);
    EXPECT_EQ(shown(), 4163);
    EXPECT_TRUE(messages.shown.empty());
    // The help window is a window of its own beside the game, which stays usable.
    HelpWindow* w = help.window();
    EXPECT_EQ(w->windowTitle(), "Scrubbix Help");
    EXPECT_TRUE(w->isWindow());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(frame.window.isEnabled());
    EXPECT_TRUE(w->browser()->toPlainText().contains("Text of panel 4163."));
}

TEST_F(Help, AMissingPanelIsReportedByWhoAskedForIt) {
    struct Case {
        const char* name;
        int missing;
        std::function<void(HelpManager&)> ask;
        const char* message;
    };
    const Case cases[] = {
        {"General help", 2100, [](HelpManager& h) { h.showGeneralHelp(); }, "message 13 client quiet"},
        {"keys help", 2950, [](HelpManager& h) { h.showKeysHelp(); }, "message 13 client quiet"},
        {"Using help", kUsing, [](HelpManager& h) { h.showUsingHelp(); }, "message 13 client quiet"},
        {"Help index", kIndex, [](HelpManager& h) { h.showHelpIndex(); }, "message 13 client quiet"},
        {"the open dialog's Help", 4163, [](HelpManager& h) { h.showHelpPanel(4163); }, "message 13 frame alarm"},
    };
    for (const Case& c : cases) {
        FakeMessages sink;
        HelpManager h(sink);
        std::set<int> panels = kAllPanels;
        panels.erase(c.missing);
        h.setupHelp(&frame.window, dir.write("partial.HLP", libraryText(panels)));
        ASSERT_TRUE(h.helpEnabled()) << c.name;
        c.ask(h);
        EXPECT_EQ(sink.take(), (Lines{c.message})) << c.name;
        EXPECT_EQ(h.window(), nullptr) << c.name;
    }
}

TEST_F(Help, ALibraryThatCannotBeUsedLeavesHelpUnavailable) {
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"missing", dir.file("absent.HLP")},
        {"a folder", dir.path().string()},
        {"unparsable", dir.write("bad.HLP", "@panel 2100 General\nsee [[9999]]\n")},
        {"empty", dir.write("empty.HLP", "")},
    };
    for (const Case& c : cases) {
        FakeMessages sink;
        HelpManager h(sink);
        h.setupHelp(&frame.window, c.path);
        EXPECT_FALSE(h.helpEnabled()) << c.name;
        EXPECT_EQ(sink.take(), (Lines{"message 10 frame alarm"})) << c.name;

        // Every way of asking for help is silent now.
        h.showUsingHelp();
        h.showGeneralHelp();
        h.showKeysHelp();
        h.showHelpIndex();
        h.showHelpPanel(4163);
        QTest::keyClick(frame.window.centralWidget(), Qt::Key_F1);
        EXPECT_TRUE(sink.shown.empty()) << c.name;
        EXPECT_EQ(h.window(), nullptr) << c.name;
    }
}

TEST_F(Help, NoMainWindowMeansNoHelp) {
    help.setupHelp(nullptr, dir.write("Scrubbix.HLP", libraryText(kAllPanels)));
    EXPECT_FALSE(help.helpEnabled());
    EXPECT_EQ(messages.take(), (Lines{"message 10 frame alarm"}));
}

TEST_F(Help, AMissingStringStopsTheSetupQuietly) {
    for (const int missing : {STR_HELP_TITLE, STR_HELP_LIBRARY}) {
        FakeMessages sink;
        HelpManager h(sink, [missing](int number, std::size_t size) {
            return number == missing ? std::nullopt : loadString(number, size);
        });
        h.setupHelp(&frame.window, dir.write("Scrubbix.HLP", libraryText(kAllPanels)));
        EXPECT_FALSE(h.helpEnabled()) << missing;
        EXPECT_EQ(sink.take(), (Lines{"message 11 client quiet"})) << missing;
        h.showGeneralHelp();
        EXPECT_EQ(h.window(), nullptr);
    }
}

TEST_F(Help, F1OnAMenuItemShowsItsPanel) {
    setUp();
    struct Case {
        const char* name;
        QMenu* menu;
        int item;
        int panel;
    };
    const Case cases[] = {
        {"Help index", frame.help, 9400, 2920},
        {"General help", frame.help, 9200, 2930},
        {"Using help", frame.help, 9100, 2940},
        {"Product information", frame.help, 9500, 2970},
        {"the Help pull-down itself", frame.help, 0, 2910},
        {"Restart", frame.game, 4400, 2100},
        {"High Scores", frame.game, 4500, 2100},
        {"the Game pull-down", frame.game, 0, 2100},
        {"Sound", frame.options, 5020, 2100},
        {"an item of the Size cascade", frame.size, 3100, 2100},
    };
    for (const Case& c : cases) {
        help.showHelpPanel(kUsing);  // something else first, so each case shows its own panel
        EXPECT_EQ(f1OnMenuItem(c.menu, c.item), c.panel) << c.name;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Help, F1InTheMainWindowShowsTheGeneralHelp) {
    setUp();
    QTest::keyClick(frame.window.centralWidget(), Qt::Key_F1);
    EXPECT_EQ(shown(), 2100);
}

TEST_F(Help, F1InADialogShowsTheDialogsPanels) {
    setUp();
    QDialog info(&frame.window);
    info.setProperty("windowId", 1001);
    auto* version = new QPushButton("Versi&on 1.2", &info);
    version->setProperty("controlId", 1);
    auto* picture = new QWidget(&info);
    info.show();

    QTest::keyClick(version, Qt::Key_F1);
    EXPECT_EQ(shown(), 3110);
    QTest::keyClick(picture, Qt::Key_F1);
    EXPECT_EQ(shown(), 3100);
    QTest::keyClick(&info, Qt::Key_F1);
    EXPECT_EQ(shown(), 3100);

    // A dialog the help table does not name gets the general help of the window that owns it.
    QDialog other(&frame.window);
    auto* edit = new QLineEdit(&other);
    other.show();
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(shown(), 2100);

    // A message box, whatever id it carries, has no help of its own either.
    QMessageBox box(QMessageBox::Critical, QString(), "Cannot open input file.", QMessageBox::Ok, &frame.window);
    box.setProperty("windowId", 1001);
    box.show();
    help.showHelpPanel(kUsing);
    QTest::keyClick(&box, Qt::Key_F1);
    EXPECT_EQ(shown(), 2100);

    // A window that names its own panel, as the open-file dialog does.
    QDialog named(&frame.window);
    named.setProperty("helpPanel", 4163);
    named.show();
    QTest::keyClick(&named, Qt::Key_F1);
    EXPECT_EQ(shown(), 4163);
    EXPECT_TRUE(messages.shown.empty());
}

// Each of the game's dialogs, open as the game opens it, answers F1 with its own panel, wherever
// in it the keyboard is.
TEST_F(Help, F1InEachDialogOfTheGameShowsThatDialogsPanel) {
    setUp();
    GameSession session;
    ScoreFixture scores;
    session.scoreFile = scores.file();
    Settings settings;
    std::uint16_t color = 8;
    RecordingSpeaker speaker;
    QWidget* owner = frame.window.centralWidget();
    struct Case {
        const char* title;
        std::function<void()> run;
        int panel;
    };
    const Case cases[] = {
        {"Select Game Level", [&] { runSelectLevelDialog(owner, session); }, 2510},
        {"Scrubbix High Scores", [&] { runHighScoresDialog(owner, scores.file()); }, 2520},
        {"You Did It!", [&] { runLevelCompleteDialog(owner, session, completeLevel(session, speaker)); }, 2530},
        {"Custom Bitmap Size", [&] { runCustomSizeDialog(owner, settings); }, 2540},
        {"Select Background Color", [&] { runBackgroundColorDialog(owner, color); }, 2550},
        {"Scrubbix Product Information", [&] { runProductInfoDialog(owner); }, 3100},
    };
    for (const Case& c : cases) {
        help.showHelpPanel(kUsing);
        int panelsSeen = 0;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << c.title;
            EXPECT_EQ(dialog->windowTitle(), c.title);
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_F1);
            panelsSeen = shown();
            EXPECT_TRUE(dialog->isVisible()) << c.title << ": F1 leaves the dialog open";
            dialog->close();
        });
        c.run();
        EXPECT_EQ(panelsSeen, c.panel) << c.title;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A dialog of the game blocks the main window only: the help it was asked for can be read and used.
TEST_F(Help, TheHelpWindowTakesClicksBesideADialogOfTheGame) {
    setUp();
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_F1);
        ASSERT_EQ(shown(), 3100);
        HelpWindow* w = help.window();
        QWidget* index = w->findChild<QToolBar*>()->widgetForAction(w->findChild<QAction*>("indexAction"));
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, index->mapTo(w, index->rect().center()));
        EXPECT_EQ(w->currentPanel(), kIndex);
        EXPECT_TRUE(dialog->isVisible());
        dialog->close();
    });
    runProductInfoDialog(&frame.window);
    EXPECT_TRUE(messages.shown.empty());
}

// The help window opens beside the game window, or over it where the screen has no room, keeps
// there while the game window refits, and stays where the player puts it.
TEST_F(Help, TheHelpWindowOpensBesideTheGameWindowAndKeepsThePlayersPlace) {
    setUp();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow& game = frame.window;
    const int narrow = available.width() - HelpWindow::kDefaultSize.width() - 40;  // room on one side only
    ASSERT_GT(narrow, 60);
    game.setGeometry(available.x() + 10, available.y() + 20, narrow / 2, 120);
    help.showGeneralHelp();
    HelpWindow* w = help.window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->frameGeometry().left(), game.frameGeometry().right() + 1) << "on the right";
    EXPECT_EQ(w->frameGeometry().top(), game.frameGeometry().top());
    EXPECT_TRUE(available.contains(w->frameGeometry()));

    // The game window refits to a level at the screen's right edge: the help window goes left of it.
    game.setGeometry(available.right() - narrow / 2 - 10, available.y() + 30, narrow / 2, 100);
    EXPECT_EQ(w->frameGeometry().right(), game.frameGeometry().left() - 1) << "on the left";
    EXPECT_EQ(w->frameGeometry().top(), game.frameGeometry().top());

    // A game window as wide as the screen: over it, in its middle as far as the screen allows.
    game.setGeometry(available.x() + 100, available.y() + 50, available.width() - 100, available.height() - 50);
    EXPECT_LE((w->frameGeometry().center() - game.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_FALSE(w->placedByPlayer());

    // The player moves it: from then on it stays there, through refits, closing and opening.
    const QPoint chosen = available.topLeft() + QPoint(5, 7);
    w->move(chosen);
    EXPECT_TRUE(w->placedByPlayer());
    game.setGeometry(available.x() + 10, available.y() + 20, 100, 100);
    EXPECT_EQ(w->pos(), chosen);
    w->close();
    help.showKeysHelp();
    EXPECT_EQ(shown(), 2950);
    EXPECT_EQ(w->pos(), chosen);
}

TEST_F(Help, TheHelpWindowKeepsTheSizeThePlayerGivesIt) {
    setUp();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow& game = frame.window;
    game.setGeometry(available.x() + 10, available.y() + 20, 100, 100);
    help.showGeneralHelp();
    HelpWindow* w = help.window();
    ASSERT_NE(w, nullptr);
    const QPoint beside = w->pos();
    w->resize(300, 200);
    EXPECT_TRUE(w->placedByPlayer());
    game.setGeometry(available.x() + 30, available.y() + 40, 120, 110);
    EXPECT_EQ(w->pos(), beside);
    EXPECT_EQ(w->size(), QSize(300, 200));
}

TEST_F(Help, F1InTheHelpWindowExplainsHelp) {
    setUp();
    help.showGeneralHelp();
    QTest::keyClick(help.window()->browser(), Qt::Key_F1);
    EXPECT_EQ(shown(), kUsing);
}

TEST_F(Help, TheHelpWindowFollowsLinksBackAndForward) {
    setUp();
    help.showGeneralHelp();
    HelpWindow* w = help.window();
    emit w->browser()->anchorClicked(QUrl("panel:2230"));
    EXPECT_EQ(w->currentPanel(), 2230);
    w->back();
    EXPECT_EQ(w->currentPanel(), 2100);
    w->back();  // nothing before the first panel
    EXPECT_EQ(w->currentPanel(), 2100);
    w->forward();
    EXPECT_EQ(w->currentPanel(), 2230);
    w->back();
    w->showIndex();  // a new panel drops the way forward
    EXPECT_EQ(w->currentPanel(), kIndex);
    w->forward();
    EXPECT_EQ(w->currentPanel(), kIndex);
    // The index lists the panels by title, each title a link to its panel.
    QTextDocument* index = w->browser()->document();
    const QTextCursor title = index->find("Panel 2230", 0, QTextDocument::FindCaseSensitively);
    ASSERT_FALSE(title.isNull());
    QTextCursor inside(title.block());
    inside.setPosition(title.selectionStart() + 2);
    EXPECT_EQ(inside.charFormat().anchorHref(), "panel:2230");
    QTextBrowser* browser = w->browser();
    browser->setTextCursor(inside);
    browser->ensureCursorVisible();
    const QRect at = browser->cursorRect(inside);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    EXPECT_EQ(w->currentPanel(), 2230) << "a click on the title opens its panel";
    w->back();
    // Links that are not panels go nowhere.
    emit w->browser()->anchorClicked(QUrl("https://example.org/"));
    EXPECT_EQ(w->currentPanel(), kIndex);
}

TEST_F(Help, TabReachesALinkAndEnterFollowsIt) {
    // What the help on using help promises to a player without a mouse.
    setUp();
    help.showGeneralHelp();
    QTextBrowser* browser = help.window()->browser();
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_EQ(browser->textCursor().charFormat().anchorHref(), "panel:2230");
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(shown(), 2230);
}

// A screen reader hears the window's and the panel's names and the link Tab reached; Alt with the
// underlined letters and Tab reach Index, Back and Forward.
TEST_F(Help, TheHelpWindowIsNamedAndItsButtonsAreReachedByKeys) {
    setUp();
    help.showGeneralHelp();
    HelpWindow* w = help.window();
    QTextBrowser* browser = w->browser();
    EXPECT_FALSE(w->accessibleName().isEmpty());
    EXPECT_EQ(browser->accessibleName(), "Panel 2100");
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_EQ(browser->accessibleDescription(), "Link: " + browser->textCursor().selectedText());
    EXPECT_FALSE(browser->textCursor().selectedText().isEmpty());
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(browser->accessibleName(), "Panel 2230") << "the new panel is named";
    EXPECT_TRUE(browser->accessibleDescription().isEmpty()) << "no link is marked on the new panel";

    const struct {
        QKeySequence keys;
        int panel;
    } steps[] = {{QKeySequence(Qt::ALT | Qt::Key_B), 2100}, {QKeySequence(Qt::ALT | Qt::Key_F), 2230},
                 {QKeySequence(Qt::ALT | Qt::Key_I), kIndex}, {QKeySequence(Qt::ALT | Qt::Key_Left), 2230}};
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    for (const auto& s : steps) {
        QTest::keySequence(w, s.keys);
        EXPECT_EQ(w->currentPanel(), s.panel) << s.keys.toString().toStdString();
    }
    for (QToolButton* button : w->findChildren<QToolButton*>()) {
        if (button->defaultAction()) {
            EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << button->text().toStdString();
        }
    }
}

TEST_F(Help, DestroyingHelpClosesTheWindowAndFreesF1) {
    setUp();
    help.showGeneralHelp();
    ASSERT_NE(help.window(), nullptr);
    help.destroyHelp();
    EXPECT_EQ(help.window(), nullptr);
    QTest::keyClick(frame.window.centralWidget(), Qt::Key_F1);
    help.showKeysHelp();
    EXPECT_EQ(help.window(), nullptr);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
