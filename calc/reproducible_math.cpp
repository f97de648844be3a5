// SPDX-License-Identifier: MIT
#include "reproducible_math.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// Every step must round to double, as the error-free transformations assume:
// no wider intermediate (x87), and no multiply-add fused behind our back
// (the build passes -ffp-contract=off).
static_assert(FLT_EVAL_METHOD == 0, "double-double arithmetic needs every operation rounded to double");
static_assert(std::numeric_limits<double>::is_iec559);

// A double-double is the unevaluated sum hi + lo with |lo| at most half an
// ulp of hi. The error-free transformations below are exact in IEEE-754
// arithmetic as long as the compiler neither fuses nor reorders them: the
// build turns contraction off, and no fast-math is used.
namespace {

struct Double_double {
    double hi = 0;
    double lo = 0;
};

// a + b exactly, as a double-double.
Double_double two_sum(double a, double b)
{
    const double sum = a + b;
    const double b_part = sum - a;
    return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// a + b exactly, for |a| >= |b|.
Double_double quick_two_sum(double a, double b)
{
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// a into two halves of 26 bits each (Veltkamp), so that products of halves
// are exact.
Double_double split(double a)
{
    const double scaled = 134217729.0 * a;  // 2^27 + 1
    const double high = scaled - (scaled - a);
    return {high, a - high};
}

// a * b exactly (Dekker), without a fused multiply-add.
Double_double two_product(double a, double b)
{
    const double product = a * b;
    const Double_double x = split(a);
    const Double_double y = split(b);
    return {product, ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Double_double operator+(Double_double a, Double_double b)
{
    Double_double sum = two_sum(a.hi, b.hi);
    const Double_double low = two_sum(a.lo, b.lo);
    sum.lo += low.hi;
    sum = quick_two_sum(sum.hi, sum.lo);
    sum.lo += low.lo;
    return quick_two_sum(sum.hi, sum.lo);
}

Double_double operator-(Double_double a) { return {-a.hi, -a.lo}; }
Double_double operator-(Double_double a, Double_double b) { return a + -b; }

Double_double operator*(Double_double a, Double_double b)
{
    Double_double product = two_product(a.hi, b.hi);
    product.lo += a.hi * b.lo + a.lo * b.hi;
    return quick_two_sum(product.hi, product.lo);
}

Double_double operator/(Double_double a, Double_double b)
{
    const double first = a.hi / b.hi;
    Double_double rest = a - b * Double_double{first};
    const double second = rest.hi / b.hi;
    rest = rest - b * Double_double{second};
    const double third = rest.hi / b.hi;
    return quick_two_sum(first, second) + Double_double{third};
}

Double_double scaled(Double_double a, int exponent)
{
    return {std::ldexp(a.hi, exponent), std::ldexp(a.lo, exponent)};
}

// Constants to about 160 bits, as three doubles whose sum they are.
constexpr double half_pi[] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, -0x1.f1976b7ed8fbcp-110};
constexpr double ln2[] = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56, 0x1.7b57a079a1934p-111};

// k times a three-part constant, to double-double precision.
Double_double multiple(double k, const double (&constant)[3])
{
    return (two_product(k, constant[0]) + two_product(k, constant[1])) + Double_double{k * constant[2]};
}

// The coefficients of a series, made once: term(i) for i < count.
template <std::size_t count, class Term> std::array<Double_double, count> coefficients(Term term)
{
    std::array<Double_double, count> table;
    for (std::size_t i = 0; i < count; ++i)
        table[i] = term(static_cast<double>(i));
    return table;
}

// sum of coefficient[i] * z^i, by Horner's rule.
template <std::size_t count> Double_double series(const std::array<Double_double, count> &coefficient, Double_double z)
{
    Double_double sum = coefficient[count - 1];
    for (std::size_t i = count - 1; i-- > 0;)
        sum = sum * z + coefficient[i];
    return sum;
}

// atan t = t sum (-t^2)^i / (2i + 1), for |t| <= 1/8: 18 terms reach 2^-108.
Double_double atan_near_zero(Double_double t)
{
    static const auto alternating = coefficients<18>([](double i) {
        return Double_double{std::fmod(i, 2) == 0 ? 1.0 : -1.0} / Double_double{2 * i + 1};
    });
    return t * series(alternating, t * t);
}

// atan(i / 8) for i from 0 to 8, each from the one before:
// atan(i/8) = atan((i-1)/8) + atan(t), t = (1/8) / (1 + i (i-1) / 64).
Double_double atan_of_eighth(std::size_t i)
{
    static const auto table = [] {
        std::array<Double_double, 9> angles{};
        for (std::size_t n = 1; n < angles.size(); ++n) {
            const double product = static_cast<double>(n * (n - 1));  // exact
            const Double_double t = Double_double{8} / (Double_double{64} + Double_double{product});
            angles[n] = angles[n - 1] + atan_near_zero(t);
        }
        return angles;
    }();
    return table[i];
}

Double_double log_of(double x)
{
    int exponent = 0;
    double mantissa = std::frexp(x, &exponent);  // in [0.5, 1)
    if (mantissa < 0x1.6a09e667f3bcdp-1) {       // below sqrt(1/2): into [sqrt(1/2), sqrt(2))
        mantissa *= 2;
        --exponent;
    }
    // log m = 2 atanh s, s = (m - 1) / (m + 1), |s| <= 0.172; m - 1 is exact.
    // atanh s = s sum s^(2i) / (2i + 1): 24 terms reach 2^-120.
    static const auto odd_reciprocals =
        coefficients<24>([](double i) { return Double_double{1} / Double_double{2 * i + 1}; });
    const Double_double s = Double_double{mantissa - 1} / two_sum(mantissa, 1);
    const Double_double log_mantissa = Double_double{2} * s * series(odd_reciprocals, s * s);
    return multiple(exponent, ln2) + log_mantissa;
}

// exp z for z below about 709.78; 0 far below -745.
Double_double exp_of(Double_double z)
{
    if (z.hi < -746)
        return {};
    if (z.hi > 710)
        return {std::numeric_limits<double>::infinity(), 0};
    // z = k ln 2 + r, |r| <= ln 2 / 2; exp r = (1 + e)^1024 with e = expm1(r / 1024).
    const double k = std::nearbyint(z.hi / ln2[0]);
    const Double_double r = scaled(z - multiple(k, ln2), -10);
    static const auto inverse_factorials = coefficients<11>([](double i) {
        Double_double factorial{1};
        for (double n = 2; n <= i + 1; ++n)
            factorial = factorial * Double_double{n};
        return Double_double{1} / factorial;  // 1 / (i + 1)!
    });
    Double_double e = r * series(inverse_factorials, r);
    for (int squaring = 0; squaring < 10; ++squaring)
        e = Double_double{2} * e + e * e;  // (1 + e)^2 - 1
    const Double_double result = Double_double{1} + e;
    return scaled(result, static_cast<int>(k));
}

// sin r and cos r for |r| <= pi/4.
Double_double sin_near_zero(Double_double r)
{
    static const auto table = coefficients<16>([](double i) {
        Double_double factorial{1};
        for (double n = 2; n <= 2 * i + 1; ++n)
            factorial = factorial * Double_double{n};
        return Double_double{std::fmod(i, 2) == 0 ? 1.0 : -1.0} / factorial;  // (-1)^i / (2i + 1)!
    });
    return r * series(table, r * r);
}

Double_double cos_near_zero(Double_double r)
{
    static const auto table = coefficients<16>([](double i) {
        Double_double factorial{1};
        for (double n = 2; n <= 2 * i; ++n)
            factorial = factorial * Double_double{n};
        return Double_double{std::fmod(i, 2) == 0 ? 1.0 : -1.0} / factorial;  // (-1)^i / (2i)!
    });
    return series(table, r * r);
}

} // namespace

namespace reproducible {

double log(double x)
{
    return log_of(x).hi;
}

double atan(double x)
{
    if (x < 0)
        return -atan(-x);
    // Beyond 1, atan x = pi/2 - atan(1/x).
    const bool reciprocal = x > 1;
    const Double_double y = reciprocal ? Double_double{1} / Double_double{x} : Double_double{x};
    // atan y = atan c + atan t, t = (y - c) / (1 + y c), with c the nearest
    // eighth: |t| <= 1/16, where the series needs few terms.
    const double eighths = std::nearbyint(8 * y.hi);
    const Double_double c{eighths / 8};
    const Double_double t = (y - c) / (Double_double{1} + y * c);
    Double_double angle = atan_of_eighth(static_cast<std::size_t>(eighths)) + atan_near_zero(t);
    if (reciprocal)
        angle = multiple(1, half_pi) - angle;
    return angle.hi;
}

double sin(double x)
{
    // x = k pi/2 + r, |r| <= pi/4. Near a multiple of pi/2, x and k pi/2
    // cancel in their leading bits: they are taken apart exactly (two_sum
    // of x and the exact product k c0), so that r keeps double-double
    // precision relative to itself, not to x.
    const double k = std::nearbyint(x / half_pi[0]);
    const Double_double leading = two_product(k, half_pi[0]);
    const Double_double r = ((two_sum(x, -leading.hi) - Double_double{leading.lo}) - two_product(k, half_pi[1]))
                            - Double_double{k * half_pi[2]};
    const long quadrant = static_cast<long>(k) & 3;
    const Double_double value = quadrant % 2 == 0 ? sin_near_zero(r) : cos_near_zero(r);
    return quadrant < 2 ? value.hi : -value.hi;
}

double pow(double x, double y)
{
    return exp_of(log_of(x) * Double_double{y}).hi;
}

double quick_log(double x)
{
    // As log_of, in doubles: s^2 <= 0.0295, so eleven terms of the series
    // bring it below 2^-58.
    int exponent = 0;
    double mantissa = std::frexp(x, &exponent);
    if (mantissa < 0x1.6a09e667f3bcdp-1) {
        mantissa *= 2;
        --exponent;
    }
    static constexpr auto odd_reciprocals = [] {
        std::array<double, 12> terms{};
        for (std::size_t i = 0; i < terms.size(); ++i)
            terms[i] = 1 / (2.0 * i + 1);
        return terms;
    }();
    const double s = (mantissa - 1) / (mantissa + 1);
    const double s2 = s * s;
    double sum = 0;
    for (std::size_t i = odd_reciprocals.size() - 1; i >= 1; --i)
        sum = odd_reciprocals[i] + s2 * sum;
    const double k = exponent;
    return k * ln2[0] + (2 * s + (2 * s * s2 * sum + k * ln2[1]));
}

double quick_exp(double x)
{
    if (x != x)
        return x;  // not a number, as it came
    if (x < -708)
        return 0;
    if (x > 709.79)
        return std::numeric_limits<double>::infinity();
    // x = (m 128 + j) ln 2 / 128 + r, |r| <= ln 2 / 256, with ln 2 / 128 in
    // two parts of which the first times k = m 128 + j is exact; then
    // e^x = 2^m 2^(j/128) (1 + q), q = e^r - 1 from six terms of its series
    // (the seventh is below 2^-63), and 2^(j/128) from a table made once,
    // correctly rounded.
    constexpr int per_octave = 128;
    static const auto powers_of_two = [] {
        std::array<double, per_octave> table{};
        for (int j = 0; j < per_octave; ++j)
            table[j] = exp_of(multiple(j, ln2) * Double_double{1.0 / per_octave}).hi;
        return table;
    }();
    constexpr double ln2_high = 0x1.62e42feep-8;  // of ln 2 / 128
    constexpr double ln2_low = 0x1.a39ef35793c76p-40;
    // Adding 1.5 2^52 rounds to the nearest integer, in any build.
    constexpr double round_to_integer = 0x1.8p52;
    const double k = (x * (per_octave / ln2[0]) + round_to_integer) - round_to_integer;
    const double r = (x - k * ln2_high) - k * ln2_low;
    const double q = r + r * r * (0.5 + r * (1.0 / 6 + r * (1.0 / 24 + r * (1.0 / 120 + r * (1.0 / 720)))));
    const int exponent = static_cast<int>(k);
    const int j = exponent & (per_octave - 1);
    const int octave = (exponent - j) / per_octave;
    const double mantissa = powers_of_two[j] + powers_of_two[j] * q;
    if (octave < -1021 || octave > 1023)
        return std::ldexp(mantissa, octave);
    // 2^octave, built from its bits: a normal double.
    const std::uint64_t bits = static_cast<std::uint64_t>(octave + 1023) << 52;
    double scale = 0;
    std::memcpy(&scale, &bits, sizeof scale);
    return mantissa * scale;
}

} // namespace reproducible
