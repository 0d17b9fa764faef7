// Time of one kernel call for the shapes of calculation the program makes most: the road calculations and an
// airfield radial table.
#include "elastcore.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct Case
{
    std::vector<double> table;
    std::vector<double> radii;
    int layers;
    int points;
    double loadRadius = 0.125; // m
};

constexpr int ROWS = 18;

// Three layers (bituminous, granular, soil) with five points under one wheel.
Case threeLayers()
{
    Case c{std::vector<double>(ROWS * 20, 0.0), {0.0}, 3, 5};
    const double rows[3][5] = {{0.15, 3000, 0.30, 1, 3}, {0.60, 200, 0.35, 1, 1}, {99999999.0, 40, 0.40, 0, 1}};
    const double depths[3][3] = {{0.0, 0.1, 0.15}, {0.75, 0, 0}, {1.0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 5; ++j) {
            c.table[j * ROWS + i] = rows[i][j];
        }
        for (int j = 0; j < rows[i][4]; ++j) {
            c.table[(5 + j) * ROWS + i] = depths[i][j];
        }
    }
    return c;
}

// The road calculation under twin wheels: each point at the axis of one wheel and midway, so two distances.
Case twinWheels()
{
    Case c = threeLayers();
    c.radii = {0.0, 0.1875};
    return c;
}

// The heavy road calculation: 18 layers, 15 points per layer through each layer's thickness.
Case eighteenLayers()
{
    Case c{std::vector<double>(ROWS * 20, 0.0), {0.0, 0.1875, 0.375}, 18, 18 * 15};
    double top = 0.0;
    for (int i = 0; i < 18; ++i) {
        const double thickness = (i < 17) ? 0.04 + 0.005 * i : 99999999.0;
        c.table[0 * ROWS + i] = thickness;
        c.table[1 * ROWS + i] = (i < 17) ? 12000.0 / (1 + i) : 50.0;
        c.table[2 * ROWS + i] = (i < 6) ? 0.35 : 0.25;
        c.table[3 * ROWS + i] = (i < 17) ? (i % 5 == 4 ? 0.0 : 1.0) : 0.0;
        c.table[4 * ROWS + i] = 15;
        const double span = (i < 17) ? thickness : 1.0;
        for (int j = 0; j < 15; ++j) {
            c.table[(5 + j) * ROWS + i] = top + span * j / 14.0;
        }
        top += (i < 17) ? thickness : 0.0;
    }
    return c;
}

// An airfield radial table: four layers, seven points, 400 radial distances from 0 to 10 m under one wheel.
Case airfieldTable()
{
    Case c{std::vector<double>(ROWS * 20, 0.0), {}, 4, 7};
    const double rows[4][5] = {
        {0.08, 5400, 0.35, 1, 2}, {0.16, 9300, 0.35, 1, 2}, {0.30, 200, 0.35, 1, 2}, {99999999.0, 50, 0.35, 0, 1}};
    const double depths[4][2] = {{0.0, 0.08}, {0.08, 0.24}, {0.24, 0.54}, {0.54, 0}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j) {
            c.table[j * ROWS + i] = rows[i][j];
        }
        for (int j = 0; j < rows[i][4]; ++j) {
            c.table[(5 + j) * ROWS + i] = depths[i][j];
        }
    }
    for (int k = 0; k < 400; ++k) {
        c.radii.push_back(10.0 * k / 399.0);
    }
    c.loadRadius = 0.25; // a heavy aircraft wheel
    return c;
}

void runCase(benchmark::State &state, const Case &base)
{
    const int nr = static_cast<int>(base.radii.size());
    std::vector<double> stresses(4 * nr * base.points), stressScratch(stresses.size());
    std::vector<double> displacements(6 * nr * base.points), displacementScratch(displacements.size());
    for (auto _ : state) {
        std::vector<double> table = base.table;
        std::vector<double> radii = base.radii;
        double a = base.loadRadius;
        int nc = base.layers;
        int count = nr;
        NOYAU5(stresses.data(), stressScratch.data(), displacements.data(), displacementScratch.data(), table.data(),
               radii.data(), &a, &nc, &count);
        benchmark::DoNotOptimize(stresses.data());
        benchmark::ClobberMemory();
    }
    // One kernel call per iteration, called directly.
    state.counters["kernel_calls"] = 1;
}

void threeLayerOneRadius(benchmark::State &state)
{
    runCase(state, threeLayers());
}

void threeLayerTwinWheels(benchmark::State &state)
{
    runCase(state, twinWheels());
}

void eighteenLayerHeavy(benchmark::State &state)
{
    runCase(state, eighteenLayers());
}

void airfieldRadialTable(benchmark::State &state)
{
    runCase(state, airfieldTable());
}

} // namespace

BENCHMARK(threeLayerOneRadius)->Unit(benchmark::kMicrosecond);
BENCHMARK(threeLayerTwinWheels)->Unit(benchmark::kMicrosecond);
BENCHMARK(eighteenLayerHeavy)->Unit(benchmark::kMillisecond);
BENCHMARK(airfieldRadialTable)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
