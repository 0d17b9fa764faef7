// The frost calculation note through the PDF it writes: its name and folder, the sections and graph pages of the
// eight options, the values of a real frost run, and the notes that cannot be written or would replace another.
#include "closeenough.h"
#include "englishcatalogue.h"
#include "frostkernellibrary.h"
#include "frostproject.h"
#include "frostresult.h"
#include "irmeteo.h"
#include "materialdb.h"
#include "notepdf.h"
#include "qpf.h"
#include "specialmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// A run's note needs the frost kernel, and reading it back needs poppler's tools.
#define SKIP_WITHOUT_KERNEL_OR_PDF_TOOLS()                                                                             \
    do {                                                                                                               \
        if (!QFileInfo::exists(QStringLiteral(FROSTCORE_PATH)))                                                        \
            QSKIP("the frost kernel library was not built");                                                           \
        if (!notepdf::toolsPresent())                                                                                  \
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");                                          \
    } while (false)

namespace {

// The note's text, page after page, each page's blanks simplified.
QString wholeText(const QString &pdf)
{
    QString all;
    for (const QString &page : notepdf::pages(pdf))
        all += page.simplified() + ' ';
    return all;
}

} // namespace

class TestFrostCalculationNote : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_kernel; }
    void optionsGivePages_data();
    void optionsGivePages();
    void noteOfARun();
    void noteWithoutQpf();
    void verdictBeyondTheCurves();
    void englishNote();
    void indexCoefficientsInUse_data();
    void indexCoefficientsInUse();
    void sameMinuteKeepsBothNotes();
    void unwritableNoteIsReported_data();
    void unwritableNoteIsReported();

private:
    // A frost project on the default structure whose files go to the test's folder.
    std::unique_ptr<FrostProject> project(bool run);

    MaterialDB m_materialDB;
    FrostKernelLibrary *m_kernel = nullptr;
    QTemporaryDir m_dir;
};

void TestFrostCalculationNote::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_kernel = new FrostKernelLibrary(QStringLiteral(FROSTCORE_PATH));
}

std::unique_ptr<FrostProject> TestFrostCalculationNote::project(bool run)
{
    auto p = std::make_unique<FrostProject>();
    p->setMaterialDB(&m_materialDB);
    p->setFrostKernelLibrary(m_kernel);
    p->initDefaultStruct();
    p->setFrostProjectName("RD 12 gel");
    p->setFrostProjectAuthor("A. Auteur");
    p->setFrostProjectVersion("2.0");
    // A folder per test row, or per test function where it has no rows: an empty name would put the project, and
    // its notes, at the file system's root.
    const QString folder =
        QString::fromUtf8(QTest::currentDataTag() ? QTest::currentDataTag() : QTest::currentTestFunction());
    p->setFrostProjectUrl(QDir(m_dir.path()).filePath(folder + QStringLiteral("/gel.zmgp")));
    QDir(m_dir.path()).mkpath(folder);
    if (run) {
        Qpf *q = p->getQpf();
        q->setConfigPlatForm(10);
        q->setHn(0.3);
        q->setPSGT(0.4);
        q->setMatSGn("mtlh/C1/A1");
        q->calculateQng();
        q->calculateQg();
        q->calculateQm();
        if (p->calculateFrost() != FrostProject::CalculationDone)
            return nullptr;
        p->getFrostResult()->setQpfVal(5.0);
    }
    return p;
}

void TestFrostCalculationNote::optionsGivePages_data()
{
    QTest::addColumn<QList<bool>>("options");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("pages");
    QTest::newRow("nothing") << QList<bool>{false, false, false, false, false, false, false, false} << "" << 2;
    QTest::newRow("nothing, description")
        << QList<bool>{false, false, false, false, false, false, false, false} << "Étude de gel." << 3;
    // The last option gives the interface temperatures and the frost depth, a page each.
    QTest::newRow("time graphs") << QList<bool>{false, false, false, false, false, false, false, true} << "" << 4;
    QTest::newRow("all graphs") << QList<bool>{false, false, false, false, true, true, true, true} << "" << 7;
}

void TestFrostCalculationNote::optionsGivePages()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(QList<bool>, options);
    QFETCH(QString, description);
    QFETCH(int, pages);
    // Before any calculation: the graphs hold only the note's markers, and the note is still finished.
    std::unique_ptr<FrostProject> p = project(false);
    p->setFrostProjectDescriptive(description);
    ViewerStub viewer;
    const QString pdf = p->generateFrostCalculationNote("Conclusion du projet.", options[0], options[1], options[2],
                                                        options[3], options[4], options[5], options[6], options[7],
                                                        "Ia et Is = f(Qpf)", "Quantité de gel = f(t)",
                                                        "Profils θ = f(z)", "θz = f(t) et Profondeur de gel = f(t)");
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(notepdf::pageCount(pdf), pages);
    const QStringList text = notepdf::pages(pdf);
    QCOMPARE(text.size(), pages);
    for (int k = 0; k < pages; ++k)
        QVERIFY2(text.at(k).contains(QStringLiteral("%1/%2").arg(k + 1).arg(pages)), qPrintable(text.at(k)));
    QVERIFY(text.first().contains("Vérification au gel"));
    QVERIFY(text.last().contains("Conclusion du projet."));
    QCOMPARE(viewer.opened.size(), 1);
    QCOMPARE(viewer.opened.first().toLocalFile(), pdf);
    // Only the note is left in the project's folder: the counting pass wrote elsewhere.
    QCOMPARE(QFileInfo(pdf).dir().entryList(QDir::Files), QStringList{QFileInfo(pdf).fileName()});
}

// Written with the English interface, the note is in English from its cover to its graphs' axes and units; the
// frost graphs keep their key, so every graph is still drawn.
void TestFrostCalculationNote::englishNote()
{
    SKIP_WITHOUT_KERNEL_OR_PDF_TOOLS();
    std::unique_ptr<FrostProject> p = project(true);
    QVERIFY(p);
    ViewerStub viewer;
    const QString pdf = inEnglish([&] {
        return p->generateFrostCalculationNote("Checked.", true, true, true, true, true, true, true, true,
                                               "Ia and Is = f(Qpf)", "Frost quantity = f(t)", "Profiles", "x");
    });
    QVERIFY(!pdf.isEmpty());
    const QString all = wholeText(pdf);
    for (const char *text :
         {"Calculation report", "Frost verification", "Author: A. Auteur",
          "Report generated by the Vorel-Mirt 2.0 software", "Ir : 270 °C.d", "Qpf = 5.00 (°C.d)^(1/2)",
          "Time = 23.32 d", "Freezing index", "Frost quantity Qpf", "(°C.d)", "Depth", "Temperature", "(days)"}) {
        QVERIFY2(all.contains(QString::fromUtf8(text)), text);
    }
    for (const char *french : {"Rapport", "Auteur :", "Indice de gel", "Quantité de gel", "°C.j", "Profondeur"})
        QVERIFY2(!all.contains(QString::fromUtf8(french)), french);
    QCOMPARE(notepdf::pageCount(pdf), 12);
}

void TestFrostCalculationNote::indexCoefficientsInUse_data()
{
    QTest::addColumn<bool>("special");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("ki");
    QTest::addColumn<QString>("noteLine");   // the note's line on the coefficients
    QTest::addColumn<QString>("pageLine");   // the weather page's sentence, in French
    QTest::addColumn<QString>("pageLineEn"); // and in English
    QTest::newRow("standard model") << false << 0.7 << 10.0 << 1.0 << "Kcr : 0,7" << QString() << QString();
    QTest::newRow("special, A 0.65 and B 12, in a town of over a million")
        << true << 0.65 << 12.0 << 0.8 << "Hypothèses spéciales : Ia = (Is / A + B) / Ki avec A = 0,65 et B = 12"
        << "Hypothèses spéciales : Ia = (Is / A + B) / Ki est calculé avec leurs A = 0,65 et B = 12, et non avec Kcr."
        << "Special assumptions: Ia = (Is / A + B) / Ki is computed with their A = 0.65 and B = 12, not with Kcr.";
    QTest::newRow("special, A 1.25 and B -3.5")
        << true << 1.25 << -3.5 << 0.9 << "Hypothèses spéciales : Ia = (Is / A + B) / Ki avec A = 1,25 et B = -3,5"
        << "Hypothèses spéciales : Ia = (Is / A + B) / Ki est calculé avec leurs A = 1,25 et B = -3,5, et non avec "
           "Kcr."
        << "Special assumptions: Ia = (Is / A + B) / Ki is computed with their A = 1.25 and B = -3.5, not with Kcr.";
}

// The atmospheric freezing index is computed with the special hypotheses' A and B when they are in use, whatever Kcr
// the weather page holds: the page's sentence and the note's weather section name those, and every Ia of the run is
// (Is / A + B) / Ki with them.
void TestFrostCalculationNote::indexCoefficientsInUse()
{
    SKIP_WITHOUT_KERNEL_OR_PDF_TOOLS();
    QFETCH(bool, special);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, ki);
    QFETCH(QString, noteLine);
    QFETCH(QString, pageLine);
    QFETCH(QString, pageLineEn);
    std::unique_ptr<FrostProject> p = project(true);
    QVERIFY(p);
    if (special) {
        p->setIsSpecialModel(true);
        p->initSpecialModelWithStandardCil();
        p->getSpecialModel()->setA(a);
        p->getSpecialModel()->setB(b);
    }
    p->setKi(ki);
    QCOMPARE(p->calculateFrost(), FrostProject::CalculationDone);
    p->getFrostResult()->setQpfVal(5.0);
    QCOMPARE(p->getIndexCoefficientsNote(), pageLine);
    QCOMPARE(inEnglish([&] { return p->getIndexCoefficientsNote(); }), pageLineEn);
    const QList<double> is = p->getFrostResult()->getIsurfTab();
    const QList<double> ia = p->getFrostResult()->getIatmTab();
    QVERIFY(is.size() > 10);
    QCOMPARE(ia.size(), is.size());
    for (int i = 0; i < is.size(); ++i) {
        const double expected = (is.at(i) / a + b) / ki;
        QCOMPARE_NEAR(ia.at(i), expected, 1e-9 * (1.0 + std::fabs(expected)),
                      "the same formula in double precision, its operations in another order");
    }
    ViewerStub viewer;
    const QString pdf =
        p->generateFrostCalculationNote("", true, true, true, true, false, false, false, false, "", "", "", "");
    QVERIFY(!pdf.isEmpty());
    const QString all = wholeText(pdf);
    QVERIFY2(all.contains(noteLine), qPrintable(all));
    // The note names no Kcr beside the special hypotheses' coefficients.
    QCOMPARE(all.contains(QStringLiteral("Kcr")), !special);
}

void TestFrostCalculationNote::noteOfARun()
{
    SKIP_WITHOUT_KERNEL_OR_PDF_TOOLS();
    std::unique_ptr<FrostProject> p = project(true);
    QVERIFY(p);
    ViewerStub viewer;
    const QString pdf =
        p->generateFrostCalculationNote("Structure vérifiée au gel.", true, true, true, true, true, true, true, true,
                                        "Ia et Is = f(Qpf)", "Quantité de gel = f(t)", "Profils θ = f(z)", "ignoré");
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(QFileInfo(pdf).absolutePath(), QDir::cleanPath(p->projectDirectory()));
    QVERIFY2(QRegularExpression("^Note_de_calcul_Gel_\\d\\d-\\d\\d-\\d{4}_\\d\\d-\\d\\d\\.pdf$")
                 .match(QFileInfo(pdf).fileName())
                 .hasMatch(),
             qPrintable(pdf));
    QCOMPARE(p->graphLabels(), QStringList({"Ia et Is = f(Qpf)", "Quantité de gel = f(t)", "Profils θ = f(z)",
                                            "θz = f(t)", "Profondeur de gel = f(t)"}));
    const QString all = wholeText(pdf);
    for (const char *text : {"RD 12 gel",
                             "Auteur : A. Auteur",
                             "1 Structure",
                             "Sommet de la plateforme Zpf",
                             "2 Modèle de température",
                             "3 Conditions météorologiques",
                             "Kcr : 0,7",
                             "Station : Ambérieu",
                             "Ir : 270 °C.j",
                             "4 Détermination de Qpf",
                             "type b, SGn / SGt",
                             "(C1)A1",
                             "Quantité de gel totale Qpf",
                             "5 Résultats",
                             "Qpf = 5,00 (°C.j)^(1/2)",
                             "6 Graphe Ia et Is = f(Qpf)",
                             "7 Graphe Quantité de gel = f(t)",
                             "z = 0,340 m",
                             "8 Graphe Profils θ = f(z)",
                             "t = 0 jour",
                             "9 Graphe Température aux interfaces et à la surface en fonction du temps",
                             "10 Graphe Profondeur de gel en fonction du temps",
                             "Zpf",
                             "11 Conclusion",
                             "Structure vérifiée au gel."})
        QVERIFY2(all.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + " missing in " + all));
    // The verdict compares the Ia read at Qpf = 5 with Ir.
    const double ia = p->getFrostResult()->getIatmVal();
    QVERIFY(all.contains(QStringLiteral("Ia = %1").arg(QString::number(ia, 'f', 2).replace('.', ','))));
    QVERIFY(all.contains(ia >= 270.0 ? "Vérification satisfaite." : "Vérification rejetée."));
    const QList<QSizeF> sizes = notepdf::pageSizes(pdf);
    int landscape = 0;
    for (const QSizeF &s : sizes)
        landscape += s.width() > s.height();
    QCOMPARE(landscape, 5);
    QVERIFY(sizes.last().height() > sizes.last().width());
    QCOMPARE(viewer.opened.size(), 1);
    const QString fontFault = notepdf::fontFault(pdf);
    QVERIFY2(fontFault.isEmpty(), qPrintable(fontFault));
}

// A thick pavement whose e was typed out of [0 ; 1] m after a verification: Qm and Qpf cannot be computed. The note
// says so where it would print them, and concludes nothing from the Ia of the pick an earlier verification left.
void TestFrostCalculationNote::noteWithoutQpf()
{
    SKIP_WITHOUT_KERNEL_OR_PDF_TOOLS();
    std::unique_ptr<FrostProject> p = project(true);
    QVERIFY(p);
    Qpf *q = p->getQpf();
    q->setIsHeavyRoadWay(true);
    q->setE(0.4);
    QVERIFY(q->getQpf() > 0.0);
    p->getFrostResult()->setQpfVal(q->getQpf());
    const double ia = p->getFrostResult()->getIatmVal();
    QVERIFY2(ia > 270.0, "the earlier pick passes Ir = 270: a verdict drawn from it would read as met");
    // The page keeps a thickness typed out of [0 ; 1] m as -1.
    q->setE(-1.0);
    QCOMPARE(q->getQm(), Qpf::NOT_COMPUTABLE);
    QCOMPARE(q->getQpf(), Qpf::NOT_COMPUTABLE);
    ViewerStub viewer;
    const QString pdf =
        p->generateFrostCalculationNote("", true, true, true, true, false, false, false, false, "Ia et Is = f(Qpf)",
                                        "Quantité de gel = f(t)", "Profils θ = f(z)", "ignoré");
    QVERIFY(!pdf.isEmpty());
    const QString all = wholeText(pdf);
    for (const char *text :
         {"Qm non calculable", "Qpf : non calculable", "Valeur de e non valide",
          "La quantité de gel admissible Qpf n'est pas calculable", "il est impossible de conclure la vérification"})
        QVERIFY2(all.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + " missing in " + all));
    for (const char *text :
         {"-1,000", "-1,00", "-1.000", "-1.00", "Vérification satisfaite", "Vérification rejetée", "≥", "Ia = "})
        QVERIFY2(!all.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + " found in " + all));
}

// Embrun, rigorous winter (Ir 95), a thick pavement with e = 0.6 m: Qpf = 3.15 + 2.5 + 6 = 11.65 lies past the
// curves of the 60-day run. The page's verdict and the note both draw the bound from the run's last point: Ia is at
// least the last Ia, which already passes Ir.
void TestFrostCalculationNote::verdictBeyondTheCurves()
{
    SKIP_WITHOUT_KERNEL_OR_PDF_TOOLS();
    std::unique_ptr<FrostProject> p = project(true);
    QVERIFY(p);
    Qpf *q = p->getQpf();
    q->setIsHeavyRoadWay(true);
    q->setE(0.6);
    QCOMPARE_NEAR(q->getQpf(), 14.0 * 0.09 / 0.4 + 1.0 / 0.4 + 6.0, 1e-12, "Qng + Qg + Qm");
    IrMeteo *stations = p->getIrMeteo();
    int embrun = -1;
    for (int row = 0; row < stations->rowCount(); ++row) {
        if (stations->getStationByItem(row) == QStringLiteral("Embrun"))
            embrun = row;
    }
    QVERIFY(embrun >= 0);
    p->loadMeteoItemByIndex(embrun, 1);
    QCOMPARE(p->getMeteoIRVal(), 95.0);

    FrostResult *r = p->getFrostResult();
    const double lastQpf = r->getQpfTab().last();
    const double lastIa = r->getIatmTab().last();
    QVERIFY2(q->getQpf() > lastQpf, "the admissible Qpf lies past the simulated curves");
    QVERIFY2(lastIa > 95.0, "the curves' last Ia already passes Ir");
    // The page probes at Qpf with two decimals: the pick reads nothing there.
    r->setQpfVal(11.65);
    QCOMPARE(r->getIatmVal(), 0.0);
    QCOMPARE(r->getTimeVal(), 0.0);
    // In the decimal comma of the French pages and note.
    const QString bound = QString::number(std::round(lastIa * 1000.0) / 1000.0, 'g', 15).replace('.', ',');
    const QVariantMap v = p->getVerdict(r->getIatmVal());
    QVERIFY(v.value("verified").toBool());
    QCOMPARE(v.value("sign").toString(), QStringLiteral("<"));
    QCOMPARE(v.value("iaText").toString(), QStringLiteral("Ia ≥ ") + bound);
    QVERIFY2(v.value("verdict").toString().contains(
                 QStringLiteral("Condition vérifiée a fortiori : Qpf (11,65) "
                                "dépasse les courbes simulées, qui s'arrêtent à "
                                "Qpf = %1 au bout de 60 jours, où Ia vaut %2")
                     .arg(QString::number(std::round(lastQpf * 1000.0) / 1000.0, 'g', 15).replace('.', ','))
                     .arg(bound)),
             qPrintable(v.value("verdict").toString()));

    ViewerStub viewer;
    const QString pdf =
        p->generateFrostCalculationNote("", false, false, false, true, false, false, false, false, "Ia et Is = f(Qpf)",
                                        "Quantité de gel = f(t)", "Profils θ = f(z)", "ignoré");
    QVERIFY(!pdf.isEmpty());
    const QString all = wholeText(pdf);
    const QString lastIaText = QString::number(lastIa, 'f', 2).replace('.', ',');
    for (const QString &text :
         {QStringLiteral("Qpf = 11,65 (°C.j)^(1/2)"),
          QStringLiteral(
              "les courbes simulées s'arrêtent à Qpf = %1 (°C.j)^(1/2) au bout de 60,00 j, où Ia vaut %2 °C.j")
              .arg(QString::number(lastQpf, 'f', 2).replace('.', ','))
              .arg(lastIaText),
          QStringLiteral("Ia ≥ %1 °C.j ≥ Ir = 95 °C.j").arg(lastIaText),
          QStringLiteral("Vérification satisfaite a fortiori.")})
        QVERIFY2(all.contains(text), qPrintable(text + " missing in " + all));
    for (const char *text : {"Temps = 0,00", "Zgel = 0,00", "Ia = 0,00", "impossible de conclure"})
        QVERIFY2(!all.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + " found in " + all));
}

void TestFrostCalculationNote::sameMinuteKeepsBothNotes()
{
    std::unique_ptr<FrostProject> p = project(false);
    ViewerStub viewer;
    const auto note = [&p](const QString &conclusion) {
        return p->generateFrostCalculationNote(conclusion, false, false, false, false, false, false, false, false, "",
                                               "", "", "");
    };
    const QString first = note("Première.");
    QString second = note("Seconde.");
    // A minute may turn between the two: then the names differ by their time already.
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(first != second);
    QVERIFY(QFileInfo(first).isFile() && QFileInfo(second).isFile());
    if (notepdf::toolsPresent()) {
        QVERIFY(notepdf::text(first).contains("Première."));
        QVERIFY(notepdf::text(second).contains("Seconde."));
    }
    QCOMPARE(viewer.opened.size(), 2);
}

void TestFrostCalculationNote::unwritableNoteIsReported_data()
{
    QTest::addColumn<QString>("projectFile");
    // A missing folder is made; nothing can be made under /proc.
    QTest::newRow("folder that cannot be made") << "/proc/vorel/no/such/folder/gel.zmgp";
    QTest::newRow("folder is a file") << "FILE/gel.zmgp";
}

void TestFrostCalculationNote::unwritableNoteIsReported()
{
    QFETCH(QString, projectFile);
    std::unique_ptr<FrostProject> p = project(false);
    const QString file = m_dir.filePath("not-a-folder");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    p->setFrostProjectUrl(projectFile.replace("FILE", file));
    ViewerStub viewer;
    const QString pdf =
        p->generateFrostCalculationNote("", true, true, true, true, true, true, true, true, "", "", "", "");
    QVERIFY(pdf.isEmpty());
    QVERIFY(viewer.opened.isEmpty());
}

QTEST_MAIN(TestFrostCalculationNote)
#include "tst_frostcalculationnote.moc"
