// Time of the airfield calculations that users wait for, through the real elastic kernel: one aircraft response on
// a four-layer structure, the damage of a ten-aircraft mix over the default grid, one thickness optimisation and
// one classification rating of that mix. Each reports its kernel runs, the runs per second and the share of the
// wall time spent inside the kernel.
#include "airfieldfixture.h"
#include "airfieldkernel.h"
#include "aviondb.h"
#include "calculavion.h"
#include "calculgrille.h"
#include "grille.h"
#include "kernelcalls.h"
#include "materialdb.h"
#include "quietstdout.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

struct Setup
{
    MaterialDB materials;
    AvionDB catalogue;
    QObject owner;
    Structure *structure = nullptr;
    QList<Avion2 *> mix;
};

// Asphalt 0.06 m and 0.18 m (library materials, so their moduli follow temperature and speed), a granular base
// 0.30 m and the platform; ten aircraft of the catalogue, one per model, 10000 movements each.
Setup &setup()
{
    static std::unique_ptr<Setup> s;
    if (s)
        return *s;
    QuietStdout quiet;
    s = std::make_unique<Setup>();
    s->materials.addAeroBib();
    s->catalogue.lireFichierAvions(QStringLiteral(CATALOGUE_PATH), QStringLiteral(ACR_PATH));
    auto *st = new Structure(&s->owner, &s->materials);
    st->initAStruct();
    st->deleteLayer(2);
    st->getLayer(2)->setEpaisseur(0.30);
    st->getLayer(1)->setCalcPlan(1); // the base course checked at its bottom
    for (int i = 0; i < st->getLayerNb(); ++i) {
        AVStdRoad *av = st->getLayer(i)->getAVStdRoad();
        av->setDblEpsi6(100.0);
        av->setDblMUnB(5.0);
        av->setDblKr(1.0);
        av->setDblA(12000.0);
    }
    s->structure = st;
    for (int m = 0; m < s->catalogue.getNbMarques() && s->mix.size() < 10; ++m) {
        for (int j = 0; j < s->catalogue.getNbModeles(m) && s->mix.size() < 10; j += 2) {
            Avion2 *a = s->catalogue.getAvion(m, j, 0)->copyAvion(&s->owner);
            a->getTrafic()->setNbMvtT(10000);
            s->mix.append(a);
        }
    }
    // Movements scaled so that the mix is near the end of its life on the asphalt (largest damage 0.8), as a
    // design that is being rated or optimised would be.
    CalculGrille probe(nullptr, &s->materials, st, s->mix, fixture::kernel(), 0.05, 0.05, 0, 0, 0.01, 10.0, true, true,
                       1, 15.86, 1);
    probe.calculateRserElem6();
    for (int i = 0; i < probe.getNbAvions(); ++i)
        probe.calculateDomAvionElem(i);
    probe.calculateDomCumElem();
    const double d = probe.getDommCumMax(true, 0);
    for (Avion2 *a : s->mix)
        a->getTrafic()->setNbMvtT(std::max(1, static_cast<int>(10000 * 0.8 / d)));
    return *s;
}

class KernelShare
{
public:
    KernelShare() : m_runs(AirfieldKernel::runCount()), m_seconds(AirfieldKernel::runSeconds()) {}
    // kernel_runs: the tables and points the calculation ran (a table shared out between threads counts once);
    // kernel_calls: the calls of the binding.
    void report(benchmark::State &state, double wall) const
    {
        m_calls.report(state);
        const double runs = static_cast<double>(AirfieldKernel::runCount() - m_runs) / state.iterations();
        const double inKernel = (AirfieldKernel::runSeconds() - m_seconds) / state.iterations();
        state.counters["kernel_runs"] = runs;
        state.counters["runs_per_s"] = inKernel > 0.0 ? runs / (wall / state.iterations()) : 0.0;
        state.counters["kernel_share"] = wall > 0.0 ? inKernel / (wall / state.iterations()) : 0.0;
    }

private:
    KernelCalls m_calls;
    long long m_runs;
    double m_seconds;
};

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::unique_ptr<CalculGrille> syncGrid(Setup &s, const QList<Avion2 *> &traffic)
{
    return std::make_unique<CalculGrille>(nullptr, &s.materials, s.structure, traffic, fixture::kernel(), 0.05, 0.05, 0,
                                          0, 0.01, 10.0, true, true, 1, 15.86, 1);
}

void aircraftResponse(benchmark::State &state)
{
    Setup &s = setup();
    QuietStdout quiet;
    auto grid = syncGrid(s, {s.mix.first()});
    KernelShare share;
    double wall = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A fresh response each time: no radial table kept from the previous iteration.
        CalculAvion response(nullptr, &s.materials, s.structure, s.mix.first(), grid->getGrille(), fixture::kernel(),
                             grid->getCalculatedPlans(), {0, 1}, 0, 0, 0.01, 10.0, 1);
        response.initResultats();
        response.calculateReponses();
        benchmark::DoNotOptimize(response.getContrainte(0, 0, 0, 0));
        wall += seconds(start);
    }
    share.report(state, wall);
}

void mixDamage(benchmark::State &state)
{
    Setup &s = setup();
    QuietStdout quiet;
    KernelShare share;
    double wall = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto grid = syncGrid(s, s.mix);
        grid->calculateRserElem6();
        for (int i = 0; i < grid->getNbAvions(); ++i)
            grid->calculateDomAvionElem(i);
        grid->calculateDomCumElem();
        state.counters["damage"] = grid->getDommCumMax(true, 0);
        wall += seconds(start);
        state.counters["mesh_points"] = grid->getGrille()->getNbX() * grid->getGrille()->getNbY(0);
    }
    share.report(state, wall);
}

void optimisation(benchmark::State &state)
{
    Setup &s = setup();
    QuietStdout quiet;
    KernelShare share;
    double wall = 0.0;
    for (auto _ : state) {
        s.structure->getLayer(1)->setEpaisseur(0.18);
        const auto start = std::chrono::steady_clock::now();
        CalculGrille grid(&s.materials, s.structure, s.mix, fixture::kernel(), 0.05, 0.05, 0, 0, 0.01, 10.0, true, true,
                          1, 15.86, 1, 1);
        grid.setCoucheOpt(1);
        grid.setPlanCritere(0);
        grid.setMinEpaisseur(0.10);
        grid.setMaxEpaisseur(0.40);
        grid.setValeurCible(0.3); // below the mix's damage at 0.18 m: a thicker base course is sought
        double result = 0.0;
        QObject::connect(&grid, &CalculGrille::optimisationFinie, [&result](double t) { result = t; });
        grid.optimiserUneCUnC();
        benchmark::DoNotOptimize(result);
        wall += seconds(start);
        state.counters["thickness_m"] = result;
    }
    s.structure->getLayer(1)->setEpaisseur(0.18);
    share.report(state, wall);
}

void rating(benchmark::State &state)
{
    Setup &s = setup();
    QuietStdout quiet;
    KernelShare share;
    double wall = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CalculGrille grid(&s.materials, s.structure, s.mix, fixture::kernel(), 0.05, 0.05, 0, 0, 0.01, 10.0, true, true,
                          1, 15.86, 1, 1);
        double pcr = 0.0;
        QObject::connect(&grid, &CalculGrille::calculPCRFini, [&pcr](double v, int, double, int) { pcr = v; });
        grid.calculatePCR(1);
        benchmark::DoNotOptimize(pcr);
        wall += seconds(start);
        state.counters["pcr"] = pcr;
    }
    share.report(state, wall);
}

// A B777 of the catalogue (the first of its models), for the plane drawings.
Avion2 *b777(Setup &s)
{
    for (int m = 0; m < s.catalogue.getNbMarques(); ++m) {
        for (int j = 0; j < s.catalogue.getNbModeles(m); ++j) {
            if (s.catalogue.getStrModele(m, j).startsWith(QStringLiteral("B777")))
                return s.catalogue.getAvion(m, j, 0)->copyAvion(&s.owner);
        }
    }
    return nullptr;
}

// The results plane of the airfield results page ("Résultats suivant un plan", TRACER) for a B777: a horizontal
// plane at the bottom of the base course (Arg 0) or a vertical one along the travel through the gear (Arg 1).
void planeDrawing(benchmark::State &state)
{
    Setup &s = setup();
    QuietStdout quiet;
    Avion2 *aircraft = b777(s);
    if (!aircraft) {
        state.SkipWithError("no B777 in the catalogue");
        return;
    }
    auto grid = syncGrid(s, {aircraft});
    const bool vertical = state.range(0) == 1;
    KernelShare share;
    double wall = 0.0;
    int points = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Column 4 + EXX; depth 0.24 m, the bottom of layer 1, or the plane y = 0.5 m.
        const auto profiles = vertical ? grid->calculatePlanProfiles(0, 2, 0.5, 4 + CalculAvion::EXX, 1)
                                       : grid->calculatePlanProfiles(0, 0, 0.24, 4 + CalculAvion::EXX, 1);
        wall += seconds(start);
        points = 0;
        for (const auto &profile : profiles)
            points += profile.value(2).size();
    }
    state.counters["points"] = points;
    state.counters["wheels"] = aircraft->getNbCharges();
    share.report(state, wall);
}

} // namespace

// Time is the wall time; CPU that of every thread of the process, the job pool's included.
BENCHMARK(aircraftResponse)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(mixDamage)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(optimisation)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(rating)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(planeDrawing)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
