// SPDX-License-Identifier: MIT
// The pixels one press of "Calcola" draws, from the core itself: each
// segment's pixels in drawing order, as JSON [[x, y, red], ...]. The browser tests hold the page's
// canvas against it.
//
// usage: diagram_pixels VOLTAGE CURRENT RIPPLE 50|60   (numbers with a point)
#include "press_calcola.h"
#include "segment_pixels.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 5)
        return 2;
    const Calcola_outcome outcome = press_calcola({{argv[1], argv[2], argv[3]}, std::string(argv[4]) == "50", "."});

    std::string json = "[";
    for (const Plot_segment &segment : outcome.segments)
        for_each_pixel(segment, [&](int x, int y) {
            json += (json.size() > 1 ? ",[" : "[") + std::to_string(x) + "," + std::to_string(y) + ","
                    + (segment.colour == Plot_colour::red ? "1" : "0") + "]";
        });
    std::puts((json + "]").c_str());
}
