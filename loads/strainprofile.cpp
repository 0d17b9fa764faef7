#include "strainprofile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
// The kernel's layer table, column-major: 18 rows (layers, surface first), 5 columns of layer data, then one column
// per calculation point of a layer (at most 15).
constexpr int ROWS = 18;
constexpr int COLUMNS = 5 + 15;
enum Column { THICKNESS = 0, MODULUS = 1, POISSON = 2, INTERFACE = 3, POINT_COUNT = 4, FIRST_DEPTH = 5 };
constexpr double BONDED = 1.0;
// The strain varies over lengths of the order of the depth of the subgrade near the axis and of the distance itself
// far from it: an even step in asinh(r / scale) follows both. This step keeps the interpolation within about 1e-5
// of the peak strain.
constexpr double TABULATION_STEP = 0.05;
} // namespace

std::vector<double> StrainProfile::compute(const ElasticKernel &kernel, const Layers &layers, double subgradeModulus,
                                           double loadRadius, const std::vector<double> &distances)
{
    const int layerCount = static_cast<int>(layers.size()) + 1;
    if (layerCount > ROWS)
        throw std::invalid_argument("more layers than the elastic kernel takes");
    int radialCount = static_cast<int>(distances.size());
    std::vector<double> strains(distances.size(), std::numeric_limits<double>::quiet_NaN());
    if (radialCount == 0)
        return strains;

    std::vector<double> table(ROWS * COLUMNS, 0.0);
    auto cell = [&table](int row, int column) -> double & { return table[column * ROWS + row]; };
    double depth = 0.0;
    for (int i = 0; i < layerCount - 1; ++i) {
        cell(i, THICKNESS) = layers[i].thickness;
        cell(i, MODULUS) = layers[i].modulus;
        cell(i, POISSON) = ReferenceStructure::POISSON;
        cell(i, INTERFACE) = BONDED;
        depth += layers[i].thickness;
    }
    // One point, at the top of the subgrade on the subgrade's side: the strain there uses the subgrade's stresses.
    const int last = layerCount - 1;
    cell(last, MODULUS) = subgradeModulus;
    cell(last, POISSON) = ReferenceStructure::POISSON;
    cell(last, POINT_COUNT) = 1.0;
    cell(last, FIRST_DEPTH) = depth;

    std::vector<double> radii(distances);
    std::vector<double> stresses(4 * distances.size(), 0.0); // no spring interface: no compliance on entry
    std::vector<double> stressScratch(stresses.size());
    std::vector<double> displacements(6 * distances.size());
    std::vector<double> displacementScratch(displacements.size());
    double radius = loadRadius;
    int count = layerCount;
    if (!kernel || !kernel(stresses.data(), stressScratch.data(), displacements.data(), displacementScratch.data(),
                           table.data(), radii.data(), &radius, &count, &radialCount))
        return strains;

    const double nu = ReferenceStructure::POISSON;
    for (size_t k = 0; k < distances.size(); ++k) {
        const double *s = &stresses[4 * k]; // sigma r, sigma theta, sigma z, compression positive
        const double strain = (s[2] - nu * (s[0] + s[1])) / subgradeModulus;
        if (!std::isfinite(strain))
            return std::vector<double>(distances.size(), std::numeric_limits<double>::quiet_NaN());
        strains[k] = strain;
    }
    return strains;
}

StrainProfile::StrainProfile(const ElasticKernel &kernel, const ReferenceStructure &structure, double loadRadius,
                             double maxDistance)
    : StrainProfile(kernel, structure.layers(), structure.subgradeModulus(), loadRadius, maxDistance)
{}

StrainProfile::StrainProfile(const ElasticKernel &kernel, const Layers &layers, double subgradeModulus,
                             double loadRadius, double maxDistance)
{
    double depth = 0.0;
    for (const auto &layer : layers)
        depth += layer.thickness;
    m_scale = std::max(0.5 * depth, 0.5 * loadRadius);
    m_step = TABULATION_STEP;
    const int intervals = std::max(4, static_cast<int>(std::ceil(std::asinh(maxDistance / m_scale) / m_step)) + 1);
    std::vector<double> distances(intervals + 1);
    for (int k = 0; k <= intervals; ++k)
        distances[k] = m_scale * std::sinh(k * m_step);
    m_values = compute(kernel, layers, subgradeModulus, loadRadius, distances);
    m_valid = std::isfinite(m_values.front());
    if (!m_valid)
        return;

    // Cubic spline with zero slope on the axis (the strain is even in the distance) and a free far end.
    const int n = intervals;
    const double h = m_step;
    std::vector<double> diag(n + 1), upper(n + 1), rhs(n + 1);
    diag[0] = h / 3.0;
    upper[0] = h / 6.0;
    rhs[0] = (m_values[1] - m_values[0]) / h;
    for (int k = 1; k < n; ++k) {
        diag[k] = 2.0 * h / 3.0;
        upper[k] = h / 6.0;
        rhs[k] = (m_values[k + 1] - 2.0 * m_values[k] + m_values[k - 1]) / h;
    }
    diag[n] = 1.0;
    upper[n] = 0.0;
    rhs[n] = 0.0;
    // Thomas algorithm; the sub-diagonal equals h / 6 on every row but the last, where it is 0.
    for (int k = 1; k <= n; ++k) {
        const double lower = (k < n) ? h / 6.0 : 0.0;
        const double factor = lower / diag[k - 1];
        diag[k] -= factor * upper[k - 1];
        rhs[k] -= factor * rhs[k - 1];
    }
    m_curvatures.assign(n + 1, 0.0);
    m_curvatures[n] = rhs[n] / diag[n];
    for (int k = n - 1; k >= 0; --k)
        m_curvatures[k] = (rhs[k] - upper[k] * m_curvatures[k + 1]) / diag[k];
}

double StrainProfile::at(double distance) const
{
    const double s = std::asinh(std::fabs(distance) / m_scale);
    const int last = static_cast<int>(m_values.size()) - 1;
    const double position = s / m_step;
    if (position >= last)
        return m_values[last];
    const int k = static_cast<int>(position);
    const double b = position - k;
    const double a = 1.0 - b;
    const double h2 = m_step * m_step / 6.0;
    return a * m_values[k] + b * m_values[k + 1] +
           ((a * a * a - a) * m_curvatures[k] + (b * b * b - b) * m_curvatures[k + 1]) * h2;
}
