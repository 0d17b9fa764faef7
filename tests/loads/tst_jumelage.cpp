/*
 * Checks a wheel load described by radius, pressure and load, tied together by load = pressure x
 * pi x radius squared. Two of the three are ticked as known and majCharge computes the third, or
 * returns a non-zero code when it cannot or when a twin wheel has no spacing. Option 0 is the
 * fixed standard axle: selecting it or running majCharge on it restores the standard values.
 * Options 1 (twin) and 2 (single wheel) work on the values entered.
 */
#include "closeenough.h"
#include "jumelage.h"

#include <QtTest>

#include <cmath>

class TestJumelage : public QObject
{
    Q_OBJECT
private slots:
    void standardAxle();
    void majCharge_data();
    void majCharge();
    void confFlags();
    void setOptionJum();
};

// Holds what the standard axle restores. The sweep, getBalayage, is left out because initCharge
// does not touch it; standardAxle checks it separately.
static void checkStandard(const Jumelage &j)
{
    QCOMPARE(j.getOptionJum(), 0);
    QCOMPARE(j.getRayon(), 0.125);
    QCOMPARE(j.getPression(), 0.662);
    QCOMPARE(j.getPoidsRoue(), 0.0325);
    QCOMPARE(j.getEntreAxe(), 0.375);
    QCOMPARE(j.getConfigRayon(), 1);
    QCOMPARE(j.getConfigPression(), 1);
    QCOMPARE(j.getConfigPoidsRoue(), 1);
    // All three flags are ticked here, which majCharge refuses under the other options; option 0
    // restores instead of computing.
    QCOMPARE(j.getNbItems(), 3);
}

void TestJumelage::standardAxle()
{
    Jumelage j;
    checkStandard(j);
    QCOMPARE(j.getBalayage(), 0.0);

    // Leaves the standard option first, so that the edits below give initCharge something to undo,
    // the option included.
    j.setOptionJum(1);
    j.setRayon(0.2);
    j.setEntreAxe(0.5);
    j.setBalayage(0.3);
    j.setConfRayon(1);
    j.initCharge();
    checkStandard(j);
    QCOMPARE(j.getBalayage(), 0.3);

    j.setOptionJum(2);
    j.setPression(9.0);
    j.setOptionJum(0); // option 0 brings the standard values back at once
    checkStandard(j);
    j.setOptionJum(2);
    j.setPression(9.0);
    j.setConfPoidsRoue(1);
    j.setOptionJum(3);
    // Moving between options other than 0 keeps the values entered.
    QCOMPARE(j.getPression(), 9.0);
    // majCharge on option 0 restores even after edits.
    j.setOptionJum(0);
    j.setRayon(1.0);
    j.setConfRayon(0);
    QCOMPARE(j.majCharge(), 0);
    checkStandard(j);
}

void TestJumelage::majCharge_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("confR");
    QTest::addColumn<int>("confP");
    QTest::addColumn<int>("confW");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("entreAxe");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("expR");
    QTest::addColumn<double>("expP");
    QTest::addColumn<double>("expW");
    // Unticked values start from 0 (unticking zeroes them); an expected value equal to the input means "unchanged".
    QTest::newRow("radius computed") << 2 << 0 << 1 << 1 << 0.0 << 0.662 << 0.0325 << 0.0 << 0 << 0.1250080 << 0.662
                                     << 0.0325;
    // 0.071 / (pi x 0.15 x 0.15) = 1.0044445. The radius row above inverts the same relation: the
    // square root of 0.0325 / (0.662 x pi) is 0.1250080.
    QTest::newRow("pressure computed") << 2 << 1 << 0 << 1 << 0.15 << 0.0 << 0.071 << 0.0 << 0 << 0.15 << 1.0044445
                                       << 0.071;
    QTest::newRow("load computed") << 2 << 1 << 1 << 0 << 0.125 << 0.662 << 0.0 << 0.0 << 0 << 0.125 << 0.662
                                   << 0.662 * M_PI * 0.125 * 0.125;
    // Exactly two flags must be ticked. With three or one, majCharge returns 1 and leaves the
    // values alone.
    QTest::newRow("three ticked") << 2 << 1 << 1 << 1 << 0.1 << 0.2 << 0.3 << 0.0 << 1 << 0.1 << 0.2 << 0.3;
    QTest::newRow("one ticked") << 2 << 1 << 0 << 0 << 0.1 << 0.0 << 0.0 << 0.0 << 1 << 0.1 << 0.0 << 0.0;
    // Code 2 does not stop the computation: the radius is still worked out, and the code only
    // reports the missing spacing. Option 2 needs none.
    QTest::newRow("twin without spacing")
        << 1 << 0 << 1 << 1 << 0.0 << 0.662 << 0.0325 << 0.0 << 2 << 0.1250080 << 0.662 << 0.0325;
    QTest::newRow("twin with spacing") << 1 << 0 << 1 << 1 << 0.0 << 0.662 << 0.0325 << 0.4 << 0 << 0.1250080 << 0.662
                                       << 0.0325;
    QTest::newRow("single wheel, no spacing needed")
        << 2 << 1 << 0 << 1 << 0.15 << 0.0 << 0.071 << 0.0 << 0 << 0.15 << 1.0044445 << 0.071;
    // The last three codes depend on which value is unknown: 3 for the load, 4 for the radius, 5
    // for the pressure.
    QTest::newRow("radius and pressure 0") << 2 << 1 << 1 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 3 << 0.0 << 0.0 << 0.0;
    QTest::newRow("pressure and load 0") << 2 << 0 << 1 << 1 << 0.0 << 0.0 << 0.0 << 0.0 << 4 << 0.0 << 0.0 << 0.0;
    QTest::newRow("load 0") << 2 << 1 << 0 << 1 << 0.2 << 0.0 << 0.0 << 0.0 << 5 << 0.2 << 0.0 << 0.0;
    // Load over pressure is negative here and has no real square root, so the radius stays 0
    // instead of becoming NaN.
    QTest::newRow("opposite signs, no radius")
        << 2 << 0 << 1 << 1 << 0.0 << -0.6 << 0.03 << 0.0 << 4 << 0.0 << -0.6 << 0.03;
}

void TestJumelage::majCharge()
{
    QFETCH(int, option);
    QFETCH(int, confR);
    QFETCH(int, confP);
    QFETCH(int, confW);
    QFETCH(double, r);
    QFETCH(double, p);
    QFETCH(double, w);
    QFETCH(double, entreAxe);
    QFETCH(int, code);
    QFETCH(double, expR);
    QFETCH(double, expP);
    QFETCH(double, expW);
    Jumelage j;
    // The order matters: changing the option can clear the flags, and clearing a flag zeroes its
    // value. The values must therefore come last.
    j.setOptionJum(option);
    j.setConfRayon(confR);
    j.setConfPression(confP);
    j.setConfPoidsRoue(confW);
    j.setRayon(r);
    j.setPression(p);
    j.setPoidsRoue(w);
    j.setEntreAxe(entreAxe);
    QCOMPARE(j.majCharge(), code);
    const double got[] = {j.getRayon(), j.getPression(), j.getPoidsRoue()};
    const double exp[] = {expR, expP, expW};
    const char *names[] = {"radius", "pressure", "wheel load"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE_NEAR(got[i], exp[i], 5e-8,
                      qPrintable(QString("%1: worked values given to seven decimals").arg(names[i])));
    // The option and spacing are inputs only; majCharge must not alter them, even when it returns
    // a code.
    QCOMPARE(j.getOptionJum(), option);
    QCOMPARE(j.getEntreAxe(), entreAxe);
}

void TestJumelage::confFlags()
{
    Jumelage j;
    j.setConfPression(0);
    QCOMPARE(j.getConfigPression(), 0);
    QCOMPARE(j.getPression(), 0.0);
    j.setPression(0.7);
    // Any non-zero argument tried here is stored as 1, and ticking keeps the value, whereas
    // unticking sets it to 0.
    j.setConfPression(5);
    QCOMPARE(j.getConfigPression(), 1);
    QCOMPARE(j.getPression(), 0.7);
    j.setConfRayon(0);
    QCOMPARE(j.getRayon(), 0.0);
    j.setConfPoidsRoue(0);
    QCOMPARE(j.getPoidsRoue(), 0.0);
    // Only the pressure is still ticked: getNbItems counts flags, not values.
    QCOMPARE(j.getNbItems(), 1);
}

void TestJumelage::setOptionJum()
{
    Jumelage j;
    j.setOptionJum(1);
    QCOMPARE(j.getOptionJum(), 1);
    QCOMPARE(j.getRayon(), 0.125);
    QCOMPARE(j.getPression(), 0.662);
    QCOMPARE(j.getPoidsRoue(), 0.0325);
    QCOMPARE(j.getEntreAxe(), 0.375);
    // Leaving the standard axle clears the three flags but keeps its values, unlike unticking them
    // one by one. With nothing ticked, majCharge then returns 1.
    QCOMPARE(j.getNbItems(), 0);
    QCOMPARE(j.majCharge(), 1);
}

QTEST_GUILESS_MAIN(TestJumelage)
#include "tst_jumelage.moc"
