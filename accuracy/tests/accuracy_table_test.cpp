// SPDX-License-Identifier: MIT
// The stored results of the circuit simulation (accuracy/simulate.py): they
// belong to the program's sizing as it is now, and what docs/accuracy.md
// tells a buyer holds over them.
#include "filter.h"
#include "parts_to_buy.h"
#include "stored_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

Filter_result sized(const Row &row, double ripple_percent)
{
    const Filter_inputs inputs{number(row, "volts"), number(row, "amperes"), ripple_percent,
                               row.at("hertz") == "60" ? Mains_frequency::hz_60 : Mains_frequency::hz_50};
    return compute_filter(inputs, ".");
}

bool is_resistor(const Row &row) { return row.at("load") == "resistor"; }

class AccuracyTable : public testing::Test {
protected:
    const std::vector<Row> rows = stored_results();
};

TEST_F(AccuracyTable, CoversTheWholeGridWithEverySourceAndBothLoads)
{
    // 4 voltages, 3 currents, 5 ripples, 2 frequencies; an ideal source and
    // three transformers; a resistor and a regulator's input.
    EXPECT_EQ(rows.size(), 4u * 3 * 5 * 2 * 4 * 2);
    std::map<std::string, int> sources;
    for (const Row &row : rows)
        ++sources[row.at("source")];
    EXPECT_EQ(sources, (std::map<std::string, int>{
                           {"ideal", 240}, {"transformer", 240}, {"stiff transformer", 240}, {"soft transformer", 240}}));
}

// The transformers go by size as "Cosa comprare" assumes them: a transformer
// rated for Veff at 1.8 times the load current, the stiffest of twice its
// size rated for twice that, and the softest of its size.
TEST_F(AccuracyTable, TakesTheTransformersByTheirSizeAsTheCoreDoes)
{
    for (const Row &row : rows) {
        if (row.at("source") == "ideal")
            continue;
        const double rated_amperes = 1.8 * number(row, "amperes");
        const supply::Regulation_band band =
            supply::regulation_band(number(row, "program_secondary_volts") * rated_amperes);
        const std::map<std::string, std::pair<double, double>> transformers{
            {"transformer", {band.assumed, 1}}, {"stiff transformer", {band.larger, 2}},
            {"soft transformer", {band.highest, 1}}};
        const auto &[regulation, rating] = transformers.at(row.at("source"));
        EXPECT_NEAR(number(row, "regulation"), regulation, regulation * 1e-5) << name(row);
        EXPECT_NEAR(number(row, "rated_amperes"), rated_amperes * rating, rated_amperes * rating * 1e-5) << name(row);
    }
}

// Stored to nine significant digits: the table belongs to the core as it is.
TEST_F(AccuracyTable, HoldsTheProgramsCapacitanceAndSecondaryVoltageAsTheyAreNow)
{
    for (const Row &row : rows) {
        const Filter_result result = sized(row, number(row, "ripple_percent"));
        EXPECT_NEAR(number(row, "program_uF"), result.capacitance * 1e6, result.capacitance * 1e6 * 1e-8) << name(row);
        EXPECT_NEAR(number(row, "program_secondary_volts"), result.secondary_voltage,
                    result.secondary_voltage * 1e-8)
            << name(row);
        if (!is_resistor(row) && !row.at("typed_uF").empty()) {
            // What to type instead: the core's capacitance at that ripple.
            const double typed = sized(row, number(row, "ripple_percent") * number(row, "typed_ripple_factor"))
                                     .capacitance * 1e6;
            EXPECT_NEAR(number(row, "typed_uF"), typed, typed * 1e-8) << name(row);
        }
    }
}

// What docs/accuracy.md tells a buyer, as inequalities over the table.
TEST_F(AccuracyTable, HoldsWhatTheDocumentTellsABuyer)
{
    for (const Row &row : rows) {
        const double asked = number(row, "ripple_percent");
        // Where a regulator drains the capacitor to zero volts its figures
        // mean nothing: the document tells those rows apart, and no
        // capacitance holds them.
        if (!is_resistor(row) && number(row, "min_volts") <= 0) {
            EXPECT_EQ(row.at("one_factor_ripple_percent"), "none holds") << name(row);
            continue;
        }
        // The comparisons are made from the ideal source and the transformer
        // the program's picture assumes.
        const bool compared = !row.at("exact_uF").empty();
        EXPECT_EQ(compared, row.at("source") == "ideal" || row.at("source") == "transformer") << name(row);
        if (is_resistor(row)) {
            // With a resistive load the program's value holds the ripple, and
            // is at least the capacitance that gives it exactly.
            EXPECT_LE(number(row, "program_ripple_percent"), asked) << name(row);
            if (compared) {
                EXPECT_GE(number(row, "program_uF"), number(row, "exact_uF")) << name(row);
            }
        } else {
            // With a regulator's load, the one factor the document gives to
            // type holds the ripple behind every source that can carry the
            // regulator's current at all; each row's own factor gives at
            // least the exact capacitance.
            if (row.at("one_factor_ripple_percent") == "none holds") {
                EXPECT_LE(number(row, "min_volts"), 0) << name(row);
            } else {
                EXPECT_LE(number(row, "one_factor_ripple_percent"), asked) << name(row);
            }
            const Filter_result typed = sized(row, asked * number(row, "one_factor"));
            EXPECT_GE(typed.capacitance * 1e6, number(row, "program_uF")) << name(row);
            if (compared) {
                EXPECT_LE(number(row, "typed_ripple_percent"), asked) << name(row);
                EXPECT_GE(number(row, "typed_uF"), number(row, "exact_uF")) << name(row);
                EXPECT_LE(number(row, "typed_ripple_factor"), 1) << name(row);
                EXPECT_GE(number(row, "typed_ripple_factor"), number(row, "one_factor")) << name(row);
            }
        }
        // The voltage rating covers the capacitor's unloaded voltage, itself
        // below the source's crest.
        EXPECT_GE(number(row, "capacitor_rating_volts"), number(row, "no_load_volts")) << name(row);
        EXPECT_LE(number(row, "no_load_volts"), number(row, "program_secondary_volts") * std::sqrt(2)) << name(row);
        // The lowest voltage is below the mean, which is below the crest.
        EXPECT_LE(number(row, "min_volts"), number(row, "mean_volts")) << name(row);
        // Behind a transformer the switch-on surge is above the repetitive peak.
        if (row.at("source") != "ideal") {
            EXPECT_GE(number(row, "surge_amperes"), number(row, "diode_peak_amperes")) << name(row);
        }
    }
}

} // namespace
