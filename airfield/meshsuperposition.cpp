#include "meshsuperposition.h"

#include "pointformulas.h"

#include <cmath>

namespace MeshSuperposition {

namespace {

// Four points side by side, one per lane; in memory, unaligned.
typedef double Quad __attribute__((vector_size(32)));
typedef double UnalignedQuad __attribute__((vector_size(32), aligned(8)));

constexpr int LANES = 4;
// The nearest whole number of a double below 2^51, by the addition that rounds away the fraction.
constexpr double ROUNDER = 0x1.8p52;

} // namespace

// Compiled for AVX2 and for any x86-64 processor, the loader picking the one the processor runs; one version only under
// the thread sanitizer, whose instrumentation of the loader-time picking code crashes the program as it starts.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define MESH_LANES __attribute__((target_clones("avx2", "default")))
#else
#define MESH_LANES
#endif

// Each lane follows PointFormulas::addWheel and the interpolation of the mesh loop operation for operation: the
// values are those of one point at a time, bit for bit.
MESH_LANES void row(const Wheel *wheels, int wheelCount, const double *xs, int count, double y, int planes, int steps,
                    double inverseStep, double maxDistance, double *out)
{
    const Quad zero = {};
    if (planes > MAX_PLANES)
        planes = MAX_PLANES;
    const int last = steps - 1;
    const int width = planes * 4;
    Quad sums[MAX_PLANES * 6];
    Quad values[MAX_PLANES * 4];
    for (int first = 0; first < count; first += LANES) {
        // Lanes past the last point repeat it and are not stored.
        Quad x;
        for (int l = 0; l < LANES; ++l)
            x[l] = xs[first + l < count ? first + l : count - 1];
        for (int v = 0; v < planes * 6; ++v)
            sums[v] = zero;
        for (int w = 0; w < wheelCount; ++w) {
            const Wheel &wheel = wheels[w];
            const Quad dx = x - wheel.x;
            const double dy = y - wheel.y;
            Quad squared = dx * dx + dy * dy;
            // The four roots built in registers, one vector root where errno is off: a lane-by-lane store and a
            // whole-vector load of the result would stall on every wheel.
            const Quad d = {std::sqrt(squared[0]), std::sqrt(squared[1]), std::sqrt(squared[2]), std::sqrt(squared[3])};
            const auto within = !(d > maxDistance);
            if (!(within[0] || within[1] || within[2] || within[3]))
                continue;
            const Quad inverse = 1.0 / d;
            const auto offAxis = d > PointFormulas::AXIS_DISTANCE;
            const Quad c = offAxis ? dx * inverse : zero + 1.0;
            const Quad s = offAxis ? dy * inverse : zero;
            const Quad stepsOut = d * inverseStep;
            // The whole steps, truncated as a conversion to int truncates a non-negative number.
            Quad whole = (stepsOut + ROUNDER) - ROUNDER;
            whole = whole > stepsOut ? whole - 1.0 : whole;
            const Quad b = stepsOut - whole;
            const Quad a = 1.0 - b;
            const auto interpolated = whole < static_cast<double>(last);
            const double *t0[LANES];
            const double *t1[LANES];
            for (int l = 0; l < LANES; ++l) {
                const int k = interpolated[l] ? static_cast<int>(whole[l]) : (last > 0 ? last - 1 : 0);
                t0[l] = wheel.table + static_cast<size_t>(k) * width;
                t1[l] = last > 0 ? t0[l] + width : t0[l];
            }
            const double *tLast = wheel.table + static_cast<size_t>(last) * width;
            for (int i = 0; i < width; ++i) {
                Quad v0, v1;
                for (int l = 0; l < LANES; ++l) {
                    v0[l] = t0[l][i];
                    v1[l] = t1[l][i];
                }
                values[i] = interpolated ? v0 * a + v1 * b : zero + tLast[i];
            }
            for (int p = 0; p < planes; ++p) {
                const Quad &sr = values[p * 4];
                const Quad &st = values[p * 4 + 1];
                const Quad &sz = values[p * 4 + 2];
                const Quad &trz = values[p * 4 + 3];
                Quad *sum = sums + p * 6;
                using namespace PointFormulas;
                sum[XX] = within ? sum[XX] + (sr * c * c + st * s * s) : sum[XX];
                sum[YY] = within ? sum[YY] + (sr * s * s + st * c * c) : sum[YY];
                sum[ZZ] = within ? sum[ZZ] + sz : sum[ZZ];
                sum[XY] = within ? sum[XY] + (sr - st) * c * s : sum[XY];
                sum[YZ] = within ? sum[YZ] + trz * s : sum[YZ];
                sum[XZ] = within ? sum[XZ] + trz * c : sum[XZ];
            }
        }
        for (int l = 0; l < LANES && first + l < count; ++l) {
            double *point = out + static_cast<size_t>(first + l) * planes * 6;
            for (int v = 0; v < planes * 6; ++v)
                point[v] = sums[v][l];
        }
    }
}

} // namespace MeshSuperposition
