// The airfield section of the project files: what is stored and how, what comes back, which files are refused and
// what a refused file leaves of the project (nothing changed).
#include "aeromechsection.h"
#include "avion2.h"
#include "aviondb.h"
#include "avstdroad.h"
#include "cataloguefixture.h"
#include "closeenough.h"
#include "layer.h"
#include "materialdb.h"
#include "projetaero.h"
#include "safefilewriter.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "trafic.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
using fixture::catalogue;

// The value item that follows the first item equal to key.
QString valueAfter(const QStringList &items, const QString &key, int occurrence = 0)
{
    int seen = 0;
    for (int i = 0; i + 1 < items.size(); ++i) {
        if (items.at(i) == key && seen++ == occurrence)
            return items.at(i + 1);
    }
    return QStringLiteral("<absent>");
}

// Writes items as a section file (the end marker appended).
void writeItems(const QString &path, const QStringList &items, bool withEnd = true)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    StringItemWriter w(&f);
    for (const QString &item : items)
        w << item;
    if (withEnd)
        f.write(AeroMechSection::endMarker());
}
} // namespace

class TestAeroMechSection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storedTexts();
    void roundTrip();
    void rigidBedrockHasNoAdmissibleBlock();
    void staticCheckStoresTheDesignStructure();
    void admissibleTrafficOnlyWhenPresent();
    void referenceWheelClass();
    void ownValues();
    void keysAreWholeItems_data();
    void keysAreWholeItems();
    void layerMaterials_data();
    void layerMaterials();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void writerRefusesWhatItCannotCarry_data();
    void writerRefusesWhatItCannotCarry();

private:
    // A project with a known structure and two aircraft, different from what the files hold.
    std::unique_ptr<ProjetAero> newProject();
    QString save(ProjetAero &p, const QString &name);
    static bool untouched(ProjetAero &p);

    QTemporaryDir m_dir;
    std::unique_ptr<MaterialDB> m_materials;
};

void TestAeroMechSection::init()
{
    QVERIFY(m_dir.isValid());
    m_materials = std::make_unique<MaterialDB>();
}

std::unique_ptr<ProjetAero> TestAeroMechSection::newProject()
{
    auto p = std::make_unique<ProjetAero>(nullptr, catalogue(), m_materials.get(), nullptr);
    p->initStructureList();
    p->initAvionList();
    p->addAvion(0, 0, 0);
    p->setPeriodeCalcul(10);
    return p;
}

QString TestAeroMechSection::save(ProjetAero &p, const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    if (p.saveMechIF(QUrl::fromLocalFile(path)) != 0)
        return QString();
    return path;
}

bool TestAeroMechSection::untouched(ProjetAero &p)
{
    // The state newProject() left: the default structure of five layers and two aircraft.
    return p.getNbStructure() == 1 && p.getStructure(0)->getLayerNb() == 5 && p.getNbAvions() == 2 &&
           p.getNbAvionsAdm() == 0 && p.getPeriodeCalcul() == 10 && p.getIsNewProject();
}

void TestAeroMechSection::storedTexts()
{
    auto p = newProject();
    p->setModeDim(false);
    Structure *s = p->getStructure(0);
    s->getLayer(0)->setEpaisseur(0.123457);
    Avion2 *a = p->getAvion(0);
    a->setTypeMasse(0);
    a->setMasseAutre(1.23457e6);
    const QString path = save(*p, "texts.zasp");
    QVERIFY(!path.isEmpty());
    const QStringList items = stringitems::ofFile(path);
    QCOMPARE(items.first(), QStringLiteral("Mech\n"));
    QCOMPARE(valueAfter(items, "EpaisseurStructure\n"), QStringLiteral("0.123457"));
    QCOMPARE(valueAfter(items, "ValeurMasse\n"), QStringLiteral("1.23457e+06"));
    QCOMPARE(valueAfter(items, "ModeDimensionnement\n"), QStringLiteral(" 0 "));
    QCOMPARE(valueAfter(items, "VerificationStatique\n"), QStringLiteral(" 0 "));
    QCOMPARE(valueAfter(items, "SubstratumRigide\n"), QStringLiteral(" 0 "));
    QCOMPARE(valueAfter(items, "NbCoucheStructure\n"), QStringLiteral("5"));
    QCOMPARE(valueAfter(items, "VABegin\n"), QStringLiteral("5"));
    QCOMPARE(valueAfter(items, "TraficBegin\n"), QStringLiteral("2"));
    QCOMPARE(items.count(QStringLiteral("\nVACritere\n")), 5);
    QCOMPARE(items.count(QStringLiteral("\nMarque\n")), 2);
    // The marker closes the file as bytes: a count of 9 and "EndFile\n" with its zero byte.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().endsWith(QByteArray("\0\0\0\x09"
                                            "EndFile\n\0",
                                            13)));
}

void TestAeroMechSection::roundTrip()
{
    auto p = newProject();
    p->setModeDim(false);
    p->setTypeFondGNT(2);
    p->setPeriodeCalcul(20);
    Structure *s = p->getStructure(0);
    s->setTitleText(QStringLiteral("Piste 2 – renforcement"));
    s->getLayer(0)->setEpaisseur(0.123457);
    s->getLayer(1)->setInterface(2);
    s->getLayer(1)->getAVStdRoad()->setDblEpsi6(98.7654321);
    s->getLayer(1)->getAVStdRoad()->setBoxChecked(true);
    s->getLayer(4)->getAVStdRoad()->setDblA(12000);
    Avion2 *a = p->getAvion(1);
    a->setTypeMasse(0);
    a->setMasseAutre(1.23457e6);
    a->setTetaEq(22.5);
    a->getTrafic()->setNbMvtU(12);
    a->getTrafic()->setMvtUnit(2);
    a->getTrafic()->setTauxAcc(0.015);
    a->getTrafic()->setBalayage(0.75);
    a->getTrafic()->setNbMvtT(54321);
    a->getTrafic()->setVitesse(35);
    const QString path = save(*p, "round.zasp");
    QVERIFY(!p->getIsNewProject());

    auto q = newProject();
    QCOMPARE(q->openMechFF(QUrl::fromLocalFile(path), 0), 0);
    QVERIFY(!q->getIsNewProject());
    QVERIFY(!q->getModeDim());
    QCOMPARE(q->getTypeFondGNT(), 2);
    QCOMPARE(q->getPeriodeCalcul(), 20);
    QCOMPARE(q->getNbStructure(), 1);
    const Structure *r = q->getStructure(0);
    QCOMPARE(r->getTitleText(), s->getTitleText());
    QCOMPARE(r->getLayerNb(), 5);
    QCOMPARE_NEAR(r->getLayer(0)->getEpaisseur(), 0.123457, 0, "stored with its 6 significant digits");
    QCOMPARE(r->getLayer(1)->getInterface(), 2);
    QCOMPARE(r->getLayer(1)->getMateriau(), QStringLiteral("eb-gb3"));
    QCOMPARE_NEAR(r->getLayer(1)->getAVStdRoad()->getDblEpsi6(), 98.7654, 1e-9, "6 significant digits");
    QVERIFY(r->getLayer(1)->getAVStdRoad()->getBoxChecked());
    QVERIFY(!r->getLayer(0)->getAVStdRoad()->getBoxChecked());
    QCOMPARE(r->getLayer(4)->getAVStdRoad()->getCritere(), 3);
    QCOMPARE_NEAR(r->getLayer(4)->getAVStdRoad()->getDblA(), 12000.0, 1e-9, "exact in 6 digits");
    QCOMPARE(q->getNbAvions(), 2);
    const Avion2 *b = q->getAvion(1);
    QCOMPARE_NEAR(b->getMasse(), 1.23457e6, 1e-6, "stored as the text 1.23457e+06");
    QCOMPARE_NEAR(b->getTetaEq(), 22.5, 1e-12, "exact");
    QCOMPARE(b->getTrafic()->getNbMvtU(), 12);
    QCOMPARE(b->getTrafic()->getMvtUnit(), 2);
    QCOMPARE(b->getTrafic()->getNbMvtT(), 54321);
    QCOMPARE_NEAR(b->getTrafic()->getTauxAcc(), 0.015, 1e-12, "exact in 6 digits");
    QCOMPARE_NEAR(b->getTrafic()->getBalayage(), 0.75, 1e-12, "exact");
    QCOMPARE_NEAR(b->getTrafic()->getVitesse(), 35.0, 1e-12, "exact");
    // The wheels carry the stored mass, as when it is typed on the traffic page.
    Avion2 *typed = catalogue()->getAvion(0, 0, 0)->copyAvion(nullptr);
    typed->setTypeMasse(0);
    typed->setMasseAutre(1.23457e6);
    QCOMPARE(b->getNbCharges(), typed->getNbCharges());
    QCOMPARE_NEAR(b->getPRoueAtt1(), typed->getPRoueAtt1(), 1e-9, "same mass, same computation");
    delete typed;
}

void TestAeroMechSection::rigidBedrockHasNoAdmissibleBlock()
{
    auto p = newProject();
    Structure *s = p->getStructure(0);
    s->addRigidBedrock();
    const int n = s->getLayerNb();
    QVERIFY(s->getIsRigidBedrock());
    const QString path = save(*p, "rigid.zasp");
    const QStringList items = stringitems::ofFile(path);
    QCOMPARE(valueAfter(items, "VABegin\n"), QString::number(n - 1));
    QCOMPARE(valueAfter(items, "SubstratumRigide\n"), QStringLiteral(" 1 "));
    QCOMPARE(items.count(QStringLiteral("EndVA\n")), n - 1);
    auto q = newProject();
    QCOMPARE(q->openMechFF(QUrl::fromLocalFile(path), 0), 0);
    QVERIFY(q->getStructure(0)->getIsRigidBedrock());
    QCOMPARE(q->getStructure(0)->getLayerNb(), n);
}

void TestAeroMechSection::staticCheckStoresTheDesignStructure()
{
    auto p = newProject();
    p->getStructure(0)->getLayer(0)->setEpaisseur(0.08);
    p->getStructure(0)->addRigidBedrock();
    p->ajouterStructureStatique();
    QCOMPARE(p->getNbStructure(), 2);
    QVERIFY(p->getStructure(0)->getIsRigidBedrock());
    // The static copy differs from the design structure: the file must hold the design one.
    p->getStructure(0)->getLayer(0)->setEpaisseur(0.5);
    const QString path = save(*p, "static.zasp");
    const QStringList items = stringitems::ofFile(path);
    QCOMPARE(valueAfter(items, "VerificationStatique\n"), QStringLiteral(" 1 "));
    QCOMPARE(valueAfter(items, "EpaisseurStructure\n"), QStringLiteral("0.08"));
    QCOMPARE(valueAfter(items, "SubstratumRigide\n"), QStringLiteral(" 1 "));
    // Read back, the project has its static copy in front of the design structure again, as when it was saved, and
    // saves again: the same file.
    auto q = newProject();
    QCOMPARE(q->openMechFF(QUrl::fromLocalFile(path), 0), 0);
    QVERIFY(q->getVerifStatique());
    QCOMPARE(q->getNbStructure(), 2);
    QCOMPARE_NEAR(q->getStructure(1)->getLayer(0)->getEpaisseur(), 0.08, 1e-12, "the design structure, exact");
    QCOMPARE(q->getStructure(0)->getLayer(0)->getMateriau(), QStringLiteral("MB GNT"));
    QVERIFY(q->getStructure(0)->getIsRigidBedrock());
    const QString again = save(*q, "static-again.zasp");
    QVERIFY(!again.isEmpty());
    QFile first(path);
    QFile second(again);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), first.readAll());

    // Turned off after the reading, the check leaves the design structure.
    q->supprimerStructureStatique();
    QCOMPARE(q->getNbStructure(), 1);
    QCOMPARE_NEAR(q->getStructure(0)->getLayer(0)->getEpaisseur(), 0.08, 1e-12, "the design structure");
}

void TestAeroMechSection::admissibleTrafficOnlyWhenPresent()
{
    auto p = newProject();
    const QString without = save(*p, "noadm.pasp");
    QStringList items = stringitems::ofFile(without);
    QCOMPARE(items.count(QStringLiteral("PeriodeCalcul\n")), 1);
    QVERIFY(!items.contains(QStringLiteral("TraficAdmBegin\n")));

    p->initAvionAdmList();
    p->addAvionAdm(0, 0, 1);
    p->getAvionAdm(1)->getTrafic()->setNbMvtU(7);
    const QString with = save(*p, "adm.pasp");
    items = stringitems::ofFile(with);
    QCOMPARE(items.count(QStringLiteral("PeriodeCalcul\n")), 2);
    QCOMPARE(valueAfter(items, "TraficAdmBegin\n"), QStringLiteral("2"));
    auto q = newProject();
    QCOMPARE(q->openMechFF(QUrl::fromLocalFile(with), 0), 0);
    QCOMPARE(q->getNbAvions(), 2);
    QCOMPARE(q->getNbAvionsAdm(), 2);
    QCOMPARE(q->getAvionAdm(1)->getType(), 1);
    QCOMPARE(q->getAvionAdm(1)->getTrafic()->getNbMvtU(), 7);

    // Empty traffic: the count 0 and no block.
    p->eraseAvion(1);
    p->eraseAvion(0);
    items = stringitems::ofFile(save(*p, "empty.zasp"));
    QCOMPARE(valueAfter(items, "TraficBegin\n"), QStringLiteral("0"));
    QCOMPARE(items.count(QStringLiteral("EndTrafic\n")), 0);
}

// A layer's reference-wheel class is written only where it is not the one its material name gives, and read back onto
// that layer; the layers without it take the class of their name, as in a file written before the class was kept.
void TestAeroMechSection::referenceWheelClass()
{
    auto p = newProject();
    Structure *s = p->getStructure(0);
    QCOMPARE(s->getLayer(1)->getCritKcRseR(), 1); // eb-gb3
    const QString plain = save(*p, "kc-plain.zasp");
    QVERIFY(!plain.isEmpty());
    QVERIFY(!stringitems::ofFile(plain).contains(QStringLiteral("ClasseKcRseR\n")));
    s->getLayer(1)->setCritKcRseR(4);
    const QString path = save(*p, "kc.zasp");
    QVERIFY(!path.isEmpty());
    const QStringList items = stringitems::ofFile(path);
    QCOMPARE(items.count(QStringLiteral("ClasseKcRseR\n")), 1);
    auto q = newProject();
    QCOMPARE(q->openMechFF(QUrl::fromLocalFile(path), 0), 0);
    QList<int> classes;
    for (int i = 0; i < q->getStructure(0)->getLayerNb(); ++i)
        classes << q->getStructure(0)->getLayer(i)->getCritKcRseR();
    QList<int> expected;
    for (int i = 0; i < s->getLayerNb(); ++i)
        expected << s->getLayer(i)->getCritKcRseR();
    QCOMPARE(classes, expected);
}

// Which admissible values each layer holds of its own is written in its block, none included, and read back onto
// that layer; a file without it (written before layers kept it) leaves the layers not knowing, for the structure page
// to judge once. A rigid bedrock has no block and holds none.
void TestAeroMechSection::ownValues()
{
    auto p = newProject();
    Structure *s = p->getStructure(0);
    s->addRigidBedrock();
    s->setIsRigidBedrock(true);
    // Values as a user types them, which the file keeps.
    s->getLayer(1)->getAVStdRoad()->setDblSh(0.03);
    s->getLayer(1)->getAVStdRoad()->setDblKr(0.75);
    s->getLayer(1)->setOwnAdmissible({"Sh", "Kr"});
    s->getLayer(4)->getAVStdRoad()->setDblA(12000.0);
    s->getLayer(4)->setOwnAdmissible({"A"});
    const QString path = save(*p, "own.zasp");
    QVERIFY(!path.isEmpty());
    QStringList items = stringitems::ofFile(path);
    QStringList written;
    for (int k = 0; k < 5; ++k)
        written << valueAfter(items, AeroMechSection::OWN_VALUES_KEY, k);
    QCOMPARE(written, (QStringList{"", "Sh Kr", "", "", "A"}));
    QCOMPARE(items.count(AeroMechSection::OWN_VALUES_KEY), 5);

    auto q = newProject();
    QCOMPARE(q->openMechFF(QUrl::fromLocalFile(path), 0), 0);
    const Structure *r = q->getStructure(0);
    QCOMPARE(r->getLayerNb(), 6);
    for (int i = 0; i < r->getLayerNb(); ++i) {
        QVERIFY(r->getLayer(i)->ownAdmissibleKnown());
        QCOMPARE(r->getLayer(i)->getOwnAdmissible(), s->getLayer(i)->getOwnAdmissible());
    }

    // Each key taken out with its value.
    for (int at = items.indexOf(AeroMechSection::OWN_VALUES_KEY); at >= 0;
         at = items.indexOf(AeroMechSection::OWN_VALUES_KEY))
        items.erase(items.begin() + at, items.begin() + at + 2);
    const QString older = m_dir.filePath("older.zasp");
    writeItems(older, items);
    auto o = newProject();
    QCOMPARE(o->openMechFF(QUrl::fromLocalFile(older), 0), 0);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!o->getStructure(0)->getLayer(i)->ownAdmissibleKnown());
    QVERIFY(o->getStructure(0)->getLayer(5)->ownAdmissibleKnown());
}

void TestAeroMechSection::keysAreWholeItems_data()
{
    // Items that hold a key inside a longer text, placed where the reader looks for keys; each must be passed over.
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("stray");
    QTest::newRow("top level") << "Mech\n"
                               << "Note NbCoucheStructure\n";
    QTest::newRow("top level, traffic") << "Mech\n"
                                        << "TraficBeginX\n";
    QTest::newRow("in a layer") << "EpaisseurStructure\n"
                                << "EndStructure du bloc\n";
    QTest::newRow("in a layer, key") << "NbCoucheStructure\n"
                                     << "XModuleStructure\n";
    QTest::newRow("in an aircraft") << "TraficBegin\n"
                                    << "EndTraficAdm\n";
    QTest::newRow("end marker text") << "Mech\n"
                                     << "EndFile\n";
}

void TestAeroMechSection::keysAreWholeItems()
{
    QFETCH(QString, after);
    QFETCH(QString, stray);
    auto p = newProject();
    p->getStructure(0)->getLayer(0)->setModule(7777);
    QStringList items = stringitems::ofFile(save(*p, "valid.zasp"));
    int at = items.indexOf(after);
    QVERIFY(at >= 0);
    // After a key, past its value.
    at += after == QLatin1String("Mech\n") ? 1 : 2;
    items.insert(at, stray);
    const QString path = m_dir.filePath("stray.zasp");
    writeItems(path, items);
    auto q = newProject();
    QCOMPARE(q->openMechFF(QUrl::fromLocalFile(path), 0), 0);
    QCOMPARE(q->getStructure(0)->getLayerNb(), 5);
    QCOMPARE_NEAR(q->getStructure(0)->getLayer(0)->getModule(), 7777.0, 1e-9, "exact");
    QCOMPARE(q->getNbAvions(), 2);
}

void TestAeroMechSection::layerMaterials_data()
{
    QTest::addColumn<int>("bibNum");
    QTest::addColumn<QString>("bibName");
    QTest::addColumn<QString>("materiau");
    QTest::addColumn<QString>("matType");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("readMateriau");
    QTest::addColumn<int>("readBibNum");
    // "Aero" stands after the three built-in libraries: library number 4.
    QTest::newRow("aero asphalt") << 4 << "Aero"
                                  << "eb-bba1"
                                  << "bitum" << false << 0 << "eb-bba1" << 4;
    QTest::newRow("aero asphalt kept when replacing") << 4 << "Aero"
                                                      << "eb-bba2"
                                                      << "bitum" << true << 0 << "eb-bba2" << 4;
    QTest::newRow("aero platform") << 4 << "Aero"
                                   << "pf3"
                                   << "gntSo" << false << 0 << "pf3" << 4;
    QTest::newRow("aero unknown asphalt") << 4 << "Aero"
                                          << "eb-zzz"
                                          << "bitum" << false << 4 << "" << 0;
    QTest::newRow("aero asphalt stored as granular") << 4 << "Aero"
                                                     << "eb-bba1"
                                                     << "gntSo" << false << 5 << "" << 0;
    QTest::newRow("user library not loaded") << 5 << "MaBib"
                                             << "eb-perso"
                                             << "bitum" << false << 3 << "" << 0;
    QTest::newRow("user library replaced") << 5 << "MaBib"
                                           << "eb-perso"
                                           << "bitum" << true << 0 << "eb-bbsg1" << 3;
    QTest::newRow("built-in library untouched") << 3 << "NFP98-086 2019"
                                                << "eb-gb3"
                                                << "bitum" << false << 0 << "eb-gb3" << 3;
}

void TestAeroMechSection::layerMaterials()
{
    QFETCH(int, bibNum);
    QFETCH(QString, bibName);
    QFETCH(QString, materiau);
    QFETCH(QString, matType);
    QFETCH(bool, replace);
    QFETCH(int, code);
    QFETCH(QString, readMateriau);
    QFETCH(int, readBibNum);
    auto p = newProject();
    Layer *l = p->getStructure(0)->getLayer(1);
    l->setBibNum(bibNum);
    l->setBibName(bibName);
    l->setMateriau(materiau);
    l->setMatType(matType);
    l->setEpaisseur(0.21);
    l->setModule(4321);
    const QString path = save(*p, "material.zasp");

    auto q = newProject();
    QCOMPARE(q->openMechFF(QUrl::fromLocalFile(path), replace ? 1 : 0), code);
    if (code != 0) {
        QVERIFY(untouched(*q));
        return;
    }
    const Layer *r = q->getStructure(0)->getLayer(1);
    QCOMPARE(r->getMateriau(), readMateriau);
    QCOMPARE(r->getBibNum(), readBibNum);
    QCOMPARE_NEAR(r->getEpaisseur(), 0.21, 1e-12, "the thickness is always kept");
    const bool replaced = readMateriau != materiau;
    QCOMPARE(q->getReplacedLayers().size(), replaced ? 1 : 0);
    QCOMPARE_NEAR(r->getModule(), replaced ? 9000.0 : 4321.0, 1e-9, "the default material's modulus, else kept");
    // The other layers are never replaced.
    QCOMPARE(q->getStructure(0)->getLayer(0)->getMateriau(), QStringLiteral("eb-bbsg1"));
    QCOMPARE(q->getStructure(0)->getLayer(4)->getMateriau(), QStringLiteral("pf2"));
}

void TestAeroMechSection::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("code");
    // What the refusal says: what is damaged and where.
    QTest::addColumn<QString>("says");
    QTest::newRow("missing file") << "missing" << 1 << "";
    QTest::newRow("no end marker") << "cut marker" << 6 << "le fichier s'arrête à l'octet ";
    QTest::newRow("cut inside the traffic")
        << "cut traffic" << 6 << "le fichier s'arrête dans l'avion 2 de 2 annoncés, avant la clé « EndTrafic »";
    QTest::newRow("more layers announced")
        << "layer count" << 6 << "le fichier s'arrête dans la couche 7 de 7 annoncées, avant la clé « EndStructure »";
    QTest::newRow("aircraft not in the catalogue") << "aircraft" << 6 << "un avion du trafic est absent du catalogue";
    QTest::newRow("make not in the catalogue") << "make" << 6 << "un avion du trafic est absent du catalogue";
    QTest::newRow("no section") << "no section" << 6
                                << "le fichier n'a pas la clé « Mech » qui ouvre la partie du projet";
    QTest::newRow("no layer") << "no layer" << 6 << "le fichier n'a pas de couches (clé « NbCoucheStructure »)";
    // A value that is not a number, named with its key and where it is.
    QTest::newRow("number that is not one")
        << "number" << 6 << "la valeur « 12O0 » de la clé « ModuleStructure » de la couche 1 n'est pas un nombre";
    QTest::newRow("admissible value")
        << "admissible" << 6
        << "la valeur « x » de la clé « VAKc » des valeurs admissibles de la couche 1 n'est "
           "pas un nombre";
    QTest::newRow("aircraft mass") << "mass" << 6
                                   << "la valeur « lourd » de la clé « ValeurMasse » de l'avion 1 n'est pas un nombre";
    QTest::newRow("aircraft make") << "make text" << 6
                                   << "la valeur « A » de la clé « Marque » de l'avion 1 n'est pas un nombre";
    QTest::newRow("calculation period") << "period" << 6
                                        << "la valeur « dix » de la clé « PeriodeCalcul » n'est pas un nombre";
    QTest::newRow("a flag") << "flag" << 6
                            << "la valeur «  oui  » de la clé « ModeDimensionnement » n'est pas un nombre";
    // A number the page's cell or list would not take, and a key of the section given twice.
    QTest::newRow("a flag 2") << "flag 2" << 6
                              << "la valeur « 2 » de la clé « ModeDimensionnement » n'est pas l'état d'une case à "
                                 "cocher : 0 ou 1 est attendu";
    QTest::newRow("calculation period 0")
        << "period 0" << 6
        << "la valeur « 0 » de la clé « PeriodeCalcul » n'est pas une période que la page Trafic prend : de 1 à 200 "
           "ans est attendu";
    QTest::newRow("calculation period 201")
        << "period 201" << 6 << "la valeur « 201 » de la clé « PeriodeCalcul » n'est pas une période";
    QTest::newRow("foundation 3") << "foundation" << 6
                                  << "la valeur « 3 » de la clé « TypeFondGnt » n'est pas un type de gnt en fondation "
                                     "que la liste offre";
    QTest::newRow("interface 3") << "interface" << 6 << "la couche 1 a pour interface 3, hors des valeurs admises";
    QTest::newRow("library number -1") << "library" << 6
                                       << "la couche 1 a pour numéro de bibliothèque -1, hors des valeurs admises";
    QTest::newRow("title given twice") << "title twice" << 6 << "la clé « TitreStructure » revient à l'élément n°";
    QTest::newRow("foundation given twice")
        << "foundation twice" << 6 << "la clé « TypeFondGnt » revient à l'élément n°";
    QTest::newRow("layer count with decimals")
        << "count decimals" << 6 << "la valeur « 5.5 » de la clé « NbCoucheStructure » n'est pas un nombre";
    QTest::newRow("reference-wheel class beyond the five")
        << "kc class" << 6 << "la clé « ClasseKcRseR » de la couche 2 donne la classe 7, hors de 0 à 4";
    QTest::newRow("reference-wheel class that is not a number")
        << "kc text" << 6 << "la valeur « eme2 » de la clé « ClasseKcRseR » de la couche 2 n'est pas un nombre";
    // A criterion no list of the structure page offers: σT, which no damage law under aircraft counts, or no criterion.
    QTest::newRow("tensile stress, which no damage law counts")
        << "sigmaT" << 6 << "la valeur « 2 » de la clé « VACritere » de la couche 1 (élément n°";
    QTest::newRow("criterion 7") << "criterion 7" << 6
                                 << "la valeur « 7 » de la clé « VACritere » de la couche 1 (élément n°";
    QTest::newRow("own values naming no value of a layer")
        << "own values" << 6
        << "la valeur « Sh Kx » de la clé « ValeursSaisies » des valeurs admissibles de la couche 1 (élément n°";
    // A layer value that no page takes.
    QTest::newRow("modulus 1 000 000") << "modulus" << 6 << "la couche 1 a un module de 1\u00a0000\u00a0000 MPa";
    QTest::newRow("thickness beyond 10 m") << "thickness" << 6 << "la couche 1 a une épaisseur de 10,5 m";
    QTest::newRow("Poisson's ratio 0.6") << "nu" << 6 << "la couche 1 a un coefficient de Poisson de 0,6";
    // No airfield page shows them: the layer's temperature and frequency are those a structure page takes.
    QTest::newRow("temperature 1e308") << "temperature" << 6 << "la couche 1 a une température de ";
    QTest::newRow("frequency 31") << "frequency" << 6 << "la couche 1 a une fréquence de 31 Hz";
    // Within the bounds, with more digits than the six the file writes: no writer of the file made it.
    QTest::newRow("thickness of 7 digits")
        << "thickness digits" << 6 << "la couche 1 a une épaisseur de 0,3670625 m, avec plus de chiffres";
}

void TestAeroMechSection::refusedFilesChangeNothing()
{
    QFETCH(QString, damage);
    QFETCH(int, code);
    QFETCH(QString, says);
    auto p = newProject();
    p->getStructure(0)->addRigidBedrock();
    QStringList items = stringitems::ofFile(save(*p, "valid.zasp"));
    const QString path = m_dir.filePath("damaged.zasp");
    bool withEnd = true;
    if (damage == "missing") {
        QFile::remove(path);
    } else {
        if (damage == "cut marker")
            withEnd = false;
        else if (damage == "cut traffic")
            items = items.mid(0, items.lastIndexOf(QStringLiteral("EndTrafic\n")));
        else if (damage == "layer count")
            items[items.indexOf(QStringLiteral("NbCoucheStructure\n")) + 1] = QStringLiteral("7");
        else if (damage == "aircraft")
            items[items.indexOf(QStringLiteral("TypeAvion\n")) + 1] = QStringLiteral("999");
        else if (damage == "make")
            items[items.indexOf(QStringLiteral("\nMarque\n")) + 1] = QStringLiteral("-1");
        else if (damage == "number")
            items[items.indexOf(QStringLiteral("ModuleStructure\n")) + 1] = QStringLiteral("12O0");
        else if (damage == "admissible")
            items[items.indexOf(QStringLiteral("VAKc\n")) + 1] = QStringLiteral("x");
        else if (damage == "mass")
            items[items.indexOf(QStringLiteral("ValeurMasse\n")) + 1] = QStringLiteral("lourd");
        else if (damage == "make text")
            items[items.indexOf(QStringLiteral("\nMarque\n")) + 1] = QStringLiteral("A");
        else if (damage == "period")
            items[items.indexOf(QStringLiteral("PeriodeCalcul\n")) + 1] = QStringLiteral("dix");
        else if (damage == "flag")
            items[items.indexOf(QStringLiteral("ModeDimensionnement\n")) + 1] = QStringLiteral(" oui ");
        else if (damage == "flag 2")
            items[items.indexOf(QStringLiteral("ModeDimensionnement\n")) + 1] = QStringLiteral("2");
        else if (damage == "period 0" || damage == "period 201")
            items[items.indexOf(QStringLiteral("PeriodeCalcul\n")) + 1] = damage.mid(7);
        else if (damage == "foundation")
            items[items.indexOf(QStringLiteral("TypeFondGnt\n")) + 1] = QStringLiteral("3");
        else if (damage == "interface")
            items[items.indexOf(QStringLiteral("InterfStructure\n")) + 1] = QStringLiteral("3");
        else if (damage == "library")
            items[items.indexOf(QStringLiteral("BibNumStructure\n")) + 1] = QStringLiteral("-1");
        else if (damage == "title twice" || damage == "foundation twice") {
            const QString key =
                damage == "title twice" ? QStringLiteral("TitreStructure\n") : QStringLiteral("TypeFondGnt\n");
            const int at = items.indexOf(key) + 2;
            items.insert(at, items.at(at - 1));
            items.insert(at, key);
        } else if (damage == "count decimals")
            items[items.indexOf(QStringLiteral("NbCoucheStructure\n")) + 1] = QStringLiteral("5.5");
        else if (damage == "modulus")
            items[items.indexOf(QStringLiteral("ModuleStructure\n")) + 1] = QStringLiteral("1e+06");
        else if (damage == "thickness")
            items[items.indexOf(QStringLiteral("EpaisseurStructure\n")) + 1] = QStringLiteral("10.5");
        else if (damage == "nu")
            items[items.indexOf(QStringLiteral("NuStructure\n")) + 1] = QStringLiteral("0.6");
        else if (damage == "temperature")
            items[items.indexOf(QStringLiteral("TempStructure\n")) + 1] = QStringLiteral("1e308");
        else if (damage == "frequency")
            items[items.indexOf(QStringLiteral("FreqStructure\n")) + 1] = QStringLiteral("31");
        else if (damage == "thickness digits")
            items[items.indexOf(QStringLiteral("EpaisseurStructure\n")) + 1] = QStringLiteral("0.3670625");
        else if (damage == "kc class" || damage == "kc text") {
            // After the second layer's base-course mark and its value.
            const int at =
                items.indexOf(QStringLiteral("AssiseLayer\n"), items.indexOf(QStringLiteral("AssiseLayer\n")) + 1) + 2;
            items.insert(at, damage == "kc class" ? QStringLiteral("7") : QStringLiteral("eme2"));
            items.insert(at, QStringLiteral("ClasseKcRseR\n"));
        } else if (damage == "sigmaT" || damage == "criterion 7")
            items[items.indexOf(QStringLiteral("\nVACritere\n")) + 1] =
                damage == "sigmaT" ? QStringLiteral("2") : QStringLiteral("7");
        else if (damage == "own values")
            items[items.indexOf(QString::fromLatin1(AeroMechSection::OWN_VALUES_KEY)) + 1] = QStringLiteral("Sh Kx");
        else if (damage == "no section")
            items.removeAll(QStringLiteral("Mech\n"));
        else if (damage == "no layer")
            items = items.mid(0, items.indexOf(QStringLiteral("NbCoucheStructure\n")));
        writeItems(path, items, withEnd);
    }
    auto q = newProject();
    QCOMPARE(q->openMechFF(QUrl::fromLocalFile(path), 1), code);
    QVERIFY(untouched(*q));
    if (says.isEmpty())
        QCOMPARE(q->lastReadRefusal(), QString());
    else
        QVERIFY2(q->lastReadRefusal().startsWith(says), qPrintable(q->lastReadRefusal()));
    if (damage == "sigmaT")
        QVERIFY2(q->lastReadRefusal().endsWith("le critère σT n'a pas de loi d'endommagement sous les avions"),
                 qPrintable(q->lastReadRefusal()));
}

// A value the file cannot carry is not written: one its reader would refuse, or one it would give back as another
// value (the six significant digits of every real), from a library, another file or another module. The file there
// stays as it was, and the failure names the value and what it would be read back as. A value the file carries, with
// more digits than a page types among them, is written and read back as it is held.
void TestAeroMechSection::writerRefusesWhatItCannotCarry_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("held");
    QTest::addColumn<QStringList>("said"); // empty when written
    QTest::newRow("modulus 1 000 000") << "modulus" << 1000000.0
                                       << QStringList{"la couche 2 a un module de 1\u00a0000\u00a0000 MPa"};
    QTest::newRow("thickness 0.3670625") << "thickness" << 0.3670625
                                         << QStringList{"la couche 2 a une épaisseur de 0,3670625 m", "ne garde pas",
                                                        "0,367063 m"};
    QTest::newRow("modulus 167063.5") << "modulus" << 167063.5
                                      << QStringList{"la couche 2 a un module de 167\u00a0063,5 MPa",
                                                     "167\u00a0064 MPa"};
    QTest::newRow("ratio 0.31234567") << "nu" << 0.31234567
                                      << QStringList{"la couche 2 a un coefficient de Poisson de 0,31234567"};
    QTest::newRow("mass 1 234 567 kg") << "mass" << 1234567.0
                                       << QStringList{"l'avion 1", "une masse de 1\u00a0234\u00a0567 kg",
                                                      "1\u00a0234\u00a0570 kg"};
    QTest::newRow("growth rate 0.21234567")
        << "growth" << 0.21234567
        << QStringList{"l'avion 1", "un taux d'accroissement de 0,21234567", "relue 0,212346"};
    QTest::newRow("sweep 0.81234567") << "sweep" << 0.81234567
                                      << QStringList{"l'avion 1", "un balayage de 0,81234567", "relue 0,812346"};
    QTest::newRow("speed 12.3456789") << "speed" << 12.3456789
                                      << QStringList{"l'avion 1", "une vitesse de 12,3456789", "relue 12,3457"};
    QTest::newRow("equivalent temperature 15.1234567")
        << "temperature" << 15.1234567
        << QStringList{"l'avion 1", "une température équivalente de 15,1234567 °C", "relue 15,1235 °C"};
    QTest::newRow("thickness 0.3675") << "thickness" << 0.3675 << QStringList();
    QTest::newRow("granular modulus 137.5") << "modulus" << 137.5 << QStringList();
    QTest::newRow("ratio 0.3125") << "nu" << 0.3125 << QStringList();
    QTest::newRow("mass 562 000 kg") << "mass" << 562000.0 << QStringList();
    QTest::newRow("growth rate 0.212346") << "growth" << 0.212346 << QStringList();
    QTest::newRow("sweep 0.812346") << "sweep" << 0.812346 << QStringList();
    QTest::newRow("speed 12.3457") << "speed" << 12.3457 << QStringList();
    QTest::newRow("equivalent temperature 15.1235") << "temperature" << 15.1235 << QStringList();
}

void TestAeroMechSection::writerRefusesWhatItCannotCarry()
{
    QFETCH(QString, value);
    QFETCH(double, held);
    QFETCH(QStringList, said);
    auto p = newProject();
    const QString path = save(*p, "kept.zasp");
    QVERIFY(!path.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    Layer *l = p->getStructure(0)->getLayer(1);
    Avion2 *a = p->getAvion(0);
    if (value == QLatin1String("modulus"))
        l->setModule(held);
    else if (value == QLatin1String("thickness"))
        l->setEpaisseur(held);
    else if (value == QLatin1String("nu"))
        l->setNu(held);
    else if (value == QLatin1String("growth"))
        a->getTrafic()->setTauxAcc(held);
    else if (value == QLatin1String("sweep"))
        a->getTrafic()->setBalayage(held);
    else if (value == QLatin1String("speed"))
        a->getTrafic()->setVitesse(held);
    else if (value == QLatin1String("temperature"))
        a->setTetaEq(held);
    else {
        a->setTypeMasse(0);
        a->setMasseAutre(held);
    }
    if (!said.isEmpty()) {
        QCOMPARE(p->saveMechIF(QUrl::fromLocalFile(path)), 1);
        for (const QString &words : said)
            QVERIFY2(SafeFileWriter::lastFailureMessage().contains(words),
                     qPrintable(SafeFileWriter::lastFailureMessage()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        return;
    }
    QFile::remove(path);
    QCOMPARE(p->saveMechIF(QUrl::fromLocalFile(path)), 0);
    auto q = newProject();
    QCOMPARE(q->openMechFF(QUrl::fromLocalFile(path), 0), 0);
    const Layer *r = q->getStructure(0)->getLayer(1);
    const Avion2 *b = q->getAvion(0);
    const double back = value == QLatin1String("modulus")       ? r->getModule()
                        : value == QLatin1String("thickness")   ? r->getEpaisseur()
                        : value == QLatin1String("nu")          ? r->getNu()
                        : value == QLatin1String("growth")      ? b->getTrafic()->getTauxAcc()
                        : value == QLatin1String("sweep")       ? b->getTrafic()->getBalayage()
                        : value == QLatin1String("speed")       ? b->getTrafic()->getVitesse()
                        : value == QLatin1String("temperature") ? b->getTetaEq()
                                                                : b->getMasse();
    QCOMPARE_NEAR(back, held, 0, "read back as held");
}

QTEST_GUILESS_MAIN(TestAeroMechSection)
#include "tst_aeromechsection.moc"
