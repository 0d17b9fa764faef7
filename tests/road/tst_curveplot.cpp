// The curve window's arithmetic: graduation steps and counts, tick texts, zooming about a point and panning.
#include "closeenough.h"
#include "curveplot.h"

#include <QtTest>

#include <limits>

// Checks the calculations behind a curve window without showing one. The static helpers (step,
// tick text, first tick, colour) are tested from tables of values, while zoom and pan act on a
// fresh CurvePlot whose origin xo, yo and spans dx, dy are compared before and after. Refused
// input, such as a factor of 0, NaN or an infinite distance, must leave that window as it was,
// because one bad number would spread to every later calculation.
class tst_CurvePlot : public QObject
{
    Q_OBJECT

private slots:
    void stepFor_data();
    void stepFor();
    void ticks_data();
    void ticks();
    void zoomKeepsThePointInPlace_data();
    void zoomKeepsThePointInPlace();
    void zoomStopsAtTheSmallestSpan();
    void panAndPalette();
};

void tst_CurvePlot::stepFor_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("step");
    // The smallest step whose 20 steps cover the span, from 0.001 upwards by tens.
    QTest::newRow("tiny") << 0.005 << 0.001;
    // The limit is included: 20 x 0.001 is exactly 0.02. The next row, 0.021, is past it and moves
    // up to 0.01.
    QTest::newRow("exactly 20 steps") << 0.02 << 0.001;
    QTest::newRow("just over") << 0.021 << 0.01;
    QTest::newRow("metres") << 0.8 << 0.1;
    // Steps of 10 would cover 200, less than 350, so the step becomes 100.
    QTest::newRow("hundreds") << 350.0 << 100.0;
    // No step can cover an infinite span; the search must still end, and gives the smallest step.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.001;
}

void tst_CurvePlot::stepFor()
{
    QFETCH(double, span);
    QFETCH(double, step);
    QCOMPARE_NEAR(CurvePlot::stepFor(span), step, step * 1e-9, "powers of ten built by repeated products");
}

void tst_CurvePlot::ticks_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("first");
    // The text takes as many decimals as the step needs, with a decimal comma, so 0.24 reads
    // "0,2". The first tick is the first multiple of the step at or above the value, here 0.3.
    QTest::newRow("tenths") << 0.24 << 0.1 << "0,2" << 0.3;
    // For a negative value the next multiple upwards is nearer to zero: -0.004, not -0.005.
    QTest::newRow("thousandths") << -0.0042 << 0.001 << "-0,004" << -0.004;
    QTest::newRow("whole") << 120.0 << 10.0 << "120" << 120.0;
    // A value within rounding error of a multiple counts as that multiple; a strict rounding up
    // would start at 0.01 and lose the tick at zero.
    QTest::newRow("almost zero") << 1e-12 << 0.01 << "0,00" << 0.0;
}

void tst_CurvePlot::ticks()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, text);
    QFETCH(double, first);
    QCOMPARE(CurvePlot::tickText(value, step), text);
    QCOMPARE_NEAR(CurvePlot::firstTick(value, step), first, step * 1e-9, "a multiple of the step");
}

void tst_CurvePlot::zoomKeepsThePointInPlace_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("in, both") << 0.5 << true << true;
    QTest::newRow("out, both") << 2.0 << true << true;
    QTest::newRow("in, horizontal only") << 0.8 << true << false;
    QTest::newRow("in, vertical only") << 0.8 << false << true;
}

void tst_CurvePlot::zoomKeepsThePointInPlace()
{
    QFETCH(double, factor);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    CurvePlot plot;
    const double xo = plot.xo(), yo = plot.yo(), dx = plot.dx(), dy = plot.dy();
    // A point off the centre, at 30 % of the width and 70 % of the height, so that a zoom about
    // the centre or with the axes swapped would fail.
    const double px = xo + 0.3 * dx, py = yo + 0.7 * dy;
    QVERIFY(plot.zoom(factor, px, py, horizontal, vertical));
    QCOMPARE_NEAR(plot.dx(), horizontal ? dx * factor : dx, 1e-12, "the span times the factor");
    QCOMPARE_NEAR(plot.dy(), vertical ? dy * factor : dy, 1e-12, "the span times the factor");
    // The point keeps its relative place in the window.
    QCOMPARE_NEAR((px - plot.xo()) / plot.dx(), 0.3, 1e-12, "zoom about the pointer");
    QCOMPARE_NEAR((py - plot.yo()) / plot.dy(), 0.7, 1e-12, "zoom about the pointer");
}

void tst_CurvePlot::zoomStopsAtTheSmallestSpan()
{
    CurvePlot plot;
    int steps = 0;
    // Each turn halves both spans until zoom() refuses. The cap of 100 turns keeps a missing limit
    // from looping for ever.
    while (plot.zoom(0.5, 0, 0, true, true) && steps < 100)
        ++steps;
    QVERIFY(steps < 100);
    QVERIFY(plot.dx() >= CurvePlot::MIN_SPAN);
    QVERIFY(plot.dy() >= CurvePlot::MIN_SPAN);
    QVERIFY(!plot.zoom(0, 0, 0, true, true));
    QVERIFY(!plot.zoom(std::numeric_limits<double>::quiet_NaN(), 0, 0, true, true));
    // A pointer place that is not a number must not reach the window.
    const double xo = plot.xo(), yo = plot.yo();
    // A factor of 2 enlarges the window, so the smallest span cannot be the cause of this refusal:
    // it comes from the point alone.
    QVERIFY(!plot.zoom(2, std::numeric_limits<double>::quiet_NaN(), 0, true, true));
    QVERIFY(!plot.zoom(2, 0, std::numeric_limits<double>::infinity(), true, true));
    QCOMPARE_NEAR(plot.xo(), xo, 0.0, "unchanged by a refused zoom");
    QCOMPARE_NEAR(plot.yo(), yo, 0.0, "unchanged by a refused zoom");
}

void tst_CurvePlot::panAndPalette()
{
    CurvePlot plot;
    const double xo = plot.xo(), yo = plot.yo();
    plot.pan(0.25, -0.5);
    QCOMPARE_NEAR(plot.xo(), xo + 0.25, 1e-12, "moved by the drag");
    QCOMPARE_NEAR(plot.yo(), yo - 0.5, 1e-12, "moved by the drag");
    plot.pan(std::numeric_limits<double>::infinity(), 0);
    QCOMPARE_NEAR(plot.xo(), xo + 0.25, 1e-12, "an infinite drag is ignored");
    // Twelve distinct colours, black past them.
    QSet<QRgb> colours;
    // The set drops duplicates, so a size of 12 proves that ranks 0 to 11 all differ.
    for (int rank = 0; rank < 12; ++rank)
        colours.insert(CurvePlot::colourOfRank(rank).rgb());
    QCOMPARE(colours.size(), 12);
    QCOMPARE(CurvePlot::colourOfRank(12), QColor(0, 0, 0));
}

QTEST_GUILESS_MAIN(tst_CurvePlot)
#include "tst_curveplot.moc"
