#pragma once

// Raising to a power, as the calculation does it: both operands are doubles and the
// result is whatever std::pow gives, including its floating-point status flags
// (10 to the power 400 raises the overflow flag, 10 to the power -400 underflows to
// zero). Kept in its own header so the calculation reads like its description:
// power(10, exponent).

#include <cmath>

namespace kirvalo {

inline double power(double base, double exponent)
{
    return std::pow(base, exponent);
}

} // namespace kirvalo
