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
    double reverse_volts = 0;

    friend bool operator==(const Bridge_rectifier &, const Bridge_rectifier &) = default;
};
inline constexpr double bridge_capacitive_derating = 0.20;

// The common classes, with the lowest surge rating found on a sheet of each
// (docs/accuracy.md gives each with its source): MB..S, rated 0.5 A on an
// epoxy board (0.8 A only on an aluminium one); KBP206-210; from 3 A up,
// rated only on a heat sink or a metal chassis (GBU6 parts give 3 A in free
// air), KBPC3005-310, GBU610, GBU808 (KBU810 takes 300 A), KBPC10, 15, 25
// and 35. Their reverse voltage is the one of the series below asked for.
struct Bridge_class {
    double rated_amperes;
    bool on_heat_sink;
    double surge_amperes;
};
inline constexpr std::array<Bridge_class, 9> bridge_classes{{
    {0.5, false, 30},
    {2, false, 60},
    {3, true, 50},
    {6, true, 175},
    {8, true, 200},
    {10, true, 200},
    {15, true, 300},
    {25, true, 300},
    {35, true, 400},
}};
// Each class comes in these reverse voltages (the KBPC3005-310 sheet's
// VRRM, as the other families').
inline constexpr std::array<double, 7> bridge_reverse_voltages{50, 100, 200, 400, 600, 800, 1000};

// The smallest common bridge whose current behind a capacitor carries
// `mean_amperes`, whose IFSM takes `surge_amperes` and whose reverse
// voltage takes `reverse_volts`; none beyond the largest.
std::optional<Bridge_rectifier> bridge_at_least(double mean_amperes, double surge_amperes, double reverse_volts);

// The rated currents of slow-blow (T) fuses, 5 x 20 mm, 250 V (IEC
// 60127-2): from 50 mA to 10 A as the series' makers number them
// (Bussmann's S500 sheet lists 32 mA to 10 A, Schurter's FST is made from
// 50 mA), 12.5 and 16 A as Schurter's SPT, and 20 A, the largest FST.
inline constexpr std::array<double, 27> fuse_ratings{0.05, 0.063, 0.08, 0.1, 0.125, 0.16, 0.2, 0.25, 0.315,
                                                     0.4,  0.5,   0.63, 0.8, 1,     1.25, 1.6, 2,    2.5,
                                                     3.15, 4,     5,    6.3, 8,     10,   12.5, 16, 20};
inline constexpr double fuse_rated_volts = 250;

} // namespace supply
