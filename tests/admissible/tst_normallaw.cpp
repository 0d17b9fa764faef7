// The normal law of the design method: the coarse trapezoidal integral and the bisection quantile.
#include "closeenough.h"
#include "normallaw.h"

#include <QtTest>
#include <cmath>

class TestNormalLaw : public QObject
{
    Q_OBJECT

private slots:
    void cdf_data();
    void cdf();
    void quantile_data();
    void quantile();
    void quantileIsNotTheExactOne();
};

void TestNormalLaw::cdf_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // Reference values of the standard normal law; 1000 trapezoids plus at most one extra step stay within 2e-4.
    QTest::newRow("zero") << 0.0 << 1000 << 0.5 << 0.0;
    QTest::newRow("nan") << std::nan("") << 1000 << 0.5 << 0.0;
    QTest::newRow("1.0") << 1.0 << 1000 << 0.8413447460685429 << 2e-4;
    QTest::newRow("-1.0") << -1.0 << 1000 << 0.15865525393145707 << 2e-4;
    QTest::newRow("1.96") << 1.96 << 1000 << 0.9750021048517795 << 2e-4;
    QTest::newRow("-2.4") << -2.4 << 1000 << 0.008197535924596131 << 2e-4;
    // With 100000 steps the extra step is worth at most about 1e-5 times the density.
    QTest::newRow("1.0 fine") << 1.0 << 100000 << 0.8413447460685429 << 5e-6;
}

void TestNormalLaw::cdf()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double value = NormalLaw::cdf(x, n);
    QCOMPARE_NEAR(value, expected, tolerance, "error of the trapezoids and their extra step; exact at the centre");
}

void TestNormalLaw::quantile_data()
{
    QTest::addColumn<double>("risk");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // The method's published quantiles are given to four decimals.
    QTest::newRow("50 %") << 0.5 << 0.0 << 0.0;
    QTest::newRow("5 %") << 0.05 << -1.6442 << 5e-5;
    QTest::newRow("25 %") << 0.25 << -0.6745 << 5e-5;
    // Outside the integral's range the search runs its 200 midpoints and ends on the bound.
    QTest::newRow("0.1 %") << 0.001 << -2.4 << 1e-12;
    QTest::newRow("99.9 %") << 0.999 << 2.4 << 1e-12;
    QTest::newRow("not a number") << std::nan("") << 0.0 << 0.0;
}

void TestNormalLaw::quantile()
{
    QFETCH(double, risk);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double u = NormalLaw::quantile(risk);
    QCOMPARE_NEAR(u, expected, tolerance, "published quantiles rounded to four decimals; the bounds are exact");
}

// The results of the method depend on its inexact quantile: at 5 % it must not drift to the exact -1.6449.
void TestNormalLaw::quantileIsNotTheExactOne()
{
    const double u = NormalLaw::quantile(0.05);
    const double exact = -1.6448536269514729;
    QVERIFY2(std::fabs(u - exact) > 5e-4,
             qPrintable(
                 QStringLiteral("quantile %1 within 5e-4 of the exact %2").arg(u, 0, 'g', 17).arg(exact, 0, 'g', 17)));
}

QTEST_GUILESS_MAIN(TestNormalLaw)
#include "tst_normallaw.moc"
