// The pictures the window shows, built into the program as pixels in the
// form the window paints them, so that nothing is read or decoded when it
// starts and no image-format plug-in is looked for. They are written at build
// time from the files committed in resources/ (see embedder/).
#pragma once

#include <QImage>
#include <QString>

namespace kirvalo {

// The picture of the file resources/`name`: "kirvalo.ico", "warning.bmp",
// "banner.bmp", and "warning@2x.bmp" and "banner@2x.bmp" for screens with two
// device pixels to the pixel. The image lies over the program's read-only
// data, in QImage::Format_RGB32 for opaque pictures and
// QImage::Format_ARGB32_Premultiplied for the icon; changing it (its device
// pixel ratio included) copies it first. A null image for any other name.
QImage embeddedPicture(const QString &name);

} // namespace kirvalo
