// The groups of controls that the window treats as one, each named once: the
// six colour bands and the notice. A band is read from the layout: its frame
// is the frame captioned bandCaption(band), its options are the options of
// that frame, Noir to Or in the table's order; only its echo box is named
// here. The compiler checks that every band has its eleven colours in order
// and that no colour option stands outside a band.
#pragma once

#include "logic/colour_code.h"
#include "window/control_id.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <variant>

namespace kirvalo {

namespace bandtable {

consteval std::array<std::size_t, colourBandCount> frameRows()
{
    std::array<std::size_t, colourBandCount> rows {};
    for (int band = 1; band <= colourBandCount; ++band) {
        int frames = 0;
        for (std::size_t row = 0; row < layout::controls.size(); ++row) {
            const layout::Control &control = layout::controls[row];
            // std::get_if's test of the address against null is not always
            // taken as constant by GCC 12; holds_alternative asks no address.
            if (control.kind == layout::Kind::Frame
                && std::holds_alternative<const char *>(control.caption)
                && std::string_view(std::get<const char *>(control.caption)) == bandCaption(band)) {
                rows[static_cast<std::size_t>(band - 1)] = row;
                ++frames;
            }
        }
        if (frames != 1)
            throw "a band has no frame of its own";
    }
    return rows;
}

inline constexpr std::array<layout::ControlId, colourBandCount> frames
    = layout::controlsAt(frameRows());

constexpr std::size_t colourOptionCount = colourBandCount * coloursPerBand;

// Bands 1 to 6's options one after the other, each band's Noir to Or.
consteval std::array<std::size_t, colourOptionCount> optionRows()
{
    std::array<std::size_t, colourOptionCount> rows {};
    std::size_t found = 0;
    for (const layout::ControlId frame : frames) {
        int colour = 0;
        for (std::size_t row = 0; row < layout::controls.size(); ++row) {
            if (layout::containers[row] != frame)
                continue;
            if (layout::controls[row].caption != layout::Caption(Colour(colour)))
                throw "a band's options are not its eleven colours, Noir to Or";
            rows.at(found++) = row;
            ++colour;
        }
        if (colour != coloursPerBand)
            throw "a band's options are not its eleven colours, Noir to Or";
    }
    const auto isColourOption = [](const layout::Control &control) {
        return std::holds_alternative<Colour>(control.caption);
    };
    if (std::count_if(std::begin(layout::controls), std::end(layout::controls), isColourOption)
        != std::ssize(rows))
        throw "a colour option stands outside the bands";
    return rows;
}

inline constexpr std::array<layout::ControlId, colourOptionCount> options
    = layout::controlsAt(optionRows());

// The boxes that echo the numbers of bands 1 to 4; bands 5 and 6 store none.
inline constexpr std::array<layout::TextBoxId, 4> echoBoxes { "Text1", "Text2", "Text3", "Text6" };

} // namespace bandtable

// The frames of bands first to last (1 to 6).
constexpr std::span<const layout::ControlId> bandFrames(int first, int last)
{
    return std::span(bandtable::frames)
        .subspan(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

constexpr layout::ControlId bandFrame(int band)
{
    return bandtable::frames.at(static_cast<std::size_t>(band - 1));
}

// Band 1..6's options, Noir to Or.
constexpr std::span<const layout::ControlId> bandOptions(int band)
{
    return std::span(bandtable::options)
        .subspan(static_cast<std::size_t>((band - 1) * coloursPerBand), coloursPerBand);
}

// The box that echoes the number band 1..4 stores.
constexpr layout::TextBoxId echoBox(int band)
{
    return bandtable::echoBoxes.at(static_cast<std::size_t>(band - 1));
}

// The notice that the 5- and 6-band layouts show: the four red lines of its
// frame first, then its text and the warning sign.
inline constexpr std::array<layout::ControlId, 6> notice { "Line1", "Line3", "Line4", "Line5",
    "Label4", "Image1" };

constexpr std::span<const layout::ControlId> noticeFrame = std::span(notice).first(4);

} // namespace kirvalo
