// The back-calculation structure: the built-in structures, insertion with its bounds, removal keeping the interfaces
// of the layers below, the bedrock, the copy, the maxima kept with their layers and put out of use below their E0, and
// the index checks.
#include "closeenough.h"
#include "structurerc.h"

#include <QtTest>

// Qt Test calls the private slots as test functions in the order they are declared, and a slot
// named with the suffix _data supplies the rows for the slot it is named after. The tests build
// their own StructureRC, so none relies on what another left behind.
class tst_StructureRC : public QObject
{
    Q_OBJECT

private slots:
    void freshIsStructure1();
    void structure2();
    void insertLayer_data();
    void insertLayer();
    void insertedBounds_data();
    void insertedBounds();
    void interfaceOfLastLayer();
    void removeKeepsInterfacesBelow();
    void rigidBedrock();
    void copyIsIndependent();
    void maximaStayWithTheirLayers_data();
    void maximaStayWithTheirLayers();
    void maximumJudgedByTheModulusShown_data();
    void maximumJudgedByTheModulusShown();
    void indexErrors();
};

// The default constructor alone must give this structure. Its bounds are twice and half the
// modulus, so the last layer's 15000 gives 30000 and 7500; a layer added by insertLayer gets ten
// times and a tenth instead.
void tst_StructureRC::freshIsStructure1()
{
    StructureRC s;
    QCOMPARE(s.getNbOfLayers(), 5);
    QVERIFY(s.getTitle().isEmpty());
    QVERIFY(!s.getIsRigidBedrock());
    const double thickness[] = {0.06, 0.14, 0.25, 3.0, 0.1};
    const int young[] = {2000, 3000, 200, 20, 15000};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE_NEAR(s.getStThickness(i), thickness[i], 1e-12, "stored as given");
        QCOMPARE(s.getStYoung(i), young[i]);
        QCOMPARE(s.getStMaxYoung(i), young[i] * 2);
        QCOMPARE(s.getStMinYoung(i), young[i] / 2);
        QCOMPARE_NEAR(s.getStPoisson(i), 0.35, 1e-12, "stored as given");
        QCOMPARE(s.getStInterf(i), 1);
        QCOMPARE(s.getStToOpt(i), 0);
        QCOMPARE(s.getStIncNb(i), 0);
    }
}

void tst_StructureRC::structure2()
{
    StructureRC s;
    // Set before the structure is replaced, so that the title check below shows initRCStructure2
    // exchanging the layers while leaving the title alone.
    s.setTitle(QStringLiteral("kept"));
    s.initRCStructure2();
    QCOMPARE(s.getNbOfLayers(), 4);
    QCOMPARE(s.getTitle(), QStringLiteral("kept"));
    QCOMPARE(s.getStYoung(3), 50);
    QCOMPARE(s.getStMinYoung(3), 25);
    QCOMPARE(s.getStMaxYoung(0), 14000);
}

// Positions outside the structure are brought to its nearest end, not refused. The five starting
// layers hold indexes 0 to 4, so 99 becomes 5, the first free index after them.
void tst_StructureRC::insertLayer_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expectedAt");
    QTest::newRow("negative goes to the top") << -3 << 0;
    QTest::newRow("past the end appends") << 99 << 5;
    QTest::newRow("inside") << 2 << 2;
}

void tst_StructureRC::insertLayer()
{
    QFETCH(int, position);
    QFETCH(int, expectedAt);
    StructureRC s;
    // Only the position is given, so the values checked below are the defaults. The bounds follow
    // from the default modulus: 500 * 10 = 5000 and 500 / 10 = 50.
    s.insertLayer(position);
    QCOMPARE(s.getNbOfLayers(), 6);
    QCOMPARE_NEAR(s.getStThickness(expectedAt), 0.1, 1e-12, "default thickness");
    QCOMPARE(s.getStYoung(expectedAt), 500);
    QCOMPARE_NEAR(s.getStPoisson(expectedAt), 0.35, 1e-12, "default ratio");
    QCOMPARE(s.getStMaxYoung(expectedAt), 5000);
    QCOMPARE(s.getStMinYoung(expectedAt), 50);
    QCOMPARE(s.getStInterf(expectedAt), 1);
    QCOMPARE(s.getStToOpt(expectedAt), 0);
}

// The bounds are a tenth and ten times the modulus in whole numbers. 1234 / 10 gives 123 with the
// remainder dropped; -15 / 10 gives -1, where rounding down would give -2. The bounds of a
// negative modulus are not swapped, so its minimum lies above its maximum.
void tst_StructureRC::insertedBounds_data()
{
    QTest::addColumn<int>("young");
    QTest::addColumn<int>("minYoung");
    QTest::addColumn<int>("maxYoung");
    QTest::newRow("1234") << 1234 << 123 << 12340;
    QTest::newRow("negative truncates towards zero") << -15 << -1 << -150;
}

void tst_StructureRC::insertedBounds()
{
    QFETCH(int, young);
    StructureRC s;
    // Emptied first, so that the inserted layer is the only one and index 0 can mean no other.
    s.clearRCStructure();
    s.insertLayer(0, 0.2, young);
    QCOMPARE(s.getNbOfLayers(), 1);
    // QTEST compares with the named column of the current row, which is why the two expected
    // bounds are not fetched above.
    QTEST(s.getStMinYoung(0), "minYoung");
    QTEST(s.getStMaxYoung(0), "maxYoung");
}

// The last layer has no layer beneath it to be joined to, so setting its interface is refused with
// -1 and the value stays 1. Index 3, just above it, is the lowest that accepts a change in a
// structure of five.
void tst_StructureRC::interfaceOfLastLayer()
{
    StructureRC s;
    QCOMPARE(s.setStInterf(4, 0), -1);
    QCOMPARE(s.getStInterf(4), 1);
    QCOMPARE(s.setStInterf(3, 2), 0);
    QCOMPARE(s.getStInterf(3), 2);
}

void tst_StructureRC::removeKeepsInterfacesBelow()
{
    StructureRC s;
    s.initRCStructure2();
    // Three different values, so that a shift by one place shows. With the bottom layer's 1 they
    // read 0, 1, 2, 1; removing layer 1 must take its own value away and leave 0, 2, 1.
    const int interfaces[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(s.setStInterf(i, interfaces[i]), 0);
    QCOMPARE(s.removeLayer(1), 0);
    QCOMPARE(s.getNbOfLayers(), 3);
    QCOMPARE(s.getStInterf(0), 0);
    QCOMPARE(s.getStInterf(1), 2);
    QCOMPARE(s.getStInterf(2), 1);
    // Index 3 was the bottom layer before the removal and is now one past the end, so the call
    // must fail and leave the count as it is.
    QCOMPARE(s.removeLayer(3), -1);
    QCOMPARE(s.getNbOfLayers(), 3);
}

// The bedrock is an extra layer at the bottom, and there is at most one. Adding a second or
// removing an absent one returns -1 and changes nothing, which the counts of 5 and 6 confirm. Its
// bounds follow the tenfold rule of inserted layers: 200000 gives 2000000 and 20000.
void tst_StructureRC::rigidBedrock()
{
    StructureRC s;
    QCOMPARE(s.removeRigidBedrock(), -1);
    QCOMPARE(s.getNbOfLayers(), 5);
    QCOMPARE(s.addRigidBedrock(), 0);
    QCOMPARE(s.addRigidBedrock(), -1);
    QCOMPARE(s.getNbOfLayers(), 6);
    QVERIFY(s.getIsRigidBedrock());
    QCOMPARE(s.getStYoung(5), 200000);
    QCOMPARE(s.getStMaxYoung(5), 2000000);
    QCOMPARE(s.getStMinYoung(5), 20000);
    QCOMPARE_NEAR(s.getStPoisson(5), 0.25, 1e-12, "bedrock ratio");
    QCOMPARE(s.removeRigidBedrock(), 0);
    QCOMPARE(s.getNbOfLayers(), 5);
    QVERIFY(!s.getIsRigidBedrock());
}

void tst_StructureRC::copyIsIndependent()
{
    StructureRC model;
    model.setTitle(QStringLiteral("RN 7"));
    model.addRigidBedrock();
    // Layer 1 moves away from its built-in values, so that a field the copy failed to carry over
    // would differ from the model.
    model.setLayerParameters(1, 0.2, 4000, 0.3, 7, 100, 4, 1);
    StructureRC copy;
    // Without this the copy would start with the same five default layers as the model, and values
    // left over from them could pass for copied ones.
    copy.clearRCStructure();
    copy.copy(&model);
    QCOMPARE(copy.getNbOfLayers(), model.getNbOfLayers());
    QCOMPARE(copy.getTitle(), model.getTitle());
    QVERIFY(copy.getIsRigidBedrock());
    for (int i = 0; i < model.getNbOfLayers(); ++i) {
        QCOMPARE(copy.getStYoung(i), model.getStYoung(i));
        QCOMPARE(copy.getStMaxYoung(i), model.getStMaxYoung(i));
        QCOMPARE(copy.getStMinYoung(i), model.getStMinYoung(i));
        QCOMPARE(copy.getStLink(i), model.getStLink(i));
        QCOMPARE(copy.getStDyoung(i), model.getStDyoung(i));
        QCOMPARE(copy.getStIncNb(i), model.getStIncNb(i));
        QCOMPARE(copy.getStInterf(i), model.getStInterf(i));
        QCOMPARE(copy.getStToOpt(i), model.getStToOpt(i));
        QCOMPARE_NEAR(copy.getStThickness(i), model.getStThickness(i), 0.0, "copied unchanged");
        QCOMPARE_NEAR(copy.getStPoisson(i), model.getStPoisson(i), 0.0, "copied unchanged");
    }
    // Changing and then removing layers in the copy would show in the model if the two shared
    // their layers. The model must still hold 4000 at index 1 and its six layers, bedrock
    // included.
    copy.setStYoung(1, 1);
    copy.removeLayer(0);
    QCOMPARE(model.getStYoung(1), 4000);
    QCOMPARE(model.getNbOfLayers(), 6);
}

void tst_StructureRC::maximaStayWithTheirLayers_data()
{
    // Edits, one a string: "insert i", "remove i", "young i E", "max i E", "params i E", "check" (the measurements
    // changed). Every case starts from three layers of E0 3000 / 200 / 60 MPa whose maxima were set to 4500 / 260 / 90.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QList<int>>("maxima");
    QTest::addColumn<QString>("inUse"); // one letter a layer: y in use, n out of use
    QTest::newRow("as set") << QStringList() << QList<int>{4500, 260, 90} << "yyy";
    // The new layer brings the default maximum, ten times 500, and the others move down one place
    // with theirs.
    QTest::newRow("a layer inserted on top") << QStringList{"insert 0"} << QList<int>{5000, 4500, 260, 90} << "yyyy";
    QTest::newRow("a layer inserted between") << QStringList{"insert 1"} << QList<int>{4500, 5000, 260, 90} << "yyyy";
    QTest::newRow("the top layer removed") << QStringList{"remove 0"} << QList<int>{260, 90} << "yy";
    // The E0 are typed after the insertion, so they go by the new indexes: 7000 is above 5000 and
    // 12000 above 4500, while 250 and 50 stay under 260 and 90.
    QTest::newRow("a layer inserted, four E0 typed, two above their maxima")
        << QStringList{"insert 0", "young 0 7000", "young 1 12000", "young 2 250", "young 3 50"}
        << QList<int>{5000, 4500, 260, 90} << "nnyy";
    // Only an E0 strictly above the maximum puts it out of use; equality keeps it.
    QTest::newRow("an E0 at its maximum") << QStringList{"young 1 260"} << QList<int>{4500, 260, 90} << "yyy";
    // Being out of use does not erase the value: 4500 is kept, and counts again once the E0 drops
    // to 4000.
    QTest::newRow("an E0 above, then below its maximum again")
        << QStringList{"young 0 7000", "young 0 4000"} << QList<int>{4500, 260, 90} << "yyy";
    // The 7000 puts the 260 of layer 1 out of use; the insertion moves that layer to index 2, and
    // removing index 3 drops the layer whose maximum is 90. The mark must follow the layer to the
    // last place.
    QTest::newRow("a maximum out of use moves with its layer")
        << QStringList{"young 1 7000", "insert 0", "remove 3"} << QList<int>{5000, 4500, 260} << "yyn";
    // Order matters here: a maximum set after the E0 is taken as deliberate, so 5000 is in use
    // under an E0 of 7000. The next two rows show that repeating the same E0 leaves it so, and
    // that checkMaxYoung ends it.
    QTest::newRow("a maximum set below its E0 is in use")
        << QStringList{"young 0 7000", "max 0 5000"} << QList<int>{5000, 260, 90} << "yyy";
    QTest::newRow("the same E0 sent again keeps it in use")
        << QStringList{"young 0 7000", "max 0 5000", "young 0 7000"} << QList<int>{5000, 260, 90} << "yyy";
    QTest::newRow("a maximum set below its E0, then other measurements")
        << QStringList{"young 0 7000", "max 0 5000", "check"} << QList<int>{5000, 260, 90} << "nyy";
    QTest::newRow("a maximum out of use, other measurements, its E0 back below it")
        << QStringList{"young 0 7000", "check", "young 0 4500"} << QList<int>{4500, 260, 90} << "yyy";
    // setLayerParameters judges the maximum as setStYoung does: 900 is above 260, so the maximum
    // keeps its value but goes out of use.
    QTest::newRow("a layer's values given at once, E0 above its maximum")
        << QStringList{"params 1 900"} << QList<int>{4500, 260, 90} << "yny";
}

// A layer's maximum stays with it through inserts and removals; a new E0 above it, or other measurements while it
// lies below the E0, put it out of use until a maximum is set again. A copy keeps what is in use, and the note names
// each maximum out of use with its E0.
void tst_StructureRC::maximaStayWithTheirLayers()
{
    QFETCH(QStringList, edits);
    QFETCH(QList<int>, maxima);
    QFETCH(QString, inUse);
    StructureRC s;
    s.clearRCStructure();
    const int young[] = {3000, 200, 60};
    const int set[] = {4500, 260, 90};
    // insertLayer gives each layer a maximum of ten times its E0, 30000 for the first; it is
    // replaced at once by the starting value of the cases.
    for (int i = 0; i < 3; ++i) {
        s.insertLayer(i, 0.1, young[i]);
        QCOMPARE(s.setStMaxYoung(i, set[i]), 0);
    }
    for (const QString &edit : qAsConst(edits)) {
        // value() returns an empty string for a missing word and toInt() then gives 0, so "check"
        // and "insert 0" go through the same parsing as the longer edits.
        const QStringList w = edit.split(QLatin1Char(' '));
        const int i = w.value(1).toInt();
        const int value = w.value(2).toInt();
        if (w.first() == QLatin1String("insert"))
            s.insertLayer(i);
        else if (w.first() == QLatin1String("remove"))
            QCOMPARE(s.removeLayer(i), 0);
        else if (w.first() == QLatin1String("young"))
            QCOMPARE(s.setStYoung(i, value), 0);
        else if (w.first() == QLatin1String("max"))
            QCOMPARE(s.setStMaxYoung(i, value), 0);
        else if (w.first() == QLatin1String("params"))
            QCOMPARE(s.setLayerParameters(i, 0.1, value, 0.35), 0);
        else if (w.first() == QLatin1String("check"))
            s.checkMaxYoung();
        else
            QFAIL(qPrintable(edit));
    }
    // A failed QCOMPARE leaves the test function, so the loop below never indexes layers that are
    // not there.
    QCOMPARE(s.getNbOfLayers(), maxima.size());
    StructureRC copy;
    copy.copy(&s);
    QStringList out;
    // With the moduli of a combination shown (an optimised one: each E0 plus 7 MPa), the note says from which a
    // maximum is typed again.
    QVariantList shown;
    QStringList outShown;
    for (int i = 0; i < maxima.size(); ++i) {
        QCOMPARE(s.getStMaxYoung(i), maxima.at(i));
        const bool used = inUse.at(i) == QLatin1Char('y');
        QCOMPARE(s.getStMaxYoungInUse(i), used);
        QCOMPARE(copy.getStMaxYoungInUse(i), used);
        // With 7 added, a maximum can be in use against the E0 and still too low for the
        // combination: an E0 of 260 with a maximum of 260 is shown as 267, so only the second note
        // mentions it.
        shown << s.getStYoung(i) + 7;
        // A maximum in use below the modulus shown is out of use for that combination.
        if (used && maxima.at(i) < s.getStYoung(i) + 7)
            outShown << QStringLiteral(
                            "Couche %1 : module maximal de %2 MPa inférieur à %3 MPa, le module de la couche "
                            "dans la combinaison affichée, non utilisé tant qu'un maximum n'est pas saisi "
                            "de nouveau, à partir de ce module.")
                            .arg(i + 1)
                            .arg(maxima.at(i))
                            .arg(s.getStYoung(i) + 7);
        // A maximum out of use because of its E0 appears in both notes. The second wording also
        // gives the modulus shown, since a new maximum has to reach that one.
        if (!used) {
            out << QStringLiteral("Couche %1 : module maximal de %2 MPa inférieur à son E0 de %3 MPa, non utilisé tant "
                                  "qu'il n'est pas saisi de nouveau.")
                       .arg(i + 1)
                       .arg(maxima.at(i))
                       .arg(s.getStYoung(i));
            outShown << QStringLiteral("Couche %1 : module maximal de %2 MPa inférieur à son E0 de %3 MPa, non utilisé "
                                       "tant qu'un maximum n'est pas saisi de nouveau, à partir de %4 MPa, le module "
                                       "de la couche dans la combinaison affichée.")
                            .arg(i + 1)
                            .arg(maxima.at(i))
                            .arg(s.getStYoung(i))
                            .arg(s.getStYoung(i) + 7);
        }
    }
    // Called without moduli, the note judges by the E0 alone. The lines must come in layer order,
    // joined by a newline with none at the end, and no maximum out of use gives an empty note.
    QCOMPARE(s.getMaxYoungNote(), out.join(QLatin1Char('\n')));
    QCOMPARE(s.getMaxYoungNote(shown), outShown.join(QLatin1Char('\n')));
    // An index on either side of the structure answers false; it raises no error.
    QVERIFY(!s.getStMaxYoungInUse(-1) && !s.getStMaxYoungInUse(maxima.size()));
}

void tst_StructureRC::maximumJudgedByTheModulusShown_data()
{
    // A layer of E0 200 MPa whose maximum was set to 260 MPa; "young" an E0 typed after that (MPa, 0 for none), "set"
    // a maximum set after it (MPa, 0 for none).
    QTest::addColumn<int>("young");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("shown"); // MPa, the layer's modulus in the combination shown; -1 for none
    QTest::addColumn<bool>("inUse");
    QTest::addColumn<QString>("note");
    // The first place takes the maximum and the second the modulus shown, in the order of the
    // arg() calls in the rows.
    const QString floor = QStringLiteral("Couche 2 : module maximal de %1 MPa inférieur à %2 MPa, le module de la "
                                         "couche dans la combinaison affichée, non utilisé tant qu'un maximum n'est "
                                         "pas saisi de nouveau, à partir de ce module.");
    QTest::newRow("shown below the maximum") << 0 << 0 << 139 << true << QString();
    QTest::newRow("shown at the maximum") << 0 << 0 << 260 << true << QString();
    // One MPa above the maximum is enough, while 260 against 260 in the row before is still in
    // use.
    QTest::newRow("shown above the maximum") << 0 << 0 << 261 << false << floor.arg(260).arg(261);
    QTest::newRow("no combination shown") << 0 << 0 << -1 << true << QString();
    // The maximum is compared with the modulus shown, not with the E0 of 200: 400 set against 400
    // shown is in use, and 300 in the next row is not, though it exceeds the E0.
    QTest::newRow("above it, a maximum set from the modulus shown") << 0 << 400 << 400 << true << QString();
    QTest::newRow("above it, a maximum set below the modulus shown")
        << 0 << 300 << 400 << false << floor.arg(300).arg(400);
    // The E0 of 300 already puts the 260 out of use, so a combination showing 139 does not bring
    // it back. The note names 139 as the value from which a maximum can be typed.
    QTest::newRow("an E0 typed above the maximum, shown below it")
        << 300 << 0 << 139 << false
        << QStringLiteral("Couche 2 : module maximal de 260 MPa inférieur à son E0 de 300 MPa, non utilisé tant qu'un "
                          "maximum n'est pas saisi de nouveau, à partir de 139 MPa, le module de la couche dans la "
                          "combinaison affichée.");
}

// A maximum below the layer's modulus in the combination shown is out of use, as one below a new E0 is: the note says
// which and from which modulus a maximum is typed again, and one set from that modulus is in use.
void tst_StructureRC::maximumJudgedByTheModulusShown()
{
    QFETCH(int, young);
    QFETCH(int, set);
    QFETCH(int, shown);
    QFETCH(bool, inUse);
    QFETCH(QString, note);
    StructureRC s;
    s.clearRCStructure();
    s.insertLayer(0, 0.1, 3000);
    s.insertLayer(1, 0.3, 200);
    QCOMPARE(s.setStMaxYoung(1, 260), 0);
    // The E0 goes in before the maximum because a maximum set last counts as set again; the
    // reverse order could put the new one out of use.
    if (young > 0)
        QCOMPARE(s.setStYoung(1, young), 0);
    if (set > 0)
        QCOMPARE(s.setStMaxYoung(1, set), 0);
    QCOMPARE(s.isMaxYoungInUseAt(1, shown), inUse);
    // Layer 0 kept its tenfold maximum of 30000, well above the 3000 shown, so it adds no line and
    // the expected note concerns layer 1 alone, written "Couche 2".
    QCOMPARE(s.isMaxYoungInUseAt(0, 3000), true);
    QCOMPARE(s.getMaxYoungNote(QVariantList{3000, shown}), note);
    QVERIFY(!s.isMaxYoungInUseAt(-1, 0) && !s.isMaxYoungInUseAt(2, 0));
}

// Index 5 is the first past the five default layers and -1 the first before them; setters refuse
// both with -1. After clearing, even index 0 is out of range, and the getters return -1 or -1.0 in
// place of a value.
void tst_StructureRC::indexErrors()
{
    StructureRC s;
    QCOMPARE(s.setStYoung(5, 1), -1);
    QCOMPARE(s.setStThickness(-1, 1.0), -1);
    QCOMPARE(s.setLayerParameters(5, 1.0, 1, 0.3), -1);
    s.clearRCStructure();
    QCOMPARE(s.getNbOfLayers(), 0);
    QCOMPARE(s.getStYoung(0), -1);
    QCOMPARE(s.getStToOpt(0), -1);
    QCOMPARE_NEAR(s.getStThickness(0), -1.0, 0.0, "the index error value");
    QCOMPARE_NEAR(s.getStPoisson(0), -1.0, 0.0, "the index error value");
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_StructureRC)
#include "tst_structurerc.moc"
