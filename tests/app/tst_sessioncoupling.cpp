// The road and frost projects together: the road project file with its frost part, the hand-over of the road
// structure to the frost module and back, and who owns the one structure both then work on.
#include "admissibleledger.h"
#include "avstdroad.h"
#include "builtinmaterialtable.h"
#include "closeenough.h"
#include "coupleddesk.h"
#include "frostmat.h"
#include "frostproject.h"
#include "frostroadhandover.h"
#include "frostsection.h"
#include "froststructuremodel.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "modelcodes.h"
#include "platform.h"
#include "qpf.h"
#include "roadstructuremodel.h"
#include "session.h"
#include "specialmodel.h"
#include "stdroadproject.h"
#include "structure.h"
#include "structuredb.h"
#include "trafficsettings.h"
#include "translator.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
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
    void coupledSaveWritesTheRoadStructure();
    void catalogueStructurePlatformTop();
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
    void olderFormKeepsTheRoadLayers_data();
    void olderFormKeepsTheRoadLayers();
    void structureFileKeepsALayerWithoutRoadMaterial();
    void frostCategoryOfAUserMaterialStays();
    void reorderedUserLibraryKeepsTheCategory();
    void handOverNotice_data();
    void handOverNotice();
    void noticeHoldsForTheStructureShown_data();
    void noticeHoldsForTheStructureShown();
    void frostAddedLayerIsNamed();
    void freeLayerNamedInTheLanguageShown_data();
    void freeLayerNamedInTheLanguageShown();
    void noticeReadInTheLanguageShown_data();
    void noticeReadInTheLanguageShown();
    void materialWithoutModulus_data();
    void materialWithoutModulus();
    void droppedValuesLine_data();
    void droppedValuesLine();
    void olderFormPlatformMadeALayer_data();
    void olderFormPlatformMadeALayer();
    void frostCategoryOfAnotherClass_data();
    void frostCategoryOfAnotherClass();

private:
    // The row of a material in a library's list of the road structure page.
    static int materialRow(const RoadStructureModel &model, int library, const QString &name);
    // A road project's default structure (eb-bbsg3 / eb-gb3 / eb-gb3 / pf2, base course on layers 2 and 3) handed to
    // the frost side, as the road window does when the frost side is first shown.
    static void coupledDefaultProject(Session &session);
    // Every property of a layer on both sides, named, for comparing a layer before and after a hand-over; the
    // thickness only above the platform, whose thickness differs by side.
    static QStringList snapshot(const Layer *l, bool withThickness);
    static QList<QStringList> snapshots(const Structure *s);
    // The road page's notice after a walk of frost-page actions on a new coupled project, played in `made`, then read
    // in `shown`.
    static QStringList noticeOf(const QString &walk, const QString &made, const QString &shown);

    // Structure 0 of four layers: 0 and 1 from the built-in library, 2 and 3 typed freely.
    static void fourLayers(StdRoadProject *p);
    // The same, made on the road structure page of the default structure: layers 3 and 4 given the library "autre"
    // and a name typed.
    static void freeLowerLayers(RoadStructureModel &model);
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

void tst_SessionCoupling::freeLowerLayers(RoadStructureModel &model)
{
    for (int row : {2, 3}) {
        model.setLibrary(row, 0);
        model.setMaterialText(row, QStringLiteral("grave locale"));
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
    // Opened, the frost part works on the road layers, which took what it held; the platform is 40 m deep once the
    // frost side is shown.
    QVERIFY(s == session.getStdRoadProject()->getStruct(0));
    session.stdRoadToFrost();
    QCOMPARE(s->getIndexLayerZpf(), 1);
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

// A coupled project saved while its frost side still holds a structure of its own (before any window shared them):
// the project file's frost part is the road structure, handed to the frost side first, not the other one.
void tst_SessionCoupling::coupledSaveWritesTheRoadStructure()
{
    const QString path = m_work.filePath(QStringLiteral("partage.zmsp"));
    Session session;
    session.createStdRoadProject();
    session.createFrostProject();
    StdRoadProject *road = session.getStdRoadProject();
    fourLayers(road);
    session.getFrostProject()->initDefaultStruct();
    QVERIFY(session.getFrostProject()->getStructure() != road->getStruct(0));
    session.setMdrProjectUrl(QUrl::fromLocalFile(path));
    QCOMPARE(session.saveSTDRIF(), 0);
    FrostSectionData data;
    QString refusal;
    QCOMPARE(FrostSection::parseFile(path, data, &refusal), int(FrostSection::Read));
    const Structure *s = road->getStruct(0);
    QCOMPARE(data.layers.size(), s->getLayerNb());
    for (int i = 0; i < s->getLayerNb(); ++i)
        QCOMPARE(data.layers.at(i).materiau, s->getLayer(i)->getMateriau());
}

// A structure of the catalogue taken on a coupled project carries no platform top: the frost side puts it under the
// last layer above the platform, as on a new project, not where it was on the structure replaced, and the road page
// says where.
void tst_SessionCoupling::catalogueStructurePlatformTop()
{
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    desk.showFrost(true);
    desk.frostModel().setZpf(0);
    desk.showFrost(false);
    Structure *chosen = desk.session().getStructureDB()->getStruct(1, 27, 7, 2);
    QVERIFY(chosen && chosen->getLayerNb() == 4);
    // What the catalogue window of the road window does with the structure chosen.
    QVERIFY(desk.coupling().takeCatalogueStructure(chosen));
    const Structure *s = desk.structure();
    QVERIFY(desk.frostProject()->getStructure() == s);
    QCOMPARE(s->getIndexLayerZpf(), 2);
    QCOMPARE(desk.road()->getHandOverNotes().value(0),
             QStringLiteral("Zpf placé sous la couche 3, au sommet de la plate-forme : Z = %1 m")
                 .arg(MessageNumber::fixed(s->getDepthZpf(), 3)));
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
    QList<int> numbers;
    for (int i = 0; i < 4; ++i) {
        types << s->getLayer(i)->getMatType();
        numbers << s->getLayer(i)->getMatNum();
    }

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
            // A free layer's material number means nothing: the frost form leaves it, so that showing the frost side
            // changes nothing of the project.
            QCOMPARE(l->getMatNum(), numbers.at(i));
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
    QTemporaryDir dir;
    QUrl file;
    double depth = 0.0;
    {
        CoupledDesk desk(dir.path());
        freeLowerLayers(desk.roadModel());
        Structure *s = desk.structure();
        const double roadLast = s->getLayer(3)->getEpaisseur();
        // On the frost page: the platform top, and the thermal values of the free layer 3.
        desk.showFrost(true);
        FrostStructureModel &frostModel = desk.frostModel();
        frostModel.setZpf(platformTop);
        const QList<QPair<QString, double>> typed{{QStringLiteral("ro"), 2150.0},
                                                  {QStringLiteral("w"), 6.0},
                                                  {QStringLiteral("ldang"), 1.6},
                                                  {QStringLiteral("ldag"), 2.2}};
        for (const auto &t : typed)
            frostModel.setValue(2, t.first, t.second);
        Layer *free = s->getLayer(2);
        QCOMPARE(free->getRo(), 2150.0);
        depth = s->getDepthZpf();
        // Back and forth between the sides keeps what was typed.
        desk.showFrost(false);
        QCOMPARE(s->getLayer(3)->getEpaisseur(), roadLast);
        desk.showFrost(true);
        QCOMPARE(free->getRo(), 2150.0);
        QCOMPARE(s->getIndexLayerZpf(), platformTop);
        const double frostLast = s->getLayer(3)->getEpaisseur();
        QVERIFY(frostLast > 39.0);
        QCOMPARE(desk.save(), QString());
        QCOMPARE(s->getLayer(3)->getEpaisseur(), frostLast);
        file = desk.projectUrl();
    }
    // Opened from the start screen.
    CoupledDesk desk(dir.path(), file);
    QCOMPARE(desk.opened(), 0);
    StdRoadProject *road = desk.road();
    // The road side draws the platform with the road's thickness, not 40 m down.
    QCOMPARE_NEAR(road->getStruct(0)->getLayer(3)->getEpaisseur(), 0.1, 1e-12, "the road's platform thickness");
    // A road edit before the frost side is shown again: the layers hold what the file's frost part gave them.
    const double added = 0.09 - road->getStruct(0)->getLayer(0)->getEpaisseur();
    QCOMPARE(desk.roadModel().setThickness(0, QStringLiteral("0.090")), QString());
    depth += added;
    desk.showFrost(true);
    const Structure *s = desk.frostProject()->getStructure();
    QVERIFY(s == road->getStruct(0));
    QCOMPARE(s->getIndexLayerZpf(), platformTop);
    QCOMPARE_NEAR(s->getDepthZpf(), depth, 1e-12, "the platform top saved, under the layer thickened");
    const Layer *free = s->getLayer(2);
    QCOMPARE(free->getRo(), 2150.0);
    QCOMPARE(free->getW(), 6.0);
    QCOMPARE(free->getLdang(), 1.6);
    QCOMPARE(free->getLdag(), 2.2);
    desk.showFrost(false);
    QCOMPARE_NEAR(s->getLayer(3)->getEpaisseur(), 0.1, 1e-12, "the road's platform thickness given back");
}

// The road page's "-" of the surface layer on a coupled project: the top of the platform stays under its layer, above
// the platform, so the project saved and re-opened finds it there, with the thermal values typed for a layer
// without a road material.
void tst_SessionCoupling::roadRemovalKeepsTheFrostPart()
{
    QTemporaryDir dir;
    QUrl file;
    {
        CoupledDesk desk(dir.path());
        freeLowerLayers(desk.roadModel());
        desk.showFrost(true);
        Structure *s = desk.structure();
        QCOMPARE(s->getIndexLayerZpf(), 2);
        FrostStructureModel &frostModel = desk.frostModel();
        frostModel.setValue(2, QStringLiteral("ro"), 2150.0);
        frostModel.setValue(2, QStringLiteral("w"), 6.0);
        frostModel.setValue(2, QStringLiteral("ldang"), 1.6);
        frostModel.setValue(2, QStringLiteral("ldag"), 2.2);
        Layer *free = s->getLayer(2);
        desk.showFrost(false);
        QVERIFY(desk.roadModel().removeLayer(0));
        QVERIFY(s->getLayer(s->getIndexLayerZpf()) == free);
        QCOMPARE(desk.save(), QString());
        file = desk.projectUrl();
    }
    CoupledDesk desk(dir.path(), file);
    QCOMPARE(desk.opened(), 0);
    desk.showFrost(true);
    const Structure *s = desk.frostProject()->getStructure();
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
    // Every library layer, the platform among them, took the first road material of its category.
    QCOMPARE(handed->getLayer(3)->getMateriau(), QStringLiteral("pf1"));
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
    // Every value of the other layers; the base course stays on the one of its layers that did not change.
    for (int i : {0, 2, 3}) {
        QStringList expected = before.at(i);
        if (i == 2)
            expected[7] = QStringLiteral("base course 4");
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
    QCOMPARE(now->getTopAssise(), 2);
    QCOMPARE(now->getBottomAssise(), 2);
    QCOMPARE_NEAR(now->getHAssise(), now->getLayer(2)->getEpaisseur(), 1e-12, "the base course left: layer 3");
    // One line, about the one layer that changed, which says all it got and that it left the base course.
    QCOMPARE(notes.size(), 1);
    QVERIFY2(
        notes.at(0).startsWith(QStringLiteral("Couche 2 (eb-gb3) : à la place de eb-eme2 ; module 9\u00a0000 MPa et ν "
                                              "0,35")) &&
            notes.at(0).contains(QStringLiteral("collée")) && notes.at(0).contains(QStringLiteral("ε6 ")) &&
            notes.at(0).endsWith(QStringLiteral("hors de l'assise, elle a changé : marquez-la de nouveau s'il le "
                                                "faut")),
        qPrintable(notes.at(0)));
}

// Frost "Nouvelle" in a coupled project: every layer takes the first road material of its category (bb, gb, gnt and
// solA: eb-bbsg1 at 5500 MPa, halfway between 7315 and 3685 MPa; eb-gb2 at 9000 MPa; gnt cg1 at 600 MPa; the platform
// class pf1 at 20 MPa, the first of the platform's category), bonded, and the road page is told so, naming each, as
// of the base course that went.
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
    } expected[] = {{"eb-bbsg1", 5500, "bb"}, {"eb-gb2", 9000, "gb"}, {"gnt cg1", 600, "gnt"}, {"pf1", 20, "solA"}};
    for (int i = 0; i < 4; ++i) {
        const Layer *l = s->getLayer(i);
        QCOMPARE(l->getMateriau(), QString::fromLatin1(expected[i].material));
        QCOMPARE_NEAR(l->getModule(), expected[i].modulus, 0.5, "the library's modulus at 15 degC and 10 Hz");
        QCOMPARE(db->getFrostMat(2, l->getBibNumMatType())->getName(), QString::fromLatin1(expected[i].category));
        // The frost side's values stay the default structure's.
        QCOMPARE(snapshot(l, i < 3).mid(15), frostBefore.at(i).mid(15));
        if (i < 3)
            QCOMPARE(l->getInterface(), 1);
        QCOMPARE_NEAR(l->getNu(), 0.35, 1e-12, "the library's Poisson ratio");
    }
    // The platform class is of the platform's type on the road side, and checked on the vertical strain.
    QCOMPARE(s->getLayer(3)->getMatType(), QStringLiteral("plateForme"));
    QCOMPARE(s->getLayer(3)->getAVStdRoad()->getCritere(), 3);
    const QStringList notes = road->getHandOverNotes();
    QCOMPARE(notes.size(), 4);
    QVERIFY2(notes.at(0).startsWith(QStringLiteral("Couche 1 (eb-bbsg1) : à la place de eb-bbsg3 ; le premier "
                                                   "matériau de la catégorie bb ; module 5\u00a0500 MPa et ν 0,35")),
             qPrintable(notes.at(0)));
    QVERIFY2(notes.at(3).startsWith(QStringLiteral("Couche 4 (pf1) : à la place de pf2 ; le premier matériau de la "
                                                   "catégorie solA ; module 20 MPa et ν 0,35")),
             qPrintable(notes.at(3)));
    for (int i : {1, 2})
        QVERIFY2(notes.at(i).endsWith(QStringLiteral("hors de l'assise, elle a changé : marquez-la de nouveau s'il le "
                                                     "faut")),
                 qPrintable(notes.at(i)));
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
    connect(&model, &FrostStructureModel::carriedToRoad, this, [&carried](int row, const NoticeWords &said) {
        carried << QStringLiteral("%1 : %2").arg(row + 1).arg(said.text());
    });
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
    QVERIFY2(carried.at(0).startsWith(QStringLiteral("2 : le premier matériau de la catégorie eme")),
             qPrintable(carried.at(0)));
    // With the admissible-value inputs it took from that material.
    QVERIFY2(carried.at(0).contains(QStringLiteral(" ; données des valeurs admissibles du matériau : ")) &&
                 carried.at(0).contains(QStringLiteral("ε6 ")),
             qPrintable(carried.at(0)));
    // A category no road material stands for: the road side is told to choose one.
    model.setCategory(1, 3);
    QCOMPARE(l->getMatNum(), -1);
    QCOMPARE(carried.last(),
             QStringLiteral("2 : aucun matériau routier de la catégorie sb dans NFP98-086 2019 : choisissez-en un"));
}

// On the road structure page: a temperature and an interface changed leave every thermal value as it was, across the
// next hand-over to the frost side; another material gives its layer the frost category of that material (eb-eme1:
// eme), and no other layer changes.
void tst_SessionCoupling::roadPageEditKeepsTheFrostValues()
{
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    RoadStructureModel &model = desk.roadModel();
    Structure *s = desk.structure();
    // The frost side shown once, as the window shows it.
    desk.showFrost(true);
    desk.showFrost(false);
    const QList<QStringList> before = snapshots(s);
    QCOMPARE(model.setTemperature(0, QStringLiteral("20")), QString());
    model.cycleInterface(0);
    QVERIFY(s->getLayer(0)->getInterface() != 1);
    desk.showFrost(true);
    desk.showFrost(false);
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
    // At once, before the frost side is shown again: the layer the frost side shares is of the new category.
    QCOMPARE(s->getLayer(1)->getBibNumMatType(), 2);
    QCOMPARE(s->getLayer(1)->getRo(), 2390.0);
    desk.showFrost(true);
    desk.showFrost(false);
    const Layer *l = s->getLayer(1);
    QCOMPARE(l->getBibNumMatType(), 2);
    QCOMPARE(l->getRo(), 2390.0);
    QCOMPARE(l->getLdang(), 2.35);
    for (int i : {0, 2, 3})
        QCOMPARE(snapshots(s).at(i).mid(15), before.at(i).mid(15));
}

void tst_SessionCoupling::olderFormKeepsTheRoadLayers_data()
{
    QTest::addColumn<bool>("freeTop");     // the road side's top layer made a free layer first
    QTest::addColumn<QByteArray>("rows");  // the file's layer rows; none: the copy the frost page saves
    QTest::addColumn<int>("changed");      // the one layer the file does not give as the road side's; -1 none
    QTest::addColumn<QString>("note");     // how the road page's note on it starts
    QTest::addColumn<QString>("material"); // what that layer then is on the road side
    QTest::addColumn<double>("modulus");   // MPa
    QTest::addColumn<QString>("warned");   // the one material name the reading warns it found no match for

    QTest::newRow("the copy saved") << false << QByteArray() << -1 << QString() << QString() << 0.0 << QString();
    // The free layer's own thermal values are not those of the category the copy names it by.
    QTest::newRow("a free layer in the copy saved")
        << true << QByteArray() << -1 << QString() << QString() << 0.0 << QString();
    // Written by hand, naming the road materials the road side has.
    QTest::newRow("rows naming the road materials")
        << false
        << QByteArray("0.08\t2350\t1\t2\t2.1\teb-bbsg3\r\n0.13\t2350\t1\t1.9\t1.9\teb-gb3\r\n"
                      "0.13\t2350\t1\t1.9\t1.9\teb-gb3\r\n1\t1300\t32\t1.1\t1.8\tpf2\r\n")
        << -1 << QString() << QString() << 0.0 << QString();
    // A road material's name at the place of another road layer: no match, said, and a free layer of that name.
    QTest::newRow("a row naming another road material")
        << false
        << QByteArray("0.08\t2350\t1\t2\t2.1\teb-bbsg3\r\n0.13\t2350\t1\t2\t2.1\teb-bbsg3\r\n"
                      "0.13\t2350\t1\t1.9\t1.9\teb-gb3\r\n1\t1300\t32\t1.1\t1.8\tpf2\r\n")
        << 1 << QStringLiteral("Couche 2 (eb-bbsg3) : à la place de eb-gb3 ; couche sans bibliothèque : module 500 MPa")
        << QStringLiteral("eb-bbsg3") << 500.0 << QStringLiteral("eb-bbsg3");
    // Another category: its first road material (eb-eme1, 14000 MPa at 15 degC and 10 Hz, halfway between 16940 and
    // 11060 MPa).
    QTest::newRow("a layer of another category")
        << false
        << QByteArray("0.08\t2350\t1\t2\t2.1\tbb\r\n0.13\t2390\t1\t2.35\t2.4\teme\r\n"
                      "0.13\t2350\t1\t1.9\t1.9\tgb\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n")
        << 1
        << QStringLiteral("Couche 2 (eb-eme1) : à la place de eb-gb3 ; le premier matériau de la catégorie eme ; "
                          "module 14\u00a0000 MPa")
        << QStringLiteral("eb-eme1") << 14000.0 << QString();
    // The same category but another thickness is not the road layer: the category's first material, eb-gb2 (9000 MPa
    // at 15 degC and 10 Hz, from the same table as eb-gb3's).
    QTest::newRow("a layer of another thickness")
        << false
        << QByteArray("0.08\t2350\t1\t2\t2.1\tbb\r\n0.15\t2350\t1\t1.9\t1.9\tgb\r\n"
                      "0.13\t2350\t1\t1.9\t1.9\tgb\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n")
        << 1
        << QStringLiteral("Couche 2 (eb-gb2) : à la place de eb-gb3 ; le premier matériau de la catégorie gb ; "
                          "module 9\u00a0000 MPa")
        << QStringLiteral("eb-gb2") << 9000.0 << QString();
    // A free row where the road side has a library layer: a free layer with a new layer's values.
    QTest::newRow("a free row")
        << false
        << QByteArray("0.08\t2000\t1\t2\t2\tautre\r\n0.13\t2350\t1\t1.9\t1.9\tgb\r\n"
                      "0.13\t2350\t1\t1.9\t1.9\tgb\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n")
        << 0
        << QStringLiteral("Couche 1 : à la place de eb-bbsg3 ; couche sans bibliothèque : module 500 MPa et ν 0,35")
        << QString() << 500.0 << QString();
}

// A structure file of the older form, which gives each layer's thickness, thermal values and frost category (or, by
// hand, a road material's name) and nothing of the road side, read on the frost side of a coupled project: a layer
// that is the road layer at its place keeps that layer whole (material, modulus, Poisson's ratio, temperature and
// frequency, interface, base course); any other takes the first road material of its category, said to the road page.
void tst_SessionCoupling::olderFormKeepsTheRoadLayers()
{
    QFETCH(bool, freeTop);
    QFETCH(QByteArray, rows);
    QFETCH(int, changed);
    QFETCH(QString, note);
    QFETCH(QString, material);
    QFETCH(double, modulus);
    QFETCH(QString, warned);
    Session session;
    coupledDefaultProject(session);
    StdRoadProject *road = session.getStdRoadProject();
    FrostProject *frost = session.getFrostProject();
    Structure *s = road->getStruct(0);
    // Values the user chose on the road side: a sliding interface, a typed modulus and Poisson's ratio.
    s->getLayer(0)->setModule(8000.0);
    s->getLayer(0)->setInterface(0);
    s->getLayer(2)->setNu(0.3);
    if (freeTop) {
        Layer *l = s->getLayer(0);
        l->initBibMat();
        l->setBibNum(0);
        l->setBibName(QStringLiteral("autre"));
        l->setMatNum(0);
        l->setMateriau(QStringLiteral("enrobé du labo"));
        l->setMatType(QString());
        l->setBibNumMatType(-1);
        l->setRo(2000.0);
        l->setW(1.0);
        l->setLdang(2.0);
        l->setLdag(2.0);
    }
    const QList<QStringList> before = snapshots(s);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ancien.dag"));
    if (rows.isEmpty()) {
        QVERIFY(frost->saveStructureInFile(0, QStringLiteral("gel"), QUrl::fromLocalFile(path), 0, 0, 1));
        // The older form has no free layer: the copy names it by the first category, and the save says so and what
        // reading it back gives.
        const QStringList changes = frost->olderFormChanges();
        QCOMPARE(changes.size(), freeTop ? 1 : 0);
        if (freeTop)
            QVERIFY2(changes.at(0).startsWith(QStringLiteral("Couche 1 : couche sans bibliothèque, écrite « bb »")) &&
                         changes.at(0).contains(QStringLiteral("relue dans ce projet")) &&
                         changes.at(0).contains(QStringLiteral("elle reste la couche libre")),
                     qPrintable(changes.at(0)));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("16/12/2026 à 10:00:00\r\nécrite à la main\r\n4  2  0\r\n" + rows + "\r\n");
        file.close();
    }

    const QStringList read = frost->loadStructureFromFile(QUrl::fromLocalFile(path));
    QVERIFY2(read.contains(QStringLiteral("Lecture Structure de base OK")), qPrintable(read.join('\n')));
    // A row that the road layer at its place is, kept whole, matched: nothing is said of it.
    const QStringList warnings = read.filter(QRegularExpression(QStringLiteral("^Avertissement")));
    if (warned.isEmpty())
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    else
        QCOMPARE(warnings, QStringList{QStringLiteral("Avertissement n°13. Aucune correspondance pour le matériau : %1 "
                                                      "n'a été trouvée dans les bibliothèques chargées")
                                           .arg(warned)});
    session.frostTostdRoad();
    Structure *now = road->getStruct(0);
    QVERIFY(now == frost->getStructure());
    QCOMPARE(now->getLayerNb(), 4);
    const QList<QStringList> after = snapshots(now);
    const QStringList notes = road->getHandOverNotes();
    if (changed < 0) {
        QCOMPARE(after, before);
        QCOMPARE(now->getTopAssise(), 1);
        QCOMPARE(now->getBottomAssise(), 2);
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join('\n')));
    } else {
        const bool inBaseCourse = changed == 1 || changed == 2;
        for (int i = 0; i < 4; ++i) {
            if (i == changed)
                continue;
            // The base course stays on what is left of it, the one of its layers that is kept.
            QStringList expected = before.at(i);
            if (inBaseCourse && (i == 1 || i == 2))
                expected[7] = QStringLiteral("base course 4");
            QCOMPARE(after.at(i), expected);
        }
        const int keptBase = changed == 1 ? 2 : 1;
        QCOMPARE(now->getTopAssise(), inBaseCourse ? keptBase : 1);
        QCOMPARE(now->getBottomAssise(), inBaseCourse ? keptBase : 2);
        const Layer *l = now->getLayer(changed);
        QCOMPARE(l->getMateriau(), material);
        QCOMPARE_NEAR(l->getModule(), modulus, 0.5, "the modulus the layer was given");
        QCOMPARE(l->getInterface(), 1);
        QVERIFY2(!notes.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(note))).isEmpty(),
                 qPrintable(notes.join('\n')));
    }
    // No road layer is left without a material while its library holds one of its category.
    for (int i = 0; i < now->getLayerNb(); ++i) {
        const Layer *l = now->getLayer(i);
        QVERIFY2(l->getBibNum() == 0 || !l->getMateriau().isEmpty(), qPrintable(QString::number(i + 1)));
        QVERIFY2(l->getModule() > 0.0 && l->getNu() > 0.0, qPrintable(QString::number(i + 1)));
    }
    // Saved again in the current form, every layer is of a library there is, a free one of none.
    const QString again = dir.filePath(QStringLiteral("nouveau.dag"));
    QVERIFY(frost->saveStructureInFile(0, QStringLiteral("gel"), QUrl::fromLocalFile(again), 0, 0, 2));
    QFile written(again);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    QVERIFY2(!text.contains(QStringLiteral("Pas de biblio correspondante")), qPrintable(text));
    if (changed == 0)
        QVERIFY2(text.contains(QStringLiteral("\n0.08\t0\tautre\t")), qPrintable(text));
}

// A layer of a frost category that no road material of its library has (sb) keeps what the road side gave it across
// a save of the frost structure and its reading back: its modulus, Poisson's ratio and place in the base course.
void tst_SessionCoupling::structureFileKeepsALayerWithoutRoadMaterial()
{
    Session session;
    coupledDefaultProject(session);
    StdRoadProject *road = session.getStdRoadProject();
    FrostProject *frost = session.getFrostProject();
    FrostStructureModel model;
    model.setMaterialDB(session.getMaterialDB());
    model.setProject(frost);
    model.setCoupled(true);
    model.setCategory(1, 3);
    Structure *s = road->getStruct(0);
    QCOMPARE(s->getLayer(1)->getMateriau(), QString());
    QCOMPARE_NEAR(s->getLayer(1)->getModule(), 9000.0, 0.5, "the modulus the layer had");
    const QList<QStringList> before = snapshots(s);

    QTemporaryDir dir;
    const QUrl file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gel.dag")));
    QVERIFY(frost->saveStructureInFile(0, QStringLiteral("gel"), file, 0, 0, 2));
    QVERIFY(frost->loadStructureFromFile(file).contains(QStringLiteral("Lecture Structure de base OK")));
    session.frostTostdRoad();
    QCOMPARE(snapshots(road->getStruct(0)), before);
    QCOMPARE(road->getStruct(0)->getTopAssise(), 1);
    QCOMPARE(road->getStruct(0)->getBottomAssise(), 2);
}

// A layer of a user library: a frost category chosen on the frost page binds it to the material of that category,
// and the next showing of the frost side (the hand-over from the road side) keeps that category.
void tst_SessionCoupling::frostCategoryOfAUserMaterialStays()
{
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    MaterialDB *db = desk.db();
    QVERIFY(desk.loadUserLibrary(QUrl::fromLocalFile(QFINDTESTDATA("data/userlib.csv"))).filter("refused").isEmpty());
    const int user = db->indexOfBib(QStringLiteral("Labo A"));
    QVERIFY(user >= 3);
    RoadStructureModel &roadModel = desk.roadModel();
    roadModel.setLibrary(1, user + 1);
    Structure *s = desk.structure();
    int bitumen = -1;
    const QVariantList mats = roadModel.matBibs().at(user + 1).toMap().value(QStringLiteral("mat")).toList();
    for (int k = 0; k < mats.size(); ++k) {
        if (mats.at(k).toMap().value(QStringLiteral("name")).toString() == QLatin1String("ub-labo"))
            bitumen = k;
    }
    roadModel.setMaterial(1, bitumen);
    QCOMPARE(s->getLayer(1)->getMateriau(), QStringLiteral("ub-labo"));
    const int ownCategory = s->getLayer(1)->getBibNumMatType();
    QVERIFY(ownCategory >= 0);
    desk.showFrost(true);

    FrostStructureModel &frostModel = desk.frostModel();
    const int other = 1 - ownCategory;
    frostModel.setCategory(1, other);
    QCOMPARE(s->getLayer(1)->getMateriau(), QStringLiteral("ug-labo"));
    // Road side shown, then the frost side again.
    desk.showFrost(false);
    desk.showFrost(true);
    QCOMPARE(s->getLayer(1)->getBibNumMatType(), other);
    QCOMPARE(s->getLayer(1)->getMateriau(), QStringLiteral("ug-labo"));
    QCOMPARE(frostModel.data(frostModel.index(1), FrostStructureModel::MatCatIndexRole).toInt(), other);
    // A thermal value typed for that layer on the frost page stays as typed, the others as the category gave them.
    const double ro = s->getLayer(1)->getRo();
    QVERIFY(s->getLayer(1)->getW() != 2.4);
    frostModel.setValue(1, QStringLiteral("w"), 2.4);
    desk.showFrost(false);
    desk.showFrost(true);
    QCOMPARE(s->getLayer(1)->getW(), 2.4);
    QCOMPARE(s->getLayer(1)->getRo(), ro);
    QCOMPARE(s->getLayer(1)->getBibNumMatType(), other);
}

// The same user library loaded again from a file that lists its materials in another order: a layer stays bound to
// its material and keeps its frost category and thermal values, though the library numbers that category otherwise.
void tst_SessionCoupling::reorderedUserLibraryKeepsTheCategory()
{
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    MaterialDB *db = desk.db();
    QFile original(QFINDTESTDATA("data/userlib.csv"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = original.readAll().split('\n');
    QVERIFY(lines.size() >= 4);
    QVERIFY(desk.loadUserLibrary(QUrl::fromLocalFile(original.fileName())).filter("refused").isEmpty());
    const int user = db->indexOfBib(QStringLiteral("Labo A"));
    QVERIFY(user >= 3);
    RoadStructureModel &roadModel = desk.roadModel();
    roadModel.setLibrary(1, user + 1);
    roadModel.setMaterial(1, materialRow(roadModel, user + 1, QStringLiteral("ub-labo")));
    const Layer *l = desk.structure()->getLayer(1);
    QCOMPARE(l->getMateriau(), QStringLiteral("ub-labo"));
    const int before = l->getBibNumMatType();
    const QList<double> thermal{l->getRo(), l->getW(), l->getLdang(), l->getLdag()};

    QFile reordered(dir.filePath(QStringLiteral("labo-inverse.csv")));
    QVERIFY(reordered.open(QIODevice::WriteOnly));
    reordered.write(lines.at(0) + '\n' + lines.at(1) + '\n' + lines.at(3) + '\n' + lines.at(2) + '\n');
    reordered.close();
    QVERIFY(desk.loadUserLibrary(QUrl::fromLocalFile(reordered.fileName())).filter("refused").isEmpty());

    QCOMPARE(l->getMateriau(), QStringLiteral("ub-labo"));
    const Material *bound = roadModel.materialOfRow(1);
    QVERIFY(bound && bound->getNom() == QLatin1String("ub-labo"));
    QVERIFY(bound->getIndCatMxGel() != before);
    QCOMPARE(l->getBibNumMatType(), bound->getIndCatMxGel());
    QCOMPARE((QList<double>{l->getRo(), l->getW(), l->getLdang(), l->getLdag()}), thermal);
    QVERIFY(roadModel.userLayersNotice().isEmpty());
}

namespace {

// The first value that a text names by the 0 marking a value not given, with its name; empty when none. A modulus,
// σ6, ε6, E, Kc, Kd, -1/b or A of 0 is one not given (0 is a value of ν, W and the spreads only).
QString sentinelShown(const QString &text)
{
    static const QRegularExpression zero(
        QStringLiteral("(module|σ6|ε6|E\\([^)]*\\)|Kc|1/Kd|Kd|-1/b|\\bA) (?:[^,;]*→ )?(?<![\\d.,])0(?![\\d.,])|"
                       "(?<![\\d.,])0 MPa"));
    const QRegularExpressionMatch m = zero.match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace

void tst_SessionCoupling::materialWithoutModulus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("library");
    QTest::addColumn<int>("category");
    for (std::size_t i = 0; i < BuiltInMaterialTable::count(); ++i) {
        const BuiltInMaterialTable::Row &r = BuiltInMaterialTable::rows()[i];
        if (r.E == 0)
            QTest::newRow(r.nom) << QString::fromUtf8(r.nom) << QString::fromUtf8(r.bib) << r.indCatMxGel;
    }
}

// Every built-in material whose library leaves its modulus to be typed (0), as a user meets it on a coupled project:
// chosen in the road page's material cell, the layer holds the 0 as the library gives it and the calculation refuses
// it, naming the layer; its frost category chosen on the frost page for another layer, the road page's notice says
// that layer's modulus is to be typed, as the frost side's e does. No text shows the 0 as a modulus or an input.
void tst_SessionCoupling::materialWithoutModulus()
{
    QFETCH(QString, name);
    QFETCH(QString, library);
    QFETCH(int, category);
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    StdRoadProject *road = desk.road();
    RoadStructureModel &model = desk.roadModel();
    const int bib = desk.db()->indexOfBib(library);
    QVERIFY(bib >= 0);
    model.setLibrary(2, bib + 1);
    model.setMaterial(2, materialRow(model, bib + 1, name));
    const Layer *third = desk.structure()->getLayer(2);
    QCOMPARE(third->getMateriau(), name);
    QCOMPARE(third->getModule(), 0.0);

    QVERIFY(!road->calculateFast(0, 0));
    QVERIFY2(road->lastCalculationRefusal().contains(QStringLiteral("la couche 3 a un module nul")),
             qPrintable(road->lastCalculationRefusal()));

    // Layer 2 taken into that library with a material of its own modulus, then given the soil's frost category on the
    // frost page: it takes the first road material of the category, a treated soil too.
    const BuiltInMaterialTable::Row *given = nullptr;
    for (std::size_t i = 0; i < BuiltInMaterialTable::count() && !given; ++i) {
        const BuiltInMaterialTable::Row &r = BuiltInMaterialTable::rows()[i];
        if (library == QLatin1String(r.bib) && QLatin1String(r.voie) == QLatin1String("route") && r.E > 0 &&
            r.E < UndefinedValue)
            given = &r;
    }
    QVERIFY(given);
    desk.showFrost(false);
    model.setLibrary(1, bib + 1);
    model.setMaterial(1, materialRow(model, bib + 1, QString::fromUtf8(given->nom)));
    QVERIFY(desk.structure()->getLayer(1)->getModule() > 0.0);
    desk.showFrost(true);
    desk.frostModel().setCategory(1, category);
    desk.showFrost(false);
    const Layer *second = desk.structure()->getLayer(1);
    QCOMPARE(second->getModule(), 0.0);
    const QStringList notes = road->getHandOverNotes();
    const QStringList line = notes.filter(QStringLiteral("Couche 2 (%1) : ").arg(second->getMateriau()));
    QCOMPARE(line.size(), 1);
    QVERIFY2(line.at(0).contains(QStringLiteral("qui ne donne pas de module : module à saisir sur la page Structure")),
             qPrintable(line.at(0)));
    for (const QString &note : notes)
        QVERIFY2(sentinelShown(note).isEmpty(), qPrintable(sentinelShown(note) + QStringLiteral(" in ") + note));

    desk.showFrost(true);
    FrostProject *frost = desk.frostProject();
    frost->calculateE(desk.structure(), 0, 1);
    QVERIFY2(frost->getEMessage().startsWith(
                 QStringLiteral("Couche 2 (%1) : module à saisir, ν 0,250").arg(second->getMateriau())),
             qPrintable(frost->getEMessage()));

    // The same layer made free on the frost page keeps its values: its modulus is still to be typed.
    desk.frostModel().setLibrary(1, 0);
    desk.showFrost(false);
    QCOMPARE(second->getModule(), 0.0);
    const QStringList free = road->getHandOverNotes().filter(QStringLiteral("Couche 2 "));
    QCOMPARE(free.size(), 1);
    QVERIFY2(free.at(0).contains(QStringLiteral("couche sans bibliothèque, module à saisir et ν 0,25 à vérifier")),
             qPrintable(free.at(0)));
    QVERIFY2(sentinelShown(free.at(0)).isEmpty(), qPrintable(free.at(0)));
}

int tst_SessionCoupling::materialRow(const RoadStructureModel &model, int library, const QString &name)
{
    const QVariantList mats = model.matBibs().at(library).toMap().value(QStringLiteral("mat")).toList();
    for (int k = 0; k < mats.size(); ++k) {
        if (mats.at(k).toMap().value(QStringLiteral("name")).toString() == name)
            return k;
    }
    return -1;
}

void tst_SessionCoupling::handOverNotice_data()
{
    QTest::addColumn<QString>("walk");
    QTest::newRow("a structure file of fewer layers") << "fewer";
    QTest::newRow("a structure file where one layer is another") << "changed";
    QTest::newRow("a structure file whose platform stands where a base-course layer was") << "platform";
}

// A structure file of the frost side read in a coupled project, after the road side changed: the road page's notice
// says every layer the file changed or left out, once, numbered where each layer is when shown; the base course stays
// on the layers that are still the road side's; every checked layer has its admissible value again; a read leaves
// nothing to save.
void tst_SessionCoupling::handOverNotice()
{
    QFETCH(QString, walk);
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    StdRoadProject *road = desk.road();
    RoadStructureModel &model = desk.roadModel();
    StructureCoupling &coupling = desk.coupling();
    if (walk == "changed")
        model.toggleAssise(0);
    const QUrl file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gel.dag")));
    QVERIFY(coupling.saveFrostStructureFile(file, QStringLiteral("gel"), 2));
    // The frost page's "Charger" of that file.
    const auto load = [&] {
        const QStringList read = coupling.loadFrostStructureFile(file);
        QVERIFY2(read.contains(QStringLiteral("Lecture Structure de base OK")), qPrintable(read.join('\n')));
    };
    if (walk == "fewer") {
        // A free layer above the platform: the file has the 4 layers of before.
        QVERIFY(model.insertLayer(3));
        QCOMPARE(road->getStruct(0)->getLayerNb(), 5);
        load();
        const QStringList notes = road->getHandOverNotes();
        QCOMPARE(notes.size(), 2);
        QVERIFY2(notes.at(0).startsWith(QStringLiteral("Couche 4 (pf2) : à la place de autre ; module 50 MPa")),
                 qPrintable(notes.at(0)));
        QCOMPARE(notes.at(1), QStringLiteral("Structure précédente : sa couche 5 (pf2) n'a pas été reprise, la "
                                             "structure reçue n'en ayant que 4"));
        QCOMPARE(road->getStruct(0)->getTopAssise(), 1);
        QCOMPARE(road->getStruct(0)->getBottomAssise(), 2);
        QVERIFY(!coupling.roadEdited() && !coupling.frostEdited());
        return;
    }
    if (walk == "platform") {
        // A free layer under the surface: the lower eb-gb3 of the base course now stands at the platform's row of the
        // file, which takes its place.
        QVERIFY(model.insertLayer(1));
        QCOMPARE(road->getStruct(0)->getTopAssise(), 2);
        QCOMPARE(road->getStruct(0)->getBottomAssise(), 3);
        load();
        const QStringList notes = road->getHandOverNotes();
        const QStringList platform = notes.filter(QRegularExpression(QStringLiteral("^Couche 4 \\(pf2\\) : ")));
        QCOMPARE(platform.size(), 1);
        QVERIFY2(platform.at(0).startsWith(QStringLiteral("Couche 4 (pf2) : à la place de eb-gb3")) &&
                     platform.at(0).endsWith(QStringLiteral("hors de l'assise : elle est maintenant la plate-forme")),
                 qPrintable(platform.at(0)));
        // The base course keeps the one eb-gb3 of it the file left in place.
        QCOMPARE(road->getStruct(0)->getTopAssise(), 2);
        QCOMPARE(road->getStruct(0)->getBottomAssise(), 2);
        return;
    }
    // Layer 3 becomes an eb-eme2, checked on the admissible-values page with its traffic.
    const int eme2 = materialRow(model, 3, QStringLiteral("eb-eme2"));
    QVERIFY(eme2 > 0);
    model.setMaterial(2, eme2);
    AVStdRoad *av = road->getStruct(0)->getLayer(2)->getAVStdRoad();
    const double epsi6Eme2 = av->getDblEpsi6();
    av->setBoxChecked(true);
    av->setDblCAM(0.8);
    av->setDblR(0.05);
    av->setDblNE(1.0e6);
    av->setDblKs(1.0);
    const double h = road->getStruct(0)->getHAssise();

    load();
    const Structure *s = road->getStruct(0);
    QCOMPARE(s->getLayer(2)->getMateriau(), QStringLiteral("eb-gb3"));
    // The base course stays on layers 1 and 2, which did not change: its height is theirs.
    QCOMPARE(s->getTopAssise(), 0);
    QCOMPARE(s->getBottomAssise(), 1);
    QCOMPARE_NEAR(s->getHAssise(), s->getLayer(0)->getEpaisseur() + s->getLayer(1)->getEpaisseur(), 1e-12,
                  "the thicknesses of the layers left in the base course");
    QVERIFY(s->getHAssise() < h);
    // The layer that changed has the admissible value of its new material.
    const AVStdRoad *now = s->getLayer(2)->getAVStdRoad();
    QVERIFY(now->getBoxChecked());
    QCOMPARE_NEAR(now->getDblNE(), 1.0e6, 1e-6, "the traffic of the layer it took the place of");
    QVERIFY2(now->getEpsiT() > 0.0, qPrintable(QString::number(now->getEpsiT())));
    QVERIFY(road->admissibleLedger()->isCurrent(s->getLayer(2)));
    QVERIFY(!model.admissibleOfLayer(2).isEmpty());
    // One line, about that layer: its modulus, the admissible-value inputs of its material, its bond, and that it
    // left the base course.
    QStringList notes = road->getHandOverNotes();
    QCOMPARE(notes.size(), 1);
    const QString line = notes.at(0);
    QVERIFY2(
        line.startsWith(QStringLiteral("Couche 3 (eb-gb3) : à la place de eb-eme2 ; module 9\u00a0000 MPa et ν 0,35 de "
                                       "la bibliothèque à 15 °C et 10 Hz ; données des valeurs admissibles du "
                                       "matériau : ")),
        qPrintable(line));
    QVERIFY2(line.contains(
                 QStringLiteral("ε6 %1 → %2")
                     .arg(MessageNumber::significant(epsi6Eme2, 6), MessageNumber::significant(now->getDblEpsi6(), 6))),
             qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral(" ; collée à la couche suivante ; hors de l'assise, elle a changé : "
                                          "marquez-la de nouveau s'il le faut")),
             qPrintable(line));

    // The line follows its layer: a layer added above, then removed.
    QVERIFY(model.insertLayer(0));
    notes = road->getHandOverNotes();
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.at(0).startsWith(QStringLiteral("Couche 4 (eb-gb3) : à la place de eb-eme2")),
             qPrintable(notes.at(0)));
    QVERIFY(model.removeLayer(0));
    QCOMPARE(road->getHandOverNotes(), QStringList{line});
    // Read again: nothing changed, nothing is said; the notice is this hand-over's, not a sum of them.
    load();
    QCOMPARE(road->getHandOverNotes(), QStringList());
    // Another material chosen on the road side: what was said of the layer before is no longer true of it.
    model.setMaterial(2, eme2);
    load();
    QCOMPARE(road->getHandOverNotes().size(), 1);
    model.setMaterial(2, eme2);
    QCOMPARE(road->getHandOverNotes(), QStringList());

    // In English, every word of it.
    Translator english;
    english.selectLanguage(QStringLiteral("en"));
    load();
    notes = road->getHandOverNotes();
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.at(0).startsWith(QStringLiteral("Layer 3 (eb-gb3): in place of eb-eme2; modulus 9\u00a0000 MPa")) &&
                 !notes.at(0).contains(QStringLiteral(" ; ")) && !notes.at(0).contains(QStringLiteral(" : ")),
             qPrintable(notes.at(0)));
    english.selectLanguage(QStringLiteral("fr"));
}

void tst_SessionCoupling::noticeHoldsForTheStructureShown_data()
{
    QTest::addColumn<QString>("walk");
    QTest::addColumn<QString>("language");
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        for (const QString &walk : {QStringLiteral("frost Nouvelle on five layers, then road +"),
                                    QStringLiteral("frost Nouvelle, then road − of the platform")})
            QTest::newRow(qPrintable(walk + QStringLiteral(", ") + language)) << walk << language;
    }
}

// Frost "Nouvelle" on the road structure of a coupled project, then an edit of the road page: every line of the
// notice holds for the structure shown. The line about the layer the new structure left out is not numbered as the
// layers shown are, and says what the hand-over did, which holds once a layer is added; the line of a layer that
// became the platform says nothing of a bond; a free layer is named in the language shown; nothing is said of the
// airfield calibration (eb-gb3 and eb-gb2 are of two families of it).
void tst_SessionCoupling::noticeHoldsForTheStructureShown()
{
    QFETCH(QString, walk);
    QFETCH(QString, language);
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    StdRoadProject *road = desk.road();
    RoadStructureModel &model = desk.roadModel();
    // Five layers: a free layer under the surface, added in French, which names it "autre".
    if (walk.endsWith(QLatin1String("road +"))) {
        QVERIFY(model.insertLayer(1));
        QCOMPARE(road->getStruct(0)->getLayer(1)->getMateriau(), QStringLiteral("autre"));
    }
    Translator translator;
    translator.selectLanguage(language);
    const bool english = language == QLatin1String("en");
    const QString previous = english ? QStringLiteral("Previous structure") : QStringLiteral("Structure précédente");
    desk.coupling().newFrostStructure();
    QStringList notes = road->getHandOverNotes();
    const QString all = notes.join(QLatin1Char('\n'));
    QVERIFY2(!all.contains(QStringLiteral("famille Kc")) && !all.contains(QStringLiteral("Kc family")),
             qPrintable(all));
    QVERIFY2(!english || !all.contains(QStringLiteral("autre")), qPrintable(all));
    if (walk.endsWith(QLatin1String("road +"))) {
        QCOMPARE(road->getStruct(0)->getLayerNb(), 4);
        QCOMPARE(notes
                     .filter(QRegularExpression(QStringLiteral("^(Couche|Layer) 2 \\(eb-gb2\\) ?: %1")
                                                    .arg(english ? QStringLiteral("in place of other;")
                                                                 : QStringLiteral("à la place de autre ;"))))
                     .size(),
                 1);
        QCOMPARE(notes.last(), english
                                   ? QStringLiteral("Previous structure: its layer 5 (pf2) was not taken, the "
                                                    "structure received having only 4 layers")
                                   : QStringLiteral("Structure précédente : sa couche 5 (pf2) n'a pas été reprise, la "
                                                    "structure reçue n'en ayant que 4"));
        // A road "+": five layers again, the lines of those handed over numbered where they are now; the line about
        // the structure replaced says what the hand-over did, which stays true.
        QVERIFY(model.insertLayer(0));
        notes = road->getHandOverNotes();
        QCOMPARE(notes.filter(previous).size(), 1);
        QCOMPARE(notes.filter(QRegularExpression(QStringLiteral("^(Couche|Layer) 5\\b"))).size(), 1);
        QCOMPARE(notes.filter(QRegularExpression(QStringLiteral("^(Couche|Layer) 3 \\(eb-gb2\\)"))).size(), 1);
        QVERIFY(model.removeLayer(0));
        QCOMPARE(road->getHandOverNotes().filter(previous).size(), 1);
        return;
    }
    // The layer above the platform is bonded to it, and left the base course it was in.
    const QRegularExpression third(QStringLiteral("^(Couche|Layer) 3 \\(gnt cg1\\)"));
    const QString bonded =
        english ? QStringLiteral("bonded to the layer below") : QStringLiteral("collée à la couche suivante");
    const QString markAgain = english ? QStringLiteral("mark it again") : QStringLiteral("marquez-la de nouveau");
    QStringList line = notes.filter(third);
    QCOMPARE(line.size(), 1);
    QVERIFY2(line.at(0).contains(bonded) && line.at(0).contains(markAgain), qPrintable(line.at(0)));
    // The road "−" of the platform: that layer is the platform now; what is said of it is what still holds.
    QVERIFY(model.removeLayer(3));
    line = road->getHandOverNotes().filter(third);
    QCOMPARE(line.size(), 1);
    QVERIFY2(
        line.at(0).contains(english ? QStringLiteral("in place of eb-gb3") : QStringLiteral("à la place de eb-gb3")),
        qPrintable(line.at(0)));
    QVERIFY2(!line.at(0).contains(bonded) && !line.at(0).contains(markAgain), qPrintable(line.at(0)));
    // A layer added under it makes it a layer above the platform again, bonded as was said.
    QVERIFY(model.insertLayer(3));
    line = road->getHandOverNotes().filter(third);
    QCOMPARE(line.size(), 1);
    QVERIFY2(line.at(0).contains(bonded), qPrintable(line.at(0)));
    translator.selectLanguage(QStringLiteral("fr"));
}

// A layer added on the frost page of a coupled project is named, as one added on the road page is, and the road
// page is told what the road side got.
void tst_SessionCoupling::frostAddedLayerIsNamed()
{
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    StdRoadProject *road = desk.road();
    desk.showFrost(true);
    desk.coupling().addFrostLayer(1);
    const Layer *l = road->getStruct(0)->getLayer(1);
    QCOMPARE(l->getMateriau(), QStringLiteral("autre"));
    QCOMPARE(l->getModule(), 500.0);
    QCOMPARE(road->getHandOverNotes(),
             QStringList{QStringLiteral("Couche 2 (autre) : couche sans bibliothèque, module 500 MPa et ν 0,35 à "
                                        "vérifier")});
}

void tst_SessionCoupling::freeLayerNamedInTheLanguageShown_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("added on the road page") << "road";
    QTest::newRow("added on the frost page") << "frost";
}

// A layer of no library added while the interface is in English is named, on both pages and in the files, by the word
// the files keep ("autre"), which each page shows in the language shown: "other" in English, "autre" in French, not
// the word of the language it was added in.
void tst_SessionCoupling::freeLayerNamedInTheLanguageShown()
{
    QFETCH(QString, page);
    Translator translator;
    translator.selectLanguage(QStringLiteral("en"));
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    desk.showFrost(page == QLatin1String("frost"));
    if (page == QLatin1String("frost"))
        desk.coupling().addFrostLayer(1);
    else
        QVERIFY(desk.roadModel().insertLayer(1));
    const Layer *l = desk.road()->getStruct(0)->getLayer(1);
    QCOMPARE(l->getBibNum(), 0);
    QCOMPARE(l->getMateriau(), QStringLiteral("autre"));
    const auto names = [&desk] {
        return QStringList{
            desk.roadModel().data(desk.roadModel().index(1), RoadStructureModel::MateriauRole).toString(),
            desk.frostModel().data(desk.frostModel().index(1), FrostStructureModel::FrostNameRole).toString()};
    };
    QCOMPARE(names(), QStringList({QStringLiteral("other"), QStringLiteral("other")}));
    translator.selectLanguage(QStringLiteral("fr"));
    QCOMPARE(names(), QStringList({QStringLiteral("autre"), QStringLiteral("autre")}));
}

QStringList tst_SessionCoupling::noticeOf(const QString &walk, const QString &made, const QString &shown)
{
    // The structure made in French: a free layer added is named "autre", as the files keep it.
    Translator translator;
    translator.selectLanguage(QStringLiteral("fr"));
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    StdRoadProject *road = desk.road();
    if (walk == QLatin1String("Nouvelle, five layers"))
        desk.roadModel().insertLayer(1);
    translator.selectLanguage(made);
    desk.showFrost(true);
    if (walk == QLatin1String("a category chosen")) {
        const MaterialDB *db = desk.db();
        const int bib = road->getStruct(0)->getLayer(1)->getBibNum() - 1;
        for (int i = 0; i < db->getNbFrostMat(bib); ++i) {
            if (db->getFrostMat(bib, i)->getName() == QLatin1String("eme"))
                desk.frostModel().setCategory(1, i);
        }
    } else if (walk == QLatin1String("a layer added")) {
        desk.coupling().addFrostLayer(1);
    }
    if (walk.startsWith(QLatin1String("Nouvelle")))
        desk.coupling().newFrostStructure();
    desk.showFrost(false);
    translator.selectLanguage(shown);
    QStringList notes = road->getHandOverNotes();
    translator.selectLanguage(QStringLiteral("fr"));
    // A layer added on the frost page is named in the language shown, whichever it was added in ("Layer 2 (other)").
    return notes;
}

void tst_SessionCoupling::noticeReadInTheLanguageShown_data()
{
    QTest::addColumn<QString>("walk");
    QTest::addColumn<QString>("english"); // words of one of its lines in English
    QTest::newRow("frost Nouvelle") << "Nouvelle"
                                    << "the first material of category gb";
    QTest::newRow("frost Nouvelle on five layers") << "Nouvelle, five layers"
                                                   << "Previous structure: its layer 5 (pf2) was not taken";
    QTest::newRow("a category chosen on the frost page") << "a category chosen"
                                                         << "the first material of category eme";
    QTest::newRow("a layer added on the frost page") << "a layer added"
                                                     << "layer without a library, check its modulus 500 MPa";
}

// A notice made in one language reads, after a switch, as the same notice made in the other: every line whole, not
// only its "Couche N (…)" opening; and back in the first language as it was made.
void tst_SessionCoupling::noticeReadInTheLanguageShown()
{
    QFETCH(QString, walk);
    QFETCH(QString, english);
    const QString fr = QStringLiteral("fr");
    const QString en = QStringLiteral("en");
    const QStringList inEnglish = noticeOf(walk, en, en);
    QVERIFY2(!inEnglish.isEmpty() && inEnglish.join('\n').contains(english), qPrintable(inEnglish.join('\n')));
    QCOMPARE(noticeOf(walk, fr, en), inEnglish);
    const QStringList inFrench = noticeOf(walk, fr, fr);
    QVERIFY(inFrench != inEnglish);
    QCOMPARE(noticeOf(walk, en, fr), inFrench);
}

void tst_SessionCoupling::droppedValuesLine_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("edit");
    for (const QString &replacement :
         {QStringLiteral("road Nouvelle"), QStringLiteral("road Charger"), QStringLiteral("catalogue")}) {
        for (const QString &edit : {QStringLiteral("none"), QStringLiteral("road +"), QStringLiteral("frost Zpf"),
                                    QStringLiteral("frost category"), QStringLiteral("frost −")})
            QTest::newRow(qPrintable(replacement + QStringLiteral(", then ") + edit)) << replacement << edit;
    }
}

// A road structure made new, read from a structure file or taken from the catalogue on a coupled project whose frost
// side held the platform top under layer 1 and e at the base of layer 1: the road page names both as not taken, for
// the three alike. The line speaks of the structure that replacement made: a page switch and a save leave it, and the
// first edit of the structure, on either page, takes it away (the page is told to read its notice again).
void tst_SessionCoupling::droppedValuesLine()
{
    QFETCH(QString, replacement);
    QFETCH(QString, edit);
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    const QUrl file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("route.sru")));
    QVERIFY(desk.coupling().saveRoadStructureFile(file, 2));
    desk.showFrost(true);
    desk.frostModel().setZpf(0);
    desk.frostProject()->getQpf()->setECalculAuto(true);
    desk.frostProject()->getQpf()->setIndiceCouchePourCalculerE(0);
    desk.showFrost(false);
    if (replacement == QLatin1String("road Nouvelle")) {
        desk.coupling().newRoadStructure();
    } else if (replacement == QLatin1String("road Charger")) {
        QVERIFY(desk.coupling().loadRoadStructureFile(file).value(QStringLiteral("loaded")).toBool());
    } else {
        Structure *chosen = desk.session().getStructureDB()->getStruct(1, 27, 7, 2);
        QVERIFY(chosen && chosen->getLayerNb() == 4);
        QVERIFY(desk.coupling().takeCatalogueStructure(chosen));
    }
    const QString head = QStringLiteral("Structure précédente, valeurs de gel non reprises");
    const auto dropped = [&desk, &head] { return desk.roadModel().handOverNotes().filter(head); };
    QCOMPARE(dropped().size(), 1);
    const QString line = dropped().at(0);
    QVERIFY2(line.contains(QStringLiteral("Zpf sous sa couche 1 (Z = ")) &&
                 line.contains(QStringLiteral("e calculée à la base de sa couche 1")),
             qPrintable(line));

    QSignalSpy reread(&desk.roadModel(), &RoadStructureModel::structureChanged);
    if (edit == QLatin1String("none")) {
        desk.showFrost(true);
        desk.showFrost(false);
        QCOMPARE(desk.save(), QString());
        QCOMPARE(dropped(), QStringList{line});
        return;
    }
    if (edit == QLatin1String("road +")) {
        QVERIFY(desk.roadModel().insertLayer(1));
    } else {
        desk.showFrost(true);
        reread.clear();
        if (edit == QLatin1String("frost Zpf"))
            desk.frostModel().setZpf(0);
        else if (edit == QLatin1String("frost category"))
            desk.frostModel().setCategory(1, 0);
        else
            desk.coupling().removeFrostLayer(0);
    }
    QVERIFY2(dropped().isEmpty(), qPrintable(desk.roadModel().handOverNotes().join(QLatin1Char('\n'))));
    QVERIFY(!reread.isEmpty());
    // Nothing brings it back.
    desk.showFrost(!desk.frostShown());
    QVERIFY(dropped().isEmpty());
}

void tst_SessionCoupling::olderFormPlatformMadeALayer_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("interface");
    // The interface the platform read from the older form has once the layer is added; -1: none, still the platform.
    QTest::newRow("road + under the platform") << "road" << 4 << int(InterfaceCode::Bonded);
    QTest::newRow("road + above the platform") << "road" << 3 << -1;
    QTest::newRow("frost + under the platform") << "frost" << 4 << int(InterfaceCode::Bonded);
}

// A road structure file of the older form gives its platform no interface (-1). A layer added under it makes it a
// layer above the platform, with a real bond: the structure files of both forms and the project file take it, and it
// reads back as it was saved. Added elsewhere, the platform keeps its -1, which the older form writes as it reads it.
void tst_SessionCoupling::olderFormPlatformMadeALayer()
{
    QFETCH(QString, side);
    QFETCH(int, position);
    QFETCH(int, interface);
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    const QUrl older = QUrl::fromLocalFile(dir.filePath(QStringLiteral("ancienne.sru")));
    QVERIFY(desk.coupling().saveRoadStructureFile(older, 1));
    QVERIFY(desk.coupling().loadRoadStructureFile(older).value(QStringLiteral("loaded")).toBool());
    QCOMPARE(desk.structure()->getLayer(3)->getInterface(), -1);
    if (side == QLatin1String("road")) {
        QVERIFY(desk.roadModel().insertLayer(position));
    } else {
        desk.showFrost(true);
        desk.coupling().addFrostLayer(position);
        desk.showFrost(false);
    }
    const Structure *s = desk.structure();
    QCOMPARE(s->getLayerNb(), 5);
    const int former = position == 4 ? 3 : 4;
    QCOMPARE(s->getLayer(former)->getInterface(), interface);
    for (int i = 0; i < s->getLayerNb() - 1; ++i)
        QVERIFY2(s->getLayer(i)->getInterface() >= 0, qPrintable(QStringLiteral("layer %1").arg(i + 1)));
    for (int form : {1, 2}) {
        const QUrl file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("apres-%1.sru").arg(form)));
        QVERIFY2(desk.coupling().saveRoadStructureFile(file, form), qPrintable(desk.session().lastWriteFailure()));
    }
    QCOMPARE(desk.saveAndReopen(), QString());
    QCOMPARE(desk.structure()->getLayerNb(), 5);
    QCOMPARE(desk.structure()->getLayer(former)->getInterface(), interface);
}

void tst_SessionCoupling::frostCategoryOfAnotherClass_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("kept");
    // Layer 2 is eb-gb3 (bituminous): a category whose first road material is of that class, or of another.
    QTest::newRow("bituminous category") << "bitum" << true;
    QTest::newRow("cement-bound category") << "trait" << false;
}

// A frost category chosen on the frost page gives the layer the first road material of the category: of the layer's
// class, it keeps the traffic settings of its admissible value (ticked, CAM, risk, NE, Ks); of another class it has
// those of a new layer, as a material chosen on the road page, and the road page names those it had.
void tst_SessionCoupling::frostCategoryOfAnotherClass()
{
    QFETCH(QString, type);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    Layer *l = desk.structure()->getLayer(1);
    AVStdRoad *av = l->getAVStdRoad();
    QVERIFY(av);
    trafficsettings::set(av);
    // The first category of the layer's library, other than its own, whose first road material is of that type.
    const int bib = l->getBibNum() - 1;
    int category = -1;
    for (int c = 0; category < 0 && c < desk.db()->getNbFrostMat(bib); ++c) {
        const Material *m = FrostRoadHandOver::materialOfCategory(*desk.db(), bib, c);
        if (c != l->getBibNumMatType() && m && FrostRoadHandOver::roadType(*m) == type)
            category = c;
    }
    QVERIFY2(category >= 0, qPrintable(type));
    desk.showFrost(true);
    desk.frostModel().setCategory(1, category);
    QCOMPARE(l->getMatType(), type);
    const QString line =
        desk.road()->getHandOverNotes().filter(QRegularExpression(QStringLiteral("^Couche 2\\b"))).value(0);
    if (kept) {
        QVERIFY(trafficsettings::kept(av));
        QVERIFY2(!line.contains(QStringLiteral("CAM")), qPrintable(line));
        return;
    }
    QVERIFY(trafficsettings::cleared(av));
    QCOMPARE(av->getCritere(), 2);
    QVERIFY2(line.contains(QStringLiteral("n'est pas de la classe de matériau de eb-gb3")) &&
                 line.contains(QStringLiteral("CAM 0,8, risque 5 %, NE 2\u00a0000\u00a0000 et Ks 1/1,1")) &&
                 line.contains(QStringLiteral("case décochée")),
             qPrintable(line));
}

QTEST_GUILESS_MAIN(tst_SessionCoupling)
#include "tst_sessioncoupling.moc"
