/*
 * Checks a vehicle as the owner of a list of loads and one traffic, mainly through two bounding
 * boxes kept over the loads' footprints. Adding a load widens the first box quickly, without its
 * rotation; updateExtremaGrille or majCharge then makes it exact, as inserting and removing do at
 * once. The second box takes in added loads whose localisation is 0, but not inserted ones. Other
 * tests cover a single footprint's extent, the conversion between pressure and load, and the
 * copying of a traffic.
 */
#include "charge.h"
#include "closeenough.h"
#include "trafic.h"
#include "vehicule.h"

#include <QtTest>

#include <cmath>

// Boxes are exact geometry on doubles: 1e-9 m absorbs the trigonometric rounding.
static const double TOL = 1e-9;
static const char *const TRIG = "exact geometry up to trigonometric rounding";

class TestVehicule : public QObject
{
    Q_OBJECT
private slots:
    void newVehicle();
    void quickWideningThenExact();
    void localisationBox();
    void insertCharge();
    void retirerCharge();
    void getLoadMaxMin_data();
    void getLoadMaxMin();
    void getPressionPoid_data();
    void getPressionPoid();
    void setTrafic();
};

static void checkBox(const Vehicule &v, double x0, double x1, double y0, double y1)
{
    const double got[] = {v.getMinX(), v.getMaxX(), v.getMinY(), v.getMaxY()};
    const double exp[] = {x0, x1, y0, y1};
    const char *names[] = {"min x", "max x", "min y", "max y"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE_NEAR(got[i], exp[i], TOL, qPrintable(QString("%1: %2").arg(names[i]).arg(TRIG)));
}

// Covers the second box. A failed QCOMPARE leaves this helper but not the calling test, which goes
// on to its next step.
static void checkBox0(const Vehicule &v, double x0, double x1, double y0, double y1)
{
    QCOMPARE(v.getMin0X(), x0);
    QCOMPARE(v.getMax0X(), x1);
    QCOMPARE(v.getMin0Y(), y0);
    QCOMPARE(v.getMax0Y(), y1);
}

void TestVehicule::newVehicle()
{
    // The empty box is inverted, minimum above maximum, so that the first footprint replaces all
    // four bounds by plain minimum and maximum.
    Vehicule v;
    QCOMPARE(v.getNbCharges(), 0);
    checkBox(v, 99999.9, -99999.9, 99999.9, -99999.9);
    checkBox0(v, 99999.9, -99999.9, 99999.9, -99999.9);
    QVERIFY(v.getTrafic());
    QCOMPARE(v.getTrafic()->parent(), &v);
    QCOMPARE(v.getCharge(0), nullptr);

    v.ajouterCharge(0, 0, 0, 0, 0, 0, 0);
    checkBox(v, 0, 0, 0, 0);
    checkBox0(v, 0, 0, 0, 0);
}

void TestVehicule::quickWideningThenExact()
{
    Vehicule v;
    // Adding uses the half axes as given, 0.3 along x and 0.2 along y, though the ellipse is
    // turned by 90 degrees: x runs from 0.7 to 1.3. The exact box swaps them: 0.8 to 1.2.
    v.ajouterCharge(1, 1.0, 0.0, 0.3, 0.2, 90.0, 1.0);
    checkBox(v, 0.7, 1.3, -0.2, 0.2);
    checkBox0(v, 0.7, 1.3, -0.2, 0.2);
    v.updateExtremaGrille();
    checkBox(v, 0.8, 1.2, -0.3, 0.3);
    checkBox0(v, 0.7, 1.3, -0.2, 0.2);
    // The slot does the same.
    v.ajouterCharge(1, 1.0, 0.0, 0.3, 0.2, 90.0, 1.0);
    v.majCharge();
    checkBox(v, 0.8, 1.2, -0.3, 0.3);
}

void TestVehicule::localisationBox()
{
    Vehicule v;
    // The last argument, 2, keeps this load out of the second box; the model added next has 0
    // there and enters it.
    v.ajouterCharge(0, 2.0, 1.0, 0.5, 0.5, 0.0, 1.0, 2);
    checkBox(v, 1.5, 2.5, 0.5, 1.5);
    checkBox0(v, 99999.9, -99999.9, 99999.9, -99999.9);
    Charge model(nullptr, 0, -1.0, 0.0, 0.1, 0.1, 0.0, 0.8, 0);
    v.ajouterCharge(&model);
    QCOMPARE(v.getNbCharges(), 2);
    QCOMPARE(v.getCharge(1)->getP(), 0.8);
    QCOMPARE(v.getCharge(1)->getF(), model.getF());
    checkBox(v, -1.1, 2.5, -0.1, 1.5);
    checkBox0(v, -1.1, -0.9, -0.1, 0.1);
}

void TestVehicule::insertCharge()
{
    Vehicule v;
    // Unlike adding, inserting gives the exact box at once: 0.8 to 1.2 for the turned ellipse.
    v.insertCharge(0, 1, 1.0, 0.0, 0.3, 0.2, 90.0, 1.0);
    checkBox(v, 0.8, 1.2, -0.3, 0.3);
    checkBox0(v, 99999.9, -99999.9, 99999.9, -99999.9);

    // An index outside the list is brought to the nearest end: -5 inserts first, 99 last.
    v.insertCharge(-5, 0, 10.0, 0.0, 0.1, 0.1, 0.0, 1.0);
    QCOMPARE(v.getCharge(0)->getX(), 10.0);
    v.insertCharge(99, 0, 20.0, 0.0, 0.1, 0.1, 0.0, 1.0);
    QCOMPARE(v.getNbCharges(), 3);
    QCOMPARE(v.getCharge(2)->getX(), 20.0);
    checkBox(v, 0.8, 20.1, -0.3, 0.3);
}

void TestVehicule::retirerCharge()
{
    Vehicule v;
    v.ajouterCharge(0, 0.0, 0.0, 0.1, 0.1, 0.0, 1.0);
    v.ajouterCharge(0, 5.0, 0.0, 0.1, 0.1, 0.0, 1.0);
    v.ajouterCharge(0, 9.0, 0.0, 0.1, 0.1, 0.0, 1.0);
    // QPointer turns null when its object is destroyed, so it can tell a load taken off the list
    // from a deleted one.
    QPointer<Charge> removed = v.getCharge(2);
    v.retirerCharge(3); // the count: nothing removed
    QCOMPARE(v.getNbCharges(), 3);
    v.retirerCharge(2);
    QCOMPARE(v.getNbCharges(), 2);
    QVERIFY(removed); // still alive, owned by the vehicle
    QCOMPARE(removed->parent(), &v);
    checkBox(v, -0.1, 5.1, -0.1, 0.1);
    // Index 0 both times, as the remaining load moves down after the first removal.
    v.retirerCharge(0);
    v.retirerCharge(0);
    // No footprint left: back to the empty box.
    checkBox(v, 99999.9, -99999.9, 99999.9, -99999.9);
}

void TestVehicule::getLoadMaxMin_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("hx");
    QTest::addColumn<double>("hy");
    // A rectangle's half width is |rx cos| + |ry sin|, so at 45 degrees both directions give (1.0
    // + 0.5) / sqrt(2).
    const double h45 = 1.5 / std::sqrt(2.0); // 1.0606602
    QTest::newRow("circle ignores alpha") << 0 << 0.3 << 0.3 << 33.0 << 0.3 << 0.3;
    QTest::newRow("rectangle 45") << 2 << 1.0 << 0.5 << 45.0 << h45 << h45;
    QTest::newRow("rectangle -45") << 2 << 1.0 << 0.5 << -45.0 << h45 << h45;
    QTest::newRow("rectangle 135") << 2 << 1.0 << 0.5 << 135.0 << h45 << h45;
    QTest::newRow("rectangle 90") << 2 << 1.0 << 0.5 << 90.0 << 0.5 << 1.0;
    QTest::newRow("rectangle 0") << 2 << 1.0 << 0.5 << 0.0 << 1.0 << 0.5;
    QTest::newRow("rectangle 3600") << 2 << 1.0 << 0.5 << 3600.0 << 1.0 << 0.5;
    QTest::newRow("ellipse 0") << 1 << 0.3 << 0.2 << 0.0 << 0.3 << 0.2;
    QTest::newRow("ellipse 90") << 1 << 0.3 << 0.2 << 90.0 << 0.2 << 0.3;
    // Closed form: half widths sqrt(a^2 c^2 + b^2 s^2) and sqrt(a^2 s^2 + b^2 c^2).
    QTest::newRow("ellipse 30") << 1 << 0.3 << 0.2 << 30.0 << std::sqrt(0.09 * 0.75 + 0.04 * 0.25)
                                << std::sqrt(0.09 * 0.25 + 0.04 * 0.75);
    QTest::newRow("ellipse zero axes") << 1 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("ellipse flat at 90") << 1 << 0.3 << 0.0 << 90.0 << 0.0 << 0.3;
}

void TestVehicule::getLoadMaxMin()
{
    QFETCH(int, type);
    QFETCH(double, rx);
    QFETCH(double, ry);
    QFETCH(double, alpha);
    QFETCH(double, hx);
    QFETCH(double, hy);
    Vehicule v;
    // The vehicle has no load, so the box follows from the arguments alone. The centre is away
    // from the origin: a box that left it out would fail.
    const QList<double> b = v.getLoadMaxMin(type, 2.0, -1.0, rx, ry, alpha);
    QCOMPARE(b.size(), 4);
    const double exp[] = {2.0 - hx, 2.0 + hx, -1.0 - hy, -1.0 + hy};
    const char *names[] = {"min x", "max x", "min y", "max y"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE_NEAR(b[i], exp[i], TOL, qPrintable(QString("%1: %2").arg(names[i]).arg(TRIG)));
}

void TestVehicule::getPressionPoid_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("toPressure");
    QTest::addColumn<double>("expected");
    // Load is pressure times area: pi x 0.2^2 x 0.780388411 = 0.0980665.
    QTest::newRow("pressure to load") << 0 << 0.2 << 0.2 << 0.780388411 << false << 0.0980665;
    QTest::newRow("load to pressure") << 0 << 0.2 << 0.2 << 0.0980665 << true << 0.7803884;
    // For a rectangle rx and ry are half sides: 4 x 0.1 x 0.2 x 0.5 = 0.04.
    QTest::newRow("rectangle") << 2 << 0.1 << 0.2 << 0.5 << false << 0.04;
    // A zero area must give 0 instead of a division by zero.
    QTest::newRow("no area, no pressure") << 0 << 0.0 << 0.0 << 0.05 << true << 0.0;
}

void TestVehicule::getPressionPoid()
{
    QFETCH(int, type);
    QFETCH(double, rx);
    QFETCH(double, ry);
    QFETCH(double, value);
    QFETCH(bool, toPressure);
    QFETCH(double, expected);
    Vehicule v;
    const double got = v.getPressionPoid(type, rx, ry, value, toPressure);
    QCOMPARE_NEAR(got, expected, 1e-7, "worked values given to seven decimals");
}

void TestVehicule::setTrafic()
{
    Vehicule v;
    Trafic source;
    source.setDuree(20);
    source.setNbMvtT(1000);
    source.setNbMvtU(3);
    source.setMvtUnit(2);
    source.setTauxAcc(0.03);
    source.setBalayage(1.2);
    source.setVitesse(40.0);
    QPointer<Trafic> old = v.getTrafic();
    v.setTrafic(&source);
    // The old traffic is already destroyed when setTrafic returns, so a pointer from an earlier
    // getTrafic must not be used after the call.
    QVERIFY(!old);
    Trafic *t = v.getTrafic();
    QVERIFY(t != &source);
    QCOMPARE(t->parent(), &v);
    // The duration stays at the default 0 although the source has 20; the other six values are
    // copied.
    QCOMPARE(t->getDuree(), 0);
    QCOMPARE(t->getNbMvtT(), 1000);
    QCOMPARE(t->getNbMvtU(), 3);
    QCOMPARE(t->getMvtUnit(), 2);
    QCOMPARE(t->getTauxAcc(), 0.03);
    QCOMPARE(t->getBalayage(), 1.2);
    QCOMPARE(t->getVitesse(), 40.0);
    // Its own traffic as the source is copied before the old one goes.
    v.setTrafic(v.getTrafic());
    QCOMPARE(v.getTrafic()->getNbMvtT(), 1000);
}

QTEST_GUILESS_MAIN(TestVehicule)
#include "tst_vehicule.moc"
