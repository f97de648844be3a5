// SPDX-License-Identifier: MIT
#pragma once

// How "Cosa comprare" writes a figure: to three significant digits, all of
// its integer digits from 1000 on, with a point, never an exponent. A
// rating to buy at least is rounded up, a voltage the load gets at least is
// rounded down, so that the rounding never makes a part look better than it
// must be; any other figure goes to the nearest, a half away from zero.
//
// The rounding is of the decimal the figure stands for, the shortest one
// that reads back as the same double: 1.1 rounds up to 1.10, though the
// double nearest it lies a hair above; 8.2 rounds down to 8.20, though
// 8.2 times 100 is 819.999... in binary.

#include <string>

enum class Rounding { nearest, up, down };

std::string three_digits(double value, Rounding rounding = Rounding::nearest);

// The figure three_digits writes, as a number: what a comparison between
// two figures shown must use, so that a verdict never contradicts them.
double three_digits_value(double value, Rounding rounding);
