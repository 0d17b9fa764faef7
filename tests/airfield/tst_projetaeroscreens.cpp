// The project's result curves from a real grid calculation: the damage graph's order and visibility for one and two
// calculated planes, the line graph's keys and shown curves, and each call replacing the graph object.
#include "airfieldfixture.h"
#include "avion2.h"
#include "aviondb.h"
#include "calculgrille.h"
#include "canvasdata.h"
#include "cataloguefixture.h"
#include "closeenough.h"
#include "materialdb.h"
#include "projetaero.h"
#include "structure.h"

#include <QPointer>
#include <QtTest>

#include <memory>

namespace {
using fixture::catalogue;

// A coarse, cheap new project on the airfield default structure as it is created: the given aircraft count, no nose
// gear. With one plane, the user has taken the criterion off the asphalt base and only the platform's remains.
std::unique_ptr<ProjetAero> project(MaterialDB *materials, int aircraft, bool twoPlanes)
{
    auto p = std::make_unique<ProjetAero>(nullptr, catalogue(), materials, fixture::kernel());
    p->initStructureList();
    p->initAvionList();
    for (int i = 1; i < aircraft; ++i)
        p->addLastAvion(i);
    p->setIsNoseCalculated(false);
    p->setXMeshSize(0.5);
    p->setYMeshSize(0.5);
    p->setUsedWheelMaxDistance(1.0);
    if (!twoPlanes)
        p->getStructure(0)->getLayer(1)->getAVStdRoad()->setCritere(0);
    for (int i = 0; i < p->getNbAvions(); ++i)
        p->getAvion(i)->getTrafic()->setNbMvtT(10000);
    return p;
}

// The catalogue indices of an aircraft named by make, model and type.
bool findAircraft(const QString &marque, const QString &modele, const QString &type, int &i, int &j, int &k)
{
    AvionDB *db = catalogue();
    for (i = 0; i < db->getNbMarques(); ++i) {
        for (j = 0; db->getStrMarque(i) == marque && j < db->getNbModeles(i); ++j) {
            for (k = 0; db->getStrModele(i, j) == modele && k < db->getNbTypes(i, j); ++k) {
                if (db->getStrType(i, j, k) == type)
                    return true;
            }
        }
    }
    return false;
}

void computeDamages(ProjetAero &p)
{
    p.createCalculsGrille();
    CalculGrille *g = p.getCalculGrille();
    g->calculateRserElem6();
    for (int i = 0; i < p.getNbAvions(); ++i)
        g->updateDommageAvionRser(i);
    g->calculateDomCumElem();
}
} // namespace

class TestProjetAeroScreens : public QObject
{
    Q_OBJECT

private slots:
    void damageGraph_data()
    {
        QTest::addColumn<int>("aircraft");
        QTest::addColumn<bool>("twoPlanes");
        QTest::newRow("one plane, two aircraft") << 2 << false;
        QTest::newRow("two planes, one aircraft") << 1 << true;
    }

    void damageGraph()
    {
        QFETCH(int, aircraft);
        QFETCH(bool, twoPlanes);
        MaterialDB materials;
        auto p = project(&materials, aircraft, twoPlanes);
        computeDamages(*p);
        const int planes = p->getCalculGrille()->getCalculatedPlans().size();
        QCOMPARE(planes, twoPlanes ? 2 : 1);
        QPointer<CanvasData> before = p->get2DDataDamage();
        p->initDamageResultElem();
        QVERIFY(before.isNull());
        CanvasData *graph = p->get2DDataDamage();
        const int perPlane = 2 + 2 * aircraft;
        QCOMPARE(graph->getNbFct(), planes * perPlane);
        QCOMPARE(graph->getNbFctAffich(), 0);
        for (int plane = 0; plane < planes; ++plane) {
            QCOMPARE(graph->getNomFct(plane * perPlane), QStringLiteral("dommages cumulés avec balayage"));
            QCOMPARE(graph->getNomFct(plane * perPlane + 1), QStringLiteral("dommages cumulés sans balayage"));
            for (int i = 0; i < aircraft; ++i) {
                // The graphs name an aircraft as the exports do, make, model and type included.
                QVERIFY(p->libelleAvion(i).startsWith(QString::number(i) + "- "));
                QVERIFY(p->libelleAvion(i).size() > 5);
                QCOMPARE(graph->getNomFct(plane * perPlane + 2 + 2 * i),
                         p->libelleAvion(i) + " dommages avec balayage");
                QCOMPARE(graph->getNomFct(plane * perPlane + 3 + 2 * i),
                         p->libelleAvion(i) + " dommages sans balayage");
            }
        }
        // The cumulated curve with wander peaks at the grid calculation's own maximum.
        double peak = 0.0;
        for (int j = 0; j < graph->getNbP(0); ++j)
            peak = std::max(peak, graph->getX(0, j));
        QCOMPARE_NEAR_REL(peak, p->getCalculGrille()->getDommCumMax(true, 0), 1e-9, "same damages, drawn");
    }

    // A new project's default structure computes a real damage: its layers hold their materials' admissible values,
    // and its asphalt base is checked at its lower face, where the tensile strain is largest.
    void newProjectDamage()
    {
        MaterialDB materials;
        auto p = project(&materials, 3, true);
        const QList<QStringList> fleet = {
            {"Airbus", "A320", "200"}, {"Boeing", "B737", "800"}, {"Boeing", "B777", "300ER"}};
        for (int a = 0; a < fleet.size(); ++a) {
            int i = 0, j = 0, k = 0;
            QVERIFY2(findAircraft(fleet[a][0], fleet[a][1], fleet[a][2], i, j, k), qPrintable(fleet[a].join(' ')));
            p->changerAvion(a, i, j, k);
            p->getAvion(a)->getTrafic()->setNbMvtT(10000);
        }
        const Structure *s = p->getStructure(0);
        const AVStdRoad *base = s->getLayer(1)->getAVStdRoad();
        QCOMPARE(base->getCritere(), 1);
        QCOMPARE(s->getLayer(1)->getCalcPlan(), 1);
        QCOMPARE(s->getLayer(4)->getCalcPlan(), 0);
        QVERIFY(base->getDblEpsi6() > 0.0 && base->getDblMUnB() > 0.0 && base->getDblKr() > 0.0);
        QCOMPARE_NEAR(base->getDblR(), 0.05, 1e-12, "a new structure's risk");
        QVERIFY(p->missingAdmissibleValues().isEmpty());
        computeDamages(*p);
        CalculGrille *g = p->getCalculGrille();
        for (int plane = 0; plane < g->getCalculatedPlans().size(); ++plane)
            QVERIFY2(g->getDommCumMax(true, plane) > 0.0, qPrintable(QString::number(plane)));
    }

    // A layer whose criterion lacks a value stops the calculation with a sentence that names it.
    void missingValuesNameTheLayer()
    {
        MaterialDB materials;
        auto p = project(&materials, 1, true);
        p->getStructure(0)->getLayer(1)->getAVStdRoad()->setDblEpsi6(0.0);
        const QString message = p->missingAdmissibleValues();
        QVERIFY2(message.startsWith(QStringLiteral("Couche 2 (eb-gb3)")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("eps6")), qPrintable(message));
        p->getStructure(0)->getLayer(1)->getAVStdRoad()->setCritere(0);
        QVERIFY(p->missingAdmissibleValues().isEmpty());
        // A tensile-stress criterion has no aircraft damage law: it would count 0 without a word.
        p->getStructure(0)->getLayer(2)->getAVStdRoad()->setCritere(2);
        const QString stress = p->missingAdmissibleValues();
        QVERIFY2(stress.startsWith(QStringLiteral("Couche 3 (")) && stress.contains(QStringLiteral("σT")),
                 qPrintable(stress));
        p->getStructure(0)->getLayer(2)->getAVStdRoad()->setCritere(0);
        QVERIFY(p->missingAdmissibleValues().isEmpty());
    }

    void lineGraph()
    {
        MaterialDB materials;
        auto p = project(&materials, 3, false);
        p->createCalculsGrille();
        // sigma_zz along x, 0.1 m deep, under aircraft 0 and 2.
        p->resultDetailLine2DData2({0, 2}, 0, 0.0, 0.1, 0, 0, 3, -1.0, 1.0, 11);
        CanvasData *graph = p->get2DDataLine();
        QCOMPARE(graph->getNbFct(), 2);
        QCOMPARE(graph->getNbFctAffich(), 2);
        QCOMPARE(graph->getNomFct(0), QStringLiteral("0/0/0/0.1/0"));
        QCOMPARE(graph->getNomFct(1), QStringLiteral("2/0/0/0.1/0"));
        QCOMPARE(graph->getNbP(0), 11);
        QCOMPARE_NEAR(graph->getX(0, 0), -1.0, 1e-12, "the abscissa is x, from the lower bound");
        QCOMPARE_NEAR(graph->getX(0, 10), 1.0, 1e-12, "to the upper bound");
        // An empty aircraft list leaves an empty graph, and the former graph object is gone.
        QPointer<CanvasData> before = graph;
        p->resultDetailLine2DData2({}, 0, 0.0, 0.1, 0, 1, 4, -1.0, 1.0, 5);
        QVERIFY(before.isNull());
        QCOMPARE(p->get2DDataLine()->getNbFct(), 0);
        // Without a grid calculation the graphs are only emptied.
        p->deleteCalculsGrille();
        p->resultDetailLine2DData({0}, 0, 0.0, 0.1, 0, 1, 4);
        QCOMPARE(p->get2DDataLine()->getNbFct(), 0);
        p->initDamageResultElem();
        QCOMPARE(p->get2DDataDamage()->getNbFct(), 0);
    }

    void pointRunLeavesTheStructure()
    {
        MaterialDB materials;
        auto p = project(&materials, 1, false);
        Structure *s = p->getStructure(0);
        const double before = s->getLayer(0)->getEpaisseur();
        p->calculerPointFast(s, p->getAvion(0)->getCharge(0), 0.3);
        p->calculerPointFast(nullptr, p->getAvion(0)->getCharge(0), 0.3);
        QCOMPARE_NEAR(s->getLayer(0)->getEpaisseur(), before, 0.0, "nothing stored");
    }
};

QTEST_GUILESS_MAIN(TestProjetAeroScreens)
#include "tst_projetaeroscreens.moc"
