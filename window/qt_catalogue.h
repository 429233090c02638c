// Qt's own words in French: the context menus of the text boxes, the buttons
// of the message boxes, the names of the actions a screen reader offers. The
// window is French for every user, so Qt's French catalogue (qtbase_fr, from
// Debian's qt6-translations-l10n) is loaded whatever the desktop's language.
#pragma once

class QCoreApplication;
class QString;

namespace kirvalo {

// The folder that holds qtbase_fr: Qt's translations folder (QLibraryInfo's
// TranslationsPath), or on Windows, where no Qt is installed beside the
// program, the copy the program carries.
QString qtCatalogueFolder();

// Loads qtbase_fr from qtCatalogueFolder() into the application. Without the
// catalogue, Qt keeps its English words and nothing is said: the program
// starts all the same. Returns whether the catalogue was loaded.
bool loadQtFrenchCatalogue(QCoreApplication &application);

// The same, from another folder.
bool loadQtFrenchCatalogue(QCoreApplication &application, const QString &folder);

} // namespace kirvalo
