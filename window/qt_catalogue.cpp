#include "window/qt_catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kirvalo {

bool loadQtFrenchCatalogue(QCoreApplication &application)
{
    return loadQtFrenchCatalogue(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool loadQtFrenchCatalogue(QCoreApplication &application, const QString &folder)
{
    // The application owns the translator and keeps it for its whole life.
    auto *catalogue = new QTranslator(&application);
    if (catalogue->load(QStringLiteral("qtbase_fr"), folder)
        && QCoreApplication::installTranslator(catalogue))
        return true;
    delete catalogue;
    return false;
}

} // namespace kirvalo
