// The independent solution that the kernel tests measure the kernel against: the layered elastic half-space under a
// uniform circular load, written the plain way and to high precision. Physical units, true exponentials, extended
// precision, a dense solve with partial pivoting at every transform parameter, the standard library's Bessel
// functions, and Gauss-Legendre panels fine enough for every radial distance, taken out until the integrand has
// decayed below 1e-22. Below the surface the whole integrand is integrated as it stands. At the surface it decays too
// slowly for that: there the response of the top layer's material as a half-space is taken from its classical closed
// form (complete elliptic integrals) and only the difference from it, which decays exponentially with twice the top
// layer's thickness, is integrated. It shares nothing with the kernel's normalisation, clamps, banded solver, Bessel
// approximations, integration tables or closed forms; it is slow on purpose.
#ifndef LAYEREDREFERENCE_H
#define LAYEREDREFERENCE_H

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// Gaussian elimination with partial pivoting on a dense n x n system; element (i, j) of the matrix is at
// i * rowStride + j * columnStride. Returns the solution; the arguments are taken by value.
template <typename Real>
std::vector<Real> denseSolve(std::vector<Real> a, std::vector<Real> b, int n, int rowStride, int columnStride)
{
    auto at = [&a, rowStride, columnStride](int i, int j) -> Real & { return a[i * rowStride + j * columnStride]; };
    for (int j = 0; j < n; ++j) {
        int p = j;
        for (int i = j + 1; i < n; ++i) {
            if (std::fabs(at(i, j)) > std::fabs(at(p, j))) {
                p = i;
            }
        }
        for (int k = 0; k < n; ++k) {
            std::swap(at(j, k), at(p, k));
        }
        std::swap(b[j], b[p]);
        for (int i = j + 1; i < n; ++i) {
            const Real f = at(i, j) / at(j, j);
            for (int k = j; k < n; ++k) {
                at(i, k) -= f * at(j, k);
            }
            b[i] -= f * b[j];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        Real s = b[i];
        for (int k = i + 1; k < n; ++k) {
            s -= at(i, k) * b[k];
        }
        b[i] = s / at(i, i);
    }
    return b;
}

class LayeredReference
{
public:
    using Real = long double;

    struct Layer
    {
        double thickness; // m, ignored for the last layer
        double modulus;   // MPa
        double poisson;   // -
        int code;         // interface under the layer: 0 sliding, 1 bonded
    };
    struct Point
    {
        int layer;
        double depth; // m
    };
    // Unit pressure, normal stresses compression positive, like the kernel's outputs. curvature is (dw/dr) / r, on
    // the axis d2w/dr2 (1/m per MPa).
    struct Response
    {
        double sigmaR, sigmaTheta, sigmaZ, tauRZ, u, w, curvature;
    };

    LayeredReference(const std::vector<Layer> &layers, double loadRadius) : m_layers(layers), m_a(loadRadius)
    {
        Real depth = 0;
        for (size_t i = 0; i + 1 < layers.size(); ++i) {
            depth += layers[i].thickness;
            m_bottoms.push_back(depth);
        }
        m_total = depth;
        gaussLegendre();
    }

    // The responses at one point for every radial distance, in their order.
    std::vector<Response> at(const Point &point, const std::vector<double> &radii) const
    {
        const bool surface = point.layer == 0 && point.depth == 0.0;
        // How fast the integrand dies away: below the surface as exp(-m z); at the surface, once the half-space is
        // taken out, as exp(-2 m h1) (nothing is left of a half-space).
        const Real decay = surface ? (m_layers.size() > 1 ? 2 * m_bottoms[0] : 0) : Real(point.depth);
        Real fastest = 0;
        for (double r : radii) {
            fastest = std::max(fastest, Real(std::fabs(r)));
        }
        std::vector<Sums> sums(radii.size());
        if (decay > 0) {
            const Real end = 50 / decay; // exp(-50) = 2e-22
            // Panels of half a period of the fastest oscillation, and short enough for the layers' exponentials:
            // the 20-point rule is then exact far beyond the precision of the sums.
            Real width = PI / (fastest + m_a);
            if (m_total > 0) {
                width = std::min(width, 1 / m_total);
            }
            const long panels = static_cast<long>(std::ceil(end / width * refinement));
            width = end / panels;
            // The first panel is cut into ever smaller ones towards m = 0, where the soft semi-infinite layer makes
            // the integrand vary faster than anywhere else.
            std::vector<std::pair<Real, Real>> bounds;
            Real low = width;
            for (int j = 0; j < 16; ++j) {
                bounds.insert(bounds.begin(), {low / 2, low});
                low /= 2;
            }
            bounds.insert(bounds.begin(), {Real(0), low});
            for (long k = 1; k < panels; ++k) {
                bounds.push_back({width * k, width * (k + 1)});
            }
            for (const auto &panel : bounds) {
                const Real half = (panel.second - panel.first) / 2;
                for (int g = 0; g < NODES; ++g) {
                    const Real m = panel.first + half * (1 + m_nodes[g]);
                    std::vector<Real> c = constants(m);
                    if (surface) {
                        c[1] -= 2 * Real(m_layers[0].poisson);
                        c[3] -= 1;
                    }
                    for (size_t kr = 0; kr < radii.size(); ++kr) {
                        accumulate(sums[kr], c, point, std::fabs(radii[kr]), m, half * m_weights[g]);
                    }
                }
            }
        }
        std::vector<Response> out;
        for (size_t kr = 0; kr < radii.size(); ++kr) {
            const Real r = std::fabs(radii[kr]);
            out.push_back(finish(sums[kr], point, r));
            if (surface) {
                addSurfaceHalfSpace(out.back(), r);
            }
        }
        return out;
    }

private:
    static constexpr int NODES = 20;
    static constexpr Real PI = 3.141592653589793238462643383279502884L;

    struct Sums
    {
        Real sz = 0, tau = 0, u = 0, w = 0, theta = 0, slope = 0;
    };
    struct Row
    {
        Real a, b, c, d;
    };

    Real top(int layer) const { return layer == 0 ? 0 : m_bottoms[layer - 1]; }
    bool isLast(int layer) const { return layer == static_cast<int>(m_layers.size()) - 1; }

    // The four transformed quantities of a layer at depth z as multipliers of its constants (A, B, C, D); the
    // exponentials are taken from the layer's top and bottom so that neither exceeds 1 inside it.
    void rows(int layer, Real m, Real z, Row &sz, Row &t, Row &u, Row &w) const
    {
        const Real nu = m_layers[layer].poisson;
        const Real e1 = std::exp(-m * (z - top(layer)));
        const Real e2 = isLast(layer) ? 0 : std::exp(-m * (m_bottoms[layer] - z));
        const Real mz = m * z;
        sz = {e2, e1, -(1 - 2 * nu - mz) * e2, (1 - 2 * nu + mz) * e1};
        t = {e2, -e1, (2 * nu + mz) * e2, (2 * nu - mz) * e1};
        u = {e2, e1, (1 + mz) * e2, -(1 - mz) * e1};
        w = {e2, -e1, -(2 - 4 * nu - mz) * e2, -(2 - 4 * nu + mz) * e1};
    }

    // Constants (A, B, C, D) of every layer for one m: unit vertical stress and no shear at the surface, and the
    // conditions of each interface. Every layer gets four unknowns; the last one's A and C are pinned to zero.
    std::vector<Real> constants(Real m) const
    {
        const int nc = static_cast<int>(m_layers.size());
        const int n = 4 * nc;
        std::vector<Real> a(n * n, 0);
        std::vector<Real> b(n, 0);
        auto put = [&](int row, int layer, const Row &k, Real factor) {
            a[row * n + 4 * layer] += factor * k.a;
            a[row * n + 4 * layer + 1] += factor * k.b;
            a[row * n + 4 * layer + 2] += factor * k.c;
            a[row * n + 4 * layer + 3] += factor * k.d;
        };
        Row sz, t, u, w, sz2, t2, u2, w2;
        rows(0, m, 0, sz, t, u, w);
        put(0, 0, sz, 1);
        b[0] = 1;
        put(1, 0, t, 1);
        int row = 2;
        for (int i = 0; i + 1 < nc; ++i) {
            const Real z = m_bottoms[i];
            rows(i, m, z, sz, t, u, w);
            rows(i + 1, m, z, sz2, t2, u2, w2);
            const Layer &up = m_layers[i];
            const Layer &down = m_layers[i + 1];
            // Physical displacements carry (1 + nu) / E.
            const Real su = (1 + Real(up.poisson)) / up.modulus;
            const Real sd = (1 + Real(down.poisson)) / down.modulus;
            put(row, i, sz, 1);
            put(row++, i + 1, sz2, -1);
            put(row, i, w, su);
            put(row++, i + 1, w2, -sd);
            if (up.code == 0) {
                put(row++, i, t, 1);
                put(row++, i + 1, t2, 1);
            } else {
                put(row, i, t, 1);
                put(row++, i + 1, t2, -1);
                put(row, i, u, su);
                put(row++, i + 1, u2, -sd);
            }
        }
        a[row * n + 4 * (nc - 1)] = 1;
        ++row;
        a[row * n + 4 * (nc - 1) + 2] = 1;
        return denseSolve(a, b, n, n, 1);
    }

    // One node of the Hankel integrals, for a unit pressure (tension positive). At the surface the constants come
    // with the half-space of the top layer's material (B = 2 nu, D = 1, A = C = 0) taken out.
    void accumulate(Sums &sum, const std::vector<Real> &constants, const Point &point, Real r, Real m,
                    Real weight) const
    {
        const Layer &layer = m_layers[point.layer];
        const Real nu = layer.poisson;
        const Real s = (1 + nu) / layer.modulus;
        const Real *c = constants.data() + 4 * point.layer;
        Row sz, t, u, w;
        rows(point.layer, m, point.depth, sz, t, u, w);
        auto value = [c](const Row &row) { return row.a * c[0] + row.b * c[1] + row.c * c[2] + row.d * c[3]; };
        const Real e2 = isLast(point.layer) ? 0 : std::exp(-m * (m_bottoms[point.layer] - point.depth));
        const Real e1 = std::exp(-m * (point.depth - top(point.layer)));
        const Real v = c[2] * e2 - c[3] * e1;
        const Real load = Real(m_a) * std::cyl_bessel_j(1.0L, m * Real(m_a)) * weight;
        const Real j0 = std::cyl_bessel_j(0.0L, m * r);
        const Real j1 = std::cyl_bessel_j(1.0L, m * r);
        const Real wBracket = value(w);
        sum.sz += -load * j0 * value(sz);
        sum.tau += load * j1 * value(t);
        sum.u += s * load * j1 / m * value(u);
        sum.w += -s * load * j0 / m * wBracket;
        sum.theta += (2 + 2 * nu) * load * j0 * v;
        // dw/dr, or on the axis d2w/dr2 (J1(m r) / r tends to m / 2).
        sum.slope += s * load * wBracket * (r == 0 ? m / 2 : j1);
    }

    Response finish(const Sums &sum, const Point &point, Real r) const
    {
        const Layer &layer = m_layers[point.layer];
        const Real nu = layer.poisson;
        const Real sTheta = r == 0 ? (sum.theta - sum.sz) / 2 : (nu * sum.theta + layer.modulus * sum.u / r) / (1 + nu);
        const Real sR = r == 0 ? sTheta : sum.theta - sum.sz - sTheta;
        const Real curvature = r == 0 ? sum.slope : sum.slope / r;
        return {double(-sR),   double(-sTheta), double(-sum.sz),  double(-sum.tau),
                double(sum.u), double(sum.w),   double(curvature)};
    }

    // The uniform circular load on the surface of a half-space of the top layer's material, at the surface, unit
    // pressure, compression positive: uniform stresses inside the load, the Boussinesq tension outside, the
    // deflection from the complete elliptic integrals, its slope from their derivatives.
    void addSurfaceHalfSpace(Response &out, Real r) const
    {
        const Real a = m_a;
        const Real e = m_layers[0].modulus;
        const Real nu = m_layers[0].poisson;
        const Real c = 4 * (1 - nu * nu) / (PI * e);
        Real sR, sTheta, sZ, u, w, curvature;
        if (r < a) {
            const Real k = r / a;
            const Real kk = std::comp_ellint_1(k);
            const Real ee = std::comp_ellint_2(k);
            sZ = 1;
            sR = sTheta = (1 + 2 * nu) / 2;
            u = -(1 - 2 * nu) * (1 + nu) * r / (2 * e);
            w = c * a * ee;
            // d/dr of c a E(r / a), dE/dk = (E - K) / k; on the axis w = c a pi/2 (1 - r^2 / (4 a^2)) + ...
            curvature = r == 0 ? -c * PI / (4 * a) : c * (ee - kk) / k / r;
        } else if (r > a) {
            const Real k = a / r;
            const Real kk = std::comp_ellint_1(k);
            const Real ee = std::comp_ellint_2(k);
            sZ = 0;
            sR = -(1 - 2 * nu) * a * a / (2 * r * r);
            sTheta = -sR;
            u = -(1 - 2 * nu) * (1 + nu) * a * a / (2 * e * r);
            w = c * r * (ee - (1 - k * k) * kk);
            // d/dr of c r (E(k) - (1 - k^2) K(k)) with k = a / r is c (E(k) - K(k)).
            curvature = c * (ee - kk) / r;
        } else {
            // On the edge: the averages of both sides; the slope is infinite there.
            sZ = 0.5L;
            sR = nu;
            sTheta = 0.5L;
            u = -(1 - 2 * nu) * (1 + nu) * a / (2 * e);
            w = c * a;
            curvature = -HUGE_VALL;
        }
        out.sigmaR += double(sR);
        out.sigmaTheta += double(sTheta);
        out.sigmaZ += double(sZ);
        out.u += double(u);
        out.w += double(w);
        out.curvature += double(curvature);
    }

    // Nodes and weights of the 20-point Gauss-Legendre rule by Newton's method on the Legendre polynomial.
    void gaussLegendre()
    {
        for (int i = 0; i < NODES; ++i) {
            Real x = std::cos(PI * (i + 0.75L) / (NODES + 0.5L));
            Real derivative = 1;
            for (int it = 0; it < 100; ++it) {
                Real p0 = 1;
                Real p1 = x;
                for (int k = 2; k <= NODES; ++k) {
                    const Real p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                derivative = NODES * (x * p1 - p0) / (x * x - 1);
                const Real step = p1 / derivative;
                x -= step;
                if (std::fabs(step) < 1e-19L) {
                    break;
                }
            }
            m_nodes[i] = x;
            m_weights[i] = 2 / ((1 - x * x) * derivative * derivative);
        }
    }

public:
    // Panels per natural panel; more only to check that the default has converged.
    int refinement = 1;

private:
    std::vector<Layer> m_layers;
    std::vector<Real> m_bottoms;
    Real m_total = 0;
    double m_a;
    Real m_nodes[NODES];
    Real m_weights[NODES];
};

#endif
