// The traffic, admissible-value and result exports: their layouts, block sizes and number format, into a named file
// or appended to the history log.
#include "avstdroad.h"
#include "jumelage.h"
#include "layer.h"
#include "mechkernellibrary.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// A file ending in a newline splits into one extra empty string, dropped here, so the size is the
// number of written lines; blank lines before the end still count. A file that cannot be opened
// gives an empty list.
QStringList linesOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

// The cases share one temporary folder, so a file name or a history log used by one data row is
// met again by the next.
class tst_RoadTextExports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void traffic_data();
    void traffic();
    void admissibleValueBlocks_data();
    void admissibleValueBlocks();
    void twinResults();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    // Put back by cleanupTestCase while m_dir still exists, so the process has left the folder
    // before it is removed with the test object.
    QString m_previousDir;
};

void tst_RoadTextExports::initTestCase()
{
    // The kernel binding writes its load trace in the working directory.
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
}

void tst_RoadTextExports::cleanupTestCase()
{
    QDir::setCurrent(m_previousDir);
}

void tst_RoadTextExports::traffic_data()
{
    QTest::addColumn<int>("geometricGiven");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("rate");
    // Both rates are set in the project, 0.02 and 0.025, so the flag alone decides which kind and
    // figure are written. The two tabs are part of the line compared.
    QTest::newRow("geometric given") << 1 << "Géometrique"
                                     << "0.02\t\t";
    QTest::newRow("arithmetic otherwise") << 0 << "Arithmétique"
                                          << "0.025\t\t";
}

void tst_RoadTextExports::traffic()
{
    QFETCH(int, geometricGiven);
    QFETCH(QString, kind);
    QFETCH(QString, rate);
    StdRoadProject p;
    // The address places the history log in the temporary folder, beside the project file.
    p.setProjectUrl(QUrl::fromLocalFile(path("projet.zmsp")));
    TraficRoutier *t = p.getTraficRoutier();
    // Eight digits, more than the export's six significant ones: 12345678 is written 1.23457e+07.
    t->setPl(12345678);
    t->setMJA(150);
    t->setAccGeom(0.02);
    t->setAccArit(0.025);
    t->setService(20);
    t->setConfigAccGeom(geometricGiven);
    QVERIFY(p.saveTraficRoutierInFile(QUrl::fromLocalFile(path("t.txt")), 2));
    const QStringList lines = linesOf(path("t.txt"));
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(1), QStringLiteral("Trafic routier"));
    QCOMPARE(lines.at(6), QStringLiteral("1.23457e+07\t"));
    QCOMPARE(lines.at(8), QStringLiteral("150\t\t"));
    QCOMPARE(lines.at(9), kind);
    QCOMPARE(lines.at(10), rate);
    QCOMPARE(lines.at(12), QStringLiteral("20"));
    // The count is taken as a baseline because the second data row finds the log already filled by
    // the first.
    const int logged = linesOf(p.historyLogLocalPath()).size();
    // Without a file name, 1 is refused and 2 goes to the log. Two accepted exports of 13 lines
    // make the 26 added below, so the refused one must add none.
    QVERIFY(!p.saveTraficRoutierInFile(QUrl(), 1));
    QVERIFY(p.saveTraficRoutierInFile(QUrl(), 2));
    QVERIFY(p.saveTraficRoutierInFile(QUrl(), 2));
    QCOMPARE(linesOf(p.historyLogLocalPath()).size(), logged + 26);
}

void tst_RoadTextExports::admissibleValueBlocks_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<int>("blockLines");
    // Lines beyond the six that each export has: a tensile strain layer gives 36 in total, a layer
    // without criterion just the 6.
    QTest::newRow("tensile strain") << 1 << 30;
    QTest::newRow("tensile stress") << 2 << 28;
    QTest::newRow("platform strain") << 3 << 14;
    QTest::newRow("no criterion") << 0 << 0;
}

void tst_RoadTextExports::admissibleValueBlocks()
{
    QFETCH(int, criterion);
    QFETCH(int, blockLines);
    StdRoadProject p;
    p.addNewStructure();
    p.getStruct(0)->addLayer(0.1, 5000, 0.35, 0, QString(), 0, QStringLiteral("bb"), QString(), 15, 10, 1, criterion);
    p.getStruct(0)->getLayer(0)->getAVStdRoad()->setCritere(criterion);
    p.getStruct(0)->getLayer(0)->getAVStdRoad()->setDblMUnB(15);
    QVERIFY(p.saveAVInFile(0, QStringLiteral("titre"), QUrl::fromLocalFile(path("av.txt")), 2));
    const QStringList lines = linesOf(path("av.txt"));
    // The rows write to the same av.txt, so an exact count also proves that a named file is
    // replaced, not appended to.
    QCOMPARE(lines.size(), 6 + blockLines);
    QCOMPARE(lines.at(3), QStringLiteral("titre"));
    if (criterion == 1 || criterion == 2)
        QCOMPARE(lines.at(lines.indexOf(QStringLiteral("-1/b")) + 1), QStringLiteral("15"));
}

void tst_RoadTextExports::twinResults()
{
    if (!QFileInfo::exists(QStringLiteral(ELASTCORE_PATH)))
        QSKIP("the elastic kernel library was not built");
    // Declared before the project, which keeps a pointer to it, so that it is destroyed after the
    // project.
    MechKernelLibrary kernel(QStringLiteral(ELASTCORE_PATH));
    StdRoadProject p;
    p.setMechKernelLibrary(&kernel);
    p.addNewStructure();
    // Thickness, modulus and Poisson's ratio of each layer. Four layers give 2 x 4 - 1 = 7 planes,
    // the rows expected in section 1.
    const double layers[4][3] = {{0.06, 5400, 0.35}, {0.12, 9300, 0.35}, {0.2, 23000, 0.25}, {10, 50, 0.35}};
    for (const auto &l : layers)
        p.getStruct(0)->addLayer(l[0], l[1], l[2], 0, QString(), 0, QStringLiteral("m"), QString(), 15, 10, 1, 0);
    p.addNewJumelage();
    // Nothing is calculated yet, so there is no result 0 to write and the export must report
    // failure.
    QVERIFY(!p.saveFastResultsInFile(0, QStringLiteral("0"), QUrl::fromLocalFile(path("none.txt")), 2));
    QVERIFY(p.calculateFast(0, 0));
    QVERIFY(p.saveFastResultsInFile(0, QStringLiteral("0"), QUrl::fromLocalFile(path("r.txt")), 2));
    const QStringList lines = linesOf(path("r.txt"));
    const QString dashes(131, '-');
    // Section 1: 7 planes, each row followed by dashes.
    QCOMPARE(lines.at(4), QStringLiteral("valeurs de dimensionement "));
    for (int r = 0; r < 7; ++r)
        QCOMPARE(lines.at(6 + 2 * r + 1), dashes);
    // Row 6 is the last plane, in the platform: its thickness is written as infinite although 10
    // was given.
    QVERIFY(lines.at(6 + 12).startsWith(QStringLiteral("infini\t")));
    QCOMPARE(lines.count(QStringLiteral("Centre de la roue ")), 2);
    QCOMPARE(lines.count(QStringLiteral("milieu de jumelage")), 2);
    const int stresses = lines.indexOf(QStringLiteral("Contraintes"));
    const int strains = lines.indexOf(QStringLiteral("Déformations"));
    QCOMPARE(stresses, 20);
    // Stresses: head (3 lines), then per point dashes, title, labels and 7 rows with dashes.
    QCOMPARE(strains - stresses, 3 + 2 * (3 + 14));
    // A point's head has one line fewer here than among the stresses: 3 + 2 x 16 = 35 lines,
    // against 37.
    QCOMPARE(lines.size() - strains, 3 + 2 * (2 + 14));
}

QTEST_GUILESS_MAIN(tst_RoadTextExports)
#include "tst_roadtextexports.moc"
