// SPDX-License-Identifier: MIT
#include "buying_panel.h"

#include "buying_panel_design.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double microfarads_per_farad = 1e6;

// A capacitance to buy at least is rounded up; a value of a series is
// shown as the series' number.
std::string microfarads(double farads, Rounding rounding)
{
    return three_digits(farads * microfarads_per_farad, rounding) + "\u00A0uF";
}

std::string at_least(double value) { return three_digits(value, Rounding::up); }

std::string percent(double fraction) { return fmt::format("{:g}\u00A0%", fraction * 100); }

// A regulation of the band by size, to two significant digits (one decimal
// below 10 %): what the figures behind it support.
std::string regulation_percent(double fraction)
{
    const double percent = fraction * 100;
    return fmt::format("{:.{}f}\u00A0%", percent, percent < 10 ? 1 : 0);
}

} // namespace

std::string three_digits(double value, Rounding rounding)
{
    int decimals = 2;
    double magnitude = std::abs(value);
    double scale = 100;
    if (magnitude > 0 && std::isfinite(magnitude)) {
        for (; magnitude < 1; magnitude *= 10, scale *= 10)
            ++decimals;
        for (; magnitude >= 10 && decimals > 0; magnitude /= 10, scale /= 10)
            --decimals;
    }
    if (rounding == Rounding::up)
        value = std::ceil(value * scale) / scale;
    else if (rounding == Rounding::down)
        value = std::floor(value * scale) / scale;
    return fmt::format("{:.{}f}", value, decimals);
}

Buying_panel buying_panel(const Filter_inputs &inputs, const Filter_result &result,
                          const supply::Parts_outcome &outcome, const Field_reading &mains_volts)
{
    namespace words = design::buying_panel;
    Buying_panel panel;
    panel.inputs = fmt::format("Per {:g}\u00A0V, {:g}\u00A0A, {:g}\u00A0% di ondulazione, {}\u00A0Hz",
                               inputs.dc_voltage, inputs.load_current, inputs.ripple_percent,
                               inputs.frequency == Mains_frequency::hz_50 ? 50 : 60);
    panel.inputs += outcome.parts && outcome.parts->own ? words::own_inputs : ":";
    static_assert(words::no_advice.size() == static_cast<std::size_t>(supply::Parts_failure::not_converged) + 1,
                  "one notice for each failure, in its order");
    if (!outcome.parts) {
        panel.notice = words::no_advice[static_cast<std::size_t>(*outcome.failure)];
        return panel;
    }
    const supply::Parts_to_buy &p = *outcome.parts;
    const std::string hertz = inputs.frequency == Mains_frequency::hz_50 ? "100" : "120";
    const std::string rated_volts =
        p.capacitor_rated_volts > 0 ? fmt::format("{:g}\u00A0V", p.capacitor_rated_volts)
                                    : std::string("oltre 630\u00A0V");
    std::array<std::string, words::row_count> values;
    values[words::capacitor] = microfarads(p.capacitor_e12_farads, Rounding::nearest) + " (E12), almeno " +
                               microfarads(p.capacitor_nominal_farads, Rounding::up) + " nominali (-" +
                               percent(supply::capacitor_tolerance) + ")";
    values[words::capacitor_voltage] =
        rated_volts + " (fino a " + at_least(p.capacitor_working_volts) + "\u00A0V a vuoto)";
    values[words::capacitor_ripple] =
        at_least(p.capacitor_ripple_amperes) + "\u00A0A eff. di ondulazione a " + hertz + "\u00A0Hz";
    values[words::regulator_capacitor] =
        p.regulator_out_of_reach
            ? std::string(words::no_regulator_capacitor) + percent(supply::mains_tolerance)
            : microfarads(p.regulator_e12_farads, Rounding::nearest) + " (E12), almeno " +
                  microfarads(p.regulator_nominal_farads, Rounding::up) + " nominali";
    values[words::diode_mean] = at_least(p.diode_mean_amperes) + "\u00A0A ciascuno";
    values[words::diode_peak] = at_least(p.diode_peak_amperes) + "\u00A0A";
    values[words::diode_surge] = at_least(p.diode_surge_amperes) + "\u00A0A (IFSM)";
    values[words::diode_reverse] = "almeno " + at_least(p.diode_reverse_volts) + "\u00A0V";
    // A class as sold, with what its mean current comes to behind a capacitor.
    values[words::bridge] =
        p.bridge ? fmt::format("da {:g}\u00A0A ({:g}\u00A0A col condensatore{}), {:g}\u00A0V, IFSM\u00A0{:g}\u00A0A",
                               p.bridge->rated_amperes,
                               p.bridge->rated_amperes * (1 - supply::bridge_capacitive_derating),
                               p.bridge->on_heat_sink ? words::on_heat_sink : "", p.bridge->reverse_volts,
                               p.bridge->surge_amperes)
                 : std::string(words::no_bridge);
    // Beside the Veff the result field shows, as it shows it, less its sign's blank.
    const std::string computed = " (Veff calcolata: " + result.secondary_text.substr(1) + ")";
    const std::string mains_tolerance = percent(supply::mains_tolerance);
    if (p.own) {
        // Where even its stiffest crest at the lowest mains stays below the
        // voltage typed, the load can never reach it.
        const double lowest_crest = p.larger.open_circuit_crest(1 - supply::mains_tolerance);
        values[words::transformer] =
            std::string(words::own_transformer) + fmt::format("{:g}\u00A0Veff a pieno carico, {:g}\u00A0VA",
                                                              p.own->rated_volts, p.own->volt_amperes) +
            computed +
            (lowest_crest < inputs.dc_voltage ? "; " + std::string(words::own_short_crest) + mains_tolerance +
                                                    " d\u00E0 " + three_digits(lowest_crest) +
                                                    "\u00A0V di cresta a vuoto"
                                              : std::string());
        const bool enough = p.transformer_amperes <= p.own->rated_amperes();
        values[words::transformer_current] =
            at_least(p.transformer_amperes) + "\u00A0A eff. su " + three_digits(p.own->rated_amperes()) +
            " nominali: " +
            std::string(enough ? words::own_enough : words::own_not_enough);
    } else {
        values[words::transformer] = at_least(p.transformer_volts) + "\u00A0Veff a pieno carico" + computed;
        values[words::transformer_current] =
            at_least(p.transformer_amperes) + "\u00A0A eff., " + at_least(p.transformer_va) + "\u00A0VA";
    }
    // For the transformer named above, at its rated VA; a rating below an
    // ampere as it is printed on the fuse, in milliamperes.
    if (mains_volts.problem.empty()) {
        const supply::Primary_fuse fuse =
            supply::primary_fuse(p.own ? p.own->volt_amperes : p.transformer_va, mains_volts.value);
        const std::string primary =
            fmt::format("primario {}\u00A0A eff. a {:g}\u00A0V, all'accensione fino a {:g} volte per {:g}\u00A0ms",
                        at_least(fuse.full_load_amperes), mains_volts.value, supply::inrush_multiple,
                        supply::inrush_milliseconds);
        const auto rating = [](double amperes) {
            return amperes < 1 ? fmt::format("{:g}\u00A0mA", amperes * 1000) : fmt::format("{:g}\u00A0A", amperes);
        };
        values[words::primary_fuse] =
            fuse.rated_amperes ? fmt::format("T\u00A0{}, {:g}\u00A0V, 5\u00D720\u00A0mm: {}",
                                             rating(*fuse.rated_amperes), supply::fuse_rated_volts, primary)
                               : std::string(words::no_fuse) + "; " + primary;
    } else {
        values[words::primary_fuse] = mains_volts.problem;
    }
    // The band from the stiffest the supply may see to the softest: behind
    // the user's own transformer, its size's; otherwise the larger
    // transformer's, which at this load loses about half what it does at its
    // own rated load. A transformer whose voltage without load is known has
    // no band.
    const double stiffest = p.own ? p.regulation.lowest : p.regulation.larger / 2;
    values[words::regulation] =
        regulation_percent(p.regulation.assumed) +
        (p.own && p.own->no_load_volts ? " (" + std::string(words::own_known_regulation) + ")"
                                       : " (da " + regulation_percent(stiffest) + " a " +
                                             regulation_percent(p.regulation.highest) + ")") +
        ", rete \u00B1" + mains_tolerance;
    // Behind the user's own transformer, beside the voltage typed.
    const std::string asked =
        p.own ? fmt::format(" ({}{:g}\u00A0V)", words::own_asked, inputs.dc_voltage) : std::string();
    const auto load_volts = [&](double lowest, double mean) {
        return "minima " + three_digits(lowest, Rounding::down) + "\u00A0V, media " + three_digits(mean) +
               "\u00A0V" + asked;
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
