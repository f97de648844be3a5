// SPDX-License-Identifier: MIT
// One press of "Calcola" for each supply of a grid (5 to 300 V, 0.1 to 5 A,
// 1 to 40 %, 50 and 60 Hz), "Cosa comprare" included, each timed on its own
// without Google Benchmark, for where it does not build too: the core
// compiled to WebAssembly, under Node. Prints the median and the longest time
// per press over the grid's presses of every round, in microseconds.
//
// usage: node press_timing.js [ROUNDS]
#include "press_calcola.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    std::size_t drawn = 0;  // keeps the presses from being optimised away
    std::vector<double> per_press;
    for (int round = 0; round <= rounds; ++round)
        for (const char *volts : {"5", "12", "48", "300"})
            for (const char *amperes : {"0,1", "1", "5"})
                for (const char *ripple : {"1", "5", "10", "20", "40"})
                    for (const bool fifty_hertz : {true, false}) {
                        const auto start = std::chrono::steady_clock::now();
                        drawn += press_calcola({{volts, amperes, ripple}, fifty_hertz, ","}).buying.rows.size();
                        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
                        if (round > 0)  // the first warms up
                            per_press.push_back(took.count());
                    }
    std::sort(per_press.begin(), per_press.end());
    std::printf("%.0f %.0f\n", per_press[per_press.size() / 2], per_press.back());
    return drawn == 0;
}
