// Hankel-integral evaluation: stresses and displacements at every calculation point and radial distance of the
// normalised problem, by Gauss-Legendre quadrature over fixed intervals of the transform parameter m.
#include "elastcore.h"

#include <cmath>

namespace {

constexpr int TABLE = 16;
constexpr int INTERVALS = 42;
constexpr int LAST_16_POINT_INTERVAL = 17;
constexpr int MAX_LAYERS = ELASTCORE_TABLE_ROWS;
constexpr int MAX_POINTS = ELASTCORE_MAX_POINTS;
constexpr int LEADING_DIMENSION = ELASTCORE_MATRIX_ORDER;

// Single-precision constants used in double arithmetic, as the convergence test has always used them.
constexpr double CONVERGENCE_DEPTH = static_cast<double>(0.4f); // in units of H
constexpr double NEGLIGIBLE = static_cast<double>(1e-20f);
constexpr double SURFACE_RATIO = static_cast<double>(0.15f);

constexpr double FLAT_RADIUS = 100000000.0;

// The layer system's work matrix: static, so calls must never overlap.
double g_workMatrix[LEADING_DIMENSION * LEADING_DIMENSION];

// Brackets of the layer solution at one point for the current m.
struct PointBrackets
{
    double sz, t, u, w, v;
};

// Brackets of one layer at normalised depth lambda. The E2 factor can be far outside the double range for thick
// layers and large m; it is applied in steps of exp(+-23) to the parts it multiplies, so that a tiny part and a huge
// exponential meet without overflow.
PointBrackets bracketsAt(double m, double nu, double lambda, double top, double bottom, const double *abcd)
{
    static const double STEP_DOWN = std::exp(-23.0);
    static const double STEP_UP = std::exp(23.0);
    const double a = abcd[0];
    const double b = abcd[1];
    const double c = abcd[2];
    const double d = abcd[3];
    const double ml = m * lambda;
    double parts[5] = {a + c * (1.0 + ml), a - c * (2.0 - 4.0 * nu - ml), a - c * (1.0 - 2.0 * nu - ml), c,
                       a + c * (2.0 * nu + ml)};
    double e = -m * (bottom - lambda);
    while (std::fabs(e) >= 23.0) {
        // Once every part is zero (always so in the semi-infinite layer) or no longer finite, further steps cannot
        // change the brackets: stop, which also bounds the loop for any depth.
        bool idle = true;
        for (double p : parts) {
            if (p != 0.0 && std::isfinite(p)) {
                idle = false;
            }
        }
        if (idle) {
            e = 0.0;
            break;
        }
        const double step = (e < 0.0) ? STEP_DOWN : STEP_UP;
        for (double &p : parts) {
            p *= step;
        }
        e += (e < 0.0) ? 23.0 : -23.0;
    }
    const double e2 = std::exp(e);
    const double e1 = std::exp(-m * (lambda - top));
    PointBrackets br;
    br.u = parts[0] * e2 + (b - d * (1.0 - ml)) * e1;
    br.w = parts[1] * e2 - (b + d * (2.0 - 4.0 * nu + ml)) * e1;
    br.sz = parts[2] * e2 + (b + d * (1.0 - 2.0 * nu + ml)) * e1;
    br.v = parts[3] * e2 - d * e1;
    br.t = parts[4] * e2 - (b - d * (2.0 * nu - ml)) * e1;
    return br;
}

// Largest relative increment of the deep points in the current interval.
void track(double &measure, bool deep, double old, double increment)
{
    if (!deep || std::fabs(old) - NEGLIGIBLE < 0.0) {
        return;
    }
    const double rho = std::fabs(increment / old);
    if (rho - measure > 0.0) {
        measure = rho;
    }
}

} // namespace

extern "C" {

ELASTCORE_EXPORT void take_(const int *layerCount, const int *radialCount, const double *bottoms, const double *moduli,
                            const double *poisson, const int *codes, const double *compliances, const int *pointCounts,
                            const double *pointDepths, const double *radii, const double *loadRadius,
                            const double *pressure, const double *thickness, double *stresses,
                            double *displacements) noexcept
{
    const int nc = *layerCount;
    const int nr = *radialCount;
    int total = 0;
    for (int i = 0; i < nc; ++i) {
        total += pointCounts[i];
    }

    double nodes[TABLE * TABLE];
    double weights[TABLE * TABLE];
    double bounds[INTERVALS];
    binitt_(nodes, weights, bounds);
    for (int v = 0; v < 4 * nr * total; ++v) {
        stresses[v] = 0.0;
    }
    for (int v = 0; v < 6 * nr * total; ++v) {
        displacements[v] = 0.0;
    }
    if (total == 0) {
        return;
    }

    const double aNorm = *loadRadius;
    const double q = *pressure;
    const int loadKind = 1;
    const int solve = 1;
    const int leadingDimension = LEADING_DIMENSION;
    double rhs[LEADING_DIMENSION];
    double coefficients[4 * MAX_LAYERS];
    PointBrackets brackets[MAX_LAYERS * MAX_POINTS];

    double previous = 0.0;
    for (int k = 1; k <= INTERVALS; ++k) {
        const double upper = (aNorm == 0.0) ? bounds[k - 1] : bounds[k - 1] / aNorm;
        const double halfWidth = 0.5 * (upper - previous);
        const double middle = (upper + previous) / 2.0;
        const int order = (k <= LAST_16_POINT_INTERVAL) ? 16 : 12;
        const double *x = nodes + (order - 1) * TABLE;
        const double *w = weights + (order - 1) * TABLE;
        double measure = 0.0;

        for (int g = 0; g < order; ++g) {
            const double m = x[g] * halfWidth + middle;
            const double omega = w[g] * halfWidth;
            gauss_(g_workMatrix, rhs, &m, &loadKind, &nc, codes, poisson, moduli, bottoms, coefficients, compliances,
                   thickness, &leadingDimension, &solve);
            const double ma = m * aNorm;
            const double f = q * aNorm * bj1f_(&ma) * omega;
            const double fm = f / m;

            // The brackets do not depend on the radial distance: form them once per node.
            int p = 0;
            for (int i = 0; i < nc; ++i) {
                const double top = (i == 0) ? 0.0 : bottoms[i - 1];
                for (int j = 0; j < pointCounts[i]; ++j, ++p) {
                    brackets[p] = bracketsAt(m, poisson[i], pointDepths[j * MAX_LAYERS + i], top, bottoms[i],
                                             coefficients + 4 * i);
                }
            }

            for (int kr = 0; kr < nr; ++kr) {
                const double r = radii[kr];
                const double xr = m * r;
                const double j0 = bj0f_(&xr);
                const double j1 = bj1f_(&xr);
                const double a0 = f * j0;
                const double a1 = f * j1;
                const double b0 = fm * j0;
                const double b1 = fm * j1;
                const double gr = (xr == 0.0) ? 0.5 * f : a1 / xr;
                p = 0;
                for (int i = 0; i < nc; ++i) {
                    const double nu = poisson[i];
                    const double e = moduli[i];
                    const double s = (1.0 + nu) / e;
                    for (int j = 0; j < pointCounts[i]; ++j, ++p) {
                        const PointBrackets &br = brackets[p];
                        const bool deep = pointDepths[j * MAX_LAYERS + i] - CONVERGENCE_DEPTH >= 0.0;
                        double *sig = stresses + 4 * (kr * total + p);
                        double *dep = displacements + 6 * (kr * total + p);

                        const double du = s * b1 * br.u;
                        track(measure, deep, dep[0], du);
                        dep[0] += du;

                        const double dw = -s * b0 * br.w;
                        dep[2] += m * s * br.w * gr;
                        dep[3] += -m * (m * dw + s * br.w * gr);
                        track(measure, deep, dep[1], dw);
                        dep[1] += dw;

                        const double dsz = -a0 * br.sz;
                        track(measure, deep, sig[2], dsz);
                        sig[2] += dsz;

                        const double theta = (2.0 + 2.0 * nu) * a0 * br.v;
                        const double dst = (r == 0.0) ? 0.5 * (theta - dsz) : (nu * theta + e * du / r) / (1.0 + nu);
                        track(measure, deep, sig[1], dst);
                        sig[1] += dst;

                        const double dsr = (r == 0.0) ? dst : theta - dsz - dst;
                        track(measure, deep, sig[0], dsr);
                        sig[0] += dsr;

                        const double dtau = a1 * br.t;
                        track(measure, deep, sig[3], dtau);
                        sig[3] += dtau;
                    }
                }
            }
        }

        // Early end: the deep points no longer move and the surface vertical stress of the first point is within
        // 15 % of the load.
        if (measure - NEGLIGIBLE <= 0.0 && std::fabs((stresses[2] + q) / q) - SURFACE_RATIO <= 0.0) {
            break;
        }
        previous = upper;
    }

    // Derived displacement values: dw/dr, the curvature radii and d2w/dr2 from the two curvature accumulators.
    for (int kr = 0; kr < nr; ++kr) {
        const double r = radii[kr];
        for (int p = 0; p < total; ++p) {
            double *dep = displacements + 6 * (kr * total + p);
            const double t = dep[2];
            const double kappa = dep[3];
            const double slope = r * t;
            dep[5] = slope;
            dep[2] = std::fabs(0.5 / t);
            dep[3] = kappa;
            const double stretch = slope * slope + 1.0;
            dep[4] = (kappa == 0.0) ? FLAT_RADIUS : std::sqrt(stretch * stretch * stretch) / std::fabs(kappa);
        }
    }
}
}
