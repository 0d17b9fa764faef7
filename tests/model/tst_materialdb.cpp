// The materials library: lookups by name and by place, the airfield library, user materials, frost materials, and
// look-ups outside the lists.
#include "frostmat.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Files one unbound user material into library `library` (created when missing).
void addUserGnt(MaterialDB &db, const QString &name, const QString &library, const QString &voie = "route",
                const QString &path = QString())
{
    // UndefinedValue fills the slots this material has no value for. The closing arguments matter
    // to the callers: 2200, 4, 1.8 and 2.0 go to the frost side, and userMaterials reads the 2.0
    // back as getLdag() of the frost material filed with it.
    const int u = UndefinedValue;
    db.addUserBibMat(name, "gntSo", voie, library, path, 300, 0.35, u, u, u, -0.222, 16000, 12000, u, u, u, u, u, u, u,
                     u, u, u, "essai", 2200, 4, 1.8, 2.0);
}
} // namespace

// Qt Test runs each private slot as a test, and runs a slot with a matching _data function once
// per row. Each test builds its own MaterialDB, so libraries added in one cannot shift the indices
// another relies on.
class TestMaterialDB : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void builtInFrostLists();
    void lookupsByName();
    void typeByName_data();
    void typeByName();
    void outOfRangeLookups_data();
    void outOfRangeLookups();
    void aeroLibrary();
    void removeAeroKeepsAUserLibraryInItsPlace();
    void userMaterials();
    void addUserMatNeedsAnExistingLibrary();
    void findFrostMat_data();
    void findFrostMat();
    void frostLibraryName();
    void resetKeepsMaterialsAlive();
};

void TestMaterialDB::construction()
{
    MaterialDB db;
    QCOMPARE(db.get_nbTypes(), 5);
    QCOMPARE(db.get_nbBib(), 3);
    QCOMPARE(db.get_nbVoies(), 2);
    QCOMPARE(db.get_bibName(0), QStringLiteral("Catalogue 1998"));
    QCOMPARE(db.get_bibName(2), QStringLiteral("NFP98-086 2019"));
    QCOMPARE(db.get_bibName(3), QString());
    QCOMPARE(db.get_typeName(4), QStringLiteral("soTrait"));
    QCOMPARE(db.get_url(1), QString());
    // The arguments run type, library, voie. Voie 0 is "aero" and 1 is "route", so this counts the
    // "bitum" road materials of the first library, at indices 0 to 8.
    QCOMPARE(db.get_nbMat(0, 0, 1), 9);
    QCOMPARE(db.get_nbMat(0, 1, 0), 3);
    QCOMPARE(db.get_nbMat(4, 2, 1), 22);
    QCOMPARE(db.get_nbMat(4, 0, 1), 0);
    // 4 is the last type and also the answer for a library that does not exist (see
    // outOfRangeLookups), so a caller cannot take it as proof that type 4 holds a material.
    QCOMPARE(db.getFirstNotEmptyTypeInBib(0, 0), 4);
    QCOMPARE(db.getFirstNotEmptyTypeInBib(2, 1), 0);
    QCOMPARE(db.getFirstNotEmptyTypeInBib(1, 0), 0);
}

void TestMaterialDB::builtInFrostLists()
{
    MaterialDB db;
    QCOMPARE(db.getNbFrostMat(0), 13);
    QCOMPARE(db.getNbFrostMat(1), 14);
    QCOMPARE(db.getNbFrostMat(2), 17);
    QCOMPARE(db.getFrostMat(0, 2)->getName(), QStringLiteral("sb"));
    QCOMPARE(db.getFrostMat(1, 2)->getName(), QStringLiteral("eme"));
    QCOMPARE(db.getFrostMat(2, 2)->getName(), QStringLiteral("eme"));
    QCOMPARE(db.getFrostMat(0, 9)->getName(), QStringLiteral("gpz"));
    QCOMPARE(db.getFrostMat(1, 10)->getName(), QStringLiteral("gp"));
    QCOMPARE(db.getFrostMat(2, 16)->getName(), QStringLiteral("ssgt"));
    // The categories are shared between the lists.
    QCOMPARE(db.getFrostMat(0, 1), db.getFrostMat(2, 1));
    // A negative index stands for the first category of the first library.
    QCOMPARE(db.getFrostMat(-1, 5)->getName(), QStringLiteral("bb"));
    // Negative and too large indices are treated differently: a negative one falls back to "bb",
    // while one past the end, such as (0, 13), gives null in outOfRangeLookups.
    QCOMPARE(db.getFrostMat(2, -1)->getName(), QStringLiteral("bb"));
    for (int bib = 0; bib < 3; ++bib) {
        for (int i = 0; i < db.getNbFrostMat(bib); ++i) {
            const FrostMat *f = db.getFrostMat(bib, i);
            // Ldag may equal Ldang but not fall below it. The message names the category, since
            // the loop covers all three lists and a bare failure would not tell which entry broke
            // the rule.
            QVERIFY2(f->getLdag() >= f->getLdang(), qPrintable(QStringLiteral("%1: Ldag %2 below Ldang %3")
                                                                   .arg(f->getName())
                                                                   .arg(f->getLdag())
                                                                   .arg(f->getLdang())));
            QCOMPARE(f->getStatut(), false);
        }
    }
    const FrostMat *gc = db.getFrostMat(2, 6);
    QCOMPARE(gc->getName(), QStringLiteral("gc"));
    QCOMPARE(gc->getRo(), 2250.0);
    QCOMPARE(gc->getW(), 3.0);
    QCOMPARE(gc->getType(), 1);
}

void TestMaterialDB::lookupsByName()
{
    MaterialDB db;
    // The answer is a flat list read in groups of four: type, library, voie, index, the argument
    // order of getMat. Here "bbdr" stands at (0, 0, 1, 1), (0, 1, 1, 8) and (0, 2, 1, 8).
    QCOMPARE(db.getMatByNom("bbdr"), (QList<int>{0, 0, 1, 1, 0, 1, 1, 8, 0, 2, 1, 8}));
    QCOMPARE(db.getMatByNom("gnt1"), (QList<int>{3, 0, 1, 0, 3, 1, 1, 0}));
    // Names are matched with their case, and a miss gives an empty list rather than a group of -1.
    QCOMPARE(db.getMatByNom("GNT1"), QList<int>());
    QCOMPARE(db.getIndiceCatMatGel("gnt1"), 12);
    QCOMPARE(db.getIndiceCatMatGel("nothing"), -1);
    // The two frost index lookups give different numbers for the same name, 12 and 11, so one
    // cannot stand in for the other. Both answer -1 when nothing matches.
    QCOMPARE(db.getIndiceCatMatGelByMatName("gnt1"), 11);
    QCOMPARE(db.getIndiceCatMatGelByMatName("nothing"), -1);
    // Here the library comes first and the type is the result, unlike getMat, which takes the type
    // first. A material absent from the given library gives the text "erreur", not an empty
    // string.
    QCOMPARE(db.qstGetTypeMat(2, 1, "eb-gb3"), QStringLiteral("bitum"));
    QCOMPARE(db.qstGetTypeMat(2, 1, "gnt cg2"), QStringLiteral("gntSo"));
    QCOMPARE(db.qstGetTypeMat(0, 1, "gnt cg2"), QStringLiteral("erreur"));
    QCOMPARE(db.getMat(3, 2, "pf2")->getE(10), 50.0);
    // The name search takes voie "aero" first, then "route".
    QCOMPARE(db.getMat(0, 1, "eb-bba2")->getNom(), QStringLiteral("eb-bba2"));
    QVERIFY(!db.getMat(0, 1, "EB-BBA2"));
}

void TestMaterialDB::typeByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("bitum") << "bitum" << 0;
    QTest::newRow("trait") << "trait" << 1;
    QTest::newRow("beton") << "beton" << 2;
    QTest::newRow("gntSo") << "gntSo" << 3;
    QTest::newRow("platform label") << "couche de plateforme" << 3;
    // Matching looks for the type name inside the text and respects case: "couche de plateforme"
    // is found, "Plateforme" is not.
    QTest::newRow("capital P") << "Plateforme" << -1;
    // Layers carry this spelling as their type, so code going from a layer to its material must
    // replace it with "gntSo" first, as airfieldDefault does in the structure tests.
    QTest::newRow("plateForme layers") << "plateForme" << -1;
    // Case keeps this apart from "trait": "soTrait" contains "Trait" with a capital, so it reaches
    // its own type 4 instead of stopping at 1.
    QTest::newRow("soTrait") << "soTrait" << 4;
    QTest::newRow("first hit decides") << "bitum-trait" << 0;
    QTest::newRow("nothing") << "sable" << -1;
}

void TestMaterialDB::typeByName()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    MaterialDB db;
    QCOMPARE(db.getTypeByName(name), expected);
}

void TestMaterialDB::outOfRangeLookups_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bib");
    QTest::addColumn<int>("voie");
    QTest::addColumn<int>("index");
    QTest::newRow("type 5") << 5 << 0 << 1 << 0;
    QTest::newRow("type -1") << -1 << 0 << 1 << 0;
    QTest::newRow("library 3 of 3") << 0 << 3 << 1 << 0;
    QTest::newRow("voie 2") << 0 << 0 << 2 << 0;
    // The list holds 9 materials, so 9 is the first index past its end.
    QTest::newRow("index past the list") << 0 << 0 << 1 << 9;
    QTest::newRow("negative index") << 0 << 0 << 1 << -1;
    // The equivalent-temperature default of code 2 names places past the 2019 lists.
    QTest::newRow("bitum 2019 index 16") << 0 << 2 << 1 << 16;
    QTest::newRow("gntSo 2019 index 12") << 3 << 2 << 1 << 12;
}

// A place that holds no material answers "not found" instead of reading outside the lists.
void TestMaterialDB::outOfRangeLookups()
{
    QFETCH(int, type);
    QFETCH(int, bib);
    QFETCH(int, voie);
    QFETCH(int, index);
    MaterialDB db;
    QVERIFY(!db.getMat(type, bib, voie, index));
    // The rows with index 0 name a type, library or voie that does not exist, so the count must be
    // 0 as well. The other rows point outside a list that does hold materials.
    if (index == 0)
        QCOMPARE(db.get_nbMat(type, bib, voie), 0);
    // This overload takes neither voie nor index, so rows that are wrong in those two alone can
    // still find "bb" in the first library. They are exempted.
    QVERIFY(!db.getMat(type, bib, QStringLiteral("bb")) || (type == 0 && bib == 0));
    // Adding 40 puts the library far past the end whatever the row holds, so these checks apply to
    // every row.
    QCOMPARE(db.get_url(bib + 40), QString());
    QCOMPARE(db.getNbFrostMat(bib + 40), 0);
    QVERIFY(!db.getFrostMat(bib + 40, 0));
    QVERIFY(!db.getFrostMat(0, 13));
    QCOMPARE(db.getFirstNotEmptyTypeInBib(bib + 40, voie), 4);
    QCOMPARE(db.qstGetTypeMat(bib + 40, voie, "bb"), QStringLiteral("erreur"));
    QCOMPARE(db.get_typeName(type + 40), QString());
}

void TestMaterialDB::aeroLibrary()
{
    MaterialDB db;
    // The spy has to be connected before the first change, or the total at the end would miss the
    // creation of "Perso".
    QSignalSpy changed(&db, &MaterialDB::librariesChanged);
    addUserGnt(db, "u1", "Perso");
    QCOMPARE(db.get_bibName(3), QStringLiteral("Perso"));
    db.addAeroBib();
    QCOMPARE(db.get_nbBib(), 5);
    // "Aero" goes in directly after the three built-in libraries, not at the end, so each user
    // library moves down by one: "Perso" goes from 3 to 4.
    QCOMPARE(db.get_bibName(3), QStringLiteral("Aero"));
    QCOMPARE(db.get_bibName(4), QStringLiteral("Perso"));
    QCOMPARE(db.getMat(0, 3, 0, 0)->getNom(), QStringLiteral("eb-bba1"));
    QCOMPARE(db.getMat(0, 3, 0, 2)->getQDescription(),
             QStringLiteral("Enrobé bitumineux aéronautique bba semi-grenu de classe 3"));
    QCOMPARE(db.getMat(0, 3, 0, 2)->getTp10(), 9310);
    QCOMPARE(db.get_nbMat(0, 3, 1), 0);
    // Index 3 held the frost material of "u1" before "Aero" came in. An empty list here shows that
    // the frost lists move together with their libraries.
    QCOMPARE(db.getNbFrostMat(3), 0);
    QCOMPARE(db.getMat(3, 4, 1, 0)->getNom(), QStringLiteral("u1"));
    QVERIFY(db.hasAeroBib());
    db.removeAeroBib();
    QCOMPARE(db.get_nbBib(), 4);
    QCOMPARE(db.get_bibName(3), QStringLiteral("Perso"));
    QCOMPARE(db.getMat(3, 3, 1, 0)->getNom(), QStringLiteral("u1"));
    // One signal for each change to the set of libraries: "Perso" created, "Aero" added, "Aero"
    // removed.
    QCOMPARE(changed.count(), 3);

    MaterialDB builtInOnly;
    builtInOnly.removeAeroBib();
    QCOMPARE(builtInOnly.get_nbBib(), 3);
}

// After a user-library load without the airfield flag, index 3 holds the user library: the airfield project's end
// must not take it away.
void TestMaterialDB::removeAeroKeepsAUserLibraryInItsPlace()
{
    MaterialDB db;
    db.addAeroBib();
    // The reset drops "Aero" and leaves the three built-in libraries, so "Perso" then takes index
    // 3. A removal that went by position alone would bring the count back to 3.
    db.initDB();
    addUserGnt(db, "u1", "Perso");
    db.removeAeroBib();
    QCOMPARE(db.get_nbBib(), 4);
    QCOMPARE(db.get_bibName(3), QStringLiteral("Perso"));
}

void TestMaterialDB::userMaterials()
{
    MaterialDB db;
    // Into a built-in library: nothing.
    addUserGnt(db, "x", "NFP98-086 2019");
    QCOMPARE(db.get_nbBib(), 3);
    QCOMPARE(db.get_nbMat(3, 2, 1), 10);
    // Twice the same name: filed once, with its own frost material.
    addUserGnt(db, "u1", "Perso", "route", "/home/u/perso.csv");
    addUserGnt(db, "u1", "Perso");
    QCOMPARE(db.get_nbBib(), 4);
    QCOMPARE(db.get_nbMat(3, 3, 1), 1);
    // The second call passed no path, yet the address from the first call stays.
    QCOMPARE(db.get_url(3), QStringLiteral("/home/u/perso.csv"));
    const Material *u1 = db.getMat(3, 3, 1, 0);
    QCOMPARE(u1->getStatut(), QStringLiteral("User"));
    // This is an index into the frost list of the material's own library, so 0 here means
    // getFrostMat(3, 0).
    QCOMPARE(u1->getIndCatMxGel(), 0);
    QCOMPARE(db.getFrostMat(3, 0)->getName(), QStringLiteral("u1"));
    QCOMPARE(db.getFrostMat(3, 0)->getType(), 3);
    QCOMPARE(db.getFrostMat(3, 0)->getLdag(), 2.0);
    // An unknown voie leaves the new library behind, empty; an unknown type creates nothing.
    addUserGnt(db, "u2", "Vide", "rail");
    QCOMPARE(db.get_nbBib(), 5);
    QCOMPARE(db.get_bibName(4), QStringLiteral("Vide"));
    QCOMPARE(db.getNbFrostMat(4), 0);
    // "Gnt" is not a type name, since matching respects case. The type is refused before the
    // library is made, while a wrong voie is noticed after it.
    db.addUserBibMat("u3", "Gnt", "route", "Autre", QString(), 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                     QString(), 1, 1, 1, 1);
    QCOMPARE(db.get_nbBib(), 5);
}

void TestMaterialDB::addUserMatNeedsAnExistingLibrary()
{
    MaterialDB db;
    const int u = UndefinedValue;
    db.addUserMat("u1", "gntSo", "route", "Perso", 300, 0.35, u, u, u, -0.222, 16000, 12000, u, u, u, u, u, u, u, u, u,
                  u, "essai", 2200, 4, 1.8, 2.0);
    QCOMPARE(db.get_nbBib(), 3);
    addUserGnt(db, "u1", "Perso");
    // No duplicate test here: the same name goes in a second time.
    db.addUserMat("u1", "gntSo", "route", "Perso", 300, 0.35, u, u, u, -0.222, 16000, 12000, u, u, u, u, u, u, u, u, u,
                  u, "essai", 2200, 4, 1.8, 2.0);
    QCOMPARE(db.get_nbMat(3, 3, 1), 2);
    // Each filing brings its own frost material, even under a repeated name, so the second copy
    // points at entry 1.
    QCOMPARE(db.getMat(3, 3, 1, 1)->getIndCatMxGel(), 1);
}

void TestMaterialDB::findFrostMat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("ro");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("bib");
    QTest::addColumn<int>("index");
    // The result is 2 when name and values agree, 1 when the name alone is found, 0 when it is
    // not. This category also stands in list 0 at index 1, yet the answer names library 2.
    QTest::newRow("gb agreeing") << "GB" << 2351.0 << 2 << 2 << 1;
    QTest::newRow("gb density off by 2") << "GB" << 2352.0 << 1 << 2 << 1;
    QTest::newRow("unknown") << "granite" << 2351.0 << 0 << -7 << -7;
}

void TestMaterialDB::findFrostMat()
{
    QFETCH(QString, name);
    QFETCH(double, ro);
    QFETCH(int, result);
    QFETCH(int, bib);
    QFETCH(int, index);
    MaterialDB db;
    // -7 is not a possible library or index, so the "unknown" row can show that a failed search
    // leaves the output arguments as they were.
    int outBib = -7;
    int outIndex = -7;
    QString outName = QStringLiteral("untouched");
    QCOMPARE(db.findFrostMat(&outBib, &outName, name, &outIndex, ro, 1.05, 1.85, 1.95), result);
    QCOMPARE(outBib, bib);
    QCOMPARE(outIndex, index);
    QCOMPARE(outName, result ? db.get_bibName(bib) : QStringLiteral("untouched"));
}

void TestMaterialDB::frostLibraryName()
{
    MaterialDB db;
    // The built-in category is named "gpz", so this lookup ignores case, unlike getMatByNom.
    QCOMPARE(db.getFrostBibName("GPZ"), QStringLiteral("Catalogue 1998"));
    QCOMPARE(db.getFrostBibName("ssgt"), QStringLiteral("NFP98-086 2019"));
    QCOMPARE(db.getFrostBibName("granite"), QStringLiteral("Pas de biblio correspondante"));
}

// Layers keep pointers to materials: a reset forgets the entries but destroys nothing before the library.
void TestMaterialDB::resetKeepsMaterialsAlive()
{
    MaterialDB db;
    addUserGnt(db, "u1", "Perso");
    // A QPointer turns null when its object is destroyed, so it tells a live material from a
    // dangling address after the reset.
    QPointer<Material> user = db.getMat(3, 3, 1, 0);
    QPointer<Material> builtIn = db.getMat(0, 2, 1, 11);
    db.initDB();
    QCOMPARE(db.get_nbBib(), 3);
    QVERIFY(user);
    QVERIFY(builtIn);
    QCOMPARE(user->getNom(), QStringLiteral("u1"));
    // The reset builds new objects for the built-in entries. The old one is still alive, so its
    // address cannot have been reused and the comparison means something.
    QVERIFY(db.getMat(0, 2, 1, 11) != builtIn);
    QCOMPARE(db.getMat(0, 2, 1, 11)->getNom(), builtIn->getNom());
}

QTEST_GUILESS_MAIN(TestMaterialDB)
#include "tst_materialdb.moc"
