// SPDX-License-Identifier: MIT
#include "protection.h"

#include "parts_to_buy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace supply {

namespace {

constexpr double sqrt2 = 1.4142135623730951;

// The secondary's voltage without load over the primary's: the turns'
// ratio, by which the primary carries the secondary's current.
double turns_ratio(const Transformer &transformer, double mains_volts)
{
    return transformer.rated_volts * (1 + transformer.regulation) / mains_volts;
}

// The primary's resistance: half the transformer's, referred to the primary.
// Its whole, seen from the secondary, is r V / I at the rated current; by
// the turns' ratio squared, r Vp^2 / (VA (1 + r)^2) from the primary.
double primary_ohms(const Transformer &transformer, double mains_volts)
{
    const double r = transformer.regulation;
    return 0.5 * r * mains_volts * mains_volts / (transformer.volt_amperes() * (1 + r) * (1 + r));
}

Switch_on switch_on(const Supply_solver &solver, const Transformer &transformer, double mains_volts, double farads,
                    double soft_start_ohms)
{
    const double highest = 1 + mains_tolerance;
    const double ratio = turns_ratio(transformer, mains_volts);
    Switch_on on;
    // The soft start in the primary, as the secondary sees it.
    on.capacitor = solver.switch_on(transformer, highest, farads, soft_start_ohms * ratio * ratio);
    on.capacitor_primary_amperes = on.capacitor.peak_amperes * ratio;
    on.capacitor_primary_i2t = on.capacitor.i2t * ratio * ratio;
    on.magnetising = magnetising_inrush(transformer, mains_volts, solver.hertz(), soft_start_ohms);
    return on;
}

// The smallest fuse of the series that carries the full load, survives the
// switch-on's I2t at each of its switch-ons, opens the short within 10 s
// and stays within the makers' limit on a primary (none on a secondary);
// or why none does.
Fuse_choice fuse_for(double full_load_amperes, double switch_on_i2t, double short_amperes,
                     double largest_short_amperes, double most_multiple)
{
    const auto carrying = std::find_if(fuse_ratings.begin(), fuse_ratings.end(),
                                       [&](double rated) { return rated >= full_load_amperes; });
    if (carrying == fuse_ratings.end() || *carrying > most_multiple * full_load_amperes)
        return {{}, No_fuse::beyond_series};
    if (fuse_opens_within_10_s * *carrying > short_amperes)
        return {{}, No_fuse::short_too_weak};
    for (auto rated = carrying; rated != fuse_ratings.end(); ++rated) {
        if (fuse_opens_within_10_s * *rated > short_amperes || *rated > most_multiple * full_load_amperes)
            break;
        if (switch_on_i2t <= fuse_pulse_share * fuse_least_melting_i2t(*rated))
            return {Fuse{*rated, largest_short_amperes > glass_fuse_breaks_amperes(*rated)}, No_fuse::switch_on};
    }
    return {{}, No_fuse::switch_on};
}

// The energy a soft start takes at each switch-on: the capacitor of its
// sheet charged from the rectified mains of the sheet's column, 230 V or
// 110 V, whichever is nearer.
double soft_start_joules(const Soft_start &part, double mains_volts)
{
    const bool high_mains = mains_volts >= 170;
    const double column_crest = sqrt2 * (high_mains ? 230 : 110);
    return 0.5 * (high_mains ? part.test_farads_230 : part.test_farads_110) * column_crest * column_crest;
}

} // namespace

Magnetising_inrush magnetising_inrush(const Transformer &transformer, double mains_volts, double hertz,
                                      double added_ohms)
{
    const auto positive = [](double value) { return value > 0 && std::isfinite(value); };
    if (!(positive(transformer.rated_volts) && positive(transformer.rated_amperes) &&
          positive(transformer.regulation) && transformer.volt_amperes() <= 1e12 && mains_volts >= 1 &&
          mains_volts <= 1e6 && hertz >= 1 && hertz <= 1e6 && added_ohms >= 0 && std::isfinite(added_ohms)))
        throw std::invalid_argument("magnetising_inrush: a transformer or a mains outside the model");
    const double crest = sqrt2 * mains_volts * (1 + mains_tolerance);
    const double full_load = transformer.volt_amperes() / mains_volts;
    const double peak =
        std::min(crest / (primary_ohms(transformer, mains_volts) + added_ohms), most_inrush_multiple * full_load);
    // A half sine of that peak over a half period: peak^2 x T / 4.
    return {peak, peak * peak / (4 * hertz)};
}

double Switch_on::primary_peak_amperes() const { return std::max(capacitor_primary_amperes, magnetising.peak_amperes); }
double Switch_on::primary_i2t() const { return std::max(capacitor_primary_i2t, magnetising.i2t); }

Protection protect(const Supply_solver &solver, const Protection_question &question)
{
    const double mains_volts = question.mains_volts;
    if (!(mains_volts >= 1 && mains_volts <= 1e6))
        throw std::invalid_argument("protect: a mains outside the model");
    const double lowest = 1 - mains_tolerance, highest = 1 + mains_tolerance;
    Protection base;
    base.mains_volts = mains_volts;
    base.full_load_amperes = question.stiffest.volt_amperes() / mains_volts;
    const double full_load = base.full_load_amperes;
    const double most_multiple = primary_fuse_most_multiple(full_load);
    base.primary_limit_amperes = most_multiple * full_load;
    for (const double rated : fuse_ratings)
        if (rated <= most_multiple * full_load)
            base.most_primary_fuse_amperes = rated;
    // The weakest short on the output: behind the softest, at the lowest
    // mains; and the largest, which a fuse's body must break: behind the
    // stiffest, at the highest. On either side of the transformer.
    const Short_circuit weakest = solver.short_circuit(question.softest, lowest);
    const Short_circuit largest = solver.short_circuit(question.stiffest, highest);
    base.short_amperes = weakest.rms_amperes * turns_ratio(question.softest, mains_volts);
    const double largest_short = largest.rms_amperes * turns_ratio(question.stiffest, mains_volts);
    base.secondary_amperes = question.secondary_amperes;
    base.secondary_short_amperes = weakest.rms_amperes;

    // Without a soft start, then with each that carries the primary's
    // current and takes the energy, from the least resistance up. The
    // energy it takes at each switch-on: at most what charging the
    // capacitor loses, all of it, or the magnetising inrush's I2t in it,
    // whichever is more, the two coming at opposite phases of the mains.
    const double capacitor_joules =
        0.5 * question.farads * question.capacitor_crest_volts * question.capacitor_crest_volts;
    const auto joules_in = [&](double ohms) {
        return std::max(capacitor_joules, magnetising_inrush(question.stiffest, mains_volts, solver.hertz(), ohms).i2t * ohms);
    };
    // The largest rating that carries the full load within the makers'
    // limit and, where asked, opens the short: the switch-on must be within
    // its melting I2t's share, and the magnetising inrush alone, which a
    // soft start's resistance lowers in closed form, tells where no
    // solve is worth making.
    const auto may_survive = [&](double ohms, double short_amperes) {
        double largest_rating = 0;
        for (const double rated : fuse_ratings)
            if (rated >= full_load && rated <= most_multiple * full_load &&
                fuse_opens_within_10_s * rated <= short_amperes)
                largest_rating = rated;
        return largest_rating > 0 &&
               magnetising_inrush(question.stiffest, mains_volts, solver.hertz(), ohms).i2t <=
                   fuse_pulse_share * fuse_least_melting_i2t(largest_rating);
    };
    const auto with = [&](const std::optional<Soft_start> &part) -> std::optional<Protection> {
        const double ohms = part ? part->cold_ohms : 0;
        if (part && (part->most_amperes < full_load || joules_in(ohms) > soft_start_joules(*part, mains_volts)))
            return {};
        Protection tried = base;
        tried.soft_start = part;
        tried.switch_on = switch_on(solver, question.stiffest, mains_volts, question.farads, ohms);
        return tried;
    };
    // The bridge behind an option, solved when first asked for.
    const auto bridged = [&](Protection &tried) {
        if (tried.bridge_pulse.peak_amperes > 0)
            return;
        const double ohms = tried.soft_start ? tried.soft_start->cold_ohms : 0;
        const double larger_ratio = turns_ratio(question.larger, mains_volts);
        tried.bridge_pulse =
            solver.switch_on(question.larger, highest, question.farads, ohms * larger_ratio * larger_ratio);
        Bridge_duty duty = question.bridge;
        duty.surge_amperes = tried.bridge_pulse.peak_amperes;
        duty.i2t = tried.bridge_pulse.i2t;
        tried.bridge = bridge_at_least(duty);
    };
    // Each option solved once, when first asked for: none, then the series.
    std::vector<std::optional<std::optional<Protection>>> solved(soft_starts.size() + 1);
    const auto option = [&](std::size_t index) -> std::optional<Protection> & {
        if (!solved[index])
            solved[index] = with(index == 0 ? std::nullopt : std::optional<Soft_start>(soft_starts[index - 1]));
        return *solved[index];
    };
    const auto ohms_of = [](std::size_t index) { return index == 0 ? 0.0 : soft_starts[index - 1].cold_ohms; };

    // A fuse on the primary that does all four, behind the bridge that holds.
    // Only where the switch-on is what stops it does a soft start help.
    constexpr double no_short = std::numeric_limits<double>::infinity();
    for (std::size_t index = 0; index < solved.size(); ++index) {
        if (index > 0 && !may_survive(ohms_of(index), base.short_amperes))
            continue;
        std::optional<Protection> &tried = option(index);
        if (!tried)
            continue;
        const Fuse_choice primary =
            fuse_for(full_load, tried->switch_on.primary_i2t(), base.short_amperes, largest_short, most_multiple);
        if (primary.fuse) {
            bridged(*tried);
            if (tried->bridge) {
                Protection chosen = *tried;
                chosen.primary = primary;
                chosen.primary_opens_short = true;
                return chosen;
            }
        }
        if (!primary.fuse && primary.why != No_fuse::switch_on)
            break;
    }
    // Otherwise the short is left to a fuse on the secondary, where one
    // opens it and survives the capacitor's pulse there, and the primary's
    // only survives the switch-on: behind the first soft start, if any,
    // with which the bridge holds and such a fuse does.
    std::optional<Protection> chosen;
    for (std::size_t index = 0; index < solved.size(); ++index) {
        // Past the first that holds the bridge, only a soft start whose
        // magnetising inrush alone a fuse may survive.
        if (chosen && !may_survive(ohms_of(index), no_short))
            continue;
        std::optional<Protection> &tried = option(index);
        if (!tried)
            continue;
        bridged(*tried);
        if (!tried->bridge)
            continue;
        const Fuse_choice primary = fuse_for(full_load, tried->switch_on.primary_i2t(), no_short, largest_short, most_multiple);
        if (!chosen || primary.fuse) {
            chosen = *tried;
            chosen->primary = primary;
        }
        if (primary.fuse || primary.why != No_fuse::switch_on)
            break;
    }
    if (!chosen) {
        chosen = *option(0);
        bridged(*chosen);
        chosen->primary = fuse_for(full_load, chosen->switch_on.primary_i2t(), no_short, largest_short, most_multiple);
    }
    chosen->secondary = fuse_for(question.secondary_amperes, chosen->switch_on.capacitor.i2t, weakest.rms_amperes,
                                 largest.rms_amperes, no_short);
    // Where the bridge or the primary's fuse asked for a soft start that no
    // part of the series takes: the energy it would have to.
    if (!chosen->soft_start &&
        (!chosen->bridge || (!chosen->primary.fuse && chosen->primary.why == No_fuse::switch_on)))
        chosen->soft_start_joules_wanted = capacitor_joules;
    return *chosen;
}

} // namespace supply
