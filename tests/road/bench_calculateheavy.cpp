// Time of one detailed road calculation (fifteen points per layer) of a four-layer structure under the standard
// twin axle, through the real elastic kernel; the quick calculation is timed beside it for comparison.
#include "jumelage.h"
#include "kernelcalls.h"
#include "mechkernellibrary.h"
#include "quietstdout.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

MechKernelLibrary *kernel()
{
    static std::unique_ptr<MechKernelLibrary> library;
    if (!library) {
        // The binding writes its load trace in the working directory.
        static QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        library.reset(new MechKernelLibrary(QStringLiteral(ELASTCORE_PATH)));
    }
    return library.get();
}

// Bituminous wearing and base courses on a treated subbase over the platform, under the standard twin axle.
std::unique_ptr<StdRoadProject> fourLayerProject()
{
    std::unique_ptr<StdRoadProject> p(new StdRoadProject);
    p->setMechKernelLibrary(kernel());
    p->addNewStructure();
    Structure *s = p->getStruct(0);
    s->addLayer(0.06, 5400, 0.35, 0, QString(), 0, QStringLiteral("BBSG"), QStringLiteral("bitum"), 15, 10, 1, 1);
    s->addLayer(0.10, 9300, 0.35, 0, QString(), 0, QStringLiteral("GB3"), QStringLiteral("bitum"), 15, 10, 1, 1);
    s->addLayer(0.25, 23000, 0.25, 0, QString(), 0, QStringLiteral("GC"), QStringLiteral("trait"), 15, 10, 2, 2);
    s->addLayer(0.0, 120, 0.35, 0, QString(), 0, QStringLiteral("PF3"), QStringLiteral("gntSo"), 15, 10, 1, 3);
    p->addNewJumelage(); // the standard twin axle
    return p;
}

void calculateHeavy(benchmark::State &state)
{
    QuietStdout quiet;
    std::unique_ptr<StdRoadProject> p = fourLayerProject();
    const KernelCalls calls;
    for (auto _ : state)
        benchmark::DoNotOptimize(p->calculateHeavy(0, 0));
    calls.report(state);
}
BENCHMARK(calculateHeavy)->Unit(benchmark::kMillisecond);

void calculateFast(benchmark::State &state)
{
    QuietStdout quiet;
    std::unique_ptr<StdRoadProject> p = fourLayerProject();
    const KernelCalls calls;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p->calculateFast(0, 0));
        state.PauseTiming();
        p->clearStdRoadResultsList();
        state.ResumeTiming();
    }
    calls.report(state);
}
BENCHMARK(calculateFast)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    {
        QuietStdout quiet;
        kernel();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
