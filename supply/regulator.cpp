// SPDX-License-Identifier: MIT
#include "regulator.h"

#include "parts_to_buy.h"
#include "root_finder.h"
#include "searches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace supply {

namespace {

// Behind the transformer found for `typed_volts` (the supply sized for it
// as a press sizes it, its capacitor the design's for that voltage, the
// search started from `bought` scaled to it), the bottom of the ripple at
// the worst with a regulator's load.
double bottom_for_typed(const Filter_inputs &inputs, const Diode_model &diode, const Transformer &bought,
                        double typed_volts)
{
    Filter_inputs typed = inputs;
    typed.dc_voltage = typed_volts;
    const double farads = compute_filter(typed, ".").capacitance;
    Supply_solver solver(typed, diode);
    const Transformer found = transformer_for(
        solver, typed_volts, farads,
        {bought.rated_volts * typed_volts / inputs.dc_voltage, bought.rated_amperes, bought.regulation});
    const Regulation_band band = regulation_band(found.volt_amperes());
    const Transformer larger{found.rated_volts, 2 * found.rated_amperes, band.larger};
    return std::min(lowest_load_volts(solver, found, band, farads, Load::regulator),
                    solver.solve(larger, 1 - mains_tolerance, farads, Load::regulator).state.min_volts) *
           (1 - solver_agreement.volts);
}

// The voltage to type for a bottom of `volts`: the bottom rises about in
// a straight line with the typed voltage, so the secant through the last
// two points puts it (the first through the bottom as typed), from the
// voltage that scales the bottom found, to within 2e-3 of it (a figure
// shown to three digits), on its safe side.
double typed_volts_for_bottom(const Filter_inputs &inputs, const Diode_model &diode, const Transformer &bought,
                              double bottom_now, double volts)
{
    constexpr double tolerance = 2e-3;
    Secant_to_volts secant(volts, inputs.dc_voltage, bottom_now);
    const Root root = find_root({.name = "the voltage to type for the regulator",
                                 .low = 0,
                                 .low_value = std::numeric_limits<double>::infinity(),
                                 .tolerance = tolerance * inputs.dc_voltage,
                                 .most_step = inputs.dc_voltage},
                                inputs.dc_voltage * volts / bottom_now, [&](double typed_volts) {
                                    try {
                                        return secant(typed_volts, bottom_for_typed(inputs, diode, bought, typed_volts));
                                    } catch (const Drained &) {
                                        return Root_point{std::numeric_limits<double>::quiet_NaN()};
                                    }
                                });
    return root.at + std::abs(root.step) + tolerance * inputs.dc_voltage;
}

// What the regulator burns at a load of `amperes` behind `transformer`:
// its input-output difference on the mean, and its own current to ground
// from the input.
struct Heat_point {
    double watts = 0;
    double input_volts = 0;
    double crest_volts = 0;
};
Heat_point heat_at(Supply_solver &solver, const Regulator_question &question, const Transformer &transformer,
                   double amperes)
{
    const Steady_state state = solver.solve_regulator(transformer, 1 + mains_tolerance,
                                                      question.farads * (1 + capacitor_tolerance), amperes)
                                   .state;
    const double worse = 1 + solver_agreement.volts;
    const double input = state.mean_volts * worse;
    const Regulator_part &part = regulator_part(question.regulator.family);
    return {std::max(0.0, (input - question.regulator.output_volts) * amperes) + input * part.quiescent_amperes, input,
            state.max_volts * worse};
}

// The most it burns over load currents from none to the full one, behind
// the stiffest transformer and behind the softest: the dissipation rises
// with the current and falls with the input, which the current pulls down
// about in a straight line (the steeper behind the softer transformer), so
// it may peak below full load. The line through the mean inputs at full
// and half load puts the peak; it is solved there, and the parabola
// through the three points puts it once more; the most of those solved is
// taken.
void take_heat(Supply_solver &solver, const Regulator_question &question, Regulator_answer &answer)
{
    const double full = question.inputs.load_current;
    const double iq = regulator_part(question.regulator.family).quiescent_amperes;
    for (const Transformer *transformer : {&question.larger, &question.softest}) {
        const auto take = [&](double amperes, const Heat_point &point) {
            if (point.watts > answer.watts) {
                answer.watts = point.watts;
                answer.watts_amperes = amperes;
                answer.watts_behind_softest = transformer == &question.softest;
                answer.watts_input_volts = point.input_volts;
            }
        };
        const auto at = [&](double amperes) { return heat_at(solver, question, *transformer, amperes); };
        const Heat_point at_full = at(full), at_half = at(full / 2);
        answer.crest_difference_volts =
            std::max(answer.crest_difference_volts, at_full.crest_volts - question.regulator.output_volts);
        take(full, at_full);
        take(full / 2, at_half);
        const double falls = (at_half.input_volts - at_full.input_volts) / (full / 2);  // volts per ampere
        const double open = at_full.input_volts + falls * full;
        // P = (open - falls I - output) I + (open - falls I) iq, at its top.
        const double peak = (open - question.regulator.output_volts - falls * iq) / (2 * falls);
        if (!(falls > 0 && peak > 0 && peak < full))
            continue;
        const Heat_point at_peak = at(peak);
        take(peak, at_peak);
        // The parabola through the three.
        const double x0 = full / 2, x1 = peak, x2 = full;
        const double y0 = at_half.watts, y1 = at_peak.watts, y2 = at_full.watts;
        const double denominator = (x0 - x1) * (x0 - x2) * (x1 - x2);
        const double a = (x2 * (y1 - y0) + x1 * (y0 - y2) + x0 * (y2 - y1)) / denominator;
        const double b = (x2 * x2 * (y0 - y1) + x1 * x1 * (y2 - y0) + x0 * x0 * (y1 - y2)) / denominator;
        const double vertex = -b / (2 * a);
        if (a < 0 && vertex > 0 && vertex < full && std::abs(vertex - peak) > 1e-3 * full)
            take(vertex, at(vertex));
    }
}

// The junction in free air; beyond its limit, the sink that keeps it
// there: the junction-to-air the limit allows, less the junction-to-tab
// and the tab-to-sink with grease.
void take_sink(const Regulator_question &question, Regulator_answer &answer)
{
    const Regulator_part &part = regulator_part(question.regulator.family);
    const double air = question.regulator.air_celsius;
    answer.free_air_junction_celsius = air + answer.watts * part.junction_air;
    answer.needs_sink = answer.free_air_junction_celsius > part.junction_celsius;
    if (!answer.needs_sink)
        return;
    answer.most_sink_kelvin_per_watt =
        (part.junction_celsius - air) / answer.watts - part.junction_case - tab_to_sink_with_grease;
    answer.sink = heat_sink_within(answer.most_sink_kelvin_per_watt);
}

} // namespace

double regulator_needed_volts(const Own_regulator &regulator)
{
    return regulator.output_volts + regulator_part(regulator.family).dropout_volts;
}

Regulator_answer regulate(Supply_solver &solver, const Regulator_question &question)
{
    const Regulator_part &part = regulator_part(question.regulator.family);
    Regulator_answer answer;
    answer.regulator = question.regulator;
    answer.needed_volts = regulator_needed_volts(question.regulator);
    const double sought = answer.needed_volts / (1 - solver_agreement.volts);
    answer.lowest_input_volts = question.lowest_input_volts;
    answer.margin_volts = question.lowest_input_volts - answer.needed_volts;
    // What holds the bottom is a figure beside the verdict: where its search
    // does not settle, the verdict stands alone.
    if (answer.margin_volts < 0) {
        try {
            if (question.own_transformer)
                answer.transformer_volts = transformer_volts_for_bottom(
                    solver, question.bought, question.band, question.farads * (1 - capacitor_tolerance), sought);
            else
                answer.volts_to_type = typed_volts_for_bottom(question.inputs, question.diode, question.bought,
                                                              question.lowest_input_volts, answer.needed_volts);
        } catch (const Not_settled &) {
        }
    }

    // The least rated volts that hold the bottom behind the larger of the
    // two capacitors, which lets the transformer go lowest: asked for by
    // the input's ceiling and by the heat, solved once.
    std::optional<double> least_volts;
    const auto least_transformer_volts = [&] {
        if (!least_volts)
            least_volts = transformer_volts_for_bottom(solver, question.bought, question.band,
                                                       question.cooler_farads * (1 - capacitor_tolerance), sought);
        return *least_volts;
    };

    answer.highest_input_volts = question.highest_input_volts;
    answer.input_limit_volts = regulator_input_limit(part, question.regulator.output_volts) +
                               (part.limit_is_difference ? question.regulator.output_volts : 0);
    // Over it, a transformer of lower voltage brings the crest within, the
    // crest falling as its volts; offered where it still holds the bottom.
    if (answer.highest_input_volts > answer.input_limit_volts) {
        const double within = question.bought.rated_volts * answer.input_limit_volts / answer.highest_input_volts;
        try {
            if (within >= least_transformer_volts())
                answer.transformer_volts_within_limit = within;
        } catch (const Not_settled &) {
        }
    }

    answer.beyond_rating = question.inputs.load_current > part.rated_amperes;
    // The heat and the sink of a regulator that regulates: where the bottom
    // falls short, once it is mended.
    if (answer.margin_volts < 0)
        return answer;
    take_heat(solver, question, answer);
    answer.beyond_full_current = part.full_up_to_volts > 0 && answer.crest_difference_volts > part.full_up_to_volts &&
                                 question.inputs.load_current > part.least_amperes;
    take_sink(question, answer);
    // Where no common sink holds: the transformer of the least voltage.
    if (answer.needs_sink && !answer.sink) {
        try {
            answer.cooler_transformer_volts = least_transformer_volts();
        } catch (const Not_settled &) {
        }
    }
    return answer;
}

} // namespace supply
