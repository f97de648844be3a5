// SPDX-License-Identifier: MIT
#include "buying_panel.h"

#include "buying_panel_design.h"
#include "figure_text.h"
#include "rectifier_circuit.h"

#include <fmt/format.h>

#include <array>

namespace {

namespace words = design::buying_panel;

constexpr double microfarads_per_farad = 1e6;

// Each kind of figure rounded one way: what to buy at least up, what the
// load gets at least down, a value of a series or anything else to the
// nearest.
std::string at_least(double value) { return three_digits(value, Rounding::up); }
std::string at_least_on_the_load(double value) { return three_digits(value, Rounding::down); }
std::string nearest(double value) { return three_digits(value, Rounding::nearest); }
std::string microfarads(double farads, Rounding rounding)
{
    return three_digits(farads * microfarads_per_farad, rounding) + "\u00A0uF";
}
// A figure of the program's own tables, as they write it.
std::string plain(double value) { return fmt::format("{:g}", value); }
std::string percent(double fraction) { return plain(fraction * 100) + "\u00A0%"; }
// A regulation of the band by size, to two significant digits (one decimal
// below 10 %): what the figures behind it support.
std::string regulation_percent(double fraction)
{
    const double percent = fraction * 100;
    return fmt::format("{:.{}f}\u00A0%", percent, percent < 10 ? 1 : 0);
}
// A fuse's rating as it is printed on the fuse: below an ampere in milliamperes.
std::string fuse_rating(double amperes)
{
    return amperes < 1 ? plain(amperes * 1000) + "\u00A0mA" : plain(amperes) + "\u00A0A";
}

std::string no_advice(supply::Parts_failure failure)
{
    using supply::Parts_failure;
    const supply::Diode_model &largest = supply::rectifier_6a;
    std::string why;
    switch (failure) {
    case Parts_failure::inputs_not_positive: why = words::inputs_not_positive; break;
    case Parts_failure::current_beyond_diodes:
        why = std::string(words::current_beyond_diodes) + plain(largest.rated_amperes) + " A" +
              std::string(words::beyond_diodes_models);
        break;
    case Parts_failure::voltage_beyond_diodes:
        why = std::string(words::voltage_beyond_diodes) + plain(largest.reverse_volts) + " V inversi" +
              std::string(words::beyond_diodes_models);
        break;
    case Parts_failure::beyond_series: why = words::beyond_series; break;
    case Parts_failure::capacitor_drained: why = words::capacitor_drained; break;
    case Parts_failure::not_converged: why = words::not_converged; break;
    }
    return std::string(words::no_advice_start) + why;
}

std::string capacitor_values(double e12_farads, double nominal_farads)
{
    return microfarads(e12_farads, Rounding::nearest) + " (E12), almeno " + microfarads(nominal_farads, Rounding::up) +
           " nominali";
}

// The rows of the transformer and its current: the user's own, with whether
// it is enough for a load that draws the current typed, and what a resistor
// draws where that differs; or the one found.
void transformer_rows(const Filter_inputs &inputs, const supply::Parts_to_buy &p, const std::string &computed,
                      std::string &transformer, std::string &current)
{
    if (!p.own) {
        transformer = at_least(p.transformer_volts) + "\u00A0Veff a pieno carico" + computed;
        current = at_least(p.transformer_amperes) + "\u00A0A eff., " + at_least(p.transformer_va) + "\u00A0VA";
        return;
    }
    const supply::Own_answer &own = *p.own;
    transformer = std::string(words::own_transformer) + plain(own.transformer.rated_volts) +
                  "\u00A0Veff a pieno carico, " + plain(own.transformer.volt_amperes) + "\u00A0VA" + computed;
    if (own.short_crest_volts)
        transformer += "; " + std::string(words::own_short_crest) + percent(supply::mains_tolerance) + " d\u00E0 " +
                       nearest(*own.short_crest_volts) + "\u00A0V di cresta a vuoto";
    // Each verdict compares the figures it shows: the current drawn rounded
    // up against the rating rounded down, so that it never contradicts them.
    const std::string rating = three_digits(own.rated_amperes, Rounding::down);
    const auto verdict = [&](double drawn) {
        return three_digits_value(drawn, Rounding::up) <= three_digits_value(own.rated_amperes, Rounding::down);
    };
    const bool enough = verdict(own.drawn_amperes);
    current = at_least(own.drawn_amperes) + "\u00A0A eff. su " + rating + " nominali: " +
              std::string(enough ? words::own_enough : words::own_not_enough) + std::string(words::own_for_load) +
              plain(inputs.load_current) + "\u00A0A" + (enough ? "" : std::string(words::own_what_to_buy));
    // A resistor of the typed volts over amperes, where it draws more than
    // the current typed by more than the solver's agreement.
    if (own.resistor_load_amperes > inputs.load_current * (1 + supply::solver_agreement.amperes))
        current += std::string(words::own_resistor) + nearest(inputs.dc_voltage / inputs.load_current) + "\u00A0\u03A9" +
                   std::string(words::own_resistor_draws) + at_least(own.resistor_load_amperes) + "\u00A0A: " +
                   at_least(own.resistor_drawn_amperes) + "\u00A0A eff., " +
                   std::string(verdict(own.resistor_drawn_amperes) ? words::own_enough : words::own_not_enough);
}

std::string fuse_name(const supply::Fuse &fuse)
{
    return "T\u00A0" + fuse_rating(fuse.rated_amperes) + (fuse.ceramic ? std::string(words::fuse_ceramic) : "") + ", " +
           plain(supply::fuse_rated_volts) + "\u00A0V, 5\u00D720\u00A0mm";
}

std::string i2t(double value) { return at_least(value) + "\u00A0A\u00B2s"; }

// The soft start, and the two fuses, for the transformer named above.
void protection_rows(const supply::Protection &protection, std::string &soft_start, std::string &primary,
                     std::string &secondary)
{
    if (protection.soft_start) {
        const supply::Soft_start &part = *protection.soft_start;
        soft_start = std::string(words::soft_start_ntc) + plain(part.cold_ohms) + "\u00A0\u03A9" +
                     std::string(words::soft_start_rated) + plain(part.most_amperes) + "\u00A0A (EPCOS " + part.series +
                     ")" + std::string(words::soft_start_in_series);
    } else if (protection.soft_start_joules_wanted > 0) {
        soft_start = std::string(words::soft_start_none_takes) + at_least(protection.soft_start_joules_wanted) +
                     "\u00A0J" + std::string(words::soft_start_each_switch_on);
    } else {
        soft_start = words::soft_start_not_needed;
    }
    const std::string full_load = std::string(words::fuse_primary) + at_least(protection.full_load_amperes) +
                                  "\u00A0A eff. a " + plain(protection.mains_volts) + "\u00A0V";
    const std::string switch_on = i2t(protection.switch_on.primary_i2t());
    if (const auto &fuse = protection.primary.fuse) {
        primary = fuse_name(*fuse) + ": " + full_load + std::string(words::fuse_survives) + switch_on +
                  (protection.primary_opens_short ? std::string(words::fuse_opens) : std::string(words::fuse_leaves_short)) +
                  at_least_on_the_load(protection.short_amperes) + "\u00A0A" +
                  (protection.primary_opens_short ? std::string(words::fuse_within) : ")");
    } else if (protection.primary.why == supply::No_fuse::switch_on) {
        primary = std::string(words::no_fuse_survives) + switch_on + std::string(words::no_fuse_within) +
                  fuse_rating(protection.most_primary_fuse_amperes) + "; " + full_load;
    } else if (protection.most_primary_fuse_amperes == 0) {
        primary = std::string(words::no_fuse_small_enough) + at_least_on_the_load(protection.primary_limit_amperes) +
                  "\u00A0A; " + full_load;
    } else {
        primary = std::string(words::no_fuse_large_enough) + fuse_rating(supply::fuse_ratings.back()) + "): " + full_load;
    }
    const supply::Fuse_choice &on_secondary = protection.secondary;
    if (protection.primary_opens_short)
        secondary = words::secondary_not_needed;
    else if (on_secondary.fuse)
        secondary = fuse_name(*on_secondary.fuse) + ": " + std::string(words::secondary_carries) +
                    at_least(protection.secondary_amperes) + "\u00A0A eff." + std::string(words::secondary_opens) +
                    at_least_on_the_load(protection.secondary_short_amperes) + "\u00A0A" +
                    std::string(words::fuse_within);
    else if (on_secondary.why == supply::No_fuse::short_too_weak)
        secondary = std::string(words::no_secondary_opens) + at_least(protection.secondary_amperes) + "\u00A0A" +
                    std::string(words::no_secondary_opens_short) +
                    at_least_on_the_load(protection.secondary_short_amperes) + "\u00A0A" + std::string(words::short_proof);
    else if (on_secondary.why == supply::No_fuse::switch_on)
        secondary = std::string(words::no_fuse_survives) + i2t(protection.switch_on.capacitor.i2t) + ")";
    else
        secondary = std::string(words::no_fuse_large_enough) + fuse_rating(supply::fuse_ratings.back()) + "): " +
                    at_least(protection.secondary_amperes) + "\u00A0A eff.";
}

// A class as sold, with what its mean current comes to behind a capacitor.
std::string bridge_row(const std::optional<supply::Bridge_rectifier> &bridge)
{
    if (!bridge) {
        const supply::Bridge_class &largest = supply::bridge_classes.back();
        return std::string(words::no_bridge) + plain(largest.rated_amperes) + "\u00A0A, IFSM\u00A0" +
               plain(largest.surge_amperes) + "\u00A0A, I\u00B2t\u00A0" + plain(largest.i2t) + "\u00A0A\u00B2s)";
    }
    return "da " + plain(bridge->rated_amperes) + "\u00A0A (" + plain(bridge->capacitive_amperes) +
           "\u00A0A col condensatore" + (bridge->on_heat_sink ? std::string(words::on_heat_sink) : std::string()) +
           "), " + plain(bridge->reverse_volts) + "\u00A0V, IFSM\u00A0" + plain(bridge->surge_amperes) +
           "\u00A0A, I\u00B2t\u00A0" + three_digits(bridge->i2t, Rounding::down) + "\u00A0A\u00B2s" +
           (bridge->i2t_from_surge ? std::string(words::i2t_from_surge) : std::string());
}

} // namespace

Buying_panel buying_panel(const Filter_inputs &inputs, const Filter_result &result,
                          const supply::Parts_outcome &outcome, const Side_field_problems &problems)
{
    Buying_panel panel;
    panel.inputs = fmt::format("Per {}\u00A0V, {}\u00A0A, {}\u00A0% di ondulazione, {}\u00A0Hz",
                               plain(inputs.dc_voltage), plain(inputs.load_current), plain(inputs.ripple_percent),
                               inputs.frequency == Mains_frequency::hz_50 ? 50 : 60);
    panel.inputs += outcome.parts && outcome.parts->own ? words::own_inputs : ":";
    if (!outcome.parts) {
        panel.notice = no_advice(*outcome.failure);
        return panel;
    }
    const supply::Parts_to_buy &p = *outcome.parts;
    // What the panel could not take of the user's own transformer: it then
    // answers for the one it finds, and says why.
    if (!problems.own_transformer.empty())
        panel.notice = std::string(words::own_problem) + problems.own_transformer + std::string(words::own_answer_found);
    else if (p.own_beyond_diodes)
        panel.notice = std::string(words::own_problem) + std::string(words::own_beyond_diodes) +
                       plain(supply::rectifier_6a.reverse_volts) + "\u00A0V" + std::string(words::own_beyond_diodes_end) +
                       std::string(words::own_answer_found);

    std::array<std::string, words::row_count> values;
    values[words::capacitor] = capacitor_values(p.capacitor_e12_farads, p.capacitor_nominal_farads) + " (-" +
                               percent(supply::capacitor_tolerance) + ")";
    values[words::capacitor_voltage] =
        (p.capacitor_rated_volts ? plain(*p.capacitor_rated_volts) + "\u00A0V"
                                 : "oltre " + plain(supply::capacitor_rated_voltages.back()) + "\u00A0V") +
        " (fino a " + at_least(p.capacitor_working_volts) + "\u00A0V a vuoto)";
    values[words::capacitor_ripple] = at_least(p.capacitor_ripple_amperes) + "\u00A0A eff. di ondulazione a " +
                                      plain(p.capacitor_ripple_hertz) + "\u00A0Hz";
    values[words::regulator_capacitor] =
        p.regulator_out_of_reach ? std::string(words::no_regulator_capacitor) + percent(supply::mains_tolerance)
                                 : capacitor_values(p.regulator_e12_farads, p.regulator_nominal_farads);
    values[words::diode_mean] = at_least(p.diode_mean_amperes) + "\u00A0A ciascuno";
    values[words::diode_peak] = at_least(p.diode_peak_amperes) + "\u00A0A";
    values[words::diode_surge] = at_least(p.diode_surge_amperes) + "\u00A0A, I\u00B2t\u00A0" + i2t(p.diode_surge_i2t) +
                                 (p.protection && p.protection->soft_start ? std::string(words::with_soft_start) : "");
    values[words::diode_reverse] = "almeno " + at_least(p.diode_reverse_volts) + "\u00A0V";
    values[words::bridge] = bridge_row(p.bridge);
    // Beside the Veff the result field shows, as it shows it, less its sign's blank.
    const std::string computed = " (Veff calcolata: " + result.secondary_text.substr(1) + ")";
    transformer_rows(inputs, p, computed, values[words::transformer], values[words::transformer_current]);
    if (p.protection) {
        protection_rows(*p.protection, values[words::soft_start], values[words::primary_fuse],
                        values[words::secondary_fuse]);
    } else {
        values[words::primary_fuse] = problems.mains;
        values[words::soft_start] = values[words::secondary_fuse] = words::depends_on_mains;
    }
    // A transformer whose voltage without load is known has no band.
    values[words::regulation] =
        regulation_percent(p.regulation.assumed) +
        (p.own && p.own->transformer.no_load_volts
             ? " (" + std::string(words::own_known_regulation) + ")"
             : " (da " + regulation_percent(p.stiffest_regulation) + " a " + regulation_percent(p.regulation.highest) +
                   ")") +
        ", rete \u00B1" + percent(supply::mains_tolerance);
    // Behind the user's own transformer, beside the voltage typed.
    const std::string asked = p.own ? " (" + std::string(words::own_asked) + plain(inputs.dc_voltage) + "\u00A0V)" : "";
    const auto load_volts = [&](double lowest, double mean) {
        return "minima " + at_least_on_the_load(lowest) + "\u00A0V, media " + nearest(mean) + "\u00A0V" + asked;
    };
    values[words::resistor_load] = load_volts(p.resistor_min_volts, p.resistor_mean_volts);
    values[words::regulator_load] = p.regulator_out_of_reach
                                        ? std::string(words::no_regulator_voltage) + percent(supply::mains_tolerance)
                                        : load_volts(p.regulator_min_volts, p.regulator_mean_volts);
    for (std::size_t row = 0; row < values.size(); ++row)
        panel.rows.emplace_back(words::labels[row], values[row]);
    return panel;
}

std::string buying_announcement(const Buying_panel &panel)
{
    if (panel.empty())
        return {};
    const std::string title(design::buying_panel::title);
    if (panel.rows.empty())
        return title + ": " + panel.notice;
    return title + ": " + panel.rows.front().first + ", " + panel.rows.front().second;
}
