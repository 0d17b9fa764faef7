#include "pointformulas.h"

#include <cmath>

namespace PointFormulas {

namespace {
constexpr double MICRO = 1e6;
constexpr double SHEAR_ZERO = 1e-6; // MPa: below this every shear counts as none
constexpr double THREE_ROOT_THREE = 5.196152422706632;
constexpr double TWO_OVER_ROOT_THREE = 1.1547005383792517;
constexpr double TWO_PI_OVER_THREE = 2.0943951023931953;
} // namespace

void directionCosines(double wx, double wy, double x, double y, double d, double &c, double &s)
{
    if (d > AXIS_DISTANCE) {
        c = (x - wx) / d;
        s = (y - wy) / d;
    } else {
        c = 1.0;
        s = 0.0;
    }
}

void addWheel(double *stress, double sr, double st, double sz, double trz, double c, double s)
{
    stress[XX] += sr * c * c + st * s * s;
    stress[YY] += sr * s * s + st * c * c;
    stress[ZZ] += sz;
    stress[XY] += (sr - st) * c * s;
    stress[YZ] += trz * s;
    stress[XZ] += trz * c;
}

void strains(const double *stress, double e, double nu, double *strain)
{
    strain[XX] = (stress[XX] - nu * (stress[YY] + stress[ZZ])) * MICRO / e;
    strain[YY] = (stress[YY] - nu * (stress[XX] + stress[ZZ])) * MICRO / e;
    strain[ZZ] = (stress[ZZ] - nu * (stress[XX] + stress[YY])) * MICRO / e;
    strain[XY] = (1.0 + nu) * stress[XY] * MICRO / e;
    strain[YZ] = (1.0 + nu) * stress[YZ] * MICRO / e;
    strain[XZ] = (1.0 + nu) * stress[XZ] * MICRO / e;
}

void horizontalPrincipal(double a, double b, double c, double &larger, double &smaller)
{
    const double mean = (a + b) / 2.0;
    const double half = (a - b) / 2.0;
    const double radius = std::sqrt(half * half + c * c);
    larger = mean + radius;
    smaller = mean - radius;
}

void principalStresses(const double *stress, double *principal)
{
    const double sxy = stress[XY];
    const double syz = stress[YZ];
    const double sxz = stress[XZ];
    if (std::fabs(sxy) < SHEAR_ZERO && std::fabs(syz) < SHEAR_ZERO && std::fabs(sxz) < SHEAR_ZERO) {
        principal[0] = stress[XX];
        principal[1] = stress[YY];
        principal[2] = stress[ZZ];
        return;
    }
    const double m = (stress[XX] + stress[YY] + stress[ZZ]) / 3.0;
    const double dx = stress[XX] - m;
    const double dy = stress[YY] - m;
    const double dz = stress[ZZ] - m;
    const double j2 = (dx * dx + dy * dy + dz * dz) / 2.0 + sxy * sxy + syz * syz + sxz * sxz;
    const double j3 = dx * dy * dz + 2.0 * sxy * syz * sxz - dz * sxy * sxy - dx * syz * syz - dy * sxz * sxz;
    const double q = THREE_ROOT_THREE * j3 / (2.0 * std::pow(j2, 1.5));
    double cosines[3];
    if (q >= 1.0) {
        cosines[0] = 1.0;
        cosines[1] = -0.5;
        cosines[2] = -0.5;
    } else if (q <= -1.0) {
        cosines[0] = 0.5;
        cosines[1] = -1.0;
        cosines[2] = 0.5;
    } else {
        const double t = std::acos(q) / 3.0;
        cosines[0] = std::cos(t);
        cosines[1] = std::cos(t + TWO_PI_OVER_THREE);
        cosines[2] = std::cos(t - TWO_PI_OVER_THREE);
    }
    const double radius = TWO_OVER_ROOT_THREE * std::sqrt(j2);
    for (int i = 0; i < 3; ++i)
        principal[i] = m + cosines[i] * radius;
}

double principalStrain(double s1, double s2, double s3, double e, double nu)
{
    return (s1 - nu * (s2 + s3)) * MICRO / e;
}

} // namespace PointFormulas
