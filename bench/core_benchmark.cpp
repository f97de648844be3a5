// SPDX-License-Identifier: MIT
// The core work of one press of "Calcola" (calculation, texts, axes and
// diagram), and beside it a baseline that only makes the transcendental calls
// that work cannot avoid: the same sin, pow, sqrt, atan and log calls on the
// same arguments, to the reproducible functions the core uses. Their ratio is
// the core's own overhead; a third line times the platform's own functions,
// for what reproducibility costs.
#include "filter.h"
#include "reproducible_math.h"
#include "waveform_diagram.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

const Filter_inputs worked_example{12, 1, 10, Mains_frequency::hz_50};

void one_press(benchmark::State &state)
{
    const long before = allocations;
    for (auto _ : state) {
        Filter_result result = compute_filter(worked_example, ",");
        auto axes = axis_segments();
        auto segments = waveform_segments(result.load_resistance, result.capacitance,
                                                worked_example.dc_voltage, worked_example.frequency);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(axes);
        benchmark::DoNotOptimize(segments.data());
    }
    state.counters["allocations_per_press"] =
        benchmark::Counter(double(allocations - before) / double(state.iterations()));
}
BENCHMARK(one_press);

// The same calls to the reproducible functions, or to the platform's.
template <bool reproducible_calls> void transcendental_baseline(benchmark::State &state)
{
    const auto sin = [](double x) { return reproducible_calls ? reproducible::sin(x) : std::sin(x); };
    const auto pow = [](double x, double y) { return reproducible_calls ? reproducible::pow(x, y) : std::pow(x, y); };
    const auto atan = [](double x) { return reproducible_calls ? reproducible::atan(x) : std::atan(x); };
    const auto log = [](double x) { return reproducible_calls ? reproducible::log(x) : std::log(x); };
    const Filter_result result = compute_filter(worked_example, ",");
    const double time_constant = result.load_resistance * result.capacitance;
    const double k = result.ripple_factor;
    const double angle_step = 3.1416 / 200;
    const double dt = 0.005 / 102;
    const int discharge_steps = 173;  // red segments of the worked example
    for (auto _ : state) {
        double sum = atan(k / std::sqrt(-k * k + 1)) + log(k);
        for (const int steps : {202, 201}) {
            double angle = 0;
            for (int i = 0; i < steps; ++i) {
                angle += angle_step;
                benchmark::DoNotOptimize(angle);
                sum += sin(angle);
            }
        }
        double t = 0;
        for (int i = 0; i < discharge_steps; ++i) {
            t += dt;
            benchmark::DoNotOptimize(t);
            sum += pow(2.718282, -t / time_constant);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(transcendental_baseline<true>)->Name("transcendental_baseline");
BENCHMARK(transcendental_baseline<false>)->Name("platform_transcendentals");

} // namespace

// Counts heap allocations, to show the diagram reserves its list once. The
// replacements pair new with malloc and delete with free by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void *operator new(std::size_t size)
{
    ++allocations;
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void *memory) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

BENCHMARK_MAIN();
