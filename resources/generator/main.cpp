// kirvalo-draw-pictures OUTPUT_DIR
//
// Draws the program's pictures and writes them into OUTPUT_DIR, laid out as
// in the source tree's resources/ folder:
//   kirvalo.ico, warning.bmp, banner.bmp          (built into the program)
//   warning@2x.bmp, banner@2x.bmp                 (the same, at twice the resolution)
//   icons/hicolor/NxN/apps/kirvalo.png, icons/hicolor/scalable/apps/kirvalo.svg
// The pictures are the same, pixel for pixel, on every run and every machine;
// the PNG files' compressed bytes depend on the zlib that libpng uses.
#include "encoders.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>

namespace {

bool write(const QDir &root, const QString &name, const QByteArray &bytes)
{
    const QString path = root.filePath(name);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        std::fprintf(
            stderr, "kirvalo-draw-pictures: cannot create the folder of %s\n", qPrintable(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        std::fprintf(stderr, "kirvalo-draw-pictures: cannot write %s: %s\n", qPrintable(path),
            qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kirvalo-draw-pictures OUTPUT_DIR\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));

    bool ok = write(
        root, QStringLiteral("kirvalo.ico"), draw::encodeIco16Colours(pictures::windowIcon(32)));
    ok = ok
        && write(root, QStringLiteral("warning.bmp"), draw::encodeBmp24(pictures::warningSign(1)));
    ok = ok && write(root, QStringLiteral("banner.bmp"), draw::encodeBmp24(pictures::banner(1)));
    // The same two drawings at twice the resolution, for high-density screens.
    ok = ok
        && write(
            root, QStringLiteral("warning@2x.bmp"), draw::encodeBmp24(pictures::warningSign(2)));
    ok = ok && write(root, QStringLiteral("banner@2x.bmp"), draw::encodeBmp24(pictures::banner(2)));
    for (int size : { 32, 48, 64, 128, 256 }) {
        const QString name = QStringLiteral("icons/hicolor/%1x%1/apps/kirvalo.png").arg(size);
        ok = ok && write(root, name, draw::encodePng(pictures::windowIcon(size)));
    }
    ok = ok
        && write(root, QStringLiteral("icons/hicolor/scalable/apps/kirvalo.svg"),
            pictures::windowIconSvg());
    return ok ? 0 : 1;
}
