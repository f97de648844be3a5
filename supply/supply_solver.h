// SPDX-License-Identifier: MIT
#pragma once

// The supply's circuit behind any transformer, at any mains and with any
// capacitor, as the searches and the sizing of the parts solve it: each
// solve starts from the nearest one solved before, moved along its slopes.

#include "filter.h"
#include "rectifier_circuit.h"
#include "transformer.h"

#include <vector>

namespace supply {

// A regulator's load that drains the capacitor to zero before the next
// crest: a larger capacitor is needed.
struct Drained {};

class Supply_solver {
public:
    Supply_solver(const Filter_inputs &inputs, const Diode_model &diode);

    // The steady state behind `transformer` at `mains` times the mains'
    // voltage; Drained where the load drains the capacitor, Not_settled
    // where the solve does not settle.
    Steady_state_result solve(const Transformer &transformer, double mains, double farads, Load load);
    // The same with a regulator's load that draws `amperes` (above zero)
    // rather than the current typed.
    Steady_state_result solve_regulator(const Transformer &transformer, double mains, double farads, double amperes);
    // The first pulse at switch-on into the empty capacitor of `farads`,
    // with `added_ohms` in series with the winding (a soft start's, as the
    // secondary sees it).
    Switch_on_pulse switch_on(const Transformer &transformer, double mains, double farads, double added_ohms = 0) const;
    // The output shorted.
    Short_circuit short_circuit(const Transformer &transformer, double mains) const;

    double load_amperes() const { return load_amperes_; }
    double hertz() const { return hertz_; }

private:
    Circuit circuit_of(const Transformer &transformer, double mains, Load load) const;
    Steady_state_result solve(const Circuit &circuit);
    double start_for(const Circuit &circuit) const;

    double hertz_;
    Diode_model diode_;
    double load_ohms_;
    double load_amperes_;
    double typed_volts_;
    struct Settled {
        Circuit circuit;
        double crest_volts = 0;
        Slopes crest_slopes;
    };
    std::vector<Settled> settled_;  // every circuit solved so far
};

} // namespace supply
