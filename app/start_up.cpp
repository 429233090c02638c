#include "app/start_up.h"

#include "window/look.h"
#include "window/program_info.h"
#include "window/qt_catalogue.h"

#include <QApplication>

namespace kirvalo {

void prepareApplication(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("Kirvalo"));
    QApplication::setApplicationVersion(QString::fromLatin1(programVersion));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kirvalo"));
    loadQtFrenchCatalogue(application);
    applyWindowLook(application);
}

} // namespace kirvalo
