// SPDX-License-Identifier: MIT
// The supply's circuit solver held to what any right answer obeys, whatever
// its figures: charge and energy balance, a period that repeats itself and
// that a long run of half periods reaches too, the step's error and the
// method's order, closed forms where there is no source, and slopes that
// are the figures' derivatives. Its figures themselves are held to ngspice
// by accuracy/tests/solver_against_results_test.cpp and
// accuracy/solver_agreement.py.
#include "parts_to_buy.h"
#include "rectifier_circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using supply::Circuit;
using supply::Load;

struct Named_circuit {
    std::string name;
    Circuit circuit;
    double start_volts;
};

// The circuits "Cosa comprare" rates parts at, for supplies across its
// range: behind the larger transformer and the softest it assumes, with
// each load and the capacitor bought for it; and two it does not build, a
// 6 A supply behind a stiff winding at 60 Hz and a large capacitor.
std::vector<Named_circuit> circuits()
{
    std::vector<Named_circuit> named;
    const struct {
        double volts, amperes, ripple;
    } supplies[] = {{5, 1, 10}, {12, 1, 1}, {12, 0.1, 40}, {48, 5, 5}, {300, 0.1, 10}};
    for (const auto &s : supplies) {
        const Filter_inputs inputs{s.volts, s.amperes, s.ripple, Mains_frequency::hz_50};
        const supply::Parts_outcome outcome = supply::parts_to_buy({inputs, compute_filter(inputs, ".").capacitance, {}, {}});
        const supply::Parts_to_buy &p = *outcome.parts;
        for (const auto &[end, transformer] : {std::pair{"larger", p.larger}, std::pair{"softest", p.softest}})
            for (const Load load : {Load::resistor, Load::regulator}) {
                Circuit c;
                c.source_crest_volts = transformer.open_circuit_crest(1);
                c.winding_ohms = transformer.winding_ohms();
                c.diode = *supply::diode_for(s.amperes);
                c.farads = load == Load::resistor ? p.capacitor_e12_farads : p.regulator_e12_farads;
                c.load = load;
                c.load_ohms = s.volts / s.amperes;
                c.load_amperes = s.amperes;
                named.push_back({std::to_string(s.volts) + " V " + std::to_string(s.amperes) + " A " +
                                     std::to_string(s.ripple) + " %, " + end + ", " +
                                     (load == Load::resistor ? "resistor" : "regulator"),
                                 c, s.volts});
            }
    }
    Circuit stiff{9, 60, 0.08, supply::rectifier_6a, 0.05, Load::resistor, 1.5, 5};
    named.push_back({"6 A behind 0.08 ohm, 60 Hz", stiff, 6});
    Circuit large{17, 50, 1.2, supply::rectifier_1a, 0.5, Load::regulator, 12, 1};
    named.push_back({"0.5 F, regulator", large, 12});
    return named;
}

// Every quantity the solve reports of a period.
std::vector<double> figures(const supply::Steady_state &s)
{
    return {s.max_volts,          s.min_volts,          s.mean_volts,
            s.ripple_percent,     s.diode_peak_amperes, s.diode_mean_amperes,
            s.capacitor_rms_amperes, s.secondary_rms_amperes, s.crest_volts};
}

TEST(RectifierCircuit, BalancesChargeAndEnergyInTheSteadyState)
{
    for (const Named_circuit &n : circuits()) {
        const supply::Steady_state_result solved = supply::steady_state(n.circuit, n.start_volts);
        const supply::Steady_state &s = solved.state;
        // What the two diodes of a half period carry in, the load takes out:
        // the capacitor's mean current is zero. Within the discretisation's
        // error, from the first step's lower order.
        EXPECT_NEAR(2 * s.diode_mean_amperes / s.load_mean_amperes, 1, 1e-3) << n.name;
        // What the source gives, the path and the load take.
        const supply::Power_balance &p = solved.power;
        EXPECT_NEAR((p.path_watts + p.load_watts) / p.source_watts, 1, 1e-3) << n.name;
        // A capacitor above zero draws less than one held at zero.
        EXPECT_LT(2 * s.diode_mean_amperes, supply::short_circuit(n.circuit).mean_amperes) << n.name;
    }
}

TEST(RectifierCircuit, FindsThePeriodThatRepeatsAndThatALongRunReaches)
{
    for (const Named_circuit &n : circuits()) {
        const Circuit &c = n.circuit;
        const double crest = supply::steady_state(c, n.start_volts).state.crest_volts;
        EXPECT_NEAR(supply::next_crest_volts(c, crest), crest, 1e-9 * c.source_crest_volts) << n.name;
        // Half period after half period from 1 % either side: the map rises
        // with its start, so the two runs keep the steady state between them
        // as they close in on it. The solve settles within about 1e-9 of the
        // source's crest.
        double below = 0.99 * crest, above = 1.01 * crest;
        for (int half_period = 0; half_period < 20000 && above - below > 1e-10 * crest; ++half_period) {
            below = supply::next_crest_volts(c, below);
            above = supply::next_crest_volts(c, above);
        }
        EXPECT_LE(below, crest + 1e-9 * c.source_crest_volts) << n.name;
        EXPECT_GE(above, crest - 1e-9 * c.source_crest_volts) << n.name;
        if (n.circuit.farads < 0.1) {
            EXPECT_LE(above - below, 1e-9 * crest) << n.name << ": the long run did not settle";
        }
    }
}

// The 12 V, 1 A supply at 0.01 % ripple: a capacitor of about 68 F, whose
// voltage changes by a few microvolts in a half period.
TEST(RectifierCircuit, SettlesBehindACapacitanceOfFarads)
{
    Circuit c{16.9, 50, 0.42, supply::rectifier_1a, 68, Load::resistor, 12, 1};
    const supply::Steady_state_result solved = supply::steady_state(c, 12);
    const double crest = solved.state.crest_volts;
    // Where the map leaves the voltage within 1e-13 of itself, with a slope
    // that takes 1e-4 of any distance away per half period: within 1e-9 of
    // the steady state, as the solve promises.
    EXPECT_NEAR(supply::next_crest_volts(c, crest), crest, 1e-13 * crest);
    EXPECT_LT(supply::next_crest_volts(c, crest + 1e-3), crest + 1e-3);
    EXPECT_GT(supply::next_crest_volts(c, crest - 1e-3), crest - 1e-3);
}

TEST(RectifierCircuit, HoldsItsStepToWhatItsHeaderClaims)
{
    constexpr std::size_t ripple = 3;  // in figures(): a difference of two voltages, held to its own size
    for (const Named_circuit &n : circuits()) {
        const std::vector<double> usual = figures(supply::steady_state(n.circuit, n.start_volts).state);
        const std::vector<double> fine = figures(supply::steady_state(n.circuit, n.start_volts, 16 * 250).state);
        for (std::size_t f = 0; f < usual.size(); ++f)
            EXPECT_NEAR(usual[f] / fine[f], 1, f == ripple ? 0.002 : 0.001) << n.name << ", figure " << f;
    }
}

// Without a source the diodes never conduct: the regulator's current
// drains the capacitor in a straight line, which backward differences
// follow exactly, and a resistor discharges it as e^(-t / RC), which they
// follow to second order in the step (the first step, of first order, is
// the larger error).
TEST(RectifierCircuit, DischargesAsTheClosedFormsSay)
{
    Circuit regulator{0, 50, 1, supply::rectifier_1a, 1e-3, Load::regulator, 0, 0.5};
    EXPECT_NEAR(supply::next_crest_volts(regulator, 10), 10 - 0.5 * 0.01 / 1e-3, 1e-12);
    Circuit resistor{0, 50, 1, supply::rectifier_1a, 1e-3, Load::resistor, 20, 0};
    const double exact = 10 * std::exp(-0.01 / (20 * 1e-3));
    const double error = supply::next_crest_volts(resistor, 10) / exact - 1;
    const double half_step_error = supply::next_crest_volts(resistor, 10, 500) / exact - 1;
    EXPECT_LT(std::abs(error), 1e-5);
    EXPECT_NEAR(error / half_step_error, 4, 0.2);
}

// The slopes the searches for the transformer and the regulator's capacitor
// steer by, against central differences of solves started where the period
// repeats.
TEST(RectifierCircuit, SlopesAreTheFiguresDerivatives)
{
    for (const Named_circuit &n : circuits()) {
        const Circuit &c = n.circuit;
        const double crest = supply::steady_state(c, n.start_volts).state.crest_volts;
        const supply::Steady_state_result at = supply::steady_state(c, crest);
        const auto slopes = [](const supply::Period_figures<supply::Slopes> &s, double supply::Slopes::*along) {
            return std::vector<double>{s.max_volts.*along,          s.min_volts.*along,
                                       s.mean_volts.*along,         s.ripple_percent.*along,
                                       s.diode_peak_amperes.*along, s.diode_mean_amperes.*along,
                                       s.capacitor_rms_amperes.*along, s.secondary_rms_amperes.*along,
                                       s.crest_volts.*along};
        };
        const struct {
            const char *name;
            double Circuit::*parameter;
            double supply::Slopes::*slope;
        } parameters[] = {{"crest", &Circuit::source_crest_volts, &supply::Slopes::source_crest_volts},
                          {"winding", &Circuit::winding_ohms, &supply::Slopes::winding_ohms},
                          {"farads", &Circuit::farads, &supply::Slopes::farads}};
        for (const auto &p : parameters) {
            // A maximum or minimum moves from step to step, where its
            // derivative jumps: a difference across such a move is no
            // derivative. Of two differences, of two widths, one falls
            // clear of it.
            const auto difference = [&](double share) {
                const double h = share * c.*p.parameter;
                Circuit up = c, down = c;
                up.*p.parameter += h;
                down.*p.parameter -= h;
                const std::vector<double> above = figures(supply::steady_state(up, crest).state);
                const std::vector<double> below = figures(supply::steady_state(down, crest).state);
                std::vector<double> numeric(above.size());
                for (std::size_t f = 0; f < numeric.size(); ++f)
                    numeric[f] = (above[f] - below[f]) / (2 * h);
                return numeric;
            };
            const std::vector<double> wide = difference(1e-5), narrow = difference(1e-6);
            const std::vector<double> analytic = slopes(at.slopes, p.slope);
            for (std::size_t f = 0; f < analytic.size(); ++f) {
                // The figures' own scale, so that a slope near zero is not
                // held to a relative tolerance it cannot meet.
                const double scale = std::abs(figures(at.state)[f]) / (c.*p.parameter);
                const auto agrees = [&](double numeric) {
                    return std::abs(analytic[f] - numeric) <= 1e-3 * std::abs(numeric) + 1e-5 * scale;
                };
                EXPECT_TRUE(agrees(wide[f]) || agrees(narrow[f]))
                    << n.name << ", figure " << f << " along " << p.name << ": " << analytic[f] << ", differences "
                    << wide[f] << " and " << narrow[f];
            }
        }
    }
}

// The switch-on behind a source far above the diodes' drop and a winding
// whose RC is short against the mains: at the crest the capacitor charges
// as through a resistor from a constant voltage, i = (E / R) e^(-t / RC),
// whose peak is E / R and whose I2t is E^2 C / (2 R), within what the
// source falls over the pulse and what the diodes drop.
TEST(RectifierCircuit, ChargesAtSwitchOnAsTheClosedFormSays)
{
    const double crest = 1000, ohms = 10, farads = 10e-6;  // RC = 0.1 ms
    Circuit c{crest, 50, ohms, supply::rectifier_1a, farads, Load::resistor, 1e6, 0};
    const supply::Switch_on_pulse pulse = supply::switch_on_pulse(c);
    // Less the junctions' drop, about 2 V at 100 A.
    EXPECT_NEAR(pulse.peak_amperes / (crest / (ohms + 2 * supply::rectifier_1a.series_ohms)), 1, 3e-3);
    EXPECT_NEAR(pulse.i2t / (crest * crest * farads / (2 * ohms)), 1, 0.01);
    // A pulse of 0.5 ms, 13 of the usual steps: integrated again with steps
    // short enough, it is within its own convergence of a far finer grid.
    const double fine = supply::switch_on_pulse(c, 64 * 250).i2t;
    EXPECT_NEAR(pulse.i2t / fine, 1, 0.005);
}

// Behind the circuits of the panel the switch-on's I2t is held to its step
// as the steady state is, and the pulse's peak is the most the winding and
// the diodes let through into the empty capacitor: no later step exceeds it.
TEST(RectifierCircuit, HoldsTheSwitchOnToItsStep)
{
    for (const Named_circuit &n : circuits()) {
        const supply::Switch_on_pulse usual = supply::switch_on_pulse(n.circuit);
        const supply::Switch_on_pulse fine = supply::switch_on_pulse(n.circuit, 16 * 250);
        EXPECT_NEAR(usual.i2t / fine.i2t, 1, 0.002) << n.name;
        EXPECT_EQ(usual.peak_amperes, fine.peak_amperes) << n.name;
        // The first pulse ends within the half period; a square pulse of the peak for as long bounds it.
        EXPECT_LE(fine.seconds, 1 / (2 * n.circuit.hertz)) << n.name;
        EXPECT_LE(fine.i2t, fine.peak_amperes * fine.peak_amperes * fine.seconds) << n.name;
    }
}

// A short on the output behind a source far above the diodes' drop: the
// rectified sine over the winding, E |sin| / R, whose mean is 2 E / (pi R)
// and whose RMS is E / (sqrt 2 R).
TEST(RectifierCircuit, ShortsTheOutputAsTheClosedFormSays)
{
    constexpr double pi = 3.141592653589793;
    const double crest = 1000, ohms = 10;
    const Circuit c{crest, 50, ohms, supply::rectifier_1a, 1e-3, Load::resistor, 1, 0};
    const supply::Short_circuit shorted = supply::short_circuit(c);
    const double path = ohms + 2 * supply::rectifier_1a.series_ohms;
    // Less the diodes' drop, about 1.5 V, over which they do not conduct.
    EXPECT_NEAR(shorted.mean_amperes / (2 * crest / (pi * path)), 1, 5e-3);
    EXPECT_NEAR(shorted.rms_amperes / (crest / (std::sqrt(2.0) * path)), 1, 5e-3);
}

} // namespace
