// The pictures in resources/ are drawn by kirvalo-draw-pictures and
// committed. This test draws them again and compares their pixels and the
// fields that give their format, so a drawing changed without redrawing the
// files (or a file edited by hand) is caught; it also checks the desktop
// icons, which are not built into the program. Compressed bytes are not
// compared: they depend on the zlib that writes them.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString kGenerator = QStringLiteral(KIRVALO_DRAW_PICTURES);
const QString kCommitted = QStringLiteral(KIRVALO_RESOURCES_DIR);

const QStringList kDrawnFiles = {
    QStringLiteral("banner.bmp"),
    QStringLiteral("banner@2x.bmp"),
    QStringLiteral("icons/hicolor/128x128/apps/kirvalo.png"),
    QStringLiteral("icons/hicolor/256x256/apps/kirvalo.png"),
    QStringLiteral("icons/hicolor/32x32/apps/kirvalo.png"),
    QStringLiteral("icons/hicolor/48x48/apps/kirvalo.png"),
    QStringLiteral("icons/hicolor/64x64/apps/kirvalo.png"),
    QStringLiteral("icons/hicolor/scalable/apps/kirvalo.svg"),
    QStringLiteral("kirvalo.ico"),
    QStringLiteral("warning.bmp"),
    QStringLiteral("warning@2x.bmp"),
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList filesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// The picture in a file, read by Qt; a null image when Qt cannot read it.
QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    return reader.read();
}

// How many bytes at the start of a file are the fields that say how its
// pixels are stored: a BMP's two headers; an icon's directory, bitmap header
// and palette; a PNG's signature and IHDR chunk (size, bits per channel,
// colour type, compression, filter, interlacing). -1 for the SVG, which is
// text and compared whole: its paths are the drawing.
int formatFieldBytes(const QString &name)
{
    if (name.endsWith(u".bmp"))
        return 14 + 40;
    if (name.endsWith(u".ico"))
        return 6 + 16 + 40 + 16 * 4;
    if (name.endsWith(u".png"))
        return 8 + 4 + 4 + 13 + 4;
    return -1;
}

// Where two pictures of the same size first differ, or an empty text.
QString firstDifference(const QImage &committed, const QImage &drawn)
{
    for (int y = 0; y < committed.height(); ++y) {
        for (int x = 0; x < committed.width(); ++x) {
            if (committed.pixel(x, y) != drawn.pixel(x, y))
                return QStringLiteral("at (%1, %2): %3 committed, %4 drawn")
                    .arg(x)
                    .arg(y)
                    .arg(committed.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(drawn.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

// Runs the generator; returns its exit code, or -1 when it did not finish.
int runGenerator(const QStringList &arguments, QByteArray *errors = nullptr)
{
    QProcess process;
    process.start(kGenerator, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errors)
        *errors = process.readAllStandardError();
    return process.exitCode();
}

} // namespace

class PicturesRegenerateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void drawsExactlyThePictureFiles();
    void committedPictureIsWhatTheGeneratorDraws_data();
    void committedPictureIsWhatTheGeneratorDraws();
    void drawingAgainGivesTheSameBytes();
    void generatorWantsAnOutputFolder();

    void desktopIconHasItsSizeAndDesign_data();
    void desktopIconHasItsSizeAndDesign();
    void desktopIconAt32IsTheWindowIcon();
    void scalableIconIsSvg();

private:
    QTemporaryDir drawn_;
};

void PicturesRegenerateTest::initTestCase()
{
    QVERIFY2(QFile::exists(kGenerator), qPrintable(kGenerator));
    QVERIFY(drawn_.isValid());
    QByteArray errors;
    QCOMPARE(runGenerator({ drawn_.path() }, &errors), 0);
    QVERIFY2(errors.isEmpty(), errors.constData());
}

void PicturesRegenerateTest::drawsExactlyThePictureFiles()
{
    QCOMPARE(filesUnder(drawn_.path()), kDrawnFiles);
}

void PicturesRegenerateTest::committedPictureIsWhatTheGeneratorDraws_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("formatFieldBytes");
    for (const QString &name : kDrawnFiles)
        QTest::newRow(qPrintable(name)) << name << formatFieldBytes(name);
}

void PicturesRegenerateTest::committedPictureIsWhatTheGeneratorDraws()
{
    QFETCH(QString, name);
    QFETCH(int, formatFieldBytes);
    const QString committedPath = QDir(kCommitted).filePath(name);
    const QString drawnPath = QDir(drawn_.path()).filePath(name);
    const QByteArray committed = readFile(committedPath);
    const QByteArray drawn = readFile(drawnPath);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(
        !committed.isEmpty(), qPrintable(name + QStringLiteral(" is missing from resources/")));
    const QString redraw = QStringLiteral("resources/%1 is not what the generator draws (%2); "
                                          "redraw the pictures (build target "
                                          "kirvalo-redraw-pictures) and commit them");
    if (formatFieldBytes < 0) {
        QVERIFY2(committed == drawn, qPrintable(redraw.arg(name, QStringLiteral("its text"))));
        return;
    }
    QVERIFY2(committed.left(formatFieldBytes) == drawn.left(formatFieldBytes),
        qPrintable(redraw.arg(name, QStringLiteral("its format fields"))));
    const QImage committedPicture = readPicture(committedPath);
    const QImage drawnPicture = readPicture(drawnPath);
    QVERIFY(!drawnPicture.isNull());
    QVERIFY(!committedPicture.isNull());
    QCOMPARE(committedPicture.format(), drawnPicture.format());
    QCOMPARE(committedPicture.size(), drawnPicture.size());
    const QString difference = firstDifference(committedPicture, drawnPicture);
    QVERIFY2(difference.isEmpty(), qPrintable(redraw.arg(name, difference)));
}

void PicturesRegenerateTest::drawingAgainGivesTheSameBytes()
{
    QTemporaryDir again;
    QVERIFY(again.isValid());
    QCOMPARE(runGenerator({ again.path() }), 0);
    QCOMPARE(filesUnder(again.path()), kDrawnFiles);
    for (const QString &name : kDrawnFiles) {
        QVERIFY2(readFile(QDir(again.path()).filePath(name))
                == readFile(QDir(drawn_.path()).filePath(name)),
            qPrintable(name));
    }
}

void PicturesRegenerateTest::generatorWantsAnOutputFolder()
{
    QByteArray errors;
    QCOMPARE(runGenerator({}, &errors), 2);
    QVERIFY(errors.contains("usage"));
}

void PicturesRegenerateTest::desktopIconHasItsSizeAndDesign_data()
{
    QTest::addColumn<int>("size");
    for (int size : { 32, 48, 64, 128, 256 })
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
}

void PicturesRegenerateTest::desktopIconHasItsSizeAndDesign()
{
    QFETCH(int, size);
    const QString path
        = QDir(kCommitted)
              .filePath(QStringLiteral("icons/hicolor/%1x%1/apps/kirvalo.png").arg(size));
    QImage image;
    QVERIFY2(image.load(path, "png"), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());

    // Transparent corners and an empty lowest third.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, 0)), 0);
    for (int y = (22 * size + 31) / 32; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }

    // Points well inside the drawing, on the icon's 32-unit grid: the left
    // stroke of the O, the body between two bands, the red and blue bands.
    auto at
        = [&](double x, double y) { return image.pixel(int(x * size / 32), int(y * size / 32)); };
    QCOMPARE(at(3, 6), qRgb(0, 0, 0));
    QCOMPARE(at(11, 16.5), qRgb(255, 255, 0));
    QCOMPARE(at(9, 16.5), qRgb(255, 0, 0));
    QCOMPARE(at(23, 16.5), qRgb(0, 0, 255));
    QCOMPARE(qAlpha(at(16, 12)), 0); // between the word and the resistor
}

void PicturesRegenerateTest::desktopIconAt32IsTheWindowIcon()
{
    const QImage icon = readPicture(QDir(kCommitted).filePath("kirvalo.ico"));
    QVERIFY(!icon.isNull());
    const QImage png
        = readPicture(QDir(kCommitted).filePath("icons/hicolor/32x32/apps/kirvalo.png"));
    QCOMPARE(png.size(), QSize(32, 32));
    // Compared premultiplied: a transparent pixel has no colour of its own.
    const QImage iconColours = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pngColours = png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(iconColours == pngColours, qPrintable(firstDifference(iconColours, pngColours)));
}

void PicturesRegenerateTest::scalableIconIsSvg()
{
    QFile file(QDir(kCommitted).filePath("icons/hicolor/scalable/apps/kirvalo.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
    QCOMPARE(xml.attributes().value("version"), QStringLiteral("1.1"));
    QCOMPARE(xml.attributes().value("viewBox"), QStringLiteral("0 0 32 32"));

    QStringList fills;
    int paths = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("path")) {
            ++paths;
            QVERIFY(!xml.attributes().value("d").isEmpty());
            fills.append(xml.attributes().value("fill").toString());
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(paths >= 5);
    for (const char *colour : { "#000000", "#ffff00", "#ff0000", "#0000ff" })
        QVERIFY2(fills.contains(QLatin1String(colour)), colour);
}

QTEST_GUILESS_MAIN(PicturesRegenerateTest)
#include "tst_pictures_regenerate.moc"
