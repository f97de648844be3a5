// SPDX-License-Identifier: MIT
#include "rectifier_circuit.h"

#include "reproducible_math.h"
#include "root_finder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace supply {

namespace {

// kT/q at 27 °C, the temperature SPICE takes its models at.
constexpr double thermal_volts = 1.380649e-23 * 300.15 / 1.602176634e-19;
constexpr double pi = 3.141592653589793;

// The shooting has found the steady state when Newton's step, the distance
// still to go to first order, is below this share of the source's crest;
// the figures are then moved along that step by their derivatives, and what
// remains is of the order of its square: about 1e-9 of the crest.
constexpr double settled_share = 3e-5;

// |cos| at each of `steps` steps from one crest of the source to the next,
// and at the crest before them.
std::vector<double> source_shape(int steps)
{
    std::vector<double> shape(steps + 1);
    for (int j = 0; j <= steps; ++j)
        shape[j] = std::abs(reproducible::sin((0.5 * steps - j) * (pi / steps)));
    return shape;
}

const std::vector<double> &usual_shape()
{
    static const std::vector<double> shape = source_shape(steps_per_half_period);
    return shape;
}

// What a quantity of the half period depends on: the capacitor's voltage at
// the start, and the circuit's open-circuit crest, the resistance of the
// conducting path (the winding's and the diodes') and the capacitance.
enum Unknown { start, crest, ohms, farads, unknown_count };

// A quantity and its derivatives with respect to each unknown: the half
// period is differentiated as it is integrated.
struct Tracked {
    double value = 0;
    std::array<double, unknown_count> d{};

    // this += s y
    void add(double s, const Tracked &y)
    {
        value += s * y.value;
        for (int n = 0; n < unknown_count; ++n)
            d[n] += s * y.d[n];
    }
    // this += x^2
    void add_square(const Tracked &x)
    {
        value += x.value * x.value;
        for (int n = 0; n < unknown_count; ++n)
            d[n] += 2 * x.value * x.d[n];
    }
    void scale(double s)
    {
        value *= s;
        for (double &slope : d)
            slope *= s;
    }
};

Tracked operator-(Tracked x, const Tracked &y)
{
    x.add(-1, y);
    return x;
}
Tracked operator/(const Tracked &x, const Tracked &y)
{
    Tracked quotient{x.value / y.value, {}};
    for (int n = 0; n < unknown_count; ++n)
        quotient.d[n] = (x.d[n] - quotient.value * y.d[n]) / y.value;
    return quotient;
}
Tracked square_root(const Tracked &x)
{
    Tracked root{std::sqrt(x.value), {}};
    if (root.value > 0)
        for (int n = 0; n < unknown_count; ++n)
            root.d[n] = x.d[n] / (2 * root.value);
    return root;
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

    // The junction's volts, its current and the current's derivative.
    struct Operating_point {
        double volts = 0;
        double amperes = 0;
        double slope = 0;  // di/du
    };

    // Where a i + k (u + R i) = c, for a, k >= 0 and c > 0, with u >= 0. The
    // left side rises and curves upwards with u: Newton's steps from above
    // the root stay above it, a step from below lands above it, and a step is
    // limited to 2 V, as SPICE limits a junction's, so that the exponential
    // stays in range. As the left side's curvature over its slope is at most
    // 1 / V, a step below V / 10^4 leaves the root within V / 10^8, and the
    // current, moved along its slope, within 1e-8 of itself. From a `guess`
    // extrapolated from the steps before, that takes two exponentials on most
    // steps, three on some; without one, the search starts from the lower of
    // two bounds on the root (u <= c / k, and a i <= c), above it, and steps
    // down.
    Operating_point junction(double a, double k, double c, double guess) const
    {
        const double through_path = a + k * ohms;
        const double high = c / k;
        const double start =
            guess > 0 && guess < high
                ? guess
                : std::min(high, junction_volts * reproducible::quick_log(1 + c / (through_path * saturation_amperes)));
        Operating_point point;
        const Root root = find_root({.name = "the diodes' junction", .low = 0, .high = high, .low_value = c,
                                     .tolerance = 1e-4 * junction_volts, .most_step = 2 * junction_volts},
                                    start, [&](double u) {
                                        const double exponential = reproducible::quick_exp(u / junction_volts);
                                        point = {u, saturation_amperes * (exponential - 1),
                                                 saturation_amperes * exponential / junction_volts};
                                        // Falling as u rises, for the finder.
                                        return Root_point{c - through_path * point.amperes - k * u,
                                                          -(through_path * point.slope + k)};
                                    });
        point.amperes += point.slope * root.step;
        point.volts += root.step;
        return point;
    }
};

struct Half_period {
    Tracked change;  // of the capacitor's voltage, from this crest to the next
    Period_figures<Tracked> figures;
    Power_balance power;
};

// From one crest of the source to the next, starting with the capacitor at
// `start_volts`: second-order backward differences (a first-order step to
// begin), the diodes' current solved at each step, every quantity carried
// with its derivatives. The capacitor's voltage is carried as its change
// since the start, so that the change over the half period, which the
// shooting drives to zero, keeps its precision however small it is behind
// however large a capacitance: it and its derivative with respect to the
// start (less one) are never the difference of two nearly equal voltages.
Half_period integrate(const Circuit &circuit, const Conducting_path &path, double start_volts,
                      const std::vector<double> &shape)
{
    const int steps = static_cast<int>(shape.size()) - 1;
    const double step_seconds = 1 / (2 * circuit.hertz * steps);
    const bool resistor = circuit.load == Load::resistor;
    const double per_ohm = resistor ? 1 / circuit.load_ohms : 0;
    Tracked v0{start_volts, {}};
    v0.d[start] = 1;

    // The capacitor's law, k v = b - sink + a i, with a = beta h / C, b the
    // voltages before, and the load in k = 1 + a / R (a resistor) or in
    // sink = a I (a regulator's current); beta is 1 on the first step, 2/3
    // on the others. For the change w = v - v0, k w = b_w - pull + a i, with
    // pull = sink + (k - 1) v0, as the weights in b add up to one. The law
    // depends on the capacitance, and pull on the start too: their slopes
    // per farad are kept apart, the rest being zero.
    struct Step_law {
        double a, k, per_k, a_per_k;
        double a_slope, k_slope, per_k_slope, a_per_k_slope;  // per farad
        Tracked pull_per_k;
    };
    const auto step_law = [&](double beta) {
        Step_law law;
        law.a = beta * step_seconds / circuit.farads;
        law.a_slope = -law.a / circuit.farads;
        law.k = 1 + per_ohm * law.a;
        law.k_slope = per_ohm * law.a_slope;
        law.per_k = 1 / law.k;
        law.per_k_slope = -law.k_slope * law.per_k * law.per_k;
        law.a_per_k = law.a * law.per_k;
        law.a_per_k_slope = law.a_slope * law.per_k + law.a * law.per_k_slope;
        const double sink = resistor ? 0 : circuit.load_amperes * law.a;
        const double sink_slope = resistor ? 0 : circuit.load_amperes * law.a_slope;
        law.pull_per_k.value = (sink + per_ohm * law.a * start_volts) * law.per_k;
        law.pull_per_k.d[start] = per_ohm * law.a * law.per_k;
        law.pull_per_k.d[farads] = (sink_slope + per_ohm * law.a_slope * start_volts) * law.per_k +
                                   (sink + per_ohm * law.a * start_volts) * law.per_k_slope;
        return law;
    };
    const Step_law first_law = step_law(1), later_law = step_law(2.0 / 3.0);

    Tracked w, w_before;
    // The junction's volts on the last three steps, while the diodes
    // conducted, from which the next step's is guessed.
    std::array<double, 3> u_before{};
    // Of the change, for the voltages; the start's change, none, counts
    // among them.
    Period_figures<Tracked> f;
    Power_balance power;  // sums, as the figures
    for (int j = 1; j <= steps; ++j) {
        const bool first = j == 1;
        const Step_law &law = first ? first_law : later_law;
        // With the diodes off: w = (b - pull) / k, b = w (first), or
        // (4 w - w_before) / 3.
        const double b = first ? w.value : (4 * w.value - w_before.value) / 3;
        for (int n = 0; n < unknown_count; ++n) {
            const double b_slope = first ? w.d[n] : (4 * w.d[n] - w_before.d[n]) / 3;
            w_before.d[n] = w.d[n];
            w.d[n] = b_slope * law.per_k - law.pull_per_k.d[n];
        }
        w.d[farads] += b * law.per_k_slope;
        w_before.value = w.value;
        w.value = b * law.per_k - law.pull_per_k.value;
        const double source = circuit.source_crest_volts * shape[j];
        const double off_volts = start_volts + w.value;
        Tracked i;
        if (source > off_volts) {
            // v = source - u - R i and k v = k off + a i: the junction solves
            // a i + k (u + R i) = c, c = k (source - off), and its
            // derivatives follow from that equation's:
            // di = i' (dc - (da + dk R + k dR) i - dk u) / (k + (a + k R) i'),
            // dc = dk (source - off) + k (dsource - doff).
            const double a = law.a, k = law.k, r = path.ohms;
            const auto [u1, u2, u3] = u_before;
            const double guess = u3 > 0 ? 3 * u1 - 3 * u2 + u3 : u2 > 0 ? 2 * u1 - u2 : -1;
            const Conducting_path::Operating_point point = path.junction(a, k, k * (source - off_volts), guess);
            const double u = point.volts;
            u_before = {u, u1, u2};
            const double per_along = point.slope / ((a + k * r) * point.slope + k);
            i.value = point.amperes;
            for (int n = 0; n < unknown_count; ++n)
                i.d[n] = -per_along * k * (v0.d[n] + w.d[n]);
            i.d[crest] += per_along * k * shape[j];
            i.d[ohms] -= per_along * k * point.amperes;
            i.d[farads] += per_along * (law.k_slope * (source - off_volts - u) -
                                        (law.a_slope + law.k_slope * r) * point.amperes);
            // w = off + a i / k
            for (int n = 0; n < unknown_count; ++n)
                w.d[n] += law.a_per_k * i.d[n];
            w.d[farads] += law.a_per_k_slope * i.value;
            w.value += law.a_per_k * i.value;
            power.source_watts += source * point.amperes;
            power.path_watts += (u + r * point.amperes) * point.amperes;
        } else {
            u_before = {};
        }
        if (w.value > f.max_volts.value)
            f.max_volts = w;
        if (w.value < f.min_volts.value)
            f.min_volts = w;
        // Sums for now: the means and RMS values follow. The capacitor
        // carries the diodes' current less the load's.
        f.mean_volts.add(1, w);
        const double load = resistor ? per_ohm * (start_volts + w.value) : circuit.load_amperes;
        power.load_watts += (start_volts + w.value) * load;
        const double capacitor = i.value - load;
        f.capacitor_rms_amperes.value += capacitor * capacitor;
        for (int n = 0; n < unknown_count; ++n)
            f.capacitor_rms_amperes.d[n] += 2 * capacitor * (i.d[n] - per_ohm * (v0.d[n] + w.d[n]));
        if (i.value > 0) {
            if (i.value > f.diode_peak_amperes.value)
                f.diode_peak_amperes = i;
            f.diode_mean_amperes.add(1, i);
            f.secondary_rms_amperes.add_square(i);
        }
    }
    const double per_step = 1.0 / steps;
    for (Tracked *volts : {&f.max_volts, &f.min_volts})
        volts->add(1, v0);
    f.mean_volts.scale(per_step);
    f.mean_volts.add(1, v0);
    if (resistor) {
        f.load_mean_amperes = f.mean_volts;
        f.load_mean_amperes.scale(1 / circuit.load_ohms);
    } else {
        f.load_mean_amperes.value = circuit.load_amperes;
    }
    f.diode_mean_amperes.scale(0.5 * per_step);
    f.secondary_rms_amperes.scale(per_step);
    f.secondary_rms_amperes = square_root(f.secondary_rms_amperes);
    f.capacitor_rms_amperes.scale(per_step);
    f.capacitor_rms_amperes = square_root(f.capacitor_rms_amperes);
    f.ripple_percent = (f.max_volts - f.min_volts) / f.max_volts;
    f.ripple_percent.scale(100);
    f.crest_volts = v0;
    for (double *watts : {&power.source_watts, &power.path_watts, &power.load_watts})
        *watts *= per_step;
    return {w, f, power};
}

// The first pulse of current into the capacitor, empty at the source's
// crest: the same steps as a half period's, without the derivatives, to
// where the current first stops. Its squares' sum, and its last step.
struct First_pulse {
    double square_sum = 0;
    int last_step = 0;
};
First_pulse first_pulse(const Circuit &circuit, const Conducting_path &path, const std::vector<double> &shape)
{
    const int steps = static_cast<int>(shape.size()) - 1;
    const double step_seconds = 1 / (2 * circuit.hertz * steps);
    const double per_ohm = circuit.load == Load::resistor ? 1 / circuit.load_ohms : 0;
    First_pulse pulse;
    double v = 0, v_before = 0;
    std::array<double, 3> u_before{};
    for (int j = 1; j <= steps; ++j) {
        const double a = (j == 1 ? 1 : 2.0 / 3.0) * step_seconds / circuit.farads;
        const double k = 1 + per_ohm * a;
        const double sink = circuit.load == Load::regulator ? circuit.load_amperes * a : 0;
        const double off = ((j == 1 ? v : (4 * v - v_before) / 3) - sink) / k;
        v_before = v;
        const double source = circuit.source_crest_volts * shape[j];
        if (!(source > off)) {
            if (pulse.last_step > 0)
                break;
            v = off;
            continue;
        }
        const auto [u1, u2, u3] = u_before;
        const double guess = u3 > 0 ? 3 * u1 - 3 * u2 + u3 : u2 > 0 ? 2 * u1 - u2 : -1;
        const Conducting_path::Operating_point point = path.junction(a, k, k * (source - off), guess);
        u_before = {point.volts, u1, u2};
        v = off + a * point.amperes / k;
        pulse.square_sum += point.amperes * point.amperes;
        pulse.last_step = j;
    }
    return pulse;
}

// The figures of a half period that began `distance` short of the steady
// state, moved there to first order; and their slopes in the steady state,
// whose start moves with the circuit as well.
Steady_state_result settled(const Half_period &half, double distance)
{
    // The steady state's start moves with an unknown by the change's slope
    // over one less the map's.
    const double lost = -half.change.d[start];
    Steady_state_result result;
    const auto settle = [&](const Tracked &figure, double &value, Slopes &slopes) {
        value = figure.value + figure.d[start] * distance;
        const auto along = [&](Unknown unknown) {
            return figure.d[unknown] + figure.d[start] * half.change.d[unknown] / lost;
        };
        slopes = {along(crest), along(ohms), along(farads)};
    };
    const Period_figures<Tracked> &f = half.figures;
    Steady_state &s = result.state;
    Period_figures<Slopes> &d = result.slopes;
    settle(f.max_volts, s.max_volts, d.max_volts);
    settle(f.min_volts, s.min_volts, d.min_volts);
    settle(f.mean_volts, s.mean_volts, d.mean_volts);
    settle(f.ripple_percent, s.ripple_percent, d.ripple_percent);
    settle(f.diode_peak_amperes, s.diode_peak_amperes, d.diode_peak_amperes);
    settle(f.diode_mean_amperes, s.diode_mean_amperes, d.diode_mean_amperes);
    settle(f.capacitor_rms_amperes, s.capacitor_rms_amperes, d.capacitor_rms_amperes);
    settle(f.secondary_rms_amperes, s.secondary_rms_amperes, d.secondary_rms_amperes);
    settle(f.load_mean_amperes, s.load_mean_amperes, d.load_mean_amperes);
    settle(f.crest_volts, s.crest_volts, d.crest_volts);
    result.power = half.power;
    return result;
}

void require_within_model(const Circuit &circuit, int steps, const char *function)
{
    if (!circuit.within_model() || !(steps >= 2 && steps <= 100000))
        throw std::invalid_argument(std::string(function) + ": a circuit outside the model");
}

// For what happens with the capacitor held at zero, whatever it is.
void require_within_model_but_capacitor(Circuit circuit, const char *function)
{
    circuit.farads = 1;
    require_within_model(circuit, steps_per_half_period, function);
}

} // namespace

bool Circuit::within_model() const
{
    const auto finite_from = [](double value, double lowest) { return value >= lowest && std::isfinite(value); };
    const auto finite_above = [](double value, double lowest) { return value > lowest && std::isfinite(value); };
    return finite_from(source_crest_volts, 0) && finite_above(hertz, 0) && finite_from(winding_ohms, 0) &&
           finite_above(farads, 0) && (load == Load::resistor ? load_ohms > 0 : finite_from(load_amperes, 0)) &&
           finite_above(diode.saturation_amperes, 0) && finite_above(diode.emission_coefficient, 0) &&
           finite_from(diode.series_ohms, 0);
}

const Diode_model *diode_for(double load_amperes)
{
    for (const Diode_model *diode : {&rectifier_1a, &rectifier_6a})
        if (load_amperes <= diode->rated_amperes)
            return diode;
    return nullptr;
}

Steady_state_result steady_state(const Circuit &circuit, double start_volts, int steps)
{
    require_within_model(circuit, steps, "steady_state");
    const std::vector<double> other_shape = steps == steps_per_half_period ? std::vector<double>() : source_shape(steps);
    const std::vector<double> &shape = other_shape.empty() ? usual_shape() : other_shape;
    const Conducting_path path(circuit);
    const double crest = circuit.source_crest_volts;
    // F(v) = (the next crest's voltage) - v is zero at the steady state and
    // falls as v rises: its sign keeps the root between two ends. No half
    // period ends above the source's crest; none ends below where it began
    // less what a regulator draws in it, and from below the source's lowest
    // the diodes charge it all along.
    const double drawn = circuit.load == Load::regulator ? circuit.load_amperes / (2 * circuit.hertz * circuit.farads) : 0;
    const double low = -crest - drawn, high = crest;
    Half_period half;
    const Root root = find_root({.name = "the steady state", .low = low, .high = high, .tolerance = settled_share * crest},
                                std::isfinite(start_volts) ? std::clamp(start_volts, low, high) : high,
                                [&](double v) {
                                    half = integrate(circuit, path, v, shape);
                                    return Root_point{half.change.value, half.change.d[start]};
                                });
    return settled(half, root.step);
}

double next_crest_volts(const Circuit &circuit, double start_volts, int steps)
{
    require_within_model(circuit, steps, "next_crest_volts");
    if (!std::isfinite(start_volts))
        throw std::invalid_argument("next_crest_volts: a start outside the model");
    const Conducting_path path(circuit);
    if (steps == steps_per_half_period)
        return start_volts + integrate(circuit, path, start_volts, usual_shape()).change.value;
    return start_volts + integrate(circuit, path, start_volts, source_shape(steps)).change.value;
}

Switch_on_pulse switch_on_pulse(const Circuit &circuit, int steps)
{
    require_within_model(circuit, steps, "switch_on_pulse");
    const Conducting_path path(circuit);
    Switch_on_pulse pulse;
    pulse.peak_amperes = path.junction(0, 1, circuit.source_crest_volts, 0).amperes;
    // A pulse shorter than `fewest_steps` steps, behind a stiff source, is
    // integrated again with steps short enough, up to 64 times shorter.
    constexpr int fewest_steps = 64, most_refinement = 64;
    for (int refinement = 1;;) {
        const int taken = steps * refinement;
        const First_pulse first =
            first_pulse(circuit, path, taken == steps_per_half_period ? usual_shape() : source_shape(taken));
        const double step_seconds = 1 / (2 * circuit.hertz * taken);
        // The steps' currents squared, each for its step, and half the
        // peak's for the step that rises to it.
        pulse.i2t = (first.square_sum + 0.5 * pulse.peak_amperes * pulse.peak_amperes) * step_seconds;
        pulse.seconds = first.last_step * step_seconds;
        if (first.last_step == 0 || first.last_step >= fewest_steps || refinement == most_refinement ||
            taken * 2 > 100000)
            return pulse;
        // Straight to steps short enough, as far as the pulse's length says.
        const int spanned = first.last_step;
        for (int more = 1; spanned * more < fewest_steps && refinement < most_refinement; more *= 2)
            refinement *= 2;
    }
}

Short_circuit short_circuit(const Circuit &circuit)
{
    require_within_model_but_capacitor(circuit, "short_circuit");
    const Conducting_path path(circuit);
    const std::vector<double> &shape = usual_shape();
    const int steps = steps_per_half_period;
    double sum = 0, square_sum = 0, u = 0;
    for (int j = 1; j <= steps; ++j) {
        const double source = circuit.source_crest_volts * shape[j];
        if (source <= 0)
            continue;
        const Conducting_path::Operating_point point = path.junction(0, 1, source, u);
        u = point.volts;
        sum += point.amperes;
        square_sum += point.amperes * point.amperes;
    }
    return {sum / steps, std::sqrt(square_sum / steps)};
}

} // namespace supply
