// SPDX-License-Identifier: MIT
// The reproducible functions against MPFR, whose results at 53 bits are the
// correctly rounded doubles. On inputs drawn across the program's own
// domains, and for sine next to multiples of pi/2, each result must be the
// correctly rounded one; on other hard cases (logarithms next to 1, atan
// where it turns, many bases of pow) faithful at least: one of the two
// doubles around the exact value.
#include "reproducible_math.h"

#include <gtest/gtest.h>

#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

using Mpfr_function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The exact value rounded to nearest, and the two doubles around it (the
// same three where it is a double). Every result here lies in the normal
// range of doubles.
struct Reference {
    double nearest;
    double below;
    double above;
};

// `evaluate` sets its output to the exact value rounded as asked.
template <class Evaluate> Reference rounded_three_ways(Evaluate evaluate)
{
    mpfr_t out;
    mpfr_init2(out, 53);
    const auto rounded = [&](mpfr_rnd_t rounding) {
        evaluate(out, rounding);
        return mpfr_get_d(out, rounding);
    };
    const Reference result{rounded(MPFR_RNDN), rounded(MPFR_RNDD), rounded(MPFR_RNDU)};
    mpfr_clear(out);
    return result;
}

Reference reference(Mpfr_function function, double x)
{
    mpfr_t in;
    mpfr_init2(in, 53);
    mpfr_set_d(in, x, MPFR_RNDN);
    const Reference result = rounded_three_ways([&](mpfr_ptr out, mpfr_rnd_t rounding) { function(out, in, rounding); });
    mpfr_clear(in);
    return result;
}

Reference pow_reference(double x, double y)
{
    mpfr_t base, exponent;
    mpfr_inits2(53, base, exponent, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(base, x, MPFR_RNDN);
    mpfr_set_d(exponent, y, MPFR_RNDN);
    const Reference result =
        rounded_three_ways([&](mpfr_ptr out, mpfr_rnd_t rounding) { mpfr_pow(out, base, exponent, rounding); });
    mpfr_clears(base, exponent, static_cast<mpfr_ptr>(nullptr));
    return result;
}

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Faithful: one of the two doubles around the exact value, so less than an
// ulp from it; the value itself where it is a double.
bool faithful(double got, const Reference &expected)
{
    return same(got, expected.below) || same(got, expected.above);
}

struct Tally {
    int inputs = 0;
    int unfaithful = 0;
    int misrounded = 0;
};

template <class Function, class Expected> Tally tally(const std::vector<double> &inputs, Function function, Expected expected)
{
    Tally tally;
    for (const double x : inputs) {
        const Reference exact = expected(x);
        const double got = function(x);
        ++tally.inputs;
        if (!same(got, exact.nearest))
            ++tally.misrounded;
        if (!faithful(got, exact) && tally.unfaithful++ < 5)
            ADD_FAILURE() << std::hexfloat << x << " gives " << got << ", MPFR " << exact.nearest;
    }
    return tally;
}

// `count` inputs evenly in value, or in the exponent, between low and high.
std::vector<double> drawn(double low, double high, bool logarithmic, int count = 50000)
{
    std::mt19937_64 engine(20261212);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> inputs;
    for (int i = 0; i < count; ++i) {
        const double u = unit(engine);
        inputs.push_back(logarithmic ? std::exp(std::log(low) + u * (std::log(high) - std::log(low)))
                                     : low + u * (high - low));
    }
    return inputs;
}

// The doubles within `ulps` of each of the given values.
std::vector<double> around(const std::vector<double> &centres, int ulps)
{
    std::vector<double> inputs;
    for (double centre : centres) {
        double below = centre, above = centre;
        inputs.push_back(centre);
        for (int i = 0; i < ulps; ++i) {
            below = std::nextafter(below, -INFINITY);
            above = std::nextafter(above, INFINITY);
            inputs.push_back(below);
            inputs.push_back(above);
        }
    }
    return inputs;
}

const auto log_exactly = [](double x) { return reference(mpfr_log, x); };
const auto atan_exactly = [](double x) { return reference(mpfr_atan, x); };
const auto sin_exactly = [](double x) { return reference(mpfr_sin, x); };

TEST(ReproducibleMath, LogIsCorrectlyRoundedOnTheProgramsInputsAndFaithfulNearOne)
{
    for (const auto &inputs : {drawn(1e-6, 1, false), drawn(1e-300, 1e300, true)})
        EXPECT_EQ(tally(inputs, reproducible::log, log_exactly).misrounded, 0);
    // Next to 1 the logarithm cancels; and at powers of two.
    const Tally hard = tally(around({1, 0.5, 2, 0x1p-1000, 0x1p1000}, 2000), reproducible::log, log_exactly);
    EXPECT_EQ(hard.unfaithful, 0);
    EXPECT_EQ(reproducible::log(1), 0);
}

// The number of inputs on which `function` is more than two ulps from the
// exact value.
template <class Function, class Expected>
int beyond_two_ulps(const std::vector<double> &inputs, Function function, Expected expected)
{
    int count = 0;
    for (const double x : inputs) {
        const double exact = expected(x).nearest;
        const double ulp = std::nextafter(std::abs(exact), INFINITY) - std::abs(exact);
        const double got = function(x);
        if (!(std::abs(got - exact) <= 2 * ulp) && count++ < 5)
            ADD_FAILURE() << std::hexfloat << x << " gives " << got << ", MPFR " << exact;
    }
    return count;
}

TEST(ReproducibleMath, QuickLogAndExpAreWithinTwoUlps)
{
    for (const auto &inputs : {drawn(1e-300, 1e300, true), around({1, 0.5, 2}, 2000)})
        EXPECT_EQ(beyond_two_ulps(inputs, reproducible::quick_log, log_exactly), 0);
    EXPECT_EQ(reproducible::quick_log(1), 0);
    const auto exp_exactly = [](double x) { return reference(mpfr_exp, x); };
    // Where the table's reduction turns (half a step of ln 2 / 128 from a
    // table entry) and where the result leaves the normal range.
    const double step = std::log(2.0) / 128;
    for (const auto &inputs : {drawn(-700, 700, false), drawn(-1, 1, false), drawn(-708, -705, false),
                               drawn(705, 709.78, false), around({0, 0.5 * step, 100.5 * step, -0.5 * step}, 2000)})
        EXPECT_EQ(beyond_two_ulps(inputs, reproducible::quick_exp, exp_exactly), 0);
    EXPECT_EQ(reproducible::quick_exp(0), 1);
}

TEST(ReproducibleMath, AtanIsCorrectlyRoundedOnTheProgramsInputsAndFaithfulWhereItTurns)
{
    // k / s of the ripples a user types, and both sides of 1.
    for (const auto &inputs : {drawn(0, 100, false), drawn(0.5, 2, false), drawn(-1e3, 0, false)})
        EXPECT_EQ(tally(inputs, reproducible::atan, atan_exactly).misrounded, 0);
    // And where the argument's nearest eighth changes, at odd sixteenths.
    const Tally hard = tally(around({1, -1, 0x1p-30, 0x1p30, 1e300, 0.1, 0.0625, 0.1875, 0.4375, 0.6875, 0.9375, 16.0 / 15},
                                    2000),
                             reproducible::atan, atan_exactly);
    EXPECT_EQ(hard.unfaithful, 0);
}

TEST(ReproducibleMath, SinIsCorrectlyRoundedOnTheDiagramsAnglesAndNextToMultiplesOfHalfPi)
{
    // The diagram's own angles, a, 2a, ... added up one step at a time.
    std::vector<double> angles;
    double angle = 0;
    for (int step = 0; step < 202; ++step)
        angles.push_back(angle += 3.1416 / 200);
    EXPECT_EQ(tally(angles, reproducible::sin, sin_exactly).misrounded, 0);
    EXPECT_EQ(tally(drawn(0, 3.2, false), reproducible::sin, sin_exactly).misrounded, 0);
    EXPECT_EQ(tally(drawn(-4, 0, false), reproducible::sin, sin_exactly).misrounded, 0);

    // Where x cancels against k pi/2 in its leading bits: the doubles
    // within 2 ulps of k pi/2, for k spread over the whole domain (k pi/2
    // below 2^20). Arguments reduced to double-double precision of x, not
    // of the remainder, misround here, or worse.
    std::vector<double> multiples;
    mpfr_t half_pi, multiple;
    mpfr_inits2(300, half_pi, multiple, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(half_pi, MPFR_RNDN);
    mpfr_div_2ui(half_pi, half_pi, 1, MPFR_RNDN);
    for (long k = 1; k * 1.5707963267948966 < 0x1p20; k += 37) {
        mpfr_mul_si(multiple, half_pi, k, MPFR_RNDN);
        multiples.push_back(mpfr_get_d(multiple, MPFR_RNDN));
    }
    mpfr_clears(half_pi, multiple, static_cast<mpfr_ptr>(nullptr));
    const Tally hard = tally(around(multiples, 2), reproducible::sin, sin_exactly);
    EXPECT_GT(hard.inputs, 90000);
    EXPECT_EQ(hard.misrounded, 0);
}

TEST(ReproducibleMath, PowIsCorrectlyRoundedOnTheDischargesPowersAndFaithfulForOtherBases)
{
    // The discharge raises 2.718282 to -t / (R C).
    const double discharge_base = 2.718282;
    for (const auto &exponents : {drawn(-6, 0, false), drawn(-700, -6, false), drawn(0, 700, false)})
        EXPECT_EQ(tally(exponents, [&](double y) { return reproducible::pow(discharge_base, y); },
                        [&](double y) { return pow_reference(discharge_base, y); })
                      .misrounded,
                  0);
    // Bases either side of 1 and far from it; the logarithm of the last
    // base is kept, so each base is taken with many exponents in a row.
    for (const double base : {0.5, 0.999999, 1.000001, 3.0, 10.0, 1e-10, 1e10, 123.456}) {
        const Tally other = tally(drawn(-30, 30, false, 5000), [&](double y) { return reproducible::pow(base, y); },
                                  [&](double y) { return pow_reference(base, y); });
        EXPECT_EQ(other.unfaithful, 0) << "base " << base;
    }
    EXPECT_EQ(reproducible::pow(2, 10), 1024);
    EXPECT_EQ(reproducible::pow(0.5, -3), 8);
    EXPECT_EQ(reproducible::pow(discharge_base, 0), 1);
    EXPECT_EQ(reproducible::pow(discharge_base, -800), 0);
    EXPECT_TRUE(std::isinf(reproducible::pow(discharge_base, 800)));
}

} // namespace
