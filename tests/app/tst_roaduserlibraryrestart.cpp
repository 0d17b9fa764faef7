// A road project, its frost side coupled, bound to a user library and saved; the library file then edited, stripped of
// a material or gone, and the program started again (a fresh session, which reads the library its configuration
// names), the project opened from the start page or by the window: every layer bound to the library holds what the same
// layer of a fresh project built with the library as it now is holds, the values typed on it apart; the open says each
// change, old → new, and names a value kept only when it was typed; the project is modified when anything changed, and
// once saved opens as it was saved, its moduli agreeing in the file. Fixed rows for the cases users met, then random
// projects, one sequence per seed on any machine.
#include "avstdroad.h"
#include "closeenough.h"
#include "coupleddesk.h"
#include "frostproject.h"
#include "layer.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "qpf.h"
#include "roadadmissibleform.h"
#include "stdroadproject.h"
#include "stringitems.h"
#include "structure.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QString LIBRARY = QStringLiteral("Labo U");

// The user library file "Labo U": an asphalt "ubu", a cement-bound gravel "ugw" and an unbound gravel "unw", each with
// its frost data; a material left out is gone from the file.
struct LaboU
{
    bool asphalt = true;
    double epsi6 = 100;
    double slope = 5; // -1/b
    double sn = 0.25;
    double kc = 1.1;
    double nu = 0.35;
    int e[6] = {20000, 16000, 12000, 8000, 4000, 2000}; // MPa at -10, 0, 10, 20, 30 and 40 °C, 10 Hz
    bool treated = true;
    int gE = 23000;
    double gNu = 0.25;
    double sigma6 = 0.7;
    double gSlope = 15;
    double gSn = 1;
    double gSh = 0.03;
    double gKc = 1.3;
    double gKd = 1;
    bool unbound = true;
    int nE = 400;
    double nNu = 0.35;
    int aLow = 16000;
    int aHigh = 12000;
    double b = -0.222;
    double ro[3] = {2350, 2250, 2200};
    double ldag[3] = {2.1, 1.9, 2.0};

    QByteArray text() const
    {
        QByteArray t =
            "Marque;Nom;Type;Biblioth\xc3\xa8que;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;SN;Sh;kc;"
            "kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n";
        const auto n = [](double v) { return QString::number(v, 'g', 10); };
        if (asphalt)
            t += QString("!;ubu;bitum;Labo U;;%1;;%2;%3;;;;%4;0.01;%5;;%6;%7;%8;%9;%10;%11;Enrobé U;%12;1;2.0;%13\n")
                     .arg(n(nu), n(epsi6), n(slope), n(sn), n(kc))
                     .arg(e[0])
                     .arg(e[1])
                     .arg(e[2])
                     .arg(e[3])
                     .arg(e[4])
                     .arg(e[5])
                     .arg(n(ro[0]), n(ldag[0]))
                     .toUtf8();
        if (treated)
            t += QString("!;ugw;trait;Labo U;%1;%2;%3;;%4;;;;%5;%6;%7;%8;;;;;;;Grave U;%9;3;1.8;%10\n")
                     .arg(gE)
                     .arg(n(gNu), n(sigma6), n(gSlope), n(gSn), n(gSh), n(gKc), n(gKd), n(ro[1]), n(ldag[1]))
                     .toUtf8();
        if (unbound)
            t += QString("!;unw;gntSo;Labo U;%1;%2;;;;%3;%4;%5;;;;;;;;;;;Gnt U;%6;4;1.8;%7\n")
                     .arg(nE)
                     .arg(n(nNu), n(b))
                     .arg(aLow)
                     .arg(aHigh)
                     .arg(n(ro[2]), n(ldag[2]))
                     .toUtf8();
        return t;
    }

    QString described() const
    {
        return QString("ubu %1 (ε6 %2, -1/b %3, E10 %4, ν %5, ρ %6) ugw %7 (σ6 %8, E %9, -1/b %10, ρ %11) unw %12 "
                       "(E %13, A %14/%15)")
            .arg(asphalt)
            .arg(epsi6)
            .arg(slope)
            .arg(e[2])
            .arg(nu)
            .arg(ro[0])
            .arg(treated)
            .arg(sigma6)
            .arg(gE)
            .arg(gSlope)
            .arg(ro[1])
            .arg(unbound)
            .arg(nE)
            .arg(aLow)
            .arg(aHigh);
    }
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A value as the notices write it.
QString said(double v)
{
    return MessageNumber::significant(v, 6);
}

// One thing the user did on a row: a material picked, a value typed on the structure, admissible-value or frost page,
// the row's box ticked with its traffic.
struct Step
{
    enum Kind { Material, Modulus, Nu, Temperature, Input, Kc, Thermal, Checked };
    Kind kind = Material;
    int row = 0;
    QString key; // the material, the form's field or the thermal value
    double value = 0.0;
};

// The road design window's pages driven as a user does.
void play(CoupledDesk &desk, RoadAdmissibleForm &form, const Step &s)
{
    RoadStructureModel &model = desk.roadModel();
    switch (s.kind) {
    case Step::Material: {
        const int labo = desk.db()->indexOfBib(LIBRARY);
        model.setLibrary(s.row, labo + 1);
        const QVariantList mats = model.matBibs().value(labo + 1).toMap().value(QStringLiteral("mat")).toList();
        for (int p = 0; p < mats.size(); ++p) {
            if (mats.at(p).toMap().value(QStringLiteral("name")).toString() == s.key)
                model.setMaterial(s.row, p);
        }
        break;
    }
    case Step::Modulus:
        model.setModulus(s.row, QString::number(s.value));
        break;
    case Step::Nu:
        model.setNu(s.row, QString::number(s.value));
        break;
    case Step::Temperature:
        model.setTemperature(s.row, QString::number(s.value));
        break;
    case Step::Input:
    case Step::Kc:
    case Step::Checked:
        form.reset();
        form.setChecked(s.row, true);
        if (s.kind == Step::Checked) {
            form.setField(QStringLiteral("cam"), QStringLiteral("1.3"));
            form.setField(QStringLiteral("ne"), QStringLiteral("1000000"));
            form.setRisk(50);
            form.setKsIndex(3);
            form.calculate();
        } else if (s.kind == Step::Kc) {
            form.setKc(int(std::lround(s.value * 10)));
        } else {
            form.setField(s.key, QString::number(s.value));
        }
        form.reset();
        break;
    case Step::Thermal:
        desk.showFrost(true);
        desk.frostModel().setValue(s.row, s.key, s.value);
        desk.showFrost(false);
        break;
    }
}

QString describe(const Step &s)
{
    const char *kinds[] = {"matériau", "module", "ν", "température", "saisie", "Kc", "thermique", "cochée"};
    return QString("couche %1 : %2 %3 %4").arg(s.row + 1).arg(kinds[s.kind]).arg(s.key).arg(s.value);
}

// The values of a layer a project keeps, by the names the notices give them.
QMap<QString, double> valuesOf(const Layer *l)
{
    const AVStdRoad *av = l->getAVStdRoad();
    return {{"module", l->getModule()},     {"ν", l->getNu()},          {"ε6", av->getDblEpsi6()},
            {"σ6", av->getDblSigma6()},     {"-1/b", av->getDblMUnB()}, {"E(10°C, 10Hz)", av->getDblEDD()},
            {"E(θeq, f)", av->getDblETF()}, {"Sh", av->getDblSh()},     {"SN", av->getDblSn()},
            {"Kc", av->getDblKc()},         {"Kd", av->getDblKd()},     {"A", av->getDblA()},
            {"pente b", av->getDblb()},     {"ρ", l->getRo()},          {"λg", l->getLdag()},
            {"εt", av->getEpsiT()},         {"σt", av->getSigmaT()},    {"εz", av->getEpsiZ()}};
}

// The values of two states that differ, for the failure log.
QString differences(const QMap<QString, double> &now, const QMap<QString, double> &was)
{
    QStringList out;
    for (auto it = was.cbegin(); it != was.cend(); ++it) {
        if (now.value(it.key()) != it.value())
            out << QString("%1 %2 → %3").arg(it.key()).arg(it.value()).arg(now.value(it.key()));
    }
    return out.join(", ");
}

// The files keep six significant digits of a layer's values.
bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The name a notice gives a value typed by a step.
QString typedName(const Step &s)
{
    static const QHash<QString, QString> inputs{{"epsi6", "ε6"}, {"sigma6", "σ6"}, {"munb", "-1/b"},
                                                {"sn", "SN"},    {"ro", "ρ"},      {"ldag", "λg"}};
    switch (s.kind) {
    case Step::Modulus:
        return QStringLiteral("module");
    case Step::Nu:
        return QStringLiteral("ν");
    case Step::Kc:
        return QStringLiteral("Kc");
    case Step::Input:
    case Step::Thermal:
        return inputs.value(s.key);
    default:
        return QString();
    }
}

// The names of the values a notice line says were kept as typed.
QStringList keptNames(const QString &line)
{
    QStringList names;
    const int at = line.indexOf(QStringLiteral("valeurs saisies gardées : "));
    if (at < 0)
        return names;
    const QString kept = line.mid(at + QStringLiteral("valeurs saisies gardées : ").size());
    // "module 16 555 (bibliothèque 23 000 MPa), SN 0,41 (bibliothèque 1).": the numbers hold no ordinary space.
    for (const QString &entry : kept.split(QStringLiteral("), ")))
        names << entry.section(QLatin1Char(' '), 0, 0);
    return names;
}

// A coupled road project over a frost-susceptible platform, e computed automatically at the bottom of layer 2 with εT.
void withAutomaticE(CoupledDesk &desk)
{
    Qpf *q = desk.frostProject()->getQpf();
    q->setConfigPlatForm(Qpf::SGt);
    q->setPSGT(0.2);
    q->setIsHeavyRoadWay(true);
    desk.frostProject()->calculateAutomaticE(1, 1);
}

} // namespace

class TestRoadUserLibraryRestart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void treatedLawEditedThenReloaded_data();
    void treatedLawEditedThenReloaded();
    void asphaltModulusAndLaw();
    void libraryOrMaterialGone_data();
    void libraryOrMaterialGone();
    void randomProjects_data();
    void randomProjects();

private:
    // A session started afresh in the same per-user folder: it reads the library its configuration names.
    std::unique_ptr<CoupledDesk> freshDesk(const QString &name)
    {
        return std::make_unique<CoupledDesk>(m_work.filePath(name));
    }

    QTemporaryDir m_data;
    QTemporaryDir m_work;
};

void TestRoadUserLibraryRestart::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
}

// Every case starts without the configuration of the one before.
void TestRoadUserLibraryRestart::cleanup()
{
    QDir(m_data.path()).removeRecursively();
    QDir().mkpath(m_data.path());
}

void TestRoadUserLibraryRestart::treatedLawEditedThenReloaded_data()
{
    QTest::addColumn<double>("typedSigma6"); // 0: none typed
    QTest::addColumn<QString>("opened");     // what the open says of layer 3
    QTest::addColumn<double>("sigma6");      // what layer 3 holds once opened

    QTest::newRow("σ6 0.70 → 0.75, nothing typed")
        << 0.0 << QString("Couche 3 (ugw) : valeurs de la bibliothèque : σ6 %1 → %2.").arg(said(0.7), said(0.75))
        << 0.75;
    // A typed value stays, and is said beside the rest only where the library changed something else.
    QTest::newRow("σ6 typed 0.66 stays") << 0.66 << QString() << 0.66;
}

// The cement-bound gravel of a user library on layer 3, its box ticked (CAM 1.3, risk 5 %, Kc its library's), its σT
// calculated; the project saved. σ6 edited in the file 0.70 → 0.75 and the program started again: the project
// opened from the start page takes σ6 and σT as a fresh project does, says so and is modified. "Charger" of the same
// file then says nothing; the file edited again (0.75 → 0.80) and loaded: σ6 0.75 → 0.8, nothing called typed.
void TestRoadUserLibraryRestart::treatedLawEditedThenReloaded()
{
    QFETCH(double, typedSigma6);
    QFETCH(QString, opened);
    QFETCH(double, sigma6);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).left(4).replace(QLatin1Char(' '), '-');
    QDir().mkpath(m_work.filePath("law-" + tag));
    QDir().mkpath(m_work.filePath("law-fresh-" + tag));
    const QString library = m_work.filePath("labo-law-" + tag + ".csv");
    LaboU lab;
    QVERIFY(writeFile(library, lab.text()));
    QList<Step> steps{{Step::Material, 2, "ugw", 0}, {Step::Checked, 2, QString(), 0}};
    if (typedSigma6 > 0.0)
        steps.insert(1, {Step::Input, 2, "sigma6", typedSigma6});
    QUrl file;
    {
        auto desk = freshDesk("law-" + tag);
        RoadAdmissibleForm form;
        form.setStructureModel(&desk->roadModel());
        desk->showFrost(true);
        desk->showFrost(false);
        QVERIFY(!desk->loadUserLibrary(QUrl::fromLocalFile(library)).value(0).startsWith("refused"));
        for (const Step &s : steps)
            play(*desk, form, s);
        QVERIFY2(desk->structure()->getLayer(2)->getAVStdRoad()->getSigmaT() > 0.0, qPrintable(form.advice()));
        QCOMPARE(desk->save(), QString());
        file = desk->projectUrl();
    }
    lab.sigma6 = 0.75;
    QVERIFY(writeFile(library, lab.text()));

    CoupledDesk desk(m_work.filePath("law-" + tag), file);
    QCOMPARE(desk.opened(), 0);
    const QString notice = desk.road()->openNotice();
    if (opened.isEmpty()) {
        QCOMPARE(notice, QString());
    } else {
        QVERIFY2(notice.contains(opened), qPrintable(notice));
        QVERIFY2(!notice.contains("gardées"), qPrintable(notice));
    }
    QCOMPARE(desk.session().isStdRoadChanged(), !opened.isEmpty());
    QCOMPARE(desk.coupling().roadEdited(), !opened.isEmpty());
    const Layer *l = desk.structure()->getLayer(2);
    QCOMPARE(l->getAVStdRoad()->getDblSigma6(), sigma6);
    // The same layer of a fresh project made with the library as it is now.
    {
        auto fresh = freshDesk("law-fresh-" + tag);
        RoadAdmissibleForm form;
        form.setStructureModel(&fresh->roadModel());
        fresh->showFrost(true);
        fresh->showFrost(false);
        for (const Step &s : steps)
            play(*fresh, form, s);
        const QMap<QString, double> want = valuesOf(fresh->structure()->getLayer(2));
        const QMap<QString, double> have = valuesOf(l);
        for (auto it = want.cbegin(); it != want.cend(); ++it)
            QVERIFY2(
                same(have.value(it.key()), it.value()),
                qPrintable(
                    QString("%1 : %2 où un projet neuf a %3").arg(it.key()).arg(have.value(it.key())).arg(it.value())));
    }
    // The library window's "Charger" of the same file: nothing to take, nothing to say.
    QCOMPARE(desk.loadUserLibrary(QUrl::fromLocalFile(library)), QStringList());
    QCOMPARE(l->getAVStdRoad()->getDblSigma6(), sigma6);
    // The file edited again and loaded.
    lab.sigma6 = 0.8;
    QVERIFY(writeFile(library, lab.text()));
    const QStringList reloaded = desk.loadUserLibrary(QUrl::fromLocalFile(library));
    if (typedSigma6 > 0.0) {
        QCOMPARE(reloaded, QStringList());
        QCOMPARE(l->getAVStdRoad()->getDblSigma6(), typedSigma6);
    } else {
        QCOMPARE(reloaded,
                 QStringList{
                     QString("Couche 3 (ugw) : valeurs de la bibliothèque : σ6 %1 → %2.").arg(said(0.75), said(0.8))});
        QCOMPARE(l->getAVStdRoad()->getDblSigma6(), 0.8);
    }
    // Saved, it opens as it was saved, and says nothing.
    QCOMPARE(desk.save(), QString());
    QVERIFY(!desk.session().isStdRoadChanged());
    CoupledDesk again(m_work.filePath("law-" + tag), file);
    QCOMPARE(again.opened(), 0);
    QCOMPARE(again.road()->openNotice(), QString());
    QVERIFY(!again.session().isStdRoadChanged());
    QCOMPARE(valuesOf(again.structure()->getLayer(2)), valuesOf(l));
}

// The asphalt of a user library on layer 2 at 10 °C (12 000 MPa, ε6 100), e computed automatically under it; the file
// edited (18 000 MPa, ε6 105) and the program started again: the layer takes both and says so, its moduli agree, the
// automatic e is the one its structure now gives, and the save writes the moduli it holds.
void TestRoadUserLibraryRestart::asphaltModulusAndLaw()
{
    QDir().mkpath(m_work.filePath("asphalt"));
    const QString library = m_work.filePath("labo-asphalt.csv");
    LaboU lab;
    QVERIFY(writeFile(library, lab.text()));
    QUrl file;
    double e0 = 0.0;
    {
        auto desk = freshDesk("asphalt");
        RoadAdmissibleForm form;
        form.setStructureModel(&desk->roadModel());
        desk->showFrost(true);
        desk->showFrost(false);
        QVERIFY(!desk->loadUserLibrary(QUrl::fromLocalFile(library)).value(0).startsWith("refused"));
        play(*desk, form, {Step::Material, 1, "ubu", 0});
        play(*desk, form, {Step::Temperature, 1, QString(), 10});
        QCOMPARE(desk->structure()->getLayer(1)->getModule(), 12000.0);
        withAutomaticE(*desk);
        e0 = desk->frostProject()->getQpf()->getE();
        QCOMPARE_NEAR(e0, desk->freshE(1), 1e-12, "e of the structure saved");
        QCOMPARE(desk->save(), QString());
        file = desk->projectUrl();
    }
    lab.e[2] = 18000;
    lab.epsi6 = 105;
    QVERIFY(writeFile(library, lab.text()));

    CoupledDesk desk(m_work.filePath("asphalt"), file);
    QCOMPARE(desk.opened(), 0);
    const QString notice = desk.road()->openNotice();
    QVERIFY2(notice.contains(QString("Couche 2 (ubu) : valeurs de la bibliothèque : module %1 → %2 MPa, ε6 100 → 105")
                                 .arg(said(12000), said(18000))),
             qPrintable(notice));
    QVERIFY2(!notice.contains("gardées"), qPrintable(notice));
    QVERIFY(desk.session().isStdRoadChanged());
    const Layer *l = desk.structure()->getLayer(1);
    QCOMPARE(l->getModule(), 18000.0);
    QCOMPARE(l->getAVStdRoad()->getDblEpsi6(), 105.0);
    QCOMPARE(l->getAVStdRoad()->getDblETF(), 18000.0);
    QCOMPARE(l->getAVStdRoad()->getDblEDD(), 18000.0);
    const double e1 = desk.freshE(1);
    QVERIFY2(e1 != e0, qPrintable(QString("%1 then %2").arg(e0).arg(e1)));
    QCOMPARE_NEAR(desk.frostProject()->getQpf()->getE(), e1, 1e-12, "the automatic e of the structure opened");
    QCOMPARE(desk.save(), QString());
    const QStringList items = stringitems::ofFile(file.toLocalFile());
    QCOMPARE(stringitems::valueOf(items, "ModuleStructure\n", 1), QString("18000"));
    QCOMPARE(stringitems::valueOf(items, "VAETF\n", 1), QString("18000"));
    QCOMPARE(stringitems::valueOf(items, "VAEpsi6\n", 1), QString("105"));
}

void TestRoadUserLibraryRestart::libraryOrMaterialGone_data()
{
    QTest::addColumn<bool>("fileGone");
    QTest::addColumn<QString>("said");
    QTest::newRow("material removed")
        << false
        << "Couche 3 : la bibliothèque « Labo U » chargée n'a plus de matériau « ugw » de "
           "type trait ; elle garde ses valeurs, sans bibliothèque (« autre »).";
    QTest::newRow("file gone, continued without")
        << true
        << "Couche 3 : la bibliothèque « Labo U » de son matériau « ugw » n'est pas chargée ; elle garde ses valeurs, "
           "sans bibliothèque (« autre »).";
}

// The material of layer 3 gone from its library, or the library file gone and the project opened without it (the
// window's "continue without"): the layer keeps its values as a layer without library, the open says so, and the
// project is modified; layer 1, of the same library, is said too when the file is gone.
void TestRoadUserLibraryRestart::libraryOrMaterialGone()
{
    QFETCH(bool, fileGone);
    QFETCH(QString, said);
    const QString tag = fileGone ? "gone-file" : "gone-material";
    QDir().mkpath(m_work.filePath(tag));
    const QString library = m_work.filePath(tag + ".csv");
    LaboU lab;
    QVERIFY(writeFile(library, lab.text()));
    QUrl file;
    QMap<QString, double> saved;
    {
        auto desk = freshDesk(tag);
        RoadAdmissibleForm form;
        form.setStructureModel(&desk->roadModel());
        QVERIFY(!desk->loadUserLibrary(QUrl::fromLocalFile(library)).value(0).startsWith("refused"));
        play(*desk, form, {Step::Material, 0, "ubu", 0});
        play(*desk, form, {Step::Material, 2, "ugw", 0});
        play(*desk, form, {Step::Checked, 2, QString(), 0});
        saved = valuesOf(desk->structure()->getLayer(2));
        QCOMPARE(desk->save(), QString());
        file = desk->projectUrl();
    }
    if (fileGone) {
        QVERIFY(QFile::remove(library));
    } else {
        lab.treated = false;
        QVERIFY(writeFile(library, lab.text()));
    }
    CoupledDesk desk(m_work.filePath(tag), file);
    QCOMPARE(desk.opened(), fileGone ? 3 : 0);
    // The window's "continue without user library".
    if (fileGone)
        QCOMPARE(desk.coupling().openProject(file, 0), 0);
    const QString notice = desk.road()->openNotice();
    QVERIFY2(notice.contains(said), qPrintable(notice));
    QVERIFY2(notice.contains("Couche 1 :") == fileGone, qPrintable(notice));
    QVERIFY(desk.session().isStdRoadChanged());
    const Layer *l = desk.structure()->getLayer(2);
    QCOMPARE(l->getBibNum(), 0);
    QCOMPARE(l->getMateriau(), QStringLiteral("ugw"));
    QVERIFY2(valuesOf(l) == saved, qPrintable(differences(valuesOf(l), saved)));
    QCOMPARE(desk.save(), QString());
    CoupledDesk again(m_work.filePath(tag), file);
    QCOMPARE(again.road()->openNotice(), QString());
    QCOMPARE(valuesOf(again.structure()->getLayer(2)), saved);
}

void TestRoadUserLibraryRestart::randomProjects_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 24; ++seed)
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

// A random coupled project: materials of the library on the three layers above the platform or not, values typed on
// the structure, admissible-value and frost pages, boxes ticked; saved. The library between the two runs as it was,
// values changed, a material removed, or the file gone (the project then opened without it); the program started
// again and the project opened from the start page.
void TestRoadUserLibraryRestart::randomProjects()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QStringList log;
    const auto fail = [&](const QString &why) {
        return QString("graine %1 : %2\n%3").arg(seed).arg(why, log.join(" ; ")).toUtf8();
    };
    const QString name = QString("random-%1").arg(seed);
    QDir().mkpath(m_work.filePath(name));
    QDir().mkpath(m_work.filePath(name + "-fresh"));
    const QString library = m_work.filePath(name + ".csv");
    const auto draw = [&random](LaboU &lab) {
        lab.epsi6 = 80 + 5 * random.bounded(9);
        lab.slope = 4 + random.bounded(3);
        lab.nu = 0.3 + 0.01 * random.bounded(6);
        lab.e[2] = 10000 + 500 * random.bounded(6);
        lab.e[3] = 6000 + 500 * random.bounded(6);
        lab.sigma6 = 0.6 + 0.05 * random.bounded(6);
        lab.gE = 20000 + 1000 * random.bounded(6);
        lab.gSlope = 12 + random.bounded(5);
        lab.nE = 300 + 50 * random.bounded(5);
        lab.aHigh = 11000 + 500 * random.bounded(5);
        lab.ro[0] = 2300 + 10 * random.bounded(8);
        lab.ro[1] = 2200 + 10 * random.bounded(8);
        lab.ldag[2] = 1.8 + 0.1 * random.bounded(4);
    };
    LaboU before;
    draw(before);
    QVERIFY(writeFile(library, before.text()));
    log << "bibliothèque " + before.described();

    // What the user does, replayed on a fresh project with the library as it is later.
    const QStringList materials{"ubu", "ugw", "unw"};
    QList<Step> steps;
    QMap<int, QString> bound;
    for (int row = 0; row < 3; ++row) {
        if (random.bounded(4) == 0)
            continue;
        bound.insert(row, materials.at(random.bounded(3)));
        steps << Step{Step::Material, row, bound.value(row), 0};
    }
    for (auto it = bound.cbegin(); it != bound.cend(); ++it) {
        const int row = it.key();
        const QString &m = it.value();
        if (m != "ubu" && random.bounded(3) == 0)
            steps << Step{Step::Modulus, row, QString(), double(15000 + 1111 * random.bounded(5))};
        if (random.bounded(3) == 0)
            steps << Step{Step::Nu, row, QString(), 0.21 + 0.02 * random.bounded(5)};
        const QStringList inputs = m == "ubu"   ? QStringList{"epsi6", "munb", "sn"}
                                   : m == "ugw" ? QStringList{"sigma6", "munb", "sn"}
                                                : QStringList();
        if (!inputs.isEmpty() && random.bounded(2) == 0) {
            const QString key = inputs.at(random.bounded(inputs.size()));
            const QHash<QString, double> values{{"epsi6", 123}, {"sigma6", 0.66}, {"munb", 7.5}, {"sn", 0.41}};
            steps << Step{Step::Input, row, key, values.value(key)};
        }
        if (!inputs.isEmpty() && random.bounded(4) == 0)
            steps << Step{Step::Kc, row, QString(), 1.7};
        if (random.bounded(3) == 0)
            steps << Step{Step::Thermal, row, random.bounded(2) ? "ro" : "ldag", random.bounded(2) ? 2111.0 : 1.33};
        if (m != "ubu" && random.bounded(2) == 0)
            steps << Step{Step::Checked, row, QString(), 0};
    }
    QUrl file;
    QList<QMap<QString, double>> saved;
    {
        auto desk = freshDesk(name);
        RoadAdmissibleForm form;
        form.setStructureModel(&desk->roadModel());
        desk->showFrost(true);
        desk->showFrost(false);
        QVERIFY2(!desk->loadUserLibrary(QUrl::fromLocalFile(library)).value(0).startsWith("refused"),
                 fail("bibliothèque refusée").constData());
        for (const Step &s : steps) {
            play(*desk, form, s);
            log << describe(s);
        }
        for (int row = 0; row < desk->structure()->getLayerNb(); ++row)
            saved << valuesOf(desk->structure()->getLayer(row));
        QVERIFY2(desk->save().isEmpty(), fail("non enregistré").constData());
        file = desk->projectUrl();
    }

    // The library between the two runs.
    LaboU after = before;
    const int change = random.bounded(6);
    if (change >= 2)
        draw(after);
    if (change == 4)
        after.asphalt = false;
    if (change == 5)
        after.treated = false;
    const bool fileGone = change == 1;
    if (fileGone)
        QVERIFY(QFile::remove(library));
    else
        QVERIFY(writeFile(library, after.text()));
    log << (fileGone ? QString("fichier supprimé") : "bibliothèque " + after.described());
    const auto gone = [&](const QString &material) {
        return fileGone || (material == "ubu" && !after.asphalt) || (material == "ugw" && !after.treated);
    };

    // The project opened from the start page; without its library file, the window's "continue without".
    auto desk = std::make_unique<CoupledDesk>(m_work.filePath(name), file);
    QVERIFY2(desk->opened() == (fileGone ? 3 : 0), fail(QString("code %1").arg(desk->opened())).constData());
    if (fileGone)
        QVERIFY2(desk->coupling().openProject(file, 0) == 0, fail("ouvert sans bibliothèque").constData());
    const QString notice = desk->road()->openNotice();
    QVERIFY2(desk->session().isStdRoadChanged() == !notice.isEmpty(), fail("modifié : " + notice).constData());
    QVERIFY2(desk->coupling().roadEdited() == !notice.isEmpty(), fail("page modifiée : " + notice).constData());

    // The same steps on a fresh project with the library as it now is (materials gone aside).
    QMap<int, QMap<QString, double>> fresh;
    if (!fileGone) {
        auto other = freshDesk(name + "-fresh");
        RoadAdmissibleForm form;
        form.setStructureModel(&other->roadModel());
        other->showFrost(true);
        other->showFrost(false);
        for (const Step &s : steps) {
            if (!gone(bound.value(s.row)))
                play(*other, form, s);
        }
        for (auto it = bound.cbegin(); it != bound.cend(); ++it)
            fresh.insert(it.key(), valuesOf(other->structure()->getLayer(it.key())));
    }
    const QStringList lines = notice.split('\n');
    for (int row = 0; row < desk->structure()->getLayerNb(); ++row) {
        const Layer *l = desk->structure()->getLayer(row);
        const QMap<QString, double> now = valuesOf(l);
        const QStringList line = lines.filter(QRegularExpression(QString("^Couche %1 [(:]").arg(row + 1)));
        if (!bound.contains(row)) {
            QVERIFY2(now == saved.at(row), fail(QString("couche %1 changée").arg(row + 1)).constData());
            QVERIFY2(line.isEmpty(), fail(notice).constData());
            continue;
        }
        const QString material = bound.value(row);
        if (gone(material)) {
            // Without its library or material, the layer keeps every value as a layer without library.
            QVERIFY2(
                l->getBibNum() == 0 && l->getMateriau() == material && now == saved.at(row),
                fail(QString("couche %1 détachée : %2").arg(row + 1).arg(differences(now, saved.at(row)))).constData());
            QVERIFY2(line.size() == 1 && line.first().contains("elle garde ses valeurs"),
                     fail(QString("couche %1 non dite : %2").arg(row + 1).arg(notice)).constData());
            continue;
        }
        QVERIFY2(l->getBibName() == LIBRARY && l->getMateriau() == material,
                 fail(QString("couche %1 liée à %2").arg(row + 1).arg(l->getMateriau())).constData());
        // Every value is the fresh project's, typed values included (they were typed there too).
        bool moved = false;
        const QMap<QString, double> want = fresh.value(row);
        for (auto it = want.cbegin(); it != want.cend(); ++it) {
            QVERIFY2(same(now.value(it.key()), it.value()), fail(QString("couche %1, %2 : %3 où un projet neuf a %4")
                                                                     .arg(row + 1)
                                                                     .arg(it.key())
                                                                     .arg(now.value(it.key()))
                                                                     .arg(it.value()))
                                                                .constData());
            moved = moved || !same(saved.at(row).value(it.key()), it.value());
        }
        // A layer that took something is named, one whose values are as saved is not.
        QVERIFY2(
            line.size() == (moved ? 1 : 0),
            fail(QString("couche %1 %2 : %3").arg(row + 1).arg(moved ? "non nommée" : "nommée", notice)).constData());
        // What the line calls typed was typed.
        QStringList typed;
        for (const Step &s : steps) {
            if (s.row == row && !typedName(s).isEmpty())
                typed << typedName(s);
        }
        for (const QString &kept : keptNames(line.value(0)))
            QVERIFY2(typed.contains(kept),
                     fail(QString("couche %1 : « %2 » dit saisi : %3").arg(row + 1).arg(kept, notice)).constData());
    }

    // Saved, the file's moduli agree: an asphalt's E(θeq, f) is its modulus; it opens as saved and says nothing.
    QVERIFY2(desk->save().isEmpty(), fail("non enregistré").constData());
    const QStringList items = stringitems::ofFile(file.toLocalFile());
    for (int row = 0; row < desk->structure()->getLayerNb(); ++row) {
        const Layer *l = desk->structure()->getLayer(row);
        if (l->getBibNum() > 0 && l->getMatType() == QLatin1String("bitum"))
            QVERIFY2(stringitems::valueOf(items, "ModuleStructure\n", row) ==
                         stringitems::valueOf(items, "VAETF\n", row),
                     fail(QString("couche %1 : modules du fichier").arg(row + 1)).constData());
    }
    QList<QMap<QString, double>> opened;
    for (int row = 0; row < desk->structure()->getLayerNb(); ++row)
        opened << valuesOf(desk->structure()->getLayer(row));
    desk.reset();
    CoupledDesk again(m_work.filePath(name), file);
    QVERIFY2(again.opened() == 0 && again.road()->openNotice().isEmpty(),
             fail("rouvert : " + again.road()->openNotice()).constData());
    QVERIFY2(!again.session().isStdRoadChanged(), fail("rouvert modifié").constData());
    for (int row = 0; row < again.structure()->getLayerNb(); ++row) {
        const QMap<QString, double> back = valuesOf(again.structure()->getLayer(row));
        for (auto it = back.cbegin(); it != back.cend(); ++it)
            QVERIFY2(same(it.value(), opened.at(row).value(it.key())),
                     fail(QString("couche %1, %2 relue").arg(row + 1).arg(it.key())).constData());
    }
}

QTEST_GUILESS_MAIN(TestRoadUserLibraryRestart)
#include "tst_roaduserlibraryrestart.moc"
