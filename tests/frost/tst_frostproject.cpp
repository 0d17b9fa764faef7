// The frost project apart from its calculations: defaults, the default structure, the project location, the
// weather station, the models, the preparation for the road module, and who deletes the structure it works on.
#include "closeenough.h"
#include "frostmat.h"
#include "frostproject.h"
#include "frostresult.h"
#include "irmeteo.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "mirtdolvemodel.h"
#include "qpf.h"
#include "recentprojectlist.h"
#include "specialmodel.h"
#include "structure.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A recent-project list of a given length.
class RecentList : public QObject, public RecentProjectList
{
    Q_OBJECT
    Q_INTERFACES(RecentProjectList)

public:
    explicit RecentList(int count) : m_count(count) {}
    int recentCount() const override { return m_count; }

private:
    int m_count;
};

// Runs a test in an empty working directory of its own.
class WorkingDirectory
{
public:
    WorkingDirectory() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }
    QString path() const { return QDir(m_dir.path()).canonicalPath(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace

class TestFrostProject : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void defaultStructure();
    void location_data();
    void location();
    void defaultLocation_data();
    void defaultLocation();
    void weatherStation();
    void specialModel();
    void standardConditions();
    void prepareForRoad();
    void structureOwnership();
    void lists();
    void resultsFollowTheirInputs_data();
    void resultsFollowTheirInputs();

private:
    MaterialDB m_materialDB;
};

void TestFrostProject::defaults()
{
    FrostProject p;
    QCOMPARE(p.getKi(), 1.0);
    QCOMPARE(p.getMeteoIRVal(), 270.0);
    QCOMPARE(p.getMeteoIRType(), 0);
    QCOMPARE(p.getMeteoStationType(), 0);
    QCOMPARE(p.getMeteoStationNb(), 0);
    QCOMPARE(p.getMeteoStationName(), QStringLiteral("Ambérieu"));
    QCOMPARE(p.historyLogPath(), QStringLiteral("../historiqueGel.log"));
    QCOMPARE(p.graphLabels(), (QStringList{QString(), QString(), QString(), QString(), QString()}));
    QVERIFY(!p.getSpecialModel());
    QVERIFY(!p.getIsSpecialModel());
    QVERIFY(p.getMirtDolveModel());
    QVERIFY(p.getQpf());
    QVERIFY(p.getFrostResult());
    QVERIFY(p.get2DData());
    QCOMPARE(p.getIrMeteo()->rowCount(), 84);
    QVERIFY(p.getStructure());
    QCOMPARE(p.getStructure()->getLayerNb(), 0);
    QCOMPARE(p.getFrostResult()->getIndexLayerZpf(), 0);
    QCOMPARE(p.getEn(), 0);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}$")).match(p.getCurrentDate()).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d$")).match(p.getCurrentHour()).hasMatch());
    QCOMPARE(p.getLoadErrorMessage(44, 0, QString(), QString()), QStringLiteral("fin"));
}

// Four layers of the library "NF P98-086 v2019", the platform under layer 2 (0.34 m deep).
void TestFrostProject::defaultStructure()
{
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    const Structure *s = p.getStructure();
    QCOMPARE(s->getLayerNb(), 4);
    QCOMPARE(s->getIndexLayerZpf(), 2);
    QCOMPARE_NEAR(s->getDepthZpf(), 0.34, 1e-12, "0.08 + 0.13 + 0.13");
    const double thickness[] = {0.08, 0.13, 0.13, 40.0};
    const char *types[] = {"bitum", "bitum", "gntSo", "plateForme"};
    const double ro[] = {2350, 2350, 2200, 1300};
    const double w[] = {1.0, 1.0, 4.0, 32.0};
    // Each layer is of the category whose values it holds, the one the frost structure page names it by.
    const int category[] = {0, 1, 12, 13};
    const char *names[] = {"bb", "gb", "gnt", "solA"};
    for (int i = 0; i < 4; ++i) {
        const Layer *l = s->getLayer(i);
        QCOMPARE(l->getEpaisseur(), thickness[i]);
        QCOMPARE(l->getMatType(), QString::fromLatin1(types[i]));
        QCOMPARE(l->getRo(), ro[i]);
        QCOMPARE(l->getW(), w[i]);
        QCOMPARE(l->getBibNum(), 3);
        QCOMPARE(l->getBibName(), QStringLiteral("NF P98-086 v2019"));
        QCOMPARE(l->getMatNum(), -1);
        QCOMPARE(l->getBibNumMatType(), category[i]);
        const FrostMat *f = m_materialDB.getFrostMat(2, category[i]);
        QVERIFY(f);
        QCOMPARE(f->getName(), QString::fromLatin1(names[i]));
        QCOMPARE((QList<double>{l->getRo(), l->getW(), l->getLdang(), l->getLdag()}),
                 (QList<double>{f->getRo(), f->getW(), f->getLdang(), f->getLdag()}));
    }
    QCOMPARE(s->getLayer(3)->getLdang(), 1.1);
    QCOMPARE(s->getLayer(3)->getLdag(), 1.8);
}

// The directory keeps its final "/"; the history log goes beside the project file. A path with characters that
// mean something in an address stays the same file.
void TestFrostProject::location_data()
{
    QTest::addColumn<bool>("asUrl");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("history");

    QTest::newRow("address") << true << "file:///C:/Etudes/route.zmgp"
                             << "file:///C:/Etudes/route.zmgp"
                             << "/C:/Etudes/historiqueGel.log";
    QTest::newRow("path") << false << "/C:/Etudes/route.zmgp"
                          << "file:///C:/Etudes/route.zmgp"
                          << "/C:/Etudes/historiqueGel.log";
    QTest::newRow("path with # and a space") << false << "/home/a b/#1/route.zmgp"
                                             << "file:///home/a b/%231/route.zmgp"
                                             << "/home/a b/#1/historiqueGel.log";
}

void TestFrostProject::location()
{
    QFETCH(bool, asUrl);
    QFETCH(QString, given);
    QFETCH(QString, url);
    QFETCH(QString, history);
    FrostProject p;
    if (asUrl)
        p.setFrostProjectUrl(QUrl(given));
    else
        p.setFrostProjectUrl(given);
    QCOMPARE(p.getFrostProjectUrl().toString(), url);
    QCOMPARE(p.historyLogPath(), history);
    QVERIFY(p.projectDirectory().endsWith(QLatin1Char('/')));
}

// A new project never gets the name of an existing file, nor that of the last project used.
void TestFrostProject::defaultLocation_data()
{
    QTest::addColumn<int>("recent");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("name");

    QTest::newRow("first project") << 0 << false << "projet.zmgp";
    QTest::newRow("a file of that name") << 0 << true << "projet0001.zmgp";
    QTest::newRow("recent projects") << 2 << false << "projet0001.zmgp";
}

void TestFrostProject::defaultLocation()
{
    QFETCH(int, recent);
    QFETCH(bool, existing);
    QFETCH(QString, name);
    WorkingDirectory dir;
    if (existing) {
        QFile file(QStringLiteral("projet.zmgp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    RecentList list(recent);
    FrostProject p;
    p.setFROSTPDB(&list);
    QCOMPARE(p.getFROSTPDB(), &list);
    p.initProjectUrl();
    QCOMPARE(QFileInfo(p.getFrostProjectUrl().toLocalFile()).fileName(), name);
    QCOMPARE(QFileInfo(p.getFrostProjectUrl().toLocalFile()).dir().canonicalPath(), dir.path());
}

// The station chosen on a row of the list, in whatever order the list stands, is kept as the station: its number
// in the built-in table gives its row back after any sort.
void TestFrostProject::weatherStation()
{
    FrostProject p;
    p.loadMeteoItemByIndex(0, 1);
    QCOMPARE(p.getMeteoIRVal(), 175.0);
    QCOMPARE(p.getMeteoIRType(), 1);
    QCOMPARE(p.getMeteoStationName(), QStringLiteral("Ambérieu-en-Bugey"));
    p.loadMeteoItemByIndex(0, 0);
    QCOMPARE(p.getMeteoIRVal(), 270.0);

    IrMeteo *list = p.getIrMeteo();
    list->sortDatas(0, list->rowCount() - 1, 1, 1);
    int row = -1;
    for (int i = 0; i < list->rowCount(); ++i) {
        if (list->getStationByItem(i) == QStringLiteral("Strasbourg"))
            row = i;
    }
    QVERIFY(row != 62);
    p.setMeteoStationType(1);
    p.loadMeteoItemByIndex(row, 0);
    QCOMPARE(p.getMeteoStationNb(), 62);
    QCOMPARE(p.getMeteoIRVal(), 410.0);
    QCOMPARE(p.getMeteoStationType(), 1);
    list->changeOrderDatas();
    QCOMPARE(list->getStationByItem(list->getRowOfStation(p.getMeteoStationNb())), QStringLiteral("Strasbourg"));
    // A fresh table, as after reopening the project, finds the same station.
    QCOMPARE(IrMeteo().getStationByItem(p.getMeteoStationNb()), QStringLiteral("Strasbourg"));

    p.loadMeteoItemByIndex(84, 1);
    QCOMPARE(p.getMeteoStationNb(), 62);
    QCOMPARE(p.getMeteoIRType(), 0);
}

// Created the first time it is chosen, kept with its tables when set aside and chosen again.
void TestFrostProject::specialModel()
{
    FrostProject p;
    p.setIsSpecialModel(true);
    SpecialModel *model = p.getSpecialModel();
    QVERIFY(model);
    QCOMPARE(model->parent(), &p);
    model->modifTabTempInit(-1, 1.0, 5.0);
    p.setIsSpecialModel(false);
    QVERIFY(!p.getIsSpecialModel());
    p.setIsSpecialModel(true);
    QCOMPARE(p.getSpecialModel(), model);
    QCOMPARE(model->getPointsInitNb(), 1);
}

// The special model reset to the standard conditions: a profile from 1 degC at the surface to 14 degC 10 m under
// the platform and below, the hyperbola over 60 days, the base at 14 degC. Nothing happens in the standard model.
void TestFrostProject::standardConditions()
{
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    p.initSpecialModelWithStandardCil();
    QVERIFY(!p.getSpecialModel());
    p.setIsSpecialModel(true);
    SpecialModel *m = p.getSpecialModel();
    m->modifTabTempSurf(-1, 3.0, 3.0);
    m->setIsFluxBase(true);
    p.initSpecialModelWithStandardCil();
    QVERIFY(!m->getIsFluxBase());
    QVERIFY(!m->getIsSeriePointsSurface());
    QCOMPARE(m->getPointsInitNb(), 3);
    QCOMPARE_NEAR(m->getTabTempInit(1, 0), 10.34, 1e-12, "10 m under the platform, 0.34 m deep");
    QCOMPARE_NEAR(m->getTabTempInit(2, 0), 40.34, 1e-12, "40 m under the platform");
    QCOMPARE(m->getTabTempInit(0, 1), 1.0);
    QCOMPARE(m->getTabTempInit(2, 1), 14.0);
    QCOMPARE(m->getPointsSurfaceNb(), 1001);
    QCOMPARE_NEAR(m->getTabTempSurface(1000, 0), 60.0, 1e-12, "60 days: the base table was empty");
    QCOMPARE(m->getPointsBaseNb(), 2);
    QCOMPARE(m->getTabTempBase(1, 0), 60.0);
    QCOMPARE(m->getTabTempBase(1, 1), 14.0);
    QCOMPARE(m->validateDatas(), QStringLiteral("OK"));
}

// Each library-bound layer takes the road material it names, or, naming only its frost category as the default
// structure's layers do, the first road material of that category: its Poisson ratio and its modulus at 15 degC and
// 10 Hz, bonded unless the interfaces are kept; the last layer becomes 0.1 m thick.
void TestFrostProject::prepareForRoad()
{
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    p.getStructure()->getLayer(1)->setInterface(0);
    p.updateToStdRoad2(0);
    const Structure *s = p.getStructure();
    // Each layer names only its category and takes its first road material, at 15 degC and 10 Hz: eb-bbsg1 halfway
    // between 7315 and 3685 MPa, eb-gb2 between 11880 and 6120 MPa, gnt cg1 600 MPa, and the platform class pf1
    // 20 MPa.
    const char *materials[] = {"eb-bbsg1", "eb-gb2", "gnt cg1", "pf1"};
    const double moduli[] = {5500, 9000, 600, 20};
    for (int i = 0; i < 4; ++i) {
        const Layer *l = s->getLayer(i);
        QCOMPARE(l->getInterface(), 1);
        QCOMPARE(l->getTemperature(), 15.0);
        QCOMPARE(l->getFrequence(), 10.0);
        QCOMPARE(l->getMateriau(), QString::fromLatin1(materials[i]));
        QCOMPARE_NEAR(l->getModule(), moduli[i], 0.5, "the library's modulus at 15 degC and 10 Hz");
        QCOMPARE(l->getNu(), 0.35);
    }
    QCOMPARE(s->getLayer(3)->getMatType(), QStringLiteral("plateForme"));
    QCOMPARE(s->getLayer(3)->getEpaisseur(), 0.1);

    // A layer that names its own road material keeps it, whatever comes first in its category, and its interface
    // when the interfaces are kept.
    Layer *own = p.getStructure()->getLayer(1);
    own->setBibMat(0, 2, 1, 11);
    const QString name = own->getMateriau();
    QVERIFY(name != QLatin1String("eb-bbsg1"));
    own->setModule(0.0);
    own->setInterface(0);
    p.updateToStdRoad2(1);
    QCOMPARE(own->getMateriau(), name);
    QCOMPARE_NEAR(own->getModule(), m_materialDB.getMat(0, 2, 1, 11)->getE(15, 10), 0.5, "its own material's modulus");
    QCOMPARE(own->getInterface(), 0);
}

// The project deletes a structure only when it owns it; a structure shared with another owner survives the
// project's resets and its own removal, and one its owner deletes leaves the project with none, not a dangling one.
void TestFrostProject::structureOwnership()
{
    QObject road;
    QPointer<Structure> shared = new Structure(&road);
    {
        FrostProject p;
        QPointer<Structure> own = p.getStructure();
        p.setStructure(shared);
        QCOMPARE(p.getStructure(), shared.data());
        QVERIFY(own); // set aside, still the project's child
        p.initStructure();
        QVERIFY(shared);
        QVERIFY(p.getStructure() != shared.data());
        QCOMPARE(p.getStructure()->parent(), &p);

        QPointer<Structure> second = p.getStructure();
        p.initStructure();
        QVERIFY(!second);

        p.setStructure(shared);
        p.setStructureFrostTitle(QStringLiteral("titre"));
        p.clearStructure();
        QVERIFY(shared);
        QVERIFY(!p.getStructure());
        QCOMPARE(p.getFrostStructureTitle(), QString());
        p.addNewStructure();
        QVERIFY(p.getStructure());

        p.setStructure(shared);
    }
    QVERIFY(shared);

    FrostProject p;
    Structure *gone = new Structure(&road);
    p.setStructure(gone);
    delete gone;
    QVERIFY(!p.getStructure());
    QCOMPARE(p.calculateFrost(), int(FrostProject::NoStructure));
}

// The pairs of the last automatic thickness: -1 outside them.
void TestFrostProject::lists()
{
    FrostProject p;
    QCOMPARE(p.getEl(0), -1.0);
    QCOMPARE(p.getSl(-1), -1.0);
    QCOMPARE(p.getEl(p.getEn()), -1.0);
}

using ProjectChange = std::function<void(FrostProject &)>;
Q_DECLARE_METATYPE(ProjectChange)

void TestFrostProject::resultsFollowTheirInputs_data()
{
    QTest::addColumn<ProjectChange>("change");
    QTest::addColumn<bool>("current");
    const auto layer = [](FrostProject &p, int i) { return p.getStructure()->getLayer(i); };
    QTest::newRow("nothing") << ProjectChange([](FrostProject &) {}) << true;
    QTest::newRow("a thickness") << ProjectChange([=](FrostProject &p) { layer(p, 1)->setEpaisseur(0.3); }) << false;
    QTest::newRow("a water content") << ProjectChange([=](FrostProject &p) { layer(p, 2)->setW(9.0); }) << false;
    QTest::newRow("the platform top") << ProjectChange([](FrostProject &p) { p.getStructure()->setIndexLayerZpf(0); })
                                      << false;
    QTest::newRow("Kcr") << ProjectChange([](FrostProject &p) { p.getMirtDolveModel()->setA(0.8); }) << false;
    QTest::newRow("Ki") << ProjectChange([](FrostProject &p) { p.setKi(0.9); }) << false;
    QTest::newRow("Ir") << ProjectChange([](FrostProject &p) { p.setMeteoIRVal(312.5); }) << false;
    QTest::newRow("the winter") << ProjectChange([](FrostProject &p) { p.setMeteoIRType(1); }) << false;
    QTest::newRow("the observation length")
        << ProjectChange([](FrostProject &p) { p.getFrostResult()->setLenghtObsv(40.0); }) << false;
    // The admissible frost quantity the verdict reads Ia at (none for the default platform, which does not freeze).
    QTest::newRow("Qpf") << ProjectChange([](FrostProject &p) {
        p.getQpf()->setConfigPlatForm(5);
        p.getQpf()->setPSGT(0.25);
    }) << false;
    // What only the road calculation reads leaves the frost results standing.
    QTest::newRow("a modulus") << ProjectChange([=](FrostProject &p) { layer(p, 0)->setModule(9000.0); }) << true;
    QTest::newRow("a bond") << ProjectChange([=](FrostProject &p) { layer(p, 0)->setInterface(2); }) << true;
    QTest::newRow("changed and put back") << ProjectChange([=](FrostProject &p) {
        const double h = layer(p, 1)->getEpaisseur();
        layer(p, 1)->setEpaisseur(h + 0.1);
        layer(p, 1)->setEpaisseur(h);
    }) << true;
}

void TestFrostProject::resultsFollowTheirInputs()
{
    QFETCH(ProjectChange, change);
    QFETCH(bool, current);
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    QVERIFY2(!p.getResultsCurrent(), "nothing computed yet");
    // Without the kernel the calculation stops, and says why: what it says belongs to these inputs all the same.
    p.calculateFrost();
    QVERIFY(p.getResultsCurrent());
    change(p);
    QCOMPARE(p.getResultsCurrent(), current);
}

QTEST_GUILESS_MAIN(TestFrostProject)
#include "tst_frostproject.moc"
