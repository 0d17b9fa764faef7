// Time of the frost calculation's default kernel run: the default structure split 1 m under the platform, 2000 nodes,
// 60 days in steps of 360 s stored every hour, under the standard cooling law.
#include "frostcore.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// The input is positional: 21 fixed slots, then blocks whose lengths come from their own counts,
// so the order of the inserts below matters.
struct DefaultRun
{
    // One row per layer from the top: thickness, density, water content, unfrozen and frozen
    // conductivity. The thicknesses add up to 40.34 m, the surface height used below.
    std::vector<double> table{0.08, 2350, 1.0, 2.0,  2.1,  0.13, 2350, 1.0,  1.9,  1.9,  0.13, 2200, 4.0,
                              1.8,  2.0,  1.0, 1300, 32.0, 1.1,  1.8,  39.0, 1300, 32.0, 1.1,  1.8};
    std::vector<double> input;

    DefaultRun()
    {
        input.assign(21, 0.0);
        input[0] = 60.0;
        input[1] = 1.0 / 24.0;
        input[2] = 2000;
        input[3] = 0.005;
        input[4] = 360.0;
        input[10] = 1;
        // Must equal the number of output heights appended next.
        input[20] = 4;
        // Layer tops above the base: 39 + 1 = 40, then 0.13, 0.13 and 0.08 more.
        const double heights[] = {40.0, 40.13, 40.26, 40.34};
        input.insert(input.end(), heights, heights + 4);
        // Count, heights, then temperatures.
        const double profile[] = {3, 0.0, 30.0, 40.34, 14.0, 14.0, 1.0};
        input.insert(input.end(), profile, profile + 7);
        // Code 2 selects the hyperbola: slope per second, origin, asymptote.
        const double surface[] = {2, -0.0002313888888888889, 1.0, -5.0};
        input.insert(input.end(), surface, surface + 4);
        // Code 1 selects a series: two times, then their two values.
        const double base[] = {1, 2, 0.0, 60.0, 14.0, 14.0};
        input.insert(input.end(), base, base + 6);
        const double days[] = {6, 0, 12, 24, 36, 48, 60};
        input.insert(input.end(), days, days + 7);
    }
};

void defaultRun(benchmark::State &state)
{
    const DefaultRun run;
    // Output size: six profiles take 6 x 2 x 2000 = 24000 values; 1441 stored steps, even with 100
    // fronts, 1441 x 109 = 157069.
    std::vector<double> data(400000);
    std::vector<double> echo(21 + 11 * 5);
    for (auto _ : state) {
        // The kernel writes its output over the input, so each iteration restores it; this copy is
        // timed too.
        std::copy(run.input.begin(), run.input.end(), data.begin());
        std::vector<double> table = run.table;
        int layers = 5;
        int platform = 3;
        int written = 0;
        int error = 0;
        NOYAUGEL5(table.data(), data.data(), echo.data(), &layers, &platform, &written, &error);
        benchmark::DoNotOptimize(data.data());
        if (error != 0) {
            state.SkipWithError("the kernel failed");
        }
    }
}

} // namespace

BENCHMARK(defaultRun)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
