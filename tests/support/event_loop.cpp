/*
 * Runs QApplication::exec() with the action queued as its first task, under a twenty-second
 * single-shot guard.
 */
#include "tests/support/event_loop.h"

#include <QApplication>
#include <QTimer>

namespace windowtest {

int runEventLoopWith(const std::function<void()> &action)
{
    QTimer stop;
    stop.setSingleShot(true);
    bool stopped = false;
    QObject::connect(&stop, &QTimer::timeout, [&stopped] {
        stopped = true;
        QCoreApplication::exit(99);
    });
    stop.start(20000);
    QTimer::singleShot(0, action);
    const int status = QApplication::exec();
    // A loop ended by the guard reports -1, whatever status its exit(99) left.
    return stopped ? -1 : status;
}

} // namespace windowtest
