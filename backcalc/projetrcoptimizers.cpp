// The modulus optimisers of ProjetRC: fits of the marked layers' moduli (RCModulusFit) from one combination, whose
// results are stored as new rows of the grid at their place in the ranking.
#include "consoletrace.h"
#include "fwddatarc.h"
#include "jumelage.h"
#include "projetrc.h"
#include "rcmodulusfit.h"
#include "structurerc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
void traceModuli(const char *label, const QList<int> &moduli)
{
    ConsoleTrace::Line() << label;
    for (int young : moduli)
        ConsoleTrace::line(QString::number(young));
}

double sqGapOf(const RCBasinModel &model, const QList<double> &measured, const QList<int> &moduli)
{
    const QList<double> basin = model.basin(std::vector<double>(moduli.begin(), moduli.end()));
    if (basin.size() != measured.size())
        return std::numeric_limits<double>::quiet_NaN();
    return ProjetRC::basinSqDistance(measured, basin);
}
} // namespace

QList<int> ProjetRC::startModuli(int index) const
{
    if (!validIndex(index))
        return {};
    const QList<int> start = m_gridYoung.at(row(index));
    if (start.size() != m_structureRC->getNbOfLayers())
        return {};
    for (int young : start)
        if (young <= 0)
            return {};
    return start;
}

bool ProjetRC::toOptimise(int k) const
{
    return m_structureRC->getStToOpt(k) == 1 && !m_structureRC->isRigidBedrockLayer(k);
}

QList<bool> ProjetRC::maximaInForce(const QList<int> &combination) const
{
    QList<bool> inForce;
    for (int k = 0; k < combination.size(); ++k)
        inForce.append(m_maxLimit && m_structureRC->isMaxYoungInUseAt(k, combination.at(k)));
    return inForce;
}

std::pair<int, int> ProjetRC::youngBounds(int k, int young, bool maximumInForce) const
{
    if (maximumInForce)
        return {MIN_YOUNG, m_structureRC->getStMaxYoung(k)};
    // A start beyond the plausible moduli (the rigid bedrock's) keeps its own value as its bound.
    return {std::min(MIN_YOUNG, young), std::max(MAX_YOUNG, young)};
}

QList<int> ProjetRC::withinBounds(const QList<int> &moduli, const QList<bool> &inForce) const
{
    QList<int> bounded;
    for (int k = 0; k < moduli.size(); ++k) {
        // A maximum out of use bounds nothing: the layer keeps its modulus, as without "Modules maximaux".
        if (!inForce.value(k, false)) {
            bounded.append(moduli.at(k));
            continue;
        }
        const int maxYoung = m_structureRC->getStMaxYoung(k);
        if (maxYoung < MIN_YOUNG)
            return {};
        bounded.append(std::clamp(moduli.at(k), MIN_YOUNG, maxYoung));
    }
    return bounded;
}

ProjetRC::FitOutcome ProjetRC::fitModuli(const QList<int> &start, const QList<int> &order, const QList<bool> &inForce)
{
    FitOutcome outcome;
    const int n = start.size();
    std::vector<double> lower(n);
    std::vector<double> upper(n);
    for (int k = 0; k < n; ++k) {
        const std::pair<int, int> bounds = youngBounds(k, start.at(k), inForce.value(k, false));
        lower[k] = bounds.first;
        upper[k] = bounds.second;
    }
    const RCBasinModel model = basinModel();
    const QList<double> measured = measuredBasin();
    const RCModulusFit fit(model, measured);
    const RCModulusFit::Result result = fit.run(std::vector<double>(start.begin(), start.end()),
                                                std::vector<int>(order.begin(), order.end()), lower, upper);
    m_lastKernelCalls += result.kernelCalls;
    if (!result.valid)
        return outcome;
    outcome.valid = true;
    outcome.converged = result.converged;
    outcome.sweeps = result.sweeps;

    // Moduli are whole MPa: the fit's moduli rounded within their bounds, and the start as the fit began from it.
    QList<int> rounded;
    for (int k = 0; k < n; ++k)
        rounded.append(order.contains(k) ? std::clamp(int(std::lround(result.moduli[k])), int(lower[k]), int(upper[k]))
                                         : start.at(k));
    // The fit began from the start, whole MPa within the bounds: its gap is the start's.
    const double startSq = result.startSqGap;
    const QList<double> endBasin = model.basin(std::vector<double>(rounded.begin(), rounded.end()));
    ++m_lastKernelCalls;
    const double endSq = endBasin.size() == measured.size() ? basinSqDistance(measured, endBasin)
                                                            : std::numeric_limits<double>::infinity();
    // Never a larger gap than where the fit began.
    outcome.improved = endSq < startSq;
    outcome.moduli = outcome.improved ? rounded : start;
    outcome.sqGap = outcome.improved ? endSq : startSq;
    if (outcome.improved)
        outcome.basin = endBasin;
    outcome.fitted = order;
    for (int k = 0; k < n; ++k) {
        outcome.lower.append(int(lower[k]));
        outcome.upper.append(int(upper[k]));
    }
    return outcome;
}

ProjetRC::Gaps ProjetRC::gapsOf(const QList<int> &moduli)
{
    Gaps gaps;
    const QList<double> measured = measuredBasin();
    const QList<double> basin = basinModel().basin(std::vector<double>(moduli.begin(), moduli.end()));
    ++m_lastKernelCalls;
    if (basin.size() != measured.size()) {
        gaps.abs = gaps.sq = std::numeric_limits<double>::quiet_NaN();
        return gaps;
    }
    gaps.abs = basinAbsDistance(measured, basin);
    gaps.sq = basinSqDistance(measured, basin);
    return gaps;
}

int ProjetRC::storeResult(const FitOutcome &outcome, bool saveLastResult)
{
    const QList<int> &moduli = outcome.moduli;
    const QList<double> measured = measuredBasin();
    QList<double> basin = outcome.basin;
    if (basin.size() != measured.size()) {
        basin = basinModel().basin(std::vector<double>(moduli.begin(), moduli.end()));
        ++m_lastKernelCalls;
    }
    if (basin.size() != measured.size())
        return -1;
    const double abs = basinAbsDistance(measured, basin);
    const double sq = basinSqDistance(measured, basin);

    if (!saveLastResult && m_lastResultUnsaved)
        removeRow(m_gridLength - 1);
    int p = m_gridRank.size();
    while (p > 0 && !(m_gridDeflexDistance.at(m_gridRank.at(p - 1)) < abs))
        --p;
    m_gridYoung.append(moduli);
    m_gridDeflexDistance.append(abs);
    m_gridDeflexSqDistance.append(sq);
    m_gridDeflexBasin.append(basin.mid(0, m_gridNbBasinPoints));
    m_gridNumber.append(m_nextNumber++);
    m_gridRank.insert(p, m_gridLength);
    ++m_gridLength;
    m_lastResultUnsaved = true;
    m_resultsComputed = true;
    return m_toRated ? p : m_gridLength - 1;
}

QString ProjetRC::holdSource(const Hold &hold)
{
    switch (hold.at) {
    case Hold::At::Combination:
        break;
    case Hold::At::E0:
        return tr("de son E0 de %1 MPa").arg(hold.young);
    case Hold::At::Minimum:
        return tr("de son module minimal de %1 MPa").arg(hold.young);
    case Hold::At::Maximum:
        return tr("de son module maximal de %1 MPa").arg(hold.young);
    }
    return tr("des %1 MPa de la combinaison").arg(hold.young);
}

QString ProjetRC::describe(const FitOutcome &outcome, const QList<int> &combination, const QList<Hold> &holds,
                           const QList<bool> &inForce, bool sweepBoundReached, const Gaps &before, const Gaps &after,
                           bool keptStart) const
{
    QStringList lines;
    if (sweepBoundReached)
        lines << tr("Optimisation arrêtée à la limite de %1 balayages : l'écart diminuait encore.")
                     .arg(RCModulusFit::MAX_SWEEPS);
    else
        lines << tr("Optimisation : écart stabilisé en %1 balayages (limite %2).")
                     .arg(outcome.sweeps)
                     .arg(RCModulusFit::MAX_SWEEPS);

    // Each gap is said as the results page writes it, with the digits that tell the two numbers of a sentence apart,
    // and its verdict is drawn from the gaps themselves, not from their rounding: the fit lowers the sum of squares,
    // and the simple sum may rise meanwhile.
    const auto verdict = [](double from, double to, const QString &fell, const QString &rose, const QString &same,
                            const QString &unknown) {
        if (!std::isfinite(from) || !std::isfinite(to))
            return unknown.arg(gapText(from), gapText(to));
        const QString a = gapText(from, {to});
        const QString b = gapText(to, {from});
        if (to < from)
            return fell.arg(a, b);
        if (to > from)
            return rose.arg(a, b);
        return same.arg(a);
    };
    if (keptStart && std::isfinite(before.abs) && std::isfinite(before.sq)) {
        lines << tr("Aucun ajustement ne réduit l'écart : les modules de départ sont conservés (%1 µm en somme "
                    "simple, %2 µm² en somme des carrés).")
                     .arg(gapText(before.abs), gapText(before.sq));
    } else {
        lines << verdict(before.sq, after.sq,
                         tr("L'écart en somme des carrés, celui que l'optimisation réduit, a diminué : de %1 µm² à "
                            "%2 µm²."),
                         tr("L'écart en somme des carrés, celui que l'optimisation réduit, a augmenté : de %1 µm² à "
                            "%2 µm²."),
                         tr("L'écart en somme des carrés, celui que l'optimisation réduit, n'a pas changé : %1 µm²."),
                         tr("L'écart en somme des carrés : de %1 µm² à %2 µm²."));
        lines << verdict(before.abs, after.abs, tr("L'écart en somme simple a diminué : de %1 µm à %2 µm."),
                         tr("L'écart en somme simple a augmenté : de %1 µm à %2 µm."),
                         tr("L'écart en somme simple n'a pas changé : %1 µm."),
                         tr("L'écart en somme simple : de %1 µm à %2 µm."));
    }

    // What became of each layer. The maxima named are those the results page shows, under "Modules maximaux".
    for (int k = 0; k < outcome.moduli.size(); ++k) {
        const int young = outcome.moduli.at(k);
        const int layer = k + 1;
        const bool inUse = inForce.value(k, false);
        const bool onMaximum = inUse && young == m_structureRC->getStMaxYoung(k);
        // A layer is said to have moved when its modulus is not the combination's, whichever fit of the run moved it:
        // the last fit of "Multi-couches" may start from a point an earlier one reached, and fail to lower the gap.
        const int from = combination.value(k, young);
        const bool moved = young != from;
        const Hold hold = holds.value(k, Hold{Hold::At::Combination, from});
        // Where the fit that could not lower the gap began, there the run had held the layer: it is said held.
        const bool leftWhereHeld = moved && hold.at != Hold::At::Combination && (!outcome.improved || keptStart);
        if (outcome.fitted.contains(k) && !leftWhereHeld) {
            // A free modulus near a bound is flagged: the fit stops a hair short of a bound it presses against, or
            // was left there by a fit that could not lower the gap.
            const int lo = outcome.lower.value(k, MIN_YOUNG);
            const int hi = outcome.upper.value(k, MAX_YOUNG);
            int bound = -1;
            if (young <= lo * (1.0 + NEAR_BOUND_SHARE))
                bound = lo;
            else if (young >= hi * (1.0 - NEAR_BOUND_SHARE) || (!inUse && young >= MAX_YOUNG / IMPLAUSIBLE_FACTOR))
                bound = hi;
            // A fit that ends where the run started leaves the layer there, whatever it passed through.
            if (!moved && (!outcome.improved || keptStart)) {
                if (onMaximum)
                    lines << tr("Couche %1 : laissée à son module maximal de %2 MPa, l'ajustement ne réduisant pas "
                                "l'écart.")
                                 .arg(layer)
                                 .arg(young);
                else if (bound == young)
                    lines << tr("Couche %1 : laissée à la borne de %2 MPa, l'ajustement ne réduisant pas l'écart.")
                                 .arg(layer)
                                 .arg(young);
                else if (bound >= 0)
                    lines << tr("Couche %1 : laissée à %2 MPa, proche de la borne de %3 MPa, l'ajustement ne "
                                "réduisant pas l'écart.")
                                 .arg(layer)
                                 .arg(young)
                                 .arg(bound);
                else
                    lines << tr("Couche %1 : laissée à %2 MPa, l'ajustement ne réduisant pas l'écart.")
                                 .arg(layer)
                                 .arg(young);
                continue;
            }
            if (moved) {
                if (bound < 0)
                    lines << tr("Couche %1 : ajustée de %2 à %3 MPa.").arg(layer).arg(from).arg(young);
                else if (young == bound)
                    lines << tr("Couche %1 : ajustée de %2 MPa, module arrêté à la borne de %3 MPa.")
                                 .arg(layer)
                                 .arg(from)
                                 .arg(bound);
                else
                    lines << tr("Couche %1 : ajustée de %2 à %3 MPa, proche de la borne de %4 MPa.")
                                 .arg(layer)
                                 .arg(from)
                                 .arg(young)
                                 .arg(bound);
                continue;
            }
            if (bound < 0)
                lines << tr("Couche %1 : ajustée à %2 MPa.").arg(layer).arg(young);
            else if (young == bound)
                lines << tr("Couche %1 : ajustée, module arrêté à la borne de %2 MPa.").arg(layer).arg(bound);
            else
                lines << tr("Couche %1 : ajustée à %2 MPa, proche de la borne de %3 MPa.")
                             .arg(layer)
                             .arg(young)
                             .arg(bound);
            continue;
        }
        if (young != hold.young) {
            // Brought within its bounds before the fit began.
            lines << (onMaximum ? tr("Couche %1 : tenue à son module maximal de %2 MPa au lieu %3.")
                                : tr("Couche %1 : tenue à %2 MPa, la borne la plus proche, au lieu %3."))
                         .arg(layer)
                         .arg(young)
                         .arg(holdSource(hold));
            continue;
        }
        switch (hold.at) {
        case Hold::At::Combination:
            lines << (onMaximum ? tr("Couche %1 : tenue à %2 MPa, son module maximal.")
                                : tr("Couche %1 : tenue à %2 MPa."))
                         .arg(layer)
                         .arg(young);
            break;
        case Hold::At::E0:
            lines << (onMaximum ? tr("Couche %1 : tenue à son E0 de %2 MPa, son module maximal.")
                                : tr("Couche %1 : tenue à son E0 de %2 MPa."))
                         .arg(layer)
                         .arg(young);
            break;
        case Hold::At::Minimum:
            lines << (onMaximum ? tr("Couche %1 : tenue à son module minimal de %2 MPa, égal à son module maximal.")
                                : tr("Couche %1 : tenue à son module minimal de %2 MPa."))
                         .arg(layer)
                         .arg(young);
            break;
        case Hold::At::Maximum:
            lines << tr("Couche %1 : tenue à son module maximal de %2 MPa.").arg(layer).arg(young);
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

int ProjetRC::runOptimizer(int index, bool saveLastResult, Strategy strategy)
{
    m_lastKernelCalls = 0;
    // An index that names no combination has no moduli to start from.
    const QList<int> start = startModuli(index);
    if (start.isEmpty())
        return -1;
    const int n = start.size();
    // The fit starts within the bounds; a layer the bounds moved is named with the one it lies on. A maximum is
    // judged against the combination the run starts from, the one the results page shows.
    const QList<bool> inForce = maximaInForce(start);
    const QList<int> from = withinBounds(start, inForce);
    if (from.isEmpty())
        return -1;

    QList<int> layers;
    switch (strategy) {
    case Strategy::InGrid: {
        int deepest = 0;
        for (int k = 0; k < n; ++k)
            if (toOptimise(k))
                deepest = k;
        ConsoleTrace::line(QStringLiteral("Couche à optimiser"));
        for (int k = 0; k < n; ++k)
            ConsoleTrace::line(QString::number(m_structureRC->getStToOpt(k)));
        layers.append(deepest);
        break;
    }
    case Strategy::BottomToTop:
        for (int k = n - 1; k >= 0; --k)
            if (toOptimise(k))
                layers.append(k);
        break;
    case Strategy::OrdreOpt:
        layers = orderBySensitivity(from);
        break;
    }
    if (layers.isEmpty())
        return -1;

    const FitOutcome outcome = fitModuli(from, layers, inForce);
    if (!outcome.valid)
        return -1;
    if (strategy == Strategy::InGrid)
        ConsoleTrace::Line() << start.at(layers.first()) << "->" << outcome.moduli.at(layers.first());
    const Gaps before = gapsOf(start);
    const int shown = storeResult(outcome, saveLastResult);
    if (shown < 0)
        return -1;
    const Gaps after{m_gridDeflexDistance.last(), m_gridDeflexSqDistance.last()};
    // The layers not fitted keep the combination's moduli, brought within their bounds.
    QList<Hold> holds;
    for (int young : start)
        holds.append({Hold::At::Combination, young});
    m_optimizationMessage =
        describe(outcome, start, holds, inForce, !outcome.converged, before, after, outcome.moduli == start);
    return shown;
}

int ProjetRC::optimizeInGrid(int index, bool saveLastResult)
{
    return runOptimizer(index, saveLastResult, Strategy::InGrid);
}

int ProjetRC::optimizeStBottomToTop(int index, bool saveLastResult)
{
    return runOptimizer(index, saveLastResult, Strategy::BottomToTop);
}

int ProjetRC::optimizeStOrdreOpt(int index, bool saveLastResult)
{
    return runOptimizer(index, saveLastResult, Strategy::OrdreOpt);
}

QList<int> ProjetRC::orderBySensitivity(const QList<int> &moduli)
{
    QList<int> order;
    const int n = m_structureRC->getNbOfLayers();
    if (moduli.size() != n)
        return order;
    const RCBasinModel model = basinModel();
    const QList<double> measured = measuredBasin();
    QList<int> working = moduli;
    QList<double> sensitivities;
    // Each layer goes back to its modulus after its two trials: the gap they are compared with is the same for all.
    double s0 = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < n; ++i) {
        if (m_structureRC->getStToOpt(i) == 0 || m_structureRC->isRigidBedrockLayer(i))
            continue;
        const int r = moduli.at(i);
        if (r <= 0)
            continue;
        if (std::isnan(s0)) {
            s0 = sqGapOf(model, measured, working);
            ++m_lastKernelCalls;
        }
        working[i] = std::max(1, int(r * 1.1));
        const double sPlus = sqGapOf(model, measured, working);
        working[i] = std::max(1, int(r / 1.1 * 0.9));
        const double sMinus = sqGapOf(model, measured, working);
        m_lastKernelCalls += 2;
        working[i] = r;
        double m = std::max(s0 - sMinus, s0 - sPlus) / (0.1 * r);
        if (!(m > 0.0))
            m = 0.0;
        int at = 0;
        while (at < sensitivities.size() && !(sensitivities.at(at) < m))
            ++at;
        order.insert(at, i);
        sensitivities.insert(at, m);
    }
    return order;
}

QList<int> ProjetRC::calculateOrdreOpt(int index)
{
    const QList<int> start = startModuli(index);
    return start.isEmpty() ? QList<int>() : orderBySensitivity(start);
}

ProjetRC::FitOutcome ProjetRC::chain(const QList<int> &start, const QList<int> &freed, const QList<bool> &inForce)
{
    // The order of the layers by sensitivity, as "optimizeStOrdreOpt" takes it, among the layers this chain frees. One
    // fit sweeps until the gap stops falling: a further run from its result would give that result back.
    QList<int> order;
    for (int k : orderBySensitivity(start))
        if (freed.contains(k))
            order.append(k);
    if (order.isEmpty())
        return FitOutcome();
    return fitModuli(start, order, inForce);
}

int ProjetRC::calculateAlternativeResults(int index)
{
    m_lastKernelCalls = 0;
    // The starts are the combination's moduli within their bounds; the combination itself is left as it is.
    const QList<int> own = startModuli(index);
    if (own.isEmpty())
        return -1;
    const int n = own.size();
    const QList<bool> inForce = maximaInForce(own);
    const QList<int> bounded = withinBounds(own, inForce);
    if (bounded.isEmpty())
        return -1;
    QList<int> marked;
    for (int i = 0; i < n; ++i)
        if (toOptimise(i))
            marked.append(i);
    // A layer no fit moves keeps the combination's modulus, brought within its bounds.
    QList<Hold> ownHolds;
    for (int young : own)
        ownHolds.append({Hold::At::Combination, young});

    // The run hands back the best point it has seen, never one worse than its start in squared gap (the gap the fits
    // lower): the combination within its bounds. A chain starts from a layer held away from the combination, and its
    // fit, never worse than that start, may still end short of the combination: such a result is no alternative and
    // is not stored. Among those stored the result shown is the one the ranking puts first (the smallest sum of
    // absolute gaps, the later of equal ones).
    const Gaps ownGaps = gapsOf(own);
    const double startSq = bounded == own ? ownGaps.sq : gapsOf(bounded).sq;
    // The fit's start gap is computed on the logarithms of the moduli: equal up to the last bits.
    const auto noWorseThanStart = [startSq](double sq) { return sq <= startSq * (1.0 + 1e-9) + 1e-12; };
    int bestRow = -1;
    double bestAbs = std::numeric_limits<double>::infinity();
    FitOutcome bestOutcome;
    QList<Hold> bestHolds;
    bool sweepBoundReached = false;
    // The fits that could be computed, and the most sweeps one of them took.
    bool anyFit = false;
    int mostSweeps = 0;
    const auto store = [&](const FitOutcome &outcome, const QList<Hold> &holds) {
        if (!outcome.valid)
            return;
        anyFit = true;
        mostSweeps = std::max(mostSweeps, outcome.sweeps);
        sweepBoundReached = sweepBoundReached || !outcome.converged;
        if (!noWorseThanStart(outcome.sqGap) || storeResult(outcome, true) < 0)
            return;
        const double abs = m_gridDeflexDistance.at(m_gridLength - 1);
        if (bestRow < 0 || abs <= bestAbs) {
            bestAbs = abs;
            bestRow = m_gridLength - 1;
            bestOutcome = outcome;
            bestHolds = holds;
        }
    };
    for (int i : qAsConst(marked)) {
        QList<int> others = marked;
        others.removeOne(i);
        const struct
        {
            const char *label;
            Hold::At at;
            int young;
        } starts[] = {{"Structure Min", Hold::At::Minimum, m_structureRC->getStMinYoung(i)},
                      {"Structure Max", Hold::At::Maximum, m_structureRC->getStMaxYoung(i)},
                      {"Structure esp", Hold::At::E0, m_structureRC->getStYoung(i)}};
        for (const auto &from : starts) {
            // A maximum out of use is no modulus to hold the layer at.
            if (from.at == Hold::At::Maximum && !m_structureRC->isMaxYoungInUseAt(i, own.at(i)))
                continue;
            // Layer i held at that modulus, brought within its bounds like every other layer of the start.
            QList<int> start = bounded;
            start[i] = std::max(MIN_YOUNG, from.young);
            start = withinBounds(start, inForce);
            traceModuli(from.label, start);
            QList<Hold> holds = ownHolds;
            holds[i] = {from.at, from.young};
            // Layer i held while the others are fitted, then freed with them.
            const FitOutcome held = chain(start, others, inForce);
            store(held, holds);
            if (held.valid)
                traceModuli("1st opt", held.moduli);
            const FitOutcome freed = chain(held.valid ? held.moduli : start, marked, inForce);
            store(freed, holds);
            if (freed.valid)
                traceModuli("2nd opt", freed.moduli);
        }
    }
    if (bestRow < 0) {
        if (!anyFit)
            return -1;
        // No fit ended as close as the start: the start is the best point seen. The combination itself is shown as it
        // is; one brought within its bounds is a point of its own, stored as the result.
        FitOutcome kept;
        kept.valid = true;
        kept.sweeps = mostSweeps;
        kept.moduli = bounded;
        kept.fitted = marked;
        for (int k = 0; k < n; ++k) {
            const std::pair<int, int> bounds = youngBounds(k, bounded.at(k), inForce.at(k));
            kept.lower.append(bounds.first);
            kept.upper.append(bounds.second);
        }
        if (bounded == own) {
            m_optimizationMessage = describe(kept, own, ownHolds, inForce, sweepBoundReached, ownGaps, ownGaps, true);
            return index;
        }
        if (storeResult(kept, true) < 0)
            return -1;
        bestRow = m_gridLength - 1;
        bestOutcome = kept;
        bestHolds = ownHolds;
    }
    // The message compares the result shown with the combination, not with the start of the fit that gave it.
    const Gaps bestGaps{m_gridDeflexDistance.at(bestRow), m_gridDeflexSqDistance.at(bestRow)};
    m_optimizationMessage = describe(bestOutcome, own, bestHolds, inForce, sweepBoundReached, ownGaps, bestGaps,
                                     m_gridYoung.at(bestRow) == own);
    return m_toRated ? m_gridRank.indexOf(bestRow) : bestRow;
}
