// SPDX-License-Identifier: MIT
#include "searches.h"

#include "parts_to_buy.h"
#include "reproducible_math.h"
#include "root_finder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace supply {

using reproducible::quick_exp;
using reproducible::quick_log;

// Newton's method on the transformer's volts and amperes at once, from the
// solves' slopes with respect to the source's crest and the winding. It is
// the one search in two unknowns; it keeps the finder's policy: it settles
// on Newton's step, the distance still to go, within 1e-8 of each.
Transformer transformer_for(Supply_solver &solver, double volts, double farads, Transformer guess)
{
    constexpr double tolerance = 1e-8;
    Transformer transformer = guess;
    for (int steps = 1; steps <= most_search_steps; ++steps) {
        const Assumed_regulation assumed = assumed_regulation(transformer.volt_amperes());
        transformer.regulation = assumed.regulation;
        const Steady_state_result solved = solver.solve(transformer, 1, farads, Load::resistor);
        const double v = transformer.rated_volts, i = transformer.rated_amperes;
        const double crest_error = solved.state.max_volts - volts;
        const double current_error = solved.state.secondary_rms_amperes - i;
        // The source moves with v and i, and with the regulation, which
        // moves with v i.
        const Transformer_source source = source_of(transformer, 1);
        const double r_by_v = assumed.per_volt_ampere * i, r_by_i = assumed.per_volt_ampere * v;
        const double crest_by_v = source.crest.by_volts + source.crest.by_regulation * r_by_v;
        const double crest_by_i = source.crest.by_amperes + source.crest.by_regulation * r_by_i;
        const double winding_by_v = source.winding.by_volts + source.winding.by_regulation * r_by_v;
        const double winding_by_i = source.winding.by_amperes + source.winding.by_regulation * r_by_i;
        const Slopes &crest = solved.slopes.max_volts, &current = solved.slopes.secondary_rms_amperes;
        const double a = crest.source_crest_volts * crest_by_v + crest.winding_ohms * winding_by_v;
        const double b = crest.source_crest_volts * crest_by_i + crest.winding_ohms * winding_by_i;
        const double c = current.source_crest_volts * crest_by_v + current.winding_ohms * winding_by_v;
        const double d = current.source_crest_volts * crest_by_i + current.winding_ohms * winding_by_i - 1;
        const double determinant = a * d - b * c;
        const double volts_step = -(crest_error * d - b * current_error) / determinant;
        const double amperes_step = -(a * current_error - c * crest_error) / determinant;
        if (std::abs(volts_step) <= tolerance * v && std::abs(amperes_step) <= tolerance * i)
            return transformer;
        // Neither may fall to zero or below: a step is cut to halve either at most.
        const double cut = std::min({1.0, volts_step < 0 ? -0.5 * v / volts_step : 1.0,
                                     amperes_step < 0 ? -0.5 * i / amperes_step : 1.0});
        if (!(cut > 0))
            break;
        transformer.rated_volts += cut * volts_step;
        transformer.rated_amperes += cut * amperes_step;
    }
    throw Not_settled("the transformer for the typed voltage", most_search_steps);
}

// The ripple falls about as 1 / C: Newton's method on the logarithms, from
// the solves' slopes with respect to the capacitance, to within 1e-4 of
// the capacitance; the answer is that much above the root, on its safe
// side. A capacitance the load drains is below the root; out from the first
// guess, a step at most doubles or halves it.
Root_point Secant_to_volts::operator()(double unknown, double bottom)
{
    const double rises = (bottom - last_bottom_) / (unknown - last_unknown_);
    last_unknown_ = unknown;
    last_bottom_ = bottom;
    return {quick_log(volts_ / bottom), -rises / bottom};
}

void require_regulator_carried(Supply_solver &solver, const Transformer &stiff, const Transformer &soft)
{
    for (const Transformer *transformer : {&stiff, &soft})
        if (solver.short_circuit(*transformer, 1 - mains_tolerance).mean_amperes <= solver.load_amperes())
            throw Out_of_reach{};
}

double regulator_farads(Supply_solver &solver, const Transformer &stiff, const Transformer &soft, double ripple_percent,
                        double first_guess)
{
    const double lowest_mains = 1 - mains_tolerance;
    require_regulator_carried(solver, stiff, soft);
    constexpr double tolerance = 1e-4;
    const Root root = find_root({.name = "the regulator's capacitance", .tolerance = tolerance, .most_step = quick_log(2)},
                                quick_log(first_guess), [&](double x) {
                                    const double farads = quick_exp(x);
                                    double worst = 0, slope = 0;  // the worse ripple, and d log ripple / d log C
                                    try {
                                        for (const Transformer *transformer : {&soft, &stiff}) {
                                            const Steady_state_result solved =
                                                solver.solve(*transformer, lowest_mains, farads, Load::regulator);
                                            if (solved.state.ripple_percent > worst) {
                                                worst = solved.state.ripple_percent;
                                                slope = farads * solved.slopes.ripple_percent.farads / worst;
                                            }
                                        }
                                    } catch (const Drained &) {
                                        return Root_point{std::numeric_limits<double>::quiet_NaN()};
                                    }
                                    return Root_point{quick_log(worst / ripple_percent), slope};
                                });
    return quick_exp(root.at + root.step + tolerance);
}

// The bottom of the ripple rises towards the mean as the capacitance does,
// about as A - k / C: Newton's method in C0 / C, from the solves' slopes,
// to within 1e-4 of it, on its safe side (the larger capacitance), from
// the first guess C0, in steps of up to a hundred C0 / C: a regulator that
// needs far less than the bottom takes a far smaller capacitor, and one the
// load drains lies beyond the root. Where that line puts the root beyond
// ten times C0, no capacitor of sense lifts the bottom: it is then near the
// mean, which no capacitor raises; the search stops there too. The band
// between the two ends is left to the caller, which holds the answer over
// it.
double regulator_farads_for_volts(Supply_solver &solver, const Transformer &stiff, const Transformer &soft,
                                  double volts, double first_guess)
{
    const double lowest_mains = 1 - mains_tolerance;
    constexpr double least_x = 0.1;  // ten times C0
    constexpr double tolerance = 1e-4;
    // The worse of the two ends at C0 is followed alone: which is worse
    // seldom changes with the capacitance, and the caller's check over the
    // band takes the next value of the series where it does.
    bool first = true;
    const Transformer *worse = nullptr;
    const Root root = find_root({.name = "the regulator's capacitance for its voltage",
                                 .low = least_x,
                                 .high = 1e6,
                                 .low_value = std::numeric_limits<double>::infinity(),
                                 .tolerance = tolerance,
                                 .most_step = 100},
                                1, [&](double x) {
                                    const double farads = first_guess / x;
                                    double bottom = std::numeric_limits<double>::infinity(), per_farad = 0;
                                    try {
                                        for (const Transformer *transformer : {&soft, &stiff}) {
                                            if (!first && transformer != worse)
                                                continue;
                                            const Steady_state_result solved = solver.solve(
                                                *transformer, lowest_mains, farads, Load::regulator);
                                            if (solved.state.min_volts < bottom) {
                                                bottom = solved.state.min_volts;
                                                per_farad = solved.slopes.min_volts.farads;
                                                worse = transformer;
                                            }
                                        }
                                    } catch (const Drained &) {
                                        // Beyond C0: a capacitance the load drains is too small.
                                        if (first)
                                            throw Out_of_reach{};
                                        return Root_point{-std::numeric_limits<double>::infinity()};
                                    }
                                    // bottom = A - k x / C0, k = per_farad C^2.
                                    const double k = per_farad * farads * farads;
                                    if (first && !(k > 0 && volts < bottom + k * (x - least_x) / first_guess))
                                        throw Out_of_reach{};
                                    first = false;
                                    return Root_point{quick_log(bottom / volts), -k / (first_guess * bottom)};
                                });
    const double x = root.at + root.step - tolerance;
    if (x <= least_x)
        throw Out_of_reach{};
    return first_guess / x;
}

// The bottom rises with the transformer's volts about as the crest does,
// √2 times them at the lowest mains, less what the diodes and the winding
// take: Newton's method with that slope, from the volts that scale the
// bottom found at `bought`'s, to within 1e-4 of them, on their safe side;
// at the band's two ends only: a figure to aim for, which a press behind
// that transformer checks over the whole band.
double transformer_volts_for_bottom(Supply_solver &solver, const Transformer &bought, const Regulation_band &band,
                                    double farads, double volts)
{
    const auto bottom_at = [&](double rated_volts) {
        double bottom = std::numeric_limits<double>::infinity();
        for (const double regulation : {band.lowest, band.highest})
            bottom = std::min(bottom, solver.solve({rated_volts, bought.rated_amperes, regulation},
                                                   1 - mains_tolerance, farads, Load::regulator)
                                          .state.min_volts);
        return bottom;
    };
    constexpr double tolerance = 1e-4;
    const double bottom_bought = bottom_at(bought.rated_volts);
    Secant_to_volts secant(volts, bought.rated_volts, bottom_bought);
    const Root root = find_root({.name = "the transformer's voltage for the regulator",
                                 .low = 0,
                                 .low_value = std::numeric_limits<double>::infinity(),
                                 .tolerance = tolerance * bought.rated_volts,
                                 .most_step = bought.rated_volts},
                                bought.rated_volts * volts / bottom_bought, [&](double rated_volts) {
                                    try {
                                        return secant(rated_volts, bottom_at(rated_volts));
                                    } catch (const Drained &) {
                                        return Root_point{std::numeric_limits<double>::quiet_NaN()};
                                    }
                                });
    return root.at + std::abs(root.step) + tolerance * bought.rated_volts;
}

// A softer transformer raises the no-load voltage and the winding both,
// which move the load's voltage opposite ways: the lowest may lie inside
// the band. It is sought from the slope of the lowest voltage along the
// band: at an end where the slope leads out of the band, or where it changes
// sign between them, by the secant (the finder's regula falsi), to within a
// hundredth of the band: at the bottom of the curve that leaves the volts
// within far less than 1e-4 of the lowest (held so by
// PartsToBuy.GivesTheLowestLoadVoltageOverTheWholeBand; the rating's 0.5 %
// takes that in). The lowest voltage solved is returned, never one
// extrapolated.
double lowest_load_volts(Supply_solver &solver, const Transformer &bought, const Regulation_band &band, double farads,
                         Load load)
{
    const double mains = 1 - mains_tolerance;
    double lowest = std::numeric_limits<double>::infinity();
    // The lowest voltage's slope along the regulation.
    const auto slope_at = [&](double regulation) {
        const Transformer transformer{bought.rated_volts, bought.rated_amperes, regulation};
        const Steady_state_result solved = solver.solve(transformer, mains, farads, load);
        lowest = std::min(lowest, solved.state.min_volts);
        const Transformer_source source = source_of(transformer, mains);
        const Slopes &slopes = solved.slopes.min_volts;
        return slopes.source_crest_volts * source.crest.by_regulation + slopes.winding_ohms * source.winding.by_regulation;
    };
    const double low_slope = slope_at(band.lowest), high_slope = slope_at(band.highest);
    if (!(low_slope < 0 && high_slope > 0))
        return lowest;
    const double width = band.highest - band.lowest;
    find_root({.name = "the load's lowest voltage", .low = band.lowest, .high = band.highest, .low_value = -low_slope,
               .high_value = -high_slope, .tolerance = 1e-2 * width},
              band.lowest - low_slope * width / (high_slope - low_slope),
              [&](double regulation) { return Root_point{-slope_at(regulation)}; });
    return lowest;
}

} // namespace supply
