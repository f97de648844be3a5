// SPDX-License-Identifier: MIT
#pragma once

// The one root finder every search of the supply goes through: a diode's
// junction at each step, the shooting for the steady state, the regulator's
// capacitance, the load's lowest voltage over a band. It keeps the root
// between two ends, takes Newton's step where the function gives its slope
// and the step stays between them, and settles on the distance still to go
// (Newton's step, or the ends' distance), not on how far the last step
// moved. A search that does not settle within `most_search_steps` says
// which it was.

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace supply {

// A search that did not settle: which, and after how many steps.
class Not_settled : public std::runtime_error {
public:
    Not_settled(const char *search, int steps)
        : std::runtime_error(std::string(search) + " did not settle in " + std::to_string(steps) + " steps"),
          search_(search)
    {
    }
    const char *search() const { return search_; }

private:
    const char *search_;
};

// Far more than any search takes: over bench/press_timing's grids, the
// widest out to the fields' far ends, the most any took was 35 (a diode's
// junction from its first bound), the others 16 at most.
inline constexpr int most_search_steps = 100;

// Where a search stands: the function's value, falling as the unknown rises
// (positive below the root, negative above), and its slope where it has
// one. A point whose value is not a number is taken as below the root (a
// capacitance the load drains is too small); one that is +infinity, so too.
struct Root_point {
    double value = 0;
    double slope = std::numeric_limits<double>::quiet_NaN();
};

struct Root_search {
    const char *name;  // what is sought, as a failure names it
    // The root lies between; an infinite end is one not yet found.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    // The function's value at either end, where it is known already.
    double low_value = std::numeric_limits<double>::quiet_NaN();
    double high_value = std::numeric_limits<double>::quiet_NaN();
    // How near the root the answer must be, in the unknown.
    double tolerance = 0;
    // The longest step to take, by Newton's or out towards an end not yet
    // found.
    double most_step = std::numeric_limits<double>::infinity();
};

// The last point evaluated, and the step from it to the root as Newton's
// method puts it (0 where the ends settled it).
struct Root {
    double at = 0;
    double step = 0;
    int steps = 0;
};

// Where the function gives no slope, the secant through the two ends (the
// Illinois variant of regula falsi, which halves the weight of an end kept
// twice running, so that neither end sticks); where an end's value is not
// known, the middle.
template <class Function> Root find_root(const Root_search &search, double x, Function &&f)
{
    double low = search.low, high = search.high;
    double low_value = search.low_value, high_value = search.high_value;
    double low_weight = 1, high_weight = 1;
    int last_end = 0;  // -1 where the last point replaced the low end, 1 the high
    for (int steps = 1; steps <= most_search_steps; ++steps) {
        const Root_point point = f(x);
        if (point.value == 0)
            return {x, 0, steps};
        const int end = point.value < 0 ? 1 : -1;
        (end < 0 ? low : high) = x;
        (end < 0 ? low_value : high_value) = point.value;
        if (point.slope < 0) {
            const double step = -point.value / point.slope;
            if (std::abs(step) <= search.tolerance)
                return {x, step, steps};
            const double next = x + std::clamp(step, -search.most_step, search.most_step);
            if (next > low && next < high) {
                x = next;
                continue;
            }
        }
        if (high - low <= search.tolerance)
            return {x, 0, steps};
        if (!std::isfinite(low) || !std::isfinite(high)) {
            x = std::isfinite(low) ? low + search.most_step : high - search.most_step;
            continue;
        }
        // The secant's weights: the end just replaced counts whole, the one
        // kept twice running half as much again.
        (end < 0 ? low_weight : high_weight) = 1;
        if (end == last_end)
            (end < 0 ? high_weight : low_weight) *= 0.5;
        last_end = end;
        const double low_weighted = low_weight * low_value, high_weighted = high_weight * high_value;
        x = !(point.slope < 0) && std::isfinite(low_weighted) && std::isfinite(high_weighted)
                ? low + low_weighted * (high - low) / (low_weighted - high_weighted)
                : 0.5 * (low + high);
    }
    throw Not_settled(search.name, most_search_steps);
}

} // namespace supply
