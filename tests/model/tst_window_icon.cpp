// The window wears the picture of its icon file exactly as Qt's own ICO
// reader gives it: the window decodes that one file itself, so that showing
// it needs no image-format plug-in.
#include "window/form.h"

#include <QIcon>
#include <QImage>
#include <QTest>

class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void iconIsTheOneOfTheIconFile();
};

void TestWindowIcon::iconIsTheOneOfTheIconFile()
{
    const QImage fromQt(QStringLiteral(":/pictures/kirvalo.ico"));
    QVERIFY2(!fromQt.isNull(), "Qt's ICO reader is missing");
    QCOMPARE(fromQt.size(), QSize(32, 32));

    kirvalo::Form form;
    const QIcon icon = form.windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage shown = icon.pixmap(QSize(32, 32)).toImage();
    QCOMPARE(shown.size(), QSize(32, 32));
    // Compared premultiplied: a transparent pixel has no colour of its own.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             fromQt.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(shown.hasAlphaChannel());
}

QTEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"
