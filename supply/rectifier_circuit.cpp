// SPDX-License-Identifier: MIT
#include "rectifier_circuit.h"

#include "reproducible_math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace supply {

namespace {

// kT/q at 27 °C, the temperature SPICE takes its models at.
constexpr double thermal_volts = 1.380649e-23 * 300.15 / 1.602176634e-19;
constexpr double pi = 3.141592653589793;

// Steps a half period. With second-order backward differences, as SPICE's
// Gear integration, no figure behind a transformer moves by more than
// 0.15 % from a step sixteen times smaller (behind a source without
// resistance the diodes' current pulses are narrower, and their peak comes
// out higher); accuracy/solver_agreement.py holds the result to ngspice.
constexpr int steps = 250;

// |cos| at each step from one crest of the source to the next.
const std::array<double, steps + 1> &source_shape()
{
    static const auto shape = [] {
        std::array<double, steps + 1> values{};
        for (int j = 0; j <= steps; ++j)
            values[j] = std::abs(reproducible::sin((0.5 * steps - j) * (pi / steps)));
        return values;
    }();
    return shape;
}

// The two conducting diodes and the winding in series, carrying
// i = Is (e^(u / V) - 1) at junction volts u (V = 2 n Vt), which with the
// series resistance R take u + R i.
struct Conducting_path {
    double junction_volts;  // V
    double saturation_amperes;
    double ohms;            // 2 Rs + the winding

    explicit Conducting_path(const Circuit &circuit)
        : junction_volts(2 * circuit.diode.emission_coefficient * thermal_volts),
          saturation_amperes(circuit.diode.saturation_amperes),
          ohms(2 * circuit.diode.series_ohms + circuit.winding_ohms)
    {
    }
    double amperes(double u) const
    {
        return saturation_amperes * (reproducible::quick_exp(u / junction_volts) - 1);
    }

    // The junction volts u >= 0 at which a i + k (u + R i) = c, for a, k >= 0
    // and c > 0. The left side rises and curves upwards with u: Newton's
    // steps from above the root stay above it, a step from below lands
    // above it, and a step up is limited to 2 V, as SPICE limits a junction's,
    // so that the exponential stays in range. `guess` is the last step's.
    double junction(double a, double k, double c, double guess) const
    {
        double low = 0;
        double high = c / k;
        double u = guess > low && guess < high ? guess : 0;
        for (int iteration = 0; iteration < 200; ++iteration) {
            const double i = amperes(u);
            const double f = (a + k * ohms) * i + k * u - c;
            (f > 0 ? high : low) = u;
            double next = u - f / ((a + k * ohms) * (i + saturation_amperes) / junction_volts + k);
            next = std::min(next, u + 2 * junction_volts);
            if (std::abs(next - u) <= 1e-11 * junction_volts)
                return next;
            if (!(next > low && next < high))
                next = 0.5 * (low + high);
            u = next;
        }
        return u;
    }
};

struct Half_period {
    double end_volts = 0;
    Steady_state figures;
};

// From one crest of the source to the next, starting with the capacitor at
// `start_volts`: second-order backward differences (a first-order step to
// begin), the diodes' current solved at each step.
Half_period integrate(const Circuit &circuit, const Conducting_path &path, double start_volts)
{
    const auto &shape = source_shape();
    const double step_seconds = 1 / (2 * circuit.hertz * steps);
    const bool resistor = circuit.load == Load::resistor;
    double v = start_volts;
    double v_before = start_volts;
    double i = 0;
    double u = 0;
    double max_volts = v, min_volts = v;
    double sum_volts = 0, sum_diode = 0, sum_diode_squared = 0, sum_capacitor_squared = 0, sum_load = 0;
    double peak = 0;
    for (int j = 1; j <= steps; ++j) {
        const bool first = j == 1;
        const double a = (first ? 1.0 : 2.0 / 3.0) * step_seconds / circuit.farads;
        const double b = first ? v : (4 * v - v_before) / 3;
        // With the diodes off: k v = b - sink.
        const double k = resistor ? 1 + a / circuit.load_ohms : 1;
        const double sink = resistor ? 0 : a * circuit.load_amperes;
        const double off_volts = (b - sink) / k;
        const double source_volts = circuit.source_crest_volts * shape[j];
        double next_v = off_volts;
        if (source_volts > off_volts) {
            // v = source - path(i) and k v = b - sink + a i.
            u = path.junction(a, k, k * (source_volts - off_volts), u);
            i = path.amperes(u);
            next_v = source_volts - (u + path.ohms * i);
        } else {
            u = 0;
            i = 0;
        }
        v_before = v;
        v = next_v;
        const double load = resistor ? v / circuit.load_ohms : circuit.load_amperes;
        max_volts = std::max(max_volts, v);
        min_volts = std::min(min_volts, v);
        peak = std::max(peak, i);
        sum_volts += v;
        sum_diode += i;
        sum_diode_squared += i * i;
        sum_capacitor_squared += (i - load) * (i - load);
        sum_load += load;
    }
    Half_period half;
    half.end_volts = v;
    Steady_state &f = half.figures;
    f.max_volts = max_volts;
    f.min_volts = min_volts;
    f.mean_volts = sum_volts / steps;
    f.ripple_percent = 100 * (max_volts - min_volts) / max_volts;
    f.diode_peak_amperes = peak;
    f.diode_mean_amperes = sum_diode / steps / 2;
    f.secondary_rms_amperes = std::sqrt(sum_diode_squared / steps);
    f.capacitor_rms_amperes = std::sqrt(sum_capacitor_squared / steps);
    f.load_mean_amperes = sum_load / steps;
    f.crest_volts = start_volts;
    return half;
}

} // namespace

const Diode_model *diode_for(double load_amperes)
{
    for (const Diode_model *diode : {&rectifier_1a, &rectifier_6a})
        if (load_amperes <= diode->rated_amperes)
            return diode;
    return nullptr;
}

Steady_state_result steady_state(const Circuit &circuit, double start_volts)
{
    const Conducting_path path(circuit);
    const double crest = circuit.source_crest_volts;
    const double tolerance = 1e-9 * crest;
    // F(v) = (the next crest's voltage) - v, zero at the steady state; it
    // falls as v rises, so the secant's steps are kept inside a bracket too.
    double low = -crest, high = crest;
    double v0 = std::clamp(start_volts, low, high);
    Half_period h0 = integrate(circuit, path, v0);
    double f0 = h0.end_volts - v0;
    double v1 = std::clamp(h0.end_volts, low, high);
    for (int iteration = 0; iteration < 60; ++iteration) {
        (f0 > 0 ? low : high) = v0;
        if (std::abs(f0) <= tolerance)
            return {h0.figures.min_volts > 0, h0.figures};
        if (!(v1 > low && v1 < high) || v1 == v0)
            v1 = 0.5 * (low + high);
        const Half_period h1 = integrate(circuit, path, v1);
        const double f1 = h1.end_volts - v1;
        double next = f1 != f0 ? v1 - f1 * (v1 - v0) / (f1 - f0) : h1.end_volts;
        v0 = v1, h0 = h1, f0 = f1;
        v1 = next;
    }
    return {false, h0.figures};
}

double switch_on_surge_amperes(const Circuit &circuit)
{
    const Conducting_path path(circuit);
    return path.amperes(path.junction(0, 1, circuit.source_crest_volts, 0));
}

} // namespace supply
