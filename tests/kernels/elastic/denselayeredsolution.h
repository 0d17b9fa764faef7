// An independent solution of the layered elastic half-space under a uniform circular load, written the plain way:
// physical units, true exponentials, a dense solve with partial pivoting at every transform parameter, the
// library's Bessel functions and a fine 20-point Gauss-Legendre quadrature. It is slow and simple on purpose, so
// that it shares nothing with the kernel's normalisation, clamps, banded solver, Bessel approximations or
// integration tables; it integrates up to the same end of the transform range (the 44th zero of J0).
#ifndef DENSELAYEREDSOLUTION_H
#define DENSELAYEREDSOLUTION_H

#include <QVector>
#include <algorithm>
#include <cmath>

class DenseLayeredSolution
{
public:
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
    // Unit pressure, compression positive, like the kernel's outputs.
    struct Response
    {
        double sigmaR, sigmaTheta, sigmaZ, tauRZ, u, w;
    };

    DenseLayeredSolution(const QVector<Layer> &layers, double loadRadius) : m_layers(layers), m_a(loadRadius)
    {
        double depth = 0.0;
        for (int i = 0; i < layers.size() - 1; ++i) {
            depth += layers[i].thickness;
            m_bottoms.append(depth);
        }
        gaussLegendre20();
    }

    // Responses at every point for every radial distance, radial distance outer: index k * points + p.
    QVector<Response> at(const QVector<Point> &points, const QVector<double> &radii) const
    {
        // End of the transform range in units of m times the load radius: the 44th zero of J0.
        double end = 137.44559;
        for (int it = 0; it < 20; ++it) {
            end += std::cyl_bessel_j(0.0, end) / std::cyl_bessel_j(1.0, end);
        }
        const int intervals = static_cast<int>(end * 8.0);
        QVector<Response> sum(points.size() * radii.size(), Response{0, 0, 0, 0, 0, 0});
        for (int k = 0; k < intervals; ++k) {
            const double lo = end * k / intervals;
            const double hi = end * (k + 1) / intervals;
            for (int g = 0; g < 20; ++g) {
                const double x = 0.5 * (hi - lo) * m_nodes[g] + 0.5 * (hi + lo);
                const double m = x / m_a;
                const double weight = 0.5 * (hi - lo) * m_weights[g] / m_a;
                const QVector<double> c = constants(m);
                const double load = m_a * std::cyl_bessel_j(1.0, m * m_a) * weight;
                for (int kr = 0; kr < radii.size(); ++kr) {
                    const double j0 = std::cyl_bessel_j(0.0, m * radii[kr]);
                    const double j1 = std::cyl_bessel_j(1.0, m * radii[kr]);
                    for (int p = 0; p < points.size(); ++p) {
                        accumulate(sum[kr * points.size() + p], c, points[p], radii[kr], m, load * j0, load * j1);
                    }
                }
            }
        }
        for (Response &r : sum) {
            r = {-r.sigmaR, -r.sigmaTheta, -r.sigmaZ, -r.tauRZ, r.u, r.w};
        }
        return sum;
    }

private:
    struct Row
    {
        double a, b, c, d;
    };

    double top(int layer) const { return layer == 0 ? 0.0 : m_bottoms[layer - 1]; }
    bool isLast(int layer) const { return layer == m_layers.size() - 1; }

    // The four transformed quantities of a layer at depth z as multipliers of its constants (A, B, C, D); the
    // exponentials are taken from the layer's top and bottom so that neither exceeds 1 inside it.
    void rows(int layer, double m, double z, Row &sz, Row &t, Row &u, Row &w) const
    {
        const double nu = m_layers[layer].poisson;
        const double e1 = std::exp(-m * (z - top(layer)));
        const double e2 = isLast(layer) ? 0.0 : std::exp(-m * (m_bottoms[layer] - z));
        const double mz = m * z;
        sz = {e2, e1, -(1 - 2 * nu - mz) * e2, (1 - 2 * nu + mz) * e1};
        t = {e2, -e1, (2 * nu + mz) * e2, (2 * nu - mz) * e1};
        u = {e2, e1, (1 + mz) * e2, -(1 - mz) * e1};
        w = {e2, -e1, -(2 - 4 * nu - mz) * e2, -(2 - 4 * nu + mz) * e1};
    }

    QVector<double> constants(double m) const
    {
        const int nc = m_layers.size();
        const int n = 4 * nc;
        // Every layer gets four unknowns; the last one's A and C are pinned to zero by two extra rows.
        QVector<double> a(n * n, 0.0);
        QVector<double> b(n, 0.0);
        auto put = [&](int row, int layer, const Row &coefficients, double factor) {
            a[row * n + 4 * layer] += factor * coefficients.a;
            a[row * n + 4 * layer + 1] += factor * coefficients.b;
            a[row * n + 4 * layer + 2] += factor * coefficients.c;
            a[row * n + 4 * layer + 3] += factor * coefficients.d;
        };
        Row sz, t, u, w, sz2, t2, u2, w2;
        rows(0, m, 0.0, sz, t, u, w);
        put(0, 0, sz, 1.0);
        b[0] = 1.0;
        put(1, 0, t, 1.0);
        int row = 2;
        for (int i = 0; i + 1 < nc; ++i) {
            const double z = m_bottoms[i];
            rows(i, m, z, sz, t, u, w);
            rows(i + 1, m, z, sz2, t2, u2, w2);
            const Layer &up = m_layers[i];
            const Layer &down = m_layers[i + 1];
            // Physical displacements carry (1 + nu) / E.
            const double su = (1 + up.poisson) / up.modulus;
            const double sd = (1 + down.poisson) / down.modulus;
            put(row, i, sz, 1.0);
            put(row++, i + 1, sz2, -1.0);
            put(row, i, w, su);
            put(row++, i + 1, w2, -sd);
            if (up.code == 0) {
                put(row++, i, t, 1.0);
                put(row++, i + 1, t2, 1.0);
            } else {
                put(row, i, t, 1.0);
                put(row++, i + 1, t2, -1.0);
                put(row, i, u, su);
                put(row++, i + 1, u2, -sd);
            }
        }
        a[row * n + 4 * (nc - 1)] = 1.0;
        ++row;
        a[row * n + 4 * (nc - 1) + 2] = 1.0;
        for (int j = 0; j < n; ++j) {
            int p = j;
            for (int i = j + 1; i < n; ++i) {
                if (std::fabs(a[i * n + j]) > std::fabs(a[p * n + j])) {
                    p = i;
                }
            }
            for (int k = 0; k < n; ++k) {
                std::swap(a[j * n + k], a[p * n + k]);
            }
            std::swap(b[j], b[p]);
            for (int i = j + 1; i < n; ++i) {
                const double f = a[i * n + j] / a[j * n + j];
                for (int k = j; k < n; ++k) {
                    a[i * n + k] -= f * a[j * n + k];
                }
                b[i] -= f * b[j];
            }
        }
        for (int i = n - 1; i >= 0; --i) {
            double s = b[i];
            for (int k = i + 1; k < n; ++k) {
                s -= a[i * n + k] * b[k];
            }
            b[i] = s / a[i * n + i];
        }
        return b;
    }

    // Hankel transforms of the stresses and displacements for a unit pressure (tension positive).
    // loadJ0 and loadJ1: the load's transform times J0(m r) and J1(m r), times the quadrature weight.
    void accumulate(Response &sum, const QVector<double> &k, const Point &point, double r, double m, double loadJ0,
                    double loadJ1) const
    {
        const Layer &layer = m_layers[point.layer];
        const double nu = layer.poisson;
        const double s = (1 + nu) / layer.modulus;
        Row sz, t, u, w;
        rows(point.layer, m, point.depth, sz, t, u, w);
        const double *c = k.constData() + 4 * point.layer;
        auto value = [c](const Row &row) { return row.a * c[0] + row.b * c[1] + row.c * c[2] + row.d * c[3]; };
        const double e2 = isLast(point.layer) ? 0.0 : std::exp(-m * (m_bottoms[point.layer] - point.depth));
        const double e1 = std::exp(-m * (point.depth - top(point.layer)));
        const double v = c[2] * e2 - c[3] * e1;
        const double dsz = -loadJ0 * value(sz);
        const double du = s * loadJ1 / m * value(u);
        const double theta = (2 + 2 * nu) * loadJ0 * v;
        const double dst = (r == 0.0) ? 0.5 * (theta - dsz) : (nu * theta + layer.modulus * du / r) / (1 + nu);
        const double dsr = (r == 0.0) ? dst : theta - dsz - dst;
        sum.sigmaZ += dsz;
        sum.sigmaTheta += dst;
        sum.sigmaR += dsr;
        sum.tauRZ += loadJ1 * value(t);
        sum.u += du;
        sum.w += -s * loadJ0 / m * value(w);
    }

    // Nodes and weights of the 20-point rule by Newton's method on the Legendre polynomial.
    void gaussLegendre20()
    {
        const int n = 20;
        for (int i = 0; i < n; ++i) {
            double x = std::cos(M_PI * (i + 0.75) / (n + 0.5));
            double derivative = 1.0;
            for (int it = 0; it < 100; ++it) {
                double p0 = 1.0;
                double p1 = x;
                for (int k = 2; k <= n; ++k) {
                    const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                derivative = n * (x * p1 - p0) / (x * x - 1);
                const double step = p1 / derivative;
                x -= step;
                if (std::fabs(step) < 1e-16) {
                    break;
                }
            }
            m_nodes[i] = x;
            m_weights[i] = 2.0 / ((1 - x * x) * derivative * derivative);
        }
    }

    QVector<Layer> m_layers;
    QVector<double> m_bottoms;
    double m_a;
    double m_nodes[20];
    double m_weights[20];
};

#endif
