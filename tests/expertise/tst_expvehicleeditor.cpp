/*
 * Checks ExpVehicleEditor by calling it on a project or vehicle built in the test, then reading
 * names, positions, loads and pressures back from that same object. Additions are judged twice: by
 * the returned value (a new index, a number of loads added, or -1 for a refusal) and by what the
 * target then holds, so a refused call must also leave it unchanged. Positions go through
 * centres(), which sorts them, so the order in which the editor appends loads is not part of what
 * is tested. Expected values are worked out here from plain geometry and from load = pressure x
 * area.
 */
#include "charge.h"
#include "closeenough.h"
#include "exproadproject.h"
#include "expvehicleeditor.h"
#include "vehicule.h"

#include <QSet>
#include <QtTest>

#include <cmath>

namespace {
// Objects queued with deleteLater() are destroyed only when their event is delivered, and the test
// body runs no event loop. The null receiver makes this cover every object.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Equal names collapse in the set, so a size equal to the number of vehicles means no two share a
// name.
QSet<QString> names(const ExpRoadProject &p)
{
    QSet<QString> out;
    for (int i = 0; i < p.getNbVehicule(); ++i)
        out.insert(p.getVehicule(i)->getName());
    return out;
}

// Skips the loads before index from, such as the one that was repeated. Pairs sort by x, then by
// y.
QList<QPair<double, double>> centres(const Vehicule &v, int from)
{
    QList<QPair<double, double>> out;
    for (int i = from; i < v.getNbCharges(); ++i)
        out.append({v.getCharge(i)->getX(), v.getCharge(i)->getY()});
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

class TestExpVehicleEditor : public QObject
{
    Q_OBJECT
private slots:
    void namesStayUnique();
    void repetition_data();
    void repetition();
    void frenchTwin();
    void twinWithRepetitions();
};

void TestExpVehicleEditor::namesStayUnique()
{
    ExpRoadProject project;
    ExpVehicleEditor editor;
    // The result is the new vehicle's index: 1 here because a fresh project already holds one
    // vehicle at index 0.
    QCOMPARE(editor.addVehicle(&project), 1);
    QCOMPARE(editor.addVehicle(&project), 2);
    QCOMPARE(project.getVehicule(2)->getName(), QString("Véhicule 3"));

    // With "Véhicule 2" gone the count gives 3 again, which is taken: the next free number is used.
    project.removeVehicule(1);
    flushDeletions();
    QCOMPARE(editor.addVehicle(&project), 2);
    QCOMPARE(names(project).size(), 3);
    QVERIFY(names(project).contains("Véhicule 4"));

    QVERIFY(!editor.rename(&project, 0, "véhicule 3")); // another vehicle's name, whatever the case
    QVERIFY(!editor.rename(&project, 0, "   "));
    // Three vehicles remain, at indices 0 to 2, so 7 is out of range.
    QVERIFY(!editor.rename(&project, 7, "Tracteur"));
    QCOMPARE(project.getVehicule(0)->getName(), QString("Véhicule 1"));
    // The surrounding spaces are trimmed before the name is stored.
    QVERIFY(editor.rename(&project, 0, " Tracteur "));
    QCOMPARE(project.getVehicule(0)->getName(), QString("Tracteur"));
    QVERIFY(editor.rename(&project, 0, "Tracteur")); // its own name again
}

void TestExpVehicleEditor::repetition_data()
{
    QTest::addColumn<int>("nX");
    QTest::addColumn<double>("dX");
    QTest::addColumn<int>("nY");
    QTest::addColumn<double>("dY");
    QTest::addColumn<int>("added");
    // The counts are extra copies per axis and the original is not counted: (2 + 1) x (1 + 1) - 1
    // = 5.
    QTest::newRow("2 along X, 1 along Y") << 2 << 1.5 << 1 << 2.0 << 5;
    QTest::newRow("none") << 0 << 1.0 << 0 << 1.0 << 0;
    // A zero spacing is accepted on an axis with no copies, and a negative spacing repeats towards
    // smaller Y.
    QTest::newRow("Y only") << 0 << 0.0 << 3 << -0.5 << 3;
    QTest::newRow("negative count refused") << -1 << 1.0 << 0 << 1.0 << -1;
    // Each count alone is moderate; together they ask for 101 x 101 - 1 = 10200 loads.
    QTest::newRow("too many refused") << 100 << 1.0 << 100 << 1.0 << -1;
    QTest::newRow("infinite spacing refused") << 1 << qInf() << 0 << 1.0 << -1;
}

void TestExpVehicleEditor::repetition()
{
    QFETCH(int, nX);
    QFETCH(double, dX);
    QFETCH(int, nY);
    QFETCH(double, dY);
    QFETCH(int, added);

    Vehicule v;
    v.ajouterCharge(1, 0.5, -0.25, 0.2, 0.1, 30.0, 0.6);
    ExpVehicleEditor editor;
    QCOMPARE(editor.repeatLoad(&v, 0, nX, dX, nY, dY), added);
    // A refusal returns -1 but adds nothing, so the vehicle still has its single load; max() maps
    // both -1 and 0 to that case.
    QCOMPARE(v.getNbCharges(), 1 + std::max(added, 0));
    if (added <= 0)
        return;
    QList<QPair<double, double>> expected;
    for (int i = 0; i <= nX; ++i) {
        for (int j = 0; j <= nY; ++j) {
            // i = j = 0 is the original load, which centres(v, 1) leaves out too.
            if (i || j)
                expected.append({0.5 + i * dX, -0.25 + j * dY});
        }
    }
    std::sort(expected.begin(), expected.end());
    const auto got = centres(v, 1);
    for (int k = 0; k < expected.size(); ++k) {
        QCOMPARE_NEAR(got.at(k).first, expected.at(k).first, 1e-12, "4-decimal positions of 4-decimal inputs");
        QCOMPARE_NEAR(got.at(k).second, expected.at(k).second, 1e-12, "4-decimal positions of 4-decimal inputs");
    }
    for (int i = 1; i < v.getNbCharges(); ++i) {
        const Charge *c = v.getCharge(i);
        QCOMPARE(c->getType(), 1);
        QCOMPARE_NEAR(c->getAlpha(), 30.0, 0.0, "copied");
        QCOMPARE_NEAR(c->getP(), 0.6, 0.0, "copied");
    }
}

void TestExpVehicleEditor::frenchTwin()
{
    Vehicule v;
    ExpVehicleEditor editor;
    // Load per wheel of the French standard twin: 0.662 MPa over a disc of 0.125 m, pi r^2 p = 32.497 kN, shown with
    // the panel's 4 decimals of MN.
    QCOMPARE_NEAR(editor.loadFromPressure(0, 0.125, 0.0, 0.662), 32.5, 1e-9, "0.0325 MN rounded to 4 decimals");
    QCOMPARE_NEAR(editor.pressureFromLoad(0, 0.125, 0.0, 32.5), 0.6621, 1e-12, "32.5 kN over pi 0.125^2");
    // A zero radius would mean dividing by a zero area; the expected answer is 0, not infinity.
    QCOMPARE_NEAR(editor.pressureFromLoad(0, 0.0, 0.0, 32.5), 0.0, 0.0, "no area, no pressure");

    // With false the pressure governs and the 0.0 load after it is ignored. The 0.5 passed as
    // second radius must be ignored too, since type 0 is a circle. The wheels sit at y = 2 -
    // 0.1875 = 1.8125 and 2 + 0.1875 = 2.1875.
    QCOMPARE(editor.addTwinGroup(&v, 0, 1.0, 2.0, 0.125, 0.5, 0.662, false, 0.0, 0.375, 0, 0.0, 0, 0.0), 2);
    QCOMPARE(v.getNbCharges(), 2);
    const auto c = centres(v, 0);
    QCOMPARE_NEAR(c.at(0).second, 2.0 - 0.1875, 1e-12, "half the wheel spacing");
    QCOMPARE_NEAR(c.at(1).second, 2.0 + 0.1875, 1e-12, "half the wheel spacing");
    for (int i = 0; i < 2; ++i) {
        const Charge *w = v.getCharge(i);
        QCOMPARE(w->getType(), 0);
        QCOMPARE_NEAR(w->getX(), 1.0, 0.0, "centre");
        QCOMPARE_NEAR(w->getRy(), 0.125, 0.0, "a circle keeps Ry = Rx");
        // getF() is in N, hence the division; MPa x m² gives MN, hence the factor 1000 to reach
        // kN.
        QCOMPARE_NEAR(w->getF() / 1000.0, 0.662 * M_PI * 0.125 * 0.125 * 1000.0, 1e-9, "pi r^2 p in kN");
    }

    // A load per wheel typed: each wheel carries it, whatever the rounded pressure shown beside it (0.5704 MPa for
    // 28 kN would carry 27.9995 kN).
    const double shown = editor.pressureFromLoad(0, 0.125, 0.0, 28.0);
    QCOMPARE_NEAR(shown, 0.5704, 1e-12, "28 kN over pi 0.125^2, 4 decimals");
    // With true the typed 28 kN governs. One copy along X gives 2 wheels x 2 = 4 loads, which
    // follow the first twin at indices 2 to 5.
    QCOMPARE(editor.addTwinGroup(&v, 0, 0.0, 0.0, 0.125, 0.125, shown, true, 28.0, 0.375, 1, 1.5, 0, 0.0), 4);
    for (int i = 2; i < 6; ++i) {
        QCOMPARE_NEAR(v.getCharge(i)->getF(), 28000.0, 1e-9, "the typed load, in N");
        QCOMPARE_NEAR(v.getCharge(i)->getP(), 0.028 / (M_PI * 0.125 * 0.125), 1e-12, "its pressure follows, in MPa");
    }
    // A load that is not a number adds nothing.
    QCOMPARE(editor.addTwinGroup(&v, 0, 0.0, 0.0, 0.125, 0.125, shown, true, std::nan(""), 0.375, 0, 0.0, 0, 0.0), -1);
    QCOMPARE(v.getNbCharges(), 6);
}

void TestExpVehicleEditor::twinWithRepetitions()
{
    Vehicule v;
    ExpVehicleEditor editor;
    // 2 wheels x (1 + 1) along X x (1 + 1) along Y = 8. The wheels of a group lie 0.2 either side
    // of its centre, so the copy centred at y = 2 has them at 1.8 and 2.2.
    QCOMPARE(editor.addTwinGroup(&v, 2, 0.0, 0.0, 0.1, 0.2, 0.7, false, 0.0, 0.4, 1, 1.5, 1, 2.0), 8);
    const auto c = centres(v, 0);
    // Must stay in ascending x, then y, to match the order centres() returns.
    const QList<QPair<double, double>> expected = {{0.0, -0.2}, {0.0, 0.2}, {0.0, 1.8}, {0.0, 2.2},
                                                   {1.5, -0.2}, {1.5, 0.2}, {1.5, 1.8}, {1.5, 2.2}};
    for (int k = 0; k < expected.size(); ++k) {
        QCOMPARE_NEAR(c.at(k).first, expected.at(k).first, 1e-12, "group grid");
        QCOMPARE_NEAR(c.at(k).second, expected.at(k).second, 1e-12, "group grid");
    }
    // An unknown load type is refused whole: the count stays at 8.
    QCOMPARE(editor.addTwinGroup(&v, 5, 0.0, 0.0, 0.1, 0.2, 0.7, false, 0.0, 0.4, 0, 0.0, 0, 0.0), -1);
    QCOMPARE(v.getNbCharges(), 8);
}

QTEST_GUILESS_MAIN(TestExpVehicleEditor)
#include "tst_expvehicleeditor.moc"
