// SPDX-License-Identifier: MIT
// What is sold: the series the parts round to, and what each takes of any
// double.
#include "catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(Catalogue, RoundsUpToTheE12SeriesAndTheStandardRatedVoltages)
{
    const struct {
        double value, e12;
    } capacitances[] = {{8467e-6, 10000e-6}, {7825e-6, 8200e-6}, {4.7e-6, 4.7e-6}, {1.0, 1.0},
                        {1.0001, 1.2},       {8.21, 10},         {0.00099, 0.001}};
    for (const auto &c : capacitances)
        EXPECT_NEAR(supply::e12_at_least(c.value).value(), c.e12, c.e12 * 1e-12) << c.value;
    const struct {
        double working;
        std::optional<double> rated;
    } voltages[] = {{6, 6.3}, {6.3, 6.3}, {19.43, 25}, {390.6, 400}, {630, 630}, {631, std::nullopt}};
    for (const auto &v : voltages)
        EXPECT_EQ(supply::capacitor_volts_at_least(v.working), v.rated) << v.working;
}

// The smallest class whose mean current behind a capacitor, whose IFSM and
// I2t and whose reverse voltage all hold, with the solver's margin; the 3 A
// class takes less surge than the 2 A one; a peak the margin lifts over
// IFSM holds where the pulse uses at most half the class's I2t.
TEST(Catalogue, TakesTheSmallestCommonBridgeThatHoldsEveryFigure)
{
    const struct {
        const char *name;
        supply::Bridge_duty duty;
        double rated_amperes, reverse_volts;  // 0: none
    } cases[] = {
        {"the 0.5 A class at its limits", {0.4, 30, 1, 5, 50}, 0.5, 50},
        {"a mean current over 0.4 A", {0.41, 10, 1, 1, 24}, 2, 50},
        {"a reverse voltage over 50 V", {0.1, 31, 1.03, 1, 50.1}, 2, 100},
        {"the 3 A class", {1.7, 45, 1, 5, 101}, 3, 200},
        {"a peak over the 3 A class's IFSM", {1.7, 55, 1, 1, 51}, 6, 100},
        {"an I2t over the 3 A class's", {1.7, 45, 1, 10.1, 51}, 6, 100},
        {"a margin over IFSM, with the I2t to spare", {4, 173, 1.03, 6.5, 50}, 6, 50},
        {"a margin over IFSM, the I2t not half", {4, 173, 1.03, 60, 50}, 8, 50},
        {"the largest class", {28, 400, 1, 660, 1000}, 35, 1000},
        {"a current beyond every class", {28.1, 10, 1, 1, 50}, 0, 0},
        {"a peak beyond every class", {1, 401, 1, 1, 50}, 0, 0},
        {"an I2t beyond every class", {1, 100, 1, 661, 50}, 0, 0},
        {"a reverse voltage beyond every class", {1, 10, 1, 1, 1001}, 0, 0},
    };
    for (const auto &c : cases) {
        const std::optional<supply::Bridge_rectifier> bridge = supply::bridge_at_least(c.duty);
        ASSERT_EQ(bridge.has_value(), c.rated_amperes > 0) << c.name;
        if (!bridge)
            continue;
        EXPECT_EQ(bridge->rated_amperes, c.rated_amperes) << c.name;
        EXPECT_DOUBLE_EQ(bridge->capacitive_amperes, 0.8 * c.rated_amperes) << c.name;
        EXPECT_EQ(bridge->reverse_volts, c.reverse_volts) << c.name;
        EXPECT_LE(c.duty.i2t * c.duty.surge_margin * c.duty.surge_margin, bridge->i2t) << c.name;
        EXPECT_LE(c.duty.surge_amperes, bridge->surge_amperes) << c.name;
    }
    // Where a sheet gives no I2t, that of its IFSM's half sine of 8.3 ms.
    EXPECT_TRUE(supply::bridge_classes[1].i2t_from_surge);
    EXPECT_DOUBLE_EQ(supply::bridge_classes[1].i2t, 60.0 * 60.0 * 8.3e-3 / 2);
}

// The series' guarantees, as its sheets give them.
TEST(Catalogue, GivesTheFusesGuaranteesAndTheMakersLimits)
{
    EXPECT_DOUBLE_EQ(supply::fuse_least_melting_i2t(0.1), 1.0 * 1.0 * 0.010);   // 10 In for 10 ms
    EXPECT_DOUBLE_EQ(supply::fuse_least_melting_i2t(0.125), 1.25 * 1.25 * 0.020);  // for 20 ms
    EXPECT_DOUBLE_EQ(supply::fuse_least_melting_i2t(10), 100.0 * 100.0 * 0.020);
    EXPECT_EQ(supply::glass_fuse_breaks_amperes(1), 35);
    EXPECT_EQ(supply::glass_fuse_breaks_amperes(5), 50);
    EXPECT_EQ(supply::primary_fuse_most_multiple(1.99), 3.0);
    EXPECT_EQ(supply::primary_fuse_most_multiple(2), 1.67);
    EXPECT_EQ(supply::primary_fuse_most_multiple(9), 1.25);
    // The soft starts by their resistance, each no less current than those above it carry less.
    for (std::size_t part = 1; part < supply::soft_starts.size(); ++part)
        EXPECT_LE(supply::soft_starts[part - 1].cold_ohms, supply::soft_starts[part].cold_ohms) << part;
}

// Any double is answered, at once: a value it does not size gives none.
TEST(Catalogue, AnswersAnyDoubleWithoutHanging)
{
    for (const double value : {0.0, -0.0, -0.001, -1e300, nan, infinity, -infinity, 1e308, 1e-320, 4.9e-324}) {
        EXPECT_FALSE(supply::e12_at_least(value)) << value;
        EXPECT_FALSE(supply::bridge_at_least({value, value, 1, value, nan})) << value;
        EXPECT_FALSE(supply::bridge_at_least({nan, 1, 1, 1, 50})) << value;
        EXPECT_FALSE(supply::bridge_at_least({1, nan, 1, 1, 50})) << value;
        EXPECT_FALSE(supply::bridge_at_least({1, 1, 1, nan, 50})) << value;
    }
    EXPECT_FALSE(supply::capacitor_volts_at_least(nan));
    EXPECT_FALSE(supply::capacitor_volts_at_least(infinity));
    EXPECT_EQ(supply::capacitor_volts_at_least(-infinity), 6.3);
    EXPECT_NEAR(supply::e12_at_least(1e-300).value(), 1e-300, 1e-312);
    EXPECT_NEAR(supply::e12_at_least(0.99e300).value(), 1e300, 1e288);
}

} // namespace
