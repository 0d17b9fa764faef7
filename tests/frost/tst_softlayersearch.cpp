// The search of the automatic thickness e on design values known in closed form.
#include "closeenough.h"
#include "softlayersearch.h"

#include <QtTest>
#include <cmath>

class TestSoftLayerSearch : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void failure();
};

// value(e) = m (1 + k e): the target 1.05 m is reached at e* = 0.05 / k. Tries 0.01, 0.02, ... until reached, then
// halves the last interval while the value is more than 0.001 from the target, as long as fewer than 50 pairs exist.
void TestSoftLayerSearch::search_data()
{
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("k");
    QTest::addColumn<int>("coarse"); // pairs after the coarse search, the unchanged structure included
    QTest::addColumn<bool>("bisection");

    QTest::newRow("stress, e* = 1/60") << -1.5 << 3.0 << 3 << true;
    QTest::newRow("strain, e* = 1/60") << -80.0 << 3.0 << 3 << true;
    QTest::newRow("reached at the first try") << -100.0 << 10.0 << 2 << true;
    QTest::newRow("reached after 50 tries: no bisection") << -100.0 << 0.08 << 64 << false;
    QTest::newRow("never reached within 10 m") << -100.0 << 0.0 << 1001 << false;
    QTest::newRow("value 0: reached at once") << 0.0 << 3.0 << 1 << false;
    // A tension driven through 0 to a compression of 5 % more (or the reverse) is not raised: the search goes on.
    QTest::newRow("crossing 0 at the first try: never reached") << -100.0 << -300.0 << 1001 << false;
}

void TestSoftLayerSearch::search()
{
    QFETCH(double, m);
    QFETCH(double, k);
    QFETCH(int, coarse);
    QFETCH(bool, bisection);

    const auto evaluate = [m, k](double e, double &value) {
        value = m * (1.0 + k * e);
        return true;
    };
    QList<double> el, sl;
    QVERIFY(SoftLayerSearch::run(m, evaluate, el, sl));
    QCOMPARE(el.size(), sl.size());
    QCOMPARE(el.first(), 0.0);
    QCOMPARE(sl.first(), m);
    QVERIFY(el.size() >= coarse);
    for (int j = 1; j < coarse; ++j)
        QCOMPARE_NEAR(el[j], 0.01 * j, 1e-9, "coarse steps of 0.01 m, summed");
    const double target = 1.05 * m;
    if (!bisection) {
        QCOMPARE(el.size(), coarse);
        return;
    }
    QVERIFY(el.size() > coarse);
    QCOMPARE_NEAR(sl.last(), target, 0.001, "the bisection stops within 0.001 of the target");
    QCOMPARE_NEAR(el.last(), 0.05 / k, 0.001 / std::fabs(m * k), "the thickness where the linear value hits it");
    for (int j = coarse; j < el.size(); ++j)
        QVERIFY2(el[j] > el[coarse - 2] && el[j] < el[coarse - 1], "inside the last coarse interval");
}

// A failed evaluation stops the search; the pairs before it stay.
void TestSoftLayerSearch::failure()
{
    int calls = 0;
    const auto evaluate = [&calls](double e, double &value) {
        value = -1.0 - e;
        return ++calls < 3;
    };
    QList<double> el, sl;
    QVERIFY(!SoftLayerSearch::run(-1.0, evaluate, el, sl));
    QCOMPARE(el.size(), 3);
}

QTEST_GUILESS_MAIN(TestSoftLayerSearch)
#include "tst_softlayersearch.moc"
