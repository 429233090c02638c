// The pixels of the pictures built into the program, as the build step in
// embedder/ writes them; read through embeddedPicture().
#pragma once

#include <QImage>
#include <span>

namespace kirvalo {

struct EmbeddedPixels
{
    const char *name; // the file's name in resources/
    int width;
    int height;
    QImage::Format format;
    const quint32 *pixels; // row after row, top row first, no padding
};

extern const std::span<const EmbeddedPixels> embeddedPixels;

} // namespace kirvalo
