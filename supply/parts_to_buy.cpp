// SPDX-License-Identifier: MIT
#include "parts_to_buy.h"

#include "rectifier_circuit.h"
#include "reproducible_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

// The common bridge classes, with the lowest surge rating found on a sheet
// of each (docs/accuracy.md gives each with its source): MB..S, rated
// 0.5 A on an epoxy board (0.8 A only on an aluminium one); KBP206-210;
// from 3 A up, rated only on a heat sink or a metal chassis (GBU6 parts give
// 3 A in free air), KBPC3005-310, GBU610, GBU808 (KBU810 takes 300 A),
// KBPC10, 15, 25 and 35. IFSM is one half sine of 8.3 ms.
constexpr std::array<Bridge_rectifier, 9> bridge_classes{{
    {0.5, false, 30, 0},
    {2, false, 60, 0},
    {3, true, 50, 0},
    {6, true, 175, 0},
    {8, true, 200, 0},
    {10, true, 200, 0},
    {15, true, 300, 0},
    {25, true, 300, 0},
    {35, true, 400, 0},
}};
// Each class comes in these reverse voltages (the KBPC3005-310 sheet's
// VRRM, as the other families').
constexpr std::array<double, 7> bridge_reverse_volts{50, 100, 200, 400, 600, 800, 1000};

// The rated currents of T fuses, 5 x 20 mm, 250 V (IEC 60127-2): from
// 50 mA to 10 A as the series' makers number them (Bussmann's S500 sheet lists
// 32 mA to 10 A, Schurter's FST is made from 50 mA), 12.5 and 16 A as
// Schurter's SPT, and 20 A, the largest FST. Schurter's FST sheet gives the
// pre-arcing time at 10 In: at least 10 ms to 0.1 A, 20 ms above.
constexpr std::array<double, 27> fuse_ratings{0.05, 0.063, 0.08, 0.1, 0.125, 0.16, 0.2, 0.25, 0.315,
                                              0.4,  0.5,   0.63, 0.8, 1,     1.25, 1.6, 2,    2.5,
                                              3.15, 4,     5,    6.3, 8,     10,   12.5, 16, 20};

// A solve of the supply's circuit that did not settle ends the answer.
struct Unsettled {};
// A regulator's load that drains the capacitor below zero before the next
// crest: a larger capacitor is needed.
struct Drained {};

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

// The published figures of regulation by size, as k / sqrt(VA): the middle,
// the lowest and the highest from 1 to 500 VA.
constexpr double assumed_at_one_va = 0.8, lowest_at_one_va = 0.63, highest_at_one_va = 1.1;
// Below 30 VA a transformer may lose up to 30 % of its no-load voltage
// (MPJA, Power Transformers): a regulation of 43 %. Above, that bound is
// taken to fall as 1 / VA, until 1.1 / sqrt(VA) is the higher, at 138 VA.
constexpr double small_va = 30, small_highest = 0.43;
// Power transformers lose 2 to 4 % (control-transformer.com).
constexpr double power_lowest = 0.02, power_highest = 0.04;

// The regulation assumed for a transformer of `volt_amperes`, and its
// slope per volt-ampere.
struct Assumed_regulation {
    double regulation;
    double per_volt_ampere;
};
Assumed_regulation assumed_regulation(double volt_amperes)
{
    const double size = std::max(volt_amperes, 1.0);
    const double curve = assumed_at_one_va / std::sqrt(size);
    if (curve <= power_lowest)
        return {power_lowest, 0};
    return {curve, volt_amperes > 1 ? -0.5 * curve / size : 0};
}

// The transformer from which the resistive load, behind the capacitor
// bought, reaches `volts` at the crest, with the regulation assumed for its
// size: its rated current is the secondary's RMS current there, on which its
// winding, and through its size its regulation, depend in turn. Newton's
// method on its volts and amperes at once, from `guess` and the solves'
// slopes with respect to the source's crest and the winding.
Transformer transformer_for(Supply &supply, double volts, double farads, Transformer guess)
{
    Transformer transformer = guess;
    for (int iteration = 0; iteration < 50; ++iteration) {
        const Assumed_regulation assumed = assumed_regulation(transformer.volt_amperes());
        transformer.regulation = assumed.regulation;
        const Steady_state_result solved = supply.solve(transformer, 1, farads, Load::resistor);
        const double v = transformer.rated_volts, i = transformer.rated_amperes, r = assumed.regulation;
        const double crest_error = solved.state.max_volts - volts;
        const double current_error = solved.state.secondary_rms_amperes - i;
        if (std::abs(crest_error) <= 1e-8 * volts && std::abs(current_error) <= 1e-8 * i)
            return transformer;
        // The crest is v (1 + r) sqrt 2 and the winding r v / i, with r a
        // function of v i.
        const double r_by_v = assumed.per_volt_ampere * i, r_by_i = assumed.per_volt_ampere * v;
        const double crest_by_v = (1 + r) * sqrt2 + v * sqrt2 * r_by_v, crest_by_i = v * sqrt2 * r_by_i;
        const double winding_by_v = r / i + v / i * r_by_v, winding_by_i = -r * v / (i * i) + v / i * r_by_i;
        const Slopes &crest = solved.slopes.max_volts, &current = solved.slopes.secondary_rms_amperes;
        const double a = crest.source_crest_volts * crest_by_v + crest.winding_ohms * winding_by_v;
        const double b = crest.source_crest_volts * crest_by_i + crest.winding_ohms * winding_by_i;
        const double c = current.source_crest_volts * crest_by_v + current.winding_ohms * winding_by_v;
        const double d = current.source_crest_volts * crest_by_i + current.winding_ohms * winding_by_i - 1;
        const double determinant = a * d - b * c;
        const double volts_step = -(crest_error * d - b * current_error) / determinant;
        const double amperes_step = -(a * current_error - c * crest_error) / determinant;
        // Neither may fall to zero or below: a step is cut to halve either at most.
        const double cut = std::min({1.0, volts_step < 0 ? -0.5 * v / volts_step : 1.0,
                                     amperes_step < 0 ? -0.5 * i / amperes_step : 1.0});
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

// The lowest voltage on the load behind any transformer of the bought one's
// size (its rated volts and amperes, any regulation from the stiffest of
// the size to the softest), at the lowest mains with the smallest
// capacitor. A softer transformer raises the no-load voltage and the
// winding both, which move the load's voltage opposite ways: the lowest may
// lie inside the band. It is sought from the slope of the lowest voltage
// along the band: at an end where the slope leads out of the band, or
// where it changes sign between them, by regula falsi (the Illinois
// variant), to within 1e-4 of it (the rating's 0.5 % takes that in). The
// lowest voltage solved is returned, never one extrapolated.
double lowest_load_volts(Supply &supply, const Transformer &bought, const Regulation_band &band, double farads,
                         Load load)
{
    const double mains = 1 - mains_tolerance;
    const double v = bought.rated_volts, i = bought.rated_amperes;
    struct Point {
        double regulation, volts, slope;
    };
    double lowest = std::numeric_limits<double>::infinity();
    const auto at = [&](double regulation) {
        const Steady_state_result solved = supply.solve({v, i, regulation}, mains, farads, load);
        const Slopes &slopes = solved.slopes.min_volts;
        lowest = std::min(lowest, solved.state.min_volts);
        // The crest is v (1 + r) sqrt 2 times the mains, the winding r v / i.
        return Point{regulation, solved.state.min_volts,
                     slopes.source_crest_volts * v * sqrt2 * mains + slopes.winding_ohms * v / i};
    };
    Point low = at(band.lowest), high = at(band.highest);
    if (!(low.slope < 0 && high.slope > 0))
        return lowest;
    double low_weight = 1, high_weight = 1;  // the Illinois variant's halving of an end kept twice
    for (int iteration = 0; iteration < 40; ++iteration) {
        const double low_slope = low_weight * low.slope, high_slope = high_weight * high.slope;
        const Point p = at(low.regulation - low_slope * (high.regulation - low.regulation) / (high_slope - low_slope));
        // Within the bracket the lowest lies less than the slope times its
        // width below the voltages solved.
        if (std::abs(p.slope) * (high.regulation - low.regulation) <= 1e-4 * std::abs(p.volts))
            break;
        if (p.slope < 0) {
            low = p;
            low_weight = 1;
            high_weight *= 0.5;
        } else {
            high = p;
            high_weight = 1;
            low_weight *= 0.5;
        }
    }
    return lowest;
}

} // namespace

Regulation_band regulation_band(double volt_amperes)
{
    const double size = std::max(volt_amperes, 1.0);
    return {assumed_regulation(volt_amperes).regulation,
            std::max(lowest_at_one_va / std::sqrt(size), power_lowest),
            std::max({highest_at_one_va / std::sqrt(size), std::min(small_highest, small_highest * small_va / size),
                      power_highest}),
            std::max(lowest_at_one_va / std::sqrt(2 * size), power_lowest)};
}

double Transformer::open_circuit_crest(double mains) const
{
    return rated_volts * (1 + regulation) * sqrt2 * mains;
}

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

std::optional<Bridge_rectifier> bridge_at_least(double mean_amperes, double surge_amperes, double reverse_volts)
{
    const auto volts = std::find_if(bridge_reverse_volts.begin(), bridge_reverse_volts.end(),
                                    [&](double rating) { return reverse_volts <= rating; });
    if (volts == bridge_reverse_volts.end())
        return {};
    for (Bridge_rectifier bridge : bridge_classes)
        if (mean_amperes <= bridge.rated_amperes * (1 - bridge_capacitive_derating) &&
            surge_amperes <= bridge.surge_amperes) {
            bridge.reverse_volts = *volts;
            return bridge;
        }
    return {};
}

Primary_fuse primary_fuse(double volt_amperes, double mains_volts)
{
    Primary_fuse fuse{volt_amperes / mains_volts, {}};
    const double switch_on = inrush_multiple * fuse.full_load_amperes;
    const auto rating = std::find_if(fuse_ratings.begin(), fuse_ratings.end(),
                                     [&](double rated) { return switch_on <= fuse_survives_multiple * rated; });
    if (rating != fuse_ratings.end())
        fuse.rated_amperes = *rating;
    return fuse;
}

Parts_outcome parts_to_buy(const Filter_inputs &inputs, const Filter_result &result,
                           const std::optional<Own_transformer> &own)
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
    // the source's crest behind the softest transformer and at the highest
    // mains. The transformer that gives it is found first; this is less.
    if (volts * (1 + power_highest) * (1 + mains_tolerance) > diode->reverse_volts)
        return {{}, Parts_failure::voltage_beyond_diodes};

    try {
        Supply supply(inputs, *diode);
        Parts_to_buy parts;
        parts.capacitor_nominal_farads = result.capacitance / (1 - capacitor_tolerance);
        parts.capacitor_e12_farads = e12_at_least(parts.capacitor_nominal_farads);

        if (own) {
            parts.own = own;
            if (own->no_load_volts) {
                const double known = *own->no_load_volts / own->rated_volts - 1;
                parts.regulation = {known, known, known, known};
            } else {
                parts.regulation = regulation_band(own->volt_amperes);
            }
            parts.bought = {own->rated_volts, own->rated_amperes(), parts.regulation.assumed};
            parts.larger = {own->rated_volts, own->rated_amperes(), parts.regulation.lowest};
        } else {
            // The first guess loses 2 V in the diodes and draws 1.8 times the
            // load's current, as transformer makers' sizing rules have it, at 10 %.
            parts.bought = transformer_for(supply, volts, parts.capacitor_e12_farads,
                                           {(volts + 2) / sqrt2 / 1.1, 1.8 * amperes, 0.1});
            parts.regulation = regulation_band(parts.bought.volt_amperes());
            // The larger one gives the voltage bought at twice the current.
            parts.larger = {parts.bought.rated_volts, 2 * parts.bought.rated_amperes, parts.regulation.larger};
        }
        const Transformer &bought = parts.bought;
        parts.softest = {bought.rated_volts, bought.rated_amperes, parts.regulation.highest};
        const Transformer &softest = parts.softest, &larger = parts.larger;

        try {
            parts.regulator_farads =
                regulator_farads(supply, larger, softest, amperes, inputs.ripple_percent, result.capacitance);
            parts.regulator_nominal_farads =
                parts.regulator_farads * (1 + solver_agreement.ripple) / (1 - capacitor_tolerance);
            parts.regulator_e12_farads = e12_at_least(parts.regulator_nominal_farads);
        } catch (const Out_of_reach &) {
            parts.regulator_out_of_reach = true;
        }

        const double highest_mains = 1 + mains_tolerance;
        const double unloaded_crest = softest.open_circuit_crest(highest_mains) * (1 + solver_agreement.volts);
        if (unloaded_crest > diode->reverse_volts)
            return {{}, Parts_failure::voltage_beyond_diodes};
        parts.capacitor_working_volts = unloaded_crest;
        parts.capacitor_rated_volts = rated_volts_at_least(unloaded_crest);
        parts.diode_reverse_volts = unloaded_crest;

        // The figures solved, then each rating the solver's agreement worse.
        double secondary_amperes = 0;
        for (const auto &[load, capacitor] : {std::pair{Load::resistor, parts.capacitor_e12_farads},
                                             std::pair{Load::regulator, parts.regulator_e12_farads}}) {
            if (!(capacitor > 0))
                continue;
            const Steady_state peak =
                supply.solve(larger, highest_mains, capacitor * (1 + capacitor_tolerance), load).state;
            parts.diode_mean_amperes = std::max(parts.diode_mean_amperes, peak.diode_mean_amperes);
            parts.diode_peak_amperes = std::max(parts.diode_peak_amperes, peak.diode_peak_amperes);
            secondary_amperes = std::max(secondary_amperes, peak.secondary_rms_amperes);
            parts.capacitor_ripple_amperes = std::max(parts.capacitor_ripple_amperes, peak.capacitor_rms_amperes);
            const double smallest = capacitor * (1 - capacitor_tolerance);
            const double lowest =
                std::min(lowest_load_volts(supply, bought, parts.regulation, smallest, load),
                         supply.solve(larger, 1 - mains_tolerance, smallest, load).state.min_volts);
            const double mean = supply.solve(bought, 1, capacitor, load).state.mean_volts;
            (load == Load::resistor ? parts.resistor_min_volts : parts.regulator_min_volts) =
                lowest * (1 - solver_agreement.volts);
            (load == Load::resistor ? parts.resistor_mean_volts : parts.regulator_mean_volts) = mean;
        }
        parts.diode_surge_amperes = supply.surge(larger, highest_mains);
        for (double *amperes_to_buy : {&parts.diode_mean_amperes, &parts.diode_peak_amperes,
                                       &parts.diode_surge_amperes, &parts.capacitor_ripple_amperes})
            *amperes_to_buy *= 1 + solver_agreement.amperes;
        // The bridge's output carries both of a pair's mean currents.
        parts.bridge =
            bridge_at_least(2 * parts.diode_mean_amperes, parts.diode_surge_amperes, parts.diode_reverse_volts);
        parts.transformer_volts = bought.rated_volts * (1 + solver_agreement.volts);
        parts.transformer_amperes = secondary_amperes * (1 + solver_agreement.amperes);
        parts.transformer_va = parts.transformer_volts * parts.transformer_amperes;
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
