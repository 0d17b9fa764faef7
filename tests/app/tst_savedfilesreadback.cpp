// Files the program writes, taken back by its own readers: a road project keeps its load in every state the load page
// allows, a project file whose load block lacks an item is refused rather than opened with a value the user never
// chose, and a structure text file cut short is refused with the reader's message while the structure shown stays;
// a structure read from a file shows the title written in it.
#include "closeenough.h"
#include "jumelage.h"
#include "layer.h"
#include "session.h"
#include "stdroadproject.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "traficroutier.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_SavedFilesReadBack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadStatesRoundTrip_data();
    void loadStatesRoundTrip();
    void loadBlockLackingAnItemRefused_data();
    void loadBlockLackingAnItemRefused();
    void structureFileCutShortRefused_data();
    void structureFileCutShortRefused();
    void structureFileTitleShown_data();
    void structureFileTitleShown();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void newRoadProject(Session &s);

    QTemporaryDir *m_dir = nullptr;
    Session *m_session = nullptr;
};

void tst_SavedFilesReadBack::init()
{
    m_dir = new QTemporaryDir;
    m_session = new Session;
    newRoadProject(*m_session);
}

void tst_SavedFilesReadBack::cleanup()
{
    delete m_session;
    delete m_dir;
}

// A new road project as the new-project page makes it: the default structure, the standard axle, the default traffic.
void tst_SavedFilesReadBack::newRoadProject(Session &s)
{
    s.createStdRoadProject();
    StdRoadProject *p = s.getStdRoadProject();
    p->setProjectName(QStringLiteral("RouteB"));
    p->clearStructureList();
    p->addNewStructure();
    p->getStruct(0)->initMStruct();
    p->addNewJumelage();
    p->getJumelage(0)->initCharge();
    p->getTraficRoutier()->initTrafic();
}

namespace {

// A load as the load page leaves it: the option, two values ticked and typed, the third completed.
struct LoadState
{
    int option = 0;
    bool radius = true;
    bool pressure = true;
    bool wheel = true;
    double rayon = Jumelage::STD_RAYON;          // m
    double pression = Jumelage::STD_PRESSION;    // MPa
    double poidsRoue = Jumelage::STD_POIDS_ROUE; // MN
    double entreAxe = Jumelage::STD_ENTRE_AXE;   // m
};

void arrange(Jumelage *j, const LoadState &l)
{
    j->setOptionJum(l.option);
    if (l.option == 0)
        return;
    j->setConfRayon(l.radius ? 1 : 0);
    j->setConfPression(l.pressure ? 1 : 0);
    j->setConfPoidsRoue(l.wheel ? 1 : 0);
    if (l.radius)
        j->setRayon(l.rayon);
    if (l.pressure)
        j->setPression(l.pression);
    if (l.wheel)
        j->setPoidsRoue(l.poidsRoue);
    j->setEntreAxe(l.entreAxe);
    QCOMPARE(j->majCharge(), 0);
}

// The items of a file without the value of key and the key itself.
void dropItem(const QString &file, const QString &key)
{
    const QStringList items = stringitems::ofFile(file);
    const int at = items.indexOf(key + QLatin1Char('\n'));
    QVERIFY2(at >= 0, qPrintable(key));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    StringItemWriter w(&out);
    for (int i = 0; i < items.size(); ++i) {
        if (i != at && i != at + 1)
            w << items.at(i);
    }
    QVERIFY(w.ok());
}

} // namespace

Q_DECLARE_METATYPE(LoadState)

void tst_SavedFilesReadBack::loadStatesRoundTrip_data()
{
    QTest::addColumn<LoadState>("load");
    LoadState standard;
    QTest::newRow("standard axle") << standard;
    // Every pair of fixed values, on twin wheels and on a single wheel, at values the page accepts.
    LoadState twin{1, true, true, false, 0.15, 0.662, 0.0, 0.375};
    QTest::newRow("twin, radius and pressure") << twin;
    twin = {1, true, false, true, 0.15, 0.0, 0.0325, 0.5};
    QTest::newRow("twin, radius and wheel load") << twin;
    twin = {1, false, true, true, 0.0, 0.9, 0.065, 0.375};
    QTest::newRow("twin, pressure and wheel load") << twin;
    LoadState single{2, true, true, false, 0.2, 1.2, 0.0, 0.0};
    QTest::newRow("single, radius and pressure") << single;
    single = {2, false, true, true, 0.0, 0.5, 0.1, 0.0};
    QTest::newRow("single, pressure and wheel load") << single;
}

// Saved, opened in another session, saved again and opened again: the load is the one the user made, each time.
void tst_SavedFilesReadBack::loadStatesRoundTrip()
{
    QFETCH(LoadState, load);
    Jumelage *a = m_session->getStdRoadProject()->getJumelage(0);
    arrange(a, load);
    const QUrl first = QUrl::fromLocalFile(path("a.zmsp"));
    const QUrl second = QUrl::fromLocalFile(path("b.zmsp"));
    m_session->setMdrProjectUrl(first);
    QCOMPARE(m_session->saveSTDRIF(), 0);

    Session other;
    newRoadProject(other);
    const Jumelage *b = other.getStdRoadProject()->getJumelage(0);
    const char *why = "written with six significant digits";
    for (const QUrl &url : {first, second}) {
        QCOMPARE(other.openSTDRFF(url, 0), 0);
        b = other.getStdRoadProject()->getJumelage(0);
        QCOMPARE(b->getOptionJum(), a->getOptionJum());
        QCOMPARE(b->getConfigRayon(), a->getConfigRayon());
        QCOMPARE(b->getConfigPression(), a->getConfigPression());
        QCOMPARE(b->getConfigPoidsRoue(), a->getConfigPoidsRoue());
        QCOMPARE_NEAR(b->getRayon(), a->getRayon(), 1e-5 * a->getRayon(), why);
        QCOMPARE_NEAR(b->getPression(), a->getPression(), 1e-5 * a->getPression(), why);
        QCOMPARE_NEAR(b->getPoidsRoue(), a->getPoidsRoue(), 1e-5 * a->getPoidsRoue(), why);
        QCOMPARE_NEAR(b->getEntreAxe(), a->getEntreAxe(), 1e-5 * a->getEntreAxe(), why);
        QVERIFY(b->getRayon() > 0 && b->getPression() > 0 && b->getPoidsRoue() > 0);
        other.setMdrProjectUrl(second);
        QCOMPARE(other.saveSTDRIF(), 0);
    }
}

// A load block without one of its items: the file is refused and the project open keeps its load.
void tst_SavedFilesReadBack::loadBlockLackingAnItemRefused_data()
{
    QTest::addColumn<QString>("key");
    for (const char *key : {"ConfigRaCharge", "ConfigPCharge", "ConfigRCharge", "RayonCharge", "PressionCharge",
                            "RoueCharge", "EntreAxeCharge"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void tst_SavedFilesReadBack::loadBlockLackingAnItemRefused()
{
    QFETCH(QString, key);
    // Radius fixed at 0.15 m with the pressure; the wheel load computed.
    arrange(m_session->getStdRoadProject()->getJumelage(0), {1, true, true, false, 0.15, 0.662, 0.0, 0.375});
    const QUrl url = QUrl::fromLocalFile(path("a.zmsp"));
    m_session->setMdrProjectUrl(url);
    QCOMPARE(m_session->saveSTDRIF(), 0);
    dropItem(path("a.zmsp"), key);

    Session other;
    newRoadProject(other);
    const Jumelage *b = other.getStdRoadProject()->getJumelage(0);
    QCOMPARE(other.openSTDRFF(url, 0), 4);
    QCOMPARE(b->getOptionJum(), 0);
    QCOMPARE_NEAR(b->getRayon(), Jumelage::STD_RAYON, 0, "the project's load is kept as it was");
    QCOMPARE(other.getStdRoadProject()->getStruct(0)->getLayerNb(),
             m_session->getStdRoadProject()->getStruct(0)->getLayerNb());
}

// A structure file that ends before its layers: refused with the reader's message, the structure shown kept. The
// file is one the program wrote, cut after the given number of lines.
void tst_SavedFilesReadBack::structureFileCutShortRefused_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("announced");

    // The long form: title on line 5, layer count on line 6, column titles on line 7, then the rows.
    QTest::newRow("long, ends at the title") << 2 << 5 << "";
    QTest::newRow("long, ends after the layer count") << 2 << 6 << "4";
    QTest::newRow("long, ends after the column titles") << 2 << 7 << "4";
    QTest::newRow("long, two rows of four") << 2 << 9 << "4";
    // The short form: date, title, count, then the rows.
    QTest::newRow("short, two rows of four") << 1 << 5 << "4";
    QTest::newRow("short, three rows of four") << 1 << 6 << "4";
}

void tst_SavedFilesReadBack::structureFileCutShortRefused()
{
    QFETCH(int, format);
    QFETCH(int, kept);
    QFETCH(QString, announced);
    StdRoadProject *p = m_session->getStdRoadProject();
    const QString file = path(format == 2 ? "s.txt" : "s.dat");
    QCOMPARE(p->getStruct(0)->getLayerNb(), 4);
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("Essai B"), QUrl::fromLocalFile(file), 0, 0, format));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    lines = lines.mid(0, kept);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    f.close();

    p->getStruct(0)->setTitleText(QStringLiteral("sur l'écran"));
    const QVariantMap report = p->loadStructureFileReport(QUrl::fromLocalFile(file));
    QCOMPARE(report.value("loaded").toBool(), false);
    QCOMPARE(report.value("severity").toInt(), 2);
    const QString text = report.value("text").toString();
    QVERIFY2(text.contains(QStringLiteral("Erreur n°44")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("ligne %1").arg(kept)), qPrintable(text));
    if (!announced.isEmpty())
        QVERIFY2(text.contains(announced + QStringLiteral(" couches")), qPrintable(text));
    QCOMPARE(p->getStructNb(), 1);
    QCOMPARE(p->getStruct(0)->getLayerNb(), 4);
    QCOMPARE(p->getStruct(0)->getTitleText(), QStringLiteral("sur l'écran"));
}

// The title written in the file is the structure's once read: the long form with its commas read as points, the short
// form as written.
void tst_SavedFilesReadBack::structureFileTitleShown_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("long") << 2 << "Essai B"
                          << "Essai B";
    QTest::newRow("long, comma") << 2 << "Essai 0,10"
                                 << "Essai 0.10";
    QTest::newRow("short") << 1 << "Essai B"
                           << "Essai B";
    QTest::newRow("short, comma") << 1 << "Essai 0,10"
                                  << "Essai 0,10";
}

void tst_SavedFilesReadBack::structureFileTitleShown()
{
    QFETCH(int, format);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    StdRoadProject *p = m_session->getStdRoadProject();
    const QUrl file = QUrl::fromLocalFile(path(format == 2 ? "s.txt" : "s.dat"));
    QVERIFY(p->saveStructureInFile(0, title, file, 0, 0, format));
    p->getStruct(0)->setTitleText(QString());
    QVERIFY(p->loadStructureFileReport(file).value("loaded").toBool());
    QCOMPARE(p->getStruct(0)->getTitleText(), shown);
    QCOMPARE(p->getStructureTitle(), shown);
    // The project file keeps it.
    m_session->setMdrProjectUrl(QUrl::fromLocalFile(path("a.zmsp")));
    QCOMPARE(m_session->saveSTDRIF(), 0);
    Session other;
    newRoadProject(other);
    QCOMPARE(other.openSTDRFF(QUrl::fromLocalFile(path("a.zmsp")), 0), 0);
    QCOMPARE(other.getStdRoadProject()->getStruct(0)->getTitleText(), shown);
}

QTEST_GUILESS_MAIN(tst_SavedFilesReadBack)
#include "tst_savedfilesreadback.moc"
