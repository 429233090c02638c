// The window shows its pictures exactly as Qt's own image readers give them:
// the window decodes its icon and its two pictures itself, so that showing it
// needs no image-format plug-in.
#include "window/form.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTest>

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
    const QImage fromQt(QStringLiteral(":/pictures/kirvalo.ico"));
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
    QTest::newRow("warning sign") << QStringLiteral("Image1")
                                  << QStringLiteral(":/pictures/warning.bmp");
    QTest::newRow("banner") << QStringLiteral("Image2") << QStringLiteral(":/pictures/banner.bmp");
}

void TestWindowPictures::picturesAreThoseOfTheirFiles()
{
    QFETCH(QString, control);
    QFETCH(QString, file);
    const QImage fromQt(file);
    QVERIFY(!fromQt.isNull());

    kirvalo::Form form;
    auto *label = form.findChild<QLabel *>(control);
    QVERIFY(label);
    const QImage shown = label->pixmap().toImage();
    QCOMPARE(shown.size(), fromQt.size());
    QCOMPARE(
        shown.convertToFormat(QImage::Format_RGB32), fromQt.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestWindowPictures)
#include "tst_window_pictures.moc"
