// The text and arithmetic rules of the airfield screens: PCR code, RseR label, remaining-life unit, detection
// threshold list, damage curve index, axis ranges, the aircraft replacement that keeps a row's traffic, the type
// lists that tell the variants apart, and the inputs a rating is computed from.
#include "aeroscreens.h"
#include "avion2.h"
#include "aviondb.h"
#include "avstdroad.h"
#include "canvasdata.h"
#include "closeenough.h"
#include "layer.h"
#include "materialdb.h"
#include "projetaero.h"
#include "structure.h"
#include "trafic.h"

#include <QtTest>

#include <functional>
#include <memory>

// An edit of a project, a row of the rating inputs' table.
using Edit = std::function<void(ProjetAero &)>;
// QTest keeps the cells of a data table as QVariant, so addColumn<Edit> and QFETCH(Edit, ...)
// compile only once the function type is a declared metatype.
Q_DECLARE_METATYPE(Edit)

namespace {
// The database is read from its two files on the first call and then kept by the static pointer
// until the program ends. Tests that call this share one object, so they must only read it and
// never delete it; changeAircraftKeepsTheRow loads a database of its own.
AvionDB *catalogue()
{
    static std::unique_ptr<AvionDB> db;
    if (!db) {
        db = std::make_unique<AvionDB>();
        db->lireFichierAvions(QStringLiteral(CATALOGUE_PATH), QStringLiteral(ACR_PATH));
    }
    return db.get();
}

// Returns the position of a model through i and j, which are valid only when the result is true.
// After a failed search i equals the number of makes and so is out of range, which is why callers
// wrap the call in QVERIFY before they use the indices.
bool findModel(const QString &marque, const QString &modele, int &i, int &j)
{
    AvionDB *db = catalogue();
    for (i = 0; i < db->getNbMarques(); ++i) {
        // The make is compared in the loop condition: for another make the condition fails at j =
        // 0 and its models are skipped, so a model of the same name under another make cannot
        // match.
        for (j = 0; db->getStrMarque(i) == marque && j < db->getNbModeles(i); ++j) {
            if (db->getStrModele(i, j) == modele)
                return true;
        }
    }
    return false;
}
} // namespace

// QtTest runs each slot once per row of the slot of the same name ending in _data, and once only
// where there is no such table. The class has no fields; what passes from one test to the next is
// the shared catalogue and the process-wide default locale, so a test that changes the locale has
// to put it back.
class TestAeroScreens : public QObject
{
    Q_OBJECT

private slots:
    // The number in the code is the rating rounded to a whole: 57.6 gives 58 and 62.4 gives 62.
    // Where no positive whole number comes out, XXX takes its place while the subgrade letter and
    // the rest of the code stay.
    void pcrID_data()
    {
        QTest::addColumn<double>("pcr");
        QTest::addColumn<QString>("categorie");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("rating");
        QTest::newRow("zero") << 0.0 << "B"
                              << "XXX F/B/W/T" << false;
        // The test for a rating looks at the rounded value: 0.4 is above zero but would print as
        // 0, so it counts as no rating and isRating must agree with the text.
        QTest::newRow("rounds to zero") << 0.4 << "D"
                                        << "XXX F/D/W/T" << false;
        QTest::newRow("no rating possible") << -1.0 << "C"
                                            << "XXX F/C/W/T" << false;
        QTest::newRow("57.6 on C") << 57.6 << "C"
                                   << "58 F/C/W/T" << true;
        QTest::newRow("62.4 on B") << 62.4 << "B"
                                   << "62 F/B/W/T" << true;
        QTest::newRow("not a number") << qQNaN() << "A"
                                      << "XXX F/A/W/T" << false;
    }

    // The code shown, and whether it is a rating that an admissible traffic can be judged against.
    void pcrID()
    {
        QFETCH(double, pcr);
        QFETCH(QString, categorie);
        QFETCH(QString, expected);
        QFETCH(bool, rating);
        QCOMPARE(AeroScreens::pcrID(pcr, categorie), expected);
        QCOMPARE(AeroScreens::isRating(pcr), rating);
    }

    // The bounds of 10 t and 25 t belong to a searched RseR only: a searched 9.994 reads as below
    // 10, while a given 5.0 is printed as it is. Values have at most two decimals with trailing
    // zeros dropped, and a static check has no label, even with the searched flag set.
    void rserLabel_data()
    {
        QTest::addColumn<double>("rser");
        QTest::addColumn<bool>("searched");
        QTest::addColumn<bool>("statique");
        QTest::addColumn<QString>("expected");
        QTest::newRow("searched inside") << 15.8567 << true << false << "RseR = 15.86 t";
        QTest::newRow("searched below 10") << 9.994 << true << false << "RseR < 10 t";
        // Rounding comes before the comparison with the bound. 9.996 becomes 10.00 at two decimals
        // and is shown as 10; comparing the raw value would give "< 10" instead.
        QTest::newRow("rounds up to 10") << 9.996 << true << false << "RseR = 10 t";
        QTest::newRow("searched above 25") << 25.01 << true << false << "RseR > 25 t";
        QTest::newRow("given small") << 5.0 << false << false << "RseR = 5 t";
        QTest::newRow("static check") << 15.0 << true << true << "";
    }

    void rserLabel()
    {
        QFETCH(double, rser);
        QFETCH(bool, searched);
        QFETCH(bool, statique);
        QFETCH(QString, expected);
        QCOMPARE(AeroScreens::rserLabel(rser, searched, statique), expected);
    }

    // The unit follows French usage, where the plural starts above one: 0.5 and 1.0 take "an", 1.1
    // takes "ans". An infinite life and a negative one both come out as a dash, so neither reaches
    // the number format.
    void lifeText_data()
    {
        QTest::addColumn<double>("years");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exactly one") << 1.0 << "1.0 an";
        QTest::newRow("just above") << 1.1 << "1.1 ans";
        QTest::newRow("below one") << 0.5 << "0.5 an";
        QTest::newRow("many") << 18.34 << "18.3 ans";
        QTest::newRow("infinite") << qInf() << "-";
        QTest::newRow("no damage") << -1.0 << "-";
    }

    void lifeText()
    {
        QFETCH(double, years);
        QFETCH(QString, expected);
        QCOMPARE(AeroScreens::lifeText(years), expected);
    }

    // Index 5 has two roles: it is the entry for 10 % and also the answer for a stored value that
    // matches no entry, such as 0.07 or 0.0. A caller therefore cannot tell an unknown threshold
    // from a real 10 % by the index alone.
    void seuil_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("1%") << 0.01 << 0;
        QTest::newRow("3%") << 0.03 << 2;
        QTest::newRow("5%") << 0.05 << 4;
        QTest::newRow("10%") << 0.1 << 5;
        QTest::newRow("not in the list") << 0.07 << 5;
        // This row limits the tolerance of the match: a difference of 1e-7 from 0.01 must already
        // count as another value and fall to index 5.
        QTest::newRow("near 1% but not it") << 0.0100001 << 5;
        QTest::newRow("zero") << 0.0 << 5;
    }

    void seuil()
    {
        QFETCH(double, stored);
        QFETCH(int, index);
        QCOMPARE(AeroScreens::seuilIndex(stored), index);
        // Every entry reads back to itself.
        for (int i = 0; i < AeroScreens::seuilLabels().size(); ++i)
            QCOMPARE(AeroScreens::seuilIndex(AeroScreens::seuilValue(i)), i);
    }

    // Each plane holds 2 + 2n curves for n aircraft: a pair for the cumulated damage (entry 0),
    // then a pair per aircraft, with wander first and without wander second. The index is plane ×
    // (2 + 2n) + 2 × entry, plus 1 without wander. For n = 3, plane 1, entry 3, without wander: 8
    // + 6 + 1 = 15, the last curve of the second plane.
    void damageCurveIndex_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("plane");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("balayage");
        QTest::addColumn<int>("expected");
        QTest::newRow("cumulated, first plane, with wander") << 2 << 0 << 0 << true << 0;
        QTest::newRow("cumulated, first plane, without") << 2 << 0 << 0 << false << 1;
        // Entry 2 is the aircraft of index 1, as entry 0 is the cumulated curve; its curve with
        // wander is 2 × 2 = 4.
        QTest::newRow("aircraft 1, first plane") << 2 << 0 << 2 << true << 4;
        QTest::newRow("second plane starts at 2 + 2n") << 2 << 1 << 0 << true << 6;
        QTest::newRow("last curve of plane 2, 3 aircraft") << 3 << 1 << 3 << false << 15;
    }

    void damageCurveIndex()
    {
        QFETCH(int, n);
        QFETCH(int, plane);
        QFETCH(int, entry);
        QFETCH(bool, balayage);
        QFETCH(int, expected);
        QCOMPARE(AeroScreens::damageCurveIndex(n, plane, entry, balayage), expected);
    }

    // A minus sign is kept only when a nonzero digit remains after rounding: -0.00049 at three
    // decimals gives 0.000, but -0.0011 gives -0.001. NaN and infinities give an empty text rather
    // than a word such as "nan".
    void valueText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negative rounding noise") << -1.2e-15 << 3 << "0.000";
        QTest::newRow("negative zero") << -0.0 << 3 << "0.000";
        QTest::newRow("just below half the last decimal") << -0.00049 << 3 << "0.000";
        QTest::newRow("a thousandth below zero") << -0.0011 << 3 << "-0.001";
        QTest::newRow("negative stress") << -0.6804 << 3 << "-0.680";
        QTest::newRow("positive") << 12.34567 << 2 << "12.35";
        QTest::newRow("negative, no decimals") << -0.3 << 0 << "0";
        QTest::newRow("not a number") << qQNaN() << 3 << "";
        QTest::newRow("infinite") << -qInf() << 3 << "";
    }

    void valueText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        // The program's number format, and a comma-decimal one: the sign goes the same way in both.
        const QLocale before;
        QLocale::setDefault(QLocale::c());
        QCOMPARE(AeroScreens::valueText(value, decimals), expected);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString comma = AeroScreens::valueText(value, decimals);
        // The locale is restored before the comparison because a failing QCOMPARE returns from the
        // function at once, which would leave French number formatting in force for the tests that
        // follow.
        QLocale::setDefault(before);
        // The expected texts are written with a point and contain no group separators, so swapping
        // that one character gives the French form. The swap is made on a copy because replace()
        // changes the string it is called on.
        QCOMPARE(comma, QString(expected).replace(QLatin1Char('.'), QLatin1Char(',')));
    }

    // A damage reads with three decimals, and one that three decimals would show as none with its first three
    // significant digits, in the program's number format.
    void damageText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below a thousandth") << 2.13987e-4 << "0.000214";
        // The choice of form depends on what three decimals would display: 4.994e-4 would round to
        // 0.000, so it switches to three significant digits and reads 0.000499.
        QTest::newRow("just below half a thousandth") << 4.994e-4 << "0.000499";
        // 5e-4 rounds up to 0.001 at three decimals, so it is already visible and keeps the fixed
        // form. Together with the row above it pins the switch to half a thousandth.
        QTest::newRow("half a thousandth") << 5e-4 << "0.001";
        QTest::newRow("far below") << 3.4567e-9 << "3.46e-09";
        QTest::newRow("ordinary") << 0.29922 << "0.299";
        QTest::newRow("above 1") << 10.5449 << "10.545";
        // A true zero keeps the fixed form, so 0.000 on screen means no damage at all and not a
        // small one.
        QTest::newRow("none") << 0.0 << "0.000";
        QTest::newRow("not a number") << qQNaN() << "";
    }

    void damageText()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        const QLocale before;
        QLocale::setDefault(QLocale::c());
        QCOMPARE(AeroScreens::damageText(value), expected);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString comma = AeroScreens::damageText(value);
        QLocale::setDefault(before);
        QCOMPARE(comma, QString(expected).replace(QLatin1Char('.'), QLatin1Char(',')));
    }

    // A cell's text: at its step where the value lies on it, a rounding error off it included; with all its digits
    // where it holds more; in the decimal mark of the language shown (French here: the suite installs no catalogue)
    // whatever the locale, as the cell reads either decimal mark.
    void cellText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole modulus") << 9000.0 << 0 << "9000";
        // The decimals argument is a minimum and not a limit: 2.5 × 55 = 137.5 at a step of whole
        // units still shows its half, since cutting it would display a value other than the stored
        // one.
        QTest::newRow("granular modulus with a fraction") << 2.5 * 55.0 << 0 << "137,5";
        QTest::newRow("thickness in millimetres, off by rounding") << 0.06 * 1000.0 << 0 << "60";
        QTest::newRow("thickness between millimetres") << 0.2525 * 1000.0 << 0 << "252,5";
        // A value lying on the step is padded to it, so 0.3 at two decimals ends in a zero,
        // whereas 0.3125 in the next row keeps all four of its decimals.
        QTest::newRow("ratio at the step") << 0.3 << 2 << "0,30";
        QTest::newRow("library ratio") << 0.3125 << 2 << "0,3125";
        QTest::newRow("six digits") << 9000.55 << 0 << "9000,55";
    }

    void cellText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString text = AeroScreens::cellText(value, decimals);
        QLocale::setDefault(before);
        QCOMPARE(text, expected);
    }

    // An axis needs a nonzero width and finite bounds. Equal bounds of 2.0 are widened by 0.5 on
    // each side to 1.5 and 2.5. With a NaN bound only the width of 1 is checked, not where the
    // range lies, and ordinary bounds must come back exactly, hence the zero tolerance.
    void axisRange()
    {
        const QVariantList flat = AeroScreens::axisRange(2.0, 2.0);
        QCOMPARE_NEAR(flat.at(0).toDouble(), 1.5, 1e-12, "zero width drawn 1 wide, centred");
        QCOMPARE_NEAR(flat.at(1).toDouble(), 2.5, 1e-12, "zero width drawn 1 wide, centred");
        const QVariantList bad = AeroScreens::axisRange(qQNaN(), 1.0);
        QCOMPARE_NEAR(bad.at(1).toDouble() - bad.at(0).toDouble(), 1.0, 1e-12, "no NaN bounds");
        const QVariantList normal = AeroScreens::axisRange(-1.0, 3.0);
        QCOMPARE_NEAR(normal.at(0).toDouble(), -1.0, 0.0, "kept");
        QCOMPARE_NEAR(normal.at(1).toDouble(), 3.0, 0.0, "kept");
    }

    // The point whose coordinate is NaN is left out, so two of the three remain. A curve index
    // past the end and a null data pointer are accepted and yield no points, so a caller may ask
    // for a curve before there is one.
    void curveLeavesOutNonNumbers()
    {
        CanvasData data;
        data.ajouterFonction(QStringLiteral("c"), {0.0, qQNaN(), 2.0}, {1.0, 2.0, 3.0});
        const QVariantMap c = AeroScreens::curve(&data, 0);
        QCOMPARE(c.value(QStringLiteral("name")).toString(), QStringLiteral("c"));
        QCOMPARE(c.value(QStringLiteral("x")).toList().size(), 2);
        QCOMPARE(AeroScreens::curve(&data, 5).value(QStringLiteral("x")).toList().size(), 0);
        QCOMPARE(AeroScreens::curve(nullptr, 0).value(QStringLiteral("y")).toList().size(), 0);
    }

    // Only file addresses give a path. Percent escapes are decoded as UTF-8 (%C3%A9 is é), and the
    // slash that stands before a drive letter in the address is not part of the path. Another
    // scheme gives an empty text, which a caller can take as a refusal.
    void exportPath_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::newRow("absolute path kept") << "file:///home/u/résultats.txt"
                                            << "/home/u/résultats.txt";
        QTest::newRow("escaped characters") << "file:///home/u/mes%20r%C3%A9sultats.txt"
                                            << "/home/u/mes résultats.txt";
        QTest::newRow("drive letter") << "file:///C:/etudes/r.txt"
                                      << "C:/etudes/r.txt";
        QTest::newRow("not a file") << "http://example.org/r.txt"
                                    << "";
    }

    void exportPath()
    {
        QFETCH(QString, address);
        QFETCH(QString, path);
        QCOMPARE(AeroScreens::exportPath(QUrl(address)), path);
    }

    // The row gets recognisable traffic values, its aircraft is replaced by one of another make,
    // and the values are then looked for on the new aircraft and in the rows made for the screen.
    void changeAircraftKeepsTheRow()
    {
        AvionDB db;
        db.lireFichierAvions(QStringLiteral(CATALOGUE_PATH), QStringLiteral(ACR_PATH));
        MaterialDB materials;
        ProjetAero project(nullptr, &db, &materials, nullptr);
        project.initAvionList();
        Trafic *t = project.getAvion(0)->getTrafic();
        t->setNbMvtU(12);
        t->setMvtUnit(0);
        t->setTauxAcc(0.015);
        t->setBalayage(0.75);
        t->setVitesse(40.0);
        QVERIFY(db.getNbMarques() > 1);
        const int marque = db.getStrMarque(0) == QLatin1String("RseR") ? 1 : 0;
        // The replacement is never make 0: it is normally 1, or 2 when the first make is RseR,
        // falling back to 1 when there is no third make. The check above on the number of makes
        // keeps index 1 valid.
        const int other = marque + 1 < db.getNbMarques() ? marque + 1 : marque;
        AeroScreens::changeAircraft(&project, false, 0, other, 0, 0, 10);
        QCOMPARE(project.getNbAvions(), 1);
        const Avion2 *a = project.getAvion(0);
        QCOMPARE(a->getMarque(), other);
        // The traffic is fetched again from the project instead of being read through t, because t
        // was obtained from the aircraft that stood in the row before the replacement.
        const Trafic *nt = a->getTrafic();
        QCOMPARE(nt->getNbMvtU(), 12);
        QCOMPARE_NEAR(nt->getBalayage(), 0.75, 0.0, "wander kept");
        QCOMPARE_NEAR(nt->getTauxAcc(), 0.015, 0.0, "growth kept");
        // Twelve movements a day over 10 years without growth make 12 × 365 × 10 = 43,800. The
        // growth of 0.015 has to carry the total beyond that, which shows that the total takes in
        // the period passed to changeAircraft as well as the kept rate.
        QVERIFY(nt->getNbMvtT() > 12 * 365 * 10);
        const QVariantList rows = AeroScreens::trafficRows(&project, false);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).toMap().value(QStringLiteral("nbMvtU")).toInt(), 12);
        // A row that does not exist changes nothing.
        AeroScreens::changeAircraft(&project, false, 3, 0, 0, 0, 10);
        QCOMPARE(project.getNbAvions(), 1);
    }

    // A model that lists one type several times shows each with its weight variant; a type listed once keeps its
    // name alone, and the indices are the catalogue's.
    void typeLabels_data()
    {
        QTest::addColumn<QString>("marque");
        QTest::addColumn<QString>("modele");
        QTest::addColumn<QStringList>("expected");
        // The order is part of the expectation, since the position in this list is the type index
        // used to fetch an aircraft. "700" occurs once and stays bare, and "200 MRTT" comes last,
        // at index 15, apart from the other 200 entries.
        QTest::newRow("A330") << "Airbus"
                              << "A330" << QStringList{"200 WV020",  "200 WV022",  "200 WV057", "200 WV058",
                                                       "200F WV000", "200F WV001", "300 std",   "300 WV020",
                                                       "300 WV022",  "300 WV054",  "700",       "800 WV800",
                                                       "800 WV820",  "900 WV900",  "900 WV920", "200 MRTT"};
        // One of the two has no variant: it keeps its bare name, the other is told apart by its own.
        QTest::newRow("A340, one variant empty")
            << "Airbus"
            << "A340" << QStringList{"200", "200 opt", "300 std", "300 opt", "500", "600"};
    }

    void typeLabels()
    {
        QFETCH(QString, marque);
        QFETCH(QString, modele);
        QFETCH(QStringList, expected);
        int i = 0, j = 0;
        QVERIFY(findModel(marque, modele, i, j));
        QCOMPARE(AeroScreens::typeLabels(catalogue(), i, j), expected);
    }

    // Across the whole catalogue no two entries of one type list read the same.
    void typeListsTellTheVariantsApart()
    {
        // Each label must begin with the catalogue's type name, so a variant may only be appended
        // to it, and each pair within one list is compared.
        AvionDB *db = catalogue();
        int lists = 0;
        for (int i = 0; i < db->getNbMarques(); ++i) {
            for (int j = 0; j < db->getNbModeles(i); ++j) {
                const QStringList labels = AeroScreens::typeLabels(db, i, j);
                QCOMPARE(labels.size(), db->getNbTypes(i, j));
                for (int k = 0; k < labels.size(); ++k) {
                    QVERIFY(labels.at(k).startsWith(db->getStrType(i, j, k)));
                    for (int other = k + 1; other < labels.size(); ++other)
                        QVERIFY2(labels.at(k) != labels.at(other),
                                 qPrintable(db->getStrModele(i, j) + " " + labels.at(k)));
                }
                ++lists;
            }
        }
        // Without this count an empty or unreadable catalogue would skip the loops and let the
        // test pass with nothing compared.
        QVERIFY(lists > 100);
        Avion2 *a330 = nullptr;
        int i = 0, j = 0;
        QVERIFY(findModel("Airbus", "A330", i, j));
        // Index 15 is the last entry of the A330 list expected in typeLabels_data; adding or
        // reordering A330 types in the catalogue moves it, and both tests then need the same
        // change.
        a330 = db->getAvion(i, j, 15);
        QCOMPARE(AeroScreens::aircraftName(db, a330), QStringLiteral("Airbus A330 200 MRTT"));
    }

    // A traffic moves when one aircraft of it has a movement over the period, however many others have none; the
    // admissible traffic is not the traffic.
    void hasMovement_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("moving");
        QTest::newRow("a new project's aircraft") << Edit([](ProjetAero &) {}) << false;
        QTest::newRow("one movement") << Edit([](ProjetAero &p) { p.getAvion(0)->getTrafic()->setNbMvtT(1); }) << true;
        // The first aircraft keeps its zero movements here, so an implementation that looked only
        // at row 0, or that wanted movement on every row, would fail.
        QTest::newRow("the second aircraft moves") << Edit([](ProjetAero &p) {
            p.addLastAvion(0);
            p.getAvion(1)->getTrafic()->setNbMvtT(300000);
        }) << true;
        QTest::newRow("two aircraft, none moves") << Edit([](ProjetAero &p) { p.addLastAvion(0); }) << false;
        QTest::newRow("only the admissible traffic moves")
            << Edit([](ProjetAero &p) { p.getAvionAdm(0)->getTrafic()->setNbMvtT(300000); }) << false;
    }

    void hasMovement()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, moving);
        MaterialDB materials;
        ProjetAero project(nullptr, catalogue(), &materials, nullptr);
        project.initStructureList();
        project.initAvionList();
        project.initAvionAdmList();
        // New aircraft start with no movement. The rows that expect false rely on this, because
        // they add or edit nothing in the traffic that would set the count to zero.
        QCOMPARE(project.getAvion(0)->getTrafic()->getNbMvtT(), 0);
        edit(project);
        QCOMPARE(AeroScreens::hasMovement(&project), moving);
    }

    // Any input of the rating changes its text; what the rating does not read (the admissible traffic) does not,
    // unless it is asked for.
    void calculationInputs_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("changesRating");
        QTest::addColumn<bool>("changesAdmissibility");
        QTest::newRow("nothing") << Edit([](ProjetAero &) {}) << false << false;
        // The text must carry nearly the full precision of a number: a change of 1e-9 m would
        // vanish if thicknesses were written with six significant digits, and results computed for
        // the old thickness would look current.
        QTest::newRow("thickness, by a nanometre") << Edit([](ProjetAero &p) {
            Layer *l = p.getStructure(0)->getLayer(1);
            l->setEpaisseur(l->getEpaisseur() + 1e-9);
        }) << true << true;
        // The subgrade is the last layer, whatever the number of layers. Like the other rows that
        // set a fixed value, this one works only while the default structure starts from a
        // different value.
        QTest::newRow("subgrade modulus") << Edit([](ProjetAero &p) {
            Structure *s = p.getStructure(0);
            s->getLayer(s->getLayerNb() - 1)->setModule(80.0);
        }) << true << true;
        QTest::newRow("fatigue law") << Edit([](ProjetAero &p) {
            p.getStructure(0)->getLayer(1)->getAVStdRoad()->setDblEpsi6(80.0);
        }) << true << true;
        // The mass type is set before the mass is read, so the new value is one unit above the
        // mass in force under that type and is certain to differ from it.
        QTest::newRow("mass") << Edit([](ProjetAero &p) {
            p.getAvion(0)->setTypeMasse(0);
            p.getAvion(0)->setMasseAutre(p.getAvion(0)->getMasse() + 1.0);
        }) << true << true;
        QTest::newRow("movements") << Edit([](ProjetAero &p) {
            p.getAvion(0)->getTrafic()->setNbMvtT(p.getAvion(0)->getTrafic()->getNbMvtT() + 1);
        }) << true << true;
        QTest::newRow("wander") << Edit([](ProjetAero &p) { p.getAvion(0)->getTrafic()->setBalayage(0.9); }) << true
                                << true;
        QTest::newRow("another aircraft") << Edit([](ProjetAero &p) { p.changerAvion(0, 0, 1, 0); }) << true << true;
        QTest::newRow("one aircraft more") << Edit([](ProjetAero &p) { p.addLastAvion(0); }) << true << true;
        QTest::newRow("period") << Edit([](ProjetAero &p) { p.setPeriodeCalcul(p.getPeriodeCalcul() + 1); }) << true
                                << true;
        QTest::newRow("mesh") << Edit([](ProjetAero &p) { p.setXMeshSize(0.25); }) << true << true;
        // This is the one row where the two flags differ: the admissible traffic must leave the
        // rating's text alone and change only the text that includes it.
        QTest::newRow("admissible traffic") << Edit([](ProjetAero &p) {
            p.getAvionAdm(0)->getTrafic()->setNbMvtT(p.getAvionAdm(0)->getTrafic()->getNbMvtT() + 1);
        }) << false << true;
    }

    void calculationInputs()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, changesRating);
        QFETCH(bool, changesAdmissibility);
        MaterialDB materials;
        ProjetAero project(nullptr, catalogue(), &materials, nullptr);
        project.initStructureList();
        project.initAvionList();
        project.initAvionAdmList();
        QVERIFY(project.getNbAvionsAdm() > 0);
        // Both texts are taken before the edit to serve as references. The edit is then judged by
        // whether each text differs from its own reference, so the wording of the texts can change
        // without touching the test.
        const QString rating = AeroScreens::calculationInputs(&project, false);
        const QString admissibility = AeroScreens::calculationInputs(&project, true);
        // The two texts must differ even without an edit, which proves that the flag really adds
        // the admissible traffic; an empty rating text would make the comparisons below
        // meaningless.
        QVERIFY(!rating.isEmpty() && admissibility != rating);
        edit(project);
        QCOMPARE(AeroScreens::calculationInputs(&project, false) != rating, changesRating);
        QCOMPARE(AeroScreens::calculationInputs(&project, true) != admissibility, changesAdmissibility);
    }
};

// These tests need no window, so the main function creates a QCoreApplication and runs without a
// display. The moc file is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestAeroScreens)
#include "tst_aeroscreens.moc"
