// SPDX-License-Identifier: MIT
#pragma once

#include "main_form_design.h"
#include "run_time_error.h"

#include <optional>
#include <string>
#include <string_view>

// What the user is told when "Calcola" fails, in the window's Italian.
struct Failure_report {
    std::string error;  // the kind of error: "Divisione per zero."
    std::string cause;  // which field, or the calculation, and what to do about it
};

// `unreadable_field` is the input field read_number failed on, holding
// `field_text`; none when the calculation itself failed. A field that would
// read with the other decimal separator ("1.5" where the user's is a comma)
// gets a word on which separator to use.
Failure_report describe_failure(Error_kind kind, std::optional<Field> unreadable_field, std::string_view field_text,
                                std::string_view decimal_separator);

// The word on which separator to use, with a blank before it, for a text
// that is no number but would read with the other separator; empty for any
// other: " Come separatore decimale si usa la virgola, non il punto."
std::string separator_advice(std::string_view field_text, std::string_view decimal_separator);
