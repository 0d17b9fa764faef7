// How a structure schema shares its height: a layer's weight between the least and the most drawn, and the band
// heights that keep every label a line high while the others share what is left in proportion.
#include "closeenough.h"
#include "schemabands.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestSchemaBands : public QObject
{
    Q_OBJECT

private slots:
    void weight_data();
    void weight();
    void heights_data();
    void heights();
};

void TestSchemaBands::weight_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("weight");
    QTest::newRow("2 cm, drawn 5") << 0.02 << 5.0;
    QTest::newRow("8 cm") << 0.08 << 8.0;
    QTest::newRow("50 cm") << 0.5 << 50.0;
    QTest::newRow("60 cm, drawn 50") << 0.6 << 50.0;
    QTest::newRow("a platform read as 10 m") << 10.0 << 50.0;
    QTest::newRow("999.999 m") << 999.999 << 50.0;
    QTest::newRow("the calculation's semi-infinite platform") << 99999999.0 << 50.0;
    QTest::newRow("no thickness") << 0.0 << 5.0;
    QTest::newRow("negative") << -1.0 << 5.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 5.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 50.0;
}

void TestSchemaBands::weight()
{
    QFETCH(double, metres);
    QFETCH(double, weight);
    QCOMPARE_NEAR(SchemaBands::weight(metres), weight, 1e-12, "centimetres clamped, no arithmetic error");
}

void TestSchemaBands::heights_data()
{
    QTest::addColumn<QVariantList>("weights");
    QTest::addColumn<double>("room");
    QTest::addColumn<double>("least");
    QTest::addColumn<QVariantList>("expected");
    // Room for every band: plain proportions (8 + 13 + 13 + 6 = 40 over 400 px).
    QTest::newRow("proportional") << QVariantList{8, 13, 13, 6} << 400.0 << 10.0 << QVariantList{80, 130, 130, 60};
    // A thick layer drawn 50 beside three thinner ones: 5/70 of 200 px is 14.3 px, under a 16 px line, so the two
    // thinnest get 16 and the others share the remaining 168 px as 50 to 10.
    QTest::newRow("thin ones kept a line high")
        << QVariantList{5, 5, 50, 10} << 200.0 << 16.0 << QVariantList{16, 16, 140, 28};
    // Once some are held at the least height, another may fall under it in turn: 10/(10 + 50) of 100 - 2 x 20 px is
    // 10 px, held at 20 as well.
    QTest::newRow("held in turn") << QVariantList{5, 5, 10, 50} << 100.0 << 20.0 << QVariantList{20, 20, 20, 40};
    QTest::newRow("too little room: every band a line high")
        << QVariantList{8, 50, 13} << 40.0 << 16.0 << QVariantList{16, 16, 16};
    QTest::newRow("no room") << QVariantList{8, 13} << 0.0 << 16.0 << QVariantList{16, 16};
    QTest::newRow("a weight that is no number weighs the least")
        << QVariantList{QVariant(), 5} << 100.0 << 0.0 << QVariantList{50, 50};
    QTest::newRow("no band") << QVariantList{} << 100.0 << 16.0 << QVariantList{};
}

void TestSchemaBands::heights()
{
    QFETCH(QVariantList, weights);
    QFETCH(double, room);
    QFETCH(double, least);
    QFETCH(QVariantList, expected);
    const QVariantList got = SchemaBands::heights(weights, room, least);
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE_NEAR(got.at(i).toDouble(), expected.at(i).toDouble(), 0.05, "pixels, worked by hand to 0.1");
}

QTEST_GUILESS_MAIN(TestSchemaBands)
#include "tst_schemabands.moc"
