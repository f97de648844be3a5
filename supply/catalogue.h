// SPDX-License-Identifier: MIT
#pragma once

// What is sold: the series and classes the parts to buy are taken from,
// each with its source. A limit the panel states in words ("fino a 35 A")
// is read from these tables, never written twice.
//
// Every function takes any double: a value outside what it sizes (zero,
// negative, not a number, beyond the largest) gives none, never a hang.

#include <array>
#include <optional>

namespace supply {

// The rated voltages of aluminium electrolytic capacitors, as their makers'
// part numbers code them (0J, 1A, 1C, 1E, 1V, 1H, 1J, 1K, 2A, 2C, 2D, 2E,
// 2V, 2G, 2W, 2H, 2J).
inline constexpr std::array<double, 17> capacitor_rated_voltages{6.3, 10,  16,  25,  35,  50,  63,  80, 100,
                                                                 160, 200, 250, 350, 400, 450, 500, 630};

// The smallest value of the E12 series (IEC 60063) at or above `value`; none
// outside 1e-300 to 1e300, far beyond any capacitor made.
std::optional<double> e12_at_least(double value);
// The smallest rated voltage at or above `volts`; none beyond the largest.
std::optional<double> capacitor_volts_at_least(double volts);

// A bridge rectifier of a common class: the mean output current its sheet
// rates for a resistive load, what that comes to behind a capacitor (the
// sheets ask for 20 % less), whether only on the heat sink or the metal
// chassis the sheet names, its surge rating (one half sine of 8.3 ms,
// IFSM) and its reverse voltage.
struct Bridge_rectifier {
    double rated_amperes = 0;
    double capacitive_amperes = 0;
    bool on_heat_sink = false;
    double surge_amperes = 0;
    double i2t = 0;
    bool i2t_from_surge = false;
    double reverse_volts = 0;

    friend bool operator==(const Bridge_rectifier &, const Bridge_rectifier &) = default;
};
inline constexpr double bridge_capacitive_derating = 0.20;

// The common classes, with the lowest surge ratings found on a sheet of each
// (docs/accuracy.md gives each with its source): MB..S, rated 0.5 A on an
// epoxy board (0.8 A only on an aluminium one); KBP206-210; from 3 A up,
// rated only on a heat sink or a metal chassis (GBU6 parts give 3 A in free
// air), KBPC3005-310, GBU610, GBU808 (KBU810 takes 300 A), KBPC10, 15, 25
// and 35. IFSM is one half sine of 8.3 ms; the I2t, per leg, is the sheet's
// "for fusing" figure (t < 8.3 ms), or, where the sheet gives none (the 2 A
// class), that of the IFSM half sine itself, IFSM^2 x 8.3 ms / 2.
struct Bridge_class {
    double rated_amperes;
    bool on_heat_sink;
    double surge_amperes;
    double i2t;
    bool i2t_from_surge;
};
inline constexpr double half_sine_seconds = 8.3e-3;
inline constexpr std::array<Bridge_class, 9> bridge_classes{{
    {0.5, false, 30, 5.0, false},
    {2, false, 60, 60.0 * 60.0 * half_sine_seconds / 2, true},
    {3, true, 50, 10, false},
    {6, true, 175, 127, false},
    {8, true, 200, 166, false},
    {10, true, 200, 160, false},
    {15, true, 300, 375, false},
    {25, true, 300, 375, false},
    {35, true, 400, 660, false},
}};
// Each class comes in these reverse voltages (the KBPC3005-310 sheet's
// VRRM, as the other families').
inline constexpr std::array<double, 7> bridge_reverse_voltages{50, 100, 200, 400, 600, 800, 1000};

// What a bridge must take: the mean current of its output, the switch-on
// pulse's peak and I2t through each leg, each as solved and the solver's
// agreement the worse, and the reverse voltage.
struct Bridge_duty {
    double mean_amperes = 0;
    double surge_amperes = 0;       // as solved
    double surge_margin = 1;        // the solver's agreement, as a factor
    double i2t = 0;                 // as solved
    double reverse_volts = 0;
};
// The smallest common bridge that takes `duty`: its current behind a
// capacitor and its reverse voltage; the pulse's I2t, with the solver's
// margin; and its peak within IFSM, with that margin too, or as solved
// where the pulse, far shorter than the half sine IFSM is given for, uses
// at most half the sheet's I2t. None beyond the largest.
std::optional<Bridge_rectifier> bridge_at_least(const Bridge_duty &duty);

// The rated currents of slow-blow (T) fuses, 5 x 20 mm, 250 V (IEC
// 60127-2): from 50 mA to 10 A as the series' makers number them
// (Bussmann's S500 sheet lists 32 mA to 10 A, Schurter's FST is made from
// 50 mA), 12.5 and 16 A as Schurter's SPT, and 20 A, the largest FST.
inline constexpr std::array<double, 27> fuse_ratings{0.05, 0.063, 0.08, 0.1, 0.125, 0.16, 0.2, 0.25, 0.315,
                                                     0.4,  0.5,   0.63, 0.8, 1,     1.25, 1.6, 2,    2.5,
                                                     3.15, 4,     5,    6.3, 8,     10,   12.5, 16, 20};
inline constexpr double fuse_rated_volts = 250;

// What the series' sheets guarantee (Schurter FST, IEC 60127-2 sheet 3):
// at 2.75 In a fuse opens within 10 s (and not before 0.6 s, 0.2 s to
// 0.1 A); at 10 In it holds at least 20 ms (10 ms to 0.1 A), so that its
// melting I2t is at least (10 In)^2 x 20 ms; its glass body breaks 35 A, or
// 10 In where that is more. The ceramic (H) body of the same series (Schurter
// SPT) breaks 1500 A.
inline constexpr double fuse_opens_within_10_s = 2.75;
double fuse_least_melting_i2t(double rated_amperes);
double glass_fuse_breaks_amperes(double rated_amperes);
inline constexpr double ceramic_fuse_breaks_amperes = 1500;
// A pulse repeated at each switch-on may use this share of the melting
// I2t: Littelfuse's figure for 10,000 pulses, a supply switched on three
// times a day for ten years.
inline constexpr double fuse_pulse_share = 0.29;
inline constexpr int fuse_pulses = 10000;
// The most a fuse on a transformer's primary alone may be rated for, as a
// multiple of the primary's full-load current (UL 508, NEC 450.3(B), as
// SolaHD tables them): 300 % below 2 A, 167 % from 2 to 9 A, 125 % above.
double primary_fuse_most_multiple(double full_load_amperes);

// Inrush current limiters, thermistors (NTC) in series with the primary,
// EPCOS/TDK S235, S237 and S236: the cold resistance (at 25 °C), the most
// current it carries, and the capacitance it may charge at each switch-on
// from the rectified 230 V and 110 V mains, the energy it takes. By their
// resistance, and the smaller part first.
struct Soft_start {
    const char *series;
    double cold_ohms;
    double most_amperes;
    double test_farads_230;
    double test_farads_110;
};
inline constexpr std::array<Soft_start, 19> soft_starts{{
    {"S237", 1, 9.0, 700e-6, 2800e-6},
    {"S237", 2.2, 7.0, 700e-6, 2800e-6},
    {"S235", 2.5, 5.2, 200e-6, 800e-6},
    {"S237", 2.5, 6.5, 700e-6, 2800e-6},
    {"S235", 4.7, 4.4, 200e-6, 800e-6},
    {"S237", 4.7, 5.1, 700e-6, 2800e-6},
    {"S235", 5, 4.2, 200e-6, 800e-6},
    {"S237", 5, 5.0, 700e-6, 2800e-6},
    {"S235", 6, 4.0, 200e-6, 800e-6},
    {"S237", 7, 4.2, 700e-6, 2800e-6},
    {"S235", 8, 3.5, 200e-6, 800e-6},
    {"S235", 10, 3.0, 200e-6, 800e-6},
    {"S237", 10, 3.7, 700e-6, 2800e-6},
    {"S237", 15, 3.0, 700e-6, 2800e-6},
    {"S237", 22, 2.8, 700e-6, 2800e-6},
    {"S237", 33, 2.5, 900e-6, 3600e-6},
    {"S237", 60, 1.6, 400e-6, 1600e-6},
    {"S236", 80, 1.6, 400e-6, 1600e-6},
    {"S236", 120, 1.5, 400e-6, 1600e-6},
}};

// The linear regulators a user fits after the capacitor, TO-220, each as
// its makers' sheets give it (docs/accuracy.md gives each with its source).
// None of the 78xx, 79xx, LM317 or LM337 sheets gives a maximum dropout:
// the 78xx's is its typical 2.0 V at 1 A, the 79xx's the 2.0 V its sheet
// asks the input to stay beyond the output, the LM317's the 3 V TI asks
// for, the LM337's the 3 V from which its sheet's figures hold. The
// junction-to-case figure is the tab's (the larger where sheets differ:
// ST's 5 K/W for the LM317 against TI's 3); in free air the worst a sheet
// gives, and for the LM1085, whose sheet gives one only on a test board,
// the 65 K/W of the other TO-220 parts. The LM2940's own current is its
// sheet's 30 mA at 1 A; the 78xx's and 79xx's their 8 mA maximum.
enum class Regulator_family { fixed_positive, fixed_negative, adjustable_positive, adjustable_negative, ldo_1a, ldo_3a };
enum class Cited_as { typical, recommended, maximum };
enum class Tab_on { ground, input, output };
struct Regulator_part {
    Regulator_family family;
    const char *name;
    double rated_amperes;         // the current it is sold for
    double dropout_volts;         // the least input-output difference
    Cited_as dropout_as;
    double input_limit_volts;     // on the input, or between input and output
    bool limit_is_difference;
    Cited_as limit_as;
    double junction_celsius;      // the operating limit
    double junction_case;         // K/W, to the tab a heat sink sits on
    double junction_air;          // K/W, in free air
    double quiescent_amperes;     // to ground, counted in the heat; an adjustable part's leaves by its output
    Tab_on tab;                   // but on ground, a heat sink at ground wants an insulating pad
    // Where the sheet guarantees less current as the input-output
    // difference grows: its full current up to `full_up_to_volts`, only
    // `least_amperes` at `least_at_volts`; 0 where it gives no such limit.
    double full_up_to_volts;
    double least_amperes;
    double least_at_volts;
};
inline constexpr std::array<Regulator_part, 6> regulator_parts{{
    {Regulator_family::fixed_positive, "78xx", 1.0, 2.0, Cited_as::typical, 35, false, Cited_as::maximum, 125, 5, 65,
     8e-3, Tab_on::ground, 0, 0, 0},
    {Regulator_family::fixed_negative, "79xx", 1.0, 2.0, Cited_as::typical, 35, false, Cited_as::maximum, 125, 5, 65,
     8e-3, Tab_on::input, 0, 0, 0},
    {Regulator_family::adjustable_positive, "LM317", 1.5, 3.0, Cited_as::recommended, 40, true, Cited_as::maximum, 125,
     5, 50, 0, Tab_on::output, 0, 0, 0},
    {Regulator_family::adjustable_negative, "LM337", 1.5, 3.0, Cited_as::recommended, 40, true, Cited_as::maximum, 125,
     5, 65, 0, Tab_on::input, 15, 0.15, 40},
    {Regulator_family::ldo_1a, "LM2940", 1.0, 1.0, Cited_as::maximum, 26, false, Cited_as::recommended, 125, 4, 60,
     30e-3, Tab_on::ground, 0, 0, 0},
    {Regulator_family::ldo_3a, "LM1085", 3.0, 1.5, Cited_as::maximum, 29, true, Cited_as::maximum, 125, 0.7, 65, 0,
     Tab_on::output, 0, 0, 0},
}};
const Regulator_part &regulator_part(Regulator_family family);
// The limit on the input for an output of `output_volts`: the 78xx and
// 79xx take 40 V from their 20 V parts up; the fixed LM1085s allow less
// between input and output than the adjustable one, 25 V at 5 V, 18 V at
// 12 V.
double regulator_input_limit(const Regulator_part &part, double output_volts);

// Where a regulator's case sits: the air inside a box, at least, where the
// user gives none (a hobbyist's rule of thumb, as quoted).
inline constexpr double box_air_celsius = 45;
// From a TO-220's tab to its heat sink, with thermal grease and no
// insulator (Thermalloy's worked example); a pad adds its own.
inline constexpr double tab_to_sink_with_grease = 1;
// The common heat sinks for a TO-220, from the smallest: a clip-on one,
// two finger sinks, a board-level vertical one, a 42 x 42 x 17 mm one, and
// 50 mm of an 89 mm extrusion; each by its figure, K/W, from free air.
enum class Heat_sink_shape { clip, finger, board_vertical, square_42_mm, extrusion_89_mm };
struct Heat_sink_class {
    Heat_sink_shape shape;
    double kelvin_per_watt;

    friend bool operator==(const Heat_sink_class &, const Heat_sink_class &) = default;
};
inline constexpr std::array<Heat_sink_class, 6> heat_sinks{{
    {Heat_sink_shape::clip, 24},
    {Heat_sink_shape::finger, 13.3},
    {Heat_sink_shape::finger, 9},
    {Heat_sink_shape::board_vertical, 8},
    {Heat_sink_shape::square_42_mm, 6.8},
    {Heat_sink_shape::extrusion_89_mm, 2.9},
}};
// The smallest of them that holds `most_kelvin_per_watt`, or none.
std::optional<Heat_sink_class> heat_sink_within(double most_kelvin_per_watt);

} // namespace supply
