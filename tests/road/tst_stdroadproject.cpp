// The road design project without the kernel: names, file address, default file name and history banner, the
// structure, load and result lists, refusals of structures the kernel cannot compute, the behaviour without a kernel,
// and the curves built from the detailed result (admissible-value steps and their rounding, profile counts).
#include "avstdroad.h"
#include "canvasdata.h"
#include "closeenough.h"
#include "jumelage.h"
#include "layer.h"
#include "mechkernellibrary.h"
#include "recentprojectlist.h"
#include "stdoutcapture.h"
#include "stdroadproject.h"
#include "stdroadresults.h"
#include "structure.h"

#include <QProcess>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Stands for the session's recent road-project list, which the project reads through its invokable getNb.
class FakeRecentList : public QObject, public RecentProjectList
{
    Q_OBJECT
    Q_INTERFACES(RecentProjectList)
public:
    // The count is fixed for the object's life, which lets each data row of defaultFileName choose
    // the number the project starts from.
    explicit FakeRecentList(int n) : m_n(n) {}
    int recentCount() const override { return m_n; }

private:
    int m_n;
};

// Runs a test body in a fresh working directory and goes back afterwards.
class WorkingDir
{
public:
    // The previous directory is read in the initialiser, before the body moves the process; the
    // reverse order would record the temporary folder itself.
    WorkingDir() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // when m_dir removes it. Objects that write to the working directory are declared after this
    // one.
    ~WorkingDir() { QDir::setCurrent(m_previous); }
    // Symbolic links are resolved, because the project builds its address from the current
    // directory, which the system may report in resolved form; a temporary folder reached through
    // a link would otherwise compare as different.
    QString path() const { return QDir(m_dir.path()).canonicalPath(); }
    void touch(const QString &name) const
    {
        QFile f(QDir(m_dir.path()).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A missing file and an empty one both give an empty string, so a comparison with expected text
// fails in either case.
QString readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// A structure of n layers: bonded bound layers over a platform.
void fillStructure(Structure *s, int n)
{
    // With n = 4 the thicknesses are 0.1, 0.2, 0.3 and 0 and the moduli 5000, 2500, 1666.7 and 50.
    // The last layer is the platform, whose zero thickness is accepted; n = 1 gives a platform
    // alone and n = 0 adds nothing.
    for (int i = 0; i < n; ++i) {
        const bool platform = (i == n - 1);
        s->addLayer(platform ? 0.0 : 0.1 * (i + 1), platform ? 50.0 : 5000.0 / (i + 1), 0.35, 0, QString(), 0,
                    QStringLiteral("m%1").arg(i), QStringLiteral("bitum"), 15.0, 10.0, 1, 0);
    }
}

} // namespace

// Each case builds its own project, so none depends on what another left behind. Where no kernel
// is set, the calculations still fill the result lists, which is enough to check counts, names and
// depths.
class TestStdRoadProject : public QObject
{
    Q_OBJECT

private slots:
    void failureWhileCapturedIsShown();
    void initialState();
    void projectName_data();
    void projectName();
    void projectUrl_data();
    void projectUrl();
    void projectUrlPath();
    void defaultFileName_data();
    void defaultFileName();
    void historyBanner();
    void historyBannerDefaultsToWorkingDir();
    void historyBannerFailure();
    void currentDateAndHour();
    void structureList();
    void clearStructureListKeepsForeignStructures();
    void loadList();
    void resultLists();
    void refusedCalculations_data();
    void refusedCalculations();
    void unknownLoadOption();
    void kernelAbsent_data();
    void kernelAbsent();
    void curvesWithoutHeavyResult();
    void curveCounts_data();
    void curveCounts();
    void admissibleSteps_data();
    void admissibleSteps();
    void curvesRebuiltEachTime();
};

void TestStdRoadProject::initialState()
{
    WorkingDir wd;
    StdRoadProject p;
    QVERIFY(p.getIsNewProject());
    QVERIFY(p.getIsShAutomatic());
    QVERIFY(p.getTraficRoutier());
    QVERIFY(p.getAVStdRoad());
    QVERIFY(p.get2DData());
    // Being a child of the project, the store is deleted with it; callers must not delete it.
    QCOMPARE(p.get2DData()->parent(), &p);
    QCOMPARE(p.getStructNb(), 0);
    QVERIFY(!p.getJumelage(0));
    QCOMPARE(p.getProjectNb(), QStringLiteral("Projet 0"));
    {
        // The block ends the capture before the later checks. Asking for a structure that is not
        // there returns null and prints a line on standard output.
        StdoutCapture out;
        QVERIFY(!p.getStruct(0));
        QCOMPARE(out.text(), QStringLiteral("aucune structure\n"));
    }
    QCOMPARE(p.getNbPlan(0), 0);
}

void TestStdRoadProject::projectName_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    // The folder is cut first, then the first ".zmsp" is removed wherever it stands, with its case
    // respected: "a.zmsp.zmsp" keeps one, "ab.zmspcd" closes up to "abcd", and a path ending in a
    // slash leaves an empty name.
    QTest::newRow("path and extension") << QStringLiteral("C:/etudes/route/essai.zmsp") << QStringLiteral("essai");
    QTest::newRow("only the first extension") << QStringLiteral("a.zmsp.zmsp") << QStringLiteral("a.zmsp");
    QTest::newRow("case-sensitive") << QStringLiteral("Essai.ZMSP") << QStringLiteral("Essai.ZMSP");
    QTest::newRow("extension inside") << QStringLiteral("ab.zmspcd") << QStringLiteral("abcd");
    QTest::newRow("plain") << QStringLiteral("RN 7") << QStringLiteral("RN 7");
    QTest::newRow("trailing slash") << QStringLiteral("/home/u/") << QString();
}

void TestStdRoadProject::projectName()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    StdRoadProject p;
    p.setProjectName(given);
    QCOMPARE(p.getProjectName(), stored);
}

void TestStdRoadProject::projectUrl_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("localLog");
    // Two forms of the log path are kept apart: getHistoryLogPath has the slash before the drive
    // letter, as in the URL, while historyLogLocalPath drops it to give a path that the file
    // system can open.
    QTest::newRow("windows drive") << QUrl(QStringLiteral("file:///C:/etudes/route/essai.zmsp"))
                                   << QStringLiteral("/C:/etudes/route/")
                                   << QStringLiteral("/C:/etudes/route/historique.log")
                                   << QStringLiteral("C:/etudes/route/historique.log");
    // The folder must be found by cutting the last component; removing the file name wherever it
    // occurs would also damage the folder of the same name.
    QTest::newRow("directory named like the file")
        << QUrl(QStringLiteral("file:///C:/essai.zmsp/essai.zmsp")) << QStringLiteral("/C:/essai.zmsp/")
        << QStringLiteral("/C:/essai.zmsp/historique.log") << QStringLiteral("C:/essai.zmsp/historique.log");
    QTest::newRow("unix path keeps its root")
        << QUrl::fromLocalFile(QStringLiteral("/home/u/route 1/essai.zmsp")) << QStringLiteral("/home/u/route 1/")
        << QStringLiteral("/home/u/route 1/historique.log") << QStringLiteral("/home/u/route 1/historique.log");
    // A relative address has no folder, so the log is the bare file name, resolved against the
    // working directory.
    QTest::newRow("no folder") << QUrl(QStringLiteral("essai.zmsp")) << QString() << QStringLiteral("historique.log")
                               << QStringLiteral("historique.log");
}

void TestStdRoadProject::projectUrl()
{
    QFETCH(QUrl, url);
    QFETCH(QString, dir);
    QFETCH(QString, log);
    QFETCH(QString, localLog);
    StdRoadProject p;
    p.setProjectUrl(url);
    QCOMPARE(p.getProjectUrl(), url);
    QCOMPARE(p.getProjectDir(), dir);
    QCOMPARE(p.getHistoryLogPath(), log);
    QCOMPARE(p.historyLogLocalPath(), localLog);
}

void TestStdRoadProject::projectUrlPath()
{
    StdRoadProject p;
    // The argument is a path with its leading slash, the form getProjectDir uses, and not a URL.
    p.setProjectUrlPath(QStringLiteral("/C:/a/essai.zmsp"));
    QCOMPARE(p.getProjectUrl().toString(), QStringLiteral("file:///C:/a/essai.zmsp"));
    QCOMPARE(p.getProjectDir(), QStringLiteral("/C:/a/"));
    // Characters that mean something in a URL stay part of the file name.
    p.setProjectUrlPath(QStringLiteral("/home/u/a#1 %2.zmsp"));
    // Parsed as a URL, the text would lose everything from '#' on as a fragment, and '%2' would be
    // taken for an escape. The path must therefore be set as a local file.
    QCOMPARE(p.getProjectUrl().toLocalFile(), QStringLiteral("/home/u/a#1 %2.zmsp"));
    QCOMPARE(p.getHistoryLogPath(), QStringLiteral("/home/u/historique.log"));
}

void TestStdRoadProject::defaultFileName_data()
{
    QTest::addColumn<int>("recent");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("dirs");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("number");
    // With no recent project the plain name is tried first, and its number is 0. Otherwise the
    // search starts at the recent count.
    QTest::newRow("first project") << 0 << QStringList{} << QStringList{} << QStringLiteral("projet.zmsp") << 0;
    QTest::newRow("first project, numbered files ignored")
        << 0 << QStringList{QStringLiteral("projet0001.zmsp")} << QStringList{} << QStringLiteral("projet.zmsp") << 0;
    // Saving to the default name must not overwrite a project already there.
    QTest::newRow("first project, default name taken")
        << 0 << QStringList{QStringLiteral("projet.zmsp"), QStringLiteral("projet0001.zmsp")} << QStringList{}
        << QStringLiteral("projet0002.zmsp") << 2;
    // The search starts at the recent count, 3, and 0003 is free, so it stops there at once.
    QTest::newRow("after 0001 and 0002") << 3
                                         << QStringList{QStringLiteral("projet0001.zmsp"),
                                                        QStringLiteral("projet0002.zmsp")}
                                         << QStringList{} << QStringLiteral("projet0003.zmsp") << 3;
    // Existence is what counts, not being a regular file: the search starts at 1, meets the
    // folder, and moves on to 2.
    QTest::newRow("a directory counts as taken") << 1 << QStringList{} << QStringList{QStringLiteral("projet0001.zmsp")}
                                                 << QStringLiteral("projet0002.zmsp") << 2;
    // The search stops at the first free number from its start: 0001 is free, so the existing 0002
    // is never reached.
    QTest::newRow("gap is reused") << 1 << QStringList{QStringLiteral("projet0002.zmsp")} << QStringList{}
                                   << QStringLiteral("projet0001.zmsp") << 1;
}

void TestStdRoadProject::defaultFileName()
{
    QFETCH(int, recent);
    QFETCH(QStringList, files);
    QFETCH(QStringList, dirs);
    QFETCH(QString, expected);
    QFETCH(int, number);
    // The default name is looked for in the working directory, so the folder must be changed, and
    // the names taken put there, before initProjectUrl is called.
    WorkingDir wd;
    for (const QString &f : files)
        wd.touch(f);
    for (const QString &d : dirs)
        QVERIFY(QDir(wd.path()).mkdir(d));
    FakeRecentList list(recent);
    StdRoadProject p;
    // The list must be set before initProjectUrl, which takes its count into account. It is
    // declared before the project and so outlives it.
    p.setSTDRPDB(&list);
    p.initProjectUrl();
    QCOMPARE(p.getProjectUrl(), QUrl::fromLocalFile(QDir(wd.path()).filePath(expected)));
    // The project number follows the number in the file name: projet0002.zmsp gives "Projet 2",
    // and the plain name "Projet 0".
    QCOMPARE(p.getProjectNb(), QStringLiteral("Projet %1").arg(number));
    QCOMPARE(p.getProjectDir(), wd.path() + QLatin1Char('/'));
    QCOMPARE(p.getHistoryLogPath(), wd.path() + QStringLiteral("/historique.log"));
}

void TestStdRoadProject::historyBanner()
{
    WorkingDir wd;
    // The folder has to exist before the banner is written: historyBannerFailure shows that a
    // missing one makes the writing fail.
    QDir(wd.path()).mkdir(QStringLiteral("etude"));
    const QString file = QDir(wd.path()).filePath(QStringLiteral("etude/route.zmsp"));
    StdRoadProject p;
    p.setProjectUrl(QUrl::fromLocalFile(file));
    // Each call prints the path of the log on standard output, so two calls give two identical
    // lines.
    StdoutCapture out;
    p.writeHeaderInHF();
    p.writeHeaderInHF(); // appended, never truncated
    const QString log = QDir(wd.path()).filePath(QStringLiteral("etude/historique.log"));
    QCOMPARE(out.text(), log + QLatin1Char('\n') + log + QLatin1Char('\n'));
    const QString dashes(29, QLatin1Char('-'));
    const QString banner = dashes + QStringLiteral("\nDimensionnement standard\n") + dashes + QLatin1Char('\n');
    QCOMPARE(readAll(log), banner + banner);
}

void TestStdRoadProject::historyBannerDefaultsToWorkingDir()
{
    // The session writes the banner before the project has an address: it lands in the working directory itself,
    // not in the folder above it.
    WorkingDir wd;
    // The working directory is set one level below the temporary folder, so that a log written one
    // folder too high would land where the last check looks for it.
    const QDir top(wd.path());
    QVERIFY(top.mkdir(QStringLiteral("work")));
    QVERIFY(QDir::setCurrent(top.filePath(QStringLiteral("work"))));
    StdRoadProject p;
    p.writeHeaderInHF();
    QVERIFY(readAll(top.filePath(QStringLiteral("work/historique.log"))).contains(QStringLiteral("Dimensionnement")));
    QVERIFY(!QFileInfo::exists(top.filePath(QStringLiteral("historique.log"))));
}

void TestStdRoadProject::historyBannerFailure()
{
    WorkingDir wd;
    StdRoadProject p;
    // The folder "missing" is not created here, so the log cannot be opened. The failure is told
    // on standard output, after the line with the path.
    p.setProjectUrl(QUrl::fromLocalFile(QDir(wd.path()).filePath(QStringLiteral("missing/route.zmsp"))));
    StdoutCapture out;
    p.writeHeaderInHF();
    QVERIFY(out.text().endsWith(QStringLiteral("\nERREUR : StdRoadProject::writeHeaderInHF\n")));
}

void TestStdRoadProject::currentDateAndHour()
{
    StdRoadProject p;
    // The shape is checked and not the value, since the clock moves on between the call and any
    // comparison.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}$")).match(p.getCurrentDate()).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d$")).match(p.getCurrentHour()).hasMatch());
}

void TestStdRoadProject::structureList()
{
    StdRoadProject p;
    p.addNewStructure();
    QCOMPARE(p.getStructNb(), 1);
    Structure *s = p.getStruct(0);
    QVERIFY(s);
    QCOMPARE(s->parent(), &p);
    fillStructure(s, 4);
    // A quick calculation has 2n - 1 planes for n layers, two per layer and one for the platform:
    // 2 x 4 - 1 = 7.
    QCOMPARE(p.getNbPlan(0), 7);
    QVERIFY(!p.getStruct(1));
    QVERIFY(!p.getStruct(-1));

    // copyLayer appends the layer's values and its criterion, nothing else.
    s->getLayer(1)->getAVStdRoad()->setCritere(2);
    // Set on the source to prove that it is left behind: the copy must have the criterion 2 but a
    // DblNE still at 0.
    s->getLayer(1)->getAVStdRoad()->setDblNE(1e6);
    p.addNewStructure();
    p.copyLayer(0, 1, 1);
    Structure *copy = p.getStruct(1);
    QCOMPARE(copy->getLayerNb(), 1);
    const Layer *l = copy->getLayer(0);
    QCOMPARE(l->getEpaisseur(), s->getLayer(1)->getEpaisseur());
    QCOMPARE(l->getModule(), s->getLayer(1)->getModule());
    QCOMPARE(l->getMateriau(), QStringLiteral("m1"));
    QCOMPARE(l->getInterface(), 1);
    QCOMPARE(l->getAVStdRoad()->getCritere(), 2);
    QCOMPARE(l->getAVStdRoad()->getDblNE(), 0.0);
    p.copyLayer(0, 9, 1); // no such layer: nothing
    p.copyLayer(5, 0, 1);
    QCOMPARE(copy->getLayerNb(), 1);

    // A QPointer turns null when its object is deleted, which tells deletion from a mere removal
    // from the list.
    QPointer<Structure> owned = s;
    p.clearStructureList();
    QCOMPARE(p.getStructNb(), 0);
    QVERIFY(!owned);
    QCOMPARE(p.getStructureTitle(), QString());
    QCOMPARE(p.getVariantNb(), 0);
    QCOMPARE(p.getVariantCode(), 0);
}

void TestStdRoadProject::clearStructureListKeepsForeignStructures()
{
    QObject otherOwner;
    // The parent is another object, which is what makes this structure foreign: clearStructureList
    // deletes the project's own structures and only unlists this one.
    QPointer<Structure> foreign = new Structure(&otherOwner);
    {
        StdRoadProject p;
        p.setStructure(foreign);
        QCOMPARE(p.getStruct(0), foreign.data());
        p.clearStructureList();
        QVERIFY(foreign); // another object owns it; unlisting it is enough
        p.setStructure(foreign);
    }
    QVERIFY(foreign); // nor does the project's end delete it
    // When its owner deletes a listed structure, the project no longer hands it out.
    StdRoadProject p;
    p.setStructure(foreign);
    // Deleting a child takes it off its parent's list, so otherOwner will not delete it again. In
    // the project the entry stays, and the count remains 1, but getStruct then gives null; a
    // caller must test the pointer and not rely on the count.
    delete foreign.data();
    QCOMPARE(p.getStructNb(), 1);
    QVERIFY(!p.getStruct(0));
    QCOMPARE(p.getNbPlan(0), 0);
    QVERIFY(!p.calculateFast(0, 0));
}

void TestStdRoadProject::loadList()
{
    StdRoadProject p;
    p.addNewJumelage();
    p.addNewJumelage();
    // Index 1 is the second load added; index 2 is just past the end and must give null. The
    // pointer then shows that clearing the list deletes the loads.
    QPointer<Jumelage> j = p.getJumelage(1);
    QVERIFY(j);
    QCOMPARE(j->parent(), &p);
    QCOMPARE(j->getOptionJum(), 0); // the standard twin axle
    QVERIFY(!p.getJumelage(2));
    p.clearJumelageList();
    QVERIFY(!j);
    QVERIFY(!p.getJumelage(0));
}

void TestStdRoadProject::resultLists()
{
    StdRoadProject p;
    p.addNewStructure();
    fillStructure(p.getStruct(0), 3);
    p.addNewJumelage();
    // Quick results accumulate, one for each calculation, whereas a detailed one replaces the one
    // before. A pointer from getHeavyResult is therefore dead after the next calculateHeavy.
    p.calculateFast(0, 0);
    p.calculateFast(0, 0);
    QCOMPARE(p.getFastResultNb(), 2);
    p.calculateHeavy(0, 0);
    QPointer<StdRoadResults> first = p.getHeavyResult(0);
    p.calculateHeavy(0, 0);
    QCOMPARE(p.getHeavyResultNb(), 1);
    QVERIFY(!first); // the older heavy result is gone
    // For three layers the detailed result has 15 x 3 - 14 = 31 planes and the quick one 2 x 3 - 1
    // = 5.
    QCOMPARE(p.getHeavyResult(0)->getNbPlan(), 15 * 3 - 14);
    QCOMPARE(p.getFastResult(0)->getNbPlan(), 5);

    // This empties the quick results and leaves the detailed one, which has its own list.
    p.clearStdRoadResultsList();
    QCOMPARE(p.getFastResultNb(), 0);
    QCOMPARE(p.getHeavyResultNb(), 1);
    // The result added has no observation point, so reading its first displacement gives 0 instead
    // of going out of bounds.
    p.addNewStdRoadResults();
    QCOMPARE(p.getFastResultNb(), 1);
    QCOMPARE(p.getFastObsNb(0), 0);
    QCOMPARE(p.getFastUResults(0, 0, 0), 0.0);
    // Outside the lists: zeros, no crash.
    QCOMPARE(p.getFastObsNb(3), 0);
    QCOMPARE(p.getDeflex(5, 0), 0.0);
    QCOMPARE(p.getRdc(-1, 0), 0.0);
    QCOMPARE(p.getHeavySigma(1, 0, 0, 0), 0.0);
    QCOMPARE(p.getHeavyEpsi(0, 999, 0, 0), 0.0);
}

void TestStdRoadProject::refusedCalculations_data()
{
    // badLayer counts from 0 and is -1 when no layer is spoilt, while the messages count from 1:
    // badLayer 1 is reported as "la couche 2".
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("badLayer");
    QTest::addColumn<QString>("what"); // thickness, modulus, nu, radius, pressure, entraxe, structure, load
    QTest::addColumn<QString>("trace");
    QTest::newRow("no layer") << 0 << -1 << QString() << QStringLiteral("aucune couche");
    // One more than the 18 layers a calculation accepts.
    QTest::newRow("19 layers") << 19 << -1 << QString() << QStringLiteral("au plus 18");
    QTest::newRow("zero thickness") << 3 << 1 << QStringLiteral("thickness")
                                    << QStringLiteral("la couche 2 a une épaisseur nulle : donnez-lui une épaisseur");
    QTest::newRow("zero modulus") << 3 << 2 << QStringLiteral("modulus")
                                  << QStringLiteral("la couche 3 a un module nul : donnez-lui un module");
    QTest::newRow("NaN Poisson") << 3 << 0 << QStringLiteral("nu") << QStringLiteral("Poisson");
    QTest::newRow("zero radius") << 3 << -1 << QStringLiteral("radius") << QStringLiteral("rayon");
    QTest::newRow("zero pressure") << 3 << -1 << QStringLiteral("pressure") << QStringLiteral("pression");
    QTest::newRow("negative centre distance") << 3 << -1 << QStringLiteral("entraxe") << QStringLiteral("entraxe");
    QTest::newRow("no structure") << 3 << -1 << QStringLiteral("structure") << QStringLiteral("structure");
    QTest::newRow("no load") << 3 << -1 << QStringLiteral("load") << QStringLiteral("chargement");
}

void TestStdRoadProject::refusedCalculations()
{
    QFETCH(int, layers);
    QFETCH(int, badLayer);
    QFETCH(QString, what);
    QFETCH(QString, trace);
    StdRoadProject p;
    p.addNewStructure();
    fillStructure(p.getStruct(0), layers);
    p.addNewJumelage();
    Jumelage *j = p.getJumelage(0);
    // The load starts out valid, and each row then spoils one thing, so the message found can be
    // put down to that one.
    j->setOptionJum(1);
    j->setRayon(0.125);
    j->setPression(0.662);
    j->setEntreAxe(0.375);
    if (badLayer >= 0) {
        Layer *l = p.getStruct(0)->getLayer(badLayer);
        if (what == QLatin1String("thickness"))
            l->setEpaisseur(0.0);
        else if (what == QLatin1String("modulus"))
            l->setModule(0.0);
        else
            l->setNu(std::nan(""));
    }
    if (what == QLatin1String("radius"))
        j->setRayon(0.0);
    if (what == QLatin1String("pressure"))
        j->setPression(0.0);
    if (what == QLatin1String("entraxe"))
        j->setEntreAxe(-0.1);
    // The project has one structure and one load, both at index 0, so 4 and 1 point past the ends
    // of the lists.
    const int iStruct = (what == QLatin1String("structure")) ? 4 : 0;
    const int iLoad = (what == QLatin1String("load")) ? 1 : 0;

    // A result computed earlier must not stand for the refused structure.
    p.calculateHeavy(0, 0);
    p.clearStdRoadResultsList();
    StdoutCapture out;
    QVERIFY(!p.calculateFast(iStruct, iLoad));
    QVERIFY(!p.calculateHeavy(iStruct, iLoad));
    const QString text = out.text();
    QVERIFY2(text.contains(QStringLiteral("Calcul refusé")) && text.contains(trace), qPrintable(text));
    // The same words are kept for the results page.
    QVERIFY2(p.lastCalculationRefusal().contains(trace), qPrintable(p.lastCalculationRefusal()));
    // A refusal adds nothing to the lists, unlike the unknown load option, which appends an empty
    // result.
    QCOMPARE(p.getFastResultNb(), 0);
    QCOMPARE(p.getHeavyResultNb(), 0);
    QCOMPARE(p.getFastObsNb(0), 0);
    // Without a detailed result the redrawn store is empty, so no curve of the earlier calculation
    // can remain on show.
    p.update2DData();
    QCOMPARE(p.get2DData()->getNbFct(), 0);
}

void TestStdRoadProject::unknownLoadOption()
{
    StdRoadProject p;
    p.addNewStructure();
    fillStructure(p.getStruct(0), 2);
    p.addNewJumelage();
    p.getJumelage(0)->setOptionJum(7);
    StdoutCapture out;
    QVERIFY(!p.calculateFast(0, 0));
    const QString text = out.text();
    QVERIFY2(text.startsWith(QStringLiteral("Calcul : erreur\n")), qPrintable(text));
    // This is the trace of a kernel that is not loaded; its absence shows that the calculation
    // stopped before calling the kernel.
    QVERIFY(!text.contains(QStringLiteral("NOYAU5")));
    // The list still grows, by an empty result.
    QCOMPARE(p.getFastResultNb(), 1);
    QCOMPARE(p.getFastObsNb(0), 0);
    QCOMPARE(p.getFastResult(0)->getNbPlan(), 0);
    QCOMPARE(p.getFastResult(0)->getUResultNb(), 0);

    // The curves of such a result: the admissible-value steps only; each of the 28 profiles of a load treated as a
    // twin is refused by the store.
    p.getStruct(0)->getLayer(0)->getAVStdRoad()->setCritere(1);
    p.getStruct(0)->getLayer(0)->getAVStdRoad()->setEpsiT(-80.0);
    QVERIFY(!p.calculateHeavy(0, 0));
    QCOMPARE(p.getHeavyResultNb(), 1);
    StdoutCapture curves;
    p.update2DData();
    // The 28 are 4 design profiles and 12 components at 2 points. Each is refused because its
    // lists differ in length, and the refusal leaves the store unchanged, so the step is its sole
    // curve.
    QCOMPARE(curves.text().count(QStringLiteral(
                 "CanvasData::ajouterFonction : Les listes n'ont pas la même taille, insertions annulées\n")),
             28);
    QCOMPARE(p.get2DData()->getNbFct(), 1);
    QCOMPARE(p.get2DData()->getNomFct(0), QStringLiteral("VA 1 EpsiT"));
}

void TestStdRoadProject::kernelAbsent_data()
{
    QTest::addColumn<bool>("binding");
    QTest::addColumn<int>("option");
    QTest::addColumn<QList<double>>("triples");
    // The lists are columns 4 to 15 of each plane's row, the same six numbers twice. They are
    // filled in without the kernel, and the single wheel has 0 where the twin has 1.
    const QList<double> single{0, 3, 0, 0, 2, 0, 0, 3, 0, 0, 2, 0};
    const QList<double> twin{0, 3, 0, 1, 2, 0, 0, 3, 0, 1, 2, 0};
    QTest::newRow("no binding, twin") << false << 0 << twin;
    QTest::newRow("library missing, twin") << true << 1 << twin;
    QTest::newRow("library missing, single wheel") << true << 2 << single;
}

void TestStdRoadProject::kernelAbsent()
{
    QFETCH(bool, binding);
    QFETCH(int, option);
    QFETCH(QList<double>, triples);
    WorkingDir wd; // the binding writes its load trace in the working directory
    // Left null in the first row, so the project gets no binding at all; the other rows have a
    // binding whose library file does not exist. Declared before the project, it is destroyed
    // after it.
    std::unique_ptr<MechKernelLibrary> kernel;
    if (binding)
        kernel.reset(new MechKernelLibrary(QDir(wd.path()).filePath(QStringLiteral("no-such-kernel.so"))));
    StdRoadProject p;
    p.setMechKernelLibrary(kernel.get());
    p.addNewStructure();
    fillStructure(p.getStruct(0), 3);
    p.addNewJumelage();
    Jumelage *j = p.getJumelage(0);
    j->setOptionJum(option);
    j->setRayon(0.125);
    j->setPression(0.662);
    j->setEntreAxe(0.375);

    StdoutCapture out;
    // A missing kernel is not a refusal: the call returns true, prints one line, and leaves a
    // result of the right size filled with zeros. The return value alone does not tell that
    // figures were computed.
    QVERIFY(p.calculateFast(0, 0));
    const QString text = out.text();
    QCOMPARE(text.count(QStringLiteral("Problem : subroutine NOYAU5 not loaded\n")), 1);
    // A single wheel is observed at one point, a twin at two.
    QCOMPARE(p.getFastObsNb(0), option == 2 ? 1 : 2);
    QCOMPARE(p.getFastResult(0)->getNbPlan(), 5);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 12; ++col)
            QCOMPARE(p.getFastUResults(0, row, 4 + col), triples.at(col));
        for (int obs = 0; obs < p.getFastObsNb(0); ++obs) {
            for (int comp = 0; comp < 9; ++comp) {
                QCOMPARE(p.getFastSigma(0, row, obs, comp), 0.0);
                QCOMPARE(p.getFastEpsi(0, row, obs, comp), 0.0);
            }
        }
    }
    for (int obs = 0; obs < p.getFastObsNb(0); ++obs) {
        QCOMPARE(p.getDeflex(0, obs), 0.0);
        QCOMPARE(p.getRdc(0, obs), 0.0);
    }
}

void TestStdRoadProject::curvesWithoutHeavyResult()
{
    StdRoadProject p;
    // update2DData deletes the store and makes a new one even when there is nothing to draw, so a
    // pointer from get2DData must be fetched again after each call.
    QPointer<CanvasData> before = p.get2DData();
    p.update2DData();
    QVERIFY(!before);
    QVERIFY(p.get2DData());
    QCOMPARE(p.get2DData()->getNbFct(), 0);
}

void TestStdRoadProject::curveCounts_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("profiles");
    // A twin has 4 design profiles and 12 components at 2 points, 4 + 24 = 28; a single wheel has
    // one point, 4 + 12 = 16.
    QTest::newRow("twin, two layers") << 0 << 2 << 28;
    QTest::newRow("other twin, four layers") << 1 << 4 << 28;
    QTest::newRow("single wheel, three layers") << 2 << 3 << 16;
}

void TestStdRoadProject::curveCounts()
{
    QFETCH(int, option);
    QFETCH(int, layers);
    QFETCH(int, profiles);
    StdRoadProject p;
    p.addNewStructure();
    fillStructure(p.getStruct(0), layers);
    // One layer with a criterion gives one step, which takes index 0 in the store and moves the
    // profiles to index 1 and beyond.
    p.getStruct(0)->getLayer(0)->getAVStdRoad()->setCritere(1);
    p.getStruct(0)->getLayer(0)->getAVStdRoad()->setEpsiT(-92.3456);
    p.addNewJumelage();
    p.getJumelage(0)->setOptionJum(option);
    p.getJumelage(0)->setRayon(0.125);
    p.getJumelage(0)->setPression(0.662);
    p.getJumelage(0)->setEntreAxe(0.375);
    p.calculateHeavy(0, 0);
    p.update2DData();
    const CanvasData *store = p.get2DData();
    QCOMPARE(store->getNbFct(), 1 + profiles);
    // Planes of the detailed result: 16 for two layers, 31 for three, 46 for four.
    const int planes = 15 * layers - 14;
    const QStringList design{QStringLiteral("EpsiT"), QStringLiteral("SigmaT"), QStringLiteral("EpsiZ"),
                             QStringLiteral("SigmaZ")};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(store->getNomFct(1 + k), design.at(k));
    const QStringList prefixes{QStringLiteral("EpsiX "),   QStringLiteral("EpsiY "),   QStringLiteral("EpsiZ "),
                               QStringLiteral("EpsiXY "),  QStringLiteral("EpsiYZ "),  QStringLiteral("EpsiZX "),
                               QStringLiteral("SigmaX "),  QStringLiteral("SigmaY "),  QStringLiteral("SigmaZ "),
                               QStringLiteral("SigmaXY "), QStringLiteral("SigmaYZ "), QStringLiteral("SigmaZX ")};
    // Index 0 is the step and 1 to 4 the design profiles. The components follow, each with its
    // wheel curve and, for a twin, its midpoint curve straight after. The final index is then 29
    // for a twin and 17 for a single wheel.
    int i = 5;
    for (const QString &prefix : prefixes) {
        QCOMPARE(store->getNomFct(i++), prefix + QStringLiteral("roue"));
        if (option != 2)
            QCOMPARE(store->getNomFct(i++), prefix + QStringLiteral("jumelage"));
    }
    QCOMPARE(i, store->getNbFct());
    // Every profile runs over the depths of the planes, in order.
    for (int f = 1; f < store->getNbFct(); ++f) {
        QCOMPARE(store->getNbP(f), planes);
        QCOMPARE(store->isAVFunct(f), false);
        // Column 3 of a detailed result's row holds the depth of the plane, the abscissa shared by
        // the profiles.
        for (int j = 0; j < planes; ++j)
            QCOMPARE(store->getX(f, j), p.getHeavyUResults(0, j, 3));
    }
    QCOMPARE(store->getX(1, planes - 1), p.getHeavyUResults(0, planes - 1, 3));
    // Filling the store selects nothing for display; that takes addFctAffich.
    QCOMPARE(store->getNbFctAffich(), 0);
}

void TestStdRoadProject::admissibleSteps_data()
{
    // One criterion and one limit for each of the four layers. The names and steps list just the
    // curves that must appear, in layer order.
    QTest::addColumn<QList<int>>("criteria");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("steps");
    // The profiles count compression positive: a tensile limit (εt, σt) is drawn negative, εz as it is.
    QTest::newRow("EpsiT then EpsiZ, others none")
        << QList<int>{1, 3, 0, 0} << QList<double>{85.12345, 512.6666, 0, 0}
        << QStringList{QStringLiteral("VA 1 EpsiT"), QStringLiteral("VA 2 EpsiZ")} << QList<double>{-85.123, 512.667};
    // Rounding comes with the change of sign: 0.61249 becomes 0.612 and is drawn at -0.612.
    QTest::newRow("stress criterion") << QList<int>{2, 0, 0, 0} << QList<double>{0.61249, 0, 0, 0}
                                      << QStringList{QStringLiteral("VA 1 SigmaT")} << QList<double>{-0.612};
    // 0.0004 rounds to 0 and gives no step, nor does the zero limit of layer 4. 0.0005 rounds away
    // from zero to 0.001 and is drawn at -0.001; -0.0005 ends at 0.001. The names keep the layer's
    // number, so the first curve is "VA 2".
    QTest::newRow("rounded to zero: no step")
        << QList<int>{1, 1, 1, 3} << QList<double>{0.0004, 0.0005, -0.0005, 0}
        << QStringList{QStringLiteral("VA 2 EpsiT"), QStringLiteral("VA 3 EpsiT")} << QList<double>{-0.001, 0.001};
    QTest::newRow("unknown criterion") << QList<int>{4, 0, 0, 0} << QList<double>{12.0, 0, 0, 0} << QStringList{}
                                       << QList<double>{};
}

void TestStdRoadProject::admissibleSteps()
{
    QFETCH(QList<int>, criteria);
    QFETCH(QList<double>, values);
    QFETCH(QStringList, names);
    QFETCH(QList<double>, steps);
    StdRoadProject p;
    p.addNewStructure();
    Structure *s = p.getStruct(0);
    fillStructure(s, 4);
    // fillStructure leaves the platform at 0, which would give its step no width; 2.5 takes it
    // from 0.6 to 3.1.
    s->getLayer(3)->setEpaisseur(2.5); // the platform's stored thickness is used for its step
    for (int i = 0; i < 4; ++i) {
        AVStdRoad *av = s->getLayer(i)->getAVStdRoad();
        av->setCritere(criteria.at(i));
        // The limits that the criterion does not select get 777, so that reading the wrong one
        // would show in the step's height.
        av->setEpsiT(criteria.at(i) == 1 ? values.at(i) : 777.0);
        av->setSigmaT(criteria.at(i) == 2 ? values.at(i) : 777.0);
        av->setEpsiZ(criteria.at(i) == 3 ? values.at(i) : 777.0);
    }
    p.addNewJumelage();
    p.calculateHeavy(0, 0);
    p.update2DData();
    const CanvasData *store = p.get2DData();
    // The steps come first in the store, before the 28 profiles of the default twin load.
    QCOMPARE(store->getNbFct(), names.size() + 28);
    // Running sums of the thicknesses 0.1, 0.2, 0.3 and 2.5; layer i runs from entry i to entry i
    // + 1.
    const double tops[] = {0.0, 0.1, 0.3, 0.6, 3.1};
    for (int k = 0; k < names.size(); ++k) {
        QCOMPARE(store->getNomFct(k), names.at(k));
        QVERIFY(store->isAVFunct(k));
        // The layer is read from the name, since layers without a step are skipped: "VA 2 EpsiZ"
        // gives index 1, from 0.1 to 0.3.
        const int layer = names.at(k).section(QLatin1Char(' '), 1, 1).toInt() - 1;
        QCOMPARE(store->getNbP(k), 2);
        const QString curve = names.at(k) + QStringLiteral(": ");
        QCOMPARE_NEAR(store->getX(k, 0), tops[layer], 1e-12, qPrintable(curve + "sums of the thicknesses"));
        QCOMPARE_NEAR(store->getX(k, 1), tops[layer + 1], 1e-12, qPrintable(curve + "sums of the thicknesses"));
        QCOMPARE_NEAR(store->getY(k, 0), steps.at(k), 1e-12,
                      qPrintable(curve + "rounded to three decimals, so equal to the last bit of a double"));
        // The two ends are compared exactly, with no tolerance, as both must be the same rounded
        // number for the step to be level.
        QVERIFY2(store->getY(k, 1) == store->getY(k, 0), qPrintable(curve + QStringLiteral("a step: %1 then %2")
                                                                                .arg(store->getY(k, 0), 0, 'g', 17)
                                                                                .arg(store->getY(k, 1), 0, 'g', 17)));
    }
}

void TestStdRoadProject::curvesRebuiltEachTime()
{
    StdRoadProject p;
    p.addNewStructure();
    fillStructure(p.getStruct(0), 2);
    p.addNewJumelage();
    p.calculateHeavy(0, 0);
    p.update2DData();
    QPointer<CanvasData> first = p.get2DData();
    // A curve is selected for display so that the rebuild can be seen to drop the selection: the
    // new store has as many curves but none on show.
    QVERIFY(first->addFctAffich(0));
    const int count = first->getNbFct();
    p.update2DData();
    QVERIFY(!first);
    QCOMPARE(p.get2DData()->getNbFct(), count);
    QCOMPARE(p.get2DData()->getNbFctAffich(), 0);
    // The store keeps its values when the heavy result it came from is replaced.
    const double before = p.get2DData()->getY(5, 3);
    p.getStruct(0)->getLayer(0)->setModule(1.0);
    // The curves do not follow a new calculation by themselves; update2DData has to be called
    // after calculateHeavy to redraw them.
    p.calculateHeavy(0, 0);
    QCOMPARE(p.get2DData()->getY(5, 3), before);
}

// A check that fails while standard output is captured (as the cases above capture the console trace) is still
// reported: the suite runs this case again in a process of its own, where it fails on purpose within a capture.
void TestStdRoadProject::failureWhileCapturedIsShown()
{
    const char *probe = "VOREL_FAILING_PROBE";
    // The variable marks the child process. Without this test the child would start a child of its
    // own, and so on without end.
    if (qEnvironmentVariableIsSet(probe)) {
        StdoutCapture out;
        std::printf("trace before the failure\n");
        // The failed check returns from the function at once, so the capture ends through its
        // destructor, which must let the report through.
        QVERIFY2(false, "failure within a capture");
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(probe), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Naming the case on the command line makes the child run this one and no other.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("failureWhileCapturedIsShown")});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray shown = child.readAllStandardOutput();
    // Qt Test exits with the number of failed checks, so 0 would mean that the deliberate failure
    // went unnoticed.
    QVERIFY2(child.exitCode() != 0, shown.constData());
    // Both texts are required: the report of the failure and what had been printed before it, so
    // the capture may swallow neither.
    QVERIFY2(shown.contains("failure within a capture") && shown.contains("trace before the failure"),
             shown.constData());
}

// Creates a QCoreApplication, needed for the applicationFilePath call above, without requiring a
// display.
QTEST_GUILESS_MAIN(TestStdRoadProject)
#include "tst_stdroadproject.moc"
