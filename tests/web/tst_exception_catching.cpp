// A run-time error reaches its message box as a C++ exception, thrown in a
// handler and caught where the handler was started (see window/handlers.cpp).
// Qt for WebAssembly links programs with exception catching turned off, so
// that a throw ends the program: this checks, under Node.js, that the web
// build catches it and goes on.
#include "window/runtime_error.h"

#include <QTest>
#include <functional>

namespace {

// Called through a std::function, as a handler is.
void runHandler(const std::function<void()> &handler, QString &shown)
{
    try {
        handler();
    } catch (const kirvalo::RuntimeError &error) {
        shown = error.message();
    }
}

} // namespace

class TestExceptionCatching : public QObject
{
    Q_OBJECT

private slots:
    void runtimeErrorIsCaught()
    {
        QString shown;
        runHandler(
            [] { throw kirvalo::RuntimeError(kirvalo::RuntimeError::Code::Overflow); }, shown);
        QCOMPARE(shown, QStringLiteral("Erreur d'exécution : dépassement de capacité"));
    }
};

QTEST_GUILESS_MAIN(TestExceptionCatching)
#include "tst_exception_catching.moc"
