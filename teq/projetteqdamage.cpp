// The damage calculation of the equivalent-temperature project: cumulated fatigue damage over the temperature
// profiles, the damage curve against uniform temperature of each calculation point, and the equivalent temperatures.
#include "avstdroad.h"
#include "canvasdata.h"
#include "consoletrace.h"
#include "epsidata.h"
#include "equivalenttemperature.h"
#include "jumelage.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "modelcodes.h"
#include "noyau5layertable.h"
#include "profiletraffic.h"
#include "projetteq.h"
#include "structure.h"
#include "thetadata.h"
#include "trafficdata.h"

#include <algorithm>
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

// The temperatures (°C) at which a material's modulus table is given; the law carries it on past both ends.
constexpr double TABLE_FIRST = -10.0;
constexpr double TABLE_LAST = 40.0;
// Above its table a material at most this stiff keeps its 40 °C modulus; a stiffer one falls on in a straight line.
constexpr int HELD_AT_40_UP_TO = 1000;
// °C: a layer held at 40 °C reads a depth-mean a rounding away from it, still at the end of the table.
constexpr double KNOT_TOLERANCE = 1e-6;

// A material whose modulus follows its table (not one constant modulus): asked at a whole temperature past the
// table's reach, it has no value.
bool followsTable(const Material &m)
{
    return m.getE(70) == static_cast<double>(UndefinedValue);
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
                       .arg(law, MessageNumber::significant(at, 4))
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

double ProjetTEq::pointDamage(int i, int g, qint64 traffic, const QList<double> &epsi6, double *strain) const
{
    const int k = m_pointCriteria.at(i);
    const AVStdRoad *av = m_structure->getLayer(m_pointLayers.at(i))->getAVStdRoad();
    const QVector<double> &r = m_pointResponses.at(g);
    if (k == 0) {
        const double s = r.at(RESPONSE_SIZE * i + EPS_H_MIN);
        *strain = s;
        return static_cast<double>(traffic) * 1e-6 *
               std::pow(std::fabs(s) / epsi6.value(m_points.at(i) / 2), av->getDblMUnB());
    }
    if (k == 1) {
        const double s = r.at(RESPONSE_SIZE * i + EPS_ZZ);
        *strain = s;
        return static_cast<double>(traffic) * std::pow(std::fabs(s) / av->getDblA(), -1.0 / av->getDblb());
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
    // The text is read in the language shown: its words go through the catalogue, its symbols and numbers do not.
    m_qsResu += tr("Donnees de calcul") + QLatin1Char('\n');
    m_qsResu += tr("i/tot ; Trafic");
    for (int s = 0; s < n; ++s)
        m_qsResu += QStringLiteral(" ;  T [C] ; E [MPa]");
    const QString pointColumns = tr(" ;  Localisation ; Critere ; S_max ; d_elem");
    for (int j = 0; j < 2 * P; ++j)
        m_qsResu += pointColumns;
    m_qsResu += QLatin1Char('\n');

    m_totalN = 0;
    const int profiles = m_thetaData->getNbProfiles();
    // Each profile's vehicles: its hour's, shared with the other profiles of that hour.
    const ProfileTraffic profileTraffic(*m_thetaData, *m_trafficData);
    // The evaluation points as the profile lines name them, one word each so that a line splits at its " ; ".
    const QString midTwin = tr("Milieu_du_jumelage");
    const QString wheel = tr("Roue");
    // The kernel runs of every profile first, side by side; the damages are then summed in the profiles' order.
    const QVector<QList<QList<double>>> unitStresses = profileStresses(a);
    for (int u = 0; u < profiles; ++u) {
        const qint64 traffic = profileTraffic.vehicles(u);
        m_totalN += traffic;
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
                line += (g == 0 ? midTwin : wheel) + QStringLiteral(" ; ");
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
    m_qsResu += QStringLiteral("\n\n") + tr("Resultats") + QLatin1Char('\n');
    m_profileNotes = profileRangeNotes();
    // The hours of the profiles' span that count no traffic, and those several profiles share, are said with N.
    const QString counted = profileTraffic.note();
    if (!counted.isEmpty())
        m_profileNotes.prepend(counted);
    for (const QString &note : m_profileNotes)
        m_qsResu += tr("Remarque ; ") + note + QLatin1Char('\n');
    for (int i = 0; i < P; ++i)
        pointBlock(i, m_totalN);
    update2DDataDamage();
}

// The damage of the whole traffic at calculation point i, evaluation point jmax, with the structure at the uniform
// temperature theta (°C).
double ProjetTEq::uniformDamage(int i, int jmax, qint64 totalTraffic, double theta)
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

void ProjetTEq::pointBlock(int i, qint64 totalTraffic)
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
    m_qsResu += dashes + QLatin1Char('\n') + tr("Critere %1").arg(i) + QLatin1Char('\n');
    m_qsResu += (jmax == 0 ? tr("Dommage maximal sous le milieu du jumelage") : tr("Dommage maximal sous la roue")) +
                QLatin1Char('\n');
    m_qsResu += QStringLiteral("d = ") + g6(dmax) + QLatin1Char('\n');
    m_qsResu += tr("Temperature ; Dommage ") + QLatin1Char('\n');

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
    EquivalentTemperature::Reading reading =
        EquivalentTemperature::read(m_curveTemperatures.at(i), m_curveDamages.at(i), dmax, teq);
    // Past an end the curve may reach the damage again only by the law carried on beyond the materials' tables: an
    // equivalent temperature lies there when the profiles go there too, not for a pavement that never does.
    reading.beyondFirst = reading.beyondFirst && m_coldestProfile < THETA_FIRST - KNOT_TOLERANCE;
    reading.beyondLast = reading.beyondLast && m_warmestProfile > THETA_LAST + KNOT_TOLERANCE;
    const QString first = QString::number(THETA_FIRST);
    const QString last = QString::number(THETA_LAST);
    QStringList readings;
    QStringList notes;
    if (reading.beyondFirst) {
        readings << QStringLiteral("< ") + first;
        notes << tr("Une température équivalente est plus froide que %1 °C, où s'arrêtent les températures "
                    "calculées : la courbe de dommage y va encore vers le dommage cumulé.")
                     .arg(first);
    }
    for (const EquivalentTemperature::Reading::Group &g : reading.groups) {
        const QString from = EquivalentTemperature::text(g.from);
        if (g.from == g.to) {
            readings << from;
            continue;
        }
        const QString to = EquivalentTemperature::text(g.to);
        readings << tr("%1 à %2").arg(from, to);
        notes
            << tr("Le dommage est le même de %1 à %2 °C : chacune de ces températures est équivalente.").arg(from, to);
    }
    if (reading.beyondLast) {
        readings << QStringLiteral("> ") + last;
        notes << tr("Une température équivalente est plus chaude que %1 °C, où s'arrêtent les températures "
                    "calculées : la courbe de dommage y va encore vers le dommage cumulé.")
                     .arg(last);
    }
    if (readings.size() > 1)
        notes << tr("La courbe de dommage n'est pas monotone : plusieurs températures donnent le dommage cumulé.");
    else if (readings.isEmpty() && dmax > 0.0)
        notes << tr("Aucune température de %1 à %2 °C ne donne le dommage cumulé.").arg(first, last);
    m_teqReadings.append(readings);
    m_teqNotes.append(notes);
    ConsoleTrace::line(QStringLiteral("teq = \t") + readings.join(QLatin1Char('\t')));
    QString line = QStringLiteral("teq ; ");
    for (const QString &shown : readings)
        line += shown + QStringLiteral(" ; ");
    m_qsResu += line + QLatin1Char('\n');
    for (const QString &note : notes)
        m_qsResu += tr("Remarque ; ") + note + QLatin1Char('\n');
}

// The profiles put a bituminous layer at temperatures where its material's modulus is no longer measured but carried
// on by the law: said once per layer and side, with the farthest temperature the profiles reach.
QStringList ProjetTEq::profileRangeNotes()
{
    QStringList notes;
    const int n = m_thetaData->getNbCalcLayers();
    const int layers = m_structure ? m_structure->getLayerNb() : 0;
    // The coldest and warmest temperature of each structure layer's bituminous sub-layers over the profiles.
    QVector<double> coldest(layers, HUGE_VAL);
    QVector<double> warmest(layers, -HUGE_VAL);
    for (int u = 0; u < m_thetaData->getNbProfiles(); ++u) {
        const QList<double> temperatures = m_thetaData->getProfileTemperatures(u);
        for (int s = 0; s < n; ++s) {
            const int k = m_thetaData->getCalcLayerIndex(s);
            const double t = temperatures.value(s, ThetaData::NO_TEMPERATURE);
            if (k < 0 || k >= layers || !m_thetaData->getCalcLayerIsBitum(s) || t <= ThetaData::NO_TEMPERATURE ||
                !std::isfinite(t))
                continue;
            coldest[k] = std::min(coldest.at(k), t);
            warmest[k] = std::max(warmest.at(k), t);
        }
    }
    m_coldestProfile = layers > 0 ? *std::min_element(coldest.cbegin(), coldest.cend()) : HUGE_VAL;
    m_warmestProfile = layers > 0 ? *std::max_element(warmest.cbegin(), warmest.cend()) : -HUGE_VAL;
    for (int k = 0; k < layers; ++k) {
        const Layer *layer = m_structure->getLayer(k);
        const Material *m = m_materialDB && layer->getBibNum() >= 1
                                ? m_materialDB->getMat(0, layer->getBibNum() - 1, layer->getMateriau())
                                : nullptr;
        if (!m || !followsTable(*m))
            continue;
        const QString name = layer->getMateriau();
        if (coldest.at(k) < TABLE_FIRST - KNOT_TOLERANCE)
            notes << tr("Les profils mettent la couche %1 (%2) jusqu'à %3 °C, sous les températures où son module "
                        "est donné (de %4 à %5 °C) : il y est prolongé en ligne droite.")
                         .arg(k + 1)
                         .arg(name, EquivalentTemperature::text(coldest.at(k)))
                         .arg(TABLE_FIRST)
                         .arg(TABLE_LAST);
        if (warmest.at(k) > TABLE_LAST + KNOT_TOLERANCE)
            notes << (m->getTp40() <= HELD_AT_40_UP_TO
                          ? tr("Les profils mettent la couche %1 (%2) jusqu'à %3 °C, au-dessus des températures où son "
                               "module est donné (de %4 à %5 °C) : il y reste celui de %5 °C.")
                          : tr("Les profils mettent la couche %1 (%2) jusqu'à %3 °C, au-dessus des températures où son "
                               "module est donné (de %4 à %5 °C) : il y est prolongé en ligne droite."))
                         .arg(k + 1)
                         .arg(name, EquivalentTemperature::text(warmest.at(k)))
                         .arg(TABLE_FIRST)
                         .arg(TABLE_LAST);
    }
    return notes;
}
