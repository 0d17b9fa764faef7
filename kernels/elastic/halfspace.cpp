// Uniform circular load on a homogeneous half-space. Every quantity is a combination of the integrals
//   J10(k) = integral over m of J1(m a) J0(m r) m^k exp(-m z),  J11(k) = the same with J1(m r),
// for k = -1 .. 2, here in units of the load radius (a = 1). At the surface they have classical closed forms in the
// complete elliptic integrals K and E. Below it, writing J0 and J1 of m r as integrals over an angle turns each into
// an integral over the angle of the Laplace transform of m^k J1(m) at s = z - i r cos(theta), an algebraic function
// of s: a smooth finite integral, sharply peaked only near the edge of the load at small depth, which an adaptive
// Gauss-Kronrod rule takes to rounding.
#include "halfspace.h"

#include <cmath>
#include <complex>

namespace halfspace {

namespace {

constexpr double PI = 3.14159265358979323846;
// Closer to the surface than this, in load radii (a few hundredths of a micrometre under a road wheel), a point is
// on it.
constexpr double SURFACE = 1e-10;

// The integrals needed, in units of the load radius. The z-multiplied ones are kept as products: they stay finite at
// the surface where their factors do not.
struct Integrals
{
    double j10m1, j10z0, j10z1, zj10z2; // J10(-1), J10(0), J10(1), z J10(2)
    double j11m1, j11z0, zj11z1;        // J11(-1), J11(0), z J11(1)
    bool finite;                        // false where J11(0) and J10(1) are infinite (r = a at the surface)
};

// Complete elliptic integrals K(k) and E(k), 0 <= k < 1, by the arithmetic-geometric mean; kk2 = 1 - k^2 is passed
// apart so that it keeps its precision near k = 1.
void elliptic(double k, double kk2, double &kOut, double &eOut)
{
    double a = 1.0;
    double b = std::sqrt(kk2);
    double c = k;
    double sum = 0.5 * c * c;
    double power = 0.5;
    for (int n = 0; n < 40 && std::fabs(c) > 1e-17 * a; ++n) {
        c = 0.5 * (a - b);
        const double next = 0.5 * (a + b);
        b = std::sqrt(a * b);
        a = next;
        power *= 2.0;
        sum += power * c * c;
    }
    kOut = PI / (2.0 * a);
    eOut = kOut * (1.0 - sum);
}

// At the surface (z = 0). Inside the load K and E of r, outside of 1 / r; the z-multiplied integrals vanish.
Integrals atSurface(double r)
{
    Integrals j{};
    j.finite = true;
    if (r < 1.0) {
        double kk, ee;
        elliptic(r, (1.0 - r) * (1.0 + r), kk, ee);
        j.j10m1 = 2.0 / PI * ee;
        j.j10z0 = 1.0;
        j.j11m1 = 0.5 * r;
        // (2 / (pi r)) (K - E) tends to r / 2 on the axis, where the caller uses its limit instead.
        j.j11z0 = r > 0.0 ? 2.0 / (PI * r) * (kk - ee) : 0.0;
        j.j10z1 = 2.0 / PI * ee / ((1.0 - r) * (1.0 + r));
    } else if (r > 1.0) {
        const double k = 1.0 / r;
        const double kk2 = (1.0 - k) * (1.0 + k);
        double kk, ee;
        elliptic(k, kk2, kk, ee);
        j.j10m1 = 2.0 / PI * r * (ee - kk2 * kk);
        j.j10z0 = 0.0;
        j.j11m1 = 0.5 * k;
        j.j11z0 = 2.0 / PI * (kk - ee);
        j.j10z1 = 2.0 / (PI * r) * (kk - ee / kk2);
    } else {
        // On the edge: the means of both sides for the stresses, the deflection E(1) = 1.
        j.j10m1 = 2.0 / PI;
        j.j10z0 = 0.5;
        j.j11m1 = 0.5;
        j.finite = false;
    }
    return j;
}

constexpr int COMPONENTS = 7;

// The integrand over the angle, all seven integrals at once; the weight 2 / pi of the half range is applied by the
// caller. With s = z - i r c, rho = sqrt(s^2 + 1) (principal root, Re s > 0): the Laplace transforms of m^k J1(m) are
// rho - s = 1 / (rho + s), 1 - s / rho = 1 / (rho (rho + s)), 1 / rho^3 and 3 s / rho^5, written so as not to cancel.
void integrand(double r, double z, double theta, double *f)
{
    const double c = std::cos(theta);
    const std::complex<double> s(z, -r * c);
    const std::complex<double> rho = std::sqrt(s * s + 1.0);
    const std::complex<double> lm1 = 1.0 / (rho + s);
    const std::complex<double> l0 = lm1 / rho;
    const std::complex<double> rho3 = rho * rho * rho;
    const std::complex<double> l1 = 1.0 / rho3;
    const std::complex<double> l2 = 3.0 * s / (rho3 * rho * rho);
    f[0] = lm1.real();
    f[1] = l0.real();
    f[2] = l1.real();
    f[3] = z * l2.real();
    f[4] = c * lm1.imag();
    f[5] = c * l0.imag();
    f[6] = z * c * l1.imag();
}

// Gauss-Kronrod 7-15 rule: Kronrod nodes (positive half, the last the centre) and weights, and the weights of the
// Gauss nodes among them (the odd-numbered ones).
constexpr double XGK[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                           0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                           0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                           0.207784955007898467600689403773245, 0.0};
constexpr double WGK[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                           0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                           0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                           0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr double WG[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                          0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Panel
{
    double low, high;
    double value[COMPONENTS];
    double error[COMPONENTS];
    double magnitude[COMPONENTS]; // integral of the absolute value
};

void gaussKronrod(double r, double z, Panel &p)
{
    const double centre = 0.5 * (p.low + p.high);
    const double half = 0.5 * (p.high - p.low);
    double kronrod[COMPONENTS] = {};
    double gauss[COMPONENTS] = {};
    double absolute[COMPONENTS] = {};
    double f[COMPONENTS];
    double g[COMPONENTS];
    integrand(r, z, centre, f);
    for (int c = 0; c < COMPONENTS; ++c) {
        kronrod[c] = WGK[7] * f[c];
        gauss[c] = WG[3] * f[c];
        absolute[c] = WGK[7] * std::fabs(f[c]);
    }
    for (int j = 0; j < 7; ++j) {
        integrand(r, z, centre - half * XGK[j], f);
        integrand(r, z, centre + half * XGK[j], g);
        for (int c = 0; c < COMPONENTS; ++c) {
            kronrod[c] += WGK[j] * (f[c] + g[c]);
            absolute[c] += WGK[j] * (std::fabs(f[c]) + std::fabs(g[c]));
            if (j % 2 == 1) {
                gauss[c] += WG[j / 2] * (f[c] + g[c]);
            }
        }
    }
    for (int c = 0; c < COMPONENTS; ++c) {
        p.value[c] = half * kronrod[c];
        p.magnitude[c] = half * absolute[c];
        // The difference of the two rules bounds the 7-point error; the 15-point one is far smaller, as the usual
        // scaling of that difference estimates.
        const double difference = std::fabs(half * (kronrod[c] - gauss[c]));
        p.error[c] = p.magnitude[c] > 0.0
                         ? difference * std::fmin(1.0, std::pow(200.0 * difference / p.magnitude[c], 1.5))
                         : 0.0;
    }
}

// Below the surface: the angle integrals over [0, pi/2] (the integrands are even about pi/2), split where the path
// passes closest to the branch point of rho, then bisected where the error is largest until every integral is
// within 1e-11 of itself or 1e-13 of the integral of its absolute value, below which rounding takes over.
Integrals belowSurface(double r, double z)
{
    constexpr int MAX_PANELS = 400;
    Panel panels[MAX_PANELS];
    int count = 0;
    // The integrand varies fastest where r cos(theta) comes closest to sqrt(1 + z^2), on a scale of the distance
    // of rho^2 from 0 there: panels grow geometrically away from that angle, so that each is smooth on its length.
    const double t = std::sqrt(1.0 + z * z);
    const double closest = t / r;
    const double peak = closest < 1.0 ? std::acos(closest) : 0.0;
    const double c = std::cos(peak);
    const double gap = std::fabs(std::complex<double>(z * z - r * r * c * c + 1.0, -2.0 * z * r * c)); // |rho^2|
    const double dc = gap / (2.0 * r * t);                                                             // in cos(theta)
    const double sine = std::sin(peak);
    const double width = sine * sine > dc ? dc / sine : std::sqrt(2.0 * dc);
    double bounds[2 * 24 + 3];
    int boundCount = 0;
    for (double d = width * std::pow(4.0, 20); d >= width; d /= 4.0) {
        if (peak - d > 0.0) {
            bounds[boundCount++] = peak - d;
        }
    }
    bounds[boundCount++] = peak;
    for (double d = width; d <= width * std::pow(4.0, 20); d *= 4.0) {
        if (peak + d < 0.5 * PI) {
            bounds[boundCount++] = peak + d;
        }
    }
    double low = 0.0;
    for (int b = 0; b < boundCount; ++b) {
        if (bounds[b] > low) {
            panels[count++] = {low, bounds[b], {}, {}, {}};
            low = bounds[b];
        }
    }
    panels[count++] = {low, 0.5 * PI, {}, {}, {}};
    for (int p = 0; p < count; ++p) {
        gaussKronrod(r, z, panels[p]);
    }
    double total[COMPONENTS];
    for (;;) {
        double error[COMPONENTS] = {};
        double magnitude[COMPONENTS] = {};
        for (int c = 0; c < COMPONENTS; ++c) {
            total[c] = 0.0;
        }
        for (int p = 0; p < count; ++p) {
            for (int c = 0; c < COMPONENTS; ++c) {
                total[c] += panels[p].value[c];
                error[c] += panels[p].error[c];
                magnitude[c] += panels[p].magnitude[c];
            }
        }
        double tolerance[COMPONENTS];
        bool done = true;
        for (int c = 0; c < COMPONENTS; ++c) {
            tolerance[c] = std::fmax(1e-11 * std::fabs(total[c]), 1e-13 * magnitude[c]);
            done = done && error[c] <= tolerance[c];
        }
        if (done || count == MAX_PANELS) {
            break;
        }
        int worst = 0;
        double worstError = -1.0;
        for (int p = 0; p < count; ++p) {
            double e = 0.0;
            for (int c = 0; c < COMPONENTS; ++c) {
                e = std::fmax(e, panels[p].error[c] / std::fmax(tolerance[c], 1e-300));
            }
            if (e > worstError) {
                worstError = e;
                worst = p;
            }
        }
        Panel &old = panels[worst];
        const double middle = 0.5 * (old.low + old.high);
        panels[count] = {middle, old.high, {}, {}, {}};
        old.high = middle;
        gaussKronrod(r, z, old);
        gaussKronrod(r, z, panels[count]);
        ++count;
    }
    Integrals j{};
    j.finite = true;
    const double w = 2.0 / PI;
    j.j10m1 = w * total[0];
    j.j10z0 = w * total[1];
    j.j10z1 = w * total[2];
    j.zj10z2 = w * total[3];
    j.j11m1 = w * total[4];
    j.j11z0 = w * total[5];
    j.zj11z1 = w * total[6];
    return j;
}

// On the axis the angle drops out: the transforms at s = z directly.
Integrals onAxis(double z)
{
    const double rho = std::sqrt(z * z + 1.0);
    Integrals j{};
    j.finite = true;
    j.j10m1 = 1.0 / (rho + z);
    j.j10z0 = j.j10m1 / rho;
    j.j10z1 = 1.0 / (rho * rho * rho);
    j.zj10z2 = z * 3.0 * z / (rho * rho * rho * rho * rho);
    return j;
}

} // namespace

bool curvatureFinite(double a, double r, double z) noexcept
{
    return !(r / a == 1.0 && z / a < SURFACE);
}

Response response(double q, double e, double nu, double a, double r, double z) noexcept
{
    const double rn = r / a;
    const double zn = z / a;
    const Integrals j = rn == 0.0 ? onAxis(zn) : (zn < SURFACE ? atSurface(rn) : belowSurface(rn, zn));
    const double s = (1.0 + nu) / e;
    Response out{};
    out.sigmaZ = -q * (j.j10z0 + zn * j.j10z1);
    out.tauRZ = -q * j.zj11z1;
    out.u = s * q * a * ((2.0 * nu - 1.0) * j.j11m1 + zn * j.j11z0);
    out.w = s * q * a * ((2.0 - 2.0 * nu) * j.j10m1 + zn * j.j10z0);
    const double theta = -(2.0 + 2.0 * nu) * q * j.j10z0;
    if (r == 0.0) {
        out.sigmaTheta = 0.5 * (theta - out.sigmaZ);
        out.sigmaR = out.sigmaTheta;
    } else {
        out.sigmaTheta = (nu * theta + e * out.u / r) / (1.0 + nu);
        out.sigmaR = theta - out.sigmaZ - out.sigmaTheta;
    }
    out.curvatureFinite = j.finite;
    if (j.finite) {
        // The two curvatures add up to the Laplacian of w; on the axis they are equal.
        const double laplacian = -s * q / a * ((2.0 - 2.0 * nu) * j.j10z1 + j.zj10z2);
        out.kappa1 = r == 0.0 ? 0.5 * laplacian : -s * q * ((2.0 - 2.0 * nu) * j.j11z0 + j.zj11z1) / r;
        out.kappa2 = laplacian - out.kappa1;
    }
    return out;
}

} // namespace halfspace
