// The layer system for one transform parameter m: four integration constants per finite layer, two for the
// semi-infinite one, fixed by the surface load and the conditions at every interface; and its banded solver. The
// exported entry points work on a dense column-major matrix; the evaluation, for the systems its layer-by-layer solve
// (layerlanes.cpp) cannot take, in band storage. Both run the same assembly and the same pivoting.
#include "elastcore.h"
#include "lanes.h"
#include "layerbrackets.h"
#include "layersystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Exponential clamped so that matrix entries stay finite for any m; the bounds are the single-precision values of
// 1e-12 and 1e10.
double clampedExp(double x)
{
    if (x <= -23.0) {
        return static_cast<double>(1e-12f);
    }
    if (x >= 23.0) {
        return 10000000000.0;
    }
    return std::exp(x);
}

using Bracket = layersystem::Bracket<double>;

// Column-major access with 1-based row and column, as the band arithmetic below is written.
class DenseMatrix
{
public:
    DenseMatrix(double *data, int leadingDimension) : m_data(data), m_ld(leadingDimension) {}
    double &operator()(int row, int column) { return m_data[(column - 1) * m_ld + (row - 1)]; }
    void clear(int n)
    {
        for (int column = 1; column <= n; ++column) {
            for (int row = 1; row <= n; ++row) {
                (*this)(row, column) = 0.0;
            }
        }
    }

private:
    double *m_data;
    int m_ld;
};

// The same access in band storage: row by row, the columns from BAND_BELOW before the diagonal to BAND_ABOVE after.
class BandMatrix
{
public:
    explicit BandMatrix(double *data) : m_data(data) {}
    double &operator()(int row, int column)
    {
        return m_data[(row - 1) * layersystem::BAND_WIDTH + (column - row + layersystem::BAND_BELOW)];
    }
    void clear(int n)
    {
        for (int v = 0; v < n * layersystem::BAND_WIDTH; ++v) {
            m_data[v] = 0.0;
        }
    }

private:
    double *m_data;
};

// Adds factor times a bracket into one row, over the columns of a layer (its first column given). The semi-infinite
// layer has no A and C unknowns: only its B and D terms enter.
template <class Matrix>
void addBracket(Matrix &a, int row, int firstColumn, bool semiInfinite, const Bracket &br, double factor)
{
    if (semiInfinite) {
        a(row, firstColumn) += factor * br.b;
        a(row, firstColumn + 1) += factor * br.d;
        return;
    }
    a(row, firstColumn) += factor * br.a;
    a(row, firstColumn + 1) += factor * br.b;
    a(row, firstColumn + 2) += factor * br.c;
    a(row, firstColumn + 3) += factor * br.d;
}

// Banded Gaussian elimination with partial pivoting over the 5 rows below the diagonal; 0 solved, 1 a pivot exactly
// zero.
template <class Matrix> int eliminate(Matrix &a, double *rhs, int n)
{
    double *b = rhs - 1; // 1-based
    for (int j = 1; j <= n - 1; ++j) {
        const int lastRow = std::min(j + 5, n);
        const int lastColumn = std::min(j + 7, n);
        int pivot = j;
        for (int i = j + 1; i <= lastRow; ++i) {
            if (std::fabs(a(i, j)) > std::fabs(a(pivot, j))) {
                pivot = i;
            }
        }
        if (a(pivot, j) == 0.0) {
            return 1;
        }
        if (pivot != j) {
            for (int k = j; k <= lastColumn; ++k) {
                std::swap(a(j, k), a(pivot, k));
            }
            std::swap(b[j], b[pivot]);
        }
        for (int i = j + 1; i <= lastRow; ++i) {
            if (a(i, j) == 0.0) {
                continue;
            }
            const double f = a(i, j) / a(j, j);
            for (int k = j + 1; k <= lastColumn; ++k) {
                a(i, k) -= f * a(j, k);
            }
            b[i] -= f * b[j];
        }
    }
    if (a(n, n) == 0.0) {
        return 1;
    }
    b[n] /= a(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double sum = b[i];
        const int lastColumn = std::min(i + 7, n);
        for (int k = i + 1; k <= lastColumn; ++k) {
            sum -= a(i, k) * b[k];
        }
        b[i] = sum / a(i, i);
    }
    return 0;
}

// Assembles the system of one m into a cleared matrix and the right-hand side.
template <class Matrix> void assemble(Matrix &a, double *rhs, double mm, const layersystem::Structure &s)
{
    const int nc = s.nc;
    const int n = layersystem::order(nc);
    const double *poisson = s.poisson;
    const double *moduli = s.moduli;
    const double *bottoms = s.bottoms;
    a.clear(n);
    for (int row = 0; row < n; ++row) {
        rhs[row] = 0.0;
    }
    rhs[0] = 1.0;

    // exp(-m h) of each finite layer, taken once: at the surface and the bottom of the layer, and at its top.
    double layerExp[ELASTCORE_TABLE_ROWS] = {};
    for (int i = 0; i < std::max(nc - 1, 1); ++i) {
        const double top = (i == 0) ? 0.0 : bottoms[i - 1];
        layerExp[i] = clampedExp(-mm * (bottoms[i] - top));
    }

    // Surface: unit normal pressure, no shear.
    {
        const double nu = poisson[0];
        const double e2 = layerExp[0];
        a(1, 1) = e2;
        a(1, 2) = 1.0;
        a(1, 3) = (2.0 * nu - 1.0) * e2;
        a(1, 4) = 1.0 - 2.0 * nu;
        a(2, 1) = e2;
        a(2, 2) = -1.0;
        a(2, 3) = 2.0 * nu * e2;
        a(2, 4) = 2.0 * nu;
    }

    for (int i = 1; i <= nc - 1; ++i) {
        const double lambda = bottoms[i - 1];
        const double nuUp = poisson[i - 1];
        const double nuDown = poisson[i];
        const bool lowerIsLast = (i + 1 == nc);
        // Upper layer at its bottom, lower layer at its top.
        const double upE1 = layerExp[i - 1];
        const double upE2 = 1.0;
        const double downE1 = 1.0;
        const double downE2 = lowerIsLast ? 0.0 : layerExp[i];
        const double ratio = moduli[i - 1] * (1.0 + nuDown) / (moduli[i] * (1.0 + nuUp));
        const int upColumn = 4 * (i - 1) + 1;
        const int downColumn = 4 * i + 1;
        const int r = 4 * i - 1;

        Bracket up, down;
        layersystem::verticalStress(mm, nuUp, lambda, upE1, upE2, up);
        layersystem::verticalStress(mm, nuDown, lambda, downE1, downE2, down);
        addBracket(a, r, upColumn, false, up, 1.0);
        addBracket(a, r, downColumn, lowerIsLast, down, -1.0);
        layersystem::verticalDisplacement(mm, nuUp, lambda, upE1, upE2, up);
        layersystem::verticalDisplacement(mm, nuDown, lambda, downE1, downE2, down);
        addBracket(a, r + 3, upColumn, false, up, 1.0);
        addBracket(a, r + 3, downColumn, lowerIsLast, down, -ratio);
        layersystem::shearStress(mm, nuUp, lambda, upE1, upE2, up);
        layersystem::shearStress(mm, nuDown, lambda, downE1, downE2, down);
        if (s.codes[i - 1] == 0) {
            addBracket(a, r + 1, upColumn, false, up, 1.0);
            addBracket(a, r + 2, downColumn, lowerIsLast, down, 1.0);
        } else {
            addBracket(a, r + 1, upColumn, false, up, 1.0);
            addBracket(a, r + 1, downColumn, lowerIsLast, down, -1.0);
            layersystem::radialDisplacement(mm, lambda, upE1, upE2, up);
            layersystem::radialDisplacement(mm, lambda, downE1, downE2, down);
            addBracket(a, r + 2, upColumn, false, up, 1.0);
            addBracket(a, r + 2, downColumn, lowerIsLast, down, -ratio);
        }
    }

    // Shear spring: the radial slip across the interface equals the compliance times the shear stress.
    for (int i = 1; i <= nc - 1; ++i) {
        if (s.codes[i - 1] != 3) {
            continue;
        }
        const double h = s.thickness;
        const double k = moduli[i - 1] * s.compliances[i - 1] * mm / (1.0 + poisson[i - 1]) / (h * h * h) / 2.0;
        const int upColumn = 4 * (i - 1) + 1;
        const int lastColumn = std::min(4 * (i + 1), n);
        for (int column = upColumn; column <= lastColumn; ++column) {
            const double sign = (column < upColumn + 4) ? 1.0 : -1.0;
            a(4 * i + 1, column) += sign * k * a(4 * i, column);
        }
    }
}

// The solution into the constants: A, B, C, D per finite layer, 0, B, 0, D for the semi-infinite one; NaN for every
// value when the system is singular, so that the results of the call show it instead of carrying a wrong
// contribution unnoticed.
void store(int error, const double *rhs, int nc, double *coefficients)
{
    const int n = layersystem::order(nc);
    if (error != 0) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (int v = 0; v < 4 * nc; ++v) {
            coefficients[v] = nan;
        }
        return;
    }
    for (int v = 0; v < 4 * (nc - 1); ++v) {
        coefficients[v] = rhs[v];
    }
    coefficients[4 * (nc - 1)] = 0.0;
    coefficients[4 * (nc - 1) + 1] = rhs[n - 2];
    coefficients[4 * (nc - 1) + 2] = 0.0;
    coefficients[4 * (nc - 1) + 3] = rhs[n - 1];
}

// Four doubles handled together; unaligned.
typedef double Quad __attribute__((vector_size(32), aligned(8)));

// Unaligned loads and stores of four doubles, inlined into each variant of the caller (a function returning a
// vector would take another calling convention with and without AVX).
#define LOAD_QUAD(q, p) __builtin_memcpy(&(q), (p), sizeof(Quad))
#define STORE_QUAD(p, q) __builtin_memcpy((p), &(q), sizeof(Quad))

// The same elimination in band storage, written for speed: rows are contiguous and every update runs over the
// band's whole width from the diagonal (the entries past the last column are zeros, and stay so; an eliminated entry
// is never read again), each pivot's inverse is taken once for its column, and the back substitution multiplies by
// inverses formed before it starts. The constants differ from the dense path's by a rounding unit or so; the
// vector arithmetic is the same on every machine.
ELASTCORE_LANES int eliminateBand(double *band, double *b, int n)
{
    constexpr int W = layersystem::BAND_WIDTH;
    constexpr int D = layersystem::BAND_BELOW; // the diagonal's place in a row
    static_assert(layersystem::BAND_ABOVE == 7, "a row's diagonal and the entries above it are two quads");
    for (int j = 0; j < n - 1; ++j) {
        double *rowJ = band + j * W + D; // columns j .. j + 7
        const int lastRow = std::min(j + 5, n - 1);
        int pivot = j;
        double largest = std::fabs(rowJ[0]);
        for (int i = j + 1; i <= lastRow; ++i) {
            const double v = std::fabs(band[i * W + D + (j - i)]);
            if (v > largest) {
                largest = v;
                pivot = i;
            }
        }
        if (largest == 0.0) {
            return 1;
        }
        if (pivot != j) {
            double *rowP = band + pivot * W + D + (j - pivot);
            Quad p0, p1, q0, q1;
            LOAD_QUAD(p0, rowP);
            LOAD_QUAD(p1, rowP + 4);
            LOAD_QUAD(q0, rowJ);
            LOAD_QUAD(q1, rowJ + 4);
            STORE_QUAD(rowP, q0);
            STORE_QUAD(rowP + 4, q1);
            STORE_QUAD(rowJ, p0);
            STORE_QUAD(rowJ + 4, p1);
            std::swap(b[j], b[pivot]);
        }
        const double inverse = 1.0 / rowJ[0];
        Quad j0, j1;
        LOAD_QUAD(j0, rowJ);
        LOAD_QUAD(j1, rowJ + 4);
        for (int i = j + 1; i <= lastRow; ++i) {
            double *rowI = band + i * W + D + (j - i);
            if (rowI[0] == 0.0) {
                continue;
            }
            const double f = rowI[0] * inverse;
            Quad i0, i1;
            LOAD_QUAD(i0, rowI);
            LOAD_QUAD(i1, rowI + 4);
            i0 -= f * j0;
            i1 -= f * j1;
            STORE_QUAD(rowI, i0);
            STORE_QUAD(rowI + 4, i1);
            b[i] -= f * b[j];
        }
    }
    if (band[(n - 1) * W + D] == 0.0) {
        return 1;
    }
    double inverses[4 * ELASTCORE_TABLE_ROWS];
    for (int i = 0; i < n; ++i) {
        inverses[i] = 1.0 / band[i * W + D];
    }
    // b holds 7 zeros past its end, against the band's zeros past the last column.
    b[n - 1] *= inverses[n - 1];
    for (int i = n - 2; i >= 0; --i) {
        const double *row = band + i * W + D;
        Quad r0, r1, b0, b1;
        LOAD_QUAD(r0, row);
        LOAD_QUAD(r1, row + 4);
        LOAD_QUAD(b0, b + i);
        LOAD_QUAD(b1, b + i + 4);
        const Quad p0 = r0 * b0;
        const Quad p1 = r1 * b1;
        const double sum = ((p0[1] + p0[2]) + (p0[3] + p1[0])) + ((p1[1] + p1[2]) + p1[3]);
        b[i] = (b[i] - sum) * inverses[i];
    }
    return 0;
}

#undef LOAD_QUAD
#undef STORE_QUAD

} // namespace

namespace layersystem {

void exponentials(const Structure &s, double m, double *layerExp) noexcept
{
    for (int i = 0; i < s.nc - 1; ++i) {
        const double top = (i == 0) ? 0.0 : s.bottoms[i - 1];
        layerExp[i] = clampedExp(-m * (s.bottoms[i] - top));
    }
}

void solveBand(const Structure &s, double m, double *band, double *rhs, double *coefficients) noexcept
{
    BandMatrix a(band);
    assemble(a, rhs, m, s);
    store(eliminateBand(band, rhs, order(s.nc)), rhs, s.nc, coefficients);
}

} // namespace layersystem

extern "C" {

ELASTCORE_EXPORT void maxpiv_(double *matrix, double *rhs, const int *order, int *error,
                              const int *leadingDimension) noexcept
{
    DenseMatrix a(matrix, *leadingDimension);
    *error = eliminate(a, rhs, *order);
}

ELASTCORE_EXPORT void gauss_(double *matrix, double *rhs, const double *m, const int *loadKind, const int *layerCount,
                             const int *codes, const double *poisson, const double *moduli, const double *bottoms,
                             double *coefficients, const double *compliances, const double *thickness,
                             const int *leadingDimension, const int *solve) noexcept
{
    (void)loadKind; // a vertical pressure is the only load kind
    const layersystem::Structure s{*layerCount, codes, poisson, moduli, bottoms, compliances, *thickness};
    DenseMatrix a(matrix, *leadingDimension);
    assemble(a, rhs, *m, s);
    if (*solve != 1) {
        return;
    }
    store(eliminate(a, rhs, layersystem::order(s.nc)), rhs, s.nc, coefficients);
}
}
