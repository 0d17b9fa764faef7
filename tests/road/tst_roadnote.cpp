// The road calculation note through the PDF it writes: the sections and their bits, the load and traffic texts, the
// admissible values, the results tables of a real calculation (rounding, blocks, single and twin wheels), the curves
// pages in landscape, and where the file may land.
#include "admissibleledger.h"
#include "avstdroad.h"
#include "closeenough.h"
#include "englishcatalogue.h"
#include "jumelage.h"
#include "layer.h"
#include "mechkernellibrary.h"
#include "notepdf.h"
#include "roadnoteresults.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// One flag per section of the note, in the order in which generateCalculationNote takes them.
// Every flag starts false, so passing {} asks for a note without any optional section. The order
// of the members matters: TestRoadNote::note hands them over one by one, and defaultProjectNote
// fills them by position.
struct Boxes
{
    bool structure = false;
    bool chargement = false;
    bool trafic = false;
    bool admissibles = false;
    bool courbes = false;
    bool dimensionnement = false;
    bool contraintes = false;
    bool deformations = false;
};

} // namespace

// Most tests follow one path: project() builds a small project in its own folder, note() writes
// the PDF, and the notepdf helpers read its text and page sizes back. Tests that read the PDF skip
// when the poppler tools are absent, and those that calculate also skip without the elastic
// kernel. The cell text and block tests call RoadNoteResults directly and need neither.
class TestRoadNote : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the first test and cleanupTestCase once after the
    // last. A slot ending in _data is not a test: it supplies the rows for the slot that bears the
    // same name without the suffix.
    void initTestCase();
    void cleanupTestCase();
    void cellTexts_data();
    void cellTexts();
    void blockRows_data();
    void blockRows();
    void noSectionGivesCoverAndConclusion_data();
    void noSectionGivesCoverAndConclusion();
    void dataSections_data();
    void dataSections();
    void trafficSection_data();
    void trafficSection();
    void thermalValuesOnlyWhereThePageShowsThem();
    void admissibleValues();
    void droppedValueSaysWhy();
    void riskReadsAsTyped_data();
    void riskReadsAsTyped();
    void screenTermsInEnglish();
    void resultsTables_data();
    void resultsTables();
    void curvesPages();
    void defaultProjectNote();
    void fileNameStaysInTheProjectFolder();
    void unwritableNoteIsReported();

private:
    // The project receives a plain pointer to m_kernel, which stays owned by the fixture. The
    // projects are local to each test, so they are gone before the kernel is released.
    std::unique_ptr<StdRoadProject> project(int layers, int option);
    QString note(StdRoadProject &p, const QString &name, const Boxes &b, const QString &conclusion = "Conforme.");

    // Holds the project folders and whatever is written in the working directory during the run.
    // QTemporaryDir deletes it with its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
    QString m_previousDir;
    // Stays null when the kernel library file does not exist. The tests that calculate check it
    // first and skip.
    std::unique_ptr<MechKernelLibrary> m_kernel;
};

void TestRoadNote::initTestCase()
{
    // A failed check here makes Qt Test run none of the test functions, so nothing is written
    // outside the temporary directory.
    QVERIFY(m_dir.isValid());
    m_previousDir = QDir::currentPath();
    // The kernel binding writes its trace in the working directory.
    QDir::setCurrent(m_dir.path());
    // A missing library is not a failure: the pointer stays null and the tests that need no
    // calculation still run.
    if (QFileInfo::exists(QStringLiteral(ELASTCORE_PATH)))
        m_kernel.reset(new MechKernelLibrary(QStringLiteral(ELASTCORE_PATH)));
}

void TestRoadNote::cleanupTestCase()
{
    // The process has to leave the temporary directory before m_dir is destroyed, because some
    // platforms refuse to remove a directory that is still the current one.
    QDir::setCurrent(m_previousDir);
}

// A structure of `layers` layers (bituminous courses over a platform), the load option, the project's file in a
// folder of its own.
std::unique_ptr<StdRoadProject> TestRoadNote::project(int layers, int option)
{
    // With layers at 0 the loop adds nothing and the caller gets an empty structure to fill
    // itself, as the thermal values test does. The names table is read for every layer but the
    // last, so it serves up to five layers.
    std::unique_ptr<StdRoadProject> p(new StdRoadProject);
    p->setMechKernelLibrary(m_kernel.get());
    p->addNewStructure();
    const char *names[] = {"BBSG", "GB3", "GC", "PF3"};
    for (int i = 0; i < layers; ++i) {
        // The last layer is the platform, with a thickness of 0 standing for semi-infinite. With
        // three layers the thicknesses are 0.08, 0.16 and 0, the moduli 5400, 6400 and 120, and
        // the interface codes 0, 1 and 2.
        const bool platform = (i == layers - 1);
        p->getStruct(0)->addLayer(platform ? 0.0 : 0.08 * (i + 1), platform ? 120.0 : 5400.0 + 1000 * i, 0.35, 1,
                                  QStringLiteral("NFP98-086 2019"), 0, QString::fromLatin1(platform ? "PF3" : names[i]),
                                  QString::fromLatin1(platform ? "plateForme" : "bitum"), 15.0, 10.0, i % 3, 0);
    }
    p->addNewJumelage();
    Jumelage *j = p->getJumelage(0);
    j->setOptionJum(option);
    // Option 0 is the standard twin wheel, and its load values are left as the object holds them.
    // The other options get explicit values, equal to those that dataSections expects for the
    // standard load, so one set of expected texts serves all three options.
    if (option != 0) {
        j->setRayon(0.125);
        j->setPression(0.662);
        // The weight is held in meganewtons: 0.0325 is printed as 32,5 kN in the note.
        j->setPoidsRoue(0.0325);
        j->setEntreAxe(0.375);
    }
    // The counter lives across calls, so each project gets a new folder: projet1, projet2 and so
    // on. A PDF left by one test or data row therefore cannot change the file name given to the
    // next.
    static int projects = 0;
    const QString folder = QDir(m_dir.path()).filePath(QStringLiteral("projet%1").arg(++projects));
    // Only the folder is created, not the project file named below. The note lands beside that
    // path, so the folder is what counts.
    QDir().mkpath(folder);
    p->setProjectUrlPath(folder + "/projet.zmsp");
    return p;
}

// Returns the path of the PDF written, or an empty string when no note could be made. Callers test
// for the empty string before they read the file.
QString TestRoadNote::note(StdRoadProject &p, const QString &name, const Boxes &b, const QString &conclusion)
{
    // The flags are eight booleans in a row, so the compiler would not notice two of them swapped.
    // Keep this order in step with the signature of generateCalculationNote.
    return p.generateCalculationNote(name, conclusion, b.structure, b.chargement, b.trafic, b.admissibles, b.courbes,
                                     b.dimensionnement, b.contraintes, b.deformations);
}

void TestRoadNote::cellTexts_data()
{
    // The kind column chooses which formatting function the row exercises; a kind that cellTexts
    // does not name goes to plainText.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // 12.25 is exact in binary, so this is a true tie: rounding half to even would give 12,2. The
    // next row checks that a negative tie also moves away from zero.
    QTest::newRow("strain half up") << "strain" << 12.25 << "12,3";
    QTest::newRow("strain half down") << "strain" << -12.25 << "-12,3";
    QTest::newRow("stress") << "stress" << 0.1234 << "0,123";
    QTest::newRow("stress negative") << "stress" << -0.0005 << "-0,001";
    QTest::newRow("depth") << "plain" << 0.06 << "0,06";
    // The plain format turns to an exponent for large numbers, as the traffic texts of the note
    // also do with 2e+06.
    QTest::newRow("modulus") << "plain" << 7000000.0 << "7e+06";
    QTest::newRow("thickness") << "thickness" << 0.08 << "0,08";
    QTest::newRow("thick layer") << "thickness" << 12.0 << "12";
    QTest::newRow("thickest layer a page takes") << "thickness" << 999.999 << "999,999";
    // Only the huge stored value reads as semi-infinite. The rows above pin the other side: 12 m
    // and 999.999 m must still be printed as numbers.
    QTest::newRow("semi-infinite") << "thickness" << 99999999.0 << "infini";
}

void TestRoadNote::cellTexts()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, text);
    if (kind == "strain")
        QCOMPARE(RoadNoteResults::strainText(value), text);
    else if (kind == "stress")
        QCOMPARE(RoadNoteResults::stressText(value), text);
    else if (kind == "thickness")
        QCOMPARE(RoadNoteResults::thicknessText(value), text);
    else
        QCOMPARE(RoadNoteResults::plainText(value), text);
    // These four checks do not depend on the data row and simply run again with each one. The
    // first argument gives the direction and the second the place, R for 0 and J for 1. The
    // direction is a double, so 2.4 must still read as Z, and an unknown code such as 7 gives
    // ERROR instead of an empty cell.
    QCOMPARE(RoadNoteResults::directionLocation(3, 1), QStringLiteral("X/Y-J"));
    QCOMPARE(RoadNoteResults::directionLocation(0, 0), QStringLiteral("X-R"));
    QCOMPARE(RoadNoteResults::directionLocation(2.4, 0), QStringLiteral("Z-R"));
    QCOMPARE(RoadNoteResults::directionLocation(7, 1), QStringLiteral("ERROR-J"));
}

void TestRoadNote::blockRows_data()
{
    // Each layer has a plane at its top and one at its bottom, except the last, which has only a
    // top: n layers give 2n - 1 planes. Three layers give 5 planes, hence blocks of 2, 2 and 1
    // rows. An even count must not add an empty block at the end.
    QTest::addColumn<int>("planes");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("one layer") << 1 << QList<int>{1};
    QTest::newRow("three layers") << 5 << QList<int>{2, 2, 1};
    QTest::newRow("no plane") << 0 << QList<int>{};
    QTest::newRow("even count stops at the last plane") << 4 << QList<int>{2, 2};
}

void TestRoadNote::blockRows()
{
    QFETCH(int, planes);
    QFETCH(QList<int>, rows);
    QCOMPARE(RoadNoteResults::blockRows(planes), rows);
}

void TestRoadNote::noSectionGivesCoverAndConclusion_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("pages");
    // The cover and the conclusion make two pages; a description adds one between them.
    QTest::newRow("no description") << "" << 2;
    QTest::newRow("description") << "Renforcement de la RD 12." << 3;
}

void TestRoadNote::noSectionGivesCoverAndConclusion()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(QString, description);
    QFETCH(int, pages);
    // The stub is in place before the note is written, so that the request to open the PDF is
    // recorded in viewer.opened and can be checked at the end.
    ViewerStub viewer;
    auto p = project(3, 0);
    p->setProjectAuthor("C. Ingénieur");
    p->setProjectDescriptive(description);
    const QString pdf = note(*p, "Note RD12", {});
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(notepdf::pageCount(pdf), pages);
    const QStringList text = notepdf::pages(pdf);
    // Each page carries its number over the total, such as 1/2 then 2/2, and the cover is counted.
    for (int k = 0; k < pages; ++k)
        QVERIFY(text.at(k).contains(QStringLiteral("%1/%2").arg(k + 1).arg(pages)));
    QVERIFY(text.first().contains("Vérification mécanique"));
    QVERIFY(text.first().contains("Note RD12"));
    QVERIFY(text.first().contains("Auteur : C. Ingénieur"));
    QVERIFY(text.last().contains("Conforme."));
    // One note must lead to exactly one request to the viewer, and for the very file whose path
    // was returned.
    QCOMPARE(viewer.opened.size(), 1);
    QCOMPARE(viewer.opened.first(), QUrl::fromLocalFile(pdf));
}

void TestRoadNote::dataSections_data()
{
    // valueLines is the number of load values printed. A twin wheel has weight, radius, pressure
    // and spacing; a single wheel has no spacing, hence 3.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("valueLines");
    QTest::newRow("standard twin") << 0 << "Jumelage français standard" << 4;
    QTest::newRow("other twin") << 1 << "Autre jumelage" << 4;
    QTest::newRow("single wheel") << 2 << "Roue isolée" << 3;
}

void TestRoadNote::dataSections()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(int, option);
    QFETCH(QString, title);
    QFETCH(int, valueLines);
    ViewerStub viewer;
    auto p = project(3, option);
    Boxes b;
    b.structure = true;
    b.chargement = true;
    const QString pdf = note(*p, "donnees", b);
    QVERIFY(!pdf.isEmpty());
    // Cover, one data sheet and conclusion. Both sections therefore share the sheet at index 1,
    // and the checks below read only that one.
    QCOMPARE(notepdf::pageCount(pdf), 3);
    const QString text = notepdf::pages(pdf).at(1);
    QVERIFY(text.contains("1 Structure"));
    QVERIFY(text.contains("2 Chargement"));
    QVERIFY(text.contains("NF P98-086 v2019"));
    QVERIFY(text.contains("BBSG") && text.contains("GB3") && text.contains("PF3"));
    QVERIFY(text.contains("Inf."));
    // Interface codes 0 and 1 of the first two layers.
    QVERIFY(text.contains("Glissant") && text.contains("Collé"));
    QVERIFY(text.contains(title));
    QVERIFY(text.contains("Poids/roue (kN) = 32,5"));
    QVERIFY(text.contains("Rayon (m) = 0,125"));
    QVERIFY(text.contains("Pression (MPa) = 0,662"));
    // Counting the equals signs catches a value line too many as well as one missing. It relies on
    // nothing else on this sheet using that sign between spaces.
    QCOMPARE(text.count(QRegularExpression(" = ")), valueLines);
    // One comparison covers both cases: the spacing must appear with a twin wheel and must be
    // absent with a single one.
    QCOMPARE(text.contains("Entraxe (m) = 0,375"), valueLines == 4);
}

void TestRoadNote::trafficSection_data()
{
    QTest::addColumn<double>("pl");
    QTest::addColumn<int>("configPl");
    QTest::addColumn<QStringList>("lines");
    // An empty list means that the whole section must be missing, not that it is printed with a
    // zero.
    QTest::newRow("no heavy traffic") << 0.0 << 1 << QStringList();
    QTest::newRow("cumulated given") << 2000000.0 << 1 << QStringList{"Trafic cumulé PL : 2e+06"};
    // 2190000 is 300 vehicles a day over 365 days and 20 years. The test sets the total directly,
    // so this row checks how the values are printed, not how the total is worked out.
    QTest::newRow("from daily mean") << 2190000.0 << 0
                                     << QStringList{"Trafic cumulé PL : 2,19e+06", "Moyenne journalière annuelle : 300",
                                                    "Taux d'accroissement Géométrique : 2", "Durée de service : 20"};
}

void TestRoadNote::trafficSection()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(double, pl);
    QFETCH(int, configPl);
    QFETCH(QStringList, lines);
    ViewerStub viewer;
    auto p = project(3, 0);
    TraficRoutier *t = p->getTraficRoutier();
    // The daily mean, growth and duration are set for every row, but only the row with configPl at
    // 0 expects them in the note.
    t->setPl(pl);
    t->setConfigPl(configPl);
    t->setMJA(300);
    t->setAccGeom(2);
    t->setConfigAccArit(0);
    t->setService(20);
    Boxes b;
    b.trafic = true;
    const QString pdf = note(*p, "trafic", b);
    QVERIFY(!pdf.isEmpty());
    const QString text = notepdf::text(pdf);
    // The search is case sensitive, so the name of the note, written in lower case, cannot be
    // mistaken for the section title. With an empty list the loop below checks nothing and this
    // comparison is the whole test.
    QCOMPARE(text.contains("Trafic"), !lines.isEmpty());
    for (const QString &line : lines)
        QVERIFY2(text.contains(line), qPrintable(line));
}

// The structure table gives a temperature and a frequency only to the layers the page shows them for, a library
// bituminous material's; a bound material, a free layer and the platform carry both unused and get a dash, not the
// 15 °C / 10 Hz they hold.
void TestRoadNote::thermalValuesOnlyWhereThePageShowsThem()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    ViewerStub viewer;
    // Starts from a structure without layers, since the helper gives every layer the same 15 °C
    // and 10 Hz. The first row below uses 25 and 5 instead, which proves that the layer's own
    // values are printed.
    auto p = project(0, 0);
    Structure *s = p->getStruct(0);
    const QString library = QStringLiteral("NFP98-086 2019");
    // Thickness, modulus, library number, material, type, temperature, frequency, and what the last two columns show.
    const struct
    {
        double thickness;
        double modulus;
        int bib;
        const char *material;
        const char *type;
        double celsius;
        double hertz;
        QStringList shown;
    } rows[] = {
        {0.06, 5400, 1, "eb-bbsg2", "bitum", 25, 5, {"25", "5"}},
        {0.2, 25000, 1, "glhr-t4", "trait", 15, 10, {"-", "-"}},
        {0.1, 3100, 0, "maison", "bitum", 15, 10, {"-", "-"}},
        {0.0, 120, 1, "pf3", "plateForme", 15, 10, {"-", "-"}},
    };
    // A layer with library number 0 is a free one, so it is given no library name. Everything that
    // does not vary in the table, such as Poisson's ratio and the interface, is the same for all
    // layers.
    for (const auto &r : rows)
        s->addLayer(r.thickness, r.modulus, 0.35, r.bib, r.bib ? library : QString(), 0,
                    QString::fromLatin1(r.material), QString::fromLatin1(r.type), r.celsius, r.hertz, 1, 0);
    Boxes b;
    b.structure = true;
    const QString pdf = note(*p, "thermique", b);
    QVERIFY(!pdf.isEmpty());
    const QStringList lines = notepdf::pages(pdf).at(1).split(QLatin1Char('\n'));
    for (const auto &r : rows) {
        const QString material = QString::fromLatin1(r.material);
        // The spaces on both sides make the name match as a whole cell, not as part of a longer
        // word.
        const auto row = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.contains(QLatin1Char(' ') + material + QLatin1Char(' '));
        });
        // This check must come before row is dereferenced below, because the search returns the
        // end iterator when no line matches.
        QVERIFY2(row != lines.cend(), qPrintable(material + " has no row in:\n" + lines.join('\n')));
        const QStringList cells = row->split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Compares everything that follows the material name on its line, so the temperature and
        // the frequency must be the last two cells. A line ending in eb-bbsg2 25 5 leaves the list
        // 25, 5.
        QCOMPARE(cells.mid(cells.indexOf(material) + 1), r.shown);
    }
}

void TestRoadNote::admissibleValues()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    ViewerStub viewer;
    auto p = project(3, 0);
    // The middle layer takes criterion 2, a stress, and the platform criterion 3, a vertical
    // strain. Layers are counted from 0 here and from 1 in the note, so getLayer(1) is printed as
    // Couche 2.
    AVStdRoad *bound = p->getStruct(0)->getLayer(1)->getAVStdRoad();
    bound->setBoxChecked(true);
    bound->setCritere(2);
    // 0.8125 is an exact tie at three decimals and is expected as 0,813, rounded up.
    bound->setSigmaT(0.8125);
    bound->setDblKd(0.8);
    bound->setDblCAM(0.8);
    bound->setDblNE(1.5e6);
    AVStdRoad *platform = p->getStruct(0)->getLayer(2)->getAVStdRoad();
    platform->setBoxChecked(true);
    platform->setCritere(3);
    // The value is 0 on purpose of the check on εZ below: the criterion has to be printed even
    // then.
    platform->setEpsiZ(0);
    platform->setDblA(12000);
    platform->setDblb(-0.222);
    AVStdRoad *unchecked = p->getStruct(0)->getLayer(0)->getAVStdRoad();
    // The box is ticked here, despite the variable's name. It is criterion 0 alone that keeps this
    // layer out of the note.
    unchecked->setBoxChecked(true);
    unchecked->setCritere(0);
    Boxes b;
    b.admissibles = true;
    const QString pdf = note(*p, "va", b);
    QVERIFY(!pdf.isEmpty());
    const QString text = notepdf::text(pdf);
    QVERIFY(text.contains("Valeurs admissibles"));
    QVERIFY(text.contains("σT") && text.contains("0,813"));
    QVERIFY(text.contains("εZ"));
    // 1/Kd is printed, not Kd.
    QVERIFY2(text.contains("1/Kd: 1,250"), qPrintable(text));
    // The number of axles is written out in full, without the exponent that the plain format would
    // give.
    QVERIFY(text.contains("NE: 1500000"));
    QVERIFY(text.contains("Coeff A: 12000,000") && text.contains("Pente b: -0,222"));
    QVERIFY(text.contains("Couche 2") && text.contains("Couche 3"));
    // The checked layer without a criterion is left out.
    QVERIFY(!text.contains("Couche 1"));
}

// A value calculated, then one of its inputs changed: the value is dropped, and the note says in its table that it
// was withdrawn and, under the table, which input changed; a value never calculated leaves its cell empty.
void TestRoadNote::droppedValueSaysWhy()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    ViewerStub viewer;
    // Four layers, so that the layers at index 1 and 2 are both bituminous courses, GB3 and GC,
    // and can be compared under the same criterion.
    auto p = project(4, 0);
    AVStdRoad *bound = p->getStruct(0)->getLayer(1)->getAVStdRoad();
    bound->setBoxChecked(true);
    bound->setCritere(2);
    bound->setDblR(0.129);
    bound->setDblCAM(0.8);
    bound->setDblNE(1.5e6);
    bound->setSigmaT(0.8125);
    // Tells the ledger that the value matches the inputs as they stand. It has to follow all the
    // setters above, since a later change of input is exactly what makes the value stale.
    p->admissibleLedger()->calculated(p->getStruct(0)->getLayer(1));
    AVStdRoad *never = p->getStruct(0)->getLayer(2)->getAVStdRoad();
    never->setBoxChecked(true);
    never->setCritere(2);
    // A change of a tenth of a percent, from 12.9 % to 13 %, is enough. dropStale then returns
    // true because it found a value to drop, and it must run before the note is written.
    bound->setDblR(0.13);
    QVERIFY(p->admissibleLedger()->dropStale());
    Boxes b;
    b.admissibles = true;
    // simplified() turns line breaks and runs of blanks into single spaces, so a sentence wrapped
    // over several lines of the PDF or a table row can be searched as one string.
    const QString text = notepdf::text(note(*p, "retiree", b)).simplified();
    QVERIFY2(!text.contains(QStringLiteral("0,813")), qPrintable(text));
    // The row reads layer number, material, criterion, then the word that takes the place of the
    // value.
    QVERIFY2(text.contains(QStringLiteral("2 GB3 σT retirée")), qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("Couche 2 : valeur admissible retirée, ses données ont changé depuis son calcul "
                                     "(risque) ; elle n'est pas calculée dans cette note.")),
        qPrintable(text));
    // The layer never calculated has no reason to give.
    QVERIFY2(text.contains(QStringLiteral("3 GC σT ")) && !text.contains(QStringLiteral("3 GC σT retirée")),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Couche 3 : valeur admissible retirée")), qPrintable(text));
}

void TestRoadNote::riskReadsAsTyped_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<double>("risk");
    QTest::addColumn<QString>("printed");
    // The page takes the risk in tenths of a percent: each prints as typed, never rounded to another risk. A risk
    // read from a project file may carry a hundredth, which the calculation used: it is printed too.
    QTest::newRow("εT, 7,5 %") << 1 << 0.075 << QStringLiteral("Risque: 7,5 %");
    QTest::newRow("εT, 7,25 %") << 1 << 0.0725 << QStringLiteral("Risque: 7,25 %");
    QTest::newRow("σT, 2,05 %") << 2 << 0.0205 << QStringLiteral("Risque: 2,05 %");
    QTest::newRow("σT, 2,5 %") << 2 << 0.025 << QStringLiteral("Risque: 2,5 %");
    // At least one decimal is kept, so a whole percentage reads 12,0 and not 12.
    QTest::newRow("σT, 12 %") << 2 << 0.12 << QStringLiteral("Risque: 12,0 %");
    QTest::newRow("εT, 50 %") << 1 << 0.5 << QStringLiteral("Risque: 50,0 %");
}

void TestRoadNote::riskReadsAsTyped()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(int, criterion);
    QFETCH(double, risk);
    QFETCH(QString, printed);
    ViewerStub viewer;
    auto p = project(3, 0);
    AVStdRoad *av = p->getStruct(0)->getLayer(1)->getAVStdRoad();
    av->setBoxChecked(true);
    av->setCritere(criterion);
    av->setDblR(risk);
    av->setDblCAM(0.8);
    av->setDblNE(1.5e6);
    Boxes b;
    b.admissibles = true;
    const QString text = notepdf::text(note(*p, "risque", b));
    // The expected text begins with its label, so a risk of 12,5 % could not pass for 2,5 %.
    QVERIFY2(text.contains(printed), qPrintable(text));
}

// The note speaks of heavy vehicles with the screen's word, and gives the risk as the English page shows it.
void TestRoadNote::screenTermsInEnglish()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    ViewerStub viewer;
    auto p = project(3, 0);
    p->getTraficRoutier()->setPl(2e6);
    p->getTraficRoutier()->setConfigPl(1);
    AVStdRoad *av = p->getStruct(0)->getLayer(1)->getAVStdRoad();
    av->setBoxChecked(true);
    av->setCritere(2);
    av->setDblR(0.075);
    Boxes b;
    b.trafic = true;
    b.admissibles = true;
    // Only the writing of the note runs in English; the project is filled beforehand. The expected
    // texts change with the language down to the decimal mark, 7.5 here against 7,5 in French.
    const QString pdf = inEnglish([&] { return note(*p, "english", b); });
    QVERIFY(!pdf.isEmpty());
    const QString text = notepdf::text(pdf);
    QVERIFY2(text.contains("Cumulated HV traffic: 2e+06"), qPrintable(text));
    QVERIFY2(text.contains("Risk: 7.5 %"), qPrintable(text));
    QVERIFY2(!text.contains("HGV"), qPrintable(text));
}

void TestRoadNote::resultsTables_data()
{
    // middle tells whether the point between the two wheels has tables of its own, which makes
    // sense only for a twin wheel. shown is the text expected for the thickness of the second
    // layer.
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("middle");
    QTest::addColumn<double>("secondThickness");
    QTest::addColumn<QString>("shown");
    QTest::newRow("twin wheels") << 0 << true << 0.16 << "0,16";
    QTest::newRow("single wheel") << 2 << false << 0.16 << "0,16";
    // Only the platform is semi-infinite: a thick layer is printed with its thickness, as the page shows it.
    QTest::newRow("single wheel, a layer of 10,5 m") << 2 << false << 10.5 << "10,5";
}

void TestRoadNote::resultsTables()
{
    if (!m_kernel)
        QSKIP("the elastic kernel library was not built");
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(int, option);
    QFETCH(bool, middle);
    QFETCH(double, secondThickness);
    QFETCH(QString, shown);
    ViewerStub viewer;
    auto p = project(3, option);
    // The thickness must be set before calculateFast, so that the results and the printed table
    // describe the same structure.
    p->getStruct(0)->getLayer(1)->setEpaisseur(secondThickness);
    QVERIFY(p->calculateFast(0, 0));
    Boxes b;
    b.dimensionnement = true;
    b.contraintes = true;
    b.deformations = true;
    const QString pdf = note(*p, "resultats", b);
    QVERIFY(!pdf.isEmpty());
    const QList<QSizeF> sizes = notepdf::pageSizes(pdf);
    // Cover, at least one results sheet and conclusion. The check also protects the access to
    // index 1 just below.
    QVERIFY(sizes.size() >= 3);
    QVERIFY2(sizes.at(1).width() > sizes.at(1).height(), "the results open on a landscape sheet");
    const QString text = notepdf::text(pdf);
    QVERIFY(text.contains("1 RÉSULTATS"));
    QVERIFY(text.contains("1-1 Valeurs de dimensionnement"));
    QVERIFY(text.contains("1-2 Contraintes"));
    QVERIFY(text.contains("1-3 Déformations"));
    QVERIFY(text.contains("1-2-1 centre de la roue"));
    QCOMPARE(text.contains("milieu de jumelage"), middle);
    // Three layers: blocks of 2, 2 and 1 rows, the last one semi-infinite; once per table and point.
    const int tables = middle ? 5 : 3;
    // There is one table of design values, then one of stresses and one of strains for each point:
    // 1 + 2 = 3 for a single wheel, 1 + 2 × 2 = 5 for a twin. The platform shows its thickness
    // once per table, so the counts agree.
    QCOMPARE(text.count("infini"), tables);
    QCOMPARE(text.count("BBSG"), tables);
    QVERIFY2(text.count(QRegularExpression("GB3\\s+" + QRegularExpression::escape(shown) + "\\s")) == tables,
             qPrintable(text));
    // The depths of the five planes: 0, 0.08 (twice), 0.24 (twice), with the decimal comma of the French note.
    QVERIFY(text.contains(QString::number(0.08 + secondThickness).replace('.', ',')));
    // The blank after inf matters: the tables rightly contain the word infini.
    QVERIFY(!text.contains("nan") && !text.contains("inf "));
    // An empty string means no fault was found; otherwise the text serves as the failure message.
    const QString fontFault = notepdf::fontFault(pdf);
    QVERIFY2(fontFault.isEmpty(), qPrintable(fontFault));
}

void TestRoadNote::curvesPages()
{
    if (!m_kernel)
        QSKIP("the elastic kernel library was not built");
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    ViewerStub viewer;
    // A single wheel, so that the wheel centre is the only point with component curves. The test
    // runs no calculation before asking for the note, and it reads the curve store only
    // afterwards.
    auto p = project(3, 2);
    Boxes b;
    b.courbes = true;
    const QString pdf = note(*p, "courbes", b);
    QVERIFY(!pdf.isEmpty());
    // The store holds the four design profiles and the twelve components at the wheel centre: one page each.
    int profiles = 0;
    // Each comparison adds 1 or 0, which counts the functions whose name does not contain VA.
    // Those that do contain it get no page of their own.
    for (int i = 0; i < p->get2DData()->getNbFct(); ++i)
        profiles += !p->get2DData()->getNomFct(i).contains("VA");
    QCOMPARE(profiles, 16);
    const QList<QSizeF> sizes = notepdf::pageSizes(pdf);
    // One cover, sixteen curve pages and one conclusion: 18 sheets. Index 0 is the cover, so the
    // curves occupy indices 1 to 16.
    QCOMPARE(sizes.size(), 1 + profiles + 1);
    for (int k = 1; k <= profiles; ++k)
        QVERIFY(sizes.at(k).width() > sizes.at(k).height());
    QVERIFY(sizes.last().width() < sizes.last().height());
    const QStringList pages = notepdf::pages(pdf);
    QVERIFY(pages.at(1).contains("1 Courbes 2D"));
    QVERIFY(pages.at(1).contains("EpsiT (µ)"));
    QVERIFY(pages.at(1).contains("Prof."));
    QVERIFY(pages.at(1).contains("Collé") && pages.at(1).contains("GB3"));
    // The vertical stress at the surface of the platform-only page has a real range; every label is a number.
    for (const QString &page : pages)
        QVERIFY(!page.contains("nan") && !page.contains("inf"));
}

void TestRoadNote::defaultProjectNote()
{
    if (!m_kernel)
        QSKIP("the elastic kernel library was not built");
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    ViewerStub viewer;
    // The project as a new user gets it from the new-project page, every box of the note dialog ticked.
    StdRoadProject p;
    // This project is not built by the helper: its layers, load and traffic come from the init
    // functions. The structure list is emptied first so that index 0 is the structure just added.
    p.setMechKernelLibrary(m_kernel.get());
    p.addNewJumelage();
    p.clearStructureList();
    p.addNewStructure();
    p.getStruct(0)->initMStruct();
    p.getJumelage(0)->initCharge();
    p.getTraficRoutier()->initTrafic();
    const QString folder = QDir(m_dir.path()).filePath("defaut");
    QDir().mkpath(folder);
    p.setProjectUrlPath(folder + "/projet.zmsp");
    // The results are calculated before the note is written, as in resultsTables.
    QVERIFY(p.calculateFast(0, 0));
    // Eight values by position, one for each member of Boxes. A new member would start false here
    // until a value is added.
    Boxes all{true, true, true, true, true, true, true, true};
    const QString pdf = note(p, "Note du projet", all);
    QVERIFY(!pdf.isEmpty());
    const QList<QSizeF> sizes = notepdf::pageSizes(pdf);
    const QStringList pages = notepdf::pages(pdf);
    QCOMPARE(pages.size(), sizes.size());
    QString text;
    for (int k = 0; k < pages.size(); ++k) {
        QVERIFY2(pages.at(k).contains(QStringLiteral("%1/%2").arg(k + 1).arg(pages.size())), qPrintable(pages.at(k)));
        // The word boundaries let infini through and still catch a lone nan, inf or -inf.
        QVERIFY2(!pages.at(k).contains(QRegularExpression("\\b-?(nan|inf)\\b")), qPrintable(pages.at(k)));
        text += pages.at(k).simplified() + ' ';
    }
    // The results and curves headings are searched without their section number, which depends on
    // the sections that come before them.
    for (const char *heading : {"1 Structure", "RÉSULTATS", "Courbes 2D", "Conclusion"})
        QVERIFY2(text.contains(QString::fromUtf8(heading)), heading);
    // Cover and data sheets portrait, results and curves landscape, conclusion portrait.
    QVERIFY(sizes.first().height() > sizes.first().width());
    QVERIFY(sizes.last().height() > sizes.last().width());
    int landscape = 0;
    for (const QSizeF &size : sizes)
        landscape += size.width() > size.height();
    // At least one sheet of results and one of curves; the exact number is left open.
    QVERIFY(landscape >= 2);
    QCOMPARE(viewer.opened.size(), 1);
}

void TestRoadNote::fileNameStaysInTheProjectFolder()
{
    // This test looks only at paths and files, so it needs neither the PDF tools nor the kernel.
    ViewerStub viewer;
    auto p = project(2, 0);
    const QString folder = p->getProjectDir();
    const QString first = note(*p, "../../evil", {});
    // The directory part of the name is dropped and only its last piece is kept: ../../evil
    // becomes evil.pdf in the project's folder.
    QCOMPARE(first, QDir(folder).filePath("evil.pdf"));
    QVERIFY(QFileInfo::exists(first));
    // The same name again does not replace the first note.
    const QString second = note(*p, "../../evil", {});
    QCOMPARE(second, QDir(folder).filePath("evil_2.pdf"));
    QVERIFY(QFileInfo::exists(first) && QFileInfo::exists(second));
    QCOMPARE(QDir(folder).entryList({"*.pdf"}, QDir::Files).size(), 2);
    // Nothing usable left of the name: no note, no viewer.
    QVERIFY(note(*p, "/..", {}).isEmpty());
    // Still two requests, one for each note written: the refused name must not open anything.
    QCOMPARE(viewer.opened.size(), 2);
}

void TestRoadNote::unwritableNoteIsReported()
{
    ViewerStub viewer;
    auto p = project(2, 0);
    // The project's folder cannot be made: its name is taken by a file.
    QFile taken(QDir(m_dir.path()).filePath("gone"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    // The path needs gone to be a directory while it is an ordinary file, so the folder cannot be
    // made whatever rights the user running the test has.
    p->setProjectUrlPath(QDir(m_dir.path()).filePath("gone/projet.zmsp"));
    QVERIFY(note(*p, "note", {}).isEmpty());
    QVERIFY(viewer.opened.isEmpty());
    // The file in the way must survive: the failed note may not replace it with a directory.
    QVERIFY(QFileInfo(QDir(m_dir.path()).filePath("gone")).isFile());
}

QTEST_MAIN(TestRoadNote)
#include "tst_roadnote.moc"
