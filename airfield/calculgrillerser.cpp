// The reference single wheel (RseR) of the traffic: the mass of a single 0.2 m wheel whose passes do to the first
// calculated plane the damage of the whole traffic, found by inverting the power law of that damage.
#include "calculgrille.h"

#include "avion2.h"
#include "calculavion.h"
#include "consoletrace.h"
#include "grille.h"
#include "layer.h"
#include "structure.h"
#include "trafic.h"

#include <cmath>
#include <memory>

namespace {
// Contact pressure (MPa) of one tonne on the reference wheel: 9.80665 x 1000 / (pi x 0.2^2) / 1e6.
constexpr double REFERENCE_PRESSURE_PER_TONNE = 0.0780388411336068;
constexpr double REFERENCE_RADIUS = 0.2; // m
constexpr int REFERENCE_MOVEMENTS = 10000;
constexpr int TEMPERATURE_COUNT = 19; // -12 to 42 degC by 3
constexpr double PROPORTION_FLOOR = 1e-5;

// Temperature index of an aircraft's equivalent temperature: round(t / 3) + 4, halves away from zero, within 0..18.
int temperatureIndex(double tetaEq)
{
    const int i = static_cast<int>(std::round(tetaEq / 3.0)) + 4;
    return std::min(std::max(i, 0), TEMPERATURE_COUNT - 1);
}

double temperatureOf(int index)
{
    return -12.0 + 3.0 * index;
}
} // namespace

void CalculGrille::calculateRserElem6()
{
    const QString dashes(27, QLatin1Char('-'));
    ConsoleTrace::line(dashes);
    ConsoleTrace::line(QStringLiteral("calculateRserElem6"));
    ConsoleTrace::line(dashes);
    const int n = m_grille ? m_grille->getNbY(0) : 0;
    m_rseR = m_userRser;
    if (!m_isRserCalculated || m_calculatedPlans.isEmpty() || m_calculAvions.isEmpty()) {
        if (m_isRserCalculated)
            m_rseR = 0.0; // no traffic or no calculated plane: no reference wheel can be found
        if (!std::isfinite(m_rseR))
            m_rseR = 0.0;
        ConsoleTrace::Line() << "rser =" << m_rseR;
        return;
    }

    double proportions[TEMPERATURE_COUNT][2] = {};

    // The reference wheel at 1 t, its line mesh and its response on the first calculated plane only.
    auto *wheel = new Avion2(this);
    wheel->ajouterCharge(0, 0.0, 0.0, REFERENCE_RADIUS, REFERENCE_RADIUS, 0.0, REFERENCE_PRESSURE_PER_TONNE, 0);
    wheel->getTrafic()->setNbMvtT(REFERENCE_MOVEMENTS);
    auto *line = new Grille(this);
    line->maillerLigneLongitudinale(-1.0, 1.0, 0.0, 10);
    auto *reference =
        new CalculAvion(this, m_materialDB, m_structure, wheel, line, m_kernel, QList<int>{m_calculatedPlans.first()},
                        QList<int>{m_criterePlan.first()}, 1, 1, 0.01, 1.0, 1);
    reference->setStopFlags(&m_stop, m_externalStop);
    // Freed at the end of the search: nothing reads them afterwards.
    std::unique_ptr<CalculAvion> referenceOwner(reference);
    std::unique_ptr<Grille> lineOwner(line);
    std::unique_ptr<Avion2> wheelOwner(wheel);

    const int p = m_calculatedPlans.first();
    const int m = p / 2;
    double profRser = 0.0;
    for (int i = 0; i < (p % 2) + m && i < m_structure->getLayerNb(); ++i)
        profRser += m_structure->getLayer(i)->getEpaisseur();

    reference->getCoefLoi(0, 1.0);
    const Layer *layerM = m_structure->getLayer(m);
    const double kcInit = layerM && layerM->getCritKcRseR() > 2 ? 1.0 : 1.3;
    double u = reference->getExposantLoi(0);
    ConsoleTrace::Line() << "profRser : " << profRser;

    // Every aircraft's damages at RseR 1, with wander, from its responses; each response is released as soon as it
    // is counted (its radial tables stay for the next count).
    initDommCum();
    QList<int> tIndex;
    QList<int> vIndex;
    for (CalculAvion *response : m_calculAvions) {
        if (stopped())
            return;
        response->initResultats();
        response->calculateReponses();
        response->recalculateDommages(1.0, true);
        response->libererResultats();
        tIndex.append(temperatureIndex(response->getAvion()->getTetaEq()));
        vIndex.append(response->getAvion()->getTrafic()->getVitesse() == 30.0 ? 0 : 1);
    }
    for (int iy = 0; iy < n; ++iy) {
        for (const CalculAvion *response : m_calculAvions)
            m_dommCumAB[0][iy] += response->getDommAB(0, iy);
    }
    int iMax = 0;
    const double b = rowMax(m_dommCumAB.value(0), &iMax);
    ConsoleTrace::Line() << "d_ab(trafic) =" << b;
    const double e0 = m_calculAvions.first()->getExposantLoi(0);
    const double c = std::pow(kcInit, e0) * b;
    ConsoleTrace::Line() << "d_abUnit(trafic) =" << c;
    ConsoleTrace::Line() << "kcInit : " << kcInit;

    const bool tensile = m_criterePlan.first() == 0;
    double d = 0.0;
    if (m_algoRser != 0) {
        for (int i = 0; i < m_calculAvions.size(); ++i) {
            if (b > 0.0)
                proportions[tIndex.at(i)][vIndex.at(i)] += m_calculAvions.at(i)->getDommAB(0, iMax) / b;
        }
        ConsoleTrace::line(QStringLiteral("Liste de conditions de Rser : (Temp, Vitesse, Proportion)"));
        for (int t = 0; t < TEMPERATURE_COUNT; ++t) {
            for (int v = 0; v < 2; ++v) {
                const double proportion = proportions[t][v];
                if (!(proportion > PROPORTION_FLOOR))
                    continue;
                const double speed = v == 0 ? 30.0 : 100.0;
                ConsoleTrace::Line() << temperatureOf(t) << speed << proportion;
                if (stopped())
                    return;
                wheel->setTetaEq(temperatureOf(t));
                wheel->getTrafic()->setVitesse(speed);
                reference->updateModules();
                const QList<double> r = reference->calculatePoint(0.0, 0.0, profRser, m);
                const double epsilon = tensile ? -r.at(CalculAvion::E3) : 0.0;
                d += proportion * reference->calculateFacteurRser(m, epsilon);
            }
        }
    } else {
        int k = 0;
        double most = 0.0;
        for (int i = 0; i < m_calculAvions.size(); ++i) {
            const double v = m_calculAvions.at(i)->getDommAB(0, iMax);
            if (v > most) {
                most = v;
                k = i;
            }
        }
        const Avion2 *critical = m_calculAvions.at(k)->getAvion();
        const double speed = critical->getTrafic()->getVitesse();
        const double theta = critical->getTetaEq();
        ConsoleTrace::Line() << "vitesseRser : " << speed << " tetaEqRser : " << theta;
        wheel->getTrafic()->setVitesse(speed);
        wheel->setTetaEq(theta);
        reference->getCoefLoi(0, 1.0);
        u = reference->getExposantLoi(0);
        reference->updateModules();
        const QList<double> r = reference->calculatePoint(0.0, 0.0, profRser, m);
        const double epsilon = tensile ? -r.at(CalculAvion::E3) : 0.0;
        d = reference->calculateFacteurRser(m, epsilon);
    }
    m_rseR = std::pow(c / d, 1.0 / u);
    // With no reference damage (a first plane that is not bituminous, or no strain) the quotient has no value: no
    // reference wheel, as when nothing is counted.
    if (!std::isfinite(m_rseR))
        m_rseR = 0.0;
    ConsoleTrace::Line() << "rser =" << m_rseR;
}
