// SPDX-License-Identifier: MIT
#pragma once

// What protects the supply, and what it must survive: the switch-on, solved
// (the capacitor's first pulse, and the transformer's magnetising inrush,
// bounded from its winding), the bridge that takes it, and the fuse that
// carries the primary's full-load current, survives each switch-on, opens a
// short on the output and stays within what the makers allow on a primary.
// Where no fuse does all four: a soft start (a thermistor in series with the
// primary) where the switch-on is what stops it, then the fuse behind it;
// where the short is too weak for any fuse on the primary, a fuse on the
// secondary, or a transformer sold as short-circuit proof.
//
// The transformers: the fuse is for the one named, its peaks behind the
// stiffest of its size at the highest mains, its short behind the softest
// at the lowest; the bridge's pulse behind the larger transformer, as the
// diodes' other ratings.

#include "catalogue.h"
#include "rectifier_circuit.h"
#include "supply_solver.h"
#include "transformer.h"

#include <optional>

namespace supply {

// The transformer's magnetising inrush at worst (switched on at a zero of
// the mains, the core left magnetised the other way) saturates its core:
// then only its primary's resistance limits the current, half the
// transformer's (the other half being the secondary's, referred to the
// primary), which its regulation gives. The bound is that resistance alone
// across the highest mains' crest, for a whole half sine: the real pulse is
// narrower and lower, held by the air-core inductance too. A large
// transformer's resistance alone would allow more than any maker reports:
// there the peak is taken as the most reported, 90 times the full-load
// current (Powertronix, for toroids; 25 to 40 times for others), for a half
// sine too. With a soft start, its cold resistance adds to the primary's.
inline constexpr double most_inrush_multiple = 90;
// For a transformer of figures above zero, up to 1 TVA, a mains of 1 V to
// 1 MV and 1 Hz to 1 MHz, and a soft start of zero ohms or more:
// std::invalid_argument for any other.
struct Magnetising_inrush {
    double peak_amperes = 0;
    double i2t = 0;
};
Magnetising_inrush magnetising_inrush(const Transformer &transformer, double mains_volts, double hertz,
                                      double added_ohms = 0);

// What the switch-on asks of the primary: the capacitor's pulse as the
// primary carries it (the secondary's times the turns' ratio), and the
// magnetising inrush; the larger of each is what the fuse must survive,
// the two coming at opposite phases of the mains.
struct Switch_on {
    Switch_on_pulse capacitor;          // on the secondary, through each diode of the bridge
    double capacitor_primary_amperes = 0;
    double capacitor_primary_i2t = 0;
    Magnetising_inrush magnetising;
    double primary_peak_amperes() const;
    double primary_i2t() const;
};

struct Fuse {
    double rated_amperes = 0;
    bool ceramic = false;  // the glass body would not break the largest short
};

// Why no fuse of the series does: none carries the current within the
// makers' limit (or at all), none that carries it opens the short, or none
// of those survives the switch-on.
enum class No_fuse { beyond_series, short_too_weak, switch_on };
struct Fuse_choice {
    std::optional<Fuse> fuse;
    No_fuse why = No_fuse::switch_on;  // where there is none
};

struct Protection {
    double mains_volts = 0;
    double full_load_amperes = 0;  // the primary's, at the named transformer's VA
    std::optional<Soft_start> soft_start;
    // Where a soft start is wanted (for the bridge, or for a fuse on the
    // primary) and none of the series carries the current and takes the
    // energy: the energy it would have to take.
    double soft_start_joules_wanted = 0;
    Switch_on switch_on;           // behind the named transformer, with the soft start where there is one
    Switch_on_pulse bridge_pulse;  // behind the larger transformer, with it too
    std::optional<Bridge_rectifier> bridge;
    double short_amperes = 0;      // through the primary: the weakest short on the output
    // The fuse on the primary: where it does all four, it opens the short
    // too; where no fuse does, the one that carries the full load and
    // survives the switch-on within the makers' limit, where one does, and
    // the short is left to a fuse on the secondary, which carries what the
    // secondary draws and survives the capacitor's pulse there; where none
    // opens it either, only a transformer sold as short-circuit proof is
    // protected against it.
    Fuse_choice primary;
    bool primary_opens_short = false;
    double primary_limit_amperes = 0;      // the most the makers allow on the primary
    double most_primary_fuse_amperes = 0;  // the largest of the series within it, 0 for none
    double secondary_amperes = 0;
    double secondary_short_amperes = 0;
    Fuse_choice secondary;                 // where the primary's does not open the short
};

struct Protection_question {
    double mains_volts = 0;
    double farads = 0;                // the largest capacitor bought
    double capacitor_crest_volts = 0; // the highest it charges to
    Transformer stiffest;             // of the named transformer's size
    Transformer softest;
    Transformer larger;               // for the bridge
    double secondary_amperes = 0;     // what the secondary draws, the solver's agreement the worse
    Bridge_duty bridge;               // its mean current and reverse voltage; the pulse is solved here
};

// `mains_volts` from 1 V to 1 MV; std::invalid_argument for any other.
Protection protect(const Supply_solver &solver, const Protection_question &question);

} // namespace supply
