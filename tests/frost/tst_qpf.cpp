// The admissible frost quantity of the platform: each configuration's parts, the ranges of the inputs, the capped
// and bounded values, and the material names.
#include "closeenough.h"
#include "qpf.h"

#include <QtTest>

// Feeds a Qpf object its configuration code and inputs through the setters, then compares the
// quantities it gives back. The total getQpf is Qng + Qg + Qm, or -1 as soon as one of the three
// is -1. The code decides which inputs count, so a row can leave the others at -1 without spoiling
// its result. Each test builds its own Qpf, and Qt Test runs a test once per row of the function
// that has the same name plus _data. The last test turns tab-separated material codes into names.
class TestQpf : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void quantities_data();
    void quantities();
    void configurationChange();
    void plainSetters();
    void materialNames_data();
    void materialNames();
};

// Code 2 (non frost-susceptible only): no verification, nothing computable but Qm.
void TestQpf::defaults()
{
    // No input is set yet, so these are the starting values. Qm is already 0, but Qng and Qg at -1
    // are enough to hold the total at -1.
    Qpf q;
    QCOMPARE(q.getConfigPlatForm(), 2);
    QCOMPARE(q.getQpf(), -1.0);
    QCOMPARE(q.getQg(), -1.0);
    QCOMPARE(q.getQng(), -1.0);
    QCOMPARE(q.getQm(), 0.0);
    QCOMPARE(q.getE(), -1.0);
    QCOMPARE(q.getMatSGn(), QStringLiteral("0\t0\t0"));
    // configurationChange() relies on this 14: it does not call setAn, yet expects 14 x 0.25 /
    // 0.6.
    QCOMPARE(q.getAn(), 14.0);
    QCOMPARE(q.getIndiceCouchePourCalculerE(), -1);
    // Sets the code already in force: the total must stay -1 and not become a sum of zeros.
    q.setConfigPlatForm(2);
    QCOMPARE(q.getQpf(), -1.0);
}

// Inputs set in the order the Qpf page sets them; -1 marks a quantity that cannot be computed. The values follow
// from Qng = An Hn^2 / (Hn + 0.1), Qg by the slope classes (1/p, 4, 0, or the two-layer rule) and Qm = e / 0.1.
void TestQpf::quantities_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("an");
    QTest::addColumn<double>("hn");
    QTest::addColumn<double>("ap");
    QTest::addColumn<double>("hp");
    QTest::addColumn<double>("pSGp");
    QTest::addColumn<double>("pSGt");
    QTest::addColumn<bool>("thick");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("qng");
    QTest::addColumn<double>("qg");
    QTest::addColumn<double>("qm");
    QTest::addColumn<double>("qpf");

    // The -1 is still passed to the setters, so the rows also prove that an input foreign to the
    // configuration is ignored.
    const double u = -1.0; // not set
    // Code 3 takes Qg from pSGp: 1 / 0.5 = 2. Qng is 0 and not -1 although Hn is -1, because this
    // configuration has no SGn part. Qm is 0 for a thin pavement even with e at -1.
    QTest::newRow("3, p = 0.5") << 3 << 14.0 << u << 14.0 << u << 0.5 << u << false << u << 0.0 << 2.0 << 0.0 << 2.0;
    // Code 5 takes Qg from pSGt. The limit p = 1 still belongs to the 1 / p class; above it Qg
    // drops straight from 1 to 0.
    QTest::newRow("5, p = 1") << 5 << 14.0 << u << 14.0 << u << u << 1.0 << false << u << 0.0 << 1.0 << 0.0 << 1.0;
    QTest::newRow("5, p = 1.2") << 5 << 14.0 << u << 14.0 << u << u << 1.2 << false << u << 0.0 << 0.0 << 0.0 << 0.0;
    // 1 / 0.25 = 4 meets the cap exactly. The next row shows that 0.05 is refused as pSGt here,
    // whereas code 15 accepts it as pSGp.
    QTest::newRow("5, p = 0.25") << 5 << 14.0 << u << 14.0 << u << u << 0.25 << false << u << 0.0 << 4.0 << 0.0 << 4.0;
    QTest::newRow("5, p = 0.05") << 5 << 14.0 << u << 14.0 << u << u << 0.05 << false << u << 0.0 << -1.0 << 0.0
                                 << -1.0;
    // Code 6 has an SGn part and a pSGp part: 14 x 0.25 / 0.6 = 5.833 plus 1 / 0.5 = 2 makes
    // 7.833.
    QTest::newRow("6, An 14, Hn 0.5, p 0.5") << 6 << 14.0 << 0.5 << 14.0 << u << 0.5 << u << false << u
                                             << 14.0 * 0.25 / 0.6 << 2.0 << 0.0 << 14.0 * 0.25 / 0.6 + 2.0;
    // Hn = 40 is still accepted. Just above it, in the next row, Qng turns to -1 and takes the
    // total with it, while Qg keeps its own value of 2.
    QTest::newRow("6, Hn 40") << 6 << 14.0 << 40.0 << 14.0 << u << 0.5 << u << false << u << 14.0 * 1600 / 40.1 << 2.0
                              << 0.0 << 14.0 * 1600 / 40.1 + 2.0;
    QTest::newRow("6, Hn 40.0001") << 6 << 14.0 << 40.0001 << 14.0 << u << 0.5 << u << false << u << -1.0 << 2.0 << 0.0
                                   << -1.0;
    // An = 1 is the lowest accepted value tried, giving 0.25 / 0.6 = 0.417; 0.99 already makes Qng
    // -1.
    QTest::newRow("6, An 1") << 6 << 1.0 << 0.5 << 14.0 << u << 0.5 << u << false << u << 0.25 / 0.6 << 2.0 << 0.0
                             << 0.25 / 0.6 + 2.0;
    QTest::newRow("6, An 0.99") << 6 << 0.99 << 0.5 << 14.0 << u << 0.5 << u << false << u << -1.0 << 2.0 << 0.0
                                << -1.0;
    // A zero thickness is a real input, unlike -1: 0 / 0.1 = 0, so the total can still be
    // computed.
    QTest::newRow("6, Hn 0") << 6 << 14.0 << 0.0 << 14.0 << u << 0.5 << u << false << u << 0.0 << 2.0 << 0.0 << 2.0;
    QTest::newRow("10, p 2") << 10 << 14.0 << 0.5 << 14.0 << u << u << 2.0 << false << u << 14.0 * 0.25 / 0.6 << 0.0
                             << 0.0 << 14.0 * 0.25 / 0.6;
    // d = 14 x 0.04 / 0.3 = 1.8667 < m = min(1/0.5, 4) = 2, pSGt <= 1: x = 1/0.8 + d (0.8 - 0.5) / 0.8 = 1.95.
    QTest::newRow("15, d < m") << 15 << 14.0 << u << 14.0 << 0.2 << 0.5 << 0.8 << false << u << 0.0 << 1.95 << 0.0
                               << 1.95;
    // d = 14 x 4 / 2.1 = 26.67 is above m = min(1 / 0.05, 4) = 4, so Qg is m and the lower slope
    // 0.8 does not enter.
    QTest::newRow("15, pSGp 0.05: m = 4")
        << 15 << 14.0 << u << 14.0 << 2.0 << 0.05 << 0.8 << false << u << 0.0 << 4.0 << 0.0 << 4.0;
    QTest::newRow("15, pSGp 0.049") << 15 << 14.0 << u << 14.0 << 0.2 << 0.049 << 0.8 << false << u << 0.0 << -1.0
                                    << 0.0 << -1.0;
    // Ap Hp^2 / (Hp + 0.1) = 2 exactly with Ap = 2 (Hp + 0.1) / Hp^2 for Hp = 1: Ap = 2.2.
    QTest::newRow("15, d = m") << 15 << 14.0 << u << 2.2 << 1.0 << 0.5 << 0.8 << false << u << 0.0 << 2.0 << 0.0 << 2.0;
    // With pSGt above 1 and d below m, Qg is d itself, 0.56 / 0.3 = 1.8667, instead of the x of
    // the first code 15 row.
    QTest::newRow("15, pSGt 2, d < m") << 15 << 14.0 << u << 14.0 << 0.2 << 0.5 << 2.0 << false << u << 0.0
                                       << 14.0 * 0.04 / 0.3 << 0.0 << 14.0 * 0.04 / 0.3;
    // x above the cap: 1/0.06 is already above 4.
    QTest::newRow("15, x capped at 4") << 15 << 14.0 << u << 1.0 << 0.01 << 0.5 << 0.06 << false << u << 0.0 << 4.0
                                       << 0.0 << 4.0;
    QTest::newRow("30") << 30 << 14.0 << 0.5 << 14.0 << 0.2 << 0.5 << 0.8 << false << u << 14.0 * 0.25 / 0.6 << 1.95
                        << 0.0 << 14.0 * 0.25 / 0.6 + 1.95;
    QTest::newRow("thick, e 0") << 3 << 14.0 << u << 14.0 << u << 0.5 << u << true << 0.0 << 0.0 << 2.0 << 0.0 << 2.0;
    // Qm = 1 / 0.1 = 10 joins Qg = 2. This e is accepted, while 1.2 makes Qm and the total -1.
    QTest::newRow("thick, e 1") << 3 << 14.0 << u << 14.0 << u << 0.5 << u << true << 1.0 << 0.0 << 2.0 << 10.0 << 12.0;
    QTest::newRow("thick, e 1.2") << 3 << 14.0 << u << 14.0 << u << 0.5 << u << true << 1.2 << 0.0 << 2.0 << -1.0
                                  << -1.0;
    // NaN compares false with every number, so a range test must reject what is not proven inside;
    // otherwise NaN would reach the total.
    QTest::newRow("thick, e not a number")
        << 3 << 14.0 << u << 14.0 << u << 0.5 << u << true << qQNaN() << 0.0 << 2.0 << -1.0 << -1.0;
    QTest::newRow("slope not a number") << 5 << 14.0 << u << 14.0 << u << u << qQNaN() << false << u << 0.0 << -1.0
                                        << 0.0 << -1.0;
}

void TestQpf::quantities()
{
    // The fetched types must be those given to addColumn, or Qt Test aborts the run.
    QFETCH(int, code);
    QFETCH(double, an);
    QFETCH(double, hn);
    QFETCH(double, ap);
    QFETCH(double, hp);
    QFETCH(double, pSGp);
    QFETCH(double, pSGt);
    QFETCH(bool, thick);
    QFETCH(double, e);
    QFETCH(double, qng);
    QFETCH(double, qg);
    QFETCH(double, qm);
    QFETCH(double, qpf);

    Qpf q;
    q.setConfigPlatForm(code);
    q.setAn(an);
    q.setHn(hn);
    q.setAp(ap);
    q.setHp(hp);
    q.setPSGp(pSGp);
    q.setPSGT(pSGt);
    // e is set while the pavement is still thin, so it must be kept until the next call makes it
    // count. configurationChange() uses the opposite order.
    q.setE(e);
    q.setIsHeavyRoadWay(thick);
    QCOMPARE_NEAR(q.getQng(), qng, 1e-12, "closed form");
    QCOMPARE_NEAR(q.getQg(), qg, 1e-12, "closed form");
    QCOMPARE_NEAR(q.getQm(), qm, 1e-12, "closed form");
    QCOMPARE_NEAR(q.getQpf(), qpf, 1e-12, "sum of the parts, or -1");
}

// Leaving the SGn part zeroes Qng without touching its inputs; coming back recomputes it. A thin pavement makes Qm
// computable again.
void TestQpf::configurationChange()
{
    Qpf q;
    q.setConfigPlatForm(6);
    q.setHn(0.5);
    q.setPSGp(0.5);
    QCOMPARE_NEAR(q.getQng(), 14.0 * 0.25 / 0.6, 1e-12, "An Hn^2 / (Hn + 0.1)");
    q.setConfigPlatForm(3);
    QCOMPARE(q.getQng(), 0.0);
    QCOMPARE(q.getHn(), 0.5);
    QCOMPARE(q.getAn(), 14.0);
    q.setConfigPlatForm(6);
    QCOMPARE_NEAR(q.getQng(), 14.0 * 0.25 / 0.6, 1e-12, "recomputed from the kept inputs");
    q.setIsHeavyRoadWay(true);
    // An e out of range spoils the total although Qng and Qg are both valid here; going back to a
    // thin pavement restores it without a new e.
    q.setE(1.2);
    QCOMPARE(q.getQpf(), -1.0);
    q.setIsHeavyRoadWay(false);
    QCOMPARE(q.getQm(), 0.0);
    QCOMPARE_NEAR(q.getQpf(), 14.0 * 0.25 / 0.6 + 2.0, 1e-12, "Qng + Qg");
}

// A stored result holds until an input changes.
void TestQpf::plainSetters()
{
    Qpf q;
    // Stored under code 2, whose computed total is -1, so reading 5 back shows that the getter
    // does not recompute. The two setters below then replace it by 1 / 0.5 = 2.
    q.setQpf(5.0);
    QCOMPARE(q.getQpf(), 5.0);
    q.setConfigPlatForm(3);
    q.setPSGp(0.5);
    QCOMPARE(q.getQpf(), 2.0);
}

// The three fields are treatment, class and sub-class. A first field of 1 adds the prefix mtlh/,
// and in these rows the sub-class shows only with class 0.
void TestQpf::materialNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("C1/B1") << "0\t0\t4"
                           << "C1/B1";
    QTest::newRow("C2 alone") << "0\t1\t-1"
                              << "C2";
    QTest::newRow("D2, sub-class ignored") << "0\t3\t2"
                                           << "D2";
    QTest::newRow("untreated typed") << "0\t6\t-1"
                                     << "Saisie";
    QTest::newRow("mtlh/C1/A1") << "1\t0\t0"
                                << "mtlh/C1/A1";
    QTest::newRow("mtlh/CV") << "1\t5\t-1"
                             << "mtlh/CV";
    QTest::newRow("mtlh typed") << "1\t6\t-1"
                                << "mtlh/Saisie";
    // Class 9 has no name, so the prefix stands alone and the sub-class is not appended.
    QTest::newRow("treated, class unknown") << "1\t9\t0"
                                            << "mtlh/";
    QTest::newRow("fields missing: read as 0") << ""
                                               << "C1/A1";
    QTest::newRow("fields not numbers: read as 0") << "x\ty\tz"
                                                   << "C1/A1";
}

// Both materials get the same code, since one naming rule must serve SGn and SGp.
void TestQpf::materialNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    Qpf q;
    q.setMatSGn(code);
    q.setMatSGp(code);
    QCOMPARE(q.getMatSGnTxt(), name);
    QCOMPARE(q.getMatSGpTxt(), name);
}

// No widget is used, so the guiless main is enough. The .moc include must follow the class because
// Q_OBJECT sits in a .cpp file.
QTEST_GUILESS_MAIN(TestQpf)
#include "tst_qpf.moc"
