#pragma once

// The colour code: the number each colour gives in each of the six bands.
//
// Every band offers the same eleven colours, listed here from the top of a band to
// its bottom. Where a number goes is decided by the band alone (bandField): band 1
// writes the hundreds digit, band 2 the tens digit, band 3 the units digit, band 4
// the power of ten. In bands 1 to 3 a colour gives its digit (black 0 .. white 9)
// and gold gives nothing; in band 4 it gives the same numbers and gold gives -1.
// Bands 5 and 6 (tolerance and temperature coefficient) store nothing.
//
// What each colour is called and where the window shows it is the window's business.

#include "logic/resistor_reading.h"

#include <optional>

namespace kirvalo {

inline constexpr int colourBandCount = 6;

enum class Colour { Noir, Brun, Rouge, Orange, Jaune, Vert, Bleu, Violet, Gris, Blanc, Or };

inline constexpr int coloursPerBand = static_cast<int>(Colour::Or) + 1;

// What picking the colour in the band stores; none where it stores nothing, and for
// a band outside 1..6.
std::optional<double> colourNumber(int band, Colour colour);

// The reading field a band writes, or nullptr for bands 5 and 6 and for a band
// outside 1..6.
double ResistorReading::*bandField(int band);

// Stores the colour's number into its band's field and returns true. Returns false
// and leaves the reading untouched when the colour gives no number in that band.
bool applyColour(ResistorReading &reading, int band, Colour colour);

} // namespace kirvalo
