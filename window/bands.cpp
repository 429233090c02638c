/*
 * Maps band numbers 1..6 to each band's frame and echo box, and maps a frame's name back to its
 * band. colourOfOption finds an option's row in the layout, then pairs its frame's band with its
 * colour caption.
 */
#include "window/bands.h"

#include "window/layout.h"

#include <array>
#include <variant>

namespace kirvalo {

namespace {

// clang-format off
constexpr std::array<BandControls, colourBandCount> bands{{
    {"Frame1", "Text1"},
    {"Frame2", "Text2"},
    {"Frame3", "Text3"},
    {"Frame4", "Text6"},
    {"Frame5", nullptr},
    {"Frame8", nullptr},
}};
// clang-format on

} // namespace

const BandControls &bandControls(int band)
{
    // at() throws std::out_of_range for any band outside 1..6; band 1 reads index 0.
    return bands.at(static_cast<std::size_t>(band - 1));
}

std::optional<int> bandOfFrame(std::string_view frame)
{
    for (int band = 1; band <= colourBandCount; ++band) {
        if (bandControls(band).frame == frame)
            return band;
    }
    return std::nullopt;
}

std::optional<ColourChoice> colourOfOption(std::string_view option)
{
    for (const layout::Control &row : layout::controls()) {
        if (row.name != option)
            continue;
        const auto *colour = std::get_if<Colour>(&row.caption);
        const std::optional<int> band = bandOfFrame(row.container);
        // The first row with that name decides: a caption that is not a colour, or a frame outside
        // the table, gives nothing.
        if (!colour || !band)
            return std::nullopt;
        return ColourChoice { *band, *colour };
    }
    return std::nullopt;
}

} // namespace kirvalo
