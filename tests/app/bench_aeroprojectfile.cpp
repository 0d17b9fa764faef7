// Saving and re-opening an airfield design file: the default structure and a traffic of 200 catalogue aircraft with
// an admissible traffic of 50. The program traces on standard output: run with --benchmark_out=<file>
// --benchmark_out_format=console and send standard output elsewhere.
#include "projectdb.h"
#include "projectfiles.h"
#include "projetaero.h"
#include "session.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void fill(ProjetAero &p)
{
    p.initStructureList();
    p.initAvionList();
    p.initAvionAdmList();
    for (int i = 1; i < 200; ++i)
        p.addAvion(0, 0, i % 2);
    for (int i = 1; i < 50; ++i)
        p.addAvionAdm(0, 0, i % 2);
}

void BM_SaveAeroProject(benchmark::State &state)
{
    QTemporaryDir dir;
    Session session;
    session.createProjetAero();
    fill(*session.getProjetAero());
    const QUrl url = QUrl::fromLocalFile(dir.filePath("bench.zasp"));
    ProjectDB recent;
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectFiles::saveAeroIF(session.getProjetAero(), url, 1, &recent, false));
}
BENCHMARK(BM_SaveAeroProject)->Unit(benchmark::kMicrosecond);

void BM_OpenAeroProject(benchmark::State &state)
{
    QTemporaryDir dir;
    Session session;
    session.createProjetAero();
    ProjetAero *p = session.getProjetAero();
    fill(*p);
    const QUrl url = QUrl::fromLocalFile(dir.filePath("bench.zasp"));
    ProjectDB recent;
    ProjectFiles::saveAeroIF(p, url, 1, &recent, false);
    int coupling = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectFiles::openAeroFF(p, url, false, coupling, &recent, false));
}
BENCHMARK(BM_OpenAeroProject)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
