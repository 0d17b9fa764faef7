// The airfield calculation notes: the texts and choices of their sections, then the design and ACR/PCR notes
// written by the project and read back from the PDF.
#include "aeroscreens.h"
#include "airfieldnotesections.h"
#include "avion2.h"
#include "aviondb.h"
#include "avstdroad.h"
#include "canvasdata.h"
#include "cataloguefixture.h"
#include "closeenough.h"
#include "englishcatalogue.h"
#include "layer.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "notepdf.h"
#include "projetaero.h"
#include "structure.h"
#include "trafic.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {
using fixture::catalogue;

// One group of 2 + 2n curves per calculated plane, n = 1: cumulative with and without wander, then the aircraft's.
void fillDamage(CanvasData *store, const QList<double> &peaks)
{
    const QList<double> y{-1.0, 0.0, 1.0};
    for (double peak : peaks) {
        store->ajouterFonction("dommages cumulés avec balayage", {0.0, peak, peak / 2}, y);
        store->ajouterFonction("dommages cumulés sans balayage", {0.0, 2 * peak, peak}, y);
        store->ajouterFonction("0- avion dommages avec balayage", {0.0, peak, peak / 2}, y);
        store->ajouterFonction("0- avion dommages sans balayage", {0.0, 2 * peak, peak}, y);
    }
}
} // namespace

class TestAirfieldNoteSections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void subgradeCategory_data();
    void subgradeCategory();
    void pcrText_data();
    void pcrText();
    void planeTitles();
    void printedValues();
    void designNote();
    void designNoteWithoutSections();
    void coverNotices_data();
    void coverNotices();
    void pcrNote();
    void remainingLivesAsShown_data();
    void remainingLivesAsShown();
    void platformLawAsComputed_data();
    void platformLawAsComputed();
    void pcrNoteAcrOfAnAddedAircraft();
    void aircraftNamedAsOnThePages();
    void trafficTableInEnglish();
    void noReferenceWheelWithTheStaticCheck_data();
    void noReferenceWheelWithTheStaticCheck();
    void tensileLawAsComputed_data();
    void tensileLawAsComputed();
    void pcrNeverComputed_data();
    void pcrNeverComputed();
    void riskInPercent_data();
    void riskInPercent();

private:
    std::unique_ptr<ProjetAero> project();
    QTemporaryDir m_dir;
    std::unique_ptr<MaterialDB> m_materials;
    std::unique_ptr<ViewerStub> m_viewer;
};

void TestAirfieldNoteSections::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_materials = std::make_unique<MaterialDB>();
    m_viewer = std::make_unique<ViewerStub>();
}

std::unique_ptr<ProjetAero> TestAirfieldNoteSections::project()
{
    auto p = std::make_unique<ProjetAero>(nullptr, catalogue(), m_materials.get(), nullptr);
    p->initStructureList();
    p->initAvionList();
    p->setProjectUrl(QUrl::fromLocalFile(m_dir.filePath("projet.zasp")));
    p->setMyVersion(QStringLiteral("2.0.8"));
    p->setProjectAuthor(QStringLiteral("Bureau d'études"));
    return p;
}

void TestAirfieldNoteSections::subgradeCategory_data()
{
    QTest::addColumn<double>("modulus");
    QTest::addColumn<QString>("category");
    QTest::newRow("59.9") << 59.9 << "D";
    QTest::newRow("60") << 60.0 << "C";
    QTest::newRow("99.9") << 99.9 << "C";
    QTest::newRow("100") << 100.0 << "B";
    QTest::newRow("149.9") << 149.9 << "B";
    QTest::newRow("150") << 150.0 << "A";
}

void TestAirfieldNoteSections::subgradeCategory()
{
    QFETCH(double, modulus);
    QFETCH(QString, category);
    QCOMPARE(AirfieldNoteSections::subgradeCategory(modulus), category);
}

void TestAirfieldNoteSections::pcrText_data()
{
    QTest::addColumn<double>("pcr");
    QTest::addColumn<double>("modulus");
    QTest::addColumn<QString>("text");
    // No rating reads as the rating page shows it: never computed (0), or below a half, which rounds to 0.
    QTest::newRow("no rating yet") << 0.0 << 50.0 << "XXX F/D/W/T";
    QTest::newRow("rounds to 0") << 0.4 << 50.0 << "XXX F/D/W/T";
    QTest::newRow("rounds to 1") << 0.6 << 50.0 << "1 F/D/W/T";
    QTest::newRow("no rating possible (no damaging traffic)") << -1.0 << 120.0 << "XXX F/B/W/T";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 150.0 << "XXX F/A/W/T";
    QTest::newRow("rounded") << 57.6 << 80.0 << "58 F/C/W/T";
    QTest::newRow("100 MPa") << 41.2 << 100.0 << "41 F/B/W/T";
    QTest::newRow("modulus not a number") << 12.0 << std::numeric_limits<double>::quiet_NaN() << "12 F/A/W/T";
}

void TestAirfieldNoteSections::pcrText()
{
    QFETCH(double, pcr);
    QFETCH(double, modulus);
    QFETCH(QString, text);
    QCOMPARE(AirfieldNoteSections::pcrText(pcr, modulus), text);
}

void TestAirfieldNoteSections::planeTitles()
{
    Structure s(nullptr, m_materials.get());
    s.initAStruct();
    // The default airfield structure: a strain criterion under eb-gb3, a vertical one on the platform.
    s.getLayer(1)->setCalcPlan(1);
    QCOMPARE(AirfieldNoteSections::planeTitles(&s),
             QStringList({"Couche 2 - eb-gb3, plan inférieur, EpsilonT", "Couche 5 - pf2, plan supérieur, EpsilonZ"}));
    QCOMPARE(AirfieldNoteSections::planeGroups(&s), QList<int>({0, 1}));
    // The title names the plane the calculation computes: a strain checked on the upper plane reads so.
    s.getLayer(1)->setCalcPlan(0);
    QCOMPARE(AirfieldNoteSections::planeTitles(&s).first(),
             QStringLiteral("Couche 2 - eb-gb3, plan supérieur, EpsilonT"));
    s.getLayer(1)->setCalcPlan(1);
    // A stress criterion makes a calculated plane (a group of the store) but no title.
    s.getLayer(2)->getAVStdRoad()->setCritere(2);
    QCOMPARE(AirfieldNoteSections::planeTitles(&s).size(), 2);
    QCOMPARE(AirfieldNoteSections::planeGroups(&s), QList<int>({0, 2}));
    QCOMPARE(AirfieldNoteSections::calculatedPlaneCount(&s), 3);
}

void TestAirfieldNoteSections::printedValues()
{
    QCOMPARE(AirfieldNoteSections::rserLine(true, 15.86), QStringLiteral("RseR calculée : 15,86 t"));
    QCOMPARE(AirfieldNoteSections::rserLine(false, 15.864), QStringLiteral("RseR saisie : 15,86 t"));
    QCOMPARE(AirfieldNoteSections::totalText(1.0), QStringLiteral("1,000"));
    QCOMPARE(AirfieldNoteSections::totalColour(1.0), QColor(Qt::black));
    QCOMPARE(AirfieldNoteSections::totalText(1.0004), QStringLiteral("1,000"));
    QCOMPARE(AirfieldNoteSections::totalColour(1.0004), QColor(255, 0, 0));
    QCOMPARE_NEAR(AirfieldNoteSections::damageRange(0.0, 0.009), 1.0, 1e-15, "small damage: the axis reaches 1");
    QCOMPARE_NEAR(AirfieldNoteSections::damageRange(0.1, 2.5), 2.4, 1e-12, "the damage's own span");
    QCOMPARE(AirfieldNoteSections::growthText(0.015), QStringLiteral("1,5"));
    QCOMPARE(AirfieldNoteSections::wanderText(0.75), QStringLiteral("1,5"));
    QCOMPARE(AirfieldNoteSections::mvtUnitLabel(4), QStringLiteral("Mvts\ncumulés"));
    QCOMPARE(AirfieldNoteSections::mvtUnitLabel(7), QString());
    QCOMPARE(AirfieldNoteSections::typeMasseLabel(2), QStringLiteral("Mtow"));
    QCOMPARE(AirfieldNoteSections::typeMasseLabel(4), QString());
    QCOMPARE(AirfieldNoteSections::interfaceLabel(2), QStringLiteral("1/2 Collé"));
    QCOMPARE(AirfieldNoteSections::interfaceLabel(3), QString());
}

void TestAirfieldNoteSections::designNote()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    auto p = project();
    p->setIsRserCalculated(false);
    p->setUserRser(15.86);
    p->getAvion(0)->getTrafic()->setTauxAcc(0.015);
    p->getAvion(0)->getTrafic()->setBalayage(0.75);
    // First plane: total 1.0004 (printed 1.000, red); second: below 0.01, damage axis up to 1.
    fillDamage(p->get2DDataDamage(), {1.0004, 0.004});
    const QString pdf =
        p->generateCalculationNote("note dimensionnement", "Structure retenue.", true, true, true, true, true, true);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(QFileInfo(pdf).dir().path(), m_dir.path());
    QCOMPARE(m_viewer->opened.last(), QUrl::fromLocalFile(pdf));
    const QStringList pages = notepdf::pages(pdf);
    const QString all = pages.join('\f');
    for (const char *expected :
         {"Structure", "Critères de calcul", "Trafic", "Période de calcul : 10", "Résultats", "Synthèse des résultats",
          "RseR saisie : 15,86 t", "Couche 2 - eb-gb3, plan inférieur, EpsilonT",
          "Couche 5 - pf2, plan supérieur, EpsilonZ", "Ensemble du trafic", "Structure retenue.", "Inf.", "Collé"})
        QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
    QVERIFY(all.contains(QRegularExpression("Ensemble du trafic\\s+1,000")));
    // Growth rate and wander width as the table prints them.
    QVERIFY(all.contains(QRegularExpression("\\s1,5\\s+[\\d,]+\\s+1,5\\s")));
    // The second plane's axis runs to 1.000.
    QVERIFY(all.contains("1,000"));
    // Two landscape graph pages per titled plane, the traffic page landscape too; every footer carries the total.
    const QList<QSizeF> sizes = notepdf::pageSizes(pdf);
    QCOMPARE(sizes.size(), pages.size());
    int landscape = 0;
    for (const QSizeF &s : sizes)
        landscape += s.width() > s.height() ? 1 : 0;
    QVERIFY2(landscape >= 5, qPrintable(QString::number(landscape)));
    QVERIFY(pages.last().contains(QStringLiteral("%1/%1").arg(pages.size())));
    const QString fontFault = notepdf::fontFault(pdf);
    QVERIFY2(fontFault.isEmpty(), qPrintable(fontFault));

    // The same name again never overwrites the first note.
    const QString again =
        p->generateCalculationNote("note dimensionnement", "", true, false, false, false, false, false);
    QVERIFY(!again.isEmpty() && again != pdf && QFile::exists(pdf));
}

void TestAirfieldNoteSections::designNoteWithoutSections()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    auto p = project();
    const QString pdf = p->generateCalculationNote("vide", "Rien.", false, false, false, false, false, false);
    QVERIFY(!pdf.isEmpty());
    const QStringList pages = notepdf::pages(pdf);
    const QString all = pages.join('\f');
    QVERIFY(!all.contains("Critères de calcul"));
    QVERIFY(!all.contains("Synthèse des résultats"));
    QVERIFY(all.contains("Rien."));
    // The counting pass and the drawing pass agree: the last footer reads n/n.
    QVERIFY(pages.last().contains(QStringLiteral("%1/%1").arg(pages.size())));
}

void TestAirfieldNoteSections::coverNotices_data()
{
    QTest::addColumn<int>("bibNum");
    QTest::addColumn<double>("peak");
    QTest::addColumn<bool>("userNotice");
    QTest::addColumn<bool>("damageNotice");
    // The second plane's peak: its cumulative damage with wander (the first plane's is 0.1); the curves without wander
    // reach twice as much.
    QTest::newRow("neither") << 3 << 0.5 << false << false;
    QTest::newRow("user material") << 5 << 0.5 << true << false;
    // The design is judged with wander: above 1 without wander only, it is compliant.
    QTest::newRow("above 1 without wander only") << 3 << 0.6 << false << false;
    QTest::newRow("1 with wander") << 3 << 1.0 << false << false;
    QTest::newRow("above 1 with wander on one plane") << 3 << 1.001 << false << true;
}

void TestAirfieldNoteSections::coverNotices()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(int, bibNum);
    QFETCH(double, peak);
    QFETCH(bool, userNotice);
    QFETCH(bool, damageNotice);
    auto p = project();
    p->getStructure(0)->getLayer(1)->setBibNum(bibNum);
    fillDamage(p->get2DDataDamage(), {0.1, peak});
    const QString pdf = p->generateCalculationNote("couverture", "", false, false, false, false, false, false);
    const QString text = notepdf::text(pdf).simplified();
    QCOMPARE(text.contains("matériaux saisis par l'utilisateur"), userNotice);
    QCOMPARE(text.contains("Dommage supérieur à 1"), damageNotice);
}

void TestAirfieldNoteSections::pcrNote()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    auto p = project();
    p->getStructure(0)->getLayer(4)->setModule(80.0);
    p->setValuePCR(57.6);
    p->setDdvr(12.34);
    p->setDdvrAdm(4.567);
    p->initAvionAdmList();
    p->getAvionAdm(0)->getTrafic()->setMvtUnit(4);
    const QString pdf = p->generateCalculationNotePCR("note pcr", "Fin.", true, true, true, true);
    QVERIFY(!pdf.isEmpty());
    const QString all = notepdf::text(pdf);
    for (const char *expected : {"PCR : 58 F/C/W/T", "Durée de vie résiduelle : 12,3", "Durée de vie résiduelle : 4,57",
                                 "ACR", "Critères de calcul", "Fin."})
        QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
    QVERIFY(!all.contains("Synthèse des résultats"));
    QVERIFY(!all.contains("Masse admissible"));

    // A rating whose critical aircraft went beyond its maximum mass and its table: the note says so under the PCR.
    p->handlePcrCriticalAircraft(0, 330460.0, 165000.0, 1, 0);
    p->handleResultsPCR(1935.2, 1, 12.34, 0);
    const QString beyond = notepdf::text(p->generateCalculationNotePCR("note pcr", "Fin.", true, true, true, true));
    const QString flat = beyond.simplified();
    for (const QString &expected : p->getPcrRatingNote().split('\n'))
        QVERIFY2(flat.contains(expected.simplified()), qPrintable(expected + "\n---\n" + flat));
    QVERIFY(flat.contains(QString("au-delà de sa masse maximale (%1 t)").arg(MessageNumber::fixed(165.0, 1))));
    QVERIFY(beyond.indexOf("PCR : 1935") < beyond.indexOf("Masse admissible de l'avion critique"));
}

void TestAirfieldNoteSections::remainingLivesAsShown_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("rated");      // printed after the PCR
    QTest::addColumn<QString>("admissible"); // printed after the admissible traffic
    // A project read from its file has its PCR, not the lives: the pages show them blank, so does the note.
    QTest::newRow("read from a file") << "read"
                                      << ""
                                      << "";
    QTest::newRow("computed") << "computed"
                              << "12,3"
                              << "4,57";
    // No damage at all: the life has no end, shown "-".
    QTest::newRow("no damage") << "endless"
                               << "-"
                               << "-";
}

void TestAirfieldNoteSections::remainingLivesAsShown()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(QString, state);
    QFETCH(QString, rated);
    QFETCH(QString, admissible);
    auto p = project();
    p->initAvionAdmList();
    const bool endless = state == QLatin1String("endless");
    const auto compute = [&]() {
        p->handleResultsPCR(57.6, 1, endless ? -1.0 : 12.34, 0);
        p->setDdvrAdm(endless ? -1.0 : 4.567);
    };
    // A file read after lives were computed (for the project shown before) gives its PCR without them.
    if (state == QLatin1String("read")) {
        compute();
        p->setValuePCR(57.6);
    } else {
        p->setValuePCR(57.6);
        compute();
    }
    const QString all = notepdf::text(p->generateCalculationNotePCR("vies", "", false, true, false, true));
    QList<QString> lives;
    const QRegularExpression life(QStringLiteral("Durée de vie résiduelle :[ \\t]*(\\S*)"));
    for (auto it = life.globalMatch(all); it.hasNext();)
        lives << it.next().captured(1);
    QCOMPARE(lives, (QList<QString>{rated, admissible}));
}

void TestAirfieldNoteSections::platformLawAsComputed_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<QString>("coefficient");
    // Without a coefficient of its own the platform is counted with 16000; the slope is always -0.222.
    QTest::newRow("no coefficient") << 0.0 << "16000,000";
    QTest::newRow("its own") << 12000.0 << "12000,000";
}

void TestAirfieldNoteSections::platformLawAsComputed()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(double, a);
    QFETCH(QString, coefficient);
    auto p = project();
    AVStdRoad *platform = p->getStructure(0)->getLayer(4)->getAVStdRoad();
    QCOMPARE(platform->getCritere(), 3);
    platform->setDblA(a);
    platform->setDblb(0.0);
    const QString design =
        notepdf::text(p->generateCalculationNote("loi", "", true, false, true, false, false, false)).simplified();
    const QString rating =
        notepdf::text(p->generateCalculationNotePCR("loi acr", "", true, false, true, false)).simplified();
    for (const QString &text : {design, rating}) {
        QVERIFY2(text.contains("Coeff K : " + coefficient), qPrintable(text));
        QVERIFY2(text.contains("Pente b : -0,222"), qPrintable(text));
    }
}

// An aircraft put in front of the admissible traffic has no ACR yet: the note gives it the ACR of its mass on the
// structure's subgrade, not 0.
void TestAirfieldNoteSections::pcrNoteAcrOfAnAddedAircraft()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    auto p = project();
    p->initAvionAdmList();
    p->addLastAvionAdm(0);
    QCOMPARE(p->getNbAvionsAdm(), 2);
    QCOMPARE(p->getAvionAdm(0)->getAcr(), 0.0);
    const QString pdf = p->generateCalculationNotePCR("note acr", "", false, true, false, true);
    QVERIFY(!pdf.isEmpty());
    const double acr = p->getAvionAdm(0)->getAcr();
    QVERIFY(acr > 0.0);
    const QString all = notepdf::text(pdf);
    QVERIFY2(all.contains(QString::number(acr, 'g', 6).replace('.', ',')), qPrintable(all));
}

// An A330 listed by its weight variant on the pages ("200 WV020", one of five "200") is named the same way in the
// exports' and graphs' label, in the traffic record and in the design note's traffic and synthesis tables.
void TestAirfieldNoteSections::aircraftNamedAsOnThePages()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    AvionDB *db = catalogue();
    int marque = -1, modele = -1;
    for (int i = 0; i < db->getNbMarques() && modele < 0; ++i) {
        for (int j = 0; j < db->getNbModeles(i) && modele < 0; ++j) {
            if (db->getStrMarque(i) == "Airbus" && db->getStrModele(i, j) == "A330") {
                marque = i;
                modele = j;
            }
        }
    }
    QVERIFY(modele >= 0);
    QCOMPARE(db->getStrType(marque, modele, 0), QStringLiteral("200"));
    auto p = project();
    p->changerAvion(0, marque, modele, 0);
    const QString name = AeroScreens::aircraftName(db, p->getAvion(0));
    QCOMPARE(name, QStringLiteral("Airbus A330 200 WV020"));
    QCOMPARE(p->libelleAvion(0), "0- " + name);

    const QString record = m_dir.filePath("trafic.txt");
    QVERIFY(p->saveTraficInFile(QUrl::fromLocalFile(record), 2));
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains("\n0- Airbus A330 200 WV020\t"));

    fillDamage(p->get2DDataDamage(), {0.5, 0.2});
    const QString layout =
        notepdf::text(p->generateCalculationNote("noms", "", false, true, false, false, false, true));
    const QString all = layout.simplified();
    QVERIFY2(all.count("200 WV020") >= 3, qPrintable(all));
    // The traffic table's and the synthesis tables' headings are the traffic page's: "A330" under "Modèle", the
    // variant under "Type" (the traffic table has a second "Type", that of the mass, further right).
    int headings = 0;
    for (const QString &line : layout.split(QLatin1Char('\n'))) {
        if (!line.contains(QStringLiteral("Constructeur")))
            continue;
        ++headings;
        const int model = line.indexOf(QStringLiteral("Modèle"));
        QVERIFY2(model > 0 && model < line.indexOf(QStringLiteral("Type")), qPrintable(line));
    }
    QVERIFY2(headings >= 3, qPrintable(layout)); // the traffic table and the two planes' synthesis tables
}

// The catalogue's groups that are no maker (helicopters, military aircraft, others), the movement units and the
// mass named "Autre" read in English on the English pages' labels and in the English note's traffic table, and stay
// as the catalogue names them in French.
void TestAirfieldNoteSections::trafficTableInEnglish()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    AvionDB *db = catalogue();
    auto p = project();
    const QStringList groups{"Helico", "Militaires", "Autres"};
    for (int g = 0; g < groups.size(); ++g) {
        int marque = 0;
        while (marque < db->getNbMarques() && db->getStrMarque(marque) != groups.at(g))
            ++marque;
        QVERIFY2(marque < db->getNbMarques() && db->getNbModeles(marque) > 0, qPrintable(groups.at(g)));
        if (g > 0)
            p->addAvion(g);
        p->changerAvion(g, marque, 0, 0);
        p->getAvion(g)->getTrafic()->setMvtUnit(g == 2 ? 4 : g);
    }
    p->getAvion(0)->setTypeMasse(0);
    const auto trafficNote = [&] {
        return notepdf::text(p->generateCalculationNote("trafic", "", false, true, false, false, false, false));
    };
    // Each row's maker beside its model, the mass named "Autre" on the first row, the units.
    QStringList models;
    for (int g = 0; g < groups.size(); ++g)
        models << db->getStrModele(p->getAvion(g)->getMarque(), 0);
    const auto rows = [&](const QStringList &makers, const QString &other, const QStringList &units) {
        QStringList patterns;
        for (int g = 0; g < groups.size(); ++g)
            patterns << QRegularExpression::escape(makers.at(g)) + "\\s+" + QRegularExpression::escape(models.at(g));
        patterns << "\\s" + other + "\\s";
        for (const QString &unit : units)
            patterns << QRegularExpression::escape(unit);
        return patterns;
    };
    const QString french = trafficNote();
    for (const QString &pattern : rows(groups, "Autre", {"Mvts/jour", "Mvts/semaine"}))
        QVERIFY2(french.contains(QRegularExpression(pattern)), qPrintable(pattern + "\n---\n" + french));
    QVERIFY(p->libelleAvion(0).startsWith("0- Helico "));

    const QString english = inEnglish(trafficNote);
    for (const QString &pattern :
         rows({"Helicopters", "Military", "Others"}, "Other", {"per day", "per week", "Cumulated"}))
        QVERIFY2(english.contains(QRegularExpression(pattern)), qPrintable(pattern + "\n---\n" + english));
    // The units on two lines, as their cells are narrow: the group heading, then the three units.
    QVERIFY2(english.count(QRegularExpression("\\b[Mm]ovements\\b")) == 4, qPrintable(english));
    const QRegularExpression frenchWords(QStringLiteral("\\b(Helico|Militaires|Autres|Autre|Mvts)\\b"));
    QVERIFY2(!english.contains(frenchWords), qPrintable(english.mid(qMax(0, english.indexOf(frenchWords) - 200), 400)));
    QCOMPARE(inEnglish([&] { return p->libelleAvion(1); }),
             "1- Military " + db->getStrModele(p->getAvion(1)->getMarque(), 0) + ' ' +
                 AeroScreens::typeLabel(db, p->getAvion(1)->getMarque(), 0, 0));
    QVERIFY(inEnglish([&] { return AeroScreens::aircraftName(db, p->getAvion(2)); }).startsWith("Others "));
}

// With the static check no reference single wheel is used: the synthesis prints none, as the damage page shows none,
// where a design note prints the one used.
void TestAirfieldNoteSections::noReferenceWheelWithTheStaticCheck_data()
{
    QTest::addColumn<bool>("verifStatique");
    QTest::addColumn<bool>("rserPrinted");
    QTest::newRow("design") << false << true;
    QTest::newRow("static check") << true << false;
}

void TestAirfieldNoteSections::noReferenceWheelWithTheStaticCheck()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(bool, verifStatique);
    QFETCH(bool, rserPrinted);
    auto p = project();
    if (verifStatique) {
        p->ajouterStructureStatique();
        p->setVerifStatique(true);
    }
    fillDamage(p->get2DDataDamage(), {0.5, 0.2});
    const QString all = notepdf::text(p->generateCalculationNote("rser", "", false, false, false, false, false, true));
    QVERIFY(all.contains(QStringLiteral("Synthèse des résultats")));
    QCOMPARE(all.contains(QStringLiteral("RseR")), rserPrinted);
}

void TestAirfieldNoteSections::tensileLawAsComputed_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<double>("rser");
    QTest::addColumn<QString>("kc");
    // Kc of the asphalt base from the reference wheel load given (t): 1.3 up to 10 t, 2.0 from 25 t, linear between;
    // with the layer's Kc(RseR) choice 3, 1.0 up to 10 t, 1.5 from 25 t. 15.86 t: 1.3 + 0.7 (5.86 / 15) = 1.573467
    // and 1.0 + 0.5 (5.86 / 15) = 1.195333.
    QTest::newRow("15.86 t") << 0 << 15.86 << "1,573";
    QTest::newRow("15.86 t, choice 3") << 3 << 15.86 << "1,195";
    QTest::newRow("8 t") << 0 << 8.0 << "1,300";
    QTest::newRow("30 t") << 0 << 30.0 << "2,000";
}

// The tensile strain block of the criteria prints the Kc the damages are counted with, from the reference wheel
// load, and no Ks, which the airfield law does not have; the rating note, whose load is its own search's, prints
// no Kc either.
void TestAirfieldNoteSections::tensileLawAsComputed()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(int, flag);
    QFETCH(double, rser);
    QFETCH(QString, kc);
    auto p = project();
    Layer *base = p->getStructure(0)->getLayer(1);
    QCOMPARE(base->getAVStdRoad()->getCritere(), 1);
    base->setCritKcRseR(flag);
    base->getAVStdRoad()->setDblKc(0.8);
    p->setIsRserCalculated(false);
    p->setUserRser(rser);
    const QString design =
        notepdf::text(p->generateCalculationNote("loi t", "", true, false, true, false, false, false)).simplified();
    QVERIFY2(design.contains("Kc : " + kc), qPrintable(design));
    QVERIFY2(!design.contains("Ks :"), qPrintable(design));
    QVERIFY2(!design.contains("Kc : 0,800"), "the material's own Kc is not the one used");
    const QString rating =
        notepdf::text(p->generateCalculationNotePCR("loi t acr", "", true, false, true, false)).simplified();
    QVERIFY2(rating.contains("ε_6 : ") && !rating.contains("Ks :") && !rating.contains("Kc :"), qPrintable(rating));
}

void TestAirfieldNoteSections::pcrNeverComputed_data()
{
    QTest::addColumn<bool>("reread");
    QTest::newRow("new project") << false;
    // A project saved before any rating and read again: its file gives the rating 0.
    QTest::newRow("read from its file") << true;
}

// The ACR/PCR note of a project whose PCR was never computed prints no rating, as the rating page shows it.
void TestAirfieldNoteSections::pcrNeverComputed()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(bool, reread);
    auto p = project();
    p->initAvionAdmList();
    if (reread)
        p->setValuePCR(0.0);
    const QString all = notepdf::text(p->generateCalculationNotePCR("sans pcr", "", false, true, false, true));
    QVERIFY2(all.contains(QRegularExpression("PCR : XXX F/[A-D]/W/T")), qPrintable(all));
    QVERIFY2(!all.contains(QRegularExpression("PCR : \\d")), qPrintable(all));
}

void TestAirfieldNoteSections::riskInPercent_data()
{
    QTest::addColumn<double>("risk");
    QTest::addColumn<QString>("printed");
    // The structure page shows the risk in percent with two decimals.
    QTest::newRow("5 %") << 0.05 << "Risque : 5,00 %";
    QTest::newRow("7.5 %") << 0.075 << "Risque : 7,50 %";
    QTest::newRow("7.25 %") << 0.0725 << "Risque : 7,25 %";
    QTest::newRow("12.34 %") << 0.1234 << "Risque : 12,34 %";
}

// Both airfield notes print the design risk of a tensile strain law as the structure page takes it, in percent.
void TestAirfieldNoteSections::riskInPercent()
{
    if (!notepdf::toolsPresent())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(double, risk);
    QFETCH(QString, printed);
    auto p = project();
    AVStdRoad *base = p->getStructure(0)->getLayer(1)->getAVStdRoad();
    QCOMPARE(base->getCritere(), 1);
    base->setDblR(risk);
    const QString design =
        notepdf::text(p->generateCalculationNote("risque", "", true, false, true, false, false, false)).simplified();
    const QString rating =
        notepdf::text(p->generateCalculationNotePCR("risque acr", "", true, false, true, false)).simplified();
    for (const QString &text : {design, rating})
        QVERIFY2(text.contains(printed), qPrintable(text));
}

QTEST_MAIN(TestAirfieldNoteSections)
#include "tst_airfieldnotesections.moc"
