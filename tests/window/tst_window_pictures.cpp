// The window shows its pictures exactly as Qt's own image readers give them
// from the files in resources/: the program holds their pixels, put in at
// build time, so that showing the window needs no image-format plug-in. The
// test runs twice (see CMakeLists.txt): at the device pixel ratio 1, and at 2
// (QT_SCALE_FACTOR=2), where the window shows the pictures drawn at twice the
// resolution.
#include "window/form.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace {

QImage committedPicture(const QString &name)
{
    return QImage(QDir(QStringLiteral(KIRVALO_RESOURCES_DIR)).filePath(name));
}

// The file of a picture drawn for the device pixel ratio of the window.
QString fileFor(const QWidget &window, QString file)
{
    if (window.devicePixelRatioF() > 1)
        file.insert(file.lastIndexOf(u'.'), QStringLiteral("@2x"));
    return file;
}

} // namespace

class TestWindowPictures : public QObject
{
    Q_OBJECT

private slots:
    void iconIsTheOneOfTheIconFile();
    void picturesAreThoseOfTheirFiles_data();
    void picturesAreThoseOfTheirFiles();
};

void TestWindowPictures::iconIsTheOneOfTheIconFile()
{
    const QImage fromQt = committedPicture(QStringLiteral("kirvalo.ico"));
    QVERIFY2(!fromQt.isNull(), "Qt's ICO reader is missing");
    QCOMPARE(fromQt.size(), QSize(32, 32));

    kirvalo::Form form;
    const QIcon icon = form.windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize> { QSize(32, 32) });
    const QImage shown = icon.pixmap(QSize(32, 32)).toImage();
    QVERIFY(shown.hasAlphaChannel());
    // Compared premultiplied: a transparent pixel has no colour of its own.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        fromQt.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestWindowPictures::picturesAreThoseOfTheirFiles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");
    QTest::newRow("warning sign") << QStringLiteral("Image1") << QStringLiteral("warning.bmp");
    QTest::newRow("banner") << QStringLiteral("Image2") << QStringLiteral("banner.bmp");
}

void TestWindowPictures::picturesAreThoseOfTheirFiles()
{
    QFETCH(QString, control);
    QFETCH(QString, file);
    kirvalo::Form form;
    const QImage fromQt = committedPicture(fileFor(form, file));
    QVERIFY(!fromQt.isNull());

    auto *label = form.findChild<QLabel *>(control);
    QVERIFY(label);
    QCOMPARE(label->pixmap().devicePixelRatio(), form.devicePixelRatioF());
    const QImage shown = label->pixmap().toImage();
    QCOMPARE(shown.size(), fromQt.size());
    QCOMPARE(
        shown.convertToFormat(QImage::Format_RGB32), fromQt.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestWindowPictures)
#include "tst_window_pictures.moc"
