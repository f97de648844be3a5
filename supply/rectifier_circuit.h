// SPDX-License-Identifier: MIT
#pragma once

// The supply as a circuit: a sine source behind the winding resistance of
// its transformer, a bridge of four silicon diodes, the reservoir capacitor,
// and the load. Solved in its periodic steady state by shooting: the
// capacitor's voltage at the source's crest is the unknown, one half period
// of integration maps it onto the next crest's, and Newton's method finds
// the voltage the map leaves where it is. The half period carries, beside
// each figure, its derivatives with respect to the start and to the
// circuit's source, winding and capacitance; so Newton's step is also the
// distance still to go, which the solve converges on, and the searches that
// size parts from the solves take their slopes from them too.

namespace supply {

// A rectifier diode as SPICE models one: i = Is (e^(v / (n Vt)) - 1) across
// the junction, in series with its bulk resistance. Left out, as the
// steady state of a mains rectifier allows: the junction's capacitance and
// the charge stored by conduction (microseconds, against milliseconds of
// the mains), reverse leakage and breakdown.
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

// The smallest of the two rated for `load_amperes`, or nullptr beyond both
// (or for a current that is not a number).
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

    // Whether the figures are ones the model is solved for: finite, a
    // crest, a winding, a regulator's current and a diode's Rs of zero or
    // more, the frequency, the capacitance and a diode's Is and n above
    // zero, a resistor above zero (infinite for none). Every function below
    // throws std::invalid_argument, naming itself, for any other; the two
    // that hold the capacitor at zero take any capacitance. Within these, a
    // circuit too far from any supply for the solver throws Not_settled.
    bool within_model() const;
};

// How a figure of the steady state moves with the circuit: per volt of the
// source's crest, per ohm of the winding, per farad.
struct Slopes {
    double source_crest_volts = 0;
    double winding_ohms = 0;
    double farads = 0;
};

// The figures of one steady-state period, as numbers or as their slopes.
template <class Figure> struct Period_figures {
    Figure max_volts{};  // on the capacitor and load
    Figure min_volts{};
    Figure mean_volts{};
    Figure ripple_percent{};        // (max - min) / max
    Figure diode_peak_amperes{};    // repetitive
    Figure diode_mean_amperes{};    // each diode conducts every other half period
    Figure capacitor_rms_amperes{};
    Figure secondary_rms_amperes{};
    Figure load_mean_amperes{};
    Figure crest_volts{};  // the capacitor's at the source's crest: where a next solve may start
};
using Steady_state = Period_figures<double>;

// The mean power of a steady-state half period: what the source gives, what
// the conducting path (the junctions and the resistances) takes, and what
// the load takes. The capacitor gives back what it takes.
struct Power_balance {
    double source_watts = 0;
    double path_watts = 0;
    double load_watts = 0;
};

// Steps a half period. With second-order backward differences, as SPICE's
// Gear integration, no voltage or current behind a transformer moves by
// more than 0.1 %, nor the ripple by more than 0.2 % of itself, from a step
// sixteen times smaller (behind a source without resistance the diodes'
// current pulses are narrower, and their peak comes out higher);
// supply/tests/rectifier_circuit_test.cpp holds the step to that, and
// accuracy/solver_agreement.py the result to ngspice.
inline constexpr int steps_per_half_period = 250;

// The periodic steady state and its slopes; Not_settled (root_finder.h)
// where the shooting or a diode's junction does not settle. A regulator's
// load may drain the capacitor below zero in it (min_volts <= 0), where the
// real regulator would drop out: the model then means nothing. A start, the
// capacitor's voltage at a crest, from a solve of a nearby circuit saves
// half periods; any start is taken, one that is not a number as none.
struct Steady_state_result {
    Steady_state state;
    Period_figures<Slopes> slopes;  // as of the last half period solved, within its distance to the steady state
    Power_balance power;            // of that half period
};
Steady_state_result steady_state(const Circuit &circuit, double start_volts,
                                 int steps = steps_per_half_period);  // steps: 2 to 100000

// The capacitor's voltage at the next crest of the source, from
// `start_volts` at this one (finite): the map whose fixed point
// steady_state finds.
double next_crest_volts(const Circuit &circuit, double start_volts, int steps = steps_per_half_period);

// The first pulse of current at switch-on into an empty capacitor: its
// peak, its I2t (what heats a diode and the winding it flows through, in
// A2s; each diode of the conducting pair carries it all) and how long it
// lasts. Switched on at the source's crest, where both are largest: switched
// on earlier, the capacitor charges along the rising voltage, over longer.
// The peak is at the instant of switching, limited by the winding and the
// diodes alone; the I2t is integrated until the current first stops, the
// first step's jump to the peak by the trapezoid, with steps short enough
// for the pulse to span 64 of them (a stiff source's pulse is short).
struct Switch_on_pulse {
    double peak_amperes = 0;
    double i2t = 0;
    double seconds = 0;  // from switching to the last step that carried current
};
Switch_on_pulse switch_on_pulse(const Circuit &circuit, int steps = steps_per_half_period);

// The supply's output shorted: the diodes' current into a capacitor held
// at zero volts, on the mean (the most a load can draw: any capacitor that
// stays above zero draws less) and its RMS in the winding.
struct Short_circuit {
    double mean_amperes = 0;
    double rms_amperes = 0;
};
Short_circuit short_circuit(const Circuit &circuit);

} // namespace supply
