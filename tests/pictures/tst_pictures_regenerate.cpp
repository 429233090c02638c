// The pictures in resources/ are drawn by kirvalo-draw-pictures and
// committed. This test draws them again and compares byte for byte, so a
// drawing changed without redrawing the files (or a file edited by hand) is
// caught; it also checks the desktop icons, which are not built into the
// program.
#include "picture_bytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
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
    for (const QString &name : kDrawnFiles)
        QTest::newRow(qPrintable(name)) << name;
}

void PicturesRegenerateTest::committedPictureIsWhatTheGeneratorDraws()
{
    QFETCH(QString, name);
    const QByteArray committed = readFile(QDir(kCommitted).filePath(name));
    const QByteArray drawn = readFile(QDir(drawn_.path()).filePath(name));
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(
        !committed.isEmpty(), qPrintable(name + QStringLiteral(" is missing from resources/")));
    QVERIFY2(committed == drawn,
        qPrintable(QStringLiteral("resources/%1 is not what the generator draws; redraw "
                                  "the pictures (build target kirvalo-redraw-pictures) and "
                                  "commit them")
                       .arg(name)));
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
    const auto icon = picture_bytes::decodeIcon(readFile(QDir(kCommitted).filePath("kirvalo.ico")));
    QVERIFY(icon);
    QImage png;
    QVERIFY(png.load(QDir(kCommitted).filePath("icons/hicolor/32x32/apps/kirvalo.png"), "png"));
    QCOMPARE(png.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (icon->transparent[y][x])
                QCOMPARE(qAlpha(png.pixel(x, y)), 0);
            else
                QCOMPARE(png.pixel(x, y), icon->colour(x, y));
        }
    }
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
