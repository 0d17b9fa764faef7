// The kernel entry against closed-form half-space solutions, its own identities, interface conditions, a published
// three-layer case, an independent high-precision solution of layered cases, and the values pinned before the
// kernel last changed.
#include "closeenough.h"
#include "kernelcases.h"
#include "layeredreference.h"
#include "noyau5call.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

constexpr double A = 0.15;   // load radius, m
constexpr double E = 1000.0; // MPa
constexpr double NU = 0.35;

// A homogeneous half-space as two identical bonded layers, with points in both down to the depth that normalises
// to 1.
const QVector<double> HALF_SPACE_DEPTHS = {0.0, 0.05, 0.15, 0.3, 0.5};
const QVector<double> HALF_SPACE_LOWER_DEPTHS = {0.5, 0.8};
// Surface points inside the loaded circle, on its edge and outside it out to 12 load radii.
const QVector<double> HALF_SPACE_RADII = {0.0, 0.075, 0.12, 0.15, 0.225, 0.3, 0.375, 0.6, 0.9, 1.2, 1.8};

Noyau5Call halfSpace(const ElastcoreApi &api)
{
    Noyau5Call call({{0.5, E, NU, 1, HALF_SPACE_DEPTHS}, {0, E, NU, 0, HALF_SPACE_LOWER_DEPTHS}}, HALF_SPACE_RADII, A);
    call.run(api);
    return call;
}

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
    void referenceSolution_data();
    void referenceSolution();
    void referenceDataIsTheSolution();
    void pinnedValues_data();
    void pinnedValues();
    void keptValues_data();
    void keptValues();
    void eachValueAlone_data();
    void eachValueAlone();

private:
    static QVector<KernelCase> cases(const char *file);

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

    // The upper layer's points take the half-space exactly; the lower layer's integrate it with rules whose weights
    // are single-precision numbers, good to some 1e-8.
    QCOMPARE_NEAR(call.stress(0, point, 2), sigmaZ, 1e-7, "closed form; single-precision quadrature weights");
    QCOMPARE_NEAR(call.stress(0, point, 0), sigmaR, 1e-7, "closed form; single-precision quadrature weights");
    // On the axis the radial and tangential stresses are one quantity: equal exactly.
    QCOMPARE(call.stress(0, point, 1), call.stress(0, point, 0));
    QCOMPARE_NEAR(call.stress(0, point, 3), 0.0, 1e-12, "no shear on the axis");
    // Under the centre at the surface 2(1 - nu^2) a / E = 0.00026325.
    QCOMPARE_NEAR_REL(call.displacement(0, point, 1), w, 1e-7, "closed form; single-precision quadrature weights");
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
// inside w = 4 (1 - nu^2) a E(r/a) / (pi E); outside w = 4 (1 - nu^2) r (E(a/r) - (1 - a^2/r^2) K(a/r)) / (pi E);
// on the edge E(1) = 1. Inside the load: sigma z = 1, sigma r = sigma theta = (1 + 2 nu) / 2,
// u = -(1 - 2 nu)(1 + nu) r / (2 E). Outside: sigma z = 0, sigma r = -sigma theta = -(1 - 2 nu) a^2 / (2 r^2)
// (tension), u = -(1 - 2 nu)(1 + nu) a^2 / (2 E r). On the edge the stresses jump: the means of both sides.
void TestNoyau5::halfSpaceSurface()
{
    QFETCH(int, radius);
    const Noyau5Call call = halfSpace(m_api);
    const double r = HALF_SPACE_RADII[radius];
    const double factor = 4 * (1 - NU * NU) / (M_PI * E);
    const bool inside = r < A;
    const bool edge = r == A;
    double w = factor * A;
    if (inside) {
        w = factor * A * std::comp_ellint_2(r / A);
    } else if (!edge) {
        w = factor * r * (std::comp_ellint_2(A / r) - (1 - A * A / (r * r)) * std::comp_ellint_1(A / r));
    }
    const double u = inside ? -(1 - 2 * NU) * (1 + NU) * r / (2 * E) : -(1 - 2 * NU) * (1 + NU) * A * A / (2 * E * r);
    const double tension = (1 - 2 * NU) * A * A / (2 * r * r);
    const double sigmaZ = inside ? 1.0 : (edge ? 0.5 : 0.0);
    const double sigmaR = inside ? (1 + 2 * NU) / 2 : (edge ? NU : -tension);
    const double sigmaTheta = inside ? (1 + 2 * NU) / 2 : (edge ? 0.5 : tension);

    // The surface point takes the half-space whole; what the layers add is zero here to rounding.
    const char *why = "closed form, to rounding";
    QCOMPARE_NEAR_REL(call.displacement(radius, 0, 1), w, 1e-12, why);
    QCOMPARE_NEAR_REL(call.displacement(radius, 0, 0), u, 1e-12, why);
    QCOMPARE_NEAR(call.stress(radius, 0, 3), 0.0, 1e-12, why);
    QCOMPARE_NEAR(call.stress(radius, 0, 2), sigmaZ, 1e-12, why);
    QCOMPARE_NEAR(call.stress(radius, 0, 0), sigmaR, 1e-12, why);
    QCOMPARE_NEAR(call.stress(radius, 0, 1), sigmaTheta, 1e-12, why);
    if (!inside && !edge) {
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
    QCOMPARE_NEAR(single.stresses[2], 1.0 - std::pow(depth / rr, 3), 1e-7, "closed form; quadrature");
    const double w = (1 + NU) * A / E * (A / rr + (1 - 2 * NU) * (rr - depth) / A);
    QCOMPARE_NEAR_REL(single.displacements[1], w, 1e-7, "closed form; quadrature");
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
        QCOMPARE_NEAR(semi.stresses[v], mean, 1e-13 * (1 + std::fabs(mean)), "order of scaling and averaging");
    }
    for (int v = 0; v < semi.displacements.size(); ++v) {
        const double mean = 0.5 * (sliding.displacements[v] + bonded.displacements[v]);
        QCOMPARE_NEAR_REL(semi.displacements[v], mean, 1e-13, "order of scaling and averaging");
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
        QCOMPARE_NEAR(scaled.stresses[v], base.stresses[v], 1e-9 * (1 + std::fabs(base.stresses[v])),
                      "rounding of the normalisation");
    }
    for (int p = 0; p < base.displacements.size() / 6; ++p) {
        for (int v = 0; v < 6; ++v) {
            const double expected = base.displacements[6 * p + v] * (v <= 2 ? factor : 1.0);
            QCOMPARE_NEAR(scaled.displacements[6 * p + v], expected, 1e-9 * std::fabs(expected) + 1e-300,
                          "rounding of the normalisation");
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
            // The kernel's brackets meet the conditions of its layer system to the clamp of its exponentials. Below
            // the first interface both faces integrate alike, to 1e-9; across it the top layer's face takes the
            // half-space part whole and the other integrates it with rules whose weights are single-precision
            // numbers, good to some 1e-8.
            const double tolerance = interface == 0 ? 3e-8 : 1e-9;
            const char *why = "interface condition; quadrature";
            QCOMPARE_NEAR(call.stress(k, above, 2), call.stress(k, below, 2), tolerance, why);
            const double wScale = std::fabs(call.displacement(k, above, 1));
            QCOMPARE_NEAR(call.displacement(k, above, 1), call.displacement(k, below, 1), tolerance * wScale, why);
            if (code == 1.0) {
                QCOMPARE_NEAR(call.stress(k, above, 3), call.stress(k, below, 3), tolerance, why);
                QCOMPARE_NEAR(call.displacement(k, above, 0), call.displacement(k, below, 0), tolerance * wScale, why);
            } else {
                QCOMPARE_NEAR(call.stress(k, above, 3), 0.0, tolerance, why);
                QCOMPARE_NEAR(call.stress(k, below, 3), 0.0, tolerance, why);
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
                QCOMPARE_NEAR(softSpring.stress(k, p, v), expected, 0.01 * std::fabs(expected) + 1e-3,
                              "a soft spring transfers almost no shear");
            }
            const double w = sliding.displacement(k, p, 1);
            QCOMPARE_NEAR_REL(softSpring.displacement(k, p, 1), w, 0.01, "a soft spring transfers almost no shear");
        }
    }
}

// Each point's integration ends once what is left of its own integrand has decayed: a call with surface points only
// gives what the same call with a deep point added gives.
void TestNoyau5::earlyEnd()
{
    const QVector<double> radii = {0.0, 0.3, 0.9};
    Noyau5Call shallow({{0.1, 5000, 0.35, 1, {0.0}}, {0.9, 500, 0.35, 1, {}}, {0, 50, 0.35, 0, {}}}, radii, 0.2);
    Noyau5Call deep({{0.1, 5000, 0.35, 1, {0.0}}, {0.9, 500, 0.35, 1, {}}, {0, 50, 0.35, 0, {1.0}}}, radii, 0.2);
    shallow.run(m_api);
    deep.run(m_api);
    // Both run until the rest is below some 1e-9; they end at different intervals.
    const char *why = "both integrations run until the rest is negligible";
    for (int k = 0; k < radii.size(); ++k) {
        for (int v = 0; v < 4; ++v) {
            QCOMPARE_NEAR(shallow.stress(k, 0, v), deep.stress(k, 0, v), 1e-8, why);
        }
        QCOMPARE_NEAR_REL(shallow.displacement(k, 0, 1), deep.displacement(k, 0, 1), 1e-8, why);
        QCOMPARE_NEAR_REL(shallow.displacement(k, 0, 2), deep.displacement(k, 0, 2), 1e-8, why);
    }
    QCOMPARE_NEAR(shallow.stress(0, 0, 2), 1.0, 1e-12, "the load itself, at the surface under the centre");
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
    QCOMPARE_NEAR(value, published, tolerance, "published to four decimals by another integration");
}

QVector<KernelCase> TestNoyau5::cases(const char *file)
{
    QString error;
    const QVector<KernelCase> read = readKernelCases(QStringLiteral(TEST_DATA_DIR "/") + file, &error);
    if (read.isEmpty()) {
        qWarning("%s", qPrintable(error));
    }
    return read;
}

void TestNoyau5::referenceSolution_data()
{
    QTest::addColumn<KernelCase>("kase");
    const QVector<KernelCase> all = cases("reference.txt");
    QVERIFY(!all.isEmpty());
    for (const KernelCase &c : all) {
        QTest::newRow(qPrintable(c.name)) << c;
    }
}

// The kernel against the independent solution (data/reference.txt, written by makereference): half-spaces and
// layered structures, calls of surface points only and calls mixing depths, near the surface and far out. The
// solution is good to 1e-11; the kernel's tables are single-precision numbers (its quadrature weights to 3e-8) and
// the rest is its quadrature. 1e-6 of the pressure and of the deflection leaves it room and is still 200 times
// tighter than design needs.
void TestNoyau5::referenceSolution()
{
    QFETCH(KernelCase, kase);
    Noyau5Call call(kase.layers, kase.radii, kase.loadRadius);
    call.run(m_api);
    bool semiBonded = false;
    for (const TestLayer &l : kase.layers) {
        semiBonded = semiBonded || l.code == 2.0;
    }
    for (int k = 0; k < kase.radii.size(); ++k) {
        for (int p = 0; p < kase.points; ++p) {
            const KernelCase::Values &expected = kase.referenceAt(k, p);
            const QByteArray where = QByteArray("r ") + QByteArray::number(kase.radii[k]) + " z " +
                                     QByteArray::number(kase.depth(p)) + ": independent solution";
            for (int v = 0; v < 4; ++v) {
                QCOMPARE_NEAR(call.stress(k, p, v), expected.v[v], 1e-6, where.constData());
            }
            const double w = expected.v[5];
            QCOMPARE_NEAR_REL(call.displacement(k, p, 1), w, 1e-6, where.constData());
            QCOMPARE_NEAR(call.displacement(k, p, 0), expected.v[4], 1e-6 * std::fabs(w), where.constData());
            // The curvature radius, where it is finite (not on the edge of the load at the surface). The kernel
            // averages the radii of the two runs of a semi-bonded interface, not the curvatures.
            if (std::isfinite(expected.v[6]) && !semiBonded) {
                QCOMPARE_NEAR_REL(call.displacement(k, p, 2), kase.referenceCurvatureRadius(k, p), 1e-5,
                                  where.constData());
            }
        }
    }
}

// The stored solution is what layeredreference.h computes: one case recomputed.
void TestNoyau5::referenceDataIsTheSolution()
{
    const QVector<KernelCase> all = cases("reference.txt");
    const KernelCase *granular = nullptr;
    for (const KernelCase &c : all) {
        if (c.name == QLatin1String("unsurfaced granular, standard twin")) {
            granular = &c;
        }
    }
    QVERIFY(granular);
    std::vector<LayeredReference::Layer> layers;
    for (const TestLayer &l : granular->layers) {
        layers.push_back({l.thickness, l.modulus, l.poisson, int(l.code)});
    }
    const LayeredReference reference(layers, granular->loadRadius);
    const std::vector<double> radii(granular->radii.begin(), granular->radii.end());
    int p = 0;
    for (int i = 0; i < granular->layers.size(); ++i) {
        for (double depth : granular->layers[i].depths) {
            const std::vector<LayeredReference::Response> responses = reference.at({i, depth}, radii);
            for (int k = 0; k < granular->radii.size(); ++k) {
                const double *stored = granular->referenceAt(k, p).v;
                QCOMPARE_NEAR(responses[k].sigmaZ, stored[2], 1e-14, "same computation");
                QCOMPARE_NEAR(responses[k].sigmaR, stored[0], 1e-14, "same computation");
                QCOMPARE_NEAR_REL(responses[k].w, stored[5], 1e-13, "same computation");
            }
            ++p;
        }
    }
}

namespace {

// Nothing the kernel got right may get worse: a value stays within 1e-6 of its pinned one (stresses relative to
// the larger of the value and 1e-6 of the pressure, so that values that are zero but for rounding count as zero), or
// it is now closer to the independent solution.
bool keptOrCloser(double now, double pinned, double reference, double floor)
{
    if (std::fabs(now - pinned) <= 1e-6 * std::max(std::fabs(pinned), floor)) {
        return true;
    }
    return std::fabs(now - reference) < std::fabs(pinned - reference);
}

QByteArray movedMessage(const char *what, double now, double pinned, double reference)
{
    return QByteArray(what) + ": now " + QByteArray::number(now, 'g', 12) + ", pinned " +
           QByteArray::number(pinned, 'g', 12) + ", independent " + QByteArray::number(reference, 'g', 12);
}

// Design values of a standard twin at one plane, from the responses of one wheel at 0, e/2 and e (compression
// positive): under a wheel the other's tangential stress acts across the twin and its radial stress along it;
// midway both wheels add alike. The smallest horizontal strain and stress, the largest vertical strain.
struct DesignValues
{
    double epsilonT, sigmaT, epsilonZ, deflection;
};

DesignValues design(const double *atCentre, const double *midway, const double *atOther, double e, double nu)
{
    const double under[3] = {atCentre[1] + atOther[1], atCentre[0] + atOther[0], atCentre[2] + atOther[2]};
    const double middle[3] = {2 * midway[1], 2 * midway[0], 2 * midway[2]};
    DesignValues d{HUGE_VAL, HUGE_VAL, -HUGE_VAL, 0.0};
    for (const double *s : {under, middle}) {
        const double ex = (s[0] - nu * (s[1] + s[2])) / e;
        const double ey = (s[1] - nu * (s[0] + s[2])) / e;
        const double ez = (s[2] - nu * (s[0] + s[1])) / e;
        d.epsilonT = std::min({d.epsilonT, ex, ey});
        d.sigmaT = std::min({d.sigmaT, s[0], s[1]});
        d.epsilonZ = std::max(d.epsilonZ, ez);
    }
    d.deflection = std::max(atCentre[5] + atOther[5], 2 * midway[5]);
    return d;
}

} // namespace

void TestNoyau5::pinnedValues_data()
{
    QTest::addColumn<KernelCase>("kase");
    const QVector<KernelCase> all = cases("pinned.txt");
    QVERIFY(!all.isEmpty());
    for (const KernelCase &c : all) {
        QTest::newRow(qPrintable(c.name)) << c;
    }
}

// The published cases, the worked values and typical road structures under the standard twin, as the kernel gave
// them before its integration last changed (data/pinned.txt): each value, and each design value of the standard
// twin cases, is kept or has moved closer to the independent solution.
void TestNoyau5::pinnedValues()
{
    QFETCH(KernelCase, kase);
    Noyau5Call call(kase.layers, kase.radii, kase.loadRadius);
    call.run(m_api);
    bool semiBonded = false;
    for (const TestLayer &l : kase.layers) {
        semiBonded = semiBonded || l.code == 2.0;
    }
    double deflection = 0.0;
    for (const KernelCase::Values &v : kase.reference) {
        deflection = std::max(deflection, std::fabs(v.v[5]));
    }
    for (int k = 0; k < kase.radii.size(); ++k) {
        for (int p = 0; p < kase.points; ++p) {
            const KernelCase::Values &expected = kase.referenceAt(k, p);
            const KernelCase::Values &pinned = kase.pinnedAt(k, p);
            const double now[7] = {call.stress(k, p, 0),      call.stress(k, p, 1),       call.stress(k, p, 2),
                                   call.stress(k, p, 3),      call.displacement(k, p, 0), call.displacement(k, p, 1),
                                   call.displacement(k, p, 2)};
            const double reference[7] = {expected.v[0],
                                         expected.v[1],
                                         expected.v[2],
                                         expected.v[3],
                                         expected.v[4],
                                         expected.v[5],
                                         kase.referenceCurvatureRadius(k, p)};
            const double floors[7] = {1e-6, 1e-6, 1e-6, 1e-6, 1e-6 * deflection, 1e-6 * deflection, 0.0};
            for (int v = 0; v < 7; ++v) {
                // The curvature radius of a semi-bonded structure is the mean of two runs' radii, and on the edge
                // of the load at the surface the true one is zero: no independent value to move towards.
                if (v == 6 && (semiBonded || !std::isfinite(expected.v[6]))) {
                    continue;
                }
                const QByteArray what = QByteArray("r ") + QByteArray::number(kase.radii[k]) + " z " +
                                        QByteArray::number(kase.depth(p)) + " value " + QByteArray::number(v);
                QVERIFY2(keptOrCloser(now[v], pinned.v[v], reference[v], floors[v]),
                         movedMessage(what.constData(), now[v], pinned.v[v], reference[v]).constData());
            }
        }
    }

    // Standard twin cases: radial distances 0, e/2 and e.
    if (kase.radii.size() != 3 || kase.radii[1] * 2 != kase.radii[2]) {
        return;
    }
    int p = 0;
    for (const TestLayer &layer : kase.layers) {
        for (int j = 0; j < layer.depths.size(); ++j, ++p) {
            double nowValues[3][6];
            double pinnedValues[3][6];
            double referenceValues[3][6];
            for (int k = 0; k < 3; ++k) {
                for (int v = 0; v < 4; ++v) {
                    nowValues[k][v] = call.stress(k, p, v);
                }
                nowValues[k][4] = call.displacement(k, p, 0);
                nowValues[k][5] = call.displacement(k, p, 1);
                for (int v = 0; v < 6; ++v) {
                    pinnedValues[k][v] = kase.pinnedAt(k, p).v[v];
                    referenceValues[k][v] = kase.referenceAt(k, p).v[v];
                }
            }
            const double e = layer.modulus;
            const double nu = layer.poisson;
            const DesignValues now = design(nowValues[0], nowValues[1], nowValues[2], e, nu);
            const DesignValues pinned = design(pinnedValues[0], pinnedValues[1], pinnedValues[2], e, nu);
            const DesignValues reference = design(referenceValues[0], referenceValues[1], referenceValues[2], e, nu);
            const QByteArray at = QByteArray(" at z ") + QByteArray::number(kase.depth(p));
            QVERIFY2(keptOrCloser(now.epsilonT, pinned.epsilonT, reference.epsilonT, 1e-6 / e),
                     movedMessage(("epsilon t" + at).constData(), now.epsilonT, pinned.epsilonT, reference.epsilonT)
                         .constData());
            QVERIFY2(
                keptOrCloser(now.sigmaT, pinned.sigmaT, reference.sigmaT, 1e-6),
                movedMessage(("sigma t" + at).constData(), now.sigmaT, pinned.sigmaT, reference.sigmaT).constData());
            QVERIFY2(keptOrCloser(now.epsilonZ, pinned.epsilonZ, reference.epsilonZ, 1e-6 / e),
                     movedMessage(("epsilon z" + at).constData(), now.epsilonZ, pinned.epsilonZ, reference.epsilonZ)
                         .constData());
            QVERIFY2(
                keptOrCloser(now.deflection, pinned.deflection, reference.deflection, 0.0),
                movedMessage(("deflection" + at).constData(), now.deflection, pinned.deflection, reference.deflection)
                    .constData());
        }
    }
}

void TestNoyau5::keptValues_data()
{
    QTest::addColumn<KernelCase>("kase");
    const QVector<KernelCase> all = cases("kept.txt");
    QVERIFY(!all.isEmpty());
    for (const KernelCase &c : all) {
        QTest::newRow(qPrintable(c.name)) << c;
    }
}

// Every case of the two data files as the kernel answered before its integration was made to end each value on its
// own (data/kept.txt): each stress stays within 1e-8 of the pressure of its kept value and each displacement within
// 1e-8 of the deflection, or it is now closer to the independent solution.
void TestNoyau5::keptValues()
{
    QFETCH(KernelCase, kase);
    Noyau5Call call(kase.layers, kase.radii, kase.loadRadius);
    call.run(m_api);
    for (int k = 0; k < kase.radii.size(); ++k) {
        for (int p = 0; p < kase.points; ++p) {
            const KernelCase::Values &kept = kase.pinnedAt(k, p);
            const KernelCase::Values &reference = kase.referenceAt(k, p);
            const double deflection = std::fabs(kept.v[5]);
            const double now[6] = {call.stress(k, p, 0), call.stress(k, p, 1),       call.stress(k, p, 2),
                                   call.stress(k, p, 3), call.displacement(k, p, 0), call.displacement(k, p, 1)};
            const double tolerance[6] = {1e-8, 1e-8, 1e-8, 1e-8, 1e-8 * deflection, 1e-8 * deflection};
            for (int v = 0; v < 6; ++v) {
                const bool kept8 = std::fabs(now[v] - kept.v[v]) <= tolerance[v];
                const bool closer = std::fabs(now[v] - reference.v[v]) <= std::fabs(kept.v[v] - reference.v[v]);
                const QByteArray what = QByteArray("r ") + QByteArray::number(kase.radii[k]) + " z " +
                                        QByteArray::number(kase.depth(p)) + " value " + QByteArray::number(v);
                QVERIFY2(kept8 || closer,
                         movedMessage(what.constData(), now[v], kept.v[v], reference.v[v]).constData());
            }
        }
    }
}

void TestNoyau5::eachValueAlone_data()
{
    QTest::addColumn<KernelCase>("kase");
    const QVector<KernelCase> all = cases("kept.txt");
    QVERIFY(!all.isEmpty());
    for (const KernelCase &c : all) {
        QTest::newRow(qPrintable(c.name)) << c;
    }
}

// A value depends on its point and its radial distance alone: one call for every point and distance gives, bit for
// bit, what calls for each point at each distance give. The programs rely on it to ask for the points they need,
// several distances at once, and to share a call's distances between threads.
void TestNoyau5::eachValueAlone()
{
    QFETCH(KernelCase, kase);
    Noyau5Call all(kase.layers, kase.radii, kase.loadRadius);
    all.run(m_api);
    for (int k = 0; k < kase.radii.size(); ++k) {
        int p = 0;
        for (int i = 0; i < kase.layers.size(); ++i) {
            for (int j = 0; j < kase.layers[i].depths.size(); ++j, ++p) {
                QVector<TestLayer> layers = kase.layers;
                for (int other = 0; other < layers.size(); ++other) {
                    layers[other].depths = other == i ? QVector<double>{kase.layers[i].depths[j]} : QVector<double>{};
                }
                Noyau5Call one(layers, {kase.radii[k]}, kase.loadRadius);
                one.run(m_api);
                for (int v = 0; v < 4; ++v) {
                    QVERIFY2(one.stress(0, 0, v) == all.stress(k, p, v) ||
                                 (std::isnan(one.stress(0, 0, v)) && std::isnan(all.stress(k, p, v))),
                             qPrintable(QStringLiteral("stress %1 at r %2, point %3: %4 alone, %5 in the call")
                                            .arg(v)
                                            .arg(kase.radii[k])
                                            .arg(p)
                                            .arg(one.stress(0, 0, v), 0, 'g', 17)
                                            .arg(all.stress(k, p, v), 0, 'g', 17)));
                }
                for (int v = 0; v < 6; ++v) {
                    QVERIFY2(one.displacement(0, 0, v) == all.displacement(k, p, v),
                             qPrintable(QStringLiteral("displacement %1 at r %2, point %3: %4 alone, %5 in the call")
                                            .arg(v)
                                            .arg(kase.radii[k])
                                            .arg(p)
                                            .arg(one.displacement(0, 0, v), 0, 'g', 17)
                                            .arg(all.displacement(k, p, v), 0, 'g', 17)));
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestNoyau5)
#include "tst_noyau5.moc"
