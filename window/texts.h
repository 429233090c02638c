// Every word the window shows is marked for Qt's translation tools, under the one
// context "Kirvalo", with French as the language of the source texts. No
// translation of these words is loaded (only Qt's own catalogue, for Qt's words):
// the source text is what the user reads, and `lupdate` lists every one of them.
//
// The words live in three tables, each beside what it describes:
//   - layout.h: the captions of the controls and the window's title;
//   - accessibility.cpp: what a screen reader says for a control;
//   - here: the frames' captions, the colours, the numbers and every message.
// The first two mark their texts with QT_TRANSLATE_NOOP("Kirvalo", ...); the
// window passes every marked text through Texts::tr() when it shows it.
#pragma once

#include "logic/colour_code.h"
#include "window/runtime_error.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace kirvalo {

// The frames' captions, which also name them for a screen reader: the frame of
// the band-count options, and the frames of bands 1 to 6.
inline constexpr const char *bandCountCaption
    = QT_TRANSLATE_NOOP("Kirvalo", "Nombres d'anneaux à la résistance");

inline constexpr std::array<const char *, colourBandCount> bandCaptions {
    QT_TRANSLATE_NOOP("Kirvalo", "Anneau 1"),
    QT_TRANSLATE_NOOP("Kirvalo", "Anneau 2"),
    QT_TRANSLATE_NOOP("Kirvalo", "Anneau 3"),
    QT_TRANSLATE_NOOP("Kirvalo", "Anneau 4"),
    QT_TRANSLATE_NOOP("Kirvalo", "Anneau 5"),
    QT_TRANSLATE_NOOP("Kirvalo", "Anneau 6"),
};

// The caption of band 1..6's frame, marked but not yet translated.
constexpr const char *bandCaption(int band)
{
    return bandCaptions.at(static_cast<std::size_t>(band - 1));
}

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(Kirvalo)

public:
    // The caption of a colour in band 1..6.
    static QString colour(int band, Colour colour);
    // A number as the echo and result boxes show it: the decimal form with a
    // decimal comma, "Infini", "-Infini" and "Non numérique" for the values
    // that have no digits.
    static QString number(double value);

    static QString zeroValuePrompt();
    static QString zeroValueTitle();
    static QString informationPrompt(const char *homePage);
    static QString informationTitle();
    static QString runtimeErrorTitle();
    // "Erreur d'exécution : dépassement de capacité"
    static QString runtimeError(RuntimeError::Code code);
};

} // namespace kirvalo
