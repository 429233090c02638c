// The six colour bands as the window shows them: the frame that holds each
// band's options and the box that echoes the number a band stores. Which band
// and colour an option is comes from the layout: its frame gives the band, its
// row names the colour.
#pragma once

#include "logic/colour_code.h"

#include <optional>
#include <string_view>

namespace kirvalo {

struct BandControls
{
    const char *frame;
    const char *echoBox; // nullptr for the bands that store nothing
};

// Band 1..6's controls.
const BandControls &bandControls(int band);

// The band whose options the frame holds, or nothing for any other control.
std::optional<int> bandOfFrame(std::string_view frame);

struct ColourChoice
{
    int band;
    Colour colour;
};

// The band and colour of the colour option of that name, or nothing when no
// colour option has that name.
std::optional<ColourChoice> colourOfOption(std::string_view option);

} // namespace kirvalo
