// The frost kernel's interface: reading and its capacity errors, the snapping and normalisation of the output
// heights, the echo, the storage schedule and the profiles.
#include "closeenough.h"
#include "frostrun.h"

#include <QtTest>

namespace {

// A small column for the interface cases: one wet layer over a thick soil, few nodes, fast runs.
FrostRun smallRun()
{
    FrostRun r;
    r.layers = {{0.2, 2000, 5, 1.8, 2.0}, {2.0, 1800, 20, 1.2, 1.6}};
    r.nodes = 40;
    r.dz = 0.02;
    r.length = 2;
    r.storage = 1.0 / 24.0;
    r.setUniform(5.0, 5.0, 5.0);
    return r;
}

QVector<double> untouchedOutput(const FrostRun &r)
{
    QVector<double> expected = r.input();
    expected.resize(r.data.size());
    return expected;
}

} // namespace

class TestNoyaugel5 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void capacities_data();
    void capacities();
    void storedStepRatio_data();
    void storedStepRatio();
    void outputHeights_data();
    void outputHeights();
    void echo();
    void storageSchedule_data();
    void storageSchedule();
    void profileDays_data();
    void profileDays();
    void noFrost();
};

void TestNoyaugel5::initTestCase()
{
    QVERIFY2(FrostRun::entry(), "NOYAUGEL5 not found in " FROSTCORE_PATH);
}

// Each capacity at its limit runs; one more is refused with its code, leaving the data vector, the echo and the
// values-written count as they were. The last rows are the counts beyond the working storage that the kernel
// refuses rather than trust (layers, nodes, output heights).
void TestNoyaugel5::capacities_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("error");

    QTest::newRow("410 initial points") << "init" << 410 << 0;
    QTest::newRow("411 initial points") << "init" << 411 << 8;
    QTest::newRow("4000 surface series points") << "surface" << 4000 << 0;
    QTest::newRow("4001 surface series points") << "surface" << 4001 << 6;
    QTest::newRow("4001 base series points") << "base" << 4001 << 6;
    QTest::newRow("15 profile days") << "profiles" << 15 << 0;
    QTest::newRow("16 profile days") << "profiles" << 16 << 9;
    QTest::newRow("15 layers") << "layers" << 15 << 0;
    QTest::newRow("16 layers") << "layers" << 16 << 20;
    QTest::newRow("2000 nodes") << "nodes" << 2000 << 0;
    QTest::newRow("2001 nodes") << "nodes" << 2001 << 20;
    QTest::newRow("15 output heights ending at the surface") << "outputs" << 15 << 0;
    QTest::newRow("15 output heights below the surface") << "outputsBelow" << 15 << 20;
    QTest::newRow("16 output heights") << "outputs" << 16 << 20;
}

void TestNoyaugel5::capacities()
{
    QFETCH(QString, what);
    QFETCH(int, count);
    QFETCH(int, error);

    FrostRun r = smallRun();
    r.length = 0.5;
    const double h = r.surface();
    if (what == "init") {
        r.initHeights.clear();
        r.initTemps.clear();
        for (int i = 0; i < count; ++i) {
            r.initHeights << h * i / (count - 1);
            r.initTemps << 5.0;
        }
    } else if (what == "surface" || what == "base") {
        QVector<double> times, values;
        for (int i = 0; i < count; ++i) {
            times << r.length * i / (count - 1);
            values << 5.0;
        }
        if (what == "surface") {
            r.surfaceTimes = times;
            r.surfaceValues = values;
        } else {
            r.baseTimes = times;
            r.baseValues = values;
        }
    } else if (what == "profiles") {
        for (int i = 0; i < count; ++i)
            r.profileDays << 0.01 * i;
    } else if (what == "layers") {
        r.layers.clear();
        for (int i = 0; i < count; ++i)
            r.layers << FrostTestLayer{0.1, 2000, 5, 1.8, 2.0};
        r.nodes = 200;
        r.setUniform(5.0, 5.0, 5.0);
    } else if (what == "nodes") {
        r.nodes = count;
    } else {
        // Heights on the 16 interfaces of 15 layers; the surface ends the list or is appended to it.
        r.layers.clear();
        for (int i = 0; i < 15; ++i)
            r.layers << FrostTestLayer{0.1, 2000, 5, 1.8, 2.0};
        r.nodes = 200;
        r.setUniform(5.0, 5.0, 5.0);
        const int first = what == "outputsBelow" ? 0 : 16 - count;
        for (int i = 0; i < count; ++i)
            r.outputs << 0.1 * (first + i);
    }
    const QVector<double> input = r.input();
    r.run();
    QCOMPARE(r.error, error);
    if (error == 0) {
        QVERIFY(r.written > 0);
        return;
    }
    QCOMPARE(r.data.mid(0, input.size()), input);
    // Too many profile days is found after reading: the echo is written and nothing counted yet. The other
    // errors stop the reading itself.
    if (error == 9) {
        QCOMPARE(r.written, 0);
        QCOMPARE(r.echo[20], double(r.layers.size()));
        return;
    }
    QCOMPARE(r.written, -1);
    for (double v : qAsConst(r.echo))
        QCOMPARE(v, -12345.0);
}

// G div S at the limit runs with every stored step kept, including the last one when G is not a multiple of S
// (100002 stored steps); one step more is error 2, which leaves S, s, dt, L, G and 86400 at the head of the vector.
void TestNoyaugel5::storedStepRatio_data()
{
    QTest::addColumn<double>("storageDays");
    QTest::addColumn<double>("lengthDays");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("stored");

    QTest::newRow("G div S = 100000, S = 1") << 1.0 << 100000.0 << 0 << 100001;
    QTest::newRow("G div S = 100000, G = 2 x 100000 + 1") << 2.0 << 200001.0 << 0 << 100002;
    QTest::newRow("G div S = 100001") << 1.0 << 100001.0 << 2 << 0;
}

void TestNoyaugel5::storedStepRatio()
{
    QFETCH(double, storageDays);
    QFETCH(double, lengthDays);
    QFETCH(int, error);
    QFETCH(int, stored);

    FrostRun r;
    r.layers = {{1.0, 1800, 20, 1.2, 1.6}};
    r.nodes = 5;
    r.dz = 0.1;
    r.dt = 86400.0;
    r.storage = storageDays;
    r.length = lengthDays;
    r.maxFronts = 0;
    r.setUniform(5.0, 5.0, 5.0);
    r.run();
    QCOMPARE(r.error, error);
    if (error != 0) {
        QCOMPARE(r.written, 0);
        const QVector<double> head{storageDays, storageDays, 86400.0, lengthDays, lengthDays, 86400.0};
        QCOMPARE(r.data.mid(0, 6), head);
        return;
    }
    QCOMPARE(r.days.size(), stored);
    QCOMPARE(r.days.last(), lengthDays);
    QCOMPARE(r.days[r.days.size() - 2], storageDays * (stored - 2));
}

// Heights within 0.0001 m of an interface take its exact value; M is normalised so that the surface comes last.
void TestNoyaugel5::outputHeights_data()
{
    QTest::addColumn<QVector<double>>("given");
    QTest::addColumn<int>("error");
    QTest::addColumn<QVector<double>>("expected");

    // Interfaces of the small column: 0, 2, 2.2.
    QTest::newRow("0.00005 m off snaps") << QVector<double>{0.00005, 2.00005} << 0 << QVector<double>{0, 2, 2.2};
    QTest::newRow("0.001 m off: error 13") << QVector<double>{0.0, 2.001} << 13 << QVector<double>{};
    QTest::newRow("none: bottom of the top layer and the surface") << QVector<double>{} << 0 << QVector<double>{2, 2.2};
    QTest::newRow("one at the surface") << QVector<double>{2.2} << 0 << QVector<double>{2, 2.2};
    QTest::newRow("one below the surface") << QVector<double>{0.0} << 0 << QVector<double>{0, 2.2};
    QTest::newRow("last below the surface: appended") << QVector<double>{0.0, 2.0} << 0 << QVector<double>{0, 2, 2.2};
    QTest::newRow("ending at the surface") << QVector<double>{2.0, 2.2} << 0 << QVector<double>{2, 2.2};
}

void TestNoyaugel5::outputHeights()
{
    QFETCH(QVector<double>, given);
    QFETCH(int, error);
    QFETCH(QVector<double>, expected);

    FrostRun r = smallRun();
    r.outputs = given;
    r.run();
    QCOMPARE(r.error, error);
    if (error != 0) {
        QCOMPARE(r.data, untouchedOutput(r));
        return;
    }
    QCOMPARE(r.heights.size(), expected.size());
    for (int j = 0; j < expected.size(); ++j)
        QCOMPARE_NEAR(r.heights[j], expected[j], 1e-12, "interface heights are sums of the thicknesses");
}

// The settings as read and the derived properties of each layer, top layer first; 4180 for frozen water when
// item 17 asks for the liquid heat capacity.
void TestNoyaugel5::echo()
{
    for (int frozenWater : {0, 1}) {
        FrostRun r = smallRun();
        r.frozenWater = frozenWater;
        r.storage = 0.001; // below one step: raised to dt
        r.run();
        QCOMPARE(r.error, 0);
        const double iceHeat = frozenWater == 1 ? 4180.0 : 2090.0;
        const QVector<double> head{40, 0.02, 360, 360, 334000000, 836, 4180, iceHeat, 1000, 1000, 1, 0, 0, 0, 0};
        QCOMPARE(r.echo.mid(0, 15), head);
        QCOMPARE(r.echo[15], double(frozenWater));
        for (int i = 16; i < 20; ++i)
            QCOMPARE(r.echo[i], -12345.0);
        QCOMPARE(r.echo[20], 2.0);
        const int nl = 2;
        for (int i = 0; i < nl; ++i) {
            const FrostTestLayer &l = r.layers[i];
            // Volume of water per volume of soil, latent heat per volume, heat capacities and diffusivities of the
            // unfrozen and frozen soil from the densities and specific heats of water (4180), ice and dry soil (836).
            const double theta = l.rho * l.w / 100.0 / 1000.0;
            const double cu = 1000.0 * theta * 4180.0 + 836.0 * l.rho;
            const double cg = 1000.0 * theta * iceHeat + 836.0 * l.rho;
            const double expected[11] = {l.thickness, l.rho,     l.w,       theta,          334e6 * theta, cu,
                                         cg,          l.lambdaU, l.lambdaG, l.lambdaU / cu, l.lambdaG / cg};
            for (int c = 0; c < 11; ++c)
                QCOMPARE_NEAR_REL(r.echo[21 + c * nl + i], expected[c], 1e-12, "closed form, rounding only");
        }
    }
}

// Stored steps: 0, S, 2S, ... and the last step once; a run of length 0 stores t = 0 with no freezing index.
void TestNoyaugel5::storageSchedule_data()
{
    QTest::addColumn<double>("storageDays");
    QTest::addColumn<double>("lengthDays");
    QTest::addColumn<QVector<double>>("days");

    const double step = 360.0 / 86400.0;
    QTest::newRow("storage below one step") << 0.001 << 3 * step << QVector<double>{0, step, 2 * step, 3 * step};
    QTest::newRow("G not a multiple of S") << 0.5 << 1.25 << QVector<double>{0, 0.5, 1.0, 1.25};
    QTest::newRow("G a multiple of S") << 0.5 << 1.0 << QVector<double>{0, 0.5, 1.0};
    QTest::newRow("G = 0") << 0.5 << 0.0 << QVector<double>{0};
}

void TestNoyaugel5::storageSchedule()
{
    QFETCH(double, storageDays);
    QFETCH(double, lengthDays);
    QFETCH(QVector<double>, days);

    FrostRun r = smallRun();
    r.storage = storageDays;
    r.length = lengthDays;
    r.setUniform(5.0, -5.0, 5.0);
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.days.size(), days.size());
    for (int i = 0; i < days.size(); ++i)
        QCOMPARE_NEAR(r.days[i], days[i], 1e-12, "whole steps of 360 s in days");
    for (double ig : qAsConst(r.ig.first()))
        QCOMPARE(ig, 0.0);
}

// A profile is written when the driver reaches its day's step; a day beyond the run, or one not after the
// preceding day, ends the profiles there. Day 0 is the initial profile on the first mesh.
void TestNoyaugel5::profileDays_data()
{
    QTest::addColumn<QVector<double>>("days");
    QTest::addColumn<int>("written");

    QTest::newRow("in order") << QVector<double>{0, 1, 2} << 3;
    QTest::newRow("beyond the run") << QVector<double>{0, 3, 1} << 1;
    QTest::newRow("going back") << QVector<double>{1, 0.5, 2} << 1;
    QTest::newRow("repeated") << QVector<double>{0, 1, 1, 2} << 2;
}

void TestNoyaugel5::profileDays()
{
    QFETCH(QVector<double>, days);
    QFETCH(int, written);

    FrostRun r = smallRun();
    r.initHeights = {0.0, 1.0, 2.2};
    r.initTemps = {10.0, 6.0, 2.0};
    r.profileDays = days;
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.profiles, written);
    if (days.first() != 0.0)
        return;
    const QVector<double> &z = r.profileHeights.first();
    const QVector<double> &t = r.profileTemps.first();
    QCOMPARE(z.first(), 0.0);
    QCOMPARE_NEAR(z.last(), 2.2, 1e-12, "sum of the layer thicknesses");
    for (int i = 0; i < z.size(); ++i) {
        const double expected = z[i] <= 1.0 ? 10.0 - 4.0 * z[i] : 6.0 - 4.0 * (z[i] - 1.0) / 1.2;
        QCOMPARE_NEAR(t[i], expected, 1e-9, "linear interpolation of the initial profile");
    }
}

// A run that never freezes reports no front: F = 0 and no depth per stored step.
void TestNoyaugel5::noFrost()
{
    FrostRun r = smallRun();
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.fronts, 0);
    QVERIFY(!r.days.isEmpty());
    for (const QVector<double> &row : qAsConst(r.frontDepths))
        QVERIFY(row.isEmpty());
}

QTEST_GUILESS_MAIN(TestNoyaugel5)
#include "tst_noyaugel5.moc"
