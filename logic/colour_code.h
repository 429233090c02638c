#pragma once

// The colour code: every colour option of the six bands, as one constant table.
//
// Each band offers the same eleven colours, from top to bottom: Noir, Brun, Rouge,
// Orange, Jaune, Vert, Bleu, Violet, Gris, Blanc, Or (band 6 spells black "Noire").
// A row gives the band (1..6), the caption shown next to the option, the name of the
// option control in the window ("Option1" .. "Option68"; 56 and 57 do not exist),
// the number that picking it stores, if any, and whether the control is enabled.
//
// The table is stored band by band, and top to bottom inside a band, so the rows of
// one band come out in their on-screen order (colourOptionsOfBand).
//
// Where a number goes is decided by the band alone (bandField): band 1 writes the
// hundreds digit, band 2 the tens digit, band 3 the units digit, band 4 the power of
// ten. Bands 5 and 6 (tolerance and temperature coefficient) are shown but store
// nothing, and neither do the options without a number (gold on bands 1 to 3).
//
// The enabled flag is only the control's initial state for the window; it does not
// change what applyColour does: every option that has a number is enabled.

#include "logic/resistor_reading.h"

#include <optional>
#include <span>
#include <string_view>

namespace kirvalo {

inline constexpr int colourBandCount = 6;
inline constexpr int coloursPerBand = 11;

struct ColourOption
{
    int band; // 1..6
    std::string_view caption; // UTF-8, as shown
    std::string_view optionName; // name of the option control, e.g. "Option35"
    std::optional<double> number; // what picking the option stores; none for bands 5 and 6
    bool enabled; // initial state of the control
};

// All 66 rows, band 1 first, each band top to bottom.
std::span<const ColourOption> colourOptions();

// The eleven rows of one band, top to bottom. Empty for a band outside 1..6.
std::span<const ColourOption> colourOptionsOfBand(int band);

// The row of the option control with this exact name, or nullptr.
const ColourOption *findColourOption(std::string_view optionName);

// The reading field a band writes, or nullptr for bands 5 and 6 and for a band
// outside 1..6.
double ResistorReading::*bandField(int band);

// Stores the option's number into its band's field and returns true. Returns false
// and leaves the reading untouched when the option has no number or its band stores
// nothing.
bool applyColour(ResistorReading &reading, const ColourOption &option);

} // namespace kirvalo
