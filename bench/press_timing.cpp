// SPDX-License-Identifier: MIT
// One press of "Calcola" for each supply of two grids, "Cosa comprare"
// included, each timed on its own without Google Benchmark, for where it
// does not build too: the core compiled to WebAssembly, under Node.
//  - the usual grid: 5 to 300 V, 0.1 to 5 A, 1 to 40 %, 50 and 60 Hz;
//  - a wide one: 0.5 to 700 V, 0.05 to 6 A, 0.01 to 90 %, 50 and 60 Hz,
//    where the panel meets its far ends and its refusals;
//  - the usual one behind a transformer the user gives: of 0.8 times the
//    voltage plus 1 V, and twice the load's watts;
//  - the usual one feeding the user's regulator: an LM317 at 0.6 times the
//    voltage, up to 57 V, which asks for the heat and the sink where it
//    regulates.
// Prints, for each grid, the median and the longest time per press over
// the presses of every round, in microseconds; then how many presses of
// the wide grid end in each of the panel's notices.
//
// usage: node press_timing.js [ROUNDS]
#include "buying_panel_design.h"
#include "number_text.h"
#include "press_calcola.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Supply {
    const char *volts, *amperes, *ripple;
    bool fifty_hertz;
    std::string own_volts, own_va;
    std::string regulator_volts;  // an LM317's output; blank for none
};

std::vector<Supply> usual_grid()
{
    std::vector<Supply> grid;
    for (const char *volts : {"5", "12", "48", "300"})
        for (const char *amperes : {"0,1", "1", "5"})
            for (const char *ripple : {"1", "5", "10", "20", "40"})
                for (const bool fifty_hertz : {true, false})
                    grid.push_back({volts, amperes, ripple, fifty_hertz, {}, {}, {}});
    return grid;
}

std::vector<Supply> own_transformer_grid()
{
    std::vector<Supply> grid = usual_grid();
    for (Supply &s : grid) {
        const double volts = read_number(s.volts, ","), amperes = read_number(s.amperes, ",");
        s.own_volts = std::to_string(static_cast<int>(0.8 * volts + 1));
        s.own_va = std::to_string(static_cast<int>(2 * volts * amperes) + 1);
    }
    return grid;
}

std::vector<Supply> wide_grid()
{
    std::vector<Supply> grid;
    for (const char *volts : {"0,5", "1", "3", "5", "9", "12", "24", "48", "100", "230", "400", "700"})
        for (const char *amperes : {"0,05", "0,1", "0,25", "0,5", "1", "2", "3", "5", "6"})
            for (const char *ripple :
                 {"0,01", "0,03", "0,1", "0,3", "1", "2", "5", "10", "15", "20", "30", "40", "60", "80", "90"})
                for (const bool fifty_hertz : {true, false})
                    grid.push_back({volts, amperes, ripple, fifty_hertz, {}, {}, {}});
    return grid;
}

std::vector<Supply> regulator_grid()
{
    std::vector<Supply> grid = usual_grid();
    for (Supply &s : grid)
        s.regulator_volts = std::to_string(std::min(static_cast<int>(0.6 * read_number(s.volts, ",")), 57));
    return grid;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    std::size_t drawn = 0;  // keeps the presses from being optimised away
    std::map<std::string, int> notices;
    for (const auto &[name, grid] : {std::pair{"usual", usual_grid()}, std::pair{"wide", wide_grid()},
                                     std::pair{"own transformer", own_transformer_grid()},
                                     std::pair{"regulator", regulator_grid()}}) {
        const bool wide = std::string(name) == "wide";
        std::vector<double> per_press;
        for (int round = 0; round <= (wide ? 1 : rounds); ++round)
            for (const Supply &s : grid) {
                const auto start = std::chrono::steady_clock::now();
                constexpr int lm317 = 3;  // in the design's list of kinds
                const Calcola_outcome outcome =
                    press_calcola({{s.volts, s.amperes, s.ripple},
                                   s.fifty_hertz,
                                   ",",
                                   {s.own_volts, s.own_va, ""},
                                   "",
                                   s.regulator_volts.empty() ? 0 : lm317,
                                   {s.regulator_volts, ""}});
                const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
                drawn += outcome.buying.rows.size();
                if (round == 0)  // the first warms up
                    continue;
                per_press.push_back(took.count());
                if (wide)
                    ++notices[outcome.buying.rows.empty() ? outcome.buying.notice : "(figures)"];
            }
        std::sort(per_press.begin(), per_press.end());
        std::printf("%s grid, %zu presses: median %.0f us, longest %.0f us\n", name, per_press.size(),
                    per_press[per_press.size() / 2], per_press.back());
    }
    for (const auto &[notice, count] : notices)
        std::printf("%5d  %s\n", count, notice.c_str());
    return drawn == 0;
}
