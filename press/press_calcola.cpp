// SPDX-License-Identifier: MIT
#include "press_calcola.h"

#include "number_text.h"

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
        outcome.buying = buying_panel(inputs, *outcome.result, supply::parts_to_buy(inputs, *outcome.result));
    } catch (const Run_time_error &error) {
        outcome.result.reset();
        outcome.buying = {};
        outcome.segments.resize(axes.size());
        const std::string_view unreadable_text =
            field_being_read ? press.input_texts[*field_being_read] : std::string_view();
        outcome.failure = Calcola_failure{
            error.kind(), field_being_read,
            describe_failure(error.kind(), field_being_read, unreadable_text, press.decimal_separator)};
    }
    return outcome;
}
