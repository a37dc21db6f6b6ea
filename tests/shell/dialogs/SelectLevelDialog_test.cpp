#include "ModalDriver.h"

#include "game/GameSession.h"
#include "shell/dialogs/Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QAccessible>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>

#include <string>
#include <vector>

namespace {

QString shownNumber(TemplateDialog& d, int textId) { return d.controlAs<QLabel>(textId)->text(); }

// Drags the arm with the mouse from where it is to the slider's right edge; `whileDragging` looks on
// before the button is let go.
void dragArmToRightEnd(QSlider* slider, const std::function<void()>& whileDragging) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QPoint end(slider->width() - 1, handle.center().y());
    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    QTest::mouseMove(slider, QPoint((handle.center().x() + end.x()) / 2, end.y()));
    QTest::mouseMove(slider, end);
    whileDragging();
    QTest::mouseRelease(slider, Qt::LeftButton, {}, end);
}

TEST(SelectLevelDialog, OpensOnTheLevelInPlayAndTheNumberFollowsTheArm) {
    GameSession session;
    session.level = 0;
    const int result = whileOpen([&] { return runSelectLevelDialog(nullptr, session); }, [](TemplateDialog& d) {
        auto* slider = d.controlAs<QSlider>(102);
        EXPECT_EQ(shownNumber(d, 103), "1");
        EXPECT_EQ(slider->value(), slider->minimum()) << "arm at the left end";
        // A screen reader reads the number shown: 1 to 50.
        QAccessibleValueInterface* read = QAccessible::queryAccessibleInterface(slider)->valueInterface();
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->currentValue().toInt(), 1);
        EXPECT_EQ(read->minimumValue().toInt(), 1);
        EXPECT_EQ(read->maximumValue().toInt(), 50);
        QTest::keyClick(slider, Qt::Key_Right);
        EXPECT_EQ(shownNumber(d, 103), "2");
        dragArmToRightEnd(slider, [&] { EXPECT_EQ(shownNumber(d, 103), "50") << "while dragging"; });
        QTest::keyClick(slider, Qt::Key_Left);
        QTest::keyClick(slider, Qt::Key_Right);
        EXPECT_EQ(shownNumber(d, 103), "50");
        QTest::mouseClick(d.controlAs<QPushButton>(DID_OK), Qt::LeftButton);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(session.level, 49);
}

TEST(SelectLevelDialog, EnterTakesTheLeftEndAndOkOnTheLevelInPlayKeepsIt) {
    GameSession session;
    session.level = 17;
    EXPECT_EQ(whileOpen([&] { return runSelectLevelDialog(nullptr, session); }, [](TemplateDialog& d) {
        EXPECT_EQ(shownNumber(d, 103), "18");
        QTest::mouseClick(d.controlAs<QPushButton>(DID_OK), Qt::LeftButton);
    }), 0);
    EXPECT_EQ(session.level, 17);

    EXPECT_EQ(whileOpen([&] { return runSelectLevelDialog(nullptr, session); }, [](TemplateDialog& d) {
        QTest::keyClick(d.controlAs<QSlider>(102), Qt::Key_Home);
        EXPECT_EQ(shownNumber(d, 103), "1");
        QTest::keyClick(&d, Qt::Key_Return);
    }), 0);
    EXPECT_EQ(session.level, 0);
}

// Every way out but OK: the Cancel button, Escape, the title bar's close button.
const std::vector<std::pair<std::string, std::function<void(TemplateDialog&)>>> kCancelWays = {
    {"Cancel", [](TemplateDialog& d) { QTest::mouseClick(d.controlAs<QPushButton>(DID_CANCEL), Qt::LeftButton); }},
    {"Escape", [](TemplateDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    {"close", [](TemplateDialog& d) { d.close(); }},
};

TEST(SelectLevelDialog, CancelEscapeAndCloseChangeNothing) {
    for (const auto& [way, leave] : kCancelWays) {
        SCOPED_TRACE(way);
        GameSession session;
        session.level = 9;
        session.moves = 33;
        const int result = whileOpen([&] { return runSelectLevelDialog(nullptr, session); }, [&](TemplateDialog& d) {
            QTest::keyClick(d.controlAs<QSlider>(102), Qt::Key_End);
            leave(d);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(session.level, 9);
        EXPECT_EQ(session.moves, 33);
    }
}

TEST(CustomSizeDialog, OpensOnTheTileSizeAndTheArmSpansEighteenToFortySeven) {
    Settings settings;
    settings.tileSize = 26;
    const int result = whileOpen([&] { return runCustomSizeDialog(nullptr, settings); }, [](TemplateDialog& d) {
        auto* slider = d.controlAs<QSlider>(301);
        EXPECT_EQ(shownNumber(d, 304), "26");
        EXPECT_EQ(slider->value() - slider->minimum(), 8);
        QAccessibleValueInterface* read = QAccessible::queryAccessibleInterface(slider)->valueInterface();
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->currentValue().toInt(), 26) << "as shown";
        EXPECT_EQ(read->minimumValue().toInt(), 18);
        EXPECT_EQ(read->maximumValue().toInt(), 47);
        QTest::keyClick(slider, Qt::Key_Home);
        EXPECT_EQ(shownNumber(d, 304), "18");
        dragArmToRightEnd(slider, [&] { EXPECT_EQ(shownNumber(d, 304), "47"); });
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(settings.tileSize, 47);
}

TEST(CustomSizeDialog, OkWithTheArmUntouchedStillEndsWithOk) {
    Settings settings;
    settings.tileSize = 18;
    EXPECT_EQ(whileOpen([&] { return runCustomSizeDialog(nullptr, settings); }, [](TemplateDialog& d) {
        QTest::mouseClick(d.controlAs<QPushButton>(DID_OK), Qt::LeftButton);
    }), 0);
    EXPECT_EQ(settings.tileSize, 18);
}

TEST(CustomSizeDialog, CancelEscapeAndCloseChangeNothing) {
    for (const auto& [way, leave] : kCancelWays) {
        SCOPED_TRACE(way);
        Settings settings;
        settings.tileSize = 32;
        const int result = whileOpen([&] { return runCustomSizeDialog(nullptr, settings); }, [&](TemplateDialog& d) {
            QTest::keyClick(d.controlAs<QSlider>(301), Qt::Key_Home);
            leave(d);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(settings.tileSize, 32);
    }
}

// An edited profile can bring values the sliders cannot show; the arm stops at its end and the
// number shows what OK would take.
TEST(SliderDialogs, ValuesBeyondTheEndsPutTheArmAtTheNearestEnd) {
    GameSession session;
    session.level = 60;
    whileOpen([&] { return runSelectLevelDialog(nullptr, session); }, [](TemplateDialog& d) {
        EXPECT_EQ(d.controlAs<QSlider>(102)->value(), 50);
        EXPECT_EQ(shownNumber(d, 103), "50");
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(session.level, 49);

    for (const auto& [stored, arm, shown] : std::vector<std::tuple<std::int16_t, int, QString>>{
             {5, 0, "18"}, {-3, 0, "18"}, {100, 29, "47"}}) {
        SCOPED_TRACE(stored);
        Settings settings;
        settings.tileSize = stored;
        whileOpen([&] { return runCustomSizeDialog(nullptr, settings); }, [&](TemplateDialog& d) {
            EXPECT_EQ(d.controlAs<QSlider>(301)->value() - d.controlAs<QSlider>(301)->minimum(), arm);
            EXPECT_EQ(shownNumber(d, 304), shown);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        EXPECT_EQ(settings.tileSize, stored);
    }
}

}  // namespace
