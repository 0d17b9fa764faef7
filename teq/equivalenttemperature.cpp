#include "equivalenttemperature.h"

#include <algorithm>
#include <cmath>

namespace {

// Damages of the same calculation differ by rounding only below this fraction of the level.
constexpr double SAME_DAMAGE = 1e-9;
// Points at which the cubic is looked at between two samples for a peak that passes the level.
constexpr int PEAK_PROBES = 40;
// Evaluations of the damage allowed to narrow one crossing: the bracket halves at least every other one.
constexpr int MAX_EVALUATIONS = 24;

bool usable(double d)
{
    return d > 0.0 && std::isfinite(d);
}

int side(double damage, double level)
{
    const double d = damage - level;
    if (std::isnan(d))
        return -1;
    if (std::fabs(d) <= SAME_DAMAGE * level)
        return 0;
    return d > 0.0 ? 1 : -1;
}

// Distance from the level in the measure the search works in: the logarithm where the damage is positive.
double gap(double damage, double level)
{
    return usable(damage) ? std::log(damage) - std::log(level) : damage - level;
}

// The value at x of the polynomial through the points (xs[i], ys[i]).
double lagrange(const QList<double> &xs, const QList<double> &ys, double x)
{
    double sum = 0.0;
    for (int i = 0; i < xs.size(); ++i) {
        double term = ys.at(i);
        for (int j = 0; j < xs.size(); ++j) {
            if (j != i)
                term *= (x - xs.at(j)) / (xs.at(i) - xs.at(j));
        }
        sum += term;
    }
    return sum;
}

class Curve
{
public:
    Curve(const QList<double> &t, const QList<double> &d, double level) : m_t(t), m_d(d), m_level(level) {}

    // The logarithm of the damage between samples k and k + 1, by the cubic through them and their outer
    // neighbours (fewer at the ends, or where a neighbour has no positive damage).
    double estimate(int k, double x) const
    {
        QList<double> xs;
        QList<double> ys;
        const int first = k > 0 && usable(m_d.at(k - 1)) ? k - 1 : k;
        const int last = k + 2 < m_d.size() && usable(m_d.at(k + 2)) ? k + 2 : k + 1;
        for (int i = first; i <= last; ++i) {
            xs.append(m_t.at(i));
            ys.append(std::log(m_d.at(i)));
        }
        return lagrange(xs, ys, x) - std::log(m_level);
    }

    // The crossing in [a, b], where the gap to the level is ga at a and gb at b, of opposite signs.
    double locate(int k, double a, double ga, double b, double gb,
                  const EquivalentTemperature::DamageAt &damageAt) const
    {
        const bool logarithmic = usable(m_d.at(k)) && usable(m_d.at(k + 1));
        // Where a damage is zero the logarithm has no meaning: the search works on the damage itself.
        auto measure = [&](double damage) { return logarithmic ? gap(damage, m_level) : damage - m_level; };
        if (!logarithmic) {
            ga = m_d.at(k) - m_level;
            gb = m_d.at(k + 1) - m_level;
            if (!damageAt)
                return a + ga / (ga - gb) * (b - a);
        }
        // A first estimate on the cubic, by bisection.
        double lo = a;
        double hi = b;
        if (logarithmic) {
            for (int step = 0; step < 50; ++step) {
                const double mid = (lo + hi) / 2.0;
                if (estimate(k, mid) * ga > 0.0)
                    lo = mid;
                else
                    hi = mid;
            }
        }
        double x = logarithmic ? (lo + hi) / 2.0 : a + ga / (ga - gb) * (b - a);
        if (!damageAt)
            return x;
        // Then on the damage itself: regula falsi with bisection steps, kept inside the bracket.
        for (int n = 0; n < MAX_EVALUATIONS && b - a > 2.0 * EquivalentTemperature::TOLERANCE; ++n) {
            if (!(x > a && x < b))
                x = (a + b) / 2.0;
            const double gx = measure(damageAt(x));
            if (std::fabs(gx) <= SAME_DAMAGE * (logarithmic ? 1.0 : m_level))
                return x;
            if ((gx > 0.0) == (ga > 0.0)) {
                a = x;
                ga = gx;
            } else {
                b = x;
                gb = gx;
            }
            // Every other step halves the bracket, so that a flat curve near its peak still narrows.
            x = n % 2 == 0 ? a + ga / (ga - gb) * (b - a) : (a + b) / 2.0;
        }
        return (a + b) / 2.0;
    }

    // Where, between samples k and k + 1 both on one side of the level, the cubic comes closest to the other side;
    // NaN when it does not reach it.
    double peakPast(int k, int s) const
    {
        if (!usable(m_d.at(k)) || !usable(m_d.at(k + 1)))
            return NAN;
        double best = NAN;
        double bestGap = 0.0;
        for (int i = 1; i < PEAK_PROBES; ++i) {
            const double x = m_t.at(k) + (m_t.at(k + 1) - m_t.at(k)) * i / PEAK_PROBES;
            const double g = estimate(k, x) * -s;
            if (g > bestGap) {
                bestGap = g;
                best = x;
            }
        }
        return best;
    }

private:
    const QList<double> &m_t;
    const QList<double> &m_d;
    double m_level;
};

} // namespace

QList<double> EquivalentTemperature::crossings(const QList<double> &temperatures, const QList<double> &damages,
                                               double level, const DamageAt &damageAt)
{
    QList<double> found;
    const int n = std::min(temperatures.size(), damages.size());
    if (!(level > 0.0) || !std::isfinite(level))
        return found;
    const Curve curve(temperatures, damages, level);
    int k = 0;
    while (k < n) {
        const int s = side(damages.at(k), level);
        if (s == 0) {
            int end = k;
            while (end + 1 < n && side(damages.at(end + 1), level) == 0)
                ++end;
            found.append((temperatures.at(k) + temperatures.at(end)) / 2.0);
            k = end + 1;
            continue;
        }
        if (k + 1 < n) {
            const double t0 = temperatures.at(k);
            const double t1 = temperatures.at(k + 1);
            const double g0 = gap(damages.at(k), level);
            const double g1 = gap(damages.at(k + 1), level);
            const int next = side(damages.at(k + 1), level);
            if (s * next < 0) {
                found.append(curve.locate(k, t0, g0, t1, g1, damageAt));
            } else if (next == s) {
                // Both samples on one side: the curve may still reach past the level between them, at its peak.
                const double peak = curve.peakPast(k, s);
                if (!std::isnan(peak)) {
                    const double gp = damageAt ? gap(damageAt(peak), level) : curve.estimate(k, peak);
                    if (gp * s < 0.0) {
                        found.append(curve.locate(k, t0, g0, peak, gp, damageAt));
                        found.append(curve.locate(k, peak, gp, t1, g1, damageAt));
                    }
                }
            }
        }
        ++k;
    }
    return found;
}

double EquivalentTemperature::rounded(double theta)
{
    // A crossing at -0.04 is shown as 0.0, not -0.0.
    const double r = std::round(theta / RESOLUTION) * RESOLUTION;
    return r == 0.0 ? 0.0 : r;
}
