#include "softlayersearch.h"

#include <cmath>

bool SoftLayerSearch::reached(double value, double target)
{
    return std::fabs(value) >= std::fabs(target) && (target == 0.0 || (value < 0.0) == (target < 0.0));
}

bool SoftLayerSearch::run(double unchanged, const Evaluate &evaluate, QList<double> &thicknesses, QList<double> &values)
{
    thicknesses = {0.0};
    values = {unchanged};
    const double target = TARGET_RATIO * unchanged;
    int found = 0;
    for (int j = 0;; ++j) {
        if (reached(values.at(j), target)) {
            found = j;
            break;
        }
        if (j == MAX_COARSE) {
            found = MAX_COARSE;
            break;
        }
        const double thickness = thicknesses.at(j) + STEP;
        double value = 0.0;
        if (!evaluate(thickness, value))
            return false;
        thicknesses.append(thickness);
        values.append(value);
    }
    // Bisection between the last thickness below the target and the first that reached it; none when the value
    // was reached at once (the structure's own value is 0) or only after many tries.
    if (found == 0)
        return true;
    double below = thicknesses.at(found - 1);
    double above = thicknesses.at(found);
    for (int k = found; std::fabs(values.at(k) - target) > TOLERANCE && k <= MAX_PAIRS_FOR_BISECTION; ++k) {
        const double thickness = (below + above) * 0.5;
        double value = 0.0;
        if (!evaluate(thickness, value))
            return false;
        thicknesses.append(thickness);
        values.append(value);
        if (reached(value, target))
            above = thickness;
        else
            below = thickness;
    }
    return true;
}
