// The searches for the reference wheel mass on damage laws known in closed form: the 10 t / 25 t decision, the
// upward stepping, the bisection's tolerance, and the bounds that keep every search finite whatever the damages do.
#include "closeenough.h"
#include "rsersearch.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// A wheel's damage grows as its mass to the fatigue exponent (linear elasticity): k M^5.
struct PowerLaw
{
    double k;
    int *calls;
    double operator()(double m) const
    {
        ++*calls;
        return k * std::pow(m, 5.0);
    }
};
} // namespace

class TestRserSearch : public QObject
{
    Q_OBJECT

private slots:
    void between10And25_data();
    void between10And25();
    void upwardFindsTheMass_data();
    void upwardFindsTheMass();
    void searchesEndWithoutReferenceDamage_data();
    void searchesEndWithoutReferenceDamage();
    void bisectionEndsWhenTheToleranceIsOutOfReach();
    void fixedPoint();
};

void TestRserSearch::between10And25_data()
{
    QTest::addColumn<double>("target"); // t: the mass whose damage the traffic does
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<double>("expected");
    QTest::newRow("below 10 t") << 6.0 << 0.01 << 0.0;
    QTest::newRow("at 10 t") << 10.0 << 0.01 << 10.0;
    QTest::newRow("at 25 t") << 25.0 << 0.01 << 25.0;
    QTest::newRow("above 25 t") << 31.0 << 0.01 << 100.0;
    QTest::newRow("bisection") << 17.3 << 0.01 << 17.3;
    QTest::newRow("fine bisection") << 12.345 << 0.001 << 12.345;
}

void TestRserSearch::between10And25()
{
    QFETCH(double, target);
    QFETCH(double, tolerance);
    QFETCH(double, expected);
    int calls = 0;
    // k chosen so that the damages are of order 100 around 10 to 25 t, where the tolerance is a fine one.
    const PowerLaw d{1e-4, &calls};
    const double c = d(target);
    const double m = RserSearch::between10And25(d, c, tolerance);
    // |d(m) - c| <= tolerance bounds the mass error by tolerance / d'(m) = tolerance m / (5 c).
    QCOMPARE_NEAR(m, expected, 2.0 * tolerance * target / (5.0 * c) + 1e-12, "the bisection's own tolerance");
    QVERIFY(calls < 80);
}

void TestRserSearch::upwardFindsTheMass_data()
{
    QTest::addColumn<double>("target");
    QTest::newRow("under 10 t") << 7.5;
    QTest::newRow("exactly 10 t") << 10.0;
    QTest::newRow("between steps") << 37.2;
    QTest::newRow("on a step") << 40.0;
}

void TestRserSearch::upwardFindsTheMass()
{
    QFETCH(double, target);
    int calls = 0;
    const PowerLaw d{1e-4, &calls};
    const double c = d(target);
    const double m = RserSearch::upward(d, c, 0.01);
    QCOMPARE_NEAR(m, target, 2.0 * 0.01 * target / (5.0 * c), "the bisection's own tolerance");
}

void TestRserSearch::searchesEndWithoutReferenceDamage_data()
{
    QTest::addColumn<double>("damage"); // what the reference wheel does, whatever its mass
    QTest::addColumn<double>("c");      // the traffic's damage
    QTest::addColumn<double>("upward");
    QTest::addColumn<double>("between");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("no reference damage") << 0.0 << 3.0 << 0.0 << 100.0;
    QTest::newRow("reference damage not a number") << nan << 3.0 << -1.0 << -1.0;
    QTest::newRow("infinite traffic damage") << 1.0 << inf << 0.0 << 0.0;
    QTest::newRow("traffic damage not a number") << 1.0 << nan << 0.0 << 0.0;
    QTest::newRow("nothing at all") << 0.0 << 0.0 << 5.0 << 10.0;
}

void TestRserSearch::searchesEndWithoutReferenceDamage()
{
    // The stepping would climb for ever and the bisection never meet its tolerance: both must end, on a finite mass.
    QFETCH(double, damage);
    QFETCH(double, c);
    QFETCH(double, upward);
    QFETCH(double, between);
    int calls = 0;
    const auto d = [&](double) {
        ++calls;
        return damage;
    };
    const double up = RserSearch::upward(d, c, 0.01);
    QVERIFY(std::isfinite(up));
    if (upward >= 0.0)
        QCOMPARE(up, upward);
    QVERIFY(calls <= RserSearch::MAX_MASS / 10.0 + RserSearch::MAX_BISECTIONS);
    calls = 0;
    const double mid = RserSearch::between10And25(d, c, 0.01);
    QVERIFY(std::isfinite(mid));
    if (between >= 0.0)
        QCOMPARE(mid, between);
    QVERIFY(calls <= 2 + RserSearch::MAX_BISECTIONS);
}

void TestRserSearch::bisectionEndsWhenTheToleranceIsOutOfReach()
{
    // A damage of order 1e30: no double mass comes within 1e-4 of it, the bounds close in on it instead.
    int calls = 0;
    const PowerLaw d{1e24, &calls};
    const double c = d(17.0);
    const double m = RserSearch::between10And25(d, c, 1e-4);
    QCOMPARE_NEAR_REL(m, 17.0, 1e-14, "the bounds meet at the resolution of a double");
    QVERIFY(calls <= 2 + RserSearch::MAX_BISECTIONS);
}

void TestRserSearch::fixedPoint()
{
    int calls = 0;
    // Converging: d = 12 + c / 2 settles at 24.
    const double settled = RserSearch::fixedPoint(
        [&](double c) {
            ++calls;
            return 12.0 + c / 2.0;
        },
        0.01);
    QCOMPARE_NEAR(settled, 24.0, 0.02, "within twice the step tolerance of the fixed point");
    QVERIFY(calls < 20);
    // Swinging between two values for ever: the rounds are bounded and the last value stands.
    calls = 0;
    const double swung = RserSearch::fixedPoint(
        [&](double c) {
            ++calls;
            return c == 10.0 ? 20.0 : 10.0;
        },
        0.01);
    QCOMPARE(calls, RserSearch::MAX_FIXED_POINT);
    QVERIFY(swung == 10.0 || swung == 20.0);
}

QTEST_GUILESS_MAIN(TestRserSearch)
#include "tst_rsersearch.moc"
