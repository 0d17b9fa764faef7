// The standard temperature model and the table operations it shares with the special model.
#include "closeenough.h"
#include "mirtdolvemodel.h"

#include <QtTest>

class TestMirtDolveModel : public QObject
{
    Q_OBJECT

private slots:
    void standardTables();
    void rowOperations();
};

// 250 hourly rows of (3 - 50 h/24) / (10 h/24 + 3) at the surface and 14 degC at the base; A 0.7, B 10; an empty
// initial table reads 0 everywhere.
void TestMirtDolveModel::standardTables()
{
    MirtDolveModel m;
    QCOMPARE(m.getNodeNB(), 240);
    QCOMPARE(m.getDeltaT(), 1.0);
    QCOMPARE(m.getStepTime(), 1.0);
    QCOMPARE(m.getLevelNB(), 4);
    QCOMPARE(m.getStepNB(), 6);
    QCOMPARE(m.getA(), 0.7);
    QCOMPARE(m.getB(), 10.0);
    QCOMPARE(m.getPointsSurfaceNb(), 250);
    QCOMPARE(m.getPointsBaseNb(), 250);
    QCOMPARE(m.getPointsInitNb(), 0);
    QCOMPARE_NEAR(m.getTabTempSurface(0, 1), 1.0, 1e-15, "3 / 3");
    const double h = 249.0;
    QCOMPARE_NEAR(m.getTabTempSurface(249, 1), (3.0 - 50.0 * h / 24.0) / (10.0 * h / 24.0 + 3.0), 1e-12,
                  "the standard cooling at 249 h");
    QCOMPARE(m.getTabTempSurface(249, 0), 249.0);
    QCOMPARE(m.getTabTempBase(100, 1), 14.0);
    QCOMPARE(m.getXMinSurface(), 0.0);
    QCOMPARE(m.getXMaxSurface(), 249.0);
    QCOMPARE(m.getYMaxSurface(), 1.0);
    QVERIFY(m.getYMinSurface() > -5.0 && m.getYMinSurface() < -4.0);
    QCOMPARE(m.getYMinBase(), 14.0);
    QCOMPARE(m.getXMaxInit(), 0.0);
    QCOMPARE(m.getTabTempInit(0, 0), 0.0);
    QCOMPARE(m.getTabTempSurface(250, 1), 0.0);
    m.setNodeNB(100);
    QCOMPARE(m.getNodeNB(), 100);
    m.clearAll();
    QCOMPARE(m.getPointsSurfaceNb() + m.getPointsBaseNb() + m.getPointsInitNb(), 0);
}

// Insertion at an index (appended beyond the end), removal only inside the table, overwrite in place.
void TestMirtDolveModel::rowOperations()
{
    ModelTemp m;
    m.insertPointInit(0, 1.0, 10.0);
    m.insertPointInit(5, 3.0, 30.0);
    m.insertPointInit(1, 2.0, 20.0);
    QCOMPARE(m.getPointsInitNb(), 3);
    QCOMPARE(m.getTabTempInit(1, 0), 2.0);
    QCOMPARE(m.getTabTempInit(2, 1), 30.0);
    m.removePointInit(7);
    m.removePointInit(-1);
    QCOMPARE(m.getPointsInitNb(), 3);
    m.removePointInit(0);
    QCOMPARE(m.getTabTempInit(0, 0), 2.0);
    m.setPointInit(0, 2.5, 25.0);
    QCOMPARE(m.getTabTempInit(0, 1), 25.0);
    QCOMPARE(m.getXMinInit(), 2.5);
    QCOMPARE(m.getYMaxInit(), 30.0);
    m.clearInit();
    QCOMPARE(m.getPointsInitNb(), 0);
}

QTEST_GUILESS_MAIN(TestMirtDolveModel)
#include "tst_mirtdolvemodel.moc"
