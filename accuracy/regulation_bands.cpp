// SPDX-License-Identifier: MIT
// The regulation "Cosa comprare" assumes for transformers of a size, for the
// circuit simulation of accuracy/simulate.py: reads a transformer's
// volt-amperes a line and writes for each "ASSUMED LOWEST HIGHEST LARGER",
// in full precision.
#include "parts_to_buy.h"

#include <cstdio>
#include <iostream>

int main()
{
    double volt_amperes = 0;
    while (std::cin >> volt_amperes) {
        const supply::Regulation_band band = supply::regulation_band(volt_amperes);
        std::printf("%.17g %.17g %.17g %.17g\n", band.assumed, band.lowest, band.highest, band.larger);
    }
    return 0;
}
