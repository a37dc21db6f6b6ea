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

#include <span>
#include <utility>

namespace {

// F1 on the items of pull-down `menuId` shows their panels of the shipped library.
void expectF1ShowsPanels(int menuId, std::span<const std::pair<int, int>> kItems) {
    QMainWindow window;
    QMenu* game = window.menuBar()->addMenu("Menu");
    game->menuAction()->setData(menuId);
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

TEST(GameMenuAdditionsHelp, F1OnUndoRedoOpenQuitAndTheSolversItemsShowsTheirPanels) {
    const std::pair<int, int> kItems[] = {{4800, 2250}, {4810, 2250}, {1200, 2230}, {4900, 2300}, {4850, 2270},
                                          {4860, 2270}, {4870, 2245}, {4880, 2245}, {4830, 2272}, {4840, 2275},
                                          {4890, 2280}, {4910, 2292}, {4920, 2294}};
    expectF1ShowsPanels(4000, kItems);
}

// And on the window's options: fit to window, status bar, full screen and the playback speeds.
TEST(GameMenuAdditionsHelp, F1OnTheWindowsOptionsShowsTheirPanels) {
    const std::pair<int, int> kItems[] = {{3500, 2430}, {5300, 2285}, {5310, 2430}, {7000, 2277},
                                          {7100, 2277}, {7200, 2277}, {7300, 2277}, {7400, 2277}};
    expectF1ShowsPanels(5000, kItems);
}

}  // namespace
