// SPDX-License-Identifier: MIT
// The parts' sizing where it must refuse, and the series it rounds to. Its
// figures are held against ngspice by accuracy/solver_agreement.py.
#include "parts_to_buy.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using supply::Parts_failure;

supply::Parts_outcome parts_for(double volts, double amperes, double ripple_percent)
{
    const Filter_inputs inputs{volts, amperes, ripple_percent, Mains_frequency::hz_50};
    return supply::parts_to_buy(inputs, compute_filter(inputs, "."));
}

TEST(PartsToBuy, RoundsUpToTheE12SeriesAndTheStandardRatedVoltages)
{
    const struct {
        double value, e12;
    } capacitances[] = {{8467e-6, 10000e-6}, {7825e-6, 8200e-6}, {4.7e-6, 4.7e-6}, {1.0, 1.0},
                        {1.0001, 1.2},       {8.21, 10},         {0.00099, 0.001}};
    for (const auto &c : capacitances)
        EXPECT_NEAR(supply::e12_at_least(c.value), c.e12, c.e12 * 1e-12) << c.value;
    const struct {
        double working, rated;
    } voltages[] = {{6, 6.3}, {6.3, 6.3}, {19.43, 25}, {390.6, 400}, {630, 630}, {631, 0}};
    for (const auto &v : voltages)
        EXPECT_EQ(supply::rated_volts_at_least(v.working), v.rated) << v.working;
}

TEST(PartsToBuy, RefusesWhereTheModelsStopMeaningAnything)
{
    const struct {
        double volts, amperes, ripple;
        Parts_failure failure;
    } cases[] = {
        {-12, 1, 10, Parts_failure::inputs_not_positive},
        {12, -1, 10, Parts_failure::inputs_not_positive},
        {12, 6.5, 10, Parts_failure::current_beyond_diodes},
        {800, 0.1, 10, Parts_failure::voltage_beyond_diodes},
    };
    for (const auto &c : cases) {
        const supply::Parts_outcome outcome = parts_for(c.volts, c.amperes, c.ripple);
        EXPECT_FALSE(outcome.parts) << c.volts << " " << c.amperes << " " << c.ripple;
        EXPECT_EQ(outcome.failure, c.failure) << c.volts << " " << c.amperes << " " << c.ripple;
    }
}

TEST(PartsToBuy, RatesThePartsAboveTheSizingsOwnFigures)
{
    const supply::Parts_outcome outcome = parts_for(12, 1, 10);
    ASSERT_TRUE(outcome.parts);
    const supply::Parts_to_buy &p = *outcome.parts;
    EXPECT_NEAR(p.capacitor_e12_farads, 10000e-6, 1e-12);
    EXPECT_GT(p.capacitor_nominal_farads, 6773.8e-6 / 0.8 * 0.999);
    EXPECT_EQ(p.capacitor_rated_volts, 25);
    // The unloaded crest is above the load's 12 V, and the load's lowest
    // below it; each diode carries half the load current on the mean.
    EXPECT_GT(p.capacitor_working_volts, 12);
    EXPECT_LT(p.resistor_min_volts, p.resistor_mean_volts);
    EXPECT_LT(p.resistor_mean_volts, 12);
    EXPECT_GT(p.diode_mean_amperes, 0.5);
    EXPECT_GT(p.diode_surge_amperes, p.diode_peak_amperes);
    EXPECT_GT(p.transformer_amperes, 1.5);
}

// Small mains transformers give far more than their rated voltage without
// load: 15.6 V for a 7 VA toroid rated 12 V (poweruc PTC7 datasheet), and
// below 30 VA a loss of 20 to 30 % of the no-load voltage at full load (MPJA,
// Power Transformers). The capacitor and the diodes must take that at the
// highest mains.
TEST(PartsToBuy, RatesSmallSuppliesForWhatSmallTransformersGiveUnloaded)
{
    constexpr double sqrt2 = 1.4142135623730951;
    const double no_load_per_full_load[] = {15.6 / 12, 1 / (1 - 0.30)};
    const struct {
        double volts, amperes, ripple;
    } supplies[] = {{12, 0.3, 10}, {9, 0.5, 5}, {24, 0.4, 10}, {5, 1, 20}, {150, 0.05, 3}};
    for (const auto &s : supplies) {
        const supply::Parts_outcome outcome = parts_for(s.volts, s.amperes, s.ripple);
        ASSERT_TRUE(outcome.parts) << s.volts << " " << s.amperes;
        const supply::Parts_to_buy &p = *outcome.parts;
        ASSERT_LT(p.transformer_va, 30) << s.volts << " " << s.amperes;
        for (const double ratio : no_load_per_full_load) {
            const double unloaded_crest = p.transformer_volts * ratio * sqrt2 * (1 + supply::mains_tolerance);
            EXPECT_GE(p.capacitor_working_volts, unloaded_crest) << s.volts << " " << s.amperes << " " << ratio;
            EXPECT_GE(p.capacitor_rated_volts, unloaded_crest) << s.volts << " " << s.amperes << " " << ratio;
            EXPECT_GE(p.diode_reverse_volts, unloaded_crest) << s.volts << " " << s.amperes << " " << ratio;
        }
    }
}

TEST(PartsToBuy, EndsOnAnyInputTheSizingAccepts)
{
    // Far ends of what the fields accept: each press ends, with figures or
    // with a reason.
    const double values[] = {1e-300, 1e-6, 0.5, 3, 99.99, 1e6, std::numeric_limits<double>::max()};
    for (const double volts : values)
        for (const double amperes : {1e-9, 0.01, 5.0, 1e9})
            for (const double ripple : {1e-9, 0.1, 50.0, 99.0}) {
                const Filter_inputs inputs{volts, amperes, ripple, Mains_frequency::hz_60};
                Filter_result result;
                try {
                    result = compute_filter(inputs, ".");
                } catch (...) {
                    continue;
                }
                const supply::Parts_outcome outcome = supply::parts_to_buy(inputs, result);
                EXPECT_NE(outcome.parts.has_value(), outcome.failure.has_value());
            }
}

} // namespace
