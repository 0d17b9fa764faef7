// Time of the frost module's two long calculations: the default frost run (the default structure, 60 days, 2000
// nodes, through the binding and the result recovery) and the automatic thickness e on a road structure.
#include "frostkernellibrary.h"
#include "frostproject.h"
#include "kernelcalls.h"
#include "materialdb.h"
#include "mechkernellibrary.h"
#include "structure.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The calculations trace every step on standard output: silenced while they are timed.
class Silence
{
public:
    // Works on the file descriptor, so output written by the kernel libraries is silenced too.
    // Flushing first sends text already buffered to the real output rather than to /dev/null.
    Silence() : m_saved(dup(STDOUT_FILENO))
    {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    // The flush must come before dup2(): trace text still in the buffer would otherwise appear on
    // the restored output.
    ~Silence()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }

private:
    int m_saved;
};

void defaultFrostRun(benchmark::State &state)
{
    // Declared first so that it is destroyed last, after the project and the kernel.
    Silence silence;
    MaterialDB materialDB;
    FrostKernelLibrary kernel(QStringLiteral(FROSTCORE_PATH));
    FrostProject project;
    project.setMaterialDB(&materialDB);
    project.setFrostKernelLibrary(&kernel);
    project.initDefaultStruct();
    for (auto _ : state) {
        if (project.calculateFrost() != FrostProject::CalculationDone)
            state.SkipWithError("the frost calculation failed");
    }
}

void automaticThickness(benchmark::State &state)
{
    Silence silence;
    MechKernelLibrary kernel(QStringLiteral(ELASTCORE_PATH));
    FrostProject project;
    project.setMechKernelLibrary(&kernel);
    // Owned by the project, its parent, so it is not deleted here.
    auto *s = new Structure(&project);
    s->addLayer(0.06, 5400, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10, 1, 0);
    s->addLayer(0.12, 9300, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10, 1, 0);
    s->addLayer(0.20, 400, 0.35, 0, QString(), 0, QString(), QStringLiteral("gntSo"), 15, 10, 1, 0);
    s->addLayer(10, 50, 0.35, 0, QString(), 0, QString(), QStringLiteral("plateforme"), 15, 10, 0, 0);
    s->setIndexLayerZpf(2);
    project.setStructure(s);
    const KernelCalls calls;
    for (auto _ : state) {
        // Second layer (index 1), strain criterion (1).
        project.calculateE(s, 1, 1);
        // The first pair is the unchanged structure, so a single pair means that no added
        // thickness was tried.
        if (project.getEn() < 2)
            state.SkipWithError("no thickness found");
    }
    state.counters["pairs"] = project.getEn();
    calls.report(state);
}

} // namespace

BENCHMARK(defaultFrostRun)->Unit(benchmark::kMillisecond);
BENCHMARK(automaticThickness)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // An own main keeps the application object alive while the benchmarks use Qt classes.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
