#pragma once

// Helpers shared by the logic tests: exact double comparison, readable names for the
// calculation's enums in QTest failure messages, and a sink that records what the
// calculation shows.

#include "logic/calculation.h"
#include "logic/decimal_form.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace kirvalo {

inline const char *nameOf(ResultBox box)
{
    switch (box) {
    case ResultBox::Ohm:
        return "Ohm";
    case ResultBox::KiloOhm:
        return "KiloOhm";
    case ResultBox::MegaOhm:
        return "MegaOhm";
    }
    return "?";
}

inline const char *nameOf(OutcomeKind kind)
{
    switch (kind) {
    case OutcomeKind::ValueShown:
        return "ValueShown";
    case OutcomeKind::ZeroValue:
        return "ZeroValue";
    case OutcomeKind::NegativeValue:
        return "NegativeValue";
    case OutcomeKind::FloatingPointFault:
        return "FloatingPointFault";
    case OutcomeKind::DisplayRefused:
        return "DisplayRefused";
    }
    return "?";
}

inline const char *nameOf(FaultKind fault)
{
    switch (fault) {
    case FaultKind::InvalidOperation:
        return "InvalidOperation";
    case FaultKind::DivisionByZero:
        return "DivisionByZero";
    case FaultKind::Overflow:
        return "Overflow";
    }
    return "?";
}

inline const char *nameOf(FaultStep step)
{
    switch (step) {
    case FaultStep::Product:
        return "Product";
    case FaultStep::KiloOhmDivision:
        return "KiloOhmDivision";
    case FaultStep::MegaOhmDivision:
        return "MegaOhmDivision";
    }
    return "?";
}

// Found by QTest through argument-dependent lookup.
inline char *toString(ResultBox box)
{
    return qstrdup(nameOf(box));
}

inline char *toString(const CalculationOutcome &outcome)
{
    QByteArray text = nameOf(outcome.kind);
    text += "(fault " + QByteArray(nameOf(outcome.fault)) + ", step " + nameOf(outcome.step)
        + ", box " + nameOf(outcome.box) + ")";
    return qstrdup(text.constData());
}

inline char *toString(const std::optional<FaultKind> &fault)
{
    return qstrdup(fault ? nameOf(*fault) : "no fault");
}

} // namespace kirvalo

namespace logic_test {

// Same double to the last bit (so 0 and -0 differ); any NaN equals any NaN.
inline bool sameDouble(double actual, double expected)
{
    if (std::isnan(actual) || std::isnan(expected))
        return std::isnan(actual) && std::isnan(expected);
    return std::memcmp(&actual, &expected, sizeof actual) == 0;
}

inline QByteArray exactly(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g (%a)", value, value);
    return buffer;
}

} // namespace logic_test

// QCOMPARE on doubles is fuzzy; the calculation's results are compared bit for bit.
#define COMPARE_EXACT(actual, expected)                                                            \
    QVERIFY2(logic_test::sameDouble((actual), (expected)),                                         \
        QByteArray(#actual " is " + logic_test::exactly(actual) + ", expected "                    \
            + logic_test::exactly(expected))                                                       \
            .constData())

namespace logic_test {

// A shown value as the tests write it: its decimal form, or "inf", "-inf", "nan".
inline QString shownValue(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return QString::fromStdString(kirvalo::decimalForm(value));
}

// Records every value the calculation shows, as "Box: value", and refuses the box
// named in refusedBox (after recording the attempt).
struct RecordingSink
{
    QStringList shown;
    std::optional<kirvalo::ResultBox> refusedBox;

    kirvalo::ResultSink sink()
    {
        return [this](kirvalo::ResultBox box, double value) {
            shown << QString::fromLatin1(kirvalo::nameOf(box)) + QStringLiteral(": ")
                    + shownValue(value);
            return box != refusedBox;
        };
    }
};

// The texts the three boxes should have received, in order, in RecordingSink's form.
inline QStringList shownTexts(const QString &ohm, const QString &kiloOhm, const QString &megaOhm)
{
    return { QStringLiteral("Ohm: ") + ohm, QStringLiteral("KiloOhm: ") + kiloOhm,
        QStringLiteral("MegaOhm: ") + megaOhm };
}

// Values a window would hold from an earlier calculation, to prove what is not stored.
inline constexpr double previousOhm = 47.0;
inline constexpr double previousKiloOhm = 0.047;
inline constexpr double previousMegaOhm = 0.000047;

} // namespace logic_test
