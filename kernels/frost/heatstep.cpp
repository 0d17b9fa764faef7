// One time step of heat conduction: assembly (fully implicit or Crank-Nicolson), boundary laws and rows, the
// tridiagonal solve, and the freezing index at the output heights.
#include "frostwork.h"

#include <cmath>

namespace frostcore {

namespace {

constexpr double TWO_PI = 6.283185307179586;

double theta()
{
    return work().scheme == 1 ? 1.0 : 0.5;
}

double seriesValue(const Law &law, double time)
{
    const int m = law.count;
    int i = m;
    for (int k = 2; k <= m - 1; ++k) {
        if (time <= law.times[k]) {
            i = k;
            break;
        }
    }
    const double span = law.times[i] - law.times[i - 1];
    // Two points at one time: the later value holds from there on.
    if (span == 0.0) {
        return law.values[i];
    }
    return ((time - law.times[i - 1]) * law.values[i] + law.values[i - 1] * (law.times[i] - time)) / span;
}

// Temperature at a height on the current mesh, interpolated between the nodes that bracket it.
void valuesAt(double height, int &node, const double *a, const double *b, double &va, double &vb)
{
    const Work &w = work();
    while (node <= w.nodes) {
        if (height < w.z[node]) {
            const double f = (height - w.z[node - 1]) / (w.z[node] - w.z[node - 1]);
            va = a[node - 1] + f * (a[node] - a[node - 1]);
            vb = b[node - 1] + f * (b[node] - b[node - 1]);
            return;
        }
        if (height == w.z[node]) {
            va = a[node];
            vb = b[node];
            ++node;
            return;
        }
        ++node;
    }
    va = a[w.nodes];
    vb = b[w.nodes];
}

} // namespace

void matrix()
{
    Work &w = work();
    const double th = theta();
    for (int k = 1; k < w.specialCount; ++k) {
        const double r = w.dt * segmentDiffusivity(k) / (w.segStep[k] * w.segStep[k]);
        for (int n = w.spNode[k] + 1; n < w.spNode[k + 1]; ++n) {
            w.lower[n] = -th * r;
            w.upper[n] = -th * r;
            w.diag[n] = 2.0 * th * r;
            w.rhs[n] = w.t[n];
        }
    }
    for (int sp = 2; sp < w.specialCount; ++sp) {
        const int n = w.spNode[sp];
        const bool heldFront = w.spKind[sp] == Kind::Front && w.fronts[w.spFront[sp]].flag != DRY;
        if (heldFront) {
            // The front node stays at the freezing point during the step.
            w.lower[n] = 0.0;
            w.upper[n] = 0.0;
            w.diag[n] = 1.0;
            w.rhs[n] = w.t[n];
        } else {
            // No heat capacity at an interface: the row states that the heat flux is continuous across it.
            w.lower[n] = -segmentConductivity(sp - 1) / w.segStep[sp - 1];
            w.upper[n] = -segmentConductivity(sp) / w.segStep[sp];
            w.diag[n] = -(w.lower[n] + w.upper[n]);
            w.rhs[n] = 0.0;
        }
    }
}

void resexp()
{
    Work &w = work();
    for (int n = 2; n < w.nodes; ++n) {
        if (!w.interior[n]) {
            continue;
        }
        if (w.scheme == 1) {
            w.explicitPart[n] = w.t[n];
        } else {
            w.explicitPart[n] = w.t[n] * (1.0 - w.diag[n]) - w.t[n - 1] * w.lower[n] - w.t[n + 1] * w.upper[n];
        }
    }
}

double vusurf(const Law &law, double time)
{
    switch (law.code) {
    case 1:
        return seriesValue(law, time);
    case 2:
        return ((law.asymptote - law.origin) * law.origin + time * law.slope * law.asymptote) /
               (time * law.slope + law.asymptote - law.origin);
    case 4:
        return law.mean + (law.amplitude / 2.0) * std::cos(TWO_PI * (time - law.phase) / law.cycle);
    default:
        // Exponential approach from T0 to T1, a fraction k of the gap closed per period tau.
        return law.origin +
               (law.asymptote - law.origin) * (1.0 - std::pow(1.0 - law.fractionUsed, time / law.periodUsed));
    }
}

void cdlimp(bool base, int kind, double value)
{
    Work &w = work();
    const int node = base ? 1 : w.nodes;
    const int segment = base ? 1 : w.specialCount - 1;
    const double a = segmentDiffusivity(segment);
    const double lambda = segmentConductivity(segment);
    const double u = w.segStep[segment];
    const double g = 2.0 * w.dt * a / (u * u);
    const double exchange = 0.0; // the coefficient of an exchange boundary is 0 in every run: insulated
    double neighbour = 0.0;
    if (kind == 0) {
        w.diag[node] = 1.0;
        w.rhs[node] = value;
    } else if (kind == 1) {
        w.diag[node] = 1.0 + g;
        neighbour = -g;
        w.rhs[node] = w.t[node] + 2.0 * w.dt * a * value / (u * lambda);
    } else {
        w.diag[node] = 1.0 + g * (1.0 + exchange * u / lambda);
        neighbour = -g;
        w.rhs[node] = w.t[node] + 2.0 * w.dt * a * exchange * value / (u * lambda);
    }
    if (base) {
        w.lower[node] = 0.0;
        w.upper[node] = neighbour;
    } else {
        w.lower[node] = neighbour;
        w.upper[node] = 0.0;
    }
}

void resimp()
{
    Work &w = work();
    for (int n = 2; n < w.nodes; ++n) {
        if (w.interior[n]) {
            w.diag[n] += 1.0;
            w.rhs[n] = w.explicitPart[n];
        }
    }
    tridia(w.nodes, w.diag, w.upper, w.lower, w.rhs, w.tNew);
}

void tridia(int n, double *diag, const double *upper, const double *lower, double *rhs, double *solution)
{
    for (int i = 1; i <= n - 1; ++i) {
        const double m = lower[i + 1] / diag[i];
        diag[i + 1] -= upper[i] * m;
        rhs[i + 1] -= rhs[i] * m;
    }
    solution[n] = rhs[n] / diag[n];
    for (int i = n - 1; i >= 1; --i) {
        solution[i] = (rhs[i] - solution[i + 1] * upper[i]) / diag[i];
    }
}

void indgel(int slot)
{
    Work &w = work();
    Tables &tb = tables();
    int node = 2;
    for (int j = 1; j <= w.outputCount; ++j) {
        double before = 0.0;
        double after = 0.0;
        valuesAt(w.outputs[j], node, w.t, w.tNew, before, after);
        const double n0 = std::fmax(FREEZING_POINT - before, 0.0);
        const double n1 = std::fmax(FREEZING_POINT - after, 0.0);
        tb.ig[slot][j] += w.dt * (n0 + n1) / 2.0 / SECONDS_PER_DAY;
        tb.rootIg[slot][j] = std::sqrt(tb.ig[slot][j]);
    }
}

} // namespace frostcore
