// A graph's visible window: zooming keeps the pointed place where it is on screen, and every request that would leave
// a span below the smallest or a number that is not finite is refused with the window unchanged.
#include "closeenough.h"
#include "plotwindow.h"

#include <QtTest>

#include <limits>

class tst_PlotWindow : public QObject
{
    Q_OBJECT

private slots:
    void zoom_data();
    void zoom();
    void pan_data();
    void pan();
};

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double MIN_SPAN = 0.001;

// The window of every case: 10 to 30 across, -1 to 1 up.
PlotWindow start()
{
    // The zoom rows point at (15, 0.5): 15 = 10 + 0.25 * 20 and 0.5 = -1 + 0.75 * 2. Changing a
    // number here means changing the fractions and constants in zoom() too.
    PlotWindow w;
    w.xo = 10.0;
    w.dx = 20.0;
    w.yo = -1.0;
    w.dy = 2.0;
    return w;
}

} // namespace

void tst_PlotWindow::zoom_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("done");
    // Accepted: (px, py) keeps its fraction of the window, 0.25 across and 0.75 up.
    QTest::newRow("in, both axes") << 0.5 << 15.0 << 0.5 << true << true << true;
    // Across, the span becomes 80 and the origin 15 - 0.25 * 80 = -5; up, they become 8 and 0.5 -
    // 0.75 * 8 = -5.5.
    QTest::newRow("out, both axes") << 4.0 << 15.0 << 0.5 << true << true << true;
    QTest::newRow("in, across only") << 0.5 << 15.0 << 0.5 << true << false << true;
    QTest::newRow("in, up only, point across ignored") << 0.5 << 15.0 << 0.5 << false << true << true;
    // The limit itself is accepted: 2 * 0.0005 gives exactly 0.001 up.
    QTest::newRow("down to the smallest span") << MIN_SPAN / 2.0 << 15.0 << 0.5 << false << true << true;
    // Refused.
    QTest::newRow("below the smallest span") << MIN_SPAN / 4.0 << 15.0 << 0.5 << true << true << false;
    QTest::newRow("zero factor") << 0.0 << 15.0 << 0.5 << true << true << false;
    QTest::newRow("negative factor") << -0.5 << 15.0 << 0.5 << true << true << false;
    // NaN compares false with everything, so a check such as factor <= 0 alone would let it
    // through.
    QTest::newRow("factor not a number") << NaN << 15.0 << 0.5 << true << true << false;
    QTest::newRow("infinite factor") << INF << 15.0 << 0.5 << true << true << false;
    QTest::newRow("point across not a number") << 0.5 << NaN << 0.5 << true << true << false;
    QTest::newRow("point up infinite") << 0.5 << 15.0 << -INF << true << true << false;
    // The factor is finite but 20 * 1e308 is not, so the resulting span has to be checked as well
    // as the arguments.
    QTest::newRow("span would overflow") << 1e308 << 15.0 << 0.5 << true << true << false;
}

void tst_PlotWindow::zoom()
{
    QFETCH(double, factor);
    QFETCH(double, px);
    QFETCH(double, py);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QFETCH(bool, done);
    const PlotWindow before = start();
    PlotWindow w = before;
    QCOMPARE(w.zoom(factor, px, py, horizontal, vertical, MIN_SPAN, MIN_SPAN), done);
    // A refusal holds for both axes at once. With the factor 0.00025 the span across would be
    // 0.005, still large enough, but the one up would be 0.0005, so neither axis may change.
    // Taking the start values when done is false also keeps NaN and infinity out of the expected
    // numbers.
    const bool across = done && horizontal;
    const bool up = done && vertical;
    QCOMPARE_NEAR(w.dx, across ? 20.0 * factor : 20.0, 1e-12, "the span times the factor");
    QCOMPARE_NEAR(w.dy, up ? 2.0 * factor : 2.0, 1e-12, "the span times the factor");
    // Uses the span just checked: the origin lies a quarter of the new span before the point, as
    // 15 - 0.25 * 10 = 12.5 for the factor 0.5.
    QCOMPARE_NEAR(w.xo, across ? 15.0 - 0.25 * w.dx : 10.0, 1e-9, "the point stays a quarter across");
    QCOMPARE_NEAR(w.yo, up ? 0.5 - 0.75 * w.dy : -1.0, 1e-12, "the point stays three quarters up");
}

void tst_PlotWindow::pan_data()
{
    QTest::addColumn<double>("xo");
    QTest::addColumn<double>("ddx");
    QTest::addColumn<double>("ddy");
    QTest::addColumn<bool>("done");
    // Two finite numbers whose sum is infinite: checking the drag alone would not catch this, only
    // checking the new origin does.
    const double big = std::numeric_limits<double>::max();
    QTest::newRow("drag") << 10.0 << 2.5 << -0.5 << true;
    // A drag of zero counts as done, not as a refusal.
    QTest::newRow("no move") << 10.0 << 0.0 << 0.0 << true;
    QTest::newRow("infinite across") << 10.0 << INF << 0.0 << false;
    QTest::newRow("not a number up") << 10.0 << 0.0 << NaN << false;
    QTest::newRow("origin would overflow") << big << big << 0.0 << false;
}

void tst_PlotWindow::pan()
{
    QFETCH(double, xo);
    QFETCH(double, ddx);
    QFETCH(double, ddy);
    QFETCH(bool, done);
    PlotWindow w = start();
    // Replaces the usual origin so that a row can start near the overflow.
    w.xo = xo;
    QCOMPARE(w.pan(ddx, ddy), done);
    // The tolerance can be 0 because the expected value is the same single addition, 10 + 2.5 =
    // 12.5 for the drag row.
    QCOMPARE_NEAR(w.xo, done ? xo + ddx : xo, 0.0, "moved by the drag, or not at all");
    QCOMPARE_NEAR(w.yo, done ? -1.0 + ddy : -1.0, 0.0, "moved by the drag, or not at all");
    QCOMPARE_NEAR(w.dx, 20.0, 0.0, "a pan keeps the span");
}

QTEST_GUILESS_MAIN(tst_PlotWindow)
#include "tst_plotwindow.moc"
