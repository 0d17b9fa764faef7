#include "gearpass.h"

#include "subgradecriterion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// The largest strain lies among the wheels; the lateral margin lets it sit just outside the outer wheels.
constexpr double LATERAL_MARGIN = 0.25; // m
constexpr double GRID_STEP = 0.05;      // m, the coarse search for the largest strain
constexpr double REFINED_STEP = 1e-4;   // m, where the local search stops
// Grid maxima this close to the largest are refined too: twin wheels give two near-equal maxima.
constexpr double CANDIDATE_RATIO = 0.999;
// Along the travel line: beyond the first and last axles the strain only decays, so a metre covers every extremum;
// a 1 cm step resolves the peaks of the shallowest structure, and a parabola through three samples places each.
constexpr double LINE_MARGIN = 1.0; // m
constexpr double LINE_STEP = 0.01;  // m

double damageOf(double strain)
{
    const double n = SubgradeCriterion::coverages(strain);
    return std::isinf(n) ? 0.0 : 1.0 / n;
}

// Value at the vertex of the parabola through three evenly spaced samples.
double vertex(double before, double at, double after)
{
    const double curvature = before - 2.0 * at + after;
    if (curvature == 0.0)
        return at;
    return at - (before - after) * (before - after) / (8.0 * curvature);
}

int samplesOver(double length, double step)
{
    return std::max(1, static_cast<int>(std::ceil(length / step - 1e-9))) + 1;
}
} // namespace

GearPass::GearPass(const std::vector<Wheel> &wheels, double pressure, const StrainProfile &profile)
    : m_wheels(wheels), m_pressure(pressure), m_profile(profile)
{
    if (wheels.empty())
        throw std::invalid_argument("a gear needs wheels");
    m_xMin = m_xMax = wheels.front().x;
    m_yMin = m_yMax = wheels.front().y;
    for (const Wheel &w : wheels) {
        m_xMin = std::min(m_xMin, w.x);
        m_xMax = std::max(m_xMax, w.x);
        m_yMin = std::min(m_yMin, w.y);
        m_yMax = std::max(m_yMax, w.y);
    }
    findTravelLine();
    countAlongLine();
}

double GearPass::reach(const std::vector<Wheel> &wheels)
{
    double span = 0.0;
    for (const Wheel &a : wheels)
        for (const Wheel &b : wheels)
            span = std::max(span, std::hypot(a.x - b.x, std::fabs(a.y - b.y) + 2.0 * LATERAL_MARGIN));
    return span + LINE_MARGIN + LINE_STEP;
}

double GearPass::strainAt(double x, double y) const
{
    double sum = 0.0;
    for (const Wheel &w : m_wheels)
        sum += m_profile.at(std::hypot(x - w.x, y - w.y));
    return m_pressure * sum;
}

void GearPass::findTravelLine()
{
    const int nx = samplesOver(m_xMax - m_xMin, GRID_STEP);
    const int ny = samplesOver(m_yMax - m_yMin + 2.0 * LATERAL_MARGIN, GRID_STEP);
    const double dx = nx > 1 ? (m_xMax - m_xMin) / (nx - 1) : 0.0;
    const double dy = (m_yMax - m_yMin + 2.0 * LATERAL_MARGIN) / (ny - 1);
    const double y0 = m_yMin - LATERAL_MARGIN;
    std::vector<double> grid(static_cast<size_t>(nx) * ny);
    double best = -HUGE_VAL;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            grid[i * ny + j] = strainAt(m_xMin + i * dx, y0 + j * dy);
            best = std::max(best, grid[i * ny + j]);
        }

    m_maxStrain = -HUGE_VAL;
    const double threshold = best - (1.0 - CANDIDATE_RATIO) * std::fabs(best);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const double v = grid[i * ny + j];
            if (v < threshold)
                continue;
            bool localMax = true;
            for (int di = -1; di <= 1 && localMax; ++di)
                for (int dj = -1; dj <= 1; ++dj) {
                    const int a = i + di;
                    const int b = j + dj;
                    if ((di || dj) && a >= 0 && a < nx && b >= 0 && b < ny && grid[a * ny + b] > v) {
                        localMax = false;
                        break;
                    }
                }
            if (!localMax)
                continue;
            // Compass search from the grid point: try a step each way along both axes, halve it when none helps.
            double x = m_xMin + i * dx;
            double y = y0 + j * dy;
            double value = v;
            for (double step = 0.5 * GRID_STEP; step >= REFINED_STEP;) {
                const double moves[4][2] = {{step, 0.0}, {-step, 0.0}, {0.0, step}, {0.0, -step}};
                bool moved = false;
                for (const auto &m : moves) {
                    const double trial = strainAt(x + m[0], y + m[1]);
                    if (trial > value) {
                        value = trial;
                        x += m[0];
                        y += m[1];
                        moved = true;
                        break;
                    }
                }
                if (!moved)
                    step *= 0.5;
            }
            // Strains equal to the kernel's accuracy are one maximum: the first found stays, so that a gear and its
            // mirror image find mirror lines whatever the last bits of the kernel's values.
            if (m_maxStrain == -HUGE_VAL || value > m_maxStrain + 1e-9 * std::fabs(m_maxStrain)) {
                m_maxStrain = value;
                m_offset = y;
            }
        }
}

void GearPass::countAlongLine()
{
    const double start = m_xMin - LINE_MARGIN;
    const int n = samplesOver(m_xMax - m_xMin + 2.0 * LINE_MARGIN, LINE_STEP);
    const double step = (m_xMax - m_xMin + 2.0 * LINE_MARGIN) / (n - 1);
    std::vector<double> line(n);
    for (int k = 0; k < n; ++k)
        line[k] = strainAt(start + k * step, m_offset);

    // Peaks in travel order; between two peaks, the lowest sample is the trough the strain falls back to.
    std::vector<int> peakAt;
    for (int k = 1; k + 1 < n; ++k)
        if (line[k] > line[k - 1] && line[k] >= line[k + 1])
            peakAt.push_back(k);
    m_peaks.clear();
    m_troughs.clear();
    for (size_t p = 0; p < peakAt.size(); ++p) {
        const int k = peakAt[p];
        m_peaks.push_back(vertex(line[k - 1], line[k], line[k + 1]));
        if (p + 1 < peakAt.size()) {
            const auto lowest = std::min_element(line.begin() + k, line.begin() + peakAt[p + 1] + 1);
            const int t = static_cast<int>(lowest - line.begin());
            m_troughs.push_back(vertex(line[t - 1], line[t], line[t + 1]));
        }
    }
    if (m_peaks.empty())
        m_peaks.push_back(*std::max_element(line.begin(), line.end()));

    m_damage = 0.0;
    for (double e : m_peaks)
        m_damage += damageOf(e);
    for (double e : m_troughs)
        m_damage -= damageOf(e);
    m_damage = std::max(m_damage, 0.0);
    const double largest = *std::max_element(m_peaks.begin(), m_peaks.end());
    m_equivalentStrain = m_damage > 0.0 ? SubgradeCriterion::strainAt(1.0 / m_damage) : largest;
}
