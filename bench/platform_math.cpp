// SPDX-License-Identifier: MIT
// The platform's own mathematical functions in place of the reproducible
// ones, for timing the core against what it would cost without them.
#include "reproducible_math.h"

#include <cmath>

namespace reproducible {

double log(double x) { return std::log(x); }
double atan(double x) { return std::atan(x); }
double sin(double x) { return std::sin(x); }
double pow(double x, double y) { return std::pow(x, y); }
double quick_log(double x) { return std::log(x); }
double quick_exp(double x) { return std::exp(x); }

} // namespace reproducible
