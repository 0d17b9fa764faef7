/*
 * Checks how an aircraft turns its current mass into wheel footprints or pressures, what its
 * copies carry over, and how it reads its rating. The usual path is to add wheels, give each gear
 * part its wheel count, mass share and tyre pressure, then call setMasseAutre, which stores the
 * mass and recomputes the wheels. Expected radii come mainly from the local radius(), which works
 * the formula out apart from the class. No aircraft is shared: each test builds its own on the
 * stack, and copies belong to a QObject declared beside them.
 */
#include "avion2.h"
#include "charge.h"
#include "closeenough.h"
#include "tableacr.h"
#include "trafic.h"

#include <QtTest>

#include <cmath>

namespace {
constexpr double G = 9.80665;

// Radius under the constant-pressure rule: W / p gives mm2.
double radius(double f, double m, int n, double p)
{
    // G * f * m / n is the load of one wheel in newtons, and newtons over MPa give mm2, hence the
    // final division by 1000 to reach metres. With f = 1, m = 10000, n = 1 and p = 1: 98066.5 / pi
    // = 31215.5 mm2, whose root is 176.7 mm, so 0.1767 m.
    return std::sqrt(G * f * m / n / (M_PI * p)) / 1000.0;
}

// 2 nose wheels, then `main` wheels of group 1 and `wing` wheels of group 2.
void build(Avion2 &a, int main, int wing)
{
    // The nose part gets its count, share and pressure here; those of groups 1 and 2 are left to
    // the calling test.
    a.setNbRouesNez(2);
    a.setCentrageNez(0.1);
    a.setPRoueNez(0.9);
    // The nose wheels come first, so they hold indices 0 and 1, group 1 starts at 2 and group 2 at
    // 2 + main. The last argument is the localisation (1 nose, 2 group 1, 3 group 2), which
    // decides whose share and pressure a wheel follows.
    for (int i = 0; i < 2; ++i)
        a.ajouterCharge(0, 0.0, i ? 0.3 : -0.3, 0.15, 0.15, 0.0, 0.9, 1);
    for (int i = 0; i < main; ++i)
        a.ajouterCharge(0, 18.0, i - 2.0, 0.2, 0.2, 0.0, 1.24, 2);
    for (int i = 0; i < wing; ++i)
        a.ajouterCharge(0, 20.0, i - 4.0, 0.2, 0.2, 0.0, 1.42, 3);
}
} // namespace

class TestAvion2 : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void massSetters();
    void pressionConst();
    void twoGroups();
    void copySansNez();
    void copyAvion();
    void rayonConst();
    void calculateAcr();
    void gearWithoutPressure();
};

void TestAvion2::defaults()
{
    Avion2 a;
    QCOMPARE(a.getTypeMasse(), 1);
    QCOMPARE(a.getTypeEvolution(), 0);
    QCOMPARE(a.getTetaEq(), 15.0);
    QCOMPARE(a.getGroupe(), 0);
    QCOMPARE(a.getIsMultipleAtt(), false);
    QCOMPARE(a.getTrafic()->getVitesse(), 100.0);
    QCOMPARE(a.getTableAcr(), nullptr);
}

void TestAvion2::massSetters()
{
    Avion2 a;
    // One wheel carrying the whole mass at 1 MPa, so its radius depends on the mass alone.
    a.setNbRouesAtt1(1);
    a.setCentrageAtt1(1.0);
    a.setPRoueAtt1(1.0);
    a.ajouterCharge(0, 0, 0, 0.2, 0.2, 0, 1.0, 2);
    a.setMasseMrw(200000);
    QCOMPARE(a.getMasse(), 200000.0);
    // The mass type is still 1, so this rating is stored without becoming the current mass.
    a.setMasseMtow(300000);
    QCOMPARE(a.getMasseMtow(), 300000.0);
    QCOMPARE(a.getMasse(), 200000.0);
    // Type 2 makes the MTOW current and recomputes at once: 9.80665 x 300000 / pi = 936466 mm2, a
    // radius of 0.9677 m.
    a.setTypeMasse(2);
    QCOMPARE(a.getMasse(), 300000.0);
    const double r = a.getCharge(0)->getRx();
    QCOMPARE_NEAR(r, radius(1.0, 300000, 1, 1.0), 1e-12, "same formula, rounding only");
    a.setMasseMtow(250000); // current mass follows, wheels wait for a recomputation
    QCOMPARE(a.getMasse(), 250000.0);
    QCOMPARE(a.getCharge(0)->getRx(), r);
    a.setMasseMlw(100000);
    QCOMPARE(a.getMasse(), 250000.0);
    a.setTypeMasse(0); // keeps the mass, recomputes
    QCOMPARE(a.getMasse(), 250000.0);
    // The 250000 kg set earlier reaches the wheel here, and the radius drops from 0.9677 to 0.8834
    // m.
    QCOMPARE_NEAR(a.getCharge(0)->getRx(), radius(1.0, 250000, 1, 1.0), 1e-12, "same formula, rounding only");
    a.setTypeMasse(3);
    QCOMPARE(a.getMasse(), 100000.0);
    a.setMasseAutre(120000);
    QCOMPARE(a.getTypeMasse(), 3);
    QCOMPARE(a.getMasse(), 120000.0);
    QCOMPARE_NEAR(a.getCharge(0)->getRx(), radius(1.0, 120000, 1, 1.0), 1e-12, "same formula, rounding only");
}

void TestAvion2::pressionConst()
{
    // Main gear f = 0.493573017, 4 wheels per leg, 1.24 MPa at 134 900 kg: r = 0.2047 m, and F equals the wheel load.
    Avion2 a;
    // Eight wheels with a count of 4 stand for two legs. The share is that of one leg, so the
    // eight together carry 2 x 0.4936 of the mass.
    build(a, 8, 0);
    a.setNbRouesAtt1(4);
    a.setCentrageAtt1(0.493573017);
    a.setPRoueAtt1(1.24);
    a.setMasseAutre(134900);
    for (int i = 2; i < 10; ++i) {
        const Charge *w = a.getCharge(i);
        // One wheel bears 163239 N; divided by pi x 1.24 that is 41904 mm2, and the root is 204.7
        // mm.
        QCOMPARE_NEAR(w->getRx(), 0.2047, 5e-5, "radius given to four decimals");
        QCOMPARE(w->getRy(), w->getRx());
        QCOMPARE(w->getP(), 1.24);
        QCOMPARE_NEAR(w->getF(), G * 0.493573017 * 134900 / 4, 1e-6, "same product, rounding only");
    }
    // The nose follows its own share and pressure: 66146 N over pi x 0.9 gives 0.1530 m.
    const double rn = radius(0.1, 134900, 2, 0.9);
    QCOMPARE_NEAR(a.getCharge(0)->getRx(), rn, 1e-12, "same formula, rounding only");
    QCOMPARE_NEAR(a.getCharge(1)->getRx(), rn, 1e-12, "same formula, rounding only");
}

void TestAvion2::twoGroups()
{
    Avion2 a;
    build(a, 4, 8);
    a.setIsMultipleAtt(true);
    a.setNbRouesAtt1(2);
    a.setCentrageAtt1(0.07);
    a.setPRoueAtt1(1.09);
    a.setNbRouesAtt2(4);
    a.setCentrageAtt2(0.405);
    a.setPRoueAtt2(1.42);
    // Comes last because it recomputes the wheels from the counts, shares and pressures given
    // above.
    a.setMasseAutre(257900);
    QCOMPARE(a.getNbCharges(), 14);
    // Different shares, counts and pressures keep the two radii well apart, 0.1608 m for group 1
    // and 0.2396 m for group 2, so a wheel that took the other group's values would show.
    const double r1 = radius(0.07, 257900, 2, 1.09);
    const double r2 = radius(0.405, 257900, 4, 1.42);
    for (int i = 2; i < 6; ++i)
        QCOMPARE_NEAR(a.getCharge(i)->getRx(), r1, 1e-12,
                      qPrintable(QString("wheel %1: same formula, rounding only").arg(i)));
    for (int i = 6; i < 14; ++i)
        QCOMPARE_NEAR(a.getCharge(i)->getRx(), r2, 1e-12,
                      qPrintable(QString("wheel %1: same formula, rounding only").arg(i)));
}

void TestAvion2::copySansNez()
{
    TableAcr table;
    Avion2 a;
    build(a, 4, 0);
    a.setNbRouesAtt1(4);
    a.setCentrageAtt1(0.45);
    a.setPRoueAtt1(1.24);
    a.setTableAcr(&table);
    QObject owner;
    Avion2 *c = a.copyAvionSansNez(&owner);
    QCOMPARE(c->parent(), &owner);
    // The source has six wheels. Without the two of the nose the copy numbers its main wheels from
    // 0, yet it keeps the nose count and share.
    QCOMPARE(c->getNbCharges(), 4);
    QCOMPARE(c->getNbRouesNez(), 2);
    QCOMPARE(c->getCentrageNez(), 0.1);
    QCOMPARE(c->getTableAcr(), &table);
    // setMasse is paired with an explicit recomputation, which relies on the group 1 values
    // carried by the copy: 0.45 x 70000 kg over 4 wheels at 1.24 MPa gives 0.1408 m.
    c->setMasse(70000);
    c->updateChargesRouesPressionConst();
    const double r = radius(0.45, 70000, 4, 1.24);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(c->getCharge(i)->getLocalisation(), 2);
        QCOMPARE_NEAR(c->getCharge(i)->getRx(), r, 1e-12,
                      qPrintable(QString("wheel %1: same formula, rounding only").arg(i)));
    }
    // The source is untouched.
    QCOMPARE(a.getCharge(2)->getRx(), 0.2);
}

void TestAvion2::copyAvion()
{
    // Source and copy point to this same table, so it is declared first and outlives both.
    TableAcr table;
    Avion2 a;
    build(a, 4, 8);
    a.setName("source");
    a.setMarque(3);
    a.setModele(4);
    a.setType(7);
    a.setIsMultipleAtt(true);
    a.setMasseMrw(1000);
    a.setMasseMtow(900);
    a.setMasseMlw(800);
    a.setTypeMasse(0);
    // 850 equals none of the three ratings, so a copy that took its mass from one of them would be
    // caught.
    a.setMasse(850);
    a.setGroupe(4);
    a.setTetaEq(22.0);
    a.setNbRouesAtt1(2);
    a.setNbRouesAtt2(4);
    a.setCentrageAtt1(0.07);
    a.setCentrageAtt2(0.4);
    a.setPRoueAtt1(1.1);
    a.setPRoueAtt2(1.4);
    a.setTypeEvolution(1);
    a.setTableAcr(&table);
    a.getTrafic()->setNbMvtU(12);
    a.getTrafic()->setDuree(20);
    a.getTrafic()->setVitesse(30);

    QObject owner;
    Avion2 *c = a.copyAvion(&owner);
    // The name is the one identity field left behind; the three indices are kept.
    QCOMPARE(c->getName(), QString());
    QCOMPARE(c->getMarque(), 3);
    QCOMPARE(c->getModele(), 4);
    QCOMPARE(c->getType(), 7);
    QCOMPARE(c->getTypeMasse(), 0);
    QCOMPARE(c->getMasse(), 850.0);
    QCOMPARE(c->getMasseMrw(), 1000.0);
    QCOMPARE(c->getMasseMtow(), 900.0);
    QCOMPARE(c->getMasseMlw(), 800.0);
    QCOMPARE(c->getIsMultipleAtt(), true);
    QCOMPARE(c->getGroupe(), 4);
    QCOMPARE(c->getTetaEq(), 22.0);
    QCOMPARE(c->getNbRouesNez(), 2);
    QCOMPARE(c->getNbRouesAtt1(), 2);
    QCOMPARE(c->getNbRouesAtt2(), 4);
    QCOMPARE(c->getCentrageNez(), 0.1);
    QCOMPARE(c->getCentrageAtt1(), 0.07);
    QCOMPARE(c->getCentrageAtt2(), 0.4);
    QCOMPARE(c->getPRoueNez(), 0.9);
    QCOMPARE(c->getPRoueAtt1(), 1.1);
    QCOMPARE(c->getPRoueAtt2(), 1.4);
    QCOMPARE(c->getTypeEvolution(), 1);
    QCOMPARE(c->getTableAcr(), &table);
    QCOMPARE(c->getNbCharges(), 14);
    for (int i = 0; i < 14; ++i) {
        QCOMPARE(c->getCharge(i)->getX(), a.getCharge(i)->getX());
        QCOMPARE(c->getCharge(i)->getY(), a.getCharge(i)->getY());
        QCOMPARE(c->getCharge(i)->getRx(), a.getCharge(i)->getRx());
        QCOMPARE(c->getCharge(i)->getP(), a.getCharge(i)->getP());
        QCOMPARE(c->getCharge(i)->getLocalisation(), a.getCharge(i)->getLocalisation());
    }
    QCOMPARE(c->getTrafic()->getNbMvtU(), 12);
    QCOMPARE(c->getTrafic()->getVitesse(), 30.0);
    // Movements and speed follow the copy, but the duration of 20 does not.
    QCOMPARE(c->getTrafic()->getDuree(), 0);
}

void TestAvion2::rayonConst()
{
    Avion2 a;
    a.setNbRouesAtt1(1);
    a.setCentrageAtt1(1.0);
    // With the radius held, the pressure is load over area: 98066.5 N on pi x 200 x 200 mm2 is
    // 0.780388 MPa, the value for 10000 kg. Doubling the mass doubles it to 1.560777.
    a.ajouterCharge(0, 0, 0, 0.2, 0.2, 0, 0.780388411, 0);
    a.setTypeEvolution(1);
    // Switching to constant radius does not by itself touch the pressure.
    QCOMPARE(a.getCharge(0)->getP(), 0.780388411);
    a.setMasseAutre(20000);
    QCOMPARE_NEAR(a.getCharge(0)->getP(), 1.5607768226721352, 1e-15, "exact arithmetic up to rounding");
    QCOMPARE(a.getCharge(0)->getRx(), 0.2);
    a.setMasseAutre(10000);
    QCOMPARE_NEAR(a.getCharge(0)->getP(), 0.780388411, 1e-9,
                  "back to the first pressure through a mass ratio, rounding only");
}

void TestAvion2::calculateAcr()
{
    TableAcr table;
    Avion2 a;
    a.setTypeMasse(0);
    a.setMasse(150000);
    QCOMPARE(a.calculateAcr(0), 0.0); // no table: a defined value
    a.setTableAcr(&table);
    // The expected ratings lie on a line of 0.5 per tonne: 150 t gives 75 and 400 t gives 200.
    QCOMPARE(a.calculateAcr(0), 75.0);
    QCOMPARE(a.getAcr(), 75.0);
    a.setMasse(400000);
    QCOMPARE(a.calculateAcr(3), 200.0);
    QObject owner;
    Avion2 *c = a.copyAvion(&owner);
    QCOMPARE(c->getTableAcr(), &table);
    QCOMPARE(c->calculateAcr(1), 200.0);
}

void TestAvion2::gearWithoutPressure()
{
    // No tyre pressure on the gear: the wheels keep their footprints instead of taking an infinite radius.
    Avion2 a;
    a.setNbRouesAtt1(1);
    a.setCentrageAtt1(1.0);
    a.setPRoueAtt1(0.0);
    a.ajouterCharge(0, 0, 0, 0.2, 0.2, 0, 1.0, 2);
    a.setMasseAutre(10000);
    QCOMPARE(a.getCharge(0)->getRx(), 0.2);
    // Zero mass under constant pressure gives zero radii.
    a.setPRoueAtt1(1.0);
    // The formula itself yields the zero here, since a valid pressure divides a zero load.
    a.setMasseAutre(0);
    QCOMPARE(a.getCharge(0)->getRx(), 0.0);
}

QTEST_GUILESS_MAIN(TestAvion2)
#include "tst_avion2.moc"
