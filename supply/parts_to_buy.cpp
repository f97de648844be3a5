// SPDX-License-Identifier: MIT
#include "parts_to_buy.h"

#include "rectifier_circuit.h"
#include "reproducible_math.h"

#include <algorithm>
#include <array>
#include <cmath>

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

class Supply {
public:
    Supply(const Filter_inputs &inputs, const Diode_model &diode)
        : hertz_(inputs.frequency == Mains_frequency::hz_50 ? 50 : 60), diode_(diode),
          load_ohms_(inputs.dc_voltage / inputs.load_current), load_amperes_(inputs.load_current),
          start_volts_(inputs.dc_voltage)
    {
    }

    // The source behind the transformer at `mains` times its voltage: the
    // open-circuit crest, and the winding's resistance giving the regulation.
    Steady_state solve(const Transformer &transformer, double mains, double farads, Load load)
    {
        Circuit circuit = circuit_of(transformer, mains, load);
        circuit.farads = farads;
        const Steady_state_result result = steady_state(circuit, start_volts_);
        if (!result.converged)
            throw Unsettled{};
        start_volts_ = result.state.crest_volts;
        return result.state;
    }

    double surge(const Transformer &transformer, double mains)
    {
        return switch_on_surge_amperes(circuit_of(transformer, mains, Load::resistor));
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

    double hertz_;
    Diode_model diode_;
    double load_ohms_;
    double load_amperes_;
    double start_volts_;  // where the next solve starts: the last one's crest
};

// The transformer from which the resistive load, behind the capacitor
// bought, reaches `volts` at the crest when it loses `regulation`: its rated
// current is the secondary's RMS current there, on which its winding depends
// in turn.
Transformer transformer_for(Supply &supply, double volts, double load_amperes, double farads, double regulation)
{
    double crest = volts + 2;
    Transformer transformer{crest / sqrt2 / (1 + regulation), 1.8 * load_amperes, regulation};
    for (int iteration = 0; iteration < 50; ++iteration) {
        const Steady_state state = supply.solve(transformer, 1, farads, Load::resistor);
        const bool settled = std::abs(state.max_volts - volts) <= 1e-6 * volts &&
                             std::abs(state.secondary_rms_amperes - transformer.rated_amperes) <=
                                 1e-6 * transformer.rated_amperes;
        // The crest follows the source's nearly volt for volt.
        crest += volts - state.max_volts;
        transformer.rated_volts = crest / sqrt2 / (1 + regulation);
        transformer.rated_amperes = state.secondary_rms_amperes;
        if (settled)
            return transformer;
    }
    throw Unsettled{};
}

// The regulator's capacitance: the ripple asked at the worse of the
// transformer's two ends, at the lowest mains. The ripple falls about as
// 1 / C: a secant on the logarithms.
double regulator_farads(Supply &supply, const Transformer &stiff, const Transformer &soft, double ripple_percent,
                        double first_guess)
{
    const auto worst_ripple = [&](double farads) {
        double worst = 0;
        for (const Transformer *transformer : {&stiff, &soft}) {
            const Steady_state state = supply.solve(*transformer, 1 - mains_tolerance, farads, Load::regulator);
            worst = std::max(worst, state.ripple_percent);
        }
        return worst;
    };
    using reproducible::quick_exp, reproducible::quick_log;
    double x0 = quick_log(first_guess);
    double y0 = quick_log(worst_ripple(first_guess) / ripple_percent);
    double x1 = x0 + y0;  // slope -1
    for (int iteration = 0; iteration < 40; ++iteration) {
        const double y1 = quick_log(worst_ripple(quick_exp(x1)) / ripple_percent);
        if (std::abs(y1) <= 1e-4 && y1 <= 0)
            return quick_exp(x1);
        const double slope = y1 != y0 ? (y1 - y0) / (x1 - x0) : -1;
        x0 = x1, y0 = y1;
        // A little below the root, so that the last step lands on its safe side.
        x1 -= (y1 + 5e-5) / std::min(slope, -0.05);
        x1 = std::clamp(x1, x0 - 5, x0 + 5);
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
        parts.regulation = larger_transformer;
        const Transformer larger =
            transformer_for(supply, volts, amperes, parts.capacitor_e12_farads, larger_transformer.assumed);
        Transformer nominal = larger;
        if (larger.rated_volts * larger.rated_amperes < small_transformer_va) {
            parts.regulation = small_transformer;
            nominal = transformer_for(supply, volts, amperes, parts.capacitor_e12_farads, small_transformer.assumed);
        }
        // Every end gives the voltage bought at its rated load; the stiff one
        // is rated for the current the larger transformer's stiffer winding
        // draws, the more of the two.
        const Transformer stiff{nominal.rated_volts, larger.rated_amperes, parts.regulation.stiff};
        const Transformer soft{nominal.rated_volts, nominal.rated_amperes, parts.regulation.soft};

        double regulator = 0;
        try {
            regulator = regulator_farads(supply, stiff, soft, inputs.ripple_percent, result.capacitance);
        } catch (const Unsettled &) {
            // Below some capacitance the regulator's load drains it to zero
            // before the next crest: the search went there and found nothing.
            return {{}, Parts_failure::ripple_out_of_reach};
        }
        parts.regulator_nominal_farads = regulator / (1 - capacitor_tolerance);
        parts.regulator_e12_farads = e12_at_least(parts.regulator_nominal_farads);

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
            const Steady_state peak = supply.solve(stiff, highest_mains, bought * (1 + capacitor_tolerance), load);
            parts.diode_mean_amperes = std::max(parts.diode_mean_amperes, peak.diode_mean_amperes);
            parts.diode_peak_amperes = std::max(parts.diode_peak_amperes, peak.diode_peak_amperes);
            secondary_amperes = std::max(secondary_amperes, peak.secondary_rms_amperes);
            parts.capacitor_ripple_amperes = std::max(parts.capacitor_ripple_amperes, peak.capacitor_rms_amperes);
            const double lowest = supply.solve(soft, lowest_mains, bought * (1 - capacitor_tolerance), load).min_volts;
            const double mean = supply.solve(nominal, 1, bought, load).mean_volts;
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
    }
}

} // namespace supply
