#include "pictures.h"

#include "encoders.h"
#include "glyphs.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

using draw::at;
using draw::Contour;
using draw::kSubpixel;
using draw::Paint;
using draw::Path;
using draw::Transform;

namespace pictures {

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kWindowGrey = qRgb(192, 192, 192);
constexpr QRgb kTransparent = qRgba(0, 0, 0, 0);

QImage canvas(int width, int height, QRgb ground)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    return image;
}

struct Layer
{
    QRgb colour;
    Path outline;
};

// ---- window icon ----
//
// Drawn on a 32-unit grid. Slanted edges cross pixel rows half-way between
// pixel centres, so the 32-pixel version, which samples pixel centres only,
// comes out as clean pixel art, while larger sizes show the slants.

std::vector<Layer> iconLayers()
{
    constexpr QRgb yellow = qRgb(255, 255, 0);
    constexpr QRgb red = qRgb(255, 0, 0);
    constexpr QRgb blue = qRgb(0, 0, 255);

    // "Ohm" in the upper part.
    Path word;
    // O, with a hole
    word.addPolygon({ at(4.5, 1), at(7.5, 1), at(10, 3.5), at(10, 8.5), at(7.5, 11), at(4.5, 11),
        at(2, 8.5), at(2, 3.5) });
    word.addPolygon({ at(4.5, 3), at(7.5, 3), at(8, 3.5), at(8, 8.5), at(7.5, 9), at(4.5, 9),
                        at(4, 8.5), at(4, 3.5) },
        true);
    // h: stem and arch
    word.addRect(at(11, 1), at(13, 11));
    word.addPolygon({ at(12, 4), at(16.5, 4), at(18, 5.5), at(18, 11), at(16, 11), at(16, 6.5),
        at(15.5, 6), at(12, 6) });
    // m: stem and two arches, with a notch between the arches
    word.addRect(at(19, 4), at(21, 11));
    word.addPolygon({ at(20, 4), at(23.5, 4), at(25, 5.5), at(25, 11), at(23, 11), at(23, 6.5),
        at(22.5, 6), at(20, 6) });
    word.addPolygon({ at(25, 4), at(27.5, 4), at(29, 5.5), at(29, 11), at(27, 11), at(27, 6.5),
        at(26.5, 6), at(25, 6) });

    // A resistor lying below: leads, black rim, yellow body, colour bands.
    Path leads;
    leads.addRect(at(1, 16), at(7, 17));
    leads.addRect(at(25, 16), at(31, 17));
    Path rim;
    rim.addPolygon({ at(7.5, 13), at(24.5, 13), at(27, 15.5), at(27, 17.5), at(24.5, 20),
        at(7.5, 20), at(5, 17.5), at(5, 15.5) });
    Path body;
    body.addPolygon({ at(7.5, 14), at(24.5, 14), at(26, 15.5), at(26, 17.5), at(24.5, 19),
        at(7.5, 19), at(6, 17.5), at(6, 15.5) });
    Path redBand;
    redBand.addRect(at(8, 14), at(10, 19));
    Path blackBands;
    blackBands.addRect(at(12, 14), at(14, 19));
    blackBands.addRect(at(16, 14), at(18, 19));
    Path blueBand;
    blueBand.addRect(at(22, 14), at(24, 19));

    return { { kBlack, leads }, { kBlack, rim }, { yellow, body }, { red, redBand },
        { kBlack, blackBands }, { blue, blueBand }, { kBlack, word } };
}

} // namespace

QImage windowIcon(int size)
{
    QImage icon = canvas(size, size, kTransparent);
    const Transform transform = Transform::scale(size, 32);
    const int samples = size == 32 ? 1 : 16;
    for (const Layer &layer : iconLayers())
        fill(icon, layer.outline.flatten(transform), Paint::plain(layer.colour), samples);
    return icon;
}

QByteArray windowIconSvg()
{
    std::vector<draw::SvgShape> shapes;
    for (const Layer &layer : iconLayers())
        shapes.push_back({ layer.colour, layer.outline.flatten(Transform {}) });
    return draw::encodeSvg(32, 128, QStringLiteral("Kirvalo"), shapes);
}

// ---- warning sign ----

QImage warningSign(int scale)
{
    QImage sign = canvas(35 * scale, 30 * scale, kWindowGrey);
    constexpr int samples = 16;
    const Transform scaled = Transform::scale(scale, 1);

    // Three triangles sharing their inner centre, each inset from the one
    // before: a dark red edge, the red border, the white field. Their bases
    // lie on pixel edges so that they stay crisp.
    Path edge;
    edge.addRoundedPolygon({ at(17.5, 0.5), at(34.5, 29), at(0.5, 29) }, 3, 40);
    Path border;
    border.addRoundedPolygon({ at(17.5, 2.5), at(32.75, 28), at(2.25, 28) }, 3, 40);
    Path field;
    field.addRoundedPolygon({ at(17.5, 8.25), at(27.5, 25), at(7.5, 25) }, 1, 12);
    // The exclamation mark, three pixels wide, on whole pixels.
    Path mark;
    mark.addPolygon({ at(16, 13), at(19, 13), at(19, 19), at(16, 19) });
    mark.addPolygon({ at(16.5, 21), at(18.5, 21), at(19, 21.5), at(19, 23.5), at(18.5, 24),
        at(16.5, 24), at(16, 23.5), at(16, 21.5) });

    fill(sign, edge.flatten(scaled), Paint::plain(qRgb(150, 0, 0)), samples);
    fill(sign, border.flatten(scaled), Paint::plain(qRgb(230, 0, 0)), samples);
    fill(sign, field.flatten(scaled), Paint::plain(kWhite), samples);
    fill(sign, mark.flatten(scaled), Paint::plain(kBlack), samples);
    return sign;
}

// ---- banner ----

namespace {

std::vector<Contour> moved(const std::vector<Contour> &contours, std::int64_t dx, std::int64_t dy)
{
    std::vector<Contour> out = contours;
    for (Contour &c : out) {
        for (draw::Point &p : c) {
            p.x += dx;
            p.y += dy;
        }
    }
    return out;
}

void append(std::vector<Contour> &to, const std::vector<Contour> &from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

QImage banner(int scale)
{
    const int width = 526 * scale;
    const int height = 89 * scale;
    constexpr std::string_view text = "Kirvalo !";
    constexpr std::int64_t letterSpacing = 25; // glyph units

    Path line;
    std::int64_t pen = 0;
    for (char c : text) {
        const draw::Glyph glyph = draw::bannerGlyph(c);
        line.addPath(glyph.outline.translated(pen, 0));
        pen += glyph.advance + letterSpacing;
    }

    // 700 glyph units make 64 pixels (times the scale); letters are widened
    // by 12 % and slanted by 0.22 (about 12.4 degrees); glyph y grows upwards.
    const std::int64_t faceHeight = 64 * scale * kSubpixel;
    Transform slanted;
    slanted.den = 700 * 100;
    slanted.xx = faceHeight * 112;
    slanted.xy = faceHeight * 22;
    slanted.yy = -faceHeight * 100;
    const std::vector<Contour> letters = line.flatten(slanted);

    // The extrusion: copies of the letters moved down and to the right, half
    // a pixel of the canvas at a time, filled as one outline; six pixels deep
    // at scale 1.
    const std::int64_t depthSteps = 12 * scale;
    constexpr std::int64_t step = kSubpixel / 2;
    std::vector<Contour> extrusion;
    for (std::int64_t k = 1; k <= depthSteps; ++k)
        append(extrusion, moved(letters, k * step, k * step));

    // Centre the whole drawing, extrusion included.
    std::int64_t left = std::numeric_limits<std::int64_t>::max(), top = left;
    std::int64_t right = std::numeric_limits<std::int64_t>::min(), bottom = right;
    for (const auto &set : { letters, extrusion }) {
        for (const Contour &c : set) {
            for (const draw::Point &q : c) {
                left = std::min(left, q.x);
                right = std::max(right, q.x);
                top = std::min(top, q.y);
                bottom = std::max(bottom, q.y);
            }
        }
    }
    const std::int64_t dx = draw::divFloor(width * kSubpixel - (right - left), 2) - left;
    const std::int64_t dy = draw::divFloor(height * kSubpixel - (bottom - top), 2) - top;

    // A thin dark rim around letters and extrusion keeps the light faces
    // apart from the grey ground: the same outlines moved one pixel (times
    // the scale) in eight directions.
    std::vector<Contour> rim;
    const std::int64_t straight = kSubpixel * scale;
    const std::int64_t diagonal = kSubpixel * scale * 3 / 4;
    for (const auto &[x, y] :
        { std::pair { straight, std::int64_t(0) }, std::pair { -straight, std::int64_t(0) },
            std::pair { std::int64_t(0), straight }, std::pair { std::int64_t(0), -straight },
            std::pair { diagonal, diagonal }, std::pair { diagonal, -diagonal },
            std::pair { -diagonal, diagonal }, std::pair { -diagonal, -diagonal } }) {
        append(rim, moved(letters, x, y));
        append(rim, moved(extrusion, x, y));
    }

    QImage picture = canvas(width, height, kWindowGrey);
    constexpr int samples = 16;
    const std::int64_t faceTop = top + dy;
    const std::int64_t faceBottom = faceTop + faceHeight;
    fill(picture, moved(rim, dx, dy), Paint::plain(qRgb(92, 40, 0)), samples);
    fill(picture, moved(extrusion, dx, dy),
        { qRgb(176, 88, 16), qRgb(110, 48, 6), faceTop, faceBottom + depthSteps * step }, samples);
    fill(picture, moved(letters, dx, dy),
        { qRgb(255, 222, 84), qRgb(240, 140, 16), faceTop, faceBottom }, samples);
    return picture;
}

} // namespace pictures
