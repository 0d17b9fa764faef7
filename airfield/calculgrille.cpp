/*
 * Sets up and sums a fatigue calculation for a whole traffic: it chooses the planes to check, lays
 * the meshes, and gives each aircraft a CalculAvion that counts its own damages. Construction does
 * all the preparation in a fixed order, structure and aircraft first, then planes, then meshes,
 * because the responses receive all of these. The damages are then calculated per aircraft,
 * optionally rescaled for m_rseR, and added up by calculateDomCumElem, whose rows feed the maxima
 * and the remaining life. Rows are matched by plane index and lateral index, so all meshes have to
 * share the same lateral positions. The responses also share one table cache and the stop flags.
 */
#include "calculgrille.h"

#include "airfieldkernel.h"
#include "avion2.h"
#include "avstdroad.h"
#include "calculavion.h"
#include "charge.h"
#include "consoletrace.h"
#include "grille.h"
#include "layer.h"
#include "layermaterials.h"
#include "paralleljobs.h"
#include "structure.h"
#include "trafic.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace {
// Starting value of the minima, large enough for the first aircraft with wheels to replace it.
constexpr double NO_EXTENT = 99999.0;
// Lateral margin of an aircraft: three standard deviations of its wander hold nearly all its passages.
constexpr double WANDER_WIDTHS = 3.0;

// A copy of a structure with everything the calculation reads: the layers with their materials, admissible-value
// records, calculation planes and base-course flags, and the structure's own settings.
Structure *calculationCopy(const Structure *source, MaterialDB *materialDB, QObject *parent)
{
    // A null source gives an empty structure, not a null pointer.
    auto *copy = new Structure(parent, materialDB);
    if (!source)
        return copy;
    for (int i = 0; i < source->getLayerNb(); ++i) {
        const Layer *l = source->getLayer(i);
        const AVStdRoad *av = l->getAVStdRoad();
        copy->addLayer(l->getEpaisseur(), l->getModule(), l->getNu(), l->getBibNum(), l->getBibName(), l->getMatNum(),
                       l->getMateriau(), l->getMatType(), l->getTemperature(), l->getFrequence(), l->getInterface(),
                       av ? av->getCritere() : 0, l->getRo(), l->getW(), l->getLdang(), l->getLdag(),
                       l->getBibNumMatType());
        Layer *c = copy->getLayer(i);
        if (av && c->getAVStdRoad()) {
            // The const_cast only satisfies the setter's signature, as the source is handed over
            // as const.
            c->setAVStdRoad(const_cast<AVStdRoad *>(av));
            c->getAVStdRoad()->setDblPl(av->getDblPl());
        }
        c->setCritKcRseR(l->getCritKcRseR());
        c->setCalcPlan(l->getCalcPlan());
    }
    for (int i = 0; i < source->getLayerNb(); ++i)
        copy->getLayer(i)->setAssise(source->getLayer(i)->getAssise());
    copy->updateAssise();
    copy->setIsRigidBedrock(source->getIsRigidBedrock());
    copy->setIndexLayerZpf(source->getIndexLayerZpf());
    copy->setTitleText(source->getTitleText());
    copy->setCAM(source->getCAM());
    return copy;
}
} // namespace

CalculGrille::CalculGrille(QObject *parent) : QObject(parent) {}

// Works directly on the caller's structure, and on the caller's aircraft too when the nose gear is
// calculated, so these must stay alive as long as this object.
CalculGrille::CalculGrille(QObject *parent, MaterialDB *materialDB, Structure *structure, const QList<Avion2 *> &trafic,
                           MechKernelLibrary *kernel, double xMeshSize, double yMeshSize, int balayageMethod,
                           int optiGrille, double picThreshold, double usedWheelMaxDistance, bool isNoseCalculated,
                           bool isRserCalculated, int algoRser, double userRser, int symetrie)
    : QObject(parent)
{
    construct(materialDB, structure, trafic, kernel, xMeshSize, yMeshSize, balayageMethod, optiGrille, picThreshold,
              usedWheelMaxDistance, isNoseCalculated, isRserCalculated, algoRser, userRser, symetrie, false);
}

// Worker form: structure and aircraft are copied. It takes no parent because Qt refuses to move an
// object that has one to another thread.
CalculGrille::CalculGrille(MaterialDB *materialDB, Structure *structure, const QList<Avion2 *> &trafic,
                           MechKernelLibrary *kernel, double xMeshSize, double yMeshSize, int balayageMethod,
                           int optiGrille, double picThreshold, double usedWheelMaxDistance, bool isNoseCalculated,
                           bool isRserCalculated, int algoRser, double userRser, int symetrie, int typeFondGNT)
    : QObject(nullptr), m_typeFondGNT(typeFondGNT)
{
    construct(materialDB, structure, trafic, kernel, xMeshSize, yMeshSize, balayageMethod, optiGrille, picThreshold,
              usedWheelMaxDistance, isNoseCalculated, isRserCalculated, algoRser, userRser, symetrie, true);
}

// Common body of both constructors. The steps depend on each other: the planes are read from
// m_structure, the mesh extents from m_trafic, and the responses at the end take the planes and
// meshes as they then stand.
void CalculGrille::construct(MaterialDB *materialDB, Structure *structure, const QList<Avion2 *> &trafic,
                             MechKernelLibrary *kernel, double xMeshSize, double yMeshSize, int balayageMethod,
                             int optiGrille, double picThreshold, double usedWheelMaxDistance, bool isNoseCalculated,
                             bool isRserCalculated, int algoRser, double userRser, int symetrie, bool worker)
{
    ConsoleTrace::line(QStringLiteral("CalculGrille::CalculGrille"));
    // One cache for all aircraft; the responses only hold a raw pointer to it.
    m_tableCache = std::make_unique<AirfieldKernel::TableCache>();
    // The worker reads neither the library nor the project's structure: the materials its layers need are looked up
    // here, and it changes copies of its own, made here on the thread that owns the project. Its layers know no
    // library, so that a library loaded meanwhile does not reach them.
    m_materialDB = worker ? nullptr : materialDB;
    m_materials = LayerMaterials::of(materialDB, structure);
    m_structure = worker ? calculationCopy(structure, nullptr, this) : structure;
    m_kernel = kernel;
    // A mesh step that is not positive would lay no mesh: the project's default step stands in for it.
    m_xMeshSize = xMeshSize > 0.0 ? xMeshSize : 0.05;
    m_yMeshSize = yMeshSize > 0.0 ? yMeshSize : 0.05;
    m_balayageMethod = balayageMethod;
    m_optiGrille = optiGrille;
    m_picThreshold = picThreshold;
    m_usedWheelMaxDistance = usedWheelMaxDistance;
    m_isNoseCalculated = isNoseCalculated;
    m_isRserCalculated = isRserCalculated;
    m_algoRser = algoRser;
    m_userRser = userRser;
    m_symetrie = symetrie;
    m_nbCouches = m_structure ? m_structure->getLayerNb() : 0;
    m_nbPlansParCouches = 2;
    // Two planes per layer except the last, which has only its top: 4 layers give 7 planes.
    m_nbPlansTotal = 2 * m_nbCouches - 1;
    // Below 10, so kc gives its base value and the first damages are the ones updateDommageRser
    // can rescale.
    m_rseR = 0.0;
    m_nbAvions = trafic.size();

    for (Avion2 *avion : trafic) {
        // With the nose gear wanted, only the worker needs a copy; without it, a reduced copy is
        // made in both cases, leaving the project's aircraft untouched.
        if (m_isNoseCalculated)
            m_trafic.append(worker ? avion->copyAvion(this) : avion);
        else
            m_trafic.append(avion->copyAvionSansNez(this));
    }
    definePlans();
    // Only a trace: construction goes on, and the object remains usable with zero damages.
    if (m_nbCouches > 18)
        ConsoleTrace::Line() << "CalculGrille : la structure compte" << m_nbCouches
                             << "couches, le calcul en admet 18 au plus : aucun dommage ne sera calcule";

    m_nbElemX = m_nbElemY = 1;
    m_xMin = m_yMin = NO_EXTENT;
    m_xMax = m_yMax = 0.0;

    // Mode 1 lays one mesh shared by all aircraft in the worker but one mesh per aircraft
    // otherwise, and modes from 3 up fall back to the regular mesh outside the worker.
    if (m_optiGrille == 0) {
        createGrilleCommune(0);
    } else if (m_optiGrille == 1) {
        if (worker)
            createGrilleCommune(1);
        else
            createMultipleGrille(1);
    } else if (m_optiGrille == 2) {
        createMultipleGrille(2);
    } else if (m_optiGrille >= 3) {
        createGrilleCommune(worker ? 3 : 0);
    } else {
        createGrilleCommune(m_optiGrille);
    }
    if (worker && (m_optiGrille == 2))
        ConsoleTrace::line(QStringLiteral("Create avions avec grilles espécifiques"));

    for (int i = 0; i < m_trafic.size(); ++i) {
        // m_grilles is either empty, when all aircraft share m_grille, or filled in the order of
        // m_trafic, which is what makes the index i valid for both.
        Grille *mesh = m_grilles.isEmpty() ? m_grille : m_grilles.value(i, m_grille);
        auto *response = new CalculAvion(this, m_materials, m_structure, m_trafic.at(i), mesh, m_kernel,
                                         m_calculatedPlans, m_criterePlan, m_balayageMethod, m_optiGrille,
                                         m_picThreshold, m_usedWheelMaxDistance, m_symetrie);
        response->setStopFlags(&m_stop, m_externalStop);
        response->setTableCache(m_tableCache.get());
        // Gives the getters zero rows of the right size before anything has been calculated.
        response->initDommages();
        m_calculAvions.append(response);
    }
}

// The responses are deleted in the body, while the table cache and stop flag they point to still
// exist as members. The meshes in m_grilles are only dropped from the list, since they were
// created as children of this object.
CalculGrille::~CalculGrille()
{
    ConsoleTrace::line(QStringLiteral("CalculGrille::~CalculGrille"));
    delete m_grille;
    m_grille = nullptr;
    qDeleteAll(m_calculAvions);
    m_calculAvions.clear();
    m_grilles.clear();
}

// The flag is atomic, so another thread may raise it during a calculation. The responses see it
// through the pointer given by setStopFlags.
void CalculGrille::requestStop()
{
    m_stop.store(true);
}

// The responses already exist by now and were given the earlier pointer, so each has to be told
// again. The flag is not owned and must outlive the calculation.
void CalculGrille::setStopFlag(const std::atomic<bool> *flag)
{
    m_externalStop = flag;
    for (CalculAvion *response : m_calculAvions)
        response->setStopFlags(&m_stop, m_externalStop);
}

// Translates the criteria of the layers into planes, from the top layer down; criteria 1, 3 and 2
// become codes 0, 1 and 2, and layers with another value get no plane. The position in this list,
// not the plane number, is the index p used for all damage rows.
QList<CalculGrille::CalculatedPlane> CalculGrille::calculatedPlanes(const Structure *structure)
{
    QList<CalculatedPlane> planes;
    const int n = structure ? structure->getLayerNb() : 0;
    for (int i = 0; i < n; ++i) {
        const Layer *layer = structure->getLayer(i);
        const int critere = layer->getAVStdRoad() ? layer->getAVStdRoad()->getCritere() : 0;
        int code;
        if (critere == 1)
            code = 0;
        else if (critere == 3)
            code = 1;
        else if (critere == 2)
            code = 2;
        else
            continue;
        // The semi-infinite last layer has its top plane only.
        const int plane = i == n - 1 ? 2 * i : 2 * i + (layer->getCalcPlan() == 1 ? 1 : 0);
        planes.append({plane, i, code});
    }
    return planes;
}

// m_calculatedPlans and m_criterePlan are parallel lists and have to be refilled together.
void CalculGrille::definePlans()
{
    m_calculatedPlans.clear();
    m_criterePlan.clear();
    for (const CalculatedPlane &p : calculatedPlanes(m_structure)) {
        m_calculatedPlans.append(p.plane);
        m_criterePlan.append(p.critere);
        ConsoleTrace::line(
            QStringLiteral("Critere calcul : couche %1, plan %2, critere %3").arg(p.layer).arg(p.plane).arg(p.critere));
    }
}

// Widens the extents outwards to multiples of the step, then counts steps, not points. With step
// 0.05, -1.23 and 1.23 become -1.25 and 1.25, and floor(2.505 / 0.05) gives 50 steps. yStart is
// separate so that a symmetric mesh can start at 0.
void CalculGrille::roundExtrema(double yStart)
{
    m_xMin = std::floor(m_xMin / m_xMeshSize) * m_xMeshSize;
    m_xMax = std::ceil(m_xMax / m_xMeshSize) * m_xMeshSize;
    m_yMin = std::floor(yStart / m_yMeshSize) * m_yMeshSize;
    m_yMax = std::ceil(m_yMax / m_yMeshSize) * m_yMeshSize;
    // A tenth of a step absorbs the rounding of the divisions.
    m_nbElemX = static_cast<int>(std::floor((m_xMax - m_xMin + m_xMeshSize / 10.0) / m_xMeshSize));
    m_nbElemY = static_cast<int>(std::floor((m_yMax - m_yMin + m_yMeshSize / 10.0) / m_yMeshSize));
}

// Envelope of the whole traffic, each aircraft widened by its own wander: a wander of 0.75 adds
// 2.25 on every side. Aircraft without wheels are passed over, as they have no extent to offer.
void CalculGrille::defineExtremaGrille()
{
    m_nbElemX = m_nbElemY = 1;
    m_xMin = m_yMin = NO_EXTENT;
    m_xMax = m_yMax = 0.0;
    int counted = 0;
    for (const Avion2 *avion : m_trafic) {
        if (avion->getNbCharges() == 0)
            continue;
        const double w = WANDER_WIDTHS * avion->getTrafic()->getBalayage();
        m_xMin = std::min(m_xMin, avion->getMinX() - w);
        m_xMax = std::max(m_xMax, avion->getMaxX() + w);
        m_yMin = std::min(m_yMin, avion->getMinY() - w);
        m_yMax = std::max(m_yMax, avion->getMaxY() + w);
        ++counted;
    }
    if (counted == 0) {
        // No wheel at all: a mesh of one point at the origin, where every damage is zero.
        m_xMin = m_xMax = m_yMin = m_yMax = 0.0;
    }
    // With symmetry only the half from y = 0 upwards is meshed, whatever the lowest wheel is.
    roundExtrema(m_symetrie != 0 ? 0.0 : m_yMin);
}

// Mode 0 lays a regular mesh, mode 1 adds the wheels' X positions and the points midway between
// them, and the remaining modes add the wheels' Y positions. The earlier mesh is deleted first, so
// no response may still be using it.
void CalculGrille::createGrilleCommune(int mode)
{
    delete m_grille;
    m_grille = new Grille(this);
    defineExtremaGrille();
    if (mode == 0) {
        m_grille->maillerRegulier(m_xMin, m_yMin, m_xMax, m_yMax, m_nbElemX, m_nbElemY);
    } else if (mode == 1) {
        QList<double> all;
        for (const Avion2 *avion : m_trafic) {
            QList<double> xs;
            for (int i = 0; i < avion->getNbCharges(); ++i) {
                if (!xs.contains(avion->getCharge(i)->getX()))
                    xs.append(avion->getCharge(i)->getX());
            }
            ConsoleTrace::Line() << "ROUES : " << xs;
            std::sort(xs.begin(), xs.end());
            // n is fixed before the loop because midpoints are appended to the same list: the
            // first n entries remain the sorted wheel positions. For 0, 1.5 and 3 it appends 0.75
            // and 2.25.
            const int n = xs.size();
            for (int i = 0; i + 1 < n; ++i) {
                const double mid = (xs.at(i) + xs.at(i + 1)) / 2.0;
                if (!xs.contains(mid))
                    xs.append(mid);
            }
            ConsoleTrace::Line() << "ROUES ET ER : " << xs;
            for (double x : xs) {
                // The comparison is exact, so positions that differ by rounding alone are both
                // kept.
                if (!all.contains(x))
                    all.append(x);
            }
        }
        std::sort(all.begin(), all.end());
        m_grille->maillerRegulierAvecX(m_xMin, m_yMin, m_xMax, m_yMax, m_nbElemX, m_nbElemY, all);
    } else {
        QList<double> ys;
        for (const Avion2 *avion : m_trafic) {
            for (int i = 0; i < avion->getNbCharges(); ++i) {
                if (!ys.contains(avion->getCharge(i)->getY()))
                    ys.append(avion->getCharge(i)->getY());
            }
        }
        std::sort(ys.begin(), ys.end());
        m_grille->maillerRegulierAvecY(m_xMin, m_yMin, m_xMax, m_yMax, m_nbElemX, m_nbElemY, ys);
    }
}

// Sets the X range of one aircraft's mesh from its wheels without the nose gear, and widens the
// shared m_yMin, m_yMax and m_nbElemY. It therefore has to run for every aircraft before any of
// these meshes is laid.
int CalculGrille::defineParamGrille(Grille *g, int i)
{
    ConsoleTrace::line(QStringLiteral("defineParamGrille"));
    const Avion2 *copy = m_trafic.at(i)->copyAvionSansNez(this);
    const double w = WANDER_WIDTHS * copy->getTrafic()->getBalayage();
    m_yMin = std::min(m_yMin, copy->getMinY() - w);
    m_yMax = std::max(m_yMax, copy->getMaxY() + w);
    g->setXMax(std::ceil(copy->getMaxX() / m_xMeshSize) * m_xMeshSize);
    g->setXMin(std::floor(copy->getMinX() / m_xMeshSize) * m_xMeshSize);
    // Under symmetry the lower edge goes back to 0, whatever the minimum taken above.
    const double y0 = m_symetrie != 0 ? 0.0 : m_yMin;
    m_yMin = std::floor(y0 / m_yMeshSize) * m_yMeshSize;
    m_yMax = std::ceil(m_yMax / m_yMeshSize) * m_yMeshSize;
    m_nbElemY = static_cast<int>(std::floor((m_yMax - m_yMin + m_yMeshSize / 10.0) / m_yMeshSize));
    return m_nbElemY;
}

// Gives each aircraft its own mesh in X while keeping the lateral rows common, since
// calculateDomCumElem adds damages by row index.
void CalculGrille::createMultipleGrille(int mode)
{
    ConsoleTrace::line(QStringLiteral("Create multiple grille"));
    delete m_grille;
    m_grille = new Grille(this);
    defineExtremaGrille();
    if (mode == 2) {
        m_grille->maillerRegulier(m_xMin, m_yMin, m_xMin, m_yMax, m_nbElemX, m_nbElemY);
        for (int i = 0; i < m_trafic.size(); ++i) {
            auto *g = new Grille(this);
            m_grilles.append(g);
            defineParamGrille(g, i);
        }
        // A second loop, so that all meshes are laid with the final lateral range and not with the
        // one reached at their turn.
        for (Grille *g : m_grilles) {
            g->maillerPasX(g->getXMin(), m_yMin, g->getXMax(), m_yMax, m_xMeshSize, m_nbElemY, m_isNoseCalculated);
        }
    } else if (mode == 1) {
        // The common mesh has no length in X here: the cumulated damages take only its lateral
        // positions, through getNbY(0) and getY(0, iy).
        m_grille->maillerRegulier(m_xMin, m_yMin, m_xMin, m_yMax, 1, m_nbElemY);
        for (const Avion2 *avion : m_trafic) {
            const Avion2 *copy = avion->copyAvionSansNez(this);
            QList<double> xs;
            for (int i = 0; i < copy->getNbCharges(); ++i) {
                if (!xs.contains(copy->getCharge(i)->getX()))
                    xs.append(copy->getCharge(i)->getX());
            }
            std::sort(xs.begin(), xs.end());
            const int n = xs.size();
            for (int i = 0; i + 1 < n; ++i) {
                const double mid = (xs.at(i) + xs.at(i + 1)) / 2.0;
                if (!xs.contains(mid))
                    xs.append(mid);
            }
            if (copy->getNbCharges() > 0) {
                xs.append(copy->getMinX());
                xs.append(copy->getMaxX());
            }
            // Sorted again because the midpoints and the two ends were appended after the wheel
            // positions.
            std::sort(xs.begin(), xs.end());
            auto *g = new Grille(this);
            m_grilles.append(g);
            g->maillerEntreX(xs, m_yMin, m_yMax, m_xMeshSize, m_nbElemY, m_isNoseCalculated);
        }
    } else {
        m_grille->maillerRegulier(m_xMin, m_yMin, m_xMax, m_yMax, m_nbElemX, m_nbElemY);
    }
}

// Resets the sums to zero rows, one per calculated plane, and records in m_yDomm the lateral
// position that belongs to each entry.
void CalculGrille::initDommCum()
{
    const int n = m_grille ? m_grille->getNbY(0) : 0;
    m_dommCumSB.clear();
    m_dommCumAB.clear();
    const QList<double> zeros = QVector<double>(std::max(n, 0), 0.0).toList();
    for (int p = 0; p < m_calculatedPlans.size(); ++p) {
        m_dommCumSB.append(zeros);
        m_dommCumAB.append(zeros);
    }
    m_yDomm.clear();
    for (int iy = 0; iy < n; ++iy)
        m_yDomm.append(m_grille->getY(0, iy));
}

void CalculGrille::calculateDomAvionElem(int iAvion)
{
    if (iAvion < 0 || iAvion >= m_calculAvions.size())
        return;
    m_calculAvions.at(iAvion)->calculateDommages(m_rseR, true);
}

void CalculGrille::calculateDomAvions()
{
    forEachResponse([this](int i) { m_calculAvions.at(i)->calculateDommages(m_rseR, true); });
}

// f is called with the index of one response and should touch only that one, as calls may overlap.
// After a stop request the aircraft not yet begun are skipped and keep the damages they had.
void CalculGrille::forEachResponse(const std::function<void(int)> &f)
{
    ParallelJobs::run(m_calculAvions.size(), [&](int i) {
        if (!stopped())
            f(i);
    });
}

// The rescaling starts from damages counted at a low Rse, so call it once per count, and call
// calculateDomCumElem afterwards to bring the sums up to date.
void CalculGrille::updateDommageAvionRser(int i)
{
    if (i >= 0 && i < m_nbAvions && i < m_calculAvions.size())
        m_calculAvions.at(i)->updateDommageRser(m_rseR);
}

// Adds the damages position by position before any maximum is taken, so aircraft with different
// tracks do not add their peaks: rows 0.4, 0.1 and 0, 0.3 give 0.4, 0.4, with a maximum of 0.4 and
// not 0.7. The sums restart from zero, so it can be called again after a change.
void CalculGrille::calculateDomCumElem()
{
    const int n = m_grille ? m_grille->getNbY(0) : 0;
    initDommCum();
    for (int p = 0; p < m_calculatedPlans.size(); ++p) {
        for (int iy = 0; iy < n; ++iy) {
            for (const CalculAvion *response : m_calculAvions) {
                m_dommCumSB[p][iy] += response->getDommSB(p, iy);
                m_dommCumAB[p][iy] += response->getDommAB(p, iy);
            }
        }
    }
}

// Only values above zero count, and the first of equal maxima is kept. An empty or all-zero row
// gives 0 at position 0, and a NaN is passed over because the comparison is false. position may be
// null.
double CalculGrille::rowMax(const QList<double> &row, int *position)
{
    double best = 0.0;
    int at = 0;
    for (int i = 0; i < row.size(); ++i) {
        if (row.at(i) > best) {
            best = row.at(i);
            at = i;
        }
    }
    if (position)
        *position = at;
    return best;
}

// The damage belongs to the whole calculation period, so a period of 20 with damage 0.5 gives 40.
// A result of -1 means that no life can be stated: no damage, a damage that is not finite, or one
// so small that the division overflows.
double CalculGrille::remainingLife(double damage) const
{
    if (!(damage > 0.0) || !std::isfinite(damage))
        return -1.0;
    const double life = m_periodeCalcul / damage;
    return std::isfinite(life) ? life : -1.0;
}

// The most damaged plane governs, whatever its criterion, using the sums with wander.
// calculateDomCumElem must have run before, otherwise the sums are absent or out of date.
double CalculGrille::calculateDdVR()
{
    double d = 0.0;
    for (int p = 0; p < m_criterePlan.size() && p < m_dommCumAB.size(); ++p)
        d = std::max(d, rowMax(m_dommCumAB.at(p), nullptr));
    return remainingLife(d);
}

double CalculGrille::getDommCumMax(bool balayage, int iPlan) const
{
    const QList<QList<double>> &rows = balayage ? m_dommCumAB : m_dommCumSB;
    if (iPlan < 0 || iPlan >= rows.size() || rows.at(iPlan).isEmpty())
        return 0.0;
    return *std::max_element(rows.at(iPlan).begin(), rows.at(iPlan).end());
}

// Takes the position in the list of calculated planes, not the plane number; -1 marks an index
// outside it.
int CalculGrille::getCriterePlan(int idxLstCalcPlan) const
{
    if (idxLstCalcPlan < 0 || idxLstCalcPlan >= m_calculatedPlans.size())
        return -1;
    return m_criterePlan.at(idxLstCalcPlan);
}
