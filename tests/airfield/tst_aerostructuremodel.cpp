// The airfield structure page's rules on the real airfield default structure: the granular cut and its limits, the
// granular moduli, the criteria by position, the static check, the interface cycle, the base-layer removal and the
// subgrade category.
#include "aerolayerrules.h"
#include "aeromaterialchoice.h"
#include "aeroownvalues.h"
#include "aerostructuremodel.h"
#include "avstdroad.h"
#include "calculgrille.h"
#include "closeenough.h"
#include "layer.h"
#include "librarymaterialcheck.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "projetaero.h"
#include "structure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// User library lines: "Labo A"'s asphalt, another material of that library, and a material of another library.
const char *const LABO_A = "!;ub-labo;bitum;Labo A;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;900;"
                           "Labo;2350;1;2.0;2.1\n";
const char *const LABO_A_OTHER =
    "!;ub-autre;bitum;Labo A;5000;0.35;;100;5;;;;0.25;0.01;1.1;;15000;12000;8000;4000;1400;"
    "950;Autre;2350;1;2.0;2.1\n";
const char *const LABO_V = "!;ux-v;bitum;Labo V;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;900;"
                           "Labo V;2350;1;2.0;2.1\n";

class TestAeroStructureModel : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        MaterialDB materials;
        std::unique_ptr<ProjetAero> project;
        AeroStructureModel model;

        Fixture()
        {
            project = std::make_unique<ProjetAero>(nullptr, nullptr, &materials, nullptr);
            project->initStructureList();
            model.setProject(project.get());
            model.openFromProject();
        }
        Structure *s() const { return project->getStructure(0); }
        Layer *layer(int i) const { return s()->getLayer(i); }
        int critere(int i) const { return layer(i)->getAVStdRoad()->getCritere(); }
    };

private slots:
    void defaultStructureIsRead()
    {
        Fixture f;
        QCOMPARE(f.s()->getLayerNb(), 5);
        QCOMPARE(f.model.surfBitumLayersNb(), 2);
        QCOMPARE_NEAR(f.model.dblHauteurAssise(), 0.18, 1e-12, "the base course is the second asphalt layer");
        QCOMPARE(f.model.layers().size(), 5);
    }

    void granularCut_data()
    {
        QTest::addColumn<int>("typeFond");
        QTest::addColumn<QString>("added");
        QTest::addColumn<double>("addedModulusAbovePlatform"); // MPa, after the moduli were recomputed
        QTest::newRow("gnt cg1 base") << 0 << "gnt cg1" << 150.0;
        QTest::newRow("gnt cg2 base") << 2 << "gnt cg2" << 125.0;
    }

    void granularCut()
    {
        QFETCH(int, typeFond);
        QFETCH(QString, added);
        QFETCH(double, addedModulusAbovePlatform);
        Fixture f;
        f.project->setTypeFondGNT(typeFond);
        // 0.80 m typed on the first granular layer: 0.05 m stays, three slices of 0.25 m go above the platform.
        f.model.setThickness(2, 800.0);
        QCOMPARE(f.s()->getLayerNb(), 8);
        QCOMPARE_NEAR(f.layer(2)->getEpaisseur(), 0.05, 1e-9, "what is left of the cut");
        for (int i = 4; i <= 6; ++i) {
            QCOMPARE(f.layer(i)->getMateriau(), added);
            QCOMPARE_NEAR(f.layer(i)->getEpaisseur(), 0.25, 1e-12, "one slice");
        }
        QCOMPARE(f.layer(7)->getMatType(), QStringLiteral("plateForme"));
        QCOMPARE_NEAR(f.layer(6)->getModule(), addedModulusAbovePlatform, 1e-9, "granular modulus over 50 MPa");

        // At eight layers nothing more is cut: the layer takes the thickness typed.
        f.model.setThickness(2, 800.0);
        QCOMPARE(f.s()->getLayerNb(), 8);
        QCOMPARE_NEAR(f.layer(2)->getEpaisseur(), 0.80, 1e-12, "no cut past eight layers");
    }

    void granularZeroAndMinimum()
    {
        Fixture f;
        // Two granular layers: typing 0 on the first removes the one above the platform, the first takes 0.25 m.
        f.model.setThickness(2, 0.0);
        QCOMPARE(f.s()->getLayerNb(), 4);
        QCOMPARE_NEAR(f.layer(2)->getEpaisseur(), 0.25, 1e-12, "the remaining granular layer");
        QCOMPARE(f.model.minThicknessRow(), -1);
        // One granular layer left: it cannot go below 10 mm.
        f.model.setThickness(2, 3.0);
        QCOMPARE_NEAR(f.layer(2)->getEpaisseur(), 0.010, 1e-12, "10 mm minimum");
        QCOMPARE(f.model.minThicknessRow(), 2);
    }

    // A thickness typed on a row between the bituminous layers and the platform, from the default structure (rows 2 and
    // 3 of gnt cg1, 50 and 250 mm) or with the lower one taken away first: the layers and thicknesses it leaves, and
    // what the page is told. A 0 takes the gnt above the platform away and names it; the only gnt left takes no less
    // than 10 mm, and a thickness raised to it is said. A file's thickness keeps its fraction in what is said, with the
    // decimal mark of the French interface.
    void granularRowsSayWhatTheyDid_data()
    {
        QTest::addColumn<bool>("oneGnt");     // the gnt above the platform taken away first
        QTest::addColumn<double>("lowerGnt"); // m, the thickness of the gnt above the platform
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("typed");     // mm
        QTest::addColumn<int>("layers");       // after the edit
        QTest::addColumn<double>("thickness"); // m, of row 2 after the edit
        QTest::addColumn<QString>("notice");
        const QString removedBelow = QStringLiteral("Couche 4 (gnt cg1, %1 mm) supprimée : 0 saisi sur la couche 3 "
                                                    "retire la couche de gnt au-dessus de la plate-forme ; la couche 3 "
                                                    "prend 250 mm.");
        const QString raised = QStringLiteral("Couche 3 (gnt cg1) : %1 mm portés à 10 mm, l'épaisseur la plus faible "
                                              "de la seule couche entre les couches bitumineuses et la plate-forme.");
        QTest::newRow("two gnt, 0 on the upper one") << false << 0.25 << 2 << 0.0 << 4 << 0.25 << removedBelow.arg(250);
        QTest::newRow("two gnt, 0 on the upper one, lower one from a file")
            << false << 0.3125 << 2 << 0.0 << 4 << 0.25 << removedBelow.arg(QStringLiteral("312,5"));
        QTest::newRow("two gnt, 0 on the one above the platform")
            << false << 0.25 << 3 << 0.0 << 4 << 0.05
            << QStringLiteral("Couche 4 (gnt cg1, 250 mm) supprimée : 0 saisi sur la couche de gnt au-dessus de la "
                              "plate-forme la retire.");
        QTest::newRow("two gnt, 5 mm") << false << 0.25 << 2 << 5.0 << 5 << 0.005 << QString();
        QTest::newRow("one gnt, 5 mm raised") << true << 0.25 << 2 << 5.0 << 4 << 0.010 << raised.arg(5);
        QTest::newRow("one gnt, 0 raised") << true << 0.25 << 2 << 0.0 << 4 << 0.010 << raised.arg(0);
        QTest::newRow("one gnt, 10 mm") << true << 0.25 << 2 << 10.0 << 4 << 0.010 << QString();
        QTest::newRow("one gnt, 120 mm") << true << 0.25 << 2 << 120.0 << 4 << 0.12 << QString();
        QTest::newRow("one gnt, 300 mm cut") << true << 0.25 << 2 << 300.0 << 5 << 0.05 << QString();
    }

    void granularRowsSayWhatTheyDid()
    {
        QFETCH(bool, oneGnt);
        QFETCH(double, lowerGnt);
        QFETCH(int, row);
        QFETCH(double, typed);
        QFETCH(int, layers);
        QFETCH(double, thickness);
        QFETCH(QString, notice);
        Fixture f;
        f.layer(3)->setEpaisseur(lowerGnt);
        QCOMPARE(f.model.minThickness(0), 1.0);
        QCOMPARE(f.model.minThickness(2), 0.0);
        if (oneGnt) {
            f.model.setThickness(3, 0.0);
            QCOMPARE(f.s()->getLayerNb(), 4);
            QCOMPARE(f.model.minThickness(2), 0.0);
        }
        f.model.setThickness(row, typed);
        QCOMPARE(f.s()->getLayerNb(), layers);
        QCOMPARE_NEAR(f.layer(2)->getEpaisseur(), thickness, 1e-12, "the granular row");
        QCOMPARE(f.model.thicknessNotice(), notice);
        // The notice tells of one edit: the next change of the rows ends it.
        f.model.setModule(0, 7000.0);
        QCOMPARE(f.model.thicknessNotice(), QString());
    }

    void thicknessNoticeOutsideDesignMode()
    {
        Fixture f;
        f.model.setDimensionnement(false);
        QCOMPARE(f.model.minThickness(2), 1.0);
        f.model.setThickness(2, 5.0);
        QCOMPARE_NEAR(f.layer(2)->getEpaisseur(), 0.005, 1e-12, "stored as typed");
        QCOMPARE(f.model.thicknessNotice(), QString());
    }

    void granularModuli_data()
    {
        QTest::addColumn<double>("platform"); // MPa
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("expected"); // MPa
        QTest::newRow("cg1 on 50") << 50.0 << "gnt cg1" << 150.0;
        QTest::newRow("cg2 on 50") << 50.0 << "gnt cg2" << 125.0;
        QTest::newRow("cg1 on 300") << 300.0 << "gnt cg1" << 600.0;
        QTest::newRow("cg2 on 300") << 300.0 << "gnt cg2" << 400.0;
    }

    void granularModuli()
    {
        QFETCH(double, platform);
        QFETCH(QString, material);
        QFETCH(double, expected);
        Fixture f;
        f.layer(4)->setModule(platform);
        f.layer(3)->setMateriau(material);
        f.model.updateGranularModuli();
        QCOMPARE_NEAR(f.layer(3)->getModule(), expected, 1e-9, "3 x (cg1) or 2.5 x (cg2) the layer below, capped");
    }

    void criteriaByPosition()
    {
        Fixture f;
        f.model.updateStruct();
        QCOMPARE(f.critere(0), 0);
        QCOMPARE(f.critere(1), 1);
        QCOMPARE(f.layer(1)->getCalcPlan(), 1);
        QCOMPARE(f.critere(2), 0);
        QCOMPARE(f.critere(3), 0);
        QCOMPARE(f.critere(4), 3);
        QCOMPARE(f.layer(4)->getCalcPlan(), 0);

        // Removing the base layer needs a confirmation, then leaves one asphalt layer: only the platform is checked.
        QVERIFY(f.model.removeLayer(1));
        QCOMPARE(f.s()->getLayerNb(), 5);
        f.model.removeLayerConfirmed(1);
        QCOMPARE(f.s()->getLayerNb(), 4);
        QCOMPARE(f.model.surfBitumLayersNb(), 1);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.critere(i), 0);
        QCOMPARE(f.critere(3), 3);
    }

    void materialChoiceKeepsTheCriteria_data()
    {
        QTest::addColumn<bool>("design");
        QTest::addColumn<bool>("statique");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QList<int>>("criteria"); // of the five layers after the choice
        // In design mode the position decides: the surface course never gets the criterion of its material.
        QTest::newRow("design, surface course") << true << false << 0 << "eb-bbme1" << QList<int>{0, 1, 0, 0, 3};
        QTest::newRow("design, base course") << true << false << 1 << "eb-bbsg2" << QList<int>{0, 1, 0, 0, 3};
        QTest::newRow("static check") << true << true << 0 << "eb-bbme1" << QList<int>{0, 0, 0, 0, 3};
        // Outside design mode the material's type gives the criterion.
        QTest::newRow("free mode") << false << false << 0 << "eb-bbme1" << QList<int>{1, 1, 0, 0, 3};
    }

    // A material picked on a row, and then the planes that the grid calculation computes are the ones that the
    // optimisation page offers, each with its index in the grid's list.
    void materialChoiceKeepsTheCriteria()
    {
        QFETCH(bool, design);
        QFETCH(bool, statique);
        QFETCH(int, row);
        QFETCH(QString, material);
        QFETCH(QList<int>, criteria);
        Fixture f;
        if (!design) {
            f.project->setModeDim(false);
            f.model.updateStruct();
        }
        if (statique)
            f.model.setVerifStatique(true);
        const QVariantList choices = f.model.materialChoices(row);
        int choice = -1;
        for (int i = 0; i < choices.size() && choice < 0; ++i) {
            const QVariantMap m = choices.at(i).toMap();
            if (m.value("name").toString() == material && m.value("library").toString() == "NFP98-086 2019")
                choice = i;
        }
        QVERIFY(choice >= 0);
        f.model.setMaterial(row, choice);
        // With the static check the design structure, which the project keeps, takes the material; the check's copy
        // is made again from it and keeps its own free layers on top.
        const Structure *kept = f.project->getStructure(statique ? 1 : 0);
        QCOMPARE(kept->getLayer(row)->getMateriau(), material);
        if (statique)
            QCOMPARE(f.layer(row)->getMateriau(), QStringLiteral("MB GNT"));
        QList<int> found;
        for (int i = 0; i < f.s()->getLayerNb(); ++i)
            found << f.critere(i);
        QCOMPARE(found, criteria);

        const QList<CalculGrille::CalculatedPlane> planes = CalculGrille::calculatedPlanes(f.s());
        const QVariantList shown = f.model.calculatedPlanes();
        QCOMPARE(shown.size(), planes.size());
        for (int k = 0; k < planes.size(); ++k) {
            const QVariantMap m = shown.at(k).toMap();
            QCOMPARE(m.value("index").toInt(), k);
            QCOMPARE(m.value("layer").toInt(), planes.at(k).layer);
            QCOMPARE(2 * m.value("layer").toInt() + m.value("plan").toInt(), planes.at(k).plane);
        }
        const QVariantList targets = f.model.targetPlanes();
        QCOMPARE(targets.size(), planes.size());
        // The base course's lower plane, where it carries the tensile strain.
        if (criteria.at(1) == 1)
            QCOMPARE(planes.at(targets.at(criteria.at(0) == 1 ? 1 : 0).toMap().value("index").toInt()).plane, 3);
    }

    // A tensile-stress plane is computed but has no damage law: the targets leave it out and keep the indices of the
    // grid's list, so that the plane aimed at is the one optimised. No list of the page offers it any more: the
    // criterion is set on the layer, as a structure could hold it.
    void targetsKeepTheGridsIndices()
    {
        Fixture f;
        f.project->setModeDim(false);
        f.model.updateStruct();
        f.layer(0)->getAVStdRoad()->setCritere(2);
        f.model.setCritere(1, 1);
        f.model.setCalcPlan(1, 1);
        QCOMPARE(CalculGrille::calculatedPlanes(f.s()).size(), 3);
        const QVariantList targets = f.model.targetPlanes();
        QCOMPARE(targets.size(), 2);
        QCOMPARE(targets.at(0).toMap().value("index").toInt(), 1);
        QCOMPARE(targets.at(0).toMap().value("name").toString(), QStringLiteral("2- eb-gb3"));
        QCOMPARE(targets.at(0).toMap().value("plan").toInt(), 1);
        QCOMPARE(targets.at(1).toMap().value("index").toInt(), 2);
        QCOMPARE(targets.at(1).toMap().value("layer").toInt(), 4);
    }

    void staticCheck()
    {
        Fixture f;
        f.model.setVerifStatique(true);
        QCOMPARE(f.project->getNbStructure(), 2);
        for (int round = 0; round < 2; ++round) {
            f.model.updateStruct();
            QCOMPARE_NEAR(f.layer(4)->getAVStdRoad()->getDblA(), 24000.0, 1e-9, "static-check platform constant");
            QCOMPARE(f.critere(1), 0);
        }
        QCOMPARE(f.model.layers().at(0).toMap().value(QStringLiteral("matType")).toString(), QStringLiteral("autre"));
        f.model.setVerifStatique(false);
        QCOMPARE(f.project->getNbStructure(), 1);
        QCOMPARE(f.critere(1), 1);
    }

    // With the static check on, an edit goes to the design structure, which the project keeps, and the check's copy
    // is made again from it: a thickness shows in both, a modulus is not taken where the copy computes a free layer
    // of its own, and the rigid bedrock switched on reaches both.
    void staticCheckEditsReachTheDesign()
    {
        Fixture f;
        f.project->setModeDim(false);
        f.model.updateStruct();
        f.model.setVerifStatique(true);
        const Structure *design = f.project->getStructure(1);
        f.model.setThickness(2, 120.0);
        QCOMPARE_NEAR(design->getLayer(2)->getEpaisseur(), 0.12, 1e-12, "typed in millimetres");
        QCOMPARE_NEAR(f.layer(2)->getEpaisseur(), 0.12, 1e-12, "the copy made again");
        const double designModulus = design->getLayer(0)->getModule();
        QVERIFY(f.model.layers().at(0).toMap().value("staticFree").toBool());
        f.model.setModule(0, 5000.0);
        QCOMPARE(design->getLayer(0)->getModule(), designModulus);
        QCOMPARE(f.layer(0)->getModule(), 800.0);
        f.model.setRigidBedrock(true);
        QCOMPARE(design->getLayerNb(), 6);
        QVERIFY(design->getIsRigidBedrock());
        QCOMPARE(f.s()->getLayerNb(), 6);
        QVERIFY(f.s()->getIsRigidBedrock());
    }

    // The file keeps no admissible values for a rigid bedrock: its row takes no criterion, plane, material nor value,
    // and stays the last layer.
    void rigidBedrockRow()
    {
        Fixture f;
        f.project->setModeDim(false);
        f.model.updateStruct();
        f.model.setRigidBedrock(true);
        const int last = f.s()->getLayerNb() - 1;
        QCOMPARE(f.critere(last), 0);
        QVERIFY(f.model.layers().at(last).toMap().value("bedrock").toBool());
        f.model.setCritere(last, 3);
        f.model.setCalcPlan(last, 1);
        f.model.setAdmissible(last, "A", 12000.0);
        QCOMPARE(f.critere(last), 0);
        QCOMPARE(f.layer(last)->getCalcPlan(), 0);
        QCOMPARE(f.layer(last)->getAVStdRoad()->getDblA(), 0.0);
        QVERIFY(f.model.materialChoices(last).isEmpty());
        QVERIFY(!f.model.canAddLayer(last));
        QVERIFY(!f.model.canRemoveLayer(last));
        QVERIFY(f.model.canRemoveLayer(last - 1));
    }

    void interfaceCycle()
    {
        Fixture f;
        // Sliding, bonded, semi-bonded in a loop: three clicks come back, a fourth is one step on.
        const int first = f.layer(0)->getInterface();
        QList<int> seen;
        for (int click = 0; click < 3; ++click) {
            f.model.cycleInterface(0);
            seen.append(f.layer(0)->getInterface());
        }
        QCOMPARE(f.layer(0)->getInterface(), first);
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, (QList<int>{0, 1, 2}));
        f.model.cycleInterface(0);
        const int afterOne = f.layer(0)->getInterface();
        QVERIFY(afterOne != first);
        QCOMPARE(f.model.layers().at(0).toMap().value(QStringLiteral("interf")).toInt(), afterOne + 1);
        // The last layer has no interface below it.
        const int last = f.layer(4)->getInterface();
        f.model.cycleInterface(4);
        QCOMPARE(f.layer(4)->getInterface(), last);
    }

    void bituminousLayers()
    {
        Fixture f;
        QVERIFY(f.model.canAddLayer(0));
        QVERIFY(!f.model.canAddLayer(1));
        QVERIFY(!f.model.addLimitReached());
        f.model.addLayer(0);
        QCOMPARE(f.model.surfBitumLayersNb(), 3);
        QCOMPARE(f.layer(1)->getMateriau(), QStringLiteral("eb-bbsg1"));
        QCOMPARE_NEAR(f.layer(1)->getEpaisseur(), 0.10, 1e-12, "inserted asphalt");
        QVERIFY(!f.model.canAddLayer(0));
        QVERIFY(f.model.addLimitReached());
        // With three asphalt layers the removal needs no confirmation.
        QVERIFY(!f.model.removeLayer(1));
        QCOMPARE(f.model.surfBitumLayersNb(), 2);
        QVERIFY(!f.model.canRemoveLayer(0));
        QVERIFY(!f.model.addLimitReached());
    }

    // Outside design mode a layer may be added below any layer up to eighteen layers, and the limit is then said.
    void layerLimitOutsideDesignMode()
    {
        Fixture f;
        f.model.setDimensionnement(false);
        while (f.model.canAddLayer(0))
            f.model.addLayer(0);
        QCOMPARE(f.model.layers().size(), AeroStructureModel::MAX_LAYERS);
        QVERIFY(f.model.addLimitReached());
        QVERIFY(!f.model.removeLayer(3));
        QVERIFY(f.model.canAddLayer(0));
        QVERIFY(!f.model.addLimitReached());
    }

    // An asphalt base inserted by the page, in design mode below the surface or by the ACR/PCR page's "+", takes the
    // modulus of the same material in the default structure, with the fatigue values of its catalogue material.
    void insertedAsphaltBase_data()
    {
        QTest::addColumn<bool>("pcr");
        QTest::newRow("design mode") << false;
        QTest::newRow("ACR/PCR") << true;
    }

    void insertedAsphaltBase()
    {
        QFETCH(bool, pcr);
        Fixture f;
        QCOMPARE(f.layer(1)->getMateriau(), QStringLiteral("eb-gb3"));
        const double defaultModulus = f.layer(1)->getModule();
        QCOMPARE(defaultModulus, 9000.0);
        int row = 1;
        if (pcr) {
            f.model.setPcrMode(true);
            f.model.addLayer(1);
            row = 2;
        } else {
            // One asphalt layer left: "+" inserts the base below it.
            f.model.removeLayerConfirmed(1);
            QCOMPARE(f.model.surfBitumLayersNb(), 1);
            f.model.addLayer(0);
        }
        QCOMPARE(f.layer(row)->getMateriau(), QStringLiteral("eb-gb3"));
        QCOMPARE(f.layer(row)->getModule(), defaultModulus);
        QCOMPARE(f.model.layers().at(row).toMap().value(QStringLiteral("module")).toDouble(), defaultModulus);
        QCOMPARE_NEAR(f.layer(row)->getEpaisseur(), 0.18, 1e-12, "inserted base");
        QCOMPARE_NEAR(f.layer(row)->getAVStdRoad()->getDblEpsi6(), 90.0, 1e-12, "the catalogue's epsilon6");
    }

    void refusedThickness()
    {
        Fixture f;
        const double before = f.layer(0)->getEpaisseur();
        for (double bad : {-5.0, qQNaN(), qInf()}) {
            f.model.setThickness(0, bad);
            QCOMPARE_NEAR(f.layer(0)->getEpaisseur(), before, 0.0, "a thickness that is not a length is refused");
        }
        f.model.setThickness(4, 500.0);
        QCOMPARE_NEAR(f.layer(4)->getEpaisseur(), 0.10, 1e-12, "the platform is semi-infinite on screen");
    }

    // What the page's setters take of a layer's modulus and thickness: what the project file carries back as it was
    // (whole MPa up to the largest modulus a structure takes, millimetres up to 10 m); anything else changes nothing.
    void typedAtTheBounds_data()
    {
        QTest::addColumn<bool>("modulus");
        QTest::addColumn<double>("value"); // MPa, or mm for a thickness
        QTest::addColumn<bool>("taken");
        const double largest = AeroLayerRules::MODULUS.max();
        QTest::newRow("modulus 1") << true << 1.0 << true;
        QTest::newRow("modulus, the largest") << true << largest << true;
        QTest::newRow("modulus beyond the largest") << true << largest + 1 << false;
        QTest::newRow("modulus 1 000 000") << true << 1000000.0 << false;
        QTest::newRow("modulus between whole MPa") << true << 123456.7 << false;
        QTest::newRow("modulus 999 998.6") << true << 999998.6 << false;
        QTest::newRow("modulus 0") << true << 0.0 << false;
        QTest::newRow("modulus -5") << true << -5.0 << false;
        QTest::newRow("thickness 1 mm") << false << 1.0 << true;
        QTest::newRow("thickness 10 m") << false << 10000.0 << true;
        QTest::newRow("thickness beyond 10 m") << false << 10001.0 << false;
        QTest::newRow("thickness between millimetres") << false << 12.5 << false;
    }

    void typedAtTheBounds()
    {
        QFETCH(bool, modulus);
        QFETCH(double, value);
        QFETCH(bool, taken);
        Fixture f;
        Layer *top = f.layer(0);
        const double before = modulus ? top->getModule() : top->getEpaisseur();
        if (modulus)
            f.model.setModule(0, value);
        else
            f.model.setThickness(0, value);
        const double after = modulus ? top->getModule() : top->getEpaisseur();
        QCOMPARE_NEAR(after, taken ? (modulus ? value : value / 1000.0) : before, 0.0, "the value the setter kept");
        QCOMPARE(f.project->sectionRefusal(), QString());
    }

    // A value is typed only into a field its row shows, by the rule the project file's reader applies: the rating
    // page shows the risk and Hs, the design page the risk, the law's constant of the row's criterion (eps6 for the
    // asphalt base's tensile strain), -1/b, SH, SN, Kr, 1/Ks and 1/Kd, never Hs. A value given to another field (a
    // caller that is not the page) changes nothing, not even whether the layer holds values of its own.
    void onlyFieldsShownTakeValues_data()
    {
        QTest::addColumn<bool>("rating");
        const QStringList keys = AeroOwnValues::keys();
        for (const bool rating : {false, true}) {
            for (const QString &key : keys) {
                const QByteArray tag = (rating ? "rating: " : "design: ") + key.toLatin1();
                QTest::newRow(tag.constData()) << rating;
            }
        }
    }

    void onlyFieldsShownTakeValues()
    {
        QFETCH(bool, rating);
        const QString key = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1String(": "), 1);
        // Values within every field's range, none the rules give the layer.
        const QHash<QString, double> typed = {{"R", 2.5},    {"Epsi6", 77.7}, {"Sigma6", 0.777}, {"A", 9876.0},
                                              {"MUnB", 4.3}, {"Sh", 0.031},   {"Sn", 0.21},      {"Kr", 0.5321},
                                              {"Ks", 1.07},  {"Kd", 1.137},   {"Hs", 0.137}};
        Fixture f;
        f.model.setPcrMode(rating);
        f.model.openFromProject();
        QCOMPARE(f.critere(1), 1);
        const QStringList shown =
            rating ? QStringList{"R", "Hs"} : QStringList{"R", "Epsi6", "MUnB", "Sh", "Sn", "Kr", "Ks", "Kd"};
        QCOMPARE(f.model.shownKeys(f.critere(1)), shown);
        const AVStdRoad *av = f.layer(1)->getAVStdRoad();
        const double before = AeroOwnValues::valueOf(*av, key);
        f.model.setAdmissible(1, key, typed.value(key));
        const double page = AeroStructureModel::pageValue(key, AeroOwnValues::valueOf(*av, key));
        if (shown.contains(key)) {
            QVERIFY(f.model.takesAdmissible(1, key));
            QCOMPARE_NEAR(page, typed.value(key), 1e-12, "the value typed");
            QCOMPARE(f.layer(1)->getOwnAdmissible(), QStringList{key});
        } else {
            QVERIFY(!f.model.takesAdmissible(1, key));
            QCOMPARE_NEAR(AeroOwnValues::valueOf(*av, key), before, 0.0, "the value the layer held");
            QCOMPARE(f.layer(1)->getOwnAdmissible(), QStringList());
        }
    }

    // What the admissible-value setter takes, whoever calls it: a risk the method evaluates (its quantile is its own,
    // 0.82 to 99.18 %; 0.1 % was calculated as 0.82 %), positive constants, and Sh, Sn and A from 0; nothing up to the
    // figure that marks a value not given. A value refused leaves the layer as it was, Kr included.
    void admissibleAtTheBounds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("risk 0.82 %") << "R" << 0.82 << true;
        QTest::newRow("risk 99.18 %") << "R" << 99.18 << true;
        QTest::newRow("risk 2.5 %") << "R" << 2.5 << true;
        QTest::newRow("risk 0.81 %") << "R" << 0.81 << false;
        QTest::newRow("risk 0.1 %") << "R" << 0.1 << false;
        QTest::newRow("risk 99.19 %") << "R" << 99.19 << false;
        QTest::newRow("risk 0") << "R" << 0.0 << false;
        QTest::newRow("risk 150 %") << "R" << 150.0 << false;
        QTest::newRow("risk -3 %") << "R" << -3.0 << false;
        QTest::newRow("risk NaN") << "R" << qQNaN() << false;
        QTest::newRow("eps6 90.5") << "Epsi6" << 90.5 << true;
        QTest::newRow("eps6 999999") << "Epsi6" << 999999.0 << true;
        QTest::newRow("eps6 0") << "Epsi6" << 0.0 << false;
        QTest::newRow("eps6 1e9") << "Epsi6" << 1e9 << false;
        QTest::newRow("-1/b -5") << "MUnB" << -5.0 << false;
        QTest::newRow("Kr 0") << "Kr" << 0.0 << false;
        // The coefficients of the damage law within the values in which it means something.
        QTest::newRow("Kr 0.1") << "Kr" << 0.1 << true;
        QTest::newRow("Kr 10") << "Kr" << 10.0 << true;
        QTest::newRow("Kr 0.001") << "Kr" << 0.001 << false;
        QTest::newRow("Kr 1e-300") << "Kr" << 1e-300 << false;
        QTest::newRow("Kr 1e308") << "Kr" << 1e308 << false;
        QTest::newRow("-1/b 30") << "MUnB" << 30.0 << true;
        QTest::newRow("-1/b 0.5") << "MUnB" << 0.5 << false;
        QTest::newRow("-1/b 1000") << "MUnB" << 1000.0 << false;
        QTest::newRow("1/Ks 0.5") << "Ks" << 0.5 << true;
        QTest::newRow("1/Ks 2.5") << "Ks" << 2.5 << false;
        QTest::newRow("Sn 2") << "Sn" << 2.0 << true;
        QTest::newRow("Sn 1000") << "Sn" << 1000.0 << false;
        QTest::newRow("1/Ks infinite") << "Ks" << qInf() << false;
        QTest::newRow("Sn 0") << "Sn" << 0.0 << true;
        QTest::newRow("Sn -0.1") << "Sn" << -0.1 << false;
        QTest::newRow("Sh 0") << "Sh" << 0.0 << true;
        QTest::newRow("Hs 0.2") << "Hs" << 0.2 << true;
        QTest::newRow("Hs 0") << "Hs" << 0.0 << false;
    }

    void admissibleAtTheBounds()
    {
        QFETCH(QString, key);
        QFETCH(double, value);
        QFETCH(bool, taken);
        Fixture f;
        // Hs is a field of the rating page only.
        f.model.setPcrMode(key == "Hs");
        AVStdRoad *av = f.layer(1)->getAVStdRoad();
        const auto held = [&]() {
            if (key == "R")
                return av->getDblR() * 100.0;
            if (key == "Epsi6")
                return av->getDblEpsi6();
            if (key == "MUnB")
                return av->getDblMUnB();
            if (key == "Kr")
                return av->getDblKr();
            if (key == "Ks")
                return av->getDblKs();
            if (key == "Sn")
                return av->getDblSn();
            if (key == "Sh")
                return av->getDblSh();
            return av->getHs();
        };
        const double before = held();
        const double krBefore = av->getDblKr();
        f.model.setAdmissible(1, key, value);
        QCOMPARE_NEAR(held(), taken ? value : before, 1e-12, "the value the setter kept");
        QCOMPARE(f.model.admissibleRefusal(key, value, "t", "k").isEmpty(), taken);
        if (!taken)
            QCOMPARE_NEAR(av->getDblKr(), krBefore, 0.0, "Kr is not recomputed from a value refused");
    }

    void catalogueValues_data()
    {
        QTest::addColumn<double>("kc");
        QTest::addColumn<double>("expectedKc");
        // The layer's own Kc is 1.0 before the catalogue is read again.
        QTest::newRow("Kc in range") << 1.2 << 1.2;
        QTest::newRow("Kc too small") << 0.05 << 1.0;
        QTest::newRow("Kc too large") << 4.0 << 1.0;
        QTest::newRow("Kc at its bounds") << 3.5 << 3.5;
    }

    // Materials of a user library picked on the rows, then the page's refresh: the catalogue's values where it gives
    // them (the unbound constant for a traffic below 250 000, as a layer just given its material holds none).
    void catalogueValues()
    {
        QFETCH(double, kc);
        QFETCH(double, expectedKc);
        Fixture f;
        const double u = 999999999.0;
        f.materials.addUserBibMat(QStringLiteral("enrobé essai"), QStringLiteral("bitum"), QStringLiteral("route"),
                                  QStringLiteral("essais"), QStringLiteral("/tmp/essais.csv"), 7000, 0.35, u, 95, 5, u,
                                  0, 0, 0.25, 0.3, kc, 1, 14000, 11000, 7000, 3500, 1500, 800, QString(), 0, 0, 0, 0);
        f.materials.addUserBibMat(QStringLiteral("grave essai"), QStringLiteral("gntSo"), QStringLiteral("route"),
                                  QStringLiteral("essais"), QStringLiteral("/tmp/essais.csv"), 200, 0.35, u, u, u, -0.2,
                                  8000, 16000, u, u, u, u, 0, 0, 0, 0, 0, 0, QString(), 0, 0, 0, 0);
        f.model.setDimensionnement(false);
        QVERIFY(chooseMaterial(f.model, 0, QStringLiteral("enrobé essai")));
        QVERIFY(chooseMaterial(f.model, 3, QStringLiteral("grave essai")));
        f.layer(0)->getAVStdRoad()->setDblKc(1.0);
        f.model.updateStruct();
        QCOMPARE_NEAR(f.layer(0)->getAVStdRoad()->getDblKc(), expectedKc, 1e-12, "Kc taken within [0.1, 3.5] only");
        QCOMPARE_NEAR(f.layer(0)->getAVStdRoad()->getDblEpsi6(), 95.0, 1e-12, "defined epsilon6 taken");
        QCOMPARE_NEAR(f.layer(3)->getAVStdRoad()->getDblA(), 8000.0, 1e-9, "low-traffic constant");
        QCOMPARE_NEAR(f.layer(3)->getAVStdRoad()->getDblb(), -0.2, 1e-12, "negative b taken");
    }

    void materialGivesTheLibraryValues_data() { librarymaterialcheck::addCaseRows(); }

    // The same materials as the road and equivalent-temperature layers, picked from the page's list of the row.
    void materialGivesTheLibraryValues()
    {
        QFETCH(int, which);
        const librarymaterialcheck::Case c = librarymaterialcheck::cases().at(which);
        Fixture f;
        f.project->setModeDim(false);
        const int route = static_cast<int>(VoieIndex::Route);
        const QVariantList choices = f.model.materialChoices(1);
        int choice = -1;
        for (int i = 0; i < choices.size(); ++i) {
            const QVariantMap m = choices.at(i).toMap();
            if (m.value("name").toString() == QLatin1String(c.name) &&
                m.value("bib").toInt() == LibraryIndex::Nfp2019 && m.value("voie").toInt() == route)
                choice = i;
        }
        QVERIFY(choice >= 0);
        f.model.setMaterial(1, choice);
        QVERIFY(librarymaterialcheck::holds(f.layer(1),
                                            f.materials.getMat(c.type, LibraryIndex::Nfp2019, route, c.index), c));
    }

    void categorie_data()
    {
        QTest::addColumn<double>("modulus");
        QTest::addColumn<QString>("categorie");
        QTest::addColumn<int>("index");
        QTest::newRow("59.9") << 59.9 << "D" << 3;
        QTest::newRow("60") << 60.0 << "C" << 2;
        QTest::newRow("99.9") << 99.9 << "C" << 2;
        QTest::newRow("100") << 100.0 << "B" << 1;
        QTest::newRow("149.9") << 149.9 << "B" << 1;
        QTest::newRow("150") << 150.0 << "A" << 0;
    }

    void categorie()
    {
        QFETCH(double, modulus);
        QFETCH(QString, categorie);
        QFETCH(int, index);
        QCOMPARE(AeroStructureModel::categorieFor(modulus), categorie);
        QCOMPARE(AeroStructureModel::indexCategorieFor(modulus), index);
        Fixture f;
        f.model.setPcrMode(true);
        f.layer(4)->setModule(modulus);
        f.model.reload();
        QCOMPARE(f.model.categorieSol(), categorie);
    }

    void userLayersToOther_data()
    {
        QTest::addColumn<QString>("next"); // the file loaded over the first one; empty: a reset left no user library
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("said");
        const QString rebound = QStringLiteral(" ; elle prend le matériau %1 de NFP98-086 2019 et ses valeurs.");
        QTest::newRow("the same file again") << QString::fromLatin1(LABO_A) << true << QString();
        QTest::newRow("another file: another library first, another material before it")
            << QString::fromLatin1(LABO_V) + QString::fromLatin1(LABO_A_OTHER) + QString::fromLatin1(LABO_A) << true
            << QString();
        QTest::newRow("its material gone")
            << QString::fromLatin1(LABO_A_OTHER) << false
            << QStringLiteral("Couche 1 : la bibliothèque « Labo A » chargée n'a plus de matériau « ub-labo » de type "
                              "bitum") +
                   rebound;
        QTest::newRow("a reset left no user library")
            << QString() << false
            << QStringLiteral("Couche 1 : la bibliothèque « Labo A » de son matériau « ub-labo » n'est plus chargée") +
                   rebound;
    }

    // A user library loaded over the one in memory: a layer whose library and material the new file holds stays
    // bound to that material where it now stands, with its own values (a typed modulus and ν, its family code); only
    // a layer whose material is gone goes back to the catalogue, as a whole catalogue material (library, name, type,
    // modulus), and is named with what could no longer be found. "Aero" and the built-in libraries keep their layers.
    void userLayersToOther()
    {
        QFETCH(QString, next);
        QFETCH(bool, kept);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto library = [&dir](const QString &name, const QString &lines) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                return QUrl();
            file.write(
                "Marque;Nom;Type;Biblioth\xc3\xa8que;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;SN;Sh;"
                "kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n" +
                lines.toUtf8());
            return QUrl::fromLocalFile(file.fileName());
        };
        const QUrl url = library(QStringLiteral("labo.csv"), QString::fromLatin1(LABO_A));

        Fixture f;
        QVERIFY(f.materials.loadMatFile2(url, true) > 0);
        const int user = f.materials.indexOfBib(QStringLiteral("Labo A"));
        const int aero = f.materials.indexOfBib(QStringLiteral("Aero"));
        QVERIFY(user >= 0 && aero >= 0);
        f.layer(0)->setBibMat(0, user, 1, 0);
        LibraryValues::takeOnLayer(f.layer(0), f.layer(0)->getBibMat());
        QCOMPARE(f.layer(0)->getMateriau(), QStringLiteral("ub-labo"));
        f.model.setModule(0, 6100);
        f.model.setNu(0, 0.3);
        f.model.setCritKcRseR(0, 3);
        f.layer(1)->setBibMat(0, aero, 0, 0);
        const QString aeroName = f.layer(1)->getMateriau();
        const QString platform = f.layer(4)->getMateriau();
        const int platformBib = f.layer(4)->getBibNum();

        if (next.isEmpty()) {
            f.materials.initDB();
            f.materials.addAeroBib();
        } else {
            QVERIFY(f.materials.loadMatFile2(library(QStringLiteral("next.csv"), next), true) > 0);
        }
        QCOMPARE(f.model.userLayersToOther(), kept ? 0 : 1);
        // The catalogue's first asphalt, named in the notice.
        const Material *first = f.materials.getMat(0, 2, 1, 0);
        QVERIFY(first);
        QCOMPARE(f.model.userLayersNotice(), kept ? said : said.arg(first->getNom()));

        const Layer *l = f.layer(0);
        if (kept) {
            const int now = f.materials.indexOfBib(QStringLiteral("Labo A"));
            QCOMPARE(l->getBibName(), QStringLiteral("Labo A"));
            QCOMPARE(l->getBibNum(), now + 1);
            QCOMPARE(l->getMateriau(), QStringLiteral("ub-labo"));
            QCOMPARE(l->getMatType(), QStringLiteral("bitum"));
            // Bound to the material the library holds now, at its place in the lists.
            QCOMPARE(l->getBibMat(), f.materials.getMat(0, now, 1, l->getMatNum()));
            QCOMPARE(l->getBibMat()->getNom(), QStringLiteral("ub-labo"));
            QCOMPARE_NEAR(l->getModule(), 6100, 0.0, "the modulus typed");
            QCOMPARE_NEAR(l->getNu(), 0.3, 0.0, "the ratio typed");
            QCOMPARE(l->getCritKcRseR(), 3);
        } else {
            QCOMPARE(l->getBibName(), QStringLiteral("NFP98-086 2019"));
            QCOMPARE(l->getBibNum(), 3);
            QCOMPARE(l->getMateriau(), first->getNom());
            QCOMPARE(l->getMatType(), QStringLiteral("bitum"));
            QCOMPARE_NEAR(l->getModule(), first->getE(10, 10), 1e-9, "the catalogue material's modulus");
        }
        QCOMPARE(f.layer(1)->getBibName(), QStringLiteral("Aero"));
        QCOMPARE(f.layer(1)->getMateriau(), aeroName);
        QCOMPARE(f.layer(4)->getMateriau(), platform);
        QCOMPARE(f.layer(4)->getBibNum(), platformBib);
        // Nothing is left to rebind.
        QCOMPARE(f.model.userLayersToOther(), 0);
        QCOMPARE(f.model.userLayersNotice(), QString());
    }

    // The file of the layer's library loaded again with other values for its material (E at 10 °C 7000 → 9500 MPa,
    // ν, ε6, -1/b, SN, Kc): the layer, given that material on the page, then its modulus and ε6 typed, takes the
    // file's values where it held the library's and keeps the typed ones; the notice says what the row now shows
    // (Kr, from -1/b 6 and SN 0.3, comes out as it was) and the typed values kept, with the library's old → new.
    void reloadedLibraryGivesItsValues()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto library = [&dir](const QString &name, const QByteArray &line) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                return QUrl();
            file.write(
                "Marque;Nom;Type;Biblioth\xc3\xa8que;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;SN;Sh;"
                "kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n" +
                line);
            return QUrl::fromLocalFile(file.fileName());
        };
        Fixture f;
        f.project->setModeDim(false);
        QVERIFY(f.materials.loadMatFile2(library(QStringLiteral("labo.csv"), LABO_A), true) > 0);
        QVERIFY(chooseMaterial(f.model, 0, QStringLiteral("ub-labo")));
        QCOMPARE(f.layer(0)->getModule(), 7000.0);
        f.model.setModule(0, 6100);
        f.model.setAdmissible(0, QStringLiteral("Epsi6"), 95);

        QVERIFY(f.materials.loadMatFile2(library(QStringLiteral("next.csv"),
                                                 "!;ub-labo;bitum;Labo A;5000;0.33;;110;6;;;;0.3;0.01;1.2;;15500;"
                                                 "13000;9500;6500;3000;1500;Labo;2350;1;2.0;2.1\n"),
                                         true) > 0);
        QCOMPARE(f.model.userLayersToOther(), 0);
        QCOMPARE(f.model.userLayersNotice(),
                 QStringLiteral("Couche 1 (ub-labo) : la couche prend : Nu 0,35 → 0,33, -1/b 5 → 6, SN 0,25 → 0,3 ; "
                                "valeurs saisies gardées : Module 6\u00a0100 MPa (bibliothèque 9\u00a0500 MPa), "
                                "eps6 95 (bibliothèque 110)."));
        const Layer *l = f.layer(0);
        const AVStdRoad *av = l->getAVStdRoad();
        QCOMPARE(l->getBibMat(), f.materials.getMat(0, f.materials.indexOfBib(QStringLiteral("Labo A")), 1, 0));
        const QList<QPair<const char *, QPair<double, double>>> held{
            {"modulus", {l->getModule(), 6100}},   {"nu", {l->getNu(), 0.33}},
            {"ε6", {av->getDblEpsi6(), 95}},       {"-1/b", {av->getDblMUnB(), 6}},
            {"SN", {av->getDblSn(), 0.3}},         {"Kc", {av->getDblKc(), 1.2}},
            {"E(10 °C)", {av->getDblEDD(), 9500}}, {"E(θeq, f)", {av->getDblETF(), 6100}}};
        for (const auto &h : held)
            QCOMPARE_NEAR(h.second.first, h.second.second, 1e-12, h.first);
        // Bound again once: a second look changes nothing, and says nothing.
        QCOMPARE(f.model.userLayersToOther(), 0);
        QCOMPARE(f.model.userLayersNotice(), QString());
        QCOMPARE(l->getModule(), 6100.0);
        QCOMPARE(l->getNu(), 0.33);
        QCOMPARE(av->getDblEDD(), 9500.0);
    }
};

QTEST_GUILESS_MAIN(TestAeroStructureModel)
#include "tst_aerostructuremodel.moc"
