// kirvalo-embed-pictures OUTPUT FOLDER NAME...
//
// A build step: reads the pictures FOLDER/NAME... (the files committed in
// resources/) with Qt's image readers and writes OUTPUT, a C++ source that
// holds each one's pixels as a constant array in the form the window shows
// it: opaque pictures as QImage::Format_RGB32, pictures with transparency as
// QImage::Format_ARGB32_Premultiplied (see embedded_picture_pixels.h).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>

namespace {

// One picture's pixels as a C++ array named `array`, eight to a line.
QByteArray pixelArray(const QByteArray &array, const QImage &image)
{
    QByteArray text = "constexpr quint32 " + array + "[] = {";
    int written = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++written) {
            text += written % 8 == 0 ? "\n    " : " ";
            text += "0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
        }
    }
    return text + "\n};\n\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: kirvalo-embed-pictures OUTPUT FOLDER NAME...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    QByteArray arrays, table;
    for (int i = 3; i < argc; ++i) {
        const QByteArray name(argv[i]);
        QImageReader reader(folder.filePath(QString::fromLocal8Bit(name)));
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "kirvalo-embed-pictures: cannot read %s: %s\n",
                qPrintable(reader.fileName()), qPrintable(reader.errorString()));
            return 1;
        }
        const bool opaque = !image.hasAlphaChannel();
        image.convertTo(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        const QByteArray array = "pixels" + QByteArray::number(i - 3);
        arrays += pixelArray(array, image);
        table += "    { \"" + name + "\", " + QByteArray::number(image.width()) + ", "
            + QByteArray::number(image.height()) + ", QImage::"
            + (opaque ? "Format_RGB32" : "Format_ARGB32_Premultiplied") + ", " + array + " },\n";
    }

    QFile output(QString::fromLocal8Bit(argv[1]));
    const QByteArray source
        = "// Written by kirvalo-embed-pictures from the pictures in resources/.\n"
          "#include \"resources/embedded_picture_pixels.h\"\n\n"
          "namespace kirvalo {\n\nnamespace {\n\n"
        + arrays + "constexpr EmbeddedPixels pictures[] = {\n" + table
        + "};\n\n} // namespace\n\n"
          "const std::span<const EmbeddedPixels> embeddedPixels = pictures;\n\n"
          "} // namespace kirvalo\n";
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || output.write(source) != source.size() || !output.flush()) {
        std::fprintf(stderr, "kirvalo-embed-pictures: cannot write %s: %s\n",
            qPrintable(output.fileName()), qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
