/*
 * Checks that a new project hands out its road and traffic objects zeroed and parented to itself,
 * keeps returning the same two, and destroys them with itself.
 */
#include "avroadproject.h"
#include "avstdroad.h"
#include "traficroutier.h"

#include <QPointer>
#include <QtTest>

class TestAVRoadProject : public QObject
{
    Q_OBJECT
private slots:
    void newProject();
    void ownership();
};

void TestAVRoadProject::newProject()
{
    AVRoadProject p;
    AVStdRoad *av = p.getAVStdRoad();
    TraficRoutier *t = p.getTraficRoutier();
    QVERIFY(av && t);
    QCOMPARE(av->getCritere(), 0);
    QCOMPARE(t->getMJA(), 0.0);
    QCOMPARE(t->getAccGeom(), 0.0);
    QCOMPARE(t->getAccArit(), 0.0);
    QCOMPARE(t->getService(), 0.0);
    QCOMPARE(t->getPl(), 0.0);
    QCOMPARE(av->parent(), &p);
    QCOMPARE(t->parent(), &p);
}

void TestAVRoadProject::ownership()
{
    // QPointer turns null when its object is destroyed, so both can still be tested after the
    // project's scope ends; raw pointers would dangle.
    QPointer<AVStdRoad> av;
    QPointer<TraficRoutier> t;
    {
        AVRoadProject p;
        av = p.getAVStdRoad();
        t = p.getTraficRoutier();
        t->setMJA(100);
        p.getTraficRoutier()->calcNArit();
        // Compared after an input and a calculation, so a getter that built a new object on a
        // later call would fail here.
        QCOMPARE(p.getAVStdRoad(), av.data());
        QCOMPARE(p.getTraficRoutier(), t.data());
    }
    QVERIFY(!av);
    QVERIFY(!t);
}

QTEST_GUILESS_MAIN(TestAVRoadProject)
#include "tst_avroadproject.moc"
