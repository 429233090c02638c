// What the window asks of its pictures, checked on the files committed in
// resources/, which are their sources: the bitmaps' sizes, their 24 bits per
// pixel and light-grey ground; the icon's one 32 x 32 image of the standard
// 16 colours with its transparency mask; the same drawings at twice the
// resolution. Then that the program holds the files' pixels and the window
// shows them: at device pixel ratio 1 and, in the run tst_pictures_at_2x, at
// 2 (see CMakeLists.txt). tst_window_image compares the whole window, pictures
// included, pixel for pixel.
#include "resources/embedded_pictures.h"
#include "tests/support/test_window.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>

using windowtest::TestWindow;

namespace {

constexpr QRgb kGround = qRgb(192, 192, 192); // the window's light grey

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

// The picture of a file, as Qt's image readers give it; null when they cannot.
QImage picture(const QString &name)
{
    QImageReader reader(resourcePath(name));
    return reader.read();
}

// The numbers in a file's headers, little-endian; QByteArray::at() checks
// the offset.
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

bool transparent(const QImage &icon, int x, int y)
{
    return qAlpha(icon.pixel(x, y)) == 0;
}

// The largest difference between two colours in one of their channels.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)) });
}

// Compared premultiplied: a transparent pixel has no colour of its own.
QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The file of a picture drawn for the device pixel ratio of the window.
QString fileFor(const QWidget &window, QString file)
{
    if (window.devicePixelRatioF() > 1)
        file.insert(file.lastIndexOf(u'.'), QStringLiteral("@2x"));
    return file;
}

} // namespace

// The window as built, neither loaded nor shown: its pictures are there from
// the start.
class TestPictures : public windowtest::WindowTestCase
{
    Q_OBJECT

public:
    TestPictures()
        : WindowTestCase(TestWindow::Start::Built)
    {
    }

private slots:
    void bitmapHasItsSizeFormatAndGround_data();
    void bitmapHasItsSizeFormatAndGround();
    void iconIsOne32By32ImageOfSixteenColoursWithAMask();
    void picturesAt2xAreTheSameDrawings_data();
    void picturesAt2xAreTheSameDrawings();
    void desktopIconAt32IsTheWindowIcon();

    void builtInPicturesAreThoseOfTheFiles_data();
    void builtInPicturesAreThoseOfTheFiles();
    void noPictureIsBuiltInUnderAnotherName();

    void windowIconIsTheIconFile();
    void imageShowsItsFile_data();
    void imageShowsItsFile();
};

void TestPictures::bitmapHasItsSizeFormatAndGround_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("warning sign") << QStringLiteral("warning.bmp") << QSize(35, 30);
    QTest::newRow("banner") << QStringLiteral("banner.bmp") << QSize(526, 89);
    QTest::newRow("warning sign at 2x") << QStringLiteral("warning@2x.bmp") << QSize(70, 60);
    QTest::newRow("banner at 2x") << QStringLiteral("banner@2x.bmp") << QSize(1052, 178);
}

void TestPictures::bitmapHasItsSizeFormatAndGround()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QByteArray file = fileBytes(name);
    QVERIFY2(file.startsWith("BM"), qPrintable(name + QStringLiteral(" is not a bitmap")));
    QCOMPARE(le16(file, 28), 24u); // bits per pixel
    QCOMPARE(le32(file, 30), 0u); // not compressed

    const QImage bmp = picture(name);
    QCOMPARE(bmp.size(), size);
    const int right = size.width() - 1, bottom = size.height() - 1;
    for (const QPoint corner :
        { QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom) })
        QCOMPARE(bmp.pixel(corner), kGround);
}

void TestPictures::iconIsOne32By32ImageOfSixteenColoursWithAMask()
{
    const QByteArray ico = fileBytes(QStringLiteral("kirvalo.ico"));
    QVERIFY(ico.size() >= 22);
    QCOMPARE(le16(ico, 0), 0u); // reserved
    QCOMPARE(le16(ico, 2), 1u); // an icon, not a cursor
    QCOMPARE(le16(ico, 4), 1u); // one image
    QCOMPARE(u8(ico, 6), 32u); // width
    QCOMPARE(u8(ico, 7), 32u); // height
    QCOMPARE(u8(ico, 8), 16u); // colours
    QCOMPARE(le16(ico, 12), 4u); // bits per pixel
    const qsizetype header = le32(ico, 18);
    QCOMPARE(header + qsizetype(le32(ico, 14)), ico.size());

    // The image: its header, 16 palette entries (blue, green, red, reserved),
    // 32 colour rows of 16 bytes and 32 mask rows of 4, bottom row first.
    constexpr qsizetype headerBytes = 40, paletteBytes = 16 * 4, rowBytes = 16;
    const qsizetype palette = header + headerBytes, colourRows = palette + paletteBytes;
    QCOMPARE(ico.size(), colourRows + 32 * rowBytes + 32 * 4);
    QCOMPARE(le32(ico, header), quint32(headerBytes));
    QCOMPARE(le32(ico, header + 4), 32u); // width
    QCOMPARE(le32(ico, header + 8), 64u); // colour rows and mask rows
    QCOMPARE(le16(ico, header + 14), 4u); // bits per pixel
    QCOMPARE(le32(ico, header + 16), 0u); // not compressed
    // Every colour of the palette is one of the standard 16, which every
    // screen shows as they are: black, maroon, green, olive, navy, purple,
    // teal, silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
    const QList<QRgb> standard { qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00),
        qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x00, 0x80),
        qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0),
        qRgb(0x80, 0x80, 0x80), qRgb(0xff, 0x00, 0x00), qRgb(0x00, 0xff, 0x00),
        qRgb(0xff, 0xff, 0x00), qRgb(0x00, 0x00, 0xff), qRgb(0xff, 0x00, 0xff),
        qRgb(0x00, 0xff, 0xff), qRgb(0xff, 0xff, 0xff) };
    for (qsizetype entry = palette; entry < colourRows; entry += 4) {
        const QRgb colour
            = qRgb(int(u8(ico, entry + 2)), int(u8(ico, entry + 1)), int(u8(ico, entry)));
        QVERIFY2(standard.contains(colour) && u8(ico, entry + 3) == 0,
            qPrintable(QStringLiteral("palette entry %1 is %2")
                           .arg((entry - palette) / 4)
                           .arg(le32(ico, entry), 8, 16, QLatin1Char('0'))));
    }

    // The mask: a transparent ground, and under it black pixels, which
    // Windows draws over the screen without changing it. Qt gives transparent
    // pixels no colour, so theirs is read from the colour rows, two pixels a
    // byte, the left one in the high half.
    const QImage icon = picture(QStringLiteral("kirvalo.ico"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(transparent(icon, 0, 0));
    QVERIFY(transparent(icon, 31, 31));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!transparent(icon, x, y))
                continue;
            const quint32 pair = u8(ico, colourRows + (31 - y) * rowBytes + x / 2);
            const qsizetype entry = palette + 4 * (x % 2 == 0 ? pair >> 4 : pair & 0x0f);
            QVERIFY2(le32(ico, entry) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

void TestPictures::picturesAt2xAreTheSameDrawings_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("warning") << QStringLiteral("warning");
    QTest::newRow("banner") << QStringLiteral("banner");
}

// Each pixel at 1x is close to the mean of the 2 x 2 pixels that cover it at
// 2x; the banner's slanted sides differ a little, in finer steps at 2x.
void TestPictures::picturesAt2xAreTheSameDrawings()
{
    QFETCH(QString, name);
    const QImage one = picture(name + QStringLiteral(".bmp"));
    const QImage two = picture(name + QStringLiteral("@2x.bmp"));
    QCOMPARE(two.size(), 2 * one.size());
    int worst = 0, apart = 0;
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

// The desktop shows the installed icons, the window and Windows' Explorer the
// icon file: the same drawing (tests/packaging checks the other sizes).
void TestPictures::desktopIconAt32IsTheWindowIcon()
{
    const QImage icon = picture(QStringLiteral("kirvalo.ico"));
    const QImage png = picture(QStringLiteral("icons/hicolor/32x32/apps/kirvalo.png"));
    QCOMPARE(png.size(), QSize(32, 32));
    QCOMPARE(premultiplied(png), premultiplied(icon));
}

void TestPictures::builtInPicturesAreThoseOfTheFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("icon") << QStringLiteral("kirvalo.ico") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("warning") << QStringLiteral("warning.bmp") << QImage::Format_RGB32;
    QTest::newRow("banner") << QStringLiteral("banner.bmp") << QImage::Format_RGB32;
    QTest::newRow("warning@2x") << QStringLiteral("warning@2x.bmp") << QImage::Format_RGB32;
    QTest::newRow("banner@2x") << QStringLiteral("banner@2x.bmp") << QImage::Format_RGB32;
}

void TestPictures::builtInPicturesAreThoseOfTheFiles()
{
    QFETCH(QString, name);
    QFETCH(QImage::Format, format);
    const QImage fromFile = picture(name);
    QVERIFY2(!fromFile.isNull(), qPrintable(name));
    const QImage builtIn = kirvalo::embeddedPicture(name);
    QCOMPARE(builtIn.format(), format);
    // Qt's reader gives a name@2x file the ratio 2; the built-in pixels come
    // at the ratio 1, and the window sets the ratio where it shows them.
    QCOMPARE(builtIn.devicePixelRatio(), 1.0);
    QImage expected = fromFile.convertToFormat(format);
    expected.setDevicePixelRatio(1);
    QCOMPARE(builtIn, expected);
}

void TestPictures::noPictureIsBuiltInUnderAnotherName()
{
    QVERIFY(kirvalo::embeddedPicture(QStringLiteral("banner")).isNull());
    QVERIFY(kirvalo::embeddedPicture(QStringLiteral(":/pictures/banner.bmp")).isNull());
    QVERIFY(kirvalo::embeddedPicture(QString()).isNull());
}

void TestPictures::windowIconIsTheIconFile()
{
    const QIcon icon = m_window.form().windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize> { QSize(32, 32) });
    const QImage shown = icon.pixmap(QSize(32, 32)).toImage();
    QVERIFY(shown.hasAlphaChannel());
    QCOMPARE(premultiplied(shown), premultiplied(picture(QStringLiteral("kirvalo.ico"))));
}

void TestPictures::imageShowsItsFile_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");
    QTest::newRow("warning sign") << QStringLiteral("Image1") << QStringLiteral("warning.bmp");
    QTest::newRow("banner") << QStringLiteral("Image2") << QStringLiteral("banner.bmp");
}

void TestPictures::imageShowsItsFile()
{
    QFETCH(QString, control);
    QFETCH(QString, file);
    const QImage fromFile = picture(fileFor(m_window.form(), file));
    QVERIFY(!fromFile.isNull());
    const QPixmap shown = m_window.label(control).pixmap();
    QCOMPARE(shown.devicePixelRatio(), m_window.form().devicePixelRatioF());
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
        fromFile.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
