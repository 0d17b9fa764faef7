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
#include "lanes.h"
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

// A calculation point as the integration sees it.
struct Point
{
    int layer;
    double depth;
    double decay;         // depth over which the integrand decays
    int last;             // last interval it is integrated over
    int resolvedFrom;     // first interval no longer cut for the oscillation
    bool surface;         // at the surface of the top layer: on the edge of the load its curvature is integrated whole
    double nu, e, s;      // its layer's Poisson's ratio, normalised modulus and (1 + nu) / e
    double top, bottom;   // its layer's normalised top and bottom depths (the semi-infinite layer's bottom 0)
    bool semiInfinite;    // in the semi-infinite layer, where A = C = 0
    bool atTop, atBottom; // exactly on its layer's top, or on a finite layer's bottom
};

// Four nodes handled together, one per lane; in memory, unaligned.
typedef double Lanes __attribute__((vector_size(32)));
typedef double UnalignedLanes __attribute__((vector_size(32), aligned(8)));

// What the points of four nodes share: the nodes, the load factor f and f / m, exp(-m h) of every finite layer as
// the layer system takes it ([4 layer + lane]) and the constants A, B, C, D of every layer ([4 (4 layer + v) +
// lane]), those of the top layer with the half-space taken out.
struct NodeLanes
{
    double m[4], f[4], fm[4];
    const double *layerExp;
    const double *coefficients;
};

// The coefficients of one point at four nodes (SUMS per node from table on, and from edgeTable on for a surface
// point), lane by lane the arithmetic of one node alone. Its layer's brackets at its depth: the E2 factor can be far
// outside the double range for thick layers and large m; it is applied in steps of exp(+-23) to the parts it
// multiplies, so that a tiny part and a huge exponential meet without overflow. On a layer's top or bottom one of
// the exponentials is 1 and the other the layer's own exp(-m h), which the layer system has taken already (exactly,
// while above exp(-23)).
ELASTCORE_LANES void pointLanes(const Point &point, const NodeLanes &nodes, double topPoisson, double stepDown,
                                double stepUp, double *table, double *edgeTable)
{
    const Lanes zero = {};
    const Lanes m = *reinterpret_cast<const UnalignedLanes *>(nodes.m);
    const int i = point.layer;
    const double *abcd = nodes.coefficients + 16 * i;
    const Lanes a = *reinterpret_cast<const UnalignedLanes *>(abcd);
    const Lanes b = *reinterpret_cast<const UnalignedLanes *>(abcd + 4);
    const Lanes c = *reinterpret_cast<const UnalignedLanes *>(abcd + 8);
    const Lanes d = *reinterpret_cast<const UnalignedLanes *>(abcd + 12);
    const double *layerExp = nodes.layerExp + 4 * i;
    const double nu = point.nu;
    const double lambda = point.depth;
    const Lanes ml = m * lambda;
    const Lanes down = -m * (lambda - point.top);
    Lanes e1 = zero + 1.0;
    for (int l = 0; l < 4; ++l) {
        if (down[l] != 0.0) {
            e1[l] = (point.atBottom && down[l] > -23.0) ? layerExp[l] : std::exp(down[l]);
        }
    }
    Lanes u = (b - d * (1.0 - ml)) * e1;
    Lanes w = -(b + d * (2.0 - 4.0 * nu + ml)) * e1;
    Lanes sz = (b + d * (1.0 - 2.0 * nu + ml)) * e1;
    Lanes v = -d * e1;
    Lanes t = -(b - d * (2.0 * nu - ml)) * e1;
    if (!point.semiInfinite) {
        // Nothing grows with depth in the semi-infinite layer; elsewhere the terms of A and C.
        Lanes parts[5] = {a + c * (1.0 + ml), a - c * (2.0 - 4.0 * nu - ml), a - c * (1.0 - 2.0 * nu - ml), c,
                          a + c * (2.0 * nu + ml)};
        Lanes e = -m * (point.bottom - lambda);
        Lanes stepped = zero;
        for (;;) {
            Lanes magnitude = e < 0.0 ? -e : e;
            const auto stepping = magnitude >= 23.0;
            if (!(stepping[0] || stepping[1] || stepping[2] || stepping[3])) {
                break;
            }
            // Once every part is zero or no longer finite, further steps cannot change the brackets: the lane
            // stops, which also bounds the loop for any depth.
            auto idle = stepping;
            for (const Lanes &p : parts) {
                idle = (p != 0.0 && p - p == 0.0) ? idle & 0 : idle;
            }
            e = idle ? zero : e;
            const auto going = stepping & ~idle;
            const Lanes step = e < 0.0 ? zero + stepDown : zero + stepUp;
            for (Lanes &p : parts) {
                p = going ? p * step : p;
            }
            e = going ? e + (e < 0.0 ? zero + 23.0 : zero - 23.0) : e;
            stepped = going ? zero + 1.0 : stepped;
        }
        Lanes e2 = zero + 1.0;
        for (int l = 0; l < 4; ++l) {
            if (e[l] != 0.0) {
                e2[l] = (point.atTop && stepped[l] == 0.0) ? layerExp[l] : std::exp(e[l]);
            }
        }
        u = parts[0] * e2 + u;
        w = parts[1] * e2 + w;
        sz = parts[2] * e2 + sz;
        v = parts[3] * e2 + v;
        t = parts[4] * e2 + t;
    }
    const Lanes f = *reinterpret_cast<const UnalignedLanes *>(nodes.f);
    const Lanes fm = *reinterpret_cast<const UnalignedLanes *>(nodes.fm);
    const double s = point.s;
    const Lanes sums[SUMS] = {-s * fm * w, m * s * f * w, -f * sz, (2.0 + 2.0 * nu) * f * v,
                              s * fm * u,  s * f * w,     f * t,   zero};
    for (int l = 0; l < 4; ++l) {
        for (int k = 0; k < SUMS; ++k) {
            table[SUMS * l + k] = sums[k][l];
        }
    }
    if (point.surface) {
        // On the edge of the load at the surface the half-space's slope is infinite: there the curvatures are
        // integrated whole, as far as the range goes. In the top layer exp(-m depth), the half-space's decay, is e1.
        const Lanes wHalfSpace = -(2.0 - 2.0 * topPoisson + m * lambda) * e1;
        const Lanes wWhole = w + wHalfSpace;
        const Lanes curvature = m * s * f * wWhole;
        const Lanes slope = s * f * wWhole;
        for (int l = 0; l < 4; ++l) {
            for (int k = 0; k < SUMS; ++k) {
                edgeTable[SUMS * l + k] = sums[k][l];
            }
            edgeTable[SUMS * l + CURVATURE] = curvature[l];
            edgeTable[SUMS * l + SLOPE] = slope[l];
        }
    }
}

// One interval of m and its rule.
struct Interval
{
    double low, high;
    int order;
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

// Four doubles handled together: the sums against J0 and those against J1 of one node; in memory, unaligned.
typedef double Quad __attribute__((vector_size(32)));
typedef double UnalignedQuad __attribute__((vector_size(32), aligned(8)));

// One piece's contributions to a block of R radial distances and P points: each point's coefficients (SUMS per node)
// against each distance's Bessel values, node after node, the sums held in registers. Every sum takes the same
// additions in the same order as one pair at a time would. Inlined into each variant of its caller.
template <int R, int P>
__attribute__((always_inline)) inline void accumulateBlock(double *const *sums, const double *const *coefficients,
                                                           const double *const *j0, const double *const *j1, int nodes)
{
    Quad s[R][P][2];
#pragma GCC unroll 4
    for (int r = 0; r < R; ++r) {
#pragma GCC unroll 4
        for (int p = 0; p < P; ++p) {
            s[r][p][0] = *reinterpret_cast<const UnalignedQuad *>(sums[r * P + p]);
            s[r][p][1] = *reinterpret_cast<const UnalignedQuad *>(sums[r * P + p] + 4);
        }
    }
    for (int g = 0; g < nodes; ++g) {
        Quad c[P][2];
#pragma GCC unroll 4
        for (int p = 0; p < P; ++p) {
            c[p][0] = *reinterpret_cast<const UnalignedQuad *>(coefficients[p] + SUMS * g);
            c[p][1] = *reinterpret_cast<const UnalignedQuad *>(coefficients[p] + SUMS * g + 4);
        }
#pragma GCC unroll 4
        for (int r = 0; r < R; ++r) {
            const double b0 = j0[r][g];
            const double b1 = j1[r][g];
#pragma GCC unroll 4
            for (int p = 0; p < P; ++p) {
                s[r][p][0] += c[p][0] * b0;
                s[r][p][1] += c[p][1] * b1;
            }
        }
    }
#pragma GCC unroll 4
    for (int r = 0; r < R; ++r) {
#pragma GCC unroll 4
        for (int p = 0; p < P; ++p) {
            *reinterpret_cast<UnalignedQuad *>(sums[r * P + p]) = s[r][p][0];
            *reinterpret_cast<UnalignedQuad *>(sums[r * P + p] + 4) = s[r][p][1];
        }
    }
}

// Radial distances and the points they take over the pieces of one interval.
struct Group
{
    const int *radii; // indices of the distances
    int radiusCount;
    const int *points; // indices of the points
    int pointCount;
    bool edge; // the distances lie on the edge of the load, where the surface points take their whole curvatures
};

// Adds one piece's contributions of a group: for every distance of the group (j0[n], j1[n] its Bessel values at the
// nodes, n its rank in the group) and every point (coefficients[p] its table, p its index), into the sums
// [distance][point][SUMS] of `total` points.
ELASTCORE_LANES void accumulate(const Group &group, const double *const *j0, const double *const *j1,
                                const double *const *coefficients, double *sums, int total, int nodes)
{
    // Two distances and three points at a time: twelve vector sums, within the registers.
    constexpr int RB = 2;
    constexpr int PB = 3;
    for (int n = 0; n < group.radiusCount; n += RB) {
        const int radii = std::min(RB, group.radiusCount - n);
        for (int q = 0; q < group.pointCount; q += PB) {
            const int points = std::min(PB, group.pointCount - q);
            double *blockSums[RB * PB];
            const double *blockCoefficients[PB];
            for (int p = 0; p < points; ++p) {
                blockCoefficients[p] = coefficients[group.points[q + p]];
            }
            for (int r = 0; r < radii; ++r) {
                for (int p = 0; p < points; ++p) {
                    blockSums[r * points + p] =
                        sums + (static_cast<size_t>(group.radii[n + r]) * total + group.points[q + p]) * SUMS;
                }
            }
            const double *const *b0 = j0 + n;
            const double *const *b1 = j1 + n;
            if (radii == 2) {
                if (points == 3) {
                    accumulateBlock<2, 3>(blockSums, blockCoefficients, b0, b1, nodes);
                } else if (points == 2) {
                    accumulateBlock<2, 2>(blockSums, blockCoefficients, b0, b1, nodes);
                } else {
                    accumulateBlock<2, 1>(blockSums, blockCoefficients, b0, b1, nodes);
                }
            } else {
                if (points == 3) {
                    accumulateBlock<1, 3>(blockSums, blockCoefficients, b0, b1, nodes);
                } else if (points == 2) {
                    accumulateBlock<1, 2>(blockSums, blockCoefficients, b0, b1, nodes);
                } else {
                    accumulateBlock<1, 1>(blockSums, blockCoefficients, b0, b1, nodes);
                }
            }
        }
    }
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
                p.top = (i == 0) ? 0.0 : structure.bottoms[i - 1];
                p.bottom = structure.bottoms[i];
                p.semiInfinite = i == structure.nc - 1;
                p.atTop = p.depth == p.top;
                p.atBottom = !p.semiInfinite && p.depth == p.bottom;
                m_points.push_back(p);
            }
        }
        schedule();
        const size_t total = m_points.size();
        m_sums.assign(static_cast<size_t>(nr) * total * SUMS, 0.0);
        m_coefficients.assign(total * TABLE * SUMS, 0.0);
        m_edgeCoefficients.assign(total * TABLE * SUMS, 0.0);
        for (size_t p = 0; p < total; ++p) {
            m_coefficientRows.push_back(m_coefficients.data() + p * TABLE * SUMS);
            m_edgeRows.push_back((m_points[p].surface ? m_edgeCoefficients.data() : m_coefficients.data()) +
                                 p * TABLE * SUMS);
        }
        m_sweeps.resize(static_cast<size_t>(nr));
        m_j0.assign(static_cast<size_t>(nr) * TABLE, 0.0);
        m_j1.assign(static_cast<size_t>(nr) * TABLE, 0.0);
        m_j0Rows.resize(static_cast<size_t>(nr));
        m_j1Rows.resize(static_cast<size_t>(nr));
        for (int r = 0; r < nr; ++r) {
            m_edge.push_back(radii[r] / aNorm == 1.0);
            m_anyEdge = m_anyEdge || m_edge.back();
        }
        m_band.resize(static_cast<size_t>(layersystem::order(structure.nc)) * layersystem::BAND_WIDTH);
        m_rhs.assign(static_cast<size_t>(layersystem::order(structure.nc) + layersystem::BAND_ABOVE), 0.0);
    }

    void integrate()
    {
        const int total = static_cast<int>(m_points.size());
        std::vector<int> pieces(static_cast<size_t>(m_nr));
        std::vector<int> all(static_cast<size_t>(m_nr));
        for (int r = 0; r < m_nr; ++r) {
            all[r] = r;
        }
        std::vector<int> active, cut, uncut, whole, taken, finer;
        for (int k = 0; k < static_cast<int>(m_intervals.size()); ++k) {
            const Interval &interval = m_intervals[k];
            // Points still integrated, those whose intervals are still cut and those whose are not.
            active.clear();
            cut.clear();
            uncut.clear();
            for (int p = 0; p < total; ++p) {
                if (k <= m_points[p].last) {
                    active.push_back(p);
                    (k < m_points[p].resolvedFrom ? cut : uncut).push_back(p);
                }
            }
            Group groups[4];
            if (k == 0) {
                // The graded first interval: the same three pieces for every distance.
                const int count = split(all, active, groups);
                integratePieces(k, 3, true, groups, count);
                continue;
            }
            int finest = 1;
            for (int r = 0; r < m_nr; ++r) {
                pieces[r] = cut.empty() ? 1 : piecesFor(interval, m_radii[r], m_aNorm);
                finest = pieces[r] > finest ? pieces[r] : finest;
            }
            for (int level = 1; level <= finest; level *= 2) {
                // The points still cut take the pieces of each distance; the others the interval whole, which the
                // distances cut finer take at the first level for those points alone.
                taken.clear();
                finer.clear();
                for (int r = 0; r < m_nr; ++r) {
                    if (pieces[r] == level) {
                        taken.push_back(r);
                    } else if (level == 1) {
                        finer.push_back(r);
                    }
                }
                whole = level == 1 ? active : cut;
                int count = split(taken, whole, groups);
                if (level == 1) {
                    count += split(finer, uncut, groups + count);
                }
                if (count > 0) {
                    integratePieces(k, level, false, groups, count);
                }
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

    // Groups of the given distances taking the given points, the distances on the edge of the load apart when a
    // surface point is among the points; the lists stay the caller's. Returns the number of groups, at most 2.
    int split(const std::vector<int> &radii, const std::vector<int> &points, Group *groups)
    {
        if (radii.empty() || points.empty()) {
            return 0;
        }
        bool surface = false;
        for (int p : points) {
            surface = surface || m_points[p].surface;
        }
        const int count = static_cast<int>(points.size());
        if (!surface || !m_anyEdge) {
            groups[0] = {radii.data(), static_cast<int>(radii.size()), points.data(), count, false};
            return 1;
        }
        // Edge distances at the end of the list, in their order: a group of their own.
        std::vector<int> &ordered = m_orderedRadii[m_orderedUse++ % 2];
        ordered.clear();
        for (int r : radii) {
            if (!m_edge[r]) {
                ordered.push_back(r);
            }
        }
        const int plain = static_cast<int>(ordered.size());
        for (int r : radii) {
            if (m_edge[r]) {
                ordered.push_back(r);
            }
        }
        int n = 0;
        if (plain > 0) {
            groups[n++] = {ordered.data(), plain, points.data(), count, false};
        }
        if (plain < static_cast<int>(ordered.size())) {
            groups[n++] = {ordered.data() + plain, static_cast<int>(ordered.size()) - plain, points.data(), count,
                           true};
        }
        return n;
    }

    // The layer solution, the load factor and the coefficients of the given points at the nodes of one piece (a
    // multiple of four of them), four nodes at a time.
    void prepareNodes(const double *m, const double *omega, int nodes, const std::vector<int> &points)
    {
        const layersystem::Structure &st = m_structure;
        double layerExp[4 * MAX_LAYERS];
        double coefficients[16 * MAX_LAYERS];
        NodeLanes lanes;
        lanes.layerExp = layerExp;
        lanes.coefficients = coefficients;
        for (int g = 0; g < nodes; g += 4) {
            for (int l = 0; l < 4; ++l) {
                double single[MAX_LAYERS];
                layersystem::exponentials(st, m[g + l], single);
                for (int i = 0; i < st.nc - 1; ++i) {
                    layerExp[4 * i + l] = single[i];
                }
            }
            layersystem::solveLanes(st, m + g, layerExp, m_band.data(), m_rhs.data(), coefficients);
            for (int l = 0; l < 4; ++l) {
                // The half-space of the top layer's material: B = 2 nu, D = 1, A = C = 0.
                coefficients[4 + l] -= 2.0 * st.poisson[0];
                coefficients[12 + l] -= 1.0;
                const double mg = m[g + l];
                const double ma = mg * m_aNorm;
                lanes.m[l] = mg;
                lanes.f[l] = m_q * m_aNorm * bj1f_(&ma) * omega[g + l];
                lanes.fm[l] = lanes.f[l] / mg;
            }
            for (int p : points) {
                const size_t at = (static_cast<size_t>(p) * TABLE + g) * SUMS;
                pointLanes(m_points[p], lanes, st.poisson[0], m_stepDown, m_stepUp, m_coefficients.data() + at,
                           m_edgeCoefficients.data() + at);
            }
        }
    }

    // Integrates interval k cut into `pieces` for groups of radial distances and points.
    void integratePieces(int k, int pieces, bool graded, const Group *groups, int groupCount)
    {
        const Interval &interval = m_intervals[k];
        const double *x = m_nodes + (interval.order - 1) * TABLE;
        const double *w = m_weights + (interval.order - 1) * TABLE;
        const int total = static_cast<int>(m_points.size());
        // The points of every group, prepared once for all.
        m_prepared.clear();
        for (int i = 0; i < groupCount; ++i) {
            m_prepared.insert(m_prepared.end(), groups[i].points, groups[i].points + groups[i].pointCount);
        }
        std::sort(m_prepared.begin(), m_prepared.end());
        m_prepared.erase(std::unique(m_prepared.begin(), m_prepared.end()), m_prepared.end());
        double m[TABLE];
        double omega[TABLE];
        double inverse[TABLE];
        double inverseRoot[TABLE];
        // Equal pieces carry each distance's phases from one to the next; the graded ones start afresh each time.
        const double width = graded ? 0.0 : (interval.high - interval.low) / pieces;
        for (int i = 0; i < groupCount; ++i) {
            for (int n = 0; n < groups[i].radiusCount; ++n) {
                const int kr = groups[i].radii[n];
                m_sweeps[kr].start(m_radii[kr], width);
            }
        }
        for (int piece = 0; piece < pieces; ++piece) {
            const int nodes = pieceNodes(interval, graded, piece, pieces, x, w, m, omega);
            for (int g = 0; g < nodes; ++g) {
                inverse[g] = 1.0 / m[g];
                inverseRoot[g] = std::sqrt(inverse[g]);
            }
            prepareNodes(m, omega, nodes, m_prepared);
            for (int i = 0; i < groupCount; ++i) {
                const Group &group = groups[i];
                for (int n = 0; n < group.radiusCount; ++n) {
                    const int kr = group.radii[n];
                    if (graded) {
                        m_sweeps[kr].start(m_radii[kr], 0.0);
                    }
                    double *j0 = m_j0.data() + static_cast<size_t>(n) * TABLE;
                    double *j1 = m_j1.data() + static_cast<size_t>(n) * TABLE;
                    m_sweeps[kr].next(m, inverse, inverseRoot, nodes, j0, j1);
                    m_j0Rows[n] = j0;
                    m_j1Rows[n] = j1;
                }
                accumulate(group, m_j0Rows.data(), m_j1Rows.data(),
                           group.edge ? m_edgeRows.data() : m_coefficientRows.data(), m_sums.data(), total, nodes);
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
    std::vector<double> m_sums;                    // [radial distance][point][SUMS]
    std::vector<double> m_coefficients;            // [point][node][SUMS]
    std::vector<double> m_edgeCoefficients;        // the same with the half-space's W added back (surface points)
    std::vector<const double *> m_coefficientRows; // per point, its table
    std::vector<const double *> m_edgeRows;        // per point, its table on the edge of the load
    std::vector<int> m_prepared;                   // the points of a piece
    std::vector<bessel::Sweep> m_sweeps;           // per distance
    std::vector<double> m_j0, m_j1;                // [rank in a group][node]
    std::vector<const double *> m_j0Rows, m_j1Rows;
    std::vector<char> m_edge; // per distance, on the edge of the load
    bool m_anyEdge = false;
    std::vector<int> m_orderedRadii[2];
    int m_orderedUse = 0;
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
