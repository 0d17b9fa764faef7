// The damage calculation of the equivalent-temperature project: cumulated fatigue damage over the temperature
// profiles, the damage curve against uniform temperature of each calculation point, and the equivalent temperatures.
#include "avstdroad.h"
#include "canvasdata.h"
#include "consoletrace.h"
#include "epsidata.h"
#include "equivalenttemperature.h"
#include "jumelage.h"
#include "layer.h"
#include "noyau5layertable.h"
#include "projetteq.h"
#include "structure.h"
#include "thetadata.h"
#include "trafficdata.h"

#include <cmath>

namespace {

QString g6(double v)
{
    return QString::number(v, 'g', 6);
}

// A sub-layer without a temperature of its own (an unbound or treated one, whose modulus does not depend on it) has
// no temperature to write: the column says so rather than show a sentinel.
QString temperatureText(double celsius)
{
    return celsius <= ThetaData::NO_TEMPERATURE ? QStringLiteral("-") : g6(celsius);
}

} // namespace

QString ProjetTEq::refusal() const
{
    const int code = m_jumelage->getOptionJum();
    if (code != 0 && code != 1)
        return tr("Calcul non réalisé : seules les charges à jumelage sont traitées (la roue isolée ne "
                  "l'est pas).");
    const double a = m_jumelage->getRayon();
    const double q = m_jumelage->getPression();
    const double e = m_jumelage->getEntreAxe();
    if (!(a > 0.0 && std::isfinite(a)) || !(q > 0.0 && std::isfinite(q)) || !(e > 0.0 && std::isfinite(e)))
        return tr("Calcul non réalisé : le rayon, la pression et l'entraxe du jumelage doivent être "
                  "positifs.");
    const int n = m_thetaData->getNbCalcLayers();
    if (n < 1)
        return tr("Calcul non réalisé : la structure n'a pas de couche.");
    if (n > Noyau5LayerTable::ROWS)
        return tr("Calcul non réalisé : la structure donne %1 sous-couches de calcul, le noyau en accepte "
                  "au plus %2. Réduisez le nombre ou l'épaisseur des couches bitumineuses.")
            .arg(n)
            .arg(Noyau5LayerTable::ROWS);
    for (int s = 0; s < n; ++s) {
        const Layer *layer = m_structure->getLayer(m_thetaData->getCalcLayerIndex(s));
        if (!(layer->getModule() > 0.0) && !m_thetaData->getCalcLayerIsBitum(s))
            return tr("Calcul non réalisé : le module de la couche %1 doit être positif.")
                .arg(m_thetaData->getCalcLayerIndex(s) + 1);
    }
    const QList<int> unbound = m_thetaData->unboundBitumLayers(m_materialDB);
    if (!unbound.isEmpty())
        return tr("Calcul non réalisé : le matériau bitumineux de la couche %1 n'est pas dans sa "
                  "bibliothèque (pas de module E(θ) ni d'ε6).")
            .arg(unbound.first());
    for (int i = 0; i < m_points.size(); ++i) {
        const int k = m_pointCriteria.at(i);
        const Layer *layer = m_structure->getLayer(m_pointLayers.at(i));
        const AVStdRoad *av = layer->getAVStdRoad();
        const int number = m_pointLayers.at(i) + 1;
        if (k == 0) {
            if (!m_thetaData->getCalcLayerIsBitum(m_points.at(i) / 2))
                return tr("Calcul non réalisé : le critère epsiT de la couche %1 demande un matériau "
                          "bitumineux (ε6 selon la température).")
                    .arg(number);
            if (!std::isfinite(av->getDblMUnB()) || !(av->getDblMUnB() > 0.0))
                return tr("Calcul non réalisé : la pente -1/b de la couche %1 doit être positive.").arg(number);
            const QString why = epsi6Refusal(m_points.at(i) / 2, number);
            if (!why.isEmpty())
                return why;
        } else if (k == 1) {
            if (!(av->getDblA() > 0.0) || !std::isfinite(av->getDblA()) || !(av->getDblb() < 0.0))
                return tr("Calcul non réalisé : les paramètres A et b du critère epsiZ de la couche %1 "
                          "doivent être positif (A) et négatif (b).")
                    .arg(number);
        }
    }
    return QString();
}

// ε6 divides the strain in the fatigue law: a law that gives ε6 <= 0 at a temperature the calculation meets (a whole
// degree of the damage curve or a sub-layer temperature of a profile) would give an infinite or meaningless damage.
QString ProjetTEq::epsi6Refusal(int subLayer, int layerNumber) const
{
    auto bad = [](double e) { return !(e > 0.0) || !std::isfinite(e); };
    double at = 0.0;
    bool found = false;
    for (int theta = THETA_FIRST; theta <= THETA_LAST && !found; ++theta) {
        if (bad(m_thetaData->getEpsi6AtTemperature(theta, m_materialDB, m_epsiData).value(subLayer))) {
            at = theta;
            found = true;
        }
    }
    for (int u = 0; u < m_thetaData->getNbProfiles() && !found; ++u) {
        if (bad(m_thetaData->getProfileEpsi6(u, m_materialDB, m_epsiData).value(subLayer))) {
            at = m_thetaData->getProfileTemperatures(u).value(subLayer);
            found = true;
        }
    }
    if (!found)
        return QString();
    const bool polynomial = m_epsiData->getLoi() == static_cast<int>(EpsiLawCode::Polynomial);
    const QString law = polynomial ? tr("Polynôme 3ème degré") : tr("√[E(θ)/E(10°C)]");
    QString text = tr("Calcul non réalisé : la loi ε6(θ) « %1 » donne ε6 ≤ 0 à %2 °C pour la couche %3.")
                       .arg(law, QString::number(at, 'g', 4))
                       .arg(layerNumber);
    if (polynomial)
        text += QLatin1Char(' ') + tr("Choisissez ses coefficients A, B, C et D pour que ε6(θ)/ε6(10°C) reste positif "
                                      "de %1 à %2 °C.")
                                       .arg(THETA_FIRST)
                                       .arg(THETA_LAST);
    else
        text += QLatin1Char(' ') + tr("Le matériau de la couche doit avoir un ε6 positif.");
    return text;
}

void ProjetTEq::clearResults()
{
    m_cumulDamage.clear();
    initDamageResults();
    update2DDataDamage();
}

double ProjetTEq::pointDamage(int i, int g, int traffic, const QList<double> &epsi6, double *strain) const
{
    const int k = m_pointCriteria.at(i);
    const AVStdRoad *av = m_structure->getLayer(m_pointLayers.at(i))->getAVStdRoad();
    const QVector<double> &r = m_pointResponses.at(g);
    if (k == 0) {
        const double s = r.at(RESPONSE_SIZE * i + EPS_H_MIN);
        *strain = s;
        return traffic * 1e-6 * std::pow(std::fabs(s) / epsi6.value(m_points.at(i) / 2), av->getDblMUnB());
    }
    if (k == 1) {
        const double s = r.at(RESPONSE_SIZE * i + EPS_ZZ);
        *strain = s;
        return traffic * std::pow(std::fabs(s) / av->getDblA(), -1.0 / av->getDblb());
    }
    *strain = 0.0;
    return 0.0;
}

void ProjetTEq::calculateDamWNB()
{
    m_calcError.clear();
    m_qsResu = m_thetaData->getFileURL().toString() + QLatin1Char('\n');
    ConsoleTrace::line(QStringLiteral("-----> calculateDamWNB::Initialisation"));
    ConsoleTrace::line(QStringLiteral("-----> calculateDamWNB::Plans+criteres"));
    m_plans.clear();
    m_criteres.clear();
    const int layerNb = m_structure ? m_structure->getLayerNb() : 0;
    for (int k = 0; k < layerNb; ++k) {
        const Layer *layer = m_structure->getLayer(k);
        const AVStdRoad *av = layer->getAVStdRoad();
        if (!av || !av->getBoxChecked())
            continue;
        const int c = layer->getCalcPlan();
        const int d = damageCode(av->getCritere());
        if (c < 2) {
            m_plans << 2 * k + c;
            m_criteres << d;
        } else {
            m_plans << 2 * k << 2 * k + 1;
            m_criteres << d << d;
        }
    }
    ConsoleTrace::line(QStringLiteral("-----> calculateDamWNB::Jumelage"));
    m_points = m_thetaData->getSubPlansToCalculate();
    m_pointCriteria = m_thetaData->getSubCriteria();
    m_pointLayers = m_thetaData->getSubOLayer();
    m_calcError = refusal();
    if (!m_calcError.isEmpty()) {
        // Nothing of an earlier calculation stays on show beside a refusal.
        ConsoleTrace::line(m_calcError);
        m_qsResu += m_calcError + QLatin1Char('\n');
        clearResults();
        return;
    }
    ConsoleTrace::line(QStringLiteral("-----> calculateDamWNB::Jumelage.rayon"));
    const double a = m_jumelage->getRayon();
    ConsoleTrace::line(QStringLiteral("-----> calculateDamWNB::Jumelage.pression"));
    const double q = m_jumelage->getPression();
    const double e = m_jumelage->getEntreAxe();
    ConsoleTrace::line(QStringLiteral("-----> calculateDamWNB::Jumelage.charges"));
    m_chargesX = {0.0, 0.0};
    m_chargesY = {-e / 2.0, e / 2.0};
    ConsoleTrace::line(QStringLiteral("-----> calculateDamWNB::Jumelage.grille"));
    m_grilleX = {0.0, 0.0};
    m_grilleY = {0.0, e / 2.0};
    ConsoleTrace::line(QStringLiteral("-----> calculateDamWNB::Jumelage.distances"));
    m_distances = {0.0, e / 2.0, e};
    ConsoleTrace::line(QStringLiteral("-----> calculateDamWNB::Jumelage.criteres"));
    const QList<QPair<QString, QList<int>>> lists = {{QStringLiteral(" --- subPlansToCalculate"), m_points},
                                                     {QStringLiteral(" --- subCriteria"), m_pointCriteria},
                                                     {QStringLiteral(" --- subOLayer"), m_pointLayers}};
    for (const auto &l : lists) {
        ConsoleTrace::line(l.first);
        for (int v : l.second)
            ConsoleTrace::line(QString::number(v));
    }
    ConsoleTrace::line(QStringLiteral("-----> calculateDamWNB::Jumelage.initialisation des dommages"));
    const int P = m_points.size();
    m_cumulDamage = QVector<QVector<double>>(P, QVector<double>(EVALUATION_POINTS, 0.0));

    const int n = m_thetaData->getNbCalcLayers();
    m_qsResu += QStringLiteral("Donnees de calcul\n");
    m_qsResu += QStringLiteral("i/tot ; Trafic");
    for (int s = 0; s < n; ++s)
        m_qsResu += QStringLiteral(" ;  T [C] ; E [MPa]");
    for (int j = 0; j < 2 * P; ++j)
        m_qsResu += QStringLiteral(" ;  Localisation ; Critere ; S_max ; d_elem");
    m_qsResu += QLatin1Char('\n');

    m_totalN = 0;
    const int profiles = m_thetaData->getNbProfiles();
    // The kernel runs of every profile first, side by side; the damages are then summed in the profiles' order.
    const QVector<QList<QList<double>>> unitStresses = profileStresses(a);
    for (int u = 0; u < profiles; ++u) {
        const int h = m_thetaData->getProfileHour(u);
        int traffic = 0;
        if (h != -1) {
            traffic = m_trafficData->getTrafficAtHour(h, m_thetaData->getProfileDate(u), m_thetaData->getDateFormat());
            m_totalN += traffic;
        }
        m_pointResponses = QVector<QVector<double>>(EVALUATION_POINTS, QVector<double>(RESPONSE_SIZE * P, 0.0));
        const QList<double> temperatures = m_thetaData->getProfileTemperatures(u);
        const QList<double> moduli = m_thetaData->getProfileModuli(u, m_materialDB);
        const QList<double> epsi6 = m_thetaData->getProfileEpsi6(u, m_materialDB, m_epsiData);
        useStressesByDistance(q, unitStresses.at(u));
        for (int g = 0; g < EVALUATION_POINTS; ++g) {
            for (int w = 0; w < 2; ++w)
                superposeWheel(w, g, moduli);
        }
        QString line = QString::number(u + 1) + QLatin1Char('/') + QString::number(profiles) + QStringLiteral(" ; ") +
                       QString::number(traffic) + QStringLiteral(" ; ");
        for (int s = 0; s < n; ++s)
            line +=
                temperatureText(temperatures.at(s)) + QStringLiteral(" ; ") + g6(moduli.at(s)) + QStringLiteral(" ; ");
        for (int g = 0; g < EVALUATION_POINTS; ++g) {
            for (int i = 0; i < P; ++i) {
                line += g == 0 ? QStringLiteral("Milieu_du_jumelage ; ") : QStringLiteral("Roue ; ");
                const int k = m_pointCriteria.at(i);
                if (k != 0 && k != 1)
                    continue;
                double strain = 0.0;
                const double d = pointDamage(i, g, traffic, epsi6, &strain);
                m_cumulDamage[i][g] += d;
                line += (k == 0 ? QStringLiteral("epsiT ; ") : QStringLiteral("epsiZ ; ")) + g6(strain) +
                        QStringLiteral(" ; ") + g6(d) + QStringLiteral(" ; ");
            }
        }
        m_qsResu += line + QLatin1Char('\n');
    }

    initDamageResults();
    m_qsResu += QStringLiteral("\n\nResultats\n");
    for (int i = 0; i < P; ++i)
        pointBlock(i, m_totalN);
    update2DDataDamage();
}

// The damage of the whole traffic at calculation point i, evaluation point jmax, with the structure at the uniform
// temperature theta (°C).
double ProjetTEq::uniformDamage(int i, int jmax, int totalTraffic, double theta)
{
    const int k = m_pointCriteria.at(i);
    if (k != 0 && k != 1)
        return 0.0;
    const double a = m_jumelage->getRayon();
    const double q = m_jumelage->getPression();
    m_pointResponses =
        QVector<QVector<double>>(EVALUATION_POINTS, QVector<double>(RESPONSE_SIZE * m_points.size(), 0.0));
    const QList<double> moduli = m_thetaData->getModuliAtTemperature(theta, m_materialDB);
    const QList<double> epsi6 = m_thetaData->getEpsi6AtTemperature(theta, m_materialDB, m_epsiData);
    computeStressesByDistance(a, q, moduli);
    for (int w = 0; w < 2; ++w)
        superposeWheel(w, jmax, moduli);
    double strain = 0.0;
    return pointDamage(i, jmax, totalTraffic, epsi6, &strain);
}

void ProjetTEq::pointBlock(int i, int totalTraffic)
{
    const QString dashes(30, QLatin1Char('-'));
    ConsoleTrace::line(dashes);
    ConsoleTrace::line(QStringLiteral("Critere ") + QString::number(i));
    // Equal damages, zero ones included, are reported at the first evaluation point (mid-twin): the uniform
    // temperature curve always has a point to be computed at.
    double dmax = 0.0;
    int jmax = 0;
    for (int g = 0; g < EVALUATION_POINTS; ++g) {
        if (m_cumulDamage.at(i).at(g) > dmax) {
            dmax = m_cumulDamage.at(i).at(g);
            jmax = g;
        }
    }
    m_dMax.append(dmax);
    m_jMax.append(jmax);
    m_qsResu += dashes + QLatin1Char('\n') + QStringLiteral("Critere ") + QString::number(i) + QLatin1Char('\n');
    m_qsResu += (jmax == 0 ? QStringLiteral("Dommage maximal sous le milieu du jumelage")
                           : QStringLiteral("Dommage maximal sous la roue")) +
                QLatin1Char('\n');
    m_qsResu += QStringLiteral("d = ") + g6(dmax) + QLatin1Char('\n');
    m_qsResu += QStringLiteral("Temperature ; Dommage \n");

    for (int theta = THETA_FIRST; theta <= THETA_LAST; ++theta) {
        const double damage = uniformDamage(i, jmax, totalTraffic, theta);
        m_qsResu += QString::number(theta) + QStringLiteral(" ; ") + g6(damage) + QLatin1Char('\n');
        m_curveTemperatures[i].append(theta);
        m_curveDamages[i].append(damage);
    }
    // One temperature per crossing of the curve with the cumulated damage; the damage is computed again inside a
    // degree only where the curve may pass the level and come back there.
    QList<QPointF> drawn;
    const QList<double> teq = EquivalentTemperature::crossings(
        m_curveTemperatures.at(i), m_curveDamages.at(i), dmax,
        [&](double theta) { return uniformDamage(i, jmax, totalTraffic, theta); }, &drawn);
    m_teq.append(teq);
    m_drawnCurves.append(drawn);
    QString line = QStringLiteral("teq ; ");
    QString trace = QStringLiteral("teq = \t");
    for (double t : teq) {
        const QString shown = EquivalentTemperature::text(t);
        line += shown + QStringLiteral(" ; ");
        trace += shown + QLatin1Char('\t');
    }
    ConsoleTrace::line(trace);
    m_qsResu += line + QLatin1Char('\n');
}
