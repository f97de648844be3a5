// SPDX-License-Identifier: MIT
// The finder every search of the supply goes through: it lands within its
// tolerance of the root, by Newton's steps where they stay between the
// ends, by the ends where they do not or where the function has no slope,
// and says which search did not settle.
#include "root_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using supply::find_root;
using supply::Root;
using supply::Root_point;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Case {
    const char *name;
    double (*value)(double);
    double (*slope)(double);  // nullptr: the function gives none
    double low, high, start, root, most_step;
};

double cube_falls(double x) { return 8 - x * x * x; }
double cube_slope(double x) { return -3 * x * x; }
// Newton's method from far out overshoots an arctangent ever further.
double arctangent_falls(double x) { return std::atan(3 - x); }
double arctangent_slope(double x) { return -1 / (1 + (3 - x) * (3 - x)); }
double exponential_falls(double x) { return 1 - std::exp(x - 0.3); }
double exponential_slope(double x) { return -std::exp(x - 0.3); }

TEST(RootFinder, SettlesWithinItsToleranceOfTheRoot)
{
    const Case cases[] = {
        {"Newton's steps from either side", cube_falls, cube_slope, 0, 10, 9, 2, 1e300},
        {"Newton's steps, limited, from an open end", cube_falls, cube_slope, -1e300 * 1e300, 1e300 * 1e300, 40, 2, 4},
        {"an overshoot kept between the ends", arctangent_falls, arctangent_slope, -100, 100, 30, 3, 1e300},
        {"the secant where there is no slope", exponential_falls, nullptr, -1, 2, 1.5, 0.3, 1e300},
        {"the middle where an end is not known", exponential_falls, nullptr, -1, 2, 1.9, 0.3, 1e300},
    };
    constexpr double tolerance = 1e-9;
    for (const Case &c : cases) {
        const Root root = find_root({.name = c.name, .low = c.low, .high = c.high, .tolerance = tolerance,
                                     .most_step = c.most_step},
                                    c.start, [&](double x) {
                                        return Root_point{c.value(x), c.slope ? c.slope(x) : nan};
                                    });
        // Newton's step from where it stands, or the ends, within the tolerance.
        EXPECT_NEAR(root.at + root.step, c.root, 2 * tolerance) << c.name;
        EXPECT_LE(root.steps, 60) << c.name;
    }
}

// Far fewer steps than halving the bracket would take: Newton's converge
// quadratically, the Illinois secant's superlinearly.
TEST(RootFinder, ConvergesFasterThanHalving)
{
    const auto steps = [](bool with_slope) {
        return find_root({.name = "e", .low = -1, .high = 2, .tolerance = 1e-12}, 1.9, [&](double x) {
                   return Root_point{exponential_falls(x), with_slope ? exponential_slope(x) : nan};
               }).steps;
    };
    // Halving a bracket of 3 to 1e-12 takes 42 steps.
    EXPECT_LE(steps(true), 8);
    EXPECT_LE(steps(false), 16);
}

// A point the function cannot value (a capacitance the load drains) lies
// below the root: the search steps out from it, then closes in.
TEST(RootFinder, TakesAPointWithoutAValueAsBelowTheRoot)
{
    int unvalued = 0;
    const Root root = find_root({.name = "drained", .tolerance = 1e-10, .most_step = std::log(2.0)}, std::log(0.01),
                                [&](double x) {
                                    if (x < std::log(1.0)) {
                                        ++unvalued;
                                        return Root_point{nan};
                                    }
                                    return Root_point{std::log(3.0) - x, -1};
                                });
    EXPECT_NEAR(root.at + root.step, std::log(3.0), 1e-10);
    EXPECT_EQ(unvalued, 7);  // 0.01 doubled to 0.64, then past 1
}

TEST(RootFinder, NamesTheSearchThatDoesNotSettle)
{
    try {
        find_root({.name = "a search that never ends", .most_step = 1}, 0, [](double) { return Root_point{1, nan}; });
        FAIL() << "it settled";
    } catch (const supply::Not_settled &unsettled) {
        EXPECT_STREQ(unsettled.search(), "a search that never ends");
        EXPECT_NE(std::strstr(unsettled.what(), "100 steps"), nullptr) << unsettled.what();
    }
}

} // namespace
