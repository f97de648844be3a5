// SPDX-License-Identifier: MIT
#pragma once

// The linear regulator the user fits after the capacitor, as the supply
// treats it: whether the bottom of the ripple stays above its output and
// its dropout at the worst (the lowest mains, the softest transformer, the
// capacitor 20 % under its value, the full current), and what holds it
// where it does not; whether its input stays within its limit at the best
// (the highest mains, the softest transformer, no load); the most it burns,
// over load currents from none to full, at the highest mains behind the
// stiffest transformer or the softest (which gives more at light loads)
// with the capacitor 20 % over its value; and the heat
// sink that keeps its junction within its operating limit. Negative parts
// are taken by their magnitudes: the supply sizes one rail.

#include "catalogue.h"
#include "filter.h"
#include "rectifier_circuit.h"
#include "supply_solver.h"
#include "transformer.h"

#include <optional>

namespace supply {

struct Own_regulator {
    Regulator_family family = Regulator_family::fixed_positive;
    double output_volts = 0;                // above zero
    double air_celsius = box_air_celsius;   // around its case
};

struct Regulator_answer {
    Own_regulator regulator;
    double needed_volts = 0;  // its output and its dropout, the least its input may fall to
    // The bottom of the ripple at the worst, the solver's agreement the
    // worse, and its margin over what the regulator needs (below zero where
    // it falls short). Where it falls short, what holds it: behind the
    // transformer found, the voltage to type; behind the user's own, the
    // transformer's rated volts (its VA kept).
    double lowest_input_volts = 0;
    double margin_volts = 0;
    std::optional<double> volts_to_type;
    std::optional<double> transformer_volts;
    // The crest without load at the highest mains, against the part's limit
    // as the input sees it; where it goes over, the highest rated volts of
    // the transformer that stays within, where that one still holds the
    // bottom behind the larger capacitor (else only a part of higher rating
    // does).
    double highest_input_volts = 0;
    double input_limit_volts = 0;
    std::optional<double> transformer_volts_within_limit;
    // The most it burns, at the load current where it peaks, behind the
    // transformer where it peaks, and the mean input there; the
    // input-output difference at the crest at full load.
    double watts = 0;
    double watts_amperes = 0;
    bool watts_behind_softest = false;
    double watts_input_volts = 0;
    double crest_difference_volts = 0;
    // Where the part may not give the current: beyond its rating, or beyond
    // the difference up to which its sheet guarantees its full current.
    bool beyond_rating = false;
    bool beyond_full_current = false;
    // Its junction in free air; where that is over its limit, the most a
    // heat sink may have, K/W, with grease and no pad, the smallest common
    // one within it, and where none is, the transformer's rated volts that
    // still hold the bottom behind the larger capacitor, which burn less.
    // None of these where the bottom falls short.
    double free_air_junction_celsius = 0;
    bool needs_sink = false;
    double most_sink_kelvin_per_watt = 0;
    std::optional<Heat_sink_class> sink;
    std::optional<double> cooler_transformer_volts;
};

// What the regulator is handed: the supply as typed, the transformers it
// is sized behind (the one bought or the user's, the softest and the
// stiffest of its size, and its band), the capacitor the regulator's load
// is bought with, and the figures solved with it.
struct Regulator_question {
    Own_regulator regulator;
    Filter_inputs inputs;
    Diode_model diode;
    bool own_transformer = false;
    Transformer bought;
    Transformer larger;
    Transformer softest;
    Regulation_band band;
    double farads = 0;                // nominal, as bought
    double cooler_farads = 0;         // the larger of the two capacitors, the resistor's and this
    double lowest_input_volts = 0;    // the bottom at the worst, with the solver's agreement
    double highest_input_volts = 0;   // the crest without load at the best, so too
};

Regulator_answer regulate(Supply_solver &solver, const Regulator_question &question);

// The least the regulator's input may fall to: its output and its dropout.
double regulator_needed_volts(const Own_regulator &regulator);

} // namespace supply
