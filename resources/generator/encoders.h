// The picture files. Qt writes the BMP and PNG files and the SVG's XML; only
// the icon file is laid out here, byte by byte (see encodeIco16Colours). The
// images given are QImage::Format_ARGB32_Premultiplied, as drawn; the bitmaps
// say 72 dots per inch.
#pragma once

#include "raster.h"

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <array>

namespace draw {

// The 16 colours of the Windows and VGA palette, in their usual order.
// clang-format off
inline constexpr std::array<QRgb, 16> kWindowsPalette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, // black, maroon, green, olive
    0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0, // navy, purple, teal, silver
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, // grey, red, lime, yellow
    0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff, // blue, fuchsia, aqua, white
};
// clang-format on

// 24 bits per pixel BMP, rows bottom-up; the picture must be opaque.
QByteArray encodeBmp24(const QImage &picture);

// Icon file holding one 32 × 32 image with 4 bits per pixel in the Windows
// palette and a transparency mask. Every pixel of the icon must be either
// fully transparent or one of the palette colours, fully opaque.
QByteArray encodeIco16Colours(const QImage &icon);

// PNG, 8-bit RGBA with straight alpha.
QByteArray encodePng(const QImage &picture);

// SVG 1.1 drawing of filled outlines, in order, over a transparent ground.
// Outline positions are in 1/256 of a view box unit.
struct SvgShape
{
    QRgb colour;
    std::vector<Contour> contours;
};
QByteArray encodeSvg(
    int viewBoxSize, int displaySize, const QString &title, const std::vector<SvgShape> &shapes);

} // namespace draw
