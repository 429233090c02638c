#include "window/accessibility.h"

#include "window/form.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <array>

namespace kirvalo {

namespace {

struct AccessibleText
{
    const char *control;
    const char *name;
    const char *description;
};

// A frame is named after its caption once and for all: the 4- and 5-band
// layouts empty the caption of the bands they leave out, and a band read as
// an unnamed group would say nothing of which band it is.
// clang-format off
constexpr std::array<AccessibleText, 21> texts{{
    {"Frame7", "Nombres d'anneaux à la résistance", ""},
    {"Frame1", "Anneau 1",                          ""},
    {"Frame2", "Anneau 2",                          ""},
    {"Frame3", "Anneau 3",                          ""},
    {"Frame4", "Anneau 4",                          ""},
    {"Frame5", "Anneau 5",                          ""},
    {"Frame8", "Anneau 6",                          ""},

    {"Text1",  "Chiffre de l'anneau 1",             ""},
    {"Text2",  "Chiffre de l'anneau 2",             ""},
    {"Text3",  "Chiffre de l'anneau 3",             ""},
    {"Text6",  "Puissance de dix",                  "Exposant de dix donné par l'anneau 4"},
    {"Text4",  "Valeur en ohms",                    ""},
    {"Text5",  "Valeur en kilo-ohms",               ""},
    {"Text9",  "Valeur en méga-ohms",               ""},

    {"Label3", "10",                                "Base de la puissance de dix"},

    {"Image1", "Signe d'avertissement",
               "Triangle rouge marqué d'un point d'exclamation"},
    {"Image2", "Kirvalo !",
               "Bannière : le nom du programme en grandes lettres orange inclinées"},

    // The red frame drawn round the notice on bands 5 and 6.
    {"Line1",  "Cadre de l'avertissement",          ""},
    {"Line3",  "Cadre de l'avertissement",          ""},
    {"Line4",  "Cadre de l'avertissement",          ""},
    {"Line5",  "Cadre de l'avertissement",          ""},
}};
// clang-format on

// Qt reads a plain top-level widget as a client area; the form is the
// program's window, and a reader should announce it as one, by its title.
// Installed before any widget exists, as Qt keeps an object's interface once made.
QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Form::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

void installWindowInterface()
{
    QAccessible::installFactory(windowInterface);
}
Q_CONSTRUCTOR_FUNCTION(installWindowInterface)

} // namespace

void applyAccessibleNames(Form &form)
{
    for (const AccessibleText &text : texts) {
        QWidget *widget = form.control(QString::fromLatin1(text.control)).widget;
        if (!widget)
            continue;
        widget->setAccessibleName(QString::fromUtf8(text.name));
        if (*text.description)
            widget->setAccessibleDescription(QString::fromUtf8(text.description));
    }
}

} // namespace kirvalo
