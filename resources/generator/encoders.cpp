#include "encoders.h"

#include <QBuffer>
#include <QColor>
#include <QImageWriter>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace draw {

namespace {

[[noreturn]] void fail(const char *message)
{
    std::fprintf(stderr, "kirvalo-draw-pictures: %s\n", message);
    std::abort();
}

// The files say 72 dots per inch, as the BMPs always have; left to Qt, the
// figure would be its default for the screen.
QByteArray written(QImage image, const char *format)
{
    constexpr int dotsPerMetreAt72Dpi = 2835;
    image.setDotsPerMeterX(dotsPerMetreAt72Dpi);
    image.setDotsPerMeterY(dotsPerMetreAt72Dpi);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        fail(qPrintable(writer.errorString()));
    return bytes;
}

void putLe16(QByteArray &out, std::uint32_t v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void putLe32(QByteArray &out, std::uint32_t v)
{
    putLe16(out, v & 0xffff);
    putLe16(out, v >> 16);
}

} // namespace

QByteArray encodeBmp24(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        if (!std::all_of(row, row + picture.width(), [](QRgb p) { return qAlpha(p) == 255; }))
            fail("a BMP picture must be opaque");
    }
    // Qt writes an image of 32-bit pixels as a 24-bit BMP.
    return written(picture.convertToFormat(QImage::Format_RGB32), "bmp");
}

// Written here, because no library on the system writes this format: Qt's ICO
// writer stores every image with 32 bits per pixel, while the window icon is
// the 16-colour kind with its AND mask, which every version of Windows shows.
QByteArray encodeIco16Colours(const QImage &icon)
{
    constexpr int size = 32;
    if (icon.width() != size || icon.height() != size)
        fail("the window icon is 32 x 32");
    constexpr std::uint32_t colourRow = size / 2; // 4 bits per pixel
    constexpr std::uint32_t maskRow = ((size + 31) / 32) * 4; // 1 bit, 4-byte rows
    constexpr std::uint32_t imageSize = (colourRow + maskRow) * size;
    constexpr std::uint32_t dataSize = 40 + 16 * 4 + imageSize;

    QByteArray out;
    // ICONDIR
    putLe16(out, 0);
    putLe16(out, 1); // icon
    putLe16(out, 1); // one image
    // ICONDIRENTRY
    out.append(char(size));
    out.append(char(size));
    out.append(char(16)); // colours
    out.append('\0');
    putLe16(out, 1); // planes
    putLe16(out, 4); // bits per pixel
    putLe32(out, dataSize);
    putLe32(out, 6 + 16);
    // BITMAPINFOHEADER, twice as high: the colours, then the transparency mask.
    putLe32(out, 40);
    putLe32(out, size);
    putLe32(out, 2 * size);
    putLe16(out, 1); // planes
    putLe16(out, 4); // bits per pixel
    putLe32(out, 0); // BI_RGB, not compressed
    putLe32(out, imageSize);
    putLe32(out, 0); // pixels per metre, across and down: not given
    putLe32(out, 0);
    putLe32(out, 0); // colours used: all 16
    putLe32(out, 0); // important colours: all
    for (QRgb c : kWindowsPalette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }

    std::array<std::array<int, size>, size> index {};
    std::array<std::array<bool, size>, size> transparent {};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = icon.pixel(x, y);
            if (p == qRgba(0, 0, 0, 0)) {
                transparent[y][x] = true;
                continue;
            }
            const auto found = std::find(kWindowsPalette.begin(), kWindowsPalette.end(), p);
            if (found == kWindowsPalette.end())
                fail("the window icon uses a colour outside the 16-colour palette");
            index[y][x] = int(found - kWindowsPalette.begin());
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; x += 2)
            out.append(char((index[y][x] << 4) | index[y][x + 1]));
    }
    for (int y = size - 1; y >= 0; --y) {
        for (std::uint32_t byte = 0; byte < maskRow; ++byte) {
            int bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = int(byte) * 8 + bit;
                if (x < size && transparent[y][x])
                    bits |= 0x80 >> bit;
            }
            out.append(char(bits));
        }
    }
    return out;
}

QByteArray encodePng(const QImage &picture)
{
    // Straight alpha, each colour rounded to the nearest. The division is done
    // here rather than by QImage::convertToFormat, whose unpremultiplying
    // code, picked by the CPU at run time, may round a few values apart.
    QImage straight(picture.size(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(straight.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int a = qAlpha(from[x]);
            auto unpremultiplied
                = [a](int c) { return a == 0 ? 0 : std::min(255, (c * 255 + a / 2) / a); };
            to[x] = qRgba(unpremultiplied(qRed(from[x])), unpremultiplied(qGreen(from[x])),
                unpremultiplied(qBlue(from[x])), a);
        }
    }
    return written(straight, "png");
}

QByteArray encodeSvg(
    int viewBoxSize, int displaySize, const QString &title, const std::vector<SvgShape> &shapes)
{
    // A position in 1/256 of a unit is a binary fraction of a few digits: the
    // shortest decimal that reads back as the same double is exact.
    auto number = [](std::int64_t v) {
        return QString::number(double(v) / kSubpixel, 'f', QLocale::FloatingPointShortest);
    };
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), QString::number(displaySize));
    xml.writeAttribute(QStringLiteral("height"), QString::number(displaySize));
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %1").arg(viewBoxSize));
    xml.writeTextElement(QStringLiteral("title"), title);
    for (const SvgShape &shape : shapes) {
        QStringList d;
        for (const Contour &c : shape.contours) {
            for (std::size_t i = 0; i < c.size(); ++i)
                d.append((i == 0 ? u'M' : u'L') + number(c[i].x) + u' ' + number(c[i].y));
            d.append(QStringLiteral("Z"));
        }
        xml.writeEmptyElement(QStringLiteral("path"));
        xml.writeAttribute(QStringLiteral("fill"), QColor(shape.colour).name());
        xml.writeAttribute(QStringLiteral("d"), d.join(u' '));
    }
    xml.writeEndDocument();
    return out;
}

} // namespace draw
