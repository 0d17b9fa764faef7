// Cost of the risk coefficient (up to 202 integrals of 1000 steps) and of the inverse risk (one of 100000 steps),
// which the airfield optimisation calls for every trial structure.
#include "avstdroad.h"

#include <benchmark/benchmark.h>

namespace {
void fill(AVStdRoad &av, double risk)
{
    av.setCritere(1);
    av.setDblCAM(0.8);
    av.setDblNE(4e6);
    av.setDblR(risk);
    av.setDblEpsi6(90);
    av.setDblMUnB(5);
    av.setDblSn(0.3);
    av.setDblSh(0.025);
    av.setDblEDD(12300);
    av.setDblETF(9000);
    av.setDblKc(1.3);
    av.setDblKs(1.0);
}

void calcKr(benchmark::State &state)
{
    AVStdRoad av;
    // 5 % ends on the 200th midpoint; 25 % meets the tolerance after 16.
    fill(av, state.range(0) / 100.0);
    for (auto _ : state) {
        av.calcKr();
        benchmark::DoNotOptimize(av.getDblKr());
    }
}
BENCHMARK(calcKr)->Arg(5)->Arg(25)->Unit(benchmark::kMicrosecond);

void calcInvR(benchmark::State &state)
{
    AVStdRoad av;
    fill(av, 0.05);
    const double x = av.calcEpsiT();
    for (auto _ : state)
        benchmark::DoNotOptimize(av.calcInvR(x));
}
BENCHMARK(calcInvR)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
