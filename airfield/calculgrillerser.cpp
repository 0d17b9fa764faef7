// The reference single wheel (RseR) of the traffic: the mass of a single 0.2 m wheel whose passes do to the first
// calculated plane the damage of the whole traffic, found by inverting the power law of that damage, or searched
// by bisection on the damage of the wheel at trial masses.
#include "calculgrille.h"

#include "avion2.h"
#include "calculavion.h"
#include "charge.h"
#include "consoletrace.h"
#include "grille.h"
#include "layer.h"
#include "rsersearch.h"
#include "structure.h"
#include "trafic.h"

#include <QElapsedTimer>

#include <cmath>

namespace {
// Contact pressure (MPa) of one tonne on the reference wheel: 9.80665 x 1000 / (pi x 0.2^2) / 1e6.
constexpr double REFERENCE_PRESSURE_PER_TONNE = 0.0780388411336068;
constexpr double REFERENCE_RADIUS = 0.2; // m
constexpr int REFERENCE_MOVEMENTS = 10000;
constexpr int TEMPERATURE_COUNT = 19; // -12 to 42 degC by 3
constexpr double PROPORTION_FLOOR = 1e-5;
constexpr double SEARCH_TEMPERATURE = 15.0; // degC
constexpr double SLOW_SPEED = 30.0;         // km/h
constexpr double FAST_SPEED = 100.0;        // km/h
// Settings of the reference response in the searches that do not take the grid's own: peaks, grid by wheel
// lines, 5 m of wheel influence, symmetric.
constexpr double SEARCH_WHEEL_DISTANCE = 5.0; // m
constexpr double SEARCH_TOLERANCE = 0.01;
constexpr double FINE_TOLERANCE = 0.001;
constexpr double FIXED_POINT_BISECTION_TOLERANCE = 1e-4;
constexpr int TABLE_ROWS = 500;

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

void traceHeader(const char *name)
{
    const QString dashes(27, QLatin1Char('-'));
    ConsoleTrace::line(dashes);
    ConsoleTrace::line(QString::fromLatin1(name));
    ConsoleTrace::line(dashes);
}

// A reference wheel that cannot be had (a zero reference damage, a negative base under a fractional power) is none:
// 0 rather than an infinite or undefined mass.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}
} // namespace

struct CalculGrille::ReferenceWheel
{
    // Declared in the order of their creation: freed in the reverse one, the response before what it reads.
    std::unique_ptr<Avion2> wheel;
    std::unique_ptr<Grille> line;
    std::unique_ptr<CalculAvion> response;

    void setMass(double tonnes) { wheel->getCharge(0)->setP(tonnes * REFERENCE_PRESSURE_PER_TONNE); }
};

std::unique_ptr<CalculGrille::ReferenceWheel> CalculGrille::makeReferenceWheel(double tetaEq, double speed, double xMin,
                                                                               double xMax, int nbElem,
                                                                               const ReferenceSettings &settings)
{
    auto reference = std::make_unique<ReferenceWheel>();
    reference->wheel.reset(new Avion2(this));
    Avion2 *wheel = reference->wheel.get();
    wheel->ajouterCharge(0, 0.0, 0.0, REFERENCE_RADIUS, REFERENCE_RADIUS, 0.0, REFERENCE_PRESSURE_PER_TONNE, 0);
    wheel->getTrafic()->setNbMvtT(REFERENCE_MOVEMENTS);
    wheel->setTetaEq(tetaEq);
    wheel->getTrafic()->setVitesse(speed);
    reference->line.reset(new Grille(this));
    reference->line->maillerLigneLongitudinale(xMin, xMax, 0.0, nbElem);
    reference->response.reset(new CalculAvion(this, m_materials, m_structure, wheel, reference->line.get(), m_kernel,
                                              QList<int>{m_calculatedPlans.first()}, QList<int>{m_criterePlan.first()},
                                              settings.balayageMethod, settings.optiGrille, settings.picThreshold,
                                              settings.usedWheelMaxDistance, settings.symetrie));
    reference->response->setStopFlags(&m_stop, m_externalStop);
    reference->response->setTableCache(m_tableCache.get());
    return reference;
}

CalculGrille::ReferenceSettings CalculGrille::gridSettings() const
{
    return {m_balayageMethod, m_optiGrille, m_picThreshold, m_usedWheelMaxDistance, m_symetrie};
}

CalculGrille::ReferencePlane CalculGrille::referencePlane() const
{
    const int p = m_calculatedPlans.first();
    ReferencePlane plane{p / 2, 0.0, 1.3};
    for (int i = 0; i < (p % 2) + plane.layer && i < m_structure->getLayerNb(); ++i)
        plane.depth += m_structure->getLayer(i)->getEpaisseur();
    const Layer *layer = m_structure->getLayer(plane.layer);
    if (layer && layer->getCritKcRseR() > 2)
        plane.kcInit = 1.0;
    return plane;
}

bool CalculGrille::startReferenceSearch()
{
    m_rseR = finiteOrZero(m_userRser);
    if (!m_isRserCalculated)
        return false;
    // No traffic or no calculated plane: nothing is counted, so no reference wheel can be found.
    m_rseR = 0.0;
    return !m_calculatedPlans.isEmpty() && !m_calculAvions.isEmpty() && m_structure;
}

double CalculGrille::unitWheelFactor(ReferenceWheel &reference, double tetaEq, double speed,
                                     const ReferencePlane &plane, bool verticalOtherwise)
{
    reference.wheel->setTetaEq(tetaEq);
    reference.wheel->getTrafic()->setVitesse(speed);
    CalculAvion *response = reference.response.get();
    response->updateModules();
    const QList<double> r = response->calculatePoint(0.0, 0.0, plane.depth, plane.layer);
    double epsilon = 0.0;
    if (m_criterePlan.first() == 0)
        epsilon = -r.at(CalculAvion::E3);
    else if (verticalOtherwise)
        epsilon = r.at(CalculAvion::EZZ);
    return response->calculateFacteurRser(plane.layer, epsilon);
}

void CalculGrille::calculateRserElem6()
{
    invertReferenceWheel("calculateRserElem6", -1.0, 1.0, 10, 1.0, m_algoRser == 0, false);
}

void CalculGrille::calculateRserElem5()
{
    invertReferenceWheel("calculateRserElem5", -4.0, 4.0, 160, 1.0, true, true);
}

void CalculGrille::invertReferenceWheel(const char *name, double xMin, double xMax, int nbElem, double wheelDistance,
                                        bool mostDamaging, bool verticalOtherwise)
{
    traceHeader(name);
    const int n = m_grille ? m_grille->getNbY(0) : 0;
    if (!startReferenceSearch()) {
        ConsoleTrace::Line() << "rser =" << m_rseR;
        return;
    }

    // The reference wheel at 1 t on its line mesh, on the first calculated plane only. It is built at 15 degC and
    // 100 km/h, as the other searches build it: at 0 km/h its bituminous layers would have no loading frequency, hence
    // no modulus law, for the response it is built with. Each condition then sets its own temperature and speed.
    std::unique_ptr<ReferenceWheel> referenceWheel =
        makeReferenceWheel(SEARCH_TEMPERATURE, FAST_SPEED, xMin, xMax, nbElem, {1, 1, 0.01, wheelDistance, 1});
    CalculAvion *reference = referenceWheel->response.get();
    const ReferencePlane plane = referencePlane();
    reference->getCoefLoi(0, 1.0);
    double u = reference->getExposantLoi(0);
    ConsoleTrace::Line() << "profRser : " << plane.depth;

    // Every aircraft's damages at RseR 1, with wander, from its responses; each response is released as soon as it
    // is counted (its radial tables stay for the next count).
    initDommCum();
    forEachResponse([this](int i) {
        CalculAvion *response = m_calculAvions.at(i);
        response->initResultats();
        response->calculateReponses();
        response->recalculateDommages(1.0, true);
        response->libererResultats();
    });
    if (stopped())
        return;
    for (int iy = 0; iy < n; ++iy) {
        for (const CalculAvion *response : m_calculAvions)
            m_dommCumAB[0][iy] += response->getDommAB(0, iy);
    }
    int iMax = 0;
    const double b = rowMax(m_dommCumAB.value(0), &iMax);
    ConsoleTrace::Line() << "d_ab(trafic) =" << b;
    const double e0 = m_calculAvions.first()->getExposantLoi(0);
    const double c = std::pow(plane.kcInit, e0) * b;
    ConsoleTrace::Line() << "d_abUnit(trafic) =" << c;
    ConsoleTrace::Line() << "kcInit : " << plane.kcInit;

    double d = 0.0;
    if (!mostDamaging) {
        double proportions[TEMPERATURE_COUNT][2] = {};
        for (const CalculAvion *response : m_calculAvions) {
            const Avion2 *avion = response->getAvion();
            const int iT = temperatureIndex(avion->getTetaEq());
            const int iV = avion->getTrafic()->getVitesse() == SLOW_SPEED ? 0 : 1;
            if (b > 0.0)
                proportions[iT][iV] += response->getDommAB(0, iMax) / b;
        }
        ConsoleTrace::line(QStringLiteral("Liste de conditions de Rser : (Temp, Vitesse, Proportion)"));
        for (int t = 0; t < TEMPERATURE_COUNT; ++t) {
            for (int v = 0; v < 2; ++v) {
                const double proportion = proportions[t][v];
                if (!(proportion > PROPORTION_FLOOR))
                    continue;
                const double speed = v == 0 ? SLOW_SPEED : FAST_SPEED;
                ConsoleTrace::Line() << temperatureOf(t) << speed << proportion;
                if (stopped())
                    return;
                d += proportion * unitWheelFactor(*referenceWheel, temperatureOf(t), speed, plane, verticalOtherwise);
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
        reference->getCoefLoi(0, 1.0);
        u = reference->getExposantLoi(0);
        d = unitWheelFactor(*referenceWheel, theta, speed, plane, verticalOtherwise);
    }
    // With no reference damage (a first plane that is not bituminous, or no strain) the quotient has no value: no
    // reference wheel, as when nothing is counted.
    m_rseR = finiteOrZero(std::pow(c / d, 1.0 / u));
    ConsoleTrace::Line() << "rser =" << m_rseR;
}

double CalculGrille::firstPlaneTrafficDamage(double rser, bool avecBalayage)
{
    initDommCum();
    const int n = m_dommCumSB.isEmpty() ? 0 : m_dommCumSB.first().size();
    forEachResponse([&](int i) { m_calculAvions.at(i)->calculateDommages(rser, avecBalayage); });
    if (stopped())
        return 0.0;
    for (const CalculAvion *response : m_calculAvions) {
        for (int iy = 0; iy < n; ++iy) {
            if (avecBalayage)
                m_dommCumAB[0][iy] += response->getDommAB(0, iy);
            else
                m_dommCumSB[0][iy] += response->getDommSB(0, iy);
        }
    }
    return rowMax(avecBalayage ? m_dommCumAB.value(0) : m_dommCumSB.value(0), nullptr);
}

double CalculGrille::referenceDamage(ReferenceWheel &reference, double tonnes, double rser, double c)
{
    if (stopped())
        return 0.0;
    reference.setMass(tonnes);
    reference.response->calculateDommages(rser, false);
    const double d = reference.response->getDommSB(0, 0);
    ConsoleTrace::Line() << "masse (t) =" << tonnes << " | domSB(m) =" << d << " | domSB(trafic) =" << c;
    ConsoleTrace::line(QString(27, QLatin1Char('-')));
    return d;
}

void CalculGrille::searchReferenceWheel(bool decideAt10And25, double speed, double xMin, double xMax, int nbElem,
                                        const ReferenceSettings &settings, double tolerance)
{
    std::unique_ptr<ReferenceWheel> reference =
        makeReferenceWheel(SEARCH_TEMPERATURE, speed, xMin, xMax, nbElem, settings);
    const double c = firstPlaneTrafficDamage(0.0, false);
    ConsoleTrace::Line() << "domSBMax =" << c;
    const RserSearch::Damage d = [&](double tonnes) { return referenceDamage(*reference, tonnes, 0.0, c); };
    const double found =
        decideAt10And25 ? RserSearch::between10And25(d, c, tolerance) : RserSearch::upward(d, c, tolerance);
    m_rseR = stopped() ? 0.0 : finiteOrZero(found);
}

void CalculGrille::calculateRserElem(int rserLayer)
{
    traceHeader("calculateRserElem");
    m_rseR = 0.0;
    if (rserLayer == 0 || m_calculatedPlans.isEmpty() || m_calculAvions.isEmpty() || !m_structure)
        return;
    if (rserLayer == 1)
        searchReferenceWheel(true, SLOW_SPEED, -4.0, 4.0, 160, gridSettings(), SEARCH_TOLERANCE);
    else
        searchReferenceWheel(false, SLOW_SPEED, -2.0, 2.0, 80, gridSettings(), SEARCH_TOLERANCE);
    ConsoleTrace::Line() << "rser =" << m_rseR;
}

void CalculGrille::countAtRser()
{
    calculateDomAvions();
    calculateDomCumElem();
}

void CalculGrille::calculateDommages2(int rserLayer)
{
    calculateRserElem(rserLayer);
    countAtRser();
}

void CalculGrille::calculateDommages3()
{
    traceHeader("calculateDommages3");
    if (startReferenceSearch()) {
        searchReferenceWheel(true, FAST_SPEED, -4.0, 4.0, 160, {1, 1, 0.01, SEARCH_WHEEL_DISTANCE, 1}, FINE_TOLERANCE);
    }
    ConsoleTrace::Line() << "rser =" << m_rseR;
    countAtRser();
}

void CalculGrille::calculateRserElem3()
{
    traceHeader("calculateRserElem3");
    if (!startReferenceSearch())
        return;
    std::unique_ptr<ReferenceWheel> reference =
        makeReferenceWheel(SEARCH_TEMPERATURE, FAST_SPEED, -2.0, 2.0, 80, {1, 1, 0.01, SEARCH_WHEEL_DISTANCE, 1});
    // The damage of the wheel at each mass, counted with that mass as RseR.
    for (int i = 0; i < TABLE_ROWS && !stopped(); ++i) {
        const double tonnes = i / 10;
        reference->setMass(tonnes);
        reference->response->calculateDommages(tonnes, false);
        ConsoleTrace::line(QStringLiteral("%1;%2").arg(tonnes).arg(reference->response->getDommSB(0, 0), 0, 'g', 17));
    }
}

void CalculGrille::calculateRserElem4()
{
    traceHeader("calculateRserElem4");
    if (!startReferenceSearch()) {
        ConsoleTrace::Line() << "rser =" << m_rseR;
        return;
    }
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<ReferenceWheel> reference =
        makeReferenceWheel(SEARCH_TEMPERATURE, FAST_SPEED, -4.0, 4.0, 160, {1, 1, 0.01, SEARCH_WHEEL_DISTANCE, 1});
    // Both the traffic and the reference wheel are counted at the RseR of the previous round, until it no longer
    // moves.
    const auto round = [&](double rser) {
        const double e = firstPlaneTrafficDamage(rser, true);
        const RserSearch::Damage d = [&](double tonnes) { return referenceDamage(*reference, tonnes, rser, e); };
        return finiteOrZero(RserSearch::between10And25(d, e, FIXED_POINT_BISECTION_TOLERANCE));
    };
    const double found = RserSearch::fixedPoint(round, SEARCH_TOLERANCE);
    m_rseR = stopped() ? 0.0 : finiteOrZero(found);
    ConsoleTrace::Line() << "rser =" << m_rseR;
    ConsoleTrace::Line() << "La récherche du RseR a pris : " << timer.elapsed() << "milliseconds";
}
