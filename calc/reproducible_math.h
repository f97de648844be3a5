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
// The results are faithful, within an ulp of the exact value, and nearly
// always the correctly rounded double; calc/tests/reproducible_math_test.cpp
// holds them against MPFR, on the program's inputs and on hard cases.
// The double-double steps rely on every operation being rounded to double
// (FLT_EVAL_METHOD 0, no fused multiply-add), which the build asserts.
namespace reproducible {

double log(double x);           // x > 0 and finite
double atan(double x);          // x finite
double sin(double x);           // |x| below 2^20
double pow(double x, double y); // x > 0 and finite, y finite; may underflow to 0 or overflow to infinity

} // namespace reproducible
