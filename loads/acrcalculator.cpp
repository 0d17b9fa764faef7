#include "acrcalculator.h"

#include "referencestructure.h"
#include "strainprofile.h"
#include "subgradecriterion.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
constexpr double DEFAULT_START = 0.30;       // m of base, where a search without a guess begins
constexpr double FIRST_STEP = 0.08;          // m, the first bracketing step from there
constexpr double FIRST_STEP_GUESSED = 0.01;  // m, from a guess, which is usually close
constexpr double THICKNESS_TOLERANCE = 1e-5; // m: a rating moves by about 1e-5 of itself
constexpr double FIRST_LOAD_STEP = 0.1;      // in the logarithm of the derived single wheel load
constexpr double LOG_LOAD_TOLERANCE = 1e-8;
constexpr int MAX_BRACKET_STEPS = 100;

double footprintRadius(double loadN, double pressure)
{
    return std::sqrt(loadN / (M_PI * pressure * 1e6));
}

// Brent's root finder on [a, b], f(a) and f(b) of opposite signs (or one zero); returns the evaluated point with the
// smallest |f|.
double brent(const std::function<double(double)> &f, double a, double b, double fa, double fb, double tolerance)
{
    if (fa == 0.0)
        return a;
    if (fb == 0.0)
        return b;
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    for (int iteration = 0; iteration < 200; ++iteration) {
        if ((fb > 0.0) == (fc > 0.0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = 2.0 * 1e-16 * std::fabs(b) + 0.5 * tolerance;
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol || fb == 0.0)
            return b;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            double p;
            double q;
            const double s = fb / fa;
            if (a == c) {
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {
                const double r = fb / fc;
                const double t = fa / fc;
                p = s * (2.0 * m * t * (t - r) - (b - a) * (r - 1.0));
                q = (t - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0)
                q = -q;
            else
                p = -p;
            if (2.0 * p < std::min(3.0 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        } else {
            d = m;
            e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (m > 0.0 ? tol : -tol);
        fb = f(b);
    }
    return b;
}

struct Bracket
{
    double a, fa, b, fb;
    bool found; // f(a) and f(b) of opposite signs (or f(b) zero); otherwise a is the bound reached
};

// Walks from x0 (f(x0) = f0) towards the root of a monotone f within [lo, hi]: each step the secant's estimate of the
// distance left plus a little, so that the root is usually bracketed on the next step, and never less than the last
// step nor more than four times it.
Bracket bracket(const std::function<double(double)> &f, double x0, double f0, bool increasing, double step, double lo,
                double hi)
{
    const double direction = ((f0 > 0.0) == increasing) ? -1.0 : 1.0;
    double a = x0;
    double fa = f0;
    for (int i = 0; i < MAX_BRACKET_STEPS; ++i) {
        const double b = std::clamp(a + direction * step, lo, hi);
        if (b == a)
            return {a, fa, a, fa, false};
        const double fb = f(b);
        if (fb == 0.0 || (fb > 0.0) != (fa > 0.0))
            return {a, fa, b, fb, true};
        const double slope = (fb - fa) / (b - a);
        const double left = slope != 0.0 ? std::fabs(fb / slope) : HUGE_VAL;
        step = std::clamp(1.05 * left + 0.1 * step, step, 4.0 * step);
        a = b;
        fa = fb;
    }
    return {a, fa, a, fa, false};
}

struct Evaluation
{
    double equivalentStrain;
    double damage;
    int peaks;
};
} // namespace

AcrCalculator::AcrCalculator(ElasticKernel kernel) : m_kernel(std::move(kernel)) {}

AcrCalculator::Result AcrCalculator::rate(const MainGear &gear, double massKg, int subgradeClass,
                                          double baseGuess) const
{
    if (gear.wheels.empty() || !(gear.share > 0.0) || !(gear.pressure > 0.0) || !(massKg > 0.0))
        throw std::runtime_error("a gear needs wheels, a positive share, a positive pressure and a positive mass");
    const int wheelCount = static_cast<int>(gear.wheels.size());
    const double surface = ReferenceStructure::surfaceThickness(wheelCount);
    const double wheelLoad = massKg * gear.share * GRAVITY / wheelCount; // N
    const double radius = footprintRadius(wheelLoad, gear.pressure);
    const double reach = GearPass::reach(gear.wheels);

    std::map<double, Evaluation> evaluations;
    auto evaluate = [&](double base) -> const Evaluation & {
        auto found = evaluations.find(base);
        if (found != evaluations.end())
            return found->second;
        const ReferenceStructure structure(subgradeClass, surface, base);
        const StrainProfile profile(m_kernel, structure, radius, reach);
        if (!profile.isValid())
            throw std::runtime_error("the elastic kernel gave no finite strain");
        const GearPass pass(gear.wheels, gear.pressure, profile);
        return evaluations[base] = {pass.equivalentStrain(), pass.damage(), static_cast<int>(pass.peaks().size())};
    };
    // Strain above the reference one: positive while the base is too thin.
    const double reference = SubgradeCriterion::strainAt(SubgradeCriterion::REFERENCE_COVERAGES);
    auto excess = [&](double base) { return evaluate(base).equivalentStrain - reference; };

    const double minBase = ReferenceStructure::MIN_BASE;
    const double maxBase = ReferenceStructure::MAX_BASE;
    const double start = baseGuess > 0.0 ? std::clamp(baseGuess, minBase, maxBase) : DEFAULT_START;
    const Bracket thickness = bracket(excess, start, excess(start), false,
                                      baseGuess > 0.0 ? FIRST_STEP_GUESSED : FIRST_STEP, minBase, maxBase);
    double base = minBase; // a walk down that found no root ends there: the thinnest base is enough
    if (thickness.found)
        base = brent(excess, thickness.a, thickness.b, thickness.fa, thickness.fb, THICKNESS_TOLERANCE);
    else if (thickness.a > minBase)
        throw std::runtime_error("needs a base thicker than " + std::to_string(maxBase) + " m");

    Result result;
    result.baseThickness = base;
    result.atMinimumBase = base == minBase && excess(minBase) <= 0.0;
    const Evaluation &gearAtBase = evaluate(base);
    result.coverages = gearAtBase.damage > 0.0 ? 1.0 / gearAtBase.damage : HUGE_VAL;
    result.peaks = gearAtBase.peaks;

    // The single wheel at the standard pressure whose strain on its axis does the gear's damage on this structure.
    const double target = gearAtBase.equivalentStrain;
    const ReferenceStructure structure(subgradeClass, surface, base);
    auto shortfall = [&](double logLoadKg) {
        const double loadN = std::exp(logLoadKg) * GRAVITY;
        const std::vector<double> axis =
            StrainProfile::compute(m_kernel, structure.layers(), structure.subgradeModulus(),
                                   footprintRadius(loadN, STANDARD_PRESSURE), {0.0});
        if (!std::isfinite(axis[0]))
            throw std::runtime_error("the elastic kernel gave no finite strain");
        return STANDARD_PRESSURE * axis[0] - target;
    };
    const double u = std::log(wheelLoad / GRAVITY);
    const Bracket load = bracket(shortfall, u, shortfall(u), true, FIRST_LOAD_STEP, u - 50.0, u + 50.0);
    if (!load.found)
        throw std::runtime_error("no single wheel load matches the gear");
    const double logLoad = brent(shortfall, load.a, load.b, load.fa, load.fb, LOG_LOAD_TOLERANCE);
    result.dswl = std::exp(logLoad);
    result.acr = result.dswl / 50.0;
    return result;
}

double AcrCalculator::rateAircraft(const std::vector<MainGear> &gears, double massKg, int subgradeClass) const
{
    double highest = 0.0;
    for (const MainGear &gear : gears)
        highest = std::max(highest, rate(gear, massKg, subgradeClass).acr);
    return highest;
}
