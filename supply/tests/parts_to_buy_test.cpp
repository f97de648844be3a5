// SPDX-License-Identifier: MIT
// The parts' sizing where it must refuse, the series it rounds to, and its
// searches held to what they promise, by solves of their own of the circuits
// the panel describes. Its figures are held against ngspice by
// accuracy/solver_agreement.py.
#include "parts_to_buy.h"
#include "rectifier_circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

using supply::Parts_failure;

supply::Parts_outcome parts_for(double volts, double amperes, double ripple_percent,
                                Mains_frequency frequency = Mains_frequency::hz_50)
{
    const Filter_inputs inputs{volts, amperes, ripple_percent, frequency};
    return supply::parts_to_buy({inputs, compute_filter(inputs, ".").capacitance, {}, {}});
}

// The supply's circuit behind `transformer` at `mains` times the mains.
supply::Circuit behind(const supply::Transformer &transformer, double volts, double amperes, double mains,
                       double farads, supply::Load load, Mains_frequency frequency = Mains_frequency::hz_50)
{
    supply::Circuit c;
    c.source_crest_volts = transformer.open_circuit_crest(mains);
    c.hertz = frequency == Mains_frequency::hz_50 ? 50 : 60;
    c.winding_ohms = transformer.winding_ohms();
    c.diode = *supply::diode_for(amperes);
    c.farads = farads;
    c.load = load;
    c.load_ohms = volts / amperes;
    c.load_amperes = amperes;
    return c;
}

// Given the very transformer it finds, it answers as for that one where the
// larger transformer plays no part (what the load gets as bought, the
// voltages unloaded); given one whose no-load voltage is known, at that
// voltage's crest, within the mains' 10 %; and a larger one of the same
// voltage gives the load more.
TEST(PartsToBuy, AnswersBehindTheUsersOwnTransformer)
{
    for (const auto &[volts, amperes, ripple] :
         {std::tuple{12.0, 1.0, 10.0}, std::tuple{5.0, 0.1, 5.0}, std::tuple{48.0, 3.0, 20.0}}) {
        const Filter_inputs inputs{volts, amperes, ripple, Mains_frequency::hz_50};
        const Filter_result result = compute_filter(inputs, ".");
        const supply::Parts_to_buy found = *supply::parts_to_buy({inputs, result.capacitance, {}, {}}).parts;
        const supply::Own_transformer same{found.bought.rated_volts, found.bought.volt_amperes(), {}};
        const supply::Parts_to_buy own = *supply::parts_to_buy({inputs, result.capacitance, same, {}}).parts;
        EXPECT_TRUE(own.own);
        EXPECT_NEAR(own.resistor_mean_volts, found.resistor_mean_volts, 1e-6 * volts) << volts;
        EXPECT_NEAR(own.capacitor_working_volts, found.capacitor_working_volts, 1e-9 * volts) << volts;
        EXPECT_EQ(own.regulation.assumed, found.regulation.assumed);
        // Its stiffest end is its own size's, no larger one's: less peak.
        EXPECT_LE(own.diode_peak_amperes, found.diode_peak_amperes) << volts;

        const double no_load = 1.15 * found.bought.rated_volts;
        const supply::Parts_to_buy known =
            *supply::parts_to_buy({inputs, result.capacitance,
                                   supply::Own_transformer{same.rated_volts, same.volt_amperes, no_load}, {}})
                 .parts;
        EXPECT_NEAR(known.regulation.lowest, 0.15, 1e-12);
        EXPECT_EQ(known.regulation.highest, known.regulation.lowest);
        EXPECT_NEAR(known.capacitor_working_volts,
                    no_load * std::sqrt(2.0) * (1 + supply::mains_tolerance) * (1 + supply::solver_agreement.volts),
                    1e-9 * volts);

        const supply::Own_transformer twice{same.rated_volts, 2 * same.volt_amperes, {}};
        const supply::Parts_to_buy larger = *supply::parts_to_buy({inputs, result.capacitance, twice, {}}).parts;
        EXPECT_GT(larger.resistor_min_volts, own.resistor_min_volts) << volts;
        EXPECT_LT(larger.transformer_amperes, twice.rated_amperes());
    }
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
    EXPECT_EQ(p.capacitor_rated_volts, 25.0);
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
            EXPECT_GE(p.capacitor_rated_volts.value(), unloaded_crest) << s.volts << " " << s.amperes << " " << ratio;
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
                const supply::Parts_outcome outcome = supply::parts_to_buy({inputs, result.capacitance, {}, {}});
                EXPECT_NE(outcome.parts.has_value(), outcome.failure.has_value());
            }
}

// Every supply of a grid out to the far ends of the fields (0.5 to 700 V,
// 0.05 to 6 A, ripples from 1e-6 % to 90 %) is answered, but where the
// diodes' models end.
TEST(PartsToBuy, AnswersEverySupplyOfAWideGrid)
{
    for (const double volts : {0.5, 1.0, 5.0, 48.0, 700.0})
        for (const double amperes : {0.05, 1.0, 6.0})
            for (const double ripple : {1e-6, 1e-4, 0.01, 0.03, 0.1, 0.3, 1.0, 2.0, 5.0, 10.0, 15.0, 20.0, 30.0,
                                        40.0, 60.0, 80.0, 90.0, 99.9})
                for (const Mains_frequency frequency : {Mains_frequency::hz_50, Mains_frequency::hz_60}) {
                    const supply::Parts_outcome outcome = parts_for(volts, amperes, ripple, frequency);
                    if (!outcome.parts) {
                        EXPECT_EQ(outcome.failure, Parts_failure::voltage_beyond_diodes)
                            << volts << " V " << amperes << " A " << ripple << " %";
                    }
                }
}

// The transformer gives the typed voltage at the crest, behind the
// capacitor bought, is rated for the current it then carries, and loses
// what a transformer of its size is assumed to.
TEST(PartsToBuy, FindsTheTransformerThatGivesTheTypedVoltage)
{
    const struct {
        double volts, amperes, ripple;
    } supplies[] = {{0.5, 1, 10}, {5, 1, 10}, {12, 1, 10}, {12, 0.1, 0.01}, {48, 5, 40}, {300, 0.1, 5}};
    for (const auto &s : supplies) {
        const supply::Parts_to_buy p = *parts_for(s.volts, s.amperes, s.ripple).parts;
        const supply::Steady_state state =
            supply::steady_state(behind(p.bought, s.volts, s.amperes, 1, p.capacitor_e12_farads, supply::Load::resistor),
                                 s.volts)
                .state;
        EXPECT_NEAR(state.max_volts, s.volts, 1e-7 * s.volts) << s.volts << " V " << s.amperes << " A";
        EXPECT_NEAR(state.secondary_rms_amperes, p.bought.rated_amperes, 1e-7 * p.bought.rated_amperes)
            << s.volts << " V " << s.amperes << " A";
        EXPECT_EQ(p.bought.regulation, supply::regulation_band(p.bought.volt_amperes()).assumed);
    }
}

// At the lowest mains, the capacitance found gives the regulator the ripple
// asked behind the larger transformer or the softest, the worse just below
// it; and the nominal value to buy holds that at -20 % with the solver's
// agreement to spare. Among the supplies, some whose regulator's capacitor
// was searched for in vain, at high ripples.
TEST(PartsToBuy, ItsRegulatorCapacitorGivesTheRippleAskedAtTheWorseEnd)
{
    const struct {
        double volts, amperes, ripple;
        Mains_frequency frequency;
    } supplies[] = {{12, 1, 10, Mains_frequency::hz_50},  {5, 0.1, 1, Mains_frequency::hz_60},
                    {12, 1, 80, Mains_frequency::hz_50},  {12, 1, 90, Mains_frequency::hz_50},
                    {5, 1, 90, Mains_frequency::hz_60},   {100, 3, 80, Mains_frequency::hz_60},
                    {12, 1, 99.9, Mains_frequency::hz_50}};
    for (const auto &s : supplies) {
        const supply::Parts_to_buy p = *parts_for(s.volts, s.amperes, s.ripple, s.frequency).parts;
        ASSERT_FALSE(p.regulator_out_of_reach) << s.volts << " V " << s.amperes << " A " << s.ripple << " %";
        double worst = 0;
        for (const supply::Transformer &transformer : {p.larger, p.softest}) {
            const supply::Steady_state state =
                supply::steady_state(behind(transformer, s.volts, s.amperes, 1 - supply::mains_tolerance,
                                            p.regulator_farads, supply::Load::regulator, s.frequency),
                                     s.volts)
                    .state;
            ASSERT_GT(state.min_volts, 0);
            worst = std::max(worst, state.ripple_percent);
        }
        EXPECT_LE(worst, s.ripple) << s.volts << " V " << s.amperes << " A " << s.ripple << " %";
        EXPECT_GE(worst, s.ripple * 0.999) << s.volts << " V " << s.amperes << " A " << s.ripple << " %";
        EXPECT_GE(p.regulator_nominal_farads * (1 - supply::capacitor_tolerance),
                  p.regulator_farads * (1 + supply::solver_agreement.ripple) * (1 - 1e-12));
    }
}

// Where the panel finds no capacitor for a regulator, none from a
// microfarad to a thousand farads keeps the capacitor above zero at the
// lowest mains behind both the larger transformer and the softest.
TEST(PartsToBuy, NoCapacitorHoldsARegulatorItFindsNoneFor)
{
    const struct {
        double volts, amperes, ripple;
    } supplies[] = {{0.5, 1, 60}, {1, 0.25, 90}, {1, 1, 80}, {0.5, 0.05, 90}};
    for (const auto &s : supplies) {
        const supply::Parts_to_buy p = *parts_for(s.volts, s.amperes, s.ripple).parts;
        ASSERT_TRUE(p.regulator_out_of_reach) << s.volts << " V " << s.amperes << " A " << s.ripple << " %";
        for (double farads = 1e-6; farads <= 1e3; farads *= std::sqrt(std::sqrt(10.0))) {
            double lowest = std::numeric_limits<double>::infinity();
            for (const supply::Transformer &transformer : {p.larger, p.softest}) {
                const supply::Steady_state_result solved = supply::steady_state(
                    behind(transformer, s.volts, s.amperes, 1 - supply::mains_tolerance, farads,
                           supply::Load::regulator),
                    s.volts);
                lowest = std::min(lowest, solved.state.min_volts);
            }
            EXPECT_LE(lowest, 0) << s.volts << " V " << s.amperes << " A " << s.ripple << " %, " << farads << " F";
        }
    }
}

// The load's lowest voltage is the lowest behind any transformer of the
// bought one's size, found here by brute force over 201 regulations across
// its band, or behind the larger one, to within the search's 1e-4; the
// panel gives it less the solver's agreement.
TEST(PartsToBuy, GivesTheLowestLoadVoltageOverTheWholeBand)
{
    const struct {
        double volts, amperes, ripple;
    } supplies[] = {{5, 0.1, 10}, {12, 1, 10}, {24, 2, 5}, {48, 5, 10}, {120, 3, 10}, {300, 0.1, 5}};
    for (const auto &s : supplies) {
        const supply::Parts_to_buy p = *parts_for(s.volts, s.amperes, s.ripple).parts;
        for (const supply::Load load : {supply::Load::resistor, supply::Load::regulator}) {
            const double farads = (load == supply::Load::resistor ? p.capacitor_e12_farads : p.regulator_e12_farads) *
                                  (1 - supply::capacitor_tolerance);
            const auto lowest_behind = [&](const supply::Transformer &transformer) {
                return supply::steady_state(
                           behind(transformer, s.volts, s.amperes, 1 - supply::mains_tolerance, farads, load), s.volts)
                    .state.min_volts;
            };
            double lowest = lowest_behind(p.larger);
            for (int step = 0; step <= 200; ++step) {
                const double regulation =
                    p.regulation.lowest + (p.regulation.highest - p.regulation.lowest) * step / 200;
                lowest = std::min(lowest, lowest_behind({p.bought.rated_volts, p.bought.rated_amperes, regulation}));
            }
            const double shown = load == supply::Load::resistor ? p.resistor_min_volts : p.regulator_min_volts;
            const double solved = shown / (1 - supply::solver_agreement.volts);
            EXPECT_LE(solved, lowest * (1 + 1e-4)) << s.volts << " V " << s.amperes << " A, load " << int(load);
            EXPECT_GE(solved, lowest * (1 - 1e-4)) << s.volts << " V " << s.amperes << " A, load " << int(load);
        }
    }
}

} // namespace
