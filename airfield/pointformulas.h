// The formulas that turn single-wheel kernel results into the state of a point under a whole aircraft: superposition
// of a wheel in the aircraft's frame, Hooke's law in micro-strain, horizontal principal values and principal values
// in space. Plain functions on doubles, shared by the mesh calculation and the point query.
#pragma once

#include <cmath>

namespace PointFormulas {

// Components of the Cartesian stress and strain sextuples, in this order.
enum Component { XX = 0, YY = 1, ZZ = 2, XY = 3, YZ = 4, XZ = 5 };

// Within this distance (m) a point counts as lying on the wheel axis: the radial direction is taken along x.
constexpr double AXIS_DISTANCE = 0.001;

// Micro-strain per unit strain.
constexpr double MICRO = 1e6;

// The formulas applied at every mesh point for every wheel are defined here, for the mesh loop to inline them.

// Direction cosines of the radial direction from the wheel centre (wx, wy) to the point (x, y) at distance d.
inline void directionCosines(double wx, double wy, double x, double y, double d, double &c, double &s)
{
    if (d > AXIS_DISTANCE) {
        c = (x - wx) / d;
        s = (y - wy) / d;
    } else {
        c = 1.0;
        s = 0.0;
    }
}

// Adds one wheel's radial, tangential, vertical and shear stresses (MPa) to the point's sextuple.
inline void addWheel(double *stress, double sr, double st, double sz, double trz, double c, double s)
{
    stress[XX] += sr * c * c + st * s * s;
    stress[YY] += sr * s * s + st * c * c;
    stress[ZZ] += sz;
    stress[XY] += (sr - st) * c * s;
    stress[YZ] += trz * s;
    stress[XZ] += trz * c;
}

// Strains (micro-strain) of a stress sextuple (MPa) for modulus e (MPa) and Poisson's ratio nu; shears are tensor
// components (half the engineering shear).
inline void strains(const double *stress, double e, double nu, double *strain)
{
    strain[XX] = (stress[XX] - nu * (stress[YY] + stress[ZZ])) * MICRO / e;
    strain[YY] = (stress[YY] - nu * (stress[XX] + stress[ZZ])) * MICRO / e;
    strain[ZZ] = (stress[ZZ] - nu * (stress[XX] + stress[YY])) * MICRO / e;
    strain[XY] = (1.0 + nu) * stress[XY] * MICRO / e;
    strain[YZ] = (1.0 + nu) * stress[YZ] * MICRO / e;
    strain[XZ] = (1.0 + nu) * stress[XZ] * MICRO / e;
}

// Larger and smaller principal values of the symmetric pair (a, b, c) = (xx, yy, xy).
inline void horizontalPrincipal(double a, double b, double c, double &larger, double &smaller)
{
    const double mean = (a + b) / 2.0;
    const double half = (a - b) / 2.0;
    const double radius = std::sqrt(half * half + c * c);
    larger = mean + radius;
    smaller = mean - radius;
}

// The three principal stresses of a sextuple, in the order of the trigonometric solution (not sorted).
void principalStresses(const double *stress, double *principal);

// Principal strain (micro-strain) along s1 when the other two principal stresses are s2 and s3.
double principalStrain(double s1, double s2, double s3, double e, double nu);

} // namespace PointFormulas
