/*
 * Checks how a movement count per unit of time becomes a total over a duration, with growth,
 * rounding and saturation. The setters supply the count, unit and yearly rate; calculerNbMvtT
 * takes the duration, returns the total and stores both.
 */
#include "trafic.h"

#include <QtTest>

#include <limits>

class TestTrafic : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void calculerNbMvtT_data();
    void calculerNbMvtT();
    void saturates();
};

void TestTrafic::defaults()
{
    Trafic t;
    QCOMPARE(t.getDuree(), 0);
    QCOMPARE(t.getNbMvtT(), 0);
    QCOMPARE(t.getNbMvtU(), 0);
    QCOMPARE(t.getMvtUnit(), 0);
    QCOMPARE(t.getTauxAcc(), 0.0);
    QCOMPARE(t.getBalayage(), 0.75);
    QCOMPARE(t.getVitesse(), 0.0);
}

void TestTrafic::calculerNbMvtT_data()
{
    QTest::addColumn<int>("nbMvtU");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("taux");
    QTest::addColumn<int>("duree");
    QTest::addColumn<int>("expected");
    // Units 0 to 3 count per day, week, month and year, with 365.25 days, 52 weeks and 12 months
    // to the year: 10 x 365.25 x 20 = 73050.
    QTest::newRow("10/day 20 y") << 10 << 0 << 0.0 << 20 << 73050;
    // Growth replaces the number of years by ((1 + r)^n - 1) / r: 24.29737 for 2 % over 20 years,
    // times 3652.5, is 88746.
    QTest::newRow("10/day 20 y 2%") << 10 << 0 << 0.02 << 20 << 88746;
    QTest::newRow("100/week 10 y") << 100 << 1 << 0.0 << 10 << 52000;
    QTest::newRow("100/week 10 y 3%") << 100 << 1 << 0.03 << 10 << 59612;
    QTest::newRow("1/day 1 y") << 1 << 0 << 0.0 << 1 << 365;
    // 1095.75 rounds to 1096; truncation would give 1095.
    QTest::newRow("3/day 1 y, half away from zero") << 3 << 0 << 0.0 << 1 << 1096;
    QTest::newRow("per month") << 10 << 2 << 0.0 << 3 << 360;
    QTest::newRow("per year") << 10 << 3 << 0.0 << 3 << 30;
    // With units 4 and 9 the count is itself the total, so neither rate nor duration changes it.
    QTest::newRow("total given") << 7 << 4 << 0.05 << 30 << 7;
    QTest::newRow("unknown unit as total") << 7 << 9 << 0.0 << 30 << 7;
    QTest::newRow("0 years") << 10 << 0 << 0.02 << 0 << 0;
    QTest::newRow("0 years no growth") << 10 << 1 << 0.0 << 0 << 0;
    // (1 - 0.95^10) / 0.05 x 3652.5 = 29 312.27
    QTest::newRow("negative rate") << 10 << 0 << -0.05 << 10 << 29312;
}

void TestTrafic::calculerNbMvtT()
{
    QFETCH(int, nbMvtU);
    QFETCH(int, unit);
    QFETCH(double, taux);
    QFETCH(int, duree);
    QFETCH(int, expected);
    Trafic t;
    t.setNbMvtU(nbMvtU);
    t.setMvtUnit(unit);
    t.setTauxAcc(taux);
    QCOMPARE(t.calculerNbMvtT(duree), expected);
    QCOMPARE(t.getNbMvtT(), expected);
    QCOMPARE(t.getDuree(), duree);
}

void TestTrafic::saturates()
{
    // A total beyond a 32-bit count saturates instead of wrapping to a negative number.
    Trafic t;
    t.setNbMvtU(2000000000);
    t.setMvtUnit(1);
    // 2e9 x 52 x 50 is 5.2e12, far over 2147483647; the second call reaches the same limit with
    // growth.
    QCOMPARE(t.calculerNbMvtT(50), std::numeric_limits<int>::max());
    t.setTauxAcc(0.1);
    QCOMPARE(t.calculerNbMvtT(50), std::numeric_limits<int>::max());
}

QTEST_GUILESS_MAIN(TestTrafic)
#include "tst_trafic.moc"
