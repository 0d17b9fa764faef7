// The vertical strain at the top of the subgrade under one circular wheel at unit contact pressure, as a function of
// the horizontal distance from the wheel's axis: computed by the elastic kernel at a set of distances and
// interpolated between them, so that the wheels of a gear can be superposed at any point.
#pragma once

#include "referencestructure.h"

#include <functional>
#include <vector>

// The elastic kernel's entry NOYAU5 with its nine arguments (layout in the kernel's header); true when the kernel
// solved the problem. The rating generator calls the kernel library directly; the program calls it through its
// binding, which serialises the calls of every thread.
using ElasticKernel = std::function<bool(double *stresses, double *stressScratch, double *displacements,
                                         double *displacementScratch, double *layerTable, double *radialDistances,
                                         double *loadRadius, int *layerCount, int *radialCount)>;

class StrainProfile
{
public:
    using Layers = std::vector<ReferenceStructure::Layer>;

    // Layers above the subgrade (surface first), the subgrade modulus (MPa), the wheel radius (m) and the largest
    // distance (m) at which the profile will be asked. Poisson's ratio is the reference structure's everywhere and
    // every interface is bonded.
    StrainProfile(const ElasticKernel &kernel, const Layers &layers, double subgradeModulus, double loadRadius,
                  double maxDistance);
    StrainProfile(const ElasticKernel &kernel, const ReferenceStructure &structure, double loadRadius,
                  double maxDistance);

    // False when the kernel gave no finite answer; at() is then meaningless.
    bool isValid() const { return m_valid; }
    // Strain (m/m, compression positive) per MPa of contact pressure at a distance (m) from the wheel's axis;
    // distances beyond the computed range give the last computed value.
    double at(double distance) const;

    // Strains per MPa straight from the kernel at the given distances (m); NaN everywhere when the kernel fails.
    static std::vector<double> compute(const ElasticKernel &kernel, const Layers &layers, double subgradeModulus,
                                       double loadRadius, const std::vector<double> &distances);

private:
    double m_scale = 1.0; // m: distances are tabulated evenly in asinh(distance / scale)
    double m_step = 0.0;
    std::vector<double> m_values;
    std::vector<double> m_curvatures; // second derivatives against the tabulation variable
    bool m_valid = false;
};
