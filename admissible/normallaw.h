// The standard normal law as the design method evaluates it: a trapezoidal integral of the density from 0 and a
// bisection for the quantile. The integral is deliberately the coarse one the method's tables were produced with, so
// its small steps in x and the inexact quantile are part of the results.
#ifndef NORMALLAW_H
#define NORMALLAW_H

class NormalLaw
{
public:
    static double density(double t);
    // Distribution function by n trapezoids over [0, x]; 0.5 for x = 0 or a value that is not a number.
    static double cdf(double x, int n);
    // The same for x < 0 over [0, -x]; 0.5 for any other x.
    static double cdfNegative(double x, int n);
    // The value u with cdf(u, 1000) = r, by bisection on [-2.4, 2.4] (pinned at the ends outside that range).
    static double quantile(double r);
    // Whether quantile(r) is r's own: r lies within the integral's values at -2.4 and 2.4 (about 0.0082 and 0.9918).
    // Outside them the quantile is pinned at an end, which is that of another risk.
    static bool quantileReaches(double r);
};

#endif
