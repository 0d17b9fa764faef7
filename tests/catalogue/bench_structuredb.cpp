// Time of building the whole catalogue (1296 structures with their layers from the materials library), which runs
// while the session is constructed, before the first window shows.
#include "materialdb.h"
#include "structuredb.h"

#include <benchmark/benchmark.h>

namespace {

void fillCatalogue(benchmark::State &state)
{
    MaterialDB library;
    for (auto _ : state) {
        StructureDB store;
        store.setMaterialDB(&library);
        store.initStructDB();
        benchmark::DoNotOptimize(store.getStruct(1, 27, 7, 2));
    }
}
BENCHMARK(fillCatalogue)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
