/*
 * Turns the window's French source texts into shown strings: colour captions looked up by band and
 * colour, numbers written with a decimal comma, and the prompts and titles of the message boxes.
 * Every text passes through tr() under the "Kirvalo" context.
 */
#include "window/texts.h"

#include "logic/decimal_form.h"

#include <cmath>

namespace kirvalo {

namespace {

// Noir to Or, as every band shows them, but band 6, which spells black "Noire".
// clang-format off
constexpr std::array<const char *, coloursPerBand> colourCaptions{
    QT_TRANSLATE_NOOP("Kirvalo", "Noir"),
    QT_TRANSLATE_NOOP("Kirvalo", "Brun"),
    QT_TRANSLATE_NOOP("Kirvalo", "Rouge"),
    QT_TRANSLATE_NOOP("Kirvalo", "Orange"),
    QT_TRANSLATE_NOOP("Kirvalo", "Jaune"),
    QT_TRANSLATE_NOOP("Kirvalo", "Vert"),
    QT_TRANSLATE_NOOP("Kirvalo", "Bleu"),
    QT_TRANSLATE_NOOP("Kirvalo", "Violet"),
    QT_TRANSLATE_NOOP("Kirvalo", "Gris"),
    QT_TRANSLATE_NOOP("Kirvalo", "Blanc"),
    QT_TRANSLATE_NOOP("Kirvalo", "Or"),
};
// Band 6 shows this instead of the table's first entry for black.
constexpr const char *band6BlackCaption = QT_TRANSLATE_NOOP("Kirvalo", "Noire");
// clang-format on

constexpr QChar decimalComma = u',';

} // namespace

QString Texts::colour(int band, Colour colour)
{
    if (band == 6 && colour == Colour::Noir)
        return tr(band6BlackCaption);
    // at() checks the colour's index against the table's size and throws std::out_of_range past
    // it.
    return tr(colourCaptions.at(static_cast<std::size_t>(colour)));
}

QString Texts::number(double value)
{
    // NaN and the infinities have no digits, so they get words before any decimal formatting.
    if (std::isnan(value))
        return tr("Non numérique");
    if (std::isinf(value))
        return value > 0 ? tr("Infini") : tr("-Infini");
    // Every '.' becomes a comma, so a form such as 4.7 shows as 4,7.
    return QString::fromStdString(decimalForm(value)).replace(u'.', decimalComma);
}

QString Texts::zeroValuePrompt()
{
    return tr("Entrez des données supérieur à 0");
}

QString Texts::zeroValueTitle()
{
    return tr("Valeur");
}

QString Texts::informationPrompt(const char *homePage)
{
    return tr("Site du créateur : %1").arg(QString::fromUtf8(homePage));
}

QString Texts::informationTitle()
{
    return tr("Informations");
}

QString Texts::runtimeErrorTitle()
{
    return tr("Kirvalo");
}

QString Texts::runtimeError(RuntimeError::Code code)
{
    QString what;
    // A code not listed here leaves what empty, and only the prefix is returned.
    switch (code) {
    case RuntimeError::Code::Overflow:
        what = tr("dépassement de capacité");
        break;
    case RuntimeError::Code::DivisionByZero:
        what = tr("division par zéro");
        break;
    case RuntimeError::Code::InvalidOperation:
        what = tr("opération en virgule flottante non valide");
        break;
    }
    return tr("Erreur d'exécution : %1").arg(what);
}

} // namespace kirvalo
