// Start-up cost of the aircraft catalogue: the session reads it (with one rating lookup per aircraft) in its
// constructor, before the main window shows.
#include "aviondb.h"
#include "tableacr.h"

#include <benchmark/benchmark.h>

static void BM_readCatalogue(benchmark::State &state)
{
    for (auto _ : state) {
        AvionDB db;
        db.lireFichierAvions(AvionDB::CATALOGUE_RESOURCE);
        db.ajouterRseR();
        benchmark::DoNotOptimize(db.getNbMarques());
    }
}
BENCHMARK(BM_readCatalogue)->Unit(benchmark::kMillisecond);

static void BM_readOneRatingBlock(benchmark::State &state)
{
    AvionDB registersResources;
    for (auto _ : state) {
        TableAcr table;
        table.readAcrTable(AvionDB::ACR_RESOURCE, "Mc Donnel Douglas", "MD-80", "83", "");
        benchmark::DoNotOptimize(table.getMasses().size());
    }
}
BENCHMARK(BM_readOneRatingBlock)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
