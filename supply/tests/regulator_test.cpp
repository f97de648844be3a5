// SPDX-License-Identifier: MIT
// The user's regulator held to what the panel says of it, by solves of the
// circuits it describes: the bottom of the ripple at the worst over the
// whole band, the voltage to type where it falls short, the most it burns
// over every load current, and the heat sink's budget from the junction to
// the air. Its bottom and its mean input are held against ngspice by
// accuracy/solver_agreement.py.
#include "parts_to_buy.h"
#include "rectifier_circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

using supply::Regulator_family;

struct Case {
    double volts, amperes, ripple;
    Regulator_family family;
    double output;
    Mains_frequency frequency = Mains_frequency::hz_50;
    double air = supply::box_air_celsius;
    std::optional<supply::Own_transformer> own = {};
};

std::ostream &operator<<(std::ostream &out, const Case &c)
{
    out << c.volts << " V " << c.amperes << " A " << c.ripple << " %, " << supply::regulator_part(c.family).name
        << " at " << c.output << " V";
    if (c.own)
        out << ", behind " << c.own->rated_volts << " V " << c.own->volt_amperes << " VA";
    return out;
}

supply::Parts_to_buy parts_for(const Case &c, double typed_volts = 0)
{
    const Filter_inputs inputs{typed_volts > 0 ? typed_volts : c.volts, c.amperes, c.ripple, c.frequency};
    const supply::Own_regulator regulator{c.family, c.output, c.air};
    const supply::Parts_outcome outcome =
        supply::parts_to_buy({inputs, compute_filter(inputs, ".").capacitance, c.own, {}, regulator});
    if (!outcome.parts)
        throw std::runtime_error("no parts");
    return *outcome.parts;
}

// The supply's circuit behind `transformer` at `mains` times the mains, its
// regulator drawing `amperes` through the diodes chosen for the full load.
supply::Circuit behind(const supply::Transformer &transformer, const Case &c, double mains, double farads,
                       double amperes)
{
    supply::Circuit circuit;
    circuit.source_crest_volts = transformer.open_circuit_crest(mains);
    circuit.hertz = c.frequency == Mains_frequency::hz_50 ? 50 : 60;
    circuit.winding_ohms = transformer.winding_ohms();
    circuit.diode = *supply::diode_for(c.amperes);
    circuit.farads = farads;
    circuit.load = supply::Load::regulator;
    circuit.load_ohms = c.volts / c.amperes;
    circuit.load_amperes = amperes;
    return circuit;
}

// Supplies whose regulator regulates: fixed, adjustable and low-dropout
// parts, positive and negative, at both mains' frequencies.
const Case regulating[] = {
    {12, 1, 10, Regulator_family::fixed_positive, 5},
    {18, 1, 10, Regulator_family::fixed_positive, 12, Mains_frequency::hz_60},
    {15, 0.5, 5, Regulator_family::fixed_negative, 9},
    {12, 1.5, 10, Regulator_family::adjustable_positive, 5},
    {24, 1, 10, Regulator_family::adjustable_negative, 15, Mains_frequency::hz_60},
    {9, 0.8, 10, Regulator_family::ldo_1a, 5},
    {9, 3, 10, Regulator_family::ldo_3a, 5},
    {48, 0.1, 5, Regulator_family::adjustable_positive, 28},
    {12, 0.1, 10, Regulator_family::fixed_positive, 5},
};

// The bottom at the worst, behind any transformer of the size (201 of them
// across its band) or the larger one, at the lowest mains, with the
// capacitor bought 20 % under its value: never below what the regulator
// needs, the solver's agreement spared; the margin the panel gives is that
// bottom's over the need.
TEST(Regulator, HoldsTheBottomAboveWhatItNeedsOverTheWholeBand)
{
    for (const Case &c : regulating) {
        const supply::Parts_to_buy p = parts_for(c);
        ASSERT_TRUE(p.regulator) << c;
        const supply::Regulator_answer &answer = *p.regulator;
        const double farads = p.regulator_e12_farads * (1 - supply::capacitor_tolerance);
        const auto bottom_behind = [&](const supply::Transformer &transformer) {
            return supply::steady_state(behind(transformer, c, 1 - supply::mains_tolerance, farads, c.amperes),
                                        c.volts)
                .state.min_volts;
        };
        double lowest = bottom_behind(p.larger);
        for (int step = 0; step <= 200; ++step)
            lowest = std::min(lowest, bottom_behind({p.bought.rated_volts, p.bought.rated_amperes,
                                                     p.regulation.lowest + (p.regulation.highest - p.regulation.lowest) *
                                                                               step / 200}));
        const double needed = c.output + supply::regulator_part(c.family).dropout_volts;
        EXPECT_DOUBLE_EQ(answer.needed_volts, needed) << c;
        EXPECT_GE(lowest * (1 - supply::solver_agreement.volts), needed * (1 - 1e-4)) << c;
        EXPECT_NEAR(answer.lowest_input_volts, lowest * (1 - supply::solver_agreement.volts), 1e-4 * lowest) << c;
        EXPECT_NEAR(answer.margin_volts, answer.lowest_input_volts - needed, 1e-12 * needed) << c;
        EXPECT_GE(answer.margin_volts, 0) << c;
        // The capacitor is the least that holds it: the value before it in
        // the series does not, or is below the capacitance solved.
        EXPECT_GE(p.regulator_e12_farads * (1 - supply::capacitor_tolerance), p.regulator_farads * (1 - 1e-12)) << c;
    }
}

// Where the bottom falls short behind the transformer found, typing the
// voltage the panel gives holds it with no more than the capacitor sized
// for a resistor; typing 3 % less, that capacitor no longer does: it is the
// least to type, near enough to act on.
TEST(Regulator, TheVoltageToTypeIsTheLeastThatHoldsIt)
{
    const Case short_of[] = {
        {12, 1, 10, Regulator_family::fixed_positive, 12},
        {12, 0.1, 10, Regulator_family::adjustable_positive, 7},
        {15, 1, 10, Regulator_family::fixed_negative, 15, Mains_frequency::hz_60},
        {5, 3, 20, Regulator_family::ldo_3a, 5},
    };
    for (const Case &c : short_of) {
        const supply::Regulator_answer answer = *parts_for(c).regulator;
        ASSERT_LT(answer.margin_volts, 0) << c;
        ASSERT_TRUE(answer.volts_to_type) << c;
        EXPECT_EQ(answer.watts, 0) << c << ": no heat for a regulator that does not regulate";
        const supply::Parts_to_buy typed = parts_for(c, *answer.volts_to_type);
        EXPECT_GE(typed.regulator->margin_volts, 0) << c;
        EXPECT_LE(typed.regulator_e12_farads, typed.capacitor_e12_farads) << c;
        const supply::Parts_to_buy less = parts_for(c, *answer.volts_to_type * 0.97);
        EXPECT_TRUE(less.regulator->margin_volts < 0 || less.regulator_e12_farads > less.capacitor_e12_farads) << c;
    }
}

// The most it burns, at the highest mains behind the stiffest transformer
// with the capacitor 20 % over its value, is the most over 41 load currents
// from none to full behind the stiffest transformer and the softest:
// (mean input - output) x current + mean input x its own current, the mean
// input the solver's agreement higher. Behind the user's own small
// transformer, soft and loaded to its rating, the heat peaks below full
// load.
TEST(Regulator, BurnsTheMostOverEveryLoadCurrent)
{
    std::vector<Case> cases(std::begin(regulating), std::end(regulating));
    cases.push_back({13.2, 0.3, 10, Regulator_family::ldo_1a, 5, Mains_frequency::hz_60, supply::box_air_celsius,
                     supply::Own_transformer{12, 3, 18}});
    bool peaks_below_full = false;
    for (const Case &c : cases) {
        const supply::Parts_to_buy p = parts_for(c);
        const supply::Regulator_answer &answer = *p.regulator;
        const supply::Regulator_part &part = supply::regulator_part(c.family);
        const double farads = p.regulator_e12_farads * (1 + supply::capacitor_tolerance);
        const auto watts_at = [&](const supply::Transformer &transformer, double amperes) {
            const double input = supply::steady_state(behind(transformer, c, 1 + supply::mains_tolerance, farads, amperes),
                                                      c.volts)
                                     .state.mean_volts *
                                 (1 + supply::solver_agreement.volts);
            return std::max(0.0, (input - c.output) * amperes) + input * part.quiescent_amperes;
        };
        double most = 0, most_at = 0;
        for (const supply::Transformer &transformer : {p.larger, p.softest})
            for (int step = 1; step <= 40; ++step) {
                const double amperes = c.amperes * step / 40;
                if (const double watts = watts_at(transformer, amperes); watts > most) {
                    most = watts;
                    most_at = amperes;
                }
            }
        EXPECT_GE(answer.watts, most * (1 - 1e-3)) << c << ", most at " << most_at << " A";
        EXPECT_LE(answer.watts, most * (1 + 1e-3)) << c << ", most at " << most_at << " A";
        EXPECT_NEAR(answer.watts,
                    watts_at(answer.watts_behind_softest ? p.softest : p.larger, answer.watts_amperes),
                    1e-6 * answer.watts)
            << c;
        peaks_below_full = peaks_below_full || answer.watts_amperes < c.amperes * 0.99;
    }
    EXPECT_TRUE(peaks_below_full);
}

// The junction at the most it burns: in free air within its limit where no
// heat sink is asked for; on the sink named, through the tab's figure and
// the grease's, within it too, where the largest sink allowed is the
// budget's exactly; and the sink named is the smallest common one within
// that budget.
TEST(Regulator, KeepsTheJunctionWithinItsLimit)
{
    bool free_air = false, on_a_sink = false, none_common = false;
    for (Case c : regulating)
        for (const double air : {25.0, supply::box_air_celsius, 70.0}) {
            c.air = air;
            const supply::Regulator_answer answer = *parts_for(c).regulator;
            const supply::Regulator_part &part = supply::regulator_part(c.family);
            const double limit = part.junction_celsius;
            EXPECT_DOUBLE_EQ(answer.free_air_junction_celsius, air + answer.watts * part.junction_air) << c;
            EXPECT_EQ(answer.needs_sink, answer.free_air_junction_celsius > limit) << c;
            if (!answer.needs_sink) {
                free_air = true;
                continue;
            }
            const double budget = answer.most_sink_kelvin_per_watt + part.junction_case + supply::tab_to_sink_with_grease;
            EXPECT_NEAR(air + answer.watts * budget, limit, 1e-9 * limit) << c;
            if (answer.sink) {
                on_a_sink = true;
                EXPECT_LE(air + answer.watts * (part.junction_case + supply::tab_to_sink_with_grease +
                                                answer.sink->kelvin_per_watt),
                          limit)
                    << c;
                for (const supply::Heat_sink_class &each : supply::heat_sinks)
                    if (each.kelvin_per_watt <= answer.most_sink_kelvin_per_watt)
                        EXPECT_LE(each.kelvin_per_watt, answer.sink->kelvin_per_watt) << c;
            } else {
                none_common = true;
                EXPECT_LT(answer.most_sink_kelvin_per_watt, supply::heat_sinks.back().kelvin_per_watt) << c;
            }
        }
    EXPECT_TRUE(free_air);
    EXPECT_TRUE(on_a_sink);
    EXPECT_TRUE(none_common);
}

// Its input at the best: the crest without load behind the softest
// transformer at the highest mains, against the part's limit as the input
// sees it. Over it, a transformer of the voltage offered brings the crest
// to the limit and still holds the bottom at either end of its band behind
// the larger of the two capacitors; where none would, none is offered.
TEST(Regulator, WeighsTheHighestInputAgainstItsLimit)
{
    const Case cases[] = {
        {12, 1, 10, Regulator_family::fixed_positive, 5},
        {30, 0.5, 10, Regulator_family::fixed_positive, 15},
        {30, 0.5, 10, Regulator_family::fixed_positive, 24},
        {24, 1, 10, Regulator_family::ldo_1a, 18},
        {60, 0.1, 5, Regulator_family::adjustable_positive, 24},
        {13.2, 0.3, 10, Regulator_family::ldo_1a, 5, Mains_frequency::hz_60, 30, supply::Own_transformer{12, 3, 18}},
    };
    bool offered = false, refused = false;
    for (const Case &c : cases) {
        const supply::Parts_to_buy p = parts_for(c);
        const supply::Regulator_answer &answer = *p.regulator;
        const supply::Regulator_part &part = supply::regulator_part(c.family);
        EXPECT_DOUBLE_EQ(answer.highest_input_volts, p.capacitor_working_volts) << c;
        EXPECT_DOUBLE_EQ(answer.input_limit_volts, supply::regulator_input_limit(part, c.output) +
                                                       (part.limit_is_difference ? c.output : 0))
            << c;
        const bool over = answer.highest_input_volts > answer.input_limit_volts;
        EXPECT_TRUE(over || !answer.transformer_volts_within_limit) << c;
        if (const auto volts = answer.transformer_volts_within_limit) {
            offered = true;
            const supply::Transformer within{*volts, p.softest.rated_amperes, p.softest.regulation};
            EXPECT_NEAR(within.open_circuit_crest(1 + supply::mains_tolerance) * (1 + supply::solver_agreement.volts),
                        answer.input_limit_volts, 1e-9 * answer.input_limit_volts)
                << c;
            for (const double regulation : {p.regulation.lowest, p.regulation.highest}) {
                const double bottom =
                    supply::steady_state(behind({*volts, p.bought.rated_amperes, regulation}, c,
                                                1 - supply::mains_tolerance,
                                                std::max(p.regulator_e12_farads, p.capacitor_e12_farads) *
                                                    (1 - supply::capacitor_tolerance),
                                                c.amperes),
                                         c.volts)
                        .state.min_volts;
                EXPECT_GE(bottom * (1 - supply::solver_agreement.volts), answer.needed_volts) << c;
            }
        } else if (over) {
            refused = true;
        }
    }
    EXPECT_TRUE(offered);
    EXPECT_TRUE(refused);
}

// A regulator it cannot be asked about is refused as the contract says.
TEST(Regulator, RefusesWhatNoRegulatorIs)
{
    const Filter_inputs inputs{12, 1, 10, Mains_frequency::hz_50};
    const double farads = compute_filter(inputs, ".").capacitance;
    for (const supply::Own_regulator regulator :
         {supply::Own_regulator{Regulator_family::fixed_positive, 0},
          supply::Own_regulator{Regulator_family::fixed_positive, 1001},
          supply::Own_regulator{Regulator_family::fixed_positive, 5, 201},
          supply::Own_regulator{Regulator_family::fixed_positive, std::numeric_limits<double>::quiet_NaN()}})
        EXPECT_THROW(supply::parts_to_buy({inputs, farads, {}, {}, regulator}), std::invalid_argument)
            << regulator.output_volts << " V, " << regulator.air_celsius << " C";
}

} // namespace
