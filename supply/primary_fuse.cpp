// SPDX-License-Identifier: MIT
#include "primary_fuse.h"

#include "catalogue.h"

#include <algorithm>
#include <stdexcept>

namespace supply {

Primary_fuse primary_fuse(double volt_amperes, double mains_volts)
{
    if (!(volt_amperes > 0 && volt_amperes <= 1e9 && mains_volts >= 1 && mains_volts <= 1e6))
        throw std::invalid_argument("primary_fuse: a transformer or a mains outside the model");
    Primary_fuse fuse{mains_volts, volt_amperes / mains_volts, {}};
    const double switch_on = inrush_multiple * fuse.full_load_amperes;
    const auto rating = std::find_if(fuse_ratings.begin(), fuse_ratings.end(),
                                     [&](double rated) { return switch_on <= fuse_survives_multiple * rated; });
    if (rating != fuse_ratings.end())
        fuse.rated_amperes = *rating;
    return fuse;
}

} // namespace supply
