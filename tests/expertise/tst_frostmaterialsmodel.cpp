/*
 * Checks how FrostMaterialsModel arranges a material library for display: four groups of rows,
 * each row a frost material carrying the names of the materials that refer to it. The tests walk
 * the nested lists returned by groups() and compare them with the MaterialDB given to the model,
 * which is the reference. Built-in libraries are checked in both directions, from rows to database
 * and from database to rows; a library loaded from a file and indices outside the range are
 * covered as well. The database must be set on the model before groups() is called.
 */
#include "closeenough.h"
#include "frostmat.h"
#include "frostmaterialsmodel.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QUrl>
#include <QtTest>

namespace {
int rowCount(const QVariantList &groups)
{
    int n = 0;
    for (const QVariant &g : groups)
        n += g.toList().size();
    return n;
}

// Returns the first row of that name in any group. A missing name gives an empty map, whose values
// read as false or empty lists, so the caller's check fails instead of the lookup.
QVariantMap rowOf(const QVariantList &groups, const QString &name)
{
    for (const QVariant &g : groups) {
        for (const QVariant &r : g.toList()) {
            if (r.toMap().value("name").toString() == name)
                return r.toMap();
        }
    }
    return {};
}
} // namespace

class TestFrostMaterialsModel : public QObject
{
    Q_OBJECT
private slots:
    void builtInLibraries_data();
    void builtInLibraries();
    void userLibrary();
    void badLibraryIndex();
};

void TestFrostMaterialsModel::builtInLibraries_data()
{
    QTest::addColumn<int>("bib");
    QTest::addColumn<int>("frostCount");
    QTest::newRow("Catalogue 1998") << int(LibraryIndex::Catalogue1998) << 13;
    QTest::newRow("NFP98-086 2011") << int(LibraryIndex::Nfp2011) << 14;
    QTest::newRow("NFP98-086 2019") << int(LibraryIndex::Nfp2019) << 17;
}

void TestFrostMaterialsModel::builtInLibraries()
{
    QFETCH(int, bib);
    QFETCH(int, frostCount);
    MaterialDB db;
    FrostMaterialsModel model;
    model.setMaterialDB(&db);
    const QVariantList groups = model.groups(bib);
    QCOMPARE(groups.size(), 4);
    QCOMPARE(rowCount(groups), frostCount);

    // Every material of the library is listed under the frost material it refers to, and only there.
    int listed = 0;
    for (const QVariant &g : groups) {
        for (const QVariant &r : g.toList()) {
            const QVariantMap row = r.toMap();
            QVERIFY(row.value("listMatHide").toBool());
            QVERIFY(!row.value("statut").toBool()); // built-in frost materials are the system's
            // frIndex is the row's position among the frost materials of the same library, so it
            // is only meaningful together with bib.
            const FrostMat *fm = db.getFrostMat(bib, row.value("frIndex").toInt());
            QCOMPARE(row.value("name").toString(), fm->getName());
            listed += row.value("listMat").toStringList().size();
        }
    }
    int materials = 0;
    for (int type = 0; type < db.get_nbTypes(); ++type) {
        for (int voie = 0; voie < db.get_nbVoies(); ++voie) {
            for (int i = 0; i < db.get_nbMat(type, bib, voie); ++i) {
                const Material *m = db.getMat(type, bib, voie, i);
                // Goes the other way: from each material, through its frost material's index, to
                // the row that should list it.
                const QVariantMap row = rowOf(groups, db.getFrostMat(bib, m->getIndCatMxGel())->getName());
                QVERIFY2(row.value("listMat").toStringList().contains(m->getNom()), qPrintable(m->getNom()));
                ++materials;
            }
        }
    }
    // The loop above proves only that each material is present under its own row. A material
    // listed a second time elsewhere would make listed exceed materials.
    QCOMPARE(listed, materials);

    // Treated soils are shown with the hydraulic-bound materials.
    for (int f = 0; f < db.getNbFrostMat(bib); ++f) {
        const FrostMat *fm = db.getFrostMat(bib, f);
        if (fm->getType() == int(MaterialTypeCode::SoTrait)) {
            bool found = false;
            // Matched by index rather than by name, within the second group only.
            for (const QVariant &r : groups.at(1).toList())
                found = found || r.toMap().value("frIndex").toInt() == f;
            QVERIFY2(found, qPrintable(fm->getName()));
        }
    }
}

void TestFrostMaterialsModel::userLibrary()
{
    MaterialDB db;
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/userlib.csv")), false) > 0);
    FrostMaterialsModel model;
    model.setMaterialDB(&db);
    const QStringList names = model.libraryNames();
    // The position of a name in libraryNames() is also the library index that groups() and the
    // database take.
    const int bib = names.indexOf("Labo A");
    QVERIFY(bib >= LibraryIndex::FirstAdded);
    const QVariantList groups = model.groups(bib);
    // One frost material per user material, named after it, in the group of its type.
    QCOMPARE(rowCount(groups), db.getNbFrostMat(bib));
    const QVariantMap bitum = rowOf(groups, "ub-labo");
    // The opposite of the built-in rows, where statut is false.
    QVERIFY(bitum.value("statut").toBool());
    QCOMPARE(bitum.value("listMat").toStringList(), QStringList{"ub-labo"});
    // Compares whole rows, so the group must hold this very row and not just one of the same name.
    QVERIFY(groups.at(0).toList().contains(bitum));
    QVERIFY(groups.at(1).toList().contains(rowOf(groups, "us-labo")));
    QCOMPARE_NEAR(bitum.value("ro").toDouble(), 2350.0, 0.0, "read as written");
}

void TestFrostMaterialsModel::badLibraryIndex()
{
    MaterialDB db;
    FrostMaterialsModel model;
    model.setMaterialDB(&db);
    // One index below the range and one above it: the four groups are still returned, with no rows
    // in them.
    for (int bib : {-1, 99}) {
        const QVariantList groups = model.groups(bib);
        QCOMPARE(groups.size(), 4);
        QCOMPARE(rowCount(groups), 0);
    }
    // A model without a database must still answer, with no library names.
    FrostMaterialsModel empty;
    QVERIFY(empty.libraryNames().isEmpty());
}

QTEST_GUILESS_MAIN(TestFrostMaterialsModel)
#include "tst_frostmaterialsmodel.moc"
