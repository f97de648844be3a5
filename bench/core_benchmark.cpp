// SPDX-License-Identifier: MIT
// One press of "Calcola" as the core makes it, from the field texts to the
// result texts and the segments. Built twice: core_benchmark with the
// reproducible log, atan, sin and pow the program uses, and
// core_benchmark_platform_math with the platform's own; bench/core_benchmark.sh
// runs both and prints the ratio of their medians.
#include "press_calcola.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

void press(benchmark::State &state)
{
    const long before = allocations;
    for (auto _ : state) {
        Calcola_outcome outcome = press_calcola({{"12", "1", "10"}, true, ","});
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["allocations_per_press"] =
        benchmark::Counter(double(allocations - before) / double(state.iterations()));
}
BENCHMARK(press);

} // namespace

// Counts heap allocations per press. The replacements pair new with malloc
// and delete with free by design.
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
