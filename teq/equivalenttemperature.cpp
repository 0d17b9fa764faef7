#include "equivalenttemperature.h"

#include <algorithm>
#include <cmath>

namespace {

enum Side { BELOW = -1, ON = 0, ABOVE = 1, UNKNOWN = 2 };

// Where a damage lies against the level. A damage that is not a number (or infinite) has no place: no crossing is
// drawn through it.
Side sideOf(double damage, double level)
{
    if (!std::isfinite(damage))
        return UNKNOWN;
    const double gap = damage - level;
    if (std::fabs(gap) < EquivalentTemperature::RELATIVE_TOLERANCE * level)
        return ON;
    return gap > 0.0 ? ABOVE : BELOW;
}

// The straight line through (ta, da) and (tb, db) meets the level at the temperature returned.
double interpolate(double ta, double da, double tb, double db, double level)
{
    return ta + (level - da) * (tb - ta) / (db - da);
}

// The crossings inside one degree, located on the damage curve: a peak (direction 1) or a trough (-1) between two
// samples that both lie on the near side of the level, or on it.
class InsideOneDegree
{
public:
    InsideOneDegree(const EquivalentTemperature::DamageAt &damageAt, double level, int direction)
        : m_damageAt(damageAt), m_level(level), m_direction(direction)
    {}

    // Appends to `found` the crossings between a and b, whose samples lie on sides sa and sb (BELOW/ON for a peak,
    // ABOVE/ON for a trough). A sample on the level is a crossing already counted: only the other one is added.
    void search(double a, Side sa, double b, Side sb, QList<double> &found)
    {
        // Golden-section search for the extremum, left as soon as a point past the level is met.
        const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
        double lo = a;
        double hi = b;
        double x1 = hi - ratio * (hi - lo);
        double x2 = lo + ratio * (hi - lo);
        double f1 = beyond(x1);
        double f2 = beyond(x2);
        while (f1 <= tolerance() && f2 <= tolerance() && hi - lo > EquivalentTemperature::PEAK_PRECISION &&
               m_evaluations < BUDGET_PEAK) {
            if (f1 >= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - ratio * (hi - lo);
                f1 = beyond(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + ratio * (hi - lo);
                f2 = beyond(x2);
            }
        }
        const bool firstHigher = f1 >= f2;
        const double peak = firstHigher ? x1 : x2;
        const double reach = firstHigher ? f1 : f2;
        if (reach > tolerance()) {
            if (sa != ON)
                found.append(crossing(a, peak));
            if (sb != ON)
                found.append(crossing(b, peak));
        } else if (reach > -tolerance() && sa != ON && sb != ON) {
            // The extremum touches the level: one equivalent temperature, where it does.
            found.append(peak);
        }
    }

private:
    // Evaluations allowed for the peak, the rest of the budget going to the two crossings.
    static constexpr int BUDGET_PEAK = EquivalentTemperature::MAX_PEAK_EVALUATIONS / 3;

    double tolerance() const { return EquivalentTemperature::RELATIVE_TOLERANCE * m_level; }

    // How far past the level the damage at t reaches, counted positive on the far side.
    double beyond(double t)
    {
        ++m_evaluations;
        const double d = m_damageAt(t);
        return std::isfinite(d) ? m_direction * (d - m_level) : -HUGE_VAL;
    }

    // The crossing between near (on the near side) and far (past the level), by bisection to the precision.
    double crossing(double near, double far)
    {
        const int budget = m_evaluations + BUDGET_PEAK;
        while (std::fabs(far - near) > EquivalentTemperature::PEAK_PRECISION && m_evaluations < budget) {
            const double mid = (near + far) / 2.0;
            (beyond(mid) > 0.0 ? far : near) = mid;
        }
        return (near + far) / 2.0;
    }

    const EquivalentTemperature::DamageAt &m_damageAt;
    double m_level;
    int m_direction;
    int m_evaluations = 0;
};

// The samples, the points computed inside a degree and the crossings on the level, by increasing temperature; a
// temperature already there keeps its first point (a sample before a point computed at a whole degree).
QList<QPointF> curveThrough(const QList<double> &temperatures, const QList<double> &damages,
                            const QList<QPointF> &computed, const QList<double> &found, double level)
{
    QList<QPointF> points;
    const int n = std::min(temperatures.size(), damages.size());
    for (int k = 0; k < n; ++k)
        points.append(QPointF(temperatures.at(k), damages.at(k)));
    points += computed;
    for (double t : found)
        points.append(QPointF(t, level));
    std::stable_sort(points.begin(), points.end(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    QList<QPointF> curve;
    for (const QPointF &p : points) {
        if (curve.isEmpty() || p.x() > curve.last().x())
            curve.append(p);
    }
    return curve;
}

} // namespace

QList<double> EquivalentTemperature::crossings(const QList<double> &temperatures, const QList<double> &damages,
                                               double level, const DamageAt &damageAt, QList<QPointF> *curve)
{
    QList<double> found;
    QList<QPointF> computed;
    // Every damage computed inside a degree is a point of the curve, kept for the drawing.
    const DamageAt recorded = !damageAt || !curve ? damageAt : DamageAt([&](double t) {
        const double d = damageAt(t);
        if (std::isfinite(d))
            computed.append(QPointF(t, d));
        return d;
    });
    const auto done = [&]() {
        if (curve)
            *curve = curveThrough(temperatures, damages, computed, found, level);
        return found;
    };
    if (!(level > 0.0) || !std::isfinite(level))
        return done();
    const int n = std::min(temperatures.size(), damages.size());
    QList<Side> sides;
    for (int k = 0; k < n; ++k)
        sides.append(sideOf(damages.at(k), level));
    // The sampled slope from sample k to k + 1 times the direction, or 0 when unknown (an end, a damage that is not
    // a number).
    const auto slope = [&](int k, int direction) {
        if (k < 0 || k + 1 >= n || sides.at(k) == UNKNOWN || sides.at(k + 1) == UNKNOWN)
            return 0.0;
        return direction * (damages.at(k + 1) - damages.at(k));
    };

    for (int k = 0; k < n; ++k) {
        if (sides.at(k) == ON) {
            // Every whole degree on the level is an equivalent temperature, each one of a flat run too: the curve is
            // known there, and nowhere between.
            int end = k;
            found.append(temperatures.at(k));
            while (end + 1 < n && sides.at(end + 1) == ON)
                found.append(temperatures.at(++end));
            k = end;
        }
        if (k + 1 >= n)
            break;
        const Side sa = sides.at(k);
        const Side sb = sides.at(k + 1);
        if (sa == UNKNOWN || sb == UNKNOWN || (sa == ON && sb == ON))
            continue;
        const double ta = temperatures.at(k);
        const double tb = temperatures.at(k + 1);
        if (sa * sb < 0) {
            found.append(interpolate(ta, damages.at(k), tb, damages.at(k + 1), level));
            continue;
        }
        if (!recorded)
            continue;
        // Both samples on one side (or on the level): the curve passes the level between them only at a peak (or a
        // trough) inside this degree, where the samples around turn back: the curve comes in rising and goes on
        // falling (for a peak). An end of the range counts as turning.
        const int direction = (sa == BELOW || sb == BELOW) ? 1 : -1;
        const bool turnsBefore = k == 0 || slope(k - 1, direction) > 0.0;
        const bool turnsAfter = k + 2 >= n || slope(k + 1, direction) < 0.0;
        if (turnsBefore && turnsAfter)
            InsideOneDegree(recorded, level, direction).search(ta, sa, tb, sb, found);
    }
    return done();
}

EquivalentTemperature::Reading EquivalentTemperature::read(const QList<double> &temperatures,
                                                           const QList<double> &damages, double level,
                                                           const QList<double> &found)
{
    Reading reading;
    const int n = std::min(temperatures.size(), damages.size());
    // The sample a crossing is, when it is a whole degree on the level; -1 for a crossing between samples.
    const auto sampleOn = [&](double t) {
        for (int k = 0; k < n; ++k) {
            if (temperatures.at(k) == t && sideOf(damages.at(k), level) == ON)
                return k;
        }
        return -1;
    };
    int lastSample = -2;
    for (double t : found) {
        const int k = sampleOn(t);
        if (k >= 0 && k == lastSample + 1 && !reading.groups.isEmpty())
            reading.groups.last().to = t;
        else
            reading.groups.append({t, t});
        lastSample = k >= 0 ? k : -2;
    }
    if (!(level > 0.0) || !std::isfinite(level) || n < 2)
        return reading;
    // The slope of the last sampled degree at an end, outwards. A flat end (the modulus held past its table) goes
    // nowhere: the damage past it stays what it is.
    const auto heads = [&](int end, int inner) {
        const Side side = sideOf(damages.at(end), level);
        const double outwards = damages.at(end) - damages.at(inner);
        if (side == ON || side == UNKNOWN || !std::isfinite(outwards) ||
            std::fabs(outwards) <= RELATIVE_TOLERANCE * std::fabs(damages.at(end)))
            return false;
        return (side == ABOVE && outwards < 0.0) || (side == BELOW && outwards > 0.0);
    };
    reading.beyondFirst = heads(0, 1);
    reading.beyondLast = heads(n - 1, n - 2);
    return reading;
}

QString EquivalentTemperature::text(double theta)
{
    const QString shown = QString::number(theta, 'g', 6);
    // A crossing a hair below 0 °C is shown as 0, not -0.
    return shown == QLatin1String("-0") ? QStringLiteral("0") : shown;
}
