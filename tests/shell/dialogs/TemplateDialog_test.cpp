#include "ModalDriver.h"

#include "game/GameSession.h"
#include "game/LevelComplete.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/dialogs/MnemonicText.h"
#include "shell/dialogs/TrimSystemMenu.h"
#include "tests/support/RecordingSpeaker.h"
#include "tests/support/ScoreFixture.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(DialogUnits, ControlsArePlacedInQuarterCharactersAndEighthLinesFromTheLowerLeft) {
    GameSession session;
    whileOpen([&] { return runSelectLevelDialog(nullptr, session); }, [](TemplateDialog& d) {
        const QFontMetrics metrics(d.font());
        // Character width: the average width of the 52 letters, to the nearest pixel.
        const double letters = metrics.horizontalAdvance("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const int w = static_cast<int>(std::lround(letters / 52));
        const int h = metrics.height();
        // Dialog 100 is 153 x 87 units; its OK button sits at (12, 4), 40 x 14 units.
        EXPECT_EQ(d.size(), QSize(153 * w / 4, 87 * h / 8));
        EXPECT_EQ(d.control(DID_OK)->geometry(), QRect(12 * w / 4, (87 - 4 - 14) * h / 8, 40 * w / 4, 14 * h / 8));
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "the dialog cannot be resized";
        d.close();
    });
}

// Opens each of the six dialogs and hands it to `look`, which must close it.
void forEveryDialog(const std::function<void(TemplateDialog&)>& look) {
    ScoreFixture scores;
    GameSession session;
    session.scoreFile = scores.file();
    Settings settings;
    std::uint16_t pendingColor = 0;
    const LevelCompleteTexts completion;
    const std::vector<std::function<int()>> openers = {
        [&] { return runLevelCompleteDialog(nullptr, session, completion); },
        [&] { return runSelectLevelDialog(nullptr, session); },
        [&] { return runCustomSizeDialog(nullptr, settings); },
        [&] { return runBackgroundColorDialog(nullptr, pendingColor); },
        [&] { runHighScoresDialog(nullptr, session.scoreFile); return 0; },
        [&] { runProductInfoDialog(nullptr); return 0; },
    };
    for (const auto& open : openers) whileOpen(open, look);
}

TEST(TrimSystemMenu, EveryDialogHasATitleBarWithACloseButtonOnly) {
    std::vector<int> ids;
    forEveryDialog([&](TemplateDialog& d) {
        ids.push_back(d.property("windowId").toInt());
        const Qt::WindowFlags flags = d.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
        EXPECT_TRUE(d.isModal());
        d.close();
    });
    EXPECT_EQ(ids, (std::vector<int>{200, 100, 300, 400, 500, 1001}));
}

TEST(TemplateDialog, EveryControlCarriesItsTemplateId) {
    forEveryDialog([](TemplateDialog& d) {
        SCOPED_TRACE(d.windowTitle().toStdString());
        const QList<QWidget*> controls = d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(controls.isEmpty());
        for (QWidget* control : controls) {
            const int id = control->property("controlId").toInt();
            EXPECT_GT(id, 0);
            EXPECT_EQ(d.control(id), control);
        }
        d.close();
    });
}

// A click as the window system delivers it, so that modal blocking applies.
bool clickTakes(QPushButton& button) {
    bool clicked = false;
    const auto connection = QObject::connect(&button, &QPushButton::clicked, [&] { clicked = true; });
    QTest::mouseClick(button.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button.mapTo(button.window(), button.rect().center()));
    QObject::disconnect(connection);
    return clicked;
}

TEST(TemplateDialog, BlocksItsOwnerButNotAWindowOwnedByNobody) {
    QWidget owner;
    QPushButton inOwner(&owner);
    owner.resize(200, 100);
    owner.show();
    QPushButton beside("help");  // as the help window: a window of its own
    beside.move(300, 0);
    beside.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&beside));
    GameSession session;
    whileOpen([&] { return runSelectLevelDialog(&owner, session); }, [&](TemplateDialog& d) {
        EXPECT_EQ(d.parentWidget(), &owner);
        EXPECT_TRUE(QApplication::activeModalWidget() == &d);
        EXPECT_FALSE(clickTakes(inOwner)) << "the owner takes no input";
        EXPECT_TRUE(clickTakes(beside)) << "the window beside stays usable";
        d.close();
    });
}

TEST(TemplateDialog, TildesBecomeMnemonicsAndAmpersandsStayText) {
    EXPECT_EQ(mnemonicText("~Next Level"), "&Next Level");
    EXPECT_EQ(mnemonicText("Versi~on 1.2"), "Versi&on 1.2");
    EXPECT_EQ(mnemonicText("R&D"), "R&&D");
}

}  // namespace
