#include "closeenough.h"
#include "damageview.h"

#include <QSignalSpy>
#include <QtTest>

class TstDamageView : public QObject
{
    Q_OBJECT

private slots:
    void niceStep_data();
    void niceStep();
    void tickText_data();
    void tickText();
    void fitWidensFlatRanges_data();
    void fitWidensFlatRanges();
    void zoomAndPan();
};

void TstDamageView::niceStep_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("step");
    QTest::newRow("temperatures -20..50") << 70.0 << 5.0;
    QTest::newRow("exactly 20 units") << 20.0 << 1.0;
    QTest::newRow("just above 20") << 21.0 << 2.0;
    QTest::newRow("damage 3.2e-5") << 3.2e-5 << 2e-6;
    QTest::newRow("damage 1e-9") << 1e-9 << 5e-11;
    QTest::newRow("large") << 9.0e6 << 5e5;
    QTest::newRow("zero span") << 0.0 << 1.0;
    QTest::newRow("not a number") << qQNaN() << 1.0;
}

void TstDamageView::niceStep()
{
    QFETCH(double, span);
    QFETCH(double, step);
    const double s = DamageView::niceStep(span);
    QCOMPARE_NEAR(s, step, step * 1e-9, "1, 2 or 5 times a power of ten, at most 20 steps");
    if (span > 0)
        QVERIFY(span / s <= DamageView::NB_GRAD_MAX * (1 + 1e-9));
}

void TstDamageView::tickText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole degrees") << 25.0 << 5.0 << "25";
    QTest::newRow("negative") << -10.0 << 2.0 << "-10";
    QTest::newRow("tenths") << 0.3 << 0.1 << "0.3";
    QTest::newRow("two tenths step") << 0.4 << 0.2 << "0.4";
    QTest::newRow("rounding residue at zero") << 1.3e-17 << 0.1 << "0.0";
    QTest::newRow("small damage in exponent form") << 3.4e-6 << 2e-7 << "3.4e-06";
    QTest::newRow("small zero tick") << 0.0 << 2e-7 << "0";
    QTest::newRow("four decimals stay fixed") << 0.0015 << 5e-4 << "0.0015";
    QTest::newRow("large values in exponent form") << 2.5e6 << 5e5 << "2.5e+06";
}

void TstDamageView::tickText()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, text);
    QCOMPARE(DamageView::tickText(value, step), text);
}

void TstDamageView::fitWidensFlatRanges_data()
{
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("yo");
    QTest::addColumn<double>("dy");
    QTest::newRow("ordinary") << 0.0 << 4e-5 << 0.0 << 4e-5;
    QTest::newRow("all damages zero") << 0.0 << 0.0 << -0.5 << 1.0;
    QTest::newRow("flat at a value") << 2e-5 << 2e-5 << 1e-5 << 2e-5;
    QTest::newRow("infinite") << 0.0 << qInf() << -0.5 << 1.0;
}

void TstDamageView::fitWidensFlatRanges()
{
    QFETCH(double, y0);
    QFETCH(double, y1);
    QFETCH(double, yo);
    QFETCH(double, dy);
    DamageView v;
    v.fit(-20, 50, y0, y1);
    QCOMPARE_NEAR(v.xo(), -20.0, 1e-12, "the fitted temperature range");
    QCOMPARE_NEAR(v.dx(), 70.0, 1e-12, "the fitted temperature range");
    QCOMPARE_NEAR(v.yo(), yo, 1e-15, "a flat range is centred on its value");
    QCOMPARE_NEAR(v.dy(), dy, 1e-15, "a flat range still has a span");
}

void TstDamageView::zoomAndPan()
{
    DamageView v;
    v.fit(-20, 50, 0, 1e-4);
    QSignalSpy changed(&v, &DamageView::viewChanged);
    // Zooming in by half about 10 degC keeps 10 degC where it was on screen.
    QVERIFY(v.zoom(0.5, 10, 5e-5, true, false));
    QCOMPARE_NEAR(v.xo(), -5.0, 1e-12, "10 - (10 - -20) / 2");
    QCOMPARE_NEAR(v.dx(), 35.0, 1e-12, "70 / 2");
    QCOMPARE_NEAR(v.dy(), 1e-4, 1e-18, "the vertical axis was not asked");
    v.pan(5, -1e-5);
    QCOMPARE_NEAR(v.xo(), 0.0, 1e-12, "moved by 5 degC");
    QCOMPARE_NEAR(v.yo(), -1e-5, 1e-18, "moved down by 1e-5");
    QCOMPARE(changed.count(), 2);
    // Refused zooms leave the view as it was.
    QVERIFY(!v.zoom(1e-7, 0, 0, false, true));
    QVERIFY(!v.zoom(0, 0, 0, true, true));
    QVERIFY(!v.zoom(qQNaN(), 0, 0, true, true));
    QCOMPARE_NEAR(v.dy(), 1e-4, 1e-18, "unchanged");
    QCOMPARE(changed.count(), 2);
}

QTEST_GUILESS_MAIN(TstDamageView)
#include "tst_damageview.moc"
