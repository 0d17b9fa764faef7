// Bessel functions J0 and J1 of the kernel's integration weights. Every tabulated constant is a single-precision
// number used in double arithmetic, and the number of series terms switches at fixed arguments: results then come
// out the same, bit for bit, on every machine, which is what makes stored calculations reproducible.
#include "bessel.h"
#include "elastcore.h"
#include "lanes.h"
#include "trigpoly.h"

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

// The two series of Hankel's expansion of J0 (p cos(phase) + q sin(phase)) and of J1 (p sin(phase) + q cos(phase)),
// both times sqrt(2 / (pi x)) and with phase = x - pi/4.
void asymptoticSeriesJ0(double x, double &p, double &q)
{
    const double *c = J0_ASYMPTOTIC.c;
    const double z = 0.125 / x;
    const double z2 = z * z;
    p = 1.0 - c[2] * z2;
    q = z - c[3] * z * z2;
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
}

void asymptoticSeriesJ1(double x, double &p, double &q)
{
    const double *c = J1_ASYMPTOTIC.c;
    const double z = 0.125 / x;
    const double z2 = z * z;
    p = 1.0 + c[2] * z2 - c[4] * z2 * z2;
    q = c[1] * z - c[3] * z * z2;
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
}

double amplitude(double x)
{
    return std::sqrt(2.0 / (x * PI_SINGLE));
}

double asymptoticJ0(double x)
{
    double p, q;
    asymptoticSeriesJ0(x, p, q);
    const double phase = x - QUARTER_PI_SINGLE;
    return amplitude(x) * (p * std::cos(phase) + q * std::sin(phase));
}

double asymptoticJ1(double x)
{
    double p, q;
    asymptoticSeriesJ1(x, p, q);
    const double phase = x - QUARTER_PI_SINGLE;
    return amplitude(x) * (p * std::sin(phase) + q * std::cos(phase));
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

namespace bessel {

void j0j1(double x, double &j0, double &j1) noexcept
{
    if (x >= ASYMPTOTIC_FROM) {
        double p0, q0, p1, q1;
        asymptoticSeriesJ0(x, p0, q0);
        asymptoticSeriesJ1(x, p1, q1);
        const double phase = x - QUARTER_PI_SINGLE;
        const double sine = std::sin(phase);
        const double cosine = std::cos(phase);
        const double a = amplitude(x);
        j0 = a * (p0 * cosine + q0 * sine);
        j1 = a * (p1 * sine + q1 * cosine);
    } else if (x > 0.0) {
        j0 = seriesJ0(x);
        j1 = seriesJ1(x);
    } else {
        j0 = 1.0;
        j1 = 0.0;
    }
}

namespace {

// Sine and cosine of one argument (|x| below 1e6), for the phases of the sweeps: reduced by pi/2 in three parts
// (their products with the quadrant count are exact), then the minimax polynomials of the reduced argument. Within
// two rounding units of the library's, the same on every machine, and without a call.
void sineCosine(double x, double &sine, double &cosine)
{
    // The nearest whole number, by the addition of 1.5 2^52 that rounds away the fraction.
    constexpr double ROUNDER = 0x1.8p52;
    const double k = (x * trigpoly::TWO_OVER_PI + ROUNDER) - ROUNDER;
    double y, s, c;
    trigpoly::reduce(x, k, y);
    trigpoly::polynomials(y, s, c);
    switch (static_cast<long long>(k) & 3) {
    case 0:
        sine = s;
        cosine = c;
        break;
    case 1:
        sine = c;
        cosine = -s;
        break;
    case 2:
        sine = -s;
        cosine = -c;
        break;
    default:
        sine = -c;
        cosine = s;
        break;
    }
}

} // namespace

namespace {

// Four lanes handled together: the arithmetic of each lane is that of the one-argument functions above, operation for
// operation, so that the values are the same bit for bit whichever way they are taken.
typedef double Quad __attribute__((vector_size(32)));
typedef double UnalignedQuad __attribute__((vector_size(32), aligned(8)));

#define LOAD_QUAD(q, p) ((q) = *reinterpret_cast<const UnalignedQuad *>(p))
#define STORE_QUAD(p, q) (*reinterpret_cast<UnalignedQuad *>(p) = (q))
// Inlined into each variant of the caller, vectors by reference (by value they would take another calling convention
// with and without AVX).
#define INLINE __attribute__((always_inline)) inline

// sineCosine() lane by lane. The quadrant is k modulo 4, taken as k - 4 floor(k / 4) with the floor rounded like k.
INLINE void sineCosine4(const Quad &x, Quad &sine, Quad &cosine)
{
    constexpr double ROUNDER = 0x1.8p52;
    const Quad k = (x * trigpoly::TWO_OVER_PI + ROUNDER) - ROUNDER;
    Quad y, s, c;
    trigpoly::reduce(x, k, y);
    trigpoly::polynomials(y, s, c);
    const Quad fourths = ((k * 0.25 - 0.375) + ROUNDER) - ROUNDER;
    const Quad quadrant = k - 4.0 * fourths;
    sine = quadrant == 0.0 ? s : (quadrant == 1.0 ? c : (quadrant == 2.0 ? -s : -c));
    cosine = quadrant == 0.0 ? c : (quadrant == 1.0 ? -s : (quadrant == 2.0 ? -c : s));
}

// seriesJ0() and seriesJ1() lane by lane: a lane past its last term adds zeros, which leave its sum as it was.
INLINE void series4(const Quad &x, double largest, Quad &j0, Quad &j1)
{
    const Quad y0 = 0.25 * x * x;
    Quad sum0 = 1.0 - y0 / DENOMINATORS.j0[1];
    Quad power0 = y0;
    const Quad half = 0.5 * x;
    const Quad y1 = half * half;
    Quad sum1 = half - half * y1 / DENOMINATORS.j1[1];
    Quad power1 = half * y1;
    const Quad zero = {};
    for (int k = 2; k < SERIES_TERMS; ++k) {
        const bool more0 = largest > static_cast<double>(J0_SERIES_FROM[k]);
        const bool more1 = largest > static_cast<double>(J1_SERIES_FROM[k]);
        if (!more0 && !more1) {
            break;
        }
        if (more0) {
            power0 *= y0;
            const Quad term = power0 / DENOMINATORS.j0[k];
            const Quad taken = x > static_cast<double>(J0_SERIES_FROM[k]) ? term : zero;
            sum0 += (k % 2 == 0) ? taken : -taken;
        }
        if (more1) {
            power1 *= y1;
            const Quad term = power1 / DENOMINATORS.j1[k];
            const Quad taken = x > static_cast<double>(J1_SERIES_FROM[k]) ? term : zero;
            sum1 += (k % 2 == 0) ? taken : -taken;
        }
    }
    j0 = sum0;
    j1 = sum1;
}

} // namespace

void Sweep::start(double r, double width) noexcept
{
    m_r = r;
    m_inverseR = r > 0.0 ? 1.0 / r : 0.0;
    m_inverseRootR = std::sqrt(m_inverseR);
    m_rotate = width > 0.0;
    sineCosine(r * width, m_stepSine, m_stepCosine);
    for (double &started : m_started) {
        started = 0.0;
    }
}

ELASTCORE_LANES void Sweep::next(const double *m, const double *inverse, const double *inverseRoot, int nodes,
                                 double *j0, double *j1) noexcept
{
    if (m_r == 0.0) {
        for (int g = 0; g < nodes; ++g) {
            j0[g] = 1.0;
            j1[g] = 0.0;
        }
        return;
    }
    const double *c0 = J0_ASYMPTOTIC.c;
    const double *c1 = J1_ASYMPTOTIC.c;
    const double root = std::sqrt(2.0 / PI_SINGLE) * m_inverseRootR;
    const double scale = 0.125 * m_inverseR;
    const double r = m_r;
    for (int g = 0; g < nodes; g += 4) {
        Quad mg, x;
        LOAD_QUAD(mg, m + g);
        x = mg * r;
        // The nodes ascend: a quad's last lane has its largest argument.
        const double largest = x[3];
        Quad series0 = {}, series1 = {};
        const bool anySeries = !(x[0] >= ASYMPTOTIC_FROM);
        if (anySeries) {
            series4(x, largest, series0, series1);
            if (!(largest >= ASYMPTOTIC_FROM)) {
                STORE_QUAD(j0 + g, series0);
                STORE_QUAD(j1 + g, series1);
                continue;
            }
        }
        // The phases: turned on from the previous piece where a lane has one, else taken afresh.
        Quad sine, cosine, started;
        LOAD_QUAD(sine, m_sine + g);
        LOAD_QUAD(cosine, m_cosine + g);
        LOAD_QUAD(started, m_started + g);
        const Quad turnedSine = sine * m_stepCosine + cosine * m_stepSine;
        const Quad turnedCosine = cosine * m_stepCosine - sine * m_stepSine;
        const bool allTurned = m_rotate && (started[0] + started[1]) + (started[2] + started[3]) == 4.0;
        if (allTurned) {
            sine = turnedSine;
            cosine = turnedCosine;
        } else {
            Quad freshSine, freshCosine;
            const Quad phase = x - QUARTER_PI_SINGLE;
            sineCosine4(phase, freshSine, freshCosine);
            const Quad turn = m_rotate ? started : Quad{};
            sine = turn != 0.0 ? turnedSine : freshSine;
            cosine = turn != 0.0 ? turnedCosine : freshCosine;
        }
        // Lanes in the series' range keep no phase: the next piece takes theirs afresh.
        const Quad asymptotic = x >= ASYMPTOTIC_FROM ? Quad{} + 1.0 : Quad{};
        const Quad keptSine = asymptotic != 0.0 ? sine : Quad{};
        const Quad keptCosine = asymptotic != 0.0 ? cosine : Quad{};
        STORE_QUAD(m_sine + g, keptSine);
        STORE_QUAD(m_cosine + g, keptCosine);
        STORE_QUAD(m_started + g, asymptotic);
        // The expansion's terms down to those below a rounding unit of the sum at the quad's smallest argument: all
        // of them up to 128 (there the exported functions keep fewer, and the last ones are below the rounding),
        // the fifth and sixth pairs dropped from 128 on (below 1e-19) and the fourth too from 512 on (below 1e-20).
        Quad ig, rg;
        LOAD_QUAD(ig, inverse + g);
        LOAD_QUAD(rg, inverseRoot + g);
        const Quad z = scale * ig;
        const Quad w = z * z;
        Quad p0, q0, p1, q1;
        if (x[0] >= 512.0) {
            p0 = 1.0 + w * (-c0[2] + w * (c0[4] - w * c0[6]));
            q0 = z * (1.0 + w * (-c0[3] + w * (c0[5] - w * c0[7])));
            p1 = 1.0 + w * (c1[2] + w * (-c1[4] + w * c1[6]));
            q1 = z * (c1[1] + w * (-c1[3] + w * (c1[5] - w * c1[7])));
        } else if (x[0] >= 128.0) {
            p0 = 1.0 + w * (-c0[2] + w * (c0[4] + w * (-c0[6] + w * c0[8])));
            q0 = z * (1.0 + w * (-c0[3] + w * (c0[5] + w * (-c0[7] + w * c0[9]))));
            p1 = 1.0 + w * (c1[2] + w * (-c1[4] + w * (c1[6] - w * c1[8])));
            q1 = z * (c1[1] + w * (-c1[3] + w * (c1[5] + w * (-c1[7] + w * c1[9]))));
        } else {
            p0 = 1.0 + w * (-c0[2] + w * (c0[4] + w * (-c0[6] + w * (c0[8] + w * (-c0[10] + w * c0[12])))));
            q0 = z * (1.0 + w * (-c0[3] + w * (c0[5] + w * (-c0[7] + w * (c0[9] + w * (-c0[11] + w * c0[13]))))));
            p1 = 1.0 + w * (c1[2] + w * (-c1[4] + w * (c1[6] + w * (-c1[8] + w * (c1[10] - w * c1[12])))));
            q1 = z * (c1[1] + w * (-c1[3] + w * (c1[5] + w * (-c1[7] + w * (c1[9] - w * c1[11])))));
        }
        const Quad amplitude = root * rg;
        Quad a0 = amplitude * (p0 * cosine + q0 * sine);
        Quad a1 = amplitude * (p1 * sine + q1 * cosine);
        if (anySeries) {
            a0 = asymptotic != 0.0 ? a0 : series0;
            a1 = asymptotic != 0.0 ? a1 : series1;
        }
        STORE_QUAD(j0 + g, a0);
        STORE_QUAD(j1 + g, a1);
    }
}

#undef LOAD_QUAD
#undef STORE_QUAD
#undef INLINE

} // namespace bessel
