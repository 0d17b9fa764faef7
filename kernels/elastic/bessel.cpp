// Bessel functions J0 and J1 of the kernel's integration weights. Every tabulated constant is a single-precision
// number used in double arithmetic, and the number of series terms switches at fixed arguments: results then come
// out the same, bit for bit, on every machine, which is what makes stored calculations reproducible.
#include "elastcore.h"

#include <cmath>

namespace {

constexpr double PI_SINGLE = static_cast<double>(3.141593f);
constexpr double QUARTER_PI_SINGLE = static_cast<double>(0.78539824f);
// Arguments from here on use the asymptotic expansion, below it the power series.
constexpr double ASYMPTOTIC_FROM = static_cast<double>(9.6f);
constexpr int SERIES_TERMS = 20;
constexpr int ASYMPTOTIC_TERMS = 14;

constexpr double absolute(double v)
{
    return v < 0.0 ? -v : v;
}

// Magnitude of the coefficient of z^k in Hankel's expansion of order nu (mu = 4 nu^2), held in single precision.
struct AsymptoticCoefficients
{
    double c[ASYMPTOTIC_TERMS] = {};
    constexpr explicit AsymptoticCoefficients(double mu)
    {
        double exact = 1.0;
        c[0] = 1.0;
        for (int k = 1; k < ASYMPTOTIC_TERMS; ++k) {
            exact = exact * absolute(static_cast<double>((2 * k - 1) * (2 * k - 1)) - mu) / k;
            c[k] = static_cast<double>(static_cast<float>(exact));
        }
    }
};

// Series denominators (k!)^2 for J0 and k!(k+1)! for J1, formed exactly in integers before the single-precision
// rounding so that no intermediate double rounding can change them.
struct SeriesDenominators
{
    double j0[SERIES_TERMS] = {};
    double j1[SERIES_TERMS] = {};
    constexpr SeriesDenominators()
    {
        __int128 factorial = 1;
        for (int k = 0; k < SERIES_TERMS; ++k) {
            if (k > 0) {
                factorial *= k;
            }
            j0[k] = static_cast<double>(static_cast<float>(factorial * factorial));
            j1[k] = static_cast<double>(static_cast<float>(factorial * factorial * (k + 1)));
        }
    }
};

constexpr AsymptoticCoefficients J0_ASYMPTOTIC(0.0);
constexpr AsymptoticCoefficients J1_ASYMPTOTIC(4.0);
constexpr SeriesDenominators DENOMINATORS;

// Term k of the series (k >= 2) is taken only while x exceeds the thresholds of every term up to k; below them the
// term is smaller than the rounding of the sum.
constexpr float J0_SERIES_FROM[SERIES_TERMS] = {0.0f,        0.0f,        0.0002f,    0.02828427f, 0.16868652f,
                                                0.44267276f, 0.82578355f, 1.2899872f, 1.8135105f,  2.3807845f,
                                                2.9808283f,  3.6058388f,  4.2501845f, 4.909735f,   5.581409f,
                                                6.262871f,   6.9523234f,  7.648367f,  8.349896f,   9.056029f};
constexpr float J1_SERIES_FROM[SERIES_TERMS] = {0.0f,        0.0f,       0.0054288353f, 0.08257836f, 0.29275906f,
                                                0.62591887f, 1.0533495f, 1.5496818f,    2.0968149f,  2.6816347f,
                                                3.2949374f,  3.9013147f, 4.58242f,      5.248252f,   5.924956f,
                                                6.610491f,   7.303276f,  8.00207f,      8.705889f,   9.413941f};

// Further pairs of asymptotic terms are added only below these arguments.
constexpr float J0_ASYMPTOTIC_BELOW[] = {2651.650390625f, 57.86978f, 19.63192f, 12.529528f, 10.095923f};
constexpr float J1_ASYMPTOTIC_BELOW[] = {61.62231f, 20.186197f, 12.27099f, 10.197474f};

double seriesJ0(double x)
{
    const double y = 0.25 * x * x;
    double sum = 1.0 - y / DENOMINATORS.j0[1];
    double power = y;
    for (int k = 2; k < SERIES_TERMS && x > static_cast<double>(J0_SERIES_FROM[k]); ++k) {
        power *= y;
        const double term = power / DENOMINATORS.j0[k];
        sum += (k % 2 == 0) ? term : -term;
    }
    return sum;
}

double seriesJ1(double x)
{
    const double half = 0.5 * x;
    const double y = half * half;
    double sum = half - half * y / DENOMINATORS.j1[1];
    double power = half * y;
    for (int k = 2; k < SERIES_TERMS && x > static_cast<double>(J1_SERIES_FROM[k]); ++k) {
        power *= y;
        const double term = power / DENOMINATORS.j1[k];
        sum += (k % 2 == 0) ? term : -term;
    }
    return sum;
}

double asymptoticJ0(double x)
{
    const double *c = J0_ASYMPTOTIC.c;
    const double z = 0.125 / x;
    const double z2 = z * z;
    double p = 1.0 - c[2] * z2;
    double q = z - c[3] * z * z2;
    double evenPower = z2 * z2;
    double oddPower = z * z2 * z2;
    int level = 0;
    for (int k = 2; k <= 6 && x < static_cast<double>(J0_ASYMPTOTIC_BELOW[level]); ++k, ++level) {
        const double sign = (k % 2 == 0) ? 1.0 : -1.0;
        p += sign * c[2 * k] * evenPower;
        q += sign * c[2 * k + 1] * oddPower;
        evenPower *= z2;
        oddPower *= z2;
    }
    const double phase = x - QUARTER_PI_SINGLE;
    return std::sqrt(2.0 / (x * PI_SINGLE)) * (p * std::cos(phase) + q * std::sin(phase));
}

double asymptoticJ1(double x)
{
    const double *c = J1_ASYMPTOTIC.c;
    const double z = 0.125 / x;
    const double z2 = z * z;
    double p = 1.0 + c[2] * z2 - c[4] * z2 * z2;
    double q = c[1] * z - c[3] * z * z2;
    double evenPower = z2 * z2 * z2;
    double oddPower = z * z2 * z2;
    int level = 0;
    for (int k = 3; k <= 6 && x < static_cast<double>(J1_ASYMPTOTIC_BELOW[level]); ++k, ++level) {
        // z^(2k) in P carries the sign (-1)^(k+1), z^(2k-1) in Q the sign (-1)^(k-1).
        const double sign = (k % 2 == 0) ? -1.0 : 1.0;
        p += sign * c[2 * k] * evenPower;
        q += sign * c[2 * k - 1] * oddPower;
        evenPower *= z2;
        oddPower *= z2;
    }
    const double phase = x - QUARTER_PI_SINGLE;
    return std::sqrt(2.0 / (x * PI_SINGLE)) * (p * std::sin(phase) + q * std::cos(phase));
}

} // namespace

extern "C" {

ELASTCORE_EXPORT double bj0f_(const double *x) noexcept
{
    const double v = *x;
    if (v >= ASYMPTOTIC_FROM) {
        return asymptoticJ0(v);
    }
    if (v > 0.0) {
        return seriesJ0(v);
    }
    return 1.0;
}

ELASTCORE_EXPORT double bj1f_(const double *x) noexcept
{
    const double v = *x;
    if (v >= ASYMPTOTIC_FROM) {
        return asymptoticJ1(v);
    }
    if (v > 0.0) {
        return seriesJ1(v);
    }
    return 0.0;
}

ELASTCORE_EXPORT double bj2f_(const double *x) noexcept
{
    const double v = *x;
    if (v > 0.0) {
        return 2.0 * bj1f_(x) / v - bj0f_(x);
    }
    return 0.0;
}
}
