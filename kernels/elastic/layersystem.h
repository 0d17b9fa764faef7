// The layer system of the transform parameter m: the evaluation's path to the integration constants, solved layer by
// layer for four values of m at once, or as a whole in band storage (the exported dense entry points' assembly and
// pivoting without their work matrix) when a system is singular or nearly so. Internal to the kernel: nothing here
// is exported.
#ifndef LAYERSYSTEM_H
#define LAYERSYSTEM_H

namespace layersystem {

// Rows of the system reach at most 5 columns below and 7 above the diagonal, row exchanges included.
constexpr int BAND_BELOW = 5;
constexpr int BAND_ABOVE = 7;
constexpr int BAND_WIDTH = BAND_BELOW + 1 + BAND_ABOVE;

// The normalised structure as the evaluation holds it.
struct Structure
{
    int nc;                    // layers, 2..18
    const int *codes;          // effective interface codes 0, 1, 3 of interfaces 1..nc-1
    const double *poisson;     // Poisson's ratios (-)
    const double *moduli;      // normalised moduli E*H^2
    const double *bottoms;     // normalised bottom depth of each layer (-), last one 0
    const double *compliances; // spring compliances (length per unit stress)
    double thickness;          // normalising thickness H (length)
};

// Order of the system: 4 unknowns per finite layer, 2 for the semi-infinite one.
constexpr int order(int nc)
{
    return 4 * nc - 2;
}

// exp(-m h) of every finite layer as the system takes it (held within 1e-12 and 1e10, so that its entries stay
// finite for any m), nc - 1 values.
void exponentials(const Structure &s, double m, double *layerExp) noexcept;

// A, B, C, D per layer (the last one 0, B, 0, D) for four values of m side by side: lane l of m[l], of layerExp[4 i +
// l] (from exponentials()) and of coefficients[4 v + l]. Solved layer by layer; a value of m whose system that
// cannot take (singular or nearly so) is solved by the band elimination of the whole system instead. band holds
// order(nc) * BAND_WIDTH values and rhs order(nc) + BAND_ABOVE values, both scratch.
void solveLanes(const Structure &s, const double *m, const double *layerExp, double *band, double *rhs,
                double *coefficients) noexcept;

// The band elimination of the whole system for one m: the constants as solveLanes() gives them for one lane; NaN for
// every value when the system is singular.
void solveBand(const Structure &s, double m, double *band, double *rhs, double *coefficients) noexcept;

} // namespace layersystem

#endif
