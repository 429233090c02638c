#pragma once

// A number written out in a locale-free decimal form: the digits the window shows,
// with '.' as the decimal point (the window puts its own separator in its place).
//
// - At most 15 significant digits: the double is first rounded to 15 significant
//   digits, half to even on its exact binary value (as printf's %.14e does, but
//   independent of the C locale).
// - Always plain positional notation, never an exponent: very large and very small
//   values are padded with zeros, so 1e-20 is "0.00000000000000000001" and
//   999000000000 is "999000000000". This holds for every finite double.
// - Trailing zeros of the fraction are dropped, and the point with them when nothing
//   is left after it.
// - A whole number is its digits alone, "-" in front when negative: no grouping, no
//   "+", no ".0". Zero, positive or negative, is "0".
//
// Infinity and NaN have no decimal form: the result is empty, and the caller says in
// its own words what the value is.

#include <string>

namespace kirvalo {

std::string decimalForm(double value);

} // namespace kirvalo
