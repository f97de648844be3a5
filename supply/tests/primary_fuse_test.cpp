// SPDX-License-Identifier: MIT
#include "primary_fuse.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>

namespace {

// The smallest T fuse of the series that takes the switch-on's 40 times the
// primary's full-load current within its 10 times its rating: at 4 times
// the full-load current exactly, that rating; a hair above, the next; none
// beyond 20 A.
TEST(PrimaryFuse, TakesTheSmallestFuseThatSurvivesTheSwitchOn)
{
    const struct {
        double volt_amperes, mains_volts;
        std::optional<double> fuse;
    } cases[] = {
        {0.1, 230, 0.05},            // the smallest made
        {23, 230, 0.4},              // 0.1 A full load
        {23.01, 230, 0.5},
        {28.75, 230, 0.5},           // 0.125 A full load: 0.5 A exactly
        {28.76, 230, 0.63},
        {30, 120, 1},                // 0.25 A: 1 A exactly
        {60, 120, 2},
        {1150, 230, 20},             // 5 A: 20 A exactly, the largest
        {1151, 230, std::nullopt},
        {700, 100, std::nullopt},
    };
    for (const auto &c : cases) {
        const supply::Primary_fuse fuse = supply::primary_fuse(c.volt_amperes, c.mains_volts);
        EXPECT_DOUBLE_EQ(fuse.full_load_amperes, c.volt_amperes / c.mains_volts);
        EXPECT_EQ(fuse.rated_amperes, c.fuse) << c.volt_amperes << " VA at " << c.mains_volts << " V";
    }
    // Every size survives its switch-on, and a larger one never takes a smaller fuse.
    double last = 0;
    for (double volt_amperes = 0.1; volt_amperes <= 1150; volt_amperes *= 1.01) {
        const supply::Primary_fuse fuse = supply::primary_fuse(volt_amperes, 230);
        ASSERT_TRUE(fuse.rated_amperes) << volt_amperes;
        EXPECT_LE(40 * fuse.full_load_amperes, 10 * *fuse.rated_amperes) << volt_amperes;
        EXPECT_GE(*fuse.rated_amperes, last) << volt_amperes;
        last = *fuse.rated_amperes;
    }
}

TEST(PrimaryFuse, RefusesATransformerOrAMainsOutsideTheModel)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto &[volt_amperes, mains] : {std::pair{0.0, 230.0}, std::pair{-1.0, 230.0}, std::pair{nan, 230.0},
                                             std::pair{30.0, 0.0}, std::pair{30.0, nan}, std::pair{1e308 * 10, 230.0}})
        EXPECT_THROW(supply::primary_fuse(volt_amperes, mains), std::invalid_argument) << volt_amperes << " " << mains;
}

} // namespace
