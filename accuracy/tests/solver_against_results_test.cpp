// SPDX-License-Identifier: MIT
// The core's circuit solver, on every circuit of the stored simulation
// (accuracy/results.csv, from ngspice): the program's capacitance behind an
// ideal source and behind each transformer, with both loads. Its figures
// must agree with the simulator's as closely as "Cosa comprare" promises:
// ripple within 2 %, load voltages within 0.5 %, currents within 3 %. Only
// behind the ideal source, which "Cosa comprare" never assumes, are the
// diodes' current pulses too narrow for the solver's steps: there its peak
// may be higher than the simulator's (up to a third, at 40 % ripple), never
// lower.
#include "rectifier_circuit.h"
#include "stored_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

// What the simulation puts in place of an ideal source's resistance.
constexpr double ideal_source_ohms = 1e-3;

supply::Circuit circuit_of(const Row &row)
{
    supply::Circuit circuit;
    circuit.source_crest_volts = number(row, "program_secondary_volts") * std::sqrt(2.0);
    circuit.hertz = number(row, "hertz");
    circuit.winding_ohms = std::max(number(row, "winding_ohms"), ideal_source_ohms);
    circuit.diode = *supply::diode_for(number(row, "amperes"));
    circuit.farads = number(row, "program_uF") * 1e-6;
    circuit.load = row.at("load") == "resistor" ? supply::Load::resistor : supply::Load::regulator;
    circuit.load_ohms = number(row, "volts") / number(row, "amperes");
    circuit.load_amperes = number(row, "amperes");
    return circuit;
}

TEST(SolverAgainstTheStoredSimulation, AgreesOnEveryRow)
{
    const struct {
        const char *column;
        double supply::Steady_state::*figure;
        double tolerance;
    } figures[] = {
        {"program_ripple_percent", &supply::Steady_state::ripple_percent, 0.02},
        {"mean_volts", &supply::Steady_state::mean_volts, 0.005},
        {"min_volts", &supply::Steady_state::min_volts, 0.005},
        {"capacitor_rms_amperes", &supply::Steady_state::capacitor_rms_amperes, 0.03},
        {"secondary_rms_amperes", &supply::Steady_state::secondary_rms_amperes, 0.03},
        {"diode_mean_amperes", &supply::Steady_state::diode_mean_amperes, 0.03},
        {"diode_peak_amperes", &supply::Steady_state::diode_peak_amperes, 0.03},
    };
    const std::vector<Row> rows = stored_results();
    ASSERT_FALSE(rows.empty());
    std::map<std::string, double> worst;
    for (const Row &row : rows) {
        const supply::Circuit circuit = circuit_of(row);
        const supply::Steady_state_result solved = supply::steady_state(circuit, number(row, "volts"));
        const bool ideal = row.at("source") == "ideal";
        for (const auto &f : figures) {
            const double deviation = solved.state.*f.figure / number(row, f.column) - 1;
            const bool narrow_pulses = ideal && f.figure == &supply::Steady_state::diode_peak_amperes;
            if (!narrow_pulses)
                worst[f.column] = std::max(worst[f.column], std::abs(deviation));
            EXPECT_TRUE(narrow_pulses ? deviation >= -f.tolerance : std::abs(deviation) <= f.tolerance)
                << name(row) << ": " << f.column << " " << solved.state.*f.figure << ", ngspice " << row.at(f.column);
        }
    }
    for (const auto &[column, deviation] : worst)
        std::printf("%s: largest deviation %.3f %%\n", column.c_str(), 100 * deviation);
}

} // namespace
