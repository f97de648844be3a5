// SPDX-License-Identifier: MIT
#include "transformer.h"

#include <algorithm>
#include <cmath>

namespace supply {

namespace {

constexpr double sqrt2 = 1.4142135623730951;

// The published figures of regulation by size, as k / sqrt(VA): the middle,
// the lowest and the highest from 1 to 500 VA.
constexpr double assumed_at_one_va = 0.8, lowest_at_one_va = 0.63, highest_at_one_va = 1.1;
// Below 30 VA a transformer may lose up to 30 % of its no-load voltage
// (MPJA, Power Transformers): a regulation of 43 %. Above, that bound is
// taken to fall as 1 / VA, until 1.1 / sqrt(VA) is the higher, at 138 VA.
constexpr double small_va = 30, small_highest = 0.43;

// The size the figures are read at: 1 VA at least, and for what is not a
// number.
double size_of(double volt_amperes) { return volt_amperes > 1 ? volt_amperes : 1.0; }

} // namespace

double Transformer::open_circuit_crest(double mains) const
{
    return rated_volts * (1 + regulation) * sqrt2 * mains;
}

Transformer_source source_of(const Transformer &t, double mains)
{
    const double v = t.rated_volts, i = t.rated_amperes, r = t.regulation;
    // The crest is v (1 + r) sqrt 2 times the mains, the winding r v / i.
    return {t.open_circuit_crest(mains), t.winding_ohms(),
            {(1 + r) * sqrt2 * mains, 0, v * sqrt2 * mains},
            {r / i, -r * v / (i * i), v / i}};
}

Assumed_regulation assumed_regulation(double volt_amperes)
{
    const double size = size_of(volt_amperes);
    const double curve = assumed_at_one_va / std::sqrt(size);
    if (curve <= power_lowest_regulation)
        return {power_lowest_regulation, 0};
    return {curve, volt_amperes > 1 ? -0.5 * curve / size : 0};
}

Regulation_band regulation_band(double volt_amperes)
{
    const double size = size_of(volt_amperes);
    return {assumed_regulation(volt_amperes).regulation,
            std::max(lowest_at_one_va / std::sqrt(size), power_lowest_regulation),
            std::max({highest_at_one_va / std::sqrt(size), std::min(small_highest, small_highest * small_va / size),
                      power_highest_regulation}),
            std::max(lowest_at_one_va / std::sqrt(2 * size), power_lowest_regulation)};
}

} // namespace supply
