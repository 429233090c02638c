#include "window/look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace kirvalo {

void applyWindowLook(QApplication &application)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    application.setFont(font);
}

} // namespace kirvalo
