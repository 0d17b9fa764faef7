/*
 * Turns thicknesses into bounded weights, then splits a height in proportion to them. heights()
 * settles the bands held at the least height first, as each one leaves less for the others.
 */
#include "schemabands.h"

#include <algorithm>
#include <cmath>
#include <vector>

double SchemaBands::weight(double metres)
{
    const double cm = 100.0 * metres;
    // Tested first because std::clamp would return NaN unchanged.
    if (std::isnan(cm))
        return LEAST_WEIGHT;
    return std::clamp(cm, LEAST_WEIGHT, MOST_WEIGHT);
}

QVariantList SchemaBands::heights(const QVariantList &weights, double room, double least)
{
    least = std::isfinite(least) ? std::max(least, 0.0) : 0.0;
    std::vector<double> w;
    for (const QVariant &value : weights) {
        const double v = value.toDouble();
        w.push_back(std::isfinite(v) && v > 0 ? v : LEAST_WEIGHT);
    }
    const size_t n = w.size();
    // Without enough room every band starts at the least height, so the share division below is
    // never reached.
    std::vector<bool> atLeast(n, !(std::isfinite(room) && room > static_cast<double>(n) * least));
    double free = 0;
    double weightLeft = 0;
    // Each pass gives the least height to the bands whose share falls below it, until every other share reaches it.
    for (bool changed = true; changed;) {
        changed = false;
        free = room;
        weightLeft = 0;
        for (size_t i = 0; i < n; ++i) {
            if (atLeast[i])
                free -= least;
            else
                weightLeft += w[i];
        }
        for (size_t i = 0; i < n; ++i) {
            // Room 100, least 26, weights 5, 15, 30: the first pass fixes band one (10), the
            // second band two (15 * 74 / 45 = 24.7), giving 26, 26, 48.
            if (!atLeast[i] && free * w[i] / weightLeft < least) {
                atLeast[i] = true;
                changed = true;
            }
        }
    }
    QVariantList out;
    for (size_t i = 0; i < n; ++i)
        out << (atLeast[i] ? least : free * w[i] / weightLeft);
    return out;
}
