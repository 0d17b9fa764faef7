// Cost of one rating (base thickness search and derived single wheel), which the generator repeats 84 times per
// gear: a twin gear and a triple-dual-tandem gear, on the strongest and the weakest subgrade.
#include "acrcalculator.h"
#include "directkernel.h"

#include <benchmark/benchmark.h>

namespace {
MainGear twin()
{
    MainGear g;
    g.wheels = {{0.0, -0.4318}, {0.0, 0.4318}};
    g.share = 0.475;
    g.pressure = 1.41;
    return g;
}

MainGear tripleDualTandem()
{
    MainGear g;
    for (double x : {0.0, 1.463, 2.926})
        for (double y : {-0.6985, 0.6985})
            g.wheels.push_back({x, y});
    g.share = 0.475;
    g.pressure = 1.50;
    return g;
}
} // namespace

static void BM_rate(benchmark::State &state)
{
    const bool heavy = state.range(0) != 0;
    const int subgradeClass = static_cast<int>(state.range(1));
    const MainGear gear = heavy ? tripleDualTandem() : twin();
    const double mass = heavy ? 352400.0 : 79300.0;
    const AcrCalculator calculator(directKernel());
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.rate(gear, mass, subgradeClass).acr);
}
BENCHMARK(BM_rate)
    ->ArgNames({"sixWheels", "class"})
    ->Args({0, 0})
    ->Args({0, 3})
    ->Args({1, 0})
    ->Args({1, 3})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
