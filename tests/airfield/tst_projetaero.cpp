// The airfield project: settings and identity, traffic and structure lists, the "Aero" library, the result slots
// and their messages, and the worker thread: optimisation and rating twice in a row, then the project destroyed in
// the middle of a run, with and without the granular sub-layers that the worker asks the GUI thread to insert.
#include "airfieldfixture.h"
#include "avion2.h"
#include "aviondb.h"
#include "calculgrille.h"
#include "cataloguefixture.h"
#include "closeenough.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "pcrsearch.h"
#include "postedeventqueue.h"
#include "projetaero.h"
#include "stdoutcapture.h"
#include "structure.h"
#include "tableacr.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>

namespace {
using fixture::catalogue;

int aeroLibraries(const MaterialDB &db)
{
    int n = 0;
    for (int i = 0; i < db.get_nbBib(); ++i)
        n += db.get_bibName(i) == QLatin1String("Aero") ? 1 : 0;
    return n;
}

// A project cheap enough to compute many times: one aircraft without its nose gear, a coarse mesh, wheels counted
// within 1 m, and fatigue data on the default structure.
ProjetAero *smallProject(MaterialDB *materials)
{
    auto *p = new ProjetAero(nullptr, catalogue(), materials, fixture::kernel());
    p->initStructureList();
    p->initAvionList();
    p->setIsNoseCalculated(false);
    p->setXMeshSize(0.5);
    p->setYMeshSize(0.5);
    p->setUsedWheelMaxDistance(1.0);
    p->getAvion(0)->getTrafic()->setNbMvtT(20000);
    Structure *s = p->getStructure(0);
    for (int i = 0; i < s->getLayerNb(); ++i) {
        AVStdRoad *av = s->getLayer(i)->getAVStdRoad();
        av->setDblEpsi6(100.0);
        av->setDblMUnB(5.0);
        av->setDblKr(1.0);
        av->setDblA(12000.0);
    }
    return p;
}

// The largest cumulative damage with wander on plane iPlan of a fresh synchronous grid, computed as the damage page
// computes it (the reference wheel searched, then each aircraft converted to it).
double pageDamage(ProjetAero *p, int iPlan)
{
    p->createCalculsGrille();
    CalculGrille *g = p->getCalculGrille();
    g->calculateRserElem6();
    for (int i = 0; i < p->getNbAvions(); ++i)
        g->updateDommageAvionRser(i);
    g->calculateDomCumElem();
    return g->getDommCumMax(true, iPlan);
}

// Runs one optimisation on the worker thread with the project's targets; false when it did not end.
bool optimise(ProjetAero *p)
{
    QSignalSpy ended(p, &ProjetAero::finDOperation);
    p->createCalculsGrille2();
    p->setOptimisationCalcul();
    emit p->lancerOptimisation(QString());
    return ended.wait(120000) || ended.size() == 1;
}
} // namespace

class TestProjetAero : public QObject
{
    Q_OBJECT

private slots:
    void settings();
    void identity_data();
    void identity();
    void trafficLists();
    void structures();
    void aeroLibraryOnce();
    void optimisationMessages_data();
    void optimisationMessages();
    void ratingResult();
    void ratingNote_data();
    void ratingNote();
    void ratingBeyondTheTableSaysSo();
    void progress();
    void synchronousGrids();
    void referenceWheelFindsItsMaterials();
    void workerRunsTwiceInARow();
    void optimisationEndsInTheProject();
    void optimisationReportsItsOwnPlane();
    void targetsGivenAfterTheGrid();
    void libraryReadWhenTheGridIsMade();
    void ratingOfTrafficWithoutMovements_data();
    void ratingOfTrafficWithoutMovements();
    void destroyedMidRun_data();
    void destroyedMidRun();
};

void TestProjetAero::settings()
{
    ProjetAero p(nullptr, nullptr, nullptr, nullptr);
    p.setPicThreshold(-0.5);
    QCOMPARE(p.getPicThreshold(), 0.0);
    p.setPicThreshold(2.0);
    QCOMPARE(p.getPicThreshold(), 1.0);
    p.setPicThreshold(0.3);
    QCOMPARE(p.getPicThreshold(), 0.3);
    p.setAlgoRser(7);
    QCOMPARE(p.getAlgoRser(), 1);
    p.setAlgoRser(0);
    QCOMPARE(p.getAlgoRser(), 0);
    QCOMPARE(p.getPeriodeCalcul(), 10);
    QCOMPARE(p.getUserRser(), 15.86);
    // Exports default to the project's folder, never to the folder above it.
    QCOMPARE(p.getExportFile(), QStringLiteral("results.txt"));
    QVERIFY(p.getStructure(-1) == nullptr);
    QVERIFY(p.getAvion(p.getNbAvions()) == nullptr);
    p.setOptimisationCalcul(); // no grid calculation: nothing happens
    p.deleteCalculsGrille();   // likewise
    QVERIFY(p.getCalculGrille() == nullptr);
}

void TestProjetAero::identity_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    QTest::newRow("drive path") << "C:/dossier/piste.zasp"
                                << "piste";
    QTest::newRow("no extension") << "a/b"
                                  << "b";
    QTest::newRow("rating file") << "piste.pasp"
                                 << "piste";
}

void TestProjetAero::identity()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    ProjetAero p(nullptr, nullptr, nullptr, nullptr);
    p.setProjectName(given);
    QCOMPARE(p.getProjectName(), stored);
    p.setProjectUrl(QUrl(QStringLiteral("file:///C:/etudes/piste.zasp")));
    QCOMPARE(p.getProjectDirectory(), QStringLiteral("/C:/etudes/"));
    QCOMPARE(p.getHistoryLogPath(), QStringLiteral("/C:/etudes/historique.log"));
    QVERIFY(p.getProjectNb().startsWith(QStringLiteral("Projet ")));
}

void TestProjetAero::trafficLists()
{
    MaterialDB materials;
    ProjetAero p(nullptr, catalogue(), &materials, fixture::kernel());
    p.initAvionList();
    QCOMPARE(p.getNbAvions(), 1);
    QVERIFY(p.getAvion(0) != catalogue()->getAvion(0, 0, 0)); // a copy, owned by the project
    QCOMPARE(p.getAvion(0)->parent(), &p);
    p.addAvion(0, 1, 0);
    p.addLastAvion(3); // past the end: a copy of the last one is appended
    QCOMPARE(p.getNbAvions(), 3);
    QCOMPARE(p.getAvion(2)->getModele(), 1);
    p.addLastAvion(0); // in front: the catalogue's first aircraft
    QCOMPARE(p.getNbAvions(), 4);
    QCOMPARE(p.getAvion(0)->getModele(), 0);
    p.changerAvion(9, 0, 1, 0); // out of the list: appended, the others kept
    QCOMPARE(p.getNbAvions(), 5);
    p.eraseAvion(7);
    QCOMPARE(p.getNbAvions(), 5);
    Avion2 *kept = p.getAvion(0);
    p.eraseAvion(0);
    QCOMPARE(p.getNbAvions(), 4);
    QCOMPARE(kept->parent(), &p); // taken out, not deleted
    p.addAvion(99, 99, 99);       // not in the catalogue: nothing added
    QCOMPARE(p.getNbAvions(), 4);
    p.initAvionAdmList();
    p.addAvionAdm(0, 1, 0);
    p.copyTraficAdmToTrafic();
    QCOMPARE(p.getNbAvions(), 6);
    p.removeTraficAdmOfTrafic();
    QCOMPARE(p.getNbAvions(), 4);
}

void TestProjetAero::structures()
{
    MaterialDB materials;
    ProjetAero p(nullptr, catalogue(), &materials, fixture::kernel());
    p.initStructureList();
    QCOMPARE(p.getNbStructure(), 1);
    Structure *design = p.getStructure(0);
    QCOMPARE(design->getLayerNb(), 5);
    p.ajouterStructureStatique();
    QVERIFY(p.getVerifStatique());
    QCOMPARE(p.getNbStructure(), 2);
    QCOMPARE(p.getStructure(1), design);
    p.supprimerStructureStatique();
    QCOMPARE(p.getStructure(0), design);
    QVERIFY(!p.getVerifStatique());
}

void TestProjetAero::aeroLibraryOnce()
{
    MaterialDB materials;
    QCOMPARE(aeroLibraries(materials), 0);
    auto *first = new ProjetAero(nullptr, catalogue(), &materials, fixture::kernel());
    auto *second = new ProjetAero(nullptr, catalogue(), &materials, fixture::kernel());
    QCOMPARE(aeroLibraries(materials), 1);
    delete first;
    QCOMPARE(aeroLibraries(materials), 1); // the second project still uses it
    delete second;
    QCOMPARE(aeroLibraries(materials), 0);
}

void TestProjetAero::optimisationMessages_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("centimetres");
    QTest::newRow("maximum") << 0.10 << 0.30 << 0.30 << "Valeur maximale atteinte : 0,3"
                             << "30";
    QTest::newRow("found") << 0.10 << 0.50 << 0.2345 << "Optimisation réussie. Valeur trouvée : 0,2345"
                           << "23,45";
    QTest::newRow("minimum") << 0.10 << 0.50 << 0.10 << "Valeur minimale atteinte : 0,1"
                             << "10";
    QTest::newRow("equal bounds: maximum first") << 0.2 << 0.2 << 0.2 << "Valeur maximale atteinte : 0,2"
                                                 << "20";
}

void TestProjetAero::optimisationMessages()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, result);
    QFETCH(QString, message);
    QFETCH(QString, centimetres);
    ProjetAero p(nullptr, nullptr, nullptr, nullptr);
    p.setMinEpaisseur(low);
    p.setMaxEpaisseur(high);
    QSignalSpy done(&p, &ProjetAero::finDOptimisation);
    QSignalSpy update(&p, &ProjetAero::finDeMaJ);
    QSignalSpy end(&p, &ProjetAero::finDOperation);
    p.handleResults(result);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toString(), message);
    QCOMPARE(update.at(0).at(0).toString(), centimetres);
    QCOMPARE(end.size(), 1);
}

void TestProjetAero::ratingResult()
{
    ProjetAero p(nullptr, nullptr, nullptr, nullptr);
    QSignalSpy done(&p, &ProjetAero::finDeCalculPcr);
    p.handleResultsPCR(62.5, 12, 18.3, 3);
    QCOMPARE(p.getValuePCR(), 62.5);
    QCOMPARE(p.getDdvr(), 18.3);
    QVERIFY(p.getCalculGrille() == nullptr);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("Fin du calcul PCR. Valeur trouvée : 62,5"));
    QCOMPARE(done.at(0).at(2).toInt(), 12);
}

void TestProjetAero::ratingNote_data()
{
    QTest::addColumn<double>("allowable"); // kg
    QTest::addColumn<double>("maximum");   // kg
    QTest::addColumn<int>("source");       // PcrSearch::AcrSource
    QTest::addColumn<int>("reach");        // PcrSearch::Reach
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines"); // %1 stands for the aircraft's label
    const int table = int(PcrSearch::AcrSource::Table);
    const int computed = int(PcrSearch::AcrSource::Computed);
    const int extrapolated = int(PcrSearch::AcrSource::Extrapolated);
    const QString above = QStringLiteral("Masse admissible de l'avion critique (%1) : %2 t, au-delà de sa masse "
                                         "maximale (%3 t).");
    const QString calculated = QStringLiteral("ACR à cette masse calculé hors de la table de l'avion.");
    QTest::newRow("within the table and the maximum mass")
        << 120000.0 << 165000.0 << table << 0 << "C" << QStringList();
    QTest::newRow("at the maximum mass") << 165000.0 << 165000.0 << table << 0 << "C" << QStringList();
    QTest::newRow("above the maximum mass, within the table")
        << 171240.0 << 165000.0 << table << 0 << "C" << QStringList{above.arg("%1", "171,2", "165,0")};
    QTest::newRow("beyond the table") << 330460.0 << 165000.0 << computed << 0 << "C"
                                      << QStringList{above.arg("%1", "330,5", "165,0"), calculated};
    QTest::newRow("beyond the table, in a comma-decimal locale")
        << 330460.0 << 165000.0 << computed << 0 << "fr_FR"
        << QStringList{above.arg("%1", "330,5", "165,0"), calculated};
    QTest::newRow("extrapolated") << 330460.0 << 165000.0 << extrapolated << 0 << "C"
                                  << QStringList{
                                         above.arg("%1", "330,5", "165,0"),
                                         QStringLiteral("ACR à cette masse extrapolé au-delà de la table de l'avion.")};
    QTest::newRow("below the table") << 40000.0 << 165000.0 << computed << 0 << "C" << QStringList{calculated};
    const QString higher =
        QStringLiteral("Dommage 1 non atteint à cette masse : la masse admissible et le PCR sont plus élevés.");
    QTest::newRow("damage 1 not reached, beyond the table")
        << 1483900.0 << 134900.0 << extrapolated << int(PcrSearch::Reach::StillBelow) << "C"
        << QStringList{above.arg("%1", "1\u00a0483,9", "134,9"),
                       QStringLiteral("ACR à cette masse extrapolé au-delà de la table de l'avion."), higher};
    QTest::newRow("damage 1 still exceeded, below the table")
        << 13490.0 << 134900.0 << computed << int(PcrSearch::Reach::StillAbove) << "C"
        << QStringList{calculated, QStringLiteral("Dommage 1 non atteint à cette masse : la masse admissible et le "
                                                  "PCR sont plus faibles.")};
    QTest::newRow("no maximum mass") << 330460.0 << 0.0 << table << 0 << "C" << QStringList();
}

void TestProjetAero::ratingNote()
{
    QFETCH(double, allowable);
    QFETCH(double, maximum);
    QFETCH(int, source);
    QFETCH(int, reach);
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    ProjetAero p(nullptr, catalogue(), nullptr, nullptr);
    p.initAvionList();
    QSignalSpy changed(&p, &ProjetAero::pcrRatingNoteChanged);
    p.handlePcrCriticalAircraft(0, allowable, maximum, source, reach);
    p.handleResultsPCR(57.6, 1, 12.3, 0);
    QLocale::setDefault(before);
    for (QString &line : lines)
        line = line.arg(p.libelleAvion(0));
    QCOMPARE(p.getPcrRatingNote(), lines.join(QLatin1Char('\n')));
    QCOMPARE(p.property("pcrRatingNote").toString(), p.getPcrRatingNote());
    QCOMPARE(changed.size(), lines.isEmpty() ? 0 : 1);
    // A rating that arrives without its critical aircraft (nothing rated), or one set from outside, says nothing.
    p.handleResultsPCR(-1.0, 0, -1.0, 0);
    QCOMPARE(p.getPcrRatingNote(), QString());
    p.handlePcrCriticalAircraft(0, allowable, maximum, source, reach);
    p.handleResultsPCR(57.6, 1, 12.3, 0);
    p.setValuePCR(60.0);
    QCOMPARE(p.getPcrRatingNote(), QString());
}

// A light traffic on the worker thread: the critical aircraft's allowable mass exceeds its maximum mass and lies beyond
// its table, and the project says so.
void TestProjetAero::ratingBeyondTheTableSaysSo()
{
    MaterialDB materials;
    std::unique_ptr<ProjetAero> p(smallProject(&materials));
    p->setIsRserCalculated(false);
    Avion2 *a = p->getAvion(0);
    const double mrw = a->getMasseMrw();
    // The movements that make the damage 1 at 1.6 times the maximum ramp mass, on a grid like the rating's.
    p->createCalculsGrille();
    CalculGrille *g = p->getCalculGrille();
    Avion2 *copy = g->getTrafic().at(0);
    copy->setMasse(1.6 * mrw);
    copy->updateChargesRouesPressionConst();
    g->calculateDomAvionElem(0);
    g->calculateDomCumElem();
    double damage = 0.0;
    for (int k = 0; k < g->getCalculatedPlans().size(); ++k)
        damage = std::max(damage, g->getDommCumMax(true, k));
    const int movements = qRound(a->getTrafic()->getNbMvtT() / damage);
    QVERIFY2(movements > 0, qPrintable(QString::number(damage)));
    p->deleteCalculsGrille();
    a->getTrafic()->setNbMvtT(movements);

    QSignalSpy rated(p.get(), &ProjetAero::finDeCalculPcr);
    p->createCalculsGrille2();
    emit p->lancerCalculPcr(1);
    QVERIFY(QTest::qWaitFor([&]() { return rated.size() == 1; }, 120000));
    const QStringList lines = p->getPcrRatingNote().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Masse admissible de l'avion critique (0- ")), qPrintable(lines[0]));
    QVERIFY2(lines[0].endsWith(
                 QStringLiteral(" t, au-delà de sa masse maximale (%1 t).").arg(MessageNumber::fixed(mrw / 1000.0, 1))),
             qPrintable(lines[0]));
    QCOMPARE(lines[1], QStringLiteral("ACR à cette masse calculé hors de la table de l'avion."));
    // The rating is the aircraft's, computed at its allowable mass: above its table's last rating.
    const TableAcr *table = a->getTableAcr();
    QVERIFY(p->getValuePCR() > table->getAcr(1).last());
}

void TestProjetAero::progress()
{
    ProjetAero p(nullptr, nullptr, nullptr, nullptr);
    p.setMinEpaisseur(0.10);
    p.setMaxEpaisseur(0.30);
    QSignalSpy spy(&p, &ProjetAero::updateProg);
    p.calculateProg(QStringLiteral("opti"), 0.20, 0.25);
    p.calculateProg(QStringLiteral("opti"), 0.0, 0.25);
    p.setMinEpaisseur(0.30);
    p.calculateProg(QStringLiteral("opti"), 0.0, 0.30);
    QCOMPARE_NEAR(spy.at(0).at(1).toDouble(), 0.3, 1e-12, "the whole bracket left");
    QCOMPARE_NEAR(spy.at(1).at(1).toDouble(), 0.9, 1e-12, "no bracket left");
    QCOMPARE_NEAR(spy.at(2).at(1).toDouble(), 0.9, 1e-12, "equal bounds: no division by zero");
    QCOMPARE(spy.at(0).at(2).toDouble(), 0.25);
}

void TestProjetAero::synchronousGrids()
{
    MaterialDB materials;
    std::unique_ptr<ProjetAero> p(smallProject(&materials));
    p->createCalculsGrille();
    p->createCalculsGrille();
    QCOMPARE(p->findChildren<CalculGrille *>().size(), 1);
    QCOMPARE(p->getCalculGrille()->parent(), p.get());
    p->deleteCalculsGrille();
    QVERIFY(p->getCalculGrille() == nullptr);
    QCOMPARE(p->findChildren<CalculGrille *>().size(), 0);
}

// The reference-wheel search of the damage page builds its wheel at a speed that gives the bituminous layers their
// modulus law: the damage run says nothing of a material not found, and its damage is a finite, positive one.
void TestProjetAero::referenceWheelFindsItsMaterials()
{
    MaterialDB materials;
    std::unique_ptr<ProjetAero> p(smallProject(&materials));
    const Structure *s = p->getStructure(0);
    // The run concerns a bituminous layer of the library, whose modulus follows the temperature and the frequency.
    QVERIFY(s->getLayer(1)->getMatType() == QLatin1String("bitum") && s->getLayer(1)->getBibNum() > 0);
    StdoutCapture capture;
    const double damage = pageDamage(p.get(), 0);
    const QString trace = QString::fromUtf8(capture.finish());
    QVERIFY2(trace.contains(QStringLiteral("rser =")), qPrintable(trace));
    QVERIFY2(!trace.contains(QStringLiteral("introuvable")), qPrintable(trace));
    QVERIFY2(std::isfinite(damage) && damage > 0.0, qPrintable(QString::number(damage)));
}

void TestProjetAero::workerRunsTwiceInARow()
{
    MaterialDB materials;
    std::unique_ptr<ProjetAero> p(smallProject(&materials));
    p->setCoucheOpt(1);
    p->setPlanCritere(0);
    p->setMinEpaisseur(0.10);
    p->setMaxEpaisseur(0.30);
    p->setValeurCible(3e-7); // between the damages at the two bounds: the bisection runs
    const double mass = p->getAvion(0)->getMasse();
    const int movements = p->getAvion(0)->getTrafic()->getNbMvtT();

    // Each operation is started from the handler of the previous one's end, while its thread is still finishing.
    QStringList order{QStringLiteral("opti"), QStringLiteral("pcr"), QStringLiteral("opti"), QStringLiteral("pcr")};
    int started = 0;
    auto startNext = [&]() {
        if (started == order.size())
            return;
        const QString next = order.at(started++);
        p->createCalculsGrille2();
        if (next == QLatin1String("opti")) {
            p->setOptimisationCalcul();
            emit p->lancerOptimisation(QString());
        } else {
            emit p->lancerCalculPcr(1);
        }
    };
    QSignalSpy optimised(p.get(), &ProjetAero::finDOptimisation);
    QSignalSpy rated(p.get(), &ProjetAero::finDeCalculPcr);
    QSignalSpy ended(p.get(), &ProjetAero::finDOperation);
    connect(p.get(), &ProjetAero::finDOperation, this, startNext);
    startNext();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 4, 300000);
    QCOMPARE(optimised.size(), 2);
    QCOMPARE(rated.size(), 2);
    for (const QList<QVariant> &r : rated) {
        QVERIFY(std::isfinite(r.at(1).toDouble()));
        QVERIFY(std::isfinite(r.at(3).toDouble()));
    }
    QVERIFY(optimised.at(0).at(0).toString().contains(QStringLiteral(" : ")));
    // The rating leaves the project's aircraft as it found them.
    QCOMPARE(p->getAvion(0)->getMasse(), mass);
    QCOMPARE(p->getAvion(0)->getTrafic()->getNbMvtT(), movements);
    QVERIFY(p->getCalculGrille() == nullptr);
}

// The worker computes on copies of its own: run directly, it leaves the project's structure and aircraft as they
// were; run on the worker thread, the project's structure ends as the worker's copy did, the granular sub-layers
// inserted, one after the other through the queued signals.
void TestProjetAero::optimisationEndsInTheProject()
{
    MaterialDB materials;
    std::unique_ptr<ProjetAero> p(smallProject(&materials));
    p->setCoucheOpt(3);
    p->setPlanCritere(0);
    p->setMinEpaisseur(0.10);
    p->setMaxEpaisseur(0.60);
    p->setValeurCible(1e-9); // never met: the base grows to its largest thickness in sub-layers
    Structure *s = p->getStructure(0);
    struct LayerRecord
    {
        double h, e;
        QString material;
        bool operator==(const LayerRecord &o) const { return h == o.h && e == o.e && material == o.material; }
    };
    const auto records = [](const Structure *structure) {
        QList<LayerRecord> list;
        for (int i = 0; i < structure->getLayerNb(); ++i) {
            const Layer *l = structure->getLayer(i);
            list.append({l->getEpaisseur(), l->getModule(), l->getMateriau()});
        }
        return list;
    };
    const QList<LayerRecord> before = records(s);
    const double mass = p->getAvion(0)->getMasse();

    CalculGrille direct(&materials, s, {p->getAvion(0)}, fixture::kernel(), 0.5, 0.5, 0, 0, 0.01, 1.0, false, true, 1,
                        15.86, 1, 0);
    direct.setCoucheOpt(3);
    direct.setPlanCritere(0);
    direct.setMinEpaisseur(0.10);
    direct.setMaxEpaisseur(0.60);
    direct.setValeurCible(1e-9);
    direct.optimiserUneCUnC();
    QVERIFY(records(s) == before);
    QCOMPARE(p->getAvion(0)->getMasse(), mass);
    const QList<LayerRecord> expected = records(direct.getStructure());
    QVERIFY(expected.size() > before.size()); // sub-layers were inserted

    QSignalSpy ended(p.get(), &ProjetAero::finDOperation);
    p->createCalculsGrille2();
    p->setOptimisationCalcul();
    emit p->lancerOptimisation(QString());
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 120000);
    QVERIFY(records(s) == expected);
}

// The surface course checked on its upper plane as well as the base course on its lower plane: the plane aimed at is
// the second of the grid's list, and the damage reported at the thickness found is that plane's, the one the damage
// page computes there.
void TestProjetAero::optimisationReportsItsOwnPlane()
{
    MaterialDB materials;
    std::unique_ptr<ProjetAero> p(smallProject(&materials));
    Structure *s = p->getStructure(0);
    s->getLayer(0)->getAVStdRoad()->setCritere(1);
    s->getLayer(0)->setCalcPlan(0);
    s->getLayer(1)->getAVStdRoad()->setCritere(1);
    s->getLayer(1)->setCalcPlan(1);
    const QList<CalculGrille::CalculatedPlane> planes = CalculGrille::calculatedPlanes(s);
    QCOMPARE(planes.size(), 3);
    QCOMPARE(planes.at(1).plane, 3);
    // The base course's thickness as the optimisation sets it, with the height its admissible values follow.
    const auto setBase = [s](double h) {
        s->getLayer(1)->setEpaisseur(h);
        AVStdRoad *av = s->getLayer(1)->getAVStdRoad();
        av->setHs(h);
        av->calcSh();
        av->calcKr();
    };
    setBase(0.10);
    const double thin = pageDamage(p.get(), 1);
    setBase(0.40);
    const double thick = pageDamage(p.get(), 1);
    QVERIFY2(thin > thick && thick > 0.0, qPrintable(QStringLiteral("%1 %2").arg(thin).arg(thick)));
    const double target = std::sqrt(thin * thick);
    p->deleteCalculsGrille();

    p->setCoucheOpt(1);
    p->setPlanCritere(1);
    p->setMinEpaisseur(0.10);
    p->setMaxEpaisseur(0.40);
    p->setValeurCible(target);
    QSignalSpy found(p.get(), &ProjetAero::finDeMaJ);
    QVERIFY(optimise(p.get()));
    QCOMPARE(found.size(), 1);
    const double thickness = found.at(0).at(0).toString().toDouble() / 100.0;
    QVERIFY2(thickness > 0.10 && thickness < 0.40, qPrintable(found.at(0).at(0).toString()));
    QCOMPARE_NEAR(s->getLayer(1)->getEpaisseur(), thickness, 1e-12, "the structure holds the thickness found");
    const QList<double> reported = p->getOptimisationDamages();
    QCOMPARE(reported.size(), 3);
    const double page = pageDamage(p.get(), 1);
    QCOMPARE_NEAR(reported.at(1), page, 1e-9 * page, "the damage page at the thickness found");
    // On the safe side of the target: within 0.1 % above it at most.
    QVERIFY2(reported.at(1) <= target * 1.001, qPrintable(QStringLiteral("%1 > %2").arg(reported.at(1)).arg(target)));
    QVERIFY(reported.at(0) != reported.at(1));
}

// Targets changed after the worker's grid was made reach the operation: a target above the damage at the lower
// bound ends there, one below the damage at the upper bound ends at the upper bound.
void TestProjetAero::targetsGivenAfterTheGrid()
{
    MaterialDB materials;
    std::unique_ptr<ProjetAero> p(smallProject(&materials));
    p->setCoucheOpt(1);
    p->setPlanCritere(0);
    p->setMinEpaisseur(0.10);
    p->setMaxEpaisseur(0.30);
    p->setValeurCible(1e-12);
    QSignalSpy done(p.get(), &ProjetAero::finDOptimisation);
    QSignalSpy ended(p.get(), &ProjetAero::finDOperation);
    p->createCalculsGrille2();
    const CalculGrille *made = p->getCalculGrille();
    p->setValeurCible(1e6);
    p->setOptimisationCalcul();
    QVERIFY(p->getCalculGrille() != nullptr);
    QVERIFY(p->getCalculGrille() != made);
    emit p->lancerOptimisation(QString());
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 120000);
    QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("Valeur minimale atteinte : 0,1"));

    // Unchanged targets keep the grid that was made with them.
    p->setValeurCible(1e-12);
    p->createCalculsGrille2();
    made = p->getCalculGrille();
    p->setOptimisationCalcul();
    QVERIFY(p->getCalculGrille() == made);
    emit p->lancerOptimisation(QString());
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 120000);
    QCOMPARE(done.at(1).at(0).toString(), QStringLiteral("Valeur maximale atteinte : 0,3"));
}

// The worker computes with the materials as the library held them when its grid was made: a user library read
// again meanwhile, with other moduli for the same material, changes nothing of the operation.
void TestProjetAero::libraryReadWhenTheGridIsMade()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto library = [&dir](const QString &name, const QByteArray &moduli) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QUrl();
        file.write(
            "Biblioth\xc3\xa8que de mat\xc3\xa9riaux utilisateur;;;\n"
            "Marque;Nom;Type;Biblioth\xc3\xa8que;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;SN;Sh;kc;"
            "kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n"
            "!;ub-labo;bitum;Labo A;5000;0.35;;100;5;;;;0.25;0.01;1.1;;" +
            moduli + ";Labo;2350;1;2.0;2.1\n");
        return QUrl::fromLocalFile(path);
    };
    // The moduli at -10, 0, 10, 20, 30 and 40 degC.
    const QUrl stiff = library(QStringLiteral("stiff.csv"), "14000;11000;7000;3500;1300;900");
    const QUrl soft = library(QStringLiteral("soft.csv"), "1400;1100;700;350;130;90");
    QVERIFY(!stiff.isEmpty() && !soft.isEmpty());

    MaterialDB materials;
    std::unique_ptr<ProjetAero> p(smallProject(&materials));
    QVERIFY(materials.loadMatFile2(stiff, true) > 0);
    const int user = materials.indexOfBib(QStringLiteral("Labo A"));
    QVERIFY(user >= 0);
    Structure *s = p->getStructure(0);
    s->getLayer(1)->setBibMat(0, user, 1, 0);
    QCOMPARE(s->getLayer(1)->getMateriau(), QStringLiteral("ub-labo"));
    AVStdRoad *av = s->getLayer(1)->getAVStdRoad();
    av->setCritere(1);
    av->setDblEpsi6(100.0);
    av->setDblMUnB(5.0);
    av->setDblKr(1.0);
    s->getLayer(1)->setCalcPlan(1);
    p->setCoucheOpt(1);
    p->setPlanCritere(0);
    p->setMinEpaisseur(0.10);
    p->setMaxEpaisseur(0.30);
    p->setValeurCible(1e6); // one evaluation, at the lower bound

    QVERIFY(optimise(p.get()));
    const QList<double> before = p->getOptimisationDamages();
    QVERIFY(!before.isEmpty() && before.first() > 0.0);

    QSignalSpy ended(p.get(), &ProjetAero::finDOperation);
    p->createCalculsGrille2();
    QVERIFY(materials.loadMatFile2(soft, true) > 0);
    QCOMPARE(materials.indexOfBib(QStringLiteral("Labo A")), user);
    p->setOptimisationCalcul();
    emit p->lancerOptimisation(QString());
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 120000);
    const QList<double> after = p->getOptimisationDamages();
    QCOMPARE(after.size(), before.size());
    for (int k = 0; k < before.size(); ++k)
        QCOMPARE_NEAR(after.at(k), before.at(k), 1e-12 * before.at(k), "the library the grid was made with");
}

void TestProjetAero::ratingOfTrafficWithoutMovements_data()
{
    QTest::addColumn<int>("withMovements");
    QTest::newRow("no movements at all") << 0;
    // The second aircraft, heavier, has no movements: once the first is rated it is left alone with no damage.
    QTest::newRow("one aircraft with, one without") << 20000;
}

// Traffic that does no damage admits any mass: it must never be rated at the upper end of the mass search.
void TestProjetAero::ratingOfTrafficWithoutMovements()
{
    QFETCH(int, withMovements);
    const auto rate = [](ProjetAero &p) {
        QSignalSpy rated(&p, &ProjetAero::finDeCalculPcr);
        p.createCalculsGrille2();
        emit p.lancerCalculPcr(1);
        if (!QTest::qWaitFor([&]() { return rated.size() == 1; }, 120000))
            return QList<QVariant>();
        return rated.at(0);
    };
    MaterialDB materials;
    std::unique_ptr<ProjetAero> p(smallProject(&materials));
    p->getAvion(0)->getTrafic()->setNbMvtT(withMovements);
    // The aircraft has a rating of its own: a wrong answer would be a plausible-looking number.
    const double ownAcr = p->getAvion(0)->calculateAcr(1);
    QVERIFY2(ownAcr > 1.0, qPrintable(QString::number(ownAcr)));
    const double mass = p->getAvion(0)->getMasse();
    QList<QVariant> alone;
    if (withMovements > 0) {
        alone = rate(*p);
        QVERIFY(!alone.isEmpty());
        // A copy of the moving aircraft, heavier hence with the larger rating, that does not move.
        p->addLastAvion(1);
        QCOMPARE(p->getNbAvions(), 2);
        Avion2 *idle = p->getAvion(1);
        idle->setMasse(1.5 * mass);
        idle->updateChargesRouesPressionConst();
        idle->getTrafic()->setNbMvtT(0);
    }

    const QList<QVariant> result = rate(*p);
    QVERIFY(!result.isEmpty());
    const double pcr = result.at(1).toDouble();
    if (withMovements == 0) {
        QCOMPARE(pcr, -1.0);
        QCOMPARE(p->getValuePCR(), -1.0);
        QCOMPARE(result.at(3).toDouble(), -1.0); // no damage, no remaining life
    } else {
        // An aircraft that does not move changes nothing: the rating is that of the moving one alone.
        QVERIFY(pcr > 0.0);
        QCOMPARE_NEAR_REL(pcr, alone.at(1).toDouble(), 1e-6, "the idle aircraft is not rated");
    }
    QCOMPARE(p->getAvion(0)->getMasse(), mass);
    QCOMPARE(p->getAvion(0)->getTrafic()->getNbMvtT(), withMovements);
}

void TestProjetAero::destroyedMidRun_data()
{
    QTest::addColumn<int>("layer");
    QTest::newRow("asphalt layer") << 1;
    QTest::newRow("granular base, sub-layers inserted") << 3;
}

void TestProjetAero::destroyedMidRun()
{
    QFETCH(int, layer);
    MaterialDB materials;
    ProjetAero *p = smallProject(&materials);
    p->setCoucheOpt(layer);
    p->setPlanCritere(0);
    p->setMinEpaisseur(0.10);
    p->setMaxEpaisseur(0.80);
    // Between the damages at the two bounds, on a fine mesh: the bisection takes several thicknesses, each a while
    // even on every core, and the run is still on when the first one is reported.
    p->setValeurCible(1e-7);
    p->setMaxEpaisseur(3.0);
    p->setUsedWheelMaxDistance(10.0);
    p->setXMeshSize(0.05);
    p->setYMeshSize(0.05);
    Structure *s = p->getStructure(0);
    QSignalSpy tried(p, &ProjetAero::lastOptiCalc);
    QSignalSpy progress(p, &ProjetAero::updateProg);
    p->createCalculsGrille2();
    p->setOptimisationCalcul();
    // The worker waits at each thickness it reports until the project is about to be destroyed (2 min at most), so
    // neither a fast machine nor a test starved of time on a busy one sees the whole search end between two looks.
    // Static, so that it exists before the worker starts, and read by a lambda that captures nothing.
    static std::atomic<bool> destroying;
    destroying.store(false);
    CalculGrille *grid = p->getCalculGrille();
    QVERIFY(grid);
    connect(
        grid, &CalculGrille::optiIncrement, grid,
        [](double, double, double) {
            for (int i = 0; i < 12000 && !destroying.load(); ++i)
                QThread::msleep(10);
        },
        Qt::DirectConnection);
    emit p->lancerOptimisation(QString());
    // Mid-run: after the first thickness was evaluated, or once the worker has had sub-layers inserted.
    QTRY_VERIFY_WITH_TIMEOUT(!tried.isEmpty() || s->getLayerNb() > 6, 120000);
    QVERIFY(p->isWorkerRunning());
    QElapsedTimer timer;
    timer.start();
    destroying.store(true);
    delete p; // stops the worker, serving its pending layer requests, then frees aircraft and structures
    qInfo("project destroyed %lld ms after the stop request", static_cast<long long>(timer.elapsed()));
    QCOMPARE(aeroLibraries(materials), 0);
}

QTEST_GUILESS_MAIN(TestProjetAero)
#include "tst_projetaero.moc"
