// SPDX-License-Identifier: MIT
#include "press_calcola.h"

#include "number_text.h"

#include "buying_panel_design.h"
#include "failure_report.h"

#include <fmt/format.h>

namespace {

// A field's text as the panel quotes it: its first 24 characters at most,
// a control character (a pasted tab, say) as a blank, so that the quote
// stays on the panel's one line.
std::string shortened(std::string_view utf8)
{
    constexpr int most = 24;
    std::size_t end = 0;
    for (int characters = 0; end < utf8.size() && characters < most; ++characters)
        do
            ++end;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80);
    std::string quoted(utf8.substr(0, end));
    for (char &c : quoted)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return quoted + (end < utf8.size() ? "\u2026" : "");
}

namespace words = design::buying_panel;

bool blank(std::string_view text) { return trim_blanks(text).empty(); }

using fmt::arg;

// A field beside the panel read as the design's fields are, and named, with
// the same word on the separator where the text holds the other one.
Field_reading read_panel_field(std::string_view text, std::string_view name, words::Field_range range,
                               std::string_view decimal_separator)
{
    double value = 0;
    try {
        value = read_number(text, decimal_separator);
    } catch (const Run_time_error &) {
        return {0, fmt::format(fmt::runtime(words::field_not_a_number), arg("field", name), arg("text", shortened(text))) +
                       separator_advice(text, decimal_separator)};
    }
    if (range.lowest > 0 && !(value > 0))
        return {0, fmt::format(fmt::runtime(words::field_not_positive), arg("field", name))};
    if (value < range.lowest || value > range.highest)
        return {0, fmt::format(fmt::runtime(words::field_out_of_range), arg("field", name),
                               arg("lowest", fmt::format("{:g}", range.lowest)),
                               arg("highest", fmt::format("{:g}", range.highest)))};
    return {value, {}};
}

} // namespace

Own_transformer_reading read_own_transformer(const std::array<std::string_view, 3> &texts,
                                             std::string_view decimal_separator)
{
    if (blank(texts[0]) && blank(texts[1]) && blank(texts[2]))
        return {};
    const auto problem = [](std::string_view what) { return Own_transformer_reading{{}, std::string(what)}; };
    std::array<std::optional<double>, 3> values;
    for (std::size_t field = 0; field < texts.size(); ++field) {
        if (blank(texts[field])) {
            if (field < 2)  // the voltage without load may be left out
                return problem(fmt::format(fmt::runtime(words::own_missing), arg("field", words::own_fields[field])));
            continue;
        }
        const Field_reading read =
            read_panel_field(texts[field], words::own_fields[field], words::own_ranges[field], decimal_separator);
        if (!read.problem.empty())
            return problem(read.problem);
        values[field] = read.value;
    }
    if (values[2] && !(*values[2] > *values[0]))
        return problem(words::own_no_load_not_above);
    if (values[2] && *values[2] > words::own_most_no_load_ratio * *values[0])
        return problem(words::own_no_load_too_high);
    return {supply::Own_transformer{*values[0], *values[1], values[2]}, {}};
}

Field_reading read_mains_voltage(std::string_view text, std::string_view decimal_separator)
{
    if (blank(text))
        return {words::default_mains_volts, {}};
    return read_panel_field(text, words::mains_field, words::mains_range, decimal_separator);
}

Own_regulator_reading read_own_regulator(int kind, const std::array<std::string_view, 2> &texts,
                                         std::string_view decimal_separator)
{
    static_assert(words::regulator_kinds.size() == supply::regulator_parts.size() + 1);
    static_assert(words::default_air_celsius == supply::box_air_celsius);
    if (kind < 1 || kind > static_cast<int>(supply::regulator_parts.size()))
        return {};
    supply::Own_regulator regulator{supply::regulator_parts[static_cast<std::size_t>(kind - 1)].family};
    if (blank(texts[0]))
        return {{}, fmt::format(fmt::runtime(words::own_missing), arg("field", words::regulator_fields[0]))};
    for (std::size_t field = 0; field < texts.size(); ++field) {
        if (blank(texts[field]))
            continue;  // the air: inside a box
        const Field_reading read = read_panel_field(texts[field], words::regulator_fields[field],
                                                    words::regulator_ranges[field], decimal_separator);
        if (!read.problem.empty())
            return {{}, read.problem};
        (field == 0 ? regulator.output_volts : regulator.air_celsius) = read.value;
    }
    return {regulator, {}};
}

Calcola_outcome press_calcola(const Calcola_press &press)
{
    Calcola_outcome outcome;
    const auto axes = axis_segments();
    outcome.segments.assign(axes.begin(), axes.end());

    std::optional<Field> field_being_read;
    try {
        const auto read_field = [&](Field index) {
            field_being_read = index;
            return read_number(press.input_texts[index], press.decimal_separator);
        };
        // Braces read the fields in order: voltage, current, ripple.
        const Filter_inputs inputs{read_field(voltage), read_field(current), read_field(ripple),
                                   press.option1_selected ? Mains_frequency::hz_50 : Mains_frequency::hz_60};
        field_being_read.reset();

        outcome.result = compute_filter(inputs, press.decimal_separator);
        const auto waveform = waveform_segments(outcome.result->load_resistance, outcome.result->capacitance,
                                                inputs.dc_voltage, inputs.frequency);
        outcome.segments.insert(outcome.segments.end(), waveform.begin(), waveform.end());
        const Own_transformer_reading own = read_own_transformer(press.own_transformer_texts, press.decimal_separator);
        const Field_reading mains = read_mains_voltage(press.mains_text, press.decimal_separator);
        const Own_regulator_reading regulator =
            read_own_regulator(press.regulator_kind, press.regulator_texts, press.decimal_separator);
        const supply::Parts_outcome parts = supply::parts_to_buy(
            {inputs, outcome.result->capacitance, own.transformer,
             mains.problem.empty() ? std::optional<double>(mains.value) : std::nullopt, regulator.regulator});
        outcome.buying =
            buying_panel(inputs, *outcome.result, parts, {own.problem, mains.problem, regulator.problem});
    } catch (const Run_time_error &error) {
        outcome.result.reset();
        outcome.buying = {};
        outcome.segments.resize(axes.size());
        const std::string_view unreadable_text =
            field_being_read ? press.input_texts[*field_being_read] : std::string_view();
        outcome.failure = Calcola_failure{
            error.kind(), field_being_read,
            describe_failure(error.kind(), field_being_read, unreadable_text, press.decimal_separator)};
        // A dual rail, "±15", where one voltage goes: the panel says what it sizes.
        if (field_being_read == voltage && (unreadable_text.find("\u00B1") != std::string_view::npos ||
                                            unreadable_text.find("+-") != std::string_view::npos ||
                                            unreadable_text.find("+/-") != std::string_view::npos))
            outcome.buying.notice = words::dual_rail;
    }
    return outcome;
}
