// SPDX-License-Identifier: MIT
// The stored results of the circuit simulation (accuracy/simulate.py): they
// belong to the program's sizing as it is now, and with the program's
// capacitance the simulated ripple never exceeds the ripple asked for.
#include "filter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::map<std::string, std::string>;

std::vector<std::string> split(const std::string &line)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    return cells;
}

std::vector<Row> stored_results()
{
    std::ifstream file(ACCURACY_RESULTS);
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> header = split(line);
    std::vector<Row> rows;
    while (std::getline(file, line)) {
        const std::vector<std::string> cells = split(line);
        Row row;
        for (std::size_t column = 0; column < header.size() && column < cells.size(); ++column)
            row[header[column]] = cells[column];
        rows.push_back(row);
    }
    return rows;
}

double number(const Row &row, const std::string &column)
{
    return std::stod(row.at(column));
}

std::string name(const Row &row)
{
    return row.at("volts") + " V, " + row.at("amperes") + " A, " + row.at("ripple_percent") + " %, " +
           row.at("hertz") + " Hz, winding " + row.at("winding_ohms") + " ohm";
}

class AccuracyTable : public testing::Test {
protected:
    const std::vector<Row> rows = stored_results();
};

TEST_F(AccuracyTable, CoversTheWholeGridWithAndWithoutWindingResistance)
{
    // 4 voltages, 3 currents, 5 ripples, 2 frequencies; two sources each.
    EXPECT_EQ(rows.size(), 4u * 3 * 5 * 2 * 2);
}

TEST_F(AccuracyTable, HoldsTheProgramsCapacitanceAsItIsNow)
{
    for (const Row &row : rows) {
        const Filter_inputs inputs{number(row, "volts"), number(row, "amperes"), number(row, "ripple_percent"),
                                   row.at("hertz") == "60" ? Mains_frequency::hz_60 : Mains_frequency::hz_50};
        const double microfarads = compute_filter(inputs, ".").capacitance * 1e6;
        // Stored to nine significant digits.
        EXPECT_NEAR(number(row, "program_uF"), microfarads, microfarads * 1e-8) << name(row);
    }
}

TEST_F(AccuracyTable, WithTheProgramsCapacitanceTheRippleNeverExceedsTheAskedOne)
{
    for (const Row &row : rows)
        EXPECT_LE(number(row, "program_ripple_percent"), number(row, "ripple_percent")) << name(row);
}

} // namespace
