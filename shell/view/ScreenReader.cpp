/*
 * Makes one blocking D-Bus property read and treats a failed one as no screen reader running.
 */
#include "shell/view/ScreenReader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

constexpr int kReplyWaitMs = 200;

}  // namespace

bool screenReaderRunning() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // A timeout or bus error also comes back as a message, of another type than ReplyMessage, so
    // the next check turns it into false.
    const QDBusMessage reply = bus.call(ask, QDBus::Block, kReplyWaitMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    // Properties.Get wraps its result in a variant, which is unwrapped before the bool is read.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}
