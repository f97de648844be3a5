// SPDX-License-Identifier: MIT
#pragma once

// What to buy for the supply just sized: every part's rating, from the
// circuit solved at the ends of what a bought part may be, and every figure
// the panel shows, in one answer. The capacitor is bought at a nominal
// value from which -20 % still holds the sizing and may then be anything to
// +20 %; the transformer, chosen for the typed voltage at the crest, may
// lose anything a transformer of its size is published to lose, or be one
// of twice its size (as buyers are told to take, never to run one at its
// limit); the mains may run 10 % below or above its voltage. Peaks come
// from the larger transformer, the voltage ratings from the softest, the
// load's lowest voltages from a search over every transformer of the size.
// Every rating carries the circuit solver's agreement with ngspice beyond
// the figure solved, so that none rests on where a rounding step falls.
// Over bench/press_timing's grids a press solves the circuit about 21
// times, in two half periods each on the mean, and takes about 10,000
// exponentials, nearly all of them for the diodes' junction.
//
// The files behind it, by idea: what is sold (catalogue.h), the
// transformer's model (transformer.h), the circuit and its solver
// (rectifier_circuit.h, supply_solver.h), the one root finder
// (root_finder.h), the searches over it (searches.h), the switch-on and the
// fuse, the soft start and the bridge it asks for (protection.h).

#include "catalogue.h"
#include "filter.h"
#include "protection.h"
#include "regulator.h"
#include "transformer.h"

#include <optional>
#include <string>

namespace supply {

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

// The question one press asks: the supply typed and the capacitance sized
// for it, the user's own transformer where one is given, the mains'
// voltage the primary's fuse is chosen for (none where its field could not
// be read: then no fuse is chosen), and the regulator the user fits after
// the capacitor, where one is given.
struct Supply_question {
    Filter_inputs inputs;
    double capacitance = 0;  // farads, as sized
    std::optional<Own_transformer> own;
    std::optional<double> mains_volts;
    std::optional<Own_regulator> regulator = {};  // none where not given
};

// What the user's own transformer gives, beside the figures behind it.
struct Own_answer {
    Own_transformer transformer;
    // The secondary's RMS current drawn by a load that draws the current
    // typed (a regulator's), the solver's agreement the worse, against its
    // rating: the panel's verdict compares these. Behind a transformer that
    // gives more than typed, a resistor of the typed volts over amperes
    // draws more: the current it draws on the mean, and the secondary's RMS
    // current then.
    double drawn_amperes = 0;
    double rated_amperes = 0;
    double resistor_load_amperes = 0;
    double resistor_drawn_amperes = 0;
    // Where the current drawn comes near its rating or over: the
    // transformer the panel finds for the supply, to buy instead, as sold:
    // RMS volts at full load, RMS amperes, VA.
    struct Instead {
        double volts = 0;
        double amperes = 0;
        double volt_amperes = 0;
    };
    std::optional<Instead> instead;
    // The crest of its stiffest end without load at the lowest mains, where
    // it stays below the voltage typed: the load can never reach it.
    std::optional<double> short_crest_volts;
};

struct Parts_to_buy {
    // The capacitor for the resistive load: the nominal value from which
    // -20 % is still the capacitance shown, the next value of the E12 series,
    // the highest voltage it sees (unloaded, at the highest mains) and the
    // next standard rating (none beyond the largest), and its ripple current
    // at twice the mains' frequency.
    double capacitor_nominal_farads = 0;
    double capacitor_e12_farads = 0;
    double capacitor_working_volts = 0;
    std::optional<double> capacitor_rated_volts;
    double capacitor_ripple_amperes = 0;  // RMS, for either load
    double capacitor_ripple_hertz = 0;
    // The same for a regulator's load: the capacitance that gives the ripple
    // asked, or, for the user's regulator, that holds its output and its
    // dropout at the bottom, as solved, at the worse end; the nominal value
    // to buy from it. None holds it where, at the lowest mains, the
    // transformer cannot carry its current on the mean even into an empty
    // capacitor: then its figures here, and its load's below, are 0. Nor
    // where the user's regulator needs more than any capacitor of sense
    // lifts the bottom to: its load's figures are then those with the
    // resistor's capacitor, and the regulator's answer says what holds it.
    bool regulator_out_of_reach = false;
    bool regulator_needs_more_volts = false;
    double regulator_farads = 0;
    double regulator_nominal_farads = 0;
    double regulator_e12_farads = 0;
    // Each diode of the bridge.
    double diode_mean_amperes = 0;
    double diode_peak_amperes = 0;    // repetitive
    double diode_surge_amperes = 0;   // at switch-on into the empty capacitor
    double diode_reverse_volts = 0;
    double diode_surge_i2t = 0;       // of that pulse, through each diode
    // The same four diodes bought as one bridge, where a common one does:
    // its output carries both of a pair's mean currents, and its legs the
    // switch-on's pulse (behind the soft start where one is fitted).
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
    std::optional<Own_answer> own;
    Transformer bought;
    Transformer softest;
    Transformer larger;
    Regulation_band regulation{};
    // The band as the supply sees it, from the stiffest to the softest: the
    // larger transformer, at this load, loses about half what it does at its
    // own rated load; the user's own is its own size's.
    double stiffest_regulation = 0;
    // The user's own transformer was set aside for the one found: without
    // load it puts more on the diodes than their models take.
    bool own_beyond_diodes = false;
    // The switch-on, the fuse and the soft start, for the transformer named
    // above; none where no mains' voltage was given (the bridge is then
    // chosen without a soft start).
    std::optional<Protection> protection;
    // What the load gets: the lowest behind any transformer of the size, or
    // the larger one, at the lowest mains with the smallest capacitor; the
    // mean as bought.
    double resistor_min_volts = 0;
    double resistor_mean_volts = 0;
    double regulator_min_volts = 0;
    double regulator_mean_volts = 0;
    // The user's regulator: its headroom, its input's ceiling, its heat and
    // its heat sink.
    std::optional<Regulator_answer> regulator;
    bool regulator_unanswered = false;  // given, but beyond what its searches answer: none of its figures
};

// Where the models stop meaning anything, instead of figures.
enum class Parts_failure {
    inputs_not_positive,     // a voltage, current or ripple at or below zero, or a ripple of 100 % or more
    current_beyond_diodes,   // more than the largest diode model is rated for
    voltage_beyond_diodes,   // more reverse voltage than the diodes take
    beyond_series,           // a capacitance below 1 pF or above 1 GF, beyond any made
    capacitor_drained,       // a regulator's load that empties a capacitor it should not
    not_converged,           // a solve that did not settle
};

struct Parts_outcome {
    std::optional<Parts_to_buy> parts;
    std::optional<Parts_failure> failure;  // exactly one of the two is set
    std::string unsettled;                 // which search did not settle, where one did not
};

// Behind the transformer it finds for the typed voltage, or behind the
// user's own where one is given: any supply is answered, with figures or a
// failure. The user's own transformer must have its volts and VA above
// zero, its voltage without load above that at full load, and none beyond
// 1 MV or 1 GVA; the mains' voltage above zero and up to 1 MV; the
// regulator's output above zero and up to 1 kV, the air around it from
// -100 to 200 °C: anything else is std::invalid_argument.
Parts_outcome parts_to_buy(const Supply_question &question);

} // namespace supply
