// The pictures the window shows: the format fields and the content of their
// files in resources/, read through Qt's image readers, and the pixels built
// into the program from them.
#include "resources/embedded_pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr QRgb kGround = 0xffc0c0c0; // the window's light grey, 192,192,192

QString resourcePath(const QString &name)
{
    return QDir(QStringLiteral(KIRVALO_RESOURCES_DIR)).filePath(name);
}

QByteArray fileBytes(const QString &name)
{
    QFile file(resourcePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The picture of a file, as Qt's image readers give it.
QImage picture(const QString &name)
{
    QImageReader reader(resourcePath(name));
    return reader.read();
}

// The numbers of a file's format fields, stored little-endian. Read byte by
// byte through QByteArray::at(), which checks the offset.
quint32 u8(const QByteArray &bytes, qsizetype at)
{
    return quint8(bytes.at(at));
}

quint32 le16(const QByteArray &bytes, qsizetype at)
{
    return u8(bytes, at) | (u8(bytes, at + 1) << 8);
}

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return le16(bytes, at) | (le16(bytes, at + 2) << 16);
}

qint32 le32Signed(const QByteArray &bytes, qsizetype at)
{
    return qint32(le32(bytes, at));
}

bool transparent(const QImage &icon, int x, int y)
{
    return qAlpha(icon.pixel(x, y)) == 0;
}

bool isGrey(QRgb c)
{
    return (c & 0xffffff) == (kGround & 0xffffff);
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)) });
}

// The sum of the squared differences between neighbouring pixels: a sharp
// edge crossed in one pixel counts more than the same edge blurred over two.
qint64 edgeEnergy(const QImage &bmp)
{
    auto squared = [](QRgb a, QRgb b) {
        const qint64 r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), l = qBlue(a) - qBlue(b);
        return r * r + g * g + l * l;
    };
    qint64 sum = 0;
    for (int y = 0; y < bmp.height(); ++y) {
        for (int x = 0; x < bmp.width(); ++x) {
            if (x + 1 < bmp.width())
                sum += squared(bmp.pixel(x, y), bmp.pixel(x + 1, y));
            if (y + 1 < bmp.height())
                sum += squared(bmp.pixel(x, y), bmp.pixel(x, y + 1));
        }
    }
    return sum;
}

} // namespace

class PicturesResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInPicturesAreThoseOfTheFiles_data();
    void builtInPicturesAreThoseOfTheFiles();
    void noPictureIsBuiltInUnderAnotherName();

    void iconDirectoryHoldsOne32By32SixteenColourImage();
    void iconBitmapHeaderHasColoursAndMask();
    void iconUsesTheWindowsPalette();
    void iconGroundIsTransparent();
    void iconLowestThirdIsEmpty();
    void iconShowsBlackLettersAboveTheResistor();
    void iconResistorBandsReadRedBlackBlackBlue();

    void bitmapsAre24BitsOfTheirSize_data();
    void bitmapsAre24BitsOfTheirSize();

    void warningSignIsARedTriangleWithABlackMark();

    void bannerHasGoldenLettersOverDarkerSides();

    void picturesAt2xAreTheSameDrawings_data();
    void picturesAt2xAreTheSameDrawings();
    void picturesAt2xAreDrawnNotEnlarged_data();
    void picturesAt2xAreDrawnNotEnlarged();
};

void PicturesResourcesTest::builtInPicturesAreThoseOfTheFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("icon") << QStringLiteral("kirvalo.ico") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("warning") << QStringLiteral("warning.bmp") << QImage::Format_RGB32;
    QTest::newRow("banner") << QStringLiteral("banner.bmp") << QImage::Format_RGB32;
    QTest::newRow("warning@2x") << QStringLiteral("warning@2x.bmp") << QImage::Format_RGB32;
    QTest::newRow("banner@2x") << QStringLiteral("banner@2x.bmp") << QImage::Format_RGB32;
}

void PicturesResourcesTest::builtInPicturesAreThoseOfTheFiles()
{
    QFETCH(QString, name);
    QFETCH(QImage::Format, format);
    const QImage fromFile = picture(name);
    QVERIFY2(!fromFile.isNull(), qPrintable(name));
    const QImage builtIn = kirvalo::embeddedPicture(name);
    QCOMPARE(builtIn.format(), format);
    QCOMPARE(builtIn.size(), fromFile.size());
    // Qt's reader gives a name@2x file the ratio 2; the built-in pixels come
    // at the ratio 1, and the window sets the ratio where it shows them.
    QCOMPARE(builtIn.devicePixelRatio(), 1.0);
    QImage expected = fromFile.convertToFormat(format);
    expected.setDevicePixelRatio(1);
    QCOMPARE(builtIn, expected);
}

void PicturesResourcesTest::noPictureIsBuiltInUnderAnotherName()
{
    QVERIFY(kirvalo::embeddedPicture(QStringLiteral("banner")).isNull());
    QVERIFY(kirvalo::embeddedPicture(QStringLiteral(":/pictures/banner.bmp")).isNull());
    QVERIFY(kirvalo::embeddedPicture(QString()).isNull());
}

void PicturesResourcesTest::iconDirectoryHoldsOne32By32SixteenColourImage()
{
    const QByteArray ico = fileBytes(QStringLiteral("kirvalo.ico"));
    QVERIFY(ico.size() >= 22);
    QCOMPARE(le16(ico, 0), 0u); // reserved
    QCOMPARE(le16(ico, 2), 1u); // an icon, not a cursor
    QCOMPARE(le16(ico, 4), 1u); // one image
    QCOMPARE(u8(ico, 6), 32u); // width
    QCOMPARE(u8(ico, 7), 32u); // height
    QCOMPARE(u8(ico, 8), 16u); // colours
    QCOMPARE(u8(ico, 9), 0u); // reserved
    QCOMPARE(le16(ico, 10), 1u); // planes
    QCOMPARE(le16(ico, 12), 4u); // bits per pixel
    const quint32 imageBytes = le32(ico, 14);
    const quint32 imageOffset = le32(ico, 18);
    QCOMPARE(imageOffset, 22u);
    QCOMPARE(qsizetype(imageOffset + imageBytes), ico.size());
}

void PicturesResourcesTest::iconBitmapHeaderHasColoursAndMask()
{
    const QByteArray ico = fileBytes(QStringLiteral("kirvalo.ico"));
    QVERIFY(ico.size() >= 22 + 40);
    const qsizetype h = 22;
    QCOMPARE(le32(ico, h), 40u); // BITMAPINFOHEADER
    QCOMPARE(le32Signed(ico, h + 4), 32); // width
    QCOMPARE(le32Signed(ico, h + 8), 64); // colour rows and mask rows
    QCOMPARE(le16(ico, h + 12), 1u); // planes
    QCOMPARE(le16(ico, h + 14), 4u); // bits per pixel
    QCOMPARE(le32(ico, h + 16), 0u); // not compressed
    // header, 16 palette entries, 32 rows of 16 bytes, 32 mask rows of 4 bytes
    QCOMPARE(le32(ico, 14), 40u + 16u * 4u + 32u * 16u + 32u * 4u);
}

void PicturesResourcesTest::iconUsesTheWindowsPalette()
{
    const QByteArray ico = fileBytes(QStringLiteral("kirvalo.ico"));
    QVERIFY(ico.size() >= 22 + 40 + 16 * 4);
    // clang-format off
    const std::array<QRgb, 16> windows = {
        qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), // black, maroon
        qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00), // green, olive
        qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), // navy, purple
        qRgb(0x00, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0), // teal, silver
        qRgb(0x80, 0x80, 0x80), qRgb(0xff, 0x00, 0x00), // grey, red
        qRgb(0x00, 0xff, 0x00), qRgb(0xff, 0xff, 0x00), // lime, yellow
        qRgb(0x00, 0x00, 0xff), qRgb(0xff, 0x00, 0xff), // blue, fuchsia
        qRgb(0x00, 0xff, 0xff), qRgb(0xff, 0xff, 0xff), // aqua, white
    };
    // clang-format on
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const qsizetype entry = 22 + 40 + qsizetype(i) * 4; // blue, green, red, reserved
        QCOMPARE(qRgb(int(u8(ico, entry + 2)), int(u8(ico, entry + 1)), int(u8(ico, entry))),
            windows[i]);
        QCOMPARE(u8(ico, entry + 3), 0u);
    }
}

void PicturesResourcesTest::iconGroundIsTransparent()
{
    const QImage icon = picture(QStringLiteral("kirvalo.ico"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(transparent(icon, 0, 0));
    QVERIFY(transparent(icon, 31, 0));
    QVERIFY(transparent(icon, 0, 31));
    QVERIFY(transparent(icon, 31, 31));
    // Under the mask, transparent pixels are black (colour 0) so that they
    // change nothing. Qt gives them no colour, so this is read from the
    // colour rows: after the headers and the palette, bottom row first, two
    // pixels a byte, the left one in the high half.
    const QByteArray ico = fileBytes(QStringLiteral("kirvalo.ico"));
    constexpr qsizetype colourRows = 22 + 40 + 16 * 4, rowBytes = 16;
    QVERIFY(ico.size() >= colourRows + 32 * rowBytes);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!transparent(icon, x, y))
                continue;
            const quint32 pair = u8(ico, colourRows + (31 - y) * rowBytes + x / 2);
            QCOMPARE(x % 2 == 0 ? pair >> 4 : pair & 0x0f, 0u);
        }
    }
}

void PicturesResourcesTest::iconLowestThirdIsEmpty()
{
    const QImage icon = picture(QStringLiteral("kirvalo.ico"));
    QCOMPARE(icon.size(), QSize(32, 32));
    for (int y = 22; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            QVERIFY2(transparent(icon, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void PicturesResourcesTest::iconShowsBlackLettersAboveTheResistor()
{
    const QImage icon = picture(QStringLiteral("kirvalo.ico"));
    QCOMPARE(icon.size(), QSize(32, 32));
    // The word runs across the upper part: black pixels in each third of the
    // width, and nothing else there.
    int left = 0, middle = 0, right = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (transparent(icon, x, y))
                continue;
            QCOMPARE(icon.pixel(x, y), qRgb(0, 0, 0));
            (x < 11 ? left : x < 21 ? middle : right) += 1;
        }
    }
    QVERIFY(left >= 10);
    QVERIFY(middle >= 10);
    QVERIFY(right >= 10);

    // The resistor, lower down, has a yellow body and black leads that reach
    // out to both sides.
    int yellow = 0;
    for (int y = 12; y < 22; ++y) {
        for (int x = 0; x < 32; ++x)
            yellow += !transparent(icon, x, y) && icon.pixel(x, y) == qRgb(255, 255, 0);
    }
    QVERIFY(yellow >= 30);
    int leftLead = -1, rightLead = -1;
    for (int y = 12; y < 22; ++y) {
        if (!transparent(icon, 1, y) && icon.pixel(1, y) == qRgb(0, 0, 0))
            leftLead = y;
        if (!transparent(icon, 30, y) && icon.pixel(30, y) == qRgb(0, 0, 0))
            rightLead = y;
    }
    QVERIFY(leftLead >= 0);
    QCOMPARE(rightLead, leftLead);
}

void PicturesResourcesTest::iconResistorBandsReadRedBlackBlackBlue()
{
    const QImage icon = picture(QStringLiteral("kirvalo.ico"));
    QCOMPARE(icon.size(), QSize(32, 32));
    // Along each row through the body, between the first and the last yellow
    // pixel, the colours met in turn are the bands from the left.
    const QList<QRgb> bands = { qRgb(255, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 255) };
    int rowsThroughBody = 0;
    for (int y = 12; y < 22; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < 32; ++x) {
            if (!transparent(icon, x, y) && icon.pixel(x, y) == qRgb(255, 255, 0)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first < 0)
            continue;
        ++rowsThroughBody;
        QList<QRgb> met;
        for (int x = first; x <= last; ++x) {
            QVERIFY(!transparent(icon, x, y));
            const QRgb c = icon.pixel(x, y);
            if (c == qRgb(255, 255, 0))
                continue;
            if (x == first || icon.pixel(x - 1, y) == qRgb(255, 255, 0))
                met.append(c);
        }
        QCOMPARE(met, bands);
    }
    QVERIFY(rowsThroughBody >= 4);
}

void PicturesResourcesTest::bitmapsAre24BitsOfTheirSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<quint32>("rowBytes"); // 3 bytes a pixel, padded to 4
    QTest::newRow("warning sign") << QStringLiteral("warning.bmp") << 35 << 30 << 108u;
    QTest::newRow("banner") << QStringLiteral("banner.bmp") << 526 << 89 << 1580u;
    QTest::newRow("warning sign at 2x") << QStringLiteral("warning@2x.bmp") << 70 << 60 << 212u;
    QTest::newRow("banner at 2x") << QStringLiteral("banner@2x.bmp") << 1052 << 178 << 3156u;
}

void PicturesResourcesTest::bitmapsAre24BitsOfTheirSize()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(quint32, rowBytes);
    const QByteArray file = fileBytes(name);
    QVERIFY(file.size() >= 54);
    QVERIFY(file.startsWith("BM"));
    QCOMPARE(qsizetype(le32(file, 2)), file.size()); // file size in its header
    QCOMPARE(le32(file, 10), 54u); // pixels right after the headers
    QCOMPARE(le32(file, 14), 40u); // BITMAPINFOHEADER
    QCOMPARE(le32Signed(file, 18), width);
    QCOMPARE(le32Signed(file, 22), height); // positive: bottom row first
    QCOMPARE(le16(file, 26), 1u); // planes
    QCOMPARE(le16(file, 28), 24u); // bits per pixel
    QCOMPARE(le32(file, 30), 0u); // not compressed
    QCOMPARE(le32(file, 34), rowBytes * quint32(height));
    QCOMPARE(file.size(), 54 + qsizetype(rowBytes) * height);

    const QImage bmp = picture(name);
    QCOMPARE(bmp.size(), QSize(width, height));
    QCOMPARE(bmp.pixel(0, 0), kGround);
    QCOMPARE(bmp.pixel(width - 1, 0), kGround);
    QCOMPARE(bmp.pixel(0, height - 1), kGround);
    QCOMPARE(bmp.pixel(width - 1, height - 1), kGround);
}

void PicturesResourcesTest::warningSignIsARedTriangleWithABlackMark()
{
    const QImage bmp = picture(QStringLiteral("warning.bmp"));
    QCOMPARE(bmp.size(), QSize(35, 30));
    int red = 0, white = 0, black = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 35; ++x) {
            const QRgb c = bmp.pixel(x, y);
            red += qRed(c) >= 200 && qGreen(c) <= 40 && qBlue(c) <= 40;
            white += qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
            black += qRed(c) <= 30 && qGreen(c) <= 30 && qBlue(c) <= 30;
        }
    }
    QVERIFY(red >= 150);
    QVERIFY(white >= 60);
    QVERIFY(black >= 20);

    // Pointing up: narrow at the top, wide at the bottom.
    auto inkWidth = [&](int y) {
        int n = 0;
        for (int x = 0; x < 35; ++x)
            n += !isGrey(bmp.pixel(x, y));
        return n;
    };
    QVERIFY(inkWidth(2) <= 5);
    QVERIFY(inkWidth(27) >= 30);

    // Down the middle: red border, white, the black bar, white, the black
    // dot, white, red border.
    QList<QString> met;
    for (int y = 0; y < 30; ++y) {
        const QRgb c = bmp.pixel(17, y);
        QString name;
        if (qRed(c) >= 200 && qGreen(c) <= 40 && qBlue(c) <= 40)
            name = QStringLiteral("red");
        else if (qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250)
            name = QStringLiteral("white");
        else if (qRed(c) <= 30 && qGreen(c) <= 30 && qBlue(c) <= 30)
            name = QStringLiteral("black");
        if (!name.isEmpty() && (met.isEmpty() || met.last() != name))
            met.append(name);
    }
    const QList<QString> expected = { QStringLiteral("red"), QStringLiteral("white"),
        QStringLiteral("black"), QStringLiteral("white"), QStringLiteral("black"),
        QStringLiteral("white"), QStringLiteral("red") };
    QCOMPARE(met, expected);
}

void PicturesResourcesTest::bannerHasGoldenLettersOverDarkerSides()
{
    const QImage bmp = picture(QStringLiteral("banner.bmp"));
    QCOMPARE(bmp.size(), QSize(526, 89));
    int golden = 0, sides = 0;
    int top = 89, bottom = -1, left = 526, right = -1;
    int goldenTop = 89, goldenBottom = -1;
    for (int y = 0; y < 89; ++y) {
        for (int x = 0; x < 526; ++x) {
            const QRgb c = bmp.pixel(x, y);
            if (isGrey(c))
                continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
            if (qRed(c) >= 230 && qGreen(c) >= 110 && qGreen(c) <= 235 && qBlue(c) <= 110) {
                ++golden;
                goldenTop = std::min(goldenTop, y);
                goldenBottom = std::max(goldenBottom, y);
            }
            if (qRed(c) >= 90 && qRed(c) <= 200 && qGreen(c) * 10 <= qRed(c) * 6 && qBlue(c) <= 40)
                ++sides;
        }
    }
    QVERIFY(golden >= 5000);
    QVERIFY(sides >= 1500);
    // Large letters: the faces are 60 to 70 pixels high; with their sides the
    // drawing fills most of the height without touching the edges.
    const int faceHeight = goldenBottom - goldenTop + 1;
    QVERIFY2(faceHeight >= 60 && faceHeight <= 70, qPrintable(QString::number(faceHeight)));
    QVERIFY(top >= 2 && bottom <= 86);
    QVERIFY(bottom - top + 1 >= 66);
    // Centred across the width, with room on both sides.
    const int leftMargin = left;
    const int rightMargin = 525 - right;
    QVERIFY(leftMargin >= 10 && rightMargin >= 10);
    QVERIFY2(std::abs(leftMargin - rightMargin) <= 8,
        qPrintable(QStringLiteral("%1 / %2").arg(leftMargin).arg(rightMargin)));
}

void PicturesResourcesTest::picturesAt2xAreTheSameDrawings_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("warning") << QStringLiteral("warning");
    QTest::newRow("banner") << QStringLiteral("banner");
}

// Each pixel of the picture at 1x matches the mean of the 2 x 2 pixels that
// cover it at 2x. Only the banner's extrusion differs a little, along the
// lines its letters' corners sweep: at 2x it advances in finer steps.
void PicturesResourcesTest::picturesAt2xAreTheSameDrawings()
{
    QFETCH(QString, name);
    const QImage one = picture(name + QStringLiteral(".bmp"));
    const QImage two = picture(name + QStringLiteral("@2x.bmp"));
    QVERIFY(!one.isNull());
    QVERIFY(!two.isNull());
    QCOMPARE(two.width(), 2 * one.width());
    QCOMPARE(two.height(), 2 * one.height());
    int worst = 0;
    int apart = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = two.pixel(2 * x, 2 * y), b = two.pixel(2 * x + 1, 2 * y);
            const QRgb c = two.pixel(2 * x, 2 * y + 1), d = two.pixel(2 * x + 1, 2 * y + 1);
            const QRgb mean = qRgb((qRed(a) + qRed(b) + qRed(c) + qRed(d) + 2) / 4,
                (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d) + 2) / 4,
                (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d) + 2) / 4);
            const int distance = channelDistance(mean, one.pixel(x, y));
            worst = std::max(worst, distance);
            apart += distance > 8;
        }
    }
    QVERIFY2(worst <= 48, qPrintable(QString::number(worst)));
    QVERIFY2(apart * 100 <= one.width() * one.height(),
        qPrintable(QStringLiteral("%1 pixels differ").arg(apart)));
}

void PicturesResourcesTest::picturesAt2xAreDrawnNotEnlarged_data()
{
    picturesAt2xAreTheSameDrawings_data();
}

void PicturesResourcesTest::picturesAt2xAreDrawnNotEnlarged()
{
    QFETCH(QString, name);
    const QImage one = picture(name + QStringLiteral(".bmp"));
    const QImage two = picture(name + QStringLiteral("@2x.bmp"));
    QVERIFY(!one.isNull());
    QVERIFY(!two.isNull());

    // Not each pixel copied into a 2 x 2 block: along the edges of the 1x
    // picture, many blocks at 2x hold more than one colour. (The warning
    // sign's bases and mark lie on whole pixels, so there its blocks stay
    // plain.)
    int edges = 0, mixedBlocks = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            bool edge = false;
            for (const auto &[dx, dy] : { std::pair { 1, 0 }, std::pair { -1, 0 },
                     std::pair { 0, 1 }, std::pair { 0, -1 } }) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && nx < one.width() && ny >= 0 && ny < one.height())
                    edge = edge || channelDistance(one.pixel(x, y), one.pixel(nx, ny)) > 40;
            }
            if (!edge)
                continue;
            ++edges;
            const QRgb corner = two.pixel(2 * x, 2 * y);
            mixedBlocks += two.pixel(2 * x + 1, 2 * y) != corner
                || two.pixel(2 * x, 2 * y + 1) != corner
                || two.pixel(2 * x + 1, 2 * y + 1) != corner;
        }
    }
    QVERIFY(edges > 0);
    QVERIFY2(mixedBlocks * 4 >= edges,
        qPrintable(QStringLiteral("%1 / %2").arg(mixedBlocks).arg(edges)));

    // Not a smooth enlargement either: edges twice as long, each still
    // crossed within about a pixel, give about twice the edge energy, where
    // an enlargement that blurs each edge over two pixels gives about the
    // same as at 1x.
    const qint64 energyOne = edgeEnergy(one);
    const qint64 energyTwo = edgeEnergy(two);
    QVERIFY2(energyTwo * 10 >= energyOne * 16,
        qPrintable(QStringLiteral("%1 at 2x, %2 at 1x").arg(energyTwo).arg(energyOne)));
}

QTEST_GUILESS_MAIN(PicturesResourcesTest)
#include "tst_pictures_resources.moc"
