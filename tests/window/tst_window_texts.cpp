// The words the window writes: numbers with a decimal comma and French words
// for the values that have no digits, and each colour's caption in each band
// (typed in tests/support).
#include "tests/support/colour_options.h"
#include "window/texts.h"

#include <QtTest>
#include <limits>

using kirvalo::Colour;

// Registers Colour with Qt's meta-type system so it can be a QTest column type and be read back
// with QFETCH.
Q_DECLARE_METATYPE(kirvalo::Colour)

class TestWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void number_data();
    void number();
    void colour_data();
    void colour();
};

void TestWindowTexts::number_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("whole, no separator") << 10000.0 << "10000";
    QTest::newRow("gold exponent") << -1.0 << "-1";
    QTest::newRow("one decimal, comma") << 4.7 << "4,7";
    // The smallest value must come out in plain decimals with a decimal comma, never in exponent
    // form such as 1e-07.
    QTest::newRow("smallest value, no exponent") << 1.0000000000000001e-07 << "0,0000001";
    QTest::newRow("negative fraction") << -0.5 << "-0,5";
    QTest::newRow("largest value, no grouping") << 999000000000.0 << "999000000000";
    QTest::newRow("plus infinity") << std::numeric_limits<double>::infinity() << "Infini";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-Infini";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "Non numérique";
    // A NaN with its sign bit set gives the same words as a plain NaN: the sign is not shown.
    QTest::newRow("negative NaN") << -std::numeric_limits<double>::quiet_NaN() << "Non numérique";
}

void TestWindowTexts::number()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(kirvalo::Texts::number(value), text);
}

void TestWindowTexts::colour_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QString>("caption");

    // Builds one row per band and colour; Colour(colour) turns the caption's index into the
    // colour, so the caption at index i must belong to the colour whose value is i.
    for (int band = 1; band <= 6; ++band) {
        const QStringList captions = windowtest::colourCaptions(band);
        for (int colour = 0; colour < captions.size(); ++colour)
            QTest::addRow("band %d %s", band, qPrintable(captions.at(colour)))
                << band << Colour(colour) << captions.at(colour);
    }
}

void TestWindowTexts::colour()
{
    QFETCH(int, band);
    QFETCH(Colour, colour);
    QFETCH(QString, caption);
    QCOMPARE(kirvalo::Texts::colour(band, colour), caption);
}

// Only text functions are called, so the test runs without widgets or a window.
QTEST_GUILESS_MAIN(TestWindowTexts)
#include "tst_window_texts.moc"
