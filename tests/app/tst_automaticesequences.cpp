// The automatic e of Qm and the Qpf it gives on a coupled road and frost project, played through the entry points the
// road design window and its pages call, with no page shown: after every step of seeded random sequences they are
// those a fresh calculation of the structure gives (see StructureSequence::checkAutomaticE); fixed walks for an e
// that went stale, the layer of e removed, and a checked admissible value of the platform across a frost-page change.
#include "avstdroad.h"
#include "closeenough.h"
#include "coupleddesk.h"
#include "frostproject.h"
#include "frostsection.h"
#include "layer.h"
#include "materialdb.h"
#include "notepdf.h"
#include "qpf.h"
#include "roadadmissibleform.h"
#include "stdroadproject.h"
#include "structure.h"
#include "structuredb.h"
#include "structuresequence.h"
#include "structurestep.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A user library "Labo W" of a bituminous and a treated material with their frost data, which a sequence may load, in
// three files: each gives both materials other moduli, ν and thermal values, and the last lists them in the other
// order, so that a layer bound to one of them takes other values at each load, and the automatic e with them.
const char *const HEAD = "Bibliothèque de matériaux utilisateur;;;\n"
                         "Marque;Nom;Type;Bibliothèque;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;SN;Sh;kc;"
                         "kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n";
const char *const GB[3] = {
    "!;uw-gb;bitum;Labo W;9000;0.35;;90;5;;;;0.3;0.025;1.3;;23000;18000;12000;6000;2500;1500;Grave-bitume W;2350;1;1.9;"
    "1.9\n",
    "!;uw-gb;bitum;Labo W;12000;0.33;;95;5;;;;0.3;0.025;1.3;;28000;23000;16000;8500;3500;2000;Grave-bitume W;2380;1.5;"
    "2.0;2.1\n",
    "!;uw-gb;bitum;Labo W;6000;0.36;;85;5;;;;0.3;0.025;1.3;;17000;13000;8000;4000;1800;1100;Grave-bitume W;2300;0.5;"
    "1.8;1.8\n"};
const char *const GC[3] = {"!;uw-gc;trait;Labo W;23000;0.25;0.75;80;15;;;;1;0.03;1.4;1;;;;;;;Grave ciment W;2250;3;1.8;"
                           "1.9\n",
                           "!;uw-gc;trait;Labo W;28000;0.27;0.85;80;15;;;;1;0.03;1.4;1;;;;;;;Grave ciment W;2280;4;1.7;"
                           "1.8\n",
                           "!;uw-gc;trait;Labo W;17000;0.23;0.65;80;15;;;;1;0.03;1.4;1;;;;;;;Grave ciment W;2200;2;1.9;"
                           "2.0\n"};

QByteArray library(int file)
{
    return QByteArray(HEAD) + (file < 2 ? QByteArray(GB[file]) + GC[file] : QByteArray(GC[file]) + GB[file]);
}

// What the frost part of the project file holds of e and Qpf.
struct Saved
{
    double e = 0.0;
    double qpf = 0.0;
    int layer = -2;
    bool automatic = false;
};

Saved savedOf(const QString &path)
{
    FrostSectionData data;
    Saved s;
    if (FrostSection::parseFile(path, data) != FrostSection::Read)
        return s;
    s.e = data.qpfValues.value(5).toDouble();
    s.qpf = data.qpfValues.value(1).toDouble();
    s.layer = data.eLayer;
    s.automatic = data.eAutomatic;
    return s;
}

// A new coupled project of the default structure over a very frost-susceptible platform of slope 0.2 (Qg 4, so
// Qpf = 4 + e/0.1) on a heavy road, e computed automatically at the bottom of the second layer with εT.
std::unique_ptr<CoupledDesk> deskWithAutomaticE(const QString &folder)
{
    auto desk = std::make_unique<CoupledDesk>(folder);
    Qpf *q = desk->frostProject()->getQpf();
    q->setConfigPlatForm(Qpf::SGt);
    q->setPSGT(0.2);
    q->setIsHeavyRoadWay(true);
    desk->frostProject()->calculateAutomaticE(1, 1);
    return desk;
}

using A = StructureStep::Action;

// From the frost page a sequence starts on, the road page; "Charger" of the first file of "Labo W" (the fifth library
// of the road page's list), whose grave-bitume is then chosen for the layer of e and grave ciment for the layer under
// it: the layers a file of that library loaded again reaches, and with them e.
const QList<StructureStep> BOUND_TO_THE_LIBRARY{
    {A::PageSwitch},        {A::UserLibrary, -1, 0},
    {A::RoadLibrary, 1, 4}, {A::RoadMaterial, 1, -1, QStringLiteral("uw-gb")},
    {A::RoadLibrary, 2, 4}, {A::RoadMaterial, 2, -1, QStringLiteral("uw-gc")}};

// A figure as the French messages write it.
QString french(double v)
{
    return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

class tst_AutomaticESequences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSequences_data();
    void randomSequences();
    void staleE_data();
    void staleE();
    void layerOfERemoved();
    void platformAdmissibleValue_data();
    void platformAdmissibleValue();
    void layerChosenAfterTheChoiceWent();
    void choiceGoneWithAReplacedStructure_data();
    void choiceGoneWithAReplacedStructure();
    void changeLeavingEAsItWas_data();
    void changeLeavingEAsItWas();
    void noteSaysWhyNoE_data();
    void noteSaysWhyNoE();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_work;
    QList<QUrl> m_libraries;
};

void tst_AutomaticESequences::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
    for (int f = 0; f < 3; ++f) {
        QFile file(m_work.filePath(QStringLiteral("labo-w-%1.csv").arg(f + 1)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(library(f)) > 0);
        m_libraries << QUrl::fromLocalFile(file.fileName());
    }
    // e is drawn through the elastic kernel: without it every e would be none, and every check trivially met.
    CoupledDesk desk(m_work.path());
    desk.frostProject()->calculateAutomaticE(1, 1);
    if (desk.frostProject()->getEn() == 0)
        QSKIP("the elastic kernel library is not beside the suite");
}

void tst_AutomaticESequences::randomSequences_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QList<StructureStep>>("fixed"); // played first
    QTest::addColumn<int>("randomSteps");
    // The files of the library loaded in turn, each giving the layers bound to it other values, then the project
    // opened again and the first file loaded once more.
    QTest::newRow("library loaded again with other values")
        << 0u
        << BOUND_TO_THE_LIBRARY +
               QList<StructureStep>{
                   {A::UserLibrary, -1, 1}, {A::UserLibrary, -1, 2}, {A::ProjectReopen}, {A::UserLibrary, -1, 0}}
        << 0;
    for (quint32 seed : {11u, 4242u, 90210u}) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << QList<StructureStep>() << 40;
        QTest::newRow(qPrintable(QStringLiteral("seed %1, layers of the library").arg(seed)))
            << seed << BOUND_TO_THE_LIBRARY << 40;
    }
}

// The seed printed with a failure plays the same sequence again on any machine.
void tst_AutomaticESequences::randomSequences()
{
    QFETCH(quint32, seed);
    QFETCH(QList<StructureStep>, fixed);
    QFETCH(int, randomSteps);
    QTemporaryDir folder(m_work.filePath(QStringLiteral("seq-XXXXXX")));
    QVERIFY(folder.isValid());
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    QStringList problems;
    {
        StructureSequence sequence(folder.path(), m_libraries);
        sequence.setCheckAutomaticE(true);
        problems = sequence.play(seed, fixed, randomSteps);
    }
    qputenv("XDG_DATA_HOME", data);
    // Whole, where a failure's message would be cut short.
    if (!problems.isEmpty())
        qInfo().noquote() << problems.join(QLatin1Char('\n'));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The default structure (0.08 m of surface course over two base-course layers and the platform) with e at the
// bottom of the second layer with εT, over a very frost-susceptible platform of slope 0.2 (Qg 4, so Qpf = 4 + e/0.1).
// The surface course thickened to 0.09 m where the user works, with no visit to the Qpf page: e and Qpf are computed
// again and said; a verification has them; back to 0.08 m, the first e again, and a save and the project opened again
// hold it. A change of criterion says that only the choice changed.
void tst_AutomaticESequences::staleE_data()
{
    QTest::addColumn<QString>("edit"); // "road": the thickness typed on the road page; "frost": on the frost page
    QTest::newRow("road page") << QStringLiteral("road");
    QTest::newRow("frost page") << QStringLiteral("frost");
}

void tst_AutomaticESequences::staleE()
{
    QFETCH(QString, edit);
    QTemporaryDir folder(m_work.filePath(QStringLiteral("stale-XXXXXX")));
    QVERIFY(folder.isValid());
    auto desk = deskWithAutomaticE(folder.path());
    FrostProject *frost = desk->frostProject();
    Qpf *q = frost->getQpf();
    const double e0 = desk->freshE(1);
    QVERIFY2(e0 > 0.0 && e0 <= 1.0, qPrintable(QString::number(e0)));
    QCOMPARE_NEAR(q->getE(), e0, 1e-12, "e rounded to the millimetre on both sides");
    QCOMPARE_NEAR(q->getQpf(), 4.0 + e0 / 0.1, 1e-9, "Qpf = Qg + Qm");
    const auto thickness = [&](const QString &text) {
        if (edit == QLatin1String("road")) {
            desk->roadModel().setThickness(0, text);
        } else {
            desk->showFrost(true);
            desk->frostModel().setThickness(0, text.toDouble());
            desk->showFrost(false);
        }
    };
    thickness(QStringLiteral("0.16"));
    const double e1 = desk->freshE(1);
    QVERIFY2(e1 > 0.0 && e1 != e0, qPrintable(QStringLiteral("%1 then %2").arg(e0).arg(e1)));
    QCOMPARE_NEAR(q->getE(), e1, 1e-12, "e of the thicker surface course");
    QCOMPARE_NEAR(q->getQpf(), 4.0 + e1 / 0.1, 1e-9, "Qpf with that e");
    const QString note = frost->automaticENote();
    QVERIFY2(note.contains(QStringLiteral("la structure ayant changé")) &&
                 note.contains(french(e0) + QStringLiteral(" m devient ") + french(e1) + QStringLiteral(" m")),
             qPrintable(note));
    // "Vérification", on the frost side.
    desk->showFrost(true);
    QCOMPARE(frost->calculateFrost(), int(FrostProject::CalculationDone));
    QCOMPARE_NEAR(q->getQpf(), 4.0 + e1 / 0.1, 1e-9, "the Qpf verified");
    QVERIFY(frost->getResultsCurrent());
    desk->showFrost(false);
    thickness(QStringLiteral("0.08"));
    QCOMPARE_NEAR(q->getE(), e0, 1e-12, "e back with the thickness");
    QVERIFY2(!frost->getResultsCurrent(), "the verification of the other e stands no more");
    QCOMPARE(desk->save(), QString());
    const Saved saved = savedOf(desk->projectUrl().toLocalFile());
    QCOMPARE_NEAR(saved.e, e0, 1e-12, "e saved");
    QCOMPARE_NEAR(saved.qpf, 4.0 + e0 / 0.1, 1e-5, "Qpf saved, six digits");
    QCOMPARE(saved.layer, 1);
    QVERIFY(saved.automatic);
    const QUrl file = desk->projectUrl();
    desk.reset();
    desk = std::make_unique<CoupledDesk>(folder.path(), file);
    QCOMPARE(desk->opened(), 0);
    frost = desk->frostProject();
    q = frost->getQpf();
    QCOMPARE_NEAR(q->getE(), e0, 1e-12, "e opened");
    QCOMPARE_NEAR(q->getQpf(), 4.0 + e0 / 0.1, 1e-9, "Qpf opened");
    QVERIFY2(!desk->session().isStdRoadChanged(), "the project opens as saved");
    // The criterion chosen on the Qpf page: e follows it, and the note names the choice, not the structure.
    frost->chooseECriterion(0);
    const double sigma = desk->freshE(0);
    QCOMPARE_NEAR(q->getE(), sigma, 1e-12, "e with σT");
    if (sigma != e0)
        QVERIFY2(!frost->automaticENote().contains(QStringLiteral("la structure ayant changé")) &&
                     frost->automaticENote().contains(QStringLiteral("couche 2 avec σT")),
                 qPrintable(frost->automaticENote()));
}

// The layer e is computed at removed on the frost page: no e stands, so no Qpf and no verdict, and the project says
// why; a save writes that, no layer and no e, and the project opened again has neither.
void tst_AutomaticESequences::layerOfERemoved()
{
    QTemporaryDir folder(m_work.filePath(QStringLiteral("removed-XXXXXX")));
    QVERIFY(folder.isValid());
    auto desk = deskWithAutomaticE(folder.path());
    FrostProject *frost = desk->frostProject();
    Qpf *q = frost->getQpf();
    QVERIFY(q->getE() > 0.0);
    desk->showFrost(true);
    desk->coupling().removeFrostLayer(1);
    QCOMPARE(desk->structure()->getIndexLayerE(), -1);
    QCOMPARE(q->getE(), -1.0);
    QCOMPARE(q->getQpf(), -1.0);
    QVERIFY(!frost->getELayerNote().isEmpty());
    QVERIFY2(frost->automaticENote().contains(QStringLiteral("e n'est plus calculée")),
             qPrintable(frost->automaticENote()));
    frost->calculateFrost();
    QVERIFY(frost->getVerdict(100.0)
                .value(QStringLiteral("verdict"))
                .toString()
                .contains(QStringLiteral("Qpf n'est pas calculable")));
    QCOMPARE(desk->save(), QString());
    const Saved saved = savedOf(desk->projectUrl().toLocalFile());
    QCOMPARE(saved.layer, -1);
    QCOMPARE(saved.e, -1.0);
    QCOMPARE(saved.qpf, -1.0);
    const QUrl file = desk->projectUrl();
    desk.reset();
    desk = std::make_unique<CoupledDesk>(folder.path(), file);
    QCOMPARE(desk->opened(), 0);
    QCOMPARE(desk->structure()->getIndexLayerE(), -1);
    QCOMPARE(desk->frostProject()->getQpf()->getE(), -1.0);
    QCOMPARE(desk->frostProject()->getQpf()->getQpf(), -1.0);
    // A layer chosen again on the Qpf page gives e back.
    desk->frostProject()->chooseELayer(1);
    QVERIFY(desk->frostProject()->getQpf()->getE() > 0.0);
}

// The platform's admissible value ticked and calculated, then its row changed on the frost page: the value it holds is
// the one "Calcul" gives it afresh.
void tst_AutomaticESequences::platformAdmissibleValue_data()
{
    QTest::addColumn<QString>("change");  // "category", "library" (another library), "free" (library "autre")
    QTest::addColumn<bool>("frostFirst"); // the frost side shown before the calculation
    for (bool frostFirst : {false, true}) {
        const QString where = frostFirst ? QStringLiteral(", calculated on the frost side") : QString();
        QTest::newRow(qPrintable(QStringLiteral("frost category") + where)) << QStringLiteral("category") << frostFirst;
        QTest::newRow(qPrintable(QStringLiteral("frost library") + where)) << QStringLiteral("library") << frostFirst;
        QTest::newRow(qPrintable(QStringLiteral("frost library autre") + where))
            << QStringLiteral("free") << frostFirst;
    }
}

void tst_AutomaticESequences::platformAdmissibleValue()
{
    QFETCH(QString, change);
    QFETCH(bool, frostFirst);
    QTemporaryDir folder(m_work.filePath(QStringLiteral("platform-XXXXXX")));
    QVERIFY(folder.isValid());
    // Each frost category of each library whose road material is a platform's, chosen on the frost page of a new
    // project after a calculation: the value its row holds is the one a fresh calculation gives.
    int checked = 0;
    int unticked = 0;
    for (int library = 1;; ++library) {
        CoupledDesk desk(folder.path());
        if (library > desk.db()->get_nbBib())
            break;
        const int categories = change != QLatin1String("category") ? 1 : desk.db()->getNbFrostMat(library - 1);
        for (int category = 0; category < categories; ++category) {
            CoupledDesk desk(folder.path());
            RoadAdmissibleForm form;
            form.setStructureModel(&desk.roadModel());
            const int platform = desk.structure()->getLayerNb() - 1;
            // The admissible value the road pages show for the platform's row, empty for none.
            const auto shown = [&] {
                RoadStructureModel &m = desk.roadModel();
                return m.data(m.index(platform), RoadStructureModel::ValAdmRole).toString();
            };
            // The admissible-values page shown, the platform's box ticked, its traffic typed, then "Calcul".
            const auto calculate = [&] {
                desk.roadModel().reload();
                desk.roadModel().calculateAutoSh();
                form.reset();
                form.setChecked(platform, true);
                form.setField(QStringLiteral("cam"), QStringLiteral("0.8"));
                form.setField(QStringLiteral("ne"), QStringLiteral("2000000"));
                form.setRisk(50);
                form.calculate();
                return shown();
            };
            desk.showFrost(frostFirst);
            const QString before = calculate();
            QVERIFY2(!before.isEmpty(), "a value before the change");
            desk.showFrost(true);
            if (change == QLatin1String("free")) {
                desk.frostModel().setLibrary(platform, 0);
            } else if (change == QLatin1String("library")) {
                // The library left for "autre" and chosen again: its first category.
                desk.frostModel().setLibrary(platform, 0);
                desk.frostModel().setLibrary(platform, library);
            } else {
                desk.frostModel().setLibrary(platform, library);
                desk.frostModel().setCategory(platform, category);
            }
            desk.showFrost(false);
            const Layer *l = desk.structure()->getLayer(platform);
            desk.roadModel().reload();
            const QString held = shown();
            // A material of another class takes a new layer's settings, its box unticked (and says so): an unticked
            // row holds no value, and the user ticks it again for one.
            if (!l->getAVStdRoad() || !l->getAVStdRoad()->getBoxChecked()) {
                QVERIFY2(held.isEmpty(),
                         qPrintable(QStringLiteral("%1 unticked holds %2").arg(l->getMateriau(), held)));
                ++unticked;
                continue;
            }
            const QString fresh = calculate();
            QVERIFY2(held == fresh,
                     qPrintable(QStringLiteral("library %1 category %2 (%3): %4 held after the change, %5 calculated "
                                               "afresh (%6 before)")
                                    .arg(library)
                                    .arg(category)
                                    .arg(l->getMateriau())
                                    .arg(held.isEmpty() ? QStringLiteral("none") : held)
                                    .arg(fresh.isEmpty() ? QStringLiteral("none") : fresh)
                                    .arg(before)));
            ++checked;
        }
    }
    QVERIFY(checked + unticked > 0);
    // Among the categories, those of the platform's own class keep their box: the value they hold is checked on some.
    if (change == QLatin1String("category"))
        QVERIFY2(checked > 0, qPrintable(QStringLiteral("no category kept its box (%1 unticked)").arg(unticked)));
}

// The layer of e removed, then a layer chosen on the Qpf page: e computed again is said as the choice made there, not
// as a change of the structure.
void tst_AutomaticESequences::layerChosenAfterTheChoiceWent()
{
    QTemporaryDir folder(m_work.filePath(QStringLiteral("chosen-XXXXXX")));
    QVERIFY(folder.isValid());
    auto desk = deskWithAutomaticE(folder.path());
    FrostProject *frost = desk->frostProject();
    desk->showFrost(true);
    desk->coupling().removeFrostLayer(1);
    desk->showFrost(false);
    QCOMPARE(frost->getQpf()->getE(), -1.0);
    frost->chooseELayer(1);
    const double e = desk->freshE(1);
    QVERIFY2(e > 0.0, qPrintable(QString::number(e)));
    QCOMPARE_NEAR(frost->getQpf()->getE(), e, 1e-12, "e at the layer chosen");
    QCOMPARE(frost->automaticENote(),
             QStringLiteral("e calculée à la base de la couche 2 avec εT, choisis sur la page Qpf : non calculée "
                            "devient %1 m.")
                 .arg(french(e)));
}

// A road structure made new, read from a structure file or taken from the catalogue carries no layer for e: the Qpf
// page says the choice went with the structure replaced, not that its layer left the structure, which still has a
// layer at that place.
void tst_AutomaticESequences::choiceGoneWithAReplacedStructure_data()
{
    QTest::addColumn<QString>("replacement"); // "new", "file" or "catalogue"
    QTest::newRow("Nouvelle") << QStringLiteral("new");
    QTest::newRow("Charger") << QStringLiteral("file");
    QTest::newRow("catalogue") << QStringLiteral("catalogue");
}

void tst_AutomaticESequences::choiceGoneWithAReplacedStructure()
{
    QFETCH(QString, replacement);
    QTemporaryDir folder(m_work.filePath(QStringLiteral("replaced-XXXXXX")));
    QVERIFY(folder.isValid());
    auto desk = deskWithAutomaticE(folder.path());
    FrostProject *frost = desk->frostProject();
    QVERIFY(frost->getQpf()->getE() > 0.0);
    QCOMPARE(frost->getELayerNote(), QString());
    if (replacement == QLatin1String("new")) {
        desk->coupling().newRoadStructure();
    } else if (replacement == QLatin1String("file")) {
        const QUrl file = QUrl::fromLocalFile(folder.filePath(QStringLiteral("structure.sru")));
        QVERIFY(desk->coupling().saveRoadStructureFile(file, 2));
        QVERIFY(desk->coupling().loadRoadStructureFile(file).value(QStringLiteral("loaded")).toBool());
    } else {
        Structure *source = desk->session().getStructureDB()->getStruct(1, 27, 7, 2);
        QVERIFY(source && source->getLayerNb() > 2);
        QVERIFY(desk->coupling().takeCatalogueStructure(source));
    }
    QCOMPARE(desk->structure()->getIndexLayerE(), -1);
    QVERIFY2(desk->structure()->getLayerNb() > 1, "a layer stands where e was computed");
    QCOMPARE(frost->getQpf()->getE(), -1.0);
    QCOMPARE(
        frost->getELayerNote(),
        QStringLiteral("Aucune couche n'est choisie pour le calcul de e : le choix fait sur la page Qpf a été "
                       "abandonné avec la structure remplacée, une structure routière n'en portant pas. e, Qm et "
                       "Qpf ne sont pas calculés. Choisissez une couche sur la page Qpf, qui propose la dernière."));
    // A layer chosen again: nothing more to say of a choice gone; that layer removed, it is said gone.
    frost->chooseELayer(1);
    QVERIFY(frost->getQpf()->getE() > 0.0);
    QCOMPARE(frost->getELayerNote(), QString());
    desk->showFrost(true);
    desk->coupling().removeFrostLayer(1);
    QVERIFY2(frost->getELayerNote().startsWith(QStringLiteral("La couche choisie pour le calcul de e n'est plus dans "
                                                              "la structure")),
             qPrintable(frost->getELayerNote()));
}

// After a change that gave e another value, a change that leaves e as it was: the note the structure pages show is
// not the first change's. A change of what e is computed from says e was computed again and did not change; a change
// of what it is not computed from (a density typed on the frost page) leaves nothing to say of e.
void tst_AutomaticESequences::changeLeavingEAsItWas_data()
{
    QTest::addColumn<QString>("change"); // "modulus": the top layer's modulus typed; "density": on the frost page
    QTest::addColumn<QString>("said");   // the note after it, %1 standing for e
    QTest::newRow("a modulus") << QStringLiteral("modulus")
                               << QStringLiteral("e calculée de nouveau, la structure ayant changé : %1 m, inchangée.");
    QTest::newRow("a density") << QStringLiteral("density") << QString();
}

void tst_AutomaticESequences::changeLeavingEAsItWas()
{
    QFETCH(QString, change);
    QFETCH(QString, said);
    QTemporaryDir folder(m_work.filePath(QStringLiteral("unchanged-XXXXXX")));
    QVERIFY(folder.isValid());
    auto desk = deskWithAutomaticE(folder.path());
    FrostProject *frost = desk->frostProject();
    QCOMPARE(desk->roadModel().setThickness(0, QStringLiteral("0.16")), QString());
    const double e = frost->getQpf()->getE();
    QVERIFY2(frost->automaticENote().contains(QStringLiteral(" devient ") + french(e)),
             qPrintable(frost->automaticENote()));
    if (change == QLatin1String("modulus")) {
        QCOMPARE(desk->roadModel().setModulus(0, QStringLiteral("7001")), QString());
    } else {
        desk->showFrost(true);
        desk->frostModel().setValue(1, QStringLiteral("ro"), 2300.0);
        QCOMPARE(desk->structure()->getLayer(1)->getRo(), 2300.0);
        desk->showFrost(false);
    }
    QCOMPARE_NEAR(frost->getQpf()->getE(), e, 1e-12, "e as it was");
    QCOMPARE_NEAR(desk->freshE(1), e, 1e-12, "the e a fresh calculation gives");
    QCOMPARE(frost->automaticENote(), said.isEmpty() ? said : said.arg(french(e)));
}

// The frost note of a thick pavement whose e is computed automatically, when the Qpf page gives no e: the layer of e
// removed, or a layer whose bottom is not in tension chosen. The note says which layer is chosen ("aucune" for none)
// and, under its Qm table, why e is not valid, in the words of the Qpf page.
void tst_AutomaticESequences::noteSaysWhyNoE_data()
{
    QTest::addColumn<QString>("cause"); // "removed": the layer of e removed; "compressed": σT at the surface course
    QTest::addColumn<QString>("layer"); // the "Couche sélectionnée" cell
    QTest::newRow("layer removed") << QStringLiteral("removed") << QStringLiteral("aucune");
    QTest::newRow("no tension") << QStringLiteral("compressed") << QStringLiteral("Couche 1 eb-bbsg3");
}

void tst_AutomaticESequences::noteSaysWhyNoE()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(QString, cause);
    QFETCH(QString, layer);
    QTemporaryDir folder(m_work.filePath(QStringLiteral("note-XXXXXX")));
    QVERIFY(folder.isValid());
    auto desk = deskWithAutomaticE(folder.path());
    FrostProject *frost = desk->frostProject();
    if (cause == QLatin1String("removed")) {
        desk->showFrost(true);
        desk->coupling().removeFrostLayer(1);
    } else {
        frost->calculateAutomaticE(0, 0);
        desk->showFrost(true);
    }
    QCOMPARE(frost->getQpf()->getE(), -1.0);
    // What the Qpf page says under its lists.
    const QString reason = frost->getELayerNote().isEmpty() ? frost->getEMessage() : frost->getELayerNote();
    QVERIFY(!reason.isEmpty());
    ViewerStub viewer;
    const QString pdf = frost->generateFrostCalculationNote(QStringLiteral("fin"), true, true, true, true, false, false,
                                                            false, false, QString(), QString(), QString(), QString());
    QVERIFY(!pdf.isEmpty());
    const QString text = notepdf::text(pdf).simplified();
    QVERIFY2(text.contains(QStringLiteral("Valeur de e non valide")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Couche sélectionnée ") + layer), qPrintable(text));
    // Its first words, which the note's line does not break.
    const QString start = reason.section(QLatin1Char(' '), 0, 5);
    QVERIFY2(text.contains(start), qPrintable(QStringLiteral("\"%1\" not in: %2").arg(start, text)));
    QVERIFY2(text.contains(reason.section(QLatin1Char(' '), -4).simplified()), qPrintable(text));
}

// The notes are painted: a GUI application.
QTEST_MAIN(tst_AutomaticESequences)
#include "tst_automaticesequences.moc"
