// The two operations of the worker instance: the thickness optimisation of one layer (with the granular sub-layer
// pre-step) and the pavement classification rating. Both run on the project's worker thread, report through
// signals, and stop early, without a result, when asked to.
#include "calculgrille.h"

#include "airfieldkernel.h"
#include "avion2.h"
#include "avstdroad.h"
#include "calculavion.h"
#include "consoletrace.h"
#include "granularsublayers.h"
#include "layer.h"
#include "messagenumber.h"
#include "pcrsearch.h"
#include "structure.h"
#include "trafic.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace {
const QString GNT = QStringLiteral("gntSo");
const QString GRID_BITUM = QStringLiteral("bitum");
constexpr double GRID_TEXT_STEP = 99999.0; // progress value of a text step
constexpr double SUB_LAYER = 0.25;         // m, thickness of a granular sub-layer
constexpr double THINNEST = 0.001;         // m: thinner layers are removed after the pre-step
constexpr int MAX_BISECTIONS = 100;
constexpr double BRACKET_END = 0.011; // m: a bracket this narrow holds one centimetre
constexpr double NO_TARGET = 9999.9;
// Thicknesses closer than this (m) are one: the grid's damages at one stand for the other.
constexpr double SAME_THICKNESS = 1e-9;
const QString RULE = QStringLiteral("---------------------------------------------------------------------------------"
                                    "------------------------------- <br>");

// A null layer matches no type, so the scans below can test what getLayer returns without checking
// it first.
bool isType(const Layer *layer, const QString &type)
{
    return layer && layer->getMatType() == type;
}

// A layer as the structure page names it: a free layer has no material name.
QString layerName(const Layer *layer)
{
    return layer->getMateriau().isEmpty() ? CalculGrille::tr("Autre") : layer->getMateriau();
}
} // namespace

// Returns the index of the topmost layer of the granular run that holds coucheOpt and reaches down
// to the platform, or -1 when there is no such run. With 6 layers and no rigid bedrock the
// platform is 5 and bottom is 4; if layers 2 to 4 are granular, a coucheOpt of 3 gives 2.
int CalculGrille::granularBaseTop(const Structure *structure, int coucheOpt)
{
    if (!structure)
        return -1;
    // The layer that rests on the platform: above the last layer, or above the last two with a rigid bedrock.
    const int bottom = structure->getLayerNb() - 2 - (structure->getIsRigidBedrock() ? 1 : 0);
    if (coucheOpt < 0 || coucheOpt > bottom)
        return -1;
    // One layer of another type between the chosen one and the platform is enough to rule the base
    // out, since the pre-step rebuilds it from the platform upward without a gap.
    for (int i = coucheOpt; i <= bottom; ++i) {
        if (!isType(structure->getLayer(i), GNT))
            return -1;
    }
    int top = coucheOpt;
    while (top > 0 && isType(structure->getLayer(top - 1), GNT))
        --top;
    return top;
}

// Returns the text of the refusal, or an empty string when there is nothing to refuse: the chosen
// layer is not granular, or its base can be rebuilt. It changes nothing, so it can be called
// before the optimisation touches the structure.
QString CalculGrille::granularBaseRefusal(const Structure *structure, int coucheOpt)
{
    const Layer *chosen = structure ? structure->getLayer(coucheOpt) : nullptr;
    if (!isType(chosen, GNT) || granularBaseTop(structure, coucheOpt) >= 0)
        return QString();
    const int platform = structure->getLayerNb() - 1 - (structure->getIsRigidBedrock() ? 1 : 0);
    if (coucheOpt >= platform)
        return tr("La couche « %1 » n'est pas au-dessus de la plate-forme : son épaisseur ne s'optimise pas. La "
                  "structure n'a pas été modifiée.")
            .arg(layerName(chosen));
    // This scan ends above the platform: granularBaseTop has returned -1 for a granular layer
    // above it, so at least one layer between the two is of another type. The first one found is
    // named in the message.
    int between = coucheOpt + 1;
    while (isType(structure->getLayer(between), GNT))
        ++between;
    return tr("La couche granulaire « %1 » ne repose pas sur la plate-forme : la couche « %2 » l'en sépare. Son "
              "optimisation la reconstruit par sous-couches de 0,25 m à partir de la plate-forme et ne peut pas "
              "s'appliquer ici. La structure n'a pas été modifiée.")
        .arg(layerName(chosen), layerName(structure->getLayer(between)));
}

// Text steps share the progress signal with the numeric ones; the value GRID_TEXT_STEP is what
// marks them as text.
void CalculGrille::reportStep(const QString &etape)
{
    emit progressionDOptimisation(etape, GRID_TEXT_STEP, 0.0);
}

// Thickness changes go through here so that the structure and the receivers of the signal stay in
// step. An index without a layer changes nothing and sends nothing.
void CalculGrille::setLayerThickness(int index, double epaisseur)
{
    if (Layer *layer = m_structure->getLayer(index)) {
        layer->setEpaisseur(epaisseur);
        emit sendLayerThickness(index, epaisseur);
    }
}

// The new layer takes everything but its thickness and modulus from model. These properties are
// read into locals first because model belongs to the structure being changed, and the signal sent
// after the insertion needs them again.
void CalculGrille::insertSubLayer(int index, double epaisseur, double module, const Layer *model)
{
    const double nu = model->getNu();
    const int bibNum = model->getBibNum();
    const QString bibName = model->getBibName();
    const int matNum = model->getMatNum();
    const QString materiau = model->getMateriau();
    const QString matType = model->getMatType();
    const double temperature = model->getTemperature();
    const double frequence = model->getFrequence();
    const int critere = model->getAVStdRoad() ? model->getAVStdRoad()->getCritere() : 0;
    m_structure->insertLayer(index, epaisseur, module, nu, bibNum, bibName, matNum, materiau, matType, temperature,
                             frequence, 1, critere);
    emit sendLayerAdd(index, epaisseur, module, nu, bibNum, bibName, matNum, materiau, matType, temperature, frequence,
                      1, critere);
}

// Only the structure and the signal are handled here. The caller must still update the responses
// and shift the plane numbers, as the end of preOptimisationGnt does.
void CalculGrille::deleteLayer(int index)
{
    m_structure->deleteLayer(index);
    emit sendLayerDlt(index);
}

// The list follows the order of m_calculatedPlans and reads the cumulated damages as they stand,
// so the grid must last have been counted at the thickness being reported.
QList<double> CalculGrille::planeDamages() const
{
    QList<double> damages;
    for (int p = 0; p < m_calculatedPlans.size(); ++p)
        damages.append(getDommCumMax(true, p));
    return damages;
}

// One trial of the search. The order matters: the thickness is set first, the reference wheel is
// found for that structure, the aircraft damages are counted, then cumulated. It leaves the
// structure, m_rseR and the grid's damages at t. After a stop the returned value means nothing, so
// callers test stopped() before using it.
double CalculGrille::damageAtThickness(double t, int hsLayer)
{
    setLayerThickness(m_coucheOpt, t);
    if (Layer *hs = m_structure->getLayer(hsLayer)) {
        if (AVStdRoad *av = hs->getAVStdRoad()) {
            av->setHs(t);
            av->calcSh();
            av->calcKr();
            emit sendLayerHs(hsLayer, t);
        }
    }
    calculateRserElem6();
    calculateDomAvions();
    calculateDomCumElem();
    return getDommCumMax(true, m_planCritere);
}

// Tries the minimum thickness, then the maximum, and bisects between them only if the target lies
// between their damages. A refusal ends in optimisationRefusee, a result in optimisationFinie
// through finish, and a stop in neither. The member bounds m_minEpaisseur and m_maxEpaisseur serve
// as the bracket and are overwritten on the way.
void CalculGrille::optimiserUneCUnC()
{
    QElapsedTimer timer;
    timer.start();
    emit progressionDOptimisation(QStringLiteral("pre"), GRID_TEXT_STEP, 0.0);
    const Layer *optimised = m_structure ? m_structure->getLayer(m_coucheOpt) : nullptr;
    if (!optimised) {
        refuseOptimisation(tr("Couche à optimiser introuvable."));
        return;
    }
    QString etape = tr("Calcul d'optimisation d'épaisseur d'une couche") + QStringLiteral("<br>") +
                    tr("Couche à optimiser : ") + optimised->getMateriau() + QStringLiteral("<br>") +
                    tr("Epaisseur minimale : ") + MessageNumber::cellFixed(m_minEpaisseur, 2) +
                    QStringLiteral(" m<br>") + tr("Epaisseur maximale : ") +
                    MessageNumber::cellFixed(m_maxEpaisseur, 2) + QStringLiteral(" m<br>") +
                    tr("Objectif : Dommage maximal avec balayage  inférieur à ") +
                    MessageNumber::cellFixed(m_valeurCible, 3) + QStringLiteral("<br>") + RULE;
    reportStep(etape);

    // One layer by default, which makes the offset e below zero for a layer that is not granular.
    int nGnt = 1;
    int hsLayer = 0;
    if (isType(optimised, GNT)) {
        // The refusal comes before any change: the structure stays as the user left it.
        const QString refusal = granularBaseRefusal(m_structure, m_coucheOpt);
        if (!refusal.isEmpty()) {
            refuseOptimisation(refusal);
            return;
        }
        reportStep(tr("Analyse initiale de couches gnt") + QStringLiteral("<br>"));
        nGnt = preOptimisationGnt();
        if (stopped())
            return;
    } else if (isType(m_structure->getLayer(2), GRID_BITUM)) {
        hsLayer = 2;
    } else if (isType(m_structure->getLayer(1), GRID_BITUM)) {
        hsLayer = 1;
    }
    // Thickness of the full sub-layers under the one being searched. With 3 sub-layers e is 0.5 m,
    // and a trial t of 0.10 is reported as 0.60, the thickness of the whole base.
    const double e = (nGnt - 1) * SUB_LAYER;

    ConsoleTrace::line(QStringLiteral("OPTIMISATION"));
    emit progressionDOptimisation(QStringLiteral("opti"), m_maxEpaisseur - m_minEpaisseur, 0.0);
    ConsoleTrace::Line() << "COUCHE OPT : " << m_coucheOpt;
    ConsoleTrace::Line() << "PLAN CRITERE : " << m_planCritere;
    ConsoleTrace::Line() << "EPAISSEUR MIN RECHERCHE : " << m_minEpaisseur;
    reportStep(tr("Calcul de dommage à l'épaisseur minimale et maximale") + QStringLiteral("<br>") +
               tr("Epaisseur (m) -> Dommage (RSER (t))") + QStringLiteral("<br>"));

    // The thickness whose damages the grid holds: the result is reported with the damages of its own thickness.
    double last = m_minEpaisseur;
    // Counts again only if the grid holds another thickness than t, then sends the plane damages
    // before the final signal, so that a receiver has them when the end is announced.
    const auto finish = [&](double t) {
        if (std::fabs(t - last) > SAME_THICKNESS) {
            const double domm = damageAtThickness(t, hsLayer);
            if (stopped())
                return;
            emit optiIncrement(e + t, domm, m_rseR);
        }
        emit optimisationDamages(planeDamages());
        emit optimisationFinie(e + t);
    };

    double d = damageAtThickness(m_minEpaisseur, hsLayer);
    if (stopped())
        return;
    emit optiIncrement(m_minEpaisseur + e, d, m_rseR);
    // Already under the target at the minimum: no thinner layer is allowed, so the minimum is the
    // result and the maximum is not tried.
    if (m_valeurCible > d) {
        ConsoleTrace::Line() << "DOMMAGE DE L'EPAISSEUR MIN : " << d;
        ConsoleTrace::Line() << "LAYERNB : " << m_structure->getLayerNb();
        ConsoleTrace::line(QStringLiteral("EPAISSEUR MIN ATTEINTE"));
        finish(m_minEpaisseur);
        return;
    }
    ConsoleTrace::Line() << "EPAISSEUR MAX RECHERCHE : " << m_maxEpaisseur;
    last = m_maxEpaisseur;
    d = damageAtThickness(m_maxEpaisseur, hsLayer);
    if (stopped())
        return;
    ConsoleTrace::Line() << "DOMMAGE DE L'EPAISSEUR MAX : " << d;
    emit optiIncrement(m_maxEpaisseur + e, d, m_rseR);
    // The target is exceeded even at the maximum, which is still reported as the result, with its
    // own damages.
    if (d > m_valeurCible) {
        ConsoleTrace::line(QStringLiteral("EPAISSEUR MAX ATTEINTE"));
        finish(m_maxEpaisseur);
        return;
    }

    reportStep(RULE + tr("Optimisation de l'épaisseur par dichotomie") + QStringLiteral("<br>") +
               tr("Epaisseur (m) -> Dommage (RSER (t))") + QStringLiteral("<br>"));
    double t = (m_minEpaisseur + m_maxEpaisseur) / 2.0;
    // A bracket that is narrow from the start leaves d at 0, so the extra centimetre below is not
    // added. With 0.10 to 0.11, t stays at 0.105 while last is 0.11, and finish counts the damages
    // at 0.105.
    d = 0.0;
    for (int iteration = 0; iteration < MAX_BISECTIONS; ++iteration) {
        if (m_maxEpaisseur - m_minEpaisseur <= BRACKET_END)
            break;
        // Trials fall on whole centimetres: 0.20 to 0.26 gives 0.23. Once the bracket is one
        // centimetre wide no new value lies inside it, hence the exit above.
        t = std::round((m_minEpaisseur + m_maxEpaisseur) * 100.0 * 0.5) / 100.0;
        emit progressionDOptimisation(QStringLiteral("opti"), m_maxEpaisseur - m_minEpaisseur, e + t);
        last = t;
        d = damageAtThickness(t, hsLayer);
        if (stopped())
            return;
        ConsoleTrace::Line() << "DOMMAGE DE L'EPAISSEUR : " << d;
        emit optiIncrement(e + t, d, m_rseR);
        if (std::fabs(d - m_valeurCible) < m_valeurCible / 100.0)
            break;
        // The bisection relies on damage falling as the layer thickens: too much damage raises the
        // lower bound, otherwise the upper bound comes down.
        if (d > m_valeurCible)
            m_minEpaisseur = t;
        else
            m_maxEpaisseur = t;
    }
    // Within 1 % of the target but above it by more than 0.1 %: one more centimetre, on the safe side.
    if (d - m_valeurCible > m_valeurCible / 1000.0) {
        // With a target of 1 and a last damage of 1.005, the excess of 0.005 is over 0.001 and the
        // step is taken. It also serves a bracket that closed on its failing end: between 0.10 and
        // 0.12, if 0.11 is too damaging, 0.12 is taken and counted.
        t += 0.01;
        last = t;
        d = damageAtThickness(t, hsLayer);
        if (stopped())
            return;
        emit optiIncrement(e + t, d, m_rseR);
    }
    ConsoleTrace::Line() << "Temps d'optimisation : " << timer.elapsed() << "milliseconds";
    finish(t);
}

void CalculGrille::refuseOptimisation(const QString &reason)
{
    reportStep(reason + QStringLiteral("<br>"));
    emit optimisationRefusee(reason);
}

// Grows the base in sub-layers of 0.25 m until the damage meets the target or the maximum
// thickness is reached, and returns their number. It also prepares the search that follows:
// m_coucheOpt becomes the top sub-layer and the two thickness bounds become those of that
// sub-layer alone.
int CalculGrille::preOptimisationGnt()
{
    // The base is grown from the platform upward: only a granular base that rests on the platform can be, and only
    // its own layers are rebuilt; a granular layer elsewhere in the structure keeps its thickness.
    const int baseTop = granularBaseTop(m_structure, m_coucheOpt);
    if (baseTop < 0)
        return -1;
    // This index stays right to the end: insertions are made at the top of the base, and removing
    // the empty layers brings the highest remaining sub-layer up to it.
    m_coucheOpt = baseTop;
    const int r = m_structure->getIsRigidBedrock() ? 1 : 0;
    auto layerCount = [this]() { return m_structure->getLayerNb(); };
    int i = baseTop;
    // Empties the base except its lowest layer, and leaves i on that layer, where the growth
    // starts.
    for (; i < layerCount() - 2 - r; ++i)
        setLayerThickness(i, 0.0);
    // Starts one sub-layer too high so that, after the loop, it is the room left for the top
    // sub-layer. For a maximum of 0.60, 3 sub-layers leave 0.85 - 0.75 = 0.10, and 0.5 + 0.10
    // gives back 0.60.
    double remaining = m_maxEpaisseur + SUB_LAYER;
    ConsoleTrace::line(QStringLiteral(
        "----------------------------------PREOPTIMISATION GNT-----------------------------------------"));
    int count = 0;
    if (m_valeurCible < NO_TARGET && m_maxEpaisseur > 0.0) {
        double d = 0.0;
        do {
            if (stopped())
                return count;
            ConsoleTrace::Line() << "COUCHE : " << i;
            int top = i;
            Layer *current = m_structure->getLayer(i);
            if (isType(current, GNT)) {
                ++count;
                ConsoleTrace::Line() << "nbCouchesGNT : " << count;
                setLayerThickness(i, SUB_LAYER);
            } else {
                // The existing granular layers are used up, so a new sub-layer goes in just under
                // layer i, on top of the base. As top becomes j, i keeps its value for the next
                // round.
                const int j = i + 1;
                const Layer *below = m_structure->getLayer(j);
                // The kernel takes 18 layers at most: a base that would need more sub-layers is not grown further.
                if (!below || layerCount() >= AirfieldKernel::MAX_LAYERS) {
                    reportStep(tr("La structure ne peut pas dépasser %1 couches : la couche granulaire n'est pas "
                                  "subdivisée davantage.")
                                   .arg(AirfieldKernel::MAX_LAYERS) +
                               QStringLiteral("<br>"));
                    ConsoleTrace::line(QStringLiteral("PREOPTIMISATION GNT : 18 couches atteintes, arret"));
                    break;
                }
                ++count;
                ConsoleTrace::Line() << "nbCouchesGNT : " << count;
                double modulus = GranularSubLayers::cg1Modulus(below->getModule());
                if (m_typeFondGNT == 2)
                    modulus = std::min(modulus, GranularSubLayers::CG2_CEILING);
                insertSubLayer(j, SUB_LAYER, modulus, below);
                const int n = layerCount();
                if (m_typeFondGNT == 1 && count > 2) {
                    ConsoleTrace::Line() << "LAYERNB: " << n;
                    ConsoleTrace::Line() << "i : " << j;
                    // Both loops go from the bottom up because each modulus is derived from that
                    // of the layer below, which must already be updated. With i = 1 and the
                    // platform at 7, layers 6 to 4 become cg2, then 3 and 2, the top two, become
                    // cg1.
                    for (int k = n - 2 - r; k >= i + 3; --k) {
                        ConsoleTrace::Line() << "COUCHE GNT2 : " << k;
                        Layer *layer = m_structure->getLayer(k);
                        layer->setMatNum(1);
                        layer->setMateriau(QStringLiteral("gnt cg2"));
                        layer->setModule(GranularSubLayers::cg2Modulus(m_structure->getLayer(k + 1)->getModule()));
                        emit sendLayerMaterial(k, layer->getMatNum(), layer->getMateriau(), layer->getModule());
                        ConsoleTrace::Line() << "NEW MODULE GNT2 : " << layer->getModule();
                    }
                    for (int k = std::min(i + 2, n - 2 - r); k >= i + 1; --k) {
                        ConsoleTrace::Line() << "COUCHE GNT1 : " << k;
                        Layer *layer = m_structure->getLayer(k);
                        layer->setMatNum(0);
                        layer->setMateriau(QStringLiteral("gnt cg1"));
                        layer->setModule(GranularSubLayers::cg1Modulus(m_structure->getLayer(k + 1)->getModule()));
                        emit sendLayerMaterial(k, layer->getMatNum(), layer->getMateriau(), layer->getModule());
                        ConsoleTrace::Line() << "NEW MODULE GNT1 : " << layer->getModule();
                    }
                }
                for (CalculAvion *response : m_calculAvions)
                    response->updateCouchesGnt(j, 1);
                // The grid's own plane numbers follow the insertion too, as they follow a deletion below.
                for (int &plan : m_calculatedPlans) {
                    // With two planes a layer and j = 3, plane 6, the top of layer 3, keeps its
                    // number while 7 becomes 9. m_planCritere is a position in this list, not a
                    // plane number, so it does not move.
                    if (plan > m_nbPlansParCouches * j)
                        plan += m_nbPlansParCouches;
                }
                top = j;
            }
            // Same sequence as in damageAtThickness: the reference wheel has to be found again for
            // the new structure before the damages are counted.
            calculateRserElem6();
            calculateDomAvions();
            calculateDomCumElem();
            d = getDommCumMax(true, m_planCritere);
            i = top - 1;
            remaining -= SUB_LAYER;
        } while (d > m_valeurCible && count * SUB_LAYER < m_maxEpaisseur);
    }
    // The top sub-layer never exceeds 0.25 m. If the target is met early, say after 2 sub-layers
    // of a 0.60 maximum, 0.35 is left and is cut to 0.25.
    m_maxEpaisseur = std::min(remaining, SUB_LAYER);
    if (count > 1)
        m_minEpaisseur = 0.0;

    // Sub-layers left without thickness go; the platform and the layers outside the base stay as they were.
    for (int j = baseTop; j < layerCount() - 1 - r;) {
        if (m_structure->getLayer(j)->getEpaisseur() >= THINNEST) {
            ++j;
            continue;
        }
        // j is not advanced after a removal, since the next layer takes this index. The responses
        // and the plane numbers are moved back at once, so they match the structure before the
        // next index is examined.
        deleteLayer(j);
        for (CalculAvion *response : m_calculAvions) {
            ConsoleTrace::line(QStringLiteral("SUPRESSION"));
            response->updateCouchesGnt(j, -1);
        }
        for (int &plan : m_calculatedPlans) {
            if (plan > m_nbPlansParCouches * j)
                plan -= m_nbPlansParCouches;
        }
    }
    return count;
}

// Hands the grid to PcrSearch and turns its result into signals. A stopped search sends nothing;
// otherwise the critical aircraft, if there is one, is sent before the rating.
void CalculGrille::calculatePCR(int iTypeSol)
{
    QElapsedTimer timer;
    timer.start();
    const PcrSearch::Result result = PcrSearch(*this, m_kernel, iTypeSol).run();
    if (result.stopped)
        return;
    // A negative aircraft index means that no critical aircraft was found; the rating is still
    // sent.
    const PcrSearch::Rating &critical = result.critical;
    if (critical.aircraft >= 0)
        emit pcrCriticalAircraft(critical.aircraft, critical.allowableMass, critical.maximumMass,
                                 static_cast<int>(critical.source), static_cast<int>(critical.reach));
    // The time is given in whole seconds, rounded down: 2900 ms gives 2.
    emit calculPCRFini(result.pcr, static_cast<int>(timer.elapsed() / 1000), remainingLife(result.maxDamage), 0);
}
