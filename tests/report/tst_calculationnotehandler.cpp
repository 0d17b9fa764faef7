// The note framework through the PDF files it writes: page count and footers of the two passes, cover subtitles and
// second sheets, numbered headings, the conclusion flow over sheets, orientation changes, a file that cannot be
// written, the library label, and the tick choice of the graph axes.
#include "calculationnotehandler.h"
#include "calculationnoterun.h"
#include "closeenough.h"
#include "filesizelimit.h"
#include "notepdf.h"
#include "openfilelimit.h"
#include "safefilewriter.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Default-built with {}, this gives a road cover without texts. pagesAndFooters() fills it by
// position as {kind, description, warning}, so the order of the fields matters.
struct Cover
{
    int kind = CalculationNoteHandler::KIND_ROAD;
    QString description;
    QString warning;
};

// The cover and the conclusion of a note, as every module draws them.
CalculationNoteRun::Draw coverAndConclusion(const Cover &cover, const QString &conclusion)
{
    // Both values are captured by copy because the returned function runs after the arguments,
    // often temporaries, are gone. It changes nothing it holds, so drawing twice gives the same
    // sheets, which the page total in the footers relies on.
    return [cover, conclusion](CalculationNoteHandler &h) {
        if (cover.kind == CalculationNoteHandler::KIND_AIRFIELD)
            h.writeCoverPagePCR("Piste 2", "A. Auteur", "13/12/2026", "10:00:00", cover.description, cover.warning);
        else
            h.writeCoverPage("RN 7", "A. Auteur", "13/12/2026", "10:00:00", cover.description, cover.warning);
        // The orientation is set before nextPage() because it applies to the sheet that nextPage()
        // starts; orientation() checks this order with a landscape sheet.
        h.setPortrait();
        h.nextPage();
        h.writeConclusion(conclusion);
    };
}

} // namespace

// QtTest calls the private slots one after the other on a single object, so m_dir is shared by the
// tests. A slot ending in _data fills the table of rows for the slot of the same name, which then
// runs once per row.
class TestCalculationNoteHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesAndFooters_data();
    void pagesAndFooters();
    void onlyTheNoteIsLeft();
    void unwritableNoteIsAFailure();
    void failedNoteKeepsTheOneThere_data();
    void failedNoteKeepsTheOneThere();
    void headingNumbers();
    void conclusionFlowsOverSheets();
    void orientation();
    void airfieldDesignCover_data();
    void airfieldDesignCover();
    void sectionFlags();
    void normLabel_data();
    void normLabel();
    void axisTicks_data();
    void axisTicks();
    void flatOrBadAxis_data();
    void flatOrBadAxis();
    void curveColour();

private:
    // Returns the path of the note whether or not it was written; a caller that needs the outcome
    // passes ok.
    QString generate(const QString &name, int kind, const CalculationNoteRun::Draw &draw, bool *ok = nullptr);

    // Removed with its contents when the test object is destroyed. Notes made through generate()
    // share this folder, so two with the same name would overwrite each other.
    QTemporaryDir m_dir;
};

void TestCalculationNoteHandler::initTestCase()
{
    // A failure in initTestCase() makes QtTest skip the other test functions, so none of them runs
    // without a usable folder.
    QVERIFY(m_dir.isValid());
}

QString TestCalculationNoteHandler::generate(const QString &name, int kind, const CalculationNoteRun::Draw &draw,
                                             bool *ok)
{
    const QString path = QDir(m_dir.path()).filePath(name + ".pdf");
    // Lives only for this call: any object parented to it is deleted on return, before the caller
    // reads the PDF.
    QObject parent;
    const bool written = CalculationNoteRun::generate(path, "2.0", kind, &parent, draw);
    if (ok)
        *ok = written;
    return path;
}

// The cover and the conclusion make 2 sheets. A description, a warning or both add a single second
// sheet, hence 3 pages for one text as well as for two. The subtitle depends on the kind: 0 is the
// road note, 10 the frost one.
void TestCalculationNoteHandler::pagesAndFooters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("road, no texts") << 0 << ""
                                    << "" << 2 << "Vérification mécanique";
    QTest::newRow("road, description") << 0 << "Déviation de la RN 7."
                                       << "" << 3 << "Vérification mécanique";
    QTest::newRow("road, warning") << 0 << ""
                                   << "Trafic estimé." << 3 << "Vérification mécanique";
    QTest::newRow("frost, both texts") << 10 << "Étude de gel."
                                       << "Station proche." << 3 << "Vérification au gel";
    QTest::newRow("frost, no texts") << 10 << ""
                                     << "" << 2 << "Vérification au gel";
}

void TestCalculationNoteHandler::pagesAndFooters()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(int, kind);
    QFETCH(QString, description);
    QFETCH(QString, warning);
    QFETCH(int, pages);
    QFETCH(QString, subtitle);
    // Declared before the note is generated so that it is in place when the note is opened; its
    // list of opened addresses is checked at the end.
    ViewerStub viewer;
    bool ok = false;
    // The row name becomes part of the file name, without its spaces and commas: "road, no texts"
    // gives pages-roadnotexts.pdf. Each row thus has its own file.
    const QString pdf = generate(QStringLiteral("pages-%1").arg(QTest::currentDataTag()).remove(' ').remove(','), kind,
                                 coverAndConclusion({kind, description, warning}, "Structure retenue."), &ok);
    QVERIFY(ok);
    QCOMPARE(notepdf::pageCount(pdf), pages);
    const QStringList text = notepdf::pages(pdf);
    // Must come before the loops and the at(1) calls below, which index the list by page number.
    QCOMPARE(text.size(), pages);
    // The footer holds the sheet number and the total, so a note of 3 pages reads 1/3, 2/3 and
    // 3/3. The first sheet already needs the final total, which is why the pages are counted in a
    // pass of their own.
    for (int p = 0; p < pages; ++p)
        QVERIFY2(text.at(p).contains(QStringLiteral("%1/%2").arg(p + 1).arg(pages)), qPrintable(text.at(p)));
    QVERIFY(text.first().contains("Rapport de calcul"));
    QVERIFY(text.first().contains(subtitle));
    QVERIFY(text.first().contains("Auteur : A. Auteur"));
    QVERIFY(text.first().contains("Édité le : 13/12/2026 à 10:00:00"));
    QVERIFY(text.first().contains("Rapport généré par le logiciel Vorel-Mirt 2.0"));
    // Reading the second sheet is in range: the rows with a text expect 3 pages, and the size was
    // compared above.
    if (!description.isEmpty())
        QVERIFY(text.at(1).contains("Description de l'étude") && text.at(1).contains(description));
    if (!warning.isEmpty())
        QVERIFY(text.at(1).contains("Avertissement") && text.at(1).contains(warning));
    // Every sheet after the cover carries the note's name as its header.
    for (int p = 1; p < pages; ++p)
        QVERIFY(text.at(p).contains("RN 7"));
    // The conclusion is the first numbered heading of this note, so it gets number 1; the cover
    // and the sheet of texts use up no number.
    QVERIFY(text.last().contains("1 Conclusion"));
    QVERIFY(text.last().contains("Structure retenue."));
    // One opening for the two passes: the counting pass must not show anything to the user.
    QCOMPARE(viewer.opened.size(), 1);
    QCOMPARE(viewer.opened.first().toLocalFile(), pdf);
    // An empty string stands for no fault; otherwise the text serves as the failure message.
    const QString fontFault = notepdf::fontFault(pdf);
    QVERIFY2(fontFault.isEmpty(), qPrintable(fontFault));
}

// Uses a folder of its own, since m_dir also holds the notes of other tests and the listing must
// show this one alone. Hidden and system files are listed too, so that a forgotten temporary file
// cannot go unnoticed.
void TestCalculationNoteHandler::onlyTheNoteIsLeft()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ViewerStub viewer;
    QObject parent;
    const QString pdf = folder.filePath("seule.pdf");
    QVERIFY(CalculationNoteRun::generate(pdf, "2.0", 0, &parent, coverAndConclusion({}, "")));
    // The counting pass writes elsewhere and leaves nothing behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"seule.pdf"});
    QVERIFY(QFileInfo(pdf).size() > 0);
}

// The parent folder does not exist and must not be created on the way: generation returns false,
// no file appears and the viewer is not called.
void TestCalculationNoteHandler::unwritableNoteIsAFailure()
{
    ViewerStub viewer;
    QObject parent;
    const QString pdf = QDir(m_dir.path()).filePath("missing-folder/note.pdf");
    QVERIFY(!CalculationNoteRun::generate(pdf, "2.0", 0, &parent, coverAndConclusion({}, "texte")));
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(viewer.opened.isEmpty());
}

// A note that cannot be written where a note already is: the failure is said, naming the note and that the one there
// is unchanged, and that one stays byte for byte, with nothing left beside it. With room again the new note replaces
// it. The note fails while it is drawn (a full disk), or once drawn whole, when it is put at its path (the process may
// open no file more than the drawing needed: the last step alone opens two, the drawing and the note).
void TestCalculationNoteHandler::failedNoteKeepsTheOneThere_data()
{
    QTest::addColumn<bool>("lastStep");
    QTest::newRow("full disk while drawing") << false;
    QTest::newRow("put at its path") << true;
}

void TestCalculationNoteHandler::failedNoteKeepsTheOneThere()
{
    QFETCH(bool, lastStep);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ViewerStub viewer;
    QObject parent;
    const QString pdf = folder.filePath("note.pdf");
    // Reads the file afresh at each call. A file that cannot be opened gives an empty array, which
    // the size check on the first reading rules out as a starting point.
    const auto content = [&pdf] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Drawn once in full beforehand: the fonts a note needs are then open already.
    QVERIFY(CalculationNoteRun::generate(pdf, "2.0", 0, &parent, coverAndConclusion({}, "Première version.")));
    const QByteArray before = content();
    // Larger than the room left below: the new note cannot be whole.
    QVERIFY(before.size() > 4096);
    // The first, successful note has already been opened once. Clearing the list and the last
    // failure makes the checks below speak of the second attempt alone.
    viewer.opened.clear();
    SafeFileWriter::clearLastFailure();

    bool written = true;
    {
        // One of the two limits is set, according to the row, and the other pointer stays null.
        // The inner block ends the limit's life before content() has to open the note again and
        // before the last generation, which needs the room back.
        std::unique_ptr<FileSizeLimit> full;
        std::unique_ptr<OpenFileLimit> noMoreFiles;
        if (lastStep)
            noMoreFiles.reset(new OpenFileLimit(1));
        else
            full.reset(new FileSizeLimit(4096));
        // Asks the pointer that was filled; the other one is null and must not be followed. Where
        // the system refuses the limit, the attempt would succeed and prove nothing, so the row is
        // skipped.
        if (!(lastStep ? noMoreFiles->active() : full->active()))
            QSKIP("the limit cannot be set here");
        written = CalculationNoteRun::generate(pdf, "2.0", 0, &parent, coverAndConclusion({}, "Seconde version."));
    }
    QVERIFY2(!written, "a note that could not be written was reported as written");
    QCOMPARE(content(), before);
    // The message must hold the full path and the sentence saying that the existing file was not
    // modified, as this is what tells the user that the old note is still good.
    const QString why = SafeFileWriter::lastFailureMessage();
    QVERIFY2(why.contains(pdf) && why.contains(QStringLiteral("Le fichier déjà présent n'a pas été modifié.")),
             qPrintable(why));
    // The system's words for the last step's failure: the drawing went through.
    if (lastStep)
        QVERIFY2(why.contains(QString::fromLocal8Bit(std::strerror(EMFILE))), qPrintable(why));
    QVERIFY(viewer.opened.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"note.pdf"});

    // The same call as the failed one, now without a limit: it shows that the failure left no
    // state that blocks a later note.
    QVERIFY(CalculationNoteRun::generate(pdf, "2.0", 0, &parent, coverAndConclusion({}, "Seconde version.")));
    QVERIFY(content() != before);
    // %%EOF is the closing marker of a PDF, so a file cut short would not end with it. Trimming
    // drops the line end that may follow.
    QVERIFY(content().trimmed().endsWith("%%EOF"));
    // Counts from the clearing above: the failed attempt added nothing, so this single opening
    // belongs to the last note.
    QCOMPARE(viewer.opened.size(), 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"note.pdf"});
}

// A heading restarts the numbers of the levels below it. After 1-1-2, the section "Second" gets 2,
// and the next two levels start again at 2-1 and 2-1-1 instead of going on from the first section.
void TestCalculationNoteHandler::headingNumbers()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ViewerStub viewer;
    bool ok = false;
    const QString pdf = generate(
        "headings", 0,
        [](CalculationNoteHandler &h) {
            h.writeCoverPage("Titres", "", "", "", "", "");
            h.nextPage();
            h.writeSection("Premier");
            h.writeSubSection("Sous-titre");
            h.writeSubSubSection("Détail");
            h.writeSubSubSection("Autre détail");
            h.writeSection("Second");
            h.writeSubSection("Recommence");
            h.writeSubSubSection("Aussi");
        },
        &ok);
    QVERIFY(ok);
    const QString text = notepdf::text(pdf);
    for (const char *heading : {"1 Premier", "1-1 Sous-titre", "1-1-1 Détail", "1-1-2 Autre détail", "2 Second",
                                "2-1 Recommence", "2-1-1 Aussi"})
        QVERIFY2(text.contains(QString::fromUtf8(heading)), qPrintable(text));
}

void TestCalculationNoteHandler::conclusionFlowsOverSheets()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    ViewerStub viewer;
    // The words run from m0000 to m1499, padded to four digits (7 gives m0007). The fixed width
    // lets the pattern below pick out each one whole, and the number shows its place.
    QStringList words;
    for (int i = 0; i < 1500; ++i)
        words << QStringLiteral("m%1").arg(i, 4, 10, QLatin1Char('0'));
    bool ok = false;
    const QString pdf = generate("long", 0, coverAndConclusion({}, words.join(' ')), &ok);
    QVERIFY(ok);
    const int pages = notepdf::pageCount(pdf);
    // The cover takes one sheet and there is no sheet of texts, so 4 pages mean that the
    // conclusion fills at least 3 and crosses at least two sheet breaks.
    QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
    const QStringList text = notepdf::pages(pdf);
    QCOMPARE(text.size(), pages);
    for (int p = 0; p < pages; ++p)
        QVERIFY(text.at(p).contains(QStringLiteral("%1/%2").arg(p + 1).arg(pages)));
    // Every word exactly once, in order.
    const QRegularExpression word(QStringLiteral("m\\d{4}"));
    // Footers and headings do not match the pattern, so they drop out. Comparing the whole lists
    // then reveals a word lost, repeated or moved at a sheet break, and also one split in two,
    // which would no longer match.
    QStringList found;
    auto it = word.globalMatch(text.join('\n'));
    while (it.hasNext())
        found << it.next().captured();
    QCOMPARE(found, words);
}

void TestCalculationNoteHandler::orientation()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    ViewerStub viewer;
    // Filled from inside the drawing function, which captures by reference; each pass writes them
    // again and the last value stays.
    int portraitLine = 0;
    int landscapeLine = 0;
    bool ok = false;
    const QString pdf = generate(
        "orientation", 0,
        [&](CalculationNoteHandler &h) {
            h.writeCoverPage("Orientation", "", "", "", "", "");
            h.setLandscape();
            h.nextPage();
            landscapeLine = h.lineHeight();
            // A failed QVERIFY here returns from the drawing function alone. QtTest still records
            // the failure, but the rest of the test goes on with a note drawn in part.
            QVERIFY(h.pageRectWidth() > h.pageRectHeight());
            h.setPortrait();
            h.nextPage();
            portraitLine = h.lineHeight();
            QVERIFY(h.pageRectWidth() < h.pageRectHeight());
        },
        &ok);
    QVERIFY(ok);
    // Turning the sheet must not change the size of the text: the line height is the same in both
    // orientations.
    QCOMPARE(landscapeLine, portraitLine);
    const QList<QSizeF> sizes = notepdf::pageSizes(pdf);
    // The cover, the landscape sheet and the portrait sheet, in that order; the indexes below rely
    // on it.
    QCOMPARE(sizes.size(), 3);
    // A4 is 595.28 x 841.89 points; the PDF writer rounds the page box to whole points.
    QCOMPARE_NEAR(sizes.at(0).width(), 595.28, 0.5, "A4 width, page box in whole points");
    // Rounding moves a side by at most half a point, hence the tolerance: 841.89 becomes 842,
    // which is 0.11 away, and 595.28 becomes 595, which is 0.28 away.
    QCOMPARE_NEAR(sizes.at(0).height(), 841.89, 0.5, "A4 height, page box in whole points");
    QVERIFY(sizes.at(1).width() > sizes.at(1).height());
    QVERIFY(sizes.at(2).width() < sizes.at(2).height());
}

// The second sheet appears when there is a description, when the damage is above 1 or when user
// materials are used. With none of these the note keeps 2 pages and the list of expected texts is
// empty.
void TestCalculationNoteHandler::airfieldDesignCover_data()
{
    QTest::addColumn<bool>("damageOk");
    QTest::addColumn<bool>("userMaterials");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("secondSheet");
    QTest::newRow("within 1, no texts") << true << false << "" << 2 << QStringList();
    QTest::newRow("damage above 1") << false << false << "" << 3
                                    << QStringList{"Avertissement", "Attention!!", "Dommage supérieur à 1"};
    QTest::newRow("user materials, description")
        << true << true << "Piste principale." << 3
        << QStringList{"Piste principale.", "Ce projet utilise des matériaux saisis par l'utilisateur."};
    // Without a description the sentence on materials starts with "Cette structure"; after a
    // description, as in the row above, it starts with "Ce projet".
    QTest::newRow("user materials, no description")
        << true << true << "" << 3 << QStringList{"Cette structure utilise des matériaux saisis par l'utilisateur."};
}

void TestCalculationNoteHandler::airfieldDesignCover()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(bool, damageOk);
    QFETCH(bool, userMaterials);
    QFETCH(QString, description);
    QFETCH(int, pages);
    QFETCH(QStringList, secondSheet);
    ViewerStub viewer;
    bool ok = false;
    const QString pdf = generate(
        QStringLiteral("aero-%1").arg(QTest::currentDataTag()).remove(' ').remove(','), 1,
        [&](CalculationNoteHandler &h) {
            // The warning text is left empty, so the warnings found on the second sheet come from
            // the two flags alone.
            h.writeCoverPageAero("Piste", "B. Auteur", "13/12/2026", "09:30:00", description, "", damageOk,
                                 userMaterials);
            h.setPortrait();
            h.nextPage();
            h.writeConclusion("Fin.");
        },
        &ok);
    QVERIFY(ok);
    QCOMPARE(notepdf::pageCount(pdf), pages);
    const QStringList text = notepdf::pages(pdf);
    QVERIFY(text.first().contains("Module Aéronautique"));
    // This cover prints the date in Qt's text form instead of the 13/12/2026 it was given.
    // Building the expected text with the same Qt call avoids fixing the names of day and month
    // here.
    QVERIFY(text.first().contains("Date : " + QDate(2026, 12, 13).toString(Qt::TextDate)));
    QVERIFY(text.first().contains("Rapport généré par le logiciel Vorel-Mirt 2.0"));
    // simplified() turns line breaks and runs of spaces into single spaces, so a sentence wrapped
    // over two lines on the sheet is still found.
    for (const QString &expected : secondSheet)
        QVERIFY2(text.at(1).simplified().contains(expected), qPrintable(expected));
}

// No note is drawn here; only the flags are set and read back. Each argument is one bit, counted
// from 0 in the order of the arguments.
void TestCalculationNoteHandler::sectionFlags()
{
    QTemporaryDir dir;
    CalculationNoteHandler h(dir.filePath("x.pdf"), "", 0);
    h.setSectionFlags(true, false, false, true, false, true, false, true);
    // The 1st, 4th, 6th and 8th flags are true, giving bits 0, 3, 5 and 7, so 169. hasSection()
    // takes the bit's index: 7 is set and 6 is not.
    QCOMPARE(h.getSections(), 1 + 8 + 32 + 128);
    QVERIFY(h.hasSection(7) && !h.hasSection(6));
    // The second call replaces the flags instead of adding to them: bits 1 and 5 give 34, with
    // nothing left of the earlier 169.
    h.setSectionFlagsAero(false, true, false, false, false, true);
    QCOMPARE(h.getSections(), 2 + 32);
}

// The label is found from the norm and the year in the library's name. When both years are there
// 2019 wins, and a name that does not hold the norm comes back unchanged.
void TestCalculationNoteHandler::normLabel_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("label");
    QTest::newRow("2019") << "NFP98-086 2019"
                          << "NF P98-086 v2019";
    QTest::newRow("2011") << "NFP98-086 2011"
                          << "NF P98-086 v2011";
    QTest::newRow("both years") << "NFP98-086 2011 rév. 2019"
                                << "NF P98-086 v2019";
    QTest::newRow("other") << "Catalogue 1998"
                           << "Catalogue 1998";
}

void TestCalculationNoteHandler::normLabel()
{
    QFETCH(QString, library);
    QFETCH(QString, label);
    QCOMPARE(CalculationNoteHandler::normLabel(library), label);
}

// first and last are counts of steps from zero, not values: the axis runs from first * step to
// last * step. n is a wish, not a limit: 60 / 10 = 6 gives a step of 5, hence 12 intervals, and
// 1200 / 10 = 120 gives a step of 100, again 12.
void TestCalculationNoteHandler::axisTicks_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("0..60") << 0.0 << 60.0 << 10.0 << 5.0 << 0 << 12;
    QTest::newRow("0..1200") << 0.0 << 1200.0 << 10.0 << 100.0 << 0 << 12;
    // A range of 35 over 10 gives 3.5, taken to a step of 5. The ticks then go from -4 * 5 = -20
    // to 3 * 5 = 15, with zero among them.
    QTest::newRow("-20..15") << -20.0 << 15.0 << 10.0 << 5.0 << -4 << 3;
    QTest::newRow("0..2") << 0.0 << 2.0 << 10.0 << 0.2 << 0 << 10;
    QTest::newRow("n 0 acts as 10") << 0.0 << 60.0 << 0.0 << 5.0 << 0 << 12;
    // Held to 100, n gives 1200 / 100 = 12 and a step of 10, the same result as the next row.
    // Unheld, 1200 / 250 = 4.8 would call for a finer step.
    QTest::newRow("n 250 acts as 100") << 0.0 << 1200.0 << 250.0 << 10.0 << 0 << 120;
    QTest::newRow("n 100") << 0.0 << 1200.0 << 100.0 << 10.0 << 0 << 120;
}

void TestCalculationNoteHandler::axisTicks()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, n);
    QFETCH(double, step);
    QFETCH(int, first);
    QFETCH(int, last);
    const CalculationNoteHandler::AxisTicks ticks = CalculationNoteHandler::axisTicks(min, max, n);
    // The tolerance follows the size of the step, so that 0.2 and 100 are held to the same
    // relative precision. The two tick counts are integers and must match exactly.
    QCOMPARE_NEAR(ticks.step, step, 1e-12 * step, "the step is a mantissa times a power of ten");
    QCOMPARE(ticks.first, first);
    QCOMPARE(ticks.last, last);
}

// The same value is passed as minimum and maximum, so the range is zero, or not a number for the
// last two rows, and cannot be used to derive a step.
void TestCalculationNoteHandler::flatOrBadAxis_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("all zero") << 0.0;
    QTest::newRow("all 270") << 270.0;
    QTest::newRow("all -3.5") << -3.5;
    QTest::newRow("not a number") << std::nan("");
    QTest::newRow("infinite") << HUGE_VAL;
}

// An axis whose values are all equal (or unusable) still gets a finite step and at least one interval, at once.
void TestCalculationNoteHandler::flatOrBadAxis()
{
    QFETCH(double, value);
    const CalculationNoteHandler::AxisTicks ticks = CalculationNoteHandler::axisTicks(value, value, 10);
    QVERIFY(std::isfinite(ticks.step) && ticks.step > 0.0);
    QVERIFY(ticks.last > ticks.first);
    // The ticks must enclose the value, but this can be asked of a finite one only: comparisons
    // with a NaN are false, and no finite tick reaches infinity.
    if (std::isfinite(value))
        QVERIFY(ticks.first * ticks.step <= value && ticks.last * ticks.step >= value);
}

// Indexes 0 and 11 still give a colour, while 12 and -1 fall outside and give black instead of
// reading past the table's ends. The u suffix matters, as QCOMPARE wants the same type on both
// sides.
void TestCalculationNoteHandler::curveColour()
{
    QCOMPARE(CalculationNoteHandler::curveColour(0), 0x003f00u);
    QCOMPARE(CalculationNoteHandler::curveColour(1), 0x0000ffu);
    QCOMPARE(CalculationNoteHandler::curveColour(11), 0x00ff80u);
    QCOMPARE(CalculationNoteHandler::curveColour(12), 0x000000u);
    QCOMPARE(CalculationNoteHandler::curveColour(-1), 0x000000u);
}

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included here,
// after the class.
QTEST_MAIN(TestCalculationNoteHandler)
#include "tst_calculationnotehandler.moc"
