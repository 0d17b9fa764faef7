// calculateDamWNB on the default equivalent-temperature project over 200 summer profiles: 600 kernel runs for the
// profiles, 426 for the two damage curves, and a few more to locate the equivalent temperatures between degrees.
#include "kernelcalls.h"
#include "materialdb.h"
#include "mechkernellibrary.h"
#include "projetteq.h"
#include "quietstdout.h"
#include "thetadata.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

static void BM_calculateDamWNB(benchmark::State &state)
{
    MechKernelLibrary kernel(QStringLiteral(ELASTCORE_PATH));
    MaterialDB db;
    ProjetTEq project(nullptr, &db, &kernel);
    QuietStdout quiet;
    project.getThetaData()->loadThetaDataFF(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/summer-200.txt")));
    project.getThetaData()->prepareDamagePlans(project.getStructure());
    const KernelCalls calls;
    for (auto _ : state) {
        project.calculateDamWNB();
        benchmark::DoNotOptimize(project.getTEqDomm(0));
    }
    state.counters["profiles"] = project.getThetaData()->getNbProfiles();
    state.counters["kernel_runs"] = static_cast<double>(project.kernelCalls()) / state.iterations();
    calls.report(state);
}
// Time is the wall time; CPU that of every thread of the process.
BENCHMARK(BM_calculateDamWNB)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
