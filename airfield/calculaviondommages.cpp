// Fatigue damages of one aircraft: counts along the longitudinal lines of the mesh, the lateral wander spread and
// the conversion of bituminous damages to another reference wheel mass.
#include "calculavion.h"

#include "avion2.h"
#include "avstdroad.h"
#include "consoletrace.h"
#include "grille.h"
#include "layer.h"
#include "structure.h"
#include "trafic.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace {
// Criterion codes of a calculated plane.
constexpr int PLANE_TENSILE_STRAIN = 0;
// The values must match the codes handed out by CalculGrille::calculatedPlanes. Its third code, 2,
// has no law here, so a plane carrying it keeps zero damage.
constexpr int PLANE_VERTICAL_STRAIN = 1;
// Vertical strain law of unbound layers and the platform: coefficient (micro-strain) when the layer gives none, and
// the exponent of the count, -1 / b.
constexpr double DEFAULT_A = 16000.0;
constexpr double VERTICAL_EXPONENT = -1.0 / CalculAvion::VERTICAL_LAW_SLOPE;
constexpr double ROOT_TWO = 1.4142135623730951;

// Standard normal distribution function, obtained from erf: phi(0) is 0.5 and phi(1) about 0.841.
double phi(double z)
{
    return 0.5 + 0.5 * std::erf(z / ROOT_TWO);
}

// A law whose coefficient or exponent is not a positive number counts nothing: the plane carries no damage rather
// than an infinite one.
bool usableLaw(double coefficient, double exponent)
{
    // Comparisons with NaN are false, so the first two tests refuse a NaN and the isfinite calls
    // refuse an infinity.
    return coefficient > 0.0 && exponent > 0.0 && std::isfinite(coefficient) && std::isfinite(exponent);
}
} // namespace

// The factor is constant outside 10 to 25 and linear between, with constants that make the pieces
// meet at both ends. For codes 3 and 4, rser 10 gives 1.0, 16 gives 1.2 and 25 gives 1.5; for the
// others 1.3, 1.58 and 2.0. updateDommageRser relies on the factor being flat below 10.
double CalculAvion::kc(double rser, int critKcRseR)
{
    if (critKcRseR == 3 || critKcRseR == 4) {
        if (rser < 10.0)
            return 1.0;
        if (rser <= 25.0)
            return rser * 0.03333333333333333 + 0.6666666666666666;
        return 1.5;
    }
    if (rser < 10.0)
        return 1.3;
    if (rser <= 25.0)
        return rser * 0.04666666666666667 + 0.8333333333333334;
    return 2.0;
}

double CalculAvion::verticalLawCoefficient(double a)
{
    return a != 0.0 ? a : DEFAULT_A;
}

// Rows are sized from the first column of the mesh and are empty without a mesh. They have to be
// zeroed before a count because countLines and appliquerBalayage add to what is there.
void CalculAvion::initDommages()
{
    m_dommSB.clear();
    m_dommAB.clear();
    const int n = m_grille ? m_grille->getNbY(0) : 0;
    const QList<double> zeros = QVector<double>(std::max(n, 0), 0.0).toList();
    for (int p = 0; p < m_calculatedPlans.size(); ++p) {
        m_dommSB.append(zeros);
        m_dommAB.append(zeros);
    }
}

void CalculAvion::calculateDommages(double rser, bool avecBalayage)
{
    initResultats();
    calculateReponses();
    recalculateDommages(rser, avecBalayage);
    libererResultats();
}

// Counts again from the criterion values already held, without asking for new responses. m_dommAB
// stays at zero when avecBalayage is false.
void CalculAvion::recalculateDommages(double rser, bool avecBalayage)
{
    initDommages();
    for (int p = 0; p < m_calculatedPlans.size(); ++p) {
        if (m_balayageMethod == 0)
            calculateDommagePlanClassique(p, rser);
        else
            calculateDommagePlanPics(p, rser);
        // The spread reads the finished m_dommSB row of the plane, so it has to follow the count.
        if (avecBalayage)
            appliquerBalayage(p);
    }
}

void CalculAvion::updateLoiFatigue(int p, double rser)
{
    if (p < 0 || p >= m_coefLoi.size())
        return;
    // Zeroed first so that a plane without layer, record or known code fails usableLaw instead of
    // being counted with an earlier law.
    m_coefLoi[p] = 0.0;
    m_exposantLoi[p] = 0.0;
    const int layerIndex = layerOfPlane(p);
    const Layer *layer = m_structure ? m_structure->getLayer(layerIndex) : nullptr;
    const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!av)
        return;
    const int code = m_criterePlan.value(p, -1);
    if (code == PLANE_TENSILE_STRAIN) {
        const double mUnB = av->getDblMUnB();
        const double kTheta = m_kTheta.value(layerIndex, 1.0);
        // The coefficient is the strain at which one passage counts a damage of 1. With mUnB 5,
        // 10^(6/5) is about 15.85, so a strain equal to epsi6 times the three factors counts
        // (1/15.85)^5, or 1e-6 per passage.
        m_coefLoi[p] = av->getDblEpsi6() * std::pow(10.0, 6.0 / mUnB) *
                       (kTheta * av->getDblKr() * kc(rser, layer->getCritKcRseR()));
        m_exposantLoi[p] = mUnB;
    } else if (code == PLANE_VERTICAL_STRAIN) {
        m_coefLoi[p] = verticalLawCoefficient(av->getDblA());
        m_exposantLoi[p] = VERTICAL_EXPONENT;
    }
}

// More than a getter: it rewrites m_coefLoi[p] and m_exposantLoi[p] for the given rser, and they
// keep those values afterwards.
double CalculAvion::getCoefLoi(int p, double rser)
{
    updateLoiFatigue(p, rser);
    return p >= 0 && p < m_coefLoi.size() ? m_coefLoi.at(p) : 0.0;
}

double CalculAvion::sumClassique(const QVector<double> &values, double c)
{
    return sumClassique(values.constData(), values.size(), c);
}

// Approximates the integral of f^(c-1) over the rising parts of the line, which is peak^c / c for
// a rise from zero; the caller multiplies by c. For 0, 1, 2, 3, 2 and c = 2 the terms are 1, 2 and
// 0, so the sum is 3, against an exact 4.5 that finer steps approach.
double CalculAvion::sumClassique(const double *values, int count, double c)
{
    double sum = 0.0;
    for (int j = 0; j + 2 < count; ++j) {
        const double f = values[j + 1];
        const double rise = (values[j + 2] - values[j]) / 2.0;
        if (f > 0.0 && rise > 0.0)
            sum += rise * std::pow(f, c - 1.0);
    }
    return sum;
}

double CalculAvion::sumPics(const QVector<double> &values, double c)
{
    return sumPics(values.constData(), values.size(), c);
}

// Adds extremum^c at each peak and takes it off at each trough, so that two close axles count less
// than two separate ones. For 0, 3, 1, 2, 0 and c = 2 the result is 9 - 1 + 4 = 12. Equal
// neighbours are skipped, so a flat top counts once. A maximum on the first or last point adds
// nothing, since no turn is seen there.
double CalculAvion::sumPics(const double *values, int count, double c)
{
    enum class State { Flat, Rising, Falling };
    if (count <= 0)
        return 0.0;
    double extremum = values[0];
    State state = State::Flat;
    double sum = 0.0;
    for (int k = 1; k < count; ++k) {
        const double v = values[k];
        if (v == extremum)
            continue;
        if (state == State::Rising && v < extremum) {
            if (extremum > 0.0)
                sum += std::pow(extremum, c); // a peak, once the values fall after it
            state = State::Falling;
        } else if (state == State::Falling && v > extremum) {
            if (extremum > 0.0)
                sum -= std::pow(extremum, c); // a trough, once the values rise after it
            state = State::Rising;
        } else if (state == State::Flat) {
            state = v > extremum ? State::Rising : State::Falling;
        }
        extremum = v;
    }
    return sum;
}

void CalculAvion::countLines(int p, double scale, double c, double (*sum)(const double *, int, double))
{
    const int nX = m_grille->getNbX();
    const int nY = std::min(m_grille->getNbY(0), m_dommSB.at(p).size());
    // The criterion values of a line are read where they lie when the mesh is the one they were computed on, and
    // copied (zero where none was computed) otherwise.
    const bool inPlace = nX == m_nX && nY <= m_nY && p < m_calculatedPlans.size() &&
                         m_critere.size() == static_cast<size_t>(m_nX) * m_nY * m_calculatedPlans.size();
    QVector<double> line(inPlace ? 0 : nX);
    for (int iy = 0; iy < nY; ++iy) {
        const double *values = nullptr;
        if (inPlace) {
            // Handing this pointer to sum relies on the nX values of one line being contiguous in
            // m_critere.
            values = m_critere.data() + critereOffset(0, iy, p);
        } else {
            for (int ix = 0; ix < nX; ++ix)
                line[ix] = getValeurCritere(ix, iy, p);
            values = line.constData();
        }
        m_dommSB[p][iy] += sum(values, nX, c) * scale;
    }
}

void CalculAvion::calculateDommagePlanClassique(int p, double rser)
{
    updateLoiFatigue(p, rser);
    const double a = m_coefLoi.value(p);
    const double c = m_exposantLoi.value(p);
    if (!usableLaw(a, c) || p >= m_dommSB.size())
        return;
    // The leading c completes the integral of sumClassique, turning peak^c / c into peak^c; the
    // peak count below needs no such factor.
    countLines(p, c / std::pow(a, c) * m_nbMvt, c, &CalculAvion::sumClassique);
}

void CalculAvion::calculateDommagePlanPics(int p, double rser)
{
    updateLoiFatigue(p, rser);
    const double a = m_coefLoi.value(p);
    const double c = m_exposantLoi.value(p);
    if (!usableLaw(a, c) || p >= m_dommSB.size())
        return;
    countLines(p, m_nbMvt / std::pow(a, c), c, &CalculAvion::sumPics);
}

// Prepares the weights once for a set of lateral positions. In the symmetric case the half mesh is
// mirrored: ys 0, 1, 2 become -2, -1, 0, 1, 2 with source 2, 1, 0, 1, 2, and only the three rows
// of the real positions are kept.
CalculAvion::Wander CalculAvion::wander(const QList<double> &ys, double sigma, bool symmetric)
{
    Wander w;
    w.ys = ys;
    w.sigma = sigma;
    w.symmetric = symmetric;
    const int n = ys.size();
    if (n < 2 || !(sigma > 0.0) || !std::isfinite(sigma)) {
        // No spread can be laid (one lateral position, or no wander): the aircraft keeps to its path.
        return w;
    }
    w.spreads = true;
    // Half a step, taken from the first two positions, so the lateral step is assumed constant.
    const double h = (ys.at(1) - ys.at(0)) / 2.0;
    QVector<double> y;
    int firstResult = 0;
    if (symmetric) {
        for (int k = n - 1; k >= 1; --k) {
            y.append(-ys.at(k));
            w.source.append(k);
        }
        firstResult = y.size();
    }
    for (int k = 0; k < n; ++k) {
        y.append(symmetric && k == 0 ? -ys.at(0) : ys.at(k));
        w.source.append(k);
    }
    const int m = y.size();
    w.weights.resize((m - firstResult) * m);
    for (int t = firstResult; t < m; ++t) {
        const double yc = y.at(t);
        double *row = w.weights.data() + static_cast<ptrdiff_t>(t - firstResult) * m;
        // Probability that the wander falls in the strip of one step around the offset between r
        // and t. With step 1 and sigma 0.5 the point itself gets about 0.683 and each neighbour
        // 0.157. Rows are not normalised, so what falls beyond the mesh is dropped.
        for (int r = 0; r < m; ++r)
            row[r] = phi((y.at(r) - yc + h) / sigma) - phi((y.at(r) - yc - h) / sigma);
    }
    return w;
}

QList<double> CalculAvion::spread(const Wander &wander, const QList<double> &dSB)
{
    const int n = std::min(wander.ys.size(), dSB.size());
    // The weights fit only a row as long as wander.ys; a shorter one is returned unspread.
    if (!wander.spreads || n < wander.ys.size())
        return dSB.mid(0, n);
    const int m = wander.source.size();
    QVector<double> d(m);
    for (int r = 0; r < m; ++r)
        d[r] = dSB.at(wander.source.at(r));
    QList<double> result;
    for (int t = 0; t < n; ++t) {
        const double *row = wander.weights.constData() + static_cast<ptrdiff_t>(t) * m;
        double sum = 0.0;
        for (int r = 0; r < m; ++r) {
            if (d.at(r) == 0.0)
                continue;
            sum += d.at(r) * row[r];
        }
        result.append(sum);
    }
    return result;
}

QList<double> CalculAvion::wanderSpread(const QList<double> &ys, const QList<double> &dSB, double sigma, bool symmetric)
{
    const int n = std::min(ys.size(), dSB.size());
    return spread(wander(ys.mid(0, n), sigma, symmetric), dSB);
}

void CalculAvion::appliquerBalayage(int p)
{
    if (p < 0 || p >= m_dommSB.size())
        return;
    const int n = std::min(m_grille->getNbY(0), m_dommSB.at(p).size());
    QList<double> ys;
    for (int k = 0; k < n; ++k)
        ys.append(m_grille->getY(0, k));
    const double sigma = m_avion ? m_avion->getTrafic()->getBalayage() : 0.0;
    const bool symmetric = m_symetrie == 1;
    // Computing the weights costs two erf calls per pair of positions, so they are kept from plane
    // to plane and rebuilt only when the positions, sigma or symmetry change.
    if (!(m_wander.ys == ys && m_wander.sigma == sigma && m_wander.symmetric == symmetric))
        m_wander = wander(ys, sigma, symmetric);
    const QList<double> spread = CalculAvion::spread(m_wander, m_dommSB.at(p).mid(0, n));
    for (int iy = 0; iy < spread.size(); ++iy)
        m_dommAB[p][iy] += spread.at(iy);
}

double CalculAvion::getDommSB(int p, int iy) const
{
    return p >= 0 && p < m_dommSB.size() && iy >= 0 && iy < m_dommSB.at(p).size() ? m_dommSB.at(p).at(iy) : 0.0;
}

double CalculAvion::getDommAB(int p, int iy) const
{
    return p >= 0 && p < m_dommAB.size() && iy >= 0 && iy < m_dommAB.at(p).size() ? m_dommAB.at(p).at(iy) : 0.0;
}

double CalculAvion::getDommMax(bool avecBalayage, int p) const
{
    const QList<QList<double>> &damages = avecBalayage ? m_dommAB : m_dommSB;
    if (p < 0 || p >= damages.size() || damages.at(p).isEmpty())
        return 0.0;
    return *std::max_element(damages.at(p).begin(), damages.at(p).end());
}

// Rescales damages in place instead of counting again; they must have been counted with rser at 10
// or below, and a second call would apply the factor twice. Only kc differs between the two
// coefficients: with 1.3 against 1.58 at rser 16 and exponent 5, the factor is about 0.377. The
// spread is linear in the damages, so the same factor holds with wander.
void CalculAvion::updateDommageRser(double rser)
{
    if (!(rser > 10.0))
        return;
    for (int p = 0; p < m_calculatedPlans.size(); ++p) {
        if (m_criterePlan.value(p, -1) != PLANE_TENSILE_STRAIN)
            continue;
        const double atOne = getCoefLoi(p, 1.0);
        const double atRser = getCoefLoi(p, rser);
        if (!usableLaw(atOne, m_exposantLoi.at(p)) || !(atRser > 0.0))
            continue;
        const double factor = std::pow(atOne / atRser, m_exposantLoi.at(p));
        for (int iy = 0; iy < m_dommSB.value(p).size(); ++iy)
            m_dommSB[p][iy] *= factor;
        for (int iy = 0; iy < m_dommAB.value(p).size(); ++iy)
            m_dommAB[p][iy] *= factor;
    }
}

double CalculAvion::calculateFacteurRser(int noCouche, double epsilon) const
{
    const Layer *layer = m_structure ? m_structure->getLayer(noCouche) : nullptr;
    const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!av)
        return 0.0;
    const double denominator = av->getDblKr() * m_kTheta.value(noCouche, 1.0) * av->getDblEpsi6();
    const double value = std::pow(epsilon / denominator, m_exposantLoi.value(0)) / 100.0;
    return std::isfinite(value) ? value : 0.0;
}
