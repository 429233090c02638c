// The window's pictures, read from their files. Ours are the simplest of
// their formats (24-bit BMPs, a 32 x 32 ICO in 16 colours with its mask) and
// are decoded here rather than by Qt's image readers: finding a reader scans
// the image-format plug-ins, and the ICO reader is one of them, which loads
// them all before the window could be shown. A file of any other kind is left
// to Qt.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kirvalo {

QPixmap readBitmap(const QString &path);
QIcon readWindowIcon(const QString &path);

} // namespace kirvalo
