/*
 * Rates a pavement by altering the traffic of a calculation grid, measuring the damage and putting
 * the traffic back. Starting from the recorded masses and movements, each plane is worked in
 * rounds: sum the damage of the aircraft still present, pick the largest contributor, give it the
 * whole traffic's damage, move its mass until its own damage is near 1, rate it and drop it. The
 * grid's aircraft and responses are the working state, so the originals must be recorded before
 * the first change and restored at the end or on a stop. One index means the same aircraft in the
 * traffic, the responses and the recorded values.
 */
#include "pcrsearch.h"

#include "avion2.h"
#include "calculavion.h"
#include "calculgrille.h"
#include "cataloguegears.h"
#include "consoletrace.h"
#include "mechkernellibrary.h"
#include "paralleljobs.h"
#include "tableacr.h"
#include "trafic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

namespace {
constexpr double TEXT_STEP = 99999.0; // progress value of a text step
constexpr int UP_STEPS = 100;
constexpr int DOWN_STEPS = 10;
constexpr int MASS_BISECTIONS = 1000;
constexpr double MASS_BRACKET_END = 100.0; // kg
constexpr double DAMAGE_TOLERANCE = 0.001;

// The binding serialises the kernel's calls with those of the damage calculations.
ElasticKernel bindingKernel(MechKernelLibrary *kernel)
{
    // The kernel is held by pointer, so it must outlive the returned function. A null kernel, or a
    // call that does not end as Done, gives false.
    return
        [kernel](double *stresses, double *stressScratch, double *displacements, double *displacementScratch,
                 double *layerTable, double *radialDistances, double *loadRadius, int *layerCount, int *radialCount) {
            return kernel && kernel->callNoyau5(stresses, stressScratch, displacements, displacementScratch, layerTable,
                                                radialDistances, loadRadius, layerCount,
                                                radialCount) == MechKernelLibrary::CallResult::Done;
        };
}
} // namespace

// The aircraft count is fixed here: the grid's traffic must not grow or shrink until run has
// finished, as the aircraft loops and indexes rely on it.
PcrSearch::PcrSearch(CalculGrille &grid, MechKernelLibrary *kernel, int subgradeClass)
    : m_grid(grid), m_calculator(bindingKernel(kernel)), m_subgradeClass(subgradeClass),
      m_count(grid.getTrafic().size())
{}

Avion2 *PcrSearch::aircraft(int i) const
{
    return m_grid.getTrafic().at(i);
}

CalculAvion *PcrSearch::response(int i) const
{
    return m_grid.getCalculAvion(i);
}

void PcrSearch::reportStep(const QString &step)
{
    // The search has no signals of its own, so its text goes out through the grid's.
    emit m_grid.progressionDOptimisation(step, TEXT_STEP, 0.0);
}

PcrSearch::Rating PcrSearch::ratingAtMass(Avion2 &aircraft, const AcrCalculator &calculator, int subgradeClass)
{
    Rating r;
    r.allowableMass = aircraft.getMasse();
    r.maximumMass = aircraft.getMasseMrw();
    const TableAcr *table = aircraft.getTableAcr();
    const double tonnes = aircraft.getMasse() / 1000.0;
    // The table's masses are in tonnes, the aircraft's in kilograms. The first mass is taken as
    // the smallest and the last as the largest: with a table from 40 to 80, 80000 kg is inside and
    // 85000 kg outside. A table without masses contains nothing and leads on to the computed
    // rating.
    const bool inTable = table && !table->getMasses().isEmpty() && tonnes >= table->getMasses().front() &&
                         tonnes <= table->getMasses().back();
    if (!table || inTable) {
        r.acr = aircraft.calculateAcr(subgradeClass);
        return r;
    }
    // Outside its table an aircraft is rated as the table itself was made: the table's end segments, extended,
    // understate the rating of a much heavier aircraft (by 30 % at twice the ramp mass) and misjudge a lighter one.
    QString why;
    const std::vector<MainGear> gears = CatalogueGears::gears(aircraft, &why);
    if (!gears.empty()) {
        try {
            r.acr = calculator.rateAircraft(gears, aircraft.getMasse(), subgradeClass);
            r.source = AcrSource::Computed;
            ConsoleTrace::Line() << "ACR calcule hors de la table :" << r.acr;
            return r;
        } catch (const std::exception &e) {
            // A failed computation is not fatal: its reason is kept for the trace and the
            // extrapolation below takes over.
            why = QString::fromStdString(e.what());
        }
    }
    ConsoleTrace::Line() << "ACR extrapole hors de la table :" << why;
    r.acr = aircraft.calculateAcr(subgradeClass);
    r.source = AcrSource::Extrapolated;
    return r;
}

// Must run while the traffic is untouched, since restore puts back by index the masses and
// movements appended here.
void PcrSearch::startingRatings()
{
    m_present.fill(true, m_count);
    double maxAcr = 0.0;
    for (int i = 0; i < m_count; ++i) {
        Avion2 *a = aircraft(i);
        // Rated as at the allowable masses, so that the aircraft of the largest rating is found on the same terms.
        const double acr = ratingAtMass(*a, m_calculator, m_subgradeClass).acr;
        m_acrs.append(acr);
        m_masses.append(a->getMasse());
        m_movements.append(a->getTrafic()->getNbMvtT());
        // Strictly greater, so equal ratings keep the first aircraft, and with no rating above 0
        // the index stays at its initial 0. ratePlane ends a plane once this aircraft has been
        // rated.
        if (acr > maxAcr) {
            maxAcr = acr;
            m_maxAcrAircraft = i;
        }
    }
    ConsoleTrace::Line() << "ACR max :" << maxAcr;
    ConsoleTrace::Line() << "Avion avec ACR max :" << m_maxAcrAircraft;
    ConsoleTrace::Line() << "Masses originales :" << m_masses;
    ConsoleTrace::Line() << "Mvts originaux :" << m_movements;
    ConsoleTrace::Line() << "Categorie du sol :" << m_subgradeClass;
}

// Movements are held both in the aircraft's traffic and in its response, and carryTraffic writes
// both, so both are put back. The load update follows setMasse so that the wheel loads match the
// restored mass. Damages stay as they are until trafficDamage computes them again.
void PcrSearch::restore(int i)
{
    Avion2 *a = aircraft(i);
    a->getTrafic()->setNbMvtT(m_movements.at(i));
    response(i)->setNbMvt(m_movements.at(i));
    a->setMasse(m_masses.at(i));
    a->updateChargesRouesPressionConst();
    m_present[i] = true;
}

void PcrSearch::restoreAll()
{
    for (int i = 0; i < m_count; ++i)
        restore(i);
}

PcrSearch::Result PcrSearch::run()
{
    Result result;
    startingRatings();
    double pcr = 0.0;
    bool rated = false;
    const int planes = m_grid.getCalculatedPlans().size();
    for (int k = 0; k < planes && m_count > 0; ++k) {
        // The plane before left aircraft with changed masses and movements and marked as absent;
        // each plane must start from the full original traffic.
        restoreAll();
        PlaneOutcome plane;
        if (!ratePlane(k, &plane)) {
            restoreAll();
            // The rating stays at its default of -1 even if earlier planes were rated, because the
            // smallest over all planes is not known yet.
            result.stopped = true;
            return result;
        }
        if (plane.rated) {
            // The weakest plane governs: ratings of 62, 48 and 55 give 48, and the critical
            // aircraft is the one of that same plane.
            if (!rated || plane.rating.acr < pcr) {
                pcr = plane.rating.acr;
                result.critical = plane.rating;
            }
            rated = true;
        }
    }
    restoreAll();
    // No calculated plane, no aircraft or no damaging traffic: no rating can be given (-1, shown as "XXX").
    result.pcr = rated ? pcr : -1.0;
    result.maxDamage = m_maxDamage;
    ConsoleTrace::line(QStringLiteral("FIN DU CALCUL PCR"));
    ConsoleTrace::Line() << "PCR :" << result.pcr;
    return result;
}

// True does not mean that the plane was rated: outcome->rated stays false when the traffic does no
// damage from the first step on. A rating from an earlier step is kept if the remaining traffic
// then does none.
bool PcrSearch::ratePlane(int k, PlaneOutcome *outcome)
{
    // Every step removes one aircraft: the identification ends at the latest when none is left.
    for (int step = 0; step < m_count; ++step) {
        if (m_grid.stopRequested())
            return false;
        reportStep(CalculGrille::tr("Critère : ") + QString::number(k) +
                   CalculGrille::tr(" - Calcul du dommage cumulé") + QStringLiteral("<br>") +
                   CalculGrille::tr(" Identification de l'avion critique"));
        ConsoleTrace::Line() << "Avions restants dans le trafic :" << m_present;
        int position = 0;
        const double damage = trafficDamage(k, &position);
        // Traffic that does no damage (no movements) admits any mass: the upward search would stop at its step
        // limit and rate an aircraft eleven times its weight. Such traffic limits nothing on this plane.
        if (!(damage > 0.0)) {
            // The negated comparison also brings a damage that is not a number here.
            ConsoleTrace::line(QStringLiteral("Trafic restant sans dommage : plan non limitant"));
            return true;
        }
        const int critical = criticalAircraft(k, position);
        if (critical < 0)
            return true;
        carryTraffic(critical, k, damage);
        reportStep(CalculGrille::tr("Critère : ") + QString::number(k) + CalculGrille::tr(" - Avion : ") +
                   QString::number(critical) + QStringLiteral(" ") + QStringLiteral("<br>") +
                   CalculGrille::tr(" Calcul de la masse maximale admissible "));
        const Reach reach = searchAllowableMass(critical, k, damage);
        // A stop leaves the mass search at an unfinished mass, so it must be noticed before that
        // mass is rated.
        if (m_grid.stopRequested())
            return false;

        // The search leaves its answer in the aircraft itself, so the rating is taken at the mass
        // it now carries.
        Rating rating = ratingAtMass(*aircraft(critical), m_calculator, m_subgradeClass);
        rating.aircraft = critical;
        rating.reach = reach;
        m_acrs.append(rating.acr);
        // From the next step on trafficDamage clears this aircraft's damage, so its altered mass
        // and movements no longer count.
        m_present[critical] = false;
        ConsoleTrace::Line() << "New ACR :" << rating.acr;
        ConsoleTrace::Line() << "ACRs :" << m_acrs;
        if (!outcome->rated || rating.acr > outcome->rating.acr)
            outcome->rating = rating;
        outcome->rated = true;
        if (critical == m_maxAcrAircraft)
            return true;
        if (std::none_of(m_present.begin(), m_present.end(), [](bool b) { return b; })) {
            ConsoleTrace::line(QStringLiteral("Identification terminee sans l'avion d'ACR maximal"));
            return true;
        }
    }
    return true;
}

double PcrSearch::trafficDamage(int k, int *position)
{
    if (k == 0)
        m_grid.calculateRserElem6();
    // Each aircraft's damages on its own response, side by side on the job pool.
    ParallelJobs::run(m_count, [this](int i) {
        // An absent aircraft is cleared rather than skipped, or its damage from the step before
        // would still be in its response. The flags are read with at(), since the non-const
        // operator[] could detach the vector inside a job.
        if (m_present.at(i))
            m_grid.calculateDomAvionElem(i);
        else
            response(i)->initDommages();
    });
    // The sum needs the damages the jobs have just written, so it must follow them. The position
    // of its peak is where criticalAircraft then compares the aircraft.
    m_grid.calculateDomCumElem();
    const double damage = CalculGrille::rowMax(m_grid.getDommCumAB(k), position);
    ConsoleTrace::Line() << "d_ab(trafic) =" << damage;
    m_maxDamage = std::max(m_maxDamage, damage);
    return damage;
}

int PcrSearch::criticalAircraft(int k, int position) const
{
    // Only an aircraft still in the traffic can be the critical one.
    int critical = -1;
    double contribution = 0.0;
    for (int i = 0; i < m_count; ++i) {
        if (!m_present.at(i))
            continue;
        const double v = response(i)->getDommAB(k, position);
        // The first present aircraft is taken even with a contribution of 0, so -1 means that none
        // is present. Ties keep the lower index: 0.2, 0.5 and 0.5 give aircraft 1.
        if (critical < 0 || v > contribution) {
            critical = i;
            contribution = v;
        }
    }
    if (critical >= 0) {
        ConsoleTrace::Line() << "Plus importante contribuition au dommage :" << contribution;
        ConsoleTrace::Line() << "Avion plus endomageant :" << critical;
    }
    return critical;
}

// Damage is taken as proportional to movements: an aircraft with 1000 movements and a damage of
// 0.5, in traffic with 0.75, gets 1500. The mass search can then work on this aircraft alone.
void PcrSearch::carryTraffic(int critical, int k, double damage)
{
    Avion2 *a = aircraft(critical);
    const int n = a->getTrafic()->getNbMvtT();
    ConsoleTrace::Line() << "Mvts original :" << n;
    const double own = response(critical)->getDommMax(true, k);
    // Without a damage of its own the aircraft cannot stand for the traffic: its movements stay.
    int adjusted = n;
    if (own > 0.0) {
        const double ratio = n * (damage / own);
        // A tiny own damage can make the ratio infinite, and then the movements stay. A finite
        // ratio is capped because converting a double beyond INT_MAX to int is undefined; its
        // fraction is cut off.
        adjusted = std::isfinite(ratio) ? static_cast<int>(std::min(ratio, static_cast<double>(INT_MAX))) : n;
    }
    a->getTrafic()->setNbMvtT(adjusted);
    response(critical)->setNbMvt(adjusted);
    ConsoleTrace::Line() << "Mvts ajusté :" << adjusted;
    ConsoleTrace::Line() << "Masse originale :" << a->getMasse() << " | Dommage :" << damage;
}

// Leaves the aircraft at the given mass. Mass, loads and damage must be renewed in this order, or
// the damage returned would belong to the previous mass.
double PcrSearch::criticalDamage(int critical, int k, double mass)
{
    Avion2 *a = aircraft(critical);
    a->setMasse(mass);
    a->updateChargesRouesPressionConst();
    m_grid.calculateDomAvionElem(critical);
    return response(critical)->getDommMax(true, k);
}

PcrSearch::Reach PcrSearch::searchAllowableMass(int critical, int k, double damage)
{
    Reach reach = Reach::Reached;
    // The bracket moves in tenths of the starting mass, counted whole so that rounding never carries it to zero.
    const double m0 = aircraft(critical)->getMasse();
    double lo;
    double hi;
    if (damage > 1.0) {
        // From 50000 kg the first bracket is 45000 to 50000 kg; if the damage at 45000 is still
        // above 1, the next is 40000 to 45000. Nine tenths come down to one in eight moves, so
        // that floor is met before DOWN_STEPS.
        int tenths = 9;
        hi = m0;
        lo = m0 * tenths / 10.0;
        double dLo = criticalDamage(critical, k, lo);
        // A mass must stay positive: the bracket stops one tenth above zero.
        for (int s = 0; s < DOWN_STEPS && dLo > 1.0 && tenths > 1 && !m_grid.stopRequested(); ++s) {
            hi = lo;
            lo = m0 * --tenths / 10.0;
            dLo = criticalDamage(critical, k, lo);
            ConsoleTrace::Line() << "Dommage masse min :" << dLo << " | Masse min :" << lo;
        }
        if (dLo > 1.0)
            reach = Reach::StillAbove;
    } else {
        int tenths = 11;
        lo = m0;
        hi = m0 * tenths / 10.0;
        double dHi = criticalDamage(critical, k, hi);
        // Starting at 11 tenths and growing by at most 100, the highest mass tried is 11.1 times
        // the starting one.
        for (int s = 0; s < UP_STEPS && dHi < 1.0 && !m_grid.stopRequested(); ++s) {
            lo = hi;
            hi = m0 * ++tenths / 10.0;
            dHi = criticalDamage(critical, k, hi);
            ConsoleTrace::Line() << "Dommage masse max :" << dHi << " | Masse max :" << hi;
        }
        if (dHi < 1.0)
            reach = Reach::StillBelow;
    }
    ConsoleTrace::Line() << "Masse min :" << lo << " | Masse max :" << hi;
    // A bracket of 30000 kg takes nine halvings to come within 100 kg, far from the step limit.
    // The halving also runs when no bracket end reached a damage of 1.
    for (int s = 0; s < MASS_BISECTIONS && !m_grid.stopRequested(); ++s) {
        if (std::fabs(hi - lo) <= MASS_BRACKET_END)
            break;
        const double mid = (hi + lo) / 2.0;
        const double dm = criticalDamage(critical, k, mid);
        ConsoleTrace::Line() << "Masse :" << mid << " | Dommage :" << dm;
        if (std::fabs(dm - 1.0) < DAMAGE_TOLERANCE)
            break;
        if (dm < 1.0)
            lo = mid;
        else
            hi = mid;
    }
    return reach;
}
