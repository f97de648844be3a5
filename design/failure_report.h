// SPDX-License-Identifier: MIT
#pragma once

#include "run_time_error.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The fields of the window, by their index in the Text1 control array.
enum Field : std::size_t { voltage, current, ripple, capacitance, secondary_voltage };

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
