/*
 * Checks a project that holds vehicles, a reference structure at index 0 and variants of it from
 * index 1 up. Variants are copies of the reference, and rules then change one quantity of one
 * layer across them; setVariantCode chooses that quantity. Progressions run from one variant to
 * the next, while proportions link two layers within the same variant. The tests also pin down
 * what happens to bad indices and when removed objects are really deleted.
 */
#include "closeenough.h"
#include "exproadproject.h"
#include "layer.h"
#include "materialdb.h"
#include "structure.h"
#include "vehicule.h"

#include <QPointer>
#include <QtTest>

namespace {
// Values built by a few multiplications and additions: 1e-12 covers their rounding.
constexpr double TOL = 1e-12;
constexpr const char *ROUNDING = "a few multiplications and additions: rounding only";

void flushDeletions()
{
    // Objects passed to deleteLater are destroyed only by a DeferredDelete event, and a test
    // function does not return to the event loop by itself. The null receiver means the events of
    // all objects are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double thickness(const ExpRoadProject &p, int s, int layer)
{
    // getStruct returns null for an index without a structure, so s and layer must exist.
    return p.getStruct(s)->getLayer(layer)->getEpaisseur();
}
} // namespace

class TestExpRoadProject : public QObject
{
    Q_OBJECT
private slots:
    void newProject();
    void vehicles();
    void variants();
    void progression_data();
    void progression();
    void proportion();
    void changeOfKind();
    void otherKindCode();
    void clearStructureList();
};

void TestExpRoadProject::newProject()
{
    ExpRoadProject p;
    QCOMPARE(p.getNbVehicule(), 1);
    Vehicule *v = p.getVehicule(0);
    QCOMPARE(v->getName(), QString::fromUtf8("Véhicule 1"));
    // The default vehicle comes with one load of no size at the origin, so all four bounds are 0.
    QCOMPARE(v->getNbCharges(), 1);
    QCOMPARE(v->getMinX(), 0.0);
    QCOMPARE(v->getMaxX(), 0.0);
    QCOMPARE(v->getMin0Y(), 0.0);
    QCOMPARE(v->getMax0Y(), 0.0);
    QCOMPARE(v->parent(), &p);
    // The count leaves out the reference: getStruct(0) exists while getVariantNb is 0, and the
    // last valid index equals the count.
    QCOMPARE(p.getVariantNb(), 0);
    QCOMPARE(p.getVariantCode(), 0);
    QVERIFY(p.getStruct(0));
    QCOMPARE(p.getStruct(1), nullptr);
    QCOMPARE(p.getStruct(0)->getLayerNb(), 4);
    QCOMPARE_NEAR(thickness(p, 0, 0), 0.08, TOL, ROUNDING);
}

void TestExpRoadProject::vehicles()
{
    ExpRoadProject p;
    p.addVehicule();
    p.addVehicule();
    QCOMPARE(p.getVehicule(1)->getName(), QString::fromUtf8("Véhicule 2"));
    QCOMPARE(p.getVehicule(2)->getName(), QString::fromUtf8("Véhicule 3"));
    // QPointer turns null when its object is destroyed, which lets the test tell a pending
    // deletion from a finished one.
    QPointer<Vehicule> second = p.getVehicule(1);
    p.removeVehicule(1);
    QCOMPARE(p.getNbVehicule(), 2);
    QVERIFY(second); // deleted on the return to the event loop
    flushDeletions();
    QVERIFY(!second);
    // The name is the new count. With vehicles 1 and 3 left, the next is again number 3, so names
    // can repeat and do not identify a vehicle.
    p.addVehicule();
    QCOMPARE(p.getVehicule(2)->getName(), QString::fromUtf8("Véhicule 3")); // the count, not a serial

    p.removeVehicule(-1);
    p.removeVehicule(3);
    QCOMPARE(p.getNbVehicule(), 3);
    QCOMPARE(p.getVehicule(5), nullptr);
    QCOMPARE(p.getVehicule(-1), nullptr);
}

void TestExpRoadProject::variants()
{
    ExpRoadProject p;
    // With no variant left this does nothing; in particular it must not remove the reference.
    p.removeVariante();
    QCOMPARE(p.getVariantNb(), 0);
    QVERIFY(p.getStruct(0));

    p.addVariante();
    p.getStruct(0)->getLayer(0)->setEpaisseur(0.09);
    p.addVariante();
    p.addVariante();
    QCOMPARE(p.getVariantNb(), 3);
    QCOMPARE_NEAR(thickness(p, 1, 0), 0.08, TOL, ROUNDING); // as the reference was when it was added
    QCOMPARE_NEAR(thickness(p, 2, 0), 0.09, TOL, ROUNDING);
    QCOMPARE(p.getStruct(3)->getLayerNb(), 4);
    QCOMPARE(p.getStruct(3)->parent(), &p);

    // Removal takes the last variant, so the indices of the others do not shift.
    QPointer<Structure> last = p.getStruct(3);
    p.removeVariante();
    QCOMPARE(p.getVariantNb(), 2);
    QCOMPARE(p.getStruct(3), nullptr);
    flushDeletions();
    QVERIFY(!last);
}

void TestExpRoadProject::progression_data()
{
    QTest::addColumn<int>("decalage");
    QTest::addColumn<int>("periode");
    QTest::addColumn<QList<double>>("expected");
    // Counting variants from i = 0, a step applies where (i - decalage) % periode is 0; elsewhere
    // the previous value carries over. With period 2, i = 0 and i = 2 step, giving 0.09, 0.09,
    // 0.10. With offset 1 only i = 1 does, giving 0.08, 0.09, 0.09.
    QTest::newRow("every step") << 0 << 1 << QList<double>{0.09, 0.10, 0.11};
    QTest::newRow("period 2") << 0 << 2 << QList<double>{0.09, 0.09, 0.10};
    QTest::newRow("offset 1 period 2") << 1 << 2 << QList<double>{0.08, 0.09, 0.09};
    // i - decalage is negative: the remainder truncates toward zero, so -4 mod 2 is 0 and step 1 applies.
    QTest::newRow("offset beyond the start") << 5 << 2 << QList<double>{0.08, 0.09, 0.09};
    // A period of 0 would divide by zero in the remainder, so the rule leaves the variants as they
    // were.
    QTest::newRow("period 0 refused") << 0 << 0 << QList<double>{0.08, 0.08, 0.08};
}

void TestExpRoadProject::progression()
{
    QFETCH(int, decalage);
    QFETCH(int, periode);
    QFETCH(QList<double>, expected);
    ExpRoadProject p;
    for (int i = 0; i < 3; ++i)
        p.addVariante();
    // Each step takes the previous variant's thickness times 1.0 plus 0.01, starting from the
    // reference's 0.08; the reference itself must not change.
    p.majVarianteProgression(0, 1.0, 0.01, decalage, periode);
    QCOMPARE_NEAR(thickness(p, 0, 0), 0.08, TOL, ROUNDING);
    for (int s = 1; s <= 3; ++s)
        QCOMPARE_NEAR(thickness(p, s, 0), expected[s - 1], TOL,
                      qPrintable(QString("variant %1: %2").arg(s).arg(ROUNDING)));

    // Puts the reference's value back into each variant, undoing the progression.
    p.majVarianteAucune(0);
    for (int s = 1; s <= 3; ++s)
        QCOMPARE_NEAR(thickness(p, s, 0), 0.08, TOL, qPrintable(QString("variant %1: %2").arg(s).arg(ROUNDING)));
    // A layer that does not exist changes nothing and does not crash.
    p.majVarianteProgression(9, 2.0, 0.0, 0, 1);
    p.majVarianteAucune(9);
}

void TestExpRoadProject::proportion()
{
    ExpRoadProject p;
    p.addVariante();
    p.addVariante();
    // Must come before the rule: a new project starts with code 0, thickness, and the proportion
    // would act on that.
    p.setVariantCode(ExpRoadProject::Module);
    p.getStruct(2)->getLayer(0)->setModule(5000);
    // Sets layer 1 to twice layer 0 of the same variant, not of the reference: 2 x 7000 = 14000 in
    // variant 1, and 2 x 5000 = 10000 in variant 2, where layer 0 was edited.
    p.majVarianteProportion(1, 0, 2.0);
    QCOMPARE(p.getStruct(1)->getLayer(1)->getModule(), 14000.0);
    QCOMPARE(p.getStruct(2)->getLayer(1)->getModule(), 10000.0);
    QCOMPARE(p.getStruct(0)->getLayer(1)->getModule(), 9000.0);
}

void TestExpRoadProject::changeOfKind()
{
    ExpRoadProject p;
    for (int i = 0; i < 3; ++i)
        p.addVariante();
    p.majVarianteProgression(0, 1.0, 0.01, 0, 1);
    p.getStruct(2)->getLayer(3)->setTemperature(30.0); // another kind: kept
    // Leaving a kind resets that quantity to the reference's values in each variant. Only
    // thickness is reset here, so the temperature of 30 set by hand survives.
    p.setVariantCode(ExpRoadProject::Module);
    QCOMPARE(p.getVariantCode(), 1);
    for (int s = 1; s <= 3; ++s)
        QCOMPARE_NEAR(thickness(p, s, 0), 0.08, TOL, qPrintable(QString("variant %1: %2").arg(s).arg(ROUNDING)));
    QCOMPARE(p.getStruct(2)->getLayer(3)->getTemperature(), 30.0);

    p.majVarianteProgression(0, 2.0, 0.0, 0, 1);
    // The factor compounds from variant to variant: 7000, 14000, 28000, 56000.
    QCOMPARE(p.getStruct(3)->getLayer(0)->getModule(), 56000.0);
    p.setVariantCode(ExpRoadProject::Module); // same kind: nothing happens
    QCOMPARE(p.getStruct(3)->getLayer(0)->getModule(), 56000.0);

    // A variant with a layer the reference lacks: that layer is skipped.
    p.getStruct(1)->addLayer(0.2, 123, 0.35, 0, "", 0, "extra", "gntSo", 15, 10, 1, 0);
    // Leaving the modulus resets the four layers shared with the reference. Variant 1's fifth
    // layer, index 4, has no counterpart to copy from and keeps 123.
    p.setVariantCode(ExpRoadProject::Temperature);
    QCOMPARE(p.getStruct(3)->getLayer(0)->getModule(), 7000.0);
    QCOMPARE(p.getStruct(1)->getLayer(4)->getModule(), 123.0);
}

void TestExpRoadProject::otherKindCode()
{
    ExpRoadProject p;
    p.addVariante();
    p.setVariantCode(7);
    // With a code that stands for no quantity, both rules must do nothing. Applied to thickness,
    // this one would give 2 x 0.08 + 1 = 1.16.
    p.majVarianteProgression(0, 2.0, 1.0, 0, 1);
    p.majVarianteProportion(0, 1, 3.0);
    QCOMPARE_NEAR(thickness(p, 1, 0), 0.08, TOL, ROUNDING);
    QCOMPARE(p.getStruct(1)->getLayer(0)->getModule(), 7000.0);
    QCOMPARE(p.getStruct(1)->getLayer(0)->getTemperature(), p.getStruct(0)->getLayer(0)->getTemperature());
}

void TestExpRoadProject::clearStructureList()
{
    ExpRoadProject p;
    p.addVariante();
    // A code other than 0, so that the reset below can be seen.
    p.setVariantCode(2);
    QPointer<Structure> reference = p.getStruct(0);
    // Unlike removeVehicule and removeVariante, this does not wait for the event loop: pointers
    // obtained from getStruct are invalid as soon as it returns.
    p.clearStructureList();
    QVERIFY(!reference); // deleted at once
    QCOMPARE(p.getStruct(0), nullptr);
    QCOMPARE(p.getVariantNb(), 0);
    QCOMPARE(p.getVariantCode(), 0);
    // The rules have nothing to work on and do nothing.
    p.majVarianteAucune(0);
    p.setVariantCode(1);
    // Needed after clearing: until then getStruct(0) is null.
    p.initDefaultStructure();
    QCOMPARE(p.getStruct(0)->getLayerNb(), 4);
}

QTEST_GUILESS_MAIN(TestExpRoadProject)
#include "tst_exproadproject.moc"
