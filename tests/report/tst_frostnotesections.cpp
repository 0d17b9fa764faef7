// The frost note's text sections: the urban coefficient, the soil classification, the Qng line of a single
// susceptible platform and the verdict texts, then the sections drawn in a note and read back.
#include "calculationnotehandler.h"
#include "calculationnoterun.h"
#include "frostnotesections.h"
#include "materialdb.h"
#include "notepdf.h"
#include "structure.h"

#include <QtTest>

// Texts that FrostNoteSections returns as strings are compared directly. Only sectionsInTheNote()
// and qpfSection() write a PDF, and these two are skipped when the poppler tools are absent.
class TestFrostNoteSections : public QObject
{
    Q_OBJECT

private slots:
    void urbanText_data();
    void urbanText();
    void classification_data();
    void classification();
    void noQngLine();
    void verdict_data();
    void verdict();
    void verdictBeyondTheRun_data();
    void verdictBeyondTheRun();
    void sectionsInTheNote();
    void qpfSection_data();
    void qpfSection();
    void eTexts();

private:
    // Holds the PDFs of qpfSection(); sectionsInTheNote() makes a directory of its own.
    QTemporaryDir m_dir;
};

void TestFrostNoteSections::urbanText_data()
{
    QTest::addColumn<double>("ki");
    QTest::addColumn<QString>("text");
    QTest::newRow("outside towns") << 1.0 << "Hors agglomération ou agglomération de moins de 100 000 habitants.";
    QTest::newRow("mid-size town") << 0.9 << "Agglomération comprenant entre 100 000 et 1 000 000 d'habitants.";
    // 0.95 lies between the two recognised values and still gives the largest towns: the
    // coefficient is matched against 1.0 and 0.9, not sorted into ranges.
    QTest::newRow("any other") << 0.95 << "Agglomération de plus de 1 000 000 d'habitants.";
}

void TestFrostNoteSections::urbanText()
{
    QFETCH(double, ki);
    QFETCH(QString, text);
    QCOMPARE(FrostNoteSections::urbanText(ki), text);
}

void TestFrostNoteSections::classification_data()
{
    // The material is a path split by slashes. A leading "mtlh" marks a treated soil: it sets the
    // flag and stays out of the text, and the class after it goes into brackets, so "mtlh/C1/A1"
    // reads "(C1)A1". A name without slashes passes through as it is.
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mtlh");
    QTest::newRow("treated C1/A1") << "mtlh/C1/A1"
                                   << "(C1)A1" << true;
    QTest::newRow("single class") << "D2"
                                  << "D2" << false;
    QTest::newRow("entered") << "Saisie"
                             << "Saisie" << false;
    // Flag and text are independent: treatment without any class still counts as treated, with
    // nothing to print.
    QTest::newRow("only treatment") << "mtlh"
                                    << "" << true;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestFrostNoteSections::classification()
{
    QFETCH(QString, material);
    QFETCH(QString, text);
    QFETCH(bool, mtlh);
    // Starts as the opposite of the expected value, so a call that leaves the flag untouched fails
    // the comparison below.
    bool treated = !mtlh;
    QCOMPARE(FrostNoteSections::classification(material, &treated), text);
    QCOMPARE(treated, mtlh);
}

void TestFrostNoteSections::noQngLine()
{
    // 3 and 5 are the two configurations made of a single susceptible part, the only ones for
    // which this line is written.
    const QString three = FrostNoteSections::noQngLine(3);
    const QString five = FrostNoteSections::noQngLine(5);
    // Finding 22 spaces and then not finding 23 fixes the indent exactly, since a longer run would
    // also contain 22. The line for configuration 5 is indented by two fewer.
    QVERIFY(three.contains(QString(22, ' ') + "Qng = 0,000 (°C.j)^(1/2)"));
    QVERIFY(!three.contains(QString(23, ' ')));
    QVERIFY(five.contains(QString(20, ' ') + "Qng = 0,000"));
    QVERIFY(!five.contains(QString(21, ' ')));
}

void TestFrostNoteSections::verdict_data()
{
    // Each row names a text that must appear and one that must not, so a note that printed two
    // conflicting conclusions would fail.
    QTest::addColumn<int>("config");
    QTest::addColumn<double>("ia");
    QTest::addColumn<double>("ir");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("absent");
    // Configuration 2 is accepted before any comparison: an Ia of 80 against an Ir of 300 would
    // otherwise be rejected, and the Ia is not even printed.
    QTest::newRow("non-susceptible platform") << 2 << 80.0 << 300.0 << "la structure est automatiquement validée"
                                              << "Ia = 80,00";
    QTest::newRow("satisfied") << 10 << 310.0 << 270.0 << "Vérification satisfaite."
                               << "rejetée";
    // Equality counts as satisfied. Ia is printed with two decimals and Ir with none here.
    QTest::newRow("Ia equal to Ir") << 10 << 270.0 << 270.0 << "Ia = 270,00 °C.j   ≥   Ir = 270 °C.j"
                                    << "rejetée";
    QTest::newRow("rejected") << 10 << 120.0 << 270.0 << "Vérification rejetée."
                              << "Vérification satisfaite";
    // With an Ir of zero there is nothing to resist, so the note says so in place of either
    // verdict; "Vérification" must be absent altogether.
    QTest::newRow("no frost at the reference") << 10 << 5.0 << 0.0 << "ne gèle pratiquement pas"
                                               << "Vérification";
    // Ia is looked at before Ir: with both at zero the note concludes nothing, although an Ir of
    // zero alone would give the text of the row above.
    QTest::newRow("nothing to compare") << 10 << 0.0 << 0.0 << "impossible de conclure"
                                        << "Vérification";
    // A negative Ia stands for a value that could not be computed; the depth read along with it is
    // then left out too.
    QTest::newRow("Ia not computable") << 10 << -1.0 << 300.0 << "impossible de conclure"
                                       << "Zgel";
}

void TestFrostNoteSections::verdict()
{
    QFETCH(int, config);
    QFETCH(double, ia);
    QFETCH(double, ir);
    QFETCH(QString, expected);
    QFETCH(QString, absent);
    // Only Ia changes from row to row. The members describing a run that ended too early keep
    // their defaults here and are set in verdictBeyondTheRun().
    FrostNoteSections::Result r;
    r.qpf = 6.5;
    r.time = 31.25;
    r.depth = 0.42;
    r.ia = ia;
    const QString text = FrostNoteSections::resultsText(config, r, "Ambérieu", ir);
    QVERIFY2(text.contains(expected), qPrintable(text));
    QVERIFY2(!text.contains(absent), qPrintable(text));
    // The weather station is named whatever the verdict, even for the platform accepted without
    // calculation.
    QVERIFY(text.contains("Station météorologique correspondante : Ambérieu"));
}

// A Qpf past the simulated curves (which end at Qpf 10.81 after 60 days, Ia 420.50): nothing was read at it. Where
// the curves rose all along, Ia is at least their last Ia, which settles an Ir at or below it a fortiori; otherwise
// the note says why it concludes nothing. No zero read at the Qpf is printed as a time, a depth or an Ia.
void TestFrostNoteSections::verdictBeyondTheRun_data()
{
    QTest::addColumn<double>("ir");
    QTest::addColumn<bool>("rising");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    // Shared by three of the rows. It shows the members of the result as printed: 10.812 becomes
    // 10,81, 60 becomes 60,00 and 420.5 becomes 420,50.
    const QString end = QStringLiteral("les courbes simulées s'arrêtent à Qpf = 10,81 (°C.j)^(1/2) au bout de 60,00 j, "
                                       "où Ia vaut 420,50 °C.j");
    // Time, depth and Ia are not set by verdictBeyondTheRun(), so these strings are what would
    // show if the unread values were printed.
    const QStringList zeros{"Temps = 0,00", "Zgel = 0,00", "Ia = 0,00"};
    // The true Ia is unknown but at least 420.50, and 95 lies below that bound, so the check holds
    // whatever the exact value is.
    QTest::newRow("Embrun, rigorous: met a fortiori")
        << 95.0 << true
        << QStringList{"Qpf = 12,34 (°C.j)^(1/2)", end, "Indice de gel atmosphérique admissible : Ia ≥ 420,50 °C.j",
                       "Ia ≥ 420,50 °C.j   ≥   Ir = 95 °C.j", "Vérification satisfaite a fortiori."}
        << zeros + QStringList{"rejetée", "impossible de conclure"};
    // With an Ir of 500 the true Ia may fall on either side, so neither verdict is allowed; a
    // rejection would be as unfounded as an acceptance.
    QTest::newRow("Ir above the last Ia")
        << 500.0 << true
        << QStringList{"La quantité de gel admissible Qpf = 12,34 (°C.j)^(1/2) dépasse les courbes simulées : " + end,
                       "on sait seulement que Ia ≥ 420,50 °C.j, ce qui ne suffit pas face à Ir.",
                       "impossible de conclure"}
        << zeros + QStringList{"Vérification satisfaite", "rejetée"};
    // An Ir of 95 is far below the last Ia here too, but that value is no lower bound once the
    // curves have fallen somewhere. The end of the run is still reported, without any "Ia ≥".
    QTest::newRow("curves not rising") << 95.0 << false
                                       << QStringList{end, "ne peut pas être borné", "impossible de conclure"}
                                       << zeros + QStringList{"Vérification satisfaite", "Ia ≥"};
    // Unlike the row of verdict_data() with both values at zero, Ia has a known lower bound here,
    // so the text about an Ir of zero applies.
    QTest::newRow("no frost at the reference")
        << 0.0 << true << QStringList{"Ia ≥ 420,50 °C.j", "ne gèle pratiquement pas"}
        << zeros + QStringList{"impossible de conclure"};
}

void TestFrostNoteSections::verdictBeyondTheRun()
{
    QFETCH(double, ir);
    QFETCH(bool, rising);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    FrostNoteSections::Result r;
    // Must lie past `lastQpf` to describe the case; it is rounded to 12,34 in the text.
    r.qpf = 12.337;
    r.beyondRun = true;
    r.lastQpf = 10.812;
    r.lastTime = 60.0;
    r.lastIa = 420.5;
    r.risingRun = rising;
    const QString text = FrostNoteSections::resultsText(10, r, "Embrun", ir);
    for (const QString &e : expected)
        QVERIFY2(text.contains(e), qPrintable(e + " missing in " + text));
    for (const QString &a : absent)
        QVERIFY2(!text.contains(a), qPrintable(a + " found in " + text));
}

void TestFrostNoteSections::sectionsInTheNote()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ViewerStub viewer;
    // Layers as the road side names them (its materials, the library's other spelling) and a free one: the table
    // shows them as the frost structure page does, by library and frost category.
    MaterialDB db;
    // The structure is given a pointer to `db`, which is therefore declared first and destroyed
    // last.
    Structure structure(nullptr, &db);
    // This layer has to come out as "NFP98-086 2019 bb 0,08", the free one as "autre autre 0,26"
    // and the platform as "NFP98-086 2019 solA 40". The names passed in are searched for
    // afterwards to make sure they are not printed.
    structure.addFrostLayer(0.08, 3, "NF P98-086 v2019", 2, "eb-bbsg3", "bitum", 2350, 2, 2.0, 2.1, 0);
    structure.addFrostLayer(0.26, 0, "", -1, "grave locale", "", 2200, 4, 1.8, 2.2, -1);
    structure.addFrostLayer(40.0, 3, "NF P98-086 v2019", 6, "pf2", "plateForme", 1900, 15, 1.5, 2.0, 13);
    structure.setIndexLayerZpf(1);
    QObject parent;
    const QString pdf = dir.filePath("gel.pdf");
    const bool written = CalculationNoteRun::generate(
        pdf, "2.0", CalculationNoteHandler::KIND_FROST, &parent, [&](CalculationNoteHandler &h) {
            // Heading numbers follow the sections that are present: the results are number 4 here,
            // after structure, model and weather, and number 2 in qpfSection(), where the flags
            // leave only the Qpf section before them.
            h.setSectionFlags(true, true, false, true, false, false, false, false);
            // writeFrostResults() takes no configuration, whereas resultsText() needs one, so the
            // handler has to be told before the results are written.
            h.setPlatformConfig(10);
            h.writeCoverPage("Gel RD12", "", "", "", "", "");
            h.setPortrait();
            h.nextPage();
            FrostNoteSections s(h);
            s.writeStructureFrost(&structure);
            s.writeModelTemp(0);
            // The arguments show up in the text one by one: 0.7 as Kcr, 0.95 as the largest class
            // of towns, 1 as the rigorous non-exceptional winter and 270 as Ir.
            s.writeMeteo(0.7, 0.95, "Ambérieu", 1, 270.0);
            // The braces fill qpf, time, depth and ia in that order; the remaining members keep
            // their defaults. With 310 against 270 the check is satisfied.
            s.writeFrostResults({6.5, 31.25, 0.42, 310.0}, "Ambérieu", 270.0);
            h.setPortrait();
            h.nextPage();
            h.writeConclusion("Vérifié.");
        });
    QVERIFY(written);
    // Table cells come out of the PDF with varying gaps and line breaks; collapsing them lets a
    // whole row be searched as one string.
    const QString text = notepdf::text(pdf).simplified();
    QVERIFY(text.contains("Vérification au gel"));
    QVERIFY(text.contains("1 Structure"));
    QVERIFY(text.contains("Sommet de la plateforme Zpf"));
    QVERIFY2(text.contains("NFP98-086 2019 bb 0,08"), qPrintable(text));
    QVERIFY2(text.contains("autre autre 0,26"), qPrintable(text));
    QVERIFY2(text.contains("NFP98-086 2019 solA 40"), qPrintable(text));
    for (const char *road : {"eb-bbsg3", "pf2", "NF P98-086 v2019", "grave locale"})
        QVERIFY2(!text.contains(road), road);
    QVERIFY(text.contains("2 Modèle de température"));
    QVERIFY(text.contains("Températures : Modèle Mirt-Dolve"));
    QVERIFY(text.contains("3 Conditions météorologiques"));
    QVERIFY(text.contains("Kcr : 0,7"));
    QVERIFY(text.contains("Agglomération de plus de 1 000 000 d'habitants."));
    QVERIFY(text.contains("Hiver de type rigoureux non exceptionnel"));
    QVERIFY(text.contains("Ir : 270 °C.j"));
    QVERIFY(text.contains("4 Résultats"));
    QVERIFY(text.contains("Qpf = 6,50"));
    QVERIFY2(text.contains("Vérification satisfaite."), qPrintable(text));
}

void TestFrostNoteSections::qpfSection_data()
{
    // The configuration is a product of primes, one for each part of the platform: 2 for SGn, 3
    // for SGp, 5 for SGt. So 6 is SGn over SGp, 10 is SGn over SGt, 15 is SGp over SGt and 30 has
    // all three.
    QTest::addColumn<int>("config");
    QTest::addColumn<bool>("heavy");
    // How e was found: 0 typed, 1 computed, 2 read from a file that does not say.
    QTest::addColumn<int>("eOrigin");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QStringList none;
    // A platform that is not susceptible ends the section early: no Qm, no total and no Qpf line,
    // although the data hold values for them.
    QTest::newRow("non-susceptible") << 2 << true << 0
                                     << QStringList{"Plateforme non gélive : type a, SGn",
                                                    "la vérification au gel-dégel n'est pas nécessaire."}
                                     << QStringList{"Qm liée", "Quantité de gel totale", "Qpf :"};
    // Two stored values must give way to the case: Qng reads 0,000 although 1.5 is stored, because
    // there is no SGn part, and Qm reads 0 although 5.0 is stored, because the roadway is thin.
    QTest::newRow("slightly susceptible, thin") << 3 << false << 0
                                                << QStringList{"Plateforme peu gélive : type b, SGp",
                                                               "au gel : 0,05 mm/(°C.h)^(1/2)",
                                                               "Il n'y a pas de partie non gélive :",
                                                               "Qng = 0,000 (°C.j)^(1/2)",
                                                               "Résultat du calcul de la partie peu gélive :",
                                                               "Qg = 2,250 (°C.j)^(1/2)",
                                                               "Chaussée peu épaisse (matériaux liés ≤ 20 cm)",
                                                               "Qm = 0 (°C.j)^(1/2)",
                                                               "Qpf : 3,750"}
                                                << QStringList{"Chaussée épaisse", "Partie du sol"};
    // The slope printed is now the one for SGt, 0.4, and the thick roadway shows its stored Qm of
    // 1.5 as 1,500.
    QTest::newRow("very susceptible, entered e") << 5 << true << 0
                                                 << QStringList{"Plateforme très gélive : type b, SGt",
                                                                "au gel : 0,4 mm/(°C.h)^(1/2)",
                                                                "Résultat du calcul de la partie très gélive :",
                                                                "Chaussée épaisse (matériaux liés > 20 cm)",
                                                                "Valeur saisie par l'utilisateur",
                                                                "0,250 m",
                                                                "Qm : 1,500"}
                                                 << QStringList{"Couche sélectionnée", "Chaussée peu épaisse"};
    // When the file does not say how e was found, the note must claim neither that it was typed
    // nor that it was computed from a layer; the value itself is still printed.
    QTest::newRow("very susceptible, e read without how it was found")
        << 5 << true << 2 << QStringList{"Valeur lue dans le fichier du projet", "0,250 m"}
        << QStringList{"Valeur saisie par l'utilisateur", "Couche sélectionnée"};
    // Layer index 1 is printed as "Couche 2", and criterion 1 as "εT". The upper part is the
    // treated "mtlh/C1/A1", hence "(C1)A1" and "Oui".
    QTest::newRow("SGn over SGp, automatic e")
        << 6 << true << 1
        << QStringList{"Plateforme composée d'une partie non gélive sur une partie peu gélive :",
                       "type b, SGn / SGp",
                       "Epaisseur Hn",
                       "0,30",
                       "(C1)A1",
                       "Oui",
                       "Protection thermique apportée An",
                       "SGp (Qg)",
                       "Valeur de Qng",
                       "Valeur de Qg",
                       "NF P11-300",
                       "Calcul automatique basé sur la couche",
                       "Couche 2 GB3",
                       "εT"}
        << QStringList{"Epaisseur Hp", "SGt (Qg)", "Il n'y a pas de partie non gélive"};
    QTest::newRow("SGn over SGt") << 10 << true << 0 << QStringList{"type b, SGn / SGt", "SGt (Qg)", "Epaisseur Hn"}
                                  << QStringList{"Epaisseur Hp", "Couche sélectionnée"};
    // The upper part is SGp here, so its own thickness (0,45), soil (D2, untreated, hence "Non")
    // and protection Ap are used, and nothing of SGn may appear.
    QTest::newRow("SGp over SGt")
        << 15 << false << 0
        << QStringList{"type c, SGp / SGt", "Epaisseur Hp", "0,45", "D2", "Non", "Protection thermique apportée Ap"}
        << QStringList{"Epaisseur Hn", "(Qng)"};
    // With three parts both upper ones are described, each with its thickness and soil, above the
    // SGt that carries Qg.
    QTest::newRow("three parts") << 30 << false << 0
                                 << QStringList{"et une partie très gélive : type c, SGn / SGp / SGt",
                                                "Epaisseur Hn",
                                                "Epaisseur Hp",
                                                "(C1)A1",
                                                "D2",
                                                "SGt (Qg)"}
                                 << none;
}

void TestFrostNoteSections::qpfSection()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(int, config);
    QFETCH(bool, heavy);
    QFETCH(int, eOrigin);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // The same full set of data serves all the rows, so a text that is absent shows that the
    // configuration left it out and not that its value was lacking.
    FrostNoteSections::QpfData q;
    q.config = config;
    q.qng = 1.5;
    q.qg = 2.25;
    q.qm = heavy ? 1.5 : 5.0; // a thin roadway prints 0 whatever is stored
    q.qpf = 3.75;
    q.e = 0.25;
    q.hn = 0.3;
    q.hp = 0.45;
    q.an = 14;
    q.ap = 12;
    q.pSGp = 0.05;
    q.pSGt = 0.4;
    q.matSGn = "mtlh/C1/A1";
    q.matSGp = "D2";
    q.heavyRoadWay = heavy;
    // The origin becomes two flags: 0 gives not automatic but known, 1 gives automatic and known,
    // 2 gives neither.
    q.eAutomatic = eOrigin == 1;
    q.eOriginKnown = eOrigin != 2;
    q.eLayer = 1;
    q.eLayerName = "GB3";
    q.eCriterion = 1;
    ViewerStub viewer;
    QObject parent;
    // Two rows have configuration 5 and share this path; each reads its file back before the next
    // row starts.
    const QString pdf = m_dir.filePath(QStringLiteral("qpf-%1.pdf").arg(config));
    QVERIFY(CalculationNoteRun::generate(pdf, "2.0", CalculationNoteHandler::KIND_FROST, &parent,
                                         [&](CalculationNoteHandler &h) {
                                             h.setSectionFlags(false, false, true, true, false, false, false, false);
                                             h.setPlatformConfig(config);
                                             h.writeCoverPage("Gel", "", "", "", "", "");
                                             h.setPortrait();
                                             h.nextPage();
                                             FrostNoteSections s(h);
                                             s.writeQpf(q);
                                             s.writeFrostResults({6.5, 31.25, 0.42, 310.0}, "Ambérieu", 270.0);
                                             h.setPortrait();
                                             h.nextPage();
                                             h.writeConclusion("Fin.");
                                         }));
    const QStringList pages = notepdf::pages(pdf);
    // The section can run over several sheets, so the texts are searched in all pages joined, with
    // a blank between them to keep the words at page ends apart.
    QString all;
    for (const QString &page : pages)
        all += page.simplified() + ' ';
    QVERIFY(all.contains("1 Détermination de Qpf"));
    QVERIFY(all.contains("1-1 Modélisation de la plateforme et calcul de Qpf"));
    QVERIFY(all.contains("1-2 Choix de la configuration de la plateforme"));
    for (const QString &text : present)
        QVERIFY2(all.contains(text), qPrintable(text + " missing in:\n" + all));
    for (const QString &text : absent)
        QVERIFY2(!all.contains(text), qPrintable(text + " unexpected in:\n" + all));
    // The Qm part ends its sheet: the results start on the next one.
    int qpfPage = -1;
    // Stays at -1 if no page matches. The check after the loop asks for more than 0, which rules
    // out both a missing heading and one found on the cover.
    int resultsPage = -1;
    for (int p = 0; p < pages.size(); ++p) {
        if (pages.at(p).contains("Détermination de Qpf"))
            qpfPage = p;
        if (pages.at(p).contains("2 Résultats"))
            resultsPage = p;
    }
    QVERIFY(qpfPage > 0 && resultsPage > 0);
    // The section may continue past the page of its heading. Its end is recognised by the line of
    // the total, or by the sentence that closes the short form of configuration 2.
    int lastQpfPage = qpfPage;
    for (int p = qpfPage; p < pages.size(); ++p) {
        if (pages.at(p).contains("Quantité de gel totale Qpf") || pages.at(p).contains("n'est pas nécessaire"))
            lastQpfPage = p;
    }
    // Configuration 2 has no Qm part and so no forced page end: its results may follow on the same
    // sheet. For the others they must start exactly one page later, with no blank sheet between.
    if (config == 2)
        QVERIFY(resultsPage >= lastQpfPage);
    else
        QCOMPARE(resultsPage, lastQpfPage + 1);
}

void TestFrostNoteSections::eTexts()
{
    // Together with the automatic row of qpfSection_data(), this covers the criteria: 0 gives
    // "σT", 1 and 2 give "εT", and a negative number gives no text.
    QCOMPARE(FrostNoteSections::eCriterionText(2), QStringLiteral("εT"));
    QCOMPARE(FrostNoteSections::eCriterionText(0), QStringLiteral("σT"));
    QVERIFY(FrostNoteSections::eCriterionText(-1).isEmpty());
    FrostNoteSections::QpfData q;
    // A negative index means that no layer was chosen, and the text stays empty even though a name
    // is stored.
    q.eLayer = -1;
    q.eLayerName = "GB3";
    QVERIFY(FrostNoteSections::eLayerText(q).isEmpty());
    // Zero is a valid layer, the first one, and is printed as number 1.
    q.eLayer = 0;
    QCOMPARE(FrostNoteSections::eLayerText(q), QStringLiteral("Couche 1 GB3"));
}

QTEST_MAIN(TestFrostNoteSections)
#include "tst_frostnotesections.moc"
