#include "closeenough.h"
#include "equivalenttemperature.h"

#include <QtTest>

#include <cmath>
#include <functional>

// Damage curves of known shape sampled at whole degrees, as the calculation samples them, against the crossings
// solved in closed form.
class TstEquivalentTemperature : public QObject
{
    Q_OBJECT

private slots:
    void closedForms_data();
    void closedForms();
    void samplesOnTheLevel_data();
    void samplesOnTheLevel();
    void rounded_data();
    void rounded();
};

namespace {

QList<double> degrees()
{
    QList<double> t;
    for (int theta = -20; theta <= 50; ++theta)
        t.append(theta);
    return t;
}

QList<double> sampled(const std::function<double(double)> &f)
{
    QList<double> d;
    for (double t : degrees())
        d.append(f(t));
    return d;
}

} // namespace

using Curve = std::function<double(double)>;
Q_DECLARE_METATYPE(Curve)

void TstEquivalentTemperature::closedForms_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<double>("level");
    QTest::addColumn<QList<double>>("expected");
    // A power-law damage growing ten-fold every 17 degrees: D = 1e-4 · 10^(θ/17) meets 1e-3·π at 17·log10(10π).
    const Curve rising = [](double t) { return 1e-4 * std::pow(10.0, t / 17.0); };
    QTest::newRow("rising, between degrees") << rising << 1e-3 * M_PI << QList<double>{17.0 * std::log10(10.0 * M_PI)};
    // Damages far below one, as most are: an absolute tolerance would take whole degrees for crossings here.
    const Curve tiny = [](double t) { return 1e-9 * std::exp(0.15 * t); };
    QTest::newRow("tiny damages") << tiny << 1e-9 * std::exp(0.15 * 20.61) << QList<double>{20.61};
    const Curve falling = [](double t) { return 3.0 * std::exp(-0.08 * t); };
    QTest::newRow("falling") << falling << 3.0 * std::exp(-0.08 * 28.16) << QList<double>{28.16};
    // A curve with a maximum at 12 °C crosses a lower level twice, once on each side.
    const Curve hump = [](double t) { return 1e-5 * std::exp(-0.002 * (t - 12.0) * (t - 12.0)); };
    const double h = std::sqrt(std::log(2.0) / 0.002);
    QTest::newRow("two crossings") << hump << 0.5e-5 << QList<double>{12.0 - h, 12.0 + h};
    QTest::newRow("level above the curve") << hump << 2e-5 << QList<double>{};
    QTest::newRow("level below the whole range") << rising << 1e-9 << QList<double>{};
    // A maximum between two degrees, both samples below the level: the curve still crosses it twice there.
    const Curve peak = [](double t) { return 1e-5 * std::exp(-0.05 * (t - 12.5) * (t - 12.5)); };
    const double w = std::sqrt(-std::log(0.995) / 0.05);
    QTest::newRow("peak between degrees") << peak << 0.995e-5 << QList<double>{12.5 - w, 12.5 + w};
    QTest::newRow("no damage has no equivalent temperature")
        << Curve([](double) { return 0.0; }) << 0.0 << QList<double>{};
    // A curve that starts at zero (no strain below some temperature) is interpolated linearly from there.
    QTest::newRow("from zero") << Curve([](double t) { return t < 0.0 ? 0.0 : t * 1e-3; }) << 0.5e-3
                               << QList<double>{0.5};
}

void TstEquivalentTemperature::closedForms()
{
    QFETCH(Curve, curve);
    QFETCH(double, level);
    QFETCH(QList<double>, expected);
    // From the samples alone, the cubic places a crossing to the resolution shown; with the curve itself at hand,
    // the crossing is narrowed to the tolerance, in a few evaluations.
    for (const bool exact : {false, true}) {
        int evaluations = 0;
        const EquivalentTemperature::DamageAt damageAt = [&](double t) {
            ++evaluations;
            return curve(t);
        };
        const QList<double> found = EquivalentTemperature::crossings(
            degrees(), sampled(curve), level, exact ? damageAt : EquivalentTemperature::DamageAt());
        QCOMPARE(found.size(), expected.size());
        for (int i = 0; i < found.size(); ++i)
            QCOMPARE_NEAR(found.at(i), expected.at(i),
                          exact ? EquivalentTemperature::TOLERANCE : EquivalentTemperature::RESOLUTION / 2,
                          exact ? "narrowed on the curve" : "estimated from the samples");
        QVERIFY2(evaluations <= 25 * expected.size() + 1, qPrintable(QString::number(evaluations)));
    }
}

void TstEquivalentTemperature::samplesOnTheLevel_data()
{
    QTest::addColumn<QList<double>>("damages");
    QTest::addColumn<double>("level");
    QTest::addColumn<QList<double>>("expected");
    const QList<double> t = degrees();
    QList<double> rising;
    for (double x : t)
        rising.append(1e-6 * std::exp(0.1 * x));
    const double at15 = rising.at(35);
    QTest::newRow("a degree on the level is one crossing") << rising << at15 << QList<double>{15.0};
    // The same to a rounding of the last digits: still one crossing, not one for each interval beside it.
    QTest::newRow("a degree on the level to rounding") << rising << at15 * (1 + 1e-13) << QList<double>{15.0};
    QList<double> plateau = rising;
    for (int i = 30; i <= 34; ++i)
        plateau[i] = 2e-6;
    for (int i = 35; i < plateau.size(); ++i)
        plateau[i] = 2e-6 * std::exp(0.1 * (t.at(i) - 14.0));
    for (int i = 0; i < 30; ++i)
        plateau[i] = 2e-6 * std::exp(0.1 * (t.at(i) - 10.0));
    QTest::newRow("a flat run on the level is one crossing at its middle") << plateau << 2e-6 << QList<double>{12.0};
    QList<double> touch;
    for (double x : t)
        touch.append(1e-6 * (1.0 - 0.001 * (x - 5.0) * (x - 5.0)));
    QTest::newRow("a maximum that touches the level") << touch << 1e-6 << QList<double>{5.0};
}

void TstEquivalentTemperature::samplesOnTheLevel()
{
    QFETCH(QList<double>, damages);
    QFETCH(double, level);
    QFETCH(QList<double>, expected);
    const QList<double> found = EquivalentTemperature::crossings(degrees(), damages, level);
    QCOMPARE(found.size(), expected.size());
    for (int i = 0; i < found.size(); ++i)
        QCOMPARE_NEAR(found.at(i), expected.at(i), 1e-9, "a sample on the level is the crossing itself");
}

void TstEquivalentTemperature::rounded_data()
{
    QTest::addColumn<double>("theta");
    QTest::addColumn<QString>("shown");
    QTest::newRow("20.61") << 20.61 << "20.6";
    QTest::newRow("28.16") << 28.16 << "28.2";
    QTest::newRow("-0.04") << -0.04 << "0.0";
    QTest::newRow("-7.45") << -7.46 << "-7.5";
    QTest::newRow("whole") << 15.0 << "15.0";
}

void TstEquivalentTemperature::rounded()
{
    QFETCH(double, theta);
    QFETCH(QString, shown);
    QCOMPARE(QString::number(EquivalentTemperature::rounded(theta), 'f', 1), shown);
}

QTEST_GUILESS_MAIN(TstEquivalentTemperature)
#include "tst_equivalenttemperature.moc"
