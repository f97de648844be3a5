// SPDX-License-Identifier: MIT
#pragma once

// The supply as a circuit: a sine source behind the winding resistance of
// its transformer, a bridge of four silicon diodes, the reservoir capacitor,
// and the load. Solved in its periodic steady state by shooting: the
// capacitor's voltage at the source's crest is the unknown, one half period
// of integration maps it onto the next crest's, and a secant iteration finds
// the voltage the map leaves where it is. That takes a handful of half
// periods where stepping from switch-on would take hundreds, for a large
// capacitor behind a stiff winding.

namespace supply {

// A rectifier diode as SPICE models one: i = Is (e^(v / (n Vt)) - 1) across
// the junction, in series with its bulk resistance.
struct Diode_model {
    double rated_amperes;       // the mean current it is sold for
    double reverse_volts;       // the reverse voltage it is sold for
    double saturation_amperes;  // Is
    double emission_coefficient;  // n
    double series_ohms;         // Rs
};

// The 1 A, 1000 V rectifier (1N4007) as its makers' SPICE model gives it,
// and a 6 A, 1000 V rectifier (the 6A10 class, also the diodes of a 6 A
// bridge) fitted to a typical datasheet forward curve: 0.67 V at 0.1 A,
// 0.90 V at 6 A, 1.17 V at 30 A.
inline constexpr Diode_model rectifier_1a{1, 1000, 7.02767e-9, 1.80803, 0.0341512};
inline constexpr Diode_model rectifier_6a{6, 1000, 60e-9, 1.8, 0.008};

// The smallest of the two rated for `load_amperes`, or nullptr beyond both.
const Diode_model *diode_for(double load_amperes);

enum class Load {
    resistor,  // V / I ohms: what the sizing assumes
    regulator, // draws its current whatever its voltage, as a linear regulator's input
};

struct Circuit {
    double source_crest_volts = 0;  // open-circuit
    double hertz = 50;
    double winding_ohms = 0;
    Diode_model diode = rectifier_1a;
    double farads = 0;
    Load load = Load::resistor;
    double load_ohms = 0;       // for the resistor
    double load_amperes = 0;    // for the regulator
};

// The figures of one steady-state period.
struct Steady_state {
    double max_volts = 0;  // on the capacitor and load
    double min_volts = 0;
    double mean_volts = 0;
    double ripple_percent = 0;       // (max - min) / max
    double diode_peak_amperes = 0;   // repetitive
    double diode_mean_amperes = 0;   // each diode conducts every other half period
    double capacitor_rms_amperes = 0;
    double secondary_rms_amperes = 0;
    double load_mean_amperes = 0;
    double crest_volts = 0;  // the capacitor's at the source's crest: where a next solve may start
};

// The periodic steady state, or nothing where the shooting does not settle
// (or the load drains the capacitor below zero). `start_volts`, the
// capacitor's voltage at a crest, may come from a solve of a nearby circuit.
struct Steady_state_result {
    bool converged = false;
    Steady_state state;
};
Steady_state_result steady_state(const Circuit &circuit, double start_volts);

// The diodes' current at switch-on at the crest into an empty capacitor:
// only the winding and the diodes limit it then.
double switch_on_surge_amperes(const Circuit &circuit);

} // namespace supply
