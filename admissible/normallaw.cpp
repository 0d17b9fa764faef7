#include "normallaw.h"

#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace {
constexpr double SQRT_TWO_PI = 2.5066282746310002;
constexpr double QUANTILE_BOUND = 2.4;
constexpr int QUANTILE_STEPS = 1000;
constexpr int QUANTILE_MAX_MIDPOINTS = 200;
constexpr double QUANTILE_TOLERANCE = 1e-5;
constexpr std::size_t QUANTILE_CACHE_SIZE = 256;

// Trapezoids over [0, upper]; the abscissa advances by repeated addition, so its rounding error may add one step past
// the upper bound. That extra step is kept on purpose: it is what the published values were computed with.
double trapezoids(double upper, int n)
{
    const double h = upper / n;
    double t = 0.0;
    double s = 0.0;
    // Each trapezoid starts at the abscissa where the previous one ended: its density is that one's, not taken again.
    double f0 = NormalLaw::density(t);
    while (t < upper) {
        t += h;
        const double f1 = NormalLaw::density(t);
        s += h * f0 + h * (f1 - f0) / 2.0;
        f0 = f1;
    }
    return s;
}

double bisectQuantile(double r)
{
    if (NormalLaw::cdfNegative(-QUANTILE_BOUND, QUANTILE_STEPS) == r)
        return -QUANTILE_BOUND;
    if (NormalLaw::cdf(QUANTILE_BOUND, QUANTILE_STEPS) == r)
        return QUANTILE_BOUND;
    double lo = -QUANTILE_BOUND;
    double hi = QUANTILE_BOUND;
    double mid = 0.0;
    for (int i = 0; i < QUANTILE_MAX_MIDPOINTS; ++i) {
        mid = (lo + hi) / 2.0;
        const double f = NormalLaw::cdf(mid, QUANTILE_STEPS);
        double error;
        if (f >= r) {
            error = f - r;
            hi = mid;
        } else {
            error = r - f;
            lo = mid;
        }
        if (error <= QUANTILE_TOLERANCE || std::isnan(error))
            break;
    }
    return mid;
}
} // namespace

double NormalLaw::density(double t)
{
    return std::exp(-t * t / 2.0) / SQRT_TWO_PI;
}

double NormalLaw::cdf(double x, int n)
{
    if (x > 0.0)
        return 0.5 + trapezoids(x, n);
    if (x < 0.0)
        return cdfNegative(x, n);
    return 0.5;
}

double NormalLaw::cdfNegative(double x, int n)
{
    if (x < 0.0)
        return 0.5 - trapezoids(-x, n);
    return 0.5;
}

bool NormalLaw::quantileReaches(double r)
{
    static const double lowest = cdfNegative(-QUANTILE_BOUND, QUANTILE_STEPS);
    static const double highest = cdf(QUANTILE_BOUND, QUANTILE_STEPS);
    return r >= lowest && r <= highest;
}

double NormalLaw::quantile(double r)
{
    // A few risks recur for every layer and every recalculation, and each bisection takes some 20 000 densities:
    // the quantiles already found are kept, per thread, since jobs may ask from several threads at once.
    thread_local std::unordered_map<double, double> known;
    const auto found = known.find(r);
    if (found != known.end())
        return found->second;
    if (known.size() >= QUANTILE_CACHE_SIZE)
        known.clear();
    const double u = bisectQuantile(r);
    known.emplace(r, u);
    return u;
}
