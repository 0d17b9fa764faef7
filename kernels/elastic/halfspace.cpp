// Uniform circular load on a homogeneous half-space. Every quantity is a combination of the integrals
//   J10(k) = integral over m of J1(m a) J0(m r) m^k exp(-m z),  J11(k) = the same with J1(m r),
// for k = -1 .. 2, here in units of the load radius (a = 1). At the surface they have classical closed forms in the
// complete elliptic integrals K and E. Below it, writing J0 and J1 of m r as integrals over an angle turns each into
// an integral over the angle of the Laplace transform of m^k J1(m) at s = z - i r cos(theta), an algebraic function
// of s: a smooth finite integral, sharply peaked only near the edge of the load at small depth, which an adaptive
// Gauss-Kronrod rule takes to rounding.
#include "halfspace.h"
#include "lanes.h"
#include "trigpoly.h"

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

// The rule's 15 nodes side by side in 16 lanes, the last one idle (weight 0): lane l < 7 at -XGK[l], lane 7 at the
// centre, lane l > 7 at XGK[14 - l]; the Kronrod and Gauss weights of each lane.
constexpr int LANES = 16;
struct Lanes
{
    double node[LANES] = {};
    double kronrod[LANES] = {};
    double gauss[LANES] = {};
    constexpr Lanes()
    {
        for (int l = 0; l < 15; ++l) {
            const int j = l < 7 ? l : (l == 7 ? 7 : 14 - l);
            node[l] = l < 7 ? -XGK[j] : XGK[j];
            kronrod[l] = WGK[j];
            gauss[l] = j == 7 ? WG[3] : (j % 2 == 1 ? WG[j / 2] : 0.0);
        }
    }
};
constexpr Lanes RULE;

// Four doubles handled together; unaligned.
typedef double Quad __attribute__((vector_size(32), aligned(8)));
constexpr int QUADS = LANES / 4;

#define LOAD_QUAD(q, p) __builtin_memcpy(&(q), (p), sizeof(Quad))

// Helpers inlined into each variant of their caller, vectors passed by reference (by value they would take another
// calling convention with and without AVX).
#define INLINE __attribute__((always_inline)) inline

INLINE void squareRoot(Quad &v)
{
    for (int l = 0; l < 4; ++l) {
        v[l] = std::sqrt(v[l]);
    }
}

INLINE void absolute(const Quad &v, Quad &out)
{
    out = v < 0.0 ? -v : v;
}

INLINE double sum(const Quad &v)
{
    return (v[0] + v[1]) + (v[2] + v[3]);
}

// cos(theta) for 0 <= theta <= pi/2: reduced by pi/2 in three parts (their products with the quadrant count, 0 or 1,
// are exact), then the minimax polynomials of the reduced argument; within two rounding units of the library's and
// the same on every machine.
INLINE void cosine(const Quad &theta, Quad &out)
{
    const Quad k = theta * trigpoly::TWO_OVER_PI < 0.5 ? Quad{} : Quad{} + 1.0;
    Quad y, sine, cos;
    trigpoly::reduce(theta, k, y);
    trigpoly::polynomials(y, sine, cos);
    out = k == 0.0 ? cos : -sine;
}

// The integrand over the angle at four angles, all seven integrals at once; the weight 2 / pi of the half range is
// applied by the caller. With s = z - i r c, rho = sqrt(s^2 + 1) (principal root, Re s > 0): the Laplace transforms
// of m^k J1(m) are rho - s = 1 / (rho + s), 1 - s / rho = 1 / (rho (rho + s)), 1 / rho^3 and 3 s / rho^5, written
// so as not to cancel.
INLINE void integrand(double r, double z, const Quad &theta, Quad *f)
{
    Quad c;
    cosine(theta, c);
    const Quad si = -r * c; // s = z + i si
    // s^2 + 1 and its principal square root, from the half-sum of its modulus and real part.
    const Quad wr = (z * z - si * si) + 1.0;
    const Quad wi = 2.0 * z * si;
    Quad modulus = wr * wr + wi * wi;
    squareRoot(modulus);
    Quad wrAbsolute;
    absolute(wr, wrAbsolute);
    Quad t = 0.5 * (modulus + wrAbsolute);
    squareRoot(t);
    const Quad other = wi / (2.0 * t);
    Quad otherAbsolute;
    absolute(other, otherAbsolute);
    const Quad rhoR = wr >= 0.0 ? t : otherAbsolute;
    const Quad rhoI = wr >= 0.0 ? other : (wi < 0.0 ? -t : t);
    // 1 / (rho + s) and 1 / rho.
    const Quad pr = rhoR + z;
    const Quad pi = rhoI + si;
    const Quad pNorm = pr * pr + pi * pi;
    const Quad lm1R = pr / pNorm;
    const Quad lm1I = -pi / pNorm;
    const Quad rhoNorm = rhoR * rhoR + rhoI * rhoI;
    const Quad invR = rhoR / rhoNorm;
    const Quad invI = -rhoI / rhoNorm;
    const Quad l0R = lm1R * invR - lm1I * invI;
    const Quad l0I = lm1R * invI + lm1I * invR;
    const Quad inv2R = invR * invR - invI * invI;
    const Quad inv2I = 2.0 * invR * invI;
    const Quad l1R = inv2R * invR - inv2I * invI;
    const Quad l1I = inv2R * invI + inv2I * invR;
    // 3 s / rho^5 = 3 s l1 / rho^2, its real part.
    const Quad sl1R = z * l1R - si * l1I;
    const Quad sl1I = z * l1I + si * l1R;
    const Quad l2R = 3.0 * (sl1R * inv2R - sl1I * inv2I);
    f[0] = lm1R;
    f[1] = l0R;
    f[2] = l1R;
    f[3] = z * l2R;
    f[4] = c * lm1I;
    f[5] = c * l0I;
    f[6] = z * c * l1I;
}

struct Panel
{
    double low, high;
    double value[COMPONENTS];
    double error[COMPONENTS];
    double magnitude[COMPONENTS]; // integral of the absolute value
};

ELASTCORE_LANES void gaussKronrod(double r, double z, Panel &p)
{
    const double centre = 0.5 * (p.low + p.high);
    const double half = 0.5 * (p.high - p.low);
    Quad kronrod[COMPONENTS] = {};
    Quad gauss[COMPONENTS] = {};
    Quad magnitude[COMPONENTS] = {};
    for (int q = 0; q < QUADS; ++q) {
        Quad node, wk, wg;
        LOAD_QUAD(node, RULE.node + 4 * q);
        LOAD_QUAD(wk, RULE.kronrod + 4 * q);
        LOAD_QUAD(wg, RULE.gauss + 4 * q);
        Quad f[COMPONENTS];
        const Quad theta = centre + half * node;
        integrand(r, z, theta, f);
        for (int c = 0; c < COMPONENTS; ++c) {
            Quad fAbsolute;
            absolute(f[c], fAbsolute);
            kronrod[c] += wk * f[c];
            gauss[c] += wg * f[c];
            magnitude[c] += wk * fAbsolute;
        }
    }
    for (int c = 0; c < COMPONENTS; ++c) {
        const double k = sum(kronrod[c]);
        p.value[c] = half * k;
        p.magnitude[c] = half * sum(magnitude[c]);
        // The difference of the two rules bounds the 7-point error; the 15-point one is far smaller, as the usual
        // scaling of that difference estimates.
        const double difference = std::fabs(half * (k - sum(gauss[c])));
        double scale = 1.0;
        if (p.magnitude[c] > 0.0) {
            const double ratio = 200.0 * difference / p.magnitude[c];
            scale = ratio < 1.0 ? ratio * std::sqrt(ratio) : 1.0;
        }
        p.error[c] = p.magnitude[c] > 0.0 ? difference * scale : 0.0;
    }
}

#undef LOAD_QUAD
#undef INLINE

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
