// Cost of the aircraft catalogue: reading the files (with one rating lookup per aircraft), as for a catalogue on disk
// and the first session of a run, and the catalogue every later session of the run builds from what was read.
#include "aviondb.h"
#include "tableacr.h"

#include <benchmark/benchmark.h>

static void BM_readCatalogue(benchmark::State &state)
{
    for (auto _ : state) {
        AvionDB db;
        db.lireFichierAvions(QStringLiteral(CATALOGUE_PATH), QStringLiteral(ACR_PATH));
        db.ajouterRseR();
        benchmark::DoNotOptimize(db.getNbMarques());
    }
}
BENCHMARK(BM_readCatalogue)->Unit(benchmark::kMillisecond);

static void BM_sessionCatalogue(benchmark::State &state)
{
    for (auto _ : state) {
        AvionDB db;
        db.lireFichierAvions(AvionDB::CATALOGUE_RESOURCE);
        db.ajouterRseR();
        benchmark::DoNotOptimize(db.getNbMarques());
    }
}
BENCHMARK(BM_sessionCatalogue)->Unit(benchmark::kMillisecond);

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
