#include "referencestructure.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
constexpr double SUBGRADE_MODULI[ReferenceStructure::NB_CLASSES] = {200.0, 120.0, 80.0, 50.0}; // MPa
constexpr double PSI_PER_MPA = 145.0377377;
constexpr double SUBLAYER_INCHES = 10.0;
// A remainder thinner than this is rounding of a whole number of sublayers, not a layer.
constexpr double NEGLIGIBLE_THICKNESS = 1e-9; // m

double boundedSublayerModulus(double modulusBelow)
{
    return std::min(ReferenceStructure::sublayerModulus(modulusBelow), ReferenceStructure::AGGREGATE_MAX_MODULUS);
}
} // namespace

ReferenceStructure::ReferenceStructure(int subgradeClass, double surfaceThickness, double baseThickness)
    : m_subgradeModulus(subgradeModulus(subgradeClass)), m_baseThickness(baseThickness)
{
    if (!(baseThickness >= MIN_BASE - NEGLIGIBLE_THICKNESS && baseThickness <= MAX_BASE + NEGLIGIBLE_THICKNESS))
        throw std::invalid_argument("base thickness outside the reference structure's range");
    if (!(surfaceThickness > 0.0))
        throw std::invalid_argument("surface thickness must be positive");

    // Sublayers are laid from the subgrade up: whole 10 in sublayers first, the remainder on top, whose modulus
    // goes linearly from the one below (no thickness) to a whole sublayer's.
    int whole = static_cast<int>(std::floor(baseThickness / SUBLAYER + NEGLIGIBLE_THICKNESS));
    whole = std::min(whole, MAX_SUBLAYERS);
    const double rest = baseThickness - whole * SUBLAYER;
    std::vector<Layer> fromBottom;
    double below = m_subgradeModulus;
    for (int i = 0; i < whole; ++i) {
        below = boundedSublayerModulus(below);
        fromBottom.push_back({SUBLAYER, below});
    }
    if (rest > NEGLIGIBLE_THICKNESS)
        fromBottom.push_back({rest, below + rest / SUBLAYER * (boundedSublayerModulus(below) - below)});

    m_layers.push_back({surfaceThickness, ASPHALT_MODULUS});
    m_layers.insert(m_layers.end(), fromBottom.rbegin(), fromBottom.rend());
}

double ReferenceStructure::subgradeModulus(int subgradeClass)
{
    if (subgradeClass < 0 || subgradeClass >= NB_CLASSES)
        throw std::invalid_argument("no such subgrade class");
    return SUBGRADE_MODULI[subgradeClass];
}

double ReferenceStructure::surfaceThickness(int gearWheels)
{
    return std::lround(gearWheels / 2.0) <= 2 ? THIN_SURFACE : THICK_SURFACE;
}

double ReferenceStructure::sublayerModulus(double modulusBelow)
{
    // The layered-aggregate rule works in inches and psi.
    const double logT = std::log10(SUBLAYER_INCHES);
    const double logE = std::log10(modulusBelow * PSI_PER_MPA);
    return modulusBelow * (1.0 + 10.52 * logT - 2.0 * logE * logT);
}

double ReferenceStructure::depth() const
{
    double d = 0.0;
    for (const Layer &layer : m_layers)
        d += layer.thickness;
    return d;
}
