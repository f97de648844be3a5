// SPDX-License-Identifier: MIT
// One press of "Calcola", timed without Google Benchmark, for where it does
// not build: the core compiled to WebAssembly, under Node. Built, like
// core_benchmark, with the reproducible functions and with the platform's.
// Prints the median over rounds of the time per press, in nanoseconds.
//
// usage: node press_timing.js [ROUNDS]
#include "press_calcola.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 31;
    constexpr int presses_a_round = 2000;
    std::size_t drawn = 0;  // keeps the presses from being optimised away
    std::vector<double> per_press;
    for (int round = 0; round <= rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int press = 0; press < presses_a_round; ++press)
            drawn += press_calcola({{"12", "1", "10"}, true, ","}).segments.size();
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        if (round > 0)  // the first warms up
            per_press.push_back(took.count() / presses_a_round);
    }
    std::nth_element(per_press.begin(), per_press.begin() + per_press.size() / 2, per_press.end());
    std::printf("%.0f\n", per_press[per_press.size() / 2]);
    return drawn == 0;
}
