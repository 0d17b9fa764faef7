// The grid calculation through the real kernel: calculated planes and criteria, mesh extents, the cumulative damage
// of a mix against the sum of its aircraft, the remaining life over the project's period, the reference single
// wheel found back from a known wheel, depths and profiles, the 18-layer limit of the granular pre-step and the
// granular base it rebuilds, which must rest on the platform.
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
    void searchesFindTheTrafficsWheel_data();
    void searchesFindTheTrafficsWheel();
    void searchesThenCount();
    void mostDamagingInversionsAgree();
    void firstPlaneNotBituminous();
    void damageVersusMassTable();
    void depthsAndProfiles();
    void granularGrowthStopsAtEighteenLayers();
    void granularBaseRestsOnThePlatform_data();
    void granularBaseRestsOnThePlatform();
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

void TestCalculGrille::searchesFindTheTrafficsWheel_data()
{
    // A traffic of one 0.2 m wheel of M tonnes and N movements, practically without wander, counted by peaks: its
    // damage is that of the 10000 passes of a reference wheel of M (N / 10000)^(1/5) tonnes (linear elasticity, law
    // exponent 5), the mass every search must find.
    QTest::addColumn<QString>("search");
    QTest::addColumn<double>("tonnes");
    QTest::addColumn<int>("movements");
    QTest::addColumn<double>("expected"); // t; -1 for M (N / 10000)^(1/5)
    QTest::newRow("10 to 25 t, between") << "layer 1" << 20.0 << 3000 << -1.0;
    QTest::newRow("10 to 25 t, lighter than 10 t") << "layer 1" << 8.0 << 10000 << 0.0;
    QTest::newRow("10 to 25 t, heavier than 25 t") << "layer 1" << 30.0 << 10000 << 100.0;
    QTest::newRow("upward by 10 t") << "layer 2" << 40.0 << 6000 << -1.0;
    QTest::newRow("upward, under 10 t") << "layer 2" << 8.0 << 10000 << -1.0;
    QTest::newRow("no layer") << "layer 0" << 20.0 << 3000 << 0.0;
    QTest::newRow("fine tolerance") << "fine" << 20.0 << 3000 << -1.0;
    QTest::newRow("fixed point") << "fixed point" << 20.0 << 3000 << -1.0;
}

void TestCalculGrille::searchesFindTheTrafficsWheel()
{
    QFETCH(QString, search);
    QFETCH(double, tonnes);
    QFETCH(int, movements);
    QFETCH(double, expected);
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, tonnes * PRESSURE_PER_TONNE}}, movements, 0.001);
    a->getTrafic()->setVitesse(search.startsWith(QLatin1String("layer")) ? 30.0 : 100.0);
    auto g = grid(&owner, s, {a}, 0.05, 1, true, 1, 99.0);
    if (search == QLatin1String("layer 1"))
        g->calculateRserElem(1);
    else if (search == QLatin1String("layer 2"))
        g->calculateRserElem(2);
    else if (search == QLatin1String("layer 0"))
        g->calculateRserElem(0);
    else if (search == QLatin1String("fine"))
        g->calculateDommages3();
    else
        g->calculateRserElem4();
    if (expected >= 0.0) {
        QCOMPARE(g->getRseR(), expected);
        return;
    }
    expected = tonnes * std::pow(movements / 10000.0, 0.2);
    QCOMPARE_NEAR_REL(g->getRseR(), expected, 2e-3, "the searches' damage tolerance, and two meshes");
}

void TestCalculGrille::searchesThenCount()
{
    // Searching then counting gives the damages of a grid told that reference wheel, whether found at 10 to 25 t
    // or upward.
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, -0.6, 0.2, 1.2}, {0, 0.6, 0.2, 1.2}}, 3000, 0.5);
    a->getTrafic()->setVitesse(30.0);
    for (int layer : {1, 2}) {
        auto searched = grid(&owner, s, {a}, 0.1, 1, true, 1, 99.0);
        searched->calculateDommages2(layer);
        const double rser = searched->getRseR();
        QVERIFY(rser > 0.0);
        auto told = grid(&owner, s, {a}, 0.1, 1, false, 1, rser);
        told->calculateDommages3();
        QCOMPARE(told->getRseR(), rser);
        for (int p = 0; p < 2; ++p) {
            const QList<double> ab = searched->getDommCumAB(p);
            QCOMPARE(ab.size(), told->getDommCumAB(p).size());
            QVERIFY(searched->getDommCumMax(true, p) > 0.0);
            for (int iy = 0; iy < ab.size(); ++iy) {
                const double expected = told->getDommCumAB(p).at(iy);
                QCOMPARE_NEAR(ab.at(iy), expected, 1e-12 * (1.0 + expected), "the same counts at the same RseR");
            }
        }
    }
}

void TestCalculGrille::mostDamagingInversionsAgree()
{
    // The inversion on the long line and the one of the screens find the same wheel back.
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 8.0 * PRESSURE_PER_TONNE}}, 10000, 0.001);
    auto g = grid(&owner, s, {a}, 0.05, 1, true, 0, 99.0);
    g->calculateRserElem5();
    QCOMPARE_NEAR_REL(g->getRseR(), 8.0, 1e-3, "one kernel, runs at one and at many distances");
    auto off = grid(&owner, s, {a}, 0.05, 1, false, 0, 12.5);
    off->calculateRserElem5();
    QCOMPARE(off->getRseR(), 12.5);
}

void TestCalculGrille::firstPlaneNotBituminous()
{
    // A granular base on the platform: the first calculated plane carries the vertical strain, the reference wheel
    // no tensile strain. No division by that zero damage may show as an infinite or undefined mass.
    QObject owner;
    Structure *s = fixture::structure(&owner, {{0.30, 200.0, 0, 0, "gntSo"}, {0.0, 50.0, 3, 0, "pf"}});
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 1.0}}, 10000, 0.3);
    for (int algo : {0, 1}) {
        auto g = grid(&owner, s, {a}, 0.05, 1, true, algo, 99.0);
        QCOMPARE(g->getCriterePlan(0), 1);
        g->calculateRserElem6();
        QCOMPARE(g->getRseR(), 0.0);
        g->calculateRserElem5();
        QVERIFY(std::isfinite(g->getRseR()) && g->getRseR() >= 0.0);
    }
}

void TestCalculGrille::damageVersusMassTable()
{
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 1.0}}, 10000, 0.3);
    auto g = grid(&owner, s, {a}, 0.1, 1, true, 1, 15.0);
    StdoutCapture capture;
    g->calculateRserElem3();
    const QStringList lines = QString::fromUtf8(capture.finish()).split(QLatin1Char('\n'));
    QCOMPARE(g->getRseR(), 0.0);
    QMap<int, double> table;
    int rows = 0;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(';'));
        bool massOk = false;
        bool damageOk = false;
        const int mass = fields.value(0).toInt(&massOk);
        const double damage = fields.value(1).toDouble(&damageOk);
        if (fields.size() != 2 || !massOk || !damageOk)
            continue;
        ++rows;
        table.insert(mass, damage);
    }
    QCOMPARE(rows, 500);
    QCOMPARE(table.size(), 50);
    QCOMPARE(table.value(0), 0.0);
    // Above 25 t kc no longer changes, and the damage grows as the mass to the fifth (linear elasticity).
    QCOMPARE_NEAR_REL(table.value(40) / table.value(30), std::pow(40.0 / 30.0, 5.0), 1e-6, "same kc, linear");
    auto off = grid(&owner, s, {a}, 0.1, 1, false, 1, 15.0);
    off->calculateRserElem3();
    QCOMPARE(off->getRseR(), 15.0);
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

namespace {
struct LayerState
{
    double h, e;
    QString materiau, type;
    bool operator==(const LayerState &o) const
    {
        return h == o.h && e == o.e && materiau == o.materiau && type == o.type;
    }
};

QList<LayerState> layerStates(const Structure *s)
{
    QList<LayerState> states;
    for (int i = 0; i < s->getLayerNb(); ++i) {
        const Layer *l = s->getLayer(i);
        states.append({l->getEpaisseur(), l->getModule(), l->getMateriau(), l->getMatType()});
    }
    return states;
}
} // namespace

// The granular base is grown from the platform upward: with a layer of any other kind between the optimised granular
// layer and the platform the optimisation refuses, says why and changes nothing; over granular layers only it runs,
// and rebuilds the base alone (the granular layer above the cement-treated base keeps its thickness).
void TestCalculGrille::granularBaseRestsOnThePlatform_data()
{
    QTest::addColumn<QString>("under"); // type of the layer between the base and the platform; "-" for none
    QTest::addColumn<bool>("runs");
    QTest::newRow("none") << "-" << true;
    QTest::newRow("granular") << "gntSo" << true;
    QTest::newRow("bituminous") << "bitum" << false;
    QTest::newRow("cement-treated") << "trait" << false;
    QTest::newRow("concrete") << "beton" << false;
    QTest::newRow("treated soil") << "soTrait" << false;
    QTest::newRow("free layer") << "" << false;
}

void TestCalculGrille::granularBaseRestsOnThePlatform()
{
    QFETCH(QString, under);
    QFETCH(bool, runs);
    QObject owner;
    const QByteArray type = under.toLatin1();
    QList<fixture::LayerSpec> layers{{0.06, 5000, 1, 1, "bitum"},
                                     {0.12, 300, 0, 0, "gntSo"},
                                     {0.15, 20000, 0, 0, "trait"},
                                     {0.05, 600, 0, 0, "gntSo"},
                                     {0.25, 240, 0, 0, "gntSo"}};
    if (under != QLatin1String("-"))
        layers.append({0.06, 11000, 0, 0, type.constData()});
    layers.append({0.0, 50, 3, 0, "pf"});
    Structure *s = fixture::structure(&owner, layers);
    s->getLayer(1)->setMateriau(QStringLiteral("gnt haute"));
    if (under != QLatin1String("-"))
        s->getLayer(5)->setMateriau(under.isEmpty() ? QString() : QStringLiteral("sous la base"));
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 1.0}}, 100, 0.5);
    CalculGrille g(nullptr, s, {a}, fixture::kernel(), 0.25, 0.25, 0, 0, 0.01, 0.5, true, false, 1, 10.0, 1, 1);
    const QList<LayerState> before = layerStates(g.getStructure());
    QSignalSpy refused(&g, &CalculGrille::optimisationRefusee);
    QSignalSpy finished(&g, &CalculGrille::optimisationFinie);
    QSignalSpy thickness(&g, &CalculGrille::sendLayerThickness);
    QSignalSpy added(&g, &CalculGrille::sendLayerAdd);
    QSignalSpy deleted(&g, &CalculGrille::sendLayerDlt);
    g.setCoucheOpt(3);
    g.setPlanCritere(0);
    g.setMinEpaisseur(0.10);
    g.setMaxEpaisseur(0.40);
    g.setValeurCible(1000.0); // met by the first sub-layer: the growth stops there
    g.optimiserUneCUnC();
    const QList<LayerState> after = layerStates(g.getStructure());
    if (!runs) {
        QCOMPARE(refused.size(), 1);
        QCOMPARE(finished.size(), 0);
        const QString reason = refused.at(0).at(0).toString();
        QVERIFY2(reason.contains(QStringLiteral("ne repose pas sur la plate-forme")), qPrintable(reason));
        QVERIFY2(reason.contains(under.isEmpty() ? QStringLiteral("« Autre »") : QStringLiteral("« sous la base »")),
                 qPrintable(reason));
        QVERIFY(thickness.isEmpty() && added.isEmpty() && deleted.isEmpty());
        QVERIFY(after == before);
        QCOMPARE(CalculGrille::granularBaseTop(g.getStructure(), 3), -1);
        return;
    }
    QCOMPARE(refused.size(), 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE_NEAR(finished.at(0).at(0).toDouble(), 0.10, 1e-12, "one sub-layer at the lower bound");
    // Above the base nothing moved; the base is one layer at the thickness found, on the platform.
    QCOMPARE(after.size(), 5);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(after.at(i) == before.at(i), qPrintable(QStringLiteral("layer %1").arg(i)));
    QCOMPARE_NEAR(after.at(3).h, 0.10, 1e-12, "the base");
    QCOMPARE(after.at(3).type, QStringLiteral("gntSo"));
    QVERIFY(after.last() == before.last());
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
