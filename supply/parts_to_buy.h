// SPDX-License-Identifier: MIT
#pragma once

// What to buy for the supply just sized: every part's rating, from the
// circuit solved at the ends of what a bought part may be. The capacitor
// is bought at a nominal value from which -20 % still holds the sizing and
// may then be anything to +20 %; the transformer, chosen for the typed
// voltage at the crest, may lose anything in the band of regulation of its
// size; the mains may run 10 % below or above its voltage. Peaks come from
// the stiff end, the lowest load voltages and the voltage ratings from the
// soft one. Over the usual grid of supplies (bench/press_timing) a press
// solves the circuit about 18 times, in two half periods each on the mean,
// and takes about 9,000 exponentials, nearly all of them for the diodes'
// junction.

#include "filter.h"

#include <optional>

namespace supply {

// How much a transformer loses between no load and full load, as
// (no-load - full-load) / full-load: the figure its voltage to buy is found
// with, and the stiffest and softest a bought one may be.
struct Regulation_band {
    double assumed;
    double stiff;
    double soft;
};
// Mains transformers below 30 VA lose 20 to 30 % of their no-load voltage at
// full load (MPJA, Power Transformers): 25 to 43 % of the full-load voltage.
inline constexpr double small_transformer_va = 30;
inline constexpr Regulation_band small_transformer{0.33, 0.05, 0.43};
// Larger ones lose less (Precision, 50 / 60 Hz Power Toroid), but no
// published figure was found: 10 % assumed, anywhere from half to twice that.
// The stiff end is also where a buyer who takes a larger transformer than
// asked ends up, whatever the size.
inline constexpr Regulation_band larger_transformer{0.10, 0.05, 0.20};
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
    // The same for a regulator's load, sized by simulation to the ripple
    // asked. None holds it where, at the lowest mains, the transformer
    // cannot carry its current on the mean even into an empty capacitor:
    // then its figures here, and its load's below, are 0.
    bool regulator_out_of_reach = false;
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
    // The windings: behind the assumed regulation, and the band's two ends.
    double winding_ohms = 0;
    double stiff_winding_ohms = 0;
    double soft_winding_ohms = 0;
    Regulation_band regulation{};  // the band for the transformer's volt-amperes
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
