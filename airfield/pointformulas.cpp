/*
 * Solves for the three principal stresses of a point in closed form, from the mean stress and the
 * invariants of the deviator, and gives the strain along one principal direction by Hooke's law.
 * Both functions keep no state.
 */
#include "pointformulas.h"

#include <cmath>

namespace PointFormulas {

namespace {
constexpr double SHEAR_ZERO = 1e-6; // MPa: below this every shear counts as none
constexpr double THREE_ROOT_THREE = 5.196152422706632;
constexpr double TWO_OVER_ROOT_THREE = 1.1547005383792517;
constexpr double TWO_PI_OVER_THREE = 2.0943951023931953;
} // namespace

void principalStresses(const double *stress, double *principal)
{
    const double sxy = stress[XY];
    const double syz = stress[YZ];
    const double sxz = stress[XZ];
    // Without shear the axes are already principal. Returning here also keeps j2 above zero for
    // the division below, since at least one shear is then not negligible.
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
    // Rounding can push q past 1 or -1, where acos gives no number; the fixed cosines are those of
    // t = 0 and, below, t = pi / 3.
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
    // Pure shear sxy = 2 gives j2 = 4, q = 0 and a radius of about 2.309, hence 2, -2 and 0.
    const double radius = TWO_OVER_ROOT_THREE * std::sqrt(j2);
    for (int i = 0; i < 3; ++i)
        principal[i] = m + cosines[i] * radius;
}

// With s1 = s2 = s3 = 1, nu = 0.25 and e = 1000 the result is 500; e must not be zero.
double principalStrain(double s1, double s2, double s3, double e, double nu)
{
    return (s1 - nu * (s2 + s3)) * MICRO / e;
}

} // namespace PointFormulas
