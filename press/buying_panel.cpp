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
// it is enough, or the one found.
void transformer_rows(const supply::Parts_to_buy &p, const std::string &computed, std::string &transformer,
                      std::string &current)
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
    // The verdict compares the figures it shows: the current drawn rounded
    // up against the rating rounded down, so that it never contradicts them.
    const bool enough =
        three_digits_value(own.drawn_amperes, Rounding::up) <= three_digits_value(own.rated_amperes, Rounding::down);
    current = at_least(own.drawn_amperes) + "\u00A0A eff. su " + three_digits(own.rated_amperes, Rounding::down) +
              " nominali: " + std::string(enough ? words::own_enough : words::own_not_enough);
}

// For the transformer named above, at its rated VA.
std::string fuse_row(const supply::Primary_fuse &fuse)
{
    const std::string primary =
        fmt::format("primario {}\u00A0A eff. a {}\u00A0V, all'accensione fino a {} volte per {}\u00A0ms",
                    at_least(fuse.full_load_amperes), plain(fuse.mains_volts), plain(supply::inrush_multiple),
                    plain(supply::inrush_milliseconds));
    if (!fuse.rated_amperes)
        return std::string(words::no_fuse) + fuse_rating(supply::fuse_ratings.back()) + std::string(words::no_fuse_end) +
               "; " + primary;
    return "T\u00A0" + fuse_rating(*fuse.rated_amperes) + ", " + plain(supply::fuse_rated_volts) +
           "\u00A0V, 5\u00D720\u00A0mm: " + primary;
}

// A class as sold, with what its mean current comes to behind a capacitor.
std::string bridge_row(const std::optional<supply::Bridge_rectifier> &bridge)
{
    if (!bridge) {
        const supply::Bridge_class &largest = supply::bridge_classes.back();
        return std::string(words::no_bridge) + plain(largest.rated_amperes) + "\u00A0A, IFSM\u00A0" +
               plain(largest.surge_amperes) + "\u00A0A)";
    }
    return "da " + plain(bridge->rated_amperes) + "\u00A0A (" + plain(bridge->capacitive_amperes) +
           "\u00A0A col condensatore" + (bridge->on_heat_sink ? std::string(words::on_heat_sink) : std::string()) +
           "), " + plain(bridge->reverse_volts) + "\u00A0V, IFSM\u00A0" + plain(bridge->surge_amperes) + "\u00A0A";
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
    values[words::diode_surge] = at_least(p.diode_surge_amperes) + "\u00A0A (IFSM)";
    values[words::diode_reverse] = "almeno " + at_least(p.diode_reverse_volts) + "\u00A0V";
    values[words::bridge] = bridge_row(p.bridge);
    // Beside the Veff the result field shows, as it shows it, less its sign's blank.
    const std::string computed = " (Veff calcolata: " + result.secondary_text.substr(1) + ")";
    transformer_rows(p, computed, values[words::transformer], values[words::transformer_current]);
    values[words::primary_fuse] = p.fuse ? fuse_row(*p.fuse) : problems.mains;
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
