// The results plane: bounds, the mapping to the canvas, the cuts at the plot rectangle, the iso-value levels, the
// colour-fill gradient codes and the arrows, against cases worked by hand.
#include "closeenough.h"
#include "grid2ddata.h"

#include <QtTest>

#include <cmath>

namespace {
using Element = Grid2DData::Element;
using Point = Grid2DData::Point;
const double XO = 10.0;
const double YO = 20.0;
const double W = 100.0;
const double H = 100.0;
const double PX = 1e-9; // px: rounding of the cut arithmetic

// Two profiles (x = 0 and x = 10) of two points (y = 0 and y = 10).
QList<Element> twoByTwo(double z00, double z01, double z10, double z11)
{
    return {Element{{0.0, 0.0}, {0.0, 10.0}, {z00, z01}}, Element{{10.0, 10.0}, {0.0, 10.0}, {z10, z11}}};
}

// A plane whose zone maps 1 m to 1 px onto the rectangle at (XO, YO).
void frame(Grid2DData &g, const QList<Element> &plane)
{
    g.setPlanCurves(plane);
    g.setTypeResult(-1);
    g.setZoneDrawn(0.0, W, 0.0, H);
    g.setCanvasProperties(XO, YO, W, H, true);
}

void comparePoints(const Element &e, const QList<QPointF> &expected, const char *why)
{
    QCOMPARE(e.value(0).size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE_NEAR(e.at(0).at(i), expected.at(i).x(), PX, why);
        QCOMPARE_NEAR(e.at(1).at(i), expected.at(i).y(), PX, why);
    }
}
} // namespace

class TestGrid2DData : public QObject
{
    Q_OBJECT

private slots:
    void freshObject();
    void boundsAndMapping();
    void clipSegment();
    void clipTriangle_data();
    void clipTriangle();
    void isoLevels_data();
    void isoLevels();
    void fillCodes_data();
    void fillCodes();
    void arrows();
    void drawingPasses();
};

void TestGrid2DData::freshObject()
{
    Grid2DData g;
    for (double v : {g.getMinXGrid(), g.getDXGrid(), g.getMinYGrid(), g.getDYGrid(), g.getMinZGrid(), g.getMaxZGrid(),
                     g.getLengthUnit()})
        QCOMPARE(v, 1.0);
    QCOMPARE(g.getNbElemAffich(), 0);
}

void TestGrid2DData::boundsAndMapping()
{
    Grid2DData g;
    g.setPlanCurves({Element{{2.0, 3.0}, {-1.0, 4.0}, {0.5, -0.2}}, Element{{5.0, 6.0}, {0.0, 1.0}, {7.0, 1.0}}});
    QCOMPARE(g.getMinXGrid(), 2.0);
    QCOMPARE(g.getDXGrid(), 4.0);
    QCOMPARE(g.getMinYGrid(), -1.0);
    QCOMPARE(g.getDYGrid(), 5.0);
    QCOMPARE(g.getMinZGrid(), -0.2);
    QCOMPARE(g.getMaxZGrid(), 7.0);

    g.setZoneDrawn(2.0, 4.0, -1.0, 5.0);
    g.setCanvasProperties(XO, YO, W, H, false);
    QCOMPARE_NEAR(g.toCanvasX(2.0), XO, PX, "left edge of the zone at xo");
    QCOMPARE_NEAR(g.toCanvasY(-1.0), YO + H, PX, "lowest ordinate at the bottom");
    g.setCanvasProperties(XO, YO, W, H, true);
    QCOMPARE_NEAR(g.toCanvasY(-1.0), YO, PX, "lowest ordinate at the top when inverted");
    QCOMPARE_NEAR(g.toCanvasX(6.0), XO + W, PX, "right edge");
}

void TestGrid2DData::clipSegment()
{
    Grid2DData g;
    frame(g, twoByTwo(0, 1, 2, 3));
    const Element cut = g.clipSegment({{XO - 10, XO + 5}, {YO + 5, YO + 5}, {7.0}});
    comparePoints(cut, {{XO + 5, YO + 5}, {XO, YO + 5}}, "inside end first, cut on the left edge");
    QCOMPARE(cut.at(2), (QList<double>{7.0, 7.0}));
    QVERIFY(g.clipSegment({{XO - 10, XO - 5}, {YO + 5, YO + 5}, {1.0}}).isEmpty());
    QVERIFY(g.clipSegment({{XO - 10, XO + W + 10}, {YO + 5, YO + 5}, {1.0}}).isEmpty()); // crossing, no end inside
}

void TestGrid2DData::clipTriangle_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("c");
    QTest::addColumn<QList<QPointF>>("ring");
    QTest::addColumn<QList<double>>("values"); // A = 1, B = 2, C = 3
    const double r = XO + W;
    const double bottom = YO + H;
    QTest::newRow("all inside") << QPointF(XO + 1, YO + 1) << QPointF(XO + 2, YO + 1) << QPointF(XO + 1, YO + 2)
                                << QList<QPointF>{{XO + 1, YO + 1}, {XO + 2, YO + 1}, {XO + 1, YO + 2}}
                                << QList<double>{1, 2, 3};
    // Only A inside; B cut on the right edge, C on the bottom edge: the corner between them.
    QTest::newRow("A only, corner") << QPointF(XO + 90, YO + 90) << QPointF(XO + 120, YO + 95)
                                    << QPointF(XO + 95, YO + 120)
                                    << QList<QPointF>{{r, YO + 90 + 10.0 / 6.0},
                                                      {r, bottom},
                                                      {XO + 90 + 10.0 / 6.0, bottom},
                                                      {XO + 90, YO + 90},
                                                      {XO + 95, YO + 120}}
                                    << QList<double>{1, 2, 2, 2, 3};
    // Only C inside, both cuts on the right edge: no corner.
    QTest::newRow("C only, same edge") << QPointF(XO + 120, YO + 40) << QPointF(XO + 120, YO + 60)
                                       << QPointF(XO + 80, YO + 50)
                                       << QList<QPointF>{{r, YO + 55}, {r, YO + 45}, {XO + 80, YO + 50}}
                                       << QList<double>{1, 2, 3};
    // A and B inside, C right of the rectangle.
    QTest::newRow("A and B")
        << QPointF(XO + 80, YO + 10) << QPointF(XO + 80, YO + 30) << QPointF(XO + 120, YO + 20)
        << QList<QPointF>{{r, YO + 15}, {r, YO + 25}, {XO + 80, YO + 30}, {XO + 80, YO + 10}, {XO + 120, YO + 20}}
        << QList<double>{1, 2, 2, 1, 3};
    QTest::newRow("vertex on the border counts as inside")
        << QPointF(XO, YO + 50) << QPointF(XO - 20, YO + 40) << QPointF(XO - 20, YO + 60)
        << QList<QPointF>{{XO, YO + 50}, {XO, YO + 50}, {XO, YO + 50}, {XO - 20, YO + 60}} << QList<double>{1, 2, 3, 3};
}

void TestGrid2DData::clipTriangle()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, c);
    QFETCH(QList<QPointF>, ring);
    QFETCH(QList<double>, values);
    Grid2DData g;
    frame(g, twoByTwo(0, 1, 2, 3));
    const Element e = g.clipTriangle({a.x(), a.y(), 1.0}, {b.x(), b.y(), 2.0}, {c.x(), c.y(), 3.0});
    comparePoints(e, ring, "ring of the clipping table");
    QCOMPARE(e.at(2), values);
    QVERIFY(g.clipTriangle({0, 0, 1}, {1, 0, 2}, {0, 1, 3}).isEmpty());
}

void TestGrid2DData::isoLevels_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QList<double>>("first");
    QTest::newRow("-0.3 to 4.7") << -0.3 << 4.7 << QList<double>{-0.3, -0.05, 0.0, 0.2, 0.45};
    QTest::newRow("-2 to 3") << -2.0 << 3.0
                             << QList<double>{-2.0, -1.75, -1.5, -1.25, -1.0, -0.75, -0.5, -0.25, 0.0, 0.25};
    QTest::newRow("0 to 2") << 0.0 << 2.0 << QList<double>{0.0, 0.1, 0.2};
}

void TestGrid2DData::isoLevels()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QList<double>, first);
    Grid2DData g;
    g.setPlanCurves(twoByTwo(low, high, low, high));
    const QList<double> levels = g.isoLevels(20);
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE_NEAR(levels.at(i), first.at(i), 1e-12, "levels by repeated addition of the step");
    QCOMPARE(levels.count(0.0), 1); // zero drawn once
}

void TestGrid2DData::fillCodes_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("code");
    QTest::newRow("flat") << QList<double>{1, 1, 1} << -1.0;
    QTest::newRow("high pair") << QList<double>{3, 3, 1} << -2.0;
    QTest::newRow("low pair") << QList<double>{3, 1, 1} << 1.0;
    QTest::newRow("general") << QList<double>{3, 2, 1} << 0.5;
}

void TestGrid2DData::fillCodes()
{
    QFETCH(QList<double>, values);
    QFETCH(double, code);
    Grid2DData g;
    frame(g, twoByTwo(0, 4, 0, 4));
    const Element e = g.fillTriangle({10, 10, values.at(0)}, {30, 10, values.at(1)}, {10, 30, values.at(2)});
    QVERIFY(!e.isEmpty());
    QCOMPARE(e.at(2).last(), code);
    if (code == -1.0) {
        // The end point is the lowest vertex; with all equal, C is sorted lowest.
        QCOMPARE_NEAR(e.at(0).last(), XO + 10, PX, "G on lo");
        QCOMPARE_NEAR(e.at(1).last(), YO + 30, PX, "G on lo");
    }
    if (code == 0.5) {
        // hi (10, 10), lo (10, 30) in plane metres; the iso-value line through mid (30, 10) and the midpoint of
        // hi-lo: G lies where the line through hi perpendicular to it meets its parallel through lo.
        const double gx = e.at(0).last() - XO;
        const double gy = e.at(1).last() - YO;
        const QPointF iso(30 - 10, 10 - 20); // mid - P
        const QPointF grad(gx - 10, gy - 10);
        QCOMPARE_NEAR(iso.x() * grad.x() + iso.y() * grad.y(), 0.0, 1e-9, "gradient perpendicular to the iso line");
        QCOMPARE_NEAR(iso.y() * (gx - 10) - iso.x() * (gy - 30), 0.0, 1e-9, "G on the parallel through lo");
    }
}

void TestGrid2DData::arrows()
{
    Grid2DData g;
    frame(g, twoByTwo(0.0, 1.0, 0.0, 0.0));
    g.setTypeResult(2);
    const double unit = std::fabs(g.toCanvasY(0.0) - g.toCanvasY(10.0)) / 1.0;
    QCOMPARE_NEAR(g.getLengthUnit(), unit, PX, "cell height in px per unit of the value range");
    // One triangle spans 0.5, the other is flat: the arrow is 0.5 x lengthUnit long and points to the high vertex.
    const Element arrow = g.vectorArrow({20, 20, 0.0}, {20, 30, 0.5}, {30, 30, 0.0}, {30, 20, 0.0});
    QCOMPARE(arrow.size(), 3);
    QCOMPARE(arrow.at(0).size(), 4);
    QVERIFY(arrow.at(2).isEmpty());
    const double length = std::hypot(arrow.at(0).at(1) - arrow.at(0).at(0), arrow.at(1).at(1) - arrow.at(1).at(0));
    QCOMPARE_NEAR(length, 0.5 * unit, 1e-9, "dz x lengthUnit");
    QVERIFY(g.vectorArrow({20, 20, 1}, {20, 30, 1}, {30, 30, 1}, {30, 20, 1}).isEmpty());    // flat cell
    QVERIFY(g.vectorArrow({-20, 20, 0}, {20, 30, 0.5}, {30, 30, 0}, {30, 20, 0}).isEmpty()); // a corner outside
}

void TestGrid2DData::drawingPasses()
{
    Grid2DData g;
    frame(g, twoByTwo(0.0, 1.0, 2.0, 3.0));
    g.setTypeResult(1);
    QCOMPARE(g.getNbElemAffich(), 2); // one cell, two triangles
    g.setTypeResult(2);
    QCOMPARE(g.getNbElemAffich(), 1); // one arrow
    g.setTypeResult(-1);
    QCOMPARE(g.getNbElemAffich(), 1); // left in place until the next setter
    g.setZoneDrawn(0.0, W, 0.0, H);
    QCOMPARE(g.getNbElemAffich(), 0);
    g.setTypeResult(0);
    QVERIFY(g.getNbElemAffich() > 0);
    // A new plane changes the bounds but not the drawn elements until a setter runs.
    const int drawn = g.getNbElemAffich();
    g.setPlanCurves({Element{{0.0, 1.0}, {0.0, 1.0}, {5.0, 6.0}}});
    QCOMPARE(g.getMaxZGrid(), 6.0);
    QCOMPARE(g.getNbElemAffich(), drawn);
    g.setTypeResult(1);
    QCOMPARE(g.getNbElemAffich(), 0); // one profile: nothing to draw
}

QTEST_GUILESS_MAIN(TestGrid2DData)
#include "tst_grid2ddata.moc"
