// Kirvalo: builds the window, runs Form_Load before it is first shown, then
// the event loop. Closing the window ends the program; no handler runs.
#include "window/look.h"
#include "window/main_window.h"
#include "window/program_info.h"
#include "window/qt_catalogue.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    kirvalo::FontConfigurationReading fontConfiguration;
    QApplication application(argc, argv);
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
