// The admissible-value inputs a layer takes from its library material, by material type and traffic: which values
// are taken, which library marks leave the layer's own value, and the limits on Kc, Kd and the traffic constant.
#include "avstdroad.h"
#include "closeenough.h"
#include "layer.h"
#include "librarymaterialcheck.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QtTest>

#include <memory>

namespace {

// Runs the rules that fill a road layer's admissible values from a library material, and compares
// the whole record with the expected one after each run. The record is first filled with distinct
// numbers, so a value wrongly taken shows as clearly as one wrongly left alone. Data rows describe
// a material by its few known numbers and the result by its differences from that filled record.
// Further checks cover the same transfer started from a layer, the search for the material a layer
// names, and the criterion number of each material type.
constexpr double U = UndefinedValue;
constexpr double NA = NotApplicableValue;
constexpr double LAYER_MODULUS = 7000.0; // MPa, the layer's modulus at its temperature and frequency

using Values = QMap<QString, double>;

// A material of the given type with the library numbers given; every other number is the library's mark of a
// missing one.
std::unique_ptr<Material> material(const QString &type, const Values &v)
{
    // A key left out reads as undefined, so a row lists only the numbers that matter to it. Keys
    // must be spelled as they are here, since a key that is never looked up has no effect.
    const auto at = [&](const char *key) { return v.value(QLatin1String(key), U); };
    return std::make_unique<Material>(nullptr, "essai", type.toStdString(), "", "route", "essais", 5000, 0.35,
                                      at("sigma6"), at("epsi6"), at("invb"), at("b"), int(at("faibleT")),
                                      int(at("fortT")), at("sn"), at("sh"), at("kc"), at("kd"), 0, 0, int(at("tp10")),
                                      0, 0, 0, "", 0);
}

// The record before the material is taken: every value distinct, so that one left as it was shows.
Values before()
{
    // Numbers run 1, 2, 3 and so on in the order of the field list. Rows that expect a value to be
    // kept ask this function for it rather than writing the number, so the list can change order
    // freely.
    Values v;
    double x = 1;
    for (const librarymaterialcheck::Field &f : librarymaterialcheck::fields())
        v.insert(QLatin1String(f.name), x++);
    return v;
}

// The record after: as before, but for the values given.
Values after(const Values &changed)
{
    Values v = before();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

// The map comes in by value, so the caller's map stays as it was and calls can be nested to change
// several keys.
Values with(Values v, const QString &key, double value)
{
    v.insert(key, value);
    return v;
}

} // namespace

// Qt Test runs each private slot as a test, and calls the slot of the same name ending in _data
// first to get its rows.
class TestLibraryValues : public QObject
{
    Q_OBJECT

private slots:
    void take_data();
    void take();
    void layerWithoutMaterialTakesItsModulus();
    void roadMaterialOf();
    void criterionOfType_data();
    void criterionOfType();
};

void TestLibraryValues::take_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<Values>("library");
    // Cells must have exactly the column's type, which is why a traffic is written 249999.0 and
    // not 249999.
    QTest::addColumn<double>("ne");
    QTest::addColumn<Values>("expected");

    const Values gb{{"epsi6", 100}, {"invb", 5}, {"sn", 0.25}, {"sh", NA}, {"kc", 1.3}, {"tp10", 11000}};
    // Names differ between the two sides: tp10 arrives as edd and invb as mUnB, while etf comes
    // from the modulus passed in. With 11000 against 7000, a mix-up of edd and etf would show.
    const Values gbTaken{{"epsi6", 100}, {"edd", 11000}, {"etf", LAYER_MODULUS},
                         {"mUnB", 5},    {"sn", 0.25},   {"kc", 1.3}};
    // Traffic plays no part in an asphalt's values.
    QTest::newRow("bitum, low traffic") << "bitum" << gb << 1e5 << after(gbTaken);
    QTest::newRow("bitum, high traffic") << "bitum" << gb << 1e7 << after(gbTaken);
    QTest::newRow("bitum, ε6 -1/b SN missing, Kc below 0.1")
        << "bitum" << Values{{"sh", NA}, {"kc", 0.05}, {"tp10", 11000}} << 1e5
        << after({{"edd", 11000}, {"etf", LAYER_MODULUS}});
    QTest::newRow("bitum, Kc 0.1") << "bitum" << with(gb, "kc", 0.1) << 1e5 << after(with(gbTaken, "kc", 0.1));
    QTest::newRow("bitum, Kc 3.5") << "bitum" << with(gb, "kc", 3.5) << 1e5 << after(with(gbTaken, "kc", 3.5));
    // Both limits, 0.1 and 3.5, are themselves accepted. Just above, at 3.51, the layer's own Kc
    // stays and the other values are still taken.
    QTest::newRow("bitum, Kc 3.51") << "bitum" << with(gb, "kc", 3.51) << 1e5
                                    << with(after(gbTaken), "kc", before().value("kc"));

    const Values gc{{"sigma6", 0.75}, {"invb", 12}, {"sn", 1}, {"sh", 0.03}, {"kc", 1.4}, {"kd", 0.8}};
    // Neither etf nor edd is listed, so both must keep their starting values although a layer
    // modulus is passed for these types too.
    const Values gcTaken{{"sigma6", 0.75}, {"kd", 0.8}, {"mUnB", 12}, {"sn", 1}, {"sh", 0.03}, {"kc", 1.4}};
    QTest::newRow("trait, low traffic") << "trait" << gc << 1e5 << after(gcTaken);
    QTest::newRow("trait, high traffic") << "trait" << gc << 1e7 << after(gcTaken);
    // Kd is the exception to keeping the layer's value: when missing, 0 or 999999, it is replaced
    // by the default.
    const Values noKd = after(with(gcTaken, "kd", LibraryValues::DEFAULT_KD));
    QTest::newRow("beton, σ6 Kd missing, Sh not applicable")
        << "beton" << Values{{"invb", 12}, {"sn", 1}, {"sh", NA}, {"kc", 1.4}} << 1e5
        << with(with(noKd, "sigma6", before().value("sigma6")), "sh", before().value("sh"));
    QTest::newRow("soTrait, Kd 0, Sh 0") << "soTrait" << with(with(gc, "kd", 0), "sh", 0) << 1e5
                                         << with(noKd, "sh", before().value("sh"));
    QTest::newRow("soTrait, Kd 999999") << "soTrait" << with(gc, "kd", 999999) << 1e5 << noKd;

    // An unbound material passes on neither -1/b, SN, Sh nor Kc, though the library gives them.
    const Values gnt{{"b", -0.222}, {"faibleT", 12000}, {"fortT", 16000}, {"invb", 5},
                     {"sn", 0.3},   {"kc", 1.2},        {"sh", 0.02}};
    const Values low = after({{"a", 12000}, {"b", -0.222}});
    // Only the source of a changes with traffic: faibleT gives 12000 below 250000, and fortT gives
    // 16000 from 250000 itself upwards.
    const Values high = after({{"a", 16000}, {"b", -0.222}});
    QTest::newRow("gntSo, NE 249999") << "gntSo" << gnt << 249999.0 << low;
    QTest::newRow("gntSo, NE 250000") << "gntSo" << gnt << 250000.0 << high;
    QTest::newRow("gntSo, NE 1e7") << "gntSo" << gnt << 1e7 << high;
    // At a traffic of 1e6 the missing fortT is not replaced by faibleT, and a b of 0 is refused
    // like a positive one, so the whole record stays as it was.
    QTest::newRow("gntSo, high traffic constant missing, b 0")
        << "gntSo" << with(with(gnt, "fortT", U), "b", 0) << 1e6 << before();
    QTest::newRow("gntSo, positive b") << "gntSo" << with(gnt, "b", 0.2) << 1e5 << with(low, "b", before().value("b"));
}

void TestLibraryValues::take()
{
    QFETCH(QString, type);
    QFETCH(Values, library);
    QFETCH(double, ne);
    QFETCH(Values, expected);
    const std::unique_ptr<Material> m = material(type, library);
    AVStdRoad av;
    const Values start = before();
    for (const librarymaterialcheck::Field &f : librarymaterialcheck::fields())
        (av.*f.set)(start.value(QLatin1String(f.name)));
    // The traffic reaches the rules only through the record, so it must be set before the call.
    av.setDblNE(ne);
    LibraryValues::take(av, *m, LAYER_MODULUS);
    // The tolerance is zero because values are copied or left, not computed.
    for (const librarymaterialcheck::Field &f : librarymaterialcheck::fields())
        QCOMPARE_NEAR((av.*f.get)(), expected.value(QLatin1String(f.name)), 0.0, f.name);
    QCOMPARE_NEAR(av.getDblNE(), ne, 0.0, "the traffic is the layer's own");
}

void TestLibraryValues::layerWithoutMaterialTakesItsModulus()
{
    MaterialDB db;
    Layer free(0.1, 4321, 0.35, 0, "autre", 0, "bb", QString(), 15, 10, 1, 1, &db, nullptr);
    free.getAVStdRoad()->setDblEpsi6(1.0);
    LibraryValues::takeOnLayer(&free, nullptr);
    QCOMPARE_NEAR(free.getAVStdRoad()->getDblETF(), 4321.0, 0.0, "a free layer's ETF is its modulus");
    QCOMPARE_NEAR(free.getAVStdRoad()->getDblEpsi6(), 1.0, 0.0, "nothing else changes");
    // A null layer must simply be accepted; there is nothing to compare afterwards.
    LibraryValues::takeOnLayer(nullptr, nullptr);

    // A bound layer passes its own modulus, not the material's table value.
    const std::unique_ptr<Material> m = material("bitum", {{"epsi6", 90}, {"tp10", 8000}});
    // The modulus 6543 differs from the material's 8000, so the check on ETF tells which one was
    // used.
    Layer bound(0.1, 6543, 0.35, 3, "NFP98-086 2019", 0, "essai", "bitum", 25, 10, 1, 1, &db, nullptr);
    LibraryValues::takeOnLayer(&bound, m.get());
    QCOMPARE_NEAR(bound.getAVStdRoad()->getDblETF(), 6543.0, 0.0, "ETF is the layer's modulus");
    QCOMPARE_NEAR(bound.getAVStdRoad()->getDblEpsi6(), 90.0, 0.0, "the material's ε6");
}

void TestLibraryValues::roadMaterialOf()
{
    MaterialDB db;
    const int bib = LibraryIndex::Nfp2019;
    const int bitum = static_cast<int>(MaterialTypeCode::Bitum);
    const int route = static_cast<int>(VoieIndex::Route);
    const Material *gb3 = db.getMat(bitum, bib, route, 11);
    // Stops here if the library lacks this material, because its name is read just below.
    QVERIFY(gb3);
    // The layer's library number is the index plus one, 0 being used for a free layer. The layers
    // that follow each spoil one part of this match: the name, the library or the material number.
    Layer named(0.1, 9000, 0.35, bib + 1, db.get_bibName(bib), 11, gb3->getNom(), "bitum", 15, 10, 1, 1, &db, nullptr);
    QCOMPARE(LibraryValues::roadMaterialOf(&named, &db), gb3);

    Layer renamed(0.1, 9000, 0.35, bib + 1, db.get_bibName(bib), 11, "autre nom", "bitum", 15, 10, 1, 1, &db, nullptr);
    QCOMPARE(LibraryValues::roadMaterialOf(&renamed, &db), nullptr);
    Layer free(0.1, 9000, 0.35, 0, "autre", 11, gb3->getNom(), "bitum", 15, 10, 1, 1, &db, nullptr);
    QCOMPARE(LibraryValues::roadMaterialOf(&free, &db), nullptr);
    Layer outOfList(0.1, 9000, 0.35, bib + 1, db.get_bibName(bib), 9999, gb3->getNom(), "bitum", 15, 10, 1, 1, &db,
                    nullptr);
    QCOMPARE(LibraryValues::roadMaterialOf(&outOfList, &db), nullptr);
    QCOMPARE(LibraryValues::roadMaterialOf(&named, nullptr), nullptr);

    // A layer that holds its material answers with it, whatever it names.
    Layer held(0.1, 9000, 0.35, 0, "autre", 0, QString(), QString(), 15, 10, 1, 1, &db, nullptr);
    // Here the library is given by its plain index, without the plus one. The null database in the
    // check then shows that the answer comes from the layer itself.
    held.setBibMat(bitum, bib, route, 11);
    held.setMateriau("autre nom");
    QCOMPARE(LibraryValues::roadMaterialOf(&held, nullptr), gb3);
}

// Every type of the libraries, and what is not one, against the criterion its layers are checked on in every module.
void TestLibraryValues::criterionOfType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("criterion");
    QTest::newRow("bituminous: tensile strain") << "bitum" << 1;
    QTest::newRow("treated: tensile stress") << "trait" << 2;
    QTest::newRow("concrete: tensile stress") << "beton" << 2;
    QTest::newRow("treated soil: tensile stress") << "soTrait" << 2;
    QTest::newRow("unbound: vertical strain") << "gntSo" << 3;
    QTest::newRow("platform: vertical strain") << "plateForme" << 3;
    QTest::newRow("no type") << "" << 0;
    QTest::newRow("case matters") << "Bitum" << 0;
}

void TestLibraryValues::criterionOfType()
{
    QFETCH(QString, type);
    QFETCH(int, criterion);
    QCOMPARE(LibraryValues::criterionOfType(type), criterion);
}

// No GUI application is created, so the tests run without a display. The moc file is included
// after it because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestLibraryValues)
#include "tst_libraryvalues.moc"
