// Speed of the back-calculation: kernel calls per second, the time of a 1 000-combination grid, and the time and kernel
// calls of each optimiser on a kernel-made survey (three layers, three stations, ±2 µm of noise).
#include "fwdfixturewriter.h"
#include "kernelcalls.h"
#include "mechkernellibrary.h"
#include "projetrc.h"
#include "structurerc.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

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

// The survey of a 0.10 m asphalt (5 000 MPa) on 0.30 m of granular material (300 MPa) on an 80 MPa subgrade, and a
// model whose 64-combination grid brackets it; every layer marked, ranked view.
void loadSurvey(ProjetRC &project, QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("survey.fwd"));
    {
        ProjetRC maker(nullptr, &kernel());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(fwdfixture::makeExport(maker, {{0.10, 5000, 0.35}, {0.30, 300, 0.35}, {1.0, 80, 0.35}},
                                              {{1, 50.2}, {2, 49.8}, {3, 50.0}, {4, 65.3}, {5, 64.9}, {6, 65.1}},
                                              {0.0, 100.0, 200.0}, 2.0, 7)
                           .toLatin1());
    }
    project.setUrlMeasurementFile(QUrl::fromLocalFile(path));
    project.loadMeasurementFile();
    StructureRC *s = project.getStructureRC();
    s->clearRCStructure();
    s->insertLayer(0, 0.10, 2000, 0.35, 0, 1500, 3);
    s->insertLayer(1, 0.30, 100, 0.35, 0, 100, 3);
    s->insertLayer(2, 1.0, 30, 0.35, 0, 30, 3);
    for (int k = 0; k < 3; ++k)
        s->setStToOpt(k, 1);
    project.setToRated(1);
    project.calculateGrid(false);
}

enum class Optimiser { InGrid, BottomToTop, OrdreOpt, MultiFromBest, MultiFromFirst };

// One optimisation, from the best combination of the grid (or, for "Multi-couches", also from the first: the model's
// own moduli, far from the answer); each iteration replaces the previous result.
void optimise(benchmark::State &state)
{
    QTemporaryDir folder;
    ProjetRC project(nullptr, &kernel());
    loadSurvey(project, folder);
    const auto which = Optimiser(state.range(0));
    const int start = project.getGridNumber(which == Optimiser::MultiFromFirst ? project.getGridIndexOfNumber(0) : 0);
    int calls = 0;
    const KernelCalls bindingCalls;
    for (auto _ : state) {
        const int index = project.getGridIndexOfNumber(start);
        switch (which) {
        case Optimiser::InGrid:
            benchmark::DoNotOptimize(project.optimizeInGrid(index, false));
            break;
        case Optimiser::BottomToTop:
            benchmark::DoNotOptimize(project.optimizeStBottomToTop(index, false));
            break;
        case Optimiser::OrdreOpt:
            benchmark::DoNotOptimize(project.optimizeStOrdreOpt(index, false));
            break;
        case Optimiser::MultiFromBest:
        case Optimiser::MultiFromFirst:
            benchmark::DoNotOptimize(project.calculateAlternativeResults(index));
            break;
        }
        calls = project.lastKernelCalls();
    }
    state.counters["kernel calls"] = calls;
    bindingCalls.report(state);
}
} // namespace

BENCHMARK(grid1000)->Unit(benchmark::kMillisecond);
BENCHMARK(oneBasin)->Unit(benchmark::kMicrosecond);
BENCHMARK(optimise)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("InGrid|BottomToTop|OrdreOpt|MultiFromBest|MultiFromFirst")
    ->DenseRange(0, 4);
BENCHMARK_MAIN();
