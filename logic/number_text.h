#pragma once

// How the window writes a number in a result box (French conventions, UTF-8).
//
// - At most 15 significant digits: the double is first rounded to 15 significant
//   digits, half to even on its exact binary value (as printf's %.14e does, but
//   independent of the C locale).
// - Always plain positional notation, never an exponent: very large and very small
//   values are padded with zeros, so 1e-20 is "0,00000000000000000001" and
//   999000000000 is "999000000000". This holds for every finite double.
// - The decimal separator is a comma; trailing zeros of the fraction are dropped, and
//   the comma with them when nothing is left after it.
// - A whole number is its digits alone, "-" in front when negative: no grouping, no
//   "+", no ",0". Zero, positive or negative, is "0".
//
// No colour can produce a non-finite value, but a faulty reading can (an infinite
// digit, for one), so those get short French words rather than nothing:
//   +infinity  -> "Infini"
//   -infinity  -> "-Infini"
//   NaN        -> "Non numérique"   (whatever its sign or payload)

#include <string>

namespace kirvalo {

std::string numberText(double value);

} // namespace kirvalo
