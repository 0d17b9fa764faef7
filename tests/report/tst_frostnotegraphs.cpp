// The frost note's graph pages read back from the PDF: which pages the bits give, their landscape orientation,
// headings and legends, the tick labels of small ranges, and data that could stall or break the scales.
#include "calculationnotehandler.h"
#include "calculationnoterun.h"
#include "frostnotegraphs.h"
#include "notepdf.h"

#include <QtTest>

namespace {

using Curve = FrostNoteGraphs::Curve;

// A curve name of the note's form: graph, legend, "Gel", axis titles and units, graph title, rank.
Curve curve(int graph, const QString &legend, const QString &axes, const QString &title, int rank,
            const QVector<double> &x, const QVector<double> &y)
{
    // No separator stands between `axes` and `title` because each AXES string already ends with a
    // tab. Split at tabs, the name has nine fields: graph, legend, "Gel", X title, X unit, Y
    // title, Y unit, graph title, rank. The second member of Curve stays empty in these tests.
    return {QString::number(graph) + '\t' + legend + '\t' + axes + title + '\t' + QString::number(rank), QString(), x,
            y};
}

// The trailing tab of this string and the four below is part of the format; dropping it would glue
// the last unit to the graph title and shift the rank by one field.
const QString AXES0 = "Gel\tQuantité de gel Qpf\t√(°C.h)\tIndice de gel\t°C.j\t";
const QString AXES1 = "Gel\tTemps\tjours\tQuantité de gel\t√(°C.h)\t";
const QString AXES2 = "Gel\tTempérature\t°C\tProfondeur\tm\t";
const QString AXES3 = "Gel\tTemps\tjours\tTempérature\t°C\t";
const QString AXES4 = "Gel\tTemps\tjours\tProfondeur\tm\t";

// The five graphs as the frost project hands them over, markers included.
QList<Curve> noteCurves()
{
    // Positive ranks are curves, negative ranks are single-point markers. pageContents() depends
    // on the order here: the depth curve of graph 4 sits at index 9, with its markers behind it.
    QList<Curve> c;
    c << curve(0, "Ia = (1/Ki)*(Is/A+B)", AXES0, "Ia et Is = f(Qpf)", 1, {0, 5, 10, 15}, {0, 90, 200, 330})
      << curve(0, "Is = f(Qpf)", AXES0, "Ia et Is = f(Qpf)", 2, {0, 5, 10, 15}, {0, 40, 120, 230})
      << curve(0, "Point calculé\n(10,00 √(°C.h) ; 200,00 °C.j)", AXES0, "Ia et Is = f(Qpf)", -1, {10}, {200})
      << curve(1, "z = 0,340 m", AXES1, "Quantité de gel = f(t)", 1, {0, 10, 20, 30}, {0, 4, 7, 9})
      << curve(1, "z = 0,000 m", AXES1, "Quantité de gel = f(t)", 2, {0, 10, 20, 30}, {0, 6, 10, 13})
      << curve(2, "t = 0 jour", AXES2, "Profils θ = f(z)", 1, {5, 4, 3}, {0, 0.9, 1.8})
      << curve(2, "t = 12 jours", AXES2, "Profils θ = f(z)", 2, {-6, -1, 2}, {0, 0.9, 1.8})
      << curve(3, "z = 0,340 m", AXES3, "θz = f(t)", 1, {0, 10, 20, 30}, {4, 1, -2, -1})
      << curve(3, "Axe calculé = 20,00 jours", AXES3, "θz = f(t)", -1, {20}, {0})
      << curve(4, "Profondeur de gel = f(t)", AXES4, "Profondeur de gel = f(t)", 1, {0, 10, 20, 30},
               {0, 0.2, 0.45, 0.5})
      << curve(4, "Point calculé\n(20,00 jours ; 0,45 m)", AXES4, "Profondeur de gel = f(t)", -1, {20}, {0.45})
      << curve(4, "Zpf = 0,34 m", AXES4, "Profondeur de gel = f(t)", -2, {0}, {0.34})
      << curve(4, "BBSG", AXES4, "Profondeur de gel = f(t)", -3, {0}, {0.08})
      << curve(4, "GNT", AXES4, "Profondeur de gel = f(t)", -4, {0}, {0.34})
      << curve(4, "plateForme", AXES4, "Profondeur de gel = f(t)", -5, {0}, {0.5});
    return c;
}

} // namespace

// addColumn and QFETCH carry their values by metatype, so a column of curves needs this
// declaration. The macro has to stand at global scope, ahead of the first function that uses the
// column.
Q_DECLARE_METATYPE(QList<FrostNoteGraphs::Curve>)

class TestFrostNoteGraphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesOfTheBits_data();
    void pagesOfTheBits();
    void sharedTitles();
    void pageContents();
    void awkwardData_data();
    void awkwardData();
    void tickDecimals_data();
    void tickDecimals();

private:
    // Writes cover, graph pages and conclusion with the bits 4.. of `graphBits`; the PDF's path.
    QString note(const QString &name, int graphBits, const QList<Curve> &curves, int kind = 10);

    // Shared by the tests of one run and deleted with its contents at the end. Two notes of the
    // same name would land on the same file, so callers build distinct names.
    QTemporaryDir m_dir;
};

void TestFrostNoteGraphs::initTestCase()
{
    // A failure here keeps QtTest from running the other tests, which would have nowhere to write.
    QVERIFY(m_dir.isValid());
}

QString TestFrostNoteGraphs::note(const QString &name, int graphBits, const QList<Curve> &curves, int kind)
{
    const QString pdf = m_dir.filePath(name + ".pdf");
    QObject parent;
    ViewerStub viewer;
    const bool ok = CalculationNoteRun::generate(pdf, "2.0", kind, &parent, [&](CalculationNoteHandler &h) {
        // `graphBits` counts from zero: 1 sets FIRST_BIT itself, 8 sets the bit three places
        // higher. Rows can thus name graphs without knowing where their options start among the
        // section bits.
        h.setSections(graphBits << FrostNoteGraphs::FIRST_BIT);
        h.writeCoverPage("Gel", "", "", "", "", "");
        h.startPage();
        FrostNoteGraphs(h).writeSchemaGroupe(curves, kind);
        // Graph pages are landscape, so the orientation is put back before the page of the
        // conclusion is begun; pagesOfTheBits() checks that this last page is upright.
        h.setPortrait();
        h.nextPage();
        h.writeConclusion("Fin.");
    });
    // An empty path stands for a failed generation, which is why callers test isEmpty() before
    // they read any page.
    return ok ? pdf : QString();
}

void TestFrostNoteGraphs::pagesOfTheBits_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("headings");
    // The first three headings are "Graphe " plus the title carried by the curves. The last two
    // are worded differently from their curves' titles: "θz = f(t)" and "Profondeur de gel = f(t)"
    // do not appear in them.
    const QString g0 = "Graphe Ia et Is = f(Qpf)";
    const QString g1 = "Graphe Quantité de gel = f(t)";
    const QString g2 = "Graphe Profils θ = f(z)";
    const QString g3 = "Graphe Température aux interfaces et à la surface en fonction du temps";
    const QString g4 = "Graphe Profondeur de gel en fonction du temps";
    // With no bit set the note still has its cover and conclusion, so two pages are expected.
    QTest::newRow("none") << 0 << 10 << QStringList();
    QTest::newRow("first graph") << 1 << 10 << QStringList{g0};
    QTest::newRow("profiles") << 4 << 10 << QStringList{g2};
    // Bit 8 is the one option that covers two graphs, temperatures and frost depth. That is why
    // 15, with four bits set, gives five pages.
    QTest::newRow("last option gives two pages") << 8 << 10 << QStringList{g3, g4};
    QTest::newRow("all four options") << 15 << 10 << QStringList{g0, g1, g2, g3, g4};
    // The same bit and the same curves with kind 0 instead of 10: the depth curves are handed over
    // but must not produce a page.
    QTest::newRow("other note kind: no depth page") << 8 << 0 << QStringList{g3};
}

void TestFrostNoteGraphs::sharedTitles()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    // The first two graphs carry the same title: the third keeps its own.
    QList<Curve> curves;
    curves << curve(0, "a", AXES0, "Même titre", 1, {0, 1}, {0, 1})
           << curve(1, "b", AXES1, "Même titre", 1, {0, 1}, {0, 1})
           << curve(2, "c", AXES2, "Profils", 1, {0, 1}, {0, 1});
    // 7 = 1 + 2 + 4 asks for the first three graphs, hence five pages with cover and conclusion.
    const QString pdf = note("shared-titles", 7, curves);
    QVERIFY(!pdf.isEmpty());
    const QStringList pages = notepdf::pages(pdf);
    QCOMPARE(pages.size(), 5);
    // The number in front of the heading is what tells the two equal titles apart, so both pages
    // are searched with it.
    QVERIFY(pages.at(1).simplified().contains("1 Graphe Même titre"));
    QVERIFY(pages.at(2).simplified().contains("2 Graphe Même titre"));
    QVERIFY2(pages.at(3).simplified().contains("3 Graphe Profils"), qPrintable(pages.at(3)));
}

void TestFrostNoteGraphs::pagesOfTheBits()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(int, bits);
    QFETCH(int, kind);
    QFETCH(QStringList, headings);
    // The kind is part of the file name because two rows share bits 8 and differ only in kind.
    const QString pdf = note(QStringLiteral("bits-%1-%2").arg(bits).arg(kind), bits, noteCurves(), kind);
    QVERIFY(!pdf.isEmpty());
    const QList<QSizeF> sizes = notepdf::pageSizes(pdf);
    const QStringList pages = notepdf::pages(pdf);
    // Cover and conclusion add two to the graph pages. Sizes and texts come from separate reads of
    // the PDF, so their counts are compared before both are indexed by the same page number.
    QCOMPARE(sizes.size(), 2 + headings.size());
    QCOMPARE(pages.size(), sizes.size());
    for (int k = 0; k < headings.size(); ++k) {
        // Page 0 is the cover, so heading k is looked for on page k + 1. Spaces are collapsed
        // first, since extracted text may break a heading over lines.
        const QString page = pages.at(1 + k).simplified();
        QVERIFY2(page.contains(QStringLiteral("%1 ").arg(k + 1) + headings.at(k)), qPrintable(page));
        QVERIFY2(sizes.at(1 + k).width() > sizes.at(1 + k).height(), "graph pages are landscape");
        // The printed page number starts at 1 and counts the cover: with all four options the
        // first graph page reads "2/7" and the fifth "6/7".
        QVERIFY(page.contains(QStringLiteral("%1/%2").arg(k + 2).arg(sizes.size())));
    }
    QVERIFY(sizes.first().height() > sizes.first().width());
    QVERIFY(sizes.last().height() > sizes.last().width());
}

void TestFrostNoteGraphs::pageContents()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    // The insertions below go in at index 10, just after the depth curve and before its markers.
    // Each one pushes the previous one down, so adding ranks 4, 3, 2 in that order leaves the list
    // sorted 1, 2, 3, 4.
    QList<Curve> curves = noteCurves();
    // A fourth main curve of the depth graph is drawn but gets no legend text.
    curves.insert(10, curve(4, "quatrième", AXES4, "Profondeur de gel = f(t)", 4, {0, 30}, {0.1, 0.1}));
    curves.insert(10, curve(4, "troisième", AXES4, "Profondeur de gel = f(t)", 3, {0, 30}, {0.1, 0.1}));
    curves.insert(10, curve(4, "deuxième", AXES4, "Profondeur de gel = f(t)", 2, {0, 30}, {0.1, 0.1}));
    const QString pdf = note("contents", 15, curves);
    QVERIFY(!pdf.isEmpty());
    const QStringList pages = notepdf::pages(pdf);
    QCOMPARE(pages.size(), 7);
    // Axis units are expected in brackets beside their titles. For the tick search the text gets a
    // blank at each end, so that a number standing first or last still matches with its
    // surrounding spaces and " 14 " cannot be found inside a longer number.
    const QString ia = pages.at(1).simplified();
    for (const char *text : {"Courbes affichées", "Ia = (1/Ki)*(Is/A+B)", "Is = f(Qpf)", "Point calculé",
                             "Quantité de gel Qpf", "(√(°C.h))", "(°C.j)"})
        QVERIFY2(ia.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + " in " + ia));
    // X ticks every 2 from 0 to 16, Y ticks every 20 up to 340.
    for (const char *tick : {" 14 ", " 16 ", " 320 ", " 340 "})
        QVERIFY2((' ' + ia + ' ').contains(tick), tick);
    // Depths of 0 to 1.8 m are read in tenths, not rounded to whole metres.
    const QString profiles = pages.at(3).simplified();
    // The profile curves only hold depths 0, 0.9 and 1.8, so "0,2" and "0,8" have to come from the
    // scale itself. Numbers are printed with a decimal comma.
    for (const char *tick : {"0,2", "0,8", "1,8", "t = 0 jour", "t = 12 jours"})
        QVERIFY2(profiles.contains(tick), qPrintable(QString(tick) + " in " + profiles));
    const QString depth = pages.at(5).simplified();
    for (const char *text : {"Courbe affichée", "Profondeur de gel = f(t)", "deuxième", "troisième", "Zpf", "BBSG",
                             "GNT", "plateForme", "0,50"})
        QVERIFY2(depth.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + " in " + depth));
    // Ranks 2 and 3 were found in the legend above; this checks the cut-off right after the third.
    QVERIFY(!depth.contains("quatrième"));
    // The calculated point is a marker of its own, not a layer bottom labelled inside the plot; its legend row is
    // past the third here, so its text appears nowhere.
    QVERIFY2(!depth.contains("(20,00 jours ; 0,45 m)"), qPrintable(depth));
}

void TestFrostNoteGraphs::awkwardData_data()
{
    QTest::addColumn<QList<Curve>>("curves");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A requested graph without data still gets its page: awkwardData() expects three pages for
    // this row as for the others.
    QTest::newRow("no curve at all") << QList<Curve>();
    // Both ranges are zero wide here, at a value other than zero; the next row has the same case
    // at zero, where widening in proportion to the value would change nothing.
    QTest::newRow("flat curve") << QList<Curve>{curve(0, "plat", AXES0, "t", 1, {3, 3, 3}, {7, 7, 7})};
    QTest::newRow("all zero") << QList<Curve>{curve(0, "zéro", AXES0, "t", 1, {0, 0}, {0, 0}),
                                              curve(0, "point", AXES0, "t", -1, {0}, {0})};
    QTest::newRow("one point") << QList<Curve>{curve(0, "seul", AXES0, "t", 1, {2}, {5})};
    // Only the middle point (1, 4) has two valid coordinates. The first has none and the last
    // lacks its Y.
    QTest::newRow("not a number") << QList<Curve>{curve(0, "invalide", AXES0, "t", 1, {nan, 1, 2}, {nan, 4, nan})};
    // One index above the graphs and one below, so both ends of the range are tried.
    QTest::newRow("graph index out of range")
        << QList<Curve>{curve(25, "loin", AXES0, "t", 1, {0, 1}, {0, 1}), curve(-1, "avant", AXES0, "t", 1, {0}, {0})};
    QTest::newRow("marker without point")
        << QList<Curve>{curve(0, "a", AXES0, "t", 1, {0, 1}, {0, 1}), curve(0, "vide", AXES0, "t", -1, {}, {})};
    // X spans 1 at a distance of 1e12 from zero: ticks walked from zero in steps of that size
    // would take about 1e12 turns. Y is the opposite case, a span of 1e12 around zero.
    QTest::newRow("far from zero") << QList<Curve>{curve(0, "loin", AXES0, "t", 1, {1e12, 1e12 + 1}, {-5e11, 5e11})};
}

void TestFrostNoteGraphs::awkwardData()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(QList<Curve>, curves);
    // The note is finished with its graph page: nothing stalls on an empty range or divides by it.
    const QString pdf = note(QStringLiteral("awkward-%1").arg(QTest::currentDataTag()).remove(' '), 1, curves);
    // The row's name, freed of blanks, gives the file name, and bit 1 asks for the first graph
    // alone.
    QVERIFY(!pdf.isEmpty());
    const QStringList pages = notepdf::pages(pdf);
    QCOMPARE(pages.size(), 3);
    // An invalid coordinate that reached a label would be printed as one of these words; the texts
    // of the rows contain neither.
    QVERIFY(!pages.at(1).contains("nan") && !pages.at(1).contains("inf"));
}

void TestFrostNoteGraphs::tickDecimals_data()
{
    // `wanted` is a lower limit: the result is the larger of it and the decimals the step needs. A
    // step of 0.5 needs one, but with two wanted gives 2; a step of 0.05 needs two and gives 2
    // with none wanted.
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("decimals");
    QTest::newRow("whole step") << 5.0 << 0 << 0;
    QTest::newRow("whole step, two wanted") << 100.0 << 2 << 2;
    QTest::newRow("tenths") << 0.1 << 0 << 1;
    // 0.2 and 0.1 have no exact binary value, so the count must tolerate a tiny remainder instead
    // of adding digits until none is left.
    QTest::newRow("two tenths") << 0.2 << 0 << 1;
    QTest::newRow("five hundredths") << 0.05 << 0 << 2;
    QTest::newRow("more wanted than needed") << 0.5 << 2 << 2;
    // A zero step says nothing about decimals, so the wanted number comes back unchanged.
    QTest::newRow("no step") << 0.0 << 1 << 1;
}

void TestFrostNoteGraphs::tickDecimals()
{
    QFETCH(double, step);
    QFETCH(int, wanted);
    QFETCH(int, decimals);
    QCOMPARE(FrostNoteGraphs::tickDecimals(step, wanted), decimals);
}

// The application object made here is needed for drawing text into the PDF. As the class is
// defined in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestFrostNoteGraphs)
#include "tst_frostnotegraphs.moc"
