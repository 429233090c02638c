#pragma once

// What the calculate button does, without the window.
//
// calculate() works on the reading in this fixed order:
//   1. P = power(10, MultiplierExponent), the exponent taken as a double;
//   2. S = (Band1Digit * 100 + Band2Digit * 10) + Band3Digit, in that order;
//   3. X = P * S;
//   4. if steps 1-3 met a floating-point fault, stop: nothing has been stored;
//   5. store X in ValueOhm;
//   6. ValueOhm zero or NaN -> ZeroValue; negative -> NegativeValue (nothing more
//      happens); positive -> go on;
//   7. show ValueOhm in the ohm box;
//   8. store ValueKiloOhm = ValueOhm / 1000, then check for a fault;
//   9. show ValueKiloOhm in the kilo-ohm box;
//  10. store ValueMegaOhm = ValueKiloOhm / 1000 (the stored kilo-ohm value divided
//      again, not ValueOhm / 1e6, so the last bit can differ), then check for a fault;
//  11. show ValueMegaOhm in the mega-ohm box.
//
// Faults are decided operation by operation as IEEE 754 defines them (see
// checked_arithmetic.h): only an invalid operation, a division by zero or an overflow
// count. Underflow, denormals and inexact results are normal arithmetic, not faults.
// The processor's status flags are not read, so flags left by the caller or by the
// sink are never blamed on the calculation. When a stretch meets several faults, the
// fault reported is the first of InvalidOperation, DivisionByZero, Overflow. A quiet
// NaN is no fault, so a NaN field reaches step 6 and ends as ZeroValue; an infinite
// digit gives an infinite value that is shown or, negative, ends as NegativeValue.
// With base 10 and divisor 1000 as they are, no reading divides by zero, and neither
// division can fault (a finite value divided by 1000 never overflows, and the stored
// ohm value is never a signalling NaN); their checks stay as guards of the order above.
//
// Showing goes through the caller's sink: the window writes the value in its box in
// its own words. The sink may refuse the value by returning false; the calculation
// then stops at once with DisplayRefused naming the box, and nothing after that
// point is computed or stored.
//
// The logic never shows a word or a message itself: the window writes the numbers and
// maps the outcome to its message boxes in one place.

#include "logic/checked_arithmetic.h"
#include "logic/resistor_reading.h"

#include <functional>

namespace kirvalo {

enum class ResultBox { Ohm, KiloOhm, MegaOhm };

enum class OutcomeKind {
    ValueShown, // all three values were accepted by the sink
    ZeroValue, // ValueOhm is zero or NaN: the window tells the user there is no value
    NegativeValue, // ValueOhm is negative: nothing more happens
    FloatingPointFault, // see fault and step
    DisplayRefused, // the sink refused the value for box
};

enum class FaultStep {
    Product, // steps 1-3; nothing was stored
    KiloOhmDivision, // step 8; ValueKiloOhm holds the faulty quotient
    MegaOhmDivision, // step 10; ValueMegaOhm holds the faulty quotient
};

struct CalculationOutcome
{
    OutcomeKind kind = OutcomeKind::ValueShown;
    FaultKind fault = FaultKind::InvalidOperation; // only for FloatingPointFault
    FaultStep step = FaultStep::Product; // only for FloatingPointFault
    ResultBox box = ResultBox::Ohm; // only for DisplayRefused

    // The details that do not belong to the kind keep their default values, so two
    // outcomes built with these functions compare equal exactly when they mean the same.
    static CalculationOutcome valueShown() { return {}; }
    static CalculationOutcome zeroValue() { return { .kind = OutcomeKind::ZeroValue }; }
    static CalculationOutcome negativeValue() { return { .kind = OutcomeKind::NegativeValue }; }
    static CalculationOutcome floatingPointFault(FaultKind fault, FaultStep step)
    {
        return { .kind = OutcomeKind::FloatingPointFault, .fault = fault, .step = step };
    }
    static CalculationOutcome displayRefused(ResultBox box)
    {
        return { .kind = OutcomeKind::DisplayRefused, .box = box };
    }

    friend bool operator==(const CalculationOutcome &, const CalculationOutcome &) = default;
};

// Shows a value in a result box; returns false to refuse it. Must not be empty.
using ResultSink = std::function<bool(ResultBox box, double value)>;

CalculationOutcome calculate(ResistorReading &reading, const ResultSink &show);

} // namespace kirvalo
