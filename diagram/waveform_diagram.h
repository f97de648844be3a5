// SPDX-License-Identifier: MIT
#pragma once

#include "filter.h"

#include <array>
#include <vector>

// The diagram drawn under the controls: two axes with arrowheads, two
// rectified half-waves of the mains voltage, and in red the reservoir
// capacitor's voltage discharging from the first crest until the second
// half-wave catches up with it. Everything is in pixels of the window's
// client area, y growing downwards.

enum class Plot_colour {
    foreground,  // the surface's own drawing colour
    red,         // (255, 0, 0)
};

// One straight line of the diagram, between two whole pixels.
struct Plot_segment {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Plot_colour colour = Plot_colour::foreground;

    friend bool operator==(const Plot_segment &, const Plot_segment &) = default;
};

// A rectangle of whole pixels, edges included.
struct Plot_extent {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where the axes meet, how far they reach and their arrowheads' spread:
// every segment of every diagram lies within these.
inline constexpr int origin_x = 100;
inline constexpr int origin_y = 650;       // the time axis
inline constexpr int time_axis_end = 1350;  // x
inline constexpr int voltage_axis_end = 300;  // y
inline constexpr int arrowhead_half_width = 10;
inline constexpr Plot_extent diagram_extent{origin_x - arrowhead_half_width, voltage_axis_end, time_axis_end,
                                            origin_y + arrowhead_half_width};

// The time axis with its arrowhead, then the voltage axis with its own.
std::array<Plot_segment, 6> axis_segments();

// The two half-waves and the discharge curve, in drawing order. The curve
// depends only on R*C, which the ripple and the frequency decide; `dc_voltage`
// scales it and cancels out. The frequency picks the time step and must be
// the one the calculation used. Throws Run_time_error if R*C or the voltage
// make the discharge fault, which never happens for values compute_filter
// returned.
std::vector<Plot_segment> waveform_segments(double load_resistance, double capacitance,
                                            double dc_voltage, Mains_frequency frequency);
