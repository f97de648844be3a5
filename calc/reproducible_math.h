// SPDX-License-Identifier: MIT
#pragma once

// The transcendental functions the sizing and the diagram need, giving the
// same bits on every platform whose doubles are IEEE-754: the desktop's and
// the browser's builds alike. The platforms' own mathematical libraries
// differ in the last bit now and then (glibc and the browser build's musl
// do, for about one input in 50,000), which a result shown to 15 digits, or
// a pixel, can reveal.
//
// Each is evaluated in double-double arithmetic (about 106 bits) from +, -,
// * and / alone, which IEEE-754 defines to the bit, and rounded once at the
// end: so the result is the correctly rounded one, except where the exact
// value lies within about 2^-100 of halfway between two doubles.
namespace reproducible {

double log(double x);           // x > 0 and finite
double atan(double x);          // x finite
double sin(double x);           // |x| below 2^20
double pow(double x, double y); // x > 0 and finite, y finite; may underflow to 0 or overflow to infinity

} // namespace reproducible
