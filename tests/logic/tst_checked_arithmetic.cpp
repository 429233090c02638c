#include "logic/checked_arithmetic.h"
#include "logic_test_support.h"

#include <QTest>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>

// The checked arithmetic decides its faults from operands and results. Where the
// processor has floating-point status flags, every operation on every pair of
// awkward operands must note exactly the fault the flags raise, and give the same
// result as the plain operation.

using kirvalo::CheckedArithmetic;
using kirvalo::FaultKind;

#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
#define KIRVALO_HAS_FLOATING_POINT_FLAGS
#endif

namespace {

enum class Operation { Multiply, Add, Divide, Power };

constexpr double infinity = std::numeric_limits<double>::infinity();

// Zeros, ones, operands that overflow when multiplied, added or divided, a
// denormal, infinities and NaNs of both kinds.
const QList<double> awkwardOperands { 0.0, -0.0, 1.0, -1.0, 10.0, 1000.0, 0.001, 1e-310, 1e306,
    1e307, -1e307, DBL_MAX, -DBL_MAX, infinity, -infinity, std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::signaling_NaN() };

// Exponents of ten: whole and fractional, ones that overflow and underflow, and the
// infinities and NaNs.
const QList<double> awkwardExponents { 0.0, -0.0, 1.0, -1.0, 0.5, 9.0, 308.0, 308.3, 309.0, 400.0,
    -320.0, -400.0, DBL_MAX, -DBL_MAX, infinity, -infinity,
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::signaling_NaN() };

// A row's operand as the tests write it: the C libraries print NaNs and
// infinities each their own way, and do not tell the two NaNs apart.
QByteArray nameOf(double value)
{
    if (std::isnan(value))
        return kirvalo::isSignallingNaN(value) ? "sNaN" : "qNaN";
    return QByteArray::number(value, 'g', 17);
}

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(std::optional<FaultKind>)

class TestCheckedArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void faultsAreTheFlags_data();
    void faultsAreTheFlags();
    void firstFaultOfAStretch_data();
    void firstFaultOfAStretch();
};

void TestCheckedArithmetic::faultsAreTheFlags_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");

    const auto addPairs = [](Operation operation, const char *sign, const QList<double> &lefts,
                              const QList<double> &rights) {
        for (double left : lefts) {
            for (double right : rights) {
                QTest::addRow("%s %s %s", nameOf(left).constData(), sign, nameOf(right).constData())
                    << operation << left << right;
            }
        }
    };
    addPairs(Operation::Multiply, "*", awkwardOperands, awkwardOperands);
    addPairs(Operation::Add, "+", awkwardOperands, awkwardOperands);
    addPairs(Operation::Divide, "/", awkwardOperands, awkwardOperands);
    addPairs(Operation::Power, "^", { 10.0 }, awkwardExponents);
}

void TestCheckedArithmetic::faultsAreTheFlags()
{
#ifdef KIRVALO_HAS_FLOATING_POINT_FLAGS
    QFETCH(Operation, operation);
    QFETCH(double, left);
    QFETCH(double, right);
#ifdef _WIN32
    // MinGW-w64's pow hands a NaN exponent back without arithmetic, so a
    // signalling one raises no flag there; IEEE 754 has it raise invalid, as
    // glibc's pow does and the checked arithmetic does everywhere.
    if (operation == Operation::Power && kirvalo::isSignallingNaN(right))
        QSKIP("MinGW-w64's pow raises no flag for a signalling NaN exponent");
#endif

    // The plain operation is made on volatiles, so that the compiler neither folds
    // it nor moves it across the calls that clear and read the flags.
    const volatile double plainLeft = left;
    const volatile double plainRight = right;
    CheckedArithmetic checked;
    double checkedResult = 0;
    constexpr int faultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double plainResult = 0;
    switch (operation) {
    case Operation::Multiply:
        plainResult = plainLeft * plainRight;
        break;
    case Operation::Add:
        plainResult = plainLeft + plainRight;
        break;
    case Operation::Divide:
        plainResult = plainLeft / plainRight;
        break;
    case Operation::Power:
        plainResult = std::pow(plainLeft, plainRight);
        break;
    }
    const int raised = std::fetestexcept(faultFlags);
    switch (operation) {
    case Operation::Multiply:
        checkedResult = checked.multiply(left, right);
        break;
    case Operation::Add:
        checkedResult = checked.add(left, right);
        break;
    case Operation::Divide:
        checkedResult = checked.divide(left, right);
        break;
    case Operation::Power:
        checkedResult = checked.power(left, right);
        break;
    }
    std::feclearexcept(FE_ALL_EXCEPT);

    std::optional<FaultKind> flagged;
    if (raised & FE_INVALID)
        flagged = FaultKind::InvalidOperation;
    else if (raised & FE_DIVBYZERO)
        flagged = FaultKind::DivisionByZero;
    else if (raised & FE_OVERFLOW)
        flagged = FaultKind::Overflow;
    QCOMPARE(checked.fault(), flagged);
    COMPARE_EXACT(checkedResult, static_cast<double>(plainResult));
#else
    QSKIP("This platform has no floating-point status flags to compare with");
#endif
}

void TestCheckedArithmetic::firstFaultOfAStretch_data()
{
    QTest::addColumn<double>("dividend");
    QTest::addColumn<std::optional<FaultKind>>("fault");

    // 1e308 * 10 overflows, then dividend / 0 and 0 * infinity follow.
    QTest::newRow("overflow, then a division by zero")
        << 1.0 << std::optional(FaultKind::DivisionByZero);
    QTest::newRow("overflow, then an invalid division")
        << 0.0 << std::optional(FaultKind::InvalidOperation);
    QTest::newRow("overflow alone") << infinity << std::optional(FaultKind::Overflow);
}

void TestCheckedArithmetic::firstFaultOfAStretch()
{
    QFETCH(double, dividend);
    QFETCH(std::optional<FaultKind>, fault);

    CheckedArithmetic stretch;
    stretch.multiply(1e308, 10.0);
    stretch.divide(dividend, 0.0);
    QCOMPARE(stretch.fault(), fault);
}

QTEST_GUILESS_MAIN(TestCheckedArithmetic)
#include "tst_checked_arithmetic.moc"
