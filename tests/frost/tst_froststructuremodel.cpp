// The rows of the frost structure page: the platform marker through insertions and removals, the last layer's
// thickness, the values a library category gives, the limits on the layer count and the schematic heights.
#include "closeenough.h"
#include "frostmat.h"
#include "frostproject.h"
#include "frostresult.h"
#include "froststructuremodel.h"
#include "layer.h"
#include "layerlimits.h"
#include "materialdb.h"
#include "structure.h"

#include <QtTest>

class TestFrostStructureModel : public QObject
{
    Q_OBJECT

private slots:
    void defaultRows();
    void removeKeepsPlatform_data();
    void removeKeepsPlatform();
    void insertKeepsPlatform();
    void thicknessAndLastLayer_data();
    void thicknessAndLastLayer();
    void platformMarker();
    void libraryAndCategory();
    void libraryValuesAtTheFilesSteps();
    void layerCountLimits();
    void thinLayersSchematic();
    void coupledCategoryGivesRoadMaterial();
    void missingThermalValuesCompleted();
    void matIndexIsLibraryPosition();

private:
    void setUp(FrostProject &p, FrostStructureModel &m)
    {
        p.setMaterialDB(&m_materialDB);
        p.initDefaultStruct();
        m.setMaterialDB(&m_materialDB);
        m.setProject(&p);
    }
    MaterialDB m_materialDB;
};

void TestFrostStructureModel::defaultRows()
{
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    QCOMPARE(m.rowCount(), 4);
    QCOMPARE(m.indexZpf(), 2);
    QCOMPARE_NEAR(m.depthZpf(), 0.34, 1e-12, "0.08 + 0.13 + 0.13");
    QCOMPARE(m.data(m.index(2), FrostStructureModel::ZpfRole).toBool(), true);
    QCOMPARE(m.data(m.index(0), FrostStructureModel::FrostNameRole).toString(), QStringLiteral("bb"));
    QCOMPARE(m.data(m.index(3), FrostStructureModel::FrostNameRole).toString(), QStringLiteral("solA"));
    QCOMPARE(m.data(m.index(0), FrostStructureModel::EditableRole).toBool(), false);
    // "autre" and one entry per library, each with its categories only: no empty entry to choose.
    const QVariantList libs = m.libraries();
    QCOMPARE(libs.size(), m_materialDB.get_nbBib() + 1);
    QCOMPARE(libs.at(0).toMap().value("frostMat").toList().size(), 0);
    QCOMPARE(libs.at(3).toMap().value("frostMat").toList().size(), m_materialDB.getNbFrostMat(2));
    QCOMPARE(libs.at(3).toMap().value("frostMat").toList().first().toMap().value("fMindex").toInt(), 0);
    QCOMPARE(m.platformLayers().size(), 3);
    const QVariantList bottoms = m.layerBottoms();
    QCOMPARE_NEAR(bottoms.at(2).toMap().value("bottom").toDouble(), 0.34, 1e-12, "the top of the platform");
    QVERIFY(bottoms.at(2).toMap().value("zpf").toBool());
}

void TestFrostStructureModel::removeKeepsPlatform_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("zpf");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("expected");
    QTest::newRow("top layer carrying it: the next one") << 4 << 0 << 0 << 0;
    QTest::newRow("a middle layer carrying it: the one above") << 5 << 2 << 2 << 1;
    QTest::newRow("just above the last, carrying it: one up") << 4 << 2 << 2 << 1;
    QTest::newRow("the last layer under it: one up") << 4 << 2 << 3 << 1;
    QTest::newRow("a layer above it: follows its layer") << 5 << 3 << 1 << 2;
    QTest::newRow("a layer below it: unchanged") << 5 << 1 << 3 << 1;
}

void TestFrostStructureModel::removeKeepsPlatform()
{
    QFETCH(int, layers);
    QFETCH(int, zpf);
    QFETCH(int, removed);
    QFETCH(int, expected);
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    while (m.rowCount() < layers)
        m.addLayer(0);
    m.setZpf(zpf);
    QCOMPARE(m.indexZpf(), zpf);
    m.removeLayer(removed);
    QCOMPARE(m.rowCount(), layers - 1);
    QCOMPARE(m.indexZpf(), expected);
    // The last layer reaches 40 m under the top of the platform.
    const Structure *s = p.getStructure();
    double below = 0.0;
    for (int i = expected + 1; i < s->getLayerNb(); ++i)
        below += s->getLayer(i)->getEpaisseur();
    QCOMPARE_NEAR(below, 40.0, 1e-9, "the platform is 40 m deep");
}

void TestFrostStructureModel::insertKeepsPlatform()
{
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    m.addLayer(0);
    QCOMPARE(m.indexZpf(), 3);
    QCOMPARE(m.data(m.index(3), FrostStructureModel::ZpfRole).toBool(), true);
    const Layer *l = p.getStructure()->getLayer(0);
    QCOMPARE_NEAR(l->getEpaisseur(), 0.1, 1e-12, "a new layer is 10 cm thick");
    QCOMPARE_NEAR(l->getRo(), 2000.0, 1e-12, "default density");
    QCOMPARE_NEAR(l->getModule(), 500.0, 1e-12, "the road side's default modulus");
    QCOMPARE(l->getBibNum(), 0);
    QCOMPARE(l->getBibNumMatType(), -1);
    QCOMPARE(m.data(m.index(0), FrostStructureModel::MatTypRole).toString(), QStringLiteral("autre"));
    m.addLayer(4); // below the platform marker
    QCOMPARE(m.indexZpf(), 3);
}

void TestFrostStructureModel::thicknessAndLastLayer_data()
{
    QTest::addColumn<int>("zpf");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("last");
    QTest::newRow("layer above the platform top: last layer unchanged") << 2 << 1 << 40.0;
    QTest::newRow("layer below the platform top: last layer shortened") << 0 << 1 << 40.0 - 0.33 - 0.13;
}

void TestFrostStructureModel::thicknessAndLastLayer()
{
    QFETCH(int, zpf);
    QFETCH(int, row);
    QFETCH(double, last);
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    m.setZpf(zpf);
    m.setThickness(row, 0.33);
    QCOMPARE_NEAR(p.getStructure()->getLayer(row)->getEpaisseur(), 0.33, 1e-12, "as typed");
    QCOMPARE_NEAR(p.getStructure()->getLayer(3)->getEpaisseur(), last, 1e-9, "40 m under the top of the platform");
    // The last layer's own thickness and a negative one are not taken.
    m.setThickness(3, 1.0);
    m.setThickness(0, -0.1);
    QCOMPARE_NEAR(p.getStructure()->getLayer(3)->getEpaisseur(), last, 1e-9, "unchanged");
    QCOMPARE_NEAR(p.getStructure()->getLayer(0)->getEpaisseur(), 0.08, 1e-12, "unchanged");
}

// The marker moves the platform interface of the results too: counted from the bottom among the output levels.
void TestFrostStructureModel::platformMarker()
{
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    QSignalSpy changed(&m, &FrostStructureModel::structureChanged);
    m.setZpf(0);
    QCOMPARE(m.indexZpf(), 0);
    QCOMPARE(p.getFrostResult()->getIndexLayerZpf(), 2);
    QCOMPARE_NEAR(m.depthZpf(), 0.08, 1e-12, "under the first layer");
    QCOMPARE(changed.count(), 1);
    m.setZpf(3); // the last layer is the platform itself
    QCOMPARE(m.indexZpf(), 0);
    QCOMPARE(changed.count(), 1);
}

void TestFrostStructureModel::libraryAndCategory()
{
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    const Layer *l = p.getStructure()->getLayer(1);
    // A free library: editable values, no category.
    m.setLibrary(1, 0);
    QCOMPARE(l->getBibNum(), 0);
    QCOMPARE(l->getBibNumMatType(), -1);
    QCOMPARE(m.data(m.index(1), FrostStructureModel::EditableRole).toBool(), true);
    m.setValue(1, QStringLiteral("ro"), 2100.0);
    QCOMPARE_NEAR(l->getRo(), 2100.0, 1e-12, "typed");
    // A library: its first category fills the values, which are then fixed.
    m.setLibrary(1, 3);
    const FrostMat *first = m_materialDB.getFrostMat(2, 0);
    QCOMPARE(l->getBibNumMatType(), 0);
    QCOMPARE_NEAR(l->getRo(), first->getRo(), 1e-12, "from the category");
    QCOMPARE_NEAR(l->getW(), first->getW(), 1e-12, "from the category");
    QCOMPARE_NEAR(l->getLdang(), first->getLdang(), 1e-12, "from the category");
    QCOMPARE_NEAR(l->getLdag(), first->getLdag(), 1e-12, "from the category");
    QCOMPARE(l->getMatType(), QStringLiteral("bitum"));
    QCOMPARE(m.data(m.index(1), FrostStructureModel::EditableRole).toBool(), false);
    // "solA" is the platform's category.
    const int solA = 13;
    QCOMPARE(m_materialDB.getFrostMat(2, solA)->getName(), QStringLiteral("solA"));
    m.setCategory(1, solA);
    QCOMPARE(l->getMatType(), QStringLiteral("plateForme"));
    QCOMPARE(l->getMateriau(), QStringLiteral("solA"));
    // Indices outside the lists change nothing.
    m.setCategory(1, 999);
    m.setLibrary(1, 999);
    QCOMPARE(l->getBibNum(), 3);
    QCOMPARE(l->getBibNumMatType(), solA);
}

void TestFrostStructureModel::layerCountLimits()
{
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    while (m.canAdd())
        m.addLayer(1);
    QCOMPARE(m.rowCount(), FrostStructureModel::MAX_LAYERS);
    m.addLayer(0);
    QCOMPARE(m.rowCount(), FrostStructureModel::MAX_LAYERS);
    while (m.canRemove())
        m.removeLayer(0);
    QCOMPARE(m.rowCount(), FrostStructureModel::MIN_LAYERS);
    m.removeLayer(0);
    QCOMPARE(m.rowCount(), FrostStructureModel::MIN_LAYERS);
    QCOMPARE(m.indexZpf(), 0);
}

// Layers thinner than 5 cm count 5 units each, thicker than 50 cm 50; the platform counts 10, twice their height.
void TestFrostStructureModel::thinLayersSchematic()
{
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    for (int i = 0; i < 3; ++i)
        m.setThickness(i, 0.02);
    QCOMPARE_NEAR(m.htrTotStruct(), 25.0, 1e-12, "10 + 3 x 5");
    QCOMPARE_NEAR(m.heightShare(0), 0.2, 1e-12, "5 / 25");
    QCOMPARE_NEAR(m.heightShare(3), 0.4, 1e-12, "10 / 25");
    // A layer of hundreds of metres counts 50 units: the others keep their share of the drawing.
    m.setThickness(0, 999.999);
    QCOMPARE_NEAR(m.htrTotStruct(), 70.0, 1e-12, "10 + 50 + 2 x 5");
    QCOMPARE_NEAR(m.heightShare(1), 5.0 / 70.0, 1e-12, "5 / 70");
}

// Coupled, a frost category chosen on a layer gives it the first road material of that library in that category.
void TestFrostStructureModel::coupledCategoryGivesRoadMaterial()
{
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    m.setCoupled(true);
    const Layer *l = p.getStructure()->getLayer(0);
    m.setCategory(0, 1);
    QVERIFY(!l->getMateriau().isEmpty());
    QVERIFY(l->getModule() > 0.0);
    QVERIFY(l->getNu() > 0.0);
    QCOMPARE(l->getBibNumMatType(), 1);
}

// A layer handed over from the road side without thermal values takes those of a layer without frost material, its
// category dropped; complete layers are left alone.
void TestFrostStructureModel::missingThermalValuesCompleted()
{
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    Structure *s = p.getStructure();
    s->getLayer(0)->setRo(0.0);
    s->getLayer(3)->setLdang(0.0);
    s->getLayer(3)->setBibNum(0);
    s->getLayer(2)->setRo(2222.0);
    QCOMPARE(m.completeThermalData(), 2);
    QCOMPARE_NEAR(s->getLayer(0)->getRo(), 2000.0, 1e-12, "the free layer's density");
    QCOMPARE(s->getLayer(0)->getBibNumMatType(), -1);
    QCOMPARE(s->getLayer(0)->getBibNum(), 3); // the road's library stays
    QCOMPARE_NEAR(s->getLayer(3)->getRo(), 2000.0, 1e-12, "the free layer's density");
    QCOMPARE_NEAR(s->getLayer(3)->getLdang(), 2.0, 1e-12, "the free layer's conductivity");
    QCOMPARE(s->getLayer(3)->getBibNumMatType(), -1);
    QCOMPARE_NEAR(s->getLayer(2)->getRo(), 2222.0, 1e-12, "a complete layer keeps its values");
    QCOMPARE(m.completeThermalData(), 0);
}

// A row's material index is its material's position in the library list the pages hold, found by number and name:
// numbers repeat from one material type to the next, so the number alone would point at another material.
void TestFrostStructureModel::matIndexIsLibraryPosition()
{
    FrostProject p;
    FrostStructureModel m;
    setUp(p, m);
    const QVariantList mats = m.libraries().at(3).toMap().value("mat").toList();
    QVERIFY2(mats.size() > 2, "the library has materials");
    QCOMPARE(mats.at(0).toMap().value("name").toString(), QString());
    int later = -1; // an entry whose number differs from its position
    for (int i = mats.size() - 1; i > 0 && later < 0; --i) {
        if (mats.at(i).toMap().value("l").toInt() != i)
            later = i;
    }
    QVERIFY(later > 0);
    const QVariantMap entry = mats.at(later).toMap();
    QCOMPARE(entry.value("matIndexBib").toInt(), later);

    Layer *l = p.getStructure()->getLayer(1);
    const auto matIndex = [&m]() { return m.data(m.index(1), FrostStructureModel::MatIndexRole).toInt(); };
    l->setBibNum(3);
    l->setMatNum(entry.value("l").toInt());
    l->setMateriau(entry.value("name").toString());
    QCOMPARE(matIndex(), later);
    l->setMateriau(QStringLiteral("inconnu"));
    QCOMPARE(matIndex(), -1);
    l->setMateriau(entry.value("name").toString());
    l->setBibNum(0);
    QCOMPARE(matIndex(), -1);
    l->setBibNum(99);
    QCOMPARE(matIndex(), -1);
}

// Every category of the built-in libraries gives values the frost page takes and the frost files carry as they are:
// choosing one never puts on the page a value it would refuse, nor one the file would save as another.
void TestFrostStructureModel::libraryValuesAtTheFilesSteps()
{
    int categories = 0;
    for (int b = 0; b < 3; ++b) {
        for (int i = 0; i < m_materialDB.getNbFrostMat(b); ++i) {
            const FrostMat *f = m_materialDB.getFrostMat(b, i);
            const QString what = QStringLiteral("%1 of library %2").arg(f->getName()).arg(b);
            QVERIFY2(LayerLimits::PAGE_DENSITY.takes(f->getRo()), qPrintable(what));
            QVERIFY2(LayerLimits::WATER_CONTENT.takes(f->getW()), qPrintable(what));
            QVERIFY2(LayerLimits::PAGE_CONDUCTIVITY.takes(f->getLdang()), qPrintable(what));
            QVERIFY2(LayerLimits::PAGE_CONDUCTIVITY.takes(f->getLdag()), qPrintable(what));
            ++categories;
        }
    }
    QVERIFY(categories > 30);
}

QTEST_GUILESS_MAIN(TestFrostStructureModel)
#include "tst_froststructuremodel.moc"
