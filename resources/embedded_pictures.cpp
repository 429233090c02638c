/*
 * Finds a built-in picture by exact file name and wraps its constant pixels, four bytes each with
 * no row padding, in a QImage.
 */
#include "resources/embedded_pictures.h"

#include "resources/embedded_picture_pixels.h"

namespace kirvalo {

QImage embeddedPicture(const QString &name)
{
    for (const EmbeddedPixels &picture : embeddedPixels) {
        if (name == QLatin1String(picture.name))
            return QImage(reinterpret_cast<const uchar *>(picture.pixels), picture.width,
                picture.height, qsizetype(picture.width) * 4, picture.format);
    }
    return {};
}

} // namespace kirvalo
