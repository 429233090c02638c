// The names and captions of the window's options and the names of its text
// boxes, band by band, typed here from what the window shows; nothing is taken
// from the table the window is built from.
#pragma once

#include <QStringList>

namespace windowtest {

// The colours of a band's options, top to bottom.
const QStringList &colourNames();

// The captions of band 1..6's options, top to bottom: the colours, but band 6
// spells black "Noire".
QStringList colourCaptions(int band);

// The eleven options of band 1..6, top ("Noir") to bottom ("Or").
QStringList bandOptions(int band);
QStringList allColourOptions();

// The option that selects 4, 5 or 6 bands.
QString bandCountOption(int bands);

// The seven text boxes, in name order.
const QStringList &textBoxNames();

} // namespace windowtest
