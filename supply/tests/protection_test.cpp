// SPDX-License-Identifier: MIT
// The switch-on, the fuses and the soft start, held to what each promises:
// the magnetising inrush's bound to the windings makers and builders
// publish, and every fuse named to its four conditions, by the figures of
// the circuit solved again here, for transformers from 10 to 630 VA.
#include "parts_to_buy.h"
#include "protection.h"
#include "rectifier_circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using supply::Protection;

// The primary's resistance of transformers at 120 V, as a builders' forum
// tables them (ampgarage): the bound takes less, so that it allows at least
// the peak any of them would, but where the makers' most, 90 times the
// full-load current, is lower.
TEST(Protection, MagnetisingBoundTakesNoMoreResistanceThanPublished)
{
    const struct {
        double volt_amperes, least_ohms;
    } windings[] = {{30, 30},   {50, 13},   {80, 7},    {120, 5},
                    {160, 2.5}, {225, 1.8}, {300, 1.0}, {500, 0.45}};
    for (const auto &w : windings) {
        const double regulation = supply::regulation_band(w.volt_amperes).lowest;
        const supply::Transformer stiffest{24, w.volt_amperes / 24, regulation};
        const supply::Magnetising_inrush inrush = supply::magnetising_inrush(stiffest, 120, 60);
        const double crest = std::sqrt(2.0) * 120 * 1.1, full_load = w.volt_amperes / 120;
        EXPECT_GE(inrush.peak_amperes, std::min(crest / w.least_ohms, 90 * full_load)) << w.volt_amperes << " VA";
        EXPECT_LE(inrush.peak_amperes, 90 * full_load * (1 + 1e-12)) << w.volt_amperes << " VA";
        // A half sine of the peak over the half period.
        EXPECT_DOUBLE_EQ(inrush.i2t, inrush.peak_amperes * inrush.peak_amperes / (4 * 60));
        // A soft start's resistance adds to the winding's.
        EXPECT_LT(supply::magnetising_inrush(stiffest, 120, 60, 10).peak_amperes, inrush.peak_amperes);
    }
}

struct Protected_supply {
    std::string name;
    Filter_inputs inputs;
    std::optional<supply::Own_transformer> own;
    double mains_volts;
};

// The user's own transformers of 10 to 630 VA at 230 V and at 120 V, with
// 12 V and 48 V secondaries, each feeding what it is sized for (up to the
// diodes' 6 A), and the transformers found for four supplies.
std::vector<Protected_supply> supplies()
{
    std::vector<Protected_supply> all;
    for (const double mains : {230.0, 120.0})
        for (const double volts : {12.0, 48.0})
            for (const double volt_amperes : {10.0, 30.0, 50.0, 100.0, 160.0, 300.0, 500.0, 630.0})
                all.push_back({std::to_string(int(volt_amperes)) + " VA " + std::to_string(int(volts)) + " V at " +
                                   std::to_string(int(mains)) + " V",
                               {volts, std::min(6.0, volt_amperes / (1.8 * volts)), 10, Mains_frequency::hz_50},
                               supply::Own_transformer{volts, volt_amperes, {}},
                               mains});
    for (const auto &[volts, amperes, ripple] : {std::tuple{12.0, 1.0, 10.0}, std::tuple{24.0, 2.0, 15.0},
                                                 std::tuple{48.0, 6.0, 5.0}, std::tuple{5.0, 0.1, 20.0}})
        all.push_back({std::to_string(int(volts)) + " V " + std::to_string(amperes) + " A found",
                       {volts, amperes, ripple, Mains_frequency::hz_50},
                       {},
                       230});
    return all;
}

// Whether a fuse of `rated` amperes would do: the four conditions.
struct Duty {
    double full_load, i2t, short_amperes, most;
};
bool carries(double rated, const Duty &d) { return rated >= d.full_load; }
bool survives(double rated, const Duty &d) { return d.i2t <= supply::fuse_pulse_share * supply::fuse_least_melting_i2t(rated); }
bool opens(double rated, const Duty &d) { return supply::fuse_opens_within_10_s * rated <= d.short_amperes; }
bool within(double rated, const Duty &d) { return rated <= d.most; }

// Each fuse named keeps its promises against the figures of the circuits it
// is named for, solved again here, and is the smallest of the series that
// does; a soft start carries the current and takes the energy.
TEST(Protection, NamesFusesThatKeepTheirPromises)
{
    for (const Protected_supply &s : supplies()) {
        SCOPED_TRACE(s.name);
        const Filter_result result = compute_filter(s.inputs, ".");
        const supply::Parts_outcome outcome = supply::parts_to_buy({s.inputs, result.capacitance, s.own, s.mains_volts});
        ASSERT_TRUE(outcome.parts);
        const supply::Parts_to_buy &p = *outcome.parts;
        ASSERT_TRUE(p.protection);
        const Protection &pr = *p.protection;

        // The circuits again: the named transformer's stiffest at the highest
        // mains for the switch-on, its softest at the lowest for the short.
        const supply::Regulation_band band = s.own ? p.regulation : supply::regulation_band(p.transformer_va);
        const double volts = s.own ? s.own->rated_volts : p.transformer_volts;
        const double amperes = s.own ? s.own->rated_amperes() : p.transformer_amperes;
        const auto circuit = [&](double regulation, double mains, double added_ohms) {
            supply::Circuit c;
            c.source_crest_volts = volts * (1 + regulation) * std::sqrt(2.0) * mains;
            c.hertz = 50;
            c.winding_ohms = regulation * volts / amperes + added_ohms;
            c.diode = *supply::diode_for(s.inputs.load_current);
            c.farads = p.capacitor_e12_farads * 1.2;
            c.load = supply::Load::resistor;
            c.load_ohms = s.inputs.dc_voltage / s.inputs.load_current;
            return c;
        };
        const double stiff_ratio = volts * (1 + band.lowest) / s.mains_volts;
        const double soft_ratio = volts * (1 + band.highest) / s.mains_volts;
        const double ntc = pr.soft_start ? pr.soft_start->cold_ohms : 0;
        const supply::Switch_on_pulse pulse =
            supply::switch_on_pulse(circuit(band.lowest, 1.1, ntc * stiff_ratio * stiff_ratio));
        const double full_load = volts * amperes / s.mains_volts;
        const double i2t = std::max(pulse.i2t * stiff_ratio * stiff_ratio,
                                    supply::magnetising_inrush({volts, amperes, band.lowest}, s.mains_volts, 50, ntc).i2t);
        const double weakest = supply::short_circuit(circuit(band.highest, 0.9, 0)).rms_amperes;
        EXPECT_NEAR(pr.full_load_amperes / full_load, 1, 1e-9);
        EXPECT_NEAR(pr.switch_on.primary_i2t() / i2t, 1, 1e-6);
        EXPECT_NEAR(pr.short_amperes / (weakest * soft_ratio), 1, 1e-9);

        const Duty primary{full_load, i2t, pr.primary_opens_short ? weakest * soft_ratio : HUGE_VAL,
                           supply::primary_fuse_most_multiple(full_load) * full_load};
        if (const auto &fuse = pr.primary.fuse) {
            const double rated = fuse->rated_amperes;
            EXPECT_TRUE(carries(rated, primary) && survives(rated, primary) && opens(rated, primary) &&
                        within(rated, primary))
                << "T " << rated;
            const auto at = std::find(supply::fuse_ratings.begin(), supply::fuse_ratings.end(), rated);
            if (at != supply::fuse_ratings.begin()) {
                const double smaller = *(at - 1);
                EXPECT_FALSE(carries(smaller, primary) && survives(smaller, primary) && opens(smaller, primary))
                    << "T " << smaller << " would do";
            }
        }
        if (pr.soft_start) {
            EXPECT_GE(pr.soft_start->most_amperes, full_load);
            const supply::Switch_on_pulse without = supply::switch_on_pulse(circuit(band.lowest, 1.1, 0));
            EXPECT_LT(pulse.i2t, without.i2t);
        }
        if (const auto &fuse = pr.secondary.fuse) {
            ASSERT_FALSE(pr.primary_opens_short);
            const Duty secondary{pr.secondary_amperes, pulse.i2t, weakest, HUGE_VAL};
            EXPECT_TRUE(carries(fuse->rated_amperes, secondary) && survives(fuse->rated_amperes, secondary) &&
                        opens(fuse->rated_amperes, secondary))
                << "T " << fuse->rated_amperes << " on the secondary";
        }
        // Where nothing opens the short, no fuse that carries the current could.
        if (!pr.primary_opens_short && !pr.secondary.fuse && pr.secondary.why == supply::No_fuse::short_too_weak) {
            const auto carrying = std::find_if(supply::fuse_ratings.begin(), supply::fuse_ratings.end(),
                                               [&](double rated) { return rated >= pr.secondary_amperes; });
            ASSERT_NE(carrying, supply::fuse_ratings.end());
            EXPECT_GT(supply::fuse_opens_within_10_s * *carrying, weakest);
        }
    }
}

} // namespace
