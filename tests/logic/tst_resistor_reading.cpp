#include "logic/resistor_reading.h"
#include "logic_test_support.h"

#include <QTest>

using kirvalo::ResistorReading;

// The seven fields in their declaration order, each a double: designated
// initializers must follow the declaration order, and 1e300 fits neither an
// integer nor a float without narrowing. Nothing else is in the record.
[[maybe_unused]] constexpr ResistorReading inDeclarationOrder { .Band1Digit = 1e300,
    .Band2Digit = 1e300,
    .Band3Digit = 1e300,
    .ValueOhm = 1e300,
    .MultiplierExponent = 1e300,
    .ValueKiloOhm = 1e300,
    .ValueMegaOhm = 1e300 };
static_assert(sizeof(ResistorReading) == 7 * sizeof(double));

class TestResistorReading : public QObject
{
    Q_OBJECT

private slots:
    void allSevenAreZeroAtCreation();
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

QTEST_GUILESS_MAIN(TestResistorReading)
#include "tst_resistor_reading.moc"
