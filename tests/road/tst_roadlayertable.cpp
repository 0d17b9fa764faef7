// The kernel's layer table of a road structure: which structures are refused, and the rows, codes and depths of the
// quick (two points per layer) and detailed (fifteen points per layer) calculations.
#include "closeenough.h"
#include "modelcodes.h"
#include "roadlayertable.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>

// Checks RoadLayerTable from the outside: first the static refusal that judges a list of layers
// without a table being built, then the rows the table holds, for two and for fifteen depth points
// per layer. A helper makes valid lists of n layers; cases spoil one value of such a list, or read
// back what the table made of its input. The tests share no state and can run in any order. The
// last layer is the platform and is treated apart: its given thickness is ignored and it counts a
// single depth.
Q_DECLARE_METATYPE(QList<RoadLayerInput>)

namespace {

// Thickness expected in the last layer's row whatever was given: 0.3, 3.0 and 0.0 all come out as
// this value in the tests below.
const double SEMI_INFINITE = 99999999.0;

// Thickness and modulus differ from one layer to the next, so a row written in the wrong place
// shows up. For n = 3 the thicknesses are 0.10, 0.11 and 0.12; n = 0 gives an empty list.
QList<RoadLayerInput> layers(int n)
{
    QList<RoadLayerInput> list;
    for (int i = 0; i < n; ++i)
        list.append(RoadLayerInput{0.1 + 0.01 * i, 1000.0 + i, 0.35, 1});
    return list;
}

} // namespace

class TestRoadLayerTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot ending in _data to fill a table, then the slot without the suffix once
    // per row, so the two names must keep matching.
    void refusal_data();
    void refusal();
    void oneLayer_data();
    void oneLayer();
    void twoLayersFast();
    void twoLayersHeavy();
    void interfaceCodes_data();
    void interfaceCodes();
    void planeCounts_data();
    void planeCounts();
    void rowsCopy();
};

void TestRoadLayerTable::refusal_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QList<RoadLayerInput>>("input");
    QTest::addColumn<QString>("contains"); // empty: accepted

    // Spoils one layer of a valid list. The index counts from 0 while the sentences count from 1,
    // so layer 1 must be answered by "couche 2"; it must stay below n.
    auto with = [](int n, int layer, double h, double e, double nu) {
        QList<RoadLayerInput> l = layers(n);
        l[layer].thickness = h;
        l[layer].modulus = e;
        l[layer].poisson = nu;
        return l;
    };
    QTest::newRow("no layer") << QList<RoadLayerInput>{} << QStringLiteral("aucune couche");
    QTest::newRow("19 layers") << layers(19) << QStringLiteral("19 couches");
    QTest::newRow("18 layers") << layers(18) << QString();
    QTest::newRow("one layer") << layers(1) << QString();
    QTest::newRow("zero thickness") << with(3, 1, 0.0, 1000, 0.35) << QStringLiteral("couche 2 a une épaisseur");
    QTest::newRow("negative thickness") << with(3, 0, -0.1, 1000, 0.35) << QStringLiteral("couche 1 a une épaisseur");
    QTest::newRow("NaN thickness") << with(3, 0, nan, 1000, 0.35) << QStringLiteral("épaisseur");
    QTest::newRow("infinite thickness") << with(3, 1, inf, 1000, 0.35) << QStringLiteral("épaisseur");
    // The last layer's thickness is not judged, so 0.0 passes here, but its modulus and Poisson's
    // ratio are, as rows below show.
    QTest::newRow("platform thickness unused") << with(3, 2, 0.0, 50, 0.35) << QString();
    QTest::newRow("zero modulus") << with(3, 1, 0.1, 0.0, 0.35) << QStringLiteral("couche 2 a un module");
    QTest::newRow("zero platform modulus") << with(3, 2, 0.0, 0.0, 0.35) << QStringLiteral("couche 3 a un module");
    QTest::newRow("NaN modulus") << with(2, 0, 0.1, nan, 0.35) << QStringLiteral("module");
    // The libraries' mark of a value not given, and a negative or infinite one, are no modulus to compute with nor a
    // number to show.
    QTest::newRow("modulus at the mark of a value not given")
        << with(3, 1, 0.1, UndefinedValue, 0.35) << QStringLiteral("couche 2 n'a pas de module valide");
    QTest::newRow("modulus -1") << with(3, 2, 0.0, -1.0, 0.35) << QStringLiteral("couche 3 n'a pas de module valide");
    QTest::newRow("infinite modulus") << with(2, 0, 0.1, inf, 0.35) << QStringLiteral("couche 1 n'a pas de module");
    QTest::newRow("NaN Poisson") << with(2, 1, 0.1, 1000, nan) << QStringLiteral("couche 2 n'a pas de coefficient");
    QTest::newRow("Poisson above 0.5") << with(2, 0, 0.1, 1000, 0.51) << QStringLiteral("Poisson");
    // Both ends of the Poisson range are accepted, 0.5 here and 0 below, while 0.51 and -0.1 are
    // refused.
    QTest::newRow("Poisson 0.5, incompressible") << with(2, 0, 0.1, 1000, 0.5) << QString();
    QTest::newRow("negative Poisson") << with(2, 1, 0.1, 1000, -0.1) << QStringLiteral("Poisson");
    QTest::newRow("Poisson 0") << with(2, 1, 0.1, 1000, 0.0) << QString();
}

void TestRoadLayerTable::refusal()
{
    QFETCH(QList<RoadLayerInput>, input);
    QFETCH(QString, contains);
    const QString why = RoadLayerTable::refusal(input);
    // Acceptance must be an empty sentence; looking for an empty text with contains would pass for
    // any sentence.
    if (contains.isEmpty())
        QVERIFY2(why.isEmpty(), qPrintable(why));
    else
        QVERIFY2(why.contains(contains), qPrintable(why));
    // A refusal names the layer and what it lacks, never a number that is none or a mark of one not given.
    static const QRegularExpression noNumber(QStringLiteral("nan|inf|999999999|1e\\+09|(?<![\\d.])-1(?![\\d.])"),
                                             QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!why.contains(noNumber), qPrintable(why));
}

void TestRoadLayerTable::oneLayer_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("fast") << RoadLayerTable::FAST_POINTS;
    QTest::newRow("heavy") << RoadLayerTable::HEAVY_POINTS;
}

void TestRoadLayerTable::oneLayer()
{
    QFETCH(int, points);
    // The only layer is also the platform, so its thickness 0.3 and its interface code 1 must not
    // reach the row.
    const RoadLayerTable t({RoadLayerInput{0.3, 80.0, 0.35, 1}}, points);
    // Five fixed columns (thickness, modulus, Poisson's ratio, interface code, number of points)
    // come before one column per depth point.
    QCOMPARE(t.columnCount(), 5 + points);
    QCOMPARE(t.planeCount(), 1);
    const QList<double> row0{SEMI_INFINITE, 80.0, 0.35, 0.0, 1.0, 0.0};
    for (int c = 0; c < t.columnCount(); ++c)
        QCOMPARE(t.value(0, c), c < row0.size() ? row0.at(c) : 0.0);
    for (int r = 1; r < RoadLayerTable::ROWS; ++r) {
        for (int c = 0; c < t.columnCount(); ++c)
            QCOMPARE(t.value(r, c), 0.0);
    }
}

void TestRoadLayerTable::twoLayersFast()
{
    const RoadLayerTable t({RoadLayerInput{0.21, 5400.0, 0.35, 2}, RoadLayerInput{3.0, 120.0, 0.25, 1}},
                           RoadLayerTable::FAST_POINTS);
    QCOMPARE(t.columnCount(), 7);
    // Top and bottom of the first layer, then the top of the platform: the depth 0.21 counts
    // twice, once for each layer.
    QCOMPARE(t.planeCount(), 3);
    const QList<double> row0{0.21, 5400.0, 0.35, 2.0, 2.0, 0.0, 0.21};
    const QList<double> row1{SEMI_INFINITE, 120.0, 0.25, 0.0, 1.0, 0.21, 0.0};
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(t.value(0, c), row0.at(c));
        QCOMPARE(t.value(1, c), row1.at(c));
        QCOMPARE(t.value(2, c), 0.0);
    }
}

void TestRoadLayerTable::twoLayersHeavy()
{
    const double h0 = 0.37;
    const RoadLayerTable t({RoadLayerInput{h0, 5400.0, 0.35, 1}, RoadLayerInput{0.0, 120.0, 0.25, 0}},
                           RoadLayerTable::HEAVY_POINTS);
    QCOMPARE(t.columnCount(), 20);
    QCOMPARE(t.planeCount(), 16);
    QCOMPARE(t.value(0, 4), 15.0);
    // Fourteen equal steps added one after the other: the bottom is the accumulated sum, not 0 + h0.
    double depth = 0.0;
    for (int k = 0; k < 15; ++k) {
        QCOMPARE(t.value(0, 5 + k), depth);
        // No step is added after the fifteenth point, so depth stays at the bottom of the layer,
        // which the platform's first depth must repeat below.
        if (k < 14)
            depth += h0 / 14;
    }
    QCOMPARE(t.value(1, 0), SEMI_INFINITE);
    QCOMPARE(t.value(1, 4), 1.0);
    QCOMPARE(t.value(1, 5), depth);
    for (int c = 6; c < 20; ++c)
        QCOMPARE(t.value(1, c), 0.0);
    QCOMPARE_NEAR(depth, h0, 1e-15, "fourteen additions of h0 / 14: a few ulps");
}

void TestRoadLayerTable::interfaceCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("expected");
    QTest::newRow("sliding") << 0 << 0.0;
    QTest::newRow("bonded") << 1 << 1.0;
    QTest::newRow("semi-bonded") << 2 << 2.0;
    QTest::newRow("spring code never produced") << 3 << 0.0;
    QTest::newRow("negative") << -1 << 0.0;
}

void TestRoadLayerTable::interfaceCodes()
{
    QFETCH(int, code);
    QFETCH(double, expected);
    QList<RoadLayerInput> l = layers(3);
    for (RoadLayerInput &layer : l)
        layer.interfaceCode = code;
    l[2].interfaceCode = 1; // the platform row always carries 0
    const RoadLayerTable t(l, RoadLayerTable::FAST_POINTS);
    QCOMPARE(t.value(0, 3), expected);
    QCOMPARE(t.value(1, 3), expected);
    QCOMPARE(t.value(2, 3), 0.0);
}

void TestRoadLayerTable::planeCounts_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("4") << 4;
    QTest::newRow("18") << 18;
}

void TestRoadLayerTable::planeCounts()
{
    QFETCH(int, n);
    // The layers above the platform have all their points and the platform one: for n = 4, 3 x 2 +
    // 1 = 7 here and 3 x 15 + 1 = 46 below.
    QCOMPARE(RoadLayerTable(layers(n), RoadLayerTable::FAST_POINTS).planeCount(), 2 * n - 1);
    QCOMPARE(RoadLayerTable(layers(n), RoadLayerTable::HEAVY_POINTS).planeCount(), 15 * n - 14);
    // Fast depths: top and bottom of each layer, the next layer starting at the bottom of the one above.
    const RoadLayerTable t(layers(n), RoadLayerTable::FAST_POINTS);
    double z = 0.0;
    // The platform has no bottom depth and is left out. For n = 4 the depths run 0, 0.10, 0.21,
    // 0.33; for n = 1 the loop does not run and only the platform's top, 0, is checked.
    for (int i = 0; i < n - 1; ++i) {
        QCOMPARE(t.value(i, 5), z);
        z += layers(n).at(i).thickness;
        QCOMPARE(t.value(i, 6), z);
    }
    QCOMPARE(t.value(n - 1, 5), z);
}

void TestRoadLayerTable::rowsCopy()
{
    const RoadLayerTable t(layers(4), RoadLayerTable::HEAVY_POINTS);
    // The caller holds this copy and gives it back through deleteRows, after the last comparison
    // has read it.
    double **rows = t.newRows();
    for (int r = 0; r < RoadLayerTable::ROWS; ++r) {
        for (int c = 0; c < t.columnCount(); ++c)
            QCOMPARE(rows[r][c], t.value(r, c));
    }
    RoadLayerTable::deleteRows(rows);
}

// Runs without a display. The moc include is needed because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestRoadLayerTable)
#include "tst_roadlayertable.moc"
