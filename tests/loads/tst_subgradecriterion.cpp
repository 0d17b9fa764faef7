/*
 * Checks the failure law that turns a strain into a number of coverages, together with its
 * inverse. Expected values come from closed forms on either side of a change of branch at 1000
 * coverages. The law is then tried at that junction, in the range where it gives infinity, and by
 * a round trip through strainAt and coverages.
 */
#include "subgradecriterion.h"

#include "closeenough.h"

#include <QtTest>

#include <cmath>

class TestSubgradeCriterion : public QObject
{
    Q_OBJECT
private slots:
    void knownPoints_data();
    void knownPoints();
    void branchesMeet();
    void noDamageUnderEndurance_data();
    void noDamageUnderEndurance();
    void inverse_data();
    void inverse();
};

void TestSubgradeCriterion::knownPoints_data()
{
    QTest::addColumn<double>("strain");
    QTest::addColumn<double>("coverages");
    QTest::addColumn<double>("tolerance");
    // 0.00132524 is the reference strain given to six figures: coverages move by about 1e-4 of themselves.
    QTest::newRow("reference coverages") << 0.00132524 << 36500.0 << 1e-3;
    // Power branch: (0.00414131183 / e)^8.1 in closed form.
    QTest::newRow("half the power numerator") << 0.00414131183 / 2.0 << std::pow(2.0, 8.1) << 1e-12;
    // Strain divides the numerator in this branch: at the numerator itself the ratio is 1 and one
    // coverage is left, at half of it 2^8.1, about 274.
    QTest::newRow("the power numerator") << 0.00414131183 << 1.0 << 1e-12;
    // Doubly exponential branch at a base of exactly 0.1: 10^(0.1^(-1/1.65054449461)).
    QTest::newRow("base 0.1") << (0.1 + 0.163768916705) / 185.192806802
                              << std::pow(10.0, std::pow(0.1, -1.0 / 1.65054449461)) << 1e-12;
}

void TestSubgradeCriterion::knownPoints()
{
    QFETCH(double, strain);
    QFETCH(double, coverages);
    QFETCH(double, tolerance);
    QCOMPARE_NEAR_REL(SubgradeCriterion::coverages(strain), coverages, tolerance, "closed form of the failure law");
}

void TestSubgradeCriterion::branchesMeet()
{
    // Both branches give 1000 coverages at 0.001765093: the law has no jump where they meet.
    const double meet = 0.001765093;
    // The offset of 1e-9 selects the branch and moves the power result by about 8e-9 of itself, so
    // the 1e-5 tolerance measures the gap between the branches.
    QCOMPARE_NEAR_REL(SubgradeCriterion::coverages(meet * (1.0 - 1e-9)), 1000.0, 1e-5, "doubly exponential branch");
    QCOMPARE_NEAR_REL(SubgradeCriterion::coverages(meet * (1.0 + 1e-9)), 1000.0, 1e-5, "power branch");
}

void TestSubgradeCriterion::noDamageUnderEndurance_data()
{
    QTest::addColumn<double>("strain");
    QTest::newRow("at the endurance strain") << SubgradeCriterion::enduranceStrain();
    // The base of the doubly exponential branch, 185.192806802 e - 0.163768916705, reaches zero
    // near e = 0.000884; 0.0008 lies under that, where a negative base has no real power.
    QTest::newRow("below") << 0.0008;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("tension") << -0.0003;
}

void TestSubgradeCriterion::noDamageUnderEndurance()
{
    QFETCH(double, strain);
    QVERIFY(std::isinf(SubgradeCriterion::coverages(strain)));
    QVERIFY(SubgradeCriterion::coverages(SubgradeCriterion::enduranceStrain() * 1.001) > 1e12);
}

void TestSubgradeCriterion::inverse_data()
{
    QTest::addColumn<double>("coverages");
    QTest::newRow("1") << 1.0;
    // 999 and 1001 fall on opposite sides of the change of branch, so each half of the inverse is
    // tried next to it.
    QTest::newRow("999") << 999.0;
    QTest::newRow("1000") << 1000.0;
    QTest::newRow("1001") << 1001.0;
    QTest::newRow("36500") << 36500.0;
    QTest::newRow("1e9") << 1e9;
}

void TestSubgradeCriterion::inverse()
{
    QFETCH(double, coverages);
    const double strain = SubgradeCriterion::strainAt(coverages);
    QVERIFY(strain > SubgradeCriterion::enduranceStrain());
    QCOMPARE_NEAR_REL(SubgradeCriterion::coverages(strain), coverages, 1e-8,
                      "a round trip; the two branches meet to the nine figures of their constants");
}

QTEST_GUILESS_MAIN(TestSubgradeCriterion)
#include "tst_subgradecriterion.moc"
