#include "closeenough.h"
#include "damageview.h"

#include <QPolygonF>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(DamageView::Label)

class TstDamageView : public QObject
{
    Q_OBJECT

private slots:
    void niceStep_data();
    void niceStep();
    void tickText_data();
    void tickText();
    void fitWidensFlatRanges_data();
    void fitWidensFlatRanges();
    void zoomAndPan();
    void placeLabels_data();
    void placeLabels();
    void labelsClearOfTheCurve_data();
    void labelsClearOfTheCurve();
    void temperatureRuns_data();
    void temperatureRuns();
};

namespace {

QList<DamageView::Label> atMarkers(const QList<double> &markers, const QList<double> &widths)
{
    QList<DamageView::Label> labels;
    for (int k = 0; k < markers.size(); ++k)
        labels.append({markers.at(k), markers.at(k), widths.at(k)});
    return labels;
}

} // namespace

void TstDamageView::niceStep_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("step");
    QTest::newRow("temperatures -20..50") << 70.0 << 5.0;
    QTest::newRow("exactly 20 units") << 20.0 << 1.0;
    QTest::newRow("just above 20") << 21.0 << 2.0;
    QTest::newRow("damage 3.2e-5") << 3.2e-5 << 2e-6;
    QTest::newRow("damage 1e-9") << 1e-9 << 5e-11;
    QTest::newRow("large") << 9.0e6 << 5e5;
    QTest::newRow("zero span") << 0.0 << 1.0;
    QTest::newRow("not a number") << qQNaN() << 1.0;
}

void TstDamageView::niceStep()
{
    QFETCH(double, span);
    QFETCH(double, step);
    const double s = DamageView::niceStep(span);
    QCOMPARE_NEAR(s, step, step * 1e-9, "1, 2 or 5 times a power of ten, at most 20 steps");
    if (span > 0)
        QVERIFY(span / s <= DamageView::NB_GRAD_MAX * (1 + 1e-9));
}

void TstDamageView::tickText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole degrees") << 25.0 << 5.0 << "25";
    QTest::newRow("negative") << -10.0 << 2.0 << "-10";
    QTest::newRow("tenths") << 0.3 << 0.1 << "0,3";
    QTest::newRow("two tenths step") << 0.4 << 0.2 << "0,4";
    QTest::newRow("rounding residue at zero") << 1.3e-17 << 0.1 << "0,0";
    QTest::newRow("small damage in exponent form") << 3.4e-6 << 2e-7 << "3,4e-06";
    QTest::newRow("small zero tick") << 0.0 << 2e-7 << "0";
    QTest::newRow("four decimals stay fixed") << 0.0015 << 5e-4 << "0,0015";
    QTest::newRow("large values in exponent form") << 2.5e6 << 5e5 << "2,5e+06";
}

void TstDamageView::tickText()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, text);
    QCOMPARE(DamageView::tickText(value, step), text);
}

void TstDamageView::fitWidensFlatRanges_data()
{
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("yo");
    QTest::addColumn<double>("dy");
    QTest::newRow("ordinary") << 0.0 << 4e-5 << 0.0 << 4e-5;
    QTest::newRow("all damages zero") << 0.0 << 0.0 << -0.5 << 1.0;
    QTest::newRow("flat at a value") << 2e-5 << 2e-5 << 1e-5 << 2e-5;
    QTest::newRow("infinite") << 0.0 << qInf() << -0.5 << 1.0;
}

void TstDamageView::fitWidensFlatRanges()
{
    QFETCH(double, y0);
    QFETCH(double, y1);
    QFETCH(double, yo);
    QFETCH(double, dy);
    DamageView v;
    v.fit(-20, 50, y0, y1);
    QCOMPARE_NEAR(v.xo(), -20.0, 1e-12, "the fitted temperature range");
    QCOMPARE_NEAR(v.dx(), 70.0, 1e-12, "the fitted temperature range");
    QCOMPARE_NEAR(v.yo(), yo, 1e-15, "a flat range is centred on its value");
    QCOMPARE_NEAR(v.dy(), dy, 1e-15, "a flat range still has a span");
}

void TstDamageView::zoomAndPan()
{
    DamageView v;
    v.fit(-20, 50, 0, 1e-4);
    QSignalSpy changed(&v, &DamageView::viewChanged);
    // Zooming in by half about 10 degC keeps 10 degC where it was on screen.
    QVERIFY(v.zoom(0.5, 10, 5e-5, true, false));
    QCOMPARE_NEAR(v.xo(), -5.0, 1e-12, "10 - (10 - -20) / 2");
    QCOMPARE_NEAR(v.dx(), 35.0, 1e-12, "70 / 2");
    QCOMPARE_NEAR(v.dy(), 1e-4, 1e-18, "the vertical axis was not asked");
    v.pan(5, -1e-5);
    QCOMPARE_NEAR(v.xo(), 0.0, 1e-12, "moved by 5 degC");
    QCOMPARE_NEAR(v.yo(), -1e-5, 1e-18, "moved down by 1e-5");
    QCOMPARE(changed.count(), 2);
    // Refused zooms leave the view as it was.
    QVERIFY(!v.zoom(1e-7, 0, 0, false, true));
    QVERIFY(!v.zoom(0, 0, 0, true, true));
    QVERIFY(!v.zoom(qQNaN(), 0, 0, true, true));
    QCOMPARE_NEAR(v.dy(), 1e-4, 1e-18, "unchanged");
    QCOMPARE(changed.count(), 2);
}

void TstDamageView::placeLabels_data()
{
    // The plot of the page, in pixels: 100..700 across, 50..450 down; rows of 16 px, kept 4 px (a quarter of a row)
    // clear of the line and of the marker.
    QTest::addColumn<QRectF>("plot");
    QTest::addColumn<double>("lineY");
    QTest::addColumn<QList<double>>("markers");
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<QList<QRectF>>("expected");
    const QRectF plot(100, 50, 600, 400);
    // A peak inside one degree: the fitted view puts the cumulated damage at the top, where the labels drawn above
    // it were out of sight. Below it, one row each; right of the middle the text ends before its marker.
    QTest::newRow("line at the top") << plot << 50.0 << QList<double>{420, 425} << QList<double>{120, 130}
                                     << QList<QRectF>{{420 - 4 - 120, 54, 120, 16}, {425 - 4 - 130, 70, 130, 16}};
    QTest::newRow("line in the middle, above it")
        << plot << 250.0 << QList<double>{150} << QList<double>{100} << QList<QRectF>{{154, 250 - 4 - 16, 100, 16}};
    // Zoomed or panned away from the line: the labels stay at the edge it lies beyond.
    QTest::newRow("line above the plot") << plot << -300.0 << QList<double>{150} << QList<double>{100}
                                         << QList<QRectF>{{154, 54, 100, 16}};
    QTest::newRow("line below the plot") << plot << 900.0 << QList<double>{150} << QList<double>{100}
                                         << QList<QRectF>{{154, 450 - 4 - 16, 100, 16}};
    QTest::newRow("line not a number") << plot << qQNaN() << QList<double>{150} << QList<double>{100}
                                       << QList<QRectF>{{154, 54, 100, 16}};
    // A text longer than the room beside its marker, or a marker out of sight, ends at the plot's edge.
    QTest::newRow("too wide for its side")
        << plot << 250.0 << QList<double>{390} << QList<double>{350} << QList<QRectF>{{700 - 350, 230, 350, 16}};
    QTest::newRow("marker out of sight") << plot << 250.0 << QList<double>{900} << QList<double>{100}
                                         << QList<QRectF>{{700 - 100, 230, 100, 16}};
    // A flat run from 40 to 50 °C on the line at the top: eleven rows under it.
    QList<double> run;
    QList<double> runWidths;
    QList<QRectF> runBoxes;
    for (int k = 0; k <= 10; ++k) {
        run << 560 + 12 * k;
        runWidths << 110;
        runBoxes << QRectF(560 + 12 * k - 4 - 110, 54 + 16 * k, 110, 16);
    }
    QTest::newRow("a flat run at the top") << plot << 50.0 << run << runWidths << runBoxes;
    // Four rows (68 px with the gap) and 50 px either side of the line: the stack goes down and is moved up until it
    // ends at the foot, over the line.
    const QRectF low(100, 50, 600, 100);
    QTest::newRow("room on neither side")
        << low << 100.0 << QList<double>{150, 150, 150, 150} << QList<double>{100, 100, 100, 100}
        << QList<QRectF>{
               {154, 150 - 64, 100, 16}, {154, 150 - 48, 100, 16}, {154, 150 - 32, 100, 16}, {154, 150 - 16, 100, 16}};
    // Four rows in 40 px: they close up to (40 - 16) / 3 = 8 px apart rather than leave the plot.
    const QRectF flat(100, 50, 600, 40);
    QTest::newRow("more rows than the plot holds")
        << flat << 50.0 << QList<double>{150, 150, 150, 150} << QList<double>{100, 100, 100, 100}
        << QList<QRectF>{{154, 50, 100, 16}, {154, 58, 100, 16}, {154, 66, 100, 16}, {154, 74, 100, 16}};
}

void TstDamageView::placeLabels()
{
    QFETCH(QRectF, plot);
    QFETCH(double, lineY);
    QFETCH(QList<double>, markers);
    QFETCH(QList<double>, widths);
    QFETCH(QList<QRectF>, expected);
    const double row = 16;
    const QList<QRectF> boxes = DamageView::placeLabels(plot, lineY, atMarkers(markers, widths), row);
    QCOMPARE(boxes.size(), expected.size());
    const bool fits = markers.size() * row + row / 4 <= plot.height() / 2;
    for (int k = 0; k < boxes.size(); ++k) {
        const QRectF &b = boxes.at(k);
        QCOMPARE_NEAR(b.x(), expected.at(k).x(), 1e-9, "placed by hand");
        QCOMPARE_NEAR(b.y(), expected.at(k).y(), 1e-9, "placed by hand");
        QCOMPARE_NEAR(b.width(), expected.at(k).width(), 1e-9, "the text's width");
        QCOMPARE_NEAR(b.height(), expected.at(k).height(), 1e-9, "one row");
        QVERIFY2(plot.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(b), "inside the plot");
        // With room on one side the labels keep off each other and off the line.
        if (fits) {
            QVERIFY(!(b.top() < lineY && b.bottom() > lineY));
            for (int j = 0; j < k; ++j)
                QVERIFY2(!b.intersects(boxes.at(j)), qPrintable(QStringLiteral("labels %1 and %2").arg(j).arg(k)));
        }
    }
    // Through the page's call too.
    QVariantList xs;
    QVariantList ws;
    for (int k = 0; k < markers.size(); ++k) {
        xs << markers.at(k);
        ws << widths.at(k);
    }
    const QVariantList shown =
        DamageView::labelBoxes(plot.x(), plot.y(), plot.width(), plot.height(), lineY, xs, xs, ws, row, {});
    QCOMPARE(shown.size(), boxes.size());
    for (int k = 0; k < shown.size(); ++k)
        QCOMPARE(shown.at(k).toRectF(), boxes.at(k));
}

void TstDamageView::labelsClearOfTheCurve_data()
{
    // The plot of the page as above, 100..700 across and 50..450 down, rows of 16 px; the line of the cumulated
    // damage at the top, y = 50. Temperatures -20..50 °C over the width: 600 / 70 px a degree.
    QTest::addColumn<QList<DamageView::Label>>("labels");
    QTest::addColumn<QPolygonF>("curve");
    QTest::addColumn<QList<QRectF>>("expected");
    const auto x = [](double celsius) { return 100 + (celsius + 20) * 600.0 / 70; };
    // Rising to the line at 40 °C and on it up to 50 °C, as the damage of a modulus that stops falling above 40 °C.
    QPolygonF level;
    for (int t = -20; t <= 40; ++t)
        level << QPointF(x(t), 450 - 400 * std::pow((t + 20) / 60.0, 4));
    level << QPointF(x(50), 50);
    // The run's one label, 80 px: beside its markers on the usual side (left of them, right of the middle) it lay
    // over the rising curve; right of them, moved inside the plot, it lies under the level part, clear of the curve.
    QTest::newRow("a flat run at the top")
        << QList<DamageView::Label>{{x(40), x(50), 80}} << level << QList<QRectF>{{700 - 80, 54, 80, 16}};
    // Labels the curve keeps clear of where they first go stay there.
    QTest::newRow("clear already") << QList<DamageView::Label>{{x(-10), x(-10), 100}} << level
                                   << QList<QRectF>{{x(-10) + 4, 54, 100, 16}};
    // A curve to and fro across the first four rows (54..118 with the clearance), from edge to edge: the stack goes
    // down, row by row, until clear of it.
    const QPolygonF across(QVector<QPointF>{{100, 60}, {700, 60}, {700, 80}, {100, 80}, {100, 100}, {700, 100}});
    QTest::newRow("moved down until clear") << QList<DamageView::Label>{{x(25), x(25), 100}} << across
                                            << QList<QRectF>{{x(25) - 4 - 100, 54 + 16 * 4, 100, 16}};
    // Nowhere clear: the labels stay where they were first placed, readable on their ground.
    QPolygonF everywhere;
    for (int y = 50; y <= 450; y += 8)
        everywhere << QPointF(100, y) << QPointF(700, y);
    QTest::newRow("no place clear") << QList<DamageView::Label>{{x(25), x(25), 100}} << everywhere
                                    << QList<QRectF>{{x(25) - 4 - 100, 54, 100, 16}};
}

// Labels keep off the drawn curve: each box, with the curve's half width and a pixel, misses every segment, unless
// no place is clear of it.
void TstDamageView::labelsClearOfTheCurve()
{
    QFETCH(QList<DamageView::Label>, labels);
    QFETCH(QPolygonF, curve);
    QFETCH(QList<QRectF>, expected);
    const QRectF plot(100, 50, 600, 400);
    const QList<QRectF> boxes = DamageView::placeLabels(plot, 50, labels, 16, curve);
    QCOMPARE(boxes.size(), expected.size());
    for (int k = 0; k < boxes.size(); ++k) {
        QCOMPARE_NEAR(boxes.at(k).x(), expected.at(k).x(), 1e-9, "placed by hand");
        QCOMPARE_NEAR(boxes.at(k).y(), expected.at(k).y(), 1e-9, "placed by hand");
        QVERIFY2(plot.contains(boxes.at(k)), "inside the plot");
    }
    // Through the page's call too.
    QVariantList from;
    QVariantList to;
    QVariantList widths;
    QVariantList points;
    for (const DamageView::Label &l : labels) {
        from << l.from;
        to << l.to;
        widths << l.width;
    }
    for (const QPointF &p : curve)
        points << p;
    const QVariantList shown =
        DamageView::labelBoxes(plot.x(), plot.y(), plot.width(), plot.height(), 50, from, to, widths, 16, points);
    QCOMPARE(shown.size(), boxes.size());
    for (int k = 0; k < shown.size(); ++k)
        QCOMPARE(shown.at(k).toRectF(), boxes.at(k));
}

void TstDamageView::temperatureRuns_data()
{
    QTest::addColumn<QVariantList>("temperatures");
    QTest::addColumn<QVariantList>("runs");
    const auto run = [](int first, int last) { return QVariant(QVariantList{first, last}); };
    QVariantList level;
    for (int t = 40; t <= 50; ++t)
        level << t;
    QTest::newRow("a flat run of eleven degrees") << level << QVariantList{run(0, 10)};
    QTest::newRow("two crossings") << QVariantList{9.27968, 29.4741} << QVariantList{run(0, 0), run(1, 1)};
    QTest::newRow("a peak inside one degree") << QVariantList{21.58, 21.5909} << QVariantList{run(0, 0), run(1, 1)};
    QTest::newRow("a run below zero") << QVariantList{-2, -1, 0, 1} << QVariantList{run(0, 3)};
    QTest::newRow("whole degrees apart") << QVariantList{10, 12} << QVariantList{run(0, 0), run(1, 1)};
    QTest::newRow("a crossing after a run")
        << QVariantList{10, 11, 11.5, 30} << QVariantList{run(0, 1), run(2, 2), run(3, 3)};
    QTest::newRow("a crossing before a run") << QVariantList{9.5, 10, 11} << QVariantList{run(0, 0), run(1, 2)};
    QTest::newRow("none") << QVariantList{} << QVariantList{};
}

// Whole degrees one apart are one label; any other temperature is its own.
void TstDamageView::temperatureRuns()
{
    QFETCH(QVariantList, temperatures);
    QFETCH(QVariantList, runs);
    QCOMPARE(DamageView::temperatureRuns(temperatures), runs);
}

QTEST_GUILESS_MAIN(TstDamageView)
#include "tst_damageview.moc"
