/*
 * Checks decimalForm, which writes a double as plain decimal text. The text has no exponent and no
 * digit grouping, uses a point as the separator, and keeps at most 15 significant digits, rounded
 * half to even. Trailing zeros are dropped, negative zero becomes 0, and infinities and NaNs give
 * an empty string. A second test confirms the run uses the locale it asked for, so text rows
 * passing in a decimal-comma run show the output does not follow the C library's locale.
 */
#include "logic/decimal_form.h"

#include <QTest>
#include <clocale>
#include <limits>

class TestDecimalForm : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void runsInTheLocaleAsked();
};

void TestDecimalForm::text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "0";
    // The sign of negative zero is dropped.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole, no point") << 10000.0 << "10000";
    QTest::newRow("whole, no grouping") << 999000000000.0 << "999000000000";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("negative whole") << -1.0 << "-1";
    QTest::newRow("negative whole with zeros") << -470.0 << "-470";
    QTest::newRow("one decimal") << 4.7 << "4.7";
    QTest::newRow("hundredth") << 0.01 << "0.01";
    QTest::newRow("five decimals") << 0.00001 << "0.00001";
    QTest::newRow("small, two digits") << 0.0047 << "0.0047";
    QTest::newRow("smaller, two digits") << 0.0000047 << "0.0000047";
    QTest::newRow("ten to the minus seven, no exponent") << 0.0000001 << "0.0000001";
    QTest::newRow("negative fraction") << -0.5 << "-0.5";
    QTest::newRow("tiny negative, no exponent") << -2.5e-10 << "-0.00000000025";
    QTest::newRow("0.1 + 0.2 shows 0.3") << 0.30000000000000004 << "0.3";
    QTest::newRow("one bit under 0.000009") << 8.999999999999999e-06 << "0.000009";
    QTest::newRow("one bit over 0.0000001") << 1.0000000000000001e-07 << "0.0000001";
    QTest::newRow("fifteen digits kept") << 123456789012345.0 << "123456789012345";
    QTest::newRow("fifteen decimals kept") << 0.123456789012345 << "0.123456789012345";
    // 123456789012345678 keeps the digits 123456789012345; the next digit, 6, rounds that up to
    // 123456789012346, and the remaining digits become zeros.
    QTest::newRow("eighteen digits round to fifteen")
        << 123456789012345678.0 << "123456789012346000";
    QTest::newRow("rounding carries into a new digit") << 999999999999999.9 << "1000000000000000";
    // 100000000000000.5 lies exactly halfway between two 15-digit results, and the even one,
    // ending in 0, wins; 100000000000001.5 goes up to ...002 by the same rule.
    QTest::newRow("exact half rounds to even, down") << 100000000000000.5 << "100000000000000";
    QTest::newRow("exact half rounds to even, up") << 100000000000001.5 << "100000000000002";
    QTest::newRow("1e-20 written out") << 1e-20 << "0.00000000000000000001";
    QTest::newRow("1e21 written out") << 1e21 << "1000000000000000000000";
    // About 4.94e-324: 323 zeros follow the point before the 15 kept digits.
    QTest::newRow("smallest denormal written out")
        << std::numeric_limits<double>::denorm_min()
        << QStringLiteral("0.") + QString(323, u'0') + QStringLiteral("494065645841247");
    // About 1.8e308: the 15 kept digits followed by 294 zeros make up all 309 integer digits.
    QTest::newRow("largest double written out")
        << std::numeric_limits<double>::max()
        << QStringLiteral("179769313486232") + QString(294, u'0');
    QTest::newRow("plus infinity has none") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("minus infinity has none") << -std::numeric_limits<double>::infinity() << "";
    QTest::newRow("NaN has none") << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("negative NaN has none") << -std::numeric_limits<double>::quiet_NaN() << "";
}

void TestDecimalForm::text()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(kirvalo::decimalForm(value)), text);
}

// Qt sets the C library's locale from the environment as it starts. The run in a
// French locale proves something only if its decimal point is then a comma.
void TestDecimalForm::runsInTheLocaleAsked()
{
    // The variable is set by the run meant to be in a decimal-comma locale; every other run skips
    // this test.
    if (qEnvironmentVariableIsEmpty("KIRVALO_EXPECT_DECIMAL_COMMA"))
        QSKIP("This run is in the locale the machine gives");
    QCOMPARE(std::localeconv()->decimal_point, ",");
}

QTEST_GUILESS_MAIN(TestDecimalForm)
#include "tst_decimal_form.moc"
