// Saving and re-opening a road project file: a project of 10 structures of 18 layers each, with admissible values.
// The program traces on standard output: run with --benchmark_out=<file> --benchmark_out_format=console and send
// standard output elsewhere.
#include "jumelage.h"
#include "layer.h"
#include "materialdb.h"
#include "projectdb.h"
#include "projectfiles.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void fill(StdRoadProject &p)
{
    for (int s = 0; s < 10; ++s) {
        p.addNewStructure();
        for (int i = 0; i < 18; ++i)
            p.getStruct(s)->addLayer(0.05 + 0.01 * i, 1000 + 500 * i, 0.35, 0, QStringLiteral("autre"), 0,
                                     QStringLiteral("couche %1").arg(i), QStringLiteral("bitum"), 15, 10, 1, 1 + i % 3);
    }
    p.addNewJumelage();
}

void BM_SaveRoadProject(benchmark::State &state)
{
    QTemporaryDir dir;
    MaterialDB db;
    StdRoadProject p;
    p.setMaterialDB(&db);
    fill(p);
    ProjectDB recent;
    const QUrl url = QUrl::fromLocalFile(dir.filePath("bench.zmsp"));
    // A save refused would time a check alone, not the writing.
    for (auto _ : state) {
        if (ProjectFiles::saveSTDRIF(&p, url, 1, &recent) != 0) {
            state.SkipWithError("the project was not saved");
            break;
        }
    }
}
BENCHMARK(BM_SaveRoadProject)->Unit(benchmark::kMicrosecond);

void BM_OpenRoadProject(benchmark::State &state)
{
    QTemporaryDir dir;
    MaterialDB db;
    StdRoadProject p;
    p.setMaterialDB(&db);
    fill(p);
    ProjectDB recent;
    const QUrl url = QUrl::fromLocalFile(dir.filePath("bench.zmsp"));
    ProjectFiles::saveSTDRIF(&p, url, 1, &recent);
    StdRoadProject q;
    q.setMaterialDB(&db);
    q.addNewJumelage();
    int coupling = 0;
    for (auto _ : state) {
        if (ProjectFiles::openSTDRFF(&q, url, 0, coupling, &recent) != 0) {
            state.SkipWithError("the project was not read");
            break;
        }
    }
}
BENCHMARK(BM_OpenRoadProject)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
