/*
 * Checks the aircraft catalogue: its tree of manufacturer, model and type, the wheels and masses
 * of its aircraft, and the rating table tied to each. The shipped catalogue is loaded once into a
 * database that the tests share, so they change masses only on copies or on a second database.
 * Loading goes in two steps, the file first and then the reference wheel, which takes the last
 * manufacturer index. Rules that need odd input use small fixture files and a local database.
 */
#include "avion2.h"
#include "aviondb.h"
#include "charge.h"
#include "tableacr.h"

#include "closeenough.h"

#include <QtTest>

#include <cmath>

namespace {
// The tolerance is absolute, so callers scale it themselves where they need a relative one. A NaN
// compares false and therefore fails the check.
bool near(double a, double b, double tol)
{
    return std::fabs(a - b) <= tol;
}

// Recognises the four-mass table by its masses and its class 0 ratings. A null pointer gives
// false, just as a loaded table does, so callers that care test the pointer separately.
bool isDefaultTable(const TableAcr *t)
{
    return t && t->getMasses() == QList<double>{0, 100, 200, 300} && t->getAcr(0) == QList<double>{0, 50, 100, 150};
}

// The localisation is 1 for nose wheels, 2 for the first main gear group, 3 for the second and 0
// for the reference wheel.
int countLocalisation(const Avion2 *a, int loc)
{
    int n = 0;
    for (int i = 0; i < a->getNbCharges(); ++i)
        n += a->getCharge(i)->getLocalisation() == loc ? 1 : 0;
    return n;
}
} // namespace

class TestAvionDB : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void manufacturers();
    void firstLine();
    void pairA340();
    void b737Ratings();
    void ratingBlocksFound();
    void footprintsAgreeWithShares();
    void referenceWheel();
    void fixtureRules();
    void missingFile();
    void sessionsShareNothing();
    void fileReadAsItIsNow();

private:
    // Filled before the first test and owned by this object through its QObject parent. The
    // aircraft are children of the database, so pointers from getAvion hold as long as it lives.
    AvionDB *m_db = nullptr;
};

// Qt Test recognises this slot by its name and runs it once, before the others.
void TestAvionDB::initTestCase()
{
    m_db = new AvionDB(this);
    m_db->lireFichierAvions(AvionDB::CATALOGUE_RESOURCE);
    // Has to follow the reading: the loops below rely on the reference wheel being the last
    // manufacturer, at index 15.
    m_db->ajouterRseR();
}

void TestAvionDB::manufacturers()
{
    const QStringList expected{"Airbus", "Antonov",    "ATR",    "Boeing",   "Bombardier",        "Embraer",
                               "Fokker", "Gulfstream", "Helico", "Ilyushin", "Mc Donnel Douglas", "Militaires",
                               "Saab",   "Tupolev",    "Autres", "RseR"};
    QCOMPARE(m_db->getNbMarques(), 16);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(m_db->getStrMarque(i), expected[i]);
    QCOMPARE(m_db->getStrModele(15, 0), QString("Rayon constant"));
    QCOMPARE(m_db->getStrType(15, 0, 0), QString("0.20m"));
    // 320 catalogue aircraft plus the reference wheel.
    QCOMPARE(m_db->getNbAvions(), 321);

    // Every aircraft knows its own place in the tree; 309 one-line and 11 two-line aircraft.
    int total = 0, pairs = 0;
    // Stops before index 15, as the reference wheel is not part of the catalogue.
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < m_db->getNbModeles(i); ++j)
            for (int k = 0; k < m_db->getNbTypes(i, j); ++k) {
                const Avion2 *a = m_db->getAvion(i, j, k);
                QVERIFY(a);
                // The indices stored in an aircraft must match the path that found it, so that an
                // aircraft alone is enough to find its place again.
                QCOMPARE(a->getMarque(), i);
                QCOMPARE(a->getModele(), j);
                QCOMPARE(a->getType(), k);
                QCOMPARE(a->parent(), m_db);
                ++total;
                pairs += a->getIsMultipleAtt() ? 1 : 0;
            }
    QCOMPARE(total, 320);
    QCOMPARE(pairs, 11);
    // An index out of range gives a null aircraft or an empty name, so callers must check what
    // they get.
    QCOMPARE(m_db->getAvion(99, 0, 0), nullptr);
    QCOMPARE(m_db->getStrMarque(99), QString());
}

void TestAvionDB::firstLine()
{
    const Avion2 *a = m_db->getAvion(0, 0, 0);
    QCOMPARE(m_db->getStrModele(0, 0), QString("A300"));
    QCOMPARE(m_db->getStrType(0, 0, 0), QString("B2"));
    QCOMPARE(a->getNbCharges(), 10);
    QCOMPARE(countLocalisation(a, 1), 2);
    QCOMPARE(countLocalisation(a, 2), 8);
    // The mass type is 1, so the current mass starts at the maximum ramp mass.
    QCOMPARE(a->getMasse(), 134900.0);
    QCOMPARE(a->getMasseMrw(), 134900.0);
    QCOMPARE(a->getMasseMtow(), 134000.0);
    QCOMPARE(a->getMasseMlw(), 130000.0);
    QCOMPARE(a->getTypeMasse(), 1);
    QCOMPARE(a->getPRoueNez(), 0.86);
    QCOMPARE(a->getPRoueAtt1(), 1.24);
    QCOMPARE(a->getCentrageNez(), 0.134959229);
    QCOMPARE(a->getCentrageAtt1(), 0.493573017);
    QCOMPARE(a->getNbRouesNez(), 2);
    QCOMPARE(a->getNbRouesAtt1(), 4);
    QCOMPARE(a->getGroupe(), 4); // S = 4 x 1.24
    // Every catalogue aircraft has its rating block, this one under its weight variant.
    QCOMPARE(m_db->getAcrKey(a), (QStringList{"Airbus", "A300", "B2", "WV003"}));
    QVERIFY(!isDefaultTable(a->getTableAcr()));
    // A loaded block has 21 masses where the default table has four.
    QCOMPARE(a->getTableAcr()->getMasses().size(), 21);
    QCOMPARE(a->getCharge(0)->getY(), 0.3125);
    QCOMPARE(a->getCharge(0)->getRx(), 0.181803656);
    QCOMPARE(a->getCharge(2)->getX(), 17.9015);
    // The filed radius is slightly above the 0.204704 m that the program's own gravity gives for
    // 134900 kg.
    QCOMPARE(a->getCharge(2)->getRx(), 0.20473892);
}

void TestAvionDB::pairA340()
{
    QCOMPARE(m_db->getStrModele(0, 7), QString("A340"));
    QCOMPARE(m_db->getStrType(0, 7, 0), QString("200"));
    const Avion2 *a = m_db->getAvion(0, 7, 0);
    QVERIFY(a->getIsMultipleAtt());
    // The two catalogue lines merge into one aircraft: 2 nose wheels, 2 of group 1 and 8 of group
    // 2. The stored counts, 1 and 4, are half the wheels present in each group, as they are per
    // leg.
    QCOMPARE(a->getNbCharges(), 12);
    QCOMPARE(countLocalisation(a, 1), 2);
    QCOMPARE(countLocalisation(a, 2), 2);
    QCOMPARE(countLocalisation(a, 3), 8);
    QCOMPARE(a->getNbRouesAtt1(), 1);
    QCOMPARE(a->getPRoueAtt1(), 1.09);
    QCOMPARE(a->getNbRouesAtt2(), 4);
    QCOMPARE(a->getPRoueAtt2(), 1.42);
    // The group grows with S: the aircraft checked here have 4.0 in group 3, 4.96 in group 4 and
    // 6.77 in group 5.
    QCOMPARE(a->getGroupe(), 5); // S = 1 x 1.09 + 4 x 1.42 = 6.77
}

void TestAvionDB::b737Ratings()
{
    QCOMPARE(m_db->getStrMarque(3), QString("Boeing"));
    QCOMPARE(m_db->getStrModele(3, 4), QString("B737"));
    QCOMPARE(m_db->getStrType(3, 4, 7), QString("800"));
    QObject owner;
    // Works on a copy, since changing the shared aircraft would disturb later tests. The copy
    // keeps the rating table that calculateAcr reads.
    Avion2 *a = m_db->getAvion(3, 4, 7)->copyAvion(&owner);
    QCOMPARE(a->getTableAcr()->getMasses().size(), 21);
    // Type 0 detaches the current mass from the three ratings before a free value is set.
    a->setTypeMasse(0);
    a->setMasseAutre(79333.0);
    QCOMPARE_NEAR(a->calculateAcr(0), 384.46, 0.005, "computed rating, two decimals");
    QCOMPARE_NEAR(a->calculateAcr(3), 517.90, 0.005, "computed rating, two decimals");
}

void TestAvionDB::ratingBlocksFound()
{
    int found = 0;
    // The last manufacturer is left out because its reference wheel has no table, which the check
    // below would refuse.
    for (int i = 0; i < m_db->getNbMarques() - 1; ++i)
        for (int j = 0; j < m_db->getNbModeles(i); ++j)
            for (int k = 0; k < m_db->getNbTypes(i, j); ++k) {
                const TableAcr *t = m_db->getAvion(i, j, k)->getTableAcr();
                QVERIFY(t);
                // A pointer that is not null proves little, as it could be the default table, so
                // tables that differ from it are counted.
                if (!isDefaultTable(t)) {
                    ++found;
                    QCOMPARE(t->getMasses().size(), 21);
                    // Masses and ratings are parallel lists: one rating per mass in each subgrade
                    // class.
                    for (int c = 0; c < TableAcr::NB_CLASSES; ++c)
                        QCOMPARE(t->getAcr(c).size(), 21);
                }
            }
    QCOMPARE(found, 320); // every catalogue aircraft has its block
}

void TestAvionDB::footprintsAgreeWithShares()
{
    // The filed footprints are the constant-pressure footprints at the maximum ramp mass: recomputing them changes no
    // radius by more than the difference between the filing gravity (9.81) and the program's (9.80665), 0.02 %.
    QObject owner;
    for (int i = 0; i < m_db->getNbMarques() - 1; ++i)
        for (int j = 0; j < m_db->getNbModeles(i); ++j)
            for (int k = 0; k < m_db->getNbTypes(i, j); ++k) {
                const Avion2 *source = m_db->getAvion(i, j, k);
                // The copies pile up under the owner and are freed together when the test ends.
                Avion2 *a = source->copyAvion(&owner);
                a->updateChargesRouesPressionConst();
                const QString name = m_db->getStrModele(i, j) + " " + m_db->getStrType(i, j, k);
                // A zero mass would shrink the radii to zero, so it is reported by name before the
                // wheels are compared.
                QVERIFY2(a->getMasse() > 0.0, qPrintable(name));
                for (int w = 0; w < a->getNbCharges(); ++w) {
                    const double before = source->getCharge(w)->getRx();
                    const double after = a->getCharge(w)->getRx();
                    // The radius goes with the square root of gravity, so 0.034 % on gravity
                    // becomes 0.017 % here. For a filed 0.20473892 m the recomputed value is
                    // 0.000035 lower, within the 0.000041 allowed.
                    QVERIFY2(near(after, before, 2e-4 * before + 1e-12),
                             qPrintable(QString("%1 wheel %2: %3 -> %4").arg(name).arg(w).arg(before).arg(after)));
                }
            }
}

void TestAvionDB::referenceWheel()
{
    Avion2 *r = m_db->getAvion(15, 0, 0);
    QCOMPARE(r->getMarque(), 15);
    QCOMPARE(r->getTypeMasse(), 0);
    // Evolution 1 holds the radius, so a change of mass shows in the pressure.
    QCOMPARE(r->getTypeEvolution(), 1);
    QCOMPARE(r->getMasse(), 10000.0);
    QCOMPARE(r->getGroupe(), 0);
    QCOMPARE(r->getNbCharges(), 1);
    QCOMPARE(r->getCharge(0)->getLocalisation(), 0);
    QCOMPARE(r->getCharge(0)->getRx(), 0.2);
    QCOMPARE(r->getTableAcr(), nullptr);
    QCOMPARE(r->calculateAcr(0), 0.0);
    QObject owner;
    // The copy takes the mass changes, and the shared wheel stays at 10000 kg.
    Avion2 *c = r->copyAvion(&owner);
    c->setMasseAutre(20000.0);
    // Twice the mass on the same 0.2 m radius doubles 0.780388 MPa to 1.560777.
    QVERIFY2(near(c->getCharge(0)->getP(), 1.5607768226721352, 1e-12),
             qPrintable(QString::number(c->getCharge(0)->getP())));
    // Returning to the first mass must bring the first pressure back, so no drift builds up.
    c->setMasseAutre(10000.0);
    QVERIFY(near(c->getCharge(0)->getP(), 0.780388411, 1e-9));
}

void TestAvionDB::fixtureRules()
{
    AvionDB db;
    db.lireFichierAvions(TEST_DATA_DIR "/catalogue-small.csv", TEST_DATA_DIR "/acr-small.csv");
    db.ajouterRseR();
    QCOMPARE(db.getNbMarques(), 3); // Maker, Lin, RseR
    QCOMPARE(db.getStrMarque(0), QString("Maker"));
    QCOMPARE(db.getStrMarque(1), QString("Lin"));
    QCOMPARE(db.getNbModeles(0), 3); // Light, NoCount, Twice
    // One Light, one NoCount, two of Twice, one pair counted once, and the reference wheel.
    QCOMPARE(db.getNbAvions(), 6);

    const Avion2 *light = db.getAvion(0, 0, 0);
    QCOMPARE(light->getGroupe(), 1); // MRW below 5700 kg, whatever the wheels

    QObject owner;
    Avion2 *noCount = db.getAvion(0, 1, 0)->copyAvion(&owner);
    QCOMPARE(noCount->getNbRouesNez(), 0);
    QCOMPARE(noCount->getNbRouesAtt1(), 0);
    QCOMPARE(noCount->getNbCharges(), 4);
    // Without a nose count no wheel can be set apart as nose gear, so the four are filed as main
    // gear.
    QCOMPARE(countLocalisation(noCount, 2), 4);
    // With a count of 0 the load per wheel would be a division by zero. Even a mass of 1000 t must
    // therefore leave the radii at 0.15 and 0.2.
    noCount->setMasseAutre(1.0e6); // no part handled: the wheels stay as filed
    for (int w = 0; w < 4; ++w)
        QCOMPARE(noCount->getCharge(w)->getRx(), w < 2 ? 0.15 : 0.2);

    // Repeated names are not merged: both entries stay, with their own index and mass.
    QCOMPARE(db.getNbTypes(0, 2), 2);
    QCOMPARE(db.getStrType(0, 2, 0), QString("T"));
    QCOMPARE(db.getStrType(0, 2, 1), QString("T"));
    QCOMPARE(db.getAvion(0, 2, 1)->getMasse(), 31000.0);

    // The pair finds its rating block with the wing line's variant.
    const Avion2 *pair = db.getAvion(1, 0, 0);
    QVERIFY(pair->getIsMultipleAtt());
    QCOMPARE(pair->getNbCharges(), 8);
    QCOMPARE(countLocalisation(pair, 3), 4);
    QCOMPARE(pair->getGroupe(), 3); // S = 1 x 1.0 + 2 x 1.5 = 4.0
    QCOMPARE(pair->getTableAcr()->getMasses().size(), 21);
    // The key the list was searched under, which the rating generator writes its blocks under: model from the body
    // line, type and variant from the wing line.
    QCOMPARE(db.getAcrKey(pair), (QStringList{"Lin", "L1", "M1", "-"}));
    // An empty variant stays an empty string, distinct from the "-" of the pair, and the list
    // keeps its four parts.
    QCOMPARE(db.getAcrKey(light), (QStringList{"Maker", "Light", "A", ""}));

    QCOMPARE(db.getStrMarque(2), QString("RseR"));
    QVERIFY(db.getAcrKey(db.getAvion(2, 0, 0)).isEmpty()); // the reference wheel has no block
    QVERIFY(db.getAcrKey(nullptr).isEmpty());
}

void TestAvionDB::missingFile()
{
    AvionDB db;
    db.lireFichierAvions(TEST_DATA_DIR "/none.csv");
    db.ajouterRseR();
    // A file that cannot be read adds no manufacturer, so the reference wheel lands at index 0
    // instead of 15. Its position depends on what was loaded before it.
    QCOMPARE(db.getNbMarques(), 1);
    QCOMPARE(db.getStrMarque(0), QString("RseR"));
    QCOMPARE(db.getAvion(0, 0, 0)->getMarque(), 0);
}

// Every session reads the shipped catalogue: each gets the same aircraft and rating tables, and objects of its own,
// so that what one session does to an aircraft never reaches another.
void TestAvionDB::sessionsShareNothing()
{
    AvionDB second;
    second.lireFichierAvions(AvionDB::CATALOGUE_RESOURCE);
    second.ajouterRseR();
    QCOMPARE(second.getNbAvions(), m_db->getNbAvions());
    QCOMPARE(second.getNbMarques(), m_db->getNbMarques());
    int compared = 0;
    for (int i = 0; i < m_db->getNbMarques(); ++i) {
        QCOMPARE(second.getStrMarque(i), m_db->getStrMarque(i));
        QCOMPARE(second.getNbModeles(i), m_db->getNbModeles(i));
        for (int j = 0; j < m_db->getNbModeles(i); ++j) {
            QCOMPARE(second.getNbTypes(i, j), m_db->getNbTypes(i, j));
            for (int k = 0; k < m_db->getNbTypes(i, j); ++k) {
                const Avion2 *a = m_db->getAvion(i, j, k);
                const Avion2 *b = second.getAvion(i, j, k);
                // Equal content in distinct objects is what is asked, hence the comparison of
                // addresses.
                QVERIFY(a && b && a != b);
                QCOMPARE(b->getMasseMrw(), a->getMasseMrw());
                QCOMPARE(b->getNbCharges(), a->getNbCharges());
                QCOMPARE(second.getAcrKey(b), m_db->getAcrKey(a));
                // The reference wheel has no table, so there is nothing to compare for it.
                if (a->getTableAcr()) {
                    QVERIFY(b->getTableAcr() && b->getTableAcr() != a->getTableAcr());
                    QCOMPARE(b->getTableAcr()->getMasses(), a->getTableAcr()->getMasses());
                    for (int c = 0; c < TableAcr::NB_CLASSES; ++c)
                        QCOMPARE(b->getTableAcr()->getAcr(c), a->getTableAcr()->getAcr(c));
                }
                ++compared;
            }
        }
    }
    // Shows that the loops went through the whole tree and did not pass by comparing nothing.
    QCOMPARE(compared, m_db->getNbAvions());

    Avion2 *changed = second.getAvion(0, 0, 0);
    const double mrw = m_db->getAvion(0, 0, 0)->getMasseMrw();
    // The change goes to the second database, which leaves the shared one fit for the other tests.
    changed->setMasseMrw(mrw + 1000.0);
    QCOMPARE(m_db->getAvion(0, 0, 0)->getMasseMrw(), mrw);
}

// A catalogue on disk is read as it is at each reading: changed between two sessions, the second one gets the change.
void TestAvionDB::fileReadAsItIsNow()
{
    // The fixtures are copied here because one is rewritten below; the directory is removed with
    // this object.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString catalogue = dir.filePath("catalogue.csv");
    const QString ratings = dir.filePath("acr.csv");
    QVERIFY(QFile::copy(TEST_DATA_DIR "/catalogue-small.csv", catalogue));
    QVERIFY(QFile::copy(TEST_DATA_DIR "/acr-small.csv", ratings));

    AvionDB before;
    before.lireFichierAvions(catalogue, ratings);
    QCOMPARE(before.getStrMarque(0), QString("Maker"));
    QCOMPARE(before.getAvion(0, 0, 0)->getMasseMrw(), 5000.0);

    QFile file(catalogue);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // The pattern spans the leading fields so that it meets this one line. Were it absent from the
    // fixture, nothing would be replaced and the check for 5200 would fail.
    text.replace("1;integral;Maker;Light;A;;5000;", "1;integral;Maker;Light;A;;5200;");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), qint64(text.size()));
    // Closing flushes the buffered bytes, which must be on disk before the second reading.
    file.close();

    AvionDB after;
    // The same paths as the first time, so a result remembered by path would still give 5000 and
    // be caught.
    after.lireFichierAvions(catalogue, ratings);
    QCOMPARE(after.getNbAvions(), before.getNbAvions());
    QCOMPARE(after.getAvion(0, 0, 0)->getMasseMrw(), 5200.0);
    QCOMPARE(before.getAvion(0, 0, 0)->getMasseMrw(), 5000.0);
}

QTEST_GUILESS_MAIN(TestAvionDB)
#include "tst_aviondb.moc"
