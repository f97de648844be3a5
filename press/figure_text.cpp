// SPDX-License-Identifier: MIT
#include "figure_text.h"

#include "number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <charconv>

namespace {

// A positive decimal, 0.d1 d2 d3 ... times ten to `exponent`, d1 not 0.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The shortest decimal that reads back as `magnitude` (finite, above zero),
// from fmt's shortest text of it: "8.2", "0.0999", "1e-300", "1.5e+20".
Decimal shortest_decimal(double magnitude)
{
    const std::string text = fmt::format("{}", magnitude);
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    int exponent = 0;
    if (e != std::string::npos)
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    const std::size_t point = mantissa.find('.');
    std::string digits = mantissa;
    if (point != std::string::npos) {
        digits.erase(point, 1);
        exponent += static_cast<int>(point);
    } else {
        exponent += static_cast<int>(mantissa.size());
    }
    const std::size_t first = digits.find_first_not_of('0');
    exponent -= static_cast<int>(first);
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

// `decimal` cut to `kept` digits (at least one), one unit of the last added
// where `away_from_zero` or, to the nearest, where the rest is a half or more.
Decimal cut(Decimal decimal, int kept, Rounding rounding, bool away_from_zero)
{
    const bool rest = static_cast<int>(decimal.digits.size()) > kept;
    const bool add = rounding == Rounding::nearest ? rest && decimal.digits[kept] >= '5'
                                                   : rest && away_from_zero;
    decimal.digits.resize(kept, '0');
    if (!add)
        return decimal;
    for (int at = kept - 1; at >= 0; --at) {
        if (decimal.digits[at] < '9') {
            ++decimal.digits[at];
            return decimal;
        }
        decimal.digits[at] = '0';
    }
    // 9.995 to 10.0: a digit more before the point.
    return {"1", decimal.exponent + 1};
}

// The decimals written: two for a figure from 1 to 10, three digits in all.
int decimals_for(int exponent) { return std::max(0, 3 - exponent); }

} // namespace

std::string three_digits(double value, Rounding rounding)
{
    if (!(std::isfinite(value) && value != 0))
        return fmt::format("{:.2f}", value);
    const bool negative = value < 0;
    const bool away_from_zero = (rounding == Rounding::up) != negative;
    Decimal decimal = shortest_decimal(std::abs(value));
    decimal = cut(decimal, std::max(1, decimal.exponent + decimals_for(decimal.exponent)), rounding, away_from_zero);
    // A figure that rounded into the next decade keeps three digits.
    const int decimals = decimals_for(decimal.exponent);
    std::string digits = decimal.digits;
    digits.resize(static_cast<std::size_t>(std::max(0, decimal.exponent + decimals)), '0');
    std::string text;
    if (decimal.exponent <= 0)
        text = "0." + std::string(static_cast<std::size_t>(-decimal.exponent), '0') + digits;
    else
        text = digits.substr(0, decimal.exponent) + (decimals > 0 ? "." + digits.substr(decimal.exponent) : "");
    return (negative ? "-" : "") + text;
}

double three_digits_value(double value, Rounding rounding)
{
    return read_number(three_digits(value, rounding), ".");
}
