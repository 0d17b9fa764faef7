// The aircraft classification rating of a main gear on a flexible pavement: the base thickness at which the gear
// reaches the reference coverages on the reference structure, then the single wheel at the standard pressure that
// does the same damage on that structure (derived single wheel load); the rating is that load in kg / 50.
#pragma once

#include "maingear.h"
#include "strainprofile.h"

#include <vector>

class AcrCalculator
{
public:
    static constexpr double STANDARD_PRESSURE = 1.50; // MPa, the derived single wheel's
    static constexpr double GRAVITY = 9.80665;        // m/s2

    struct Result
    {
        double acr = 0.0;
        double baseThickness = 0.0; // m
        double dswl = 0.0;          // kg
        double coverages = 0.0;     // of the gear on the reference structure found
        bool atMinimumBase = false; // the gear reaches the reference coverages on the thinnest base
        int peaks = 0;              // strain peaks of one pass
    };

    explicit AcrCalculator(ElasticKernel kernel);

    // Rating of one gear at an aircraft mass (kg) on a subgrade class (0 A to 3 D). A base thickness guess (m), such
    // as the answer at a nearby mass, saves kernel calls; 0 starts from scratch. Throws std::runtime_error, saying
    // why, when the procedure cannot rate the gear (a base thicker than the kernel's layers allow, a kernel failure).
    Result rate(const MainGear &gear, double massKg, int subgradeClass, double baseGuess = 0.0) const;

    // The aircraft's rating: that of its most demanding gear, each gear rated under its own share of the mass.
    double rateAircraft(const std::vector<MainGear> &gears, double massKg, int subgradeClass) const;

private:
    ElasticKernel m_kernel;
};
