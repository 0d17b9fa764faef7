#include "rcmodulusfit.h"

#include "rcbasinmodel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Forward-difference step on the logarithm of a modulus: 0.01 % of the modulus, far above the kernel's rounding and
// small enough that the basin is linear over it.
constexpr double DIFFERENCE_STEP = 1.0e-4;
// Joint steps one sweep may take.
constexpr int MAX_JOINT_STEPS = 10;
// The single-layer steps of a sweep stall when the gap keeps more than this share of its value at the sweep's start.
constexpr double STALL_SHARE = 0.5;
// Damping of the Levenberg-Marquardt steps: start, fall after a success, rise after a failure, and the bounds of it.
constexpr double DAMPING_START = 1.0e-3;
constexpr double DAMPING_FALL = 5.0;
constexpr double DAMPING_RISE = 4.0;
constexpr double DAMPING_MIN = 1.0e-9;
constexpr double DAMPING_MAX = 1.0e9;
// A step on the logarithms smaller than this moves no modulus by a measurable amount.
constexpr double SMALLEST_STEP = 1.0e-10;
// A promised fall of the gap below this share of it is no fall (a tenth of the sweeps' stopping test).
constexpr double NEGLIGIBLE_FALL = 0.1 * RCModulusFit::RELATIVE_TOLERANCE;

// Solves a x = b for a symmetric positive matrix of order n (row-major) by Gaussian elimination with partial pivoting;
// false when the matrix is singular.
bool solve(std::vector<double> a, std::vector<double> b, int n, std::vector<double> &x)
{
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(a[r * n + c]) > std::fabs(a[pivot * n + c]))
                pivot = r;
        if (!(std::fabs(a[pivot * n + c]) > 0.0))
            return false;
        if (pivot != c) {
            for (int k = 0; k < n; ++k)
                std::swap(a[c * n + k], a[pivot * n + k]);
            std::swap(b[c], b[pivot]);
        }
        for (int r = c + 1; r < n; ++r) {
            const double f = a[r * n + c] / a[c * n + c];
            for (int k = c; k < n; ++k)
                a[r * n + k] -= f * a[c * n + k];
            b[r] -= f * b[c];
        }
    }
    x.assign(n, 0.0);
    for (int r = n - 1; r >= 0; --r) {
        double sum = b[r];
        for (int k = r + 1; k < n; ++k)
            sum -= a[r * n + k] * x[k];
        x[r] = sum / a[r * n + r];
    }
    return std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
}

// The state of one fit: the logarithms of every modulus, the residuals (computed minus measured, µm) and their sum of
// squares, and the kernel calls made.
class Fit
{
public:
    Fit(const RCBasinModel &model, const std::vector<double> &measured, const std::vector<double> &lower,
        const std::vector<double> &upper)
        : m_model(model), m_measured(measured)
    {
        for (std::size_t k = 0; k < lower.size(); ++k) {
            m_lower.push_back(std::log(lower[k]));
            m_upper.push_back(std::log(upper[k]));
        }
    }

    bool start(const std::vector<double> &moduli)
    {
        for (double young : moduli)
            m_u.push_back(std::log(young));
        return residuals(m_u, m_r, m_s);
    }

    double gap() const { return m_s; }
    int calls() const { return m_calls; }
    std::vector<double> moduli() const
    {
        std::vector<double> result;
        for (double u : m_u)
            result.push_back(std::exp(u));
        return result;
    }

    // One damped Gauss-Newton step over the layers of `set`; `damping` carries over between the steps of that set.
    // True when the gap fell.
    bool step(const std::vector<int> &set, double &damping)
    {
        const int m = int(m_r.size());
        // Jacobian of the residuals against the logarithms, column by column.
        std::vector<std::vector<double>> columns;
        std::vector<int> layers;
        for (int k : set) {
            std::vector<double> shifted = m_u;
            // Towards the inside of the bounds, so that the difference never needs a modulus beyond them.
            const double h = m_u[k] + DIFFERENCE_STEP <= m_upper[k] ? DIFFERENCE_STEP : -DIFFERENCE_STEP;
            shifted[k] += h;
            std::vector<double> r;
            double s = 0.0;
            if (!residuals(shifted, r, s))
                continue;
            std::vector<double> column(m);
            for (int i = 0; i < m; ++i)
                column[i] = (r[i] - m_r[i]) / h;
            columns.push_back(column);
            layers.push_back(k);
        }
        // Normal equations; a layer the basin does not feel, or pressed against a bound by the descent, is left out.
        std::vector<int> active;
        std::vector<double> gradient;
        for (std::size_t j = 0; j < layers.size(); ++j) {
            double g = 0.0;
            double d = 0.0;
            for (int i = 0; i < m; ++i) {
                g += columns[j][i] * m_r[i];
                d += columns[j][i] * columns[j][i];
            }
            const int k = layers[j];
            const bool pressedDown = m_u[k] <= m_lower[k] && g > 0.0;
            const bool pressedUp = m_u[k] >= m_upper[k] && g < 0.0;
            if (d > 0.0 && std::isfinite(d) && std::isfinite(g) && !pressedDown && !pressedUp) {
                active.push_back(int(j));
                gradient.push_back(g);
            }
        }
        const int p = int(active.size());
        if (p == 0)
            return false;
        std::vector<double> normal(p * p, 0.0);
        for (int a = 0; a < p; ++a)
            for (int b = 0; b < p; ++b)
                for (int i = 0; i < m; ++i)
                    normal[a * p + b] += columns[active[a]][i] * columns[active[b]][i];

        while (damping <= DAMPING_MAX) {
            std::vector<double> damped = normal;
            std::vector<double> minusGradient(p);
            for (int a = 0; a < p; ++a) {
                damped[a * p + a] *= 1.0 + damping;
                minusGradient[a] = -gradient[a];
            }
            std::vector<double> delta;
            if (!solve(damped, minusGradient, p, delta)) {
                damping = std::max(damping * DAMPING_RISE, DAMPING_START);
                continue;
            }
            std::vector<double> trial = m_u;
            double largest = 0.0;
            for (int a = 0; a < p; ++a) {
                const int k = layers[active[a]];
                trial[k] = std::clamp(m_u[k] + delta[a], m_lower[k], m_upper[k]);
                largest = std::max(largest, std::fabs(trial[k] - m_u[k]));
            }
            if (largest < SMALLEST_STEP)
                return false;
            // The fall the linear model promises; where it is below what the stopping test can see, no damping can
            // make the gap fall measurably, and no kernel call is spent on trying.
            double promised = 0.0;
            for (int a = 0; a < p; ++a) {
                const double da = trial[layers[active[a]]] - m_u[layers[active[a]]];
                promised -= 2.0 * gradient[a] * da;
                for (int b = 0; b < p; ++b)
                    promised -= da * normal[a * p + b] * (trial[layers[active[b]]] - m_u[layers[active[b]]]);
            }
            if (promised <= NEGLIGIBLE_FALL * m_s) {
                if (promised > 0.0 || damping >= DAMPING_MAX / DAMPING_RISE)
                    return false;
                damping = std::max(damping * DAMPING_RISE, DAMPING_START);
                continue;
            }
            std::vector<double> r;
            double s = 0.0;
            if (residuals(trial, r, s) && s < m_s) {
                m_u = trial;
                m_r = r;
                m_s = s;
                damping = std::max(damping / DAMPING_FALL, DAMPING_MIN);
                return true;
            }
            damping = std::max(damping * DAMPING_RISE, DAMPING_START);
        }
        // No damping made the gap fall: the point is a minimum along these layers as far as the kernel can tell.
        damping = DAMPING_START;
        return false;
    }

private:
    bool residuals(const std::vector<double> &u, std::vector<double> &r, double &s)
    {
        std::vector<double> moduli;
        for (double v : u)
            moduli.push_back(std::exp(v));
        ++m_calls;
        const QList<double> basin = m_model.basin(moduli);
        if (basin.size() != int(m_measured.size()))
            return false;
        r.assign(m_measured.size(), 0.0);
        s = 0.0;
        for (std::size_t i = 0; i < m_measured.size(); ++i) {
            r[i] = basin.at(int(i)) - m_measured[i];
            s += r[i] * r[i];
        }
        return std::isfinite(s);
    }

    const RCBasinModel &m_model;
    const std::vector<double> &m_measured;
    std::vector<double> m_lower;
    std::vector<double> m_upper;
    std::vector<double> m_u;
    std::vector<double> m_r;
    double m_s = 0.0;
    int m_calls = 0;
};
} // namespace

RCModulusFit::RCModulusFit(const RCBasinModel &model, const QList<double> &measured)
    : m_model(model), m_measured(measured.begin(), measured.end())
{}

RCModulusFit::Result RCModulusFit::run(const std::vector<double> &start, const std::vector<int> &order,
                                       const std::vector<double> &lower, const std::vector<double> &upper) const
{
    Result result;
    result.moduli = start;
    const int n = int(start.size());
    if (n != m_model.layerCount() || int(lower.size()) != n || int(upper.size()) != n)
        return result;
    std::vector<int> free;
    for (int k : order)
        if (k >= 0 && k < n && std::find(free.begin(), free.end(), k) == free.end())
            free.push_back(k);
    std::vector<double> first = start;
    for (int k : free) {
        if (!(lower[k] > 0.0) || !(upper[k] >= lower[k]))
            return result;
        first[k] = std::clamp(start[k], lower[k], upper[k]);
    }
    for (double young : first)
        if (!(young > 0.0) || !std::isfinite(young))
            return result;

    Fit fit(m_model, m_measured, lower, upper);
    if (!fit.start(first)) {
        result.kernelCalls = fit.calls();
        return result;
    }
    result.valid = true;
    result.startSqGap = fit.gap();
    std::vector<double> singleDamping(n, DAMPING_START);
    double jointDamping = DAMPING_START;
    for (int sweep = 1; sweep <= MAX_SWEEPS && !free.empty(); ++sweep) {
        const double before = fit.gap();
        for (int k : free)
            fit.step({k}, singleDamping[k]);
        // Where they stall, joint steps follow for as long as each makes the gap fall measurably: near the minimum
        // they converge quadratically, where the single-layer steps creep.
        if (free.size() > 1 && fit.gap() > STALL_SHARE * before) {
            for (int joint = 0; joint < MAX_JOINT_STEPS; ++joint) {
                const double gap = fit.gap();
                if (!fit.step(free, jointDamping) || gap - fit.gap() <= RELATIVE_TOLERANCE * gap)
                    break;
            }
        }
        result.sweeps = sweep;
        // Stopped falling: also when the basin is met exactly, where a relative fall means nothing.
        if (before - fit.gap() <= RELATIVE_TOLERANCE * before || !(fit.gap() > 0.0)) {
            result.converged = true;
            break;
        }
    }
    if (free.empty())
        result.converged = true;
    result.moduli = fit.moduli();
    for (int k = 0; k < n; ++k)
        if (std::find(free.begin(), free.end(), k) == free.end())
            result.moduli[k] = start[k];
    result.sqGap = fit.gap();
    result.kernelCalls = fit.calls();
    return result;
}
