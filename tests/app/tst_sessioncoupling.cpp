// The road and frost projects together: the road project file with its frost part, the hand-over of the road
// structure to the frost module and back, and who owns the one structure both then work on.
#include "avstdroad.h"
#include "closeenough.h"
#include "frostmat.h"
#include "frostproject.h"
#include "froststructuremodel.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "platform.h"
#include "qpf.h"
#include "roadstructuremodel.h"
#include "session.h"
#include "specialmodel.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_SessionCoupling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roadFileKeepsTheFrostPart();
    void damagedFrostPartChangesNothing();
    void updateToFrost_data();
    void updateToFrost();
    void layerWithoutFrostMaterial();
    void handOverToFrost();
    void newProjectPlatformTop();
    void reopenedProjectKeepsItsFrostPart_data();
    void reopenedProjectKeepsItsFrostPart();
    void handOverToRoad();
    void roadRemovalKeepsTheFrostPart();
    void sharedStructureOwner_data();
    void sharedStructureOwner();
    void roadToFrostKeepsTheRoadValues();
    void structureFileKeepsTheRoadValues_data();
    void structureFileKeepsTheRoadValues();
    void newFrostStructureTakesItsMaterials();
    void frostPageEditChangesWhatItNames();
    void roadPageEditKeepsTheFrostValues();

private:
    // A road project's default structure (eb-bbsg3 / eb-gb3 / eb-gb3 / pf2, base course on layers 2 and 3) handed to
    // the frost side, as the road window does when the frost side is first shown.
    static void coupledDefaultProject(Session &session);
    // Every property of a layer on both sides, named, for comparing a layer before and after a hand-over; the
    // thickness only above the platform, whose thickness differs by side.
    static QStringList snapshot(const Layer *l, bool withThickness);
    static QList<QStringList> snapshots(const Structure *s);

    // Structure 0 of four layers: 0 and 1 from the built-in library, 2 and 3 typed freely.
    static void fourLayers(StdRoadProject *p);
    // The frost calculation refuses zero densities and conductivities: a layer without frost material is handed over
    // with those of an ordinary soil.
    static void checkSoilValues(const Layer *l);

    QTemporaryDir m_data;
    QTemporaryDir m_work;
};

void tst_SessionCoupling::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void tst_SessionCoupling::fourLayers(StdRoadProject *p)
{
    if (p->getStructNb() == 0)
        p->addNewStructure();
    Structure *s = p->getStruct(0);
    s->initMStruct();
    for (int i : {2, 3}) {
        Layer *l = s->getLayer(i);
        l->setBibNum(0);
        l->setBibName(QString());
        l->setMateriau(QStringLiteral("grave locale"));
    }
}

void tst_SessionCoupling::checkSoilValues(const Layer *l)
{
    QCOMPARE_NEAR(l->getRo(), 2000.0, 1e-12, "density of a layer without frost material, kg/m3");
    QCOMPARE_NEAR(l->getW(), 1.0, 1e-12, "water content of a layer without frost material, %");
    QCOMPARE_NEAR(l->getLdang(), 2.0, 1e-12, "unfrozen conductivity of a layer without frost material");
    QCOMPARE_NEAR(l->getLdag(), 2.0, 1e-12, "frozen conductivity of a layer without frost material");
}

void tst_SessionCoupling::roadFileKeepsTheFrostPart()
{
    const QString path = m_work.filePath(QStringLiteral("gel.zmsp"));
    {
        Session session;
        session.createStdRoadProject();
        fourLayers(session.getStdRoadProject());
        session.stdRoadToFrost();
        FrostProject *f = session.getFrostProject();
        f->getStructure()->setIndexLayerZpf(1);
        f->getQpf()->setConfigPlatForm(Qpf::SGnSGt);
        f->setIsSpecialModel(true);
        f->initSpecialModelWithStandardCil();
        f->setKi(1.1);
        f->setMeteoStationNb(12);
        f->setMeteoStationName(QStringLiteral("Nancy"));
        session.setMdrProjectUrl(QUrl::fromLocalFile(path));
        QCOMPARE(session.saveSTDRIF(), 0);
    }
    Session session;
    session.createStdRoadProject();
    session.createFrostProject();
    QCOMPARE(session.openSTDRFF(QUrl::fromLocalFile(path), 0), 0);
    FrostProject *f = session.getFrostProject();
    const Structure *s = f->getStructure();
    QCOMPARE(s->getLayerNb(), 4);
    QCOMPARE(s->getIndexLayerZpf(), 1);
    QCOMPARE(s->getLayer(0)->getMateriau(), QStringLiteral("eb-bbsg3"));
    QCOMPARE(s->getLayer(3)->getEpaisseur(), 40.0);
    QCOMPARE(f->getQpf()->getConfigPlatForm(), int(Qpf::SGnSGt));
    QVERIFY(f->getIsSpecialModel());
    QCOMPARE(f->getSpecialModel()->getPointsBaseNb(), 2);
    QCOMPARE(f->getKi(), 1.1);
    QCOMPARE(f->getMeteoStationNb(), 12);
    QCOMPARE(f->getMeteoStationName(), QStringLiteral("Nancy"));
    QVERIFY(!f->getIsNewProject());
    // The mechanical part read back as well.
    QCOMPARE(session.getStdRoadProject()->getStruct(0)->getLayerNb(), 4);
}

void tst_SessionCoupling::damagedFrostPartChangesNothing()
{
    const QString path = m_work.filePath(QStringLiteral("abime.zmsp"));
    Session session;
    session.createStdRoadProject();
    session.createFrostProject();
    fourLayers(session.getStdRoadProject());
    session.getFrostProject()->initDefaultStruct();
    session.setMdrProjectUrl(QUrl::fromLocalFile(path));
    QCOMPARE(session.saveSTDRIF(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() - 6));
    file.close();

    StdRoadProject *road = session.getStdRoadProject();
    road->getStruct(0)->deleteLayer(0);
    road->setProjectName(QStringLiteral("avant"));
    FrostProject *frost = session.getFrostProject();
    const Structure *before = frost->getStructure();
    frost->setKi(2.0);
    QCOMPARE(session.openSTDRFF(QUrl::fromLocalFile(path), 0), 4);
    QCOMPARE(road->getStruct(0)->getLayerNb(), 3);
    QCOMPARE(road->getProjectName(), QStringLiteral("avant"));
    QVERIFY(frost->getStructure() == before);
    QCOMPARE(frost->getKi(), 2.0);
}

void tst_SessionCoupling::updateToFrost_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("indexBefore");
    QTest::addColumn<int>("indexAfter");
    QTest::newRow("new frost project") << 0 << 1 << 2;
    QTest::newRow("valid index kept") << 1 << 1 << 1;
    // An index no layer has puts the mark on the nearest layer above the platform, which is then kept.
    QTest::newRow("index past the structure") << 1 << 4 << 2;
    QTest::newRow("negative index") << 1 << -3 << 0;
}

void tst_SessionCoupling::updateToFrost()
{
    QFETCH(int, keep);
    QFETCH(int, indexBefore);
    QFETCH(int, indexAfter);
    Session session;
    session.createStdRoadProject();
    StdRoadProject *p = session.getStdRoadProject();
    fourLayers(p);
    Structure *s = p->getStruct(0);
    s->setIndexLayerZpf(indexBefore);
    QStringList types;
    for (int i = 0; i < 4; ++i)
        types << s->getLayer(i)->getMatType();

    // Twice: a second hand-over must find the same materials as the first.
    for (int round = 0; round < 2; ++round) {
        p->updateToFrost(keep);
        QCOMPARE(s->getIndexLayerZpf(), indexAfter);
        QCOMPARE(s->getLayer(3)->getEpaisseur(), 40.0);
        MaterialDB *db = session.getMaterialDB();
        for (int i = 0; i < 2; ++i) {
            const Layer *l = s->getLayer(i);
            QCOMPARE(l->getMatType(), types.at(i));
            const Material *m = db->getMat(db->getTypeByName(types.at(i)), l->getBibNum() - 1, 1, l->getMatNum());
            QVERIFY(m);
            const FrostMat *frost = db->getFrostMat(l->getBibNum() - 1, m->getIndCatMxGel());
            QVERIFY(frost);
            QVERIFY(frost->getRo() > 1000.0);
            QCOMPARE(l->getBibNumMatType(), m->getIndCatMxGel());
            QCOMPARE(l->getRo(), frost->getRo());
            QCOMPARE(l->getW(), frost->getW());
            QCOMPARE(l->getLdang(), frost->getLdang());
            QCOMPARE(l->getLdag(), frost->getLdag());
        }
        for (int i = 2; i < 4; ++i) {
            const Layer *l = s->getLayer(i);
            QCOMPARE(l->getMatType(), types.at(i));
            QCOMPARE(l->getMatNum(), -1);
            QCOMPARE(l->getBibNumMatType(), -1);
            checkSoilValues(l);
        }
        QCOMPARE(s->getLayer(0)->getEpaisseur(), 0.08);
    }
}

// A library layer whose material the libraries do not know: empty frost data become those of a soil, complete ones
// (a category chosen on the frost side) stay.
void tst_SessionCoupling::layerWithoutFrostMaterial()
{
    Session session;
    session.createStdRoadProject();
    StdRoadProject *p = session.getStdRoadProject();
    fourLayers(p);
    Structure *s = p->getStruct(0);
    for (int i : {0, 1})
        s->getLayer(i)->setMatNum(9999);
    Layer *chosen = s->getLayer(1);
    chosen->setRo(2300.0);
    chosen->setW(0.5);
    chosen->setLdang(1.5);
    chosen->setLdag(1.7);
    chosen->setBibNumMatType(4);

    p->updateToFrost(0);
    QCOMPARE(s->getLayer(0)->getBibNumMatType(), -1);
    checkSoilValues(s->getLayer(0));
    QCOMPARE(s->getLayer(0)->getMatNum(), 9999); // the road material stays
    QCOMPARE(chosen->getBibNumMatType(), 4);
    QCOMPARE_NEAR(chosen->getRo(), 2300.0, 1e-12, "complete frost data are kept");
    QCOMPARE_NEAR(chosen->getLdag(), 1.7, 1e-12, "complete frost data are kept");
}

void tst_SessionCoupling::handOverToFrost()
{
    Session session;
    session.createStdRoadProject();
    StdRoadProject *road = session.getStdRoadProject();
    fourLayers(road);
    road->setProjectName(QStringLiteral("route"));
    road->setProjectAuthor(QStringLiteral("auteur"));
    road->setProjectUrl(QUrl(QStringLiteral("file:///C:/etudes/route.old.zmsp")));

    session.stdRoadToFrost();
    QPointer<FrostProject> frost = session.getFrostProject();
    QVERIFY(frost);
    QCOMPARE(Platform::withoutDriveSlash(Platform::localPath(frost->getFrostProjectUrl())),
             QStringLiteral("C:/etudes/route.zmgp"));
    QCOMPARE(Platform::withoutDriveSlash(frost->historyLogPath()), QStringLiteral("C:/etudes/historiqueGel.log"));
    QCOMPARE(frost->getFrostProjectName(), QStringLiteral("route"));
    QCOMPARE(frost->getFrostProjectAuthor(), QStringLiteral("auteur"));
    QVERIFY(frost->getStructure() == road->getStruct(0));
    QCOMPARE(frost->getStructure()->getIndexLayerZpf(), 2);

    // A second hand-over keeps the project and the structure.
    frost->getStructure()->setIndexLayerZpf(1);
    session.stdRoadToFrost();
    QVERIFY(session.getFrostProject() == frost.data());
    QVERIFY(frost->getStructure() == road->getStruct(0));
    QCOMPARE(road->getStructNb(), 1);
    QCOMPARE(frost->getStructure()->getIndexLayerZpf(), 1);

    // Back on the road structure page, the structure with its two free layers is saved and opens again as it was.
    QTemporaryDir dir;
    const QUrl file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("route.sru")));
    QVERIFY2(road->saveStructureInFile(0, QStringLiteral("route"), file, 0, 0, 2),
             qPrintable(session.lastWriteFailure()));
    const QStringList read = road->loadStructureFromFile(file);
    QVERIFY2(read.filter(QStringLiteral("Erreur")).isEmpty(), qPrintable(read.join(QLatin1Char('\n'))));
    QCOMPARE(road->getStruct(0)->getLayer(2)->getMateriau(), QStringLiteral("grave locale"));
    QCOMPARE(road->getStruct(0)->getLayer(2)->getBibNum(), 0);

    // An existing frost project gives its own structure up for the road one.
    Session other;
    other.createStdRoadProject();
    fourLayers(other.getStdRoadProject());
    other.createFrostProject();
    QPointer<Structure> own = other.getFrostProject()->getStructure();
    other.stdRoadToFrost();
    QVERIFY(own.isNull());
    QVERIFY(other.getFrostProject()->getStructure() == other.getStdRoadProject()->getStruct(0));
}

// As the start screen makes a new road project: the frost project first, then the road project's default structure
// and name; the frost side then shows the platform top of the default frost structure, under the third layer, and
// bears the project's name.
void tst_SessionCoupling::newProjectPlatformTop()
{
    Session session;
    session.createStdRoadProject();
    session.createFrostProject();
    StdRoadProject *road = session.getStdRoadProject();
    FrostProject *frost = session.getFrostProject();
    road->setProjectName(QStringLiteral("Déviation"));
    road->clearStructureList();
    road->addNewStructure();
    road->getStruct(0)->initMStruct();
    frost->initDefaultStruct();

    session.stdRoadToFrost();
    const Structure *s = frost->getStructure();
    QVERIFY(s == road->getStruct(0));
    QCOMPARE(s->getIndexLayerZpf(), 2);
    QCOMPARE_NEAR(s->getDepthZpf(), 0.34, 1e-12, "0.08 + 0.13 + 0.13 m above the platform");
    QCOMPARE(frost->getFrostProjectName(), QStringLiteral("Déviation"));
}

void tst_SessionCoupling::reopenedProjectKeepsItsFrostPart_data()
{
    QTest::addColumn<int>("platformTop");
    QTest::newRow("under layer 1") << 0;
    QTest::newRow("under layer 2") << 1;
    QTest::newRow("under layer 3") << 2;
}

// A coupled project saved while the frost side showed its structure: re-opened and shown again, the frost side finds
// the platform top, the thermal data typed for a free layer and its verdict's inputs as saved, and the road side the
// platform thickness it had.
void tst_SessionCoupling::reopenedProjectKeepsItsFrostPart()
{
    QFETCH(int, platformTop);
    const QString path = m_work.filePath(QStringLiteral("reouvert.zmsp"));
    double depth = 0.0;
    {
        Session session;
        session.createStdRoadProject();
        session.createFrostProject();
        StdRoadProject *road = session.getStdRoadProject();
        fourLayers(road);
        const double roadLast = road->getStruct(0)->getLayer(3)->getEpaisseur();
        session.getFrostProject()->initDefaultStruct();
        session.stdRoadToFrost();
        Structure *s = session.getFrostProject()->getStructure();
        s->setIndexLayerZpf(platformTop);
        s->setLastLayerThickness();
        Layer *free = s->getLayer(2);
        free->setRo(2150.0);
        free->setW(6.0);
        free->setLdang(1.6);
        free->setLdag(2.2);
        depth = s->getDepthZpf();
        // Back and forth between the sides keeps what was typed.
        road->endFrostForm();
        QCOMPARE(s->getLayer(3)->getEpaisseur(), roadLast);
        session.stdRoadToFrost();
        QCOMPARE(free->getRo(), 2150.0);
        QCOMPARE(s->getIndexLayerZpf(), platformTop);
        s->setLastLayerThickness();
        const double frostLast = s->getLayer(3)->getEpaisseur();
        QVERIFY(frostLast > 39.0);
        session.setMdrProjectUrl(QUrl::fromLocalFile(path));
        QCOMPARE(session.saveSTDRIF(), 0);
        QCOMPARE(s->getLayer(3)->getEpaisseur(), frostLast);
    }
    // Opened from the start screen: a frost project without a default structure, then the file.
    Session session;
    session.createStdRoadProject();
    session.createFrostProject();
    StdRoadProject *road = session.getStdRoadProject();
    QCOMPARE(session.openSTDRFF(QUrl::fromLocalFile(path), 0), 0);
    // The road side draws the platform with the road's thickness, not 40 m down.
    QCOMPARE_NEAR(road->getStruct(0)->getLayer(3)->getEpaisseur(), 0.1, 1e-12, "the road's platform thickness");
    session.stdRoadToFrost();
    const Structure *s = session.getFrostProject()->getStructure();
    QVERIFY(s == road->getStruct(0));
    QCOMPARE(s->getIndexLayerZpf(), platformTop);
    QCOMPARE_NEAR(s->getDepthZpf(), depth, 1e-12, "the platform top saved");
    const Layer *free = s->getLayer(2);
    QCOMPARE(free->getRo(), 2150.0);
    QCOMPARE(free->getW(), 6.0);
    QCOMPARE(free->getLdang(), 1.6);
    QCOMPARE(free->getLdag(), 2.2);
    road->endFrostForm();
    QCOMPARE_NEAR(s->getLayer(3)->getEpaisseur(), 0.1, 1e-12, "the road's platform thickness given back");
}

// The road page's "-" of the surface layer on a coupled project: the top of the platform stays under its layer, above
// the platform, so the project saved and re-opened finds it there, with the thermal values typed for a layer
// without a road material.
void tst_SessionCoupling::roadRemovalKeepsTheFrostPart()
{
    const QString path = m_work.filePath(QStringLiteral("moins.zmsp"));
    {
        Session session;
        session.createStdRoadProject();
        session.createFrostProject();
        StdRoadProject *road = session.getStdRoadProject();
        fourLayers(road);
        session.getFrostProject()->initDefaultStruct();
        session.stdRoadToFrost();
        Structure *s = session.getFrostProject()->getStructure();
        QCOMPARE(s->getIndexLayerZpf(), 2);
        Layer *free = s->getLayer(2);
        free->setRo(2150.0);
        free->setW(6.0);
        free->setLdang(1.6);
        free->setLdag(2.2);
        road->endFrostForm();
        RoadStructureModel model;
        model.setMaterialDB(session.getMaterialDB());
        model.setProject(road);
        QVERIFY(model.removeLayer(0));
        QVERIFY(s->getLayer(s->getIndexLayerZpf()) == free);
        session.setMdrProjectUrl(QUrl::fromLocalFile(path));
        QCOMPARE(session.saveSTDRIF(), 0);
    }
    Session session;
    session.createStdRoadProject();
    session.createFrostProject();
    QCOMPARE(session.openSTDRFF(QUrl::fromLocalFile(path), 0), 0);
    session.stdRoadToFrost();
    const Structure *s = session.getFrostProject()->getStructure();
    QCOMPARE(s->getLayerNb(), 3);
    QCOMPARE(s->getIndexLayerZpf(), 1);
    QCOMPARE_NEAR(s->getDepthZpf(), 0.26, 1e-12, "the two layers left above the platform");
    const Layer *free = s->getLayer(1);
    QCOMPARE(free->getRo(), 2150.0);
    QCOMPARE(free->getW(), 6.0);
    QCOMPARE(free->getLdang(), 1.6);
    QCOMPARE(free->getLdag(), 2.2);
}

void tst_SessionCoupling::handOverToRoad()
{
    Session session;
    session.createFrostProject();
    FrostProject *frost = session.getFrostProject();
    frost->initDefaultStruct();
    frost->setFrostProjectName(QStringLiteral("gel"));
    frost->setFrostProjectUrl(QStringLiteral("/tmp/etudes/gel.v2.zmgp"));
    session.frostTostdRoad();
    StdRoadProject *road = session.getStdRoadProject();
    QVERIFY(road);
    QCOMPARE(road->getProjectName(), QStringLiteral("gel"));
    QCOMPARE(Platform::localPath(road->getProjectUrl()), QStringLiteral("/tmp/etudes/gel.zmsp"));
    QVERIFY(!road->getIsNewProject());
    QCOMPARE(road->getStructNb(), 1);
    QVERIFY(road->getStruct(0) == frost->getStructure());
    QVERIFY(road->getJumelage(0));
    // The library layers took their mechanical data; the platform is a finite layer for the mechanics.
    QVERIFY(road->getStruct(0)->getLayer(0)->getModule() > 1000.0);
    // The structure the frost side handed over is saved from the road structure page and opens again as it was: each
    // library layer is the material whose data it took.
    QTemporaryDir dir;
    const QUrl file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gel.sru")));
    Structure *handed = road->getStruct(0);
    // The platform found no road material of its type: until one is chosen for it, the save says so and writes nothing.
    QVERIFY(!road->saveStructureInFile(0, QStringLiteral("gel"), file, 0, 0, 2));
    QVERIFY2(session.lastWriteFailure().contains(QStringLiteral("la couche 4 n'a pas de matériau de sa bibliothèque")),
             qPrintable(session.lastWriteFailure()));
    QVERIFY(!QFile::exists(file.toLocalFile()));
    handed->getLayer(3)->setBibMat(3, 2, 1, 0);
    QVERIFY2(road->saveStructureInFile(0, QStringLiteral("gel"), file, 0, 0, 2),
             qPrintable(session.lastWriteFailure()));
    QList<QStringList> before;
    for (int i = 0; i < handed->getLayerNb(); ++i) {
        const Layer *l = handed->getLayer(i);
        QVERIFY2(l->getBibNum() == 0 || !l->getMateriau().isEmpty(), qPrintable(QString::number(i)));
        before << QStringList{
            QString::number(l->getModule()), QString::number(l->getNu()),    l->getMateriau(), l->getMatType(),
            QString::number(l->getBibNum()), QString::number(l->getMatNum())};
    }
    const QStringList read = road->loadStructureFromFile(file);
    QVERIFY2(read.filter(QStringLiteral("Erreur")).isEmpty() && read.filter(QStringLiteral("Avertissement")).isEmpty(),
             qPrintable(read.join(QLatin1Char('\n'))));
    const Structure *back = road->getStruct(0);
    QCOMPARE(back->getLayerNb(), before.size());
    for (int i = 0; i < back->getLayerNb(); ++i) {
        const Layer *l = back->getLayer(i);
        QCOMPARE((QStringList{QString::number(l->getModule()), QString::number(l->getNu()), l->getMateriau(),
                              l->getMatType(), QString::number(l->getBibNum()), QString::number(l->getMatNum())}),
                 before.at(i));
    }

    // A road project of its own gives its structures up; the one it made goes, the frost one stays.
    Session other;
    other.createStdRoadProject();
    fourLayers(other.getStdRoadProject());
    QPointer<Structure> roadOwn = other.getStdRoadProject()->getStruct(0);
    other.createFrostProject();
    other.getFrostProject()->initDefaultStruct();
    other.frostTostdRoad();
    QVERIFY(roadOwn.isNull());
    QVERIFY(other.getStdRoadProject()->getStruct(0) == other.getFrostProject()->getStructure());
}

void tst_SessionCoupling::sharedStructureOwner_data()
{
    QTest::addColumn<bool>("roadFirst");
    QTest::newRow("road structure handed to frost") << true;
    QTest::newRow("frost structure handed to road") << false;
}

void tst_SessionCoupling::sharedStructureOwner()
{
    QFETCH(bool, roadFirst);
    Session session;
    if (roadFirst) {
        session.createStdRoadProject();
        fourLayers(session.getStdRoadProject());
        session.stdRoadToFrost();
    } else {
        session.createFrostProject();
        session.getFrostProject()->initDefaultStruct();
        session.frostTostdRoad();
    }
    StdRoadProject *road = session.getStdRoadProject();
    FrostProject *frost = session.getFrostProject();
    QPointer<Structure> shared = road->getStruct(0);
    QVERIFY(shared && shared == frost->getStructure());
    // Either way the road project owns it: the frost side's next structure leaves it to the road side.
    QVERIFY(shared->parent() == road);

    // The frost project lets go without deleting it; the road project deletes it once.
    frost->clearStructure();
    QVERIFY(shared);
    QVERIFY(road->getStruct(0) == shared);
    road->clearStructureList();
    QVERIFY(shared.isNull());
    QVERIFY(frost->getStructure() == nullptr);
    QVERIFY(road->getStruct(0) == nullptr);
}

void tst_SessionCoupling::coupledDefaultProject(Session &session)
{
    session.createStdRoadProject();
    session.createFrostProject();
    StdRoadProject *road = session.getStdRoadProject();
    road->clearStructureList();
    road->addNewStructure();
    road->getStruct(0)->initMStruct();
    session.getFrostProject()->initDefaultStruct();
    session.stdRoadToFrost();
    QVERIFY(session.getFrostProject()->getStructure() == road->getStruct(0));
}

QStringList tst_SessionCoupling::snapshot(const Layer *l, bool withThickness)
{
    const AVStdRoad *av = l->getAVStdRoad();
    const auto n = [](double v) { return QString::number(v, 'g', 10); };
    QStringList out{QStringLiteral("material ") + l->getMateriau(),
                    QStringLiteral("library ") + QString::number(l->getBibNum()),
                    QStringLiteral("number ") + QString::number(l->getMatNum()),
                    QStringLiteral("type ") + l->getMatType(),
                    QStringLiteral("E ") + n(l->getModule()),
                    QStringLiteral("nu ") + n(l->getNu()),
                    QStringLiteral("interface ") + QString::number(l->getInterface()),
                    QStringLiteral("base course ") + QString::number(l->getAssise()),
                    QStringLiteral("plane ") + QString::number(l->getCalcPlan()),
                    QStringLiteral("temperature ") + n(l->getTemperature()),
                    QStringLiteral("frequency ") + n(l->getFrequence()),
                    QStringLiteral("criterion ") + QString::number(av->getCritere()),
                    QStringLiteral("checked ") + QString::number(av->getBoxChecked()),
                    QStringLiteral("epsi6 ") + n(av->getDblEpsi6()),
                    QStringLiteral("ETF ") + n(av->getDblETF()),
                    QStringLiteral("category ") + QString::number(l->getBibNumMatType()),
                    QStringLiteral("ro ") + n(l->getRo()),
                    QStringLiteral("W ") + n(l->getW()),
                    QStringLiteral("ldang ") + n(l->getLdang()),
                    QStringLiteral("ldag ") + n(l->getLdag())};
    if (withThickness)
        out << QStringLiteral("thickness ") + n(l->getEpaisseur());
    return out;
}

QList<QStringList> tst_SessionCoupling::snapshots(const Structure *s)
{
    QList<QStringList> out;
    for (int i = 0; i < s->getLayerNb(); ++i)
        out << snapshot(s->getLayer(i), i + 1 < s->getLayerNb());
    return out;
}

// Road to frost: the road values of every layer stay as they were; the thermal values are those of each material's
// frost category, the platform class's included.
void tst_SessionCoupling::roadToFrostKeepsTheRoadValues()
{
    Session session;
    session.createStdRoadProject();
    StdRoadProject *road = session.getStdRoadProject();
    road->clearStructureList();
    road->addNewStructure();
    Structure *s = road->getStruct(0);
    s->initMStruct();
    s->getLayer(0)->setModule(8000.0);
    s->getLayer(0)->setInterface(2);
    s->getLayer(1)->setCalcPlan(2);
    const QList<QStringList> before = snapshots(s);

    session.stdRoadToFrost();
    QVERIFY(session.getFrostProject()->getStructure() == s);
    const MaterialDB *db = session.getMaterialDB();
    // (category, its name, rho kg/m3, W %, unfrozen and frozen conductivities W/(m.degC)) of each layer's material
    const struct
    {
        int category;
        const char *name;
        double ro, w, ldang, ldag;
    } expected[] = {{0, "bb", 2350, 1, 2.0, 2.1},
                    {1, "gb", 2350, 1, 1.9, 1.9},
                    {1, "gb", 2350, 1, 1.9, 1.9},
                    {13, "solA", 1300, 32, 1.1, 1.8}};
    for (int i = 0; i < 4; ++i) {
        const Layer *l = s->getLayer(i);
        const QStringList after = snapshot(l, i < 3);
        // The road values: the first 15 entries.
        QCOMPARE(after.mid(0, 15), before.at(i).mid(0, 15));
        QCOMPARE(l->getBibNumMatType(), expected[i].category);
        QCOMPARE(db->getFrostMat(2, l->getBibNumMatType())->getName(), QString::fromLatin1(expected[i].name));
        QCOMPARE(l->getRo(), expected[i].ro);
        QCOMPARE(l->getW(), expected[i].w);
        QCOMPARE(l->getLdang(), expected[i].ldang);
        QCOMPARE(l->getLdag(), expected[i].ldag);
    }
    QCOMPARE(s->getTopAssise(), 1);
    QCOMPARE(s->getBottomAssise(), 2);
}

void tst_SessionCoupling::structureFileKeepsTheRoadValues_data()
{
    QTest::addColumn<bool>("otherMaterial");
    QTest::newRow("the structure the road side has") << false;
    QTest::newRow("a layer the road side changed since") << true;
}

// A structure file of the frost side read in a coupled project: the file carries no modulus, Poisson's ratio,
// interface, plane or base course. A layer that is the road side's keeps all of its values; a layer of another
// material takes its material's (eb-gb3: 9000 MPa at 15 degC and 10 Hz, computed from the library's 11880 MPa at
// 10 degC and 6120 MPa at 20 degC), bonded, and the page is told, as it is of a base course that is not kept.
void tst_SessionCoupling::structureFileKeepsTheRoadValues()
{
    QFETCH(bool, otherMaterial);
    Session session;
    coupledDefaultProject(session);
    StdRoadProject *road = session.getStdRoadProject();
    FrostProject *frost = session.getFrostProject();
    Structure *s = road->getStruct(0);
    // Values the user chose on the road side.
    s->getLayer(0)->setModule(8000.0);
    s->getLayer(0)->setInterface(2);
    s->getLayer(2)->setNu(0.3);
    s->getLayer(1)->setCalcPlan(2);
    s->getLayer(1)->getAVStdRoad()->setBoxChecked(true);
    const double roadLast = road->roadLastThickness();
    QTemporaryDir dir;
    const QUrl file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gel.dag")));
    QVERIFY(frost->saveStructureInFile(0, QStringLiteral("gel"), file, 0, 0, 2));
    if (otherMaterial) {
        // After the save, layer 2 became an eb-eme2 on the road side.
        const MaterialDB *db = session.getMaterialDB();
        for (int i = 0; i < db->get_nbMat(0, 2, 1); ++i) {
            if (db->getMat(0, 2, 1, i)->getNom() == QLatin1String("eb-eme2"))
                s->getLayer(1)->setBibMat(0, 2, 1, i);
        }
        QCOMPARE(s->getLayer(1)->getMateriau(), QStringLiteral("eb-eme2"));
    }
    QList<QStringList> before = snapshots(s);

    // "Charger" on the frost structure page: the file read, then handed to the road side.
    const QStringList read = frost->loadStructureFromFile(file);
    QVERIFY2(read.contains(QStringLiteral("Lecture Structure de base OK")), qPrintable(read.join('\n')));
    session.frostTostdRoad();
    Structure *now = road->getStruct(0);
    QVERIFY(now == frost->getStructure());
    QCOMPARE(now->getLayerNb(), 4);
    QCOMPARE_NEAR(now->getLayer(3)->getEpaisseur(), roadLast, 1e-12, "the road side's platform thickness");
    const QList<QStringList> after = snapshots(now);
    const QStringList notes = road->getHandOverNotes();
    if (!otherMaterial) {
        QCOMPARE(after, before);
        QCOMPARE(now->getTopAssise(), 1);
        QCOMPARE(now->getBottomAssise(), 2);
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join('\n')));
        // Read once more, onto the structure the first reading gave the road side: the same again.
        QVERIFY(frost->loadStructureFromFile(file).contains(QStringLiteral("Lecture Structure de base OK")));
        session.frostTostdRoad();
        QVERIFY(road->getStruct(0) == frost->getStructure());
        QCOMPARE(snapshots(road->getStruct(0)), before);
        QCOMPARE(road->getStruct(0)->getTopAssise(), 1);
        return;
    }
    // Every value of the other layers, but the base-course mark, which went with the base course.
    for (int i : {0, 2, 3}) {
        QStringList expected = before.at(i);
        expected[7] = QStringLiteral("base course 0");
        QCOMPARE(after.at(i), expected);
    }
    const Layer *l = now->getLayer(1);
    QCOMPARE(l->getMateriau(), QStringLiteral("eb-gb3"));
    QCOMPARE_NEAR(l->getModule(), 9000.0, 0.5, "eb-gb3 halfway between 11880 MPa at 10 degC and 6120 MPa at 20 degC");
    QCOMPARE_NEAR(l->getNu(), 0.35, 1e-12, "the library's Poisson ratio");
    QCOMPARE(l->getInterface(), 1);
    QCOMPARE(l->getAVStdRoad()->getCritere(), 1);
    // The thermal values are the file's.
    QCOMPARE(snapshot(l, true).mid(15), before.at(1).mid(15));
    QCOMPARE(now->getTopAssise(), -1);
    QCOMPARE(notes.size(), 2);
    QVERIFY2(notes.at(0).startsWith(QStringLiteral("Couche 2 (eb-gb3) : module 9000 MPa et ν 0.35")) &&
                 notes.at(0).contains(QStringLiteral("collée")),
             qPrintable(notes.at(0)));
    QVERIFY2(notes.at(1).startsWith(QStringLiteral("Assise (couches 2 à 3) non reprise")), qPrintable(notes.at(1)));
}

// Frost "Nouvelle" in a coupled project: every layer takes the road material of its category and type (bb, gb and
// gnt: eb-bbsg1 at 5500 MPa, halfway between 7315 and 3685 MPa; eb-gb2 at 9000 MPa; gnt cg1 at 600 MPa), bonded; the
// platform, whose type no road list has, takes none, and the road page is told so, naming it, as of the base course
// that went.
void tst_SessionCoupling::newFrostStructureTakesItsMaterials()
{
    Session session;
    coupledDefaultProject(session);
    StdRoadProject *road = session.getStdRoadProject();
    FrostProject *frost = session.getFrostProject();
    frost->initDefaultStruct();
    const QList<QStringList> frostBefore = snapshots(frost->getStructure());
    session.frostTostdRoad();
    const Structure *s = road->getStruct(0);
    QVERIFY(s == frost->getStructure());
    const MaterialDB *db = session.getMaterialDB();
    const struct
    {
        const char *material;
        double modulus;
        const char *category;
    } expected[] = {{"eb-bbsg1", 5500, "bb"}, {"eb-gb2", 9000, "gb"}, {"gnt cg1", 600, "gnt"}, {"", 0, "solA"}};
    for (int i = 0; i < 4; ++i) {
        const Layer *l = s->getLayer(i);
        QCOMPARE(l->getMateriau(), QString::fromLatin1(expected[i].material));
        QCOMPARE_NEAR(l->getModule(), expected[i].modulus, 0.5, "the library's modulus at 15 degC and 10 Hz");
        QCOMPARE(db->getFrostMat(2, l->getBibNumMatType())->getName(), QString::fromLatin1(expected[i].category));
        // The frost side's values stay the default structure's.
        QCOMPARE(snapshot(l, i < 3).mid(15), frostBefore.at(i).mid(15));
        if (i < 3) {
            QCOMPARE(l->getInterface(), 1);
            QCOMPARE_NEAR(l->getNu(), 0.35, 1e-12, "the library's Poisson ratio");
        }
    }
    QCOMPARE(s->getLayer(3)->getMatNum(), -1);
    const QStringList notes = road->getHandOverNotes();
    QCOMPARE(notes.size(), 5);
    QVERIFY2(notes.at(0).startsWith(QStringLiteral("Couche 1 (eb-bbsg1) : le premier matériau de la catégorie bb ; "
                                                   "module 5500 MPa et ν 0.35")),
             qPrintable(notes.at(0)));
    QCOMPARE(notes.at(3), QStringLiteral("Couche 4 : aucun matériau routier de la catégorie solA dans NFP98-086 2019 : "
                                         "choisissez-en un"));
    QVERIFY2(notes.at(4).startsWith(QStringLiteral("Assise (couches 2 à 3) non reprise")), qPrintable(notes.at(4)));
}

// On the frost structure page of a coupled project: a thickness typed changes that thickness only, on both sides;
// another category gives the road side the first material of it, said for the road page.
void tst_SessionCoupling::frostPageEditChangesWhatItNames()
{
    Session session;
    coupledDefaultProject(session);
    FrostProject *frost = session.getFrostProject();
    frost->initDefaultStruct();
    session.frostTostdRoad();
    FrostStructureModel model;
    model.setMaterialDB(session.getMaterialDB());
    model.setProject(frost);
    model.setCoupled(true);
    QStringList carried;
    connect(&model, &FrostStructureModel::carriedToRoad, this, [&carried](const QStringList &n) { carried << n; });
    Structure *s = frost->getStructure();
    s->setLastLayerThickness();
    QList<QStringList> before = snapshots(s);

    model.setThickness(1, 0.14);
    QList<QStringList> after = snapshots(s);
    QCOMPARE(after.at(1).last(), QStringLiteral("thickness 0.14"));
    after[1].removeLast();
    before[1].removeLast();
    QCOMPARE(after, before);
    QVERIFY(carried.isEmpty());

    // The category "eme" (index 2): eb-eme1, 14000 MPa at 15 degC and 10 Hz, halfway between 16940 and 11060 MPa.
    model.setCategory(1, 2);
    const Layer *l = s->getLayer(1);
    QCOMPARE(l->getMateriau(), QStringLiteral("eb-eme1"));
    QCOMPARE_NEAR(l->getModule(), 14000.0, 0.5, "eb-eme1 at 15 degC and 10 Hz");
    QCOMPARE(snapshots(s).at(0), before.at(0));
    QCOMPARE(snapshots(s).at(2), before.at(2));
    QCOMPARE(carried.size(), 1);
    QVERIFY2(carried.at(0).startsWith(QStringLiteral("Couche 2 (eb-eme1) : le premier matériau de la catégorie eme")),
             qPrintable(carried.at(0)));
    // A category no road material stands for: the road side is told to choose one.
    model.setCategory(1, 3);
    QCOMPARE(l->getMatNum(), -1);
    QCOMPARE(carried.last(),
             QStringLiteral("Couche 2 : aucun matériau routier de la catégorie sb dans NFP98-086 2019 : "
                            "choisissez-en un"));
}

// On the road structure page: a temperature and an interface changed leave every thermal value as it was, across the
// next hand-over to the frost side; another material gives its layer the frost category of that material (eb-eme1:
// eme), and no other layer changes.
void tst_SessionCoupling::roadPageEditKeepsTheFrostValues()
{
    Session session;
    coupledDefaultProject(session);
    StdRoadProject *road = session.getStdRoadProject();
    road->endFrostForm();
    RoadStructureModel model;
    model.setMaterialDB(session.getMaterialDB());
    model.setProject(road);
    Structure *s = road->getStruct(0);
    const QList<QStringList> before = snapshots(s);
    QCOMPARE(model.setTemperature(0, QStringLiteral("20")), QString());
    model.cycleInterface(0);
    QVERIFY(s->getLayer(0)->getInterface() != 1);
    session.stdRoadToFrost();
    road->endFrostForm();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(snapshots(s).at(i).mid(15), before.at(i).mid(15));

    int eme = -1;
    const QVariantList mats = model.matBibs().at(3).toMap().value(QStringLiteral("mat")).toList();
    for (int k = 0; k < mats.size(); ++k) {
        if (mats.at(k).toMap().value(QStringLiteral("name")).toString() == QLatin1String("eb-eme1"))
            eme = k;
    }
    QVERIFY(eme > 0);
    model.setMaterial(1, eme);
    QCOMPARE(s->getLayer(1)->getMateriau(), QStringLiteral("eb-eme1"));
    session.stdRoadToFrost();
    road->endFrostForm();
    const Layer *l = s->getLayer(1);
    QCOMPARE(l->getBibNumMatType(), 2);
    QCOMPARE(l->getRo(), 2390.0);
    QCOMPARE(l->getLdang(), 2.35);
    for (int i : {0, 2, 3})
        QCOMPARE(snapshots(s).at(i).mid(15), before.at(i).mid(15));
}

QTEST_GUILESS_MAIN(tst_SessionCoupling)
#include "tst_sessioncoupling.moc"
