#pragma once

// Arithmetic that notes its floating-point faults as it goes, decided from each
// operation's operands and result by the rules of IEEE 754 rather than read from
// the processor's status flags: WebAssembly has no such flags, and one way on
// every platform gives one answer on every platform. The answer is the one the
// flags would give (the logic tests compare the two where the flags exist):
//
// - invalid operation: a signalling NaN operand; zero times infinity; the sum of
//   opposite infinities; zero divided by zero and infinity by infinity;
// - division by zero: a finite non-zero number divided by zero;
// - overflow: an infinite result from finite operands (not from a division by
//   zero).
//
// Underflow, denormals and inexact results are normal arithmetic, not faults. A
// quiet NaN goes through every operation without a fault.

#include <optional>

namespace kirvalo {

enum class FaultKind { InvalidOperation, DivisionByZero, Overflow };

// A NaN whose quiet bit, the fraction's highest, is clear.
bool isSignallingNaN(double value);

class CheckedArithmetic
{
public:
    double multiply(double left, double right);
    double add(double left, double right);
    double divide(double dividend, double divisor);
    // base to the power exponent, as std::pow gives it, for a finite base greater
    // than zero: the only way such a power faults is by overflow, or by a
    // signalling NaN exponent.
    double power(double base, double exponent);

    // The fault met since this object was made; when several were, the first of
    // InvalidOperation, DivisionByZero, Overflow.
    std::optional<FaultKind> fault() const;

private:
    void noteSignallingOperands(double left, double right);
    void noteOverflow(double left, double right, double result);

    bool m_invalidOperation = false;
    bool m_divisionByZero = false;
    bool m_overflow = false;
};

} // namespace kirvalo
