// The moduli of the sub-layers an unbound granular base is divided into. An unbound granular material takes its
// stiffness from the layer that supports it: it cannot be compacted stiffer than its support allows, and its modulus
// grows with the confinement it gets. The usual French pavement design practice therefore divides an unbound
// granular layer into sub-layers of 0.25 m and gives each a modulus that is a multiple of the modulus of the layer
// below, capped at a ceiling that depends on the quality of the material.
#pragma once

#include <algorithm>

namespace GranularSubLayers {

// Category 1 material ("gnt cg1"): three times the support, at most 600 MPa.
constexpr double CG1_RATIO = 3.0;
constexpr double CG1_CEILING = 600.0; // MPa
// Category 2 material ("gnt cg2"), less well graded: two and a half times the support, at most 400 MPa.
constexpr double CG2_RATIO = 2.5;
constexpr double CG2_CEILING = 400.0; // MPa

// The modulus of a sub-layer over a layer of modulus `below`, both in MPa.
inline double cg1Modulus(double below)
{
    return std::min(CG1_RATIO * below, CG1_CEILING);
}

inline double cg2Modulus(double below)
{
    return std::min(CG2_RATIO * below, CG2_CEILING);
}

} // namespace GranularSubLayers
