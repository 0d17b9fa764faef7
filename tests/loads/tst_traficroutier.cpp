/*
 * Checks the relations between five quantities of a road traffic: MJA, a geometric rate, an
 * arithmetic rate, a service life in years and the total pl. Flags mark which of them are given,
 * and calcOthers derives the rest when the combination allows it. Further tests call single
 * calculations directly, at zero growth and on inputs without a solution, and check initTrafic as
 * a reset. The five values keep one fixed order, from the data rows through set to the array got.
 */
#include "closeenough.h"
#include "traficroutier.h"

#include <QtTest>

#include <cmath>

class TestTraficRoutier : public QObject
{
    Q_OBJECT
private slots:
    void calcOthers_data();
    void calcOthers();
    void calcNGeomNoGrowth_data();
    void calcNGeomNoGrowth();
    void degenerateInputs_data();
    void degenerateInputs();
    void initTrafic();
};

namespace {
// One bit per quantity given; the number opening a calcOthers row name is their sum, as in 22 = 16
// + 4 + 2.
constexpr int MJA = 16, GEOM = 8, ARIT = 4, SERVICE = 2, PL = 1;
const double NC = std::nan(""); // expected "not computed": the value must be NaN
const double SENTINEL = TraficRoutier::NO_RATE;

// Loads the five values and turns the bits of code into flags of 0 or 1. Code 0 leaves all flags
// off, for tests that call one calculation directly.
void set(TraficRoutier &t, int code, double mja, double geom, double arit, double service, double pl)
{
    t.setMJA(mja);
    t.setAccGeom(geom);
    t.setAccArit(arit);
    t.setService(service);
    t.setPl(pl);
    t.setConfigMJA(code & MJA ? 1 : 0);
    t.setConfigAccGeom(code & GEOM ? 1 : 0);
    t.setConfigAccArit(code & ARIT ? 1 : 0);
    t.setConfigService(code & SERVICE ? 1 : 0);
    t.setConfigPl(code & PL ? 1 : 0);
}

// The tolerance of a row is relative to the expected value, or absolute where that value is below 1.
double scaled(double tol, double expected)
{
    // 868700 at 1e-7 allows about 0.087, while a rate of 0.02 gets 1e-7 itself. With a NaN
    // expected, std::max returns its first argument, 1.0, so the tolerance stays finite.
    return tol * std::max(1.0, std::fabs(expected));
}
} // namespace

void TestTraficRoutier::calcOthers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<double>>("in");  // MJA, accGeom, accArit, service, pl
    QTest::addColumn<QList<double>>("out"); // the same after calcOthers
    QTest::addColumn<double>("tol");        // relative, or absolute below 1
    // Worked values are given to about seven figures.
    QTest::newRow("22 arithmetic to pl") << (MJA | ARIT | SERVICE) << QList<double>{100, 0, 0.02, 20, 0}
                                         << QList<double>{100, 0.0179182, 0.02, 20, 868700} << 1e-7;
    // The geometric total is 365 x MJA x ((1 + r)^n - 1) / r, here 36500 x 24.29737 = 886854; the
    // arithmetic one is 36500 x 20 x (1 + 0.02 x 19 / 2) = 868700. The rate not given is filled in
    // as the one that reaches the same total.
    QTest::newRow("26 geometric to pl") << (MJA | GEOM | SERVICE) << QList<double>{100, 0.02, 0, 20, 0}
                                        << QList<double>{100, 0.02, 0.0226177, 20, 886853.998} << 1e-7;
    QTest::newRow("21 service from arithmetic") << (MJA | ARIT | PL) << QList<double>{100, 0, 0.02, 0, 868700}
                                                << QList<double>{100, 0.0179182, 0.02, 20.000000, 868700} << 1e-7;
    QTest::newRow("25 service from geometric") << (MJA | GEOM | PL) << QList<double>{100, 0.02, 0, 0, 886853.998}
                                               << QList<double>{100, 0.02, 0.0226177, 20, 886853.998} << 1e-7;
    QTest::newRow("7 MJA from arithmetic") << (ARIT | SERVICE | PL) << QList<double>{0, 0, 0.02, 20, 868700}
                                           << QList<double>{100, 0.0179182, 0.02, 20, 868700} << 1e-7;
    QTest::newRow("11 MJA from geometric") << (GEOM | SERVICE | PL) << QList<double>{0, 0.02, 0, 20, 886853.998}
                                           << QList<double>{100, 0.02, 0.0226177, 20, 886853.998} << 1e-7;
    // With MJA, service and total known, both rates are solved for; the arithmetic one is (868700
    // / 730000 - 1) x 2 / 19 = 0.02.
    QTest::newRow("19 both rates") << (MJA | SERVICE | PL) << QList<double>{100, 0, 0, 20, 868700}
                                   << QList<double>{100, 0.0179182, 0.02, 20, 868700} << 1e-7;
    // No growth: the search ends near the double root x = 1.
    QTest::newRow("19 no growth") << (MJA | SERVICE | PL) << QList<double>{100, 0, 0, 20, 730000}
                                  << QList<double>{100, 0, 0, 20, 730000} << 1e-4;
    // 36500 is the first year alone, so later years must add nothing: a geometric rate of -1.
    QTest::newRow("19 one year's traffic") << (MJA | SERVICE | PL) << QList<double>{100, 0, 0, 20, 36500}
                                           << QList<double>{100, -1, -0.1, 20, 36500} << 1e-12;
    // No geometric rate from -1 up brings the total under the first year's 36500, so the sentinel
    // is expected; the arithmetic formula still has a value, about -0.101.
    QTest::newRow("19 below one year") << (MJA | SERVICE | PL) << QList<double>{100, 0, 0, 20, 30000}
                                       << QList<double>{100, SENTINEL, (30000.0 / 730000.0 - 1.0) * 2.0 / 19.0, 20,
                                                        30000}
                                       << 1e-12;
    // Half a year at 100 a day gives 18250, so the ratio is 2, and dividing by service - 1 = -0.5
    // yields (2 - 1) x 2 / -0.5 = -4.
    QTest::newRow("19 half a year") << (MJA | SERVICE | PL) << QList<double>{100, 0, 0, 0.5, 36500}
                                    << QList<double>{100, SENTINEL, -4.0, 0.5, 36500} << 1e-12;
    // For this and the remaining combinations calcOthers must leave all five values as they were,
    // hence the tolerance of 0.
    QTest::newRow("23 four given") << (MJA | ARIT | SERVICE | PL) << QList<double>{1, 2, 3, 4, 5}
                                   << QList<double>{1, 2, 3, 4, 5} << 0.0;
    QTest::newRow("31 all given") << 31 << QList<double>{1, 2, 3, 4, 5} << QList<double>{1, 2, 3, 4, 5} << 0.0;
    QTest::newRow("28 both rates given") << (MJA | GEOM | ARIT) << QList<double>{1, 2, 3, 4, 5}
                                         << QList<double>{1, 2, 3, 4, 5} << 0.0;
    QTest::newRow("1 pl typed") << PL << QList<double>{1, 2, 3, 4, 5} << QList<double>{1, 2, 3, 4, 5} << 0.0;
}

void TestTraficRoutier::calcOthers()
{
    QFETCH(int, code);
    QFETCH(QList<double>, in);
    QFETCH(QList<double>, out);
    QFETCH(double, tol);
    TraficRoutier t;
    set(t, code, in[0], in[1], in[2], in[3], in[4]);
    t.calcOthers();
    const double got[] = {t.getMJA(), t.getAccGeom(), t.getAccArit(), t.getService(), t.getPl()};
    const char *names[] = {"MJA", "accGeom", "accArit", "service", "pl"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE_NEAR(
            got[i], out[i], scaled(tol, out[i]),
            qPrintable(QString("%1: worked values to about seven figures, else rounding only").arg(names[i])));
}

void TestTraficRoutier::calcNGeomNoGrowth_data()
{
    QTest::addColumn<double>("rate");
    // At all three rates calcNGeom must give the flat total, 365 x 100 x 20 = 730000.
    QTest::newRow("0") << 0.0;
    QTest::newRow("-1 %") << -0.01;
    QTest::newRow("1e-5") << 0.00001;
}

void TestTraficRoutier::calcNGeomNoGrowth()
{
    QFETCH(double, rate);
    TraficRoutier t;
    set(t, 0, 100, rate, 0, 20, 0);
    t.calcNGeom();
    QCOMPARE(t.getPl(), 730000.0);
}

void TestTraficRoutier::degenerateInputs_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QList<double>>("in");
    QTest::addColumn<int>("field"); // index of the computed quantity
    QTest::addColumn<double>("expected");
    // Without traffic, or with an undetermined rate, nothing can be computed: NaN (shown "Nc"), never an infinity.
    QTest::newRow("service arith, MJA 0") << "calcPArit" << QList<double>{0, 0, 0.02, 0, 868700} << 3 << NC;
    QTest::newRow("service geom, MJA 0") << "calcPGeom" << QList<double>{0, 0.02, 0, 0, 868700} << 3 << NC;
    QTest::newRow("arith rate, MJA 0") << "calcTauArit" << QList<double>{0, 0, 0, 20, 868700} << 2 << NC;
    // The arithmetic relation divides by service - 1, which is zero here.
    QTest::newRow("arith rate, service 1") << "calcTauArit" << QList<double>{100, 0, 0, 1, 36500} << 2 << NC;
    // calcTauGeom reports the sentinel where the other calculations give NaN.
    QTest::newRow("geom rate, MJA 0") << "calcTauGeom" << QList<double>{0, 0, 0, 20, 868700} << 1 << SENTINEL;
    QTest::newRow("MJA arith, service 0") << "calcMjaArit" << QList<double>{0, 0, 0.02, 0, 868700} << 0 << NC;
    QTest::newRow("MJA geom, service 0") << "calcMjaGeom" << QList<double>{0, 0.02, 0, 0, 868700} << 0 << NC;
    // A zero rate is the no-growth limit of the relations rather than 0 / 0.
    QTest::newRow("service arith, no growth") << "calcPArit" << QList<double>{100, 0, 0, 0, 730000} << 3 << 20.0;
    QTest::newRow("service geom, no growth") << "calcPGeom" << QList<double>{100, 0, 0, 0, 730000} << 3 << 20.0;
    QTest::newRow("MJA geom, no growth") << "calcMjaGeom" << QList<double>{0, 0, 0, 20, 730000} << 0 << 100.0;
    QTest::newRow("MJA arith, no growth") << "calcMjaArit" << QList<double>{0, 0, 0, 20, 730000} << 0 << 100.0;
    // A falling traffic that can never reach pl has no service life.
    QTest::newRow("service geom, unreachable") << "calcPGeom" << QList<double>{100, -0.5, 0, 0, 868700} << 3 << NC;
    // At -0.5 the geometric sum tends to two years' traffic, 73000, and the arithmetic one, n x
    // (1.25 - 0.25 n) years, peaks at 1.5625; 868700 would need 23.8.
    QTest::newRow("service arith, unreachable") << "calcPArit" << QList<double>{100, 0, -0.5, 0, 868700} << 3 << NC;
}

void TestTraficRoutier::degenerateInputs()
{
    QFETCH(QString, op);
    QFETCH(QList<double>, in);
    QFETCH(int, field);
    QFETCH(double, expected);
    TraficRoutier t;
    set(t, 0, in[0], in[1], in[2], in[3], in[4]);
    // Called by name through the meta-object system; invokeMethod returns false when no invokable
    // method has that name, so a misspelt row fails here instead of passing unrun.
    QVERIFY(QMetaObject::invokeMethod(&t, op.toLatin1().constData()));
    const double got[] = {t.getMJA(), t.getAccGeom(), t.getAccArit(), t.getService(), t.getPl()};
    QVERIFY2(!std::isinf(got[field]), "infinite result");
    QCOMPARE_NEAR(got[field], expected, scaled(1e-12, expected), "closed-form limits: rounding only");
}

void TestTraficRoutier::initTrafic()
{
    // Starts from five non-zero values with all flags on, so that a member the reset skipped would
    // show.
    TraficRoutier t;
    set(t, 31, 1, 2, 3, 4, 5);
    t.setPLOK(1);
    t.initTrafic();
    QCOMPARE(t.getMJA(), 0.0);
    QCOMPARE(t.getAccGeom(), 0.0);
    QCOMPARE(t.getAccArit(), 0.0);
    QCOMPARE(t.getService(), 0.0);
    QCOMPARE(t.getPl(), 0.0);
    QCOMPARE(t.getConfigMJA() + t.getConfigAccGeom() + t.getConfigAccArit() + t.getConfigService() + t.getConfigPl(),
             0);
    // PLOK is outside the reset: it keeps the 1 set before.
    QCOMPARE(t.getPLOK(), 1);
}

QTEST_GUILESS_MAIN(TestTraficRoutier)
#include "tst_traficroutier.moc"
