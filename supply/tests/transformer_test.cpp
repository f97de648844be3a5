// SPDX-License-Identifier: MIT
#include "transformer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every figure published for a size lies in the band for that size
// (docs/accuracy.md cites each); the larger transformer is the stiffest of
// twice the size; and the band falls smoothly with size, never jumping.
TEST(Transformer, RegulationBandHoldsEveryPublishedFigureOfItsSize)
{
    const struct {
        double volt_amperes, lowest, highest;
        const char *source;
    } figures[] = {
        {1, 0.82, 0.82, "Kupferinstitut: about 1 VA loses 45 % of its no-load voltage (trade article)"},
        {7, 0.278, 0.311, "poweruc PTC7 7 VA toroid (maker)"},
        {7, 0.43, 0.43, "MPJA: below 30 VA up to 30 % of the no-load voltage (distributor)"},
        {29, 0.25, 0.43, "MPJA: below 30 VA 20 to 30 % of the no-load voltage (distributor)"},
        // ampgarage gives primary resistances at 120 V: with as much lost in
        // the secondary, a regulation of 2 R (VA / 120 V) / 120 V.
        {30, 0.125, 0.167, "ampgarage: 30 VA, 30 to 40 ohms (forum)"},
        {50, 0.090, 0.111, "ampgarage: 50 VA, 13 to 16 ohms (forum)"},
        {80, 0.078, 0.100, "ampgarage: 80 VA, 7 to 9 ohms (forum)"},
        {120, 0.083, 0.100, "ampgarage: 120 VA, 5 to 6 ohms (forum)"},
        {160, 0.056, 0.078, "ampgarage: 160 VA, 2.5 to 3.5 ohms (forum)"},
        {225, 0.056, 0.069, "ampgarage: 225 VA, 1.8 to 2.2 ohms (forum)"},
        {300, 0.042, 0.054, "ampgarage: 300 VA, 1.0 to 1.3 ohms (forum)"},
        {500, 0.031, 0.038, "ampgarage: 500 VA, 0.45 to 0.55 ohms (forum)"},
        {60, 0.12, 0.12, "hifimuseum: 60 VA EI, measured (forum)"},
        {80, 0.075, 0.075, "electro-tech-online: 80 VA toroid (forum)"},
        {300, 0.056, 0.056, "vikash.info: 300 VA toroid, measured (hobbyist)"},
        {2000, 0.02, 0.04, "control-transformer.com: power transformers (maker)"},
    };
    for (const auto &f : figures) {
        const supply::Regulation_band band = supply::regulation_band(f.volt_amperes);
        EXPECT_LE(band.lowest, f.lowest) << f.source;
        EXPECT_GE(band.highest, f.highest) << f.source;
        EXPECT_EQ(band.larger, supply::regulation_band(2 * f.volt_amperes).lowest) << f.source;
    }
    supply::Regulation_band before = supply::regulation_band(0.1);
    for (double volt_amperes = 0.1; volt_amperes < 1e4; volt_amperes *= 1.001) {
        const supply::Regulation_band band = supply::regulation_band(volt_amperes * 1.001);
        for (const auto end : {&supply::Regulation_band::assumed, &supply::Regulation_band::lowest,
                               &supply::Regulation_band::highest, &supply::Regulation_band::larger}) {
            EXPECT_LE(band.*end, before.*end) << volt_amperes << " VA";
            EXPECT_GE(band.*end, before.*end / 1.0011) << volt_amperes << " VA";
        }
        EXPECT_LE(band.lowest, band.assumed) << volt_amperes << " VA";
        EXPECT_LE(band.assumed, band.highest) << volt_amperes << " VA";
        before = band;
    }
}

// The source's slopes are those of its crest and winding, by finite
// differences.
TEST(Transformer, GivesTheSlopesOfItsSource)
{
    const supply::Transformer t{10.8, 2.29, 0.17};
    const supply::Transformer_source source = supply::source_of(t, 0.9);
    EXPECT_DOUBLE_EQ(source.crest_volts, t.open_circuit_crest(0.9));
    EXPECT_DOUBLE_EQ(source.winding_ohms, t.winding_ohms());
    const auto along = [&](double supply::Transformer::*figure, const supply::Transformer_slopes &crest,
                           const supply::Transformer_slopes &winding, double supply::Transformer_slopes::*slope) {
        supply::Transformer moved = t;
        const double h = 1e-6 * t.*figure;
        moved.*figure += h;
        EXPECT_NEAR((moved.open_circuit_crest(0.9) - source.crest_volts) / h, crest.*slope, 1e-5 * (1 + std::abs(crest.*slope)));
        EXPECT_NEAR((moved.winding_ohms() - source.winding_ohms) / h, winding.*slope, 1e-5 * (1 + std::abs(winding.*slope)));
    };
    along(&supply::Transformer::rated_volts, source.crest, source.winding, &supply::Transformer_slopes::by_volts);
    along(&supply::Transformer::rated_amperes, source.crest, source.winding, &supply::Transformer_slopes::by_amperes);
    along(&supply::Transformer::regulation, source.crest, source.winding, &supply::Transformer_slopes::by_regulation);
}

} // namespace
