/*
 * Checks the mapping from load coordinates to plot pixels. bounds() reduces a set of footprints to
 * an extent, and the frame built from it and a plot rectangle must place the footprints inside
 * that rectangle. The test works out outline points on its own, with outline(), and sends them
 * through toPixel(). A second table holds inputs from which no usable frame can be made, where
 * isValid() must be false.
 */
#include "closeenough.h"
#include "exploadsframe.h"

#include <QtTest>
#include <cmath>

Q_DECLARE_METATYPE(ExpFootprint)

namespace {
// Points on the outline of a footprint, turned as it is drawn.
QVector<QPointF> outline(const ExpFootprint &f)
{
    QVector<QPointF> pts;
    // A circle uses rx in both directions, whatever its ry holds.
    const double ry = f.forme == 0 ? f.rx : f.ry;
    // fmod() is exact, so whole turns are dropped before the conversion to radians can lose
    // precision: 1e12 degrees becomes 280.
    const double t = std::fmod(f.alpha, 360.0) * M_PI / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    // Turns the local point (u, v) by the angle t, then moves it to the footprint's centre.
    auto add = [&](double u, double v) { pts.append(QPointF(f.x + c * u - s * v, f.y + s * u + c * v)); };
    // The extremes of a turned rectangle lie at its corners, so four points are enough. The curved
    // shapes are sampled at every degree.
    if (f.forme == 2) {
        add(f.rx, ry);
        add(-f.rx, ry);
        add(f.rx, -ry);
        add(-f.rx, -ry);
    } else {
        for (int k = 0; k < 360; ++k)
            add(f.rx * std::cos(k * M_PI / 180.0), ry * std::sin(k * M_PI / 180.0));
    }
    return pts;
}
} // namespace

class TestExpLoadsFrame : public QObject
{
    Q_OBJECT
private slots:
    void footprintsStayInside_data();
    void footprintsStayInside();
    void nothingToDraw_data();
    void nothingToDraw();
};

void TestExpLoadsFrame::footprintsStayInside_data()
{
    QTest::addColumn<QVector<ExpFootprint>>("loads");
    QTest::newRow("French twin") << QVector<ExpFootprint>{{0, 0, -0.1875, 0.125, 0.125, 0},
                                                          {0, 0, 0.1875, 0.125, 0.125, 0}};
    QTest::newRow("tiny circle") << QVector<ExpFootprint>{{0, 1e-3, 2e-3, 1e-7, 1e-7, 0}};
    QTest::newRow("huge rectangle turned") << QVector<ExpFootprint>{{2, 0, 0, 4e7, 1e6, 30}};
    // Turned by 45 degrees, the half width is sqrt((2 cos 45)² + (0.1 sin 45)²), about 1.416, so x
    // runs from about 98.58 to 101.42.
    QTest::newRow("thin ellipse at 45 far away") << QVector<ExpFootprint>{{1, 100, -50, 2, 0.1, 45}};
    QTest::newRow("rectangle turned 1e12 degrees") << QVector<ExpFootprint>{{2, 0, 0, 0.3, 0.1, 1e12}};
    // Both shapes are symmetric about their centre, so a negative radius traces the same outline
    // as its absolute value and must not give an inverted extent.
    QTest::newRow("negative radii") << QVector<ExpFootprint>{{1, 0, 0, -0.3, -0.2, 10}};
    // The extent is 2000.02 by 0.02, a ratio of about 100000 to 1.
    QTest::newRow("very flat set") << QVector<ExpFootprint>{{0, -1000, 0, 0.01, 0.01, 0}, {0, 1000, 0, 0.01, 0.01, 0}};
}

void TestExpLoadsFrame::footprintsStayInside()
{
    QFETCH(QVector<ExpFootprint>, loads);
    // A wide plot, a tall one and a single unit square, so that either direction can be the one
    // that limits the scale.
    for (const QRectF &plot : {QRectF(56, 10, 300, 200), QRectF(56, 10, 40, 400), QRectF(0, 0, 1, 1)}) {
        const ExpLoadsFrame frame(ExpLoadsFrame::bounds(loads), plot);
        QVERIFY(frame.isValid());
        // Half a pixel in a million of the span: the rounding of the mapping, nothing drawn outside.
        const double slack = 1e-6 * std::max(plot.width(), plot.height());
        for (const ExpFootprint &f : loads) {
            for (const QPointF &p : outline(f)) {
                const QPointF px = frame.toPixel(std::abs(p.x()) < 1e300 ? p.x() : 0, p.y());
                QVERIFY2(
                    px.x() >= plot.left() - slack && px.x() <= plot.right() + slack && px.y() >= plot.top() - slack &&
                        px.y() <= plot.bottom() + slack,
                    qPrintable(QString("(%1, %2) drawn at (%3, %4)").arg(p.x()).arg(p.y()).arg(px.x()).arg(px.y())));
            }
        }
        for (const double t : frame.ticksX()) {
            QVERIFY(!frame.labelX(t).contains("nan") && !frame.labelX(t).contains("inf"));
        }
        // Both ends of the axis carry a tick, hence one more than the number of graduations.
        QCOMPARE(frame.ticksX().size(), ExpLoadsFrame::GRADUATIONS + 1);
    }
}

void TestExpLoadsFrame::nothingToDraw_data()
{
    QTest::addColumn<QVector<ExpFootprint>>("loads");
    QTest::newRow("new vehicle: one load of zeros") << QVector<ExpFootprint>{{0, 0, 0, 0, 0, 0}};
    QTest::newRow("no load") << QVector<ExpFootprint>{};
    // Comparisons with NaN are false, so a plain minimum and maximum can pass over it unnoticed.
    QTest::newRow("not a number") << QVector<ExpFootprint>{{0, qQNaN(), 0, 1, 1, 0}};
    QTest::newRow("infinite radius") << QVector<ExpFootprint>{{0, 0, 0, qInf(), 1, 0}};
    // One zero radius is enough to leave a rectangle without area, even though the other is 1.
    QTest::newRow("flat rectangle") << QVector<ExpFootprint>{{2, 0, 0, 1, 0, 0}};
}

void TestExpLoadsFrame::nothingToDraw()
{
    QFETCH(QVector<ExpFootprint>, loads);
    // bounds() has to accept the empty list as well, and the frame reports an unusable extent
    // through isValid().
    QVERIFY(!ExpLoadsFrame(ExpLoadsFrame::bounds(loads), QRectF(0, 0, 300, 200)).isValid());
}

QTEST_GUILESS_MAIN(TestExpLoadsFrame)
#include "tst_exploadsframe.moc"
