#include "closeenough.h"
#include "hourscale.h"

#include <QtTest>

#include <limits>

class TstHourScale : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
};

void TstHourScale::place_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("labelWidth");
    QTest::addColumn<double>("gap");
    QTest::addColumn<QList<int>>("hours");
    QTest::addColumn<QList<double>>("xs"); // left edges
    // 60 px between hours 6 h apart: each label centred under its hour, the two ends moved inside the plot.
    QTest::newRow("a wide chart, every 6 h")
        << 10.0 << 240.0 << 20.0 << 5.0 << QList<int>{0, 6, 12, 18, 24} << QList<double>{10, 60, 120, 180, 230};
    // The chart of the smallest window: 24 px between hours 6 h apart, less than a label and its gap.
    QTest::newRow("the smallest window, every 12 h")
        << 15.0 << 96.0 << 20.0 << 5.0 << QList<int>{0, 12, 24} << QList<double>{15, 53, 91};
    QTest::newRow("the day's two ends") << 0.0 << 50.0 << 20.0 << 5.0 << QList<int>{0, 24} << QList<double>{0, 30};
    QTest::newRow("its start alone") << 0.0 << 40.0 << 20.0 << 5.0 << QList<int>{0} << QList<double>{0};
    QTest::newRow("no room for a label") << 0.0 << 15.0 << 20.0 << 5.0 << QList<int>() << QList<double>();
    QTest::newRow("a width that is not a number")
        << 0.0 << std::numeric_limits<double>::quiet_NaN() << 20.0 << 5.0 << QList<int>() << QList<double>();
}

// The labels are those of the largest step that keeps them apart, and none of them passes an end of the plot.
void TstHourScale::place()
{
    QFETCH(double, left);
    QFETCH(double, width);
    QFETCH(double, labelWidth);
    QFETCH(double, gap);
    QFETCH(QList<int>, hours);
    QFETCH(QList<double>, xs);
    const QList<HourScale::Label> labels = HourScale::place(left, width, labelWidth, gap);
    QList<int> placed;
    for (const HourScale::Label &l : labels)
        placed << l.hour;
    QCOMPARE(placed, hours);
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE_NEAR(labels.at(i).x, xs.at(i), 1e-9, "sums of a few pixels");
        QVERIFY(labels.at(i).x >= left && labels.at(i).x + labelWidth <= left + width);
        if (i > 0)
            QVERIFY(labels.at(i).x - labels.at(i - 1).x >= labelWidth + gap);
    }
    // What the page reads: the same hours at the same places.
    const QVariantList forPage = HourScale::labels(left, width, labelWidth, gap);
    QCOMPARE(forPage.size(), labels.size());
    for (int i = 0; i < forPage.size(); ++i) {
        QCOMPARE(forPage.at(i).toMap().value(QStringLiteral("hour")).toInt(), labels.at(i).hour);
        QCOMPARE_NEAR(forPage.at(i).toMap().value(QStringLiteral("x")).toDouble(), labels.at(i).x, 0.0, "the same");
    }
}

QTEST_GUILESS_MAIN(TstHourScale)
#include "tst_hourscale.moc"
