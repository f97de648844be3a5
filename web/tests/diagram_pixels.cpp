// SPDX-License-Identifier: MIT
// The pixels one press of "Calcola" draws, from the core itself: the axes,
// then the waveform and the discharge, each segment's pixels in drawing
// order, as JSON [[x, y, red], ...]. The browser tests hold the page's
// canvas against it.
//
// usage: diagram_pixels VOLTAGE CURRENT RIPPLE 50|60
#include "filter.h"
#include "segment_pixels.h"
#include "waveform_diagram.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 5)
        return 2;
    const double voltage = std::strtod(argv[1], nullptr);
    const auto frequency = std::string(argv[4]) == "50" ? Mains_frequency::hz_50 : Mains_frequency::hz_60;
    const Filter_result result =
        compute_filter({voltage, std::strtod(argv[2], nullptr), std::strtod(argv[3], nullptr), frequency}, ".");

    const auto axes = axis_segments();
    std::vector<Plot_segment> segments(axes.begin(), axes.end());
    for (const Plot_segment &segment : waveform_segments(result.load_resistance, result.capacitance, voltage, frequency))
        segments.push_back(segment);

    std::string json = "[";
    for (const Plot_segment &segment : segments)
        for_each_pixel(segment, [&](int x, int y) {
            json += (json.size() > 1 ? ",[" : "[") + std::to_string(x) + "," + std::to_string(y) + ","
                    + (segment.colour == Plot_colour::red ? "1" : "0") + "]";
        });
    std::puts((json + "]").c_str());
}
