#include "logic/colour_code.h"

#include <array>
#include <cstddef>

namespace kirvalo {

namespace {

constexpr std::optional<double> none = std::nullopt;

// clang-format off
constexpr std::array<ColourOption, colourBandCount * coloursPerBand> table{{
    // Band 1: hundreds digit.
    {1, "Noir",   "Option1",  0.0,  true},
    {1, "Brun",   "Option2",  1.0,  true},
    {1, "Rouge",  "Option3",  2.0,  true},
    {1, "Orange", "Option4",  3.0,  true},
    {1, "Jaune",  "Option5",  4.0,  true},
    {1, "Vert",   "Option6",  5.0,  true},
    {1, "Bleu",   "Option7",  6.0,  true},
    {1, "Violet", "Option8",  7.0,  true},
    {1, "Gris",   "Option9",  8.0,  true},
    {1, "Blanc",  "Option10", 9.0,  true},
    {1, "Or",     "Option11", none, false},
    // Band 2: tens digit; its controls are numbered from the bottom up.
    {2, "Noir",   "Option22", 0.0,  true},
    {2, "Brun",   "Option21", 1.0,  true},
    {2, "Rouge",  "Option20", 2.0,  true},
    {2, "Orange", "Option19", 3.0,  true},
    {2, "Jaune",  "Option18", 4.0,  true},
    {2, "Vert",   "Option17", 5.0,  true},
    {2, "Bleu",   "Option16", 6.0,  true},
    {2, "Violet", "Option15", 7.0,  true},
    {2, "Gris",   "Option14", 8.0,  true},
    {2, "Blanc",  "Option13", 9.0,  true},
    {2, "Or",     "Option12", none, false},
    // Band 3: units digit.
    {3, "Noir",   "Option23", 0.0,  true},
    {3, "Brun",   "Option24", 1.0,  true},
    {3, "Rouge",  "Option25", 2.0,  true},
    {3, "Orange", "Option26", 3.0,  true},
    {3, "Jaune",  "Option27", 4.0,  true},
    {3, "Vert",   "Option28", 5.0,  true},
    {3, "Bleu",   "Option29", 6.0,  true},
    {3, "Violet", "Option30", 7.0,  true},
    {3, "Gris",   "Option31", 8.0,  true},
    {3, "Blanc",  "Option32", 9.0,  true},
    {3, "Or",     "Option33", none, false},
    // Band 4: power of ten.
    {4, "Noir",   "Option34", 0.0,  true},
    {4, "Brun",   "Option35", 1.0,  true},
    {4, "Rouge",  "Option36", 2.0,  true},
    {4, "Orange", "Option37", 3.0,  true},
    {4, "Jaune",  "Option38", 4.0,  true},
    {4, "Vert",   "Option39", 5.0,  true},
    {4, "Bleu",   "Option40", 6.0,  true},
    {4, "Violet", "Option41", 7.0,  true},
    {4, "Gris",   "Option42", 8.0,  true},
    {4, "Blanc",  "Option43", 9.0,  true},
    {4, "Or",     "Option44", -1.0, true},
    // Band 5: tolerance, shown only.
    {5, "Noir",   "Option45", none, false},
    {5, "Brun",   "Option46", none, true},
    {5, "Rouge",  "Option47", none, true},
    {5, "Orange", "Option48", none, false},
    {5, "Jaune",  "Option49", none, false},
    {5, "Vert",   "Option50", none, false},
    {5, "Bleu",   "Option51", none, false},
    {5, "Violet", "Option52", none, false},
    {5, "Gris",   "Option53", none, false},
    {5, "Blanc",  "Option54", none, false},
    {5, "Or",     "Option55", none, true},
    // Band 6: temperature coefficient, shown only.
    {6, "Noire",  "Option58", none, false},
    {6, "Brun",   "Option59", none, true},
    {6, "Rouge",  "Option60", none, true},
    {6, "Orange", "Option61", none, true},
    {6, "Jaune",  "Option62", none, true},
    {6, "Vert",   "Option63", none, false},
    {6, "Bleu",   "Option64", none, false},
    {6, "Violet", "Option65", none, false},
    {6, "Gris",   "Option66", none, false},
    {6, "Blanc",  "Option67", none, false},
    {6, "Or",     "Option68", none, false},
}};

constexpr std::array<double ResistorReading::*, colourBandCount> fieldOfBand{
    &ResistorReading::Band1Digit,
    &ResistorReading::Band2Digit,
    &ResistorReading::Band3Digit,
    &ResistorReading::MultiplierExponent,
    nullptr,
    nullptr,
};
// clang-format on

constexpr bool isBand(int band)
{
    return band >= 1 && band <= colourBandCount;
}

} // namespace

std::span<const ColourOption> colourOptions()
{
    return table;
}

std::span<const ColourOption> colourOptionsOfBand(int band)
{
    if (!isBand(band))
        return {};
    return colourOptions().subspan(
        static_cast<std::size_t>(band - 1) * coloursPerBand, coloursPerBand);
}

const ColourOption *findColourOption(std::string_view optionName)
{
    for (const ColourOption &option : table) {
        if (option.optionName == optionName)
            return &option;
    }
    return nullptr;
}

double ResistorReading::*bandField(int band)
{
    if (!isBand(band))
        return nullptr;
    return fieldOfBand[static_cast<std::size_t>(band - 1)];
}

bool applyColour(ResistorReading &reading, const ColourOption &option)
{
    double ResistorReading::*field = bandField(option.band);
    if (!field || !option.number)
        return false;
    reading.*field = *option.number;
    return true;
}

} // namespace kirvalo
