// Hankel-integral evaluation: stresses and displacements at every calculation point and radial distance of the
// normalised problem, by Gauss-Legendre quadrature over fixed intervals of the transform parameter m.
//
// In the top layer the integrands tend, for large m, to those of a half-space of the top layer's material: near the
// surface they decay slowly or not at all and no finite range of m holds them. That half-space's response is known
// exactly (halfspace.h); it is taken out of the top layer's constants and added back whole, and what is integrated
// dies away like exp(-m (2 h1 - depth)). Every other point's integrand dies away like exp(-m depth). The integration
// ends only once that decay has made the rest negligible for every point of the call, and intervals too long for
// the oscillation of the farthest radial distance are cut into pieces while the integrands still count.
#include "elastcore.h"
#include "halfspace.h"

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

// The rest of an integral beyond m is of order exp(-m d) for a point whose integrand decays with depth d: past
// m d = 23 it is below 1e-10 of the value; past m d = 16, below 1e-7, and cutting the intervals for the oscillation
// no longer changes the ninth digit.
constexpr double NEGLIGIBLE_DECAY = 23.0;
constexpr double RESOLVED_DECAY = 16.0;
// Largest phase (m times the sum of load radius and radial distance) over half an interval that the 16- and 12-point
// rules integrate to 1e-9; longer intervals are cut into equal pieces.
constexpr double PHASE_16 = 10.0;
constexpr double PHASE_12 = 7.0;
// Beyond the last bound, while some point has not decayed (a very thin top layer), intervals of the width of the
// last ones follow, up to this many.
constexpr int MAX_EXTRA_INTERVALS = 400;

// The layer system's work matrix: static, so calls must never overlap.
double g_workMatrix[LEADING_DIMENSION * LEADING_DIMENSION];

// Brackets of the layer solution at one point for the current m; for a point of the top layer, of what is left
// once the half-space is taken out, wHalfSpace being the half-space's own W bracket.
struct PointBrackets
{
    double sz, t, u, w, v, wHalfSpace;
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
    br.wHalfSpace = 0.0;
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

    // Without a load there is nothing to take out or add back: every load factor is zero.
    const bool split = aNorm > 0.0 && std::isfinite(aNorm);
    double farthest = 0.0;
    for (int kr = 0; kr < nr; ++kr) {
        farthest = std::fmax(farthest, radii[kr]);
    }

    // Depth over which each point's integrand decays, and the smallest of them; which points are deep enough for
    // the increments to judge them.
    double decay[MAX_LAYERS * MAX_POINTS];
    bool deepPoint[MAX_LAYERS * MAX_POINTS];
    double smallestDecay = HUGE_VAL;
    {
        int p = 0;
        for (int i = 0; i < nc; ++i) {
            for (int j = 0; j < pointCounts[i]; ++j, ++p) {
                const double depth = pointDepths[j * MAX_LAYERS + i];
                decay[p] = (split && i == 0) ? 2.0 * bottoms[0] - depth : depth;
                deepPoint[p] = depth - CONVERGENCE_DEPTH >= 0.0;
                smallestDecay = std::fmin(smallestDecay, decay[p]);
            }
        }
    }

    // The half-space part of the top layer's points, whole, before the rest is integrated onto it.
    if (split) {
        for (int kr = 0; kr < nr; ++kr) {
            for (int j = 0; j < pointCounts[0]; ++j) {
                const halfspace::Response hs =
                    halfspace::response(q, moduli[0], poisson[0], aNorm, radii[kr], pointDepths[j * MAX_LAYERS]);
                double *sig = stresses + 4 * (kr * total + j);
                double *dep = displacements + 6 * (kr * total + j);
                sig[0] = hs.sigmaR;
                sig[1] = hs.sigmaTheta;
                sig[2] = hs.sigmaZ;
                sig[3] = hs.tauRZ;
                dep[0] = hs.u;
                dep[1] = hs.w;
                if (hs.curvatureFinite) {
                    dep[2] = hs.kappa1;
                    dep[3] = hs.kappa2;
                }
            }
        }
    }

    const double extraWidth = split ? (bounds[INTERVALS - 1] - bounds[INTERVALS - 2]) / aNorm : 0.0;
    double previous = 0.0;
    for (int k = 1; k <= INTERVALS + (split ? MAX_EXTRA_INTERVALS : 0); ++k) {
        double upper;
        if (k <= INTERVALS) {
            upper = (aNorm == 0.0) ? bounds[k - 1] : bounds[k - 1] / aNorm;
        } else {
            upper = previous + extraWidth;
        }
        const int order = (k <= LAST_16_POINT_INTERVAL) ? 16 : 12;
        const double *x = nodes + (order - 1) * TABLE;
        const double *w = weights + (order - 1) * TABLE;
        double measure = 0.0;

        // While the integrands still count, an interval over which the Bessel functions of the farthest radial
        // distance turn through more than the rule follows is cut into equal pieces.
        int pieces = 1;
        if (split && previous * smallestDecay < RESOLVED_DECAY) {
            const double phase = 0.5 * (upper - previous) * (farthest + aNorm);
            const double limit = (order == 16) ? PHASE_16 : PHASE_12;
            if (phase > limit) {
                pieces = static_cast<int>(std::fmin(std::ceil(phase / limit), 256.0));
            }
        }

        // Near m = 0 a soft semi-infinite layer under stiff ones makes the integrands vary faster than one rule
        // follows (1e-6 of the deflection): the first interval is taken in three pieces halving towards 0.
        const bool graded = split && k == 1;
        if (graded) {
            pieces = 3;
        }
        for (int piece = 0; piece < pieces; ++piece) {
            double low = (piece == 0) ? previous : previous + (upper - previous) * piece / pieces;
            double high = (piece == pieces - 1) ? upper : previous + (upper - previous) * (piece + 1) / pieces;
            if (graded) {
                low = (piece == 0) ? 0.0 : upper / (piece == 1 ? 4.0 : 2.0);
                high = (piece == 2) ? upper : upper / (piece == 0 ? 4.0 : 2.0);
            }
            const double halfWidth = 0.5 * (high - low);
            const double middle = (high + low) / 2.0;
            for (int g = 0; g < order; ++g) {
                const double m = x[g] * halfWidth + middle;
                const double omega = w[g] * halfWidth;
                gauss_(g_workMatrix, rhs, &m, &loadKind, &nc, codes, poisson, moduli, bottoms, coefficients,
                       compliances, thickness, &leadingDimension, &solve);
                if (split) {
                    // The half-space of the top layer's material: B = 2 nu, D = 1, A = C = 0.
                    coefficients[1] -= 2.0 * poisson[0];
                    coefficients[3] -= 1.0;
                }
                const double ma = m * aNorm;
                const double f = q * aNorm * bj1f_(&ma) * omega;
                const double fm = f / m;

                // The brackets do not depend on the radial distance: form them once per node.
                int p = 0;
                for (int i = 0; i < nc; ++i) {
                    const double top = (i == 0) ? 0.0 : bottoms[i - 1];
                    for (int j = 0; j < pointCounts[i]; ++j, ++p) {
                        const double depth = pointDepths[j * MAX_LAYERS + i];
                        brackets[p] = bracketsAt(m, poisson[i], depth, top, bottoms[i], coefficients + 4 * i);
                        if (split && i == 0) {
                            brackets[p].wHalfSpace = -(2.0 - 2.0 * poisson[0] + m * depth) * std::exp(-m * depth);
                        }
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
                            const double depth = pointDepths[j * MAX_LAYERS + i];
                            const bool deep = deepPoint[p];
                            double *sig = stresses + 4 * (kr * total + p);
                            double *dep = displacements + 6 * (kr * total + p);

                            // On the edge of the load at the surface the half-space's slope is infinite: there the
                            // curvatures are integrated whole, as far as the range goes.
                            const bool wholeCurvature = split && i == 0 && !halfspace::curvatureFinite(aNorm, r, depth);
                            const double wCurvature = wholeCurvature ? br.w + br.wHalfSpace : br.w;

                            const double du = s * b1 * br.u;
                            track(measure, deep, dep[0], du);
                            dep[0] += du;

                            const double dw = -s * b0 * br.w;
                            const double dwCurvature = -s * b0 * wCurvature;
                            dep[2] += m * s * wCurvature * gr;
                            dep[3] += -m * (m * dwCurvature + s * wCurvature * gr);
                            track(measure, deep, dep[1], dw);
                            dep[1] += dw;

                            const double dsz = -a0 * br.sz;
                            track(measure, deep, sig[2], dsz);
                            sig[2] += dsz;

                            const double theta = (2.0 + 2.0 * nu) * a0 * br.v;
                            const double dst =
                                (r == 0.0) ? 0.5 * (theta - dsz) : (nu * theta + e * du / r) / (1.0 + nu);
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
        }

        // Has the rest of every point's integral become negligible? The deep points are judged by their increments
        // (and, as always, by the vertical stress of the first point); the others by the decay of their integrands.
        // Past the last bound, every point by that decay.
        bool shallowDecayed = true;
        bool allDecayed = true;
        for (int p = 0; p < total; ++p) {
            const bool decayed = upper * decay[p] >= NEGLIGIBLE_DECAY;
            allDecayed = allDecayed && decayed;
            shallowDecayed = shallowDecayed && (decayed || deepPoint[p]);
        }
        if (k < INTERVALS) {
            if (measure - NEGLIGIBLE <= 0.0 && std::fabs((stresses[2] + q) / q) - SURFACE_RATIO <= 0.0 &&
                shallowDecayed) {
                break;
            }
        } else if (allDecayed) {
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
