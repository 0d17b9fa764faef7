// The road structure page's model: a layer given a library material takes its admissible-value inputs through the
// library rules every module shares.
#include "avstdroad.h"
#include "closeenough.h"
#include "frostmat.h"
#include "layer.h"
#include "librarymaterialcheck.h"
#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "roadadmissibleform.h"
#include "roadstructuremodel.h"
#include "safefilewriter.h"
#include "stdroadproject.h"
#include "structure.h"
#include "trafficsettings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

// A road project on the built-in library, its structure page showing a new structure.
struct NewStructure
{
    NewStructure()
    {
        project.setMaterialDB(&db);
        project.addNewStructure();
        model.setMaterialDB(&db);
        model.setProject(&project);
        model.newStructure();
    }
    MaterialDB db;
    StdRoadProject project;
    RoadStructureModel model;
};

class TestRoadStructureModel : public QObject
{
    Q_OBJECT

private slots:
    void materialGivesTheLibraryValues_data();
    void materialGivesTheLibraryValues();
    void valuesTheFilesCannotHoldRefused_data();
    void valuesTheFilesCannotHoldRefused();
    void userLibraryLoadKeepsTheLayersItHolds_data();
    void userLibraryLoadKeepsTheLayersItHolds();
    void reloadedLibraryGivesOneSetOfValues_data();
    void reloadedLibraryGivesOneSetOfValues();
    void asphaltModulusIsItsMaterials();
    void materialOfAnotherClass_data();
    void materialOfAnotherClass();
};

void TestRoadStructureModel::materialGivesTheLibraryValues_data()
{
    librarymaterialcheck::addCaseRows();
}

void TestRoadStructureModel::materialGivesTheLibraryValues()
{
    QFETCH(int, which);
    const librarymaterialcheck::Case c = librarymaterialcheck::cases().at(which);
    NewStructure fixture;
    RoadStructureModel &model = fixture.model;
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
    QVERIFY(librarymaterialcheck::holds(layer, fixture.db.getMat(c.type, LibraryIndex::Nfp2019, 1, c.index), c));
}

// Every number the structure page takes, at, inside and beyond its bounds and between its steps. The files write
// the thickness to the millimetre, the modulus in whole MPa and the ratio to the thousandth (0 standing for a
// thickness or a modulus not given); the page reads temperatures and frequencies at whole degrees and hertz. A
// value between the steps or beyond the bounds would be shown, used or saved as another one: it is refused, the layer
// keeps its value and the message says what is taken.
void TestRoadStructureModel::valuesTheFilesCannotHoldRefused_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("taken"); // the value stored; NaN when refused
    QTest::addColumn<QString>("said"); // what the refusal names as taken
    const double no = std::numeric_limits<double>::quiet_NaN();
    const QString thickness = QStringLiteral("de 0,001 à 999,999 m, au millième près, ou 0 (valeur non donnée)");
    const QString modulus = QStringLiteral("de 1 à 999\u00a0999 MPa, en nombre entier, ou 0 (valeur non donnée)");
    const QString ratio = QStringLiteral("de 0 à 0,5, au millième près");
    const QString temperature = QStringLiteral("de -15 à 60 °C, en nombre entier");
    const QString frequency = QStringLiteral("de 2 à 30 Hz, en nombre entier");
    const struct
    {
        const char *quantity;
        const char *typed;
        double taken;
    } rows[] = {
        {"thickness", "9998,5", no},
        {"thickness", "1000", no},
        {"thickness", "999.9995", no},
        {"thickness", "999,999", 999.999},
        {"thickness", "0.0004", no},
        {"thickness", "0,0009", no},
        {"thickness", "0", 0.0},
        {"thickness", "0.001", 0.001},
        {"thickness", "0.0625", no},
        {"thickness", "1,5", 1.5},
        {"thickness", "-0.1", no},
        {"thickness", "abc", no},
        {"thickness", "", no},
        {"thickness", "inf", no},
        {"modulus", "1e9", no},
        {"modulus", "1000000", no},
        {"modulus", "999999", 999999},
        {"modulus", "999998.6", no},
        {"modulus", "999998", 999998},
        {"modulus", "0,23", no},
        {"modulus", "0.5", no},
        {"modulus", "0.999", no},
        {"modulus", "0", 0.0},
        {"modulus", "1", 1},
        {"modulus", "1,5", no},
        {"modulus", "5400.4", no},
        {"modulus", "5400,0", 5400},
        {"modulus", "nan", no},
        {"modulus", "-3", no},
        {"nu", "0.3125", no},
        {"nu", "0,313", 0.313},
        {"nu", "0.5", 0.5},
        {"nu", "0.501", no},
        {"nu", "0", 0.0},
        {"nu", "-0.1", no},
        {"nu", "x", no},
        {"temperature", "20", 20},
        {"temperature", "20.5", no},
        {"temperature", "60", 60},
        {"temperature", "61", no},
        {"temperature", "-15", -15},
        {"temperature", "-16", no},
        {"frequency", "2", 2},
        {"frequency", "1", no},
        {"frequency", "30", 30},
        {"frequency", "12,5", no},
    };
    for (const auto &r : rows) {
        const QString q = QString::fromLatin1(r.quantity);
        const QString range = q == QLatin1String("thickness")     ? thickness
                              : q == QLatin1String("modulus")     ? modulus
                              : q == QLatin1String("nu")          ? ratio
                              : q == QLatin1String("temperature") ? temperature
                                                                  : frequency;
        QTest::newRow(qPrintable(q + QLatin1Char(' ') + QString::fromUtf8(r.typed)))
            << q << QString::fromUtf8(r.typed) << r.taken << (std::isnan(r.taken) ? range : QString());
    }
}

void TestRoadStructureModel::valuesTheFilesCannotHoldRefused()
{
    QFETCH(QString, quantity);
    QFETCH(QString, typed);
    QFETCH(double, taken);
    QFETCH(QString, said);
    NewStructure fixture;
    RoadStructureModel &model = fixture.model;
    // A free layer takes a thickness, a modulus and a ratio; the first, bituminous, its temperature and frequency.
    const bool thermal = quantity == QLatin1String("temperature") || quantity == QLatin1String("frequency");
    const int row = thermal ? 0 : 1;
    if (!thermal)
        model.setLibrary(1, 0);
    const Layer *layer = model.layerAt(row);
    const auto value = [&] {
        return quantity == QLatin1String("thickness")     ? layer->getEpaisseur()
               : quantity == QLatin1String("modulus")     ? layer->getModule()
               : quantity == QLatin1String("nu")          ? layer->getNu()
               : quantity == QLatin1String("temperature") ? layer->getTemperature()
                                                          : layer->getFrequence();
    };
    const double before = value();
    const QString refusal = quantity == QLatin1String("thickness")     ? model.setThickness(row, typed)
                            : quantity == QLatin1String("modulus")     ? model.setModulus(row, typed)
                            : quantity == QLatin1String("nu")          ? model.setNu(row, typed)
                            : quantity == QLatin1String("temperature") ? model.setTemperature(row, typed)
                                                                       : model.setFrequency(row, typed);
    QCOMPARE(refusal.isEmpty(), !std::isnan(taken));
    QCOMPARE_NEAR(value(), std::isnan(taken) ? before : taken, 0.0, "stored as typed, or kept");
    if (std::isnan(taken)) {
        QVERIFY2(refusal.contains(said), qPrintable(refusal));
        // The text typed, named as the number it was read as (or quoted as it was typed when it holds none).
        QVERIFY2(refusal.contains(MessageNumber::typed(typed)), qPrintable(refusal));
    }
}

namespace {

// Lines of a user library file, by material.
const char *const UB_W =
    "!;ub-w;bitum;Labo W;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Enrobe;2350;1;2.0;2.1";
const char *const UT_W = "!;ut-w;trait;Labo W;23000;0.25;0.75;80;15;;;;1;0.03;1.4;1;;;;;;;Grave ciment;2250;3;1.8;1.9";
const char *const UG_W = "!;ug-w;gntSo;Labo W;400;0.35;9;9;9;-0.222;16000;12000;9;0.02;9;9;;;;;;;Gnt;2200;4;1.8;2.0";
const char *const UB_Z =
    "!;ub-z;bitum;Labo W;;0.35;;110;5;;;;0.25;;1.1;;15000;12000;8000;4000;1400;950;Autre;2300;2;2.2;2.3";
const char *const UX_V =
    "!;ux-v;bitum;Labo V;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Labo V;2350;1;2.0;2.1";

bool writeLibrary(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray head =
        "Marque;Nom;Type;Biblioth\xc3\xa8que;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;SN;"
        "Sh;kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n";
    return file.write(head + lines.join(QLatin1Char('\n')).toUtf8() + "\n") > 0;
}

// What a layer holds that a library load must not change while its material is still there.
QVariantList heldBy(const Layer *l)
{
    const AVStdRoad *av = l->getAVStdRoad();
    return {l->getBibName(),     l->getMateriau(),    l->getMatType(),   l->getEpaisseur(), l->getModule(),
            l->getNu(),          l->getTemperature(), l->getFrequence(), l->getInterface(), l->getAssise(),
            l->getRo(),          l->getW(),           l->getLdang(),     l->getLdag(),      av->getCritere(),
            av->getDblEpsi6(),   av->getDblSigma6(),  av->getDblSh(),    av->getDblKc(),    av->getDblR(),
            av->getBoxChecked(), av->getDblMUnB()};
}

} // namespace

// A user library loaded again ("Charger" in the library window) over the one the layers use: every layer whose
// library and material the new file holds stays bound to that material where it now stands (its number in the
// lists, its frost category) with every value it had, typed or not; only a layer whose material or library is gone
// becomes a free layer with its values, and is named with what could no longer be found.
void TestRoadStructureModel::userLibraryLoadKeepsTheLayersItHolds_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("detached"); // rows
    QTest::addColumn<QStringList>("said");    // the notice, one line per detached row
    QTest::newRow("same file again") << QStringList{UB_W, UT_W, UG_W} << QList<int>{} << QStringList{};
    QTest::newRow("another file: another library first, the materials in another order")
        << QStringList{UX_V, UG_W, UB_Z, UT_W, UB_W} << QList<int>{} << QStringList{};
    QTest::newRow("one material gone")
        << QStringList{UG_W, UB_W} << QList<int>{1}
        << QStringList{QStringLiteral("Couche 2 : la bibliothèque « Labo W » chargée n'a plus de matériau « ut-w » de "
                                      "type trait ; elle garde ses valeurs, sans bibliothèque (« autre »).")};
    QTest::newRow("the library gone")
        << QStringList{UX_V} << QList<int>{0, 1, 2}
        << QStringList{QStringLiteral(
                           "Couche 1 : la bibliothèque « Labo W » de son matériau « ub-w » n'est plus chargée ; elle "
                           "garde ses valeurs, sans bibliothèque (« autre »)."),
                       QStringLiteral(
                           "Couche 2 : la bibliothèque « Labo W » de son matériau « ut-w » n'est plus chargée ; elle "
                           "garde ses valeurs, sans bibliothèque (« autre »)."),
                       QStringLiteral(
                           "Couche 3 : la bibliothèque « Labo W » de son matériau « ug-w » n'est plus chargée ; elle "
                           "garde ses valeurs, sans bibliothèque (« autre »).")};
}

void TestRoadStructureModel::userLibraryLoadKeepsTheLayersItHolds()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, detached);
    QFETCH(QStringList, said);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("labo-w.csv"));
    const QString next = dir.filePath(QStringLiteral("next.csv"));
    QVERIFY(writeLibrary(first, {UB_W, UT_W, UG_W}));
    QVERIFY(writeLibrary(next, lines));

    NewStructure fixture;
    RoadStructureModel &model = fixture.model;
    MaterialDB &db = fixture.db;
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(first)) > 0);
    model.reloadLibraries();
    const int labo = db.indexOfBib(QStringLiteral("Labo W"));
    QCOMPARE(labo, LibraryIndex::FirstAdded);
    // Rows 1 to 3 given a material of the user library as the page gives it, then values of their own typed.
    const QStringList names{QStringLiteral("ub-w"), QStringLiteral("ut-w"), QStringLiteral("ug-w")};
    for (int row = 0; row < 3; ++row) {
        model.setLibrary(row, labo + 1);
        const QVariantList mats = model.matBibs().at(labo + 1).toMap().value("mat").toList();
        for (int p = 0; p < mats.size(); ++p) {
            if (mats.at(p).toMap().value("name").toString() == names.at(row))
                model.setMaterial(row, p);
        }
        QCOMPARE(model.layerAt(row)->getMateriau(), names.at(row));
    }
    QCOMPARE(model.setTemperature(0, QStringLiteral("25")), QString());
    QCOMPARE(model.setFrequency(0, QStringLiteral("20")), QString());
    QCOMPARE(model.setNu(0, QStringLiteral("0.3")), QString());
    QCOMPARE(model.setModulus(1, QStringLiteral("21000")), QString());
    QCOMPARE(model.setModulus(2, QStringLiteral("450")), QString());
    model.cycleInterface(0);
    // The frost side's category of each: its own material's, with its thermal values.
    for (int row = 0; row < 3; ++row) {
        Layer *l = model.layerAt(row);
        const Material *m = model.materialOfRow(row);
        QVERIFY(m);
        const FrostMat *f = db.getFrostMat(labo, m->getIndCatMxGel());
        QVERIFY(f);
        l->setBibNumMatType(m->getIndCatMxGel());
        l->setRo(f->getRo());
        l->setW(f->getW());
        l->setLdang(f->getLdang());
        l->setLdag(f->getLdag());
    }
    QVector<QVariantList> before;
    for (int row = 0; row < model.rowCount(); ++row)
        before << heldBy(model.layerAt(row));
    const QVariantList platform = heldBy(model.layerAt(3));
    const QSignalSpy edited(&model, &RoadStructureModel::structureEdited);

    // What the library window does on "Charger": the file read, the lists rebuilt, then the layers looked at.
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(next)) > 0);
    model.reloadLibraries();
    model.userLayersToOther();

    QCOMPARE(model.userLayersNotice(), said.join(QLatin1Char('\n')));
    QCOMPARE(!edited.isEmpty(), !detached.isEmpty());
    QCOMPARE(heldBy(model.layerAt(3)), platform);
    for (int row = 0; row < 3; ++row) {
        const Layer *l = model.layerAt(row);
        const QString what = QStringLiteral("row %1").arg(row + 1);
        if (detached.contains(row)) {
            QCOMPARE(l->getBibNum(), 0);
            // Its material's name stays its name, as the notice says it keeps its values.
            QCOMPARE(l->getMateriau(), before.at(row).at(1).toString());
            QVERIFY2(l->getMatType().isEmpty(), qPrintable(what));
            QCOMPARE(model.materialOfRow(row), nullptr);
            // The values stay as they were.
            QVariantList kept = heldBy(l);
            QVariantList was = before.at(row);
            for (int k : {3, 4, 5, 6, 7, 8, 9})
                QVERIFY2(kept.at(k) == was.at(k), qPrintable(what + QStringLiteral(", value %1").arg(k)));
            continue;
        }
        QCOMPARE(heldBy(l), before.at(row));
        // Bound where the material now stands: the page's lists and the library agree on it.
        const int bib = db.indexOfBib(QStringLiteral("Labo W"));
        QCOMPARE(l->getBibNum(), bib + 1);
        const Material *m = model.materialOfRow(row);
        QVERIFY2(m, qPrintable(what));
        QCOMPARE(m->getNom(), names.at(row));
        QCOMPARE(db.getMat(db.getTypeByName(l->getMatType()), bib, 1, l->getMatNum()), m);
        QVERIFY2(model.data(model.index(row), RoadStructureModel::MatIndexRole).toInt() >= 0, qPrintable(what));
        QCOMPARE(db.getFrostMat(bib, l->getBibNumMatType())->getName(), names.at(row));
    }
}

namespace {

// An asphalt "BBW" of library "Labo B": E 7000 MPa at 15 °C and 10 Hz (halfway between 8500 at 10 °C and 5500 at
// 20 °C), ε6 105; in the file loaded later, 8000 MPa (9500 and 6500) and ε6 110. -1/b 5, SN 0.3, Kc 1.1 in both.
const char *const BBW_BEFORE =
    "!;BBW;bitum;Labo B;;0.35;;105;5;;;;0.3;;1.1;;14000;11000;8500;5500;2500;1500;BBW;2350;1;2.0;2.1";
const char *const BBW_AFTER =
    "!;BBW;bitum;Labo B;;0.35;;110;5;;;;0.3;;1.1;;15500;13000;9500;6500;3000;1500;BBW;2350;1;2.0;2.1";

// The quantile u of the standard normal law with P(X < u) = r, by bisection on the closed form of its distribution.
double normalQuantile(double r)
{
    double low = -10.0;
    double high = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        (0.5 * std::erfc(-mid / std::sqrt(2.0)) < r ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

// The method's quantile of the normal law is a bisection on a coarse trapezoidal integral, some 5e-4 off the exact
// one at 15 %: through Kr, about 1e-4 of an admissible strain.
constexpr double QUANTILE_SPREAD = 2e-4;
const char *const QUANTILE_WHY = "the method's quantile against the exact one";

// The admissible tensile strain of the method, εt = ε6 · sqrt(E(10 °C) / E(θ)) · (NE / 10^6)^b · Kr · Kc · Ks, with
// Kr = 10^(-u·b·δ), δ² = SN² + (2·Sh / b)², for the settings of the case: risk 15 %, NE 7.6·10^6, Ks 1/1.1, a base
// course of 0.09 m (Sh 0.01 m), and BBW's b = -1/5, SN 0.3, Kc 1.1.
double admissibleStrain(double epsi6, double e10, double etheta)
{
    const double b = -1.0 / 5.0;
    const double delta = std::sqrt(0.3 * 0.3 + std::pow(2.0 * 0.01 / b, 2));
    const double kr = std::pow(10.0, -normalQuantile(0.15) * b * delta);
    return epsi6 * std::sqrt(e10 / etheta) * std::pow(7.6e6 / 1e6, b) * kr * 1.1 / 1.1;
}

// The admissible-values page: layer 1 checked, risk 15 %, CAM 0.8, NE 7.6·10^6, Ks 1/1.1, then "Calcul des valeurs
// admissibles".
double calculateOnPage(RoadAdmissibleForm &form)
{
    form.reset();
    form.setChecked(0, true);
    form.setRisk(150);
    form.setField(QStringLiteral("cam"), QStringLiteral("0.8"));
    form.setField(QStringLiteral("ne"), QStringLiteral("7600000"));
    form.setKsIndex(1);
    form.calculate();
    const double value = form.structureModel()->layerAt(0)->getAVStdRoad()->getEpsiT();
    // The page is left for the structure page.
    form.reset();
    return value;
}

// The column "module saisi" of the row of layer `number` (from 1) in a structure file's supplement.
QString typedModulusColumn(const QString &path, int number)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no file)");
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).endsWith(QStringLiteral("module saisi\tnu saisi\tassise")))
            continue;
        const QStringList fields = lines.value(i + number).split(QLatin1Char('\t'));
        return fields.size() >= 3 ? fields.at(fields.size() - 3) : QStringLiteral("(short row)");
    }
    return QStringLiteral("(no supplement)");
}

} // namespace

void TestRoadStructureModel::reloadedLibraryGivesOneSetOfValues_data()
{
    QTest::addColumn<int>("fileForm"); // 0: no structure file; 2 the current form, 1 the older
    QTest::newRow("after Charger") << 0;
    QTest::newRow("structure saved and loaded, current form") << 2;
    QTest::newRow("structure saved and loaded, older form") << 1;
}

// Layer 1 bound to BBW; "Bibliothèque matériaux" → "Charger" of the file in which BBW changed: the layer holds the
// file's values, one set, and its admissible strain is the file's, live, and after the structure is saved (no
// "module saisi" for an asphalt, whose modulus nobody types) and loaded again as the structure page does it. The
// issue's figures: all the values kept 66.32, the file's 68.71, the file's ε6 and E(10 °C) beside the kept E(15 °C)
// 73.450, which is no admissible value of anything.
void TestRoadStructureModel::reloadedLibraryGivesOneSetOfValues()
{
    QFETCH(int, fileForm);
    const double kept = admissibleStrain(105, 8500, 7000);
    const double library = admissibleStrain(110, 9500, 8000);
    const double mixed = admissibleStrain(110, 9500, 7000);
    // The closed form reproduces the figures of the case, at the digits given.
    QCOMPARE_NEAR(kept, 66.32, 0.005, "the case's figure, two decimals");
    QCOMPARE_NEAR(library, 68.71, 0.005, "the case's figure, two decimals");
    QCOMPARE_NEAR(mixed, 73.450, 0.0005, "the case's figure, three decimals");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString before = dir.filePath(QStringLiteral("labo-b.csv"));
    const QString after = dir.filePath(QStringLiteral("labo-b-2.csv"));
    QVERIFY(writeLibrary(before, {BBW_BEFORE}));
    QVERIFY(writeLibrary(after, {BBW_AFTER}));
    NewStructure fixture;
    RoadStructureModel &model = fixture.model;
    MaterialDB &db = fixture.db;
    // S_h of an asphalt comes from the base course (rows 2 and 3): 0.01 m for 0.09 m.
    model.setShAutomatic(true);
    QCOMPARE(model.setThickness(1, QStringLiteral("0.040")), QString());
    QCOMPARE(model.setThickness(2, QStringLiteral("0.050")), QString());
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(before)) > 0);
    model.reloadLibraries();
    const int labo = db.indexOfBib(QStringLiteral("Labo B"));
    QVERIFY(labo >= 0);
    model.setLibrary(0, labo + 1);
    QCOMPARE(model.layerAt(0)->getMateriau(), QStringLiteral("BBW"));
    QCOMPARE(model.layerAt(0)->getModule(), 7000.0);
    RoadAdmissibleForm form;
    form.setStructureModel(&model);
    QCOMPARE_NEAR_REL(calculateOnPage(form), kept, QUANTILE_SPREAD, QUANTILE_WHY);

    // The library window's "Charger", then its handler.
    const QSignalSpy edited(&model, &RoadStructureModel::structureEdited);
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(after)) > 0);
    model.reloadLibraries();
    model.userLayersToOther();
    model.calculateAutoSh();
    QCOMPARE(model.userLayersNotice(),
             QStringLiteral("Couche 1 (BBW) : valeurs de la bibliothèque : module 7\u00a0000 → 8\u00a0000 MPa, "
                            "ε6 105 → 110, E(10°C, 10Hz) 8\u00a0500 → 9\u00a0500, E(θeq, f) 7\u00a0000 → 8\u00a0000."));
    QVERIFY(!edited.isEmpty());
    const AVStdRoad *av = model.layerAt(0)->getAVStdRoad();
    // Calculated again at once, from what the layer now holds.
    QCOMPARE_NEAR_REL(av->getEpsiT(), library, QUANTILE_SPREAD, QUANTILE_WHY);

    if (fileForm != 0) {
        const QString file = dir.filePath(fileForm == 2 ? QStringLiteral("s.sru") : QStringLiteral("s.dat"));
        QVERIFY(
            fixture.project.saveStructureInFile(0, QStringLiteral("BBW"), QUrl::fromLocalFile(file), 0, 0, fileForm));
        QCOMPARE(typedModulusColumn(file, 1), QStringLiteral("0"));
        const QVariantMap report = fixture.project.loadStructureFileReport(QUrl::fromLocalFile(file));
        QVERIFY2(report.value(QStringLiteral("loaded")).toBool(), qPrintable(report.value("text").toString()));
        // The structure page after a structure file was read: the rows and S_h again, then the library values.
        model.reload();
        model.calculateAutoSh();
        model.fromLibToCppVaAll();
    }
    const Layer *l = model.layerAt(0);
    QCOMPARE(l->getBibNum(), labo + 1);
    QCOMPARE(l->getModule(), 8000.0);
    QCOMPARE(l->getAVStdRoad()->getDblEpsi6(), 110.0);
    QCOMPARE(l->getAVStdRoad()->getDblEDD(), 9500.0);
    QCOMPARE(l->getAVStdRoad()->getDblETF(), 8000.0);
    if (fileForm != 0) {
        // Arranged: a layer read from a structure file has no criterion on its record until the page stores one,
        // nor the S_h of its base course (a fault of its own); both given as the page gives them.
        model.layerAt(0)->getAVStdRoad()->setCritere(1);
        model.calculateAutoSh();
    }
    const double shown = calculateOnPage(form);
    QCOMPARE_NEAR_REL(shown, library, QUANTILE_SPREAD, QUANTILE_WHY);
    QVERIFY2(std::fabs(shown - mixed) > 1.0, "the mix of two sets of values");
}

// A library asphalt's modulus is its material's at its temperature and frequency, which nobody types: no structure
// file says it was typed. One that holds another (a project saved while its library file gave another, re-opened) is
// written in neither form, and the reason says which layer, both moduli and what gives the layer its material's.
void TestRoadStructureModel::asphaltModulusIsItsMaterials()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("labo-b.csv"));
    QVERIFY(writeLibrary(path, {BBW_BEFORE}));
    NewStructure fixture;
    RoadStructureModel &model = fixture.model;
    MaterialDB &db = fixture.db;
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(path)) > 0);
    model.reloadLibraries();
    model.setLibrary(0, db.indexOfBib(QStringLiteral("Labo B")) + 1);
    QCOMPARE(model.setTemperature(0, QStringLiteral("20")), QString());
    QCOMPARE(model.layerAt(0)->getModule(), 5500.0);
    for (int form : {2, 1}) {
        const QString file = dir.filePath(QStringLiteral("bbw-%1.sru").arg(form));
        QVERIFY(fixture.project.saveStructureInFile(0, QStringLiteral("BBW"), QUrl::fromLocalFile(file), 0, 0, form));
        QCOMPARE(typedModulusColumn(file, 1), QStringLiteral("0"));
    }
    // Arranged: the modulus the layer kept from another file of its library.
    model.layerAt(0)->setModule(6000);
    for (int form : {2, 1}) {
        const QString file = dir.filePath(QStringLiteral("stale-%1.sru").arg(form));
        QVERIFY(!fixture.project.saveStructureInFile(0, QStringLiteral("BBW"), QUrl::fromLocalFile(file), 0, 0, form));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(
            SafeFileWriter::lastFailureMessage(),
            QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : la couche 1 (BBW) a le module 6000 MPa où son "
                           "matériau donne 5500 MPa à 20 °C et 10 Hz : le module d'un enrobé de bibliothèque est "
                           "celui de son matériau, que « Charger » de sa bibliothèque ou le matériau choisi de "
                           "nouveau lui rend.")
                .arg(file));
    }
}

void TestRoadStructureModel::materialOfAnotherClass_data()
{
    QTest::addColumn<QString>("first");    // the material layer 2 has first, empty for eb-gb3
    QTest::addColumn<QString>("material"); // the material then chosen
    QTest::addColumn<bool>("settings");    // whether the layer's value has traffic settings
    QTest::addColumn<bool>("kept");
    // The settings said not kept: Ks as the admissible-values page's list names it (1/1.1), and of a platform's
    // value, which is given neither risk nor Ks, only CAM and NE, whatever it holds of the others.
    QTest::addColumn<QString>("lost");
    const QString all = QStringLiteral("CAM 0,8, risque 5 %, NE 2\u00a0000\u00a0000 et Ks 1/1,1");
    QTest::newRow("bituminous to bituminous") << ""
                                              << "eb-bbsg3" << true << true << QString();
    QTest::newRow("bituminous to cement-bound") << ""
                                                << "gc-t3" << true << false << all;
    QTest::newRow("bituminous to concrete") << ""
                                            << "bc5" << true << false << all;
    QTest::newRow("bituminous to unbound") << ""
                                           << "gnt cg1" << true << false << all;
    QTest::newRow("cement-bound to cement-bound") << "gc-t3"
                                                  << "gc-t4" << true << true << QString();
    QTest::newRow("bituminous to cement-bound, nothing set") << ""
                                                             << "gc-t3" << false << false << QString();
    QTest::newRow("platform to cement-bound")
        << "pf2"
        << "gc-t3" << true << false << QStringLiteral("CAM 0,8 et NE 2\u00a0000\u00a0000");
}

// A material chosen on the road page: of the layer's class it keeps the traffic settings of the layer's admissible
// value (ticked, CAM, risk, NE, Ks); of another class, whose CAM and risk are others, the value starts again from a
// new layer's settings, and the page is told which were not kept (nothing when none were set).
void TestRoadStructureModel::materialOfAnotherClass()
{
    QFETCH(QString, first);
    QFETCH(QString, material);
    QFETCH(bool, settings);
    QFETCH(bool, kept);
    QFETCH(QString, lost);
    NewStructure fixture;
    RoadStructureModel &model = fixture.model;
    const int bib = LibraryIndex::Nfp2019 + 1;
    const auto position = [&model, bib](const QString &name) {
        const QVariantList mats = model.matBibs().at(bib).toMap().value("mat").toList();
        for (int p = 0; p < mats.size(); ++p) {
            if (mats.at(p).toMap().value("name").toString() == name)
                return p;
        }
        return -1;
    };
    if (!first.isEmpty()) {
        QVERIFY(position(first) >= 0);
        model.setMaterial(1, position(first));
    }
    AVStdRoad *av = model.layerAt(1)->getAVStdRoad();
    QVERIFY(av);
    if (settings) {
        trafficsettings::set(av);
    } else {
        av->setToDefaultValues();
    }
    const QString was = model.layerAt(1)->getMateriau();
    QVERIFY2(position(material) >= 0, qPrintable(material));
    const QString said = model.setMaterial(1, position(material));
    QCOMPARE(model.layerAt(1)->getMateriau(), material);
    if (kept) {
        QCOMPARE(said, QString());
        QVERIFY(trafficsettings::kept(av));
        return;
    }
    QVERIFY(trafficsettings::cleared(av));
    if (!settings) {
        QCOMPARE(said, QString());
        return;
    }
    QCOMPARE(said,
             QStringLiteral("Couche 2 : %1 n'est pas de la classe de matériau de %2 : sa valeur admissible repart "
                            "des réglages d'une nouvelle couche (%3 non repris, case décochée), à saisir de nouveau "
                            "sur la page des valeurs admissibles.")
                 .arg(material, was, lost));
}

QTEST_GUILESS_MAIN(TestRoadStructureModel)
#include "tst_roadstructuremodel.moc"
