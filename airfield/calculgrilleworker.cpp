// The two operations of the worker instance: the thickness optimisation of one layer (with the granular sub-layer
// pre-step) and the pavement classification rating. Both run on the project's worker thread, report through
// signals, and stop early, without a result, when asked to.
#include "calculgrille.h"

#include "airfieldkernel.h"
#include "avion2.h"
#include "avstdroad.h"
#include "calculavion.h"
#include "consoletrace.h"
#include "layer.h"
#include "structure.h"
#include "trafic.h"

#include <QElapsedTimer>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
const QString GNT = QStringLiteral("gntSo");
const QString BITUM = QStringLiteral("bitum");
constexpr double TEXT_STEP = 99999.0; // progress value of a text step
constexpr double SUB_LAYER = 0.25;    // m, thickness of a granular sub-layer
constexpr double THINNEST = 0.001;    // m: thinner layers are removed after the pre-step
constexpr int MAX_BISECTIONS = 100;
constexpr double BRACKET_END = 0.011; // m: a bracket this narrow holds one centimetre
constexpr double NO_TARGET = 9999.9;
constexpr double PCR_START = 99999.99;
constexpr int UP_STEPS = 100;
constexpr int DOWN_STEPS = 10;
constexpr int MASS_BISECTIONS = 1000;
constexpr double MASS_BRACKET_END = 100.0; // kg
const QString RULE = QStringLiteral("---------------------------------------------------------------------------------"
                                    "------------------------------- <br>");

bool isType(const Layer *layer, const QString &type)
{
    return layer && layer->getMatType() == type;
}
} // namespace

void CalculGrille::reportStep(const QString &etape)
{
    emit progressionDOptimisation(etape, TEXT_STEP, 0.0);
}

void CalculGrille::setLayerThickness(int index, double epaisseur)
{
    if (Layer *layer = m_structure->getLayer(index)) {
        layer->setEpaisseur(epaisseur);
        emit sendLayerThickness(index, epaisseur);
    }
}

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

void CalculGrille::deleteLayer(int index)
{
    m_structure->deleteLayer(index);
    emit sendLayerDlt(index);
}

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

void CalculGrille::optimiserUneCUnC()
{
    QElapsedTimer timer;
    timer.start();
    emit progressionDOptimisation(QStringLiteral("pre"), TEXT_STEP, 0.0);
    const Layer *optimised = m_structure ? m_structure->getLayer(m_coucheOpt) : nullptr;
    if (!optimised) {
        reportStep(tr("Couche à optimiser introuvable.") + QStringLiteral("<br>"));
        emit optimisationFinie(m_minEpaisseur);
        return;
    }
    QString etape = tr("Calcul d'optimisation d'épaisseur d'une couche") + QStringLiteral("<br>") +
                    tr("Couche à optimiser : ") + optimised->getMateriau() + QStringLiteral("<br>") +
                    tr("Epaisseur minimale : ") + QString::number(m_minEpaisseur, 'f', 2) + QStringLiteral(" m<br>") +
                    tr("Epaisseur maximale : ") + QString::number(m_maxEpaisseur, 'f', 2) + QStringLiteral(" m<br>") +
                    tr("Objectif : Dommage maximal avec balayage  inférieur à ") +
                    QString::number(m_valeurCible, 'f', 3) + QStringLiteral("<br>") + RULE;
    reportStep(etape);

    int nGnt = 1;
    int hsLayer = 0;
    if (isType(optimised, GNT)) {
        reportStep(tr("Analyse initiale de couches gnt") + QStringLiteral("<br>"));
        nGnt = preOptimisationGnt();
        if (stopped())
            return;
    } else if (isType(m_structure->getLayer(2), BITUM)) {
        hsLayer = 2;
    } else if (isType(m_structure->getLayer(1), BITUM)) {
        hsLayer = 1;
    }
    const double e = (nGnt - 1) * SUB_LAYER;

    ConsoleTrace::line(QStringLiteral("OPTIMISATION"));
    emit progressionDOptimisation(QStringLiteral("opti"), m_maxEpaisseur - m_minEpaisseur, 0.0);
    ConsoleTrace::Line() << "COUCHE OPT : " << m_coucheOpt;
    ConsoleTrace::Line() << "PLAN CRITERE : " << m_planCritere;
    ConsoleTrace::Line() << "EPAISSEUR MIN RECHERCHE : " << m_minEpaisseur;
    reportStep(tr("Calcul de dommage à l'épaisseur minimale et maximale") + QStringLiteral("<br>") +
               tr("Epaisseur (m) -> Dommage (RSER (t))") + QStringLiteral("<br>"));

    double d = damageAtThickness(m_minEpaisseur, hsLayer);
    if (stopped())
        return;
    emit optiIncrement(m_minEpaisseur + e, d, m_rseR);
    if (m_valeurCible > d) {
        ConsoleTrace::Line() << "DOMMAGE DE L'EPAISSEUR MIN : " << d;
        ConsoleTrace::Line() << "LAYERNB : " << m_structure->getLayerNb();
        ConsoleTrace::line(QStringLiteral("EPAISSEUR MIN ATTEINTE"));
        emit optimisationFinie(e + m_minEpaisseur);
        return;
    }
    ConsoleTrace::Line() << "EPAISSEUR MAX RECHERCHE : " << m_maxEpaisseur;
    d = damageAtThickness(m_maxEpaisseur, hsLayer);
    if (stopped())
        return;
    ConsoleTrace::Line() << "DOMMAGE DE L'EPAISSEUR MAX : " << d;
    emit optiIncrement(m_maxEpaisseur + e, d, m_rseR);
    if (d > m_valeurCible) {
        ConsoleTrace::line(QStringLiteral("EPAISSEUR MAX ATTEINTE"));
        emit optimisationFinie(e + m_maxEpaisseur);
        return;
    }

    reportStep(RULE + tr("Optimisation de l'épaisseur par dichotomie") + QStringLiteral("<br>") +
               tr("Epaisseur (m) -> Dommage (RSER (t))") + QStringLiteral("<br>"));
    double t = (m_minEpaisseur + m_maxEpaisseur) / 2.0;
    d = 0.0;
    for (int iteration = 0; iteration < MAX_BISECTIONS; ++iteration) {
        if (m_maxEpaisseur - m_minEpaisseur <= BRACKET_END)
            break;
        t = std::round((m_minEpaisseur + m_maxEpaisseur) * 100.0 * 0.5) / 100.0;
        emit progressionDOptimisation(QStringLiteral("opti"), m_maxEpaisseur - m_minEpaisseur, e + t);
        d = damageAtThickness(t, hsLayer);
        if (stopped())
            return;
        ConsoleTrace::Line() << "DOMMAGE DE L'EPAISSEUR : " << d;
        emit optiIncrement(e + t, d, m_rseR);
        if (std::fabs(d - m_valeurCible) < m_valeurCible / 100.0)
            break;
        if (d > m_valeurCible)
            m_minEpaisseur = t;
        else
            m_maxEpaisseur = t;
    }
    // Within 1 % of the target but above it by more than 0.1 %: one more centimetre, on the safe side.
    if (d - m_valeurCible > m_valeurCible / 1000.0) {
        t += 0.01;
        d = damageAtThickness(t, hsLayer);
        if (stopped())
            return;
        emit optiIncrement(e + t, d, m_rseR);
    }
    ConsoleTrace::Line() << "Temps d'optimisation : " << timer.elapsed() << "milliseconds";
    emit optimisationFinie(e + t);
}

int CalculGrille::preOptimisationGnt()
{
    const int r = m_structure->getIsRigidBedrock() ? 1 : 0;
    auto layerCount = [this]() { return m_structure->getLayerNb(); };
    int i = 0;
    for (i = 0; i < layerCount() - 2 - r; ++i) {
        if (isType(m_structure->getLayer(i), GNT))
            setLayerThickness(i, 0.0);
    }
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
                double modulus = std::min(3.0 * below->getModule(), 600.0);
                if (m_typeFondGNT == 2)
                    modulus = std::min(modulus, 400.0);
                insertSubLayer(j, SUB_LAYER, modulus, below);
                const int n = layerCount();
                if (m_typeFondGNT == 1 && count > 2) {
                    ConsoleTrace::Line() << "LAYERNB: " << n;
                    ConsoleTrace::Line() << "i : " << j;
                    for (int k = n - 2 - r; k >= i + 3; --k) {
                        ConsoleTrace::Line() << "COUCHE GNT2 : " << k;
                        Layer *layer = m_structure->getLayer(k);
                        layer->setMatNum(1);
                        layer->setMateriau(QStringLiteral("gnt cg2"));
                        layer->setModule(std::min(2.5 * m_structure->getLayer(k + 1)->getModule(), 400.0));
                        emit sendLayerMaterial(k, layer->getMatNum(), layer->getMateriau(), layer->getModule());
                        ConsoleTrace::Line() << "NEW MODULE GNT2 : " << layer->getModule();
                    }
                    for (int k = std::min(i + 2, n - 2 - r); k >= i + 1; --k) {
                        ConsoleTrace::Line() << "COUCHE GNT1 : " << k;
                        Layer *layer = m_structure->getLayer(k);
                        layer->setMatNum(0);
                        layer->setMateriau(QStringLiteral("gnt cg1"));
                        layer->setModule(std::min(3.0 * m_structure->getLayer(k + 1)->getModule(), 600.0));
                        emit sendLayerMaterial(k, layer->getMatNum(), layer->getMateriau(), layer->getModule());
                        ConsoleTrace::Line() << "NEW MODULE GNT1 : " << layer->getModule();
                    }
                }
                for (CalculAvion *response : m_calculAvions)
                    response->updateCouchesGnt(j, 1);
                // The grid's own plane numbers follow the insertion too, as they follow a deletion below.
                for (int &plan : m_calculatedPlans) {
                    if (plan > m_nbPlansParCouches * j)
                        plan += m_nbPlansParCouches;
                }
                top = j;
            }
            calculateRserElem6();
            calculateDomAvions();
            calculateDomCumElem();
            d = getDommCumMax(true, m_planCritere);
            i = top - 1;
            remaining -= SUB_LAYER;
        } while (d > m_valeurCible && count * SUB_LAYER < m_maxEpaisseur);
    }
    m_maxEpaisseur = std::min(remaining, SUB_LAYER);
    if (count > 1)
        m_minEpaisseur = 0.0;

    // Layers left without thickness go; the semi-infinite last layer always stays.
    for (int j = 0; j < layerCount() - 1;) {
        if (m_structure->getLayer(j)->getEpaisseur() >= THINNEST) {
            ++j;
            continue;
        }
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

double CalculGrille::criticalDamage(int critical, int k, double mass)
{
    Avion2 *avion = m_trafic.at(critical);
    avion->setMasse(mass);
    avion->updateChargesRouesPressionConst();
    calculateDomAvionElem(critical);
    return m_calculAvions.at(critical)->getDommMax(true, k);
}

void CalculGrille::calculatePCR(int iTypeSol)
{
    QElapsedTimer timer;
    timer.start();
    const int count = m_calculAvions.size();
    QVector<double> acrs;
    QVector<double> masses;
    QVector<int> movements;
    QVector<bool> present(count, true);
    int maxAcrAircraft = 0;
    double maxAcr = 0.0;
    for (int i = 0; i < count; ++i) {
        Avion2 *avion = m_trafic.at(i);
        avion->calculateAcr(iTypeSol);
        acrs.append(avion->getAcr());
        masses.append(avion->getMasse());
        movements.append(avion->getTrafic()->getNbMvtT());
        if (avion->getAcr() > maxAcr) {
            maxAcr = avion->getAcr();
            maxAcrAircraft = i;
        }
    }
    ConsoleTrace::Line() << "ACR max :" << maxAcr;
    ConsoleTrace::Line() << "Avion avec ACR max :" << maxAcrAircraft;
    ConsoleTrace::Line() << "Masses originales :" << masses;
    ConsoleTrace::Line() << "Mvts originaux :" << movements;
    ConsoleTrace::Line() << "Categorie du sol :" << iTypeSol;

    auto restore = [&](int i) {
        Avion2 *avion = m_trafic.at(i);
        avion->getTrafic()->setNbMvtT(movements.at(i));
        m_calculAvions.at(i)->setNbMvt(movements.at(i));
        avion->setMasse(masses.at(i));
        avion->updateChargesRouesPressionConst();
        present[i] = true;
    };
    auto restoreAll = [&]() {
        for (int i = 0; i < count; ++i)
            restore(i);
    };

    double pcr = PCR_START;
    double maxDamage = 0.0;
    bool rated = false;
    for (int k = 0; k < m_criterePlan.size() && count > 0; ++k) {
        restoreAll();
        double planeRating = 0.0;
        bool planeRated = false;
        // Every step removes one aircraft: the identification ends at the latest when none is left.
        for (int step = 0; step < count; ++step) {
            if (stopped()) {
                restoreAll();
                return;
            }
            reportStep(tr("Critère : ") + QString::number(k) + tr(" - Calcul du dommage cumulé") +
                       QStringLiteral("<br>") + tr(" Identification de l'avion critique"));
            ConsoleTrace::Line() << "Avions restants dans le trafic :" << present;
            if (k == 0)
                calculateRserElem6();
            forEachResponse([&](int i) {
                if (present.at(i))
                    m_calculAvions.at(i)->calculateDommages(m_rseR, true);
                else
                    m_calculAvions.at(i)->initDommages();
            });
            calculateDomCumElem();
            int iMax = 0;
            const double d = rowMax(m_dommCumAB.value(k), &iMax);
            ConsoleTrace::Line() << "d_ab(trafic) =" << d;
            maxDamage = std::max(maxDamage, d);
            // Traffic that does no damage (no movements) admits any mass: the upward search would stop at its step
            // limit and rate an aircraft eleven times its weight. Such traffic limits nothing on this plane.
            if (!(d > 0.0)) {
                ConsoleTrace::line(QStringLiteral("Trafic restant sans dommage : plan non limitant"));
                break;
            }

            // Only an aircraft still in the traffic can be the critical one.
            int critical = -1;
            double contribution = 0.0;
            for (int i = 0; i < count; ++i) {
                if (!present.at(i))
                    continue;
                const double v = m_calculAvions.at(i)->getDommAB(k, iMax);
                if (critical < 0 || v > contribution) {
                    critical = i;
                    contribution = v;
                }
            }
            if (critical < 0)
                break;
            ConsoleTrace::Line() << "Plus importante contribuition au dommage :" << contribution;
            ConsoleTrace::Line() << "Avion plus endomageant :" << critical;

            Avion2 *avion = m_trafic.at(critical);
            const int n = avion->getTrafic()->getNbMvtT();
            ConsoleTrace::Line() << "Mvts original :" << n;
            const double dc = m_calculAvions.at(critical)->getDommMax(true, k);
            // Without a damage of its own the aircraft cannot stand for the traffic: its movements stay.
            int adjusted = n;
            if (dc > 0.0) {
                const double ratio = n * (d / dc);
                adjusted = std::isfinite(ratio) ? static_cast<int>(std::min(ratio, static_cast<double>(INT_MAX))) : n;
            }
            avion->getTrafic()->setNbMvtT(adjusted);
            m_calculAvions.at(critical)->setNbMvt(adjusted);
            ConsoleTrace::Line() << "Mvts ajusté :" << adjusted;
            ConsoleTrace::Line() << "Masse originale :" << avion->getMasse() << " | Dommage :" << d;
            reportStep(tr("Critère : ") + QString::number(k) + tr(" - Avion : ") + QString::number(critical) +
                       QStringLiteral(" ") + QStringLiteral("<br>") + tr(" Calcul de la masse maximale admissible "));

            const double m0 = avion->getMasse();
            const double step10 = m0 / 10.0;
            double lo;
            double hi;
            if (d > 1.0) {
                hi = m0;
                lo = m0 - step10;
                double dLo = criticalDamage(critical, k, lo);
                // A mass must stay positive: the bracket stops one tenth above zero.
                for (int s = 0; s < DOWN_STEPS && dLo > 1.0 && lo - step10 > 0.0 && !stopped(); ++s) {
                    hi = lo;
                    lo -= step10;
                    dLo = criticalDamage(critical, k, lo);
                    ConsoleTrace::Line() << "Dommage masse min :" << dLo << " | Masse min :" << lo;
                }
            } else {
                lo = m0;
                hi = m0 + step10;
                double dHi = criticalDamage(critical, k, hi);
                for (int s = 0; s < UP_STEPS && dHi < 1.0 && !stopped(); ++s) {
                    lo = hi;
                    hi += step10;
                    dHi = criticalDamage(critical, k, hi);
                    ConsoleTrace::Line() << "Dommage masse max :" << dHi << " | Masse max :" << hi;
                }
            }
            ConsoleTrace::Line() << "Masse min :" << lo << " | Masse max :" << hi;
            for (int s = 0; s < MASS_BISECTIONS && !stopped(); ++s) {
                if (std::fabs(hi - lo) <= MASS_BRACKET_END)
                    break;
                const double mid = (hi + lo) / 2.0;
                const double dm = criticalDamage(critical, k, mid);
                ConsoleTrace::Line() << "Masse :" << mid << " | Dommage :" << dm;
                if (std::fabs(dm - 1.0) < 0.001)
                    break;
                if (dm < 1.0)
                    lo = mid;
                else
                    hi = mid;
            }
            if (stopped()) {
                restoreAll();
                return;
            }
            const double acr = avion->calculateAcr(iTypeSol);
            acrs.append(acr);
            present[critical] = false;
            ConsoleTrace::Line() << "New ACR :" << acr;
            ConsoleTrace::Line() << "ACRs :" << acrs;
            planeRating = std::max(planeRating, acr);
            planeRated = true;
            if (critical == maxAcrAircraft)
                break;
            if (std::none_of(present.begin(), present.end(), [](bool b) { return b; })) {
                ConsoleTrace::line(QStringLiteral("Identification terminee sans l'avion d'ACR maximal"));
                break;
            }
        }
        if (planeRated) {
            pcr = std::min(pcr, planeRating);
            rated = true;
        }
    }
    restoreAll();
    // No calculated plane, no aircraft or no damaging traffic: no rating can be given (-1, shown as "XXX").
    if (!rated)
        pcr = -1.0;
    ConsoleTrace::line(QStringLiteral("FIN DU CALCUL PCR"));
    ConsoleTrace::Line() << "PCR :" << pcr;
    emit calculPCRFini(pcr, static_cast<int>(timer.elapsed() / 1000), remainingLife(maxDamage), 0);
}
