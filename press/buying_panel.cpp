// SPDX-License-Identifier: MIT
#include "buying_panel.h"

#include "buying_panel_design.h"
#include "figure_text.h"
#include "rectifier_circuit.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

namespace words = design::buying_panel;
using fmt::arg;

// Farads times 1e6 give the microfarads the panel shows: 0.0047 F becomes 4700 before it is
// rounded.
constexpr double microfarads_per_farad = 1e6;

// A text of the panel's words with its figures in place.
template <class... Figures> std::string say(std::string_view words, const Figures &...figures)
{
    // The words carry named placeholders filled by the fmt::arg pairs passed in. The format is
    // only checked at run time, so a placeholder with no matching figure makes fmt throw
    // format_error rather than fail to compile.
    return fmt::vformat(words, fmt::make_format_args(figures...));
}

// Each kind of figure rounded one way: what to buy at least up, what the
// load gets at least down, a value of a series or anything else to the
// nearest.
std::string at_least(double value) { return three_digits(value, Rounding::up); }
// Rounding down a figure the load receives keeps the panel from promising more volts or amperes
// than the calculation gives.
std::string at_least_on_the_load(double value) { return three_digits(value, Rounding::down); }
std::string nearest(double value) { return three_digits(value, Rounding::nearest); }
// The farads are converted before rounding, so the rounding applies to the microfarad figure the
// user reads.
std::string microfarads(double farads, Rounding rounding)
{
    return three_digits(farads * microfarads_per_farad, rounding);
}
// A figure of the program's own tables, as they write it.
std::string plain(double value) { return fmt::format("{:g}", value); }
// Takes a fraction: 0.1 gives "10", with no percent sign added here.
std::string percent(double fraction) { return plain(fraction * 100); }
// A regulation of the band by size, to two significant digits (one decimal
// below 10 %): what the figures behind it support.
std::string regulation_percent(double fraction)
{
    // The precision is chosen at run time through the nested "{}". 0.085 gives 8.5, which shows as
    // "8.5 %". 0.12 gives 12, which shows as "12 %". The no-break space keeps the number and its
    // sign on one line.
    const double percent = fraction * 100;
    return fmt::format("{:.{}f}\u00A0%", percent, percent < 10 ? 1 : 0);
}
// A fuse's rating as it is printed on the fuse: below an ampere in milliamperes.
std::string fuse_rating(double amperes)
{
    // 0.5 A gives plain(500), shown as "500 mA". 2 A stays "2 A". Exactly 1 A takes the ampere
    // branch.
    return amperes < 1 ? plain(amperes * 1000) + "\u00A0mA" : plain(amperes) + "\u00A0A";
}
// A result field's text, less its sign's blank.
std::string as_shown(const std::string &field_text) { return field_text.substr(1); }

// Turns a parts failure into the notice shown in place of the rows. Each failure kind picks its
// own reason. The two diode limits are quoted from rectifier_6a, and that reason is then placed
// into the no_advice words under "why".
std::string no_advice(supply::Parts_failure failure)
{
    using supply::Parts_failure;
    // The diode whose rated amperes and reverse volts are quoted when the current or the voltage
    // is beyond what the diodes take.
    const supply::Diode_model &largest = supply::rectifier_6a;
    std::string why;
    switch (failure) {
    case Parts_failure::inputs_not_positive: why = words::inputs_not_positive; break;
    case Parts_failure::current_beyond_diodes:
        why = say(words::current_beyond_diodes, arg("amperes", plain(largest.rated_amperes)));
        break;
    case Parts_failure::voltage_beyond_diodes:
        why = say(words::voltage_beyond_diodes, arg("volts", plain(largest.reverse_volts)));
        break;
    case Parts_failure::beyond_series: why = words::beyond_series; break;
    case Parts_failure::capacitor_drained: why = words::capacitor_drained; break;
    case Parts_failure::not_converged: why = words::not_converged; break;
    }
    // The chosen reason is wrapped in one sentence, so the notice always has the same frame
    // whatever the failure.
    return say(words::no_advice, arg("why", why));
}

// Whether the user's own transformer is enough for a current drawn: the
// figure shown rounded up against its rating shown rounded down, so that
// the verdict never contradicts them.
bool enough(const supply::Own_answer &own, double drawn_amperes)
{
    // Suppose the draw lies just below the rating, between two shown steps. The draw rounds up to
    // the step above, the rating rounds down to the step below, and the verdict is "not enough".
    // When both land on the same step exactly, the figures are equal and the verdict is "enough".
    return three_digits_value(drawn_amperes, Rounding::up) <= three_digits_value(own.rated_amperes, Rounding::down);
}

std::string instead_of(const supply::Own_answer::Instead &instead, std::string_view words)
{
    // The volts, amperes and VA of a replacement are all rounded up, because they are what to buy.
    return say(words, arg("volts", at_least(instead.volts)), arg("amperes", at_least(instead.amperes)),
               arg("va", at_least(instead.volt_amperes)));
}

// The user's own transformer's verdict, for a load that draws the current typed.
std::string own_verdict(const Filter_inputs &inputs, const supply::Own_answer &own)
{
    // The verdict is computed once. It picks the verdict word and also decides whether a
    // replacement is suggested.
    const bool is_enough = enough(own, own.drawn_amperes);
    // The user's own ratings are shown as typed through plain. The draw is shown rounded up and
    // the rating rounded down, the same figures that enough compares.
    std::string verdict =
        say(words::own_verdict, arg("volts", plain(own.transformer.rated_volts)),
            arg("va", plain(own.transformer.volt_amperes)),
            arg("verdict", is_enough ? words::own_enough : words::own_not_enough),
            arg("amperes", plain(inputs.load_current)), arg("drawn", at_least(own.drawn_amperes)),
            arg("rated", three_digits(own.rated_amperes, Rounding::down)));
    // A replacement is appended only when the transformer falls short and the answer holds one.
    // Otherwise the verdict ends with "not enough".
    if (!is_enough && own.instead)
        verdict += instead_of(*own.instead, words::own_instead);
    return verdict;
}

// The rows of the transformer and its current: the user's own, with whether
// it is enough for a load that draws the current typed, and what a resistor
// draws where that is more; or the one found.
void transformer_rows(const Filter_inputs &inputs, const Filter_result &result, const supply::Parts_to_buy &p,
                      Buying_row &transformer, Buying_row &current)
{
    // The reason always quotes the computed secondary voltage from the result field, without its
    // sign's blank. This holds whether the transformer shown is the user's or the one found.
    transformer.why = say(words::transformer_why, arg("computed", as_shown(result.secondary_text)));
    // With no transformer of the user's, both rows name the one found, rounded up. current.why is
    // left as it was.
    if (!p.own) {
        transformer.value = say(words::transformer_value, arg("volts", at_least(p.transformer_volts)));
        current.value = say(words::transformer_current_value, arg("amperes", at_least(p.transformer_amperes)),
                            arg("va", at_least(p.transformer_va)));
        return;
    }
    // From here the rows describe the user's transformer by its typed voltage and VA, not by the
    // computed figures.
    const supply::Own_answer &own = *p.own;
    transformer.value = say(words::own_transformer, arg("volts", plain(own.transformer.rated_volts)),
                            arg("va", plain(own.transformer.volt_amperes)));
    // A crest voltage that falls short at the low end of the mains tolerance adds a note to the
    // reason, with that crest rounded to the nearest.
    if (own.short_crest_volts)
        transformer.why += say(words::own_short_crest, arg("tolerance", percent(supply::mains_tolerance)),
                               arg("crest", nearest(*own.short_crest_volts)));
    // enough is evaluated again here, so the current row and the verdict line agree. A resistor
    // load of dc_voltage / load_current (12 V at 2 A gives 6 Ω) is added to the reason only when
    // it draws more than load_current * (1 + solver_agreement.amperes). That way, differences
    // within the solver's own agreement do not show.
    current.value = say(words::own_current, arg("drawn", at_least(own.drawn_amperes)),
                        arg("rated", three_digits(own.rated_amperes, Rounding::down)),
                        arg("verdict", enough(own, own.drawn_amperes) ? words::own_enough : words::own_not_enough),
                        arg("amperes", plain(inputs.load_current)));
    // A resistor of the typed volts over amperes, where it draws more than
    // the current typed by more than the solver's agreement.
    if (own.resistor_load_amperes > inputs.load_current * (1 + supply::solver_agreement.amperes))
        current.why = say(words::own_resistor, arg("ohms", nearest(inputs.dc_voltage / inputs.load_current)),
                          arg("amperes", at_least(own.resistor_load_amperes)),
                          arg("drawn", at_least(own.resistor_drawn_amperes)),
                          arg("verdict", enough(own, own.resistor_drawn_amperes) ? words::own_enough
                                                                                  : words::own_not_enough));
}

// The ceramic word appears only for ceramic fuses; otherwise an empty view fills its placeholder.
// Every fuse is named with the same rated voltage, fuse_rated_volts.
std::string fuse_name(const supply::Fuse &fuse)
{
    return say(words::fuse, arg("rating", fuse_rating(fuse.rated_amperes)),
               arg("ceramic", fuse.ceramic ? words::fuse_ceramic : std::string_view()),
               arg("volts", plain(supply::fuse_rated_volts)));
}

// The soft start, and the two fuses, for the transformer named above.
void protection_rows(const supply::Protection &protection, Buying_row &soft_start, Buying_row &primary,
                     Buying_row &secondary)
{
    // The three cases are tried in order. First, a part was found. Next, none was found but some
    // energy is still wanted, so the joules are quoted rounded up. Last, none is needed.
    if (protection.soft_start) {
        const supply::Soft_start &part = *protection.soft_start;
        soft_start.value = say(words::soft_start_value, arg("ohms", plain(part.cold_ohms)), arg("series", part.series));
        soft_start.why = say(words::soft_start_why, arg("amperes", plain(part.most_amperes)));
    } else if (protection.soft_start_joules_wanted > 0) {
        soft_start.value = words::soft_start_wanted;
        soft_start.why = say(words::soft_start_wanted_why, arg("joules", at_least(protection.soft_start_joules_wanted)));
    } else {
        soft_start.value = words::soft_start_not_needed;
    }

    // These texts are shared by every primary-fuse reason, so they are formatted once. The
    // full-load current is rounded up; the mains voltage is shown as given.
    const std::string full_load = at_least(protection.full_load_amperes), mains = plain(protection.mains_volts);
    const std::string switch_on = at_least(protection.switch_on.primary_i2t());
    // With a fuse, the reason depends on whether it also opens on a short. The short current is
    // rounded down, so the claim that it opens rests on a current no higher than computed.
    if (const auto &fuse = protection.primary.fuse) {
        primary.value = fuse_name(*fuse);
        primary.why = say(protection.primary_opens_short ? words::fuse_opens_why : words::fuse_survives_why,
                          arg("primary", full_load), arg("mains", mains), arg("i2t", switch_on),
                          arg("short", at_least_on_the_load(protection.short_amperes)));
    } else {
        // With no fuse, the reason is chosen in order: the switch-on pulse would blow any fuse; a
        // most_primary_fuse_amperes of zero means no rating is small enough; otherwise no rating
        // is large enough, and the last rating of fuse_ratings is quoted.
        primary.value = words::no_fuse;
        if (protection.primary.why == supply::No_fuse::switch_on)
            primary.why = say(words::no_fuse_survives_why, arg("i2t", switch_on),
                              arg("most", fuse_rating(protection.most_primary_fuse_amperes)),
                              arg("primary", full_load), arg("mains", mains));
        else if (protection.most_primary_fuse_amperes == 0)
            primary.why = say(words::no_fuse_small_enough_why,
                              arg("most", at_least_on_the_load(protection.primary_limit_amperes)),
                              arg("primary", full_load), arg("mains", mains));
        else
            primary.why = say(words::no_fuse_large_enough_why, arg("most", fuse_rating(supply::fuse_ratings.back())),
                              arg("amperes", full_load));
    }

    // The order matters. A primary fuse that opens on a short makes the secondary fuse unneeded,
    // whatever the secondary choice holds. Only after that are its fuse, a short too weak to open
    // one, and the remaining reasons looked at.
    const supply::Fuse_choice &on_secondary = protection.secondary;
    const std::string drawn = at_least(protection.secondary_amperes);
    const std::string shorted = at_least_on_the_load(protection.secondary_short_amperes);
    // The same test decides in shopping_line whether a secondary fuse is listed, so the rows and
    // the shopping line agree.
    if (protection.primary_opens_short) {
        secondary.value = words::secondary_not_needed;
        secondary.why = words::secondary_not_needed_why;
    } else if (on_secondary.fuse) {
        secondary.value = fuse_name(*on_secondary.fuse);
        secondary.why = say(words::secondary_opens_why, arg("amperes", drawn), arg("short", shorted));
    } else if (on_secondary.why == supply::No_fuse::short_too_weak) {
        secondary.value = words::short_proof;
        secondary.why = say(words::short_proof_why, arg("amperes", drawn), arg("short", shorted));
    } else {
        secondary.value = words::no_fuse;
        // The only no-fuse cases left are the switch-on pulse, quoted as the capacitor's i2t
        // rounded up, and a current beyond the last fuse rating.
        secondary.why = on_secondary.why == supply::No_fuse::switch_on
                            ? say(words::no_secondary_fuse_survives_why,
                                  arg("i2t", at_least(protection.switch_on.capacitor.i2t)))
                            : say(words::no_fuse_large_enough_why,
                                  arg("most", fuse_rating(supply::fuse_ratings.back())), arg("amperes", drawn));
    }
}

// A class as sold, with what its mean current comes to behind a capacitor.
void bridge_row(const std::optional<supply::Bridge_rectifier> &bridge, Buying_row &row)
{
    // With no bridge class enough, the reason quotes the limits of the last class of
    // bridge_classes.
    if (!bridge) {
        const supply::Bridge_class &largest = supply::bridge_classes.back();
        row.value = words::no_bridge;
        row.why = say(words::no_bridge_why, arg("amperes", plain(largest.rated_amperes)),
                      arg("surge", plain(largest.surge_amperes)), arg("i2t", plain(largest.i2t)));
        return;
    }
    // The class is named by its rated amperes and reverse volts as sold. The reason gives its mean
    // current behind a capacitor.
    row.value = say(words::bridge_value, arg("amperes", plain(bridge->rated_amperes)), arg("volts", plain(bridge->reverse_volts)));
    // i2t is rounded down because it is a limit the part withstands. The heat-sink and from-surge
    // words appear only when their flags are set; otherwise empty views fill them.
    row.why = say(words::bridge_why, arg("capacitive", plain(bridge->capacitive_amperes)),
                  arg("heat_sink", bridge->on_heat_sink ? words::on_heat_sink : std::string_view()),
                  arg("surge", plain(bridge->surge_amperes)), arg("i2t", three_digits(bridge->i2t, Rounding::down)),
                  arg("from_surge", bridge->i2t_from_surge ? words::i2t_from_surge : std::string_view()));
}

// A separator goes before every item except when the text so far is still empty. An empty list
// gives "", and a leading empty item adds nothing, so {"", "a"} gives "a".
std::string joined(const std::vector<std::string> &items, std::string_view separator)
{
    // Built up in place. With n items, the result is the items joined by n - 1 separators when
    // none is empty.
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : std::string(separator)) + item;
    return text;
}

// The user's regulator as its makers number it: a fixed part by its output
// where it is made for it ("7812"), any other by its family.
std::string regulator_name(const supply::Own_regulator &regulator)
{
    // The part entry for the family supplies the name used when no fixed output applies.
    const supply::Regulator_part &part = supply::regulator_part(regulator.family);
    // The outputs are compared with == on doubles. A typed 12 matches, but 12.5 or 11.99 falls
    // back to the family's name.
    constexpr std::array<double, 9> fixed_outputs{5, 6, 8, 9, 10, 12, 15, 18, 24};
    const bool fixed = regulator.family == supply::Regulator_family::fixed_positive ||
                       regulator.family == supply::Regulator_family::fixed_negative;
    // The first two characters of the part's name are followed by the output padded to two digits.
    // A name starting "78" with 5 V gives "7805"; with 12 V it gives "7812".
    if (fixed && std::find(fixed_outputs.begin(), fixed_outputs.end(), regulator.output_volts) != fixed_outputs.end())
        return fmt::format("{}{:02}", std::string_view(part.name).substr(0, 2), static_cast<int>(regulator.output_volts));
    return part.name;
}

// Where the bottom of the ripple falls short: by how much, shown rounded
// up, so that the verdict never reads "mancano 0 V".
std::string shortfall(const supply::Regulator_answer &answer) { return at_least(-answer.margin_volts); }

// The four rows of the user's regulator.
void regulator_rows(const Filter_inputs &inputs, const supply::Parts_to_buy &p, const supply::Regulator_answer &answer,
                    Buying_row &margin, Buying_row &input, Buying_row &heat, Buying_row &sink)
{
    // The part's dropout, limits, quiescent current and thermal figures feed every row below.
    const supply::Regulator_part &part = supply::regulator_part(answer.regulator.family);
    const std::string output = plain(answer.regulator.output_volts);
    const std::string tolerance = percent(supply::mains_tolerance), capacitor = percent(supply::capacitor_tolerance);
    // A margin of exactly zero still counts as regulating. The heat and sink rows below depend on
    // this test.
    const bool regulates = answer.margin_volts >= 0;
    if (regulates) {
        margin.value = say(words::margin_value, arg("margin", at_least_on_the_load(answer.margin_volts)));
    } else {
        // A shortfall names how far the ripple's bottom is below what is needed, and then one
        // remedy. The voltage to type is preferred over the user's transformer's needed voltage;
        // with neither, there is no remedy.
        margin.value = say(words::short_value, arg("short", shortfall(answer)));
        if (answer.volts_to_type)
            margin.value += say(words::short_type_volts, arg("volts", at_least(*answer.volts_to_type)));
        else if (answer.transformer_volts)
            margin.value += say(words::short_own_transformer, arg("volts", at_least(*answer.transformer_volts)));
    }
    // The lowest input is rounded down, like any figure the load receives. The dropout wording is
    // picked by indexing dropout_as with the part's enum value.
    margin.why = say(words::margin_why, arg("lowest", at_least_on_the_load(answer.lowest_input_volts)),
                     arg("tolerance", tolerance), arg("capacitor", capacitor), arg("output", output),
                     arg("dropout", plain(part.dropout_volts)),
                     arg("dropout_as", words::dropout_as[static_cast<std::size_t>(part.dropout_as)]));

    // The larger of the two capacitors, which a transformer of lower voltage needs.
    const std::string cooler_microfarads =
        microfarads(std::max(p.regulator_e12_farads, p.capacitor_e12_farads), Rounding::nearest);
    // The limit is strict: a highest input exactly at the limit counts as within it.
    const bool over = answer.highest_input_volts > answer.input_limit_volts;
    input.value = say(over ? words::input_over : words::input_within, arg("highest", at_least(answer.highest_input_volts)),
                      arg("limit", plain(answer.input_limit_volts)));
    // A transformer voltage that keeps within the limit is offered with the larger capacitor it
    // needs. Only when none exists and the input is over does the text say the part alone cannot
    // cope.
    if (answer.transformer_volts_within_limit)
        input.value += say(words::input_over_fix,
                           arg("volts", three_digits(*answer.transformer_volts_within_limit, Rounding::down)),
                           arg("farads", cooler_microfarads));
    else if (over)
        input.value += words::input_over_part_only;
    // The limit is either a difference above the output, computed by regulator_input_limit, or a
    // fixed text picked by limit_as.
    input.why = say(words::input_why, arg("tolerance", tolerance),
                    arg("limit", part.limit_is_difference
                                     ? say(words::input_difference,
                                           arg("difference",
                                               plain(supply::regulator_input_limit(part, answer.regulator.output_volts))),
                                           arg("output", output))
                                     : std::string(words::input_limit_as[static_cast<std::size_t>(part.limit_as)])));

    // Without a positive margin there is no dissipation to state. Both rows share one text, and
    // returning here skips the watts and sink figures.
    if (!regulates) {
        heat.value = sink.value = words::heat_after_margin;
        heat.why = sink.why = words::heat_after_margin_why;
        return;
    }
    // An exact comparison: only when the watts were found at the full current typed is that
    // current left unnamed. Otherwise the current of the worst case is quoted, rounded to the
    // nearest.
    heat.value = answer.watts_amperes == inputs.load_current
                     ? say(words::heat_at_full_value, arg("watts", at_least(answer.watts)))
                     : say(words::heat_value, arg("watts", at_least(answer.watts)),
                           arg("amperes", nearest(answer.watts_amperes)));
    // heat_behind is indexed 1 when the watts come from the softest transformer, else 0. The
    // quiescent note is empty for parts with no quiescent current.
    heat.why = say(words::heat_why, arg("input", at_least(answer.watts_input_volts)), arg("tolerance", tolerance),
                   arg("transformer", words::heat_behind[answer.watts_behind_softest ? 1 : 0]),
                   arg("capacitor", capacitor),
                   arg("quiescent", part.quiescent_amperes > 0
                                        ? say(words::heat_quiescent, arg("milliamperes", plain(part.quiescent_amperes * 1000)))
                                        : std::string()));
    // These notes are appended in order, so each reason can carry both: beyond the part's rating,
    // and beyond the full-current range of its output characteristic.
    if (answer.beyond_rating)
        heat.why += say(words::beyond_rating, arg("rated", plain(part.rated_amperes)));
    if (answer.beyond_full_current)
        heat.why += say(words::beyond_full_current, arg("difference", at_least(answer.crest_difference_volts)),
                        arg("full", plain(part.full_up_to_volts)), arg("at", plain(part.least_at_volts)),
                        arg("least", plain(part.least_amperes)));

    // Shared by both sink reasons: the junction limit and the air temperature the user typed.
    const std::string limit = plain(part.junction_celsius), air = plain(answer.regulator.air_celsius);
    // When free air keeps the junction within its limit, the row says so and the sink figures
    // below are never formatted.
    if (!answer.needs_sink) {
        sink.value = words::no_sink_needed;
        sink.why = say(words::no_sink_needed_why, arg("junction", at_least(answer.free_air_junction_celsius)),
                       arg("limit", limit), arg("air", air));
        return;
    }
    // The largest thermal resistance the sink may have is rounded down, since a sink must be no
    // worse than it.
    const std::string most = three_digits(answer.most_sink_kelvin_per_watt, Rounding::down);
    // Three cases: a common sink was found and named by its shape; a positive limit exists but no
    // common sink meets it; or the limit is zero or below, so no sink helps at all.
    if (answer.sink)
        sink.value = say(words::sink_value, arg("most", most),
                         arg("name", words::sink_names[static_cast<std::size_t>(answer.sink->shape)]),
                         arg("sink", plain(answer.sink->kelvin_per_watt)));
    else if (answer.most_sink_kelvin_per_watt > 0)
        sink.value = say(words::no_common_sink, arg("most", most));
    else
        sink.value = words::no_sink_at_all;
    // The pad wording is picked by the part's tab kind. The cooler suggestion, its volts rounded
    // up, appears only when the answer holds one.
    sink.why = say(words::sink_why, arg("limit", limit), arg("air", air), arg("junction_case", plain(part.junction_case)),
                   arg("grease", plain(supply::tab_to_sink_with_grease)),
                   arg("pad", words::sink_pad[static_cast<std::size_t>(part.tab)]),
                   arg("cooler", answer.cooler_transformer_volts
                                     ? say(words::cooler, arg("volts", three_digits(*answer.cooler_transformer_volts, Rounding::up)),
                                           arg("farads", cooler_microfarads))
                                     : std::string()));
}

// The few things to buy, from the rows' own figures: the capacitor for the
// user's regulator where one is given, else the resistor's.
std::string shopping_line(const supply::Parts_to_buy &p)
{
    // The items are collected in buying order and joined once at the end.
    std::vector<std::string> items;
    // A regulator that needs more volts than the transformer gives gets no capacitor of its own.
    // The resistor's capacitor is listed instead.
    const bool for_regulator = p.regulator && !p.regulator_needs_more_volts;
    // A capacitor voltage beyond every rating quotes the last rating of capacitor_rated_voltages.
    items.push_back(say(words::shopping_capacitor,
                        arg("farads", microfarads(for_regulator ? p.regulator_e12_farads : p.capacitor_e12_farads,
                                                  Rounding::nearest)),
                        arg("volts", p.capacitor_rated_volts ? plain(*p.capacitor_rated_volts) + "\u00A0V"
                                                             : say(words::capacitor_beyond_volts,
                                                                   arg("rated", plain(supply::capacitor_rated_voltages.back()))))));
    // Either the bridge is named by its amperes and volts or a fixed no-bridge text is used, so
    // this slot always holds an item.
    items.push_back(p.bridge ? say(words::shopping_bridge, arg("amperes", plain(p.bridge->rated_amperes)),
                                   arg("volts", plain(p.bridge->reverse_volts)))
                             : std::string(words::shopping_no_bridge));
    // The transformer item is the last one pushed before the protection block. The short-proof
    // demand below is therefore appended to the transformer item.
    if (!p.own)
        items.push_back(say(words::shopping_transformer, arg("volts", at_least(p.transformer_volts)),
                            arg("amperes", at_least(p.transformer_amperes)), arg("va", at_least(p.transformer_va))));
    else if (enough(*p.own, p.own->drawn_amperes))
        items.push_back(std::string(words::shopping_own_enough));
    else
        items.push_back(say(words::shopping_own_not_enough,
                            arg("instead", p.own->instead ? instead_of(*p.own->instead, words::own_instead_short)
                                                          : std::string())));
    // The same order as protection_rows: the secondary fuse is listed only when the primary fuse
    // does not open a short.
    if (const auto &protection = p.protection) {
        // Where no fuse opens a short, the transformer must take it itself.
        if (!protection->primary_opens_short && !protection->secondary.fuse &&
            protection->secondary.why == supply::No_fuse::short_too_weak)
            items.back() += words::shopping_short_proof;
        if (protection->soft_start)
            items.push_back(say(words::shopping_soft_start, arg("ohms", plain(protection->soft_start->cold_ohms))));
        if (protection->primary.fuse)
            items.push_back(
                say(words::shopping_primary_fuse, arg("rating", fuse_rating(protection->primary.fuse->rated_amperes))));
        if (!protection->primary_opens_short && protection->secondary.fuse)
            items.push_back(say(words::shopping_secondary_fuse,
                                arg("rating", fuse_rating(protection->secondary.fuse->rated_amperes))));
    }
    // The regulator item takes the first case that holds: short of volts, over the input limit, no
    // sink needed, a sink found, and lastly no common sink.
    if (const auto &regulator = p.regulator) {
        const std::string name = regulator_name(regulator->regulator);
        items.push_back(regulator->margin_volts < 0
                            ? say(words::shopping_regulator_short, arg("name", name), arg("short", shortfall(*regulator)))
                        : regulator->highest_input_volts > regulator->input_limit_volts
                            ? say(words::shopping_regulator_over, arg("name", name),
                                  arg("limit", plain(regulator->input_limit_volts)))
                        : !regulator->needs_sink
                            ? say(words::shopping_regulator_free, arg("name", name))
                        : regulator->sink
                            ? say(words::shopping_regulator_sink, arg("name", name),
                                  arg("sink", plain(regulator->sink->kelvin_per_watt)))
                            : say(words::shopping_regulator_no_sink, arg("name", name)));
    }
    // Joined with the panel's own separator and set into one sentence.
    return say(words::shopping, arg("items", joined(items, words::shopping_separator)));
}

} // namespace

// Fills every text of the buying panel from the inputs, the result fields and the parts outcome.
// The rows are built in a fixed array and cut to length at the end.
Buying_panel buying_panel(const Filter_inputs &inputs, const Filter_result &result,
                          const supply::Parts_outcome &outcome, const Side_field_problems &problems)
{
    Buying_panel panel;
    // Behind what of the user's it answers.
    std::vector<std::string> owned;
    // Lists what of the user's the figures answer for, to be named on the inputs line.
    if (outcome.parts && outcome.parts->own)
        owned.emplace_back(words::own_transformer_item);
    if (outcome.parts && outcome.parts->regulator)
        owned.push_back(say(words::own_regulator_item, arg("name", regulator_name(outcome.parts->regulator->regulator)),
                            arg("volts", plain(outcome.parts->regulator->regulator.output_volts))));
    // The inputs are shown as typed through plain. The frequency reads 50 or 60, and the own-items
    // clause is empty when nothing of the user's was taken.
    panel.inputs = say(words::inputs, arg("volts", plain(inputs.dc_voltage)), arg("amperes", plain(inputs.load_current)),
                       arg("ripple", plain(inputs.ripple_percent)),
                       arg("hertz", inputs.frequency == Mains_frequency::hz_50 ? 50 : 60),
                       arg("own", owned.empty() ? std::string()
                                                : say(words::with_own, arg("items", joined(owned, words::with_own_joiner)))));
    // Without parts the panel holds only the inputs line and a notice, with no rows.
    // buying_announcement relies on this to read out the notice.
    if (!outcome.parts) {
        panel.notice = no_advice(*outcome.failure);
        return panel;
    }
    const supply::Parts_to_buy &p = *outcome.parts;
    const std::string tolerance = percent(supply::mains_tolerance);
    // What the panel could not take of the user's own transformer: it then
    // answers for the one it finds, which it names, and says why.
    const std::string own_problem =
        !problems.own_transformer.empty()
            ? problems.own_transformer
            : p.own_beyond_diodes ? say(words::own_beyond_diodes, arg("volts", plain(supply::rectifier_6a.reverse_volts)))
                                  : std::string();
    // A problem the fields reported is preferred over a transformer voltage beyond the diodes.
    // Either way the notice names the transformer found in its place.
    std::vector<std::string> notices;
    if (!own_problem.empty())
        notices.push_back(say(words::own_problem, arg("problem", own_problem),
                              arg("found", say(words::own_found, arg("volts", at_least(p.transformer_volts)),
                                               arg("amperes", at_least(p.transformer_amperes)),
                                               arg("va", at_least(p.transformer_va))))));
    // An unanswered regulator is preferred over the field's own problem text.
    if (!problems.regulator.empty() || p.regulator_unanswered)
        notices.push_back(say(words::regulator_problem,
                              arg("problem", p.regulator_unanswered ? std::string(words::regulator_unanswered)
                                                                    : problems.regulator)));
    // An empty string when there is nothing to report; otherwise the notices are joined by a
    // space.
    panel.notice = joined(notices, " ");
    // Only the user's own transformer gives a verdict. Without one, the announcement falls back to
    // the shopping line.
    if (p.own)
        panel.verdict = own_verdict(inputs, *p.own);
    // The relation quotes the result fields without their signs' blanks, so it matches the fields
    // shown above the panel.
    panel.relation = say(words::relation, arg("farads", as_shown(result.capacitance_text)),
                         arg("volts", as_shown(result.secondary_text)),
                         arg("tolerance", percent(supply::capacitor_tolerance)));
    panel.shopping = shopping_line(p);

    // Every row gets its label first. Rows that are only set when there is a regulator still carry
    // their label.
    std::array<Buying_row, words::row_count> rows;
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row].label = words::labels[row];
    // The value is the nearest E12 value; the reason gives the nominal value rounded up with the
    // capacitor tolerance.
    const auto capacitor = [&](Buying_row &row, double e12, double nominal, std::string_view why) {
        row.value = say(words::capacitor_value, arg("e12", microfarads(e12, Rounding::nearest)));
        row.why = say(why, arg("nominal", microfarads(nominal, Rounding::up)),
                      arg("tolerance", percent(supply::capacitor_tolerance)));
    };
    capacitor(rows[words::capacitor], p.capacitor_e12_farads, p.capacitor_nominal_farads, words::capacitor_why);
    // The rated voltage, or the last rating when the working voltage is beyond every one.
    rows[words::capacitor_voltage].value =
        p.capacitor_rated_volts
            ? say(words::capacitor_volts, arg("rated", plain(*p.capacitor_rated_volts)))
            : say(words::capacitor_beyond_volts, arg("rated", plain(supply::capacitor_rated_voltages.back())));
    rows[words::capacitor_voltage].why = say(words::capacitor_volts_why, arg("working", at_least(p.capacitor_working_volts)));
    rows[words::capacitor_ripple].value = say(words::capacitor_ripple_value, arg("amperes", at_least(p.capacitor_ripple_amperes)),
                                              arg("hertz", plain(p.capacitor_ripple_hertz)));
    rows[words::capacitor_ripple].why = words::capacitor_ripple_why;
    // Empty without a regulator; it is only used in branches that have one.
    const std::string needed = p.regulator ? at_least(p.regulator->needed_volts) : std::string();
    // Out of reach comes before needing more volts, and only otherwise is a regulator capacitor
    // given. With a user's regulator, its reason is then replaced by one quoting the volts it
    // needs.
    if (p.regulator_out_of_reach) {
        rows[words::regulator_capacitor].value = words::no_regulator_capacitor;
        rows[words::regulator_capacitor].why = say(words::no_regulator_capacitor_why, arg("tolerance", tolerance));
    } else if (p.regulator_needs_more_volts) {
        rows[words::regulator_capacitor].value = words::no_regulator_capacitor;
        rows[words::regulator_capacitor].why = say(words::regulator_capacitor_none_for_own_why, arg("needed", needed));
    } else {
        capacitor(rows[words::regulator_capacitor], p.regulator_e12_farads, p.regulator_nominal_farads,
                  words::regulator_capacitor_why);
        if (p.regulator)
            rows[words::regulator_capacitor].why =
                say(words::regulator_capacitor_why_for_own,
                    arg("nominal", microfarads(p.regulator_nominal_farads, Rounding::up)), arg("needed", needed));
    }
    rows[words::diode_mean].value = say(words::diode_mean_value, arg("amperes", at_least(p.diode_mean_amperes)));
    rows[words::diode_peak].value = say(words::diode_peak_value, arg("amperes", at_least(p.diode_peak_amperes)));
    rows[words::diode_surge].value = say(words::diode_surge_value, arg("amperes", at_least(p.diode_surge_amperes)),
                                         arg("i2t", at_least(p.diode_surge_i2t)));
    // Only a soft start changes the surge row's reason. Otherwise it is left empty.
    if (p.protection && p.protection->soft_start)
        rows[words::diode_surge].why = words::with_soft_start;
    rows[words::diode_reverse].value = say(words::diode_reverse_value, arg("volts", at_least(p.diode_reverse_volts)));
    bridge_row(p.bridge, rows[words::bridge]);
    transformer_rows(inputs, result, p, rows[words::transformer], rows[words::transformer_current]);
    // Without protection figures, the soft-start and secondary-fuse rows get the fixed mains text.
    // The primary-fuse reason instead shows what the mains field reported.
    if (p.protection) {
        protection_rows(*p.protection, rows[words::soft_start], rows[words::primary_fuse], rows[words::secondary_fuse]);
    } else {
        for (const std::size_t row : {words::soft_start, words::secondary_fuse}) {
            rows[row].value = words::depends_on_mains;
            rows[row].why = words::depends_on_mains_why;
        }
        rows[words::primary_fuse].value = words::depends_on_mains;
        rows[words::primary_fuse].why = problems.mains;
    }
    // A transformer whose voltage without load is known has no band.
    rows[words::regulation].value = regulation_percent(p.regulation.assumed);
    // A transformer whose no-load voltage is known names that instead of the band running from the
    // stiffest to the softest regulation.
    rows[words::regulation].why =
        say(words::regulation_why,
            arg("band", p.own && p.own->transformer.no_load_volts
                            ? std::string(words::own_known_regulation)
                            : say(words::regulation_band, arg("stiffest", regulation_percent(p.stiffest_regulation)),
                                  arg("softest", regulation_percent(p.regulation.highest)))),
            arg("tolerance", tolerance));
    // Behind the user's own transformer, beside the voltage typed.
    const auto load_volts = [&](Buying_row &row, double lowest, double mean) {
        // The lowest voltage is rounded down and the mean to the nearest. With the user's
        // transformer, the voltage typed is quoted beside them.
        row.value = say(words::load_volts, arg("lowest", at_least_on_the_load(lowest)), arg("mean", nearest(mean)));
        if (p.own)
            row.why = say(words::own_asked, arg("volts", plain(inputs.dc_voltage)));
    };
    // The resistor's load row is always filled. The regulator's is filled unless the regulator is
    // out of reach within the mains tolerance.
    load_volts(rows[words::resistor_load], p.resistor_min_volts, p.resistor_mean_volts);
    if (p.regulator_out_of_reach)
        rows[words::regulator_load].value = say(words::no_regulator_voltage, arg("tolerance", tolerance));
    else
        load_volts(rows[words::regulator_load], p.regulator_min_volts, p.regulator_mean_volts);
    // With a user's regulator, its load row's reason quotes the needed input, output and dropout,
    // and the four regulator rows are filled.
    if (p.regulator) {
        const supply::Regulator_part &part = supply::regulator_part(p.regulator->regulator.family);
        rows[words::regulator_load].why =
            say(words::regulator_asked, arg("needed", needed), arg("output", plain(p.regulator->regulator.output_volts)),
                arg("dropout", plain(part.dropout_volts)));
        regulator_rows(inputs, p, *p.regulator, rows[words::regulator_margin], rows[words::regulator_input],
                       rows[words::regulator_heat], rows[words::heat_sink]);
    }
    // Without a regulator, only the first rows_without_regulator rows are kept, and the rows after
    // them are dropped.
    panel.rows.assign(rows.begin(), rows.begin() + (p.regulator ? words::row_count : words::rows_without_regulator));
    return panel;
}

// A one-line summary of the panel, for announcement. It is empty for an empty panel.
std::string buying_announcement(const Buying_panel &panel)
{
    if (panel.empty())
        return {};
    const std::string title(design::buying_panel::title);
    // Without rows, the notice is all there is to say. Otherwise the verdict is read, or the
    // shopping line when there is no verdict.
    if (panel.rows.empty())
        return title + ": " + panel.notice;
    return title + ": " + (panel.verdict.empty() ? panel.shopping : panel.verdict);
}
