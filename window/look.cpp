#include "window/look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

#ifdef KIRVALO_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace kirvalo {

void applyWindowLook(QApplication &application)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
#ifdef KIRVALO_CARRIES_FONT_AND_CATALOGUE
    // Windows has no Liberation Sans, and its own faces have other widths:
    // the program carries the font, so that every caption fits as on Linux.
    QFontDatabase::addApplicationFont(QStringLiteral(":/kirvalo/LiberationSans-Regular.ttf"));
#endif
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    application.setFont(font);
}

FontConfigurationReading::FontConfigurationReading()
{
#ifdef KIRVALO_HAS_FONTCONFIG
    // Qt's own call, when the first caption is measured, then finds it read.
    m_reader = std::thread([] { FcInit(); });
#endif
}

} // namespace kirvalo
