#include "logic/decimal_form.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "decimal_form.cpp must see infinities and NaN: do not build it with -ffast-math"
#endif

namespace kirvalo {

namespace {

constexpr int significantDigits = 15;

} // namespace

std::string decimalForm(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";

    // "d.ddddddddddddddde±x": one digit, the point, 14 digits, the exponent. The C
    // library rounds the exact binary value to nearest, ties to even. It writes the
    // point as the C locale says (a comma in a French one, since Qt sets that locale
    // from the desktop), so the mantissa is read back by its digits alone: digits and
    // the 'e' are the same in every locale.
    std::array<char, 64> buffer {};
    const int length
        = std::snprintf(buffer.data(), buffer.size(), "%.*e", significantDigits - 1, value);
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return {}; // cannot happen: the buffer fits any double at this precision
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(length));

    const bool negative = scientific.front() == '-';
    const std::size_t exponentMark = scientific.find('e');

    std::string digits;
    for (char c : scientific.substr(0, exponentMark)) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    int exponent = 0;
    std::string_view exponentText = scientific.substr(exponentMark + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // The value is 0.<digits> times ten to the power integerDigits.
    const long integerDigits = static_cast<long>(exponent) + 1;
    const long digitCount = static_cast<long>(digits.size());

    std::string text;
    if (negative)
        text += '-';
    if (integerDigits <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-integerDigits), '0');
        text += digits;
    } else if (integerDigits >= digitCount) {
        text += digits;
        text.append(static_cast<std::size_t>(integerDigits - digitCount), '0');
    } else {
        text.append(digits, 0, static_cast<std::size_t>(integerDigits));
        text += '.';
        text.append(digits, static_cast<std::size_t>(integerDigits));
    }
    return text;
}

} // namespace kirvalo
