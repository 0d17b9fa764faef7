// The text and arithmetic rules of the airfield screens: PCR code, RseR label, remaining-life unit, detection
// threshold list, damage curve index, axis ranges, and the aircraft replacement that keeps a row's traffic.
#include "aeroscreens.h"
#include "avion2.h"
#include "aviondb.h"
#include "canvasdata.h"
#include "closeenough.h"
#include "materialdb.h"
#include "projetaero.h"
#include "trafic.h"

#include <QtTest>

#include <memory>

class TestAeroScreens : public QObject
{
    Q_OBJECT

private slots:
    void pcrID_data()
    {
        QTest::addColumn<double>("pcr");
        QTest::addColumn<QString>("categorie");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << "B"
                              << "XXX F/B/W/T";
        QTest::newRow("rounds to zero") << 0.4 << "D"
                                        << "XXX F/D/W/T";
        QTest::newRow("57.6 on C") << 57.6 << "C"
                                   << "58 F/C/W/T";
        QTest::newRow("62.4 on B") << 62.4 << "B"
                                   << "62 F/B/W/T";
        QTest::newRow("not a number") << qQNaN() << "A"
                                      << "XXX F/A/W/T";
    }

    void pcrID()
    {
        QFETCH(double, pcr);
        QFETCH(QString, categorie);
        QFETCH(QString, expected);
        QCOMPARE(AeroScreens::pcrID(pcr, categorie), expected);
    }

    void rserLabel_data()
    {
        QTest::addColumn<double>("rser");
        QTest::addColumn<bool>("searched");
        QTest::addColumn<bool>("statique");
        QTest::addColumn<QString>("expected");
        QTest::newRow("searched inside") << 15.8567 << true << false << "RseR = 15.86 t";
        QTest::newRow("searched below 10") << 9.994 << true << false << "RseR < 10 t";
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

    void seuil_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("1%") << 0.01 << 0;
        QTest::newRow("3%") << 0.03 << 2;
        QTest::newRow("5%") << 0.05 << 4;
        QTest::newRow("10%") << 0.1 << 5;
        QTest::newRow("not in the list") << 0.07 << 5;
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

    void damageCurveIndex_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("plane");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("balayage");
        QTest::addColumn<int>("expected");
        QTest::newRow("cumulated, first plane, with wander") << 2 << 0 << 0 << true << 0;
        QTest::newRow("cumulated, first plane, without") << 2 << 0 << 0 << false << 1;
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
        const int other = marque + 1 < db.getNbMarques() ? marque + 1 : marque;
        AeroScreens::changeAircraft(&project, false, 0, other, 0, 0, 10);
        QCOMPARE(project.getNbAvions(), 1);
        const Avion2 *a = project.getAvion(0);
        QCOMPARE(a->getMarque(), other);
        const Trafic *nt = a->getTrafic();
        QCOMPARE(nt->getNbMvtU(), 12);
        QCOMPARE_NEAR(nt->getBalayage(), 0.75, 0.0, "wander kept");
        QCOMPARE_NEAR(nt->getTauxAcc(), 0.015, 0.0, "growth kept");
        QVERIFY(nt->getNbMvtT() > 12 * 365 * 10);
        const QVariantList rows = AeroScreens::trafficRows(&project, false);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).toMap().value(QStringLiteral("nbMvtU")).toInt(), 12);
        // A row that does not exist changes nothing.
        AeroScreens::changeAircraft(&project, false, 3, 0, 0, 0, 10);
        QCOMPARE(project.getNbAvions(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAeroScreens)
#include "tst_aeroscreens.moc"
