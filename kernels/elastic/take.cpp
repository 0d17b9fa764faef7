// Hankel-integral evaluation: stresses and displacements at every calculation point and radial distance of the
// normalised problem, by Gauss-Legendre quadrature over fixed intervals of the transform parameter m.
//
// In the top layer the integrands tend, for large m, to those of a half-space of the top layer's material: near the
// surface they decay slowly or not at all and no finite range of m holds them. That half-space's response is known
// exactly (halfspace.h); it is taken out of the top layer's constants and added back whole, and what is integrated
// dies away like exp(-m (2 h1 - depth)). Every other point's integrand dies away like exp(-m depth).
//
// Each value depends only on its own point and radial distance, never on the others of the call: a point's
// integration ends once its own integrand has decayed, and an interval too long for the oscillation of a radial
// distance is cut, for that distance, into a power of two of equal pieces while the point's integrand still counts.
// A call for many points and distances therefore gives, to the last bit, what calls for each of them alone give,
// and the work of each value is what it needs. The layer system of a node does not depend on the point or the
// distance: it is solved once per node of the call and shared.
#include "bessel.h"
#include "elastcore.h"
#include "halfspace.h"
#include "layersystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int TABLE = 16;
constexpr int INTERVALS = 42;
constexpr int LAST_16_POINT_INTERVAL = 17;
constexpr int MAX_LAYERS = ELASTCORE_TABLE_ROWS;

constexpr double FLAT_RADIUS = 100000000.0;

// The rest of an integral beyond m is of order exp(-m d) (m d)^2 for a point whose integrand decays with depth d
// (the vertical stress under a deep point grows that way before it decays): past m d = 28 it is below 1e-10 of the
// value, and the point's integration ends. Past m d = 23 what is left is below 1e-8 of the value: an interval too
// long for the oscillation no longer changes the ninth digit, and the point's intervals are no longer cut.
constexpr double NEGLIGIBLE_DECAY = 28.0;
constexpr double RESOLVED_DECAY = 23.0;
// Largest phase (m times the sum of load radius and radial distance) over half an interval that the 16- and 12-point
// rules integrate to 1e-9; longer intervals are cut into equal pieces, a power of two of them up to this many.
constexpr double PHASE_16 = 10.0;
constexpr double PHASE_12 = 7.0;
constexpr int MAX_PIECES = 256;
// Beyond the last bound, while a point has not decayed (a very thin top layer), intervals of the width of the last
// ones follow, up to this many.
constexpr int MAX_EXTRA_INTERVALS = 400;

// What is accumulated per point and radial distance: four sums against J0(m r) and three against J1(m r).
enum Sum { W = 0, CURVATURE = 1, SIGMA_Z = 2, THETA = 3, U = 4, SLOPE = 5, TAU = 6, SUMS = 8 };

// Brackets of the layer solution at one point for the current m; for a point of the top layer, of what is left
// once the half-space is taken out, wHalfSpace being the half-space's own W bracket.
struct PointBrackets
{
    double sz, t, u, w, v, wHalfSpace;
};

// Brackets of one layer at normalised depth lambda. The E2 factor can be far outside the double range for thick
// layers and large m; it is applied in steps of exp(+-23) to the parts it multiplies, so that a tiny part and a huge
// exponential meet without overflow.
PointBrackets bracketsAt(double m, double nu, double lambda, double top, double bottom, const double *abcd,
                         double stepDown, double stepUp)
{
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
        const double step = (e < 0.0) ? stepDown : stepUp;
        for (double &p : parts) {
            p *= step;
        }
        e += (e < 0.0) ? 23.0 : -23.0;
    }
    // A point on its layer's top or bottom (the usual calculation planes) needs only one of the exponentials.
    const double e2 = (e == 0.0) ? 1.0 : std::exp(e);
    const double down = -m * (lambda - top);
    const double e1 = (down == 0.0) ? 1.0 : std::exp(down);
    PointBrackets br;
    br.wHalfSpace = 0.0;
    br.u = parts[0] * e2 + (b - d * (1.0 - ml)) * e1;
    br.w = parts[1] * e2 - (b + d * (2.0 - 4.0 * nu + ml)) * e1;
    br.sz = parts[2] * e2 + (b + d * (1.0 - 2.0 * nu + ml)) * e1;
    br.v = parts[3] * e2 - d * e1;
    br.t = parts[4] * e2 - (b - d * (2.0 * nu - ml)) * e1;
    return br;
}

// One interval of m and its rule.
struct Interval
{
    double low, high;
    int order;
};

// A calculation point as the integration sees it.
struct Point
{
    int layer;
    double depth;
    double decay;     // depth over which the integrand decays
    int last;         // last interval it is integrated over
    int resolvedFrom; // first interval no longer cut for the oscillation
    bool surface;     // at the surface of the top layer: on the edge of the load its curvature is integrated whole
    double nu, e, s;  // its layer's Poisson's ratio, normalised modulus and (1 + nu) / e
};

// The nodes and weights of piece `piece` of `pieces` of an interval; the first interval is graded, in three pieces
// halving towards 0, for the soft semi-infinite layers under stiff ones whose integrands vary fastest near m = 0.
int pieceNodes(const Interval &interval, bool graded, int piece, int pieces, const double *x, const double *w,
               double *m, double *omega)
{
    const double previous = interval.low;
    const double upper = interval.high;
    double low = (piece == 0) ? previous : previous + (upper - previous) * piece / pieces;
    double high = (piece == pieces - 1) ? upper : previous + (upper - previous) * (piece + 1) / pieces;
    if (graded) {
        low = (piece == 0) ? 0.0 : upper / (piece == 1 ? 4.0 : 2.0);
        high = (piece == 2) ? upper : upper / (piece == 0 ? 4.0 : 2.0);
    }
    const double halfWidth = 0.5 * (high - low);
    const double middle = (high + low) / 2.0;
    for (int g = 0; g < interval.order; ++g) {
        m[g] = x[g] * halfWidth + middle;
        omega[g] = w[g] * halfWidth;
    }
    return interval.order;
}

// Pieces an interval is cut into for radial distance r: a power of two, enough for the rule to follow the
// oscillation of the Bessel functions of r and of the load radius.
int piecesFor(const Interval &interval, double r, double aNorm)
{
    const double phase = 0.5 * (interval.high - interval.low) * (r + aNorm);
    const double limit = (interval.order == 16) ? PHASE_16 : PHASE_12;
    if (!(phase > limit)) {
        return 1;
    }
    const double needed = std::fmin(std::ceil(phase / limit), static_cast<double>(MAX_PIECES));
    int pieces = 1;
    while (pieces < needed) {
        pieces *= 2;
    }
    return pieces;
}

// Adds one piece's contributions of one point at one radial distance: its coefficients (SUMS per node) against the
// Bessel values of the nodes, in the order of the nodes.
// Four doubles handled together: the sums against J0 and those against J1 of one node.
typedef double Quad __attribute__((vector_size(32), aligned(8)));

__attribute__((target_clones("avx2", "default"))) void accumulate(double *sum, const double *coefficients,
                                                                  const double *j0, const double *j1, int nodes)
{
    Quad s0, s1;
    __builtin_memcpy(&s0, sum, sizeof s0);
    __builtin_memcpy(&s1, sum + 4, sizeof s1);
    for (int g = 0; g < nodes; ++g) {
        Quad c0, c1;
        __builtin_memcpy(&c0, coefficients + SUMS * g, sizeof c0);
        __builtin_memcpy(&c1, coefficients + SUMS * g + 4, sizeof c1);
        s0 += c0 * j0[g];
        s1 += c1 * j1[g];
    }
    __builtin_memcpy(sum, &s0, sizeof s0);
    __builtin_memcpy(sum + 4, &s1, sizeof s1);
}

// The evaluation of one call: the structure, the points and the radial distances, and the work of the intervals.
class Evaluation
{
public:
    Evaluation(const layersystem::Structure &structure, const int *pointCounts, const double *pointDepths,
               const double *radii, int nr, double aNorm, double q)
        : m_structure(structure), m_radii(radii), m_nr(nr), m_aNorm(aNorm), m_q(q), m_stepDown(std::exp(-23.0)),
          m_stepUp(std::exp(23.0))
    {
        binitt_(m_nodes, m_weights, m_bounds);
        for (int i = 0; i < structure.nc; ++i) {
            for (int j = 0; j < pointCounts[i]; ++j) {
                Point p{};
                p.layer = i;
                p.depth = pointDepths[j * MAX_LAYERS + i];
                p.decay = (i == 0) ? 2.0 * structure.bottoms[0] - p.depth : p.depth;
                p.surface = i == 0 && !halfspace::curvatureFinite(aNorm, aNorm, p.depth);
                p.nu = structure.poisson[i];
                p.e = structure.moduli[i];
                p.s = (1.0 + p.nu) / p.e;
                m_points.push_back(p);
            }
        }
        schedule();
        m_sums.assign(static_cast<size_t>(nr) * m_points.size() * SUMS, 0.0);
        m_band.resize(static_cast<size_t>(layersystem::order(structure.nc)) * layersystem::BAND_WIDTH);
        m_rhs.assign(static_cast<size_t>(layersystem::order(structure.nc) + layersystem::BAND_ABOVE), 0.0);
    }

    void integrate()
    {
        std::vector<int> pieces(static_cast<size_t>(m_nr));
        for (int k = 0; k < static_cast<int>(m_intervals.size()); ++k) {
            const Interval &interval = m_intervals[k];
            // Points still integrated, those whose intervals are still cut and those whose are not.
            m_active.clear();
            bool resolving = false;
            bool resolved = false;
            for (int p = 0; p < static_cast<int>(m_points.size()); ++p) {
                if (k <= m_points[p].last) {
                    m_active.push_back(p);
                    const bool cut = k < m_points[p].resolvedFrom;
                    resolving = resolving || cut;
                    resolved = resolved || !cut;
                }
            }
            if (k == 0) {
                // The graded first interval: the same three pieces for every distance.
                integratePieces(
                    k, 3, true, [](int) { return true; }, [](int, int) { return true; });
                continue;
            }
            int finest = 1;
            for (int r = 0; r < m_nr; ++r) {
                pieces[r] = resolving ? piecesFor(interval, m_radii[r], m_aNorm) : 1;
                finest = pieces[r] > finest ? pieces[r] : finest;
            }
            for (int level = 1; level <= finest; level *= 2) {
                // The points still cut take the pieces of each distance; the others, the interval whole.
                const bool uncut = level == 1 && resolved;
                bool used = uncut;
                for (int r = 0; r < m_nr && !used; ++r) {
                    used = pieces[r] == level;
                }
                if (!used) {
                    continue;
                }
                integratePieces(
                    k, level, false, [&](int r) { return uncut || pieces[r] == level; },
                    [&](int r, int p) {
                        const bool cut = k < m_points[p].resolvedFrom;
                        return cut ? pieces[r] == level : level == 1;
                    });
            }
        }
    }

    // Adds the sums to what the outputs hold (the half-space part of the top layer's points) and derives the
    // stresses and the displacement values.
    void write(double *stresses, double *displacements) const
    {
        const int total = static_cast<int>(m_points.size());
        for (int kr = 0; kr < m_nr; ++kr) {
            const double r = m_radii[kr];
            for (int p = 0; p < total; ++p) {
                const Point &point = m_points[p];
                const double *sum = m_sums.data() + (static_cast<size_t>(kr) * total + p) * SUMS;
                double *sig = stresses + 4 * (kr * total + p);
                double *dep = displacements + 6 * (kr * total + p);
                const double slope = (r == 0.0) ? 0.5 * sum[CURVATURE] : sum[SLOPE] / r;
                const double sigmaTheta = (r == 0.0)
                                              ? 0.5 * (sum[THETA] - sum[SIGMA_Z])
                                              : (point.nu * sum[THETA] + point.e * sum[U] / r) / (1.0 + point.nu);
                const double sigmaR = (r == 0.0) ? sigmaTheta : sum[THETA] - sum[SIGMA_Z] - sigmaTheta;
                sig[0] += sigmaR;
                sig[1] += sigmaTheta;
                sig[2] += sum[SIGMA_Z];
                sig[3] += sum[TAU];
                dep[0] += sum[U];
                dep[1] += sum[W];
                dep[2] += slope;
                dep[3] += sum[CURVATURE] - slope;
            }
        }
    }

    const std::vector<Point> &points() const { return m_points; }

private:
    // The intervals of the call and, per point, the last one and the first not cut.
    void schedule()
    {
        const double extraWidth = (m_bounds[INTERVALS - 1] - m_bounds[INTERVALS - 2]) / m_aNorm;
        double previous = 0.0;
        int open = static_cast<int>(m_points.size());
        for (Point &p : m_points) {
            p.last = -1;
            p.resolvedFrom = -1;
        }
        for (int k = 1; k <= INTERVALS + MAX_EXTRA_INTERVALS && open > 0; ++k) {
            const double upper = (k <= INTERVALS) ? m_bounds[k - 1] / m_aNorm : previous + extraWidth;
            const int index = static_cast<int>(m_intervals.size());
            m_intervals.push_back({previous, upper, (k <= LAST_16_POINT_INTERVAL) ? 16 : 12});
            for (Point &p : m_points) {
                if (p.resolvedFrom < 0 && !(previous * p.decay < RESOLVED_DECAY)) {
                    p.resolvedFrom = index;
                }
                if (p.last < 0 && upper * p.decay >= NEGLIGIBLE_DECAY) {
                    p.last = index;
                    --open;
                }
            }
            previous = upper;
        }
        const int lastIndex = static_cast<int>(m_intervals.size()) - 1;
        for (Point &p : m_points) {
            p.last = p.last < 0 ? lastIndex : p.last;
            p.resolvedFrom = p.resolvedFrom < 0 ? lastIndex + 1 : p.resolvedFrom;
        }
    }

    // The layer solution, the load factor and every active point's coefficients at the nodes of one piece.
    template <class PointUsed> void prepareNodes(const double *m, const double *omega, int nodes, PointUsed pointUsed)
    {
        const layersystem::Structure &st = m_structure;
        double coefficients[4 * MAX_LAYERS];
        for (int g = 0; g < nodes; ++g) {
            const double mg = m[g];
            layersystem::solve(st, mg, m_band.data(), m_rhs.data(), coefficients);
            // The half-space of the top layer's material: B = 2 nu, D = 1, A = C = 0.
            coefficients[1] -= 2.0 * st.poisson[0];
            coefficients[3] -= 1.0;
            const double ma = mg * m_aNorm;
            const double f = m_q * m_aNorm * bj1f_(&ma) * omega[g];
            const double fm = f / mg;
            for (int a = 0; a < static_cast<int>(m_active.size()); ++a) {
                const int p = m_active[a];
                if (!pointUsed(p)) {
                    continue;
                }
                const Point &point = m_points[p];
                const int i = point.layer;
                const double top = (i == 0) ? 0.0 : st.bottoms[i - 1];
                PointBrackets br = bracketsAt(mg, point.nu, point.depth, top, st.bottoms[i], coefficients + 4 * i,
                                              m_stepDown, m_stepUp);
                if (i == 0) {
                    const double decay = (point.depth == 0.0) ? 1.0 : std::exp(-mg * point.depth);
                    br.wHalfSpace = -(2.0 - 2.0 * st.poisson[0] + mg * point.depth) * decay;
                }
                const double s = point.s;
                double *c = m_coefficients.data() + (static_cast<size_t>(a) * TABLE + g) * SUMS;
                c[W] = -s * fm * br.w;
                c[CURVATURE] = mg * s * f * br.w;
                c[SIGMA_Z] = -f * br.sz;
                c[THETA] = (2.0 + 2.0 * point.nu) * f * br.v;
                c[U] = s * fm * br.u;
                c[SLOPE] = s * f * br.w;
                c[TAU] = f * br.t;
                c[7] = 0.0;
                if (point.surface) {
                    // On the edge of the load at the surface the half-space's slope is infinite: there the
                    // curvatures are integrated whole, as far as the range goes.
                    double *whole = m_edgeCoefficients.data() + (static_cast<size_t>(a) * TABLE + g) * SUMS;
                    const double wWhole = br.w + br.wHalfSpace;
                    for (int v = 0; v < SUMS; ++v) {
                        whole[v] = c[v];
                    }
                    whole[CURVATURE] = mg * s * f * wWhole;
                    whole[SLOPE] = s * f * wWhole;
                }
            }
        }
    }

    // Integrates interval k cut into `pieces` for the radial distances that radiusUsed selects, adding into the
    // sums of the (distance, point) pairs that pairUsed selects.
    template <class RadiusUsed, class PairUsed>
    void integratePieces(int k, int pieces, bool graded, RadiusUsed radiusUsed, PairUsed pairUsed)
    {
        const Interval &interval = m_intervals[k];
        const double *x = m_nodes + (interval.order - 1) * TABLE;
        const double *w = m_weights + (interval.order - 1) * TABLE;
        const int active = static_cast<int>(m_active.size());
        const int total = static_cast<int>(m_points.size());
        m_coefficients.resize(static_cast<size_t>(active) * TABLE * SUMS);
        m_edgeCoefficients.resize(m_coefficients.size());
        // A point is prepared when some selected distance takes it at these pieces.
        m_pointUsed.assign(static_cast<size_t>(total), 0);
        for (int a = 0; a < active; ++a) {
            const int p = m_active[a];
            for (int r = 0; r < m_nr && !m_pointUsed[p]; ++r) {
                m_pointUsed[p] = radiusUsed(r) && pairUsed(r, p);
            }
        }
        double m[TABLE];
        double omega[TABLE];
        double inverse[TABLE];
        double inverseRoot[TABLE];
        double j0[TABLE];
        double j1[TABLE];
        // Equal pieces carry each distance's phases from one to the next; the graded ones start afresh each time.
        const double width = graded ? 0.0 : (interval.high - interval.low) / pieces;
        m_sweeps.resize(static_cast<size_t>(m_nr));
        for (int kr = 0; kr < m_nr; ++kr) {
            if (radiusUsed(kr)) {
                m_sweeps[kr].start(m_radii[kr], width);
            }
        }
        for (int piece = 0; piece < pieces; ++piece) {
            const int nodes = pieceNodes(interval, graded, piece, pieces, x, w, m, omega);
            for (int g = 0; g < nodes; ++g) {
                inverse[g] = 1.0 / m[g];
                inverseRoot[g] = std::sqrt(inverse[g]);
            }
            prepareNodes(m, omega, nodes, [this](int p) { return m_pointUsed[p] != 0; });
            for (int kr = 0; kr < m_nr; ++kr) {
                if (!radiusUsed(kr)) {
                    continue;
                }
                const double r = m_radii[kr];
                if (graded) {
                    m_sweeps[kr].start(r, 0.0);
                }
                m_sweeps[kr].next(m, inverse, inverseRoot, nodes, j0, j1);
                const bool edge = r / m_aNorm == 1.0;
                for (int a = 0; a < active; ++a) {
                    const int p = m_active[a];
                    if (!pairUsed(kr, p)) {
                        continue;
                    }
                    const std::vector<double> &c = (edge && m_points[p].surface) ? m_edgeCoefficients : m_coefficients;
                    accumulate(m_sums.data() + (static_cast<size_t>(kr) * total + p) * SUMS,
                               c.data() + static_cast<size_t>(a) * TABLE * SUMS, j0, j1, nodes);
                }
            }
        }
    }

    const layersystem::Structure m_structure;
    const double *m_radii;
    const int m_nr;
    const double m_aNorm;
    const double m_q;
    const double m_stepDown;
    const double m_stepUp;
    double m_nodes[TABLE * TABLE];
    double m_weights[TABLE * TABLE];
    double m_bounds[INTERVALS];
    std::vector<Point> m_points;
    std::vector<Interval> m_intervals;
    std::vector<double> m_sums; // [radial distance][point][SUMS]
    std::vector<int> m_active;
    std::vector<char> m_pointUsed;
    std::vector<double> m_coefficients;     // [active point][node][SUMS]
    std::vector<double> m_edgeCoefficients; // the same with the half-space's W added back
    std::vector<bessel::Sweep> m_sweeps;
    std::vector<double> m_band;
    std::vector<double> m_rhs;
};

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
    const auto noResult = [&]() {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        std::fill(stresses, stresses + 4 * nr * total, nan);
        std::fill(displacements, displacements + 6 * nr * total, nan);
    };
    if (aNorm != 0.0) {
        if (!(aNorm > 0.0 && std::isfinite(aNorm))) {
            // No circle carries such a load: nothing the results could mean.
            noResult();
            return;
        }
        try {
            const layersystem::Structure structure{nc, codes, poisson, moduli, bottoms, compliances, *thickness};
            Evaluation evaluation(structure, pointCounts, pointDepths, radii, nr, aNorm, q);

            // The half-space part of the top layer's points, whole, before the rest is added onto it.
            const std::vector<Point> &points = evaluation.points();
            for (int kr = 0; kr < nr; ++kr) {
                for (int p = 0; p < total && points[p].layer == 0; ++p) {
                    const halfspace::Response hs =
                        halfspace::response(q, moduli[0], poisson[0], aNorm, radii[kr], points[p].depth);
                    double *sig = stresses + 4 * (kr * total + p);
                    double *dep = displacements + 6 * (kr * total + p);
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
            evaluation.integrate();
            evaluation.write(stresses, displacements);
        } catch (...) {
            // Out of memory for the work arrays: no result rather than a wrong one.
            noResult();
            return;
        }
    }
    // Without a load every sum is zero.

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
