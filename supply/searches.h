// SPDX-License-Identifier: MIT
#pragma once

// The searches that size the supply's parts from its circuit's solves: the
// transformer that gives the typed voltage, the capacitance that gives a
// regulator's load the ripple asked or the voltage it needs, the
// transformer's voltage that gives it that, and the lowest voltage the load
// sees behind any transformer of a size. Each throws Not_settled, naming
// itself, where it does not settle.

#include "root_finder.h"
#include "supply_solver.h"
#include "transformer.h"

namespace supply {

// The transformer from which the resistive load, behind `farads`, reaches
// `volts` at the crest, with the regulation assumed for its size: its rated
// current is the secondary's RMS current there, on which its winding, and
// through its size its regulation, depend in turn. From `guess`.
Transformer transformer_for(Supply_solver &solver, double volts, double farads, Transformer guess);

// No capacitance holds a regulator's load: even into a capacitor held at
// zero volts, the source cannot carry its current on the mean.
struct Out_of_reach {};
// A search for the unknown that lifts a bottom of the ripple that rises
// about in a straight line with it to `volts`: the finder's point for
// log(volts / bottom), its slope the secant's through the last point
// evaluated (the first the one given).
class Secant_to_volts {
public:
    Secant_to_volts(double volts, double first_unknown, double first_bottom)
        : volts_(volts), last_unknown_(first_unknown), last_bottom_(first_bottom)
    {
    }
    Root_point operator()(double unknown, double bottom);

private:
    double volts_, last_unknown_, last_bottom_;
};

// Out_of_reach where so behind `stiff` or `soft` at the lowest mains.
void require_regulator_carried(Supply_solver &solver, const Transformer &stiff, const Transformer &soft);

// The regulator's capacitance: the ripple asked at the worse of the
// transformer's two ends, `stiff` and `soft`, at the lowest mains; from
// `first_guess`. Out_of_reach where none holds.
double regulator_farads(Supply_solver &solver, const Transformer &stiff, const Transformer &soft, double ripple_percent,
                        double first_guess);

// The capacitance that holds a regulator's input at `volts` or above, at
// the bottom of the ripple, behind the worse of `stiff` and `soft` at the
// lowest mains; from `first_guess`. Out_of_reach where none does: where
// even ten times the first guess leaves the bottom below.
double regulator_farads_for_volts(Supply_solver &solver, const Transformer &stiff, const Transformer &soft,
                                  double volts, double first_guess);

// The rated volts at which a transformer of `bought`'s amperes, regulating
// at either end of `band`, holds a regulator's input at `volts` or above at
// the bottom of the ripple, at the lowest mains with `farads`: the secant
// through the last two voltages tried, the first the one bought, to within
// 1e-4 of it, on its safe side.
double transformer_volts_for_bottom(Supply_solver &solver, const Transformer &bought, const Regulation_band &band,
                                    double farads, double volts);

// The lowest voltage on the load behind any transformer of `bought`'s size
// (its rated volts and amperes, any regulation from `band.lowest` to
// `band.highest`), at the lowest mains with `farads`.
double lowest_load_volts(Supply_solver &solver, const Transformer &bought, const Regulation_band &band, double farads,
                         Load load);

} // namespace supply
