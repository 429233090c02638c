// Kirvalo: builds the window, runs Form_Load before it is first shown, then
// the event loop. Closing the window ends the program; no handler runs.
//
// The program takes no command line. Qt is given only the program's name, so
// that no argument (-reverse, -stylesheet, -platformpluginpath ...) changes
// the window, reads a file or loads a plugin; the display and the platform
// come from the environment (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM).
#include "window/look.h"
#include "window/main_window.h"
#include "window/program_info.h"
#include "window/qt_catalogue.h"

#include <QApplication>

int main(int, char *argv[])
{
    kirvalo::FontConfigurationReading fontConfiguration;
    int nameOnly = 1;
    char *programName[] = { argv[0], nullptr };
    QApplication application(nameOnly, programName);
    QApplication::setApplicationName(QStringLiteral("Kirvalo"));
    QApplication::setApplicationVersion(QString::fromLatin1(kirvalo::programVersion));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kirvalo"));
    kirvalo::loadQtFrenchCatalogue(application);
    kirvalo::applyWindowLook(application);
    fontConfiguration.wait();

    kirvalo::MainWindow window;
    window.load();
    window.form().show();
    return application.exec();
}
