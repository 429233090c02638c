#include "window/accessibility_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace kirvalo {

namespace {

// The name Qt's accessibility bridge gives its connection to the bus.
const QString bridgeConnection = QStringLiteral("a11y");
// Long enough for a busy bus, short enough not to hold the end of the program.
constexpr int answerMilliseconds = 2000;

} // namespace

void waitForScreenReaderAnswers()
{
    QDBusConnection bus(bridgeConnection);
    if (!bus.isConnected())
        return;
    // A connection's messages leave in the order they were sent: once the bus
    // has answered this call, everything sent before it has gone out.
    bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                 QStringLiteral("/org/freedesktop/DBus"),
                 QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
        QDBus::Block, answerMilliseconds);
}

} // namespace kirvalo
