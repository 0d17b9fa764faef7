// The response of a homogeneous elastic half-space to a uniform pressure on a circle at its surface: what the Hankel
// integrals of the top layer tend to for large transform parameters, taken out of them and added back exactly.
// Internal to the kernel: nothing here is exported.
#ifndef HALFSPACE_H
#define HALFSPACE_H

namespace halfspace {

// The quantities the Hankel-integral evaluation accumulates for one point, in its units and its tension-positive
// convention: the four stresses, the two displacements and the two curvature accumulators ((dw/dr) / r, on the axis
// d2w/dr2; and d2w/dr2).
struct Response
{
    double sigmaR, sigmaTheta, sigmaZ, tauRZ, u, w, kappa1, kappa2;
    // False on the edge of the load at the surface, where the slope and the curvature are infinite.
    bool curvatureFinite;
};

// Response at radial distance r and depth z (r, z >= 0) of the half-space of modulus e and Poisson's ratio nu under
// the pressure q on the radius a > 0, all in the normalised units of the evaluation.
Response response(double q, double e, double nu, double a, double r, double z) noexcept;

// False where response() cannot give the curvatures: on the edge of the load at the surface.
bool curvatureFinite(double a, double r, double z) noexcept;

} // namespace halfspace

#endif
