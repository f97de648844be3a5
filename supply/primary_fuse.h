// SPDX-License-Identifier: MIT
#pragma once

// The slow-blow (T) fuse on the transformer's primary: a 5 x 20 mm glass
// fuse of 250 V, the cartridge mains transformers are fused with, in the
// ratings of the IEC 60127-2 series (catalogue.h). At switch-on a
// transformer may draw up to `inrush_multiple` times its primary's
// full-load current for `inrush_milliseconds`, the first half cycle; every
// T fuse of the series takes ten times its rating at least that long before
// it starts to melt. The smallest rating at which the one is within the
// other survives the switch-on, and carries the full-load current with that
// margin.

#include <optional>

namespace supply {

inline constexpr double inrush_multiple = 40;
inline constexpr double inrush_milliseconds = 10;
inline constexpr double fuse_survives_multiple = 10;

struct Primary_fuse {
    double mains_volts = 0;
    double full_load_amperes = 0;         // the primary's RMS current at the transformer's rated VA
    std::optional<double> rated_amperes;  // none where the series' largest does not survive
};

// For a transformer above 0 VA and up to 1 GVA, at a mains from 1 V to
// 1 MV; std::invalid_argument for any other.
Primary_fuse primary_fuse(double volt_amperes, double mains_volts);

} // namespace supply
