// SPDX-License-Identifier: MIT
#include "parts_to_buy.h"

#include "rectifier_circuit.h"
#include "root_finder.h"
#include "searches.h"
#include "supply_solver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace supply {

namespace {

constexpr double sqrt2 = 1.4142135623730951;

// Capacitances beyond any made, which the circuit is still solved for with
// room to spare around them.
constexpr double least_farads = 1e-12, most_farads = 1e9;

double e12_of(double farads) { return *e12_at_least(farads); }

// The transformers behind the supply: the user's own, or the one found
// for the typed voltage at the crest; its size's band; the softest of it,
// and the larger one.
void take_transformers(Supply_solver &solver, const Supply_question &question, Parts_to_buy &parts)
{
    const Filter_inputs &inputs = question.inputs;
    if (question.own) {
        const Own_transformer &own = *question.own;
        parts.own = Own_answer{own, 0, own.rated_amperes(), 0, 0, {}, {}};
        if (own.no_load_volts) {
            const double known = *own.no_load_volts / own.rated_volts - 1;
            parts.regulation = {known, known, known, known};
        } else {
            parts.regulation = regulation_band(own.volt_amperes);
        }
        parts.bought = {own.rated_volts, own.rated_amperes(), parts.regulation.assumed};
        parts.larger = {own.rated_volts, own.rated_amperes(), parts.regulation.lowest};
        parts.stiffest_regulation = parts.regulation.lowest;
    } else {
        // The first guess loses 2 V in the diodes and draws 1.8 times the
        // load's current, as transformer makers' sizing rules have it, at 10 %.
        parts.bought = transformer_for(solver, inputs.dc_voltage, parts.capacitor_e12_farads,
                                       {(inputs.dc_voltage + 2) / sqrt2 / 1.1, 1.8 * inputs.load_current, 0.1});
        parts.regulation = regulation_band(parts.bought.volt_amperes());
        // The larger one gives the voltage bought at twice the current.
        parts.larger = {parts.bought.rated_volts, 2 * parts.bought.rated_amperes, parts.regulation.larger};
        parts.stiffest_regulation = parts.regulation.larger / 2;
    }
    parts.softest = {parts.bought.rated_volts, parts.bought.rated_amperes, parts.regulation.highest};
}

// What the bridge carries, and the pulse its legs take, as solved.
Bridge_duty bridge_duty(const Parts_to_buy &parts, const Switch_on_pulse &pulse)
{
    return {2 * parts.diode_mean_amperes, pulse.peak_amperes, 1 + solver_agreement.amperes, pulse.i2t,
            parts.diode_reverse_volts};
}

// The switch-on's pulse through the diodes, the solver's agreement the
// worse, and the bridge that takes it.
void take_switch_on(Parts_to_buy &parts, const Switch_on_pulse &pulse)
{
    const double margin = 1 + solver_agreement.amperes;
    parts.diode_surge_amperes = pulse.peak_amperes * margin;
    parts.diode_surge_i2t = pulse.i2t * margin * margin;
    parts.bridge = bridge_at_least(bridge_duty(parts, pulse));
}

// The bottom of the ripple the load sees behind any transformer of the
// size, or the larger one, at the lowest mains with `farads` less its
// tolerance, as solved.
double lowest_volts(Supply_solver &solver, const Parts_to_buy &parts, double farads, Load load)
{
    const double smallest = farads * (1 - capacitor_tolerance);
    return std::min(lowest_load_volts(solver, parts.bought, parts.regulation, smallest, load),
                    solver.solve(parts.larger, 1 - mains_tolerance, smallest, load).state.min_volts);
}

// For the ripple asked, or for the user's regulator: its output and its
// dropout at the bottom, the solver's agreement the worse.
void take_regulator_capacitor(Supply_solver &solver, const Supply_question &question, Parts_to_buy &parts)
{
    try {
        if (question.regulator) {
            require_regulator_carried(solver, parts.larger, parts.softest);
            const double sought = regulator_needed_volts(*question.regulator) / (1 - solver_agreement.volts);
            try {
                parts.regulator_farads =
                    regulator_farads_for_volts(solver, parts.larger, parts.softest, sought, question.capacitance);
                parts.regulator_nominal_farads = parts.regulator_farads / (1 - capacitor_tolerance);
                // The search holds the band's two ends; where the bottom
                // dips lower inside it, the next value of the series, up
                // to where no capacitor of sense does.
                parts.regulator_e12_farads = e12_of(parts.regulator_nominal_farads);
                double bottom = 0;
                while ((bottom = lowest_volts(solver, parts, parts.regulator_e12_farads, Load::regulator)) < sought) {
                    parts.regulator_e12_farads = e12_of(parts.regulator_e12_farads * 1.01);
                    if (parts.regulator_e12_farads > 10 * question.capacitance / (1 - capacitor_tolerance))
                        throw Out_of_reach{};
                }
                parts.regulator_min_volts = bottom * (1 - solver_agreement.volts);
                return;
            } catch (const Out_of_reach &) {
                parts.regulator_needs_more_volts = true;
                parts.regulator_e12_farads = parts.capacitor_e12_farads;
                return;
            }
        } else {
            parts.regulator_farads = regulator_farads(solver, parts.larger, parts.softest,
                                                      question.inputs.ripple_percent, question.capacitance);
            parts.regulator_nominal_farads =
                parts.regulator_farads * (1 + solver_agreement.ripple) / (1 - capacitor_tolerance);
        }
        parts.regulator_e12_farads = e12_of(parts.regulator_nominal_farads);
    } catch (const Out_of_reach &) {
        parts.regulator_out_of_reach = true;
    }
}

// The figures solved, for both loads, then each rating the solver's
// agreement worse.
void take_ratings(Supply_solver &solver, Parts_to_buy &parts)
{
    const double highest_mains = 1 + mains_tolerance;
    const double amperes_margin = 1 + solver_agreement.amperes;
    double secondary_amperes = 0;
    for (const auto &[load, capacitor] : {std::pair{Load::resistor, parts.capacitor_e12_farads},
                                         std::pair{Load::regulator, parts.regulator_e12_farads}}) {
        if (!(capacitor > 0))
            continue;
        const Steady_state peak =
            solver.solve(parts.larger, highest_mains, capacitor * (1 + capacitor_tolerance), load).state;
        parts.diode_mean_amperes = std::max(parts.diode_mean_amperes, peak.diode_mean_amperes);
        parts.diode_peak_amperes = std::max(parts.diode_peak_amperes, peak.diode_peak_amperes);
        secondary_amperes = std::max(secondary_amperes, peak.secondary_rms_amperes);
        parts.capacitor_ripple_amperes = std::max(parts.capacitor_ripple_amperes, peak.capacitor_rms_amperes);
        if (parts.own) {
            if (load == Load::resistor) {
                parts.own->resistor_load_amperes = peak.load_mean_amperes;
                parts.own->resistor_drawn_amperes = peak.secondary_rms_amperes * amperes_margin;
            } else {
                parts.own->drawn_amperes = peak.secondary_rms_amperes * amperes_margin;
            }
        }
        // The user's regulator's was found with its capacitor.
        const double lowest = load == Load::regulator && parts.regulator_min_volts > 0
                                  ? parts.regulator_min_volts / (1 - solver_agreement.volts)
                                  : lowest_volts(solver, parts, capacitor, load);
        const double mean = solver.solve(parts.bought, 1, capacitor, load).state.mean_volts;
        (load == Load::resistor ? parts.resistor_min_volts : parts.regulator_min_volts) =
            lowest * (1 - solver_agreement.volts);
        (load == Load::resistor ? parts.resistor_mean_volts : parts.regulator_mean_volts) = mean;
    }
    // Where no regulator's capacitor holds, the resistor's is all there is.
    if (parts.own && parts.regulator_out_of_reach)
        parts.own->drawn_amperes = parts.own->resistor_drawn_amperes;
    for (double *amperes_to_buy :
         {&parts.diode_mean_amperes, &parts.diode_peak_amperes, &parts.capacitor_ripple_amperes})
        *amperes_to_buy *= amperes_margin;
    take_switch_on(parts, solver.switch_on(parts.larger, highest_mains, parts.capacitor_e12_farads * (1 + capacitor_tolerance)));
    parts.transformer_volts = parts.bought.rated_volts * (1 + solver_agreement.volts);
    parts.transformer_amperes = secondary_amperes * amperes_margin;
    parts.transformer_va = parts.transformer_volts * parts.transformer_amperes;
}

Parts_outcome answer(const Supply_question &question, const Diode_model &diode)
{
    const Filter_inputs &inputs = question.inputs;
    try {
        Supply_solver solver(inputs, diode);
        Parts_to_buy parts;
        parts.capacitor_nominal_farads = question.capacitance / (1 - capacitor_tolerance);
        parts.capacitor_e12_farads = e12_of(parts.capacitor_nominal_farads);
        parts.capacitor_ripple_hertz = 2 * (inputs.frequency == Mains_frequency::hz_50 ? 50 : 60);
        take_transformers(solver, question, parts);
        take_regulator_capacitor(solver, question, parts);

        // The highest voltage on the diodes and the capacitor comes without
        // load: the source's crest behind the softest transformer and at the
        // highest mains.
        const double unloaded_crest =
            parts.softest.open_circuit_crest(1 + mains_tolerance) * (1 + solver_agreement.volts);
        if (unloaded_crest > diode.reverse_volts)
            return {{}, Parts_failure::voltage_beyond_diodes, {}};
        parts.capacitor_working_volts = unloaded_crest;
        parts.capacitor_rated_volts = capacitor_volts_at_least(unloaded_crest);
        parts.diode_reverse_volts = unloaded_crest;

        take_ratings(solver, parts);
        if (question.regulator && !parts.regulator_out_of_reach) {
            Regulator_question regulating;
            regulating.regulator = *question.regulator;
            regulating.inputs = inputs;
            regulating.diode = diode;
            regulating.own_transformer = parts.own.has_value();
            regulating.bought = parts.bought;
            regulating.larger = parts.larger;
            regulating.softest = parts.softest;
            regulating.band = parts.regulation;
            regulating.farads = parts.regulator_e12_farads;
            regulating.cooler_farads = std::max(parts.regulator_e12_farads, parts.capacitor_e12_farads);
            regulating.lowest_input_volts = parts.regulator_min_volts;
            regulating.highest_input_volts = unloaded_crest;
            parts.regulator = regulate(solver, regulating);
        }
        if (parts.own) {
            const double lowest_crest = parts.larger.open_circuit_crest(1 - mains_tolerance);
            if (lowest_crest < inputs.dc_voltage)
                parts.own->short_crest_volts = lowest_crest;
        }
        if (question.mains_volts) {
            // For the transformer named, as it is sold: the stiffest and the
            // softest of its size, not the larger one.
            const Transformer named = parts.own ? Transformer{parts.own->transformer.rated_volts,
                                                              parts.own->transformer.rated_amperes(), 0}
                                                : Transformer{parts.transformer_volts, parts.transformer_amperes, 0};
            const Regulation_band band = parts.own ? parts.regulation : regulation_band(parts.transformer_va);
            Protection_question protecting;
            protecting.mains_volts = *question.mains_volts;
            protecting.farads = parts.capacitor_e12_farads * (1 + capacitor_tolerance);
            protecting.capacitor_crest_volts = unloaded_crest;
            protecting.stiffest = {named.rated_volts, named.rated_amperes, band.lowest};
            protecting.softest = {named.rated_volts, named.rated_amperes, band.highest};
            protecting.larger = parts.larger;
            protecting.secondary_amperes = parts.own ? parts.own->drawn_amperes : parts.transformer_amperes;
            protecting.bridge = bridge_duty(parts, {});
            parts.protection = protect(solver, protecting);
            // Behind the soft start, where one is fitted.
            take_switch_on(parts, parts.protection->bridge_pulse);
        }
        return {parts, {}, {}};
    } catch (const Not_settled &unsettled) {
        return {{}, Parts_failure::not_converged, unsettled.search()};
    } catch (const Drained &) {
        // Outside the regulator's search, every capacitor solved with a
        // regulator's load holds at least what the search found.
        return {{}, Parts_failure::capacitor_drained, {}};
    }
}

} // namespace

Parts_outcome parts_to_buy(const Supply_question &question)
{
    const Filter_inputs &inputs = question.inputs;
    const double volts = inputs.dc_voltage, amperes = inputs.load_current;
    if (const std::optional<Own_transformer> &own = question.own;
        own && !(own->rated_volts > 0 && own->rated_volts <= 1e6 && own->volt_amperes > 0 && own->volt_amperes <= 1e9 &&
                 (!own->no_load_volts || (*own->no_load_volts > own->rated_volts && *own->no_load_volts <= 1e6))))
        throw std::invalid_argument("parts_to_buy: a transformer outside the model");
    if (question.mains_volts && !(*question.mains_volts > 0 && *question.mains_volts <= 1e6))
        throw std::invalid_argument("parts_to_buy: a mains outside the model");
    if (const std::optional<Own_regulator> &regulator = question.regulator;
        regulator && !(regulator->output_volts > 0 && regulator->output_volts <= 1e3 &&
                       regulator->air_celsius >= -100 && regulator->air_celsius <= 200))
        throw std::invalid_argument("parts_to_buy: a regulator outside the model");
    if (!(volts > 0 && amperes > 0 && inputs.ripple_percent > 0 && inputs.ripple_percent < 100 &&
          question.capacitance > 0 && std::isfinite(question.capacitance)))
        return {{}, Parts_failure::inputs_not_positive, {}};
    if (!(question.capacitance >= least_farads && question.capacitance <= most_farads))
        return {{}, Parts_failure::beyond_series, {}};
    const Diode_model *diode = diode_for(amperes);
    if (!diode)
        return {{}, Parts_failure::current_beyond_diodes, {}};
    // The transformer that gives the highest voltage is found first; this
    // is less.
    if (volts * (1 + power_highest_regulation) * (1 + mains_tolerance) > diode->reverse_volts)
        return {{}, Parts_failure::voltage_beyond_diodes, {}};
    Parts_outcome outcome = answer(question, *diode);
    // The user's regulator is answered beside the supply: where its own
    // searches cannot answer it (a capacitor it drains, a search that does
    // not settle), the supply is answered without it, and says so.
    if (question.regulator && !outcome.parts) {
        Supply_question without = question;
        without.regulator.reset();
        if (Parts_outcome plain = parts_to_buy(without); plain.parts) {
            plain.parts->regulator_unanswered = true;
            return plain;
        }
    }
    if (!question.own)
        return outcome;
    Supply_question found = question;
    found.own.reset();
    // A transformer of the user's that puts more on the diodes than their
    // models take: the answer is for the one found, and says why.
    if (outcome.failure == Parts_failure::voltage_beyond_diodes) {
        outcome = answer(found, *diode);
        if (outcome.parts)
            outcome.parts->own_beyond_diodes = true;
        return outcome;
    }
    // One whose current comes within its figures' rounding of its rating,
    // or over it: the one found, to buy instead.
    constexpr double rounding = 0.02;
    if (outcome.parts && outcome.parts->own->drawn_amperes > (1 - rounding) * outcome.parts->own->rated_amperes)
        if (const Parts_outcome instead = answer(found, *diode); instead.parts)
            outcome.parts->own->instead =
                Own_answer::Instead{instead.parts->transformer_volts, instead.parts->transformer_amperes,
                                    instead.parts->transformer_va};
    return outcome;
}

} // namespace supply
