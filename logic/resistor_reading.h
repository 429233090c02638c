#pragma once

// The seven numbers behind the calculator window.
//
// The window keeps exactly these seven doubles, all zero when it opens, in this
// declaration order: the three significant digits picked with bands 1 to 3, the
// resistance in ohm, the power of ten picked with band 4, and the resistance again
// in kilo-ohm and in mega-ohm. The order is part of the contract (tst_resistor_reading
// pins it), so new members go nowhere in the middle of this list.
//
// A reading is plain data. Picking a colour writes one digit or the exponent
// (see colour_code.h); the calculate button turns the digits and the exponent into
// the three values (see calculation.h). Nothing here checks ranges: a colour can
// only produce digits 0..9 and exponents -1..9, but the calculation is defined for
// any double and reports the faults it meets.

namespace kirvalo {

struct ResistorReading
{
    double Band1Digit = 0; // hundreds digit, 0..9
    double Band2Digit = 0; // tens digit, 0..9
    double Band3Digit = 0; // units digit, 0..9
    double ValueOhm = 0; // resistance in ohm
    double MultiplierExponent = 0; // power of ten, -1..9 (gold is -1)
    double ValueKiloOhm = 0; // ValueOhm / 1000
    double ValueMegaOhm = 0; // ValueKiloOhm / 1000
};

} // namespace kirvalo
