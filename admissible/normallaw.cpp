#include "normallaw.h"

#include <cmath>

namespace {
constexpr double SQRT_TWO_PI = 2.5066282746310002;
constexpr double QUANTILE_BOUND = 2.4;
constexpr int QUANTILE_STEPS = 1000;
constexpr int QUANTILE_MAX_MIDPOINTS = 200;
constexpr double QUANTILE_TOLERANCE = 1e-5;

// Trapezoids over [0, upper]; the abscissa advances by repeated addition, so its rounding error may add one step past
// the upper bound. That extra step is kept on purpose: it is what the published values were computed with.
double trapezoids(double upper, int n)
{
    const double h = upper / n;
    double t = 0.0;
    double s = 0.0;
    while (t < upper) {
        const double f0 = NormalLaw::density(t);
        t += h;
        const double f1 = NormalLaw::density(t);
        s += h * f0 + h * (f1 - f0) / 2.0;
    }
    return s;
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

double NormalLaw::quantile(double r)
{
    if (cdfNegative(-QUANTILE_BOUND, QUANTILE_STEPS) == r)
        return -QUANTILE_BOUND;
    if (cdf(QUANTILE_BOUND, QUANTILE_STEPS) == r)
        return QUANTILE_BOUND;
    double lo = -QUANTILE_BOUND;
    double hi = QUANTILE_BOUND;
    double mid = 0.0;
    for (int i = 0; i < QUANTILE_MAX_MIDPOINTS; ++i) {
        mid = (lo + hi) / 2.0;
        const double f = cdf(mid, QUANTILE_STEPS);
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
