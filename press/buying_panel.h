// SPDX-License-Identifier: MIT
#pragma once

// The texts of "Cosa comprare" for one successful press: the inputs they
// describe; the user's own transformer's verdict first, where one is given;
// how the design's figures lead to the panel's; the few things to buy in
// one line; then a row for each figure, its label, the figure to buy, and
// why, apart; or one notice where the circuit's models stop meaning
// anything. A no-break space (U+00A0) joins each number to its unit, so
// that a narrow panel never puts a unit on a line of its own.

#include "filter.h"
#include "parts_to_buy.h"

#include <string>
#include <vector>

struct Buying_row {
    std::string label;
    std::string value;
    std::string why;  // may be empty

    friend bool operator==(const Buying_row &, const Buying_row &) = default;
};

struct Buying_panel {
    std::string inputs;    // "Per 12 V, 1 A, ..."
    std::string verdict;   // "Il tuo trasformatore ... basta per 1 A: ..."
    std::string relation;  // "Dal progetto (6773.84 uF, 9.52 Veff) a qui: ..."
    std::string shopping;  // "Da comprare: condensatore ..."
    std::vector<Buying_row> rows;
    std::string notice;
    bool empty() const { return inputs.empty(); }

    friend bool operator==(const Buying_panel &, const Buying_panel &) = default;
};

// What the panel says of the fields beside it that it could not take, each
// naming its field; empty where there is nothing to say. The user's own
// transformer's stands beside the figures, answered for the transformer
// found; the mains' stands in the fuses' rows; the regulator's beside the
// figures, answered without it.
struct Side_field_problems {
    std::string own_transformer;
    std::string mains;
    std::string regulator;  // answered without it
};

// The panel of `parts`, answered for `inputs`; `result` gives the design's
// two figures, as its fields show them.
Buying_panel buying_panel(const Filter_inputs &inputs, const Filter_result &result, const supply::Parts_outcome &parts,
                          const Side_field_problems &problems);

// What a screen reader is told of the panel after a press: its title and
// the user's transformer's verdict, or the line of what to buy, or its
// notice; nothing after a failure.
std::string buying_announcement(const Buying_panel &panel);
