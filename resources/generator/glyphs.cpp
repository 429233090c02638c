#include "glyphs.h"

#include <cstdio>
#include <cstdlib>

namespace draw {

namespace {

constexpr std::int64_t kStem = 150; // width of the vertical strokes
constexpr std::int64_t kXHeight = 500;
constexpr std::int64_t kAscender = 700;

Point p(std::int64_t x, std::int64_t y)
{
    return { x, y };
}

Glyph letterK()
{
    Glyph g;
    g.outline.addRect(p(30, 0), p(30 + kStem, kAscender));
    // The arm rises from the stem to the top right; the leg leaves the arm's
    // lower edge for the bottom right. Both run into the stem or the arm so
    // that the union has no seam.
    g.outline.addPolygon({ p(130, 81), p(625, 700), p(450, 700), p(130, 300) });
    g.outline.addPolygon({ p(455, 0), p(640, 0), p(330, 418), p(230, 304) });
    g.advance = 650;
    return g;
}

Glyph letterI()
{
    Glyph g;
    g.outline.addRect(p(30, 0), p(30 + kStem, kXHeight));
    g.outline.addEllipse(p(105, 622), 82, 82);
    g.advance = 250;
    return g;
}

Glyph letterR()
{
    Glyph g;
    g.outline.addRect(p(30, 0), p(30 + kStem, kXHeight));
    // Shoulder: from the stem up to a flat-cut end at the right.
    g.outline.moveTo(p(150, 440));
    g.outline.lineTo(p(180, 440));
    g.outline.cubicTo(p(215, 488), p(265, 512), p(350, 512));
    g.outline.lineTo(p(410, 512));
    g.outline.lineTo(p(410, 362));
    g.outline.lineTo(p(370, 362));
    g.outline.cubicTo(p(285, 362), p(220, 335), p(180, 275));
    g.outline.lineTo(p(150, 275));
    g.advance = 420;
    return g;
}

Glyph letterV()
{
    Glyph g;
    // Strokes of even width, meeting in a flat foot.
    g.outline.addPolygon({ p(5, kXHeight), p(175, kXHeight), p(290, 212), p(405, kXHeight),
        p(575, kXHeight), p(375, 0), p(205, 0) });
    g.advance = 570;
    return g;
}

Glyph letterA()
{
    Glyph g;
    // Single-storey: a bowl closed on the right by the stem.
    g.outline.addEllipse(p(245, 250), 220, 260);
    g.outline.addEllipse(p(285, 250), 100, 140, true);
    g.outline.addRect(p(405, 0), p(405 + kStem, kXHeight));
    g.advance = 590;
    return g;
}

Glyph letterL()
{
    Glyph g;
    g.outline.addRect(p(30, 0), p(30 + kStem, kAscender));
    g.advance = 250;
    return g;
}

Glyph letterO()
{
    Glyph g;
    g.outline.addEllipse(p(270, 250), 245, 260);
    g.outline.addEllipse(p(270, 250), 100, 138, true);
    g.advance = 560;
    return g;
}

Glyph exclamation()
{
    Glyph g;
    g.outline.addPolygon({ p(70, kAscender), p(230, kAscender), p(195, 210), p(105, 210) });
    g.outline.addEllipse(p(150, 75), 82, 82);
    g.advance = 300;
    return g;
}

} // namespace

Glyph bannerGlyph(char c)
{
    switch (c) {
    case 'K':
        return letterK();
    case 'i':
        return letterI();
    case 'r':
        return letterR();
    case 'v':
        return letterV();
    case 'a':
        return letterA();
    case 'l':
        return letterL();
    case 'o':
        return letterO();
    case '!':
        return exclamation();
    case ' ': {
        Glyph space;
        space.advance = 200;
        return space;
    }
    default:
        std::fprintf(stderr, "kirvalo-draw-pictures: no outline for '%c'\n", c);
        std::abort();
    }
}

} // namespace draw
