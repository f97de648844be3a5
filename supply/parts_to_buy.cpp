// SPDX-License-Identifier: MIT
#include "parts_to_buy.h"

#include "rectifier_circuit.h"
#include "reproducible_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace supply {

namespace {

constexpr double sqrt2 = 1.4142135623730951;

// IEC 60063.
constexpr std::array<double, 12> e12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
// The rated voltages of aluminium electrolytic capacitors, as their makers'
// part numbers code them (0J, 1A, 1C, 1E, 1V, 1H, 1J, 1K, 2A, 2C, 2D, 2E,
// 2V, 2G, 2W, 2H, 2J).
constexpr std::array<double, 17> rated_volts{6.3, 10,  16,  25,  35,  50,  63,  80, 100,
                                             160, 200, 250, 350, 400, 450, 500, 630};
// A solve of the supply's circuit that did not settle ends the answer.
struct Unsettled {};
// A regulator's load that drains the capacitor below zero before the next
// crest: a larger capacitor is needed.
struct Drained {};

// The bought transformer: its voltage at rated load, the current it is
// rated for, and how much it loses between no load and that load.
struct Transformer {
    double rated_volts;
    double rated_amperes;
    double regulation;

    // Without load, at `mains` times the mains' voltage.
    double open_circuit_crest(double mains) const { return rated_volts * (1 + regulation) * sqrt2 * mains; }
    // What loses `regulation` of the voltage at the rated current.
    double winding_ohms() const { return regulation * rated_volts / rated_amperes; }
};

using reproducible::quick_log;

class Supply {
public:
    Supply(const Filter_inputs &inputs, const Diode_model &diode)
        : hertz_(inputs.frequency == Mains_frequency::hz_50 ? 50 : 60), diode_(diode),
          load_ohms_(inputs.dc_voltage / inputs.load_current), load_amperes_(inputs.load_current),
          typed_volts_(inputs.dc_voltage)
    {
    }

    // The source behind the transformer at `mains` times its voltage: the
    // open-circuit crest, and the winding's resistance giving the regulation.
    Steady_state_result solve(const Transformer &transformer, double mains, double farads, Load load)
    {
        Circuit circuit = circuit_of(transformer, mains, load);
        circuit.farads = farads;
        const Steady_state_result result = steady_state(circuit, start_for(circuit));
        if (!result.converged)
            throw Unsettled{};
        if (result.state.min_volts <= 0)
            throw Drained{};
        settled_.push_back({circuit, result.state.crest_volts, result.slopes.crest_volts});
        return result;
    }

    double surge(const Transformer &transformer, double mains) const
    {
        return switch_on_surge_amperes(circuit_of(transformer, mains, Load::resistor));
    }

    double most_mean_amperes(const Transformer &transformer, double mains) const
    {
        return supply::most_mean_amperes(circuit_of(transformer, mains, Load::regulator));
    }

private:
    Circuit circuit_of(const Transformer &transformer, double mains, Load load) const
    {
        Circuit circuit;
        circuit.source_crest_volts = transformer.open_circuit_crest(mains);
        circuit.hertz = hertz_;
        circuit.winding_ohms = transformer.winding_ohms();
        circuit.diode = diode_;
        circuit.load = load;
        circuit.load_ohms = load_ohms_;
        circuit.load_amperes = load_amperes_;
        return circuit;
    }

    // Where a solve starts: where the nearest circuit solved so far
    // settled, moved along its slopes to this one; the typed voltage at
    // first. The nearest is the one whose crest, winding and capacitance
    // differ least in ratio, with the same load where there is one.
    double start_for(const Circuit &circuit) const
    {
        const Settled *nearest = nullptr;
        double nearest_distance = std::numeric_limits<double>::infinity();
        for (const Settled &solved : settled_) {
            const Circuit &other = solved.circuit;
            const double distance =
                std::abs(quick_log(circuit.source_crest_volts / other.source_crest_volts)) +
                std::abs(quick_log(circuit.winding_ohms / other.winding_ohms)) +
                std::abs(quick_log(circuit.farads / other.farads)) + (circuit.load == other.load ? 0 : 100);
            if (distance < nearest_distance) {
                nearest = &solved;
                nearest_distance = distance;
            }
        }
        if (!nearest)
            return typed_volts_;
        const Circuit &other = nearest->circuit;
        const Slopes &slopes = nearest->crest_slopes;
        return nearest->crest_volts + slopes.source_crest_volts * (circuit.source_crest_volts - other.source_crest_volts) +
               slopes.winding_ohms * (circuit.winding_ohms - other.winding_ohms) +
               slopes.farads * (circuit.farads - other.farads);
    }

    double hertz_;
    Diode_model diode_;
    double load_ohms_;
    double load_amperes_;
    double typed_volts_;
    struct Settled {
        Circuit circuit;
        double crest_volts = 0;
        Slopes crest_slopes;
    };
    std::vector<Settled> settled_;  // every circuit solved so far
};

// The transformer from which the resistive load, behind the capacitor
// bought, reaches `volts` at the crest when it loses `guess.regulation`: its
// rated current is the secondary's RMS current there, on which its winding
// depends in turn. Newton's method on both at once, from `guess` and the
// solves' slopes with respect to the source's crest and the winding, which
// both depend on.
Transformer transformer_for(Supply &supply, double volts, double farads, Transformer guess)
{
    Transformer transformer = guess;
    const double regulation = transformer.regulation;
    for (int iteration = 0; iteration < 50; ++iteration) {
        const Steady_state_result solved = supply.solve(transformer, 1, farads, Load::resistor);
        const double &rated_volts = transformer.rated_volts, &rated_amperes = transformer.rated_amperes;
        const double crest_error = solved.state.max_volts - volts;
        const double current_error = solved.state.secondary_rms_amperes - rated_amperes;
        if (std::abs(crest_error) <= 1e-9 * volts && std::abs(current_error) <= 1e-9 * rated_amperes)
            return transformer;
        // The crest is rated_volts (1 + regulation) sqrt 2, the winding
        // regulation rated_volts / rated_amperes.
        const double crest_per_volt = (1 + regulation) * sqrt2;
        const double winding_per_volt = regulation / rated_amperes;
        const double winding_per_ampere = -regulation * rated_volts / (rated_amperes * rated_amperes);
        const Slopes &crest = solved.slopes.max_volts, &current = solved.slopes.secondary_rms_amperes;
        const double crest_by_volts = crest.source_crest_volts * crest_per_volt + crest.winding_ohms * winding_per_volt;
        const double crest_by_amperes = crest.winding_ohms * winding_per_ampere;
        const double current_by_volts =
            current.source_crest_volts * crest_per_volt + current.winding_ohms * winding_per_volt;
        const double current_by_amperes = current.winding_ohms * winding_per_ampere - 1;
        const double determinant = crest_by_volts * current_by_amperes - crest_by_amperes * current_by_volts;
        double volts_step = -(crest_error * current_by_amperes - crest_by_amperes * current_error) / determinant;
        double amperes_step = -(crest_by_volts * current_error - current_by_volts * crest_error) / determinant;
        // Neither may fall to zero or below: a step is cut to halve either at most.
        const double cut = std::min({1.0, volts_step < 0 ? -0.5 * rated_volts / volts_step : 1.0,
                                     amperes_step < 0 ? -0.5 * rated_amperes / amperes_step : 1.0});
        if (!(cut > 0))
            throw Unsettled{};
        transformer.rated_volts += cut * volts_step;
        transformer.rated_amperes += cut * amperes_step;
    }
    throw Unsettled{};
}

// No capacitance holds a regulator's load: even into a capacitor held at
// zero volts, the source cannot carry its current on the mean.
struct Out_of_reach {};

// The regulator's capacitance: the ripple asked at the worse of the
// transformer's two ends, at the lowest mains. The ripple falls about as
// 1 / C: Newton's method on the logarithms, from the solves' slopes with
// respect to the capacitance. A capacitance the load drains is doubled
// until one holds, and the last two on either side of the ripple asked keep
// the steps between them.
double regulator_farads(Supply &supply, const Transformer &stiff, const Transformer &soft, double load_amperes,
                        double ripple_percent, double first_guess)
{
    const double lowest_mains = 1 - mains_tolerance;
    for (const Transformer *transformer : {&stiff, &soft})
        if (supply.most_mean_amperes(*transformer, lowest_mains) <= load_amperes)
            throw Out_of_reach{};
    using reproducible::quick_exp;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double too_small = -infinity, enough = infinity;  // logarithms of capacitances
    double x = quick_log(first_guess);
    for (int iteration = 0; iteration < 100; ++iteration) {
        const double farads = quick_exp(x);
        double worst = 0, slope = -1;  // the worse ripple, and d log ripple / d log C
        try {
            for (const Transformer *transformer : {&soft, &stiff}) {
                const Steady_state_result solved = supply.solve(*transformer, lowest_mains, farads, Load::regulator);
                if (solved.state.ripple_percent > worst) {
                    worst = solved.state.ripple_percent;
                    slope = farads * solved.slopes.ripple_percent.farads / worst;
                }
            }
        } catch (const Drained &) {
            too_small = x;
            x = enough < infinity ? 0.5 * (too_small + enough) : x + quick_log(2);
            continue;
        }
        const double y = quick_log(worst / ripple_percent);
        if (std::abs(y) <= 1e-4 && y <= 0)
            return farads;
        (y > 0 ? too_small : enough) = x;
        // A little below the root, so that the last step lands on its safe side.
        const double next = x - (y + 5e-5) / std::min(slope, -0.05);
        x = next > too_small && next < enough ? next
            : enough < infinity && too_small > -infinity ? 0.5 * (too_small + enough)
            : std::clamp(next, x - 5, x + 5);
    }
    throw Unsettled{};
}

} // namespace

double e12_at_least(double value)
{
    double decade = 1;
    while (value > 10 * decade * (1 - 1e-9))
        decade *= 10;
    while (value <= decade * (1 - 1e-9))
        decade /= 10;
    for (const double step : e12)
        if (value <= step * decade * (1 + 1e-9))
            return step * decade;
    return 10 * decade;
}

double rated_volts_at_least(double volts)
{
    for (const double rating : rated_volts)
        if (volts <= rating)
            return rating;
    return 0;
}

Parts_outcome parts_to_buy(const Filter_inputs &inputs, const Filter_result &result)
{
    const double volts = inputs.dc_voltage;
    const double amperes = inputs.load_current;
    if (!(volts > 0 && amperes > 0 && inputs.ripple_percent > 0 && inputs.ripple_percent < 100 &&
          result.capacitance > 0 && std::isfinite(result.capacitance)))
        return {{}, Parts_failure::inputs_not_positive};
    const Diode_model *diode = diode_for(amperes);
    if (!diode)
        return {{}, Parts_failure::current_beyond_diodes};
    // The highest voltage on the diodes and the capacitor comes without load:
    // the source's crest at the soft end and the highest mains. The
    // transformer that gives it is found first; this is less.
    if (volts * (1 + larger_transformer.soft) * (1 + mains_tolerance) > diode->reverse_volts)
        return {{}, Parts_failure::voltage_beyond_diodes};

    try {
        Supply supply(inputs, *diode);
        Parts_to_buy parts;
        parts.capacitor_nominal_farads = result.capacitance / (1 - capacitor_tolerance);
        parts.capacitor_e12_farads = e12_at_least(parts.capacitor_nominal_farads);

        // A small transformer loses more: where the volt-amperes a larger one
        // would be rated for fall below the line, the voltage to buy is found
        // again behind a small one's regulation.
        // The first guess loses 2 V in the diodes and draws 1.8 times the
        // load's current, as transformer makers' sizing rules have it.
        parts.regulation = larger_transformer;
        const double regulation = larger_transformer.assumed;
        const Transformer larger = transformer_for(
            supply, volts, parts.capacitor_e12_farads,
            {(volts + 2) / sqrt2 / (1 + regulation), 1.8 * amperes, regulation});
        Transformer nominal = larger;
        if (larger.rated_volts * larger.rated_amperes < small_transformer_va) {
            parts.regulation = small_transformer;
            nominal = transformer_for(supply, volts, parts.capacitor_e12_farads,
                                      {larger.rated_volts, larger.rated_amperes, small_transformer.assumed});
        }
        // Every end gives the voltage bought at its rated load; the stiff one
        // is rated for the current the larger transformer's stiffer winding
        // draws, the more of the two.
        const Transformer stiff{nominal.rated_volts, larger.rated_amperes, parts.regulation.stiff};
        const Transformer soft{nominal.rated_volts, nominal.rated_amperes, parts.regulation.soft};

        double regulator = 0;
        try {
            regulator = regulator_farads(supply, stiff, soft, amperes, inputs.ripple_percent, result.capacitance);
            parts.regulator_nominal_farads = regulator / (1 - capacitor_tolerance);
            parts.regulator_e12_farads = e12_at_least(parts.regulator_nominal_farads);
        } catch (const Out_of_reach &) {
            parts.regulator_out_of_reach = true;
        }

        const double highest_mains = 1 + mains_tolerance, lowest_mains = 1 - mains_tolerance;
        const double unloaded_crest = soft.open_circuit_crest(highest_mains);
        if (unloaded_crest > diode->reverse_volts)
            return {{}, Parts_failure::voltage_beyond_diodes};
        parts.capacitor_working_volts = unloaded_crest;
        parts.capacitor_rated_volts = rated_volts_at_least(unloaded_crest);
        parts.diode_reverse_volts = unloaded_crest;

        double secondary_amperes = 0;
        for (const auto &[load, bought] : {std::pair{Load::resistor, parts.capacitor_e12_farads},
                                          std::pair{Load::regulator, parts.regulator_e12_farads}}) {
            if (!(bought > 0))
                continue;
            const Steady_state peak =
                supply.solve(stiff, highest_mains, bought * (1 + capacitor_tolerance), load).state;
            parts.diode_mean_amperes = std::max(parts.diode_mean_amperes, peak.diode_mean_amperes);
            parts.diode_peak_amperes = std::max(parts.diode_peak_amperes, peak.diode_peak_amperes);
            secondary_amperes = std::max(secondary_amperes, peak.secondary_rms_amperes);
            parts.capacitor_ripple_amperes = std::max(parts.capacitor_ripple_amperes, peak.capacitor_rms_amperes);
            const double lowest =
                supply.solve(soft, lowest_mains, bought * (1 - capacitor_tolerance), load).state.min_volts;
            const double mean = supply.solve(nominal, 1, bought, load).state.mean_volts;
            (load == Load::resistor ? parts.resistor_min_volts : parts.regulator_min_volts) = lowest;
            (load == Load::resistor ? parts.resistor_mean_volts : parts.regulator_mean_volts) = mean;
        }
        parts.diode_surge_amperes = supply.surge(stiff, highest_mains);
        parts.transformer_volts = nominal.rated_volts;
        parts.transformer_amperes = secondary_amperes;
        parts.transformer_va = nominal.rated_volts * secondary_amperes;
        parts.winding_ohms = nominal.winding_ohms();
        parts.stiff_winding_ohms = stiff.winding_ohms();
        parts.soft_winding_ohms = soft.winding_ohms();
        return {parts, {}};
    } catch (const Unsettled &) {
        return {{}, Parts_failure::not_converged};
    } catch (const Drained &) {
        // Outside the regulator's search, every capacitor solved with a
        // regulator's load holds at least what the search found.
        return {{}, Parts_failure::not_converged};
    }
}

} // namespace supply
