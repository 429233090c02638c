#include "logic/resistor_reading.h"
#include "logic_test_support.h"

#include <QTest>
#include <cstddef>
#include <type_traits>

using kirvalo::ResistorReading;

static_assert(std::is_same_v<decltype(ResistorReading::Band1Digit), double>);
static_assert(std::is_same_v<decltype(ResistorReading::Band2Digit), double>);
static_assert(std::is_same_v<decltype(ResistorReading::Band3Digit), double>);
static_assert(std::is_same_v<decltype(ResistorReading::ValueOhm), double>);
static_assert(std::is_same_v<decltype(ResistorReading::MultiplierExponent), double>);
static_assert(std::is_same_v<decltype(ResistorReading::ValueKiloOhm), double>);
static_assert(std::is_same_v<decltype(ResistorReading::ValueMegaOhm), double>);
static_assert(std::is_standard_layout_v<ResistorReading>);

class TestResistorReading : public QObject
{
    Q_OBJECT

private slots:
    void allSevenAreZeroAtCreation();
    void sevenDoublesInDeclarationOrder();
};

void TestResistorReading::allSevenAreZeroAtCreation()
{
    const ResistorReading reading;
    COMPARE_EXACT(reading.Band1Digit, 0.0);
    COMPARE_EXACT(reading.Band2Digit, 0.0);
    COMPARE_EXACT(reading.Band3Digit, 0.0);
    COMPARE_EXACT(reading.ValueOhm, 0.0);
    COMPARE_EXACT(reading.MultiplierExponent, 0.0);
    COMPARE_EXACT(reading.ValueKiloOhm, 0.0);
    COMPARE_EXACT(reading.ValueMegaOhm, 0.0);
}

void TestResistorReading::sevenDoublesInDeclarationOrder()
{
    // Seven doubles one after the other, nothing else in between or after.
    QCOMPARE(offsetof(ResistorReading, Band1Digit), 0 * sizeof(double));
    QCOMPARE(offsetof(ResistorReading, Band2Digit), 1 * sizeof(double));
    QCOMPARE(offsetof(ResistorReading, Band3Digit), 2 * sizeof(double));
    QCOMPARE(offsetof(ResistorReading, ValueOhm), 3 * sizeof(double));
    QCOMPARE(offsetof(ResistorReading, MultiplierExponent), 4 * sizeof(double));
    QCOMPARE(offsetof(ResistorReading, ValueKiloOhm), 5 * sizeof(double));
    QCOMPARE(offsetof(ResistorReading, ValueMegaOhm), 6 * sizeof(double));
    QCOMPARE(sizeof(ResistorReading), 7 * sizeof(double));
}

QTEST_GUILESS_MAIN(TestResistorReading)
#include "tst_resistor_reading.moc"
