// The frost kernel's fronts: where and when they are created, their serial numbers, their removal at the ends of the
// column and when two meet, the front-count limit, and fronts inside a dry layer.
#include "closeenough.h"
#include "frostrun.h"

#include <QtTest>

namespace {

const FrostTestLayer SOIL{1.0, 1800, 20, 1.2, 1.6};
const FrostTestLayer GRAVEL{0.2, 2000, 5, 1.8, 2.0};

int firstStepWithFront(const FrostRun &r, int serial)
{
    for (int i = 0; i < r.frontDepths.size(); ++i) {
        if (r.frontDepths[i].size() >= serial && r.frontDepths[i][serial - 1] > 0.0)
            return i;
    }
    return -1;
}

int frontsAt(const FrostRun &r, int step)
{
    int count = 0;
    for (double d : r.frontDepths[step])
        count += d > 0.0 ? 1 : 0;
    return count;
}

} // namespace

class TestFrostFronts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstFront();
    void twoFrontsAtStart();
    void removal_data();
    void removal();
    void tooManyFronts();
    void dryLayer();
    void lostInDryLayer();
};

void TestFrostFronts::initTestCase()
{
    QVERIFY2(FrostRun::entry(), "NOYAUGEL5 not found in " FROSTCORE_PATH);
}

// A warm column under a surface falling from +2 to -2 degC in a day: the first front appears in the top node
// interval at the first step at which the surface is below -0.0001 degC.
void TestFrostFronts::firstFront()
{
    FrostRun r;
    r.layers = {GRAVEL, SOIL};
    r.length = 1.0;
    r.storage = 0.001; // every step
    r.setUniform(2.0, 2.0, 2.0);
    r.surfaceValues = {2.0, -2.0};
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.fronts, 1);
    const int step = firstStepWithFront(r, 1);
    // Surface value 2 - 4 t: first below -0.0001 at t > 0.500025 day, the step ending at 121 x 360 s.
    QCOMPARE(step, 121);
    QVERIFY2(r.frontDepths[step][0] < 0.2 / 40, "inside the top node interval (0.2 m in 40 steps of 0.005 m)");
}

// An initial profile that crosses 0 degC at two heights: two fronts at step 0, serial 1 the lower one.
void TestFrostFronts::twoFrontsAtStart()
{
    FrostRun r;
    r.layers = {GRAVEL, SOIL};
    r.length = 0.0;
    r.setUniform(0.0, -2.0, -2.0);
    r.initHeights = {0.0, 0.4, 0.8, 1.2};
    r.initTemps = {-2.0, 3.0, 3.0, -2.5};
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.fronts, 2);
    // Zeros of the linear pieces, 0.4 x 2/5 = 0.16 and 0.8 + 0.4 x 3/5.5 m above the base, away from the nodes:
    // a zero right on a node makes no front, both temperatures of a pair must exceed 0.0001 degC.
    QCOMPARE_NEAR(r.frontDepths[0][0], 1.2 - 0.16, 1e-9, "zero of a linear piece sampled at its nodes");
    QCOMPARE_NEAR(r.frontDepths[0][1], 1.2 - (0.8 + 0.4 * 3.0 / 5.5), 1e-9, "zero of a linear piece at its nodes");
}

// A front is removed when it reaches the surface or the base, and two fronts that meet vanish together:
// - a column held at 0 degC at the surface over a base at -10 degC freezes up to the surface;
// - a column held at 0 degC at the base under a surface at -10 degC freezes down to the base;
// - a frost front from 5 days at -10 degC meets the thaw front of a surface warmed to +10 degC over the next day.
//   (A sudden jump would carry the zero crossing beyond the two top node intervals within one step, where no
//   front is created once fronts exist.)
void TestFrostFronts::removal_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("fronts");
    QTest::newRow("reaching the surface") << "surface" << 1;
    QTest::newRow("reaching the base") << "base" << 1;
    QTest::newRow("two fronts meeting") << "meet" << 2;
}

void TestFrostFronts::removal()
{
    QFETCH(QString, what);
    QFETCH(int, fronts);

    FrostRun r;
    r.layers = {{0.5, 1800, 20, 1.2, 1.6}};
    r.nodes = 200;
    r.length = 20;
    r.storage = 0.25;
    if (what == "surface") {
        r.setUniform(2.0, 0.0, -10.0);
        r.initHeights = {0.0, 0.25, 0.5};
        r.initTemps = {-10.0, 2.0, 2.0};
    } else if (what == "base") {
        r.setUniform(2.0, -10.0, 0.0);
    } else {
        r.layers = {GRAVEL, SOIL};
        r.nodes = 2000;
        r.setUniform(5.0, -10.0, 5.0);
        r.surfaceTimes = {0.0, 5.0, 6.0, 20.0};
        r.surfaceValues = {-10.0, -10.0, 10.0, 10.0};
    }
    r.run();
    QCOMPARE(r.error, 0);
    QCOMPARE(r.fronts, fronts);
    int most = 0;
    for (int i = 0; i < r.days.size(); ++i)
        most = std::max(most, frontsAt(r, i));
    QCOMPARE(most, fronts);
    QCOMPARE(frontsAt(r, r.days.size() - 1), 0);
}

// A surface swinging +-10 degC once a day makes two fronts a day: the 101st creation ends the run with error 3,
// leaving the node heights, 9999, the step index and dt at the head of the vector.
void TestFrostFronts::tooManyFronts()
{
    FrostRun r;
    r.layers = {GRAVEL, SOIL};
    r.nodes = 500;
    r.length = 60;
    r.setUniform(5.0, 0.0, 5.0);
    r.surfaceCode = 4;
    r.sinusoid = {0.0, 20.0, 1.0, 0.0};
    r.profileDays = {0};
    r.run();
    QCOMPARE(r.error, 3);
    QCOMPARE(r.written, 1000);
    QCOMPARE(r.data[0], 0.0);
    QCOMPARE_NEAR(r.data[499], 1.2, 1e-12, "the surface node");
    QCOMPARE(r.data[500], 9999.0);
    const double step = r.data[501];
    // 101 creations take a little over 50 days of 240 steps.
    QVERIFY2(step > 50 * 240 && step < 52 * 240 && step == std::floor(step), "a step of the run");
    QCOMPARE(r.data[502], 360.0);
}

// Below a wet top layer lies a dry one (water content 0.5 %): the front freezing down through it carries no latent
// heat there and sits on the zero crossing of the temperature.
void TestFrostFronts::dryLayer()
{
    FrostRun r;
    r.layers = {{0.1, 2000, 5, 1.8, 2.0}, {0.6, 2100, 0.5, 1.8, 2.0}, SOIL};
    r.length = 2;
    r.storage = 0.25;
    r.setUniform(5.0, -10.0, 5.0);
    r.profileDays = {2};
    r.run();
    QCOMPARE(r.error, 0);
    const double depth = r.frontDepths.last()[0];
    QVERIFY2(depth > 0.1 && depth < 0.7, qPrintable(QString("front at %1 m, inside the dry layer").arg(depth)));
    // The profile's sign change from the top.
    const QVector<double> &z = r.profileHeights.first();
    const QVector<double> &t = r.profileTemps.first();
    int i = z.size() - 1;
    while (i > 0 && t[i] < 0.0)
        --i;
    QVERIFY(t[i] >= 0.0);
    QCOMPARE_NEAR(1.7 - z[i], depth, 1e-9, "the front node holds the zero crossing");
}

// A front inside a dry layer whose zero crossing leaves the two nodes either side of it is dropped there, inside the
// layer; later crossings make new fronts.
void TestFrostFronts::lostInDryLayer()
{
    FrostRun r;
    r.layers = {{0.6, 2100, 0.5, 1.8, 2.0}, SOIL};
    r.length = 2;
    r.storage = 0.001;
    r.setUniform(5.0, -10.0, 5.0);
    r.surfaceTimes = {0.0, 1.0, 1.0001, 2.0};
    r.surfaceValues = {-10.0, -10.0, 30.0, 30.0};
    r.run();
    QCOMPARE(r.error, 0);
    QVERIFY2(r.fronts >= 2, "new fronts after the first was dropped");
    int last = firstStepWithFront(r, 1);
    QCOMPARE(last, 1);
    while (last + 1 < r.frontDepths.size() && r.frontDepths[last + 1][0] > 0.0)
        ++last;
    QVERIFY2(last > 240 && last + 1 < r.frontDepths.size(), "the first front lives past the warming, then goes");
    const double depth = r.frontDepths[last][0];
    QVERIFY2(depth > 0.1 && depth < 0.6, qPrintable(QString("dropped at %1 m, inside the dry layer").arg(depth)));
}

QTEST_GUILESS_MAIN(TestFrostFronts)
#include "tst_frostfronts.moc"
