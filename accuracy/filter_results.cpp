// SPDX-License-Identifier: MIT
// The program's own sizing, for the circuit simulation that checks it: reads
// lines "VOLTS AMPERES RIPPLE_PERCENT HERTZ" (hertz 50 or 60) and writes for
// each "CAPACITANCE_FARADS SECONDARY_VOLTS_RMS LOAD_OHMS", in full precision.
#include "filter.h"
#include "run_time_error.h"

#include <cstdio>
#include <iostream>

int main()
{
    double volts = 0, amperes = 0, ripple = 0, hertz = 0;
    while (std::cin >> volts >> amperes >> ripple >> hertz) {
        const Filter_inputs inputs{volts, amperes, ripple,
                                   hertz == 60 ? Mains_frequency::hz_60 : Mains_frequency::hz_50};
        try {
            const Filter_result result = compute_filter(inputs, ".");
            std::printf("%.17g %.17g %.17g\n", result.capacitance, result.secondary_voltage, result.load_resistance);
        } catch (const Run_time_error &) {
            std::printf("error\n");
        }
        std::fflush(stdout);
    }
    return 0;
}
