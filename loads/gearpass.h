// One pass of a main gear over the reference structure: where under the gear the subgrade strain is largest, the
// strain peaks and troughs along the line each point of the pavement at that lateral offset sees as the gear rolls
// by, and the damage that pass does.
#pragma once

#include "strainprofile.h"

#include <vector>

class GearPass
{
public:
    struct Wheel
    {
        double x; // m, along the direction of travel
        double y; // m, across
    };

    // Wheels of one gear, all at the same contact pressure (MPa) and with the footprint the profile was computed
    // for.
    GearPass(const std::vector<Wheel> &wheels, double pressure, const StrainProfile &profile);

    // Strain (compression positive) at a point of the plane of the wheels.
    double strainAt(double x, double y) const;

    // Distance from the gear's wheels that a profile must cover for this gear's analysis (m).
    static double reach(const std::vector<Wheel> &wheels);

    double lateralOffset() const { return m_offset; } // m, the travel line
    double maxStrain() const { return m_maxStrain; }
    const std::vector<double> &peaks() const { return m_peaks; }
    const std::vector<double> &troughs() const { return m_troughs; }
    // Damage of one pass: 1 / coverages at every peak, less 1 / coverages at every trough between two peaks.
    double damage() const { return m_damage; }
    // The strain that one peak alone would need to do the same damage; the largest strain when the pass does no
    // damage at all (every strain under the endurance strain).
    double equivalentStrain() const { return m_equivalentStrain; }

private:
    void findTravelLine();
    void countAlongLine();

    std::vector<Wheel> m_wheels;
    double m_pressure;
    const StrainProfile &m_profile;
    double m_xMin, m_xMax, m_yMin, m_yMax;
    double m_offset = 0.0;
    double m_maxStrain = 0.0;
    std::vector<double> m_peaks;
    std::vector<double> m_troughs;
    double m_damage = 0.0;
    double m_equivalentStrain = 0.0;
};
