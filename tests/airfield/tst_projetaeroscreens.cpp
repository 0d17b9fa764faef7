// The project's result curves from a real grid calculation: the damage graph's order and visibility for one and two
// calculated planes, the line graph's keys and shown curves, and each call replacing the graph object.
#include "aeroscreens.h"
#include "aerostructuremodel.h"
#include "airfieldfixture.h"
#include "avion2.h"
#include "aviondb.h"
#include "calculgrille.h"
#include "canvasdata.h"
#include "cataloguefixture.h"
#include "closeenough.h"
#include "grid2ddata.h"
#include "materialdb.h"
#include "projetaero.h"
#include "structure.h"
#include "trafic.h"

#include <QPointer>
#include <QSignalSpy>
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

// Twice the signed area of a polygon given by its x and y lists, the first `count` points.
double doubleArea(const QList<double> &x, const QList<double> &y, int count)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        sum += x.at(i) * y.at(j) - x.at(j) * y.at(i);
    }
    return sum;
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

    // A new project's default structure computes the damage the page tests expect of it: its layers hold their
    // materials' admissible values, its asphalt base is checked at its lower face, where the tensile strain is
    // largest, and the platform at its top. Ten movements a day over the default ten years, the grid of the page
    // tests; the reference wheel searched, as a new project has it. The damages are the suite's reference for the
    // airfield page tests, which must show the same. On the platform, whose law does not depend on the reference
    // wheel, three copies of one aircraft do three times its damage (Miner's sum); on the asphalt base the reference
    // wheel found for the heavier traffic changes the law's calibration, and the sum does not hold. The new project's
    // aircraft carries the wheel loads of its mass, as it does once chosen again on the traffic page (or read back
    // from a file): both damage alike.
    void newProjectDamage_data()
    {
        QTest::addColumn<QList<QStringList>>("fleet"); // empty: the new project's own aircraft, that many times
        QTest::addColumn<int>("copies");
        QTest::addColumn<QList<double>>("withWander");    // per calculated plane
        QTest::addColumn<QList<double>>("withoutWander"); // per calculated plane
        const QList<double> one{0.29898648558179736, 0.13972093552594159};
        const QList<double> oneWithout{0.61450714177099663, 0.27751041147828615};
        QTest::newRow("the new project's aircraft") << QList<QStringList>() << 1 << one << oneWithout;
        QTest::newRow("the same aircraft chosen on the traffic page")
            << QList<QStringList>{{"Airbus", "A300", "B2"}} << 1 << one << oneWithout;
        QTest::newRow("three copies of it")
            << QList<QStringList>() << 3 << QList<double>{0.49725967504862167, 3 * one.at(1)}
            << QList<double>{1.0220181726190587, 3 * oneWithout.at(1)};
        QTest::newRow("A320-200, B737-800, B777-300ER")
            << QList<QStringList>{{"Airbus", "A320", "200"}, {"Boeing", "B737", "800"}, {"Boeing", "B777", "300ER"}}
            << 3 << QList<double>{0.87237606423419523, 0.69408923822020552}
            << QList<double>{1.1563956722386841, 1.6057669652266193};
    }

    void newProjectDamage()
    {
        QFETCH(QList<QStringList>, fleet);
        QFETCH(int, copies);
        QFETCH(QList<double>, withWander);
        QFETCH(QList<double>, withoutWander);
        MaterialDB materials;
        auto p = project(&materials, copies, true);
        // Each aircraft replaced as the traffic page replaces it, which sets its wheels from its mass.
        for (int a = 0; a < fleet.size(); ++a) {
            int i = 0, j = 0, k = 0;
            QVERIFY2(findAircraft(fleet[a][0], fleet[a][1], fleet[a][2], i, j, k), qPrintable(fleet[a].join(' ')));
            AeroScreens::changeAircraft(p.get(), false, a, i, j, k, p->getPeriodeCalcul());
        }
        for (int a = 0; a < p->getNbAvions(); ++a) {
            Trafic *t = p->getAvion(a)->getTrafic();
            t->setNbMvtU(10);
            t->setMvtUnit(0);
            t->calculerNbMvtT(p->getPeriodeCalcul());
            QCOMPARE(t->getNbMvtT(), 36525); // 10 x 365.25 x the default ten years
        }
        const Structure *s = p->getStructure(0);
        const AVStdRoad *base = s->getLayer(1)->getAVStdRoad();
        QCOMPARE(base->getCritere(), 1);
        QCOMPARE(s->getLayer(1)->getCalcPlan(), 1);
        QCOMPARE(s->getLayer(4)->getCalcPlan(), 0);
        QCOMPARE_NEAR(base->getDblR(), 0.05, 1e-12, "a new structure's risk");
        // The structure as the design window opens it: the base course height and the admissible values it gives.
        AeroStructureModel model;
        model.setProject(p.get());
        model.setRisqueGlobal(0.05);
        model.openFromProject();
        QVERIFY(p->missingAdmissibleValues().isEmpty());
        QVERIFY(p->getIsRserCalculated());
        computeDamages(*p);
        CalculGrille *g = p->getCalculGrille();
        QCOMPARE(g->getCalculatedPlans().size(), withWander.size());
        for (int plane = 0; plane < withWander.size(); ++plane) {
            QCOMPARE_NEAR_REL(g->getDommCumMax(true, plane), withWander.at(plane), 1e-6,
                              "the reference of the page tests, with wander");
            QCOMPARE_NEAR_REL(g->getDommCumMax(false, plane), withoutWander.at(plane), 1e-6,
                              "the reference of the page tests, without wander");
        }
    }

    // The rating of a new ACR/PCR project as its window opens it (its structure, subgrade class D, its aircraft with
    // 300 000 movements in all over ten years, the grid of the page tests), as the window's worker computes it,
    // against the answer found another way: on each calculated plane the mass at which the aircraft's damage with
    // wander reaches 1, by a bisection of the test's own on a grid of the screens, and the aircraft's rating at that
    // mass read in its table (the traffic is heavy enough for the masses to lie within it); the PCR is the smallest
    // over the planes. The value is the reference of the airfield page tests.
    void newRatingProjectPcr()
    {
        MaterialDB materials;
        auto p = project(&materials, 1, true);
        AeroStructureModel model;
        model.setPcrMode(true);
        model.setProject(p.get());
        model.setRisqueGlobal(0.05);
        model.openFromProject();
        Avion2 *a = p->getAvion(0);
        Trafic *t = a->getTrafic();
        t->setMvtUnit(4);
        t->setNbMvtU(300000);
        t->calculerNbMvtT(10);
        const int subgrade = model.indexCategorieSol();

        CalculGrille worker(&materials, p->getStructure(0), {a}, fixture::kernel(), p->getXMeshSize(),
                            p->getYMeshSize(), p->getBalayageMethod(), p->getOptiGrille(), p->getPicThreshold(),
                            p->getUsedWheelMaxDistance(), p->getIsNoseCalculated(), p->getIsRserCalculated(),
                            p->getAlgoRser(), p->getUserRser(), 1, p->getTypeFondGNT());
        QSignalSpy done(&worker, &CalculGrille::calculPCRFini);
        worker.calculatePCR(subgrade);
        QCOMPARE(done.size(), 1);
        const double pcr = done.at(0).at(0).toDouble();

        // The bisection: the reference wheel as the search takes it, from the traffic as it is.
        p->createCalculsGrille();
        CalculGrille *g = p->getCalculGrille();
        g->calculateRserElem6();
        Avion2 *rated = g->getTrafic().at(0); // the grid's own copy of the aircraft
        const double m0 = rated->getMasse();
        const auto damage = [&](double mass, int plane) {
            rated->setMasse(mass);
            rated->updateChargesRouesPressionConst();
            g->calculateDomAvionElem(0);
            g->calculateDomCumElem();
            return g->getDommCumMax(true, plane);
        };
        double expected = -1.0;
        for (int plane = 0; plane < g->getCalculatedPlans().size(); ++plane) {
            double lo = 0.1 * m0, hi = 3.0 * m0;
            QVERIFY2(damage(lo, plane) < 1.0 && damage(hi, plane) > 1.0, "the bracket holds the allowable mass");
            while (hi - lo > 1.0) {
                const double mid = 0.5 * (lo + hi);
                (damage(mid, plane) < 1.0 ? lo : hi) = mid;
            }
            rated->setMasse(0.5 * (lo + hi));
            const double acr = rated->calculateAcr(subgrade);
            expected = expected < 0.0 ? acr : std::min(expected, acr);
        }
        QCOMPARE_NEAR_REL(pcr, expected, 1e-3, "the search stops within 0.1 % of a damage of 1");
        QCOMPARE(subgrade, 3);
        QCOMPARE_NEAR_REL(pcr, 567.73600390641536, 1e-6, "the reference of the airfield page tests");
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
        // A risk the method's quantile does not reach, as a file may carry one, would be calculated as another one
        // (0.5 % as 0.82 %): the risk is named as the value to give.
        auto q = project(&materials, 1, true);
        AVStdRoad *base = q->getStructure(0)->getLayer(1)->getAVStdRoad();
        QVERIFY(q->missingAdmissibleValues().isEmpty());
        for (double risk : {0.005, 0.995}) {
            base->setDblR(risk);
            const QString reach = q->missingAdmissibleValues();
            QVERIFY2(reach.startsWith(QStringLiteral("Couche 2 (eb-gb3)")), qPrintable(reach));
            QVERIFY2(reach.contains(QStringLiteral("Risque")), qPrintable(reach));
        }
        base->setDblR(0.0082);
        QVERIFY(q->missingAdmissibleValues().isEmpty());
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

    // The colour fill of a real plane, drawn as the results page draws it (the whole plane on the plot rectangle):
    // every triangle of the mesh comes back once, with finite points and values, and the polygons tile the
    // rectangle, so that nothing of the plane is left unpainted.
    void gradientCoversThePlane_data()
    {
        QTest::addColumn<QString>("modele");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("plan");
        QTest::addColumn<int>("quantity");
        // The quantity indices of the page: 2 sigma_zz, 6 epsilon_xx, 8 epsilon_zz.
        QTest::newRow("B787-9, sigma_zz, top of layer 1") << "B787"
                                                          << "9" << 0 << 0 << 0 << 2;
        QTest::newRow("B747-400, epsilon_xx, bottom of the asphalt base") << "B747"
                                                                          << "400" << 0 << 1 << 1 << 6;
        QTest::newRow("B787-9, sigma_zz, vertical plane at y = 0") << "B787"
                                                                   << "9" << 1 << 0 << 0 << 2;
        QTest::newRow("B747-400, epsilon_zz, vertical plane at x = 0") << "B747"
                                                                       << "400" << 2 << 0 << 0 << 8;
    }

    void gradientCoversThePlane()
    {
        QFETCH(QString, modele);
        QFETCH(QString, type);
        QFETCH(int, code);
        QFETCH(int, layer);
        QFETCH(int, plan);
        QFETCH(int, quantity);
        MaterialDB materials;
        auto p = project(&materials, 1, true);
        int i = 0, j = 0, k = 0;
        QVERIFY(findAircraft("Boeing", modele, type, i, j, k));
        p->changerAvion(0, i, j, k);
        p->createCalculsGrille();
        const double coord = code == 0 ? p->getCalculGrille()->calculateProfTotP(plan, layer) : 0.0;
        p->initPlanCurves(0, code, coord, quantity, layer, QStringLiteral("q"));
        Grid2DData *g = p->get2DDataPlan();
        const QList<Grid2DData::Element> &plane = g->getPlanCurves();
        QVERIFY(plane.size() > 1);
        const int points = plane.at(0).at(0).size();
        QVERIFY(g->getMaxZGrid() > g->getMinZGrid());
        // The plot rectangles of the page at its three sizes: their edges fall between pixels, and the plane's edges
        // land on them only up to the rounding of the mapping.
        for (const QRectF &r : {QRectF(39.37007874015748, 39.37007874015748, 333.64566929133855, 357.25984251968504),
                                QRectF(20.0, 20.0, 281.0, 255.5), QRectF(17.5, 17.5, 240.25, 207.75)}) {
            const double xo = r.x(), yo = r.y(), w = r.width(), h = r.height();
            g->setCanvasProperties(xo, yo, w, h, code != 0);
            g->setZoneDrawn(g->getMinXGrid(), g->getDXGrid(), g->getMinYGrid(), g->getDYGrid());
            g->setTypeResult(1);
            QCOMPARE(g->getNbElemAffich(), 2 * (plane.size() - 1) * (points - 1));
            double covered = 0.0;
            for (int e = 0; e < g->getNbElemAffich(); ++e) {
                const int n = g->getNbPointElem(e);
                // The zone is the whole plane: every triangle lies in the rectangle, edges included, and none is cut
                // (the plane's edges fall on the rectangle's, whatever the rounding of the mapping).
                QVERIFY2(n == 4, qPrintable(QStringLiteral("element %1 of %2 points").arg(e).arg(n)));
                const Grid2DData::Element &drawn = g->getDrawnElements().at(e);
                for (int pt = 0; pt < n; ++pt) {
                    QVERIFY2(std::isfinite(drawn.at(0).at(pt)) && std::isfinite(drawn.at(1).at(pt)) &&
                                 std::isfinite(drawn.at(2).at(pt)),
                             qPrintable(QStringLiteral("element %1, point %2").arg(e).arg(pt)));
                }
                // The ring's values are values of the plane; the last entry is the gradient code.
                for (int pt = 0; pt + 1 < n; ++pt) {
                    QVERIFY(drawn.at(2).at(pt) >= g->getMinZGrid() && drawn.at(2).at(pt) <= g->getMaxZGrid());
                    QVERIFY(drawn.at(0).at(pt) >= xo - 1e-9 && drawn.at(0).at(pt) <= xo + w + 1e-9);
                    QVERIFY(drawn.at(1).at(pt) >= yo - 1e-9 && drawn.at(1).at(pt) <= yo + h + 1e-9);
                }
                const double c = drawn.at(2).at(n - 1);
                QVERIFY2(c == -1.0 || c == -2.0 || (c > 0.0 && c <= 1.0), qPrintable(QString::number(c)));
                covered += std::fabs(doubleArea(drawn.at(0), drawn.at(1), n - 1)) / 2.0;
            }
            // The triangles of a structured mesh do not overlap: their areas add up to the rectangle's.
            QCOMPARE_NEAR_REL(covered, w * h, 1e-9, "the polygons tile the plot rectangle");
        }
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
