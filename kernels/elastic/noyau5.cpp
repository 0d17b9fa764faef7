// Entry of the kernel: normalises the geometry by the thickness of the finite layers, runs the Hankel-integral
// evaluation (twice when an interface is semi-bonded) and returns the results in the caller's units.
#include "elastcore.h"

#include <cmath>

namespace {

constexpr int ROWS = ELASTCORE_TABLE_ROWS;
constexpr int MAX_POINTS = ELASTCORE_MAX_POINTS;

enum Column { THICKNESS = 0, MODULUS = 1, POISSON = 2, INTERFACE = 3, POINT_COUNT = 4, FIRST_DEPTH = 5 };

enum InterfaceCode { SLIDING = 0, BONDED = 1, SEMI_BONDED = 2, SPRING = 3 };

// Nearest integer, halves away from zero; values that no count or code can be map to -1.
int nearest(double v)
{
    if (!(std::fabs(v) < 1e6)) {
        return -1;
    }
    return static_cast<int>(std::lround(v));
}

} // namespace

extern "C" {

ELASTCORE_EXPORT void NOYAU5(double *stresses, double *stressScratch, double *displacements,
                             double *displacementScratch, double *layerTable, double *radialDistances,
                             double *loadRadius, int *layerCount, int *radialCount) noexcept
{
    const int callerLayers = *layerCount;
    const int nr = *radialCount;
    auto cell = [layerTable](int row, int column) -> double & { return layerTable[column * ROWS + row]; };
    // Sizes beyond the fixed working arrays, or a one-layer call without its single point, would read or write
    // outside the arrays: such a call computes nothing and leaves every array as it was.
    if (callerLayers < 1 || callerLayers > ROWS || nr < 1) {
        return;
    }
    for (int i = 0; i < callerLayers; ++i) {
        const int count = nearest(cell(i, POINT_COUNT));
        if (count < 0 || count > MAX_POINTS || (callerLayers == 1 && count != 1)) {
            return;
        }
    }

    int nc = callerLayers;
    if (nc == 1) {
        // A homogeneous half-space is solved as two identical bonded layers, the extra point at their interface,
        // 0.5 deep. A point deeper than that would lie below the upper layer, where its growing exponential meets
        // constants that are zero only to rounding and the result is garbage: the interface then goes at the
        // point's depth instead, which changes nothing for the shallower points.
        const double split = cell(0, FIRST_DEPTH) > 0.5 ? cell(0, FIRST_DEPTH) : 0.5;
        nc = 2;
        cell(0, THICKNESS) = split;
        cell(0, INTERFACE) = 1.0;
        cell(1, THICKNESS) = 999.0;
        cell(1, MODULUS) = cell(0, MODULUS);
        cell(1, POISSON) = cell(0, POISSON);
        cell(1, INTERFACE) = 1.0;
        cell(1, POINT_COUNT) = 1.0;
        cell(1, FIRST_DEPTH) = split;
    }

    int counts[ROWS];
    int total = 0;
    for (int i = 0; i < nc; ++i) {
        counts[i] = nearest(cell(i, POINT_COUNT));
        total += counts[i];
    }

    double h = 0.0;
    for (int i = 0; i < nc - 1; ++i) {
        h += cell(i, THICKNESS);
    }
    const double h2 = h * h;

    double bottoms[ROWS];
    double moduli[ROWS];
    double poisson[ROWS];
    int codes[ROWS] = {};
    double compliances[ROWS] = {};
    double depths[ROWS * MAX_POINTS] = {};
    double cumulative = 0.0;
    bool semiBonded = false;
    for (int i = 0; i < nc; ++i) {
        if (i < nc - 1) {
            cumulative += cell(i, THICKNESS);
            bottoms[i] = cumulative / h;
            codes[i] = nearest(cell(i, INTERFACE));
            semiBonded = semiBonded || codes[i] == SEMI_BONDED;
            if (codes[i] == SPRING) {
                compliances[i] = stresses[i];
            }
        } else {
            bottoms[i] = 0.0;
        }
        moduli[i] = cell(i, MODULUS) * h2;
        poisson[i] = cell(i, POISSON);
        for (int j = 0; j < counts[i]; ++j) {
            depths[j * ROWS + i] = cell(i, FIRST_DEPTH + j) / h;
        }
    }
    const double radius = *loadRadius / h;
    for (int k = 0; k < nr; ++k) {
        radialDistances[k] = std::fabs(radialDistances[k]) / h;
    }
    const double pressure = 1.0 * h2;

    const int stressCount = 4 * nr * total;
    const int displacementCount = 6 * nr * total;
    const int runs = semiBonded ? 2 : 1;
    for (int run = 1; run <= runs; ++run) {
        int effective[ROWS] = {};
        for (int i = 0; i < nc - 1; ++i) {
            effective[i] = (codes[i] == SEMI_BONDED) ? (run == 1 ? SLIDING : BONDED) : codes[i];
        }
        take_(&nc, &nr, bottoms, moduli, poisson, effective, compliances, counts, depths, radialDistances, &radius,
              &pressure, &h, stresses, displacements);
        if (runs == 2 && run == 1) {
            for (int v = 0; v < stressCount; ++v) {
                stressScratch[v] = stresses[v];
            }
            for (int v = 0; v < displacementCount; ++v) {
                displacementScratch[v] = displacements[v];
            }
        }
    }
    if (runs == 2) {
        for (int v = 0; v < stressCount; ++v) {
            stresses[v] = 0.5 * (stressScratch[v] + stresses[v]);
        }
        for (int v = 0; v < displacementCount; ++v) {
            displacements[v] = 0.5 * (displacementScratch[v] + displacements[v]);
        }
    }

    // Back to the caller's units and to compression-positive stresses.
    for (int v = 0; v < stressCount; ++v) {
        stresses[v] = -(stresses[v] / h2);
    }
    for (int p = 0; p < nr * total; ++p) {
        displacements[6 * p] *= h;
        displacements[6 * p + 1] *= h;
        displacements[6 * p + 2] *= h;
    }
    for (int k = 0; k < nr; ++k) {
        radialDistances[k] *= h;
    }

    if (callerLayers == 1) {
        // The caller asked for one point per radial distance: keep the first of the two computed ones.
        for (int k = 0; k < nr; ++k) {
            for (int v = 0; v < 4; ++v) {
                stresses[4 * k + v] = stresses[8 * k + v];
            }
            for (int v = 0; v < 6; ++v) {
                displacements[6 * k + v] = displacements[12 * k + v];
            }
        }
    }
}
}
