#include "shell/window/MessageBoxes.h"

#include "tests/support/AppFakes.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Shows a box owned by `owner` through the desktop presenter and returns where it stood.
QRect boxGeometry(QWidget* owner) {
    FakeSpeaker speaker;
    DesktopMessagePresenter presenter(speaker);
    QRect seen;
    QTimer::singleShot(0, [&seen] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        seen = box->frameGeometry();
        EXPECT_EQ(box->windowTitle(), QGuiApplication::applicationDisplayName()) << "the application's name";
        box->close();
    });
    presenter.messageBox(owner, "Failed to load help manager.");
    return seen;
}

QPoint centreOf(const QRect& r) { return {r.x() + r.width() / 2, r.y() + r.height() / 2}; }

// Within the decorations a box cannot know of before it is first shown.
void expectNear(QPoint a, QPoint b, const char* what) {
    EXPECT_LE((a - b).manhattanLength(), 4) << what << ": (" << a.x() << "," << a.y() << ") against (" << b.x() << ","
                                            << b.y() << ")";
}

TEST(MessageBoxes, CentredOverTheirOwnersWindowOnceItIsOnTheScreenElseOverTheScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget frame;
    auto* client = new QWidget(&frame);
    frame.setGeometry(available.x() + 40, available.y() + 30, 300, 200);
    client->setGeometry(0, 20, 300, 180);

    expectNear(centreOf(boxGeometry(nullptr)), centreOf(available), "owned by the desktop");
    expectNear(centreOf(boxGeometry(client)), centreOf(available), "owner not shown yet");

    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QRect box = boxGeometry(client);
    expectNear(centreOf(box), centreOf(frame.frameGeometry()), "owned by the client of a shown frame");
    EXPECT_TRUE(available.contains(box)) << "kept on the screen";

    // A small owner in the screen's corner: the box, larger than the owner, stays whole on the screen.
    frame.setGeometry(QRect(available.topLeft(), QSize(60, 40)));
    const QRect cornered = boxGeometry(&frame);
    EXPECT_TRUE(available.contains(cornered));
    EXPECT_EQ(cornered.topLeft(), available.topLeft());
}

}  // namespace
