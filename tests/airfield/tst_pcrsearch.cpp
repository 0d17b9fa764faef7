// The pavement classification rating against the answer found another way: the mass at which the traffic's damage
// reaches 1, by a bisection of the test's own on a grid of its own, and the aircraft's rating at that mass, read in its
// table within the table's masses and computed by the rating procedure (calling the kernel library directly) outside
// them. Also the remaining life, and the rating of an aircraft where the procedure cannot run.
#include "acrcalculator.h"
#include "airfieldfixture.h"
#include "avion2.h"
#include "aviondb.h"
#include "calculavion.h"
#include "calculgrille.h"
#include "cataloguefixture.h"
#include "cataloguegears.h"
#include "closeenough.h"
#include "directkernel.h"
#include "pcrsearch.h"
#include "tableacr.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
using fixture::catalogue;

const Avion2 *catalogueAircraft(const QStringList &key)
{
    AvionDB *db = catalogue();
    for (int i = 0; i < db->getNbMarques(); ++i)
        for (int j = 0; j < db->getNbModeles(i); ++j)
            for (int k = 0; k < db->getNbTypes(i, j); ++k)
                if (db->getAcrKey(db->getAvion(i, j, k)) == key)
                    return db->getAvion(i, j, k);
    return nullptr;
}

// Asphalt 0.24 m (tensile strain at its bottom) on a granular base 0.30 m on a 50 MPa platform (vertical strain).
Structure *pavement(QObject *owner)
{
    return fixture::structure(owner,
                              {{0.24, 5000.0, 1, 1, "bitum"}, {0.30, 200.0, 0, 0, "gntSo"}, {0.0, 50.0, 3, 0, "pf"}});
}

// A grid over one aircraft without its nose gear, coarse mesh, the reference wheel fixed (the damage then depends on
// the aircraft alone).
std::unique_ptr<CalculGrille> grid(Structure *s, Avion2 *a)
{
    return std::make_unique<CalculGrille>(nullptr, nullptr, s, QList<Avion2 *>{a}, fixture::kernel(), 0.5, 0.5, 0, 0,
                                          0.01, 1.0, false, false, 1, 15.86, 1);
}

// The traffic's largest damage with wander over the calculated planes, its aircraft at the given mass (kg).
double trafficDamage(CalculGrille &g, double mass)
{
    Avion2 *a = g.getTrafic().at(0);
    a->setMasse(mass);
    a->updateChargesRouesPressionConst();
    g.calculateDomAvionElem(0);
    g.calculateDomCumElem();
    double d = 0.0;
    for (int k = 0; k < g.getCalculatedPlans().size(); ++k)
        d = std::max(d, g.getDommCumMax(true, k));
    return d;
}

// The mass (kg) at which that damage reaches 1, by bisection between masses on either side, to 1 kg.
double massAtUnitDamage(CalculGrille &g, double lo, double hi)
{
    if (!(trafficDamage(g, lo) < 1.0 && trafficDamage(g, hi) > 1.0))
        return -1.0;
    while (hi - lo > 1.0) {
        const double mid = 0.5 * (lo + hi);
        (trafficDamage(g, mid) < 1.0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}
} // namespace

class TestPcrSearch : public QObject
{
    Q_OBJECT

private slots:
    void ratingAtAllowableMass_data();
    void ratingAtAllowableMass();
    void searchShortOfDamageOne_data();
    void searchShortOfDamageOne();
    void procedureCannotRate();
};

void TestPcrSearch::ratingAtAllowableMass_data()
{
    QTest::addColumn<double>("share"); // of the maximum ramp mass at which the traffic's damage is arranged to be 1
    QTest::addColumn<int>("source");   // PcrSearch::AcrSource expected
    QTest::addColumn<int>("subgrade"); // class 0 A to 3 D
    QTest::newRow("within the table") << 0.8 << int(PcrSearch::AcrSource::Table) << 1;
    // Light traffic: the allowable mass is beyond the table, which stops at 110 % of the maximum ramp mass.
    QTest::newRow("beyond the table") << 1.7 << int(PcrSearch::AcrSource::Computed) << 2;
    // Heavy traffic: below the table's first mass, 40 % of the maximum ramp mass.
    QTest::newRow("below the table") << 0.3 << int(PcrSearch::AcrSource::Computed) << 3;
}

void TestPcrSearch::ratingAtAllowableMass()
{
    QFETCH(double, share);
    QFETCH(int, source);
    QFETCH(int, subgrade);
    QObject owner;
    Structure *s = pavement(&owner);
    const Avion2 *b737 = catalogueAircraft({"Boeing", "B737", "800", "-"});
    QVERIFY(b737);
    const double mrw = b737->getMasseMrw();

    // The movements that make the traffic's damage 1 at the arranged mass.
    Avion2 *reference = b737->copyAvion(&owner);
    reference->getTrafic()->setBalayage(0.5);
    reference->getTrafic()->setNbMvtT(1000);
    const std::unique_ptr<CalculGrille> referenceGrid = grid(s, reference);
    const int movements = qRound(1000.0 / trafficDamage(*referenceGrid, share * mrw));
    QVERIFY2(movements >= 10, qPrintable(QString::number(movements)));
    referenceGrid->getTrafic().at(0)->getTrafic()->setNbMvtT(movements);
    referenceGrid->getCalculAvion(0)->setNbMvt(movements);
    const double startMass = b737->getMasse();
    const double startDamage = trafficDamage(*referenceGrid, startMass);
    const double allowable = massAtUnitDamage(*referenceGrid, 0.05 * mrw, 4.0 * mrw);
    QVERIFY(allowable > 0.0);
    QCOMPARE_NEAR_REL(allowable, share * mrw, 0.02, "the movements are rounded to whole ones");

    Avion2 *rated = b737->copyAvion(&owner);
    rated->getTrafic()->setBalayage(0.5);
    rated->getTrafic()->setNbMvtT(movements);
    const std::unique_ptr<CalculGrille> ratingGrid = grid(s, rated);
    QSignalSpy critical(ratingGrid.get(), &CalculGrille::pcrCriticalAircraft);
    QSignalSpy done(ratingGrid.get(), &CalculGrille::calculPCRFini);
    ratingGrid->calculatePCR(subgrade);
    QCOMPARE(done.size(), 1);
    QCOMPARE(critical.size(), 1);

    // The rating at that mass, found another way.
    const TableAcr *table = b737->getTableAcr();
    const bool inTable =
        allowable / 1000.0 >= table->getMasses().front() && allowable / 1000.0 <= table->getMasses().back();
    QCOMPARE(inTable, source == int(PcrSearch::AcrSource::Table));
    const double expected =
        inTable ? table->interpolateAcr(allowable / 1000.0, subgrade)
                : AcrCalculator(directKernel()).rateAircraft(CatalogueGears::gears(*b737), allowable, subgrade);
    // The rating's own search stops at a damage within 1e-3 of 1 or on a 100 kg bracket, and a rating grows by at
    // most twice the relative change of the mass.
    const double massTolerance = 100.0; // kg
    QCOMPARE_NEAR_REL(done.at(0).at(0).toDouble(), expected, 2.0 * massTolerance / allowable,
                      "the rating's mass search stops within 100 kg");
    QCOMPARE_NEAR_REL(done.at(0).at(2).toDouble(), 10.0 / startDamage, 1e-9,
                      "ten years over the traffic's damage as it stands, the same kernel calculation");

    const QList<QVariant> &c = critical.at(0);
    QCOMPARE(c.at(0).toInt(), 0);
    QCOMPARE_NEAR(c.at(1).toDouble(), allowable, massTolerance, "the rating's mass search stops within 100 kg");
    QCOMPARE(c.at(2).toDouble(), mrw);
    QCOMPARE(c.at(3).toInt(), source);
    QCOMPARE(c.at(4).toInt(), int(PcrSearch::Reach::Reached));
    // The traffic is as it was.
    QCOMPARE(ratingGrid->getTrafic().at(0)->getMasse(), startMass);
    QCOMPARE(ratingGrid->getTrafic().at(0)->getTrafic()->getNbMvtT(), movements);
}

void TestPcrSearch::searchShortOfDamageOne_data()
{
    QTest::addColumn<double>("asphalt"); // m
    QTest::addColumn<int>("movements");
    QTest::addColumn<double>("stop"); // share of the starting mass where the search stops
    QTest::addColumn<int>("reach");   // PcrSearch::Reach
    // One movement on a thick pavement: still below 1 at 11.1 times the mass, the upward search's last step (one
    // tenth, then a hundred more).
    QTest::newRow("too light a traffic") << 0.60 << 1 << 11.1 << int(PcrSearch::Reach::StillBelow);
    // A thin pavement under a billion movements: still above 1 a tenth of the mass above zero.
    QTest::newRow("too heavy a traffic") << 0.06 << 1000000000 << 0.1 << int(PcrSearch::Reach::StillAbove);
}

void TestPcrSearch::searchShortOfDamageOne()
{
    QFETCH(double, asphalt);
    QFETCH(int, movements);
    QFETCH(double, stop);
    QFETCH(int, reach);
    QObject owner;
    Structure *s = fixture::structure(
        &owner, {{asphalt, 5000.0, 1, 1, "bitum"}, {0.30, 200.0, 0, 0, "gntSo"}, {0.0, 50.0, 3, 0, "pf"}});
    Avion2 *a = catalogueAircraft({"Boeing", "B737", "800", "-"})->copyAvion(&owner);
    a->getTrafic()->setBalayage(0.5);
    a->getTrafic()->setNbMvtT(movements);
    const std::unique_ptr<CalculGrille> g = grid(s, a);
    const double start = a->getMasse();
    // The damage stays on the same side of 1 over the whole search.
    const double atStop = trafficDamage(*g, stop * start);
    QVERIFY2(reach == int(PcrSearch::Reach::StillBelow) ? atStop < 1.0 : atStop > 1.0,
             qPrintable(QString::number(atStop)));
    trafficDamage(*g, start);
    QSignalSpy critical(g.get(), &CalculGrille::pcrCriticalAircraft);
    g->calculatePCR(1);
    QCOMPARE(critical.size(), 1);
    QCOMPARE_NEAR(critical.at(0).at(1).toDouble(), stop * start, 100.0,
                  "the bisection closes on the bracket's far end to 100 kg");
    QCOMPARE(critical.at(0).at(4).toInt(), reach);
}

void TestPcrSearch::procedureCannotRate()
{
    // A kernel that solves nothing: beyond its table the aircraft's rating is the table's last segment extended, and
    // says so; within it, the table's.
    const AcrCalculator failing(
        [](double *, double *, double *, double *, double *, double *, double *, int *, int *) { return false; });
    QObject owner;
    Avion2 *a = catalogueAircraft({"Boeing", "B737", "800", "-"})->copyAvion(&owner);
    const TableAcr *table = a->getTableAcr();
    const QList<double> &m = table->getMasses();
    const QList<double> &acr = table->getAcr(2);
    const int n = m.size();

    a->setMasse(1500.0 * m.back());
    PcrSearch::Rating r = PcrSearch::ratingAtMass(*a, failing, 2);
    QCOMPARE(r.source, PcrSearch::AcrSource::Extrapolated);
    const double slope = (acr[n - 1] - acr[n - 2]) / (m[n - 1] - m[n - 2]);
    QCOMPARE_NEAR_REL(r.acr, acr[n - 1] + slope * 0.5 * m.back(), 1e-12, "the line through the last two points");
    QCOMPARE(r.allowableMass, 1500.0 * m.back());
    QCOMPARE(r.maximumMass, a->getMasseMrw());

    a->setMasse(1000.0 * m[3]);
    r = PcrSearch::ratingAtMass(*a, failing, 2);
    QCOMPARE(r.source, PcrSearch::AcrSource::Table);
    QCOMPARE_NEAR_REL(r.acr, acr[3], 1e-12, "a tabulated mass");
}

QTEST_GUILESS_MAIN(TestPcrSearch)
#include "tst_pcrsearch.moc"
