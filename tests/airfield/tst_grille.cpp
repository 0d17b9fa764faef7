// The meshes of calculation points: counts, steps, the nose positions, the cuts between given positions and the
// wheel lines.
#include "closeenough.h"
#include "grille.h"

#include <QtTest>

namespace {
const double ROUNDING = 1e-12; // m: values built from a step and an index
}

// Each slot builds its own Grille, so no mesh carries over between tests; a slot that meshes the
// same object twice checks what the second call replaces or keeps.
class TestGrille : public QObject
{
    Q_OBJECT

private slots:
    void regularMesh();
    void longitudinalLineKeepsLateralBounds();
    void stepMesh();
    void betweenGivenPositions();
    void regularWithExtraValues();
    void wheelLines_data();
    void wheelLines();
};

void TestGrille::regularMesh()
{
    Grille g;
    // The bounds go in as xmin, ymin, xmax, ymax, followed by the numbers of steps, not of points:
    // 1200 steps give 1201 abscissas.
    g.maillerRegulier(-5.0, 0.0, 25.0, 6.0, 1200, 120);
    QCOMPARE(g.getNbX(), 1201);
    QCOMPARE(g.getNbY(0), 121);
    QCOMPARE(g.getNbY(1200), 121);
    QCOMPARE_NEAR(g.getX(0), -5.0, ROUNDING, "first x is xmin");
    QCOMPARE_NEAR(g.getX(1), -4.975, ROUNDING, "step 30 / 1200");
    QCOMPARE_NEAR(g.getX(1200), 25.0, ROUNDING, "last x is xmax");
    QCOMPARE_NEAR(g.getY(0, 1), 0.05, ROUNDING, "step 6 / 120");
    QCOMPARE_NEAR(g.getY(7, 120), 6.0, ROUNDING, "last y is ymax");
}

void TestGrille::longitudinalLineKeepsLateralBounds()
{
    Grille g;
    // This first mesh is there to set the lateral bounds to -2 and 3. The line meshed next has the
    // single ordinate 0 and must leave those bounds alone.
    g.maillerRegulier(0.0, -2.0, 1.0, 3.0, 1, 1);
    g.maillerLigneLongitudinale(-4.0, 4.0, 0.0, 160);
    QCOMPARE(g.getNbX(), 161);
    QCOMPARE(g.getNbY(0), 1);
    QCOMPARE(g.getY(160, 0), 0.0);
    QCOMPARE_NEAR(g.getX(160), 4.0, ROUNDING, "last x");
    QCOMPARE(g.getYMin(), -2.0);
    QCOMPARE(g.getYMax(), 3.0);
}

void TestGrille::stepMesh()
{
    Grille g;
    g.maillerPasX(0.0, 0.0, 1.0, 1.0, 0.3, 2, false);
    QCOMPARE(g.getNbX(), 5);
    QCOMPARE_NEAR(g.getX(4), 1.2, ROUNDING, "n = ceil(1 / 0.3) = 4 steps: the last x lies beyond xmax");
    g.maillerPasX(0.0, 0.0, 1.0, 1.0, 0.3, 2, true);
    QCOMPARE(g.getNbX(), 8);
    // With the last argument true, three nose positions come before the five regular abscissas,
    // hence 3 + 5 = 8. The list is then neither sorted nor free of duplicates: 0 stands at index 1
    // and again at index 3, where the regular mesh starts.
    const QList<double> front{-1.0, 0.0, 1.0, 0.0};
    for (int i = 0; i < front.size(); ++i)
        QCOMPARE(g.getX(i), front.at(i));
    QCOMPARE(g.getNbY(0), 3); // the nose positions get the lateral list too
}

void TestGrille::betweenGivenPositions()
{
    Grille g;
    // Each gap is cut separately into equal parts no longer than 0.3: the gap of 1.0 needs
    // ceil(3.33) = 4 parts, the gap of 0.05 stays whole. The shared end 1.0 appears once.
    g.maillerEntreX({0.0, 1.0, 1.05}, 0.0, 1.0, 0.3, 4, false);
    const QList<double> expected{0.0, 0.25, 0.5, 0.75, 1.0, 1.05};
    QCOMPARE(g.getNbX(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE_NEAR(g.getX(i), expected.at(i), ROUNDING, "four parts of 0.25 then one of 0.05");
    QCOMPARE(g.getXMin(), 0.0);
    QCOMPARE(g.getXMax(), 1.05);
}

void TestGrille::regularWithExtraValues()
{
    Grille g;
    // The extra values are unsorted on purpose, repeat 0.6 and include 0, 0.5 and 1, which the
    // regular step of 0.25 already gives. Only 0.1 and 0.6 are new, so 5 + 2 = 7 sorted abscissas
    // remain.
    g.maillerRegulierAvecX(0.0, 0.0, 1.0, 1.0, 4, 1, {0.0, 0.5, 0.6, 1.0, 0.1, 0.6});
    const QList<double> expected{0.0, 0.1, 0.25, 0.5, 0.6, 0.75, 1.0};
    QCOMPARE(g.getNbX(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(g.getX(i), expected.at(i));
    g.maillerRegulierAvecY(0.0, 0.0, 1.0, 1.0, 1, 2, {0.2, 1.0});
    QCOMPARE(g.getListY(), (QList<double>{0.0, 0.2, 0.5, 1.0}));
}

void TestGrille::wheelLines_data()
{
    QTest::addColumn<QList<double>>("wheels");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("one wheel") << QList<double>{12.0} << QList<double>{-88.0, 12.0, 112.0};
    // The midpoint is (17.9 + 19.3) / 2 = 18.6; the outer lines are 17.9 - 100 and 19.3 + 100.
    QTest::newRow("two wheels") << QList<double>{17.9, 19.3} << QList<double>{-82.1, 17.9, 18.6, 19.3, 119.3};
}

void TestGrille::wheelLines()
{
    QFETCH(QList<double>, wheels);
    QFETCH(QList<double>, expected);
    Grille reference;
    // Only the lateral list of this mesh reaches the result; its abscissas 0 and 1 do not.
    reference.maillerRegulier(0.0, 0.0, 1.0, 0.5, 1, 5);
    Grille g;
    g.maillerRoues(&reference, wheels);
    QCOMPARE(g.getNbX(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE_NEAR(g.getX(i), expected.at(i), 1e-9, "wheels, midpoints and 100 m beyond");
    QCOMPARE(g.getListY(), reference.getListY());
    QCOMPARE_NEAR(g.getXMin(), expected.first(), 1e-9, "first x");
    QCOMPARE_NEAR(g.getXMax(), expected.last(), 1e-9, "last x");
}

QTEST_GUILESS_MAIN(TestGrille)
#include "tst_grille.moc"
