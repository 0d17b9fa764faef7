#include "directkernel.h"
#include "strainprofile.h"

#include "closeenough.h"

#include <QtTest>

#include <cmath>
#include <stdexcept>

namespace {
constexpr double NU = ReferenceStructure::POISSON;

// Gauss-Legendre nodes and weights on [-1, 1] by Newton's method on the Legendre polynomial.
void gaussLegendre(int n, std::vector<double> &x, std::vector<double> &w)
{
    x.assign(n, 0.0);
    w.assign(n, 0.0);
    for (int i = 0; i < n; ++i) {
        double z = std::cos(M_PI * (i + 0.75) / (n + 0.5));
        double derivative = 1.0;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p0 = 1.0;
            double p1 = z;
            for (int k = 2; k <= n; ++k) {
                const double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = n * (z * p1 - p0) / (z * z - 1.0);
            const double dz = p1 / derivative;
            z -= dz;
            if (std::fabs(dz) < 1e-15)
                break;
        }
        x[i] = z;
        w[i] = 2.0 / ((1.0 - z * z) * derivative * derivative);
    }
}

// Vertical strain in a homogeneous half-space under a unit pressure on a circle: the point-load solution integrated
// over the loaded circle.
double halfSpaceStrain(double modulus, double radius, double depth, double distance)
{
    std::vector<double> x;
    std::vector<double> w;
    gaussLegendre(48, x, w);
    double sum = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double rho = 0.5 * radius * (x[i] + 1.0);
        for (size_t j = 0; j < x.size(); ++j) {
            const double theta = M_PI * (x[j] + 1.0);
            const double dx = distance - rho * std::cos(theta);
            const double dy = rho * std::sin(theta);
            const double r = std::sqrt(dx * dx + dy * dy + depth * depth);
            const double kernel = 1.5 * std::pow(depth, 3) / std::pow(r, 5) - NU * depth / std::pow(r, 3);
            sum += w[i] * w[j] * 0.5 * radius * M_PI * rho * kernel;
        }
    }
    return (1.0 + NU) / (M_PI * modulus) * sum;
}

// The same on the axis in closed form.
double halfSpaceAxisStrain(double modulus, double radius, double depth)
{
    const double s = std::sqrt(radius * radius + depth * depth);
    const double vertical = 1.0 - std::pow(depth / s, 3);
    const double radial = 0.5 * ((1.0 + 2.0 * NU) - 2.0 * (1.0 + NU) * depth / s + std::pow(depth / s, 3));
    return (vertical - 2.0 * NU * radial) / modulus;
}

// A half-space cut into layers of one modulus, so that the kernel solves a layered problem.
StrainProfile::Layers homogeneous(double modulus, double depth)
{
    return {{0.1, modulus}, {depth - 0.1, modulus}};
}
} // namespace

class TestStrainProfile : public QObject
{
    Q_OBJECT
private slots:
    void halfSpaceAxis_data();
    void halfSpaceAxis();
    void halfSpaceOffAxis_data();
    void halfSpaceOffAxis();
    void interpolation_data();
    void interpolation();
    void tooManyLayers();
};

void TestStrainProfile::halfSpaceAxis_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("radius");
    QTest::newRow("shallow") << 0.12 << 0.2;
    QTest::newRow("medium") << 0.5 << 0.25;
    QTest::newRow("deep") << 1.5 << 0.22;
}

void TestStrainProfile::halfSpaceAxis()
{
    QFETCH(double, depth);
    QFETCH(double, radius);
    const double expected = halfSpaceAxisStrain(100.0, radius, depth);
    const double direct = StrainProfile::compute(directKernel(), homogeneous(100.0, depth), 100.0, radius, {0.0})[0];
    QCOMPARE_NEAR_REL(direct, expected, 1e-6, "closed-form strain on the axis of a circular load");
    const StrainProfile profile(directKernel(), homogeneous(100.0, depth), 100.0, radius, 3.0);
    QVERIFY(profile.isValid());
    QCOMPARE_NEAR_REL(profile.at(0.0), expected, 1e-6, "the profile holds the kernel's value on the axis");
}

void TestStrainProfile::halfSpaceOffAxis_data()
{
    // Depths from that of a thin structure down; off the axis the strain changes sign, so the tolerance is a share
    // of the strain on the axis. The kernel's integration is looser under a thin cover far from the wheel.
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("0.4 m, under the rim") << 0.4 << 0.2 << 1e-6;
    QTest::newRow("0.4 m, 1 m away") << 0.4 << 1.0 << 1e-4;
    QTest::newRow("0.4 m, 3 m away") << 0.4 << 3.0 << 1e-4;
    QTest::newRow("1.0 m, 0.7 m away") << 1.0 << 0.7 << 1e-6;
    QTest::newRow("1.0 m, 4 m away") << 1.0 << 4.0 << 1e-6;
    QTest::newRow("0.12 m, 1.5 m away") << 0.12 << 1.5 << 1e-2;
}

void TestStrainProfile::halfSpaceOffAxis()
{
    QFETCH(double, depth);
    QFETCH(double, distance);
    QFETCH(double, tolerance);
    const double radius = 0.22;
    const double axis = halfSpaceAxisStrain(100.0, radius, depth);
    const double got = StrainProfile::compute(directKernel(), homogeneous(100.0, depth), 100.0, radius, {distance})[0];
    QCOMPARE_NEAR(got, halfSpaceStrain(100.0, radius, depth, distance), tolerance * axis,
                  "point-load solution integrated over the circle");
}

void TestStrainProfile::interpolation_data()
{
    QTest::addColumn<int>("subgradeClass");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("tolerance"); // share of the axis strain
    // Under the thinnest cover the kernel's own values wobble by up to 1e-3 of the axis strain far from the wheel
    // (see halfSpaceOffAxis): no interpolation follows that closer.
    QTest::newRow("thinnest base, class A") << 0 << 0.04 << 0.15 << 1e-3;
    QTest::newRow("class B") << 1 << 0.45 << 0.2 << 2e-5;
    QTest::newRow("deep, class D") << 3 << 1.3 << 0.25 << 2e-5;
}

void TestStrainProfile::interpolation()
{
    // Between the tabulated distances the spline stays within 2e-5 of the axis strain of the kernel's own values:
    // far below what moves a rating.
    QFETCH(int, subgradeClass);
    QFETCH(double, base);
    QFETCH(double, radius);
    QFETCH(double, tolerance);
    const ReferenceStructure structure(subgradeClass, 0.076, base);
    const StrainProfile profile(directKernel(), structure, radius, 6.0);
    const std::vector<double> distances{0.013, 0.071, 0.137, 0.29, 0.41, 0.77, 1.33, 2.1, 2.9, 4.4, 5.5};
    const std::vector<double> direct =
        StrainProfile::compute(directKernel(), structure.layers(), structure.subgradeModulus(), radius, distances);
    const double axis =
        StrainProfile::compute(directKernel(), structure.layers(), structure.subgradeModulus(), radius, {0.0})[0];
    for (size_t k = 0; k < distances.size(); ++k)
        QCOMPARE_NEAR(profile.at(distances[k]), direct[k], tolerance * axis, "kernel value at that distance");
}

void TestStrainProfile::tooManyLayers()
{
    const StrainProfile::Layers layers(18, ReferenceStructure::Layer{0.1, 300.0});
    QVERIFY_EXCEPTION_THROWN(StrainProfile::compute(directKernel(), layers, 50.0, 0.2, {0.0}), std::invalid_argument);
}

QTEST_GUILESS_MAIN(TestStrainProfile)
#include "tst_strainprofile.moc"
