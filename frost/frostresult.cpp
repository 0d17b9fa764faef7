/*
 * Collects the output of a frost run as parallel series indexed by stored step, then answers
 * queries on them. The calculation's setters append to the series, so resetResults has to come
 * before a new run. Each public pick setter stores its key value and calls pick, which checks the
 * series, looks for the step or interval holding the value, and lets takeStep, interpolate or
 * clearOthers fill in the remaining picked values. Those results stay in members until the next
 * pick.
 */
#include "frostresult.h"

#include <cmath>

namespace {

// Two values of a key closer than this are the same stored value.
constexpr double PICK_TOLERANCE = 0.001;

// Six days evenly spread from 0 to length, cut down to whole days: 60 gives 0, 12, 24, 36, 48, 60
// and 7 gives 0, 1, 2, 4, 5, 7. A length under 5 repeats days.
QList<int> profileDays(double length)
{
    QList<int> days;
    for (int i = 0; i <= 5; ++i)
        days.append(static_cast<int>(i * length / 5.0));
    return days;
}

// Linear interpolation between steps i and i + 1, so i must not be the last step.
double along(const QList<double> &y, int i, double fraction)
{
    return y.at(i) + fraction * (y.at(i + 1) - y.at(i));
}

} // namespace

// The 60 days used here must match the default of m_lenghtObsv.
FrostResult::FrostResult(QObject *parent, int indexLayerZpf)
    : QObject(parent), m_dayProfilesZ(profileDays(60.0)), m_indexLayerZpf(indexLayerZpf)
{}

void FrostResult::setLenghtObsv(double days)
{
    m_lenghtObsv = days;
    m_dayProfilesZ = profileDays(days);
}

void FrostResult::append(QList<double> &series, const double *values, int n)
{
    for (int i = 0; i < n; ++i)
        series.append(values[i]);
}

// Each call adds the list of one more interface, so the order of the calls decides the k that
// getIG takes.
void FrostResult::addIG(const double *values, int n)
{
    QList<double> list;
    append(list, values, n);
    m_iG.append(list);
}

void FrostResult::addQG(const double *values, int n)
{
    QList<double> list;
    append(list, values, n);
    m_qG.append(list);
}

// Without this, a second run of 100 steps would leave 200 entries in m_tabJour, and pick would
// search both runs as one.
void FrostResult::resetResults()
{
    m_lenghtObsv = 60.0;
    m_deltaT = 1.0;
    m_profileTemperatures.clear();
    m_profileDepths.clear();
    m_tabTetaInterSurf.clear();
    m_tabDepthFrost.clear();
    m_isimpTab.clear();
    m_iatmTab.clear();
    m_isurfTab.clear();
    m_tabJour.clear();
    m_qpfTab.clear();
    m_iG.clear();
    m_qG.clear();
    m_interfaceDepths.clear();
}

// Turns the rows by step into one flat list where front f at step j sits at f * n + j: with n =
// 100, step 3 of front 1 is entry 103. The pick operations index this list by step alone, so they
// read front 0.
void FrostResult::setTabDepthFrost(const double *const *rows, int frontCount, int n)
{
    for (int f = 0; f < frontCount; ++f) {
        for (int j = 0; j < n; ++j)
            m_tabDepthFrost.append(rows[j][f]);
    }
}

void FrostResult::setTabTetaInterSurf(const double *const *rows, int m, int n)
{
    for (int k = 0; k < m; ++k) {
        QList<double> list;
        append(list, rows[k], n);
        m_tabTetaInterSurf.append(list);
    }
}

void FrostResult::setProfiles(const double *const *heights, const double *const *temperatures, int profileCount,
                              int nodeCount)
{
    // The reference height below is read from heights[0], which needs at least one profile and one
    // node.
    if (profileCount <= 0 || nodeCount <= 0)
        return;
    for (int p = 0; p < profileCount; ++p) {
        QList<double> list;
        append(list, temperatures[p], nodeCount);
        m_profileTemperatures.append(list);
    }
    // Depths below the first profile's top node.
    const double top = heights[0][nodeCount - 1];
    for (int p = 0; p < profileCount; ++p) {
        QList<double> list;
        // Nodes run from the bottom up. With a top of 2.00, a node at 1.25 has depth 0.75; a later
        // profile whose surface has risen to 2.01 starts at -0.01.
        for (int i = 0; i < nodeCount; ++i)
            list.append(top - heights[p][i]);
        m_profileDepths.append(list);
    }
}

void FrostResult::setQpfVal(double value)
{
    m_qpfVal = value;
    pick(Key::Qpf, value);
}

void FrostResult::setTimeVal(double value)
{
    // Stored before the pick because interpolate reads m_timeVal to place the depth and the
    // temperature. The value stays stored even when it lies outside the run.
    m_timeVal = value;
    pick(Key::Time, value);
}

void FrostResult::setPgelVal(double value)
{
    m_pgelVal = value;
    pick(Key::Depth, value);
}

void FrostResult::setIatmVal(double value)
{
    m_iatmVal = value;
    pick(Key::Iatm, value);
}

// The key keeps the value asked for and the rest read 0. The interface temperature is never a key,
// so it is cleared in every case.
void FrostResult::clearOthers(Key key)
{
    if (key != Key::Qpf)
        m_qpfVal = 0.0;
    if (key != Key::Iatm)
        m_iatmVal = 0.0;
    if (key != Key::Time)
        m_timeVal = 0.0;
    if (key != Key::Depth)
        m_pgelVal = 0.0;
    m_tetaInterSurfVal = 0.0;
}

// Copies one stored step without interpolation. The step must exist in every series, which pick
// has checked beforehand.
void FrostResult::takeStep(Key key, int step)
{
    const QList<double> &theta = m_tabTetaInterSurf.at(m_indexLayerZpf);
    if (key != Key::Qpf)
        m_qpfVal = m_qpfTab.at(step);
    if (key != Key::Iatm)
        m_iatmVal = m_iatmTab.at(step);
    if (key != Key::Time)
        m_timeVal = m_tabJour.at(step);
    if (key != Key::Depth)
        m_pgelVal = m_tabDepthFrost.at(step);
    m_tetaInterSurfVal = theta.at(step);
}

void FrostResult::pick(Key key, double value)
{
    const int n = m_tabJour.size();
    const bool thetaThere = m_indexLayerZpf >= 0 && m_indexLayerZpf < m_tabTetaInterSurf.size();
    // A run rejected after its times were stored leaves the other series short: nothing can be read.
    if (n == 0 || !thetaThere || m_tabTetaInterSurf.at(m_indexLayerZpf).size() < n || m_qpfTab.size() < n ||
        m_iatmTab.size() < n || m_tabDepthFrost.size() < n) {
        clearOthers(key);
        return;
    }
    const QList<double> &k = key == Key::Qpf     ? m_qpfTab
                             : key == Key::Time  ? m_tabJour
                             : key == Key::Depth ? m_tabDepthFrost
                                                 : m_iatmTab;
    // The first and last stored values, not the extremes: a key is read along the run.
    const double lo = k.at(0);
    const double hi = k.at(n - 1);
    // Written as a negation so that NaN is refused too. When the series ends lower than it starts,
    // no value passes.
    if (!(value >= lo && value <= hi)) {
        clearOthers(key);
        return;
    }
    if (std::fabs(value - lo) < PICK_TOLERANCE) {
        takeStep(key, 0);
        if (key == Key::Qpf) {
            // The largest atmospheric index for which the platform's Qpf has not yet left its initial value.
            int f = 0;
            // With Qpf 0, 0, 0, 0.4 this stops at step 2: Iatm comes from there, while time, depth
            // and temperature stay those of step 0.
            while (f + 1 < n && m_qpfTab.at(f + 1) < m_qpfTab.at(0) + PICK_TOLERANCE)
                ++f;
            m_iatmVal = m_iatmTab.at(f);
        }
        return;
    }
    if (std::fabs(value - hi) < PICK_TOLERANCE) {
        takeStep(key, n - 1);
        return;
    }
    // Only upward crossings: lo < value < hi makes one exist.
    for (int i = 0; i + 1 < n; ++i) {
        // On a plateau Qpf takes the last step, the other keys the first: for 2 in 1, 2, 2, 3 the
        // Qpf search settles on the second 2. The strict upper bound also keeps the divisor of
        // byQpf above zero.
        if (key == Key::Qpf) {
            if (k.at(i) <= value && value < k.at(i + 1)) {
                interpolate(key, i, value);
                return;
            }
        } else if (k.at(i) == value) {
            takeStep(key, i);
            return;
        } else if (k.at(i) < value && value < k.at(i + 1)) {
            // The first crossing wins: a depth of 0.15 in 0, 0.2, 0.1, 0.3 is read between the
            // first two steps.
            interpolate(key, i, value);
            return;
        }
    }
    clearOthers(key);
}

// Fills the other picked values between steps i and i + 1. Where two steps share a time or a Qpf
// the fraction would divide by zero, so the value of step i is taken instead.
void FrostResult::interpolate(Key key, int i, double value)
{
    const QList<double> &t = m_tabJour;
    const QList<double> &q = m_qpfTab;
    const QList<double> &ia = m_iatmTab;
    const QList<double> &d = m_tabDepthFrost;
    const QList<double> &theta = m_tabTetaInterSurf.at(m_indexLayerZpf);
    const bool sameTime = t.at(i) == t.at(i + 1);
    const bool sameQpf = q.at(i) == q.at(i + 1);
    auto byQpf = [&](double x) { return (x - q.at(i)) / (q.at(i + 1) - q.at(i)); };
    auto byTime = [&](double x) { return (x - t.at(i)) / (t.at(i + 1) - t.at(i)); };
    // Depth and platform temperature follow the time found.
    auto depthAndThetaByTime = [&]() {
        if (sameTime) {
            m_pgelVal = d.at(i);
            m_tetaInterSurfVal = theta.at(i);
        } else {
            m_pgelVal = along(d, i, byTime(m_timeVal));
            m_tetaInterSurfVal = along(theta, i, byTime(m_timeVal));
        }
    };

    switch (key) {
    case Key::Qpf:
        m_iatmVal = along(ia, i, byQpf(value));
        if (sameTime) {
            m_timeVal = t.at(i);
        } else {
            m_timeVal = along(t, i, byQpf(value));
        }
        depthAndThetaByTime();
        break;
    case Key::Time:
        // Qpf first, since Iatm is derived from it: for day 11 between days 10 and 12, Qpf 2 to 4
        // gives 3, and Iatm 4 to 16 then gives 10.
        m_qpfVal = along(q, i, byTime(value));
        m_iatmVal = sameQpf ? ia.at(i) : along(ia, i, byQpf(m_qpfVal));
        depthAndThetaByTime();
        break;
    case Key::Depth: {
        const bool sameDepth = d.at(i) == d.at(i + 1);
        // A chain whose order matters: depth gives the time, the time gives Qpf and the
        // temperature, and Qpf gives Iatm.
        m_timeVal = (sameTime || sameDepth) ? t.at(i) : along(t, i, (value - d.at(i)) / (d.at(i + 1) - d.at(i)));
        m_qpfVal = sameTime ? q.at(i) : along(q, i, byTime(m_timeVal));
        m_iatmVal = sameQpf ? ia.at(i) : along(ia, i, byQpf(m_qpfVal));
        m_tetaInterSurfVal = sameTime ? theta.at(i) : along(theta, i, byTime(m_timeVal));
        break;
    }
    case Key::Iatm: {
        const bool sameIatm = ia.at(i) == ia.at(i + 1);
        const double fraction = sameIatm ? 0.0 : (value - ia.at(i)) / (ia.at(i + 1) - ia.at(i));
        m_qpfVal = (sameQpf || sameIatm) ? q.at(i) : along(q, i, fraction);
        if (sameTime) {
            m_timeVal = t.at(i);
        } else {
            m_timeVal = along(t, i, fraction);
        }
        // Must follow the assignment of m_timeVal, from which it works out its fraction.
        depthAndThetaByTime();
        break;
    }
    }
}
