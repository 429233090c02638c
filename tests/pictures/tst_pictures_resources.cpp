// The pictures as the program gets them: from the resources linked in with
// kirvalo_pictures, read byte by byte and through Qt's image readers.
#include "picture_bytes.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace picture_bytes;

namespace {

constexpr QRgb kGround = 0xffc0c0c0; // the window's light grey, 192,192,192

QByteArray resource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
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
qint64 edgeEnergy(const Bitmap &bmp)
{
    auto squared = [](QRgb a, QRgb b) {
        const qint64 r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), l = qBlue(a) - qBlue(b);
        return r * r + g * g + l * l;
    };
    qint64 sum = 0;
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            if (x + 1 < bmp.width)
                sum += squared(bmp.pixel(x, y), bmp.pixel(x + 1, y));
            if (y + 1 < bmp.height)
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
    void picturesAreBuiltIn_data();
    void picturesAreBuiltIn();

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

    void qtReadsThePicturesAsStored_data();
    void qtReadsThePicturesAsStored();
};

void PicturesResourcesTest::picturesAreBuiltIn_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("icon") << QStringLiteral(":/pictures/kirvalo.ico");
    QTest::newRow("warning") << QStringLiteral(":/pictures/warning.bmp");
    QTest::newRow("banner") << QStringLiteral(":/pictures/banner.bmp");
    QTest::newRow("warning@2x") << QStringLiteral(":/pictures/warning@2x.bmp");
    QTest::newRow("banner@2x") << QStringLiteral(":/pictures/banner@2x.bmp");
}

void PicturesResourcesTest::picturesAreBuiltIn()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QVERIFY(!resource(path).isEmpty());
}

void PicturesResourcesTest::iconDirectoryHoldsOne32By32SixteenColourImage()
{
    const QByteArray ico = resource(QStringLiteral(":/pictures/kirvalo.ico"));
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
    const QByteArray ico = resource(QStringLiteral(":/pictures/kirvalo.ico"));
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
    const QByteArray ico = resource(QStringLiteral(":/pictures/kirvalo.ico"));
    const auto image = decodeIcon(ico);
    QVERIFY(image);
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
        QCOMPARE(image->palette[i], windows[i]);
        QCOMPARE(u8(ico, 22 + 40 + qsizetype(i) * 4 + 3), 0u); // RGBQUAD reserved byte
    }
}

void PicturesResourcesTest::iconGroundIsTransparent()
{
    const auto image = decodeIcon(resource(QStringLiteral(":/pictures/kirvalo.ico")));
    QVERIFY(image);
    QVERIFY(image->transparent[0][0]);
    QVERIFY(image->transparent[0][31]);
    QVERIFY(image->transparent[31][0]);
    QVERIFY(image->transparent[31][31]);
    // Under the mask, transparent pixels are black so that they change nothing.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (image->transparent[y][x])
                QCOMPARE(image->index[y][x], 0);
        }
    }
}

void PicturesResourcesTest::iconLowestThirdIsEmpty()
{
    const auto image = decodeIcon(resource(QStringLiteral(":/pictures/kirvalo.ico")));
    QVERIFY(image);
    for (int y = 22; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            QVERIFY2(image->transparent[y][x], qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void PicturesResourcesTest::iconShowsBlackLettersAboveTheResistor()
{
    const auto image = decodeIcon(resource(QStringLiteral(":/pictures/kirvalo.ico")));
    QVERIFY(image);
    // The word runs across the upper part: black pixels in each third of the
    // width, and nothing else there.
    int left = 0, middle = 0, right = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (image->transparent[y][x])
                continue;
            QCOMPARE(image->colour(x, y), qRgb(0, 0, 0));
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
            yellow += !image->transparent[y][x] && image->colour(x, y) == qRgb(255, 255, 0);
    }
    QVERIFY(yellow >= 30);
    int leftLead = -1, rightLead = -1;
    for (int y = 12; y < 22; ++y) {
        if (!image->transparent[y][1] && image->colour(1, y) == qRgb(0, 0, 0))
            leftLead = y;
        if (!image->transparent[y][30] && image->colour(30, y) == qRgb(0, 0, 0))
            rightLead = y;
    }
    QVERIFY(leftLead >= 0);
    QCOMPARE(rightLead, leftLead);
}

void PicturesResourcesTest::iconResistorBandsReadRedBlackBlackBlue()
{
    const auto image = decodeIcon(resource(QStringLiteral(":/pictures/kirvalo.ico")));
    QVERIFY(image);
    // Along each row through the body, between the first and the last yellow
    // pixel, the colours met in turn are the bands from the left.
    const QList<QRgb> bands = { qRgb(255, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 255) };
    int rowsThroughBody = 0;
    for (int y = 12; y < 22; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < 32; ++x) {
            if (!image->transparent[y][x] && image->colour(x, y) == qRgb(255, 255, 0)) {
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
            QVERIFY(!image->transparent[y][x]);
            const QRgb c = image->colour(x, y);
            if (c == qRgb(255, 255, 0))
                continue;
            if (x == first || image->colour(x - 1, y) == qRgb(255, 255, 0))
                met.append(c);
        }
        QCOMPARE(met, bands);
    }
    QVERIFY(rowsThroughBody >= 4);
}

void PicturesResourcesTest::bitmapsAre24BitsOfTheirSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<quint32>("rowBytes"); // 3 bytes a pixel, padded to 4
    QTest::newRow("warning sign") << QStringLiteral(":/pictures/warning.bmp") << 35 << 30 << 108u;
    QTest::newRow("banner") << QStringLiteral(":/pictures/banner.bmp") << 526 << 89 << 1580u;
    QTest::newRow("warning sign at 2x")
        << QStringLiteral(":/pictures/warning@2x.bmp") << 70 << 60 << 212u;
    QTest::newRow("banner at 2x") << QStringLiteral(":/pictures/banner@2x.bmp") << 1052 << 178
                                  << 3156u;
}

void PicturesResourcesTest::bitmapsAre24BitsOfTheirSize()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(quint32, rowBytes);
    const QByteArray file = resource(path);
    const auto bmp = decodeBmp24(file);
    QVERIFY(bmp);
    QCOMPARE(bmp->width, width);
    QCOMPARE(bmp->height, height);
    QCOMPARE(qsizetype(le32(file, 2)), file.size()); // file size in its header
    QCOMPARE(le32(file, 10), 54u); // pixels right after the headers
    QCOMPARE(le16(file, 26), 1u); // planes
    QCOMPARE(le32(file, 34), rowBytes * quint32(height));
    QCOMPARE(bmp->pixel(0, 0), kGround);
    QCOMPARE(bmp->pixel(width - 1, 0), kGround);
    QCOMPARE(bmp->pixel(0, height - 1), kGround);
    QCOMPARE(bmp->pixel(width - 1, height - 1), kGround);
}

void PicturesResourcesTest::warningSignIsARedTriangleWithABlackMark()
{
    const auto bmp = decodeBmp24(resource(QStringLiteral(":/pictures/warning.bmp")));
    QVERIFY(bmp);
    int red = 0, white = 0, black = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 35; ++x) {
            const QRgb c = bmp->pixel(x, y);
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
            n += !isGrey(bmp->pixel(x, y));
        return n;
    };
    QVERIFY(inkWidth(2) <= 5);
    QVERIFY(inkWidth(27) >= 30);

    // Down the middle: red border, white, the black bar, white, the black
    // dot, white, red border.
    QList<QString> met;
    for (int y = 0; y < 30; ++y) {
        const QRgb c = bmp->pixel(17, y);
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
    const auto bmp = decodeBmp24(resource(QStringLiteral(":/pictures/banner.bmp")));
    QVERIFY(bmp);
    int golden = 0, sides = 0;
    int top = 89, bottom = -1, left = 526, right = -1;
    int goldenTop = 89, goldenBottom = -1;
    for (int y = 0; y < 89; ++y) {
        for (int x = 0; x < 526; ++x) {
            const QRgb c = bmp->pixel(x, y);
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
    const auto one = decodeBmp24(resource(QStringLiteral(":/pictures/%1.bmp").arg(name)));
    const auto two = decodeBmp24(resource(QStringLiteral(":/pictures/%1@2x.bmp").arg(name)));
    QVERIFY(one);
    QVERIFY(two);
    QCOMPARE(two->width, 2 * one->width);
    QCOMPARE(two->height, 2 * one->height);
    int worst = 0;
    int apart = 0;
    for (int y = 0; y < one->height; ++y) {
        for (int x = 0; x < one->width; ++x) {
            const QRgb a = two->pixel(2 * x, 2 * y), b = two->pixel(2 * x + 1, 2 * y);
            const QRgb c = two->pixel(2 * x, 2 * y + 1), d = two->pixel(2 * x + 1, 2 * y + 1);
            const QRgb mean = qRgb((qRed(a) + qRed(b) + qRed(c) + qRed(d) + 2) / 4,
                (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d) + 2) / 4,
                (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d) + 2) / 4);
            const int distance = channelDistance(mean, one->pixel(x, y));
            worst = std::max(worst, distance);
            apart += distance > 8;
        }
    }
    QVERIFY2(worst <= 48, qPrintable(QString::number(worst)));
    QVERIFY2(apart * 100 <= one->width * one->height,
        qPrintable(QStringLiteral("%1 pixels differ").arg(apart)));
}

void PicturesResourcesTest::picturesAt2xAreDrawnNotEnlarged_data()
{
    picturesAt2xAreTheSameDrawings_data();
}

void PicturesResourcesTest::picturesAt2xAreDrawnNotEnlarged()
{
    QFETCH(QString, name);
    const auto one = decodeBmp24(resource(QStringLiteral(":/pictures/%1.bmp").arg(name)));
    const auto two = decodeBmp24(resource(QStringLiteral(":/pictures/%1@2x.bmp").arg(name)));
    QVERIFY(one);
    QVERIFY(two);

    // Not each pixel copied into a 2 x 2 block: along the edges of the 1x
    // picture, many blocks at 2x hold more than one colour. (The warning
    // sign's bases and mark lie on whole pixels, so there its blocks stay
    // plain.)
    int edges = 0, mixedBlocks = 0;
    for (int y = 0; y < one->height; ++y) {
        for (int x = 0; x < one->width; ++x) {
            bool edge = false;
            for (const auto &[dx, dy] : { std::pair { 1, 0 }, std::pair { -1, 0 },
                     std::pair { 0, 1 }, std::pair { 0, -1 } }) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && nx < one->width && ny >= 0 && ny < one->height)
                    edge = edge || channelDistance(one->pixel(x, y), one->pixel(nx, ny)) > 40;
            }
            if (!edge)
                continue;
            ++edges;
            const QRgb corner = two->pixel(2 * x, 2 * y);
            mixedBlocks += two->pixel(2 * x + 1, 2 * y) != corner
                || two->pixel(2 * x, 2 * y + 1) != corner
                || two->pixel(2 * x + 1, 2 * y + 1) != corner;
        }
    }
    QVERIFY(edges > 0);
    QVERIFY2(mixedBlocks * 4 >= edges,
        qPrintable(QStringLiteral("%1 / %2").arg(mixedBlocks).arg(edges)));

    // Not a smooth enlargement either: edges twice as long, each still
    // crossed within about a pixel, give about twice the edge energy, where
    // an enlargement that blurs each edge over two pixels gives about the
    // same as at 1x.
    const qint64 energyOne = edgeEnergy(*one);
    const qint64 energyTwo = edgeEnergy(*two);
    QVERIFY2(energyTwo * 10 >= energyOne * 16,
        qPrintable(QStringLiteral("%1 at 2x, %2 at 1x").arg(energyTwo).arg(energyOne)));
}

void PicturesResourcesTest::qtReadsThePicturesAsStored_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("icon") << QStringLiteral(":/pictures/kirvalo.ico") << QByteArray("ico");
    QTest::newRow("warning") << QStringLiteral(":/pictures/warning.bmp") << QByteArray("bmp");
    QTest::newRow("banner") << QStringLiteral(":/pictures/banner.bmp") << QByteArray("bmp");
    QTest::newRow("warning@2x") << QStringLiteral(":/pictures/warning@2x.bmp") << QByteArray("bmp");
    QTest::newRow("banner@2x") << QStringLiteral(":/pictures/banner@2x.bmp") << QByteArray("bmp");
}

void PicturesResourcesTest::qtReadsThePicturesAsStored()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    if (!QImageReader::supportedImageFormats().contains(format))
        QSKIP("Qt has no reader for this format here");
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));

    const QByteArray bytes = resource(path);
    if (format == "ico") {
        const auto icon = decodeIcon(bytes);
        QVERIFY(icon);
        QCOMPARE(image.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb c = image.pixel(x, y);
                if (icon->transparent[y][x])
                    QCOMPARE(qAlpha(c), 0);
                else
                    QCOMPARE(c, icon->colour(x, y));
            }
        }
    } else {
        const auto bmp = decodeBmp24(bytes);
        QVERIFY(bmp);
        QCOMPARE(image.size(), QSize(bmp->width, bmp->height));
        for (int y = 0; y < bmp->height; ++y) {
            for (int x = 0; x < bmp->width; ++x)
                QCOMPARE(image.pixel(x, y), bmp->pixel(x, y));
        }
    }
}

QTEST_GUILESS_MAIN(PicturesResourcesTest)
#include "tst_pictures_resources.moc"
