#include "logic/calculation.h"

#include "logic/power.h"

#include <cassert>
#include <cfenv>
#include <cmath>
#include <optional>

#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "calculation.cpp relies on IEEE arithmetic and its flags: do not build it with -ffast-math"
#endif

// GCC ignores #pragma STDC FENV_ACCESS and takes arithmetic to have no side effects,
// so left alone it computes the product after fetestexcept has already looked at the
// flags (it does so at -O2). Every checked operation therefore writes its result to a
// volatile, which the compiler may neither drop, fold, fuse nor move across the calls
// to feclearexcept and fetestexcept, and its operands are read from the reading after
// the flags are cleared. -frounding-math (see CMakeLists.txt) also keeps the compiler
// from folding anything on the assumption of round-to-nearest.

namespace kirvalo {

namespace {

constexpr int faultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

void startCheckedStretch()
{
    std::feclearexcept(faultFlags);
}

std::optional<FaultKind> raisedFault()
{
    const int raised = std::fetestexcept(faultFlags);
    if (raised & FE_INVALID)
        return FaultKind::InvalidOperation;
    if (raised & FE_DIVBYZERO)
        return FaultKind::DivisionByZero;
    if (raised & FE_OVERFLOW)
        return FaultKind::Overflow;
    return std::nullopt;
}

} // namespace

CalculationOutcome calculate(ResistorReading &reading, const ResultSink &show)
{
    assert(show);

    // Steps 1 to 4.
    startCheckedStretch();
    const volatile double tenPower = power(10.0, reading.MultiplierExponent);
    const volatile double hundreds = reading.Band1Digit * 100.0;
    const volatile double tens = reading.Band2Digit * 10.0;
    const volatile double hundredsAndTens = hundreds + tens;
    const volatile double digitSum = hundredsAndTens + reading.Band3Digit;
    const volatile double product = tenPower * digitSum;
    if (const auto fault = raisedFault())
        return CalculationOutcome::floatingPointFault(*fault, FaultStep::Product);

    // Steps 5 and 6: the test is made on the stored value.
    reading.ValueOhm = product;
    const double ohm = reading.ValueOhm;
    if (ohm == 0.0 || std::isnan(ohm))
        return CalculationOutcome::zeroValue();
    if (!std::isgreater(ohm, 0.0))
        return CalculationOutcome::negativeValue();

    // Step 7.
    if (!show(ResultBox::Ohm, ohm))
        return CalculationOutcome::displayRefused(ResultBox::Ohm);

    // Steps 8 and 9: the quotient is stored before the flags are looked at.
    startCheckedStretch();
    const volatile double kiloOhm = reading.ValueOhm / 1000.0;
    reading.ValueKiloOhm = kiloOhm;
    if (const auto fault = raisedFault())
        return CalculationOutcome::floatingPointFault(*fault, FaultStep::KiloOhmDivision);
    if (!show(ResultBox::KiloOhm, reading.ValueKiloOhm))
        return CalculationOutcome::displayRefused(ResultBox::KiloOhm);

    // Steps 10 and 11: divided from the stored kilo-ohm value.
    startCheckedStretch();
    const volatile double megaOhm = reading.ValueKiloOhm / 1000.0;
    reading.ValueMegaOhm = megaOhm;
    if (const auto fault = raisedFault())
        return CalculationOutcome::floatingPointFault(*fault, FaultStep::MegaOhmDivision);
    if (!show(ResultBox::MegaOhm, reading.ValueMegaOhm))
        return CalculationOutcome::displayRefused(ResultBox::MegaOhm);

    return CalculationOutcome::valueShown();
}

} // namespace kirvalo
