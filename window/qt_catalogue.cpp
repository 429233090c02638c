/*
 * Finds and installs Qt's French translation catalogue, from the program's own resources when it
 * carries one, and otherwise from Qt's translations folder.
 */
#include "window/qt_catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kirvalo {

QString qtCatalogueFolder()
{
#ifdef KIRVALO_CARRIES_FONT_AND_CATALOGUE
    return QStringLiteral(":/kirvalo");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

bool loadQtFrenchCatalogue(QCoreApplication &application)
{
    return loadQtFrenchCatalogue(application, qtCatalogueFolder());
}

bool loadQtFrenchCatalogue(QCoreApplication &application, const QString &folder)
{
    // The application owns the translator and keeps it for its whole life.
    auto *catalogue = new QTranslator(&application);
    if (catalogue->load(QStringLiteral("qtbase_fr"), folder)
        && QCoreApplication::installTranslator(catalogue))
        return true;
    // A catalogue that failed to load or install is deleted at once rather than kept by the
    // application.
    delete catalogue;
    return false;
}

} // namespace kirvalo
