// An airfield project bound to a user library, saved; the library file then edited, stripped of a material or gone,
// and the program started again (a fresh session, which reads the library its configuration names), the project
// opened as the window opens it: it holds what it was saved with, or says layer by layer what the library now gives
// it, old → new, and is modified until saved; the values typed on a layer stay; a layer's moduli agree with one
// another; a refused open names the layers it concerns. Fixed rows for the cases users met, and random projects, one
// sequence per seed on any machine.
#include "aeromaterialchoice.h"
#include "aeroownvalues.h"
#include "aerostructuremodel.h"
#include "aerowindowsteps.h"
#include "avion2.h"
#include "avstdroad.h"
#include "layer.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "projetaero.h"
#include "session.h"
#include "stringitems.h"
#include "structure.h"
#include "trafic.h"
#include "userlibraryfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The library the projects are first bound to: these values, the file's defaults for the others.
UserLibraryFile laboR()
{
    UserLibraryFile f;
    f.modulusMinus10 = 30000;
    f.modulus0 = 20000;
    f.modulus = 14000;
    f.sigma6 = 0.8;
    f.treatedModulus = 25000;
    return f;
}

// The library's values that a random project draws, the same draws for the first file and for its change.
void drawValues(UserLibraryFile &f, QRandomGenerator &random)
{
    f.epsi6 = 80 + 5 * random.bounded(9);
    f.asphaltSlope = 4 + random.bounded(3);
    f.modulus = 10000 + 1000 * random.bounded(7);
    f.sigma6 = 0.7 + 0.05 * random.bounded(7);
    f.treatedSlope = 10 + random.bounded(5);
    f.treatedModulus = 20000 + 1000 * random.bounded(7);
}

// The library's values as the failure log gives them.
QString described(const UserLibraryFile &f)
{
    return QString("ub-r %1 (%2, %3, %4) ut-r %5 (%6, %7, %8)")
        .arg(f.asphalt)
        .arg(f.epsi6)
        .arg(f.asphaltSlope)
        .arg(f.modulus)
        .arg(f.treated)
        .arg(f.sigma6)
        .arg(f.treatedSlope)
        .arg(f.treatedModulus);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The airfield module window over the session's project: its structure page's model and the steps the window takes.
struct Window
{
    AeroStructureModel model;
    AeroWindowSteps steps;

    explicit Window(Session &session)
    {
        steps.setProject(session.getProjetAero());
        steps.setModel(&model);
    }

    Structure *design() const
    {
        ProjetAero *p = steps.project();
        return p->getStructure(p->getVerifStatique() ? 1 : 0);
    }
    Layer *layer(int row) const { return design()->getLayer(row); }
    int rows() const { return design()->getLayerNb(); }

    bool pick(int row, const QString &name) { return chooseMaterial(model, row, name); }
};

// A notice's words with its two numbers written as the notices write them, in the language shown.
QString said(const char *words, double was, double is)
{
    return QString::fromUtf8(words).arg(MessageNumber::significant(was, 6), MessageNumber::significant(is, 6));
}

// A new session's airfield project, shown in its window, about to open `project` as the window opens one.
void prepareOpen(Session &session, Window *window, const QString &project)
{
    session.createProjetAero();
    session.getProjetAero()->initStructureList();
    if (window)
        window->steps.setProject(session.getProjetAero());
    session.setAeroProjectUrl(QUrl::fromLocalFile(project));
}

// A new airfield project in a session, shown in its window as the window shows a new one.
void createProject(Session &session, Window &window, bool design)
{
    session.createProjetAero();
    ProjetAero *p = session.getProjetAero();
    p->initStructureList();
    p->initAvionList();
    p->getAvion(0)->getTrafic()->setNbMvtT(10000);
    window.steps.setProject(p);
    window.steps.projectRead();
    if (!design)
        window.steps.setDesign(false);
}

// The values of a layer a reader compares, by name, with the six significant digits the file keeps.
QMap<QString, QString> valuesOf(const Layer *l)
{
    const AVStdRoad *av = l->getAVStdRoad();
    const QMap<QString, double> values = {
        {"épaisseur", l->getEpaisseur()}, {"module", l->getModule()},   {"nu", l->getNu()},
        {"eps6", av->getDblEpsi6()},      {"sig6", av->getDblSigma6()}, {"-1/b", av->getDblMUnB()},
        {"SN", av->getDblSn()},           {"Kd", av->getDblKd()},       {"Kr", av->getDblKr()},
        {"EDD", av->getDblEDD()},         {"ETF", av->getDblETF()},     {"risque", av->getDblR()}};
    QMap<QString, QString> shown;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        shown.insert(it.key(), QString::number(it.value(), 'g', 6));
    return shown;
}

} // namespace

class TestAeroUserLibraryRestart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void libraryEditedBetweenSessions_data();
    void libraryEditedBetweenSessions();
    void libraryOrMaterialGone_data();
    void libraryOrMaterialGone();
    void randomProjects_data();
    void randomProjects();
};

void TestAeroUserLibraryRestart::libraryEditedBetweenSessions_data()
{
    QTest::addColumn<bool>("treated");
    QTest::addColumn<QString>("ownKey"); // a value typed on the layer, none when empty
    QTest::addColumn<double>("ownValue");
    QTest::addColumn<double>("typedModulus"); // MPa, none when 0
    QTest::addColumn<QString>("edited");      // "all": every value changed, "E": the treated modulus alone, "": none
    QTest::addColumn<double>("law");          // ε6 or σ6 the layer holds once opened
    QTest::addColumn<double>("slope");        // -1/b
    QTest::addColumn<double>("modulus");      // MPa
    QTest::addColumn<QStringList>("said");

    const QStringList none;
    QTest::newRow("asphalt: eps6 100 → 90, -1/b 5 → 6, E 14000 → 12000")
        << false << "" << 0.0 << 0.0 << "all" << 90.0 << 6.0 << 12000.0
        << QStringList{"Couche 2 (ub-r)", said("Module %1 → %2 MPa", 14000, 12000), "eps6 100 → 90", "-1/b 5 → 6"};
    // A treated layer's row shows no sig6 (σT is no criterion of the airfield): its new σ6 is taken, not said.
    QTest::newRow("treated: sig6 0.80 → 0.75, E 25000 → 23000")
        << true << "" << 0.0 << 0.0 << "all" << 0.75 << 12.0 << 23000.0
        << QStringList{"Couche 2 (ut-r)", said("Module %1 → %2 MPa", 25000, 23000), said("sig6 %1 → %2", 0.8, 0.75)};
    QTest::newRow("library as it was: opens as saved, says nothing")
        << false << "" << 0.0 << 0.0 << "" << 100.0 << 5.0 << 14000.0 << none;
    QTest::newRow("eps6 typed stays, the rest follows")
        << false << "Epsi6" << 123.4 << 0.0 << "all" << 123.4 << 6.0 << 12000.0
        << QStringList{"Couche 2 (ub-r)", said("Module %1 → %2 MPa", 14000, 12000), "-1/b 5 → 6"};
    QTest::newRow("modulus typed stays, said beside the library's")
        << false << "" << 0.0 << 15000.0 << "all" << 90.0 << 6.0 << 15000.0
        << QStringList{"Couche 2 (ub-r)", "eps6 100 → 90",
                       said("valeurs saisies gardées : Module %1 MPa (bibliothèque %2 MPa)", 15000, 12000)};
    // A treated material whose library changed its modulus alone: the layer takes it, and says so.
    QTest::newRow("treated: only E 25000 → 27000")
        << true << "" << 0.0 << 0.0 << "E" << 0.8 << 12.0 << 27000.0
        << QStringList{"Couche 2 (ut-r)", said("Module %1 → %2 MPa", 25000, 27000)};
}

void TestAeroUserLibraryRestart::libraryEditedBetweenSessions()
{
    QFETCH(bool, treated);
    QFETCH(QString, ownKey);
    QFETCH(double, ownValue);
    QFETCH(double, typedModulus);
    QFETCH(QString, edited);
    QFETCH(double, law);
    QFETCH(double, slope);
    QFETCH(double, modulus);
    QFETCH(QStringList, said);
    const int row = 1;
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).left(12).replace(':', '_');
    const QString library = m_dir.filePath("labo-" + tag + ".csv");
    const QString project = m_dir.filePath("piste-" + tag + ".zasp");
    UserLibraryFile before = laboR();
    QVERIFY(writeFile(library, before.text()));
    {
        Session session;
        // The library window's load: the configuration names the file when the program ends.
        QVERIFY(session.getMaterialDB()->loadMatFile2(QUrl::fromLocalFile(library), false) > 0);
        Window w(session);
        createProject(session, w, false);
        QVERIFY(w.pick(row, treated ? "ut-r" : "ub-r"));
        if (!ownKey.isEmpty()) {
            w.model.setAdmissible(row, ownKey, ownValue);
            QCOMPARE(w.layer(row)->getOwnAdmissible(), QStringList{ownKey});
        }
        if (typedModulus > 0.0)
            w.model.setModule(row, typedModulus);
        session.setAeroProjectUrl(QUrl::fromLocalFile(project));
        QCOMPARE(session.saveAeroIF(), 0);
    }
    UserLibraryFile after = before;
    if (edited == QLatin1String("all")) {
        after.epsi6 = 90;
        after.asphaltSlope = 6;
        after.modulus = 12000;
        after.sigma6 = 0.75;
        after.treatedModulus = 23000;
    } else if (edited == QLatin1String("E")) {
        after.treatedModulus = 27000;
    }
    QVERIFY(writeFile(library, after.text()));

    QMap<QString, QString> opened;
    {
        Session session;
        Window w(session);
        prepareOpen(session, &w, project);
        QCOMPARE(session.openAeroFF(), 0);
        const QString notice = w.steps.projectRead();
        // The window keeps what it shows once every page filled itself from the project.
        session.keepAeroState();
        for (const QString &part : said)
            QVERIFY2(notice.contains(part), qPrintable(QString("« %1 » absent de : %2").arg(part, notice)));
        QCOMPARE(notice.isEmpty(), said.isEmpty());
        QCOMPARE(session.isAeroChanged(), !said.isEmpty());

        const Layer *l = w.layer(row);
        const AVStdRoad *av = l->getAVStdRoad();
        QCOMPARE(treated ? av->getDblSigma6() : av->getDblEpsi6(), law);
        QCOMPARE(av->getDblMUnB(), slope);
        QCOMPARE(l->getModule(), modulus);
        QCOMPARE(l->getOwnAdmissible(), ownKey.isEmpty() ? QStringList() : QStringList{ownKey});
        if (!treated) {
            // The modulus at the layer's conditions is the layer's; the library's reference is the file's own.
            QCOMPARE(av->getDblETF(), l->getModule());
            QCOMPARE(av->getDblEDD(), double(after.modulus));
        }

        // Loading the same file again changes nothing and says nothing.
        QVERIFY(session.getMaterialDB()->loadMatFile2(QUrl::fromLocalFile(library), true) > 0);
        QCOMPARE(w.steps.userLibraryLoaded(), QString());
        QCOMPARE(l->getModule(), modulus);
        QCOMPARE(av->getDblMUnB(), slope);

        QCOMPARE(session.saveAeroIF(), 0);
        QVERIFY(!session.isAeroChanged());
        const QStringList items = stringitems::ofFile(project);
        const QString stored = stringitems::valueOf(items, "ModuleStructure\n", row);
        QCOMPARE(stored, QString::number(modulus));
        QCOMPARE(stringitems::valueOf(items, "VAETF\n", row),
                 treated ? stringitems::valueOf(items, "VAETF\n", row) : stored);
        if (!treated && typedModulus == 0.0)
            QCOMPARE(stringitems::valueOf(items, "VAEDD\n", row), stored);
        opened = valuesOf(l);
    }
    // Started once more with the same library: the project opens as it was saved, and says nothing.
    Session session;
    Window w(session);
    prepareOpen(session, &w, project);
    QCOMPARE(session.openAeroFF(), 0);
    QCOMPARE(w.steps.projectRead(), QString());
    session.keepAeroState();
    QVERIFY(!session.isAeroChanged());
    QCOMPARE(valuesOf(w.layer(row)), opened);
}

void TestAeroUserLibraryRestart::libraryOrMaterialGone_data()
{
    QTest::addColumn<bool>("fileGone");
    QTest::addColumn<bool>("asphaltGone");
    QTest::addColumn<bool>("treatedGone");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("notNamed");

    QTest::newRow("asphalt removed") << false << true << false << 4
                                     << QStringList{"couche 2 : ub-r est absent de Labo R"} << QStringList{"couche 3"};
    QTest::newRow("treated removed") << false << false << true << 4
                                     << QStringList{"couche 3 : ut-r est absent de Labo R"} << QStringList{"couche 2"};
    // A file left without any material is no library: as if it were gone.
    QTest::newRow("both removed") << false << true << true << 3
                                  << QStringList{"couche 2 : ub-r de la bibliothèque Labo R",
                                                 "couche 3 : ut-r de la bibliothèque Labo R"}
                                  << QStringList{"couche 1"};
    QTest::newRow("file gone") << true << false << false << 3
                               << QStringList{"couche 2 : ub-r de la bibliothèque Labo R, qui n'est pas chargée",
                                              "couche 3 : ut-r de la bibliothèque Labo R"}
                               << QStringList{"couche 1"};
}

void TestAeroUserLibraryRestart::libraryOrMaterialGone()
{
    QFETCH(bool, fileGone);
    QFETCH(bool, asphaltGone);
    QFETCH(bool, treatedGone);
    QFETCH(int, code);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    const QString library = m_dir.filePath("gone-" + tag + ".csv");
    const QString project = m_dir.filePath("gone-" + tag + ".zasp");
    QVERIFY(writeFile(library, laboR().text()));
    {
        Session session;
        QVERIFY(session.getMaterialDB()->loadMatFile2(QUrl::fromLocalFile(library), false) > 0);
        Window w(session);
        createProject(session, w, false);
        QVERIFY(w.pick(1, "ub-r"));
        QVERIFY(w.pick(2, "ut-r"));
        session.setAeroProjectUrl(QUrl::fromLocalFile(project));
        QCOMPARE(session.saveAeroIF(), 0);
    }
    UserLibraryFile after = laboR();
    after.asphalt = !asphaltGone;
    after.treated = !treatedGone;
    if (fileGone)
        QVERIFY(QFile::remove(library));
    else
        QVERIFY(writeFile(library, after.text()));

    Session session;
    prepareOpen(session, nullptr, project);
    QCOMPARE(session.openAeroFF(), code);
    const QString refusal = session.lastReadRefusal();
    for (const QString &part : named)
        QVERIFY2(refusal.contains(part), qPrintable(QString("« %1 » absent de : %2").arg(part, refusal)));
    for (const QString &part : notNamed)
        QVERIFY2(!refusal.contains(part), qPrintable(QString("« %1 » nommée dans : %2").arg(part, refusal)));
    // The message of a refused open says them too.
    QVERIFY2(session.aeroLoadErrorText(code).contains(named.first()), qPrintable(session.aeroLoadErrorText(code)));
}

void TestAeroUserLibraryRestart::randomProjects_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 30; ++seed)
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

void TestAeroUserLibraryRestart::randomProjects()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QStringList log;
    const auto fail = [&](const QString &why) {
        return QString("graine %1 : %2\n%3").arg(seed).arg(why, log.join(" ; ")).toUtf8();
    };
    const QString library = m_dir.filePath(QString("random-%1.csv").arg(seed));
    const QString project = m_dir.filePath(QString("random-%1.zasp").arg(seed));
    UserLibraryFile before = laboR();
    drawValues(before, random);
    QVERIFY(writeFile(library, before.text()));
    log << "bibliothèque " + described(before);

    // What the test knows of each layer bound to the user library: its row, material, values typed on it.
    struct Bound
    {
        int row = 0;
        bool treated = false;
        QHash<QString, double> own;
        double typedModulus = 0.0;
    };
    QList<Bound> bound;
    QList<QMap<QString, QString>> saved;
    QStringList materials;
    const bool design = random.bounded(3) == 0;
    {
        Session session;
        QVERIFY(session.getMaterialDB()->loadMatFile2(QUrl::fromLocalFile(library), false) > 0);
        Window w(session);
        createProject(session, w, design);
        log << (design ? "dimensionnement" : "vérification");
        for (int row = 0; row + 1 < w.rows(); ++row) {
            const int draw = random.bounded(3);
            if (draw == 0)
                continue;
            const bool treated = draw == 2;
            if (!w.pick(row, treated ? "ut-r" : "ub-r"))
                continue;
            log << QString("couche %1 : %2").arg(row + 1).arg(treated ? "ut-r" : "ub-r");
            bound << Bound{row, treated, {}, 0.0};
        }
        for (Bound &b : bound) {
            const QStringList keys =
                b.treated ? QStringList{"Sigma6", "MUnB", "Kd"} : QStringList{"Epsi6", "MUnB", "Sn"};
            const QString key = keys.at(random.bounded(keys.size()));
            const QHash<QString, double> values = {
                {"Sigma6", 1.234}, {"Epsi6", 123.4}, {"MUnB", 6.7}, {"Kd", 1.137}, {"Sn", 0.43}};
            if (random.bounded(3) == 0 && w.model.takesAdmissible(b.row, key)) {
                w.model.setAdmissible(b.row, key, values.value(key));
                if (w.layer(b.row)->getOwnAdmissible().contains(key)) {
                    b.own.insert(key, values.value(key));
                    log << QString("saisie %1 couche %2").arg(key).arg(b.row + 1);
                }
            }
            if (random.bounded(2) == 0) {
                const double typed = 9000.0 + 500.0 * random.bounded(20);
                w.model.setModule(b.row, typed);
                if (w.layer(b.row)->getModule() == typed &&
                    typed != (b.treated ? before.treatedModulus : before.modulus)) {
                    b.typedModulus = typed;
                    log << QString("module couche %1 : %2").arg(b.row + 1).arg(typed);
                }
            }
        }
        for (int row = 0; row < w.rows(); ++row) {
            saved << valuesOf(w.layer(row));
            materials << w.layer(row)->getMateriau();
        }
        session.setAeroProjectUrl(QUrl::fromLocalFile(project));
        QVERIFY2(session.saveAeroIF() == 0, fail("non enregistré").constData());
    }

    // The library between the sessions: as it was, values changed, a material removed, or the file gone.
    UserLibraryFile after = before;
    const int change = random.bounded(6);
    if (change >= 2)
        drawValues(after, random);
    if (change == 4)
        after.asphalt = false;
    if (change == 5)
        after.treated = false;
    const bool fileGone = change == 1;
    if (fileGone)
        QVERIFY(QFile::remove(library));
    else
        QVERIFY(writeFile(library, after.text()));
    log << (fileGone ? QString("fichier supprimé") : "bibliothèque " + described(after));

    QList<QMap<QString, QString>> opened;
    {
        Session session;
        Window w(session);
        prepareOpen(session, &w, project);
        QStringList concerned;
        for (const Bound &b : bound) {
            if (fileGone || (b.treated ? !after.treated : !after.asphalt))
                concerned << QString("couche %1 : ").arg(b.row + 1);
        }
        const int code = session.openAeroFF();
        if (!concerned.isEmpty()) {
            QVERIFY2(code == (fileGone ? 3 : 4), fail(QString("code %1").arg(code)).constData());
            const QString refusal = session.lastReadRefusal();
            for (const Bound &b : bound) {
                const QString part = QString("couche %1 : ").arg(b.row + 1);
                QVERIFY2(refusal.contains(part) == concerned.contains(part),
                         fail(QString("« %1 » dans : %2").arg(part, refusal)).constData());
            }
            // "Continuer sans bibliothèque utilisateur": every layer of the user library, whether its material is
            // there or not, takes the default asphalt with its values, each named with what it was, and the project
            // is modified.
            QVERIFY2(session.openAeroFF(true) == 0, fail("ouvert sans bibliothèque").constData());
            const QString notice = w.steps.projectRead();
            session.keepAeroState();
            QVERIFY2(session.isAeroChanged(), fail("non modifié : " + notice).constData());
            for (int row = 0; row < w.rows(); ++row) {
                const Layer *l = w.layer(row);
                const Bound *b = nullptr;
                for (const Bound &candidate : bound) {
                    if (candidate.row == row)
                        b = &candidate;
                }
                const QString line = QString("Couche %1 : %2 de Labo R remplacé par eb-bbsg1 de NFP98-086 2019")
                                         .arg(row + 1)
                                         .arg(materials.at(row));
                QVERIFY2(notice.contains(line) == (b != nullptr), fail(line + " / " + notice).constData());
                if (!b) {
                    QVERIFY2(valuesOf(l) == saved.at(row), fail(QString("couche %1 changée").arg(row + 1)).constData());
                    continue;
                }
                const AVStdRoad *av = l->getAVStdRoad();
                QVERIFY2(l->getMateriau() == "eb-bbsg1" && l->getModule() == 9000.0 && l->getNu() == 0.35 &&
                             av->getDblEpsi6() == 100.0 && av->getDblMUnB() == 5.0 && av->getDblETF() == 9000.0 &&
                             av->getDblEDD() == 7315.0 && l->getOwnAdmissible().isEmpty(),
                         fail(QString("couche %1 remplacée : %2")
                                  .arg(row + 1)
                                  .arg(QStringList(valuesOf(l).values()).join(' ')))
                             .constData());
                for (auto it = b->own.cbegin(); it != b->own.cend(); ++it)
                    QVERIFY2(notice.contains(QString("valeurs saisies pour %1 abandonnées").arg(materials.at(row))),
                             fail("valeur saisie abandonnée sans le dire : " + notice).constData());
            }
            // Saved, it opens as it was saved, and its moduli agree in the file.
            QCOMPARE(session.saveAeroIF(), 0);
            const QStringList items = stringitems::ofFile(project);
            for (const Bound &b : bound) {
                QCOMPARE(stringitems::valueOf(items, "ModuleStructure\n", b.row), QString("9000"));
                QCOMPARE(stringitems::valueOf(items, "VAETF\n", b.row), QString("9000"));
            }
            Session again;
            Window reopened(again);
            prepareOpen(again, &reopened, project);
            QCOMPARE(again.openAeroFF(), 0);
            QVERIFY2(reopened.steps.projectRead().isEmpty(), fail("relu").constData());
            return;
        }
        QVERIFY2(code == 0, fail(QString("code %1 : %2").arg(code).arg(session.lastReadRefusal())).constData());
        const QString notice = w.steps.projectRead();
        session.keepAeroState();
        QVERIFY2(session.isAeroChanged() == !notice.isEmpty(), fail("modifié : " + notice).constData());
        QVERIFY2(w.rows() == saved.size(), fail("nombre de couches").constData());
        for (int row = 0; row < w.rows(); ++row) {
            const Layer *l = w.layer(row);
            const QMap<QString, QString> now = valuesOf(l);
            QVERIFY2(l->getMateriau() == materials.at(row),
                     fail(QString("matériau couche %1").arg(row + 1)).constData());
            const Bound *b = nullptr;
            for (const Bound &candidate : bound) {
                if (candidate.row == row)
                    b = &candidate;
            }
            const QString line = QString("Couche %1 (").arg(row + 1);
            if (!b) {
                // A layer of the program's libraries holds what it was saved with.
                QVERIFY2(now == saved.at(row), fail(QString("couche %1 changée").arg(row + 1)).constData());
                QVERIFY2(!notice.contains(line), fail(notice).constData());
                continue;
            }
            const AVStdRoad *av = l->getAVStdRoad();
            // The values typed stay, and stay the layer's own.
            for (auto it = b->own.cbegin(); it != b->own.cend(); ++it) {
                QVERIFY2(l->getOwnAdmissible().contains(it.key()), fail("valeur saisie perdue").constData());
                QVERIFY2(qFuzzyCompare(AeroOwnValues::valueOf(*av, it.key()), it.value()),
                         fail(QString("valeur saisie %1 couche %2").arg(it.key()).arg(row + 1)).constData());
            }
            QVERIFY2(QStringList(b->own.keys()).size() == l->getOwnAdmissible().size(),
                     fail(QString("valeurs saisies couche %1 : %2").arg(row + 1).arg(l->getOwnAdmissible().join(' ')))
                         .constData());
            // Every other value the library gives is the library's now: never an old one beside a new one.
            const double law = b->treated ? after.sigma6 : after.epsi6;
            const double slope = b->treated ? after.treatedSlope : after.asphaltSlope;
            const QString lawKey = b->treated ? "Sigma6" : "Epsi6";
            if (!b->own.contains(lawKey))
                QVERIFY2(qFuzzyCompare(b->treated ? av->getDblSigma6() : av->getDblEpsi6(), law),
                         fail(QString("loi couche %1").arg(row + 1)).constData());
            if (!b->own.contains("MUnB"))
                QVERIFY2(av->getDblMUnB() == slope, fail(QString("-1/b couche %1").arg(row + 1)).constData());
            const double lawBefore = b->treated ? before.sigma6 : before.epsi6;
            const double slopeBefore = b->treated ? before.treatedSlope : before.asphaltSlope;
            const bool valuesMoved = (!b->own.contains(lawKey) && QString::number(law) != QString::number(lawBefore)) ||
                                     (!b->own.contains("MUnB") && slope != slopeBefore);
            const double libraryBefore = b->treated ? before.treatedModulus : before.modulus;
            const double libraryNow = b->treated ? after.treatedModulus : after.modulus;
            // The modulus is its library's unless typed: the file keeps which.
            const double modulus = b->typedModulus > 0.0 ? b->typedModulus : libraryNow;
            QVERIFY2(l->getModule() == modulus,
                     fail(QString("module couche %1 : %2 au lieu de %3").arg(row + 1).arg(l->getModule()).arg(modulus))
                         .constData());
            if (!b->treated) {
                // An asphalt's moduli agree: its modulus at its conditions is the layer's, its library's reference
                // the layer's unless one was typed.
                QVERIFY2(av->getDblETF() == l->getModule(), fail(QString("ETF couche %1").arg(row + 1)).constData());
                QVERIFY2(av->getDblEDD() == libraryNow, fail(QString("EDD couche %1").arg(row + 1)).constData());
            }
            // The layer is named when the library changed what it gives it, and only then.
            // An asphalt's record keeps its library's reference modulus, typed modulus or not.
            const bool changed =
                valuesMoved || (libraryNow != libraryBefore && (b->typedModulus == 0.0 || !b->treated));
            QVERIFY2(notice.contains(line) == changed,
                     fail(QString("couche %1 %2 : %3").arg(row + 1).arg(changed ? "non nommée" : "nommée", notice))
                         .constData());
            if (!changed)
                QVERIFY2(now == saved.at(row),
                         fail(QString("couche %1 changée sans le dire").arg(row + 1)).constData());
        }
        QCOMPARE(session.saveAeroIF(), 0);
        for (int row = 0; row < w.rows(); ++row)
            opened << valuesOf(w.layer(row));
    }
    // Once saved, the project opens as it was saved, and says nothing.
    Session session;
    Window w(session);
    prepareOpen(session, &w, project);
    QCOMPARE(session.openAeroFF(), 0);
    const QString notice = w.steps.projectRead();
    QVERIFY2(notice.isEmpty(), fail(notice).constData());
    for (int row = 0; row < w.rows(); ++row)
        QVERIFY2(valuesOf(w.layer(row)) == opened.at(row), fail(QString("couche %1 relue").arg(row + 1)).constData());
}

QTEST_GUILESS_MAIN(TestAeroUserLibraryRestart)
#include "tst_aerouserlibraryrestart.moc"
