// The program's pictures: the window icon, the warning sign next to the
// result and the banner at the top of the window.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pictures {

// The pictures are QImage::Format_ARGB32_Premultiplied images.

// The window icon at `size` pixels. At 32 pixels it is pixel art in the
// 16-colour palette with hard edges (the .ico); larger sizes are smooth
// drawings of the same outlines.
QImage windowIcon(int size);
QByteArray windowIconSvg();

// 35 × 30 and 526 × 89 pixels, on the light grey of the window, times
// `scale`: at 2 the same drawing at twice the resolution, for screens with
// two device pixels to the pixel.
QImage warningSign(int scale);
QImage banner(int scale);

} // namespace pictures
