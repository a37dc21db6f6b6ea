#include "ModalDriver.h"

#include "core/GameSession.h"
#include "shell/dialogs/Dialogs.h"

#include <QLabel>
#include <QSlider>
#include <QTest>

namespace {

QString shownLevel(TemplateDialog& d) { return d.controlAs<QLabel>(103)->text(); }
QSlider* arm(TemplateDialog& d) { return d.controlAs<QSlider>(102); }

TEST(SelectLevelDialog, OpensOnTheFirstLevelAndOkTakesTheRightEnd) {
    GameSession session;
    session.level = 0;
    const int result = whileOpen([&] { return runSelectLevelDialog(nullptr, session); }, [](TemplateDialog& d) {
        EXPECT_EQ(shownLevel(d), "1");
        EXPECT_EQ(arm(d)->value(), 0);
        QTest::keyClick(arm(d), Qt::Key_End);
        EXPECT_EQ(shownLevel(d), "50");
        QTest::mouseClick(d.controlAs<QWidget>(DID_OK), Qt::LeftButton);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(session.level, 49);
}

}  // namespace
