/*
 * Maps a band number and a colour to the reading field that band writes and to the number the
 * colour stores there, both through one table of bands. applyColour combines the two lookups and
 * writes only when both a field and a number exist.
 */
#include "logic/colour_code.h"

#include <array>
#include <cstddef>

namespace kirvalo {

namespace {

using Numbers = std::array<std::optional<double>, coloursPerBand>;

// The numbers of the eleven colours, Noir to Or.
// clang-format off
constexpr std::optional<double> none = std::nullopt;
constexpr Numbers digits   {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, none};
constexpr Numbers exponents{0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, -1.0};
// Value-initialised, so every entry is nullopt and bands 5 and 6 give no number for any colour.
constexpr Numbers nothing  {};

struct Band
{
    double ResistorReading::*field;
    const Numbers *numbers;
};

// Bands 1 to 6.
constexpr std::array<Band, colourBandCount> bands{{
    {&ResistorReading::Band1Digit,         &digits},
    {&ResistorReading::Band2Digit,         &digits},
    {&ResistorReading::Band3Digit,         &digits},
    {&ResistorReading::MultiplierExponent, &exponents},
    {nullptr,                              &nothing}, // tolerance
    {nullptr,                              &nothing}, // temperature coefficient
}};
// clang-format on

const Band *bandAt(int band)
{
    if (band < 1 || band > colourBandCount)
        return nullptr;
    return &bands[static_cast<std::size_t>(band - 1)];
}

} // namespace

std::optional<double> colourNumber(int band, Colour colour)
{
    const Band *found = bandAt(band);
    if (!found)
        return none;
    // at() throws std::out_of_range for a Colour cast from a value outside 0..10, rather than
    // reading past the table.
    return found->numbers->at(static_cast<std::size_t>(colour));
}

double ResistorReading::*bandField(int band)
{
    const Band *found = bandAt(band);
    return found ? found->field : nullptr;
}

bool applyColour(ResistorReading &reading, int band, Colour colour)
{
    double ResistorReading::*field = bandField(band);
    const std::optional<double> number = colourNumber(band, colour);
    if (!field || !number)
        return false;
    reading.*field = *number;
    return true;
}

} // namespace kirvalo
