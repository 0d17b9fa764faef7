#include "referencestructure.h"

#include "closeenough.h"

#include <QtTest>

#include <stdexcept>

class TestReferenceStructure : public QObject
{
    Q_OBJECT
private slots:
    void surfaceThickness_data();
    void surfaceThickness();
    void sublayers_data();
    void sublayers();
    void subgradeModuli();
    void refusesOutsideRange();
};

void TestReferenceStructure::surfaceThickness_data()
{
    QTest::addColumn<int>("wheels");
    QTest::addColumn<double>("thickness");
    QTest::newRow("single") << 1 << 0.076;
    QTest::newRow("twin") << 2 << 0.076;
    QTest::newRow("three") << 3 << 0.076;
    QTest::newRow("dual tandem") << 4 << 0.076;
    QTest::newRow("five: 2.5 rounds up") << 5 << 0.127;
    QTest::newRow("triple dual tandem") << 6 << 0.127;
    QTest::newRow("twelve") << 12 << 0.127;
}

void TestReferenceStructure::surfaceThickness()
{
    QFETCH(int, wheels);
    QFETCH(double, thickness);
    QCOMPARE(ReferenceStructure::surfaceThickness(wheels), thickness);
}

void TestReferenceStructure::sublayers_data()
{
    // Expected moduli worked by hand from E = E_below (1 + 10.52 log t - 2.0 log E_below log t), t = 10 in and E in
    // psi (145.0377377 psi per MPa), bounded at 75,000 psi = 517.10680 MPa.
    QTest::addColumn<int>("subgradeClass");
    QTest::addColumn<double>("base");
    QTest::addColumn<QVector<double>>("thicknesses"); // base sublayers from the top down
    QTest::addColumn<QVector<double>>("moduli");
    // Class D, two whole sublayers and a half one: 50 -> 189.95490 -> 501.43097; a third whole sublayer would be
    // 900.88, bounded to 517.10680, so the half one gets 501.43097 + 0.5 (517.10680 - 501.43097).
    QTest::newRow("D, 2.5 sublayers") << 3 << 0.635 << QVector<double>{0.127, 0.254, 0.254}
                                      << QVector<double>{509.26888, 501.43097, 189.95490};
    // Class A: the first sublayer would be 518.99559, above the bound.
    QTest::newRow("A, one sublayer, bounded") << 0 << 0.254 << QVector<double>{0.254} << QVector<double>{517.10680};
    // Class A, thinnest base: 200 + 0.04 / 0.254 (517.10680 - 200).
    QTest::newRow("A, thinnest base") << 0 << 0.04 << QVector<double>{0.04} << QVector<double>{249.93808};
    // Class B: 120 -> 364.64106, then 756.0 bounded.
    QTest::newRow("B, two sublayers") << 1 << 0.508 << QVector<double>{0.254, 0.254}
                                      << QVector<double>{517.10680, 364.64106};
}

void TestReferenceStructure::sublayers()
{
    QFETCH(int, subgradeClass);
    QFETCH(double, base);
    QFETCH(QVector<double>, thicknesses);
    QFETCH(QVector<double>, moduli);
    const ReferenceStructure s(subgradeClass, 0.127, base);
    const auto &layers = s.layers();
    QCOMPARE(int(layers.size()), thicknesses.size() + 1);
    QCOMPARE(layers[0].thickness, 0.127);
    QCOMPARE(layers[0].modulus, 1379.0);
    for (int i = 0; i < thicknesses.size(); ++i) {
        QCOMPARE_NEAR(layers[i + 1].thickness, thicknesses[i], 1e-12, "sublayers of 10 in from the subgrade up");
        QCOMPARE_NEAR(layers[i + 1].modulus, moduli[i], 1e-4, "hand computation to five decimals");
    }
    QCOMPARE_NEAR(s.depth(), 0.127 + base, 1e-12, "surface plus base");
    QCOMPARE(s.baseThickness(), base);
}

void TestReferenceStructure::subgradeModuli()
{
    const double expected[4] = {200.0, 120.0, 80.0, 50.0};
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(ReferenceStructure::subgradeModulus(c), expected[c]);
        QCOMPARE(ReferenceStructure(c, 0.076, 0.3).subgradeModulus(), expected[c]);
    }
}

void TestReferenceStructure::refusesOutsideRange()
{
    QVERIFY_EXCEPTION_THROWN(ReferenceStructure(4, 0.076, 0.3), std::invalid_argument);
    QVERIFY_EXCEPTION_THROWN(ReferenceStructure(-1, 0.076, 0.3), std::invalid_argument);
    QVERIFY_EXCEPTION_THROWN(ReferenceStructure(0, 0.076, 0.03), std::invalid_argument);
    QVERIFY_EXCEPTION_THROWN(ReferenceStructure(0, 0.076, ReferenceStructure::MAX_BASE + 0.01), std::invalid_argument);
    QVERIFY_EXCEPTION_THROWN(ReferenceStructure(0, 0.0, 0.3), std::invalid_argument);
    // The thickest base fits the kernel: surface, 16 sublayers and the subgrade make 18 layers.
    QCOMPARE(int(ReferenceStructure(3, 0.127, ReferenceStructure::MAX_BASE).layers().size()), 17);
}

QTEST_GUILESS_MAIN(TestReferenceStructure)
#include "tst_referencestructure.moc"
