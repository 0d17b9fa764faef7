// The layer system, its banded solver and the quadrature tables, called directly through their exported names.
#include "closeenough.h"
#include "elastcoreapi.h"
#include "layeredreference.h"

#include <QtTest>
#include <cmath>

namespace {

constexpr int LD = 70;

// One normalised structure as the entry hands it to the layer system.
struct System
{
    int nc;
    QVector<int> codes;
    QVector<double> poisson;
    QVector<double> moduli;
    QVector<double> bottoms; // normalised, last 0
    QVector<double> compliances;
};

System fourLayers()
{
    return {4, {1, 0, 1}, {0.35, 0.35, 0.25, 0.35}, {5400, 9300, 23000, 120}, {0.15, 0.4, 1.0, 0.0}, {0, 0, 0}};
}

// Assembles (solve = 0) or assembles and solves (solve = 1) the system of one m.
void callGauss(const ElastcoreApi &api, const System &s, double m, int solve, QVector<double> &matrix,
               QVector<double> &rhs, QVector<double> &coefficients)
{
    matrix.fill(0.0, LD * LD);
    rhs.fill(0.0, LD);
    coefficients.fill(0.0, 4 * s.nc);
    const int kind = 1;
    const int ld = LD;
    const double h = 1.0;
    api.gauss(matrix.data(), rhs.data(), &m, &kind, &s.nc, s.codes.constData(), s.poisson.constData(),
              s.moduli.constData(), s.bottoms.constData(), coefficients.data(), s.compliances.constData(), &h, &ld,
              &solve);
}

// The reference's dense elimination with partial pivoting, on the column-major work matrix.
QVector<double> denseSolve(const QVector<double> &a, const QVector<double> &b, int n)
{
    const std::vector<double> x =
        ::denseSolve(std::vector<double>(a.begin(), a.end()), std::vector<double>(b.begin(), b.end()), n, 1, LD);
    return QVector<double>(x.begin(), x.end());
}

} // namespace

class TestLayerSystem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bandedSolveMatchesDense_data();
    void bandedSolveMatchesDense();
    void zeroPivot();
    void singularSystemPoisonsConstants();
    void homogeneousHalfSpace();
    void eighteenLayersFillTheMatrix();
    void quadratureTables();

private:
    ElastcoreApi m_api;
};

void TestLayerSystem::initTestCase()
{
    QVERIFY2(m_api.complete(), qPrintable(m_api.error()));
}

void TestLayerSystem::bandedSolveMatchesDense_data()
{
    QTest::addColumn<double>("m");
    QTest::newRow("small m") << 0.05;
    QTest::newRow("m of order 1") << 2.0;
    QTest::newRow("large m, clamped exponentials") << 80.0;
}

// The band solver searches pivots 5 rows down and updates 8 columns across: on a real layer system it must give
// what a dense elimination gives.
void TestLayerSystem::bandedSolveMatchesDense()
{
    QFETCH(double, m);
    const System s = fourLayers();
    QVector<double> matrix, rhs, coefficients;
    callGauss(m_api, s, m, 0, matrix, rhs, coefficients);
    const int n = 4 * s.nc - 2;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            if (matrix[j * LD + i] != 0.0) {
                QVERIFY2(i - j <= 5 && j - i <= 5, "entry outside the band");
            }
        }
    }
    const QVector<double> expected = denseSolve(matrix, rhs, n);
    int error = -1;
    m_api.maxpiv(matrix.data(), rhs.data(), &n, &error, &LD);
    QCOMPARE(error, 0);
    double scale = 0.0;
    for (int i = 0; i < n; ++i) {
        scale = std::max(scale, std::fabs(expected[i]));
    }
    for (int i = 0; i < n; ++i) {
        QCOMPARE_NEAR(rhs[i], expected[i], 1e-12 * scale, "two eliminations of one system, rounding apart");
    }
}

void TestLayerSystem::zeroPivot()
{
    const int n = 4;
    QVector<double> matrix(LD * LD, 0.0);
    QVector<double> rhs = {1, 2, 3, 4};
    rhs.resize(LD);
    // Column 2 is zero from the diagonal down: no pivot.
    for (int i = 0; i < n; ++i) {
        matrix[0 * LD + i] = 1.0 + i;
        matrix[2 * LD + i] = 2.0 - i;
        matrix[3 * LD + i] = 0.5 * i;
    }
    int error = 0;
    m_api.maxpiv(matrix.data(), rhs.data(), &n, &error, &LD);
    QCOMPARE(error, 1);

    // Only the last diagonal entry vanishes.
    QVector<double> lastZero(LD * LD, 0.0);
    for (int i = 0; i < n - 1; ++i) {
        lastZero[i * LD + i] = 2.0;
    }
    error = 0;
    m_api.maxpiv(lastZero.data(), rhs.data(), &n, &error, &LD);
    QCOMPARE(error, 1);
}

// A top layer of no thickness over a sliding interface states its no-shear condition twice, at the surface and at
// its bottom: the system is exactly singular. The constants must then say so rather than hold a half-eliminated
// right-hand side.
void TestLayerSystem::singularSystemPoisonsConstants()
{
    const System s{2, {0}, {0.35, 0.3}, {1000, 300}, {0.0, 0.0}, {0}};
    for (double m : {0.5, 3.0}) {
        QVector<double> matrix, rhs, coefficients;
        callGauss(m_api, s, m, 1, matrix, rhs, coefficients);
        for (double c : coefficients) {
            QVERIFY(std::isnan(c));
        }
    }
}

void TestLayerSystem::homogeneousHalfSpace()
{
    const System s{2, {1}, {0.35, 0.35}, {250, 250}, {1.0, 0.0}, {0}};
    for (double m : {0.3, 3.0, 30.0}) {
        QVector<double> matrix, rhs, coefficients;
        callGauss(m_api, s, m, 1, matrix, rhs, coefficients);
        // Nothing grows with depth in a half-space: A and C of the upper layer vanish to rounding.
        const double scale = std::fabs(coefficients[1]) + std::fabs(coefficients[3]);
        QCOMPARE_NEAR(coefficients[0], 0.0, 1e-13 * scale, "zero to rounding");
        QCOMPARE_NEAR(coefficients[2], 0.0, 1e-13 * scale, "zero to rounding");
        QCOMPARE(coefficients[4], 0.0);
        QCOMPARE(coefficients[6], 0.0);
    }
}

void TestLayerSystem::eighteenLayersFillTheMatrix()
{
    System s{18, {}, {}, {}, {}, {}};
    for (int i = 0; i < 18; ++i) {
        s.codes.append(i % 3 == 1 ? 0 : 1);
        s.poisson.append(0.25 + 0.01 * i);
        s.moduli.append(1000.0 + 500.0 * (i % 4));
        s.bottoms.append(i < 17 ? (i + 1) / 17.0 : 0.0);
        s.compliances.append(0.0);
    }
    QVector<double> matrix, rhs, coefficients;
    callGauss(m_api, s, 1.5, 0, matrix, rhs, coefficients);
    QVERIFY(matrix[69 * LD + 69] != 0.0);
    const QVector<double> expected = denseSolve(matrix, rhs, 70);
    callGauss(m_api, s, 1.5, 1, matrix, rhs, coefficients);
    for (int v = 0; v < 4 * 17; ++v) {
        QCOMPARE_NEAR(coefficients[v], expected[v], 1e-10 * (1 + std::fabs(expected[v])),
                      "banded and dense elimination of eighteen layers, rounding apart");
    }
    QCOMPARE(coefficients[4 * 17 + 1], expected[68]);
    QCOMPARE(coefficients[4 * 17 + 3], expected[69]);
}

void TestLayerSystem::quadratureTables()
{
    QVector<double> nodes(256), weights(256), bounds(42);
    m_api.binitt(nodes.data(), weights.data(), bounds.data());
    for (int n = 1; n <= 16; ++n) {
        const double *x = nodes.constData() + (n - 1) * 16;
        const double *w = weights.constData() + (n - 1) * 16;
        if (n != 12 && n != 16) {
            for (int g = 0; g < 16; ++g) {
                QCOMPARE(x[g], 0.0);
                QCOMPARE(w[g], 0.0);
            }
            continue;
        }
        for (int g = 0; g < n; ++g) {
            QCOMPARE(x[g], -x[n - 1 - g]);
            QCOMPARE(w[g], w[n - 1 - g]);
            if (g > 0) {
                QVERIFY(x[g] > x[g - 1]);
            }
        }
        // Exact for polynomials of degree 2n - 1, to the single precision in which the table is held.
        for (int degree : {0, 2, 2 * n - 2}) {
            double sum = 0.0;
            for (int g = 0; g < n; ++g) {
                sum += w[g] * std::pow(x[g], degree);
            }
            const double exact = 2.0 / (degree + 1);
            QCOMPARE_NEAR_REL(sum, exact, 1e-6, "exact but for the single-precision table");
        }
    }
    for (int k = 1; k < 42; ++k) {
        QVERIFY(bounds[k] > bounds[k - 1]);
    }
    QCOMPARE(bounds[0], double(0.1f));
    QCOMPARE(bounds[41], double(137.44559f));
    // Bounds placed on zeros of J0 (and one of J1), to single precision.
    for (int k : {16, 27, 28, 29, 35, 41}) {
        QVERIFY2(std::fabs(std::cyl_bessel_j(0.0, bounds[k])) <= 1e-6, qPrintable(QString::number(k)));
    }
    QVERIFY(std::fabs(std::cyl_bessel_j(1.0, bounds[23])) <= 1e-6);
}

QTEST_GUILESS_MAIN(TestLayerSystem)
#include "tst_layersystem.moc"
