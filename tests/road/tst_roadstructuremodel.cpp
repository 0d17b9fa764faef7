// The road structure page's model: a layer given a library material takes its admissible-value inputs through the
// library rules every module shares.
#include "layer.h"
#include "librarymaterialcheck.h"
#include "materialdb.h"
#include "roadstructuremodel.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QtTest>

class TestRoadStructureModel : public QObject
{
    Q_OBJECT

private slots:
    void materialGivesTheLibraryValues_data();
    void materialGivesTheLibraryValues();
};

void TestRoadStructureModel::materialGivesTheLibraryValues_data()
{
    librarymaterialcheck::addCaseRows();
}

void TestRoadStructureModel::materialGivesTheLibraryValues()
{
    QFETCH(int, which);
    const librarymaterialcheck::Case c = librarymaterialcheck::cases().at(which);
    MaterialDB db;
    StdRoadProject project;
    project.setMaterialDB(&db);
    project.addNewStructure();
    RoadStructureModel model;
    model.setMaterialDB(&db);
    model.setProject(&project);
    model.newStructure();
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
    QVERIFY(librarymaterialcheck::holds(layer, db.getMat(c.type, LibraryIndex::Nfp2019, 1, c.index), c));
}

QTEST_GUILESS_MAIN(TestRoadStructureModel)
#include "tst_roadstructuremodel.moc"
