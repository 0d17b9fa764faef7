// The layer system of one transform parameter m, assembled and solved in band storage: the evaluation's own path to
// the integration constants, the exported dense entry points' assembly and pivoting without their work matrix.
// Internal to the kernel: nothing here is exported.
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

// A, B, C, D per layer (the last one 0, B, 0, D) into coefficients; NaN for every value when the system is singular.
// band holds order(nc) * BAND_WIDTH values and rhs order(nc) + BAND_ABOVE values, both scratch.
void solve(const Structure &s, double m, double *band, double *rhs, double *coefficients) noexcept;

} // namespace layersystem

#endif
