#include "closeenough.h"
#include "exproadproject.h"
#include "expvariantsmodel.h"
#include "layer.h"
#include "structure.h"

#include <QtTest>

namespace {
// Moduli built by one or two multiplications and additions of round numbers.
constexpr double TOL = 1e-9;
constexpr const char *ROUNDING = "a few products of round numbers: rounding only";

double value(const ExpRoadProject &p, int s, int layer)
{
    const Layer *l = p.getStruct(s)->getLayer(layer);
    switch (p.getVariantCode()) {
    case 1:
        return l->getModule();
    case 2:
        return l->getTemperature();
    }
    return l->getEpaisseur();
}

QList<int> indices(const QVariantList &candidates)
{
    QList<int> out;
    for (const QVariant &c : candidates)
        out.append(c.toMap().value("index").toInt());
    return out;
}

void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// The default road structure: moduli 7000, 9000, 9000, 50 MPa; thicknesses 0.08, 0.13, 0.13 m and the platform.
class TestExpVariantsModel : public QObject
{
    Q_OBJECT
private slots:
    void proportionalChainFollowsItsReferences();
    void thicknessKeepsBottomLayerOut();
    void changingTheVariantCount();
    void ruleElsewhereKeepsTypedValues_data();
    void ruleElsewhereKeepsTypedValues();
    void changingTheVariableResetsVariantsAndKeepsItsRules();
    void shownValuesAreRounded();
};

void TestExpVariantsModel::proportionalChainFollowsItsReferences()
{
    ExpRoadProject project;
    ExpVariantsModel model;
    model.setProject(&project);
    model.setVariable(ExpRoadProject::Module);
    model.setVariantCount(3);
    QCOMPARE(model.layerCount(), 4);

    // Layer 1 refers to layer 2, layer 2 to layer 3, layer 3 grows: the chain runs against the layer order, so a
    // computation in layer order would read stale values.
    model.setType(2, 2);
    model.setProgression(2, 1.0, 100.0, 0, 1);
    model.setType(1, 3);
    model.setProportion(1, 2, 2.0);
    model.setType(0, 3);
    model.setProportion(0, 1, 3.0);
    QCOMPARE(model.proportionOrder(), QVector<int>({1, 0}));
    for (int s = 1; s <= 3; ++s) {
        const double e2 = 9000.0 + 100.0 * s;
        QCOMPARE_NEAR(value(project, s, 2), e2, TOL, ROUNDING);
        QCOMPARE_NEAR(value(project, s, 1), 2.0 * e2, TOL, ROUNDING);
        QCOMPARE_NEAR(value(project, s, 0), 6.0 * e2, TOL, ROUNDING);
    }
    QCOMPARE_NEAR(value(project, 0, 0), 7000.0, 0.0, "the reference is never changed");

    // Layers whose chain reaches layer 2 would close a loop: layer 2 may refer to layer 3 only.
    QCOMPARE(indices(model.referenceCandidates(2)), QList<int>({3}));
    QCOMPARE(indices(model.referenceCandidates(3)), QList<int>({0, 1, 2}));
    QCOMPARE(indices(model.referenceCandidates(1)), QList<int>({2, 3}));
}

void TestExpVariantsModel::thicknessKeepsBottomLayerOut()
{
    ExpRoadProject project;
    ExpVariantsModel model;
    model.setProject(&project);
    model.setVariantCount(1);
    QVERIFY(!model.canVary(3));
    model.setType(3, 2);
    QCOMPARE(model.settings(3).value("typeVariante").toInt(), 0);
    QVERIFY(!indices(model.referenceCandidates(0)).contains(3));

    // 0 -> 1 -> 2: layer 2 has then no candidate left (itself, the bottom layer and a loop), so it takes no rule.
    model.setType(1, 3);
    model.setProportion(1, 2, 1.0);
    model.setType(0, 3);
    model.setProportion(0, 1, 1.0);
    QVERIFY(model.referenceCandidates(2).isEmpty());
    model.setType(2, 3);
    QCOMPARE(model.settings(2).value("typeVariante").toInt(), 0);
}

void TestExpVariantsModel::changingTheVariantCount()
{
    ExpRoadProject project;
    ExpVariantsModel model;
    model.setProject(&project);
    model.setVariable(ExpRoadProject::Module);
    model.setType(0, 2);
    model.setProgression(0, 1.0, 10.0, 0, 1);
    model.setType(1, 1);
    model.setVariantCount(2);
    model.setCellValue(1, 1, "1234");
    model.setCellValue(1, 2, "4321"); // layer 2 takes no free value: refused

    model.setVariantCount(5);
    QCOMPARE(project.getVariantNb(), 5);
    for (int s = 1; s <= 5; ++s)
        QCOMPARE_NEAR(value(project, s, 0), 7000.0 + 10.0 * s, TOL, ROUNDING);
    QCOMPARE_NEAR(value(project, 1, 1), 1234.0, 0.0, "a free value is kept by a recomputation");
    QCOMPARE_NEAR(value(project, 1, 2), 9000.0, 0.0, "a layer without a free rule ignores typed values");

    model.setVariantCount(2);
    flushDeletions();
    QCOMPARE(project.getVariantNb(), 2);
    QCOMPARE(model.variantValues().size(), 2);
    QCOMPARE_NEAR(value(project, 1, 1), 1234.0, 0.0, "lowering the count leaves the remaining variants");
    QCOMPARE_NEAR(value(project, 2, 0), 7020.0, TOL, ROUNDING);
}

void TestExpVariantsModel::ruleElsewhereKeepsTypedValues_data()
{
    QTest::addColumn<QString>("rule");
    // Layer 1's modulus (MPa) in variants 1 and 2 once the rule is given.
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::newRow("a progression") << "progression" << 7500.0 << 8000.0;
    QTest::newRow("proportional to the free layer") << "proportion" << 22222.0 << 24690.0;
    QTest::newRow("a progression, then none") << "none" << 7000.0 << 7000.0;
    QTest::newRow("free as well, one value typed") << "free" << 8000.0 << 7000.0;
}

// Values typed under "Libre" on layer 2 (numbered from 1, as the page shows them) stay as typed whatever rule layer 1
// is given after them, and a progression on layer 3 stays too: a rule change makes its own layer again, not the
// variants from the reference.
void TestExpVariantsModel::ruleElsewhereKeepsTypedValues()
{
    QFETCH(QString, rule);
    QFETCH(double, first);
    QFETCH(double, second);
    ExpRoadProject project;
    ExpVariantsModel model;
    model.setProject(&project);
    model.setVariable(ExpRoadProject::Module);
    model.setVariantCount(2);
    model.setType(1, int(ExpVariantsModel::VariationType::Libre));
    QCOMPARE(model.setCellValue(1, 1, "11111"), QString());
    QCOMPARE(model.setCellValue(2, 1, "12345"), QString());
    model.setType(2, int(ExpVariantsModel::VariationType::Progression));
    model.setProgression(2, 1.0, 100.0, 0, 1);

    if (rule == QLatin1String("proportion")) {
        model.setType(0, int(ExpVariantsModel::VariationType::Proportion));
        model.setProportion(0, 1, 2.0);
    } else if (rule == QLatin1String("free")) {
        model.setType(0, int(ExpVariantsModel::VariationType::Libre));
        QCOMPARE(model.setCellValue(1, 0, "8000"), QString());
    } else {
        model.setType(0, int(ExpVariantsModel::VariationType::Progression));
        model.setProgression(0, 1.0, 500.0, 0, 1);
        if (rule == QLatin1String("none"))
            model.setType(0, int(ExpVariantsModel::VariationType::Aucune));
    }
    QCOMPARE_NEAR(value(project, 1, 0), first, TOL, ROUNDING);
    QCOMPARE_NEAR(value(project, 2, 0), second, TOL, ROUNDING);
    QCOMPARE_NEAR(value(project, 1, 1), 11111.0, 0.0, "typed under Libre");
    QCOMPARE_NEAR(value(project, 2, 1), 12345.0, 0.0, "typed under Libre");
    for (int s = 1; s <= 2; ++s)
        QCOMPARE_NEAR(value(project, s, 2), 9000.0 + 100.0 * s, TOL, ROUNDING);
    QCOMPARE_NEAR(value(project, 0, 1), 9000.0, 0.0, "the reference is never changed");
}

void TestExpVariantsModel::changingTheVariableResetsVariantsAndKeepsItsRules()
{
    ExpRoadProject project;
    ExpVariantsModel model;
    model.setProject(&project);
    model.setVariantCount(2);
    model.setType(0, 2);
    model.setProgression(0, 1.0, 0.01, 0, 1);
    QCOMPARE_NEAR(value(project, 2, 0), 0.10, TOL, ROUNDING);

    model.setType(1, 1);
    model.setCellValue(2, 1, "0.2");

    model.setVariable(ExpRoadProject::Module);
    QCOMPARE(project.getVariantCode(), 1);
    QCOMPARE(model.settings(0).value("typeVariante").toInt(), 0);
    for (int s = 1; s <= 2; ++s) {
        QCOMPARE_NEAR(project.getStruct(s)->getLayer(0)->getEpaisseur(), 0.08, 0.0, "reset to the reference");
        QCOMPARE_NEAR(project.getStruct(s)->getLayer(1)->getEpaisseur(), 0.13, 0.0, "reset to the reference");
    }
    model.setType(2, 2);
    model.setProgression(2, 2.0, 0.0, 0, 1);
    // The quantity varying now chosen again: nothing changes.
    model.setVariable(ExpRoadProject::Module);
    QCOMPARE(model.settings(2).value("typeVariante").toInt(), 2);
    QCOMPARE_NEAR(value(project, 2, 2), 36000.0, TOL, ROUNDING);

    // Back to the thickness, with a third variant added meanwhile: its rules and the value typed come back, the
    // progression is made again over every variant, the moduli go back to the reference.
    model.setVariantCount(3);
    model.setVariable(ExpRoadProject::Epaisseur);
    QCOMPARE(model.settings(0).value("typeVariante").toInt(), 2);
    QCOMPARE(model.settings(1).value("typeVariante").toInt(), 1);
    for (int s = 1; s <= 3; ++s) {
        QCOMPARE_NEAR(value(project, s, 0), 0.08 + 0.01 * s, TOL, ROUNDING);
        QCOMPARE_NEAR(project.getStruct(s)->getLayer(2)->getModule(), 9000.0, 0.0, "reset to the reference");
    }
    QCOMPARE_NEAR(value(project, 1, 1), 0.13, 0.0, "the reference's value, never typed over");
    QCOMPARE_NEAR(value(project, 2, 1), 0.2, 0.0, "the value typed");
    QCOMPARE_NEAR(value(project, 3, 1), 0.13, 0.0, "a variant added meanwhile holds the reference's value");

    // And the moduli's rule is there again.
    model.setVariable(ExpRoadProject::Module);
    QCOMPARE(model.settings(2).value("typeVariante").toInt(), 2);
    QCOMPARE_NEAR(value(project, 3, 2), 72000.0, TOL, ROUNDING);
}

void TestExpVariantsModel::shownValuesAreRounded()
{
    ExpRoadProject project;
    ExpVariantsModel model;
    model.setProject(&project);
    model.setVariantCount(1);
    model.setType(0, 2);
    model.setProgression(0, 1.0, 0.00049, 0, 1);
    const QVariantList shown = model.variantValues().first().toList();
    QCOMPARE(shown.size(), 4);
    QCOMPARE_NEAR(shown.at(0).toDouble(), 0.080, 1e-12, "0.08049 m shown to the millimetre");
    QCOMPARE_NEAR(shown.at(3).toDouble(), 0.001, 1e-12, "the infinite bottom layer is marked 0.001");

    model.setVariable(ExpRoadProject::Temperature);
    model.setType(1, 2);
    model.setProgression(1, 1.0, 0.26, 0, 1);
    const QVariantList temps = model.variantValues().first().toList();
    QCOMPARE_NEAR(temps.at(1).toDouble(), project.getStruct(0)->getLayer(1)->getTemperature() + 0.3, 1e-9,
                  "0.26 degree shown to the tenth");
}

QTEST_GUILESS_MAIN(TestExpVariantsModel)
#include "tst_expvariantsmodel.moc"
