// Multilayer linear-elastic kernel: stresses and displacements of a stack of elastic layers over a semi-infinite one
// under a uniform vertical pressure on a circle at the surface. Plain C entry points, every argument by address.
#ifndef ELASTCORE_H
#define ELASTCORE_H

#if defined(ELASTCORE_BUILD)
#define ELASTCORE_EXPORT __attribute__((visibility("default")))
#else
#define ELASTCORE_EXPORT
#endif

#ifdef __cplusplus
#define ELASTCORE_NOEXCEPT noexcept
extern "C" {
#else
#define ELASTCORE_NOEXCEPT
#endif

// Rows of the layer table (one per layer, surface first) and the limits of the problem size.
#define ELASTCORE_TABLE_ROWS 18
#define ELASTCORE_MAX_POINTS 15
// Order of the layer system for 18 layers: 4 unknowns per finite layer, 2 for the semi-infinite one.
#define ELASTCORE_MATRIX_ORDER 70

// The entry. Lengths in one unit (the program uses m), moduli in one unit (MPa); results for a pressure of 1.
ELASTCORE_EXPORT void NOYAU5(double *stresses,            // in: spring compliances (length per unit stress) of
                                                          // interfaces 1..nc-1; out: 4 stresses per point (pressure
                                                          // units, compression positive)
                             double *stressScratch,       // scratch, same size as stresses
                             double *displacements,       // out: 6 values per point (length, length, length, 1/length
                                                          // times H, length / H, dimensionless)
                             double *displacementScratch, // scratch, same size as displacements
                             double *layerTable,          // 18 rows, column-major: thickness (length), modulus,
                                                          // Poisson's ratio (-), interface code, point count, depths
                                                          // (length from the surface)
                             double *radialDistances,     // nr distances from the load axis (length); |r| on exit
                             double *loadRadius,          // radius of the loaded circle (length)
                             int *layerCount,             // nc, 1..18
                             int *radialCount) ELASTCORE_NOEXCEPT; // nr, at least 1

// Hankel-integral evaluation of the normalised problem (all lengths divided by H, moduli multiplied by H^2).
ELASTCORE_EXPORT void take_(const int *layerCount,     // nc, 2..18
                            const int *radialCount,    // nr
                            const double *bottoms,     // normalised bottom depth of each layer (-), last one 0
                            const double *moduli,      // normalised moduli E*H^2 (modulus unit times length^2)
                            const double *poisson,     // Poisson's ratios (-)
                            const int *codes,          // effective interface codes 0, 1, 3 of interfaces 1..nc-1
                            const double *compliances, // spring compliances (length per unit stress), nc-1 values
                            const int *pointCounts,    // calculation points per layer
                            const double *pointDepths, // normalised depths (-), point j of layer i at j*18+i
                            const double *radii,       // normalised radial distances (-), nr values >= 0
                            const double *loadRadius,  // normalised load radius (-)
                            const double *pressure,    // internal pressure H^2 (length^2)
                            const double *thickness,   // normalising thickness H (length)
                            double *stresses,          // out: 4 internal stresses per point, tension positive
                            double *displacements) ELASTCORE_NOEXCEPT; // out: 6 internal displacement values per point

// Layer system for one transform parameter m: assembles and (solve = 1) solves it in the work matrix.
ELASTCORE_EXPORT void gauss_(double *matrix,              // work matrix, leadingDimension x leadingDimension
                             double *rhs,                 // right-hand side, overwritten by the solution
                             const double *m,             // transform parameter (1 / normalised length)
                             const int *loadKind,         // 1: vertical pressure, the only kind
                             const int *layerCount,       // nc, 2..18
                             const int *codes,            // effective interface codes 0, 1, 3 of interfaces 1..nc-1
                             const double *poisson,       // Poisson's ratios (-)
                             const double *moduli,        // normalised moduli E*H^2
                             const double *bottoms,       // normalised bottom depth of each layer (-), last one 0
                             double *coefficients,        // out: A, B, C, D per layer (last one 0, B, 0, D); NaN
                                                          // for every value when the system is singular
                             const double *compliances,   // spring compliances (length per unit stress)
                             const double *thickness,     // normalising thickness H (length)
                             const int *leadingDimension, // rows of the work matrix (70)
                             const int *solve) ELASTCORE_NOEXCEPT; // 1: solve, 0: assemble only

// Banded Gaussian elimination with partial pivoting over the 5 rows below the diagonal.
ELASTCORE_EXPORT void maxpiv_(double *matrix,   // column-major, destroyed
                              double *rhs,      // right-hand side, overwritten by the solution
                              const int *order, // N
                              int *error,       // out: 0 solved, 1 exactly zero pivot
                              const int *leadingDimension) ELASTCORE_NOEXCEPT; // rows of the matrix storage

// Gauss-Legendre tables: 16 x 16 nodes and weights (column n holds the n-point rule; columns 12 and 16 filled) and
// the 42 interval bounds in units of m times the load radius.
ELASTCORE_EXPORT void binitt_(double *nodes, double *weights, double *bounds) ELASTCORE_NOEXCEPT;

// Bessel functions of the first kind, x >= 0 (dimensionless).
ELASTCORE_EXPORT double bj0f_(const double *x) ELASTCORE_NOEXCEPT;
ELASTCORE_EXPORT double bj1f_(const double *x) ELASTCORE_NOEXCEPT;
ELASTCORE_EXPORT double bj2f_(const double *x) ELASTCORE_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
