#include "subgradecriterion.h"

#include <cmath>
#include <limits>

namespace {
// Two branches that meet at 1000 coverages: a power law for the heavy strains and a doubly exponential law beyond.
constexpr double A = -0.163768916705;
constexpr double B = 185.192806802;
constexpr double EXPONENT = 1.65054449461;
constexpr double HEAVY_STRAIN = 0.001765093; // 1000 coverages
constexpr double HEAVY_NUMERATOR = 0.00414131183;
constexpr double HEAVY_POWER = 8.1;
constexpr double BRANCH_COVERAGES = 1000.0;
} // namespace

double SubgradeCriterion::coverages(double strain)
{
    if (strain > HEAVY_STRAIN)
        return std::pow(HEAVY_NUMERATOR / strain, HEAVY_POWER);
    const double base = A + B * strain;
    if (!(base > 0.0))
        return std::numeric_limits<double>::infinity();
    return std::pow(10.0, std::pow(base, -1.0 / EXPONENT));
}

double SubgradeCriterion::strainAt(double coverages)
{
    if (coverages <= BRANCH_COVERAGES)
        return HEAVY_NUMERATOR / std::pow(coverages, 1.0 / HEAVY_POWER);
    return (std::pow(std::log10(coverages), -EXPONENT) - A) / B;
}

double SubgradeCriterion::enduranceStrain()
{
    return -A / B;
}
