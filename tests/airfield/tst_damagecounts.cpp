// The counts of one passage ("Classique" and "Pics"), the calibration factor kc, the lateral wander spread and the
// point formulas, against values worked by hand.
#include "calculavion.h"
#include "closeenough.h"
#include "meshsuperposition.h"
#include "pointformulas.h"

#include <QtTest>

#include <cmath>

namespace {
constexpr double C = 4.504504504504505; // vertical-strain law exponent 1 / 0.222
}

class TestDamageCounts : public QObject
{
    Q_OBJECT

private slots:
    void pics_data();
    void pics();
    void classiqueCountsTheRise();
    void kc_data();
    void kc();
    void wanderMirrorsAndConserves();
    void wanderWithoutSpread();
    void principalValues();
    void axisRule();
    void superpositionPointByPoint();
    void superpositionOfOneWheelAlongX();
};

void TestDamageCounts::pics_data()
{
    QTest::addColumn<QVector<double>>("history");
    QTest::addColumn<double>("expected");
    const double p100 = std::pow(100.0, C);
    QTest::newRow("two peaks, one trough") << QVector<double>{0, 100, 50, 100, 0} << 2 * p100 - std::pow(50.0, C);
    QTest::newRow("rising to the end: no peak") << QVector<double>{0, 20, 40, 100} << 0.0;
    QTest::newRow("flat start") << QVector<double>{5, 5, 5, 100, 0} << p100;
    QTest::newRow("negative trough left out") << QVector<double>{0, 100, -30, 100, 0} << 2 * p100;
    QTest::newRow("plateau peak counted once") << QVector<double>{0, 100, 100, 0} << p100;
    QTest::newRow("empty") << QVector<double>{} << 0.0;
}

void TestDamageCounts::pics()
{
    QFETCH(QVector<double>, history);
    QFETCH(double, expected);
    QCOMPARE_NEAR_REL(CalculAvion::sumPics(history, C), expected, 1e-12, "sum of powers, rounding only");
}

void TestDamageCounts::classiqueCountsTheRise()
{
    // A fine sampling of 100 sin(pi t) rises from 0 to 100 and falls back: the count of the rise of e^c / c gives
    // 100^c / c, to the accuracy of the central differences.
    QVector<double> history;
    const int n = 20001;
    for (int i = 0; i < n; ++i)
        history.append(100.0 * std::sin(M_PI * i / (n - 1)));
    QCOMPARE_NEAR_REL(CalculAvion::sumClassique(history, C) * C, std::pow(100.0, C), 1e-3,
                      "central differences on 20000 steps");
    // A monotonic rise is counted even though "Pics" finds no peak in it.
    QVERIFY(CalculAvion::sumClassique({0, 20, 40, 100}, C) > 0.0);
    QCOMPARE(CalculAvion::sumClassique({0, 100}, C), 0.0);    // fewer than three values
    QCOMPARE(CalculAvion::sumClassique({-5, -1, 4}, C), 0.0); // a central value at or below 0 adds nothing
}

void TestDamageCounts::kc_data()
{
    QTest::addColumn<double>("rser");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("expected");
    QTest::newRow("10 t") << 10.0 << 0 << 1.3;
    QTest::newRow("25 t") << 25.0 << 1 << 2.0;
    QTest::newRow("17.5 t") << 17.5 << 2 << 1.65;
    QTest::newRow("below 10") << 3.0 << 0 << 1.3;
    QTest::newRow("above 25") << 40.0 << 0 << 2.0;
    QTest::newRow("eme 10 t") << 10.0 << 3 << 1.0;
    QTest::newRow("eme 25 t") << 25.0 << 4 << 1.5;
    QTest::newRow("eme 17.5 t") << 17.5 << 3 << 1.25;
}

void TestDamageCounts::kc()
{
    QFETCH(double, rser);
    QFETCH(int, code);
    QFETCH(double, expected);
    QCOMPARE_NEAR(CalculAvion::kc(rser, code), expected, 1e-12, "linear ramp between 10 and 25 t");
}

void TestDamageCounts::wanderMirrorsAndConserves()
{
    const QList<double> ys{0.0, 0.05, 0.10};
    const QList<double> d{3.0, 2.0, 1.0};
    const double sigma = 0.08;
    // The symmetric spread equals the plain spread of the explicitly mirrored profile, read at 0, 0.05, 0.10.
    const QList<double> mirrored =
        CalculAvion::wanderSpread({-0.10, -0.05, 0.0, 0.05, 0.10}, {1.0, 2.0, 3.0, 2.0, 1.0}, sigma, false);
    const QList<double> half = CalculAvion::wanderSpread(ys, d, sigma, true);
    QCOMPARE(half.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE_NEAR(half.at(i), mirrored.at(2 + i), 1e-15, "same sums in the same order");
    // Symmetric about the axis of the mirrored profile.
    QCOMPARE_NEAR(mirrored.at(0), mirrored.at(4), 1e-15, "mirror image");
    // A narrow wander over a wide mesh keeps the total damage: the probabilities of the strips add up to 1.
    QList<double> wide;
    QList<double> one;
    for (int i = 0; i <= 200; ++i) {
        wide.append(-5.0 + 0.05 * i);
        one.append(i == 100 ? 1.0 : 0.0);
    }
    const QList<double> spread = CalculAvion::wanderSpread(wide, one, 0.75, false);
    double total = 0.0;
    for (double v : spread)
        total += v;
    QCOMPARE_NEAR(total, 1.0, 1e-9, "normal distribution within 6.7 sigma");
    QCOMPARE_NEAR(spread.at(100), std::erf(0.025 / 0.75 / std::sqrt(2.0)), 1e-12, "central strip +-h");
}

void TestDamageCounts::wanderWithoutSpread()
{
    QCOMPARE(CalculAvion::wanderSpread({0.0}, {2.0}, 0.75, true), (QList<double>{2.0}));
    QCOMPARE(CalculAvion::wanderSpread({0.0, 0.05}, {2.0, 1.0}, 0.0, true), (QList<double>{2.0, 1.0}));
}

void TestDamageCounts::principalValues()
{
    // Only sxy = -5 is non-zero: the principal stresses are +-5 and 0 (the shear test is on the magnitude).
    const double stress[6] = {0.0, 0.0, 0.0, -5.0, 0.0, 0.0};
    double p[3];
    PointFormulas::principalStresses(stress, p);
    QVector<double> sorted{p[0], p[1], p[2]};
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE_NEAR(sorted.at(0), -5.0, 1e-12, "pure shear");
    QCOMPARE_NEAR(sorted.at(1), 0.0, 1e-12, "pure shear");
    QCOMPARE_NEAR(sorted.at(2), 5.0, 1e-12, "pure shear");
    // A general tensor: the three values are the eigenvalues (sum, and the determinant of the tensor).
    const double t[6] = {1.2, -0.4, 2.5, 0.3, -0.7, 0.2};
    PointFormulas::principalStresses(t, p);
    QCOMPARE_NEAR(p[0] + p[1] + p[2], 1.2 - 0.4 + 2.5, 1e-12, "trace");
    const double det =
        1.2 * (-0.4 * 2.5 - 0.7 * 0.7) - 0.3 * (0.3 * 2.5 - (-0.7) * 0.2) + 0.2 * (0.3 * -0.7 - -0.4 * 0.2);
    QCOMPARE_NEAR(p[0] * p[1] * p[2], det, 1e-12, "determinant");
    double larger;
    double smaller;
    PointFormulas::horizontalPrincipal(3.0, 1.0, 1.0, larger, smaller);
    QCOMPARE_NEAR(larger, 2.0 + std::sqrt(2.0), 1e-15, "Mohr circle");
    QCOMPARE_NEAR(smaller, 2.0 - std::sqrt(2.0), 1e-15, "Mohr circle");
}

void TestDamageCounts::axisRule()
{
    double c;
    double s;
    PointFormulas::directionCosines(0.0, 0.0, 0.0, 0.001, 0.001, c, s);
    QCOMPARE(c, 1.0);
    QCOMPARE(s, 0.0);
    PointFormulas::directionCosines(0.0, 0.0, 0.0, 0.0011, 0.0011, c, s);
    QCOMPARE_NEAR(c, 0.0, 1e-15, "true direction along y");
    QCOMPARE_NEAR(s, 1.0, 1e-15, "true direction along y");
}

namespace {

// A radial table of `steps` rows for two planes: values that change with the row, the plane and the component, so
// that a row or a component taken for another shows.
std::vector<double> syntheticTable(int steps, double scale)
{
    std::vector<double> table(static_cast<size_t>(steps) * 2 * 4);
    for (int k = 0; k < steps; ++k)
        for (int v = 0; v < 8; ++v)
            table[k * 8 + v] = scale * std::cos(0.37 * k + 1.3 * v) / (1.0 + 0.1 * k);
    return table;
}

} // namespace

// The row's points are computed side by side: each must come out as it does alone, point by point with the mesh's
// own formulas (interpolation in the table, turning into the aircraft's frame, wheels added in their order). The
// points include one on a wheel's axis, one beyond the table's last row, one out of a wheel's reach, one on a row of
// the table exactly, and a count that leaves a partial group at the end.
void TestDamageCounts::superpositionPointByPoint()
{
    const int steps = 40;
    const double step = 0.025;
    const double reach = 0.9;
    const std::vector<double> a = syntheticTable(steps, 1.0);
    const std::vector<double> b = syntheticTable(steps, -0.6);
    const QVector<MeshSuperposition::Wheel> wheels{{0.0, 0.0, a.data()}, {0.4, 0.3, b.data()}, {-0.5, 0.1, a.data()}};
    const std::vector<double> xs{0.0, 0.0005, 0.125, 0.33, 0.61, 1.2, 1.7};
    for (double y : {0.0, 0.3, 0.45}) {
        std::vector<double> out(xs.size() * 2 * 6, -1.0);
        MeshSuperposition::row(wheels.constData(), wheels.size(), xs.data(), static_cast<int>(xs.size()), y, 2, steps,
                               1.0 / step, reach, out.data());
        for (size_t i = 0; i < xs.size(); ++i) {
            double expected[12] = {};
            for (const MeshSuperposition::Wheel &w : wheels) {
                const double dx = xs[i] - w.x;
                const double dy = y - w.y;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d > reach)
                    continue;
                double c = 1.0;
                double s = 0.0;
                if (d > PointFormulas::AXIS_DISTANCE) {
                    c = dx * (1.0 / d);
                    s = dy * (1.0 / d);
                }
                const double at = d * (1.0 / step);
                const int k = static_cast<int>(at);
                double values[8];
                for (int v = 0; v < 8; ++v) {
                    values[v] = k < steps - 1
                                    ? w.table[k * 8 + v] * (1.0 - (at - k)) + w.table[(k + 1) * 8 + v] * (at - k)
                                    : w.table[(steps - 1) * 8 + v];
                }
                for (int p = 0; p < 2; ++p)
                    PointFormulas::addWheel(expected + 6 * p, values[4 * p], values[4 * p + 1], values[4 * p + 2],
                                            values[4 * p + 3], c, s);
            }
            for (int v = 0; v < 12; ++v) {
                QVERIFY2(out[i * 12 + v] == expected[v],
                         qPrintable(QStringLiteral("point %1, y %2, value %3: %4 in the row, %5 alone")
                                        .arg(i)
                                        .arg(y)
                                        .arg(v)
                                        .arg(out[i * 12 + v], 0, 'g', 17)
                                        .arg(expected[v], 0, 'g', 17)));
            }
        }
    }
}

// One wheel with constant stresses: along the x axis its radial stress acts along x, its tangential one along y;
// along the y axis the other way round, and its shear turns with the direction.
void TestDamageCounts::superpositionOfOneWheelAlongX()
{
    const int steps = 10;
    std::vector<double> table(static_cast<size_t>(steps) * 4);
    for (int k = 0; k < steps; ++k) {
        table[k * 4] = 2.0;     // sr
        table[k * 4 + 1] = 0.5; // st
        table[k * 4 + 2] = 1.0; // sz
        table[k * 4 + 3] = 0.3; // trz
    }
    const MeshSuperposition::Wheel wheel{0.0, 0.0, table.data()};
    const std::vector<double> xs{0.1};
    double alongX[6];
    double alongY[6];
    MeshSuperposition::row(&wheel, 1, xs.data(), 1, 0.0, 1, steps, 40.0, 5.0, alongX);
    const std::vector<double> axis{0.0};
    MeshSuperposition::row(&wheel, 1, axis.data(), 1, 0.1, 1, steps, 40.0, 5.0, alongY);
    const double expectedX[6] = {2.0, 0.5, 1.0, 0.0, 0.0, 0.3};
    const double expectedY[6] = {0.5, 2.0, 1.0, 0.0, 0.3, 0.0};
    for (int v = 0; v < 6; ++v) {
        QCOMPARE_NEAR(alongX[v], expectedX[v], 1e-15, "radial along x");
        QCOMPARE_NEAR(alongY[v], expectedY[v], 1e-15, "radial along y");
    }
}

QTEST_GUILESS_MAIN(TestDamageCounts)
#include "tst_damagecounts.moc"
