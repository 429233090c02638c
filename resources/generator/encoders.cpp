#include "encoders.h"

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

void putBe32(QByteArray &out, std::uint32_t v)
{
    out.append(char((v >> 24) & 0xff));
    out.append(char((v >> 16) & 0xff));
    out.append(char((v >> 8) & 0xff));
    out.append(char(v & 0xff));
}

// BITMAPINFOHEADER, without compression.
void putBitmapInfoHeader(QByteArray &out, int width, int height, int bitsPerPixel,
    std::uint32_t imageSize, std::int32_t pixelsPerMetre)
{
    putLe32(out, 40);
    putLe32(out, std::uint32_t(width));
    putLe32(out, std::uint32_t(height));
    putLe16(out, 1); // planes
    putLe16(out, std::uint32_t(bitsPerPixel));
    putLe32(out, 0); // BI_RGB
    putLe32(out, imageSize);
    putLe32(out, std::uint32_t(pixelsPerMetre));
    putLe32(out, std::uint32_t(pixelsPerMetre));
    putLe32(out, 0); // colours used: all that the bit count allows
    putLe32(out, 0); // important colours: all
}

// ---- deflate with the fixed Huffman codes of RFC 1951 ----

class BitWriter
{
public:
    explicit BitWriter(QByteArray &out)
        : out_(out)
    {
    }

    // Plain values go least significant bit first.
    void bits(std::uint32_t value, int count)
    {
        pending_ |= std::uint64_t(value) << used_;
        used_ += count;
        while (used_ >= 8) {
            out_.append(char(pending_ & 0xff));
            pending_ >>= 8;
            used_ -= 8;
        }
    }

    // Huffman codes go most significant bit first.
    void code(std::uint32_t value, int length)
    {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((value >> i) & 1u) << (length - 1 - i);
        bits(reversed, length);
    }

    void flush()
    {
        if (used_ > 0)
            out_.append(char(pending_ & 0xff));
        pending_ = 0;
        used_ = 0;
    }

private:
    QByteArray &out_;
    std::uint64_t pending_ = 0;
    int used_ = 0;
};

void putSymbol(BitWriter &w, int symbol)
{
    if (symbol <= 143)
        w.code(std::uint32_t(0x30 + symbol), 8);
    else if (symbol <= 255)
        w.code(std::uint32_t(0x190 + symbol - 144), 9);
    else if (symbol <= 279)
        w.code(std::uint32_t(symbol - 256), 7);
    else
        w.code(std::uint32_t(0xc0 + symbol - 280), 8);
}

void putMatch(BitWriter &w, int length, int distance)
{
    static constexpr int lengthBase[29] = { 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
        35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258 };
    static constexpr int lengthExtra[29]
        = { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0 };
    static constexpr int distanceBase[30] = { 1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577 };
    static constexpr int distanceExtra[30] = { 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7,
        8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13 };
    int l = 28;
    while (lengthBase[l] > length)
        --l;
    putSymbol(w, 257 + l);
    w.bits(std::uint32_t(length - lengthBase[l]), lengthExtra[l]);
    int d = 29;
    while (distanceBase[d] > distance)
        --d;
    w.code(std::uint32_t(d), 5);
    w.bits(std::uint32_t(distance - distanceBase[d]), distanceExtra[d]);
}

QByteArray deflate(const QByteArray &input)
{
    constexpr int hashSize = 1 << 15;
    constexpr int window = 32768;
    constexpr int maxLength = 258;
    constexpr int maxChain = 256;

    QByteArray out;
    BitWriter w(out);
    w.bits(1, 1); // last block
    w.bits(1, 2); // fixed Huffman codes

    const auto *d = reinterpret_cast<const std::uint8_t *>(input.constData());
    const int n = int(input.size());
    std::vector<int> head(hashSize, -1);
    std::vector<int> previous(std::size_t(n), -1);
    auto hashAt
        = [&](int i) { return ((d[i] << 10) ^ (d[i + 1] << 5) ^ d[i + 2]) & (hashSize - 1); };
    auto remember = [&](int i) {
        if (i + 2 < n) {
            const int h = hashAt(i);
            previous[std::size_t(i)] = head[std::size_t(h)];
            head[std::size_t(h)] = i;
        }
    };

    int i = 0;
    while (i < n) {
        int bestLength = 0;
        int bestDistance = 0;
        if (i + 2 < n) {
            const int longest = std::min(maxLength, n - i);
            int candidate = head[std::size_t(hashAt(i))];
            for (int chain = 0; candidate >= 0 && i - candidate <= window && chain < maxChain;
                 ++chain) {
                int length = 0;
                while (length < longest && d[candidate + length] == d[i + length])
                    ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = i - candidate;
                    if (length == longest)
                        break;
                }
                candidate = previous[std::size_t(candidate)];
            }
        }
        if (bestLength >= 3) {
            putMatch(w, bestLength, bestDistance);
            for (int k = 0; k < bestLength; ++k)
                remember(i + k);
            i += bestLength;
        } else {
            putSymbol(w, d[i]);
            remember(i);
            ++i;
        }
    }
    putSymbol(w, 256); // end of block
    w.flush();
    return out;
}

std::uint32_t adler32(const QByteArray &data)
{
    std::uint32_t a = 1, b = 0;
    for (char c : data) {
        a = (a + std::uint8_t(c)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::uint32_t crc32(const QByteArray &data)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t {};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (char ch : data)
        c = table[(c ^ std::uint8_t(ch)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void putChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    putBe32(out, std::uint32_t(data.size()));
    QByteArray typed(type);
    typed.append(data);
    out.append(typed);
    putBe32(out, crc32(typed));
}

int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

} // namespace

QByteArray encodeBmp24(const Canvas &canvas)
{
    const int w = canvas.width(), h = canvas.height();
    const std::uint32_t rowSize = std::uint32_t(w * 3 + 3) & ~3u;
    const std::uint32_t imageSize = rowSize * std::uint32_t(h);
    QByteArray out;
    out.append("BM");
    putLe32(out, 14 + 40 + imageSize);
    putLe32(out, 0); // reserved
    putLe32(out, 14 + 40);
    putBitmapInfoHeader(out, w, h, 24, imageSize, 2835); // 72 dots per inch
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = canvas.pixel(x, y);
            if (p.a != 255)
                fail("a BMP picture must be opaque");
            out.append(char(p.b));
            out.append(char(p.g));
            out.append(char(p.r));
        }
        for (std::uint32_t pad = std::uint32_t(w * 3); pad < rowSize; ++pad)
            out.append('\0');
    }
    return out;
}

QByteArray encodeIco16Colours(const Canvas &canvas)
{
    constexpr int size = 32;
    if (canvas.width() != size || canvas.height() != size)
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
    // The bitmap is twice as high: colours, then the transparency mask.
    putBitmapInfoHeader(out, size, 2 * size, 4, imageSize, 0);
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
            const Pixel p = canvas.pixel(x, y);
            if (p.a == 0 && p.r == 0 && p.g == 0 && p.b == 0) {
                transparent[y][x] = true;
                continue;
            }
            const auto found = std::find(
                kWindowsPalette.begin(), kWindowsPalette.end(), qRgba(p.r, p.g, p.b, p.a));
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

QByteArray encodePng(const Canvas &canvas)
{
    const int w = canvas.width(), h = canvas.height();
    const int stride = w * 4;

    // Straight alpha, row by row, each row behind the filter that gives the
    // smallest sum of absolute differences (the usual choice).
    QByteArray raw;
    const auto rowLength = static_cast<std::size_t>(stride);
    std::vector<int> above(rowLength, 0);
    std::vector<int> row(rowLength);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = canvas.pixel(x, y);
            auto straight = [&](int premultiplied) {
                return p.a == 0 ? 0 : std::min(255, (premultiplied * 255 + p.a / 2) / p.a);
            };
            row[std::size_t(4 * x)] = straight(p.r);
            row[std::size_t(4 * x + 1)] = straight(p.g);
            row[std::size_t(4 * x + 2)] = straight(p.b);
            row[std::size_t(4 * x + 3)] = p.a;
        }
        int bestFilter = 0;
        long bestScore = -1;
        for (int filter = 0; filter <= 4; ++filter) {
            long score = 0;
            for (int i = 0; i < stride; ++i) {
                const int a = i >= 4 ? row[std::size_t(i - 4)] : 0;
                const int b = above[std::size_t(i)];
                const int c = i >= 4 ? above[std::size_t(i - 4)] : 0;
                const int predictors[5] = { 0, a, b, (a + b) / 2, paeth(a, b, c) };
                const int v = (row[std::size_t(i)] - predictors[filter]) & 0xff;
                score += v < 128 ? v : 256 - v;
            }
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = filter;
            }
        }
        raw.append(char(bestFilter));
        for (int i = 0; i < stride; ++i) {
            const int a = i >= 4 ? row[std::size_t(i - 4)] : 0;
            const int b = above[std::size_t(i)];
            const int c = i >= 4 ? above[std::size_t(i - 4)] : 0;
            const int predictors[5] = { 0, a, b, (a + b) / 2, paeth(a, b, c) };
            raw.append(char((row[std::size_t(i)] - predictors[bestFilter]) & 0xff));
        }
        above = row;
    }

    QByteArray zlib;
    zlib.append(char(0x78)); // deflate, 32 KiB window
    zlib.append(char(0x01)); // no dictionary; header checksum
    zlib.append(deflate(raw));
    putBe32(zlib, adler32(raw));

    QByteArray header;
    putBe32(header, std::uint32_t(w));
    putBe32(header, std::uint32_t(h));
    header.append(char(8)); // bits per channel
    header.append(char(6)); // RGBA
    header.append(char(0)); // deflate
    header.append(char(0)); // adaptive filters
    header.append(char(0)); // not interlaced

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", zlib);
    putChunk(out, "IEND", {});
    return out;
}

namespace {

// A position in 1/256 of a unit, written exactly and as short as possible.
QByteArray svgNumber(std::int64_t v)
{
    QByteArray text;
    if (v < 0) {
        text.append('-');
        v = -v;
    }
    text.append(QByteArray::number(qlonglong(v / kSubpixel)));
    std::int64_t fraction = (v % kSubpixel) * 390625; // 10^8 / 256
    if (fraction != 0) {
        QByteArray digits = QByteArray::number(qlonglong(fraction)).rightJustified(8, '0');
        while (digits.endsWith('0'))
            digits.chop(1);
        text.append('.');
        text.append(digits);
    }
    return text;
}

QByteArray svgColour(Rgb c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return QByteArray(text);
}

} // namespace

QByteArray encodeSvg(
    int viewBoxSize, int displaySize, const QByteArray &title, const std::vector<SvgShape> &shapes)
{
    const QByteArray view = QByteArray::number(viewBoxSize);
    const QByteArray display = QByteArray::number(displaySize);
    QByteArray out;
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out.append("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + display
        + "\" height=\"" + display + "\" viewBox=\"0 0 " + view + " " + view + "\">\n");
    out.append("  <title>" + title + "</title>\n");
    for (const SvgShape &shape : shapes) {
        QByteArray d;
        for (const Contour &c : shape.contours) {
            for (std::size_t i = 0; i < c.size(); ++i) {
                if (!d.isEmpty())
                    d.append(' ');
                d.append(i == 0 ? "M" : "L");
                d.append(svgNumber(c[i].x) + " " + svgNumber(c[i].y));
            }
            d.append(" Z");
        }
        out.append("  <path fill=\"" + svgColour(shape.colour) + "\" d=\"" + d + "\"/>\n");
    }
    out.append("</svg>\n");
    return out;
}

} // namespace draw
