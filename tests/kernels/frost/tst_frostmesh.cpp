// The frost kernel's mesh and heat step: node placement per segment, a front pushed off an interface, boundary
// conditions and the freezing index on columns whose answer is known without the kernel.
#include "closeenough.h"
#include "frostrun.h"

#include <QtTest>

namespace {

const FrostTestLayer SOIL{1.0, 1800, 20, 1.2, 1.6};
const FrostTestLayer GRAVEL{0.2, 2000, 5, 1.8, 2.0};

// Nodes strictly between two heights of a profile's mesh.
QVector<double> nodesBetween(const QVector<double> &z, double bottom, double top)
{
    QVector<double> inside;
    for (double h : z) {
        if (h > bottom + 1e-9 && h < top - 1e-9)
            inside << h;
    }
    return inside;
}

} // namespace

class TestFrostMesh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneLayer();
    void segments();
    void tooManyNodes();
    void frontOnInterface();
    void zeroColumn_data();
    void zeroColumn();
    void imposedSurface_data();
    void imposedSurface();
    void insulated_data();
    void insulated();
};

void TestFrostMesh::initTestCase()
{
    QVERIFY2(FrostRun::entry(), "NOYAUGEL5 not found in " FROSTCORE_PATH);
}

// One layer and no front: one segment, N - 2 interior nodes evenly spread.
void TestFrostMesh::oneLayer()
{
    FrostRun r;
    r.layers = {SOIL};
    r.nodes = 50;
    r.length = 0.1;
    r.setUniform(5.0, 5.0, 5.0);
    r.profileDays = {0};
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.profiles, 1);
    const QVector<double> &z = r.profileHeights.first();
    QCOMPARE(z.size(), 50);
    for (int i = 0; i < z.size(); ++i)
        QCOMPARE_NEAR(z[i], i / 49.0, 1e-12, "even spacing of 1 m over 49 intervals");
}

// Above the bottom segment a layer gets trunc(length / dz - 1) nodes, one node at its middle when it is shorter than
// 2 dz; the bottom segment takes the rest.
void TestFrostMesh::segments()
{
    FrostRun r;
    r.layers = {GRAVEL, {0.03, 2200, 4, 1.8, 2.0}, {2.0, 1800, 20, 1.2, 1.6}};
    r.nodes = 60;
    r.dz = 0.02;
    r.length = 0.1;
    r.setUniform(5.0, 5.0, 5.0);
    r.profileDays = {0};
    r.run();
    QCOMPARE(r.error, 0);
    const QVector<double> &z = r.profileHeights.first();
    const QVector<double> thin = nodesBetween(z, 2.0, 2.03);
    QCOMPARE(thin.size(), 1);
    QCOMPARE_NEAR(thin.first(), 2.015, 1e-12, "middle of the thin layer");
    const QVector<double> top = nodesBetween(z, 2.03, 2.23);
    QCOMPARE(top.size(), 9);
    for (int l = 0; l < top.size(); ++l)
        QCOMPARE_NEAR(top[l], 2.03 + 0.02 * (l + 1), 1e-12, "0.2 m in 10 steps of 0.02 m");
    QCOMPARE(nodesBetween(z, 0.0, 2.0).size(), 60 - 9 - 1 - 4);
}

// Layers that need more nodes than the mesh holds: error 11 before the first profile.
void TestFrostMesh::tooManyNodes()
{
    FrostRun r;
    r.layers = {{2.0, 2000, 5, 1.8, 2.0}, SOIL};
    r.nodes = 40;
    r.dz = 0.02;
    r.setUniform(5.0, 5.0, 5.0);
    r.profileDays = {0};
    r.run();
    QCOMPARE(r.error, 11);
    QCOMPARE(r.written, 0);
}

// An initial profile whose zero lies 7.5e-9 m above an interface: the front created at step 0 sits on the interface
// and is moved 0.0001 m down before the mesh is built; its node is at 0 degC.
void TestFrostMesh::frontOnInterface()
{
    FrostRun r;
    r.layers = {{0.1, 2000, 5, 1.8, 2.0}, SOIL}; // top layer: 19 nodes 0.005 m apart
    r.length = 0.0;
    r.profileDays = {0};
    r.setUniform(5.0, -100.0, 5.0);
    // 1.5e-4 at the interface, -100 at the next node: the zero is 0.005 x 1.5e-4 / 100.00015 above the interface.
    r.initHeights = {0.0, 1.0, 1.005, 1.1};
    r.initTemps = {5.0, 1.5e-4, -100.0, -100.0};
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.fronts, 1);
    const double zero = 1.0 + 0.005 * 1.5e-4 / 100.00015;
    QCOMPARE_NEAR(r.frontDepths.first().first(), 1.1 - (zero - 0.0001), 1e-12, "zero crossing 0.0001 m lower");
    const QVector<double> &z = r.profileHeights.first();
    int node = -1;
    for (int i = 0; i < z.size(); ++i) {
        if (std::fabs(z[i] - (zero - 0.0001)) < 1e-12)
            node = i;
    }
    QVERIFY2(node > 0, "the front is a node of the mesh");
    QCOMPARE_NEAR(r.profileTemps.first()[node], 0.0, 0.0, "a front node holds the freezing point");
}

// A column at 0 degC with 0 degC at both ends stays there under both schemes: no front, no freezing index.
void TestFrostMesh::zeroColumn_data()
{
    QTest::addColumn<int>("scheme");
    QTest::newRow("fully implicit") << 1;
    QTest::newRow("Crank-Nicolson") << 0;
}

void TestFrostMesh::zeroColumn()
{
    QFETCH(int, scheme);
    FrostRun r;
    r.layers = {GRAVEL, SOIL};
    r.scheme = scheme;
    r.length = 5;
    r.storage = 1;
    r.setUniform(0.0, 0.0, 0.0);
    r.profileDays = {5};
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.fronts, 0);
    for (double t : qAsConst(r.profileTemps.first()))
        QCOMPARE(t, 0.0);
    for (const QVector<double> &row : qAsConst(r.ig)) {
        for (double ig : row)
            QCOMPARE(ig, 0.0);
    }
}

// An imposed constant temperature holds at the boundary node at every stored step. At -5 degC the surface freezing
// index grows by 5 degC.day a day; the first step's trapezoid starts from the initial +5 degC, which costs half a
// step: IG(d) = 5 d - 5 x 360 / 2 / 86400. A column kept above 0 degC collects no freezing index anywhere.
void TestFrostMesh::imposedSurface_data()
{
    QTest::addColumn<double>("surface");
    QTest::addColumn<int>("scheme");

    QTest::newRow("-5 degC, fully implicit") << -5.0 << 1;
    QTest::newRow("-5 degC, Crank-Nicolson") << -5.0 << 0;
    QTest::newRow("1 degC") << 1.0 << 1;
}

void TestFrostMesh::imposedSurface()
{
    QFETCH(double, surface);
    QFETCH(int, scheme);

    FrostRun r;
    r.layers = {GRAVEL, SOIL};
    r.scheme = scheme;
    r.length = 10;
    r.storage = 1;
    r.setUniform(5.0, surface, 8.0);
    r.outputs = {0.0, 1.0, 1.2};
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.days.size(), 11);
    const double firstStep = 5.0 * 360.0 / 2.0 / 86400.0;
    for (int i = 1; i < r.days.size(); ++i) {
        QCOMPARE_NEAR(r.temps[i][2], surface, 0.0, "imposed at the surface node");
        QCOMPARE_NEAR(r.temps[i][0], 8.0, 0.0, "imposed at the base node");
        if (surface < 0.0) {
            QCOMPARE_NEAR(r.ig[i][2], 5.0 * r.days[i] - firstStep, 1e-9, "trapezoids of a constant -5 degC");
        } else {
            for (double ig : qAsConst(r.ig[i]))
                QCOMPARE(ig, 0.0);
        }
    }
}

// A zero flux at both ends, or an exchange boundary (its coefficient is 0): the column keeps its heat. A linear
// profile from 10 to 0 degC over 1 m of soil levels out at its mean, 5 degC, within 60 days (the slowest mode decays
// as exp(-pi^2 a t / H^2), a = 1.2 / 3.0096e6 m2/s: e^-8 of its amplitude).
void TestFrostMesh::insulated_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("scheme");

    QTest::newRow("flux 0, fully implicit") << 1 << 1;
    QTest::newRow("flux 0, Crank-Nicolson") << 1 << 0;
    QTest::newRow("exchange, fully implicit") << 2 << 1;
}

void TestFrostMesh::insulated()
{
    QFETCH(int, kind);
    QFETCH(int, scheme);

    FrostRun r;
    r.layers = {SOIL};
    r.nodes = 101;
    r.scheme = scheme;
    r.surfaceKind = kind;
    r.baseKind = kind;
    r.length = 60;
    r.storage = 10;
    r.setUniform(0.0, 0.0, 0.0);
    r.initTemps = {10.0, 0.0};
    r.profileDays = {60};
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.fronts, 0);
    for (double t : qAsConst(r.profileTemps.first()))
        QCOMPARE_NEAR(t, 5.0, 0.01, "mean of the initial profile; the slowest mode is down to e^-8 x 4 degC");
}

QTEST_GUILESS_MAIN(TestFrostMesh)
#include "tst_frostmesh.moc"
