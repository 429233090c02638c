// The letters of the banner, drawn as outlines of our own: a heavy upright
// sans serif that the banner slants. They are not taken from an installed
// font: its letters would have other shapes, and the banner keeps the pixels
// the window has always shown. Units: the baseline is at y = 0, y grows
// upwards, capitals and ascenders are 700 high and the x-height is 500.
#pragma once

#include "raster.h"

namespace draw {

struct Glyph
{
    Path outline;
    std::int64_t advance = 0;
};

// Only the letters the banner needs: K, i, r, v, a, l, o, space and '!'.
Glyph bannerGlyph(char c);

} // namespace draw
