#include "window/look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#ifdef KIRVALO_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace kirvalo {

void applyWindowLook(QApplication &application)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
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
