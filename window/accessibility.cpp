#include "window/accessibility.h"

#include "window/accessible_button.h"
#include "window/buttons.h"
#include "window/form.h"
#include "window/groups.h"
#include "window/texts.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace kirvalo {

namespace {

constexpr const char *noticeFrameName = QT_TRANSLATE_NOOP("Kirvalo", "Cadre de l'avertissement");

struct AccessibleText
{
    layout::ControlId control;
    const char *name; // marked for translation
    const char *description; // marked for translation; "" for none
};

// clang-format off
constexpr AccessibleText texts[] = {
    {"Text1",  QT_TRANSLATE_NOOP("Kirvalo", "Chiffre de l'anneau 1"),     ""},
    {"Text2",  QT_TRANSLATE_NOOP("Kirvalo", "Chiffre de l'anneau 2"),     ""},
    {"Text3",  QT_TRANSLATE_NOOP("Kirvalo", "Chiffre de l'anneau 3"),     ""},
    {"Text6",  QT_TRANSLATE_NOOP("Kirvalo", "Puissance de dix"),
        QT_TRANSLATE_NOOP("Kirvalo", "Exposant de dix donné par l'anneau 4")},
    {"Text4",  QT_TRANSLATE_NOOP("Kirvalo", "Valeur en ohms"),            ""},
    {"Text5",  QT_TRANSLATE_NOOP("Kirvalo", "Valeur en kilo-ohms"),       ""},
    {"Text9",  QT_TRANSLATE_NOOP("Kirvalo", "Valeur en méga-ohms"),       ""},

    {"Label3", QT_TRANSLATE_NOOP("Kirvalo", "10"),
        QT_TRANSLATE_NOOP("Kirvalo", "Base de la puissance de dix")},

    {"Image1", QT_TRANSLATE_NOOP("Kirvalo", "Signe d'avertissement"),
        QT_TRANSLATE_NOOP("Kirvalo", "Triangle rouge marqué d'un point d'exclamation")},
    {"Image2", QT_TRANSLATE_NOOP("Kirvalo", "Kirvalo !"),
        QT_TRANSLATE_NOOP("Kirvalo", "Bannière : le nom du programme en grandes lettres orange inclinées")},
};
// clang-format on

// Qt reads a plain top-level widget as a client area; the form is the
// program's window, and a reader should announce it as one, by its title. The
// buttons and options get the window's own interface (accessible_button.h).
QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Form::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String(CommandButton::staticMetaObject.className())
        || className == QLatin1String(OptionButton::staticMetaObject.className()))
        return new AccessibleButton(static_cast<QAbstractButton *>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(windowInterface);
}

void applyAccessibleNames(Form &form)
{
    // A frame is named after its stored caption once and for all: the 4- and
    // 5-band layouts empty the caption of the bands they leave out, and a band
    // read as an unnamed group would say nothing of which band it is.
    for (const layout::ControlId control : layout::everyControl)
        if (control.row().kind == layout::Kind::Frame)
            form.widget(control)->setAccessibleName(
                Texts::tr(std::get<const char *>(control.row().caption)));
    // The red frame drawn round the notice on bands 5 and 6.
    for (const layout::ControlId line : noticeFrame)
        form.widget(line)->setAccessibleName(Texts::tr(noticeFrameName));
    for (const AccessibleText &text : texts) {
        QWidget *widget = form.widget(text.control);
        widget->setAccessibleName(Texts::tr(text.name));
        if (*text.description)
            widget->setAccessibleDescription(Texts::tr(text.description));
    }
}

} // namespace kirvalo
