// SPDX-License-Identifier: MIT
#pragma once

// What to buy for the supply just sized: every part's rating, from the
// circuit solved at the ends of what a bought part may be. The capacitor
// is bought at a nominal value from which -20 % still holds the sizing and
// may then be anything to +20 %; the transformer, chosen for the typed
// voltage at the crest, may lose half to twice the regulation assumed; the
// mains may run 10 % below or above its voltage. Peaks come from the stiff
// end, the lowest load voltages from the soft one.

#include "filter.h"

#include <optional>

namespace supply {

// A transformer loses this much of its voltage at full load, (no-load -
// full-load) / full-load; a bought one anywhere from half to twice as much.
inline constexpr double assumed_regulation = 0.10;
inline constexpr double mains_tolerance = 0.10;
inline constexpr double capacitor_tolerance = 0.20;

struct Parts_to_buy {
    // The capacitor for the resistive load: the nominal value from which
    // -20 % is still the capacitance shown, the next value of the E12 series,
    // the highest voltage it sees (unloaded, at the highest mains) and the
    // next standard rating (0 beyond the highest), and its ripple current.
    double capacitor_nominal_farads = 0;
    double capacitor_e12_farads = 0;
    double capacitor_working_volts = 0;
    double capacitor_rated_volts = 0;
    double capacitor_ripple_amperes = 0;  // RMS, at twice the mains frequency, for either load
    // The same for a regulator's load, sized by simulation to the ripple asked.
    double regulator_nominal_farads = 0;
    double regulator_e12_farads = 0;
    // Each diode of the bridge.
    double diode_mean_amperes = 0;
    double diode_peak_amperes = 0;    // repetitive
    double diode_surge_amperes = 0;   // at switch-on into the empty capacitor
    double diode_reverse_volts = 0;
    // The transformer, as sold: RMS volts at its rated load, RMS amperes, VA.
    double transformer_volts = 0;
    double transformer_amperes = 0;
    double transformer_va = 0;
    double winding_ohms = 0;  // behind the assumed regulation, at the rated load
    // What the load gets: the lowest at the soft end, the mean as bought.
    double resistor_min_volts = 0;
    double resistor_mean_volts = 0;
    double regulator_min_volts = 0;
    double regulator_mean_volts = 0;
};

// Where the models stop meaning anything, instead of figures.
enum class Parts_failure {
    inputs_not_positive,     // a voltage, current or ripple at or below zero, or a ripple of 100 % or more
    current_beyond_diodes,   // more than the largest diode model is rated for
    voltage_beyond_diodes,   // more reverse voltage than the diodes take
    ripple_out_of_reach,     // no capacitance gives a regulator the ripple asked
    not_converged,           // a solve that did not settle
};

struct Parts_outcome {
    std::optional<Parts_to_buy> parts;
    std::optional<Parts_failure> failure;  // exactly one of the two is set
};

Parts_outcome parts_to_buy(const Filter_inputs &inputs, const Filter_result &result);

// The smallest value of the E12 series (IEC 60063) at or above `value`.
double e12_at_least(double value);
// The smallest standard rated voltage of electrolytic capacitors at or
// above `volts`, or 0 beyond the highest.
double rated_volts_at_least(double volts);

} // namespace supply
