// The test entry for widget tests: one QApplication for the whole binary (offscreen unless the
// environment names another platform).
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot pass a fixed size on to a window manager and says so every time.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
