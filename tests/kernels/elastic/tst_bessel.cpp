// The kernel's Bessel functions against the C++ library's, and their behaviour at the series/asymptotic switch.
#include "closeenough.h"
#include "elastcoreapi.h"

#include <QtTest>
#include <cmath>

namespace {

// Where the asymptotic expansion takes over: the single-precision value of 9.6.
constexpr double SWITCH = 9.600000381469727;

} // namespace

class TestBessel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void values_data();
    void values();
    void switchJump();
    void zeroAndNegative();

private:
    ElastcoreApi m_api;
};

void TestBessel::initTestCase()
{
    QVERIFY2(m_api.complete(), qPrintable(m_api.error()));
}

void TestBessel::values_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("absolute");
    QTest::addColumn<double>("ofAmplitude"); // tolerance per unit of the envelope sqrt(2 / (pi x))
    // The term thresholds drop series terms once they fall below a few 1e-10 of the sum.
    QTest::newRow("series, small") << 1e-6 << 7.0 << 6e-10 << 0.0;
    // Near the switch the big terms' denominators, held in single precision, cost up to 2e-7.
    QTest::newRow("series, near the switch") << 7.0 << SWITCH << 2.5e-7 << 0.0;
    // Asymptotic side: pi/4 in single precision shifts the phase by 8e-8 rad and pi scales the envelope by 4e-8.
    QTest::newRow("asymptotic") << SWITCH << 200.0 << 0.0 << 1.2e-7;
    QTest::newRow("asymptotic, far") << 200.0 << 5000.0 << 0.0 << 1.2e-7;
}

void TestBessel::values()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, absolute);
    QFETCH(double, ofAmplitude);
    const int steps = 4000;
    for (int i = 0; i <= steps; ++i) {
        const double x = from + (to - from) * i / steps;
        if (x >= to && to == SWITCH) {
            break;
        }
        const double tolerance = absolute + ofAmplitude * std::sqrt(2.0 / (M_PI * x));
        const double j0 = m_api.bj0(&x);
        const double j1 = m_api.bj1(&x);
        const double j2 = m_api.bj2(&x);
        const double e0 = std::cyl_bessel_j(0.0, x);
        const double e1 = std::cyl_bessel_j(1.0, x);
        const double e2 = std::cyl_bessel_j(2.0, x);
        QCOMPARE_NEAR(j0, e0, tolerance, "the approximation's accuracy on this range");
        QCOMPARE_NEAR(j1, e1, tolerance, "the approximation's accuracy on this range");
        // J2 = 2 J1 / x - J0 carries the J1 error magnified by 2/x.
        QCOMPARE_NEAR(j2, e2, tolerance * (1.0 + 2.0 / x), "the J1 error magnified by 2/x");
    }
}

// The switch is where the two forms disagree most: by about 2.1e-7 for J1 (its series side is the less accurate
// one) and by a few 1e-8 for J0.
void TestBessel::switchJump()
{
    const double at = SWITCH;
    const double below = std::nextafter(SWITCH, 0.0);
    const double jumpJ1 = m_api.bj1(&at) - m_api.bj1(&below);
    const double jumpJ0 = m_api.bj0(&at) - m_api.bj0(&below);
    QCOMPARE_NEAR(jumpJ1, 2.1e-7, 0.1e-7, "the two forms of J1 disagree by 2.1e-7 at the switch");
    QCOMPARE_NEAR(jumpJ0, 0.0, 1e-7, "the two forms of J0 agree to a few 1e-8");
    const double seriesErrorJ1 = std::fabs(m_api.bj1(&below) - std::cyl_bessel_j(1.0, below));
    const double asymptoticErrorJ1 = std::fabs(m_api.bj1(&at) - std::cyl_bessel_j(1.0, at));
    QVERIFY(seriesErrorJ1 > asymptoticErrorJ1);
}

void TestBessel::zeroAndNegative()
{
    const double zero = 0.0;
    const double negative = -2.5;
    QCOMPARE(m_api.bj0(&zero), 1.0);
    QCOMPARE(m_api.bj1(&zero), 0.0);
    QCOMPARE(m_api.bj2(&zero), 0.0);
    QCOMPARE(m_api.bj0(&negative), 1.0);
    QCOMPARE(m_api.bj1(&negative), 0.0);
    QCOMPARE(m_api.bj2(&negative), 0.0);
}

QTEST_GUILESS_MAIN(TestBessel)
#include "tst_bessel.moc"
