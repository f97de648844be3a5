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
// end. The guarantee is reproducibility: the same bits from every build.
// calc/tests/reproducible_math_test.cpp holds them against MPFR: correctly
// rounded on inputs drawn across the domains the program uses them on, and
// faithful (one of the two doubles around the exact value) on the hard
// cases it tries.
// The double-double steps rely on every operation being rounded to double:
// the build asserts FLT_EVAL_METHOD 0 (no wider intermediates), and calc's
// -ffp-contract=off keeps the compiler from fusing a multiply and an add.
namespace reproducible {

double log(double x);           // x > 0 and finite
double atan(double x);          // x finite
double sin(double x);           // |x| below 2^20
double pow(double x, double y); // x > 0 and finite, y finite; may underflow to 0 or overflow to infinity

// The logarithm and the exponential in plain double arithmetic, within two
// ulps: reproducible as the others are, and many times faster, for the
// circuit solver, which takes thousands a press and needs no correct
// rounding.
double quick_log(double x);     // x > 0, finite and normal
double quick_exp(double x);     // 0 below -708, infinity above 709.78, not a number for one

} // namespace reproducible
