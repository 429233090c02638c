/*
 * Turns a reading's digits and exponent into three resistance values, and stops at the first
 * fault, non-positive value or refused display. Each stretch of arithmetic gets its own
 * CheckedArithmetic, so a fault is tied to the step that met it. Every value is stored in the
 * reading before the sink is asked to show it.
 */
#include "logic/calculation.h"

#include "logic/checked_arithmetic.h"

#include <cassert>
#include <cmath>

namespace kirvalo {

CalculationOutcome calculate(ResistorReading &reading, const ResultSink &show)
{
    assert(show);

    // Steps 1 to 4.
    CheckedArithmetic productSteps;
    // With digits 4, 7 and 0 and exponent 2, P is 100, S is 400 + 70 + 0 = 470, and the product is
    // 47000.
    const double tenPower = productSteps.power(10.0, reading.MultiplierExponent);
    const double hundreds = productSteps.multiply(reading.Band1Digit, 100.0);
    const double tens = productSteps.multiply(reading.Band2Digit, 10.0);
    const double hundredsAndTens = productSteps.add(hundreds, tens);
    const double digitSum = productSteps.add(hundredsAndTens, reading.Band3Digit);
    const double product = productSteps.multiply(tenPower, digitSum);
    if (const auto fault = productSteps.fault())
        return CalculationOutcome::floatingPointFault(*fault, FaultStep::Product);

    // Steps 5 and 6: the test is made on the stored value.
    reading.ValueOhm = product;
    const double ohm = reading.ValueOhm;
    if (ohm == 0.0 || std::isnan(ohm))
        return CalculationOutcome::zeroValue();
    // NaN has already left above, so only negative values, negative infinity included, reach this
    // return.
    if (!std::isgreater(ohm, 0.0))
        return CalculationOutcome::negativeValue();

    // Step 7.
    if (!show(ResultBox::Ohm, ohm))
        return CalculationOutcome::displayRefused(ResultBox::Ohm);

    // Steps 8 and 9: the quotient is stored before its fault is looked at.
    CheckedArithmetic kiloOhmStep;
    reading.ValueKiloOhm = kiloOhmStep.divide(reading.ValueOhm, 1000.0);
    if (const auto fault = kiloOhmStep.fault())
        return CalculationOutcome::floatingPointFault(*fault, FaultStep::KiloOhmDivision);
    if (!show(ResultBox::KiloOhm, reading.ValueKiloOhm))
        return CalculationOutcome::displayRefused(ResultBox::KiloOhm);

    // Steps 10 and 11: divided from the stored kilo-ohm value.
    CheckedArithmetic megaOhmStep;
    // With ValueOhm 47000, ValueKiloOhm is 47 and this quotient is 0.047.
    reading.ValueMegaOhm = megaOhmStep.divide(reading.ValueKiloOhm, 1000.0);
    if (const auto fault = megaOhmStep.fault())
        return CalculationOutcome::floatingPointFault(*fault, FaultStep::MegaOhmDivision);
    if (!show(ResultBox::MegaOhm, reading.ValueMegaOhm))
        return CalculationOutcome::displayRefused(ResultBox::MegaOhm);

    return CalculationOutcome::valueShown();
}

} // namespace kirvalo
