/*
 * Decides IEEE 754 faults operation by operation from operands and results, so a CheckedArithmetic
 * only gathers three sticky flags, which fault() ranks. Each operation first checks for signalling
 * NaN operands, then for its own invalid cases. It then computes the plain result and marks
 * overflow only when finite operands gave an infinite result.
 */
#include "logic/checked_arithmetic.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "checked_arithmetic.cpp must see infinities and NaN: do not build it with -ffast-math"
#endif

namespace kirvalo {

// The bits are copied with memcpy: Emscripten's C++ library has no
// std::bit_cast.
bool isSignallingNaN(double value)
{
    // Bit 51 is the top bit of the 52-bit fraction. Both tests are needed because infinities and
    // many finite values also have this bit clear.
    constexpr std::uint64_t quietBit = std::uint64_t { 1 } << 51;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return std::isnan(value) && (bits & quietBit) == 0;
}

double CheckedArithmetic::multiply(double left, double right)
{
    noteSignallingOperands(left, right);
    if ((left == 0 && std::isinf(right)) || (std::isinf(left) && right == 0))
        m_invalidOperation = true;
    const double result = left * right;
    noteOverflow(left, right, result);
    return result;
}

double CheckedArithmetic::add(double left, double right)
{
    noteSignallingOperands(left, right);
    if (std::isinf(left) && std::isinf(right) && std::signbit(left) != std::signbit(right))
        m_invalidOperation = true;
    const double result = left + right;
    noteOverflow(left, right, result);
    return result;
}

double CheckedArithmetic::divide(double dividend, double divisor)
{
    noteSignallingOperands(dividend, divisor);
    // Infinity divided by zero matches neither branch: it gives infinity with no fault, which is
    // why the division-by-zero test asks for a finite dividend.
    if ((dividend == 0 && divisor == 0) || (std::isinf(dividend) && std::isinf(divisor)))
        m_invalidOperation = true;
    else if (divisor == 0 && std::isfinite(dividend))
        m_divisionByZero = true;
    const double result = dividend / divisor;
    // A finite number over zero gives infinity from finite operands, so skipping this check keeps
    // it a division by zero and not an overflow.
    if (divisor != 0)
        noteOverflow(dividend, divisor, result);
    return result;
}

double CheckedArithmetic::power(double base, double exponent)
{
    assert(std::isfinite(base) && base > 0);
    noteSignallingOperands(base, exponent);
    const double result = std::pow(base, exponent);
    noteOverflow(base, exponent, result);
    return result;
}

std::optional<FaultKind> CheckedArithmetic::fault() const
{
    if (m_invalidOperation)
        return FaultKind::InvalidOperation;
    if (m_divisionByZero)
        return FaultKind::DivisionByZero;
    if (m_overflow)
        return FaultKind::Overflow;
    return std::nullopt;
}

void CheckedArithmetic::noteSignallingOperands(double left, double right)
{
    if (isSignallingNaN(left) || isSignallingNaN(right))
        m_invalidOperation = true;
}

void CheckedArithmetic::noteOverflow(double left, double right, double result)
{
    if (std::isinf(result) && std::isfinite(left) && std::isfinite(right))
        m_overflow = true;
}

} // namespace kirvalo
