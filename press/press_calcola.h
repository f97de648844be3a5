// SPDX-License-Identifier: MIT
#pragma once

// One press of "Calcola", the same in every edition: the window reads its
// widgets, calls press_calcola, and shows what comes back.
//     field texts -> read_number -> compute_filter -> result texts
//                                                  -> waveform_segments -> segments
//                                                  -> parts_to_buy -> buying_panel

#include "buying_panel.h"
#include "failure_report.h"
#include "filter.h"
#include "main_form_design.h"
#include "run_time_error.h"
#include "waveform_diagram.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the window holds when "Calcola" is pressed.
struct Calcola_press {
    std::array<std::string_view, 3> input_texts;  // Text1 0, 1, 2: voltage, current, ripple
    bool option1_selected = true;                 // 50 Hz; anything else is 60 Hz
    std::string_view decimal_separator;           // the user's
    // The user's own transformer, beside "Cosa comprare": Veff at full
    // load, VA, Veff without load; all blank where none is given.
    std::array<std::string_view, 3> own_transformer_texts{};
    std::string_view mains_text{};  // the mains' Veff, for the primary's fuse; blank for the usual
    // The user's regulator: its kind, as the design lists them, 0 for none
    // (any other number is none too); its output voltage and the air
    // around it, blank for inside a box.
    int regulator_kind = 0;
    std::array<std::string_view, 2> regulator_texts{};
};

// Where and why a press stopped.
struct Calcola_failure {
    Error_kind kind = Error_kind::type_mismatch;
    std::optional<Field> unreadable_field;  // the input field that is not a number, if one is
    Failure_report report;                  // what the user is told
};

// Everything a press shows. The segments are drawn in order, onto whatever
// earlier presses drew: the axes always, since they come first, then, once
// the calculation succeeded, the half-waves and the discharge. Exactly one
// of result and failure is set; a failure happens before either result
// field is written.
struct Calcola_outcome {
    std::vector<Plot_segment> segments;
    std::optional<Filter_result> result;  // its texts go into Text1 3, then Text1 4
    std::optional<Calcola_failure> failure;
    Buying_panel buying;  // empty after a failure, but for a notice where a dual rail was typed
};

// A number from one of the fields beside the panel, within what the field
// takes; or, naming the field, what the panel says of it instead.
struct Field_reading {
    double value = 0;
    std::string problem;  // empty where the value stands
};

// The user's own transformer from its three fields: none where all are
// blank; otherwise the transformer, or, for the first field it cannot take,
// what the panel says of it. Its fields never stop the design's press.
struct Own_transformer_reading {
    std::optional<supply::Own_transformer> transformer;
    std::string problem;
};
Own_transformer_reading read_own_transformer(const std::array<std::string_view, 3> &texts,
                                             std::string_view decimal_separator);

// The mains' voltage from its field: the usual where it is blank.
Field_reading read_mains_voltage(std::string_view text, std::string_view decimal_separator);

// The user's regulator from its kind and two fields: none for "nessuno";
// otherwise the regulator, or what the panel says of the first field it
// cannot take.
struct Own_regulator_reading {
    std::optional<supply::Own_regulator> regulator;
    std::string problem;
};
Own_regulator_reading read_own_regulator(int kind, const std::array<std::string_view, 2> &texts,
                                         std::string_view decimal_separator);

// Draws the axes, reads the voltage, current and ripple fields in that
// order, sizes the filter, and generates the diagram; stops at the first
// run-time error, which it describes.
Calcola_outcome press_calcola(const Calcola_press &press);
