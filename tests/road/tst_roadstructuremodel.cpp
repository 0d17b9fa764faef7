// The road structure page's model: a layer given a library material takes its admissible-value inputs through the
// library rules every module shares.
#include "closeenough.h"
#include "layer.h"
#include "librarymaterialcheck.h"
#include "materialdb.h"
#include "roadstructuremodel.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QtTest>

// A road project on the built-in library, its structure page showing a new structure.
struct NewStructure
{
    NewStructure()
    {
        project.setMaterialDB(&db);
        project.addNewStructure();
        model.setMaterialDB(&db);
        model.setProject(&project);
        model.newStructure();
    }
    MaterialDB db;
    StdRoadProject project;
    RoadStructureModel model;
};

class TestRoadStructureModel : public QObject
{
    Q_OBJECT

private slots:
    void materialGivesTheLibraryValues_data();
    void materialGivesTheLibraryValues();
    void valuesTheFilesCannotHoldRefused_data();
    void valuesTheFilesCannotHoldRefused();
};

void TestRoadStructureModel::materialGivesTheLibraryValues_data()
{
    librarymaterialcheck::addCaseRows();
}

void TestRoadStructureModel::materialGivesTheLibraryValues()
{
    QFETCH(int, which);
    const librarymaterialcheck::Case c = librarymaterialcheck::cases().at(which);
    NewStructure fixture;
    RoadStructureModel &model = fixture.model;
    QVERIFY(model.rowCount() >= 2);

    // The library and the material as the page picks them: the library's entry, then the material's place in its list.
    const int bib = LibraryIndex::Nfp2019 + 1;
    model.setLibrary(1, bib);
    const QVariantList mats = model.matBibs().at(bib).toMap().value("mat").toList();
    int pos = -1;
    for (int p = 0; p < mats.size(); ++p) {
        if (mats.at(p).toMap().value("name").toString() == QLatin1String(c.name))
            pos = p;
    }
    QVERIFY(pos >= 0);
    model.setMaterial(1, pos);
    const Layer *layer = model.layerAt(1);
    QVERIFY(librarymaterialcheck::holds(layer, fixture.db.getMat(c.type, LibraryIndex::Nfp2019, 1, c.index), c));
}

void TestRoadStructureModel::valuesTheFilesCannotHoldRefused_data()
{
    QTest::addColumn<bool>("thickness");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    // The files write the thickness to the millimetre (six significant digits in the project files: up to
    // 999.999 m) and the modulus in whole MPa, 999 999 being their mark of a value not given: a value between the
    // steps or beyond the bounds would be saved as another one.
    QTest::newRow("thickness 9 998,5 m") << true << "9998,5" << false;
    QTest::newRow("thickness 1 000 m") << true << "1000" << false;
    QTest::newRow("thickness 999,9995 m") << true << "999.9995" << false;
    QTest::newRow("thickness 999,999 m") << true << "999,999" << true;
    QTest::newRow("thickness 0,0004 m") << true << "0.0004" << false;
    QTest::newRow("thickness 0,0009 m") << true << "0,0009" << false;
    QTest::newRow("thickness 0 m") << true << "0" << false;
    QTest::newRow("thickness 0,001 m") << true << "0.001" << true;
    QTest::newRow("modulus 1e9 MPa") << false << "1e9" << false;
    QTest::newRow("modulus 999 999 MPa") << false << "999999" << false;
    QTest::newRow("modulus 999 998,6 MPa") << false << "999998.6" << false;
    QTest::newRow("modulus 999 998 MPa") << false << "999998" << true;
    QTest::newRow("modulus 0,23 MPa") << false << "0,23" << false;
    QTest::newRow("modulus 0,5 MPa") << false << "0.5" << false;
    QTest::newRow("modulus 0.999 MPa") << false << "0.999" << false;
    QTest::newRow("modulus 1 MPa") << false << "1" << true;
    QTest::newRow("modulus 1,5 MPa") << false << "1,5" << true;
}

void TestRoadStructureModel::valuesTheFilesCannotHoldRefused()
{
    QFETCH(bool, thickness);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    NewStructure fixture;
    RoadStructureModel &model = fixture.model;
    model.setLibrary(1, 0);
    const Layer *layer = model.layerAt(1);
    const double before = thickness ? layer->getEpaisseur() : layer->getModule();
    const QString said = thickness ? model.setThickness(1, typed) : model.setModulus(1, typed);
    QCOMPARE(said.isEmpty(), taken);
    const double now = thickness ? layer->getEpaisseur() : layer->getModule();
    QCOMPARE_NEAR(now, taken ? typed.replace(',', '.').toDouble() : before, 0.0, "stored as typed, or kept");
    if (!taken)
        QVERIFY2(said.contains(thickness ? "de 0,001 à 999,999" : "de 1 à 999 998"), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestRoadStructureModel)
#include "tst_roadstructuremodel.moc"
