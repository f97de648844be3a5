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

// The smallest class whose mean current, 20 % less behind a capacitor, whose
// IFSM and whose reverse voltage all hold; the 3 A class takes less surge
// than the 2 A one, and a surge it cannot take goes to the 6 A class.
TEST(Catalogue, TakesTheSmallestCommonBridgeThatHoldsAllThreeFigures)
{
    const struct {
        double mean, surge, reverse;
        std::optional<supply::Bridge_rectifier> bridge;
    } cases[] = {
        {0.4, 30, 50, supply::Bridge_rectifier{0.5, 0.4, false, 30, 50}},
        {0.41, 10, 24, supply::Bridge_rectifier{2, 1.6, false, 60, 50}},
        {0.1, 31, 50.1, supply::Bridge_rectifier{2, 1.6, false, 60, 100}},
        {1.7, 45, 101, supply::Bridge_rectifier{3, 2.4, true, 50, 200}},
        {1.7, 55, 51, supply::Bridge_rectifier{6, 4.8, true, 175, 100}},
        {28, 400, 1000, supply::Bridge_rectifier{35, 28, true, 400, 1000}},
        {28.1, 10, 50, std::nullopt},
        {1, 401, 50, std::nullopt},
        {1, 10, 1001, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<supply::Bridge_rectifier> bridge = supply::bridge_at_least(c.mean, c.surge, c.reverse);
        ASSERT_EQ(bridge.has_value(), c.bridge.has_value()) << c.mean << " A " << c.surge << " A " << c.reverse;
        if (!bridge)
            continue;
        EXPECT_EQ(bridge->rated_amperes, c.bridge->rated_amperes) << c.mean << " A " << c.surge << " A";
        EXPECT_DOUBLE_EQ(bridge->capacitive_amperes, c.bridge->capacitive_amperes) << c.mean << " A " << c.surge << " A";
        EXPECT_EQ(bridge->on_heat_sink, c.bridge->on_heat_sink) << c.mean << " A " << c.surge << " A";
        EXPECT_EQ(bridge->surge_amperes, c.bridge->surge_amperes) << c.mean << " A " << c.surge << " A";
        EXPECT_EQ(bridge->reverse_volts, c.bridge->reverse_volts) << c.reverse << " V";
    }
}

// Any double is answered, at once: a value it does not size gives none.
TEST(Catalogue, AnswersAnyDoubleWithoutHanging)
{
    for (const double value : {0.0, -0.0, -0.001, -1e300, nan, infinity, -infinity, 1e308, 1e-320, 4.9e-324}) {
        EXPECT_FALSE(supply::e12_at_least(value)) << value;
        EXPECT_FALSE(supply::bridge_at_least(value, value, nan)) << value;
        EXPECT_FALSE(supply::bridge_at_least(nan, 1, 50)) << value;
        EXPECT_FALSE(supply::bridge_at_least(1, nan, 50)) << value;
    }
    EXPECT_FALSE(supply::capacitor_volts_at_least(nan));
    EXPECT_FALSE(supply::capacitor_volts_at_least(infinity));
    EXPECT_EQ(supply::capacitor_volts_at_least(-infinity), 6.3);
    EXPECT_NEAR(supply::e12_at_least(1e-300).value(), 1e-300, 1e-312);
    EXPECT_NEAR(supply::e12_at_least(0.99e300).value(), 1e300, 1e288);
}

} // namespace
