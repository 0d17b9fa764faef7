// The layer system solved layer by layer, for four values of m side by side (one per lane of a vector).
//
// In every layer A and C multiply the exponential that decays upwards from the layer's bottom, B and D the one that
// decays downwards from its top. Taken from the bottom up, the four conditions of an interface, with the layer below
// already reduced to its B and D, give A and C of the layer above and B and D of the layer below as 2 x 2 matrices
// times B and D of the layer above (its reflection and transmission); the surface's two conditions then fix B and D
// of the top layer, and every constant follows downwards. Only decaying exponentials enter and each 4 x 4 system is
// solved with partial pivoting: the stability of the elimination of the whole system at a fraction of its work, the
// same system to rounding. Each lane pivots on its own; its arithmetic is that of one value of m alone.
#include "elastcore.h"
#include "lanes.h"
#include "layerbrackets.h"
#include "layersystem.h"

#include <cmath>

namespace {

// Four doubles handled together; in memory, unaligned.
typedef double Quad __attribute__((vector_size(32)));
typedef double UnalignedQuad __attribute__((vector_size(32), aligned(8)));

// Inlined into each variant of the caller, vectors by reference (by value they would take another calling convention
// with and without AVX).
#define INLINE __attribute__((always_inline)) inline

using Bracket = layersystem::Bracket<Quad>;

// A pivot below this fraction of its column's largest entry marks a system singular or close to it: that value of m
// goes to the band solver, whose answer stands (NaN constants when a pivot is exactly zero).
constexpr double PIVOT_FLOOR = 1e-9;

constexpr int MAX_LAYERS = ELASTCORE_TABLE_ROWS;

INLINE void absolute(const Quad &v, Quad &out)
{
    out = v < 0.0 ? -v : v;
}

INLINE void larger(const Quad &a, const Quad &b, Quad &out)
{
    out = a < b ? b : a;
}

// Clears the lanes of ok whose value is not finite.
INLINE void keepFinite(const Quad &v, Quad &ok)
{
    const Quad zero = {};
    ok = v - v == 0.0 ? ok : zero;
}

// One condition of an interface as a row of its reduced system: the layer above's bracket times up on A, C (and on
// B, D, taken to the right-hand side), the layer below's bracket times down on B, D with its A and C replaced by the
// reflection r of B and D.
INLINE void putRow(Quad *row, const Bracket &above, double up, const Bracket &below, double down, const Quad (&r)[2][2])
{
    row[0] = up * above.a;
    row[1] = up * above.c;
    row[2] = down * (below.b + (below.a * r[0][0] + below.c * r[1][0]));
    row[3] = down * (below.d + (below.a * r[0][1] + below.c * r[1][1]));
    row[4] = -(up * above.b);
    row[5] = -(up * above.d);
}

// The four conditions of interface i (1-based: under layer i - 1, over layer i) on A, C of the layer above and B, D
// of the layer below, reflection r being that of the layer below: vertical stress, shear (no shear above when
// sliding), radial displacement (no shear below when sliding), vertical displacement.
INLINE void interfaceSystem(const layersystem::Structure &s, const Quad &mm, int i, const Quad *layerExp,
                            const Quad (&r)[2][2], Quad (&rows)[4][6])
{
    const double lambda = s.bottoms[i - 1];
    const double nuUp = s.poisson[i - 1];
    const double nuDown = s.poisson[i];
    // The layer above at its bottom, the layer below at its top (the semi-infinite one has no A and C).
    const Quad one = Quad{} + 1.0;
    const Quad &upE1 = layerExp[i - 1];
    const Quad downE2 = (i + 1 == s.nc) ? Quad{} : layerExp[i];
    const double ratio = s.moduli[i - 1] * (1.0 + nuDown) / (s.moduli[i] * (1.0 + nuUp));
    Bracket above, below;
    layersystem::verticalStress(mm, nuUp, lambda, upE1, one, above);
    layersystem::verticalStress(mm, nuDown, lambda, one, downE2, below);
    putRow(rows[0], above, 1.0, below, -1.0, r);
    layersystem::verticalDisplacement(mm, nuUp, lambda, upE1, one, above);
    layersystem::verticalDisplacement(mm, nuDown, lambda, one, downE2, below);
    putRow(rows[3], above, 1.0, below, -ratio, r);
    layersystem::shearStress(mm, nuUp, lambda, upE1, one, above);
    layersystem::shearStress(mm, nuDown, lambda, one, downE2, below);
    const int code = s.codes[i - 1];
    if (code == 0) {
        putRow(rows[1], above, 1.0, below, 0.0, r);
        putRow(rows[2], above, 0.0, below, 1.0, r);
        return;
    }
    putRow(rows[1], above, 1.0, below, -1.0, r);
    layersystem::radialDisplacement(mm, lambda, upE1, one, above);
    layersystem::radialDisplacement(mm, lambda, one, downE2, below);
    putRow(rows[2], above, 1.0, below, -ratio, r);
    if (code == 3) {
        // Shear spring: the radial slip across the interface equals the compliance times the shear stress.
        const double h = s.thickness;
        const Quad k = s.moduli[i - 1] * s.compliances[i - 1] * mm / (1.0 + nuUp) / (h * h * h) / 2.0;
        for (int c = 0; c < 6; ++c) {
            const double sign = (c == 2 || c == 3) ? -1.0 : 1.0;
            rows[2][c] += sign * k * rows[1][c];
        }
    }
}

// Solves a 4 x 4 system for two right-hand columns (entries 4 and 5 of each row) by elimination with partial
// pivoting, lane by lane; x[k][c] is unknown k of column c. Clears the lanes of ok whose pivot is small against its
// column or whose solution is not finite.
INLINE void solveSystem(Quad (&a)[4][6], Quad (&x)[4][2], Quad &ok)
{
    const Quad zero = {};
    Quad columnMax[4];
    for (int c = 0; c < 4; ++c) {
        Quad v0, v1, v2, v3, upper, lower;
        absolute(a[0][c], v0);
        absolute(a[1][c], v1);
        absolute(a[2][c], v2);
        absolute(a[3][c], v3);
        larger(v0, v1, upper);
        larger(v2, v3, lower);
        larger(upper, lower, columnMax[c]);
    }
    Quad inverse[4];
    for (int k = 0; k < 4; ++k) {
        Quad largest, pivot = zero + static_cast<double>(k);
        absolute(a[k][k], largest);
        for (int i = k + 1; i < 4; ++i) {
            Quad v;
            absolute(a[i][k], v);
            const Quad index = zero + static_cast<double>(i);
            pivot = v > largest ? index : pivot;
            largest = v > largest ? v : largest;
        }
        ok = largest > PIVOT_FLOOR * columnMax[k] ? ok : zero;
        // The pivot's row and row k exchange places, lane by lane.
        for (int i = k + 1; i < 4; ++i) {
            const Quad index = zero + static_cast<double>(i);
            for (int c = k; c < 6; ++c) {
                const Quad kept = a[k][c];
                a[k][c] = pivot == index ? a[i][c] : kept;
                a[i][c] = pivot == index ? kept : a[i][c];
            }
        }
        inverse[k] = 1.0 / a[k][k];
        for (int i = k + 1; i < 4; ++i) {
            const Quad f = a[i][k] * inverse[k];
            for (int c = k + 1; c < 6; ++c) {
                a[i][c] -= f * a[k][c];
            }
        }
    }
    for (int k = 3; k >= 0; --k) {
        for (int c = 0; c < 2; ++c) {
            Quad sum = a[k][4 + c];
            for (int j = k + 1; j < 4; ++j) {
                sum -= a[k][j] * x[j][c];
            }
            x[k][c] = sum * inverse[k];
            keepFinite(x[k][c], ok);
        }
    }
}

// The block solve of four values of m; false lanes of ok are to be solved otherwise.
ELASTCORE_LANES void solveBlocks(const layersystem::Structure &s, const double *m, const double *layerExp,
                                 double *coefficients, double *okLanes)
{
    const int nc = s.nc;
    const Quad zero = {};
    Quad ok = zero + 1.0;
    const Quad mm = *reinterpret_cast<const UnalignedQuad *>(m);
    Quad exps[MAX_LAYERS];
    for (int i = 0; i < nc - 1; ++i) {
        exps[i] = *reinterpret_cast<const UnalignedQuad *>(layerExp + 4 * i);
    }
    // Per layer, (A, C) = reflection (B, D); per interface i, (B, D) below = transmission (B, D) above.
    Quad reflection[MAX_LAYERS][2][2];
    Quad transmission[MAX_LAYERS][2][2];
    reflection[nc - 1][0][0] = reflection[nc - 1][0][1] = reflection[nc - 1][1][0] = reflection[nc - 1][1][1] = zero;
    for (int i = nc - 1; i >= 1; --i) {
        Quad a[4][6];
        interfaceSystem(s, mm, i, exps, reflection[i], a);
        Quad x[4][2];
        solveSystem(a, x, ok);
        for (int c = 0; c < 2; ++c) {
            reflection[i - 1][0][c] = x[0][c];
            reflection[i - 1][1][c] = x[1][c];
            transmission[i][0][c] = x[2][c];
            transmission[i][1][c] = x[3][c];
        }
    }

    // The surface: unit normal pressure, no shear, on B and D of the top layer.
    const double nu = s.poisson[0];
    const Quad &e2 = exps[0];
    const Quad one = zero + 1.0;
    const Quad surface[2][4] = {{e2, one, (2.0 * nu - 1.0) * e2, one * (1.0 - 2.0 * nu)},
                                {e2, -one, 2.0 * nu * e2, one * (2.0 * nu)}};
    const Quad(&r)[2][2] = reflection[0];
    Quad g[2][2];
    for (int row = 0; row < 2; ++row) {
        g[row][0] = surface[row][1] + (surface[row][0] * r[0][0] + surface[row][2] * r[1][0]);
        g[row][1] = surface[row][3] + (surface[row][0] * r[0][1] + surface[row][2] * r[1][1]);
    }
    Quad abs00, abs10, abs01, abs11, firstMax, secondMax;
    absolute(g[0][0], abs00);
    absolute(g[1][0], abs10);
    absolute(g[0][1], abs01);
    absolute(g[1][1], abs11);
    larger(abs00, abs10, firstMax);
    larger(abs01, abs11, secondMax);
    const auto swapped = abs10 > abs00;
    const Quad g00 = swapped ? g[1][0] : g[0][0];
    const Quad g01 = swapped ? g[1][1] : g[0][1];
    const Quad g10 = swapped ? g[0][0] : g[1][0];
    const Quad g11 = swapped ? g[0][1] : g[1][1];
    const Quad rhs0 = swapped ? zero : one;
    const Quad rhs1 = swapped ? one : zero;
    Quad pivot;
    absolute(g00, pivot);
    ok = pivot > PIVOT_FLOOR * firstMax ? ok : zero;
    const Quad f = g10 / g00;
    const Quad last = g11 - f * g01;
    absolute(last, pivot);
    ok = pivot > PIVOT_FLOOR * secondMax ? ok : zero;
    Quad bd[2];
    bd[1] = (rhs1 - f * rhs0) / last;
    bd[0] = (rhs0 - g01 * bd[1]) / g00;

    // Downwards through the layers.
    for (int i = 0; i < nc; ++i) {
        if (i > 0) {
            const Quad(&t)[2][2] = transmission[i];
            const Quad b0 = t[0][0] * bd[0] + t[0][1] * bd[1];
            const Quad d0 = t[1][0] * bd[0] + t[1][1] * bd[1];
            bd[0] = b0;
            bd[1] = d0;
        }
        const Quad(&ri)[2][2] = reflection[i];
        const Quad c[4] = {ri[0][0] * bd[0] + ri[0][1] * bd[1], bd[0], ri[1][0] * bd[0] + ri[1][1] * bd[1], bd[1]};
        for (int v = 0; v < 4; ++v) {
            keepFinite(c[v], ok);
            *reinterpret_cast<UnalignedQuad *>(coefficients + 4 * (4 * i + v)) = c[v];
        }
    }
    *reinterpret_cast<UnalignedQuad *>(okLanes) = ok;
}

#undef INLINE

} // namespace

namespace layersystem {

void solveLanes(const Structure &s, const double *m, const double *layerExp, double *band, double *rhs,
                double *coefficients) noexcept
{
    double ok[4];
    solveBlocks(s, m, layerExp, coefficients, ok);
    for (int lane = 0; lane < 4; ++lane) {
        if (ok[lane] != 0.0) {
            continue;
        }
        double single[4 * MAX_LAYERS];
        solveBand(s, m[lane], band, rhs, single);
        for (int v = 0; v < 4 * s.nc; ++v) {
            coefficients[4 * v + lane] = single[v];
        }
    }
}

} // namespace layersystem
