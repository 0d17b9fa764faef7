// The flexible reference structure on which an aircraft classification rating is computed: an asphalt surface, a
// crushed-aggregate base of variable thickness split into sublayers whose moduli grow from the subgrade up, and the
// subgrade of one of the four classes A to D.
#pragma once

#include <vector>

class ReferenceStructure
{
public:
    struct Layer
    {
        double thickness; // m
        double modulus;   // MPa
    };

    static constexpr int NB_CLASSES = 4;              // subgrade classes, 0 A, 1 B, 2 C, 3 D
    static constexpr double POISSON = 0.35;           // every layer
    static constexpr double ASPHALT_MODULUS = 1379.0; // MPa (200,000 psi)
    static constexpr double THIN_SURFACE = 0.076;     // m (3 in)
    static constexpr double THICK_SURFACE = 0.127;    // m (5 in)
    static constexpr double MIN_BASE = 0.040;         // m
    static constexpr double SUBLAYER = 0.254;         // m (10 in), the thickest base sublayer
    static constexpr int MAX_SUBLAYERS = 16;          // the elastic kernel takes 18 layers with surface and subgrade
    static constexpr double MAX_BASE = MAX_SUBLAYERS * SUBLAYER;
    // The stiffest a crushed aggregate gets (75,000 psi): without a bound the sublayer rule climbs towards the
    // asphalt's modulus under thick bases, which no unbound granular layer reaches.
    static constexpr double AGGREGATE_MAX_MODULUS = 75000.0 / 145.0377377; // MPa

    // Structure for a subgrade class (0 A to 3 D), a surface thickness (m) and a base thickness (m, at least
    // MIN_BASE, at most MAX_BASE).
    ReferenceStructure(int subgradeClass, double surfaceThickness, double baseThickness);

    static double subgradeModulus(int subgradeClass); // MPa
    // 76 mm when the gear's wheel count halved and rounded is at most 2, else 127 mm.
    static double surfaceThickness(int gearWheels);
    // The modulus of a full sublayer laid on a layer of the given modulus (MPa), before the aggregate bound.
    static double sublayerModulus(double modulusBelow);

    // Surface first, then the base sublayers from the top down; the subgrade is not in the list.
    const std::vector<Layer> &layers() const { return m_layers; }
    double subgradeModulus() const { return m_subgradeModulus; }
    double baseThickness() const { return m_baseThickness; }
    double depth() const; // top of the subgrade, m

private:
    std::vector<Layer> m_layers;
    double m_subgradeModulus;
    double m_baseThickness;
};
