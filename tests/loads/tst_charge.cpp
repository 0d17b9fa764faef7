/*
 * Checks the link between a footprint's shape, pressure P in MPa and force F in N, and how each
 * setter keeps or recomputes them. Data rows give worked values for circle (0), ellipse (1) and
 * rectangle (2). Further tests cover a zero area, a change of shape, and which setters emit
 * sendChargeMAJ. The last test follows that signal to a Vehicule, which recomputes its bounding
 * box in response.
 */
#include "charge.h"
#include "closeenough.h"
#include "vehicule.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

// Forces are checked to 1e-5 N (the worked values are given to five decimals) and pressures to 1e-7 MPa.
class TestCharge : public QObject
{
    Q_OBJECT
private slots:
    void forceFollowsShape_data();
    void forceFollowsShape();
    void setRx_data();
    void setRx();
    void zeroArea();
    void setTypeKeepsLoad();
    void signals_();
    void interfaceConstructorFollowsVehicle();
};

void TestCharge::forceFollowsShape_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("F");
    // Area pi x 0.2 x 0.2 = 0.1256637 m2, times 0.780388411e6 Pa, gives 98066.5 N, the weight of
    // 10,000 kg at 9.80665 m/s2.
    QTest::newRow("circle 10 t wheel") << 0 << 0.2 << 0.2 << 0.780388411 << 98066.49996;
    QTest::newRow("ellipse") << 1 << 0.3 << 0.2 << 1.0 << 188495.55922;
    // rx and ry are half sides: the area is 4 x 0.1 x 0.2 = 0.08 m2, and 0.5e6 Pa on it makes
    // 40000 N.
    QTest::newRow("rectangle") << 2 << 0.1 << 0.2 << 0.5 << 40000.0;
    QTest::newRow("unknown shape as ellipse") << 7 << 0.3 << 0.2 << 1.0 << 188495.55922;
}

void TestCharge::forceFollowsShape()
{
    QFETCH(int, type);
    QFETCH(double, rx);
    QFETCH(double, ry);
    QFETCH(double, P);
    QFETCH(double, F);
    Charge c(nullptr, type, 1.0, 2.0, rx, ry, 30.0, P);
    QCOMPARE_NEAR(c.getF(), F, 1e-5, "worked forces given to five decimals");
    QCOMPARE(c.getLocalisation(), 0);

    // setP and setF keep F = P A 1e6 both ways.
    c.setP(2.0 * P);
    QCOMPARE_NEAR(c.getF(), 2.0 * F, 1e-5, "worked forces given to five decimals");
    // F has just been doubled, so this step divides it by four; the pressure must come from the
    // new force, not from the previous pressure.
    c.setF(F / 2.0);
    QCOMPARE_NEAR(c.getP(), P / 2.0, 1e-9, "pressure back from its own force: rounding only");
}

void TestCharge::setRx_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<double>("expRy");
    QTest::addColumn<double>("expP");
    QTest::addColumn<double>("expF");
    // From radius 0.2 to 0.3 the area grows 2.25 times. Keeping the pressure takes the force from
    // 98066.5 to 220649.6 N; keeping the force divides the pressure by 2.25, to 0.3468393 MPa.
    QTest::newRow("circle keep pressure") << 0 << 0.3 << true << 0.3 << 0.780388411 << 220649.62490;
    QTest::newRow("circle keep force") << 0 << 0.3 << false << 0.3 << 0.3468393 << 98066.49996;
    // With no area left, F = P A cannot hold for a kept force: the pressure becomes 0 instead of a
    // division by zero, and the force stays.
    QTest::newRow("circle zero keep force") << 0 << 0.0 << false << 0.0 << 0.0 << 98066.49996;
    QTest::newRow("circle zero keep pressure") << 0 << 0.0 << true << 0.0 << 0.780388411 << 0.0;
    // An ellipse keeps its other semi-axis.
    QTest::newRow("ellipse keep pressure") << 1 << 0.4 << true << 0.2 << 0.780388411 << 0.780388411 * M_PI * 0.08e6;
}

void TestCharge::setRx()
{
    QFETCH(int, type);
    QFETCH(double, value);
    QFETCH(bool, keep);
    QFETCH(double, expRy);
    QFETCH(double, expP);
    QFETCH(double, expF);
    // Both radii start at 0.2, so one set of expected values serves setRx here and setRy below.
    Charge c(nullptr, type, 0, 0, 0.2, 0.2, 0, 0.780388411);
    c.setRx(value, keep);
    QCOMPARE(c.getRx(), value);
    QCOMPARE(c.getRy(), expRy);
    QCOMPARE_NEAR(c.getP(), expP, 1e-7, "worked pressures given to seven decimals");
    QCOMPARE_NEAR(c.getF(), expF, 1e-5, "worked forces given to five decimals");

    // setRy is the mirror image.
    Charge d(nullptr, type, 0, 0, 0.2, 0.2, 0, 0.780388411);
    d.setRy(value, keep);
    QCOMPARE(d.getRy(), value);
    // A circle's other radius follows the new value; an ellipse's stays at 0.2.
    QCOMPARE(d.getRx(), expRy);
    QCOMPARE_NEAR(d.getF(), expF, 1e-5, "worked forces given to five decimals");
}

void TestCharge::zeroArea()
{
    Charge c(nullptr, 2, 0, 0, 0.0, 0.2, 0, 0.5);
    // A force set on a footprint without area is stored as given, and the pressure of 0.5 drops to
    // 0.
    c.setF(20000.0);
    QCOMPARE(c.getP(), 0.0);
    QCOMPARE(c.getF(), 20000.0);
    Charge r(nullptr, 2, 0, 0, 0.1, 0.2, 0, 0.5);
    r.setF(20000.0);
    // 20000 N over 4 x 0.1 x 0.2 = 0.08 m2 is 0.25 MPa.
    QCOMPARE_NEAR(r.getP(), 0.25, 1e-12, "exact arithmetic up to rounding");
}

void TestCharge::setTypeKeepsLoad()
{
    Charge c(nullptr, 1, 0, 0, 0.3, 0.2, 0, 1.0);
    const double F = c.getF();
    // Changing the shape recomputes nothing: the circle keeps unequal radii and the ellipse's
    // force, although a circle's area would differ.
    c.setType(0);
    QCOMPARE(c.getType(), 0);
    QCOMPARE(c.getP(), 1.0);
    QCOMPARE(c.getF(), F);
    QCOMPARE(c.getRx(), 0.3);
    QCOMPARE(c.getRy(), 0.2);
}

void TestCharge::signals_()
{
    Charge c(nullptr, 0, 0, 0, 0.2, 0.2, 0, 1.0);
    QSignalSpy spy(&c, &Charge::sendChargeMAJ);
    c.setP(2.0);
    c.setF(1000.0);
    // Pressure and force do not move the outline, so neither setter signals. The six geometric
    // setters below emit once each, even setRy with keep false, which also changes the pressure.
    QCOMPARE(spy.count(), 0);
    c.setType(1);
    c.setX(1);
    c.setY(1);
    c.setRx(0.3, true);
    c.setRy(0.3, false);
    c.setAlpha(10);
    QCOMPARE(spy.count(), 6);
}

void TestCharge::interfaceConstructorFollowsVehicle()
{
    // The quick widening counts the rotated ellipse as x 0.7 .. 1.3; the exact box is x 0.8 .. 1.2. A footprint made
    // by the interface constructor under the vehicle makes it recompute the exact box on each geometric change.
    Vehicule v;
    v.ajouterCharge(1, 1.0, 0.0, 0.3, 0.2, 90.0, 1.0);
    // The quick box takes the unrotated semi-axis 0.3 along x: 1.0 - 0.3 = 0.7. Turned by 90
    // degrees, the ellipse really extends 0.2 along x.
    QCOMPARE(v.getMinX(), 0.7);
    auto *c = new Charge(&v);
    QCOMPARE(c->getType(), 0);
    QCOMPARE(c->getF(), 0.0);
    QCOMPARE(c->getLocalisation(), 0);
    // The move only triggers the recomputation. The box still ends at 1.2, not near 5, because c
    // is not among the loads the vehicle measures.
    c->setX(5.0);
    QCOMPARE_NEAR(v.getMinX(), 0.8, 1e-12, "rotation by a right angle: rounding of the cosine only");
    QCOMPARE_NEAR(v.getMaxX(), 1.2, 1e-12, "rotation by a right angle: rounding of the cosine only");

    // A parent without the slot gets no connection, and the footprint still signals.
    QObject plain;
    // Declared after its parent so that it is destroyed first; in the other order plain would try
    // to delete an object on the stack.
    Charge orphan(&plain);
    QSignalSpy spy(&orphan, &Charge::sendChargeMAJ);
    orphan.setX(1.0);
    QCOMPARE(spy.count(), 1);
}

QTEST_GUILESS_MAIN(TestCharge)
#include "tst_charge.moc"
