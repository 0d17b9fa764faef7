// The modulus optimisers of ProjetRC: a Newton iteration with finite differences on one layer at a time, whose results
// are stored as new rows of the grid at their place in the ranking.
#include "consoletrace.h"
#include "fwddatarc.h"
#include "jumelage.h"
#include "projetrc.h"
#include "structurerc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {
// Finite-difference step of the Newton iteration, MPa.
constexpr int STEP = 2;
// The smallest modulus the stencil reaches below E must still be a modulus.
constexpr int MIN_STENCIL_CENTRE = 1 + STEP;
// A Newton step larger than this is no step: it would overflow the integer moduli.
constexpr double MAX_STEP = 1.0e8;

void traceModuli(const char *label, int index, const ProjetRC &project, int layers)
{
    ConsoleTrace::Line() << label << index;
    for (int k = 0; k < layers; ++k)
        ConsoleTrace::line(QString::number(project.getGridYoung(index, k)));
}
} // namespace

double ProjetRC::sqGap(StructureRC *working, int layer, int young, const QList<double> &measured) const
{
    working->setStYoung(layer, young);
    const QList<double> basin =
        computeBasin(working, m_fwdDataRC->getXList(), m_jumelage->getRayon(), m_jumelage->getPression());
    if (basin.size() != measured.size())
        return std::numeric_limits<double>::quiet_NaN();
    return basinSqDistance(measured, basin);
}

int ProjetRC::newtonStep(StructureRC *working, int layer, int young, const QList<double> &measured, double *s0) const
{
    const int centre = std::max(young, MIN_STENCIL_CENTRE);
    const double sZero = sqGap(working, layer, centre, measured);
    const double sMinus = sqGap(working, layer, centre - STEP, measured);
    const double sPlus = sqGap(working, layer, centre + STEP, measured);
    working->setStYoung(layer, young);
    if (s0)
        *s0 = sZero;
    const double g = (sPlus - sZero) / 2.0;
    const double c = (g - (sZero - sMinus) / 2.0) / 2.0;
    // A flat or undefined gap (the kernel missing, a modulus far beyond what the basin feels) gives no direction.
    if (!std::isfinite(g) || !std::isfinite(c) || c == 0.0)
        return 0;
    const double t = g / c;
    if (!std::isfinite(t))
        return 0;
    return int(std::trunc(std::clamp(t, -MAX_STEP, MAX_STEP)));
}

int ProjetRC::optimizeLayer(StructureRC *working, int layer, int skipBound, int tolerance, int cap,
                            const QList<double> &measured, bool trace) const
{
    const int start = working->getStYoung(layer);
    double s0 = 0.0;
    const int t0 = newtonStep(working, layer, start, measured, &s0);
    if (trace)
        ConsoleTrace::Line() << start << "->" << s0;
    // A modulus stays a modulus: the kernel never gets one of 0 or below.
    int e = std::max(1, start - t0);
    if (std::abs(t0) <= skipBound) {
        working->setStYoung(layer, e);
        return e;
    }
    const int maxYoung = m_structureRC->getStMaxYoung(layer);
    int next = e;
    for (int iteration = 0; iteration < cap; ++iteration) {
        const int t = newtonStep(working, layer, e, measured, nullptr);
        next = std::max(1, e - t);
        if (m_maxLimit && next > maxYoung)
            next = std::max(1, maxYoung);
        if (std::abs(next - e) <= tolerance)
            break;
        e = next;
    }
    working->setStYoung(layer, next);
    return next;
}

int ProjetRC::runOptimizer(int index, bool saveLastResult, Strategy strategy)
{
    // An index that names no combination has no moduli to start from.
    if (!validIndex(index))
        return -1;
    const int n = m_structureRC->getNbOfLayers();
    const QList<int> start = m_gridYoung.at(row(index));
    if (start.size() != n)
        return -1;
    for (int young : start)
        if (young <= 0)
            return -1;

    QList<int> layers;
    switch (strategy) {
    case Strategy::InGrid: {
        int deepest = 0;
        for (int k = 0; k < n; ++k)
            if (m_structureRC->getStToOpt(k) == 1)
                deepest = k;
        ConsoleTrace::line(QStringLiteral("Couche à optimiser"));
        for (int k = 0; k < n; ++k)
            ConsoleTrace::line(QString::number(m_structureRC->getStToOpt(k)));
        layers.append(deepest);
        break;
    }
    case Strategy::BottomToTop:
        for (int k = n - 1; k >= 0; --k)
            if (m_structureRC->getStToOpt(k) == 1)
                layers.append(k);
        break;
    case Strategy::OrdreOpt:
        layers = calculateOrdreOpt(index);
        break;
    }
    if (layers.isEmpty())
        return -1;

    auto working = std::make_unique<StructureRC>();
    working->copy(m_structureRC);
    for (int k = 0; k < n; ++k)
        working->setStYoung(k, start.at(k));
    const QList<double> measured = measuredBasin();
    const int skip = strategy == Strategy::BottomToTop ? 1 : 2;
    const int cap = strategy == Strategy::OrdreOpt ? 20 : 1000;
    bool anyLayer = false;
    for (int layer : qAsConst(layers)) {
        const int before = working->getStYoung(layer);
        const int result = optimizeLayer(working.get(), layer, skip, skip, cap, measured, strategy == Strategy::InGrid);
        if (result != 1) {
            anyLayer = true;
            continue;
        }
        if (strategy == Strategy::InGrid)
            return -1;
        working->setStYoung(layer, before);
    }
    if (!anyLayer)
        return -1;

    const QList<double> basin =
        computeBasin(working.get(), m_fwdDataRC->getXList(), m_jumelage->getRayon(), m_jumelage->getPression());
    if (basin.size() != measured.size())
        return -1;
    const double abs = basinAbsDistance(measured, basin);
    const double sq = basinSqDistance(measured, basin);

    if (!saveLastResult && m_lastResultUnsaved)
        removeRow(m_gridLength - 1);
    int p = m_gridRank.size();
    while (p > 0 && !(m_gridDeflexDistance.at(m_gridRank.at(p - 1)) < abs))
        --p;
    QList<int> moduli;
    for (int k = 0; k < n; ++k)
        moduli.append(working->getStYoung(k));
    m_gridYoung.append(moduli);
    m_gridDeflexDistance.append(abs);
    m_gridDeflexSqDistance.append(sq);
    m_gridDeflexBasin.append(basin.mid(0, m_gridNbBasinPoints));
    m_gridRank.insert(p, m_gridLength);
    ++m_gridLength;
    m_lastResultUnsaved = true;
    return m_toRated ? p : m_gridLength - 1;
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

QList<int> ProjetRC::calculateOrdreOpt(int index)
{
    QList<int> order;
    if (!validIndex(index))
        return order;
    const int n = m_structureRC->getNbOfLayers();
    const QList<int> start = m_gridYoung.at(row(index));
    if (start.size() != n)
        return order;
    auto working = std::make_unique<StructureRC>();
    working->copy(m_structureRC);
    for (int k = 0; k < n; ++k)
        working->setStYoung(k, start.at(k));
    const QList<double> measured = measuredBasin();
    QList<double> sensitivities;
    for (int i = 0; i < n; ++i) {
        if (m_structureRC->getStToOpt(i) == 0)
            continue;
        const int r = start.at(i);
        if (r <= 0)
            continue;
        const double s0 = sqGap(working.get(), i, r, measured);
        const double sPlus = sqGap(working.get(), i, std::max(1, int(r * 1.1)), measured);
        const double sMinus = sqGap(working.get(), i, std::max(1, int(r / 1.1 * 0.9)), measured);
        double m = std::max(s0 - sMinus, s0 - sPlus) / (0.1 * r);
        if (!(m > 0.0))
            m = 0.0;
        working->setStYoung(i, r);
        int at = 0;
        while (at < sensitivities.size() && !(sensitivities.at(at) < m))
            ++at;
        order.insert(at, i);
        sensitivities.insert(at, m);
    }
    return order;
}

int ProjetRC::calculateAlternativeResults(int index)
{
    if (!validIndex(index))
        return -1;
    // The starting combination is followed by its row: new results may move its ranked position.
    const int startRow = row(index);
    const auto startIndex = [this, startRow]() { return m_toRated ? m_gridRank.indexOf(startRow) : startRow; };
    int shown = index;
    const auto chain = [this, &shown](int s, int repeats) {
        int r = optimizeStOrdreOpt(s, true);
        if (r >= 0)
            shown = r;
        for (int k = 0; k < repeats && r >= 0; ++k) {
            r = optimizeStOrdreOpt(r, false);
            if (r >= 0)
                shown = r;
        }
        return r;
    };
    const int n = m_structureRC->getNbOfLayers();
    for (int i = 0; i < n; ++i) {
        if (m_structureRC->getStToOpt(i) == 0)
            continue;
        const int eModel = m_structureRC->getStYoung(i);
        setGridYoung(startIndex(), i, m_structureRC->getStMinYoung(i));
        traceModuli("Structure Min :", startIndex(), *this, n);
        // A chain with nothing to optimise while layer i is held stores nothing: the chain that frees layer i then
        // starts from the starting combination rather than from a combination that does not exist.
        m_structureRC->setStToOpt(i, 0);
        const int r1 = chain(startIndex(), 20);
        traceModuli("Structure Min 1st opt:", r1, *this, n);
        m_structureRC->setStToOpt(i, 1);
        const int r2 = chain(r1 >= 0 ? r1 : startIndex(), 10);
        traceModuli("Structure Min 2nd opt:", r2, *this, n);
        setGridYoung(startIndex(), i, m_structureRC->getStMaxYoung(i));
        traceModuli("Structure Max :", startIndex(), *this, n);
        m_structureRC->setStToOpt(i, 0);
        const int r3 = chain(startIndex(), 20);
        traceModuli("Structure Max 1st opt :", r3, *this, n);
        m_structureRC->setStToOpt(i, 1);
        const int r4 = chain(r3 >= 0 ? r3 : startIndex(), 10);
        traceModuli("Structure Max 2nd opt :", r4, *this, n);
        setGridYoung(startIndex(), i, eModel);
        m_structureRC->setStToOpt(i, 0);
        traceModuli("Structure esp :", startIndex(), *this, n);
        const int r5 = chain(startIndex(), 20);
        traceModuli("Structure esp 1st opt :", r5, *this, n);
        m_structureRC->setStToOpt(i, 1);
        const int r6 = chain(r5 >= 0 ? r5 : startIndex(), 10);
        traceModuli("Structure esp 2nd opt :", r6, *this, n);
    }
    // The screen shows the returned combination: the last result stored, or the starting one.
    return shown == index ? startIndex() : shown;
}
