// A layer: construction, the material family code, the modulus at a temperature and frequency, binding a library
// material, copying admissible-value inputs, and keeping its library number when libraries move.
#include "avstdroad.h"
#include "closeenough.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QtTest>

namespace {
// Gives the tests a common starting layer, owned by `parent`. Its stored modulus, 9000, differs
// from the 11880 that binding eb-gb3 would store, so a bind that should have done nothing shows
// up. `db` may be null, which makes a layer linked to no library.
Layer *bituminous(MaterialDB *db, QObject *parent, int critere = 1)
{
    return new Layer(0.13, 9000, 0.35, 3, "NFP98-086 2019", 11, "eb-gb3", "bitum", 15, 10, 1, critere, db, parent);
}
} // namespace

// QtTest runs the private slots one by one; a slot ending in `_data` fills the table for its
// namesake, which then runs once per row. Each test builds its own owner and, where it needs one,
// its own database, so a library added or a layer changed in one test cannot reach another.
class TestLayer : public QObject
{
    Q_OBJECT

private slots:
    void valueConstructors();
    void critKcRseR_data();
    void critKcRseR();
    void modulusAtTemperature_data();
    void modulusAtTemperature();
    void bindLibraryMaterial();
    void bindingNothingChangesNothing();
    void copyAdmissibleInputs();
    void followsItsLibrary();
};

void TestLayer::valueConstructors()
{
    QObject owner;
    MaterialDB db;
    // Criterion 2 rather than the helper's default 1, so that the check on the record proves the
    // argument was passed on.
    const Layer *road = bituminous(&db, &owner, 2);
    QCOMPARE(road->parent(), &owner);
    QVERIFY(road->getAVStdRoad());
    QCOMPARE(road->getAVStdRoad()->parent(), road);
    QCOMPARE(road->getAVStdRoad()->getCritere(), 2);
    QCOMPARE(road->getAVStdRoad()->getEpsiT(), 0.0);
    QCOMPARE(road->getCritKcRseR(), 1);
    QCOMPARE(road->getCalcPlan(), 0);
    QCOMPARE(road->getAssise(), 0);
    // Giving a library name and a material number does not bind: the pointer stays null until
    // `setBibMat` is called.
    QVERIFY(!road->getBibMat());
    QCOMPARE(road->getMatNum(), 11);
    QCOMPARE(road->getBibName(), QStringLiteral("NFP98-086 2019"));

    const Layer *frost =
        new Layer(0.2, 0, 0, 1, "Catalogue 1998", 3, "gb1", "bitum", 0, 0, 0, 2350, 1, 1.9, 1.9, 1, 3, nullptr, &owner);
    QCOMPARE(frost->getAVStdRoad()->getCritere(), 3);
    QCOMPARE(frost->getRo(), 2350.0);
    QCOMPARE(frost->getLdag(), 1.9);
    QCOMPARE(frost->getBibNumMatType(), 1);

    // A default-built layer has no admissible-value record, so code that receives one must test
    // the pointer before using it.
    const Layer engine;
    QVERIFY(!engine.getAVStdRoad());
    QCOMPARE(engine.getMateriau(), QString());
}

// The code comes from a case-sensitive search for the family name anywhere in the material name,
// the first family found winning: "eme2+gb3" gives 1, not 4. 0 stands both for gb2 and for a name
// not recognised, so it cannot tell the two apart.
void TestLayer::critKcRseR_data()
{
    QTest::addColumn<QString>("materiau");
    QTest::addColumn<int>("expected");
    QTest::newRow("gb2") << "eb-gb2" << 0;
    QTest::newRow("gb3") << "eb-gb3" << 1;
    QTest::newRow("gb4 anywhere") << "gb4-special" << 2;
    QTest::newRow("eme1") << "eb-eme1" << 3;
    QTest::newRow("eme2") << "eme2" << 4;
    QTest::newRow("gb3 tried before eme2") << "eme2+gb3" << 1;
    QTest::newRow("capitals") << "GB3" << 0;
    QTest::newRow("none") << "bbsg" << 0;
}

void TestLayer::critKcRseR()
{
    QFETCH(QString, materiau);
    QFETCH(int, expected);
    QObject owner;
    Layer *layer = new Layer(0.1, 5000, 0.35, 0, "Autre", 0, materiau, "bitum", 15, 10, 1, 0, nullptr, &owner);
    QCOMPARE(layer->getCritKcRseR(), expected);
    // Renaming must recompute the code: "eme2" goes 4, 2, then 4 again. A code worked out only in
    // the constructor would fail here.
    layer->setMateriau("eb-gb4");
    QCOMPARE(layer->getCritKcRseR(), 2);
    layer->setMateriau(materiau);
    QCOMPARE(layer->getCritKcRseR(), expected);
}

// The bound material's law answers only when three conditions hold: a library number other than 0,
// the type "bitum" and a bound material. Each of the other rows breaks one of them and gets the
// stored 1234 back.
void TestLayer::modulusAtTemperature_data()
{
    QTest::addColumn<int>("bibNum");
    QTest::addColumn<QString>("matType");
    QTest::addColumn<bool>("bind");
    QTest::addColumn<double>("expected");
    // eb-gb3 of 2019: E(25 degC) = 6120 + 0.5 (2700 - 6120) = 4410 MPa at 10 Hz, times F(25, 10) = 0.999985.
    QTest::newRow("free layer") << 0 << "bitum" << true << 1234.0;
    QTest::newRow("library unbound material") << 3 << "gntSo" << true << 1234.0;
    QTest::newRow("library bituminous, bound") << 3 << "bitum" << true << 4410.0;
    QTest::newRow("library bituminous, nothing bound") << 3 << "bitum" << false << 1234.0;
}

void TestLayer::modulusAtTemperature()
{
    QFETCH(int, bibNum);
    QFETCH(QString, matType);
    QFETCH(bool, bind);
    QFETCH(double, expected);
    MaterialDB db;
    QObject owner;
    Layer *layer = bituminous(&db, &owner);
    if (bind)
        layer->setBibMat(0, 2, 1, 11);
    // These setters must follow the bind, which itself writes the library number, type and modulus
    // and would overwrite the row's values. They leave the bound material in place, as the 4410
    // row requires.
    layer->setBibNum(bibNum);
    layer->setMatType(matType);
    layer->setModule(1234);
    QCOMPARE(layer->getModule(25, 10), expected);
    // Asking for a modulus at a temperature and frequency does not store the result.
    QCOMPARE(layer->getModule(), 1234.0);
    // The unrounded value is about 4410 × 0.999985 = 4409.93, which `getModule` rounds to 4410;
    // half a unit is the most that rounding can shift it.
    QCOMPARE_NEAR(layer->getdModule(25, 10), expected, 0.5,
                  "the expected modulus is the unrounded one rounded to 1 MPa");
}

void TestLayer::bindLibraryMaterial()
{
    MaterialDB db;
    QObject owner;
    // Starts as an unbound gravel whose name, type, number, ν and modulus all differ from
    // eb-gb3's, so that each value taken is visible. The layer's own 7 °C and 3 Hz must survive,
    // and the modulus stored is still the one at 10 °C and 10 Hz.
    Layer *layer = new Layer(0.25, 600, 0.3, 3, "NFP98-086 2019", 0, "gnt cg1", "gntSo", 7, 3, 2, 3, &db, &owner);
    layer->setBibMat(0, 2, 1, 11);
    QCOMPARE(layer->getMateriau(), QStringLiteral("eb-gb3"));
    QCOMPARE(layer->getMatType(), QStringLiteral("bitum"));
    QCOMPARE(layer->getBibNum(), 3);
    QCOMPARE(layer->getBibName(), QStringLiteral("NFP98-086 2019"));
    QCOMPARE(layer->getMatNum(), 11);
    QCOMPARE(layer->getNu(), 0.35);
    // E(10 degC, 10 Hz) of eb-gb3: 11880 times F(10, 10) = 1.0000013, rounded.
    QCOMPARE(layer->getModule(), 11880.0);
    QCOMPARE(layer->getCritKcRseR(), 1);
    QCOMPARE(layer->getBibMat(), db.getMat(0, 2, 1, 11));
    QCOMPARE(layer->getEpaisseur(), 0.25);
    QCOMPARE(layer->getTemperature(), 7.0);
    QCOMPARE(layer->getFrequence(), 3.0);
    QCOMPARE(layer->getInterface(), 2);
    QCOMPARE(layer->getAVStdRoad()->getCritere(), 3);
    // Drops only the link; the values already taken from the material stay.
    layer->initBibMat();
    QVERIFY(!layer->getBibMat());
    QCOMPARE(layer->getMateriau(), QStringLiteral("eb-gb3"));
}

// A place that holds no material (or a layer without a library) leaves the layer as it was.
void TestLayer::bindingNothingChangesNothing()
{
    MaterialDB db;
    QObject owner;
    Layer *layer = bituminous(&db, &owner);
    // First an index without a material, then a type without one.
    layer->setBibMat(0, 2, 1, 16);
    layer->setBibMat(7, 2, 1, 0);
    QCOMPARE(layer->getMateriau(), QStringLiteral("eb-gb3"));
    QCOMPARE(layer->getModule(), 9000.0);
    QCOMPARE(layer->getMatNum(), 11);
    QVERIFY(!layer->getBibMat());
    Layer *orphan = bituminous(nullptr, &owner);
    orphan->setBibMat(0, 2, 1, 0);
    QCOMPARE(orphan->getMateriau(), QStringLiteral("eb-gb3"));
}

void TestLayer::copyAdmissibleInputs()
{
    QObject owner;
    // The layer's criterion, 1, differs from the source's 2 because the copy must leave it alone.
    Layer *layer = bituminous(nullptr, &owner, 1);
    AVStdRoad source;
    source.setCritere(2);
    source.setDblCAM(0.8);
    source.setDblR(0.05);
    source.setDblNE(4e6);
    source.setDblEpsi6(90);
    source.setDblSigma6(0.75);
    source.setDblMUnB(5);
    source.setDblEDD(12300);
    source.setDblETF(9000);
    source.setHs(0.26);
    source.setRF(1);
    source.setDblSh(0.025);
    source.setDblSn(0.3);
    source.setDblKr(0.74);
    source.setDblKc(1.3);
    source.setDblKs(0.9);
    source.setDblKd(0.8);
    source.setDblA(12000);
    source.setDblb(-0.222);
    source.setBoxChecked(true);
    source.setDblPl(5e6);
    source.setEpsiT(77);
    // Values are copied into the layer's own record, so the source may die afterwards. The null
    // call that follows must not erase them.
    layer->setAVStdRoad(&source);
    layer->setAVStdRoad(nullptr);
    const AVStdRoad *own = layer->getAVStdRoad();
    QVERIFY(own != &source);
    QCOMPARE(own->getCritere(), 1);
    QCOMPARE(own->getDblPl(), 0.0);
    QCOMPARE(own->getEpsiT(), 0.0);
    // Both lists are compared by position, so a value added to one needs its counterpart at the
    // same place in the other.
    const QList<double> copied{own->getDblCAM(),    own->getDblR(),       own->getDblNE(),  own->getDblEpsi6(),
                               own->getDblSigma6(), own->getDblMUnB(),    own->getDblEDD(), own->getDblETF(),
                               own->getHs(),        double(own->getRF()), own->getDblSh(),  own->getDblSn(),
                               own->getDblKr(),     own->getDblKc(),      own->getDblKs(),  own->getDblKd(),
                               own->getDblA(),      own->getDblb()};
    const QList<double> expected{0.8, 0.05,  4e6, 90,   0.75, 5,   12300, 9000,  0.26,
                                 1,   0.025, 0.3, 0.74, 1.3,  0.9, 0.8,   12000, -0.222};
    QCOMPARE(copied, expected);
    QVERIFY(own->getBoxChecked());
}

// A layer bound to a user library keeps naming it when "Aero" comes in before it, goes, or the file is reloaded.
void TestLayer::followsItsLibrary()
{
    MaterialDB db;
    QObject owner;
    const int u = UndefinedValue;
    db.addUserBibMat("u1", "gntSo", "route", "Perso", QString(), 300, 0.35, u, u, u, -0.222, 16000, 12000, u, u, u, u,
                     u, u, u, u, u, u, QString(), 2200, 4, 1.8, 2.0);
    // Library numbers count from 1: "Perso" is at index 3, hence 4. "Aero" takes that index when
    // added and pushes it to 5.
    Layer *user = new Layer(0.3, 300, 0.35, 4, "Perso", 0, "u1", "gntSo", 15, 10, 1, 3, &db, &owner);
    Layer *builtIn = bituminous(&db, &owner);
    Layer *unlinked = new Layer(0.3, 300, 0.35, 4, "Perso", 0, "u1", "gntSo", 15, 10, 1, 3, nullptr, &owner);
    db.addAeroBib();
    QCOMPARE(user->getBibNum(), 5);
    QCOMPARE(db.get_bibName(user->getBibNum() - 1), QStringLiteral("Perso"));
    // Library 3 comes before the insertion point, so its number must not move.
    QCOMPARE(builtIn->getBibNum(), 3);
    // Without a database, nothing tells this layer that the libraries moved.
    QCOMPARE(unlinked->getBibNum(), 4);
    db.removeAeroBib();
    QCOMPARE(user->getBibNum(), 4);
    // Its library gone, the layer keeps what it had.
    db.initDB();
    QCOMPARE(user->getBibNum(), 4);
    QCOMPARE(user->getBibName(), QStringLiteral("Perso"));
}

QTEST_GUILESS_MAIN(TestLayer)
#include "tst_layer.moc"
