/*
 * Computes the stresses and strains that one aircraft's wheels cause in a layered structure, over
 * a mesh or at single points. For the mesh, initResultats sizes the arrays and must come before
 * calculateReponses, which fills one radial table per wheel radius at unit pressure and lets
 * ajouterRoues scale and superpose the wheels into criterion values. Two keys, lists of the inputs
 * behind the tables and behind the criterion values, decide what a later count can reuse. The
 * point queries bypass the tables and ask the kernel at exact distances. Both paths share the
 * effective moduli, which have to be refreshed when layers are inserted, removed or changed.
 */
#include "calculavion.h"

#include "airfieldkernel.h"
#include "avion2.h"
#include "avstdroad.h"
#include "charge.h"
#include "consoletrace.h"
#include "grille.h"
#include "layer.h"
#include "layermaterials.h"
#include "material.h"
#include "meshsuperposition.h"
#include "paralleljobs.h"
#include "pointformulas.h"
#include "structure.h"
#include "trafic.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>

namespace {
// The material type that makes a library layer take its modulus from temperature and speed instead
// of its stored value.
const QString BITUM = QStringLiteral("bitum");
// Loading frequency (Hz) of a speed (km/h).
constexpr double SPEED_TO_FREQUENCY = 0.1;
} // namespace

// Resolves the catalogue materials of the structure's layers first, then hands everything to the
// constructor below, so both ways of building share one set-up.
CalculAvion::CalculAvion(QObject *parent, MaterialDB *materialDB, Structure *structure, Avion2 *avion, Grille *grille,
                         MechKernelLibrary *kernel, const QList<int> &calculatedPlans, const QList<int> &criterePlan,
                         int balayageMethod, int optiGrille, double picThreshold, double usedWheelMaxDistance,
                         int symetrie)
    : CalculAvion(parent, LayerMaterials::of(materialDB, structure), structure, avion, grille, kernel, calculatedPlans,
                  criterePlan, balayageMethod, optiGrille, picThreshold, usedWheelMaxDistance, symetrie)
{}

// The order of the set-up matters: the wheel abscissas are collected before the wheel mesh is
// built from them, and the step count is fixed before the step is derived from it.
CalculAvion::CalculAvion(QObject *parent, std::shared_ptr<const LayerMaterials> materials, Structure *structure,
                         Avion2 *avion, Grille *grille, MechKernelLibrary *kernel, const QList<int> &calculatedPlans,
                         const QList<int> &criterePlan, int balayageMethod, int optiGrille, double picThreshold,
                         double usedWheelMaxDistance, int symetrie)
    : QObject(parent), m_balayageMethod(balayageMethod), m_symetrie(symetrie), m_calculatedPlans(calculatedPlans),
      m_optiGrille(optiGrille), m_picThreshold(picThreshold), m_criterePlan(criterePlan),
      m_usedWheelMaxDistance(usedWheelMaxDistance), m_kernel(kernel), m_structure(structure), m_avion(avion),
      m_grille(grille), m_materials(std::move(materials))
{
    // A table needs at least one tabulated distance: a distance that is not positive keeps one step of 0.025 m.
    if (!(m_usedWheelMaxDistance > 0.0) || !std::isfinite(m_usedWheelMaxDistance))
        m_usedWheelMaxDistance = RADIAL_STEP;
    // Rounded up so that the step worked out below never exceeds RADIAL_STEP by more than
    // rounding: 1.01 m gives 40.4, hence 41 steps of about 0.0246 m, while 10 m gives 400 steps of
    // 0.025 m.
    m_nbPasRadiaux = static_cast<int>(std::ceil(m_usedWheelMaxDistance / RADIAL_STEP));
    // One pair of law values per calculated plane, zero until the fatigue law is set, so that both
    // lists can be indexed by plane from the start.
    for (int p = 0; p < m_calculatedPlans.size(); ++p) {
        m_coefLoi.append(0.0);
        m_exposantLoi.append(0.0);
    }
    collectWheels();
    // With this option the response works on a mesh of its own, built from the given one and the
    // wheel abscissas; m_grille then points to that mesh and no longer to the caller's.
    if (m_optiGrille == 3) {
        auto *ownMesh = new Grille(this);
        ownMesh->maillerRoues(grille, m_xRoues);
        m_grille = ownMesh;
    }
    m_pasRadial = m_usedWheelMaxDistance / m_nbPasRadiaux;
    m_nbCouches = m_structure ? m_structure->getLayerNb() : 0;
    // Two planes per layer, less one for the last layer: four layers give 7 planes, numbered 0 to
    // 6.
    m_nbPlansTotal = 2 * m_nbCouches - 1;
    // The count starts from the aircraft's traffic and can be replaced later through setNbMvt.
    m_nbMvt = m_avion ? static_cast<double>(m_avion->getTrafic()->getNbMvtT()) : 0.0;
    for (int i = 0; i < m_nbCouches; ++i) {
        const EffectiveModulus e = effectiveModulus(i);
        m_modules.append(e.modulus);
        m_kTheta.append(e.kTheta);
    }
    printParameters();
}

// Lists the distinct wheel radii and abscissas. Radii keep the order in which they are first met,
// and that position is the first index of the radial tables, so four wheels of one radius need a
// single table. Values are compared exactly: two radii that differ in the last digit count as two.
void CalculAvion::collectWheels()
{
    m_rayons.clear();
    m_xRoues.clear();
    if (!m_avion)
        return;
    for (int i = 0; i < m_avion->getNbCharges(); ++i) {
        const Charge *wheel = m_avion->getCharge(i);
        if (!m_rayons.contains(wheel->getRx()))
            m_rayons.append(wheel->getRx());
        if (!m_xRoues.contains(wheel->getX()))
            m_xRoues.append(wheel->getX());
    }
    std::sort(m_xRoues.begin(), m_xRoues.end());
}

// Gives the modulus to calculate layer i with, and a temperature factor. A layer without a
// library, of another type, or with no aircraft to give temperature and speed keeps its stored
// modulus and a factor of 1; a missing layer gives a modulus of 0, which later yields zero
// strains.
CalculAvion::EffectiveModulus CalculAvion::effectiveModulus(int i) const
{
    const Layer *layer = m_structure->getLayer(i);
    if (!layer)
        return {0.0, 1.0};
    if (layer->getBibNum() == 0 || layer->getMatType() != BITUM || !m_avion)
        return {layer->getModule(), 1.0};
    // The layer numbers its libraries from 1, with 0 for none as tested above, while the search
    // takes an index from 0.
    const Material *material = m_materials ? m_materials->find(layer->getBibNum() - 1, layer->getMateriau()) : nullptr;
    const double theta = m_avion->getTetaEq();
    // A speed of 100 km/h gives 10 Hz, the frequency of the reference modulus below.
    const double f = m_avion->getTrafic()->getVitesse() * SPEED_TO_FREQUENCY;
    const double modulus = material ? material->getdETF(theta, f) : 0.0;
    const double reference = material ? material->getdETF(10.0, 10.0) : 0.0;
    // Written as "not greater than zero" so that a modulus that is not a number is caught along
    // with zero and negative ones; the quotient below needs both values finite and positive.
    if (!(modulus > 0.0) || !(reference > 0.0) || !std::isfinite(modulus) || !std::isfinite(reference)) {
        // The material is not in its library (or has no modulus law): the layer keeps its stored modulus.
        ConsoleTrace::Line() << "CalculAvion : materiau" << layer->getMateriau()
                             << "introuvable, module de la couche utilise";
        return {layer->getModule(), 1.0};
    }
    // The factor is 1 at 10 degrees and 10 Hz and rises as the layer softens: a reference of 9000
    // MPa against 4000 MPa here gives the square root of 2.25, so 1.5.
    return {modulus, std::sqrt(reference / modulus)};
}

// Rebuilds both lists from the structure as it stands, one entry per layer, so that a layer's
// index is also its index in m_modules and m_kTheta. The changed moduli enter the table key, which
// makes the next count run the kernel again.
void CalculAvion::updateModules()
{
    m_modules.clear();
    m_kTheta.clear();
    // Every layer the structure has now: the optimisation may have inserted granular sub-layers since construction.
    for (int i = 0; m_structure && i < m_structure->getLayerNb(); ++i) {
        const EffectiveModulus e = effectiveModulus(i);
        m_modules.append(e.modulus);
        m_kTheta.append(e.kTheta);
    }
}

// Keeps planes and moduli in step with a layer inserted (sens 1) or removed (sens -1) at noCouche,
// without rebuilding the whole list. For an insertion the structure must already hold the new
// layer, since its modulus is read from there.
void CalculAvion::updateCouchesGnt(int noCouche, int sens)
{
    // The comparison is strict, so the first plane of layer noCouche keeps its number. Inserting
    // at layer 2 turns planes 3, 4 and 6 into 3, 4 and 8; removing at layer 2 brings them back to
    // 3, 4 and 6.
    for (int &plan : m_calculatedPlans) {
        if (plan > m_nbPlansParCouches * noCouche)
            plan += m_nbPlansParCouches * sens;
    }
    if (sens == 1) {
        if (noCouche < 0 || noCouche > m_modules.size() || !m_structure->getLayer(noCouche))
            return;
        const EffectiveModulus e = effectiveModulus(noCouche);
        m_modules.insert(noCouche, e.modulus);
        m_kTheta.insert(noCouche, e.kTheta);
        // The pre-optimisation changes the stored moduli of the granular sub-layers; the last layer keeps its own.
        for (int i = m_modules.size() - 2; i >= noCouche; --i) {
            // The rewritten span includes the entry just inserted: with five entries and noCouche
            // 2, indices 3 and 2 are reread and index 4 is left alone.
            if (const Layer *layer = m_structure->getLayer(i))
                m_modules[i] = layer->getModule();
        }
    } else if (sens == -1) {
        if (noCouche >= 0 && noCouche < m_modules.size()) {
            m_modules.removeAt(noCouche);
            m_kTheta.removeAt(noCouche);
        }
    } else {
        // With sens 0 the planes above have not moved, and the moduli and factors are simply read
        // again from the structure.
        updateModules();
    }
}

// Traces the layer data the calculation starts from, one line per layer with fields separated by
// semicolons; the fatigue law values follow only for a layer that has them. It changes no state.
void CalculAvion::printParameters() const
{
    ConsoleTrace::line(QStringLiteral("------------------------printParameters--------------------------"));
    if (!m_structure)
        return;
    for (int i = 0; i < m_structure->getLayerNb(); ++i) {
        const Layer *l = m_structure->getLayer(i);
        const AVStdRoad *av = l->getAVStdRoad();
        QStringList f;
        f << QString::number(l->getEpaisseur()) << QString::number(l->getModule()) << QString::number(l->getNu())
          << QString::number(l->getBibNum()) << l->getBibName() << QString::number(l->getMatNum()) << l->getMateriau()
          << l->getMatType() << QString::number(l->getTemperature()) << QString::number(l->getFrequence())
          << QString::number(l->getInterface()) << QString::number(l->getCritKcRseR());
        if (av) {
            for (double v :
                 {av->getDblCAM(), av->getDblR(), av->getDblNE(), av->getDblEpsi6(), av->getDblSigma6(),
                  av->getDblMUnB(), av->getDblb(), av->getDblEDD(), av->getDblETF(), static_cast<double>(av->getRF()),
                  av->getDblSh(), av->getDblSn(), av->getDblKr(), av->getDblKc(), av->getDblKs(), av->getDblKd(),
                  av->getDblA(), av->getDblb(), av->getDblPl()})
                f << QString::number(v);
        }
        ConsoleTrace::line(f.join(QStringLiteral(" ; ")));
    }
}

// Prepares the arrays for one count and decides whether the criterion values of the previous one
// can stay. It signals the decision through m_critereKey: left filled, calculateReponses returns
// at once; emptied, it computes.
void CalculAvion::initResultats()
{
    libererResultats();
    m_nX = m_grille ? m_grille->getNbX() : 0;
    m_nY = m_grille ? m_grille->getNbY(0) : 0;
    if (m_nX == 0)
        return;
    // The first factor is widened before multiplying, so the product of the mesh counts is formed
    // in size_t and not in int.
    const size_t cells = static_cast<size_t>(m_nX) * m_nY * m_calculatedPlans.size();
    // The wheels are read again before the comparison, because the radii are part of the key and
    // the aircraft may have changed since the last count.
    collectWheels();
    // Criterion values computed for the same structure, wheels and mesh are still right: keep them.
    if (!m_keepDetail && m_critere.size() == cells && !m_critereKey.empty() && m_critereKey == responseKey())
        return;
    // Emptied before the array is touched, so that a count which stops or fails cannot pass its
    // values off as complete.
    m_critereKey.clear();
    // The array stays allocated from one count to the next and is not cleared: the superposition writes every value,
    // and a count that stops before it clears the array.
    m_critere.resize(cells);
    // These arrays have to start at zero, unlike the criterion array: rowDetail skips planes
    // without a modulus and leaves their cells as they are. Asking for the detail also rules out
    // the early return above, since the detail was just released.
    if (m_keepDetail) {
        m_contraintes.assign(cells * 6, 0.0);
        m_deformations.assign(cells * 6, 0.0);
        m_contraintesP.assign(cells * 2, 0.0);
        m_deformationsP.assign(cells * 2, 0.0);
    }
}

void CalculAvion::libererResultats()
{
    // The radial tables and the criterion values stay (a few values per mesh point): the next count on an unchanged
    // structure and aircraft reuses them instead of running the kernel and the superposition again.
    for (std::vector<double> *array : {&m_contraintes, &m_deformations, &m_contraintesP, &m_deformationsP}) {
        // Clearing alone would keep the capacity; the second call asks for the memory back as
        // well.
        array->clear();
        array->shrink_to_fit();
    }
}

// An array that was not kept is empty, so the bound test turns its reads into 0.
double CalculAvion::value(const std::vector<double> &array, int width, int ix, int iy, int p, int c) const
{
    const size_t i = offset(ix, iy, p) * width + c;
    return i < array.size() ? array[i] : 0.0;
}

// The index follows [radius][step][plane][4]: with 400 steps and 3 planes, radius 1, step 2, plane
// 0 and value 3 give (402 * 3 + 0) * 4 + 3 = 4827.
double CalculAvion::getTableNoyau(int ir, int k, int p, int v) const
{
    const size_t i = ((static_cast<size_t>(ir) * m_nbPasRadiaux + k) * m_calculatedPlans.size() + p) * 4 + v;
    return i < m_tableNoyau.size() ? m_tableNoyau[i] : 0.0;
}

// Takes a position in the calculated planes and gives the layer of that plane: plane numbers 4 and
// 5 both divide down to layer 2.
int CalculAvion::layerOfPlane(int p) const
{
    return m_calculatedPlans.at(p) / m_nbPlansParCouches;
}

double CalculAvion::layerPoisson(int layer) const
{
    const Layer *l = m_structure ? m_structure->getLayer(layer) : nullptr;
    return l ? l->getNu() : 0.0;
}

// Everything the radial tables depend on: the layers as the kernel sees them, the radii, the steps and the planes.
std::vector<double> CalculAvion::tableKey() const
{
    // The numbers of layers and radii go in ahead of their values, so lists of different lengths
    // do not line up by chance. Keys are compared exactly, and a value that is not a number never
    // equals itself, which forces a new computation.
    std::vector<double> key;
    const int nc = m_structure ? m_structure->getLayerNb() : 0;
    key.push_back(nc);
    for (int i = 0; i < nc; ++i) {
        const Layer *layer = m_structure->getLayer(i);
        // The modulus is the effective one held in m_modules, not the layer's stored one, so a new
        // temperature or speed changes the key once the moduli have been refreshed.
        key.insert(key.end(), {layer->getEpaisseur(), m_modules.value(i), layer->getNu(),
                               static_cast<double>(layer->getInterface())});
    }
    key.push_back(m_rayons.size());
    for (double r : m_rayons)
        key.push_back(r);
    key.push_back(m_nbPasRadiaux);
    key.push_back(m_pasRadial);
    for (int plan : m_calculatedPlans)
        key.push_back(plan);
    return key;
}

// Does the least work that the keys allow: nothing when the criterion values still hold, only the
// superposition when the radial tables still hold, otherwise a kernel run per radius followed by
// the superposition. It needs initResultats first, which sizes the criterion array.
void CalculAvion::calculateReponses()
{
    collectWheels();
    const int planes = m_calculatedPlans.size();
    if (m_critere.empty() || planes == 0)
        return;
    if (!m_critereKey.empty())
        return; // kept by initResultats: computed for this very structure, aircraft and mesh
    std::vector<double> key = tableKey();
    // Tables are for unit pressure and know nothing of wheel positions, so moving a wheel or
    // changing its pressure ends here, with no kernel run.
    if (key == m_tableKey && !m_tableNoyau.empty()) {
        ajouterRoues();
        m_critereKey = responseKey();
        return;
    }
    // The key goes before the tables are overwritten and comes back only when every radius has
    // succeeded. The zero fill makes a failed radius contribute nothing.
    m_tableKey.clear();
    m_tableNoyau.assign(static_cast<size_t>(m_rayons.size()) * m_nbPasRadiaux * planes * 4, 0.0);

    // One kernel run per radius, every radial distance and every calculated plane at once.
    std::vector<double> distances(m_nbPasRadiaux);
    // Distances start under the wheel centre and stop one step short of the maximum: 400 steps of
    // 0.025 m run from 0 to 9.975 m.
    for (int k = 0; k < m_nbPasRadiaux; ++k)
        distances[k] = k * m_pasRadial;
    const std::vector<int> wanted(m_calculatedPlans.begin(), m_calculatedPlans.end());
    std::vector<double> run;
    bool complete = true;
    for (int ir = 0; ir < m_rayons.size(); ++ir) {
        if (stopped()) {
            // The array may still hold the values of an earlier count, as initResultats does not
            // clear it; the zeros replace them, and the empty key makes the next count start
            // again.
            std::fill(m_critere.begin(), m_critere.end(), 0.0);
            return;
        }
        if (!AirfieldKernel::radialTable(m_kernel, m_structure, m_modules, m_rayons.at(ir), distances, wanted, run,
                                         m_tableCache)) {
            // The other radii are still calculated and superposed, but neither key is stored, so
            // the next count tries the kernel again instead of reusing a table with a gap.
            complete = false;
            continue;
        }
        std::copy(run.begin(), run.end(),
                  m_tableNoyau.begin() + static_cast<std::ptrdiff_t>(ir) * m_nbPasRadiaux * planes * 4);
    }
    // The loop looks at the flags only before each radius; this test catches a stop raised during
    // the last one, whose table may be unfinished.
    if (stopped()) {
        std::fill(m_critere.begin(), m_critere.end(), 0.0);
        return;
    }
    ajouterRoues();
    if (complete) {
        m_tableKey = std::move(key);
        m_critereKey = responseKey();
    }
}

// Extends the table key with what only the superposition depends on. A change in this part alone
// leaves the table key equal, so the tables are reused.
std::vector<double> CalculAvion::responseKey() const
{
    std::vector<double> key = tableKey();
    for (int w = 0; m_avion && w < m_avion->getNbCharges(); ++w) {
        const Charge *wheel = m_avion->getCharge(w);
        key.insert(key.end(), {wheel->getX(), wheel->getY(), wheel->getRx(), wheel->getP()});
    }
    key.insert(key.end(), {static_cast<double>(m_nX), static_cast<double>(m_nY), m_usedWheelMaxDistance});
    return key;
}

// Turns the unit tables into the criterion values of the whole mesh. Each wheel first gets a copy
// of its radius's table multiplied by its pressure, so the inner loops only interpolate and add; a
// unit stress of 0.4 under 1.5 MPa becomes 0.6 MPa.
void CalculAvion::ajouterRoues()
{
    const int planes = m_calculatedPlans.size();
    QVector<MeshSuperposition::Wheel> wheels;
    // A deque does not move its elements as it grows, so the data pointers given to the wheels
    // stay valid until the superposition ends.
    std::deque<std::vector<double>> scaled;
    for (int w = 0; w < m_avion->getNbCharges(); ++w) {
        const Charge *wheel = m_avion->getCharge(w);
        // The exact search works because collectWheels took the radii from these same wheels.
        const int ir = m_rayons.indexOf(wheel->getRx());
        if (ir < 0) {
            ConsoleTrace::line(QStringLiteral("PROBLEME rayon"));
            continue;
        }
        const size_t size = static_cast<size_t>(m_nbPasRadiaux) * planes * 4;
        const double *unit = m_tableNoyau.data() + static_cast<size_t>(ir) * size;
        scaled.emplace_back(size);
        for (size_t i = 0; i < size; ++i)
            scaled.back()[i] = unit[i] * wheel->getP();
        wheels.append({wheel->getX(), wheel->getY(), scaled.back().data()});
    }
    const double inverseStep = 1.0 / m_pasRadial;
    // The law of each plane's layer, for the strains.
    std::vector<PlaneLaw> laws(static_cast<size_t>(planes));
    for (int p = 0; p < planes; ++p) {
        const int layer = layerOfPlane(p);
        // Criterion code 0 means the tensile strain; another code, or a plane with no entry (-1),
        // is treated as vertical strain.
        laws[p] = {layer < m_modules.size() ? m_modules.at(layer) : 0.0, layerPoisson(layer),
                   m_criterePlan.value(p, -1) == 0};
    }
    const QList<double> ys = m_grille->getListY();
    std::vector<double> xs(static_cast<size_t>(m_nX));
    for (int ix = 0; ix < m_nX; ++ix)
        xs[ix] = m_grille->getX(ix);
    // Rows in a few blocks per thread, side by side on the job pool: each row's points take every wheel, and only the
    // criterion values (and the detail when asked for) are kept over the mesh, each row writing its own. A block's
    // rows share one stress buffer, which the superposition overwrites whole for each row; only planes beyond those
    // it takes would leave values in it unwritten, and they are zero then.
    const int blocks = std::min(m_nY, 4 * ParallelJobs::threadCount());
    const size_t rowValues = static_cast<size_t>(m_nX) * planes * 6;
    ParallelJobs::run(blocks, [&](int b) {
        const std::unique_ptr<double[]> stresses(planes <= MeshSuperposition::MAX_PLANES ? new double[rowValues]
                                                                                         : new double[rowValues]());
        // The bounds are rounded down from the same formula, so one block's end is the next one's
        // start and no row is lost or done twice: 10 rows in 4 blocks give 0-2, 2-5, 5-7 and 7-10,
        // ends excluded. The wider type keeps the product from overflowing.
        const int end = static_cast<int>(static_cast<long long>(b + 1) * m_nY / blocks);
        for (int iy = static_cast<int>(static_cast<long long>(b) * m_nY / blocks); iy < end; ++iy) {
            MeshSuperposition::row(wheels.constData(), wheels.size(), xs.data(), m_nX, ys.at(iy), planes,
                                   m_nbPasRadiaux, inverseStep, m_usedWheelMaxDistance, stresses.get());
            // Row iy of plane p is a contiguous stretch of m_nX values, and no other row writes to
            // it, so the threads need no lock.
            for (int p = 0; p < planes; ++p)
                rowCriterion(stresses.get(), m_nX, planes, p, laws[p], m_critere.data() + critereOffset(0, iy, p));
            if (m_keepDetail)
                rowDetail(stresses.get(), iy, laws);
        }
    });
}

void CalculAvion::rowCriterion(const double *stresses, int count, int planes, int p, const PlaneLaw &law, double *out)
{
    const size_t stride = static_cast<size_t>(planes) * 6;
    // Starts at plane p of the first point and then jumps over a whole point: with 3 planes, plane
    // 1 is read at 6, 24, 42 and so on.
    const double *sp = stresses + static_cast<size_t>(p) * 6;
    if (!(law.modulus > 0.0)) {
        std::fill(out, out + count, 0.0); // no modulus, no strain: the point stays at zero
        return;
    }
    // Each loop uses only the strains its criterion reads; every value is computed as the full strain state would.
    if (law.tensile) {
        for (int ix = 0; ix < count; ++ix, sp += stride) {
            double strain[6];
            PointFormulas::strains(sp, law.modulus, law.poisson, strain);
            double larger = 0.0;
            double smaller = 0.0;
            PointFormulas::horizontalPrincipal(strain[PointFormulas::XX], strain[PointFormulas::YY],
                                               strain[PointFormulas::XY], larger, smaller);
            // Extension is negative here, so the sign is turned to make the criterion positive in
            // tension: a smaller principal strain of -120 gives 120, and one of 10 gives -10.
            out[ix] = -smaller;
        }
    } else {
        for (int ix = 0; ix < count; ++ix, sp += stride) {
            double strain[6];
            PointFormulas::strains(sp, law.modulus, law.poisson, strain);
            // The vertical strain keeps its sign, being positive in compression under the same
            // convention.
            out[ix] = strain[PointFormulas::ZZ];
        }
    }
}

// Stores stresses, strains and their horizontal principal values for one row, in the
// [ix][iy][plane] order that the getters use. Cells differ from one iy to another, so rows can be
// written side by side.
void CalculAvion::rowDetail(const double *stresses, int iy, const std::vector<PlaneLaw> &laws)
{
    const int planes = static_cast<int>(laws.size());
    for (int ix = 0; ix < m_nX; ++ix) {
        for (int p = 0; p < planes; ++p) {
            const PlaneLaw &law = laws[p];
            if (!(law.modulus > 0.0))
                continue; // no modulus, no strain: the point stays at zero
            const double *sp = stresses + (static_cast<size_t>(ix) * planes + p) * 6;
            double strain[6];
            PointFormulas::strains(sp, law.modulus, law.poisson, strain);
            const size_t o = offset(ix, iy, p);
            std::copy(sp, sp + 6, m_contraintes.begin() + o * 6);
            std::copy(strain, strain + 6, m_deformations.begin() + o * 6);
            // Components 0, 1 and 3 are XX, YY and XY, the three that define the horizontal state.
            PointFormulas::horizontalPrincipal(sp[0], sp[1], sp[3], m_contraintesP[o * 2], m_contraintesP[o * 2 + 1]);
            PointFormulas::horizontalPrincipal(strain[0], strain[1], strain[3], m_deformationsP[o * 2],
                                               m_deformationsP[o * 2 + 1]);
        }
    }
}

// Stresses of a single wheel in its own radial axes, from a unit-pressure kernel query; the
// response is linear in pressure, so one multiplication gives the real load.
QList<double> CalculAvion::calculateReponseRoue(double rayon, double pression, double r, double z, int noCouche) const
{
    double unit[4];
    AirfieldKernel::singlePoint(m_kernel, m_structure, m_modules, rayon, r, z, noCouche, unit);
    return {unit[0] * pression, unit[1] * pression, unit[2] * pression, unit[3] * pression};
}

QList<double> CalculAvion::calculatePoint(double x, double y, double z, int noCouche) const
{
    return calculatePoints({{x, y, z, noCouche}}).first();
}

// Works in three passes: sort every point and wheel pair into kernel runs, execute the runs, then
// add up the wheels for each point. A result holds 18 values in PointResult order: 6 stresses, 6
// strains, 3 principal stresses and 3 principal strains, all zero without an aircraft.
QVector<QList<double>> CalculAvion::calculatePoints(const QVector<PointQuery> &points) const
{
    // Every (point, wheel) pair: its distance and direction, and where its unit stresses come from.
    struct Pair
    {
        double c, s;
        // Index of the kernel run that serves the pair, or -1 for none; slot is then the place of
        // its distance within that run.
        int run;
        int slot;
    };
    struct Run
    {
        double radius, z;
        int noCouche;
        std::vector<double> distances;
        // Finds the slot of a distance already asked for. A point midway between two equal wheels
        // 1 m apart has 0.5 m to both, so the kernel gets that distance once.
        std::map<double, int> places;
        std::vector<double> unit;
    };
    const int wheels = m_avion ? m_avion->getNbCharges() : 0;
    std::vector<Pair> pairs(static_cast<size_t>(points.size()) * wheels);
    std::vector<Run> runs;
    std::map<std::tuple<double, double, int>, int> runOf;
    for (int i = 0; i < points.size(); ++i) {
        const PointQuery &q = points.at(i);
        for (int w = 0; w < wheels; ++w) {
            const Charge *wheel = m_avion->getCharge(w);
            const double d = std::hypot(wheel->getX() - q.x, wheel->getY() - q.y);
            Pair &pair = pairs[static_cast<size_t>(i) * wheels + w];
            pair.c = 1.0;
            pair.s = 0.0;
            PointFormulas::directionCosines(wheel->getX(), wheel->getY(), q.x, q.y, d, pair.c, pair.s);
            // A place that is not a number gets no kernel run, as a single query would be refused: zeros.
            pair.run = -1;
            if (!std::isfinite(d) || !std::isfinite(q.z))
                continue;
            // Radius, depth and layer together identify a run. The finite test above also protects
            // the maps, whose ordering breaks down with a key that is not a number.
            const auto key = std::make_tuple(wheel->getRx(), q.z, q.noCouche);
            auto found = runOf.find(key);
            if (found == runOf.end()) {
                found = runOf.emplace(key, static_cast<int>(runs.size())).first;
                // The map holds an index and not a pointer, because runs may move in memory when
                // the vector grows.
                runs.push_back({wheel->getRx(), q.z, q.noCouche, {}, {}, {}});
            }
            Run &run = runs[static_cast<size_t>(found->second)];
            // Inserts nothing when the distance is known and then returns the existing slot;
            // otherwise the new slot is the current size, which the following append makes true.
            const auto slot = run.places.emplace(d, static_cast<int>(run.distances.size()));
            if (slot.second)
                run.distances.push_back(d);
            pair.run = found->second;
            pair.slot = slot.first->second;
        }
    }
    // Few runs each share their distances out between the threads; many run side by side, whole.
    const auto compute = [&](int r) {
        Run &run = runs[static_cast<size_t>(r)];
        AirfieldKernel::pointsAtDepth(m_kernel, m_structure, m_modules, run.radius, run.distances, run.z, run.noCouche,
                                      run.unit);
    };
    const int count = static_cast<int>(runs.size());
    // With 8 threads, 16 runs or more are shared out. Each call writes only to the unit array of
    // its own run, so they do not interfere.
    if (count >= 2 * ParallelJobs::threadCount()) {
        ParallelJobs::run(count, compute);
    } else {
        for (int r = 0; r < count; ++r)
            compute(r);
    }

    QVector<QList<double>> results;
    results.reserve(points.size());
    for (int i = 0; i < points.size(); ++i) {
        const int noCouche = points.at(i).noCouche;
        double stress[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        for (int w = 0; w < wheels; ++w) {
            const Pair &pair = pairs[static_cast<size_t>(i) * wheels + w];
            static const double NONE[4] = {0.0, 0.0, 0.0, 0.0};
            const double *unit = pair.run < 0 ? NONE : runs[static_cast<size_t>(pair.run)].unit.data() + 4 * pair.slot;
            const double p = m_avion->getCharge(w)->getP();
            // Brings the wheel's radial stresses into the common x and y axes before adding them;
            // stresses of different wheels can only be summed there.
            PointFormulas::addWheel(stress, unit[0] * p, unit[1] * p, unit[2] * p, unit[3] * p, pair.c, pair.s);
        }
        QList<double> result;
        for (double v : stress)
            result.append(v);
        // A layer index outside the list gives a zero modulus, which leaves the strains at zero
        // and avoids a division by it; the stresses are still reported.
        const double e = noCouche >= 0 && noCouche < m_modules.size() ? m_modules.at(noCouche) : 0.0;
        const double nu = layerPoisson(noCouche);
        double strain[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        if (e > 0.0)
            PointFormulas::strains(stress, e, nu, strain);
        for (double v : strain)
            result.append(v);
        double principal[3];
        PointFormulas::principalStresses(stress, principal);
        double principalStrains[3] = {0.0, 0.0, 0.0};
        if (e > 0.0) {
            for (int k = 0; k < 3; ++k) {
                // The two other stresses are taken in cyclic order, so k = 1 is paired with 2 and
                // 0.
                principalStrains[k] =
                    PointFormulas::principalStrain(principal[k], principal[(k + 1) % 3], principal[(k + 2) % 3], e, nu);
            }
        }
        int order[3] = {0, 1, 2};
        // Ranks by stress, largest first, and uses the same order for the strains so that E1
        // belongs to the direction of S1: stresses of 0.2, 0.9 and -0.1 give the order 1, 0, 2.
        // Equal stresses keep their original order.
        std::stable_sort(order, order + 3, [&principal](int a, int b) { return principal[a] > principal[b]; });
        for (int k : order)
            result.append(principal[k]);
        for (int k : order)
            result.append(principalStrains[k]);
        results.append(result);
    }
    return results;
}
