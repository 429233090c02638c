/*
 * Turns a reading into the seven "Name=value" texts the header describes, and gives the list a
 * window with nothing calculated should hold. Both functions name the fields in the same order, so
 * a reading that is all zero yields exactly zeroFields().
 */
#include "tests/support/reading_fields.h"

#include <QLocale>

namespace windowtest {

QStringList readingFields(const kirvalo::ResistorReading &reading)
{
    // Width 0 pads nothing, and shortest precision writes 31000 as 31000 and 0.031 as 0.031, with
    // a point, as the band-layout test expects.
    const auto show = [](const char *name, double value) {
        return QStringLiteral("%1=%2")
            .arg(QLatin1String(name))
            .arg(value, 0, 'g', QLocale::FloatingPointShortest);
    };
    return { show("Band1Digit", reading.Band1Digit), show("Band2Digit", reading.Band2Digit),
        show("Band3Digit", reading.Band3Digit), show("ValueOhm", reading.ValueOhm),
        show("MultiplierExponent", reading.MultiplierExponent),
        show("ValueKiloOhm", reading.ValueKiloOhm), show("ValueMegaOhm", reading.ValueMegaOhm) };
}

QStringList zeroFields()
{
    return { "Band1Digit=0", "Band2Digit=0", "Band3Digit=0", "ValueOhm=0", "MultiplierExponent=0",
        "ValueKiloOhm=0", "ValueMegaOhm=0" };
}

} // namespace windowtest
