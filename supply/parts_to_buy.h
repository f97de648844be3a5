// SPDX-License-Identifier: MIT
#pragma once

// What to buy for the supply just sized: every part's rating, from the
// circuit solved at the ends of what a bought part may be. The capacitor
// is bought at a nominal value from which -20 % still holds the sizing and
// may then be anything to +20 %; the transformer, chosen for the typed
// voltage at the crest, may lose anything a transformer of its size is
// published to lose, or be one of twice its size (as buyers are told to
// take, never to run one at its limit); the mains may run 10 % below or
// above its voltage. Peaks come from the larger transformer, the voltage
// ratings from the softest, the load's lowest voltages from a search over
// every transformer of the size. Every rating carries the circuit solver's
// agreement with ngspice beyond the figure solved, so that none rests on
// where a rounding step falls. Over the usual grid of supplies
// (bench/press_timing) a press solves the circuit about 18 times, in two
// half periods each on the mean, and takes about 9,000 exponentials,
// nearly all of them for the diodes' junction.

#include "filter.h"

#include <optional>

namespace supply {

// A mains transformer as sold, and as the circuit sees it: RMS volts at its
// rated current, that current, and how much it loses between no load and
// that load, as (no-load - full-load) / full-load (the makers' regulation).
struct Transformer {
    double rated_volts = 0;
    double rated_amperes = 0;
    double regulation = 0;

    double volt_amperes() const { return rated_volts * rated_amperes; }
    // Without load, at `mains` times the mains' voltage.
    double open_circuit_crest(double mains) const;
    // What loses `regulation` of the voltage at the rated current.
    double winding_ohms() const { return regulation * rated_volts / rated_amperes; }
};

// How much transformers of a size lose, from the published figures
// (docs/accuracy.md gives each with its source and kind): regulation falls
// about as 1 / sqrt(VA), and every figure found from 1 to 500 VA lies
// between 0.63 / sqrt(VA) and 1.1 / sqrt(VA), but that below 30 VA one may
// lose up to 30 % of its no-load voltage (43 %), and power transformers 2 to
// 4 %. Below 1 VA, where no figure was found, a transformer is taken as one
// of 1 VA.
struct Regulation_band {
    double assumed;  // the middle of the figures, 0.8 / sqrt(VA): the transformer bought
    double lowest;   // the stiffest of its size
    double highest;  // the softest of its size
    double larger;   // the stiffest of twice its size; at this load it loses about half that
};
Regulation_band regulation_band(double volt_amperes);

inline constexpr double mains_tolerance = 0.10;
inline constexpr double capacitor_tolerance = 0.20;

// How closely the circuit solver's figures agree with ngspice, as
// accuracy/solver_agreement.py holds them on every run of the tests: the
// regulator's ripple, the voltages, the currents. Each rating to buy is
// the figure solved, this much the worse.
struct Solver_agreement {
    double ripple;
    double volts;
    double amperes;
};
inline constexpr Solver_agreement solver_agreement{0.02, 0.005, 0.03};

// A bridge rectifier of a common class: the mean output current its sheet
// rates for a resistive load, whether only on the heat sink or the metal
// chassis the sheet names, its surge rating (one half sine, IFSM) and its
// reverse voltage.
struct Bridge_rectifier {
    double rated_amperes = 0;
    bool on_heat_sink = false;
    double surge_amperes = 0;
    double reverse_volts = 0;
};

// Bridge rectifiers' sheets rate the mean current for a resistive load and
// ask for this much less behind a capacitor.
inline constexpr double bridge_capacitive_derating = 0.20;

// The smallest common bridge whose derated mean current carries
// `mean_amperes`, whose IFSM takes `surge_amperes` and whose reverse voltage
// takes `reverse_volts`; none beyond the largest.
std::optional<Bridge_rectifier> bridge_at_least(double mean_amperes, double surge_amperes, double reverse_volts);

// The slow-blow (T) fuse on the transformer's primary: a 5 x 20 mm glass
// fuse of 250 V, the cartridge mains transformers are fused with, in the
// ratings of the IEC 60127-2 series from 50 mA to 20 A. At switch-on a
// transformer may draw up to `inrush_multiple` times its primary's full-load
// current for `inrush_milliseconds`, the first half cycle; every T fuse of
// the series takes ten times its rating at least that long before it starts
// to melt. The smallest rating at which the one is within the other survives
// the switch-on, and carries the full-load current with that margin.
inline constexpr double inrush_multiple = 40;
inline constexpr double inrush_milliseconds = 10;
inline constexpr double fuse_survives_multiple = 10;
inline constexpr double fuse_rated_volts = 250;
struct Primary_fuse {
    double full_load_amperes = 0;        // the primary's RMS current at the transformer's rated VA
    std::optional<double> rated_amperes;  // none where the series' largest does not survive
};
Primary_fuse primary_fuse(double volt_amperes, double mains_volts);

// A transformer the user has or found, as transformers are sold: its
// secondary's RMS volts at full load and its VA, and, where known (measured,
// or from its datasheet), its secondary's voltage without load.
struct Own_transformer {
    double rated_volts = 0;
    double volt_amperes = 0;
    std::optional<double> no_load_volts;  // above rated_volts

    double rated_amperes() const { return volt_amperes / rated_volts; }
};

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
    // The same for a regulator's load: the capacitance that gives the ripple
    // asked, as solved, at the worse end; the nominal value to buy from it.
    // None holds it where, at the lowest mains, the transformer cannot carry
    // its current on the mean even into an empty capacitor: then its figures
    // here, and its load's below, are 0.
    bool regulator_out_of_reach = false;
    double regulator_farads = 0;
    double regulator_nominal_farads = 0;
    double regulator_e12_farads = 0;
    // Each diode of the bridge.
    double diode_mean_amperes = 0;
    double diode_peak_amperes = 0;    // repetitive
    double diode_surge_amperes = 0;   // at switch-on into the empty capacitor
    double diode_reverse_volts = 0;
    // The same four diodes bought as one bridge, where a common one does.
    std::optional<Bridge_rectifier> bridge;
    // The transformer to buy: RMS volts at its rated load, RMS amperes, VA.
    double transformer_volts = 0;
    double transformer_amperes = 0;
    double transformer_va = 0;
    // The transformers solved behind, as found: the one bought, the softest
    // of its size, and the stiffest of twice its size; and its size's band.
    // Behind the user's own transformer: that one, as it regulates where its
    // no-load voltage is known, otherwise as the middle, the softest and the
    // stiffest of its size do (in `larger`, which is then of its own size);
    // the band is then its own, of a single regulation where it is known.
    std::optional<Own_transformer> own;
    Transformer bought;
    Transformer softest;
    Transformer larger;
    Regulation_band regulation{};
    // What the load gets: the lowest behind any transformer of the size, or
    // the larger one, at the lowest mains with the smallest capacitor; the
    // mean as bought.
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

// Behind the transformer it finds for the typed voltage, or behind the
// user's own where one is given.
Parts_outcome parts_to_buy(const Filter_inputs &inputs, const Filter_result &result,
                           const std::optional<Own_transformer> &own = {});

// The smallest value of the E12 series (IEC 60063) at or above `value`.
double e12_at_least(double value);
// The smallest standard rated voltage of electrolytic capacitors at or
// above `volts`, or 0 beyond the highest.
double rated_volts_at_least(double volts);

} // namespace supply
