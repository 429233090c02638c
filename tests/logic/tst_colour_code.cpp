#include "logic/colour_code.h"
#include "logic_test_support.h"

#include <QTest>

using kirvalo::Colour;
using kirvalo::ResistorReading;

Q_DECLARE_METATYPE(kirvalo::Colour)

namespace {

// "0 1 2 - -1" -> the numbers of a band's colours, Noir to Or, "-" for a colour
// without one.
QStringList numbersOfBand(int band)
{
    QStringList numbers;
    for (int colour = 0; colour < kirvalo::coloursPerBand; ++colour) {
        const std::optional<double> number = kirvalo::colourNumber(band, Colour(colour));
        numbers << (number ? QString::number(*number) : QStringLiteral("-"));
    }
    return numbers;
}

} // namespace

class TestColourCode : public QObject
{
    Q_OBJECT

private slots:
    void colourNumber_data();
    void colourNumber();
    void numbersOfEveryBand_data();
    void numbersOfEveryBand();
    void bandFields();
    void applyColourWritesOnlyItsBandsField_data();
    void applyColourWritesOnlyItsBandsField();
};

void TestColourCode::colourNumber_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<bool>("hasNumber");
    QTest::addColumn<double>("number");

    const double none = 0;
    QTest::newRow("band 1 black is 0") << 1 << Colour::Noir << true << 0.0;
    QTest::newRow("band 1 white is 9") << 1 << Colour::Blanc << true << 9.0;
    QTest::newRow("band 1 gold has no number") << 1 << Colour::Or << false << none;
    QTest::newRow("band 2 black is 0") << 2 << Colour::Noir << true << 0.0;
    QTest::newRow("band 2 white") << 2 << Colour::Blanc << true << 9.0;
    QTest::newRow("band 2 gold has no number") << 2 << Colour::Or << false << none;
    QTest::newRow("band 3 violet is 7") << 3 << Colour::Violet << true << 7.0;
    QTest::newRow("band 4 brown is 1") << 4 << Colour::Brun << true << 1.0;
    QTest::newRow("band 4 gold is -1") << 4 << Colour::Or << true << -1.0;
    QTest::newRow("band 5 red has no number") << 5 << Colour::Rouge << false << none;
    QTest::newRow("band 5 gold has no number") << 5 << Colour::Or << false << none;
    QTest::newRow("band 5 green has no number") << 5 << Colour::Vert << false << none;
    QTest::newRow("band 6 black has no number") << 6 << Colour::Noir << false << none;
    QTest::newRow("band 6 yellow has no number") << 6 << Colour::Jaune << false << none;
    QTest::newRow("band 6 gold has no number") << 6 << Colour::Or << false << none;
    QTest::newRow("band 0 does not exist") << 0 << Colour::Brun << false << none;
    QTest::newRow("band 7 does not exist") << 7 << Colour::Brun << false << none;
}

void TestColourCode::colourNumber()
{
    QFETCH(int, band);
    QFETCH(Colour, colour);
    QFETCH(bool, hasNumber);
    QFETCH(double, number);

    const std::optional<double> actual = kirvalo::colourNumber(band, colour);
    QCOMPARE(actual.has_value(), hasNumber);
    if (hasNumber)
        COMPARE_EXACT(*actual, number);
}

void TestColourCode::numbersOfEveryBand_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QStringList>("numbers");

    const QStringList digits { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-" };
    const QStringList nothing { "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-" };

    QTest::newRow("band 1, hundreds digit") << 1 << digits;
    QTest::newRow("band 2, tens digit") << 2 << digits;
    QTest::newRow("band 3, units digit") << 3 << digits;
    QTest::newRow("band 4, power of ten, gold -1")
        << 4 << QStringList { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-1" };
    QTest::newRow("band 5, tolerance, no numbers") << 5 << nothing;
    QTest::newRow("band 6, temperature coefficient, no numbers") << 6 << nothing;
}

void TestColourCode::numbersOfEveryBand()
{
    QFETCH(int, band);
    QFETCH(QStringList, numbers);
    QCOMPARE(numbersOfBand(band), numbers);
}

void TestColourCode::bandFields()
{
    QVERIFY(kirvalo::bandField(1) == &ResistorReading::Band1Digit);
    QVERIFY(kirvalo::bandField(2) == &ResistorReading::Band2Digit);
    QVERIFY(kirvalo::bandField(3) == &ResistorReading::Band3Digit);
    QVERIFY(kirvalo::bandField(4) == &ResistorReading::MultiplierExponent);
    QVERIFY(kirvalo::bandField(5) == nullptr);
    QVERIFY(kirvalo::bandField(6) == nullptr);
    QVERIFY(kirvalo::bandField(0) == nullptr);
    QVERIFY(kirvalo::bandField(7) == nullptr);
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
    ResistorReading reading { untouched, untouched, untouched, untouched, untouched, untouched,
        untouched };
    QCOMPARE(kirvalo::applyColour(reading, band, colour), applied);

    const double fields[] = { reading.Band1Digit, reading.Band2Digit, reading.Band3Digit,
        reading.ValueOhm, reading.MultiplierExponent, reading.ValueKiloOhm, reading.ValueMegaOhm };
    const char *const fieldNames[] = { "Band1Digit", "Band2Digit", "Band3Digit", "ValueOhm",
        "MultiplierExponent", "ValueKiloOhm", "ValueMegaOhm" };
    for (int i = 0; i < 7; ++i) {
        const double expected = i == field ? stored : untouched;
        QVERIFY2(logic_test::sameDouble(fields[i], expected),
            QByteArray(fieldNames[i] + QByteArray(" is ") + logic_test::exactly(fields[i]))
                .constData());
    }
}

QTEST_GUILESS_MAIN(TestColourCode)
#include "tst_colour_code.moc"
