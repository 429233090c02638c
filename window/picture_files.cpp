/*
 * Decodes the window's BMP and ICO files by hand into Qt images, and hands any file the decoders
 * reject to Qt's own readers. contentsOf reads the whole file, and PictureBytes reads
 * little-endian numbers from it. Each decoder checks every header field and size it relies on
 * before touching the pixels, and returns a null image on any mismatch, so that readBitmap and
 * readWindowIcon fall back to QPixmap or QIcon built from the path.
 */
#include "window/picture_files.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace kirvalo {

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty array, which both decoders reject, so the path falls
    // through to Qt.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture file's bytes, and its little-endian numbers at their offsets.
class PictureBytes
{
public:
    // Keeps the array's data pointer, so the QByteArray must outlive this object; offsets are not
    // checked here, and the decoders check sizes before reading.
    explicit PictureBytes(const QByteArray &file)
        : m_bytes(reinterpret_cast<const uchar *>(file.constData()))
        , m_size(file.size())
    {
    }

    qsizetype size() const { return m_size; }
    const uchar *at(qsizetype offset) const { return m_bytes + offset; }
    quint16 u16(qsizetype offset) const { return qFromLittleEndian<quint16>(at(offset)); }
    quint32 u32(qsizetype offset) const { return qFromLittleEndian<quint32>(at(offset)); }

private:
    const uchar *m_bytes;
    qsizetype m_size;
};

// A BMP of 24-bit pixels, stored bottom row first, no compression.
QImage decodeBitmap(const QByteArray &contents)
{
    constexpr int fileHeaderSize = 14, headerSize = 40;
    const PictureBytes file(contents);
    // The size check comes first, so every read below stays inside the file: planes at 26 must be
    // 1, bits per pixel at 28 must be 24, and compression at 30 must be 0.
    if (file.size() < fileHeaderSize + headerSize || !contents.startsWith("BM")
        || file.u32(fileHeaderSize) != headerSize || file.u16(26) != 1 || file.u16(28) != 24
        || file.u32(30) != 0)
        return {};
    const quint32 width = file.u32(18), height = file.u32(22), pixels = file.u32(10);
    if (width == 0 || height == 0 || width > 4096 || height > 4096)
        return {};
    // For example, a width of 5 gives 15 bytes of pixels, padded to 16.
    const qsizetype rowSize = (width * 3 + 3) / 4 * 4; // rows padded to 4 bytes
    // The pixel data must start after both headers and hold height full rows.
    if (pixels < fileHeaderSize + headerSize || file.size() - pixels < rowSize * height)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (int y = 0; y < int(height); ++y) {
        const uchar *bgr = file.at(pixels + (height - 1 - y) * rowSize);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < int(width); ++x, bgr += 3)
            line[x] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    return image;
}

// An ICO of one 32 x 32 picture in 16 colours with its transparency mask.
QImage decodeSixteenColourIcon(const QByteArray &contents)
{
    constexpr int side = 32;
    constexpr int headerSize = 40, paletteSize = 16 * 4;
    constexpr int colourRowSize = side / 2, maskRowSize = 4; // rows padded to 4 bytes
    constexpr qsizetype imageSize = headerSize + paletteSize + side * (colourRowSize + maskRowSize);
    const PictureBytes file(contents);
    // The directory: reserved, type 1 (icon), one image, then its entry.
    if (file.size() < 22 || file.u16(0) != 0 || file.u16(2) != 1 || file.u16(4) != 1)
        return {};
    // The image's offset, in the entry's last field; 744 bytes are needed from it: 40 of header,
    // 64 of palette, and 32 rows of 16 colour and 4 mask bytes.
    const qsizetype image = file.u32(18);
    if (image < 22 || file.size() - image < imageSize)
        return {};
    // The bitmap header: twice the height, for the colours and the mask.
    if (file.u32(image) != headerSize || file.u32(image + 4) != side
        || file.u32(image + 8) != 2 * side || file.u16(image + 12) != 1 || file.u16(image + 14) != 4
        || file.u32(image + 16) != 0 || file.u32(image + 32) > 16)
        return {};
    const uchar *palette = file.at(image + headerSize);
    const uchar *colours = palette + paletteSize;
    const uchar *mask = colours + side * colourRowSize;
    QImage icon(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        const int row = side - 1 - y; // stored bottom row first
        auto *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const uchar pair = colours[row * colourRowSize + x / 2];
            // Even columns take the high nibble of their byte, odd ones the low nibble; each
            // palette entry holds blue, green, red and a spare byte.
            const uchar *bgr = palette + 4 * (x % 2 ? pair & 0x0f : pair >> 4);
            // A set mask bit makes the pixel transparent; column 10, for instance, reads bit 0x20
            // of the row's second byte.
            const bool transparent = mask[row * maskRowSize + x / 8] & (0x80 >> x % 8);
            line[x] = transparent ? qRgba(0, 0, 0, 0) : qRgb(bgr[2], bgr[1], bgr[0]);
        }
    }
    return icon;
}

} // namespace

QPixmap readBitmap(const QString &path)
{
    QImage image = decodeBitmap(contentsOf(path));
    return image.isNull() ? QPixmap(path) : QPixmap::fromImage(std::move(image));
}

QIcon readWindowIcon(const QString &path)
{
    QImage icon = decodeSixteenColourIcon(contentsOf(path));
    return icon.isNull() ? QIcon(path) : QIcon(QPixmap::fromImage(std::move(icon)));
}

} // namespace kirvalo
