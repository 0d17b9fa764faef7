// The automatic thickness e for Qm: the design value of the road structure under the standard twin wheel, with and
// without a soft layer on the platform, through the elastic kernel.
#include "frostproject.h"

#include "consoletrace.h"
#include "layer.h"
#include "layerlimits.h"
#include "mechkernellibrary.h"
#include "messagenumber.h"
#include "noyau5layertable.h"
#include "noyau5stresses.h"
#include "qpf.h"
#include "softlayersearch.h"
#include "structure.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The standard axle: twin wheels 0.375 m apart, each a 0.125 m disc at 0.662 MPa.
constexpr double LOAD_RADIUS = 0.125;   // m
constexpr double PRESSURE = 0.662;      // MPa
constexpr double WHEEL_SPACING = 0.375; // m, centre to centre
constexpr double MICRO = 1000000.0;
// The soft layer: a tenth of the modulus of the layer it lies on, bonded to it.
constexpr double SOFT_MODULUS_RATIO = 0.1;
constexpr int BONDED = 1;
// Below half a millimetre, e shows as 0.000 m on the page and in the note.
constexpr double SHOWN_AS_ZERO = 0.0005; // m
// Qm takes the thawed part of the platform up to this thickness, as the Qpf page takes a typed e.
constexpr double MAX_E = 1.0; // m

enum LayerColumn { THICKNESS = 0, MODULUS = 1, POISSON = 2, INTERFACE = 3 };

} // namespace

// Each wheel's stresses at the radial distances 0, half the spacing and the spacing; under a wheel the two wheels
// add, tangential stresses across the axle line, radial ones along it; midway both wheels give the same. The design
// value is the most tensile (smallest, compression positive) horizontal value of the two points and directions.
bool FrostProject::computeStdAxleResponse(const QList<QVector<double>> &layers, int layer, int criterion,
                                          double &value) const
{
    const int n = layers.size();
    if (!m_mechKernelLibrary || n < 2 || n > Noyau5LayerTable::ROWS || layer < 0 || layer > n - 2 ||
        (criterion != 0 && criterion != 1))
        return false;
    const int columns = Noyau5LayerTable::columns(2);
    std::vector<double> table(static_cast<size_t>(Noyau5LayerTable::ROWS) * columns, 0.0);
    auto cell = [&table](int row, int column) -> double & {
        return table[static_cast<size_t>(Noyau5LayerTable::index(row, column))];
    };
    double top = 0.0;
    for (int i = 0; i < n; ++i) {
        const QVector<double> &l = layers.at(i);
        const bool last = i == n - 1;
        const int code = static_cast<int>(l[INTERFACE]);
        cell(i, Noyau5LayerTable::THICKNESS) = last ? SEMI_INFINITE_THICKNESS : l[THICKNESS];
        cell(i, Noyau5LayerTable::MODULUS) = l[MODULUS];
        cell(i, Noyau5LayerTable::POISSON) = l[POISSON];
        cell(i, Noyau5LayerTable::INTERFACE) = last ? 0 : ((code == 1 || code == 2) ? code : 0);
        cell(i, Noyau5LayerTable::POINT_COUNT) = last ? 1 : 2;
        cell(i, Noyau5LayerTable::FIRST_DEPTH) = top;
        if (!last) {
            top += l[THICKNESS];
            cell(i, Noyau5LayerTable::FIRST_DEPTH + 1) = top;
        }
    }
    const int planes = 2 * n - 1;
    double radii[3] = {0.0, WHEEL_SPACING / 2.0, WHEEL_SPACING};
    int radialCount = 3;
    int layerCount = n;
    double loadRadius = LOAD_RADIUS;
    // One point more than the planes: the kernel's own working point of a one-layer call.
    const size_t points = static_cast<size_t>(3 * (planes + 1));
    std::vector<double> stresses(points * Noyau5Stresses::PER_POINT, 0.0);
    std::vector<double> stressScratch(stresses.size(), 0.0);
    std::vector<double> displacements(points * 6, 0.0);
    std::vector<double> displacementScratch(displacements.size(), 0.0);
    const MechKernelLibrary::CallResult result = m_mechKernelLibrary->callNoyau5(
        stresses.data(), stressScratch.data(), displacements.data(), displacementScratch.data(), table.data(), radii,
        &loadRadius, &layerCount, &radialCount);
    if (result != MechKernelLibrary::CallResult::Done)
        return false;

    const int plane = 2 * layer + 1; // bottom of the layer
    auto stress = [&](int radial, int component) {
        return stresses[static_cast<size_t>(Noyau5Stresses::index(radial, plane, planes, component))];
    };
    const double p = PRESSURE;
    const double wheel[3] = {p * (stress(0, Noyau5Stresses::SIGMA_THETA) + stress(2, Noyau5Stresses::SIGMA_THETA)),
                             p * (stress(0, Noyau5Stresses::SIGMA_R) + stress(2, Noyau5Stresses::SIGMA_R)),
                             p * (stress(0, Noyau5Stresses::SIGMA_Z) + stress(2, Noyau5Stresses::SIGMA_Z))};
    const double middle[3] = {2.0 * p * stress(1, Noyau5Stresses::SIGMA_THETA),
                              2.0 * p * stress(1, Noyau5Stresses::SIGMA_R),
                              2.0 * p * stress(1, Noyau5Stresses::SIGMA_Z)};
    if (criterion == 0) {
        value = std::min({wheel[0], wheel[1], middle[0], middle[1]});
        return true;
    }
    const double e = layers.at(layer)[MODULUS];
    const double nu = layers.at(layer)[POISSON];
    auto strain = [e, nu](const double *s, int along) {
        const int other = 1 - along;
        return (s[along] - (s[other] + s[2]) * nu) * MICRO / e;
    };
    value = std::min({strain(wheel, 0), strain(wheel, 1), strain(middle, 0), strain(middle, 1)});
    return true;
}

QByteArray FrostProject::eInputs(const Structure *structure, int layer, int criterion) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const int n = structure ? structure->getLayerNb() : -1;
    out << n << (m_structure ? m_structure->getIndexLayerZpf() : -2) << layer << criterion;
    for (int i = 0; i < n; ++i) {
        const Layer *l = structure->getLayer(i);
        // The platform is semi-infinite to the elastic calculation: its thickness, which differs between the road
        // and frost forms of one structure, is none of e's inputs.
        out << (i == n - 1 ? 0.0 : l->getEpaisseur()) << l->getModule() << l->getNu() << l->getInterface();
    }
    return bytes;
}

bool FrostProject::getECurrent(Structure *structure, int layer, int criterion) const
{
    return m_en > 0 && m_eInputs == eInputs(structure, layer, criterion);
}

// The design value as the page and the note give it: a strain in micro-units, a stress in MPa.
QString FrostProject::eValueText(int criterion, double value)
{
    return criterion == 0 ? tr("σT = %1 MPa").arg(MessageNumber::fixed(value, 3))
                          : tr("εT = %1 µdef").arg(MessageNumber::fixed(value, 2));
}

void FrostProject::clearE()
{
    m_en = 0;
    m_elValues.clear();
    m_slValues.clear();
    m_eInputs.clear();
    m_eFound = false;
    m_eMessage.clear();
}

void FrostProject::calculateE(Structure *structure, int layer, int criterion)
{
    clearE();
    if (!structure || !m_structure) {
        ConsoleTrace::line(QStringLiteral("calculateE : pas de structure"));
        return;
    }
    QList<QVector<double>> copy;
    for (int i = 0; i < structure->getLayerNb(); ++i) {
        const Layer *l = structure->getLayer(i);
        copy.append({l->getEpaisseur(), l->getModule(), l->getNu(), static_cast<double>(l->getInterface())});
        // The elastic calculation takes no layer without stiffness: the page says which one and what to do.
        const bool last = i == structure->getLayerNb() - 1;
        if (!(l->getModule() > 0.0) || !(l->getNu() > -1.0 && l->getNu() <= 0.5) ||
            (!last && !(l->getEpaisseur() > 0.0))) {
            const QString name = l->getMateriau().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(l->getMateriau());
            // A modulus to be typed is named so, not by the 0 that marks it.
            const QString modulus = LayerLimits::modulusGiven(l->getModule())
                                        ? tr("module %1 MPa").arg(MessageNumber::significant(l->getModule(), 6))
                                        : tr("module %1").arg(LayerLimits::notGiven());
            m_eMessage =
                tr("Couche %1%2 : %3, ν %4%5 : le calcul élastique ne la prend pas, e n'est pas "
                   "calculée. Donnez-lui un matériau routier ou un module et un ν sur la page Structure du "
                   "calcul mécanique.")
                    .arg(i + 1)
                    .arg(name)
                    .arg(modulus)
                    .arg(MessageNumber::fixed(l->getNu(), 3))
                    .arg(last ? QString() : tr(", épaisseur %1 m").arg(MessageNumber::fixed(l->getEpaisseur(), 3)));
            ConsoleTrace::line(QStringLiteral("calculateE : ") + m_eMessage);
            return;
        }
    }
    // The soft layer goes under the last layer above the frost structure's platform; the kernel takes 18 layers.
    const int at = m_structure->getIndexLayerZpf() + 1;
    if (at < 1 || at >= copy.size() || copy.size() + 1 > Noyau5LayerTable::ROWS || layer < 0 ||
        layer > copy.size() - 2) {
        ConsoleTrace::line(QStringLiteral("calculateE : couche %1 ou plate-forme %2 hors de la structure de %3 couches "
                                          "(18 au plus avec la couche ajoutée)")
                               .arg(layer)
                               .arg(at - 1)
                               .arg(copy.size()));
        return;
    }
    double unchanged = 0.0;
    if (!computeStdAxleResponse(copy, layer, criterion, unchanged)) {
        m_eMessage = tr("Le calcul élastique n'a pas abouti : e n'est pas calculée.");
        ConsoleTrace::line(QStringLiteral("calculateE : le noyau élastique n'a rien calculé"));
        return;
    }
    QVector<double> soft = copy.at(at);
    soft[MODULUS] *= SOFT_MODULUS_RATIO;
    soft[INTERFACE] = BONDED;
    QList<QVector<double>> withSoft = copy;
    withSoft.insert(at, soft);
    const auto evaluate = [&](double thickness, double &value) {
        withSoft[at][THICKNESS] = thickness;
        return computeStdAxleResponse(withSoft, layer, criterion, value);
    };
    QList<double> el{0.0}, sl{unchanged};
    // A design value counts positive in compression: a layer whose bottom is not in tension has no tensile value
    // to raise, and a soft layer that drives it through 0 to a tension of 5 % more would give an e of nothing.
    if (unchanged >= 0.0) {
        m_eMessage = tr("À la base de la couche %1, %2 : ce n'est pas une traction, e ne peut pas en être déduite. "
                        "Choisissez une couche dont la base est tendue.")
                         .arg(layer + 1)
                         .arg(eValueText(criterion, unchanged));
    } else if (!SoftLayerSearch::run(unchanged, evaluate, el, sl)) {
        m_eMessage = tr("Le calcul élastique n'a pas abouti : e n'est pas calculée.");
        ConsoleTrace::line(QStringLiteral("calculateE : le noyau élastique n'a rien calculé"));
        return;
    } else if (std::none_of(sl.begin(), sl.end(), [unchanged](double v) {
                   return SoftLayerSearch::reached(v, SoftLayerSearch::TARGET_RATIO * unchanged);
               })) {
        m_eMessage = tr("À la base de la couche %1, %2 : aucune couche ajoutée de moins de %3 m ne l'augmente de 5 %, "
                        "e n'est pas trouvée.")
                         .arg(layer + 1)
                         .arg(eValueText(criterion, unchanged))
                         .arg(MessageNumber::fixed(el.last(), 2));
    } else {
        m_eFound = true;
        // A soft layer right under a layer whose bottom is barely in tension raises it 5 % within a fraction of a
        // millimetre: e is then taken, as shown, as 0.000 m, and the page says what was found.
        if (el.last() < SHOWN_AS_ZERO)
            m_eMessage = tr("e = %1 mm, moins d'un demi-millimètre, compte pour %4 m : à la base de la couche %2, "
                            "%3, une couche ajoutée de %1 mm l'augmente déjà de 5 %.")
                             .arg(MessageNumber::fixed(el.last() * 1000.0, 3))
                             .arg(layer + 1)
                             .arg(eValueText(criterion, unchanged))
                             .arg(MessageNumber::fixed(0.0, 3));
    }
    m_elValues = el;
    m_slValues = sl;
    m_en = el.size();
    m_eInputs = eInputs(structure, layer, criterion);
    for (int i = 0; i < m_en; ++i)
        ConsoleTrace::line(QString::number(el.at(i)) + QStringLiteral("  ") + QString::number(sl.at(i)));
}

int FrostProject::automaticELayer() const
{
    const int layer = m_structure ? m_structure->getIndexLayerE() : -1;
    return layer >= 0 && layer <= m_structure->getIndexLayerZpf() ? layer : -1;
}

QString FrostProject::getELayerNote() const
{
    if (!m_qpf->getECalculAuto() || !m_structure || ownsStructure())
        return QString();
    const int marked = m_structure->getIndexLayerE();
    // The layers may be the same as before, but the choice was the replaced structure's.
    if (marked < 0 && m_eChoiceReplaced)
        return tr(
            "Aucune couche n'est choisie pour le calcul de e : le choix fait sur la page Qpf a été abandonné avec "
            "la structure remplacée, une structure routière n'en portant pas. e, Qm et Qpf ne sont pas "
            "calculés. Choisissez une couche sur la page Qpf, qui propose la dernière.");
    if (marked < 0)
        return tr("La couche choisie pour le calcul de e n'est plus dans la structure : e, Qm et Qpf ne sont pas "
                  "calculés. Choisissez une couche sur la page Qpf, qui propose la dernière.");
    if (marked > m_structure->getIndexLayerZpf())
        return tr("La couche choisie pour le calcul de e (couche %1) n'est plus au-dessus de la plate-forme : e, Qm "
                  "et Qpf ne sont pas calculés. Choisissez une couche sur la page Qpf, qui propose la dernière.")
            .arg(marked + 1);
    return QString();
}

double FrostProject::foundE() const
{
    return m_en > 0 && m_eFound ? std::round(m_elValues.last() * 1000.0) / 1000.0 : Qpf::NOT_COMPUTABLE;
}

double FrostProject::takeFoundE()
{
    const double e = foundE();
    // A typed e past the limit is refused; a computed one is kept as found, and Qm waits for a layer or criterion
    // that gives one within it.
    if (e > MAX_E) {
        const QString beyond = tr("e = %1 m dépasse %2 m, la plus grande épaisseur que Qm prend : Qm et Qpf d'une "
                                  "chaussée épaisse ne sont pas calculés. Choisissez une autre couche ou un autre "
                                  "critère.")
                                   .arg(MessageNumber::fixed(e, 3))
                                   .arg(MessageNumber::fixed(MAX_E, 0));
        m_eMessage = m_eMessage.isEmpty() ? beyond : m_eMessage + QLatin1Char('\n') + beyond;
    }
    return e;
}

void FrostProject::structureReplacedByRoad()
{
    m_eChoiceReplaced = m_structure && m_structure->getIndexLayerE() < 0;
}

// What the automatic e's note is about: the layers of the structure as both sides read them, their materials, thermal
// values and marks. The platform's thickness, which differs between the road and frost forms of one structure, is not
// part of it.
QByteArray FrostProject::structureState() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << eInputs(m_structure, -1, -1);
    const int n = m_structure ? m_structure->getLayerNb() : 0;
    out << (m_structure ? m_structure->getIndexLayerE() : -2);
    for (int i = 0; i < n; ++i) {
        const Layer *l = m_structure->getLayer(i);
        out << l->getBibNum() << l->getMatNum() << l->getMateriau() << l->getBibNumMatType() << l->getRo() << l->getW()
            << l->getLdang() << l->getLdag() << l->getTemperature() << l->getFrequence();
    }
    return bytes;
}

bool FrostProject::followAutomaticE()
{
    return followAutomaticE(false);
}

bool FrostProject::followAutomaticE(bool chosen)
{
    // The automatic e is drawn from the road design's structure: on a structure of the frost side's own it stays as
    // it was given.
    if (!m_qpf->getECalculAuto() || !m_structure || ownsStructure())
        return false;
    // A layer chosen for e is a choice of the structure shown: none was dropped with a structure replaced.
    if (m_structure->getIndexLayerE() >= 0)
        m_eChoiceReplaced = false;
    const int layer = automaticELayer();
    const int criterion = m_qpf->getIndiceCriterePourCalculerE();
    const double was = m_qpf->getE();
    // What the e in force was drawn from: the same layers with another layer or criterion chosen is a change of choice.
    bool choiceChanged = chosen;
    bool hadLayer = false;
    if (!m_eInputs.isEmpty()) {
        QDataStream in(m_eInputs);
        int n = 0, zpf = 0, usedLayer = -1, usedCriterion = 0;
        in >> n >> zpf >> usedLayer >> usedCriterion;
        hadLayer = usedLayer >= 0;
        choiceChanged = chosen || ((usedLayer != layer || usedCriterion != criterion) &&
                                   m_eInputs == eInputs(m_structure, usedLayer, usedCriterion));
    }
    // The last note speaks of a change of the structure: once the structure changed otherwise, e being as it was, it
    // is about a structure no longer shown.
    const auto unchanged = [this] {
        if (!m_automaticENote.isEmpty() && m_noteStructure != structureState()) {
            m_automaticENote.clear();
            emit automaticEChanged();
        }
        return false;
    };
    double now = Qpf::NOT_COMPUTABLE;
    if (layer < 0) {
        if (m_en == 0 && was == Qpf::NOT_COMPUTABLE)
            return unchanged();
        clearE();
    } else {
        if (getECurrent(m_structure, layer, criterion) && was == foundE())
            return unchanged();
        calculateE(m_structure, layer, criterion);
        now = takeFoundE();
    }
    const QString from = was == Qpf::NOT_COMPUTABLE ? tr("non calculée") : MessageNumber::fixed(was, 3) + " m";
    const QString to = now == Qpf::NOT_COMPUTABLE ? tr("non calculée") : MessageNumber::fixed(now, 3) + " m";
    const QString criterionName = criterion == 0 ? QStringLiteral("σT") : QStringLiteral("εT");
    if (now == was) {
        // Computed again from what changed, and found the same: said as such, not left to the note of an earlier
        // change.
        if (layer < 0)
            m_automaticENote.clear();
        else if (choiceChanged && hadLayer)
            m_automaticENote = tr("e calculée de nouveau à la base de la couche %1 avec %2, choisis à la place : %3, "
                                  "inchangée.")
                                   .arg(layer + 1)
                                   .arg(criterionName, from);
        else if (choiceChanged)
            m_automaticENote = tr("e calculée à la base de la couche %1 avec %2, choisis sur la page Qpf : %3, "
                                  "inchangée.")
                                   .arg(layer + 1)
                                   .arg(criterionName, from);
        else
            m_automaticENote = tr("e calculée de nouveau, la structure ayant changé : %1, inchangée.").arg(from);
    } else {
        m_qpf->setE(now);
        if (layer < 0)
            m_automaticENote = tr("e n'est plus calculée (%1 auparavant) : Qm et Qpf ne le sont plus.").arg(from);
        else if (choiceChanged && hadLayer)
            m_automaticENote = tr("e calculée de nouveau à la base de la couche %1 avec %2, choisis à la place : %3 "
                                  "devient %4.")
                                   .arg(layer + 1)
                                   .arg(criterionName, from, to);
        else if (choiceChanged)
            // No layer stood for e: the one chosen now is the first since.
            m_automaticENote = tr("e calculée à la base de la couche %1 avec %2, choisis sur la page Qpf : %3 devient "
                                  "%4.")
                                   .arg(layer + 1)
                                   .arg(criterionName, from, to);
        else
            m_automaticENote = tr("e calculée de nouveau, la structure ayant changé : %1 devient %2.").arg(from, to);
    }
    // Why the e in force gives no Qm: none found, or one past the limit.
    if (!m_automaticENote.isEmpty() && (now == Qpf::NOT_COMPUTABLE || now > MAX_E) && !m_eMessage.isEmpty())
        m_automaticENote += QLatin1Char('\n') + m_eMessage;
    m_noteStructure = structureState();
    ConsoleTrace::line(QStringLiteral("e automatique : ") + m_automaticENote);
    emit automaticEChanged();
    return now != was;
}

void FrostProject::calculateAutomaticE(int layer, int criterion)
{
    m_qpf->setIndiceCouchePourCalculerE(layer);
    m_qpf->setIndiceCriterePourCalculerE(criterion);
    calculateE(m_structure, layer, criterion);
    m_qpf->setE(takeFoundE());
    m_qpf->setECalculAuto(true);
    // What the page shows now is this computation: nothing is left to say of an earlier one.
    m_automaticENote.clear();
    m_eChoiceReplaced = false;
    emit automaticEChanged();
}

void FrostProject::chooseELayer(int layer)
{
    if (!m_structure || layer == m_structure->getIndexLayerE())
        return;
    m_qpf->setIndiceCouchePourCalculerE(layer);
    followAutomaticE(true);
}

void FrostProject::chooseECriterion(int criterion)
{
    if (criterion == m_qpf->getIndiceCriterePourCalculerE())
        return;
    m_qpf->setIndiceCriterePourCalculerE(criterion);
    followAutomaticE(true);
}
