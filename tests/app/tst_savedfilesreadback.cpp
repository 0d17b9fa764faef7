// Files the program writes, taken back by its own readers: a road project keeps its load in every state the load page
// allows, a project file whose load block lacks an item is refused rather than opened with a value the user never
// chose, and a structure text file cut short is refused with the reader's message while the structure shown stays;
// a structure read from a file shows the title written in it; a layer's number at the edge of what the files carry is
// either refused on reading, with its place, or saved and read back as it was shown; a structure file holding the edge
// values, blank cells or the short form's platform opens and goes out through every writer unchanged. Every save
// dialog of the program, under each of its filters, gives a file its module opens again.
// Files as their forms allow them to be written (a user library typed by hand, loads, traffic and airfield layers at
// the edge of what their pages take) open with their values.
#include "aerolayerrules.h"
#include "avstdroad.h"
#include "closeenough.h"
#include "fichiercharge.h"
#include "filechooserdialog.h"
#include "filedialoguser.h"
#include "frostmat.h"
#include "frostproject.h"
#include "jumelage.h"
#include "layer.h"
#include "layerlimits.h"
#include "loadrules.h"
#include "material.h"
#include "materialdb.h"
#include "materialrules.h"
#include "messagenumber.h"
#include "projetaero.h"
#include "projetteq.h"
#include "qpf.h"
#include "roadloadform.h"
#include "roadstructuremodel.h"
#include "safefilewriter.h"
#include "session.h"
#include "specialmodel.h"
#include "stdroadproject.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "trafficdata.h"
#include "traficroutier.h"

#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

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
    void edgeValuesRoundTrip_data();
    void edgeValuesRoundTrip();
    void frostPartReadsBack_data();
    void frostPartReadsBack();
    void savedThroughEachDialogOpensAgain_data();
    void savedThroughEachDialogOpensAgain();
    void structureFilesWithEdgeValuesOpen_data();
    void structureFilesWithEdgeValuesOpen();
    void editionsTheFormsAllowOpen_data();
    void editionsTheFormsAllowOpen();
    void libraryValuesKeptByTheFilesThatCarryThem();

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

namespace {

// What the pages show of a structure's layers: the thickness to the millimetre (the platform's is not shown), the
// modulus to the whole MPa, the ratio to the thousandth, the temperature and frequency in whole degrees and hertz, or
// each with all its digits when it has more than the page types (a value from a library or a file).
QStringList shown(const Structure *s, bool moduli = true)
{
    QStringList out;
    const int n = s ? s->getLayerNb() : 0;
    for (int i = 0; i < n; ++i) {
        const Layer *l = s->getLayer(i);
        out << (i < n - 1 ? LayerLimits::pageText(LayerLimits::Thickness, l->getEpaisseur())
                          : QStringLiteral("infini"));
        if (moduli)
            out << LayerLimits::pageText(LayerLimits::Modulus, l->getModule())
                << LayerLimits::pageText(LayerLimits::Nu, l->getNu())
                << LayerLimits::pageText(LayerLimits::Temperature, l->getTemperature())
                << LayerLimits::pageText(LayerLimits::Frequency, l->getFrequence());
    }
    // The pages write the French decimal comma; the lists below are written with points.
    return out.replaceInStrings(QStringLiteral(","), QStringLiteral("."));
}

// The thermal values of a structure's layers as the frost structure page shows them.
QStringList shownThermal(const Structure *s)
{
    QStringList out;
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        const Layer *l = s->getLayer(i);
        out << LayerLimits::pageText(LayerLimits::Density, l->getRo())
            << LayerLimits::pageText(LayerLimits::WaterContent, l->getW())
            << LayerLimits::pageText(LayerLimits::UnfrozenConductivity, l->getLdang())
            << LayerLimits::pageText(LayerLimits::FrozenConductivity, l->getLdag());
    }
    return out;
}

// The fatigue-law inputs of a structure's layers as held (ε6, σ6, -1/b, A, b).
QStringList shownFatigue(const Structure *s)
{
    QStringList out;
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        const AVStdRoad *a = s->getLayer(i)->getAVStdRoad();
        for (double v : {a->getDblEpsi6(), a->getDblSigma6(), a->getDblMUnB(), a->getDblA(), a->getDblb()})
            out << QString::number(v, 'g', 12);
    }
    return out;
}

// A structure of free layers: 0.100 m at 5 000 MPa, 0.200 m at 3 000 MPa, the platform at 100 MPa.
void freeLayers(Structure *s)
{
    while (s->getLayerNb() > 0)
        s->deleteLayer(0);
    s->addLayer(0.1, 5000, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("bb"), QString(), 15, 10, 1, 0);
    s->addLayer(0.2, 3000, 0.25, 0, QStringLiteral("autre"), 0, QStringLiteral("gc"), QString(), 15, 10, 1, 0);
    s->addLayer(0.1, 100, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("pf"), QString(), 15, 10, 0, 0);
}

QStringList linesOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// Field `field` of line `line` of a text file (split at tabs, or at two spaces in the short form's variant lines)
// becomes value.
void setField(const QString &file, int line, int field, const QString &value, const QString &separator)
{
    QStringList lines = linesOf(file);
    QVERIFY(line < lines.size());
    QStringList fields = lines.at(line).split(separator);
    QVERIFY(field < fields.size());
    fields[field] = value;
    lines[line] = fields.join(separator);
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join(QLatin1Char('\n')).toUtf8());
}

// The value item after the n-th item key of a project file becomes value.
void setItem(const QString &file, const QString &key, int occurrence, const QString &value)
{
    QStringList items = stringitems::ofFile(file);
    const int at = stringitems::valueIndex(items, key, occurrence);
    QVERIFY2(at > 0, qPrintable(key));
    items[at] = value;
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    StringItemWriter w(&out);
    for (const QString &item : items)
        w << item;
    QVERIFY(w.ok());
}

} // namespace

// Each writer's file holding a layer's number at, inside and beyond its bounds and between its steps, in the second
// layer (or the first variant value): read, saved by the same writer and read again. Each reader takes every value its
// own file carries within the bounds: the long form the pages' steps (the temperature and frequency to the tenth), the
// short form the modulus to the tenth and its variant values to four decimals, the project file and the frost files
// six significant digits. A value beyond the bounds, or with more digits than the file writes, is refused on reading
// with the layer it is in and the value; any other (0 for a thickness or a modulus not given, 999 999 MPa among them)
// is read, saved and read back with the values the pages show.
void tst_SavedFilesReadBack::edgeValuesRoundTrip_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("refusal"); // what the refusal says; empty when the file is read

    // Refused by the long form (and the equivalent-temperature file), the short form, the six-digit files.
    struct Edge
    {
        const char *quantity;
        const char *value;
        bool structure;
        bool shortForm;
        bool six;
    };
    const Edge edges[] = {
        {"modulus", "0", false, false, false},
        {"modulus", "0.23", true, true, true},
        {"modulus", "0.999", true, true, true},
        {"modulus", "1", false, false, false},
        {"modulus", "1.5", true, false, false},
        {"modulus", "5400.4", true, false, false},
        {"modulus", "23000.5", true, false, false},
        {"modulus", "5400.45", true, true, false},
        {"modulus", "167063.5", true, false, true},
        {"modulus", "999998", false, false, false},
        {"modulus", "999998.6", true, false, true},
        {"modulus", "999999", false, false, false},
        {"modulus", "1000000", true, true, true},
        {"modulus", "inf", true, true, true},
        {"modulus", "nan", true, true, true},
        {"thickness", "0", false, false, false},
        {"thickness", "0.0004", true, true, true},
        {"thickness", "0.001", false, false, false},
        {"thickness", "0.0015", true, true, false},
        {"thickness", "0.0625", true, true, false},
        {"thickness", "0.2525", true, true, false},
        {"thickness", "676.07025", true, true, true},
        {"thickness", "999.999", false, false, false},
        {"thickness", "1000", true, true, true},
        {"nu", "0", false, false, false},
        {"nu", "0.3125", true, true, false},
        {"nu", "0.31234567", true, true, true},
        {"nu", "0.313", false, false, false},
        {"nu", "0.5", false, false, false},
        {"nu", "0.6", true, true, true},
        {"temperature", "-15", false, false, false},
        {"temperature", "-15.5", true, true, true},
        {"temperature", "20.5", false, false, false},
        {"temperature", "20.55", true, true, false},
        {"temperature", "20.123456", true, true, true},
        {"temperature", "60", false, false, false},
        {"temperature", "9999", false, false, false},
        {"frequency", "0", false, false, false},
        {"frequency", "30", false, false, false},
        {"frequency", "10.05", true, true, false},
        {"frequency", "31", true, true, true},
    };
    // The short form carries no temperature and no frequency.
    const QStringList structureWriters = {"long form", "short form", "equivalent temperature", "road project"};
    for (const QString &writer : structureWriters) {
        for (const Edge &e : edges) {
            const QString quantity = QString::fromLatin1(e.quantity);
            if (writer == QLatin1String("short form") &&
                (quantity == QLatin1String("temperature") || quantity == QLatin1String("frequency")))
                continue;
            const QString value = QString::fromLatin1(e.value);
            const bool refused = writer == QLatin1String("road project") ? e.six
                                 : writer == QLatin1String("short form") ? e.shortForm
                                                                         : e.structure;
            QStringList refusal;
            // The project's reader names the value as its messages write a number; the structure files' readers
            // quote the field as the file holds it.
            if (refused)
                refusal << (writer == QLatin1String("road project") ? QStringLiteral("couche 2")
                                                                    : QStringLiteral("de la couche 2 est invalide"))
                        << (writer == QLatin1String("road project") ? MessageNumber::typed(value) : value);
            QTest::newRow(qPrintable(writer + QStringLiteral(", ") + quantity + QLatin1Char(' ') + value))
                << writer << quantity << value << refusal;
        }
    }
    // The equivalent-temperature file's fatigue-law inputs: ε6 and σ6 to four decimals, A, -1/b and b to three, 0 for
    // a value not given.
    const Edge fatigue[] = {
        {"epsi6", "0", false, false, false},      {"epsi6", "0.00005", true, true, true},
        {"epsi6", "0.0001", false, false, false}, {"epsi6", "82.25", false, false, false},
        {"epsi6", "82.25005", true, true, true},  {"epsi6", "10000", false, false, false},
        {"epsi6", "10000.5", true, true, true},   {"epsi6", "-5", true, true, true},
        {"sigma6", "0.75", false, false, false},  {"sigma6", "0.7525", false, false, false},
        {"sigma6", "0.75255", true, true, true},  {"sigma6", "100.0001", true, true, true},
        {"munb", "5", false, false, false},       {"munb", "5.125", false, false, false},
        {"munb", "5.1255", true, true, true},     {"munb", "-5", true, true, true},
        {"munb", "1000.5", true, true, true},     {"a", "16000", false, false, false},
        {"a", "12000.5", false, false, false},    {"a", "12000.0005", true, true, true},
        {"a", "1000000", true, true, true},       {"b", "-0.222", false, false, false},
        {"b", "-0.2225", true, true, true},       {"b", "0.222", true, true, true},
        {"b", "-10.5", true, true, true},         {"b", "0", false, false, false},
    };
    for (const Edge &e : fatigue) {
        QStringList refusal;
        if (e.structure)
            refusal << QStringLiteral("Couche 2, le champ") << QString::fromLatin1(e.value)
                    << QStringLiteral("plage de validité");
        QTest::newRow(qPrintable(QStringLiteral("equivalent temperature, ") + e.quantity + QLatin1Char(' ') + e.value))
            << QStringLiteral("equivalent temperature") << QString::fromLatin1(e.quantity)
            << QString::fromLatin1(e.value) << refusal;
    }
    // Variant values: the long form at a row's steps, the short form with four decimals.
    const Edge variants[] = {
        {"modulus variant", "0.3", true, true, true},         {"modulus variant", "999998.6", true, false, false},
        {"modulus variant", "5400.4567", true, false, false}, {"modulus variant", "5400.45678", true, true, true},
        {"modulus variant", "0", false, false, false},        {"modulus variant", "999999", false, false, false},
        {"modulus variant", "1", false, false, false},        {"thickness variant", "0.0004", true, true, true},
        {"thickness variant", "0.0625", true, false, false},  {"thickness variant", "0.06255", true, true, true},
        {"thickness variant", "0", false, false, false},      {"thickness variant", "0.001", false, false, false},
    };
    for (const QString &writer : {QStringLiteral("long form"), QStringLiteral("short form")}) {
        for (const Edge &e : variants) {
            QStringList refusal;
            if (writer == QLatin1String("long form") ? e.structure : e.shortForm)
                refusal << QStringLiteral("variante n°1 de la couche n°1") << QString::fromLatin1(e.value);
            QTest::newRow(qPrintable(writer + QStringLiteral(", ") + e.quantity + QLatin1Char(' ') + e.value))
                << writer << e.quantity << e.value << refusal;
        }
    }
    // The frost structure: its file holds the thickness, its part of the project file every layer number; both hold
    // the thermal values, with six significant digits.
    for (const QString &writer : {QStringLiteral("frost file"), QStringLiteral("frost part of the project")}) {
        for (const Edge &e : edges) {
            const QString quantity = QString::fromLatin1(e.quantity);
            if (writer == QLatin1String("frost file") && quantity != QLatin1String("thickness"))
                continue;
            QStringList refusal;
            if (e.six)
                refusal << (writer == QLatin1String("frost file") ? QStringLiteral("de la couche 2 est invalide")
                                                                  : QStringLiteral("couche 2"))
                        << (writer == QLatin1String("frost file") ? QString::fromLatin1(e.value)
                                                                  : MessageNumber::typed(QString::fromLatin1(e.value)));
            QTest::newRow(qPrintable(writer + QStringLiteral(", ") + quantity + QLatin1Char(' ') + e.value))
                << writer << quantity << QString::fromLatin1(e.value) << refusal;
        }
        // The thermal values, within the frost pages' bounds; 0 is a density or a conductivity not given.
        const Edge thermal[] = {
            {"density", "0", false, false, false},      {"density", "0.5", true, true, true},
            {"density", "1", false, false, false},      {"density", "2350.5", true, true, false},
            {"density", "2150.1234", true, true, true}, {"density", "999999", false, false, false},
            {"density", "1000000", true, true, true},   {"density", "-5", true, true, true},
            {"water", "0", false, false, false},        {"water", "5.5", false, false, false},
            {"water", "5.25", true, true, false},       {"water", "100", false, false, false},
            {"water", "100.1", true, true, true},       {"water", "-1", true, true, true},
            {"unfrozen", "0", false, false, false},     {"unfrozen", "0.005", true, true, true},
            {"unfrozen", "0.01", false, false, false},  {"unfrozen", "2.35", false, false, false},
            {"unfrozen", "1.234", true, true, false},   {"unfrozen", "1.2345678", true, true, true},
            {"unfrozen", "100", false, false, false},   {"unfrozen", "100.01", true, true, true},
            {"frozen", "99.99", false, false, false},   {"frozen", "2.355", true, true, false},
        };
        for (const Edge &e : thermal) {
            QStringList refusal;
            // A value within the bounds with more digits than the file writes is refused for its digits, not as out
            // of range.
            const QString value = QString::fromLatin1(e.value);
            const bool offStep = value == QLatin1String("2150.1234") || value == QLatin1String("1.2345678");
            if (e.six)
                refusal << (writer == QLatin1String("frost file") ? QStringLiteral("Couche 2, le champ")
                                                                  : QStringLiteral("couche 2"))
                        << (writer == QLatin1String("frost file") ? value : MessageNumber::typed(value))
                        << (offStep ? QStringLiteral("six chiffres significatifs") : QStringLiteral("valeurs admises"));
            QTest::newRow(qPrintable(writer + QStringLiteral(", ") + e.quantity + QLatin1Char(' ') + e.value))
                << writer << QString::fromLatin1(e.quantity) << QString::fromLatin1(e.value) << refusal;
        }
    }
}

void tst_SavedFilesReadBack::edgeValuesRoundTrip()
{
    QFETCH(QString, writer);
    QFETCH(QString, quantity);
    QFETCH(QString, value);
    QFETCH(QStringList, refusal);
    const bool thickness = quantity.startsWith(QLatin1String("thickness"));
    const bool variant = quantity.endsWith(QLatin1String("variant"));
    // The column of a long-form row (the equivalent-temperature file's first eleven are the same), of a short-form row,
    // and the key of a project file's layer block.
    const QMap<QString, int> longColumn = {{"thickness", 0}, {"modulus", 2}, {"nu", 3},      {"temperature", 8},
                                           {"frequency", 9}, {"epsi6", 17},  {"sigma6", 18}, {"munb", 19},
                                           {"a", 30},        {"b", 31}};
    const QMap<QString, int> shortColumn = {{"thickness", 0}, {"modulus", 1}, {"nu", 2}};
    const QMap<QString, QString> key = {{"thickness", "EpaisseurStructure\n"},
                                        {"modulus", "ModuleStructure\n"},
                                        {"nu", "NuStructure\n"},
                                        {"temperature", "TempStructure\n"},
                                        {"frequency", "FreqStructure\n"},
                                        {"density", "RoStructure\n"},
                                        {"water", "WStructure\n"},
                                        {"unfrozen", "LDangStructure\n"},
                                        {"frozen", "LDagStructure\n"}};
    // The frost file's columns, and whether the quantity is one only the frost files hold.
    const QMap<QString, int> frostColumn = {
        {"thickness", 0}, {"density", 6}, {"water", 7}, {"unfrozen", 8}, {"frozen", 9}};
    const bool thermal = frostColumn.value(quantity) > 0;
    // Each reader takes the names its writer's dialogs give.
    const QString suffix = writer == QLatin1String("short form")   ? QStringLiteral(".dat")
                           : writer == QLatin1String("frost file") ? QStringLiteral(".dag")
                                                                   : QStringLiteral(".sru");
    const QString first = path("a" + suffix);
    const QString second = path("b" + suffix);
    MaterialDB *db = m_session->getMaterialDB();
    StdRoadProject *road = m_session->getStdRoadProject();

    // Reads file: true when read, with what the pages show of it; else what the refusal said.
    QStringList said;
    std::function<bool(const QString &, QStringList &)> open;
    std::function<bool(const QString &)> save;
    if (writer == QLatin1String("long form") || writer == QLatin1String("short form")) {
        const int format = writer == QLatin1String("long form") ? 2 : 1;
        freeLayers(road->getStruct(0));
        if (variant) {
            road->addNewStructure();
            freeLayers(road->getStruct(1));
        }
        const int code = !variant ? 0 : thickness ? 1 : 2;
        QVERIFY(road->saveStructureInFile(0, QStringLiteral("Essai"), QUrl::fromLocalFile(first), variant ? 2 : 0, code,
                                          format));
        if (!variant)
            setField(first, format == 2 ? 8 : 4, format == 2 ? longColumn.value(quantity) : shortColumn.value(quantity),
                     value, QStringLiteral("\t"));
        else if (format == 2)
            setField(first, 12, 0, value, QStringLiteral("\t"));
        else
            setField(first, 7, 1, value, QStringLiteral("  "));
        open = [&, road](const QString &file, QStringList &seen) {
            const QVariantMap report = road->loadStructureFileReport(QUrl::fromLocalFile(file));
            said << report.value("text").toString();
            seen.clear();
            for (int s = 0; s < road->getStructNb(); ++s)
                seen << shown(road->getStruct(s));
            return report.value("loaded").toBool();
        };
        save = [road, format](const QString &file) {
            return road->saveStructureInFile(0, QStringLiteral("Essai"), QUrl::fromLocalFile(file),
                                             road->getVariantNb(), road->getVariantCode(), format);
        };
    } else if (writer == QLatin1String("equivalent temperature")) {
        auto *teq = new ProjetTEq(m_session, db, nullptr);
        freeLayers(teq->getStructure());
        QVERIFY(teq->saveStructureInFile(QStringLiteral("Essai"), QUrl::fromLocalFile(first), 1));
        setField(first, 8, longColumn.value(quantity), value, QStringLiteral("\t"));
        open = [&, teq](const QString &file, QStringList &seen) {
            const QStringList messages = teq->loadStructureFromFile(QUrl::fromLocalFile(file));
            said << messages;
            seen = shown(teq->getStructure()) + shownFatigue(teq->getStructure());
            return messages.first() == QLatin1String("chargement OK Vorel2");
        };
        save = [teq](const QString &file) {
            return teq->saveStructureInFile(QStringLiteral("Essai"), QUrl::fromLocalFile(file), 1);
        };
    } else if (writer == QLatin1String("frost file")) {
        auto *frost = new FrostProject(m_session);
        frost->setMaterialDB(db);
        frost->initDefaultStruct();
        QVERIFY(frost->saveStructureInFile(0, QStringLiteral("Essai"), QUrl::fromLocalFile(first), 0, 0, 2));
        setField(first, 8, frostColumn.value(quantity), value, QStringLiteral("\t"));
        open = [&, frost](const QString &file, QStringList &seen) {
            const QStringList messages = frost->loadStructureFromFile(QUrl::fromLocalFile(file));
            said << messages;
            seen = shown(frost->getStructure(), false) + shownThermal(frost->getStructure());
            return messages.first().startsWith(QLatin1String("chargement OK Vorel"));
        };
        save = [frost](const QString &file) {
            return frost->saveStructureInFile(0, QStringLiteral("Essai"), QUrl::fromLocalFile(file), 0, 0, 2);
        };
    } else {
        // The project file, with its frost part when the frost side is open.
        const bool frostPart = writer.startsWith(QLatin1String("frost"));
        if (frostPart) {
            m_session->createFrostProject();
            m_session->getFrostProject()->initDefaultStruct();
        }
        freeLayers(road->getStruct(0));
        m_session->setMdrProjectUrl(QUrl::fromLocalFile(path("a.zmsp")));
        QVERIFY(m_session->saveSTDRIF() == 0);
        // The frost part's layers follow the three of the road's structure, whose layers hold no thermal values.
        setItem(path("a.zmsp"), key.value(quantity), frostPart && !thermal ? 4 : 1, value);
        open = [&, frostPart](const QString &file, QStringList &seen) {
            const bool read = m_session->openSTDRFF(QUrl::fromLocalFile(file), 0) == 0;
            said << m_session->lastReadRefusal();
            seen = shown(frostPart ? m_session->getFrostProject()->getStructure()
                                   : m_session->getStdRoadProject()->getStruct(0));
            if (frostPart)
                seen << shownThermal(m_session->getFrostProject()->getStructure());
            return read;
        };
        save = [&](const QString &file) {
            m_session->setMdrProjectUrl(QUrl::fromLocalFile(file));
            return m_session->saveSTDRIF() == 0;
        };
    }

    const QString file = writer.contains(QLatin1String("project")) ? path("a.zmsp") : first;
    const QString again = writer.contains(QLatin1String("project")) ? path("b.zmsp") : second;
    QStringList before;
    const bool read = open(file, before);
    if (!refusal.isEmpty()) {
        QVERIFY2(!read, qPrintable(before.join(QLatin1Char(' '))));
        for (const QString &words : refusal)
            QVERIFY2(said.join(QLatin1Char('\n')).contains(words), qPrintable(said.join(QLatin1Char('\n'))));
        return;
    }
    QVERIFY2(read, qPrintable(said.join(QLatin1Char('\n'))));
    QVERIFY2(save(again), qPrintable(SafeFileWriter::lastFailureMessage()));
    QStringList after;
    QVERIFY2(open(again, after), qPrintable(said.join(QLatin1Char('\n'))));
    QCOMPARE(after, before);
}

// The frost part of a road project as the pages leave it, the quantities not computed at -1, the user's own
// temperature model with its tables, and either coupling: every number the writers give reads as one, so the project
// saved opens again with the values it had.
void tst_SavedFilesReadBack::frostPartReadsBack_data()
{
    QTest::addColumn<bool>("hyperbola");
    QTest::addColumn<int>("coupling");
    QTest::newRow("surface series, coupled") << false << 1;
    QTest::newRow("surface hyperbola, not coupled") << true << 0;
}

void tst_SavedFilesReadBack::frostPartReadsBack()
{
    QFETCH(bool, hyperbola);
    QFETCH(int, coupling);
    m_session->createFrostProject();
    FrostProject *frost = m_session->getFrostProject();
    frost->setIsSpecialModel(true);
    SpecialModel *m = frost->getSpecialModel();
    m->clearAll();
    m->insertPointInit(0, 0.0, 2.5);
    m->insertPointInit(1, 1.75, 8.25);
    m->insertPointBase(0, 0.0, 10.0);
    m->insertPointBase(1, 60.0, 9.5);
    m->setIsSeriePointsSurface(!hyperbola);
    if (hyperbola) {
        m->setPente(-12.5);
        m->setThetaAsymptote(-7.25);
    } else {
        m->insertPointSurface(0, 0.0, -0.5);
        m->insertPointSurface(1, 30.0, -6.75);
    }
    m->setA(0.65);
    m->setIsValide(true);
    frost->setKi(0.9);
    frost->setMeteoIRVal(312.5);
    frost->setMeteoStationName(QStringLiteral("Col"));
    const Qpf *q = frost->getQpf();
    QCOMPARE(q->getHn(), Qpf::NOT_COMPUTABLE);
    m_session->setCouplingMG(coupling);
    m_session->setMdrProjectUrl(QUrl::fromLocalFile(path("gel.zmsp")));
    QCOMPARE(m_session->saveSTDRIF(), 0);

    Session other;
    newRoadProject(other);
    other.createFrostProject();
    other.setCouplingMG(5);
    QCOMPARE(other.openSTDRFF(QUrl::fromLocalFile(path("gel.zmsp")), 0), 0);
    QCOMPARE(other.lastReadRefusal(), QString());
    QCOMPARE(other.getCouplingMG(), coupling);
    const FrostProject *read = other.getFrostProject();
    const Qpf *r = read->getQpf();
    for (const auto &get : {&Qpf::getQpf, &Qpf::getQm, &Qpf::getQg, &Qpf::getQng, &Qpf::getE, &Qpf::getHn, &Qpf::getAn,
                            &Qpf::getAp, &Qpf::getHp, &Qpf::getPSGT, &Qpf::getPSGp})
        QCOMPARE((r->*get)(), (q->*get)());
    QCOMPARE(r->getMatSGn(), q->getMatSGn());
    QCOMPARE(r->getConfigPlatForm(), q->getConfigPlatForm());
    QVERIFY(read->getIsSpecialModel());
    const SpecialModel *b = read->getSpecialModel();
    QCOMPARE(b->tabTempInit(), m->tabTempInit());
    QCOMPARE(b->tabTempBase(), m->tabTempBase());
    QCOMPARE(b->getIsSeriePointsSurface(), !hyperbola);
    if (!hyperbola)
        QCOMPARE(b->tabTempSurface(), m->tabTempSurface());
    QCOMPARE(b->getPente(), m->getPente());
    QCOMPARE(b->getThetaOrigin(), m->getThetaOrigin());
    QCOMPARE(b->getThetaAsymptote(), m->getThetaAsymptote());
    QCOMPARE(b->getA(), 0.65);
    QCOMPARE(b->getB(), m->getB());
    QVERIFY(b->getIsValide());
    QCOMPARE(read->getKi(), 0.9);
    QCOMPARE(read->getMeteoIRVal(), 312.5);
    QCOMPARE(read->getMeteoStationName(), QStringLiteral("Col"));
}

namespace {

// The program's file dialog answered as a user does: opened to save in folder, the filter picked with the mouse where
// it is not the one in force, the name typed, Enter. The address it answered; empty when it did not.
QUrl savedThroughDialog(const QString &folder, const QStringList &filters, bool ownExtensionsOnly,
                        const QString &filter, const QString &typed)
{
    FileChooserDialog chooser;
    chooser.setTitle(QStringLiteral("Enregistrer"));
    chooser.setSelectExisting(false);
    chooser.setNameFilters(filters);
    chooser.setOwnExtensionsOnly(ownExtensionsOnly);
    chooser.setFolder(QUrl::fromLocalFile(folder));
    QSignalSpy answered(&chooser, &FileChooserDialog::accepted);
    chooser.open();
    QFileDialog *dialog = filedialoguser::shown();
    if (!dialog || !QTest::qWaitForWindowActive(dialog, 20000))
        return QUrl();
    if (dialog->selectedNameFilter() != filter && !filedialoguser::pickFilter(dialog, filter))
        return QUrl();
    QWidget *field = qobject_cast<QLineEdit *>(dialog->focusWidget());
    if (!field)
        return QUrl();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    if (!QTest::qWaitFor([&answered] { return answered.count() == 1; }, 20000))
        return QUrl();
    return chooser.fileUrl();
}

} // namespace

// Each save dialog as its page declares it (its filters and whether its reader takes only their extensions), with
// each of its filters picked; a plain name typed, whose dot and digits are part of it. The new-project pages offer the
// filters of the project windows' "Enregistrer sous" and write with the same writers.
void tst_SavedFilesReadBack::savedThroughEachDialogOpensAgain_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<bool>("ownOnly");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("file");

    const QString all = QStringLiteral("Tous les fichiers (*)");
    const QString txt = QStringLiteral("Fichiers Texte (*.txt)");
    const QString dat = QStringLiteral("Fichiers data (*.dat)");
    const QString sru = QStringLiteral("Fichiers Structure (*.sru)");
    struct Dialog
    {
        QStringList writers;
        QStringList filters;
        bool ownOnly;
    };
    const Dialog dialogs[] = {
        {{"road structure", "road structure, former form"}, {sru, dat, txt, all}, true},
        {{"frost structure", "frost structure, former form"},
         {QStringLiteral("Fichiers Structure (*.dag)"), dat, txt, all},
         true},
        {{"equivalent-temperature structure"}, {all, txt, sru, dat}, true},
        {{"road load"}, {QStringLiteral("Fichiers Load (*.car)"), txt, dat, all}, false},
        {{"hourly traffic"}, {all, txt, QStringLiteral("Fichiers Trafic t (*.trt)"), dat}, false},
        {{"equivalent-temperature results"}, {QStringLiteral("Fichiers (*.csv)"), all}, false},
        {{"road project"}, {QStringLiteral("Fichiers (*.zmsp)"), all}, false},
        {{"airfield design project"}, {QStringLiteral("Fichiers (*.zasp)"), all}, false},
        {{"airfield rating project"}, {QStringLiteral("Fichiers (*.pasp)"), all}, false},
        {{"airfield export file"}, {QStringLiteral("Fichiers (*.txt)"), all}, false},
    };
    for (const Dialog &d : dialogs) {
        // Under "Tous les fichiers (*)" a name without extension takes the dialog's first one.
        QString first;
        for (const QString &filter : d.filters) {
            const QString pattern = filter.section(QLatin1Char('('), -1).chopped(1);
            if (first.isEmpty() && pattern.startsWith(QLatin1String("*.")))
                first = pattern.mid(1);
        }
        for (const QString &writer : d.writers) {
            for (const QString &filter : d.filters) {
                const QString pattern = filter.section(QLatin1Char('('), -1).chopped(1);
                const QString extension = pattern == QLatin1String("*") ? first : pattern.mid(1);
                QTest::newRow(qPrintable(writer + QStringLiteral(", ") + filter))
                    << writer << d.filters << d.ownOnly << filter << QStringLiteral("essai 2.5") + extension;
            }
        }
    }
}

void tst_SavedFilesReadBack::savedThroughEachDialogOpensAgain()
{
    QFETCH(QString, writer);
    QFETCH(QStringList, filters);
    QFETCH(bool, ownOnly);
    QFETCH(QString, filter);
    QFETCH(QString, file);

    const QUrl url = savedThroughDialog(m_dir->path(), filters, ownOnly, filter, QStringLiteral("essai 2.5"));
    QCOMPARE(url, QUrl::fromLocalFile(path(file)));
    const QString title = QStringLiteral("Essai");
    StdRoadProject *road = m_session->getStdRoadProject();

    if (writer.startsWith(QLatin1String("road structure"))) {
        const int format = writer.endsWith(QLatin1String("former form")) ? 1 : 2;
        const QStringList before = shown(road->getStruct(0));
        QVERIFY(road->saveStructureInFile(0, title, url, 0, 0, format));
        road->getStruct(0)->getLayer(0)->setEpaisseur(0.3);
        const QVariantMap report = road->loadStructureFileReport(url);
        QVERIFY2(report.value("loaded").toBool(), qPrintable(report.value("text").toString()));
        QCOMPARE(shown(road->getStruct(0)), before);
    } else if (writer.startsWith(QLatin1String("frost structure"))) {
        m_session->createFrostProject();
        FrostProject *frost = m_session->getFrostProject();
        frost->initDefaultStruct();
        const QStringList before = shown(frost->getStructure(), false);
        QVERIFY(frost->saveStructureInFile(0, title, url, 0, 0, writer.endsWith(QLatin1String("former form")) ? 1 : 2));
        frost->getStructure()->getLayer(0)->setEpaisseur(0.3);
        const QStringList messages = frost->loadStructureFromFile(url);
        QVERIFY2(messages.value(0).startsWith(QLatin1String("chargement OK Vorel")), qPrintable(messages.join('\n')));
        QCOMPARE(shown(frost->getStructure(), false), before);
    } else if (writer == QLatin1String("equivalent-temperature structure")) {
        m_session->createProjetTEq();
        ProjetTEq *teq = m_session->getProjetTEq();
        const QStringList before = shown(teq->getStructure());
        QVERIFY(teq->saveStructureInFile(title, url, 1));
        teq->getStructure()->getLayer(0)->setEpaisseur(0.3);
        const QStringList messages = teq->loadStructureFromFile(url);
        QCOMPARE(messages.value(0), QStringLiteral("chargement OK Vorel2"));
        QCOMPARE(shown(teq->getStructure()), before);
    } else if (writer == QLatin1String("road load")) {
        // A single wheel of 0.2 m at 1.2 MPa, written where the load page writes it.
        arrange(road->getJumelage(0), {2, true, true, false, 0.2, 1.2, 0.0, 0.0});
        const Jumelage *shownLoad = road->getJumelage(0);
        const double rayon = shownLoad->getRayon();
        const double pression = shownLoad->getPression();
        const double poidsRoue = shownLoad->getPoidsRoue();
        const QUrl written = RoadLoadForm::saveAddress(url).value("address").toUrl();
        QCOMPARE(written, url);
        QVERIFY(road->saveJumelage(written, title));
        arrange(road->getJumelage(0), LoadState());
        QCOMPARE(road->loadJumelage(written), 0);
        const Jumelage *read = road->getJumelage(0);
        const char *why = "written with six significant digits";
        QCOMPARE(read->getOptionJum(), 2);
        QCOMPARE_NEAR(read->getRayon(), rayon, 1e-5 * rayon, why);
        QCOMPARE_NEAR(read->getPression(), pression, 1e-5 * pression, why);
        QCOMPARE_NEAR(read->getPoidsRoue(), poidsRoue, 1e-5 * poidsRoue, why);
    } else if (writer == QLatin1String("hourly traffic")) {
        TrafficData saved;
        saved.example3();
        QVERIFY(saved.saveTrafficDataInFile(url));
        TrafficData read;
        QVERIFY2(read.importTrafficDataFromFile(url), qPrintable(read.getImportError()));
        QCOMPARE(read.getZonesNb(), saved.getZonesNb());
        QCOMPARE_NEAR(read.getTotalTraffic(), saved.getTotalTraffic(), 0.5, "whole vehicles");
        for (int i = 0; i < saved.getZonesNb(); ++i)
            QCOMPARE_NEAR(read.getPropTrafficI(i), saved.getPropTrafficI(i), 0.0005, "shares to a tenth of a percent");
    } else if (writer == QLatin1String("equivalent-temperature results")) {
        // An export for other programs: written whole under the name the dialog gave.
        m_session->createProjetTEq();
        QVERIFY(m_session->getProjetTEq()->exportTEqResultsInTxt(url));
        QFile f(path(file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), m_session->getProjetTEq()->getQSResu());
    } else if (writer == QLatin1String("road project")) {
        road->getStruct(0)->getLayer(0)->setEpaisseur(0.123);
        const QStringList before = shown(road->getStruct(0));
        m_session->setMdrProjectUrl(url);
        QCOMPARE(m_session->saveSTDRIF(), 0);
        Session other;
        newRoadProject(other);
        QCOMPARE(other.openSTDRFF(url, 0), 0);
        QCOMPARE(shown(other.getStdRoadProject()->getStruct(0)), before);
    } else if (writer.startsWith(QLatin1String("airfield")) && writer.endsWith(QLatin1String("project"))) {
        const bool rating = writer.contains(QLatin1String("rating"));
        double thickness = 0.0;
        {
            Session s;
            s.createProjetAero();
            ProjetAero *p = s.getProjetAero();
            p->initStructureList();
            p->initAvionList();
            p->getStructure(0)->getLayer(0)->setEpaisseur(0.123);
            thickness = p->getStructure(0)->getLayer(0)->getEpaisseur();
            s.setAeroProjectUrl(url);
            QCOMPARE(rating ? s.saveAeroPCRIF() : s.saveAeroIF(), 0);
        }
        Session s;
        s.createProjetAero();
        s.getProjetAero()->initStructureList();
        s.setAeroProjectUrl(url);
        QCOMPARE(rating ? s.openAeroPCRFF() : s.openAeroFF(), 0);
        QCOMPARE(s.getProjetAero()->getStructure(0)->getLayer(0)->getEpaisseur(), thickness);
    }
    // The airfield export file is a place for exports to come: the dialog's answer is all there is to it.
}

// Structure files as their writers produce them from a structure holding the edge values (a layer given no thickness,
// a platform given no modulus, 999 999 MPa, blank material, type and library cells, a free layer of its own type) and
// the older short form with its platform read 10 m thick: each opens, then goes out through the long form, the short
// form and the project file and comes back with the same values.
void tst_SavedFilesReadBack::structureFilesWithEdgeValuesOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("values"); // what the page shows: thickness, modulus, ratio, temperature, frequency
    QTest::addColumn<double>("platform");    // m, the platform's thickness read
    QTest::addColumn<QString>("type");       // the second layer's material type

    const QString columns = QStringLiteral("épaisseur\tmatériau\tmodule\tnu\ttype mat\tbibliothèque mat\tcode biblio\t"
                                           "index bdd mat\ttempérature\tfréquence\tinterface inférieure\n");
    QTest::newRow("long form, edge values and blank cells")
        << "edge.sru"
        << QStringLiteral("Vorel 2\nStructure\n\n01/01/2020 à 10:00:00\nBords\nNombre de couches :\t3\n") + columns +
               "0.000\t\t999999\t0.350\t\t\t0\t0\t15.0\t10.0\t1\n"
               "0.120\tgc\t23000\t0.250\ttrait\tautre\t0\t0\t15.0\t10.0\t2\n"
               "infini\tpf\t0\t0.350\t\tautre\t0\t0\t15.0\t10.0\t0\n"
               "Nombre de variantes :\t0\nCode de variante (0: pas de variante, 1: épaisseur, 2: module E) :\t0\n1\n"
        << QStringList{"0.000", "999999", "0.350",  "15", "10",    "0.120", "23000", "0.250",
                       "15",    "10",     "infini", "0",  "0.350", "15",    "10"}
        << 0.1 << "trait";
    QTest::newRow("short form, platform 10 m")
        << "ancien.dat"
        << QStringLiteral("01/01/2020 à 10:00:00\nAncien\n3\n0.000\t999999.0\t0.350\t1\tautre\t\n"
                          "0.120\t23000.0\t0.250\t2\tgc\t\ninfini\t0.0\t0.350\txxx\tpf\t\n0   0\n1\n")
        << QStringList{"0.000", "999999", "0.350",  "15", "10",    "0.120", "23000", "0.250",
                       "15",    "10",     "infini", "0",  "0.350", "15",    "10"}
        << 10.0 << "";
}

void tst_SavedFilesReadBack::structureFilesWithEdgeValuesOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QStringList, values);
    QFETCH(double, platform);
    QFETCH(QString, type);
    StdRoadProject *road = m_session->getStdRoadProject();
    const auto open = [road](const QString &file) {
        const QVariantMap report = road->loadStructureFileReport(QUrl::fromLocalFile(file));
        return report.value("loaded").toBool() ? QString() : report.value("text").toString() + QStringLiteral(" ");
    };
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content.toUtf8());
    f.close();
    QCOMPARE(open(path(name)), QString());
    QCOMPARE(shown(road->getStruct(0)), values);
    const Structure *s = road->getStruct(0);
    QCOMPARE_NEAR(s->getLayer(2)->getEpaisseur(), platform, 0.0, "the platform as the form reads it");
    QCOMPARE(s->getLayer(1)->getMatType(), type);
    QCOMPARE(s->getLayer(0)->getMateriau(), QString(name.endsWith(QLatin1String(".dat")) ? "autre" : ""));

    // Through the project file: the structure as it was, its platform too.
    m_session->setMdrProjectUrl(QUrl::fromLocalFile(path("p.zmsp")));
    QVERIFY2(m_session->saveSTDRIF() == 0, qPrintable(SafeFileWriter::lastFailureMessage()));
    Session other;
    newRoadProject(other);
    QCOMPARE(other.openSTDRFF(QUrl::fromLocalFile(path("p.zmsp")), 0), 0);
    QCOMPARE(shown(other.getStdRoadProject()->getStruct(0)), values);
    QCOMPARE_NEAR(other.getStdRoadProject()->getStruct(0)->getLayer(2)->getEpaisseur(), platform, 0.0, "kept");
    // Through both structure forms.
    for (int format : {2, 1}) {
        const QString again = path(format == 2 ? "again.sru" : "again.dat");
        QVERIFY2(road->saveStructureInFile(0, QStringLiteral("T"), QUrl::fromLocalFile(again), 0, 0, format),
                 qPrintable(SafeFileWriter::lastFailureMessage()));
        StdRoadProject *back = other.getStdRoadProject();
        const QVariantMap report = back->loadStructureFileReport(QUrl::fromLocalFile(again));
        QVERIFY2(report.value("loaded").toBool(), qPrintable(report.value("text").toString()));
        QCOMPARE(shown(back->getStruct(0)), values);
    }
}

// Files as their forms allow them to be written, by a user who types them (the user library) or by the writers at the
// edge of what the pages take: each opens, with the values it holds.
void tst_SavedFilesReadBack::editionsTheFormsAllowOpen_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("edge");
    const QString library = QStringLiteral("user library");
    QTest::newRow("user library, road material with blank frost cells") << library << "blank frost";
    QTest::newRow("user library, every number cell blank") << library << "all blank";
    QTest::newRow("user library, the largest modulus a layer takes") << library << "largest modulus";
    const QString load = QStringLiteral("load file");
    QTest::newRow("load file, derived wheel load written 0.0000") << load << "tiny wheel";
    QTest::newRow("load file, twin wheels 0.3752 m apart") << load << "odd spacing";
    QTest::newRow("load file, the largest radius and wheel load") << load << "largest";
    const QString slotFile = QStringLiteral("slot file");
    QTest::newRow("slot file, the example's traffic and shares") << slotFile << "example";
    QTest::newRow("slot file, week-end off, one vehicle a day") << slotFile << "one vehicle";
    QTest::newRow("slot file, half-hour slots and rates in tenths") << slotFile << "tenths";
    const QString airfield = QStringLiteral("airfield project");
    QTest::newRow("airfield project, the largest modulus and thickness") << airfield << "largest";
    QTest::newRow("airfield project, a granular modulus with a fraction") << airfield << "fraction";
}

void tst_SavedFilesReadBack::editionsTheFormsAllowOpen()
{
    QFETCH(QString, reader);
    QFETCH(QString, edge);
    if (reader == QLatin1String("user library")) {
        QString line = "!;ub-e;trait;Labo E;23000;0.25;0.75;;15;;;;1;0.03;1.4;1;;;;;;;Bord;2250;3;1.8;1.9";
        if (edge == QLatin1String("blank frost"))
            line = line.section(';', 0, 22) + ";;;;";
        else if (edge == QLatin1String("all blank"))
            line = "!;ub-e;trait;Labo E;;;;;;;;;;;;;;;;;;;Bord;;;;";
        else
            line.replace(";23000;", QStringLiteral(";%1;").arg(MaterialRules::MODULUS.max(), 0, 'f', 0));
        QFile f(path("bib.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(line.toUtf8() + "\n");
        f.close();
        MaterialDB *db = m_session->getMaterialDB();
        QCOMPARE(db->loadMatFile2(QUrl::fromLocalFile(path("bib.csv"))), 1);
        const QList<int> at = db->getMatByNom(QStringLiteral("ub-e"));
        QCOMPARE(at.size(), 4);
        const Material *m = db->getMat(at[0], at[1], at[2], at[3]);
        const FrostMat *frost = db->getFrostMat(at[1], m->getIndCatMxGel());
        QCOMPARE(m->getE(10), edge == QLatin1String("all blank")         ? 0.0
                              : edge == QLatin1String("largest modulus") ? MaterialRules::MODULUS.max()
                                                                         : 23000.0);
        QCOMPARE(frost->getRo(), edge == QLatin1String("largest modulus") ? 2250.0 : 0.0);
        return;
    }
    if (reader == QLatin1String("load file")) {
        Jumelage *j = m_session->getStdRoadProject()->getJumelage(0);
        j->setOptionJum(edge == QLatin1String("odd spacing") ? 1 : 2);
        j->setConfRayon(1);
        const bool largest = edge == QLatin1String("largest");
        (largest ? j->setConfPoidsRoue(1) : j->setConfPression(1));
        j->setRayon(largest ? LoadRules::RADIUS.max() : edge == QLatin1String("tiny wheel") ? 0.0001 : 0.125);
        if (largest)
            j->setPoidsRoue(LoadRules::WHEEL_LOAD.max());
        else
            j->setPression(0.662);
        j->setEntreAxe(0.3752);
        QCOMPARE(j->majCharge(), 0);
        QVERIFY2(m_session->getStdRoadProject()->saveJumelage(QUrl::fromLocalFile(path("a.car")), "Bord"),
                 qPrintable(SafeFileWriter::lastFailureMessage()));
        Jumelage back;
        QCOMPARE(FichierCharge::read(path("a.car"), back), 0);
        QCOMPARE(back.getOptionJum(), j->getOptionJum());
        QCOMPARE(back.getRayon(), j->getRayon());
        QCOMPARE(largest ? back.getPoidsRoue() : back.getPression(), largest ? j->getPoidsRoue() : j->getPression());
        if (j->getOptionJum() == 1)
            QCOMPARE(back.getEntreAxe(), 0.3752);
        return;
    }
    if (reader == QLatin1String("slot file")) {
        TrafficData t;
        t.example3();
        if (edge == QLatin1String("one vehicle")) {
            t.setIsWEOptionActivated(false);
            t.setTotalTraffic(1.0);
        } else if (edge == QLatin1String("tenths")) {
            t.setSatCoeff(0.125);
            // As the page moves a start: the end of the slot before follows it.
            t.setH1I(1, 0.5);
            t.setH2I(0, 0.5);
        }
        const QUrl url = QUrl::fromLocalFile(path("plages.trt"));
        QVERIFY2(t.saveTrafficDataInFile(url), qPrintable(SafeFileWriter::lastFailureMessage()));
        TrafficData back;
        QVERIFY2(back.importTrafficDataFromFile(url), qPrintable(back.getImportError()));
        // The example's daily traffic is written with its decimals: 100 443.427 comes back.
        QCOMPARE(back.getTotalTraffic(), edge == QLatin1String("one vehicle") ? 1.0 : 100443.427);
        QCOMPARE(back.getSatCoeff(), edge == QLatin1String("one vehicle") ? 1.0 : t.getSatCoeff());
        QCOMPARE(back.getH1I(1), t.getH1I(1));
        return;
    }
    m_session->createProjetAero();
    ProjetAero *aero = m_session->getProjetAero();
    aero->initStructureList();
    aero->initAvionList();
    Structure *s = aero->getStructure(0);
    if (edge == QLatin1String("largest")) {
        s->getLayer(0)->setModule(AeroLayerRules::MODULUS.max());
        s->getLayer(1)->setEpaisseur(AeroLayerRules::THICKNESS.max());
    } else {
        // What the granular rule gives above a 55 MPa platform: 2.5 times it.
        s->getLayer(3)->setModule(137.5);
    }
    const double modulus[] = {s->getLayer(0)->getModule(), s->getLayer(3)->getModule()};
    const double thickness = s->getLayer(1)->getEpaisseur();
    m_session->setAeroProjectUrl(QUrl::fromLocalFile(path("piste.zasp")));
    QVERIFY2(m_session->saveAeroIF() == 0, qPrintable(SafeFileWriter::lastFailureMessage()));
    QCOMPARE(m_session->openAeroFF(false), 0);
    s = aero->getStructure(0);
    QCOMPARE(s->getLayer(0)->getModule(), modulus[0]);
    QCOMPARE(s->getLayer(3)->getModule(), modulus[1]);
    QCOMPARE(s->getLayer(1)->getEpaisseur(), thickness);
}

// A user library's ratio typed with four decimals (0.3125), which no page types: the layer that takes the material
// holds it, the structure page shows it with its digits, the project file saves it and the project re-opens with it;
// the structure text files write the ratio to the thousandth, and their supplement binds the layer again to its
// library on reading, so the layer re-opens bound with the library's own ratio.
void tst_SavedFilesReadBack::libraryValuesKeptByTheFilesThatCarryThem()
{
    QFile f(path("labo.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("!;ug-labo;trait;Labo R;23000;0.3125;0.75;;15;;;;1;0.03;1.4;1;;;;;;;Labo;2150.5;5.25;1.234;1.9\n");
    f.close();
    MaterialDB *db = m_session->getMaterialDB();
    QCOMPARE(db->loadMatFile2(QUrl::fromLocalFile(path("labo.csv")), false), 1);
    StdRoadProject *road = m_session->getStdRoadProject();
    RoadStructureModel model;
    model.setMaterialDB(db);
    model.setProject(road);
    // The library and the material as the page picks them.
    int bib = -1;
    for (int b = 0; b < model.matBibs().size(); ++b) {
        if (model.matBibs().at(b).toMap().value("name").toString() == QLatin1String("Labo R"))
            bib = b;
    }
    QVERIFY(bib > 0);
    model.setLibrary(1, bib);
    const QVariantList mats = model.matBibs().at(bib).toMap().value("mat").toList();
    QCOMPARE(mats.size(), 1);
    model.setMaterial(1, 0);
    const Layer *layer = road->getStruct(0)->getLayer(1);
    QCOMPARE(layer->getMateriau(), QStringLiteral("ug-labo"));
    QCOMPARE_NEAR(layer->getNu(), 0.3125, 0, "the library's ratio");
    QCOMPARE(LayerLimits::pageText(LayerLimits::Nu, layer->getNu()), QStringLiteral("0,3125"));

    const QUrl project = QUrl::fromLocalFile(path("labo.zmsp"));
    m_session->setMdrProjectUrl(project);
    QVERIFY2(m_session->saveSTDRIF() == 0, qPrintable(SafeFileWriter::lastFailureMessage()));
    Session other;
    newRoadProject(other);
    QCOMPARE(other.openSTDRFF(project, 1), 0);
    const Layer *back = other.getStdRoadProject()->getStruct(0)->getLayer(1);
    QCOMPARE(back->getMateriau(), QStringLiteral("ug-labo"));
    QCOMPARE(back->getBibName(), QStringLiteral("Labo R"));
    QCOMPARE_NEAR(back->getNu(), 0.3125, 0, "saved and read back as held");

    for (int format : {2, 1}) {
        const QString file = path(format == 2 ? "labo.sru" : "labo.dat");
        QVERIFY2(road->saveStructureInFile(0, QStringLiteral("Labo"), QUrl::fromLocalFile(file), 0, 0, format),
                 qPrintable(SafeFileWriter::lastFailureMessage()));
        const QStringList messages = road->loadStructureFromFile(QUrl::fromLocalFile(file));
        QVERIFY2(messages.size() == 3, qPrintable(messages.join(" | ")));
        const Layer *reopened = road->getStruct(0)->getLayer(1);
        QCOMPARE(reopened->getBibName(), QStringLiteral("Labo R"));
        QCOMPARE(reopened->getMateriau(), QStringLiteral("ug-labo"));
        QCOMPARE_NEAR(reopened->getNu(), 0.3125, 0, "the library's own, written 0.313 and bound again on reading");
    }
}

QTEST_MAIN(tst_SavedFilesReadBack)
#include "tst_savedfilesreadback.moc"
