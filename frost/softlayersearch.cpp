#include "softlayersearch.h"

#include <cmath>

bool SoftLayerSearch::run(double unchanged, const Evaluate &evaluate, QList<double> &thicknesses, QList<double> &values)
{
    thicknesses = {0.0};
    values = {unchanged};
    const double target = TARGET_RATIO * unchanged;
    int reached = 0;
    for (int j = 0;; ++j) {
        if (std::fabs(values.at(j)) >= std::fabs(target)) {
            reached = j;
            break;
        }
        if (j == MAX_COARSE) {
            reached = MAX_COARSE;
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
    if (reached == 0)
        return true;
    double below = thicknesses.at(reached - 1);
    double above = thicknesses.at(reached);
    for (int k = reached; std::fabs(values.at(k) - target) > TOLERANCE && k <= MAX_PAIRS_FOR_BISECTION; ++k) {
        const double thickness = (below + above) * 0.5;
        double value = 0.0;
        if (!evaluate(thickness, value))
            return false;
        thicknesses.append(thickness);
        values.append(value);
        if (std::fabs(target) <= std::fabs(value))
            above = thickness;
        else
            below = thickness;
    }
    return true;
}
