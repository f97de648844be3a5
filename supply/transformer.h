// SPDX-License-Identifier: MIT
#pragma once

// The mains transformer as sold and as the circuit sees it, and how much
// transformers of a size lose, from the published figures.

#include <optional>

namespace supply {

// A mains transformer: RMS volts at its rated current, that current, and
// how much it loses between no load and that load, as (no-load - full-load)
// / full-load (the makers' regulation).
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

// The source a transformer makes of the mains, as the circuit takes it: the
// open-circuit crest and the winding's resistance, each with its slopes by
// the transformer's rated volts, rated amperes and regulation.
struct Transformer_slopes {
    double by_volts = 0;
    double by_amperes = 0;
    double by_regulation = 0;
};
struct Transformer_source {
    double crest_volts = 0;
    double winding_ohms = 0;
    Transformer_slopes crest;
    Transformer_slopes winding;
};
Transformer_source source_of(const Transformer &transformer, double mains);

// A transformer the user has or found, as transformers are sold: its
// secondary's RMS volts at full load and its VA, and, where known (measured,
// or from its datasheet), its secondary's voltage without load.
struct Own_transformer {
    double rated_volts = 0;
    double volt_amperes = 0;
    std::optional<double> no_load_volts;  // above rated_volts

    double rated_amperes() const { return volt_amperes / rated_volts; }
};

// How much transformers of a size lose, from the published figures
// (docs/accuracy.md gives each with its source and kind): regulation falls
// about as 1 / sqrt(VA), and every figure found from 1 to 500 VA lies
// between 0.63 / sqrt(VA) and 1.1 / sqrt(VA), but that below 30 VA one may
// lose up to 30 % of its no-load voltage (43 %), and power transformers 2 to
// 4 %. Below 1 VA, where no figure was found, a transformer is taken as one
// of 1 VA. Any VA that is not a number is taken as 1 VA too.
struct Regulation_band {
    double assumed;  // the middle of the figures, 0.8 / sqrt(VA): the transformer bought
    double lowest;   // the stiffest of its size
    double highest;  // the softest of its size
    double larger;   // the stiffest of twice its size; at this load it loses about half that
};
Regulation_band regulation_band(double volt_amperes);

// The regulation assumed for a size, and its slope per volt-ampere.
struct Assumed_regulation {
    double regulation;
    double per_volt_ampere;
};
Assumed_regulation assumed_regulation(double volt_amperes);

// Power transformers lose no less than this (control-transformer.com).
inline constexpr double power_lowest_regulation = 0.02, power_highest_regulation = 0.04;

} // namespace supply
