/*
 * Checks the colour table that maps each band and colour to a number, and applyColour, which
 * writes that number into the matching field of a ResistorReading. numbersOfBand turns one band's
 * numbers for all coloursPerBand colours into text, so a whole band is compared in one row.
 * applyColourWritesOnlyItsBandsField checks that a colour lands in exactly one field. It also
 * checks that a colour without a number, or a band without numbers, changes nothing and makes
 * applyColour return false.
 */
#include "logic/colour_code.h"
#include "logic_test_support.h"

#include <QTest>

using kirvalo::Colour;
using kirvalo::ResistorReading;

// Lets the Colour column be declared and fetched in the test table.
Q_DECLARE_METATYPE(kirvalo::Colour)

namespace {

// "0 1 2 - -1" -> the numbers of a band's colours, Noir to Or, "-" for a colour
// without one; written with every digit a double holds, so 9 is not 9.0000001.
QStringList numbersOfBand(int band)
{
    QStringList numbers;
    for (int colour = 0; colour < kirvalo::coloursPerBand; ++colour) {
        // Colour(colour) walks the enum by its underlying value from 0, so the list follows the
        // enum's order.
        const std::optional<double> number = kirvalo::colourNumber(band, Colour(colour));
        numbers << (number ? QString::number(*number, 'g', 17) : QStringLiteral("-"));
    }
    return numbers;
}

} // namespace

class TestColourCode : public QObject
{
    Q_OBJECT

private slots:
    void numbersOfEveryBand_data();
    void numbersOfEveryBand();
    void applyColourWritesOnlyItsBandsField_data();
    void applyColourWritesOnlyItsBandsField();
};

void TestColourCode::numbersOfEveryBand_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QStringList>("numbers");

    // The first ten colours give the digits 0 to 9; the eleventh, Or, gives none.
    const QStringList digits { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-" };
    const QStringList nothing { "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-" };

    QTest::newRow("band 1, hundreds digit") << 1 << digits;
    QTest::newRow("band 2, tens digit") << 2 << digits;
    QTest::newRow("band 3, units digit") << 3 << digits;
    // Only the multiplier band gives gold a number, -1, which stands for a factor of 10^-1.
    QTest::newRow("band 4, power of ten, gold -1")
        << 4 << QStringList { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-1" };
    QTest::newRow("band 5, tolerance, no numbers") << 5 << nothing;
    QTest::newRow("band 6, temperature coefficient, no numbers") << 6 << nothing;
    // Band numbers outside 1 to 6 give no number rather than failing.
    QTest::newRow("band 0 does not exist") << 0 << nothing;
    QTest::newRow("band 7 does not exist") << 7 << nothing;
}

void TestColourCode::numbersOfEveryBand()
{
    QFETCH(int, band);
    QFETCH(QStringList, numbers);
    QCOMPARE(numbersOfBand(band), numbers);
}

void TestColourCode::applyColourWritesOnlyItsBandsField_data()
{
    // field: 0..6 in declaration order, -1 when nothing may change.
    QTest::addColumn<int>("band");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("stored");

    QTest::newRow("band 1 white -> hundreds digit 9") << 1 << Colour::Blanc << true << 0 << 9.0;
    QTest::newRow("band 1 black -> hundreds digit 0") << 1 << Colour::Noir << true << 0 << 0.0;
    QTest::newRow("band 2 white -> tens digit 9") << 2 << Colour::Blanc << true << 1 << 9.0;
    QTest::newRow("band 3 black -> units digit 0") << 3 << Colour::Noir << true << 2 << 0.0;
    QTest::newRow("band 4 brown -> exponent 1") << 4 << Colour::Brun << true << 4 << 1.0;
    QTest::newRow("band 4 gold -> exponent -1") << 4 << Colour::Or << true << 4 << -1.0;
    // Gold has no number on a digit band, so applyColour returns false and every field keeps 0.5.
    QTest::newRow("band 1 gold stores nothing") << 1 << Colour::Or << false << -1 << 0.0;
    QTest::newRow("band 5 brown stores nothing") << 5 << Colour::Brun << false << -1 << 0.0;
    QTest::newRow("band 6 red stores nothing") << 6 << Colour::Rouge << false << -1 << 0.0;
    QTest::newRow("band 7 stores nothing") << 7 << Colour::Brun << false << -1 << 0.0;
}

void TestColourCode::applyColourWritesOnlyItsBandsField()
{
    QFETCH(int, band);
    QFETCH(Colour, colour);
    QFETCH(bool, applied);
    QFETCH(int, field);
    QFETCH(double, stored);

    // Every field starts at a value no colour stores.
    const double untouched = 0.5;
    // Aggregate initialization follows the declaration order that fieldNames lists, so ValueOhm is
    // field 3 and MultiplierExponent is field 4.
    ResistorReading reading { untouched, untouched, untouched, untouched, untouched, untouched,
        untouched };
    QCOMPARE(kirvalo::applyColour(reading, band, colour), applied);

    const double fields[] = { reading.Band1Digit, reading.Band2Digit, reading.Band3Digit,
        reading.ValueOhm, reading.MultiplierExponent, reading.ValueKiloOhm, reading.ValueMegaOhm };
    const char *const fieldNames[] = { "Band1Digit", "Band2Digit", "Band3Digit", "ValueOhm",
        "MultiplierExponent", "ValueKiloOhm", "ValueMegaOhm" };
    for (int i = 0; i < 7; ++i) {
        const double expected = i == field ? stored : untouched;
        // On a mismatch, the failure message names the field and the full value it holds.
        QVERIFY2(logic_test::sameDouble(fields[i], expected),
            QByteArray(fieldNames[i] + QByteArray(" is ") + logic_test::exactly(fields[i]))
                .constData());
    }
}

QTEST_GUILESS_MAIN(TestColourCode)
#include "tst_colour_code.moc"
