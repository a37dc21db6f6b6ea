#include "shell/help/HelpManager.h"

#include "shell/help/HelpWindow.h"
#include "tests/support/FakeMessages.h"
#include "tests/support/QtWait.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// F1 on the items added to the Game menu shows their panels of the shipped library.
TEST(GameMenuAdditionsHelp, F1OnUndoRedoOpenQuitAndTheSolversItemsShowsTheirPanels) {
    QMainWindow window;
    QMenu* game = window.menuBar()->addMenu("Game");
    game->menuAction()->setData(4000);
    const std::pair<int, int> kItems[] = {{4800, 2250}, {4810, 2250}, {1200, 2230}, {4900, 2300}, {4850, 2270},
                                          {4860, 2270}, {4870, 2245}, {4880, 2245}, {4830, 2272}, {4840, 2275},
                                          {4890, 2280}, {4910, 2292}, {4920, 2294},
                                          {4930, 2296}, {4940, 2296}};
    for (auto [id, panel] : kItems) game->addAction(QString::number(id))->setData(id);
    window.setCentralWidget(new QWidget);
    window.show();
    FakeMessages messages;
    HelpManager help(messages);
    help.setupHelp(&window, SCRUBBIX_HELP_LIBRARY);
    ASSERT_TRUE(help.helpEnabled());

    for (auto [id, panel] : kItems) {
        game->popup(window.mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(waitUntil([game] { return game->isVisible(); }));
        for (QAction* a : game->actions())
            if (a->data().toInt() == id) game->setActiveAction(a);
        QTest::keyClick(game, Qt::Key_F1);
        game->hide();
        ASSERT_NE(help.window(), nullptr);
        EXPECT_EQ(help.window()->currentPanel(), panel) << id;
    }
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
