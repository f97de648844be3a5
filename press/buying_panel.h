// SPDX-License-Identifier: MIT
#pragma once

// The texts of "Cosa comprare" for one successful press: the inputs they
// describe, then a label and a value a row, or one notice where the
// circuit's models stop meaning anything. A no-break space (U+00A0) joins
// each number to its unit, so that a narrow panel never puts a unit on a
// line of its own.

#include "filter.h"
#include "parts_to_buy.h"

#include <string>
#include <utility>
#include <vector>

struct Buying_panel {
    std::string inputs;                                     // "Per 12 V, 1 A, ..."
    std::vector<std::pair<std::string, std::string>> rows;  // label, value
    std::string notice;
    bool empty() const { return inputs.empty(); }
};

// A number from one of the fields beside the panel, within what the field
// takes; or, naming the field, what the panel says of it instead.
struct Field_reading {
    double value = 0;
    std::string problem;  // empty where the value stands
};

// `mains_volts`: the mains' voltage the primary's fuse is chosen for.
Buying_panel buying_panel(const Filter_inputs &inputs, const Filter_result &result, const supply::Parts_outcome &parts,
                          const Field_reading &mains_volts);

// What a screen reader is told of the panel after a press: its title and
// its first figure, label and value, or its notice; nothing after a failure.
std::string buying_announcement(const Buying_panel &panel);

// `value` to three significant digits, all of its integer digits from 1000
// on, with a point, never an exponent. A rating to buy at least is rounded
// up, and a voltage the load gets at least is rounded down, so that the
// rounding never makes a part look better than it must be.
enum class Rounding { nearest, up, down };
std::string three_digits(double value, Rounding rounding = Rounding::nearest);
