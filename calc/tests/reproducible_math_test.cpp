// SPDX-License-Identifier: MIT
// The reproducible functions against a reference of 113 bits (GCC's
// quadmath), rounded once to double: they must be correctly rounded, on
// inputs drawn across their domains and the program's own.
#include "reproducible_math.h"

#include <gtest/gtest.h>

#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>

namespace {

struct Domain {
    const char *name;
    double low;
    double high;
    bool logarithmic;  // drawn evenly in the exponent, else evenly in value
};

class Inputs {
public:
    explicit Inputs(Domain domain) : domain(domain) {}
    double next()
    {
        const double unit = std::uniform_real_distribution<double>(0, 1)(engine);
        if (!domain.logarithmic)
            return domain.low + unit * (domain.high - domain.low);
        return std::exp(std::log(domain.low) + unit * (std::log(domain.high) - std::log(domain.low)));
    }

private:
    Domain domain;
    std::mt19937_64 engine{20261211};
};

// How many of `count` inputs from each domain give another double than the
// reference correctly rounded.
int wrongly_rounded(const std::function<double(double)> &function, const std::function<__float128(__float128)> &reference,
                    std::initializer_list<Domain> domains, int count)
{
    int wrong = 0;
    for (const Domain &domain : domains) {
        Inputs inputs(domain);
        for (int i = 0; i < count; ++i) {
            const double x = inputs.next();
            const double expected = static_cast<double>(reference(x));
            const double got = function(x);
            if (std::memcmp(&got, &expected, sizeof got) != 0) {
                if (wrong++ < 5)
                    ADD_FAILURE() << domain.name << ": " << std::hexfloat << x << " gives " << got << ", not "
                                  << expected;
            }
        }
    }
    return wrong;
}

constexpr int count = 100000;

TEST(ReproducibleMath, LogIsCorrectlyRounded)
{
    EXPECT_EQ(wrongly_rounded(reproducible::log, [](__float128 x) { return logq(x); },
                              {{"ripple factors", 1e-6, 1, false},
                               {"near 1", 0.999, 1.001, false},
                               {"the double range", 1e-300, 1e300, true}},
                              count),
              0);
    EXPECT_EQ(reproducible::log(1), 0);
}

TEST(ReproducibleMath, AtanIsCorrectlyRounded)
{
    EXPECT_EQ(wrongly_rounded(reproducible::atan, [](__float128 x) { return atanq(x); },
                              {{"k / s of ripples", 0, 100, false},
                               {"around 1", 0.5, 2, false},
                               {"negative", -1e3, 0, false},
                               {"large", 1, 1e300, true}},
                              count),
              0);
}

TEST(ReproducibleMath, SinIsCorrectlyRounded)
{
    EXPECT_EQ(wrongly_rounded(reproducible::sin, [](__float128 x) { return sinq(x); },
                              {{"the diagram's angles", 0, 3.2, false},
                               {"negative", -4, 0, false},
                               {"many turns", 1, 1e5, true}},
                              count),
              0);
}

TEST(ReproducibleMath, PowIsCorrectlyRounded)
{
    const double base = 2.718282;
    EXPECT_EQ(wrongly_rounded([&](double y) { return reproducible::pow(base, y); },
                              [&](__float128 y) { return powq(base, y); },
                              {{"the discharge's exponents", -6, 0, false},
                               {"down to underflow", -700, -6, false},
                               {"up to overflow", 0, 700, false}},
                              count),
              0);
    // Other bases, the logarithm kept for the last one.
    EXPECT_EQ(reproducible::pow(2, 10), 1024);
    EXPECT_EQ(reproducible::pow(0.5, -3), 8);
    EXPECT_EQ(reproducible::pow(base, 0), 1);
    EXPECT_EQ(reproducible::pow(base, -800), 0);
    EXPECT_TRUE(std::isinf(reproducible::pow(base, 800)));
}

} // namespace
