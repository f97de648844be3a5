// SPDX-License-Identifier: MIT
#include "waveform_diagram.h"

#include "checked_arithmetic.h"
#include "reproducible_math.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int time_axis_y = origin_y;
constexpr int amplitude = 300;  // pixels from the time axis to a crest
constexpr int crest_y = time_axis_y - amplitude;  // where the capacitor starts to discharge
constexpr int x_step = 3;       // pixels per step
// A half-wave takes 200 steps, its crest half way.
constexpr int half_wave_width = 200 * x_step;
constexpr int first_crest_x = origin_x + half_wave_width / 2;
constexpr int first_end_x = origin_x + half_wave_width;
constexpr int second_crest_x = first_end_x + half_wave_width / 2;
constexpr int second_end_x = first_end_x + half_wave_width;
constexpr double angle_step = 3.1416 / 200;
constexpr double discharge_base = 2.718282;
// The arrowheads: the time axis's 50 pixels long, the voltage axis's 40.
constexpr int time_arrowhead_length = 50;
constexpr int voltage_arrowhead_length = 40;

// 102 steps of the first half-wave's crest-to-end cover one quarter period.
double time_step(Mains_frequency frequency)
{
    return diagram_quarter_period_s(frequency) / 102;
}

// Both half-waves step through the same angles, a, 2a, 3a, ... added up
// one step at a time, so their heights are the same every press: worked out
// once. The conversion to int drops the fraction towards zero. Sine of a
// finite angle times a constant cannot fault: no checks needed here.
constexpr std::size_t most_angle_steps = 202;

const std::array<int, most_angle_steps + 1> &wave_heights()
{
    static const auto heights = [] {
        std::array<int, most_angle_steps + 1> table{};
        double angle = 0;
        for (std::size_t step = 1; step <= most_angle_steps; ++step) {
            angle += angle_step;
            table[step] = time_axis_y - static_cast<int>(reproducible::sin(angle) * amplitude);
        }
        return table;
    }();
    return heights;
}

// base^exponent as checked::power gives it, wherever a pixel could tell the
// difference, at the platform's speed elsewhere. The platform's pow is
// within an ulp or so, but not the same to the bit everywhere; a height
// takes whole pixels of 300 times the power, so its last bits only matter
// when that product lies next to a whole number. (Infinities, zeros and
// powers beyond 2^53 pixels are whole numbers too: checked::power decides.)
double pixel_exact_power(double base, double exponent)
{
    const double power = std::pow(base, exponent);
    const double pixels = power * amplitude;
    constexpr double far_beyond_its_error = 0x1p-30;
    if (std::fabs(pixels - std::nearbyint(pixels)) > far_beyond_its_error)
        return power;
    return checked::power(base, exponent);
}

// 202 + 201 steps of the two half-waves, at most 102 + 99 of the discharge.
constexpr std::size_t most_waveform_segments = 202 + 201 + 102 + 99;

} // namespace

std::array<Plot_segment, 6> axis_segments()
{
    constexpr int time_head_x = time_axis_end - time_arrowhead_length;
    constexpr int voltage_head_y = voltage_axis_end + voltage_arrowhead_length;
    return {{
        {origin_x, origin_y, time_axis_end, origin_y},
        {time_head_x, origin_y - arrowhead_half_width, time_axis_end, origin_y},
        {time_head_x, origin_y + arrowhead_half_width, time_axis_end, origin_y},
        {origin_x, origin_y, origin_x, voltage_axis_end},
        {origin_x - arrowhead_half_width, voltage_head_y, origin_x, voltage_axis_end},
        {origin_x + arrowhead_half_width, voltage_head_y, origin_x, voltage_axis_end},
    }};
}

std::vector<Plot_segment> waveform_segments(double load_resistance, double capacitance,
                                            double dc_voltage, Mains_frequency frequency)
{
    using namespace checked;
    const double time_constant = multiply(load_resistance, capacitance);
    const double dt = time_step(frequency);
    // The capacitor's voltage over the crest voltage, as a height.
    const auto discharge_height = [&](double t) -> int {
        const double fraction =
            divide(multiply(pixel_exact_power(discharge_base, divide(-t, time_constant)), dc_voltage), dc_voltage);
        return to_int16(time_axis_y - std::trunc(multiply(fraction, amplitude)));
    };

    // Sized once for the longest diagram and cut to length at the end.
    std::vector<Plot_segment> segments(most_waveform_segments);
    Plot_segment *next = segments.data();

    const auto &wave_height = wave_heights();
    int x1 = origin_x;
    int x2 = x1 + x_step;
    std::size_t angle_steps = 0;
    int y1 = 0;
    int y2 = 0;
    double t = 0;
    int yd = crest_y;

    // A half-wave starts on the axis; its first step is not clamped.
    const auto start_half_wave = [&] {
        angle_steps = 1;
        y1 = time_axis_y;
        y2 = wave_height[angle_steps];
        *next++ = {x1, y1, x2, y2, Plot_colour::foreground};
    };
    // 200 steps of the angle overshoot pi a little: the clamp keeps the end on the axis.
    const auto step_wave = [&] {
        x1 = x2;
        x2 = x1 + x_step;
        ++angle_steps;
        y1 = y2;
        y2 = std::min(wave_height[angle_steps], time_axis_y);
        *next++ = {x1, y1, x2, y2, Plot_colour::foreground};
    };
    const auto step_discharge = [&] {
        t += dt;
        const int yn = discharge_height(t);
        *next++ = {x1, yd, x2, yn, Plot_colour::red};
        yd = yn;
    };

    // The first half-wave, discharging from its crest to its end.
    start_half_wave();
    while (x1 <= first_end_x) {
        step_wave();
        if (x1 >= first_crest_x)
            step_discharge();
    }

    // The second half-wave: the discharge goes on while the rising wave is
    // still on or below the curve (y grows downwards), up to its crest.
    start_half_wave();
    while (x1 <= second_end_x) {
        step_wave();
        if (yd <= y1 && x1 <= second_crest_x)
            step_discharge();
    }
    segments.resize(next - segments.data());
    return segments;
}
