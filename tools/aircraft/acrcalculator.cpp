/*
 * Rates a landing gear in two root searches, one after the other. The first finds the base
 * thickness at which the gear's equivalent strain falls to the reference strain; each trial
 * thickness builds a structure, a strain profile and a gear pass, and is remembered for the rest
 * of the call. The second keeps that structure and finds the single wheel load, at the standard
 * pressure, that gives the same strain on its axis. Both searches first step outwards until the
 * sign changes, then hand the bracket to Brent's method. The rating is the load found, in kg,
 * divided by 50, and an aircraft takes the highest rating among its gears.
 */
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

namespace {
constexpr double DEFAULT_START = 0.30; // m of base, where a search without a guess begins
constexpr double UPWARD_FACTOR = 1.25; // bracketing steps on the base thickness
constexpr double DOWNWARD_FACTOR = 0.6;
constexpr double THICKNESS_TOLERANCE = 1e-5; // m: a rating moves by about 1e-5 of itself
constexpr double LOAD_FACTOR = 1.3;          // bracketing steps on the derived single wheel load
constexpr double LOG_LOAD_TOLERANCE = 1e-8;
constexpr int MAX_BRACKET_STEPS = 200;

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
    // From here b is the best point so far, a the previous one, and c the point that brackets the
    // root with b; d is the latest step and e the one before it.
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    for (int iteration = 0; iteration < 200; ++iteration) {
        // The new point fell on the same side as c, so the previous point, which lies across the
        // root, takes over as the other end.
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
        // Interpolation is tried only while steps are still sizeable and the last one reduced |f|;
        // otherwise the bracket is halved.
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            double p;
            double q;
            const double s = fb / fa;
            // With two distinct points this is a secant step, with three an inverse quadratic one;
            // the step is p / q.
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
            // The step is accepted if it stays within about three quarters of the way to c and is
            // under half the step before last. This stops slow or wild interpolation.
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
        // A move is at least tol long, towards c, so that the bracket can close from both sides.
        b += std::fabs(d) > tol ? d : (m > 0.0 ? tol : -tol);
        fb = f(b);
    }
    return b;
}

// What is kept of one trial base: the strain steers the search, the damage and the peak count go
// into the result.
struct Evaluation
{
    double equivalentStrain;
    double damage;
    int peaks;
};
} // namespace

AcrCalculator::Result AcrCalculator::rate(const MainGear &gear, double massKg, int subgradeClass, double baseGuess)
{
    // Written as negated comparisons so that a NaN is refused too.
    if (gear.wheels.empty() || !(gear.share > 0.0) || !(gear.pressure > 0.0) || !(massKg > 0.0))
        throw std::runtime_error("a gear needs wheels, a positive share, a positive pressure and a positive mass");
    const int wheelCount = static_cast<int>(gear.wheels.size());
    const double surface = ReferenceStructure::surfaceThickness(wheelCount);
    // The share is a fraction here: 100000 kg with a share of 0.4 on 4 wheels puts the weight of
    // 10000 kg on each.
    const double wheelLoad = massKg * gear.share * GRAVITY / wheelCount; // N
    const double radius = footprintRadius(wheelLoad, gear.pressure);
    const double reach = GearPass::reach(gear.wheels);

    // Keyed by the exact thickness. Brent returns a point it has evaluated, so the later calls
    // with the final base find their entry instead of computing it again.
    std::map<double, Evaluation> evaluations;
    auto evaluate = [&](double base) -> const Evaluation & {
        auto found = evaluations.find(base);
        if (found != evaluations.end())
            return found->second;
        const ReferenceStructure structure(subgradeClass, surface, base);
        const StrainProfile profile(structure, radius, reach);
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
    double x = baseGuess > 0.0 ? std::clamp(baseGuess, minBase, maxBase) : DEFAULT_START;
    double fx = excess(x);
    double base;
    if (fx > 0.0) {
        double lo = x;
        double flo = fx;
        double hi = x;
        double fhi = fx;
        // Thickens the base until the strain is no longer above the reference: 0.30, 0.375, 0.469
        // m and so on. lo trails one step behind, which leaves a narrow bracket; a gear still
        // above the reference at the maximum base is an error.
        for (int i = 0; fhi > 0.0; ++i) {
            if (hi >= maxBase || i > MAX_BRACKET_STEPS)
                throw std::runtime_error("needs a base thicker than " + std::to_string(maxBase) + " m");
            lo = hi;
            flo = fhi;
            hi = std::min(hi * UPWARD_FACTOR, maxBase);
            fhi = excess(hi);
        }
        base = brent(excess, lo, hi, flo, fhi, THICKNESS_TOLERANCE);
    } else {
        double hi = x;
        double fhi = fx;
        double lo = x;
        double flo = fx;
        // Thins the base by steps such as 0.30, 0.18, 0.108 m until the strain exceeds the
        // reference or the minimum is reached. If even the minimum base is enough, it is taken as
        // it is, without a root.
        while (flo <= 0.0 && lo > minBase) {
            hi = lo;
            fhi = flo;
            lo = std::max(lo * DOWNWARD_FACTOR, minBase);
            flo = excess(lo);
        }
        base = flo <= 0.0 ? minBase : brent(excess, lo, hi, flo, fhi, THICKNESS_TOLERANCE);
    }

    Result result;
    result.baseThickness = base;
    // The second test matters because Brent may also end on the minimum when the root lies within
    // its tolerance of it.
    result.atMinimumBase = base == minBase && excess(minBase) <= 0.0;
    const Evaluation &gearAtBase = evaluate(base);
    result.coverages = gearAtBase.damage > 0.0 ? 1.0 / gearAtBase.damage : HUGE_VAL;
    result.peaks = gearAtBase.peaks;

    // The single wheel at the standard pressure whose strain on its axis does the gear's damage on this structure.
    const double target = gearAtBase.equivalentStrain;
    const ReferenceStructure structure(subgradeClass, surface, base);
    // Searching on the logarithm keeps the load positive and makes steps and tolerance relative to
    // it. The kernel call receives no pressure, so its strain is scaled by the standard one.
    auto shortfall = [&](double logLoadKg) {
        const double loadN = std::exp(logLoadKg) * GRAVITY;
        const std::vector<double> axis = StrainProfile::compute(structure.layers(), structure.subgradeModulus(),
                                                                footprintRadius(loadN, STANDARD_PRESSURE), {0.0});
        if (!std::isfinite(axis[0]))
            throw std::runtime_error("the elastic kernel gave no finite strain");
        return STANDARD_PRESSURE * axis[0] - target;
    };
    double u = std::log(wheelLoad / GRAVITY);
    double fu = shortfall(u);
    // Too little strain calls for a heavier wheel, too much for a lighter one.
    const double step = std::log(LOAD_FACTOR) * (fu < 0.0 ? 1.0 : -1.0);
    double v = u;
    double fv = fu;
    // u follows one step behind v, so the two end up around the root. The test for zero is needed
    // when coming from above, where an exact hit would not count as a change of sign.
    for (int i = 0; (fv < 0.0) == (fu < 0.0) && fv != 0.0; ++i) {
        if (i > MAX_BRACKET_STEPS)
            throw std::runtime_error("no single wheel load matches the gear");
        u = v;
        fu = fv;
        v += step;
        fv = shortfall(v);
    }
    const double logLoad = brent(shortfall, u, v, fu, fv, LOG_LOAD_TOLERANCE);
    result.dswl = std::exp(logLoad);
    // A load of 30000 kg gives a rating of 600.
    result.acr = result.dswl / 50.0;
    return result;
}

double AcrCalculator::rateAircraft(const std::vector<MainGear> &gears, double massKg, int subgradeClass)
{
    // No gears gives 0; a gear that cannot be rated throws out of the whole call.
    double highest = 0.0;
    for (const MainGear &gear : gears)
        highest = std::max(highest, rate(gear, massKg, subgradeClass).acr);
    return highest;
}
