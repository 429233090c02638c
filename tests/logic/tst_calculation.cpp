/*
 * Drives kirvalo::calculate with table rows. Each test builds a ResistorReading through readingOf,
 * hands it and a RecordingSink's sink to calculate, then checks the returned CalculationOutcome,
 * the three value fields and the texts the sink recorded. readingOf starts the value fields at the
 * support header's previous values, so a field still holding one shows the calculation stopped
 * before writing it. Across the rows, the ohm value is stored first, then the zero and negative
 * checks run, and each value is stored and its text shown before the next value is worked out. A
 * fault stores nothing, and the digits and exponent are only read.
 */
#include "logic/calculation.h"
#include "logic_test_support.h"

#include <QTest>
#include <cfenv>
#include <limits>

using kirvalo::CalculationOutcome;
using kirvalo::FaultKind;
using kirvalo::FaultStep;
using kirvalo::ResistorReading;
using kirvalo::ResultBox;
using logic_test::previousKiloOhm;
using logic_test::previousMegaOhm;
using logic_test::previousOhm;
using logic_test::RecordingSink;
using logic_test::shownTexts;

// QTest columns and QFETCH need these types registered as metatypes; without this, the table
// columns of those types do not compile.
Q_DECLARE_METATYPE(kirvalo::CalculationOutcome)
Q_DECLARE_METATYPE(kirvalo::ResultBox)

namespace {

// Used for rows whose digits or exponent are infinite or NaN, which no band colour produces.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double quietNaN = std::numeric_limits<double>::quiet_NaN();

// A reading as the window holds it after an earlier calculation.
ResistorReading readingOf(double band1, double band2, double band3, double exponent)
{
    ResistorReading reading;
    reading.Band1Digit = band1;
    reading.Band2Digit = band2;
    reading.Band3Digit = band3;
    reading.MultiplierExponent = exponent;
    // The value fields start at earlier results rather than zero, so a test can tell a field the
    // calculation wrote from one it left alone; a zero start would hide a stored zero.
    reading.ValueOhm = previousOhm;
    reading.ValueKiloOhm = previousKiloOhm;
    reading.ValueMegaOhm = previousMegaOhm;
    return reading;
}

// The first four columns of every table that uses it. Rows must give band1, band2, band3 and
// exponent in that order, and the tests fetch them under these names, which
// VERIFY_INPUTS_UNCHANGED also reads.
void addReadingColumns()
{
    QTest::addColumn<double>("band1");
    QTest::addColumn<double>("band2");
    QTest::addColumn<double>("band3");
    QTest::addColumn<double>("exponent");
}

} // namespace

// The calculation never touches the digits or the exponent.
#define VERIFY_INPUTS_UNCHANGED(reading)                                                           \
    do {                                                                                           \
        COMPARE_EXACT((reading).Band1Digit, band1);                                                \
        COMPARE_EXACT((reading).Band2Digit, band2);                                                \
        COMPARE_EXACT((reading).Band3Digit, band3);                                                \
        COMPARE_EXACT((reading).MultiplierExponent, exponent);                                     \
    } while (false)

// Each *_data slot fills the table that QTest runs its same-named test slot over, once per row.
class TestCalculation : public QObject
{
    Q_OBJECT

private slots:
    void valuesAndTexts_data();
    void valuesAndTexts();
    void digitSumKeepsItsOrder_data();
    void digitSumKeepsItsOrder();
    void zeroDigitsGiveZeroValue_data();
    void zeroDigitsGiveZeroValue();
    void faultsStoreNothing_data();
    void faultsStoreNothing();
    void readingsNoColourGives_data();
    void readingsNoColourGives();
    void refusedTextStopsTheCalculation_data();
    void refusedTextStopsTheCalculation();
    void flagsRaisedElsewhereAreNoFault_data();
    void flagsRaisedElsewhereAreNoFault();
};

void TestCalculation::valuesAndTexts_data()
{
    addReadingColumns();
    QTest::addColumn<double>("ohm");
    QTest::addColumn<double>("kiloOhm");
    QTest::addColumn<double>("megaOhm");
    QTest::addColumn<QString>("ohmText");
    QTest::addColumn<QString>("kiloOhmText");
    QTest::addColumn<QString>("megaOhmText");

    // The stored doubles are what the stated arithmetic gives in IEEE double precision:
    // 10^-1 is the double nearest 0.1, and the mega-ohm value is the stored kilo-ohm
    // value divided by 1000 again.
    // clang-format off
    QTest::newRow("brown black black, red: 10 kilo-ohm")
        << 1.0 << 0.0 << 0.0 << 2.0 << 10000.0 << 10.0 << 0.01 << "10000" << "10" << "0.01";
    // Worked: digits 1 0 0 make 100, and times 10^-1 that is 10 ohm; 10 / 1000 is 0.01 kilo-ohm,
    // and 0.01 / 1000 is 0.00001 mega-ohm, written out without exponent notation.
    QTest::newRow("brown black black, gold: 10 ohm")
        << 1.0 << 0.0 << 0.0 << -1.0 << 10.0 << 0.01 << 1e-05 << "10" << "0.01" << "0.00001";
    // A zero first digit still counts: 0*100 + 4*10 + 7 = 47, and 47 times 0.1 is 4.7.
    QTest::newRow("black yellow violet, gold: 4,7 ohm")
        << 0.0 << 4.0 << 7.0 << -1.0 << 4.7 << 0.0047 << 4.7e-06 << "4.7" << "0.0047"
        << "0.0000047";
    QTest::newRow("yellow violet black, brown: 4,7 kilo-ohm")
        << 4.0 << 7.0 << 0.0 << 1.0 << 4700.0 << 4.7 << 0.0047 << "4700" << "4.7" << "0.0047";
    QTest::newRow("red red red, orange: 222 kilo-ohm")
        << 2.0 << 2.0 << 2.0 << 3.0 << 222000.0 << 222.0 << 0.222 << "222000" << "222"
        << "0.222";
    // 999 times 10^9 is 999000000000 ohm; whole values are written with no point and no grouping.
    QTest::newRow("white white white, white: the largest value")
        << 9.0 << 9.0 << 9.0 << 9.0 << 999000000000.0 << 999000000.0 << 999000.0
        << "999000000000" << "999000000" << "999000";
    // 1 times 0.1 is 0.1 ohm. Dividing by 1000 twice leaves a last-bit error in the mega-ohm
    // double, yet its text still reads 0.0000001.
    QTest::newRow("black black brown, gold: the smallest value")
        << 0.0 << 0.0 << 1.0 << -1.0 << 0.1 << 0.0001 << 1.0000000000000001e-07 << "0.1"
        << "0.0001" << "0.0000001";
    QTest::newRow("black black orange, gold: 0.1 * 3 keeps its last bit")
        << 0.0 << 0.0 << 3.0 << -1.0 << 0.30000000000000004 << 0.00030000000000000003
        << 3.0000000000000004e-07 << "0.3" << "0.0003" << "0.0000003";
    QTest::newRow("black black white, black: 9 / 1000 / 1000 is one bit under 9e-6")
        << 0.0 << 0.0 << 9.0 << 0.0 << 9.0 << 0.009 << 8.999999999999999e-06 << "9" << "0.009"
        << "0.000009";
    // clang-format on
}

void TestCalculation::valuesAndTexts()
{
    QFETCH(double, band1);
    QFETCH(double, band2);
    QFETCH(double, band3);
    QFETCH(double, exponent);
    QFETCH(double, ohm);
    QFETCH(double, kiloOhm);
    QFETCH(double, megaOhm);
    QFETCH(QString, ohmText);
    QFETCH(QString, kiloOhmText);
    QFETCH(QString, megaOhmText);

    ResistorReading reading = readingOf(band1, band2, band3, exponent);
    RecordingSink sink;
    // A positive, finite ohm value gives valueShown once all three texts are accepted.
    QCOMPARE(kirvalo::calculate(reading, sink.sink()), CalculationOutcome::valueShown());

    // COMPARE_EXACT is used rather than QCOMPARE, whose fuzzy compare of doubles would let through
    // the last-bit differences these rows pin down.
    COMPARE_EXACT(reading.ValueOhm, ohm);
    COMPARE_EXACT(reading.ValueKiloOhm, kiloOhm);
    COMPARE_EXACT(reading.ValueMegaOhm, megaOhm);
    // The expected texts are listed in box order (ohm, kilo-ohm, then mega-ohm), which is the
    // order the sink receives them.
    QCOMPARE(sink.shown, shownTexts(ohmText, kiloOhmText, megaOhmText));
    // Fails if the calculation wrote back into the digit or exponent fields; it reads the band1 to
    // exponent locals fetched above.
    VERIFY_INPUTS_UNCHANGED(reading);
}

void TestCalculation::digitSumKeepsItsOrder_data()
{
    QTest::addColumn<double>("band1");
    QTest::addColumn<double>("band2");
    QTest::addColumn<double>("band3");
    QTest::addColumn<double>("ohm");

    // Digits that are not whole numbers round at each addition, so the order of
    // (Band1Digit * 100 + Band2Digit * 10) + Band3Digit shows in the last bits.
    // With exponent 0 the value is the digit sum itself. Each row names what the
    // other orders give: band 3 added to the tens first, band 3 added to the
    // hundreds first, and (Band1Digit * 10 + Band2Digit) * 10 + Band3Digit.
    QTest::newRow("0.07 0.2 0.1: the others give 9.1000000000000014")
        << 0.07 << 0.2 << 0.1 << 9.0999999999999996;
    QTest::newRow("0.07 0.07 0.3: the others give 8") << 0.07 << 0.07 << 0.3 << 8.0000000000000018;
    QTest::newRow("0.07 0.2 4.7: the others give 13.700000000000001, 13.700000000000003")
        << 0.07 << 0.2 << 4.7 << 13.699999999999999;
}

void TestCalculation::digitSumKeepsItsOrder()
{
    QFETCH(double, band1);
    QFETCH(double, band2);
    QFETCH(double, band3);
    QFETCH(double, ohm);

    ResistorReading reading = readingOf(band1, band2, band3, 0.0);
    RecordingSink sink;
    QCOMPARE(kirvalo::calculate(reading, sink.sink()), CalculationOutcome::valueShown());

    // Only ValueOhm is checked. The texts round to 15 significant digits, as the
    // fractional-exponent row shows, so they would read the same for every order of addition.
    COMPARE_EXACT(reading.ValueOhm, ohm);
}

void TestCalculation::zeroDigitsGiveZeroValue_data()
{
    addReadingColumns();
    // Every row has digit sum 0, so no exponent, from gold's -1 up to white's 9, can lift the
    // value above zero.
    QTest::newRow("black black black, gold") << 0.0 << 0.0 << 0.0 << -1.0;
    QTest::newRow("black black black, black") << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("black black black, white") << 0.0 << 0.0 << 0.0 << 9.0;
}

void TestCalculation::zeroDigitsGiveZeroValue()
{
    QFETCH(double, band1);
    QFETCH(double, band2);
    QFETCH(double, band3);
    QFETCH(double, exponent);

    ResistorReading reading = readingOf(band1, band2, band3, exponent);
    RecordingSink sink;
    QCOMPARE(kirvalo::calculate(reading, sink.sink()), CalculationOutcome::zeroValue());

    // ValueOhm is written as 0 before the zero check stops the calculation. The kilo-ohm and
    // mega-ohm fields keep their earlier values, and no text is shown.
    COMPARE_EXACT(reading.ValueOhm, 0.0);
    COMPARE_EXACT(reading.ValueKiloOhm, previousKiloOhm);
    COMPARE_EXACT(reading.ValueMegaOhm, previousMegaOhm);
    QCOMPARE(sink.shown, QStringList {});
    VERIFY_INPUTS_UNCHANGED(reading);
}

void TestCalculation::faultsStoreNothing_data()
{
    addReadingColumns();
    QTest::addColumn<CalculationOutcome>("outcome");

    // Every row expects FaultStep::Product, including rows where only a digit product or the digit
    // sum overflows, so digit arithmetic and the power are reported under that one step.
    const auto atProduct = [](FaultKind fault) {
        return CalculationOutcome::floatingPointFault(fault, FaultStep::Product);
    };
    // 10^400 is beyond the largest double, which is about 1.8e308.
    QTest::newRow("exponent 400 overflows the power")
        << 1.0 << 0.0 << 0.0 << 400.0 << atProduct(FaultKind::Overflow);
    QTest::newRow("infinite exponent times digit sum 0 is invalid")
        << 0.0 << 0.0 << 0.0 << infinity << atProduct(FaultKind::InvalidOperation);
    // Both an overflow (10^400) and an invalid 0 times infinity occur here; the expected outcome
    // names the invalid one.
    QTest::newRow("exponent 400 with digit sum 0: invalid comes before overflow")
        << 0.0 << 0.0 << 0.0 << 400.0 << atProduct(FaultKind::InvalidOperation);
    // 1e307 * 100 = 1e309, which is beyond the largest double.
    QTest::newRow("huge hundreds digit overflows its product")
        << 1e307 << 0.0 << 0.0 << 0.0 << atProduct(FaultKind::Overflow);
    // Each product, 1e306 * 100 and 1e307 * 10, is 1e308 and fits, but their sum of 2e308 does
    // not.
    QTest::newRow("huge digits overflow their sum")
        << 1e306 << 1e307 << 0.0 << 0.0 << atProduct(FaultKind::Overflow);
    // 1e306 * 100 = 1e308 fits, but multiplying that by 10^9 does not.
    QTest::newRow("huge digit sum times 10^9 overflows the product")
        << 1e306 << 0.0 << 0.0 << 9.0 << atProduct(FaultKind::Overflow);
    // A signalling NaN operand counts as invalid, unlike the quiet NaN rows of
    // readingsNoColourGives, which raise no fault.
    QTest::newRow("signalling NaN digit is invalid")
        << 1.0 << std::numeric_limits<double>::signaling_NaN() << 0.0 << 0.0
        << atProduct(FaultKind::InvalidOperation);
}

void TestCalculation::faultsStoreNothing()
{
    QFETCH(double, band1);
    QFETCH(double, band2);
    QFETCH(double, band3);
    QFETCH(double, exponent);
    QFETCH(CalculationOutcome, outcome);

    ResistorReading reading = readingOf(band1, band2, band3, exponent);
    RecordingSink sink;
    QCOMPARE(kirvalo::calculate(reading, sink.sink()), outcome);

    // A fault leaves even ValueOhm at its earlier value, unlike the zero and negative outcomes,
    // which store it.
    COMPARE_EXACT(reading.ValueOhm, previousOhm);
    COMPARE_EXACT(reading.ValueKiloOhm, previousKiloOhm);
    COMPARE_EXACT(reading.ValueMegaOhm, previousMegaOhm);
    QCOMPARE(sink.shown, QStringList {});
}

void TestCalculation::readingsNoColourGives_data()
{
    addReadingColumns();
    QTest::addColumn<CalculationOutcome>("outcome");
    QTest::addColumn<double>("ohm");
    QTest::addColumn<double>("kiloOhm");
    QTest::addColumn<double>("megaOhm");
    QTest::addColumn<QStringList>("shown");

    const auto zero = CalculationOutcome::zeroValue();
    const auto negative = CalculationOutcome::negativeValue();
    const auto shown = CalculationOutcome::valueShown();
    const QStringList nothing;
    // An infinite ohm value stays infinite through both divisions by 1000, so each box shows the
    // text inf.
    const QStringList infinite = shownTexts("inf", "inf", "inf");

    // A quiet NaN raises no fault. It goes the zero-value way: it is stored in ValueOhm and
    // nothing is shown.
    QTest::newRow("NaN digit: quiet, stored, zero value")
        << quietNaN << 0.0 << 0.0 << 0.0 << zero << quietNaN << previousKiloOhm << previousMegaOhm
        << nothing;
    QTest::newRow("NaN exponent: quiet, stored, zero value")
        << 1.0 << 0.0 << 0.0 << quietNaN << zero << quietNaN << previousKiloOhm << previousMegaOhm
        << nothing;
    // 10^-400 is below the smallest denormal and becomes 0, so the value is 0; underflow is not
    // one of the faults.
    QTest::newRow("exponent -400 underflows to 0, no fault")
        << 1.0 << 0.0 << 0.0 << -400.0 << zero << 0.0 << previousKiloOhm << previousMegaOhm
        << nothing;
    QTest::newRow("exponent -infinity gives 0") << 1.0 << 0.0 << 0.0 << -infinity << zero << 0.0
                                                << previousKiloOhm << previousMegaOhm << nothing;
    // Denormals keep few bits: 10^-320 is 9.99988867182683e-321 to 15 digits.
    QTest::newRow("exponent -320 leaves denormals, no fault")
        << 1.0 << 0.0 << 0.0 << -320.0 << shown << 9.9999e-319 << 1e-321 << 0.0
        << shownTexts(QStringLiteral("0.") + QString(318, u'0') + QStringLiteral("999988867182683"),
               QStringLiteral("0.") + QString(321, u'0') + QStringLiteral("998012604599318"), "0");
    QTest::newRow("infinite digit is shown")
        << infinity << 0.0 << 0.0 << 0.0 << shown << infinity << infinity << infinity << infinite;
    // 10 * 10^infinity is infinite and is shown the same way as an infinite digit.
    QTest::newRow("infinite exponent with a digit is shown")
        << 0.0 << 1.0 << 0.0 << infinity << shown << infinity << infinity << infinity << infinite;
    // Negative values, here -infinity, go the negative way: ValueOhm stores them, and nothing else
    // is written or shown.
    QTest::newRow("minus infinite digit: negative, nothing shown")
        << 0.0 << 0.0 << -infinity << 0.0 << negative << -infinity << previousKiloOhm
        << previousMegaOhm << nothing;
    // -1 * 100 = -100, and times 10^1 that is -1000.
    QTest::newRow("negative digit: negative, nothing shown")
        << -1.0 << 0.0 << 0.0 << 1.0 << negative << -1000.0 << previousKiloOhm << previousMegaOhm
        << nothing;
    // 1*100 + -10*10 = 0, so cancelling digits reach the zero outcome just as black digits do.
    QTest::newRow("digits cancelling out: zero value")
        << 1.0 << -10.0 << 0.0 << 2.0 << zero << 0.0 << previousKiloOhm << previousMegaOhm
        << nothing;
    // 1 * 10^0.5 = sqrt(10); the texts keep 15 significant digits of 3.1622776601683795.
    QTest::newRow("fractional exponent 0.5")
        << 0.0 << 0.0 << 1.0 << 0.5 << shown << 3.1622776601683795 << 0.0031622776601683794
        << 3.162277660168379e-06
        << shownTexts("3.16227766016838", "0.00316227766016838", "0.00000316227766016838");
}

void TestCalculation::readingsNoColourGives()
{
    QFETCH(double, band1);
    QFETCH(double, band2);
    QFETCH(double, band3);
    QFETCH(double, exponent);
    QFETCH(CalculationOutcome, outcome);
    QFETCH(double, ohm);
    QFETCH(double, kiloOhm);
    QFETCH(double, megaOhm);
    QFETCH(QStringList, shown);

    ResistorReading reading = readingOf(band1, band2, band3, exponent);
    RecordingSink sink;
    QCOMPARE(kirvalo::calculate(reading, sink.sink()), outcome);

    COMPARE_EXACT(reading.ValueOhm, ohm);
    COMPARE_EXACT(reading.ValueKiloOhm, kiloOhm);
    COMPARE_EXACT(reading.ValueMegaOhm, megaOhm);
    QCOMPARE(sink.shown, shown);
    VERIFY_INPUTS_UNCHANGED(reading);
}

void TestCalculation::refusedTextStopsTheCalculation_data()
{
    QTest::addColumn<ResultBox>("refusedBox");
    QTest::addColumn<double>("kiloOhm");
    QTest::addColumn<double>("megaOhm");
    QTest::addColumn<QStringList>("shown");

    // Digits 4 7 0, exponent 1: 4700 ohm.
    QTest::newRow("ohm box refused: kilo-ohm not computed")
        << ResultBox::Ohm << previousKiloOhm << previousMegaOhm << QStringList { "Ohm: 4700" };
    QTest::newRow("kilo-ohm box refused: kilo-ohm stored, mega-ohm not")
        << ResultBox::KiloOhm << 4.7 << previousMegaOhm
        << QStringList { "Ohm: 4700", "KiloOhm: 4.7" };
    // Even with the last text refused, all three values are stored, because each value is stored
    // before its text is shown.
    QTest::newRow("mega-ohm box refused: everything stored")
        << ResultBox::MegaOhm << 4.7 << 0.0047 << shownTexts("4700", "4.7", "0.0047");
}

void TestCalculation::refusedTextStopsTheCalculation()
{
    QFETCH(ResultBox, refusedBox);
    QFETCH(double, kiloOhm);
    QFETCH(double, megaOhm);
    QFETCH(QStringList, shown);

    ResistorReading reading = readingOf(4, 7, 0, 1);
    RecordingSink sink;
    // Makes the recording sink refuse this box's text; calculate then returns displayRefused for
    // that box and goes no further.
    sink.refusedBox = refusedBox;
    QCOMPARE(
        kirvalo::calculate(reading, sink.sink()), CalculationOutcome::displayRefused(refusedBox));

    // ValueOhm is stored before any text is shown, so it is 4700 in every row.
    COMPARE_EXACT(reading.ValueOhm, 4700.0);
    COMPARE_EXACT(reading.ValueKiloOhm, kiloOhm);
    COMPARE_EXACT(reading.ValueMegaOhm, megaOhm);
    // Each expected list ends with the refused box's text: the sink is still handed that text, but
    // nothing after it.
    QCOMPARE(sink.shown, shown);
}

void TestCalculation::flagsRaisedElsewhereAreNoFault_data()
{
    QTest::addColumn<bool>("raisedBeforeTheCall");
    QTest::addColumn<bool>("raisedByTheSink");

    QTest::newRow("flags left over by the caller") << true << false;
    QTest::newRow("flags raised while a text is shown") << false << true;
}

void TestCalculation::flagsRaisedElsewhereAreNoFault()
{
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
    QFETCH(bool, raisedBeforeTheCall);
    QFETCH(bool, raisedByTheSink);

    // Invalid, division by zero and overflow are the stray flags under test. The reading 1 0 0
    // with exponent 2 (10000 ohm) raises none of them in its own arithmetic.
    constexpr int faultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    ResistorReading reading = readingOf(1, 0, 0, 2);
    RecordingSink recorder;
    const kirvalo::ResultSink recording = recorder.sink();
    // Wraps the recorder so that every shown text can raise the flags just before it is recorded.
    // The expected valueShown means flags set outside calculate's own arithmetic must not count as
    // a fault.
    const kirvalo::ResultSink sink = [&](ResultBox box, double value) {
        if (raisedByTheSink)
            std::feraiseexcept(faultFlags);
        return recording(box, value);
    };
    if (raisedBeforeTheCall)
        std::feraiseexcept(faultFlags);
    QCOMPARE(kirvalo::calculate(reading, sink), CalculationOutcome::valueShown());
    // Clears the raised flags so they do not carry over into later rows or tests.
    std::feclearexcept(faultFlags);

    COMPARE_EXACT(reading.ValueOhm, 10000.0);
    COMPARE_EXACT(reading.ValueKiloOhm, 10.0);
    COMPARE_EXACT(reading.ValueMegaOhm, 0.01);
    QCOMPARE(recorder.shown, shownTexts("10000", "10", "0.01"));
#else
    QSKIP("This platform has no floating-point status flags");
#endif
}

// Runs the tests with a core application only, without a GUI.
QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
