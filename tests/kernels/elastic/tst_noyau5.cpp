// The kernel entry against closed-form half-space solutions, its own identities, interface conditions, a published
// three-layer case and an independent dense solution.
#include "denselayeredsolution.h"
#include "noyau5call.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

constexpr double A = 0.15;   // load radius, m
constexpr double E = 1000.0; // MPa
constexpr double NU = 0.35;

// A homogeneous half-space as two identical bonded layers. The point at the top of the lower layer, at the depth
// that normalises to 1, keeps the deep-point convergence measure alive, so all 42 intervals are integrated.
const QVector<double> HALF_SPACE_DEPTHS = {0.0, 0.05, 0.15, 0.3, 0.5};
const QVector<double> HALF_SPACE_LOWER_DEPTHS = {0.5, 0.8};
// Surface points inside and outside the loaded circle, kept within 2.5 load radii: further out the fixed 12-point
// rule no longer follows the oscillation of the surface integrand (at 3 to 6 load radii the surface deflection is
// off by 0.2 to 9 %); below the surface the decay with depth removes that part of the range.
const QVector<double> HALF_SPACE_RADII = {0.0, 0.075, 0.12, 0.225, 0.3, 0.375};

Noyau5Call halfSpace(const ElastcoreApi &api)
{
    Noyau5Call call({{0.5, E, NU, 1, HALF_SPACE_DEPTHS}, {0, E, NU, 0, HALF_SPACE_LOWER_DEPTHS}}, HALF_SPACE_RADII, A);
    call.run(api);
    return call;
}

QByteArray both(double actual, double expected)
{
    return QByteArray("actual ") + QByteArray::number(actual, 'g', 12) + " expected " +
           QByteArray::number(expected, 'g', 12);
}

#define CHECK_CLOSE(actual, expected, tolerance)                                                                       \
    QVERIFY2(std::fabs((actual) - (expected)) <= (tolerance), both((actual), (expected)).constData())

// The published layered case: 0.150 m / 0.600 m / half-space, all bonded, 1.1 MPa on a radius of 0.150 m.
QVector<TestLayer> threeLayers(const QVector<double> &top, const QVector<double> &middle, const QVector<double> &bottom)
{
    return {{0.150, 3000, 0.30, 1, top}, {0.600, 200, 0.35, 1, middle}, {0, 40, 0.40, 0, bottom}};
}

bool identical(const QVector<double> &a, const QVector<double> &b, int count)
{
    for (int v = 0; v < count; ++v) {
        if (!(a[v] == b[v])) {
            return false;
        }
    }
    return true;
}

} // namespace

class TestNoyau5 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void halfSpaceOnAxis_data();
    void halfSpaceOnAxis();
    void halfSpaceSurface_data();
    void halfSpaceSurface();
    void negativeRadius();
    void oneLayerRewrite_data();
    void oneLayerRewrite();
    void zeroLoadRadius();
    void semiBondedIsAverage();
    void lengthScaling();
    void interfaceConditions_data();
    void interfaceConditions();
    void springInterface();
    void earlyEnd();
    void singularSystemShowsInResults();
    void sizesBeyondTheArraysComputeNothing_data();
    void sizesBeyondTheArraysComputeNothing();
    void publishedThreeLayer_data();
    void publishedThreeLayer();
    void denseSolution_data();
    void denseSolution();

private:
    ElastcoreApi m_api;
};

void TestNoyau5::initTestCase()
{
    QVERIFY2(m_api.complete(), qPrintable(m_api.error()));
}

void TestNoyau5::halfSpaceOnAxis_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<double>("depth");
    for (int p = 0; p < HALF_SPACE_DEPTHS.size(); ++p) {
        QTest::newRow(qPrintable(QString("upper z=%1").arg(HALF_SPACE_DEPTHS[p]))) << p << HALF_SPACE_DEPTHS[p];
    }
    for (int p = 0; p < HALF_SPACE_LOWER_DEPTHS.size(); ++p) {
        QTest::newRow(qPrintable(QString("lower z=%1").arg(HALF_SPACE_LOWER_DEPTHS[p])))
            << HALF_SPACE_DEPTHS.size() + p << HALF_SPACE_LOWER_DEPTHS[p];
    }
}

// Uniform circular load on an elastic half-space, on the axis (Love's solution), unit pressure:
// sigma z = 1 - z^3/R^3, sigma r = sigma theta = ((1 + 2 nu) - 2 (1 + nu) z/R + z^3/R^3) / 2,
// w = (1 + nu) a / E (a/R + (1 - 2 nu)(R - z)/a), with R = sqrt(a^2 + z^2).
void TestNoyau5::halfSpaceOnAxis()
{
    QFETCH(int, point);
    QFETCH(double, depth);
    const Noyau5Call call = halfSpace(m_api);
    const double r3 = std::pow(A * A + depth * depth, 1.5);
    const double rr = std::sqrt(A * A + depth * depth);
    const double z3 = depth * depth * depth;
    const double sigmaZ = 1.0 - z3 / r3;
    const double sigmaR = 0.5 * ((1 + 2 * NU) - 2 * (1 + NU) * depth / rr + z3 / r3);
    const double w = (1 + NU) * A / E * (A / rr + (1 - 2 * NU) * (rr - depth) / A);

    // The quadrature integrates the stresses to about 1e-6 of the pressure.
    CHECK_CLOSE(call.stress(0, point, 2), sigmaZ, 5e-6);
    CHECK_CLOSE(call.stress(0, point, 0), sigmaR, 5e-6);
    // On the axis the radial and tangential stresses are one quantity: equal exactly.
    QCOMPARE(call.stress(0, point, 1), call.stress(0, point, 0));
    CHECK_CLOSE(call.stress(0, point, 3), 0.0, 1e-12);
    // Five significant digits on the deflection: under the centre at the surface 2(1 - nu^2) a / E = 0.00026325.
    CHECK_CLOSE(call.displacement(0, point, 1), w, 1e-5 * w);
    QCOMPARE(call.displacement(0, point, 5), 0.0);
}

void TestNoyau5::halfSpaceSurface_data()
{
    QTest::addColumn<int>("radius");
    for (int k = 1; k < HALF_SPACE_RADII.size(); ++k) {
        QTest::newRow(qPrintable(QString("r=%1").arg(HALF_SPACE_RADII[k]))) << k;
    }
}

// Surface of the half-space off the axis. Deflection from the elliptic integrals (modulus k):
// inside w = 4 (1 - nu^2) a E(r/a) / (pi E); outside w = 4 (1 - nu^2) r (E(a/r) - (1 - a^2/r^2) K(a/r)) / (pi E).
// Outside the load: sigma z = 0, sigma r = -sigma theta = -(1 - 2 nu) a^2 / (2 r^2) (tension),
// u = -(1 - 2 nu)(1 + nu) a^2 / (2 E r); inside: sigma z = 1, u = -(1 - 2 nu)(1 + nu) r / (2 E).
void TestNoyau5::halfSpaceSurface()
{
    QFETCH(int, radius);
    const Noyau5Call call = halfSpace(m_api);
    const double r = HALF_SPACE_RADII[radius];
    const double factor = 4 * (1 - NU * NU) / (M_PI * E);
    const bool inside = r < A;
    const double w = inside
                         ? factor * A * std::comp_ellint_2(r / A)
                         : factor * r * (std::comp_ellint_2(A / r) - (1 - A * A / (r * r)) * std::comp_ellint_1(A / r));
    const double u = inside ? -(1 - 2 * NU) * (1 + NU) * r / (2 * E) : -(1 - 2 * NU) * (1 + NU) * A * A / (2 * E * r);

    // Off the axis the surface integrands decay slowly (deflection as 1/m^2, stresses as 1/m) while oscillating
    // at the frequency r + a: the integration cut at m a = 137.4 leaves up to 1e-4 of the central deflection, a few
    // 1e-4 of the radial displacement and up to 1 % of the pressure on the stresses. The shear stress vanishes at
    // the surface term by term.
    const double centre = 2 * (1 - NU * NU) * A / E;
    CHECK_CLOSE(call.displacement(radius, 0, 1), w, 1e-4 * centre);
    CHECK_CLOSE(call.displacement(radius, 0, 0), u, 3e-4 * std::fabs(u));
    CHECK_CLOSE(call.stress(radius, 0, 3), 0.0, 1e-12);
    if (inside) {
        CHECK_CLOSE(call.stress(radius, 0, 2), 1.0, 1e-2);
    } else {
        const double tension = (1 - 2 * NU) * A * A / (2 * r * r);
        CHECK_CLOSE(call.stress(radius, 0, 2), 0.0, 1e-2);
        CHECK_CLOSE(call.stress(radius, 0, 0), -tension, 1e-2);
        CHECK_CLOSE(call.stress(radius, 0, 1), tension, 1e-2);
        // Outside the load the surface is stretched radially, compressed around and pulled towards the axis.
        QVERIFY(call.stress(radius, 0, 0) < 0.0);
        QVERIFY(call.stress(radius, 0, 1) > 0.0);
        QVERIFY(call.displacement(radius, 0, 0) < 0.0);
    }
}

void TestNoyau5::negativeRadius()
{
    const auto layers = threeLayers({0.0, 0.15}, {0.75}, {1.0});
    Noyau5Call negative(layers, {-0.2, 0.0, -0.375}, 0.15);
    Noyau5Call positive(layers, {0.2, 0.0, 0.375}, 0.15);
    negative.run(m_api);
    positive.run(m_api);
    QCOMPARE(negative.radii, positive.radii);
    QVERIFY(identical(negative.stresses, positive.stresses, negative.stresses.size()));
    QVERIFY(identical(negative.displacements, positive.displacements, negative.displacements.size()));
}

void TestNoyau5::oneLayerRewrite_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("split"); // depth of the interface the kernel adds
    QTest::newRow("shallow point") << 0.2 << 0.5;
    QTest::newRow("point at the added interface") << 0.5 << 0.5;
    QTest::newRow("point deeper than the added interface") << 1.2 << 1.2;
}

void TestNoyau5::oneLayerRewrite()
{
    QFETCH(double, depth);
    QFETCH(double, split);
    const QVector<double> radii = {0.0, 0.1, 0.3};
    Noyau5Call single({{0, E, NU, 0, {depth}}}, radii, A);
    single.run(m_api);

    // The caller's table now describes two identical bonded layers, the added point at their interface.
    QCOMPARE(single.cell(0, 0), split);
    QCOMPARE(single.cell(0, 3), 1.0);
    QCOMPARE(single.cell(1, 0), 999.0);
    QCOMPARE(single.cell(1, 1), E);
    QCOMPARE(single.cell(1, 2), NU);
    QCOMPARE(single.cell(1, 3), 1.0);
    QCOMPARE(single.cell(1, 4), 1.0);
    QCOMPARE(single.cell(1, 5), split);

    // The same problem stated as two layers gives the same numbers, compacted to one point per radial distance.
    Noyau5Call twin({{split, E, NU, 1, {depth}}, {0, E, NU, 0, {split}}}, radii, A);
    twin.run(m_api);
    for (int k = 0; k < radii.size(); ++k) {
        for (int v = 0; v < 4; ++v) {
            QCOMPARE(single.stresses[4 * k + v], twin.stress(k, 0, v));
        }
        for (int v = 0; v < 6; ++v) {
            QCOMPARE(single.displacements[6 * k + v], twin.displacement(k, 0, v));
        }
    }
    // And it is the half-space's response on the axis.
    const double rr = std::sqrt(A * A + depth * depth);
    CHECK_CLOSE(single.stresses[2], 1.0 - std::pow(depth / rr, 3), 5e-6);
    const double w = (1 + NU) * A / E * (A / rr + (1 - 2 * NU) * (rr - depth) / A);
    CHECK_CLOSE(single.displacements[1], w, 1e-5 * w);
}

void TestNoyau5::zeroLoadRadius()
{
    Noyau5Call call(threeLayers({0.0, 0.1}, {0.5}, {1.0}), {0.0, 0.2}, 0.0);
    call.run(m_api);
    for (int k = 0; k < 2; ++k) {
        for (int p = 0; p < call.points; ++p) {
            for (int v = 0; v < 4; ++v) {
                QCOMPARE(call.stress(k, p, v), 0.0);
            }
            for (int v : {0, 1, 3, 5}) {
                QCOMPARE(call.displacement(k, p, v), 0.0);
            }
            QCOMPARE(call.displacement(k, p, 2), std::numeric_limits<double>::infinity());
            QCOMPARE(call.displacement(k, p, 4), 100000000.0);
        }
    }
}

void TestNoyau5::semiBondedIsAverage()
{
    auto structure = [](double code) {
        return QVector<TestLayer>{
            {0.08, 5400, 0.35, code, {0.0, 0.08}}, {0.20, 9300, 0.35, 1, {0.08, 0.28}}, {0, 50, 0.35, 0, {0.28, 0.6}}};
    };
    const QVector<double> radii = {0.0, 0.1875, 0.375};
    Noyau5Call semi(structure(2), radii, 0.125);
    Noyau5Call sliding(structure(0), radii, 0.125);
    Noyau5Call bonded(structure(1), radii, 0.125);
    semi.run(m_api);
    sliding.run(m_api);
    bonded.run(m_api);
    // Both runs are the very computations of the sliding and bonded structures; only the order of the final
    // scaling and averaging differs, hence a tolerance of a few rounding units.
    for (int v = 0; v < semi.stresses.size(); ++v) {
        const double mean = 0.5 * (sliding.stresses[v] + bonded.stresses[v]);
        CHECK_CLOSE(semi.stresses[v], mean, 1e-13 * (1 + std::fabs(mean)));
    }
    for (int v = 0; v < semi.displacements.size(); ++v) {
        const double mean = 0.5 * (sliding.displacements[v] + bonded.displacements[v]);
        CHECK_CLOSE(semi.displacements[v], mean, 1e-13 * std::fabs(mean));
    }
    // The two interfaces really differ, so the average is not trivially equal to either.
    QVERIFY(std::fabs(sliding.stress(0, 1, 0) - bonded.stress(0, 1, 0)) > 0.1);
}

void TestNoyau5::lengthScaling()
{
    const double factor = 2.5;
    auto structure = [](double s) {
        return QVector<TestLayer>{{0.08 * s, 5400, 0.35, 1, {0.0, 0.04 * s, 0.08 * s}},
                                  {0.20 * s, 9300, 0.25, 0, {0.08 * s, 0.28 * s}},
                                  {0, 120, 0.35, 0, {0.28 * s, 0.9 * s}}};
    };
    Noyau5Call base(structure(1), {0.0, 0.1, 0.3}, 0.125);
    Noyau5Call scaled(structure(factor), {0.0, 0.1 * factor, 0.3 * factor}, 0.125 * factor);
    base.run(m_api);
    scaled.run(m_api);
    // Normalised by the structure's thickness both problems are one; only rounding of the divisions differs.
    for (int v = 0; v < base.stresses.size(); ++v) {
        CHECK_CLOSE(scaled.stresses[v], base.stresses[v], 1e-9 * (1 + std::fabs(base.stresses[v])));
    }
    for (int p = 0; p < base.displacements.size() / 6; ++p) {
        for (int v = 0; v < 6; ++v) {
            const double expected = base.displacements[6 * p + v] * (v <= 2 ? factor : 1.0);
            CHECK_CLOSE(scaled.displacements[6 * p + v], expected, 1e-9 * std::fabs(expected) + 1e-300);
        }
    }
}

void TestNoyau5::interfaceConditions_data()
{
    QTest::addColumn<double>("code");
    QTest::newRow("bonded") << 1.0;
    QTest::newRow("sliding") << 0.0;
}

// Points on both faces of every interface, off the axis so that shear and radial displacement are not zero.
void TestNoyau5::interfaceConditions()
{
    QFETCH(double, code);
    const QVector<TestLayer> layers = {{0.06, 5400, 0.35, code, {0.06}},
                                       {0.14, 9300, 0.35, code, {0.06, 0.20}},
                                       {0.30, 23000, 0.25, code, {0.20, 0.50}},
                                       {0, 120, 0.35, 0, {0.50}}};
    Noyau5Call call(layers, {0.0, 0.1, 0.2, 0.4}, 0.125);
    call.run(m_api);
    for (int k = 0; k < call.radii.size(); ++k) {
        for (int interface = 0; interface < 3; ++interface) {
            const int above = 2 * interface;
            const int below = above + 1;
            // Stresses of order 1 per unit pressure; the kernel's brackets meet the conditions of its layer system
            // to the clamp of its exponentials, far below these tolerances.
            CHECK_CLOSE(call.stress(k, above, 2), call.stress(k, below, 2), 1e-9);
            const double wScale = std::fabs(call.displacement(k, above, 1));
            CHECK_CLOSE(call.displacement(k, above, 1), call.displacement(k, below, 1), 1e-9 * wScale);
            if (code == 1.0) {
                CHECK_CLOSE(call.stress(k, above, 3), call.stress(k, below, 3), 1e-9);
                CHECK_CLOSE(call.displacement(k, above, 0), call.displacement(k, below, 0), 1e-9 * wScale);
            } else {
                CHECK_CLOSE(call.stress(k, above, 3), 0.0, 1e-9);
                CHECK_CLOSE(call.stress(k, below, 3), 0.0, 1e-9);
            }
        }
    }
    if (code == 0.0) {
        // Sliding lets the faces slip: the radial displacements differ.
        QVERIFY(std::fabs(call.displacement(2, 0, 0) - call.displacement(2, 1, 0)) >
                0.01 * std::fabs(call.displacement(2, 0, 0)));
    }
}

void TestNoyau5::springInterface()
{
    auto structure = [](double code) {
        return QVector<TestLayer>{
            {0.10, 5400, 0.35, code, {0.0, 0.10}}, {0.25, 9300, 0.30, 1, {0.10, 0.35}}, {0, 80, 0.35, 0, {0.35, 0.6}}};
    };
    const QVector<double> radii = {0.0, 0.15, 0.3};
    Noyau5Call bonded(structure(1), radii, 0.125);
    Noyau5Call sliding(structure(0), radii, 0.125);
    Noyau5Call stiffSpring(structure(3), radii, 0.125);
    Noyau5Call softSpring(structure(3), radii, 0.125);
    stiffSpring.setCompliance(0, 0.0);
    softSpring.setCompliance(0, 1.0);
    bonded.run(m_api);
    sliding.run(m_api);
    stiffSpring.run(m_api);
    softSpring.run(m_api);
    // A compliance of 0 adds nothing to the system: the bonded result exactly.
    QVERIFY(identical(stiffSpring.stresses, bonded.stresses, bonded.stresses.size()));
    QVERIFY(identical(stiffSpring.displacements, bonded.displacements, bonded.displacements.size()));
    // A compliance of 1 m/MPa leaves almost no shear transfer: within 1 % of the sliding response.
    for (int k = 0; k < radii.size(); ++k) {
        for (int p = 0; p < bonded.points; ++p) {
            for (int v = 0; v < 3; ++v) {
                const double expected = sliding.stress(k, p, v);
                CHECK_CLOSE(softSpring.stress(k, p, v), expected, 0.01 * std::fabs(expected) + 1e-3);
            }
            const double w = sliding.displacement(k, p, 1);
            CHECK_CLOSE(softSpring.displacement(k, p, 1), w, 0.01 * std::fabs(w));
        }
    }
}

// The integration ends early once the deep points (at least 0.4 H down) no longer move and the first point's
// vertical stress is within 15 % of the pressure. Without any deep point only the second test counts: under the
// centre at the surface it holds first after the 16th interval (m a = 2.2), where the surface stress is
// 1 - J0(2.2). With a deep point the integration runs on until those points have converged.
void TestNoyau5::earlyEnd()
{
    const double bound16 = double(2.2f);
    Noyau5Call shallow({{0.1, 5000, 0.35, 1, {0.0}}, {0.9, 500, 0.35, 1, {}}, {0, 50, 0.35, 0, {}}}, {0.0}, 0.2);
    shallow.run(m_api);
    CHECK_CLOSE(shallow.stress(0, 0, 2), 1.0 - std::cyl_bessel_j(0.0, bound16), 1e-6);

    Noyau5Call deep({{0.1, 5000, 0.35, 1, {0.0}}, {0.9, 500, 0.35, 1, {}}, {0, 50, 0.35, 0, {1.0}}}, {0.0}, 0.2);
    deep.run(m_api);
    CHECK_CLOSE(deep.stress(0, 0, 2), 1.0, 1e-6);
}

// A top layer without thickness over a sliding interface makes every layer system singular: the results must not
// pass for numbers.
void TestNoyau5::singularSystemShowsInResults()
{
    Noyau5Call call({{0.0, 5000, 0.35, 0, {0.0}}, {0.3, 300, 0.3, 1, {0.1}}, {0, 50, 0.4, 0, {0.5}}}, {0.0, 0.2}, 0.15);
    call.run(m_api);
    for (double v : call.stresses) {
        QVERIFY(std::isnan(v));
    }
    for (double v : call.displacements) {
        QVERIFY(std::isnan(v));
    }
}

void TestNoyau5::sizesBeyondTheArraysComputeNothing_data()
{
    QTest::addColumn<int>("layerCount");
    QTest::addColumn<int>("radialCount");
    QTest::addColumn<double>("pointCount");
    QTest::newRow("no layer") << 0 << 1 << 1.0;
    QTest::newRow("19 layers") << 19 << 1 << 1.0;
    QTest::newRow("no radial distance") << 2 << 0 << 1.0;
    QTest::newRow("16 points") << 2 << 1 << 16.0;
    QTest::newRow("negative point count") << 2 << 1 << -1.0;
    QTest::newRow("one layer without its point") << 1 << 1 << 0.0;
}

void TestNoyau5::sizesBeyondTheArraysComputeNothing()
{
    QFETCH(int, layerCount);
    QFETCH(int, radialCount);
    QFETCH(double, pointCount);
    Noyau5Call call({{0.2, 3000, 0.35, 1, {0.0}}, {0, 50, 0.4, 0, {0.2}}}, {0.1}, 0.15);
    call.cell(0, 4) = pointCount;
    call.layerCount = layerCount;
    call.stresses.fill(7.0, 4 * 40);
    call.displacements.fill(7.0, 6 * 40);
    const QVector<double> table = call.table;
    call.radii.resize(std::max(radialCount, 1));
    int nr = radialCount;
    QVector<double> scratch(6 * 40);
    m_api.noyau5(call.stresses.data(), scratch.data(), call.displacements.data(), scratch.data(), call.table.data(),
                 call.radii.data(), &call.loadRadius, &call.layerCount, &nr);
    QCOMPARE(call.table, table);
    QCOMPARE(call.radii.first(), 0.1);
    for (double v : call.stresses) {
        QCOMPARE(v, 7.0);
    }
    for (double v : call.displacements) {
        QCOMPARE(v, 7.0);
    }
}

void TestNoyau5::publishedThreeLayer_data()
{
    QTest::addColumn<bool>("twin");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("quantity"); // 0 radial (single) or perpendicular (twin), 1 along the centres, 2 sz, 3 w
    QTest::addColumn<double>("published");

    struct Row
    {
        const char *name;
        bool twin;
        int point;
        int quantity;
        double value;
    };
    // Stresses in MPa, compression positive; deflections in mm.
    const Row rows[] = {
        {"z0 sr", false, 0, 0, 2.3501},
        {"z0 sz", false, 0, 2, 1.0998},
        {"z0 w", false, 0, 3, 1.0508},
        {"z0.1 sr", false, 1, 0, -0.3396},
        {"z0.1 sz", false, 1, 2, 0.5405},
        {"z0.1 w", false, 1, 3, 1.0396},
        {"z0.15 sr", false, 2, 0, -1.6757},
        {"z0.15 sz", false, 2, 2, 0.2752},
        {"z0.15 w", false, 2, 3, 1.0235},
        {"z0.75 sr", false, 4, 0, -0.0600},
        {"z0.75 sz", false, 4, 2, 0.0220},
        {"z0.75 w", false, 4, 3, 0.6931},
        {"z1 sr", false, 5, 0, -0.0005},
        {"z1 sz", false, 5, 2, 0.0146},
        {"z1 w", false, 5, 3, 0.5777},
        {"twin z0.5 perp", true, 3, 0, -0.0450},
        {"twin z0.5 along", true, 3, 1, -0.0394},
        {"twin z0.5 sz", true, 3, 2, 0.1055},
        {"twin z0.5 w", true, 3, 3, 1.5112},
        {"twin z1 perp", true, 5, 0, -0.0009},
        {"twin z1 along", true, 5, 1, -0.0006},
        {"twin z1 sz", true, 5, 2, 0.0284},
        {"twin z1 w", true, 5, 3, 1.1442},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.name) << row.twin << row.point << row.quantity << row.value;
    }
}

void TestNoyau5::publishedThreeLayer()
{
    QFETCH(bool, twin);
    QFETCH(int, point);
    QFETCH(int, quantity);
    QFETCH(double, published);
    const double pressure = 1.1;
    Noyau5Call call(threeLayers({0.0, 0.1, 0.15}, {0.5, 0.75}, {1.0}), {0.0, 0.15}, 0.15);
    call.run(m_api);

    double value = 0.0;
    if (!twin) {
        const int components[] = {0, 0, 2};
        value = quantity == 3 ? call.displacement(0, point, 1) * pressure * 1000.0
                              : call.stress(0, point, components[quantity]) * pressure;
    } else {
        // Midway between two wheels 0.300 m apart each wheel is at r = 0.150; there its tangential stress acts
        // across the line of centres and its radial stress along it.
        const int components[] = {1, 0, 2};
        value = quantity == 3 ? 2 * call.displacement(1, point, 1) * pressure * 1000.0
                              : 2 * call.stress(1, point, components[quantity]) * pressure;
    }
    // The published figures carry an integration error of their own: their vertical stress at the surface under
    // the centre is 1.0998 where equilibrium makes it the pressure, 1.1000, and the near-surface stresses of the
    // stiff layer sit up to 4e-4 MPa from the dense solution (see denseSolution). Hence 5e-4 MPa on stresses,
    // 2e-4 MPa on the near-zero ones and 1e-4 mm on deflections.
    const double tolerance = quantity == 3 ? 1e-4 : (std::fabs(published) < 0.01 ? 2e-4 : 5e-4);
    CHECK_CLOSE(value, published, tolerance);
}

void TestNoyau5::denseSolution_data()
{
    QTest::addColumn<QVector<TestLayer>>("layers");
    QTest::addColumn<double>("radius");
    QTest::newRow("three layers bonded") << threeLayers({0.0, 0.1, 0.15}, {0.15, 0.5, 0.75}, {0.75, 1.0}) << 0.15;
    QTest::newRow("four layers, sliding under the base") << QVector<TestLayer>{{0.06, 7000, 0.35, 1, {0.0, 0.06}},
                                                                               {0.10, 11000, 0.35, 0, {0.06, 0.16}},
                                                                               {0.20, 3000, 0.25, 1, {0.16, 0.36}},
                                                                               {0, 50, 0.35, 0, {0.36, 0.7}}}
                                                         << 0.125;
}

// The kernel against a dense, unclamped solution of the same problem cut at the same end of the range: every stress
// within 2e-6 of the pressure and every displacement within 3e-5 of the deflection, the kernel's early end of the
// integration included. Surface points off the axis are left to the closed-form surface test: there the kernel's
// 12-point rule cannot follow the integrand's oscillation, whatever the structure.
void TestNoyau5::denseSolution()
{
    QFETCH(QVector<TestLayer>, layers);
    QFETCH(double, radius);
    const QVector<double> radii = {0.0, radius, 2 * radius};
    Noyau5Call call(layers, radii, radius);
    call.run(m_api);

    QVector<DenseLayeredSolution::Layer> dense;
    QVector<DenseLayeredSolution::Point> points;
    for (int i = 0; i < layers.size(); ++i) {
        dense.append({layers[i].thickness, layers[i].modulus, layers[i].poisson, int(layers[i].code)});
        for (double depth : layers[i].depths) {
            points.append({i, depth});
        }
    }
    const QVector<DenseLayeredSolution::Response> reference = DenseLayeredSolution(dense, radius).at(points, radii);
    for (int k = 0; k < radii.size(); ++k) {
        for (int p = 0; p < points.size(); ++p) {
            if (points[p].depth == 0.0 && radii[k] > 0.0) {
                continue;
            }
            const DenseLayeredSolution::Response &expected = reference[k * points.size() + p];
            const QByteArray where =
                QByteArray("r ") + QByteArray::number(radii[k]) + " z " + QByteArray::number(points[p].depth) + ": ";
            const double stresses[] = {expected.sigmaR, expected.sigmaTheta, expected.sigmaZ, expected.tauRZ};
            for (int v = 0; v < 4; ++v) {
                QVERIFY2(std::fabs(call.stress(k, p, v) - stresses[v]) <= 2e-6,
                         (where + both(call.stress(k, p, v), stresses[v])).constData());
            }
            QVERIFY2(std::fabs(call.displacement(k, p, 1) - expected.w) <= 3e-5 * std::fabs(expected.w),
                     (where + both(call.displacement(k, p, 1), expected.w)).constData());
            QVERIFY2(std::fabs(call.displacement(k, p, 0) - expected.u) <= 3e-5 * std::fabs(expected.w),
                     (where + both(call.displacement(k, p, 0), expected.u)).constData());
        }
    }
}

QTEST_GUILESS_MAIN(TestNoyau5)
#include "tst_noyau5.moc"
