// The grid calculation through the real kernel: calculated planes and criteria, mesh extents, the cumulative damage
// of a mix against the sum of its aircraft, the remaining life over the project's period, the reference single
// wheel found back from a known wheel, depths and profiles, and the 18-layer limit of the granular pre-step.
#include "airfieldfixture.h"
#include "airfieldkernel.h"
#include "calculavion.h"
#include "calculgrille.h"
#include "charge.h"
#include "closeenough.h"
#include "grille.h"
#include "stdoutcapture.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
// Contact pressure of one tonne on a 0.2 m wheel (MPa): g x 1000 kg / (pi r^2), computed here independently.
const double PRESSURE_PER_TONNE = 9.80665 * 1000.0 / (M_PI * 0.2 * 0.2) / 1e6;

std::unique_ptr<CalculGrille> grid(QObject *owner, Structure *s, const QList<Avion2 *> &traffic, double mesh,
                                   int method, bool rserCalculated, int algo, double userRser)
{
    return std::make_unique<CalculGrille>(owner, nullptr, s, traffic, fixture::kernel(), mesh, mesh, method, 0, 0.01,
                                          2.0, true, rserCalculated, algo, userRser, 1);
}
} // namespace

class TestCalculGrille : public QObject
{
    Q_OBJECT

private slots:
    void planesAndCriteria();
    void extents();
    void mixIsTheSumOfItsAircraft();
    void remainingLifeOverThePeriod();
    void referenceWheelFoundBack_data();
    void referenceWheelFoundBack();
    void referenceWheelWithoutSearch();
    void depthsAndProfiles();
    void granularGrowthStopsAtEighteenLayers();
    void ratingWithoutTrafficOrPlanes();
    void ratingIsBoundedAndRestoresTheTraffic();
};

void TestCalculGrille::planesAndCriteria()
{
    QObject owner;
    Structure *s = fixture::structure(
        &owner,
        {{0.06, 5000, 1, 1, "bitum"}, {0.20, 400, 3, 1, "gntSo"}, {0.20, 200, 0, 0, "gntSo"}, {0.0, 50, 3, 0, "pf"}});
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 1.0}}, 1000, 0.75);
    auto g = grid(&owner, s, {a}, 0.25, 0, false, 1, 10.0);
    QCOMPARE(g->getCalculatedPlans(), (QList<int>{1, 3, 6}));
    QCOMPARE(g->getCriterePlan(0), 0);
    QCOMPARE(g->getCriterePlan(1), 1);
    QCOMPARE(g->getCriterePlan(2), 1);
    QCOMPARE(g->getCriterePlan(3), -1);
    QCOMPARE(g->getCriterePlan(-1), -1);
    QCOMPARE(g->getNbPlansTotal(), 7);
    // Before any aircraft damage the cumulation gives rows of zeros of the mesh's lateral size, twice the same.
    g->calculateDomCumElem();
    QCOMPARE(g->getDommCumAB(2).size(), g->getGrille()->getNbY(0));
    QCOMPARE(g->getDommCumMax(true, 2), 0.0);
    QCOMPARE(g->getDommCumMax(true, 9), 0.0); // no such plane: 0, not an undefined value
    g->updateDommageAvionRser(1);             // index at the traffic size: nothing
}

void TestCalculGrille::extents()
{
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    // Wheels at y = +-1.0 m (0.22 m) with 0.8 m of wander: 3.62 m rounds up to 3.65 m; x from -3.72 to 3.72.
    Avion2 *a = fixture::aircraft(&owner, {{-1.10, -1.0, 0.22, 1.0}, {1.10, 1.0, 0.22, 1.0}}, 1, 0.8);
    auto g = grid(&owner, s, {a}, 0.05, 0, false, 1, 10.0);
    QCOMPARE(g->getYMin(), 0.0);
    QCOMPARE_NEAR(g->getYMax(), 3.65, 1e-12, "ceil(3.62 / 0.05) x 0.05");
    QCOMPARE(g->getNbElemY(), 73);
    QCOMPARE_NEAR(g->getXMin(), -3.75, 1e-12, "floor toward minus infinity");
    QCOMPARE_NEAR(g->getXMax(), 3.75, 1e-12, "ceil");
    QCOMPARE(g->getNbElemX(), 150);
    QCOMPARE(g->getGrille()->getNbY(0), 74);
}

void TestCalculGrille::mixIsTheSumOfItsAircraft()
{
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    // Same gear geometry (so the same mesh), different loads and movement counts.
    const QList<fixture::Wheel> gear{{0, -0.6, 0.2, 0.0}, {0, 0.6, 0.2, 0.0}, {1.4, -0.6, 0.2, 0.0}};
    auto make = [&](double p, int movements) {
        QList<fixture::Wheel> wheels = gear;
        for (fixture::Wheel &w : wheels)
            w.p = p;
        return fixture::aircraft(&owner, wheels, movements, 0.6);
    };
    Avion2 *heavy = make(1.3, 2000);
    Avion2 *light = make(0.8, 30000);
    for (int method : {0, 1}) {
        auto mix = grid(&owner, s, {heavy, light}, 0.1, method, false, 1, 12.0);
        auto onlyHeavy = grid(&owner, s, {heavy}, 0.1, method, false, 1, 12.0);
        auto onlyLight = grid(&owner, s, {light}, 0.1, method, false, 1, 12.0);
        for (CalculGrille *g : {mix.get(), onlyHeavy.get(), onlyLight.get()}) {
            g->calculateRserElem6();
            QCOMPARE(g->getRseR(), 12.0);
            for (int i = 0; i < g->getNbAvions(); ++i)
                g->calculateDomAvionElem(i);
            g->calculateDomCumElem();
        }
        QVERIFY(mix->getDommCumMax(true, 0) > 0.0);
        for (int p = 0; p < 2; ++p) {
            const QList<double> ab = mix->getDommCumAB(p);
            const QList<double> sb = mix->getDommCumSB(p);
            for (int iy = 0; iy < ab.size(); ++iy) {
                const double sumAB = onlyHeavy->getDommCumAB(p).at(iy) + onlyLight->getDommCumAB(p).at(iy);
                const double sumSB = onlyHeavy->getDommCumSB(p).at(iy) + onlyLight->getDommCumSB(p).at(iy);
                QCOMPARE_NEAR(ab.at(iy), sumAB, 1e-12 * (1.0 + sumAB), "Miner's sum");
                QCOMPARE_NEAR(sb.at(iy), sumSB, 1e-12 * (1.0 + sumSB), "Miner's sum");
            }
        }
    }
}

void TestCalculGrille::remainingLifeOverThePeriod()
{
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 1.0}}, 5000, 0.5);
    auto g = grid(&owner, s, {a}, 0.1, 0, false, 1, 8.0);
    g->calculateDomCumElem();
    QCOMPARE(g->calculateDdVR(), -1.0); // no damage: no remaining life can be given
    g->calculateDomAvionElem(0);
    g->calculateDomCumElem();
    const double d = std::max(g->getDommCumMax(true, 0), g->getDommCumMax(true, 1));
    QVERIFY(d > 0.0);
    QCOMPARE_NEAR(g->calculateDdVR(), 10.0 / d, 1e-12 * 10.0 / d, "default period of 10 years");
    g->setPeriodeCalcul(20);
    QCOMPARE_NEAR(g->calculateDdVR(), 20.0 / d, 1e-12 * 20.0 / d, "the project's period");
}

void TestCalculGrille::referenceWheelFoundBack_data()
{
    QTest::addColumn<double>("tonnes");
    QTest::addColumn<int>("algo");
    QTest::newRow("8 t, most damaging aircraft") << 8.0 << 0;
    QTest::newRow("8 t, proportions") << 8.0 << 1;
    QTest::newRow("3.5 t, proportions") << 3.5 << 1;
}

void TestCalculGrille::referenceWheelFoundBack()
{
    // A traffic of one 0.2 m wheel of M tonnes at 15 degC and 100 km/h, 10000 movements, practically without wander,
    // counted by peaks: it is its own reference wheel, so the search must find M (linear elasticity).
    QFETCH(double, tonnes);
    QFETCH(int, algo);
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, tonnes * PRESSURE_PER_TONNE}}, 10000, 0.001);
    auto g = grid(&owner, s, {a}, 0.05, 1, true, algo, 99.0);
    g->calculateRserElem6();
    QCOMPARE_NEAR_REL(g->getRseR(), tonnes, 1e-3, "one kernel, runs at one and at many distances");
}

void TestCalculGrille::referenceWheelWithoutSearch()
{
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 1.0}}, 100, 0.5);
    const long long before = AirfieldKernel::runCount();
    auto g = grid(&owner, s, {a}, 0.1, 0, false, 1, std::nan(""));
    g->calculateRserElem6();
    QCOMPARE(g->getRseR(), 0.0); // a user value that is not a number
    auto h = grid(&owner, s, {a}, 0.1, 0, false, 1, 15.86);
    h->calculateRserElem6();
    QCOMPARE(h->getRseR(), 15.86);
    QCOMPARE(AirfieldKernel::runCount() - before, 0LL);
    // Searched on an empty traffic: no reference wheel, no kernel run.
    auto empty = grid(&owner, s, {}, 0.1, 0, true, 1, 15.86);
    empty->calculateRserElem6();
    QCOMPARE(empty->getRseR(), 0.0);
    empty->calculateDomCumElem();
    QCOMPARE(empty->calculateDdVR(), -1.0);
}

void TestCalculGrille::depthsAndProfiles()
{
    QObject owner;
    Structure *s =
        fixture::structure(&owner, {{0.06, 5000, 1, 1, "bitum"}, {0.12, 300, 0, 0, "gntSo"}, {0, 50, 3, 0, "pf"}});
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 1.0}}, 100, 0.5);
    auto g = grid(&owner, s, {a}, 0.1, 0, false, 1, 10.0);
    QCOMPARE_NEAR(g->calculateProfTot(0.05, 0), 0.05, 1e-15, "in the top layer");
    QCOMPARE_NEAR(g->calculateProfTot(0.05, 2), 0.23, 1e-15, "below two layers");
    QCOMPARE_NEAR(g->calculateProfTotP(1, 1), 0.18, 1e-15, "bottom of layer 1");
    const QList<QList<double>> depth = g->calculateVecteur2(0, 2, 0.3, 0.0);
    QCOMPARE(depth.size(), 22);
    QCOMPARE(depth.at(2).size(), 50);
    QCOMPARE_NEAR(depth.at(2).last(), 0.18, 1e-15, "down to the top of the last layer");
    QCOMPARE_NEAR(depth.at(2).at(1), 0.18 / 49, 1e-15, "50 points");
    // The last point lies on the interface and belongs to the layer above.
    const QList<double> above = g->calculatePoint2(0, 0.3, 0.0, 0.18, 1);
    QCOMPARE_NEAR(depth.at(4 + CalculAvion::EZZ).last(), above.at(CalculAvion::EZZ), 1e-12, "layer 1 at 0.18 m");
    for (const QList<double> &column : g->calculateVecteur2(0, 3, 0.0, 0.0))
        QVERIFY(column.isEmpty());
    for (const QList<double> &column : g->calculateVecteur3(0, 0, 0.0, 0.1, 0, 0.0, 1.0, 0))
        QVERIFY(column.isEmpty());
    const QList<QList<double>> one = g->calculateVecteur3(0, 1, 0.5, 0.05, 0, 0.2, 1.0, 1);
    QCOMPARE(one.at(1), (QList<double>{0.2})); // one point: at the lower limit, no division by zero
    QCOMPARE(one.at(3), (QList<double>{0.0}));
    const QList<double> placeholder = g->calculatePoint(0, 1, 2, 3, 0);
    QCOMPARE(placeholder.size(), 18);
    QCOMPARE(placeholder.first(), 6.0);
    QCOMPARE(placeholder.last(), 108.0);
}

void TestCalculGrille::granularGrowthStopsAtEighteenLayers()
{
    QObject owner;
    QList<fixture::LayerSpec> layers{{0.08, 5000, 1, 1, "bitum"}};
    for (int i = 0; i < 14; ++i)
        layers.append({0.20, 300, 0, 0, "gntSo"});
    layers.append({0.0, 50, 3, 0, "pf"});
    Structure *s = fixture::structure(&owner, layers);
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 1.0}}, 100, 0.5);
    CalculGrille g(nullptr, s, {a}, fixture::kernel(), 0.25, 0.25, 0, 0, 0.01, 0.5, true, false, 1, 10.0, 1, 1);
    int most = s->getLayerNb();
    connect(&g, &CalculGrille::sendLayerAdd, &owner,
            [&](int index, double h, double e, double nu, int bibNum, QString bibName, int matNum, QString mat,
                QString type, double t, double f, int interface, int critere) {
                s->insertLayer(index, h, e, nu, bibNum, bibName, matNum, mat, type, t, f, interface, critere);
                most = std::max(most, s->getLayerNb());
            });
    connect(&g, &CalculGrille::sendLayerDlt, &owner, [&](int index) { s->deleteLayer(index); });
    QSignalSpy steps(&g, &CalculGrille::progressionDOptimisation);
    g.setCoucheOpt(1);
    g.setPlanCritere(0);
    g.setMinEpaisseur(0.0);
    g.setMaxEpaisseur(10.0);
    g.setValeurCible(1e-30); // never met: the base would grow to 40 sub-layers
    const int count = g.preOptimisationGnt();
    QCOMPARE(most, 18);
    QVERIFY(s->getLayerNb() <= 18);
    QVERIFY(count > 0);
    bool refused = false;
    for (const QList<QVariant> &step : steps)
        refused = refused || step.at(0).toString().contains(QStringLiteral("18"));
    QVERIFY(refused);
}

void TestCalculGrille::ratingWithoutTrafficOrPlanes()
{
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    CalculGrille empty(nullptr, s, {}, fixture::kernel(), 0.25, 0.25, 0, 0, 0.01, 1.0, true, true, 1, 10.0, 1, 1);
    QSignalSpy done(&empty, &CalculGrille::calculPCRFini);
    empty.calculatePCR(1);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toDouble(), -1.0); // no rating, shown as an empty field
    QCOMPARE(done.at(0).at(2).toDouble(), -1.0); // no damage, no remaining life

    Structure *none = fixture::structure(&owner, {{0.1, 5000, 0, 0, "bitum"}, {0, 50, 0, 0, "pf"}});
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 1.0}}, 100, 0.5);
    CalculGrille noPlane(nullptr, none, {a}, fixture::kernel(), 0.25, 0.25, 0, 0, 0.01, 1.0, true, true, 1, 10.0, 1, 1);
    QSignalSpy done2(&noPlane, &CalculGrille::calculPCRFini);
    noPlane.calculatePCR(1);
    QCOMPARE(done2.at(0).at(0).toDouble(), -1.0);
}

void TestCalculGrille::ratingIsBoundedAndRestoresTheTraffic()
{
    // Two aircraft without rating tables (ACR 0 for both, so aircraft 0 has the "largest" ACR) where aircraft 1 does
    // most of the damage: the identification removes 1, then 0, and ends. Aircraft 1 carries a damage far above 1,
    // so its downward mass bracket would reach zero: it stops above it.
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *light = fixture::aircraft(&owner, {{0, 0, 0.15, 0.5}}, 10, 0.5);
    Avion2 *heavy = fixture::aircraft(&owner, {{0, 0, 0.2, 1.2}}, 1000000000, 0.5);
    light->setMasse(5000.0);
    heavy->setMasse(20000.0);
    // One main-gear wheel carrying the whole mass at 1.2 MPa: its radius follows the mass.
    heavy->setNbRouesAtt1(1);
    heavy->setCentrageAtt1(1.0);
    heavy->setPRoueAtt1(1.2);
    heavy->updateChargesRouesPressionConst();
    const double radius = heavy->getCharge(0)->getRx();
    QCOMPARE_NEAR(radius, std::sqrt(9.80665 * 20000.0 / (M_PI * 1.2)) / 1000.0, 1e-12, "constant pressure");
    CalculGrille g(nullptr, s, {light, heavy}, fixture::kernel(), 0.25, 0.25, 1, 0, 0.01, 1.0, true, true, 1, 10.0, 1,
                   1);
    QSignalSpy done(&g, &CalculGrille::calculPCRFini);
    StdoutCapture capture;
    g.calculatePCR(2);
    const QString trace = QString::fromUtf8(capture.finish());
    QCOMPARE(done.size(), 1);
    QVERIFY(std::isfinite(done.at(0).at(0).toDouble()));
    QVERIFY(std::isfinite(done.at(0).at(2).toDouble()));
    QVERIFY(trace.contains(QStringLiteral("Dommage masse min")));  // the downward bracket ran
    QVERIFY(!trace.contains(QStringLiteral("NOYAU5 not called"))); // never a mass, hence a radius, of zero
    QCOMPARE(heavy->getMasse(), 20000.0);
    QCOMPARE(heavy->getTrafic()->getNbMvtT(), 1000000000);
    QCOMPARE(light->getMasse(), 5000.0);
    QCOMPARE_NEAR(heavy->getCharge(0)->getRx(), radius, 1e-12, "radius restored with the mass");
}

QTEST_GUILESS_MAIN(TestCalculGrille)
#include "tst_calculgrille.moc"
