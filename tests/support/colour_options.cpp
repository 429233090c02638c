/*
 * Builds the names of the window's options and text boxes, band by band. Each band's eleven option
 * names come from a first and a last number in the option range, counted up or down. The captions
 * are the colour names, except that band 6 spells black "Noire". allColourOptions chains the
 * options of bands 1 to 6 in band order.
 */
#include "tests/support/colour_options.h"

namespace windowtest {

namespace {

// Both ends are included, and the numbers may run either way: optionRange(22, 12) gives Option22,
// Option21, and so on down to Option12, eleven names.
QStringList optionRange(int first, int last)
{
    QStringList names;
    const int step = first <= last ? 1 : -1;
    // The loop stops on equality rather than on a bound, so a range where first equals last gives
    // one name.
    for (int number = first;; number += step) {
        names << QStringLiteral("Option%1").arg(number);
        if (number == last)
            break;
    }
    return names;
}

} // namespace

const QStringList &colourNames()
{
    static const QStringList names { "Noir", "Brun", "Rouge", "Orange", "Jaune", "Vert", "Bleu",
        "Violet", "Gris", "Blanc", "Or" };
    return names;
}

QStringList colourCaptions(int band)
{
    QStringList captions = colourNames();
    if (band == 6)
        captions.first() = QStringLiteral("Noire");
    return captions;
}

QStringList bandOptions(int band)
{
    switch (band) {
    case 1:
        return optionRange(1, 11);
    case 2:
        return optionRange(22, 12); // numbered from the bottom up
    case 3:
        return optionRange(23, 33);
    case 4:
        return optionRange(34, 44);
    case 5:
        return optionRange(45, 55);
    case 6:
        return optionRange(58, 68);
    }
    // Any band outside 1..6 gives an empty list.
    return {};
}

QStringList allColourOptions()
{
    QStringList names;
    for (int band = 1; band <= 6; ++band)
        names << bandOptions(band);
    return names;
}

QString bandCountOption(int bands)
{
    // Any count other than 4 or 5 gives Option69.
    return bands == 4 ? QStringLiteral("Option56")
        : bands == 5  ? QStringLiteral("Option57")
                      : QStringLiteral("Option69");
}

const QStringList &textBoxNames()
{
    static const QStringList names { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
        "Text9" };
    return names;
}

} // namespace windowtest
