// The fixed part of a back-calculation basin: the layers' thicknesses, Poisson ratios and interfaces, the sensor
// offsets and the plate load. Each call computes the deflections for one set of moduli and changes nothing, so that
// the calls for different combinations are independent of each other and may run in any order.
#pragma once

#include <QList>

#include <vector>

class MechKernelLibrary;
class StructureRC;

class RCBasinModel
{
public:
    // The elastic kernel's layer table has this many rows.
    static constexpr int MAX_LAYERS = 18;

    // Radius in m, pressure in MPa, offsets in m. The kernel may be missing: every deflection is then 0.
    RCBasinModel(const StructureRC &structure, const QList<double> &offsets, double radius, double pressure,
                 MechKernelLibrary *kernel);

    int layerCount() const { return int(m_thickness.size()); }
    int pointCount() const { return int(m_offsets.size()); }
    // Deflections (µm) for the moduli (MPa, one per layer, top first); empty when the problem cannot go to the kernel
    // (no layer, more than MAX_LAYERS, no offset, a modulus count that differs from the layers', a modulus not above
    // 0).
    QList<double> basin(const std::vector<double> &moduli) const;

private:
    std::vector<double> m_thickness; // m
    std::vector<double> m_poisson;
    std::vector<double> m_interface; // the kernel's interface value under each layer
    std::vector<double> m_offsets;   // m
    double m_radius;                 // m
    double m_pressure;               // MPa
    MechKernelLibrary *m_kernel;
};
