// Every reading the colours can produce: three digits 0..9 and an exponent -1..9,
// 11,000 in all. The expected texts are worked out here with integers and strings
// only, so no rounding of this test's own can hide or excuse one of the calculation's.

#include "logic/calculation.h"
#include "logic_test_support.h"

#include <QTest>
#include <string>

using kirvalo::CalculationOutcome;
using kirvalo::ResistorReading;

namespace {

// n times ten to the power e, in the decimal form: decimal point, no trailing
// fractional zeros, no point without decimals. n > 0.
QString decimalText(int n, int e)
{
    std::string digits = std::to_string(n);
    if (e >= 0)
        return QString::fromStdString(digits + std::string(static_cast<std::size_t>(e), '0'));

    const int integerDigits = static_cast<int>(digits.size()) + e;
    std::string text;
    if (integerDigits <= 0)
        text = "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    else
        text = digits.substr(0, static_cast<std::size_t>(integerDigits)) + "."
            + digits.substr(static_cast<std::size_t>(integerDigits));
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return QString::fromStdString(text);
}

} // namespace

class TestEveryColourReading : public QObject
{
    Q_OBJECT

private slots:
    void decimalTextOfThisTest_data();
    void decimalTextOfThisTest();
    void everyReading_data();
    void everyReading();
};

// The test's own reference, checked on a few hand-worked cases first.
void TestEveryColourReading::decimalTextOfThisTest_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("e");
    QTest::addColumn<QString>("text");

    QTest::newRow("zeros appended") << 470 << 1 << "4700";
    QTest::newRow("unchanged") << 47 << 0 << "47";
    QTest::newRow("point inside") << 47 << -1 << "4.7";
    QTest::newRow("trailing zero dropped") << 470 << -2 << "4.7";
    QTest::newRow("point dropped") << 100 << -2 << "1";
    QTest::newRow("leading zeros") << 47 << -6 << "0.000047";
    QTest::newRow("all digits after the point") << 999 << -3 << "0.999";
}

void TestEveryColourReading::decimalTextOfThisTest()
{
    QFETCH(int, n);
    QFETCH(int, e);
    QFETCH(QString, text);
    QCOMPARE(decimalText(n, e), text);
}

void TestEveryColourReading::everyReading_data()
{
    QTest::addColumn<int>("band1");
    QTest::addColumn<int>("band2");
    QTest::addColumn<int>("band3");
    QTest::addColumn<int>("exponent");

    for (int exponent = -1; exponent <= 9; ++exponent) {
        for (int band1 = 0; band1 <= 9; ++band1) {
            for (int band2 = 0; band2 <= 9; ++band2) {
                for (int band3 = 0; band3 <= 9; ++band3) {
                    QTest::addRow("digits %d %d %d, exponent %d", band1, band2, band3, exponent)
                        << band1 << band2 << band3 << exponent;
                }
            }
        }
    }
}

void TestEveryColourReading::everyReading()
{
    QFETCH(int, band1);
    QFETCH(int, band2);
    QFETCH(int, band3);
    QFETCH(int, exponent);

    ResistorReading reading;
    reading.Band1Digit = band1;
    reading.Band2Digit = band2;
    reading.Band3Digit = band3;
    reading.MultiplierExponent = exponent;
    logic_test::RecordingSink sink;
    const CalculationOutcome outcome = kirvalo::calculate(reading, sink.sink());

    const int n = 100 * band1 + 10 * band2 + band3;
    if (n == 0) {
        QCOMPARE(outcome, CalculationOutcome::zeroValue());
        QCOMPARE(sink.shown, QStringList {});
        return;
    }
    QCOMPARE(outcome, CalculationOutcome::valueShown());
    QCOMPARE(sink.shown,
        logic_test::shownTexts(
            decimalText(n, exponent), decimalText(n, exponent - 3), decimalText(n, exponent - 6)));
}

QTEST_GUILESS_MAIN(TestEveryColourReading)
#include "tst_every_colour_reading.moc"
