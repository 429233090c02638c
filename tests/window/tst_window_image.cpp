// The whole window, pixel for pixel: each layout is drawn offscreen and
// compared with its image in tests/window/golden/. A control moved by one
// pixel, a changed caption or one changed pixel of a picture shows here even
// where every other test passes.
//
// The window is drawn at device pixel ratio 1, in the program's own look
// (Windows style, Liberation Sans from the set-up's fonts-liberation2), so
// the images hold on any machine set up by scripts/install-packages.sh.
//
// When an image differs, the test prints how many pixels differ, the box
// around them and the first of them with both colours, and writes what it
// drew beside the test in the build tree (<layout>.actual.png).
//
// After a change to the window's look that is meant, write the images anew
// and commit them:
//     KIRVALO_WRITE_GOLDEN_IMAGES=1 ctest --test-dir build -R tst_window_image
#include "tests/support/test_window.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>

using namespace windowtest;

namespace {

QString goldenPath(const QString &layout)
{
    return QStringLiteral(KIRVALO_GOLDEN_DIR "/%1.png").arg(layout);
}

QString actualPath(const QString &layout)
{
    return QStringLiteral(KIRVALO_ACTUAL_DIR "/%1.actual.png").arg(layout);
}

QString colourText(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0'));
}

// Empty when both images are the same, pixel for pixel; otherwise where they differ.
QString differences(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("the window is %1x%2 pixels, the image %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    qsizetype count = 0;
    QRect box;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y))
                continue;
            if (count++ == 0)
                first = QPoint(x, y);
            box |= QRect(x, y, 1, 1);
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, within %2x%3 at (%4, %5); the first at (%6, %7) is %8 "
                          "instead of %9")
        .arg(count)
        .arg(box.width())
        .arg(box.height())
        .arg(box.x())
        .arg(box.y())
        .arg(first.x())
        .arg(first.y())
        .arg(colourText(actual.pixel(first)), colourText(expected.pixel(first)));
}

} // namespace

class TestWindowImage : public WindowTestCase
{
    Q_OBJECT

public:
    // The text cursor stays drawn instead of blinking, so that a slow run
    // draws the same image as a fast one.
    TestWindowImage() { QApplication::setCursorFlashTime(0); }

private:
    void compareWithGolden(const QString &layout)
    {
        const QPixmap grabbed = m_window.form().grab();
        QCOMPARE(grabbed.devicePixelRatio(), 1.0);
        const QImage actual = grabbed.toImage().convertToFormat(QImage::Format_RGB32);

        if (qEnvironmentVariableIsSet("KIRVALO_WRITE_GOLDEN_IMAGES")) {
            QVERIFY(actual.save(goldenPath(layout)));
            qInfo("Wrote %s", qPrintable(goldenPath(layout)));
            return;
        }
        QImage expected(goldenPath(layout));
        QVERIFY2(!expected.isNull(), qPrintable(goldenPath(layout) + " cannot be read"));
        expected = expected.convertToFormat(QImage::Format_RGB32);
        const QString found = differences(actual, expected);
        // A picture left by an earlier failure would only mislead.
        QFile::remove(actualPath(layout));
        if (!found.isEmpty()) {
            actual.save(actualPath(layout));
            QFAIL(qPrintable(QStringLiteral("%1: %2; the window as drawn is in %3")
                                 .arg(goldenPath(layout), found, actualPath(layout))));
        }
    }

private slots:
    // Without the set-up's font, Qt would draw with another one and every
    // image would differ; this says why.
    void theWindowDrawsWithLiberationSans()
    {
        QCOMPARE(QFontInfo(m_window.form().font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(m_window.button("Command1").font()).family(),
            QStringLiteral("Liberation Sans"));
    }

    void eachLayoutLooksAsItsImage_data()
    {
        QTest::addColumn<QString>("layout"); // the image's name in golden/
        QTest::addColumn<QStringList>("clicks"); // options, in order
        QTest::addColumn<QString>("ohmText"); // after "Calculez la valeur", if pressed
        QTest::newRow("start-up") << "start_up" << QStringList() << QString();
        QTest::newRow("5 anneaux, Jaune Violet Vert Rouge: 47,5 kilo-ohm")
            << "five_bands"
            << QStringList { "Option57", "Option5", "Option15", "Option28", "Option36" } << "47500";
        QTest::newRow("6 anneaux, Brun Noir Rouge Or: 10,2 ohm")
            << "six_bands"
            << QStringList { "Option69", "Option2", "Option22", "Option25", "Option44" } << "10,2";
        // The browser test compares its window with this one.
        QTest::newRow("6 anneaux, Brun Noir Noir Rouge: 10 kilo-ohm")
            << "ten_kilo_ohm"
            << QStringList { "Option69", "Option2", "Option22", "Option23", "Option36" } << "10000";
    }
    void eachLayoutLooksAsItsImage()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, clicks);
        QFETCH(QString, ohmText);

        m_window.pick(clicks);
        if (!ohmText.isEmpty())
            m_window.press(QStringLiteral("Command1"));

        QCOMPARE(m_window.text("Text4"), ohmText);
        QVERIFY(m_boxes.boxes().isEmpty());
        compareWithGolden(layout);
    }
};

QTEST_MAIN(TestWindowImage)
#include "tst_window_image.moc"
