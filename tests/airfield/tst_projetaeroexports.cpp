// The airfield project's text outputs: number cells, where exports go, the line and plane exports, the optimisation
// report and the records of the traffic and structures.
#include "airfieldfixture.h"
#include "aviondb.h"
#include "calculgrille.h"
#include "canvasdata.h"
#include "cataloguefixture.h"
#include "grid2ddata.h"
#include "layer.h"
#include "materialdb.h"
#include "projetaero.h"
#include "safefilewriter.h"
#include "structure.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
using fixture::catalogue;
using Export = std::function<bool(ProjetAero &)>;

// The moment of a record: the date, " à ", the time.
const QRegularExpression &stampLine()
{
    // The pattern is anchored at both ends, so the whole line must be the stamp. It checks the
    // shape alone: 99/99/9999 would match too. The static keeps one compiled expression for the
    // two record tests.
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} à \\d\\d:\\d\\d:\\d\\d$"));
    return stamp;
}

// A file that cannot be opened gives an empty list, not a failure, so callers check a count, an
// index or a size before they trust fixed positions. A final newline yields one last empty string,
// which is why the expected tails of the structure records end with empty entries.
QStringList linesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}
} // namespace

// Lets a data row carry a callable: addColumn<Export> and QFETCH(Export) store it through Qt's
// meta-type system. The macro specialises a Qt template, so it must stay outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Export)

class TestProjetAeroExports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void formaterNombre_data();
    void formaterNombre();
    void exportTarget_data();
    void exportTarget();
    void lineExport();
    void planeExport();
    void damageExportNeedsItsPlane();
    void damageAndPointExports();
    void exportFailureSaysWhy_data();
    void exportFailureSaysWhy();
    void optimisationReport();
    void trafficRecord();
    void structureRecord_data();
    void structureRecord();

private:
    // Needs m_materials, which init() creates, and hands out a raw pointer to it, so the project
    // must not outlive the running test.
    std::unique_ptr<ProjetAero> project();
    // One folder for the whole run: results.txt and historique.log survive from one test or data
    // row to the next. Tests therefore find their block by its title, or remove results.txt before
    // checking that nothing was written.
    QTemporaryDir m_dir;
    std::unique_ptr<MaterialDB> m_materials;
};

// Runs before every test function and every data row, so each gets a fresh material database while
// the folder stays the same.
void TestProjetAeroExports::init()
{
    QVERIFY(m_dir.isValid());
    m_materials = std::make_unique<MaterialDB>();
    // The default locale is global to the process and formaterNombre() leaves it French, so it is
    // put back here before the next test.
    QLocale::setDefault(QLocale::c());
}

std::unique_ptr<ProjetAero> TestProjetAeroExports::project()
{
    auto p = std::make_unique<ProjetAero>(nullptr, catalogue(), m_materials.get(), nullptr);
    p->initStructureList();
    p->initAvionList();
    // The URL gives the project its folder: exports with the default setting then land in m_dir as
    // results.txt, and records without a URL go to historique.log beside it.
    p->setProjectUrl(QUrl::fromLocalFile(m_dir.filePath("projet.zasp")));
    return p;
}

void TestProjetAeroExports::formaterNombre_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<QString>("cell");
    // Rounding comes before the separators: 1234.5678 to three decimals is 1234.568, then the
    // thousands and decimal characters give 1.234,568.
    QTest::newRow("grouped") << 1234.5678 << 3 << ","
                             << "."
                             << "1.234,568";
    QTest::newRow("millions") << 1234567.0 << 3 << ","
                              << "."
                              << "1.234.567,000";
    QTest::newRow("negative thousands") << -1234.5 << 3 << ","
                                        << "."
                                        << "-1.234,500";
    // The sign must not count as a digit when grouping by three: taking "-123" as four characters
    // would give "-.123,400".
    QTest::newRow("three digits after the sign") << -123.4 << 3 << ","
                                                 << "."
                                                 << "-123,400";
    // 0.00004 is less than half of 0.001, so it rounds to zero, and it must stay in fixed notation
    // rather than become 4e-05.
    QTest::newRow("below the last decimal") << 0.00004 << 3 << ","
                                            << "."
                                            << "0,000";
    // With no decimals the value still rounds, 1234.6 to 1235, and no decimal separator is left
    // hanging at the end.
    QTest::newRow("no decimals") << 1234.6 << 0 << ","
                                 << "."
                                 << "1.235";
    // With a null separator the digits simply join: 3.250 becomes 3250.
    QTest::newRow("no decimal separator") << 3.25 << 3 << ""
                                          << "."
                                          << "3250";
    QTest::newRow("no grouping") << 1234567.0 << 1 << ","
                                 << ""
                                 << "1234567,0";
    QTest::newRow("spreadsheet point") << -9876543.21 << 2 << "."
                                       << " "
                                       << "-9 876 543.21";
}

void TestProjetAeroExports::formaterNombre()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(QString, cell);
    auto p = project();
    p->setNbDecimals(decimals);
    // An empty column stands for a null QChar, meaning no separator. The test for empty comes
    // first because at(0) on an empty string is out of range.
    p->setSepDecimals(decimal.isEmpty() ? QChar() : decimal.at(0));
    p->setSepMilliers(thousands.isEmpty() ? QChar() : thousands.at(0));
    // The cell never depends on the program's locale.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::French, QLocale::France)}) {
        // The same project formats under both locales, so a cell built with the default locale's
        // own separators would differ on one of the two passes.
        QLocale::setDefault(locale);
        QCOMPARE(p->formaterNombre(x), cell);
    }
}

void TestProjetAeroExports::exportTarget_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("expected");
    // "<dir>" is a marker that exportTarget() replaces with the temporary folder's path before
    // comparing.
    QTest::newRow("default, in the project's folder") << "results.txt" << true << "<dir>/results.txt";
    // The climb is dropped and the file name kept, so a relative setting stays inside the
    // project's folder, whereas the absolute path of the next row is taken as it is.
    QTest::newRow("never above the project's folder") << "../results.txt" << true << "<dir>/results.txt";
    QTest::newRow("chosen file") << "/tmp/choisi.txt" << true << "/tmp/choisi.txt";
    // A relative name has nothing to be relative to until the project has a URL, so the path is
    // empty.
    QTest::newRow("no folder before the first save") << "results.txt" << false << "";
    // Once the climb is removed no file name remains, hence an empty path rather than the folder
    // itself.
    QTest::newRow("parent alone") << ".." << true << "";
}

void TestProjetAeroExports::exportTarget()
{
    QFETCH(QString, setting);
    QFETCH(bool, saved);
    QFETCH(QString, expected);
    // Built by hand because project() always sets a URL, which would hide the case of a project
    // not yet saved.
    auto p = std::make_unique<ProjetAero>(nullptr, catalogue(), m_materials.get(), nullptr);
    if (saved)
        p->setProjectUrl(QUrl::fromLocalFile(m_dir.filePath("projet.zasp")));
    p->setExportFile(setting);
    expected.replace(QStringLiteral("<dir>"), m_dir.path());
    QCOMPARE(p->exportFilePath(), expected);
}

void TestProjetAeroExports::lineExport()
{
    auto p = project();
    // initAvionList() gives one aircraft; this adds the second, which the curve key starting with
    // "1/" refers to.
    p->addAvion(0, 0, 1);
    CanvasData *line = p->get2DDataLine();
    // With no curve in the graph the export returns false.
    QVERIFY(!p->exportDetailResultLine("x (m)", "EpsT"));
    // Two aircraft along X (code 0) at y = 1.5, z = 0.24 in layer 1.
    line->ajouterFonction("0/0/1.5/0.24/1", {0.0, 1000.5}, {12.25, -3.5});
    // The key reads aircraft/direction/y/z/layer. Both curves have the same abscissas because the
    // export prints one x column followed by one value column per curve.
    line->ajouterFonction("1/0/1.5/0.24/1", {0.0, 1000.5}, {7.0, 2000.0});
    QVERIFY(p->exportDetailResultLine("x (m)", "EpsT"));
    // The second call must append to the file, not replace it, which the count of two titles below
    // proves.
    QVERIFY(p->exportDetailResultLine("x (m)", "EpsT"));
    const QStringList lines = linesOf(m_dir.filePath("results.txt"));
    // Two blocks, each opening with an empty line.
    QCOMPARE(lines.count(QStringLiteral("# Résultats détaillés suivant une ligne")), 2);
    // indexOf finds the first block; the checks that follow are offsets from its title. The line
    // at + 1 is left unchecked.
    const int at = lines.indexOf(QStringLiteral("# Résultats détaillés suivant une ligne"));
    QCOMPARE(lines.at(at - 1), QString());
    QCOMPARE(lines.at(at + 2), QStringLiteral("# Direction :  X "));
    QCOMPARE(lines.at(at + 3), QStringLiteral("# Y : 1.5"));
    QCOMPARE(lines.at(at + 4), QStringLiteral("# Z : 0.24"));
    // Layer indices count from 0 in the key and from 1 in the text: layer 1 prints as "2- ",
    // followed by its material.
    QCOMPARE(lines.at(at + 5), QStringLiteral("# Couche : 2- eb-gb3"));
    QCOMPARE(lines.at(at + 6), QStringLiteral("# Abscisse : x (m)"));
    QCOMPARE(lines.at(at + 7), QStringLiteral("# Ordonné : EpsT"));
    QVERIFY(lines.at(at + 8).startsWith(QStringLiteral("x (m);0- ")));
    QVERIFY(lines.at(at + 8).contains(QStringLiteral("(EpsT);1- ")));
    // Cells use the project's default format, three decimals with "," and ".", and each one, the
    // last included, ends with a semicolon. The row is x = 0, then 12.25 for aircraft 0 and 7 for
    // aircraft 1.
    QCOMPARE(lines.at(at + 9), QStringLiteral("0,000;12,250;7,000;"));
    QCOMPARE(lines.at(at + 10), QStringLiteral("1.000,500;-3,500;2.000,000;"));
}

void TestProjetAeroExports::planeExport()
{
    auto p = project();
    Grid2DData *plane = p->get2DDataPlan();
    QVERIFY(!p->exportDetailResultPlan());
    // One element made of three parallel lists: abscissas, ordinates and values. The export turns
    // them into one row per point, so the second point gives 0.5, 1 and 20.25.
    plane->setPlanCurves({{{0.0, 0.5}, {1.0, 1.0}, {10.0, 20.25}}});
    // Aircraft 0, direction code 1 and coordinate 0.75: code 1 prints as XZ, so the fixed
    // coordinate is written as Y. The last field names the result in the header and the column
    // title.
    plane->setPlanKey(QStringLiteral("0/1/0.75/2/EpsZ"));
    QVERIFY(p->exportDetailResultPlan());
    const QStringList lines = linesOf(m_dir.filePath("results.txt"));
    const int at = lines.indexOf(QStringLiteral("# Résultats détaillés suivant un plan"));
    // Fails both when the title is missing (-1) and when no line comes before it; earlier tests
    // may have left other blocks in the file.
    QVERIFY(at > 0);
    QVERIFY(lines.at(at + 2).startsWith(QStringLiteral("# Avion : 0- ")));
    QCOMPARE(lines.at(at + 3), QStringLiteral("# Résultat : EpsZ"));
    QCOMPARE(lines.at(at + 4), QStringLiteral("# Direction :  XZ "));
    QCOMPARE(lines.at(at + 5), QStringLiteral("# Y : 0.75"));
    QCOMPARE(lines.at(at + 6), QStringLiteral("X;Z;EpsZ"));
    QCOMPARE(lines.at(at + 7), QStringLiteral("0,000;1,000;10,000;"));
    QCOMPARE(lines.at(at + 8), QStringLiteral("0,500;1,000;20,250;"));
}

void TestProjetAeroExports::damageExportNeedsItsPlane()
{
    auto p = project();
    // Earlier exports leave results.txt in the shared folder, and the check that no file exists
    // would then fail for the wrong reason.
    QFile::remove(m_dir.filePath("results.txt"));
    // No damage calculation: nothing to export, nothing written.
    QVERIFY(!p->exportDamageDatas(true, 1, 0));
    QVERIFY(!QFile::exists(m_dir.filePath("results.txt")));
}

void TestProjetAeroExports::damageAndPointExports()
{
    // A real damage calculation, kept small: one aircraft without its nose gear on a coarse mesh, wheels counted
    // within 1 m, fatigue data on the default structure.
    auto withKernel = std::make_unique<ProjetAero>(nullptr, catalogue(), m_materials.get(), fixture::kernel());
    withKernel->setProjectUrl(QUrl::fromLocalFile(m_dir.filePath("projet.zasp")));
    withKernel->initStructureList();
    withKernel->initAvionList();
    withKernel->setIsNoseCalculated(false);
    withKernel->setXMeshSize(0.5);
    withKernel->setYMeshSize(0.5);
    withKernel->setUsedWheelMaxDistance(1.0);
    withKernel->getAvion(0)->getTrafic()->setNbMvtT(20000);
    Structure *ks = withKernel->getStructure(0);
    // All layers get the same fatigue values, so the test does not depend on which of them carries
    // the calculated plane.
    for (int i = 0; i < ks->getLayerNb(); ++i) {
        AVStdRoad *av = ks->getLayer(i)->getAVStdRoad();
        av->setDblEpsi6(100.0);
        av->setDblMUnB(5.0);
        av->setDblKr(1.0);
        av->setDblA(12000.0);
    }
    // The settings above must be in place before the grid is built from the project.
    withKernel->createCalculsGrille();
    CalculGrille *g = withKernel->getCalculGrille();
    QVERIFY(g);
    // The order matters: first the reference wheel load, then the damage of each aircraft, here
    // just aircraft 0, and last the sum over the aircraft.
    g->calculateRserElem6();
    g->calculateDomAvionElem(0);
    g->calculateDomCumElem();
    const QList<int> planes = g->getCalculatedPlans();
    QVERIFY(!planes.isEmpty());
    const int perLayer = g->getNbPlansParCouches();
    // A calculated plane is one flat number, layer x planes per layer + plane within the layer.
    // With two planes per layer, 3 splits into layer 1, plane 1.
    const int couche = planes.first() / perLayer;
    const int plan = planes.first() % perLayer;
    QFile::remove(m_dir.filePath("results.txt"));

    // A plane that was not calculated writes nothing.
    int missing = 0;
    // Finds the smallest flat number absent from the list, for example 0 for {3, 8} or 2 for {0,
    // 1}. It is split back into plane and layer in the call below.
    while (planes.contains(missing))
        ++missing;
    QVERIFY(!withKernel->exportDamageDatas(true, missing % perLayer, missing / perLayer));
    QVERIFY(!QFile::exists(m_dir.filePath("results.txt")));

    // False asks for damages without wander, so the header says "sans" and the rows are compared
    // with getDommCumSB().
    QVERIFY(withKernel->exportDamageDatas(false, plan, couche));
    QStringList lines = linesOf(m_dir.filePath("results.txt"));
    const int at = lines.indexOf(QStringLiteral("# Dommages"));
    QVERIFY(at > 0);
    QCOMPARE(lines.at(at + 3), QStringLiteral("# Plan : %1").arg(plan));
    QCOMPARE(lines.at(at + 4), QStringLiteral("# Balayage : sans"));
    QVERIFY(lines.at(at + 5).startsWith(QStringLiteral("# y ; dommages cumulés; 0- ")));
    const QList<double> ys = g->getYDomm();
    // The argument is the position in the list of calculated planes, not the flat plane number: 0
    // goes with planes.first().
    const QList<double> cumul = g->getDommCumSB(0);
    QVERIFY(!ys.isEmpty());
    // One row per lateral position: position, cumulative damage, and the aircraft's own, equal with one aircraft.
    for (int k = 0; k < ys.size(); ++k) {
        const QString row = lines.at(at + 6 + k);
        // The expected row goes through the project's own number format, so the comparison is made
        // on rounded text, not on the full doubles.
        QCOMPARE(row, withKernel->formaterNombre(ys.at(k)) + ";" + withKernel->formaterNombre(cumul.at(k)) + ";" +
                          withKernel->formaterNombre(cumul.at(k)) + ";");
    }

    // Entries at the same position in the seven lists describe one point. Index 2 chooses the
    // quantity; the label "EpsT" is merely printed as given.
    QVERIFY(withKernel->exportDetailResultPoint({0}, {0.0}, {0.25}, {couche}, {0.05}, {2}, {"EpsT"}));
    lines = linesOf(m_dir.filePath("results.txt"));
    const int point = lines.indexOf(QStringLiteral("# Résultats détaillés en un point"));
    // The point block follows the damage block: different exports append to the same file.
    QVERIFY(point > at);
    // Mind the argument order: here the depth comes before the layer, while the export takes the
    // layer list before the depth list.
    const double value = g->calculatePoint2(0, 0.0, 0.25, 0.05, couche).value(2);
    QCOMPARE(lines.at(point + 3), withKernel->libelleAvion(0) + ";0,000;0,250;" + QString::number(couche + 1) + "- " +
                                      ks->getLayer(couche)->getMateriau() + ";0,050;EpsT;" +
                                      withKernel->formaterNombre(value));
    // Lists of different lengths: only the entries they all hold.
    QVERIFY(!withKernel->exportDetailResultPoint({}, {0.0}, {0.0}, {0}, {0.0}, {0}, {"x"}));
}

// An export that cannot reach its file says why, naming the file; one that has nothing to write says no reason, even
// right after another write failed, so that the screen never gives an earlier failure's reason for it.
void TestProjetAeroExports::exportFailureSaysWhy_data()
{
    QTest::addColumn<Export>("fill");
    QTest::addColumn<Export>("write");
    QTest::addColumn<bool>("blocked");
    // The rows hold functions because no project exists yet when the data is built;
    // exportFailureSaysWhy() applies them to its own project.
    const Export line = [](ProjetAero &p) {
        p.get2DDataLine()->ajouterFonction("0/0/1.5/0.24/1", {0.0, 1.0}, {12.25, -3.5});
        return true;
    };
    const Export plane = [](ProjetAero &p) {
        p.get2DDataPlan()->setPlanCurves({{{0.0, 0.5}, {1.0, 1.0}, {10.0, 20.25}}});
        p.get2DDataPlan()->setPlanKey(QStringLiteral("0/1/0.75/2/EpsZ"));
        return true;
    };
    // Returns true although it does nothing, since the test verifies the result of the filling
    // step in every row.
    const Export nothing = [](ProjetAero &) { return true; };
    const Export writeLine = [](ProjetAero &p) { return p.exportDetailResultLine("x (m)", "EpsT"); };
    const Export writePlane = [](ProjetAero &p) { return p.exportDetailResultPlan(); };
    const Export writePoint = [](ProjetAero &p) {
        return p.exportDetailResultPoint({0}, {0.0}, {0.0}, {0}, {0.0}, {2}, {"EpsT"});
    };
    const Export writeDamage = [](ProjetAero &p) { return p.exportDamageDatas(true, 1, 0); };
    // The blocked rows need real curves: without them the export would stop at "nothing to write"
    // and never reach the file.
    QTest::newRow("line, its folder a file") << line << writeLine << true;
    QTest::newRow("plane, its folder a file") << plane << writePlane << true;
    QTest::newRow("line, none drawn") << nothing << writeLine << false;
    QTest::newRow("plane, none drawn") << nothing << writePlane << false;
    QTest::newRow("point, no calculation") << nothing << writePoint << false;
    QTest::newRow("damage, no calculation") << nothing << writeDamage << false;
}

void TestProjetAeroExports::exportFailureSaysWhy()
{
    QFETCH(Export, fill);
    QFETCH(Export, write);
    QFETCH(bool, blocked);
    auto p = project();
    QFile::remove(m_dir.filePath("results.txt"));
    // A name whose folder is a regular file: no one, root included, can write there.
    const QString file = m_dir.filePath("plain");
    QVERIFY(SafeFileWriter::write(file, "plain\n"));
    // The path treats the regular file "plain" as a folder, so opening it fails whatever the
    // user's permissions.
    const QString target = file + QStringLiteral("/results.txt");
    p->setExportFile(blocked ? target : QStringLiteral("results.txt"));
    QVERIFY(fill(*p));
    // An earlier write that failed.
    QVERIFY(!SafeFileWriter::write(file + QStringLiteral("/other.txt"), "x"));
    // Proves that a reason is on record before the export runs; otherwise an empty reason
    // afterwards would not show that the export cleared it.
    QVERIFY(!SafeFileWriter::lastFailureMessage().isEmpty());
    QVERIFY(!write(*p));
    // Read right after the export, because the message is shared by all writes. A blocked export
    // must name its own target, so the earlier reason about other.txt cannot pass for it.
    const QString reason = SafeFileWriter::lastFailureMessage();
    if (blocked)
        QVERIFY2(reason.contains(QDir::toNativeSeparators(target)), qPrintable(reason));
    else
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
    // Also holds for blocked rows: a failed export does not fall back to the default file in the
    // project's folder.
    QVERIFY(!QFile::exists(m_dir.filePath("results.txt")));
}

void TestProjetAeroExports::optimisationReport()
{
    auto p = project();
    const QString log = m_dir.filePath("historique.log");
    // An empty URL means the history log, where each report is appended.
    QVERIFY(p->saveOptimisationInFile(QStringLiteral("épaisseur 0.21 m"), QUrl()));
    QVERIFY(p->saveOptimisationInFile(QStringLiteral("épaisseur 0.23 m"), QUrl()));
    QStringList lines = linesOf(log);
    QCOMPARE(lines.count(QStringLiteral("Optimisation")), 2);
    QCOMPARE(lines.at(0), QStringLiteral("Vorel 2 Aéronautique"));
    QVERIFY(lines.at(3).contains(QStringLiteral(" à ")));
    QCOMPARE(lines.at(4), QStringLiteral("Sorties de l'optimisation : "));
    QCOMPARE(lines.at(5), QStringLiteral("épaisseur 0.21 m"));
    QCOMPARE(lines.at(6), QStringLiteral("1"));

    const QString chosen = m_dir.filePath("opti.txt");
    QVERIFY(p->saveOptimisationInFile(QStringLiteral("a"), QUrl::fromLocalFile(chosen)));
    QVERIFY(p->saveOptimisationInFile(QStringLiteral("b"), QUrl::fromLocalFile(chosen)));
    lines = linesOf(chosen);
    QCOMPARE(lines.count(QStringLiteral("Optimisation")), 1);
    QCOMPARE(lines.at(5), QStringLiteral("b"));

    // Missing folders are not created on the way; the save fails instead.
    QVERIFY(!p->saveOptimisationInFile(QStringLiteral("x"), QUrl::fromLocalFile(m_dir.filePath("no/such/dir.txt"))));
    // Before the project has a folder there is no history log to append to.
    ProjetAero fresh(nullptr, catalogue(), m_materials.get(), nullptr);
    QVERIFY(!fresh.saveOptimisationInFile(QStringLiteral("x"), QUrl()));
}

void TestProjetAeroExports::trafficRecord()
{
    auto p = project();
    p->addAvion(0, 0, 1);
    const QString path = m_dir.filePath("trafic.txt");
    QVERIFY(p->saveTraficInFile(QUrl::fromLocalFile(path), 2));
    QStringList lines = linesOf(path);
    QCOMPARE(lines.at(0), QStringLiteral("Vorel 2 Aéronautique"));
    QCOMPARE(lines.at(1), QStringLiteral("Trafic"));
    QVERIFY2(stampLine().match(lines.at(3)).hasMatch(), qPrintable(lines.at(3)));
    QCOMPARE(lines.at(4), QStringLiteral("Nombre d'avions :\t2"));
    QVERIFY(lines.at(5).startsWith(QStringLiteral("avion\tindex marque\t")));
    // split() keeps an empty piece after a trailing tab, so 13 counts pieces, not necessarily
    // filled cells.
    QCOMPARE(lines.at(6).split(QLatin1Char('\t')).size(), 13);
    QVERIFY(lines.at(7).startsWith(QStringLiteral("1- ")));
    QCOMPARE(lines.at(8), QStringLiteral("1"));
    // Any other format empties the file and writes nothing.
    QVERIFY(p->saveTraficInFile(QUrl::fromLocalFile(path), 1));
    QCOMPARE(QFileInfo(path).size(), qint64(0));
    // An empty traffic: the title row, then "1".
    p->eraseAvion(1);
    // The aircraft are erased from the last to the first: erasing 0 first would move the other one
    // to index 0 and leave index 1 invalid.
    p->eraseAvion(0);
    QVERIFY(p->saveTraficInFile(QUrl::fromLocalFile(path), 2));
    lines = linesOf(path);
    QVERIFY(lines.at(5).startsWith(QStringLiteral("avion\t")));
    QCOMPARE(lines.at(6), QStringLiteral("1"));
    // Twice to the history log: two blocks.
    QVERIFY(p->saveTraficInFile(QUrl(), 2));
    QVERIFY(p->saveTraficInFile(QUrl(), 2));
    // Counts titles rather than reading fixed lines, as the log may already hold the optimisation
    // reports.
    QCOMPARE(linesOf(m_dir.filePath("historique.log")).count(QStringLiteral("Trafic")), 2);
}

void TestProjetAeroExports::structureRecord_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("variantNb");
    QTest::addColumn<int>("variantCode");
    // The expected end of the file. Its two last empty strings come from an empty line followed by
    // the split after the final newline.
    QTest::addColumn<QStringList>("tail");
    // Two static copies put in front of the default structure: 0 and 1 are copies (their top asphalts become
    // "MB GNT" of 800 MPa), 1 is made 0.07 m thick on top, 2 is the default structure.
    QTest::newRow("long, no variant") << 2 << 0 << 0
                                      << QStringList{"Nombre de variantes :\t0",
                                                     "Code de variante (0: pas de variante, 1: "
                                                     "épaisseur, 2: module E) :\t0",
                                                     "1", "", ""};
    // One line per layer and one column per variant. The count of 3 includes the saved structure
    // 0, so two columns remain: structure 1 (0.070 on top) and structure 2 (0.060). The infinite
    // platform is written 999999 here, but "infini" in the main table.
    QTest::newRow("long, thickness variants")
        << 2 << 3 << 1
        << QStringList{
               "0.070\t0.060\t", "0.180\t0.180\t", "0.050\t0.050\t", "0.250\t0.250\t", "999999\t999999\t", "1", "", ""};
    QTest::newRow("short, thickness variants") << 1 << 3 << 1 << QStringList{"3   1",
                                                                             "  0.0700  0.0600",
                                                                             "  0.1800  0.1800",
                                                                             "  0.0500  0.0500",
                                                                             "  0.2500  0.2500",
                                                                             "  999999  999999",
                                                                             "1",
                                                                             "",
                                                                             ""};
    // A count of 2 leaves one column, the moduli of structure 1, whose two top layers are at 800.
    QTest::newRow("short, modulus variants")
        << 1 << 2 << 2
        << QStringList{"2   2", "  800.0000", "  800.0000", "  600.0000", "  240.0000", "  50.0000", "1", "", ""};
    // A count of 1 is the saved structure alone: no column is left, yet each of the five layers
    // still gets its line, empty.
    QTest::newRow("one variant, empty lines") << 2 << 1 << 1 << QStringList{"", "", "", "", "", "1", "", ""};
}

void TestProjetAeroExports::structureRecord()
{
    QFETCH(int, format);
    QFETCH(int, variantNb);
    QFETCH(int, variantCode);
    QFETCH(QStringList, tail);
    auto p = project();
    p->ajouterStructureStatique();
    p->ajouterStructureStatique();
    QCOMPARE(p->getNbStructure(), 3);
    // Done after both insertions, since each puts a structure in front and shifts the indices. It
    // changes the first variant column and leaves the saved structure 0 at 0.060.
    p->getStructure(1)->getLayer(0)->setEpaisseur(0.07);
    const QString path = m_dir.filePath("structure.txt");
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("Structure Aero"), QUrl::fromLocalFile(path), variantNb,
                                   variantCode, format));
    const QStringList lines = linesOf(path);
    QVERIFY(lines.size() >= tail.size());
    // Compared from the end because the two formats have headers of different lengths; the main
    // table is checked separately below.
    QCOMPARE(lines.mid(lines.size() - tail.size()), tail);
    // The long format puts three lines before the stamp, the short one starts with it.
    QVERIFY2(stampLine().match(lines.at(format == 2 ? 3 : 0)).hasMatch(), qPrintable(lines.join('\n')));
    if (format == 2) {
        QCOMPARE(lines.at(5), QStringLiteral("Nombre de couches :\t5"));
        QCOMPARE(lines.at(6), QStringLiteral("épaisseur\tmatériau\tmodule\tnu\ttype mat\tbibliothèque mat\tcode "
                                             "biblio\tindex bdd mat\ttempérature\tfréquence\tinterface inférieure"));
        QVERIFY(lines.at(7).startsWith(QStringLiteral("0.060\tMB GNT\t800\t0.350\tbitum\t")));
        QCOMPARE(lines.at(7).split(QLatin1Char('\t')).size(), 9);
        QVERIFY(lines.at(11).startsWith(QStringLiteral("infini\tpf2\t50\t0.350\t")));
        QCOMPARE(lines.at(11).split(QLatin1Char('\t')).size(), 9);
    } else {
        QCOMPARE(lines.at(2), QStringLiteral("5"));
        QCOMPARE(lines.at(3), QStringLiteral("0.060\t800.0\t0.350\t1\tMB GNT\t"));
        QCOMPARE(lines.at(7), QStringLiteral("infini\t50.0\t0.350\txxx\tpf2\t"));
    }
    // The project holds three structures, so index 9 is out of range and must be refused.
    QVERIFY(!p->saveStructureInFile(9, QString(), QUrl::fromLocalFile(path), 0, 0, 2));
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestProjetAeroExports)
#include "tst_projetaeroexports.moc"
