// Failure of the subgrade under repeated loads: the number of coverages a vertical compressive strain at the top of
// the subgrade can be repeated before the pavement fails, and its inverse.
#pragma once

class SubgradeCriterion
{
public:
    // The ratings compare aircraft at this many coverages.
    static constexpr double REFERENCE_COVERAGES = 36500.0;

    // Coverages to failure under a vertical strain (compression positive, m/m); infinite at and below the strain
    // that the model never lets fail (about 0.000884).
    static double coverages(double strain);
    // The strain that fails in the given number of coverages (> 0); the inverse of coverages() above the endurance
    // strain.
    static double strainAt(double coverages);
    // The strain below which no damage accrues.
    static double enduranceStrain();
};
