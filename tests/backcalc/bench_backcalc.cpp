// Speed of the grid search: kernel calls per second, and the time of a 1 000-combination grid.
#include "kernelcalls.h"
#include "mechkernellibrary.h"
#include "projetrc.h"
#include "structurerc.h"

#include <benchmark/benchmark.h>

namespace {
MechKernelLibrary &kernel()
{
    static MechKernelLibrary library{QStringLiteral(ELASTCORE_PATH)};
    return library;
}

// Three layers of 10 candidates each: 1 000 combinations on the 7-sensor basin.
void grid1000(benchmark::State &state)
{
    ProjetRC project(nullptr, &kernel());
    StructureRC *s = project.getStructureRC();
    s->clearRCStructure();
    s->insertLayer(0, 0.10, 2000, 0.35, 0, 500, 9);
    s->insertLayer(1, 0.30, 100, 0.35, 0, 50, 9);
    s->insertLayer(2, 1.0, 30, 0.35, 0, 10, 9);
    const KernelCalls calls;
    for (auto _ : state) {
        project.calculateGrid(false);
        benchmark::DoNotOptimize(project.getGridLength());
    }
    state.counters["kernel calls/s"] =
        benchmark::Counter(double(state.iterations()) * 1000.0, benchmark::Counter::kIsRate);
    calls.report(state);
}

void oneBasin(benchmark::State &state)
{
    ProjetRC project(nullptr, &kernel());
    const QList<double> offsets{0.0, 0.2, 0.3, 0.45, 0.6, 0.9, 1.2};
    const KernelCalls calls;
    for (auto _ : state)
        benchmark::DoNotOptimize(project.computeBasin(project.getStructureRC(), offsets, 0.15, 1.0));
    state.counters["kernel calls/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    calls.report(state);
}
} // namespace

BENCHMARK(grid1000)->Unit(benchmark::kMillisecond);
BENCHMARK(oneBasin)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
