#include "closeenough.h"
#include "equivalenttemperature.h"

#include <QPointF>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

// Damage curves of known shape sampled at whole degrees, as the calculation samples them: a crossing between two
// whole degrees is their linear interpolation, computed here by hand; a crossing inside a degree where the curve
// passes the level and comes back is located on the curve, against its closed form.
class TstEquivalentTemperature : public QObject
{
    Q_OBJECT

private slots:
    void crossings_data();
    void crossings();
    void reading_data();
    void reading();
    void drawnCurve_data();
    void drawnCurve();
    void text_data();
    void text();
};

namespace {

QList<double> degrees()
{
    QList<double> t;
    for (int theta = -20; theta <= 50; ++theta)
        t.append(theta);
    return t;
}

using Curve = std::function<double(double)>;

QList<double> sampled(const Curve &f)
{
    QList<double> d;
    for (double t : degrees())
        d.append(f(t));
    return d;
}

// The straight line through the curve at the whole degrees lo and lo + 1, where it meets the level.
double byHand(const Curve &f, double level, int lo)
{
    return lo + (level - f(lo)) / (f(lo + 1) - f(lo));
}

} // namespace

Q_DECLARE_METATYPE(Curve)

void TstEquivalentTemperature::crossings_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<double>("level");
    QTest::addColumn<QList<double>>("expected");
    QTest::addColumn<double>("tolerance");
    // Whether the curve has to be computed between whole degrees to find them.
    QTest::addColumn<bool>("insideADegree");
    const double interpolated = 1e-12; // the same two divisions in another order
    const double located = 10 * EquivalentTemperature::PEAK_PRECISION;

    // A power-law damage growing ten-fold every 17 degrees meets 1e-3·π at 17·log10(10π) = 25.4; the straight line
    // between 25 and 26 °C meets it a little higher, where the result reads it.
    const Curve rising = [](double t) { return 1e-4 * std::pow(10.0, t / 17.0); };
    QTest::newRow("rising, between degrees")
        << rising << 1e-3 * M_PI << QList<double>{byHand(rising, 1e-3 * M_PI, 25)} << interpolated << false;
    // Damages far below one, as most are: an absolute tolerance would take every whole degree for a crossing here.
    const Curve tiny = [](double t) { return 1e-9 * std::exp(0.15 * t); };
    const double tinyLevel = 1e-9 * std::exp(0.15 * 20.61);
    QTest::newRow("tiny damages") << tiny << tinyLevel << QList<double>{byHand(tiny, tinyLevel, 20)} << interpolated
                                  << false;
    const Curve falling = [](double t) { return 3.0 * std::exp(-0.08 * t); };
    const double fallingLevel = 3.0 * std::exp(-0.08 * 28.16);
    QTest::newRow("falling") << falling << fallingLevel << QList<double>{byHand(falling, fallingLevel, 28)}
                             << interpolated << false;
    // A curve with a maximum at 12 °C crosses a lower level twice, at 12 ∓ 18.6 °C.
    const Curve hump = [](double t) { return 1e-5 * std::exp(-0.002 * (t - 12.0) * (t - 12.0)); };
    QTest::newRow("two crossings") << hump << 0.5e-5
                                   << QList<double>{byHand(hump, 0.5e-5, -7), byHand(hump, 0.5e-5, 30)} << interpolated
                                   << false;
    QTest::newRow("level above the curve") << hump << 2e-5 << QList<double>{} << 0.0 << false;
    QTest::newRow("level below the whole range") << rising << 1e-9 << QList<double>{} << 0.0 << false;
    QTest::newRow("no damage has no equivalent temperature")
        << Curve([](double) { return 0.0; }) << 0.0 << QList<double>{} << 0.0 << false;
    // A curve that starts at zero (no strain below some temperature) is interpolated from there.
    QTest::newRow("from zero") << Curve([](double t) { return t < 0.0 ? 0.0 : t * 1e-3; }) << 0.5e-3
                               << QList<double>{0.5} << interpolated << false;

    // Whole degrees on the level, to the tolerance relative to it: the degree itself, once.
    const double at15 = rising(15.0);
    QTest::newRow("a degree on the level") << rising << at15 << QList<double>{15.0} << 0.0 << false;
    QTest::newRow("a degree on the level to rounding")
        << rising << at15 * (1 + 1e-13) << QList<double>{15.0} << 0.0 << false;
    // Within the tolerance but on the other side of the level from the next degree: still one value, the degree.
    QTest::newRow("a degree within the tolerance, below the level")
        << rising << at15 * (1 + 0.5 * EquivalentTemperature::RELATIVE_TOLERANCE) << QList<double>{15.0} << 0.0
        << false;
    QTest::newRow("a degree within the tolerance, above the level")
        << rising << at15 * (1 - 0.5 * EquivalentTemperature::RELATIVE_TOLERANCE) << QList<double>{15.0} << 0.0
        << false;
    // Just past the tolerance the crossing is interpolated, a hair beside the degree.
    const double past = at15 * (1 + 2 * EquivalentTemperature::RELATIVE_TOLERANCE);
    QTest::newRow("past the tolerance") << rising << past << QList<double>{byHand(rising, past, 15)} << interpolated
                                        << false;
    // Flat from 10 to 14 °C on the level: each whole degree of the run, where the curve was computed; none between.
    const Curve plateau = [](double t) {
        return t < 10.0 ? 2e-6 * std::exp(0.1 * (t - 10.0)) : (t <= 14.0 ? 2e-6 : 2e-6 * std::exp(0.1 * (t - 14.0)));
    };
    QTest::newRow("a flat run on the level")
        << plateau << 2e-6 << QList<double>{10.0, 11.0, 12.0, 13.0, 14.0} << 0.0 << false;
    // Flat to the end of the range, as a modulus table that stops at 40 °C leaves it.
    const Curve toTheEnd = [](double t) { return 3e-4 * std::exp(0.05 * (std::min(t, 40.0) - 40.0)); };
    QTest::newRow("flat from 40 °C to the end")
        << toTheEnd << 3e-4 << QList<double>{40.0, 41.0, 42.0, 43.0, 44.0, 45.0, 46.0, 47.0, 48.0, 49.0, 50.0} << 0.0
        << false;

    // A maximum at 12.5 °C, both whole degrees around it below the level: the curve passes the level and comes back
    // inside the degree, at 12.5 ∓ w.
    const Curve peak = [](double t) { return 1e-5 * std::exp(-0.05 * (t - 12.5) * (t - 12.5)); };
    const double w = std::sqrt(-std::log(0.995) / 0.05);
    QTest::newRow("peak inside a degree") << peak << 0.995e-5 << QList<double>{12.5 - w, 12.5 + w} << located << true;
    // A level a hair below the peak: two crossings 0.01 °C apart, both told apart.
    const double hair = 1e-5 * std::exp(-0.05 * 0.005 * 0.005);
    QTest::newRow("just below the peak") << peak << hair << QList<double>{12.495, 12.505} << located << true;
    // The level on the peak itself: the curve touches it once.
    QTest::newRow("level on the peak") << peak << 1e-5 << QList<double>{12.5} << 1e-3 << true;
    // A trough inside a degree, both samples above the level.
    const Curve trough = [peak](double t) { return 2e-5 - peak(t); };
    QTest::newRow("trough inside a degree")
        << trough << 2e-5 - 0.995e-5 << QList<double>{12.5 - w, 12.5 + w} << located << true;
    // The whole degree 12 on the level and the peak at 12.3 above it: 12, then the fall through the level before 13.
    const Curve early = [](double t) { return 1e-5 * std::exp(-0.05 * (t - 12.3) * (t - 12.3)); };
    QTest::newRow("a degree on the level, the peak after it")
        << early << early(12.0) << QList<double>{12.0, 12.6} << located << true;
}

void TstEquivalentTemperature::crossings()
{
    QFETCH(Curve, curve);
    QFETCH(double, level);
    QFETCH(QList<double>, expected);
    QFETCH(double, tolerance);
    QFETCH(bool, insideADegree);
    int evaluations = 0;
    const EquivalentTemperature::DamageAt damageAt = [&](double t) {
        ++evaluations;
        return curve(t);
    };
    const QList<double> found = EquivalentTemperature::crossings(degrees(), sampled(curve), level, damageAt);
    QCOMPARE(found.size(), expected.size());
    for (int i = 0; i < found.size(); ++i)
        QCOMPARE_NEAR(found.at(i), expected.at(i), tolerance, "interpolated, or located on the curve");
    // The curve is computed again only around a sampled maximum or minimum, and a bounded number of times.
    QVERIFY2(evaluations <= 2 * EquivalentTemperature::MAX_PEAK_EVALUATIONS, qPrintable(QString::number(evaluations)));
    // From the samples alone, everything but a crossing inside one degree.
    const QList<double> fromSamples = EquivalentTemperature::crossings(degrees(), sampled(curve), level);
    if (insideADegree) {
        QVERIFY(fromSamples.size() < found.size());
    } else {
        QCOMPARE(fromSamples, found);
    }
}

void TstEquivalentTemperature::reading_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<bool>("beyondFirst");
    QTest::addColumn<bool>("beyondLast");
    const Curve rising = [](double t) { return 1e-6 * std::exp(0.1 * t); };
    const Curve falling = [](double t) { return 1e-6 * std::exp(-0.1 * t); };
    const Curve plateau = [](double t) {
        return t < 10.0 ? 2e-6 * std::exp(0.1 * (t - 10.0)) : (t <= 14.0 ? 2e-6 : 2e-6 * std::exp(0.1 * (t - 14.0)));
    };
    const Curve toTheEnd = [](double t) { return 3e-4 * std::exp(0.05 * (std::min(t, 40.0) - 40.0)); };
    const Curve hump = [](double t) { return 1e-5 * std::exp(-0.002 * (t - 15.0) * (t - 15.0)); };
    QTest::newRow("one crossing, nothing past the ends") << rising << rising(15.0) << "15" << false << false;
    QTest::newRow("a run on the level is one range") << plateau << 2e-6 << "10-14" << false << false;
    QTest::newRow("a run to the end of the range") << toTheEnd << 3e-4 << "40-50" << false << false;
    // Below the rising curve's start, or past the falling one's end: the curve goes on towards the level.
    QTest::newRow("rising, level below its start") << rising << rising(-21.0) << "" << true << false;
    QTest::newRow("rising, level above its end") << rising << rising(51.0) << "" << false << true;
    QTest::newRow("falling, level below its end") << falling << falling(51.0) << "" << false << true;
    // A flat end goes nowhere: a level off it is not met past it, below the curve only past its rising start.
    QTest::newRow("flat end, level below the curve") << toTheEnd << 1e-5 << "" << true << false;
    QTest::newRow("flat end, level above the curve") << toTheEnd << 4e-4 << "" << false << false;
    // Met on both sides of a maximum, and past neither end: the curve turns back from the level at both.
    QTest::newRow("both sides of a maximum") << hump << hump(5.0) << "5 25" << false << false;
    QTest::newRow("above the maximum") << hump << 2e-5 << "" << false << false;
}

// The equivalent temperatures as the results read them: each crossing alone, a flat run on the level as one range
// (written "first-last" here), and whether an end of the range leaves the curve still going towards the level.
void TstEquivalentTemperature::reading()
{
    QFETCH(Curve, curve);
    QFETCH(double, level);
    QFETCH(QString, groups);
    QFETCH(bool, beyondFirst);
    QFETCH(bool, beyondLast);
    const QList<double> found = EquivalentTemperature::crossings(degrees(), sampled(curve), level, curve);
    const EquivalentTemperature::Reading r = EquivalentTemperature::read(degrees(), sampled(curve), level, found);
    QStringList read;
    for (const EquivalentTemperature::Reading::Group &g : r.groups)
        read << (g.from == g.to ? QString::number(std::round(g.from * 1e6) / 1e6)
                                : QStringLiteral("%1-%2").arg(g.from).arg(g.to));
    QCOMPARE(read.join(QLatin1Char(' ')), groups);
    QCOMPARE(r.beyondFirst, beyondFirst);
    QCOMPARE(r.beyondLast, beyondLast);
}

namespace {

// The drawn line's damage at t: the straight line between the points around it.
double along(const QList<QPointF> &line, double t)
{
    for (int k = 1; k < line.size(); ++k) {
        const QPointF &a = line.at(k - 1);
        const QPointF &b = line.at(k);
        if (t >= a.x() && t <= b.x())
            return a.y() + (t - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
    }
    return qQNaN();
}

} // namespace

void TstEquivalentTemperature::drawnCurve_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<double>("level");
    // Where the curve meets the level, computed by hand.
    QTest::addColumn<QList<double>>("meets");
    // Points beside the 71 whole degrees: how many at least (a peak is computed inside its degree).
    QTest::addColumn<int>("inside");

    // A maximum at 12.5 °C, both whole degrees around it below the level: the line through the whole degrees alone
    // never reaches the level; the drawn one meets it at 12.5 ∓ w and passes above it between.
    const Curve peak = [](double t) { return 1e-5 * std::exp(-0.05 * (t - 12.5) * (t - 12.5)); };
    const double w = std::sqrt(-std::log(0.995) / 0.05);
    QTest::newRow("peak inside a degree") << peak << 0.995e-5 << QList<double>{12.5 - w, 12.5 + w} << 3;
    const Curve trough = [peak](double t) { return 2e-5 - peak(t); };
    QTest::newRow("trough inside a degree") << trough << 2e-5 - 0.995e-5 << QList<double>{12.5 - w, 12.5 + w} << 3;
    // Between two whole degrees the crossing lies on the straight line between them: one point on it, at 25 + f.
    const Curve rising = [](double t) { return 1e-4 * std::pow(10.0, t / 17.0); };
    const double level = 1e-3 * M_PI;
    QTest::newRow("rising, between degrees")
        << rising << level << QList<double>{25.0 + (level - rising(25)) / (rising(26) - rising(25))} << 1;
    // Whole degrees on the level are points of the curve already.
    const Curve plateau = [](double t) {
        return t < 10.0 ? 2e-6 * std::exp(0.1 * (t - 10.0)) : (t <= 14.0 ? 2e-6 : 2e-6 * std::exp(0.1 * (t - 14.0)));
    };
    QTest::newRow("a flat run on the level") << plateau << 2e-6 << QList<double>{10, 11, 12, 13, 14} << 0;
}

void TstEquivalentTemperature::drawnCurve()
{
    QFETCH(Curve, curve);
    QFETCH(double, level);
    QFETCH(QList<double>, meets);
    QFETCH(int, inside);
    QList<QPointF> line;
    const QList<double> found = EquivalentTemperature::crossings(
        degrees(), sampled(curve), level, [&](double t) { return curve(t); }, &line);
    QCOMPARE(found.size(), meets.size());
    // Every whole degree as sampled, and the points between them, in increasing temperature.
    QVERIFY2(line.size() >= 71 + inside, qPrintable(QString::number(line.size())));
    for (int k = 1; k < line.size(); ++k)
        QVERIFY(line.at(k).x() > line.at(k - 1).x());
    for (int theta = -20; theta <= 50; ++theta) {
        const bool kept = std::any_of(line.cbegin(), line.cend(),
                                      [&](const QPointF &p) { return p.x() == theta && p.y() == curve(theta); });
        QVERIFY2(kept, qPrintable(QStringLiteral("the sample at %1 degC").arg(theta)));
    }
    // Each point between whole degrees is on the curve: computed there, or a crossing on the level.
    for (const QPointF &p : line) {
        if (p.x() == std::floor(p.x()))
            continue;
        if (p.y() == level)
            QVERIFY2(found.contains(p.x()), qPrintable(QString::number(p.x(), 'g', 17)));
        else
            QCOMPARE_NEAR(p.y(), curve(p.x()), 1e-12 * level, "the damage computed at that temperature");
    }
    // The line meets the level at the temperatures marked, which are where the curve does.
    for (int i = 0; i < meets.size(); ++i) {
        QCOMPARE_NEAR(found.at(i), meets.at(i), 10 * EquivalentTemperature::PEAK_PRECISION, "a crossing of the curve");
        QCOMPARE_NEAR(along(line, found.at(i)), level, EquivalentTemperature::RELATIVE_TOLERANCE * level,
                      "the drawn line on the level at the marker");
    }
    // Between the two crossings inside a degree the line goes past the level, as the curve does.
    if (meets.size() == 2 && inside > 0) {
        const double middle = along(line, (found.at(0) + found.at(1)) / 2);
        const double peakSide = curve(12.5) > level ? 1.0 : -1.0;
        QVERIFY2(peakSide * (middle - level) > 0.0, qPrintable(QString::number(middle, 'g', 17)));
    }
}

void TstEquivalentTemperature::text_data()
{
    QTest::addColumn<double>("theta");
    QTest::addColumn<QString>("shown");
    QTest::newRow("six significant digits") << 17.712345 << "17.7123";
    QTest::newRow("two crossings 0.01 apart") << 21.594149 << "21.5941";
    QTest::newRow("fewer digits when exact") << 21.58 << "21.58";
    QTest::newRow("a whole degree") << 15.0 << "15";
    QTest::newRow("below zero") << -7.4612345 << "-7.46123";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("near zero") << 0.000123456789 << "0.000123457";
}

void TstEquivalentTemperature::text()
{
    QFETCH(double, theta);
    QFETCH(QString, shown);
    QCOMPARE(EquivalentTemperature::text(theta), shown);
}

QTEST_GUILESS_MAIN(TstEquivalentTemperature)
#include "tst_equivalenttemperature.moc"
