// Reading the pictures straight from their bytes, so that the tests see the
// files as a Windows-style reader would, without any image library between.
#pragma once

#include <QByteArray>
#include <QRgb>
#include <array>
#include <optional>

namespace picture_bytes {

inline quint32 u8(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b.at(at)));
}

inline quint32 le16(const QByteArray &b, qsizetype at)
{
    return u8(b, at) | (u8(b, at + 1) << 8);
}

inline quint32 le32(const QByteArray &b, qsizetype at)
{
    return le16(b, at) | (le16(b, at + 2) << 16);
}

inline qint32 le32Signed(const QByteArray &b, qsizetype at)
{
    return qint32(le32(b, at));
}

// The one 32 × 32, 4 bits per pixel image of an .ico file: colours from its
// palette (pixel rows top-down) and the transparency mask.
struct IconImage
{
    std::array<QRgb, 16> palette {};
    std::array<std::array<int, 32>, 32> index {}; // [y][x]
    std::array<std::array<bool, 32>, 32> transparent {}; // [y][x]

    QRgb colour(int x, int y) const { return palette[std::size_t(index[y][x])]; }
};

// Decodes the image the file's first directory entry points to; nothing when
// the bytes do not hold a 32 × 32, 4-bit image.
inline std::optional<IconImage> decodeIcon(const QByteArray &file)
{
    if (file.size() < 22)
        return std::nullopt;
    const qsizetype offset = qsizetype(le32(file, 18));
    constexpr qsizetype paletteSize = 16 * 4;
    constexpr qsizetype colourRow = 16; // 32 pixels, 4 bits each
    constexpr qsizetype maskRow = 4; // 32 bits, already a multiple of 4 bytes
    if (file.size() < offset + 40 + paletteSize + 32 * (colourRow + maskRow))
        return std::nullopt;
    if (le32(file, offset) != 40 || le32Signed(file, offset + 4) != 32
        || le32Signed(file, offset + 8) != 64 || le16(file, offset + 14) != 4
        || le32(file, offset + 16) != 0)
        return std::nullopt;

    IconImage image;
    const qsizetype paletteAt = offset + 40;
    for (int i = 0; i < 16; ++i) {
        const qsizetype at = paletteAt + 4 * i;
        image.palette[std::size_t(i)]
            = qRgb(int(u8(file, at + 2)), int(u8(file, at + 1)), int(u8(file, at)));
    }
    const qsizetype colourAt = paletteAt + paletteSize;
    const qsizetype maskAt = colourAt + 32 * colourRow;
    for (int row = 0; row < 32; ++row) {
        const int y = 31 - row; // bottom-up
        for (int x = 0; x < 32; ++x) {
            const quint32 pair = u8(file, colourAt + row * colourRow + x / 2);
            image.index[y][x] = int(x % 2 == 0 ? pair >> 4 : pair & 0x0f);
            const quint32 bits = u8(file, maskAt + row * maskRow + x / 8);
            image.transparent[y][x] = (bits & (0x80u >> (x % 8))) != 0;
        }
    }
    return image;
}

// A 24 bits per pixel BMP file.
struct Bitmap
{
    int width = 0;
    int height = 0;
    QByteArray file;

    QRgb pixel(int x, int y) const
    {
        const qsizetype rowSize = (qsizetype(width) * 3 + 3) / 4 * 4;
        const qsizetype at
            = qsizetype(le32(file, 10)) + qsizetype(height - 1 - y) * rowSize + qsizetype(x) * 3;
        return qRgb(int(u8(file, at + 2)), int(u8(file, at + 1)), int(u8(file, at)));
    }
};

// Nothing unless the bytes hold an uncompressed, bottom-up, 24-bit BMP whose
// pixel rows are all there.
inline std::optional<Bitmap> decodeBmp24(const QByteArray &file)
{
    if (file.size() < 54 || !file.startsWith("BM") || le32(file, 14) != 40 || le16(file, 28) != 24
        || le32(file, 30) != 0)
        return std::nullopt;
    Bitmap bitmap { le32Signed(file, 18), le32Signed(file, 22), file };
    if (bitmap.width <= 0 || bitmap.height <= 0)
        return std::nullopt;
    const qsizetype rowSize = (qsizetype(bitmap.width) * 3 + 3) / 4 * 4;
    if (file.size() < qsizetype(le32(file, 10)) + rowSize * bitmap.height)
        return std::nullopt;
    return bitmap;
}

} // namespace picture_bytes
