/*
 * Finds a mass by evaluating a damage function that is taken to grow with mass: the two mass
 * searches settle or bracket the answer at round masses and leave the narrowing to the shared
 * bisection.
 */
#include "rsersearch.h"

#include <cmath>

namespace RserSearch {

double bisect(const Damage &d, double c, double lower, double upper, double tolerance)
{
    double m = (lower + upper) / 2.0;
    for (int step = 0; step < MAX_BISECTIONS; ++step) {
        m = (lower + upper) / 2.0;
        const double dm = d(m);
        if (std::abs(dm - c) <= tolerance)
            break;
        // The damage may grow so fast that no double lands within the tolerance: once the bounds touch, the
        // midpoint is as close as the search can get.
        if (m <= lower || m >= upper)
            break;
        // A damage that is not a number fails this test and moves the lower bound.
        if (c <= dm)
            upper = m;
        else
            lower = m;
    }
    return m;
}

double between10And25(const Damage &d, double c, double tolerance)
{
    if (!std::isfinite(c))
        return 0.0;
    const double d10 = d(10.0);
    // The order of the tests matters: with c = 1, d(10) = 1.005 gives 0 but 0.995 gives 10.
    if (d10 > c)
        return 0.0;
    if (std::abs(c - d10) < BOUND_TOLERANCE)
        return 10.0;
    const double d25 = d(25.0);
    if (d25 < c)
        return 100.0;
    if (std::abs(c - d25) < BOUND_TOLERANCE)
        return 25.0;
    return bisect(d, c, 10.0, 25.0, tolerance);
}

double upward(const Damage &d, double c, double tolerance)
{
    if (!std::isfinite(c))
        return 0.0;
    double m = 10.0;
    double dm = d(m);
    if (!(dm < c))
        return bisect(d, c, 0.0, m, tolerance);
    while (c > dm) {
        if (m >= MAX_MASS)
            return 0.0;
        m += 10.0;
        dm = d(m);
    }
    // With c first reached at 40 t, the bracket is [30, 40].
    return bisect(d, c, m - 10.0, m, tolerance);
}

double fixedPoint(const std::function<double(double)> &next, double tolerance)
{
    double c = 0.0;
    double d = next(c);
    // The call above is the first round, hence 49 more at most.
    for (int round = 1; round < MAX_FIXED_POINT && !(std::abs(d - c) <= tolerance); ++round) {
        c = d;
        d = next(c);
    }
    return d;
}

} // namespace RserSearch
