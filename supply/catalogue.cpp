// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <algorithm>

namespace supply {

namespace {

// IEC 60063.
constexpr std::array<double, 12> e12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
// Far beyond any capacitor made, and far inside the doubles.
constexpr double smallest_e12_value = 1e-300, largest_e12_value = 1e300;

} // namespace

// Finds the decade of `value` by tenfold steps, then returns the first E12 step in that decade
// that reaches it; for example, 5e-6 gives 5.6e-6 and 9e-6 gives 1e-5.
std::optional<double> e12_at_least(double value)
{
    // The negated test also turns away zero, negatives and NaN, since every comparison with NaN is
    // false.
    if (!(value >= smallest_e12_value && value <= largest_e12_value))
        return {};
    // The decade of `value`, by tenfold steps that every build takes alike;
    // a value within a part in 1e9 above a step of the series, a hair above
    // it in binary, is that step.
    double decade = 1;
    // After both loops, decade·(1−1e-9) < value ≤ 10·decade·(1−1e-9); exactly 10 leaves decade at
    // 10 and returns 10.
    while (value > 10 * decade * (1 - 1e-9))
        decade *= 10;
    while (value <= decade * (1 - 1e-9))
        decade /= 10;
    for (const double step : e12)
        if (value <= step * decade * (1 + 1e-9))
            return step * decade;
    // Above 8.2 of the decade by more than the tolerance, the answer is 1.0 of the next decade.
    return 10 * decade;
}

std::optional<double> capacitor_volts_at_least(double volts)
{
    // The ratings rise, so the first one at or above `volts` is the smallest.
    const auto rating = std::find_if(capacitor_rated_voltages.begin(), capacitor_rated_voltages.end(),
                                     [&](double rated) { return volts <= rated; });
    if (rating == capacitor_rated_voltages.end())
        return {};
    return *rating;
}

std::optional<Bridge_rectifier> bridge_at_least(const Bridge_duty &duty)
{
    const auto volts = std::find_if(bridge_reverse_voltages.begin(), bridge_reverse_voltages.end(),
                                    [&](double rating) { return duty.reverse_volts <= rating; });
    if (volts == bridge_reverse_voltages.end())
        return {};
    // The I2t goes as the square of the current, so the current margin is applied squared.
    const double margin_squared = duty.surge_margin * duty.surge_margin;
    for (const Bridge_class &sold : bridge_classes) {
        // For example, the 2 A class is rated 1.6 A behind a capacitor.
        const Bridge_rectifier bridge{sold.rated_amperes, sold.rated_amperes * (1 - bridge_capacitive_derating),
                                      sold.on_heat_sink,  sold.surge_amperes,
                                      sold.i2t,           sold.i2t_from_surge,
                                      *volts};
        const bool i2t_with_room = duty.i2t * margin_squared <= 0.5 * sold.i2t;
        // On the 2 A class (IFSM 60 A, I2t about 14.9), a 55 A peak with a 1.1 margin fails the
        // first test (60.5 A), but still passes if its I2t times 1.21 is at most about 7.47.
        const bool peak = duty.surge_amperes * duty.surge_margin <= sold.surge_amperes ||
                          (i2t_with_room && duty.surge_amperes <= sold.surge_amperes);
        if (duty.mean_amperes <= bridge.capacitive_amperes && peak && duty.i2t * margin_squared <= sold.i2t)
            return bridge;
    }
    return {};
}

double fuse_least_melting_i2t(double rated_amperes)
{
    const double seconds = rated_amperes <= 0.1 ? 10e-3 : 20e-3;
    // For example, 1 A gives 10² × 20 ms = 2 A²s, and 0.1 A gives 1² × 10 ms = 0.01 A²s.
    return 10 * rated_amperes * 10 * rated_amperes * seconds;
}

// Up to 3.5 A, the 35 A floor is the larger value.
double glass_fuse_breaks_amperes(double rated_amperes) { return std::max(35.0, 10 * rated_amperes); }

double primary_fuse_most_multiple(double full_load_amperes)
{
    // Exactly 2 A already takes 1.67, and exactly 9 A takes 1.25.
    return full_load_amperes < 2 ? 3.0 : full_load_amperes < 9 ? 1.67 : 1.25;
}

const Regulator_part &regulator_part(Regulator_family family)
{
    // Each family appears once in regulator_parts, so the search always finds its part.
    return *std::find_if(regulator_parts.begin(), regulator_parts.end(),
                         [&](const Regulator_part &part) { return part.family == family; });
}

double regulator_input_limit(const Regulator_part &part, double output_volts)
{
    switch (part.family) {
    case Regulator_family::fixed_positive:
    // For example, a 24 V output gives 40 V, and a 12 V output gives the part's 35 V.
    case Regulator_family::fixed_negative: return output_volts >= 20 ? 40 : part.input_limit_volts;
    case Regulator_family::ldo_3a:
        // These are exact comparisons, so 5.0 matches but 4.99 falls to the part's 29 V.
        return output_volts == 5 ? 25 : output_volts == 12 ? 18 : part.input_limit_volts;
    default: return part.input_limit_volts;
    }
}

std::optional<Heat_sink_class> heat_sink_within(double most_kelvin_per_watt)
{
    // The sinks are listed from the highest K/W down, so the first one within the limit is the
    // smallest; for example, 10 K/W gives the 9 K/W finger sink.
    const auto sink = std::find_if(heat_sinks.begin(), heat_sinks.end(), [&](const Heat_sink_class &each) {
        return each.kelvin_per_watt <= most_kelvin_per_watt;
    });
    if (sink == heat_sinks.end())
        return {};
    return *sink;
}

} // namespace supply
