// The road and frost projects together: the road project file with its frost part, the hand-over of the road
// structure to the frost module and back, and who owns the one structure both then work on.
#include "closeenough.h"
#include "frostmat.h"
#include "frostproject.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "platform.h"
#include "qpf.h"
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
    void sharedStructureOwner_data();
    void sharedStructureOwner();

private:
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
    QTest::newRow("index past the structure") << 1 << 4 << 2;
    QTest::newRow("negative index") << 1 << -3 << 2;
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
    QVERIFY(shared->parent() == (roadFirst ? static_cast<QObject *>(road) : static_cast<QObject *>(frost)));

    // The project that does not own it lets go without deleting it; the owner deletes it once.
    if (roadFirst)
        frost->clearStructure();
    else
        road->clearStructureList();
    QVERIFY(shared);
    if (roadFirst)
        road->clearStructureList();
    else
        frost->clearStructure();
    QVERIFY(shared.isNull());
    QVERIFY(frost->getStructure() == nullptr);
    QVERIFY(road->getStruct(0) == nullptr);
}

QTEST_GUILESS_MAIN(tst_SessionCoupling)
#include "tst_sessioncoupling.moc"
