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

// What the panel says of the fields beside it that it could not take, each
// naming its field; empty where there is nothing to say. The user's own
// transformer's stands beside the figures, answered for the transformer
// found; the mains' stands in the fuse's row.
struct Side_field_problems {
    std::string own_transformer;
    std::string mains;
};

// The panel of `parts`, answered for `inputs`; `result` gives the Veff the
// design's field shows.
Buying_panel buying_panel(const Filter_inputs &inputs, const Filter_result &result, const supply::Parts_outcome &parts,
                          const Side_field_problems &problems);

// What a screen reader is told of the panel after a press: its title and
// its first figure, label and value, or its notice; nothing after a failure.
std::string buying_announcement(const Buying_panel &panel);
