// The store of a frost calculation: its settings and profile days, the series as they are appended and emptied,
// and the four picks on a run whose values are known in closed form.
#include "closeenough.h"
#include "frostresult.h"

#include <QtTest>
#include <cmath>

namespace {

// A run of 300 stored steps an hour apart: Qpf 0 for 200 steps, then sqrt((i - 199) / 2); Iatm = 2 i; the first
// front 0.001 i m deep up to step 250, then rising back; a second front at 9.9 m; the platform temperature
// 5 - 0.02 i degC, output interface 1 of two.
constexpr int N = 300;

double day(int i)
{
    return i / 24.0;
}
double qpf(int i)
{
    return i < 200 ? 0.0 : std::sqrt((i - 199) / 2.0);
}
double iatm(int i)
{
    return 2.0 * i;
}
double depth(int i)
{
    return i <= 250 ? 0.001 * i : 0.001 * (500 - i);
}
double theta(int i)
{
    return 5.0 - 0.02 * i;
}

void fill(FrostResult &r)
{
    QVector<double> t, q, ia, is, th, other;
    QVector<QVector<double>> fronts;
    for (int i = 0; i < N; ++i) {
        t << day(i);
        q << qpf(i);
        ia << iatm(i);
        is << 0.0;
        th << theta(i);
        other << -1.0;
        fronts << QVector<double>{depth(i), 9.9};
    }
    r.setTabJour(t.constData(), N);
    r.setQpfTab(q.constData(), N);
    r.setIatmTab(ia.constData(), N);
    r.setIsurfTab(is.constData(), N);
    r.setIsimpTab(is.constData(), N);
    const double *rows[] = {other.constData(), th.constData()};
    r.setTabTetaInterSurf(rows, 2, N);
    QVector<const double *> frontRows;
    for (const QVector<double> &row : qAsConst(fronts))
        frontRows << row.constData();
    r.setTabDepthFrost(frontRows.constData(), 2, N);
    r.setIndexLayerZpf(1);
}

// Values at a fractional step s between steps i and i + 1, each series linear there.
double lerp(double a, double b, double f)
{
    return a + f * (b - a);
}

} // namespace

struct Picked
{
    double qpf, iatm, time, depth, theta;
};
Q_DECLARE_METATYPE(Picked)

class TestFrostResult : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void profileDays_data();
    void profileDays();
    void series();
    void picks_data();
    void picks();
    void picksWithoutRun();
};

void TestFrostResult::defaults()
{
    FrostResult r(nullptr, 3);
    QCOMPARE(r.getLenghtObsv(), 60.0);
    QCOMPARE(r.getDeltaT(), 1.0);
    QCOMPARE(r.getPointGelNb(), 2000.0);
    QCOMPARE(r.getSpatialStep(), 0.005);
    QCOMPARE(r.getTempStep(), 360.0);
    QCOMPARE(r.getDayProfilesZ(), (QList<int>{0, 12, 24, 36, 48, 60}));
    QCOMPARE(r.getIndexLayerZpf(), 3);
    for (double v : {r.getQpfVal(), r.getIatmVal(), r.getPgelVal(), r.getTimeVal(), r.getTetaInterSurfVal()})
        QCOMPARE(v, 0.0);
    QCOMPARE(r.getGelCoeffA(), 0.0);
    QCOMPARE(r.getTabJourNb(), 0);
    QCOMPARE(r.getIGLen(), 0);
    QVERIFY(r.getIG(0).isEmpty());
}

// int(i x L / 5), truncated; a reset puts L and the storage interval back but keeps the days.
void TestFrostResult::profileDays_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<QList<int>>("days");
    QTest::newRow("60") << 60.0 << QList<int>{0, 12, 24, 36, 48, 60};
    QTest::newRow("61") << 61.0 << QList<int>{0, 12, 24, 36, 48, 61};
    QTest::newRow("30") << 30.0 << QList<int>{0, 6, 12, 18, 24, 30};
    QTest::newRow("2") << 2.0 << QList<int>{0, 0, 0, 1, 1, 2};
}

void TestFrostResult::profileDays()
{
    QFETCH(double, length);
    QFETCH(QList<int>, days);
    FrostResult r;
    r.setLenghtObsv(length);
    r.setDeltaT(3.0);
    QCOMPARE(r.getDayProfilesZ(), days);
    r.resetResults();
    QCOMPARE(r.getLenghtObsv(), 60.0);
    QCOMPARE(r.getDeltaT(), 1.0);
    QCOMPARE(r.getDayProfilesZ(), days);
}

// Each set appends; only a reset empties. Profile depths are measured from the first profile's top node; the front
// depths are kept front after front; interface depths surface first.
void TestFrostResult::series()
{
    FrostResult r;
    const double t[] = {0.0, 1.0};
    r.setTabJour(t, 2);
    r.setTabJour(t, 2);
    QCOMPARE(r.getTabJourNb(), 4);

    const double z0[] = {0.0, 1.0, 2.5};
    const double z1[] = {0.0, 1.5, 2.0};
    const double t0[] = {5.0, 4.0, 3.0};
    const double t1[] = {6.0, 5.0, 4.0};
    const double *heights[] = {z0, z1};
    const double *temps[] = {t0, t1};
    r.setProfiles(heights, temps, 0, 3);
    QCOMPARE(r.getNbProfiles(), 0);
    r.setProfiles(heights, temps, 2, 3);
    QCOMPARE(r.getNbProfiles(), 2);
    QCOMPARE(r.getProfileTemperatures(1), (QList<double>{6.0, 5.0, 4.0}));
    QCOMPARE(r.getProfileDepths(0), (QList<double>{2.5, 1.5, 0.0}));
    QCOMPARE(r.getProfileDepths(1), (QList<double>{2.5, 1.0, 0.5}));

    const double s0[] = {0.1, 0.2};
    const double s1[] = {0.3, 0.4};
    const double s2[] = {0.5, 0.6};
    const double *steps[] = {s0, s1, s2};
    r.setTabDepthFrost(steps, 2, 3);
    QCOMPARE(r.getTabDepthFrost(), (QList<double>{0.1, 0.3, 0.5, 0.2, 0.4, 0.6}));

    const double depths[] = {0.0, 0.08, 0.21};
    r.setInterfaceDepths(depths, 3);
    QCOMPARE(r.getInterfaceDepth(0), 0.0);
    QCOMPARE(r.getInterfaceDepthFromBase(0), 0.21);
    QCOMPARE(r.getInterfaceDepthFromBase(2), 0.0);

    r.addIG(s0, 2);
    r.addQG(s1, 2);
    QCOMPARE(r.getIGLen(), 1);
    QCOMPARE(r.getQG(0), (QList<double>{0.3, 0.4}));
    r.resetResults();
    QCOMPARE(r.getTabJourNb(), 0);
    QCOMPARE(r.getNbProfiles(), 0);
    QCOMPARE(r.getIGLen(), 0);
    QCOMPARE(r.getQGLen(), 0);
    QVERIFY(r.getTabDepthFrost().isEmpty());
    QCOMPARE(r.getInterfaceDepthNb(), 0);
}

void TestFrostResult::picks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<Picked>("expected");

    // Qpf at its first value: time, depth and temperature of step 0, Iatm where Qpf leaves it (step 199).
    QTest::newRow("Qpf 0") << "qpf" << 0.0 << Picked{0.0, iatm(199), day(0), depth(0), theta(0)};
    {
        // Between steps 206 and 207, by the Qpf fraction; depth and temperature by the time found.
        const double f = (1.9 - qpf(206)) / (qpf(207) - qpf(206));
        QTest::newRow("Qpf 1.9") << "qpf" << 1.9
                                 << Picked{1.9, lerp(iatm(206), iatm(207), f), lerp(day(206), day(207), f),
                                           lerp(depth(206), depth(207), f), lerp(theta(206), theta(207), f)};
    }
    QTest::newRow("Qpf above the last") << "qpf" << 10.0 << Picked{10.0, 0, 0, 0, 0};
    QTest::newRow("time at a stored step")
        << "time" << day(100) << Picked{qpf(100), iatm(100), day(100), depth(100), theta(100)};
    QTest::newRow("time 0.0005 before the last")
        << "time" << day(N - 1) - 0.0005
        << Picked{qpf(N - 1), iatm(N - 1), day(N - 1) - 0.0005, depth(N - 1), theta(N - 1)};
    {
        const double f = 0.5;
        const double q = lerp(qpf(210), qpf(211), f);
        const double g = (q - qpf(210)) / (qpf(211) - qpf(210));
        QTest::newRow("time between steps 210 and 211")
            << "time" << lerp(day(210), day(211), f)
            << Picked{q, lerp(iatm(210), iatm(211), g), lerp(day(210), day(211), f), lerp(depth(210), depth(211), f),
                      lerp(theta(210), theta(211), f)};
    }
    // The first front went 0.25 m deep but ends at 0.201 m: a depth beyond the last is not found.
    QTest::newRow("depth beyond the last") << "depth" << 0.22 << Picked{0, 0, 0, 0.22, 0};
    QTest::newRow("depth between steps 100 and 101")
        << "depth" << 0.1005
        << Picked{0.0, iatm(100), lerp(day(100), day(101), 0.5), 0.1005, lerp(theta(100), theta(101), 0.5)};
    // Inside the stretch where Qpf stays 0: Qpf 0 and the time by the Iatm fraction.
    QTest::newRow("Iatm 301") << "iatm" << 301.0
                              << Picked{0.0, 301.0, lerp(day(150), day(151), 0.5), lerp(depth(150), depth(151), 0.5),
                                        lerp(theta(150), theta(151), 0.5)};
    QTest::newRow("Iatm below the first") << "iatm" << -1.0 << Picked{0, -1.0, 0, 0, 0};
}

void TestFrostResult::picks()
{
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(Picked, expected);

    FrostResult r;
    fill(r);
    if (key == "qpf")
        r.setQpfVal(value);
    else if (key == "time")
        r.setTimeVal(value);
    else if (key == "depth")
        r.setPgelVal(value);
    else
        r.setIatmVal(value);
    const char *why = "linear between two stored steps of series linear there";
    QCOMPARE_NEAR(r.getQpfVal(), expected.qpf, 1e-9, why);
    QCOMPARE_NEAR(r.getIatmVal(), expected.iatm, 1e-9, why);
    QCOMPARE_NEAR(r.getTimeVal(), expected.time, 1e-9, why);
    QCOMPARE_NEAR(r.getPgelVal(), expected.depth, 1e-9, why);
    QCOMPARE_NEAR(r.getTetaInterSurfVal(), expected.theta, 1e-9, why);
}

// No run, or no temperature series at the platform index: the key is kept, the others are 0.
void TestFrostResult::picksWithoutRun()
{
    FrostResult empty;
    empty.setQpfVal(1.0);
    QCOMPARE(empty.getQpfVal(), 1.0);
    QCOMPARE(empty.getIatmVal(), 0.0);

    FrostResult r;
    fill(r);
    r.setTimeVal(day(100));
    QVERIFY(r.getIatmVal() > 0.0);
    r.setIndexLayerZpf(5);
    r.setTimeVal(day(100));
    QCOMPARE(r.getIatmVal(), 0.0);
    QCOMPARE(r.getTimeVal(), day(100));
}

QTEST_GUILESS_MAIN(TestFrostResult)
#include "tst_frostresult.moc"
