/*
 * Holds the rules by which each layer of an expertise project's variants departs from the
 * reference structure, and applies them to the variants. The rules live in the project when there
 * is one, indexed by layer, so edits made here stay with it. Each setter corrects its input,
 * stores it, then calls recompute, which rewrites the layers that follow a rule, leaves the free
 * ones alone and signals a new revision. Proportional layers may refer to one another but must not
 * form a loop: the candidate list prevents it, and the walks over references still end if one
 * exists. Structure 0 is the reference and variants count from 1.
 */
#include "expvariantsmodel.h"

#include "exproadproject.h"
#include "layer.h"
#include "messagenumber.h"
#include "quantityrule.h"
#include "structure.h"
#include "typednumber.h"

#include <QLocale>
#include <cmath>

namespace {

// As the page shows it, in the language's decimal mark.
QString numberText(double v)
{
    return MessageNumber::marked(QLocale::c().toString(v, 'g', 10));
}

// The layer value that varies under a variant code.
double quantity(const Layer *l, int code)
{
    switch (code) {
    case ExpRoadProject::Module:
        return l->getModule();
    case ExpRoadProject::Temperature:
        return l->getTemperature();
    }
    return l->getEpaisseur();
}

// Unlike quantity, which reads the thickness for any other code, this writes nothing under a code
// it does not know.
void setQuantity(Layer *l, int code, double value)
{
    switch (code) {
    case ExpRoadProject::Epaisseur:
        l->setEpaisseur(value);
        break;
    case ExpRoadProject::Module:
        l->setModule(value);
        break;
    case ExpRoadProject::Temperature:
        l->setTemperature(value);
        break;
    }
}

} // namespace

ExpVariantsModel::ExpVariantsModel(QObject *parent) : QObject(parent) {}

QObject *ExpVariantsModel::project() const
{
    return m_project;
}

void ExpVariantsModel::setProject(QObject *project)
{
    // An object of another type casts to null and leaves the model without a project.
    auto *p = qobject_cast<ExpRoadProject *>(project);
    if (p == m_project)
        return;
    // Set before the rules are looked at, since rules() and layerCount() both go through
    // m_project. The variants themselves are not recomputed here.
    m_project = p;
    // The rules the project kept are those of its variants; a project without them, or with a reference of another
    // layer count, starts with none.
    if (rules().size() != layerCount())
        resetSettings();
    else
        bump();
    emit projectChanged();
}

int ExpVariantsModel::layerCount() const
{
    const Structure *reference = m_project ? m_project->getStruct(0) : nullptr;
    return reference ? reference->getLayerNb() : 0;
}

// Returns a reference into the project itself, so writing through it changes the project. Without
// a project the model's own list stands in; it stays empty because layerCount is then 0, and every
// layer index is refused.
QVector<ExpVariantsModel::Settings> &ExpVariantsModel::rules()
{
    return m_project ? m_project->variantRules() : m_noRules;
}

const QVector<ExpVariantsModel::Settings> &ExpVariantsModel::rules() const
{
    return m_project ? m_project->variantRules() : m_noRules;
}

bool ExpVariantsModel::validLayer(int layer) const
{
    return layer >= 0 && layer < rules().size();
}

// One counter covers all that the model gives out, so every path that changes rules or variants
// has to end here, directly or through recompute.
void ExpVariantsModel::bump()
{
    ++m_revision;
    emit revisionChanged();
}

void ExpVariantsModel::resetSettings()
{
    // One default rule per layer of the reference. Typed values kept in the old rules go with
    // them.
    rules() = QVector<Settings>(layerCount());
    bump();
}

QVariantMap ExpVariantsModel::settings(int layer) const
{
    // An index out of range gives the default rule rather than an error.
    const Settings s = validLayer(layer) ? rules().at(layer) : Settings();
    return {{QStringLiteral("typeVariante"), s.type},
            {QStringLiteral("r1"), s.r1},
            {QStringLiteral("n"), s.n},
            {QStringLiteral("r2"), s.r2},
            {QStringLiteral("decalage"), s.decalage},
            {QStringLiteral("periode"), s.periode}};
}

bool ExpVariantsModel::canVary(int layer) const
{
    if (!validLayer(layer))
        return false;
    // When the thickness varies, the last layer is left out: it takes no rule and cannot serve as
    // a reference either.
    const bool thickness = m_project && m_project->getVariantCode() == ExpRoadProject::Epaisseur;
    return !(thickness && layer == rules().size() - 1);
}

// Whether following the proportional references from `from` leads to `target`. The walk is bounded by the layer
// count, so a loop already present (which the candidates never offer) cannot hang it.
bool ExpVariantsModel::reaches(int from, int target) const
{
    int current = from;
    // One step more than there are layers is enough to leave any chain without a loop. Running out
    // of steps therefore means a loop, and it counts as reached so that the candidate is refused.
    for (int step = 0; step <= rules().size(); ++step) {
        if (current == target)
            return true;
        if (!validLayer(current) || rules().at(current).type != int(VariationType::Proportion))
            return false;
        current = rules().at(current).n;
    }
    return true;
}

QVariantList ExpVariantsModel::referenceCandidates(int layer) const
{
    QVariantList list;
    if (!validLayer(layer))
        return list;
    const bool thickness = m_project && m_project->getVariantCode() == ExpRoadProject::Epaisseur;
    for (int c = 0; c < rules().size(); ++c) {
        // A layer that already depends on this one would close a loop. If layer 1 is proportional
        // to layer 0, then layer 0 is not offered layer 1, nor any layer whose chain passes
        // through layer 0.
        if (c == layer || (thickness && c == rules().size() - 1) || reaches(c, layer))
            continue;
        list.append(QVariantMap{{QStringLiteral("index"), c}, {QStringLiteral("numCouche"), c + 1}});
    }
    return list;
}

void ExpVariantsModel::setType(int layer, int type)
{
    if (!validLayer(layer) || type < 0 || type > 3)
        return;
    Settings &s = rules()[layer];
    if (!canVary(layer))
        type = int(VariationType::Aucune);
    // The reference stored earlier may have become unusable while the layer had another type, as
    // its n was then not followed by reaches. It is kept if it is still a candidate, otherwise the
    // first candidate replaces it; with no candidate at all the layer falls back to no variation.
    if (type == int(VariationType::Proportion)) {
        const QVariantList candidates = referenceCandidates(layer);
        if (candidates.isEmpty()) {
            type = int(VariationType::Aucune);
        } else {
            bool kept = false;
            for (const QVariant &c : candidates)
                kept = kept || c.toMap().value(QStringLiteral("index")).toInt() == s.n;
            if (!kept)
                s.n = candidates.first().toMap().value(QStringLiteral("index")).toInt();
        }
    }
    s.type = type;
    recompute();
}

void ExpVariantsModel::setProgression(int layer, double r1, double r2, int decalage, int periode)
{
    if (!validLayer(layer))
        return;
    Settings &s = rules()[layer];
    s.r1 = std::isfinite(r1) ? r1 : 0.0;
    s.r2 = std::isfinite(r2) ? r2 : 0.0;
    // The period is bounded first because the offset's upper bound depends on it: a period of 4
    // and an offset of 9 give 4 and 3. A period of at least 1 also keeps that bound from going
    // below 0.
    s.periode = qBound(1, periode, 100);
    s.decalage = qBound(0, decalage, s.periode - 1);
    recompute();
}

void ExpVariantsModel::setProportion(int layer, int reference, double k)
{
    if (!validLayer(layer))
        return;
    Settings &s = rules()[layer];
    // The factor k shares r2 with the progression's added term. It is stored even when the
    // reference asked for is not a candidate, in which case the previous reference stays.
    s.r2 = std::isfinite(k) ? k : 0.0;
    for (const QVariant &c : referenceCandidates(layer)) {
        if (c.toMap().value(QStringLiteral("index")).toInt() == reference)
            s.n = reference;
    }
    recompute();
}

void ExpVariantsModel::setVariantCount(int count)
{
    if (!m_project)
        return;
    count = qBound(0, count, 100);
    const int current = m_project->getVariantNb();
    for (int i = count; i < current; ++i)
        m_project->removeVariante();
    for (int i = current; i < count; ++i)
        m_project->addVariante();
    // Added variants have yet to receive the rules; after a removal the remaining ones keep their
    // values, so a signal is enough.
    if (count > current)
        recompute();
    else
        bump();
}

void ExpVariantsModel::setVariable(int code)
{
    if (!m_project || code < 0 || code > 2 || code == m_project->getVariantCode())
        return;
    // The values typed under the quantity left go with its rules; the project then brings every variant back to the
    // reference for that quantity, so that the variants differ in one quantity only.
    keepTypedValues();
    // The order matters: the typed values are read under the old code, and from here on the rules
    // and quantities are those of the new one. They are put back before recompute, since
    // proportional layers may be computed from them.
    m_project->setVariantCode(code);
    // The quantity taken up again finds its rules, and its free layers the values typed for them.
    if (rules().size() != layerCount())
        rules() = QVector<Settings>(layerCount());
    else
        restoreTypedValues();
    recompute();
}

void ExpVariantsModel::keepTypedValues()
{
    const int code = m_project->getVariantCode();
    for (int c = 0; c < rules().size(); ++c) {
        Settings &s = rules()[c];
        s.typed.clear();
        if (s.type != int(VariationType::Libre))
            continue;
        for (int v = 1; v <= m_project->getVariantNb(); ++v) {
            const Structure *variant = m_project->getStruct(v);
            const Layer *l = variant ? variant->getLayer(c) : nullptr;
            // Stopping at the first gap keeps the list aligned: entry v - 1 belongs to variant v.
            if (!l)
                break;
            s.typed.append(quantity(l, code));
        }
    }
}

void ExpVariantsModel::restoreTypedValues()
{
    const int code = m_project->getVariantCode();
    for (int c = 0; c < rules().size(); ++c) {
        Settings &s = rules()[c];
        if (s.type == int(VariationType::Libre)) {
            // Variants added since the quantity was left hold the reference's value, as a new variant does.
            const int count = qMin(s.typed.size(), m_project->getVariantNb());
            for (int v = 1; v <= count; ++v) {
                Structure *variant = m_project->getStruct(v);
                Layer *l = variant ? variant->getLayer(c) : nullptr;
                if (l)
                    setQuantity(l, code, s.typed.at(v - 1));
            }
        }
        // The kept values serve once. From here the variants hold them, and the next change of
        // quantity reads them afresh.
        s.typed.clear();
    }
}

// Orders the proportional layers so that each comes after the one it refers to. If layer 0 refers
// to 2 and layer 2 to 1, which is free, the first pass puts off 0 and settles 2, the second
// settles 0, giving 2, 0. Layers caught in a loop, or depending on one, are missing from the
// result.
QVector<int> ExpVariantsModel::proportionOrder() const
{
    QVector<int> waiting;
    for (int c = 0; c < rules().size(); ++c) {
        if (rules().at(c).type == int(VariationType::Proportion))
            waiting.append(c);
    }
    QVector<int> order;
    // Each pass settles at least one layer unless the remaining ones form a loop: stop then rather than spin.
    while (!waiting.isEmpty()) {
        QVector<int> next;
        for (int c : waiting) {
            const int ref = rules().at(c).n;
            const bool refWaits =
                validLayer(ref) && rules().at(ref).type == int(VariationType::Proportion) && !order.contains(ref);
            if (refWaits)
                next.append(c);
            else
                order.append(c);
        }
        if (next.size() == waiting.size())
            break;
        waiting = next;
    }
    return order;
}

void ExpVariantsModel::recompute()
{
    if (m_project) {
        // Layers without a proportion go first, because the proportional ones are computed from
        // them. Free layers match neither branch, so their typed values survive.
        for (int c = 0; c < rules().size(); ++c) {
            const Settings &s = rules().at(c);
            if (s.type == int(VariationType::Aucune))
                m_project->majVarianteAucune(c);
            else if (s.type == int(VariationType::Progression))
                m_project->majVarianteProgression(c, s.r1, s.r2, s.decalage, s.periode);
        }
        for (int c : proportionOrder())
            m_project->majVarianteProportion(c, rules().at(c).n, rules().at(c).r2);
    }
    bump();
}

QVariantList ExpVariantsModel::variantValues() const
{
    QVariantList variants;
    if (!m_project)
        return variants;
    const int code = m_project->getVariantCode();
    // Starts at 1 to leave out the reference. Each variant gives one list, in layer order.
    for (int v = 1; v <= m_project->getVariantNb(); ++v) {
        QVariantList values;
        const Structure *s = m_project->getStruct(v);
        const int n = s ? s->getLayerNb() : 0;
        for (int c = 0; c < n; ++c) {
            const Layer *l = s->getLayer(c);
            double value = 0.0;
            if (code == ExpRoadProject::Epaisseur)
                value = c == n - 1 ? 0.001 : std::round(l->getEpaisseur() * 1000.0) / 1000.0;
            else if (code == ExpRoadProject::Module)
                value = std::round(l->getModule());
            else
                value = std::round(l->getTemperature() * 10.0) / 10.0;
            values.append(value);
        }
        // The explicit QVariant keeps the values as one nested list; appending the list itself
        // would join its items to the outer one.
        variants.append(QVariant(values));
    }
    return variants;
}

// Returns the message to show when the text is refused, the old value then staying in place. The
// result is empty on success, but also when the cell cannot be edited: no project, a layer that is
// not free, or a variant below 1, which would be the reference.
QString ExpVariantsModel::setCellValue(int variant, int layer, const QString &text)
{
    if (!m_project || !validLayer(layer) || rules().at(layer).type != int(VariationType::Libre))
        return QString();
    Structure *s = variant >= 1 ? m_project->getStruct(variant) : nullptr;
    Layer *l = s ? s->getLayer(layer) : nullptr;
    if (!l)
        return QString();
    // The cells take a value of six digits at most with three decimals, as the table shows them.
    static constexpr QuantityRule CELL(-999999.0, 999999.0, 3);
    double value = 0.0;
    const TypedNumber::Fault read = TypedNumber::read(text, value);
    if (read != TypedNumber::Fault::None)
        return TypedNumber::reason(read, text) + tr(" : la valeur est conservée.");
    switch (CELL.fault(value)) {
    case QuantityRule::Fault::None:
        break;
    case QuantityRule::Fault::OffStep:
        return tr("%1 : 3 décimales au plus ; la valeur est conservée.").arg(text.trimmed());
    default:
        return tr("%1 est hors de l'intervalle [%2 ; %3] : la valeur est conservée.")
            .arg(text.trimmed(), QuantityRule::shown(CELL.min()), QuantityRule::shown(CELL.max()));
    }
    setQuantity(l, m_project->getVariantCode(), value);
    // A layer proportional to this one was computed from the value just replaced.
    recompute();
    return QString();
}

QString ExpVariantsModel::ruleText(int layer) const
{
    if (!validLayer(layer))
        return QString();
    const Settings &s = rules().at(layer);
    // Layers are stored from 0 and written from 1. A progression with r1 = 2 and r2 = 5 reads
    // *2+5; a proportion to layer index 0 with a factor of 3 reads L1*3.
    switch (s.type) {
    case 1:
        return tr("libre");
    case 2:
        return QStringLiteral("*") + numberText(s.r1) + QStringLiteral("+") + numberText(s.r2);
    case 3:
        return QStringLiteral("L") + QString::number(s.n + 1) + QStringLiteral("*") + numberText(s.r2);
    }
    return tr("Aucune");
}

QString ExpVariantsModel::variableName() const
{
    switch (m_project ? m_project->getVariantCode() : 0) {
    case 1:
        return tr("Module");
    case 2:
        return tr("Température");
    }
    return tr("Epaisseur");
}

// The progression is written with n the number of the structure a step starts from (0 the reference), which is the
// rule the project applies.
QString ExpVariantsModel::formulaText(int layer) const
{
    if (!validLayer(layer))
        return QString();
    const Settings &s = rules().at(layer);
    const QString x = variableName();
    // The letters stay symbols, and the numbers of the rule are not filled in. With d = 1 and p =
    // 3, the steps start from structures 1, 4, 7, so variants 2, 5 and 8 change and those between
    // repeat the one before.
    if (s.type == 2) {
        return QStringLiteral("(n-d) mod p = 0 => ") + x + QStringLiteral("(n+1) = ") + x +
               QStringLiteral("(n)*r1 + r2 ; ") + QStringLiteral("(n-d) mod p ≠ 0 => ") + x +
               QStringLiteral("(n+1) = ") + x + QStringLiteral("(n) ; ") +
               tr("avec n le numéro de variante (0 : référence)");
    }
    if (s.type == 3)
        return x + tr(" de la couche ") + QString::number(layer + 1) + QStringLiteral(" = ") + x +
               tr(" de la couche n * k");
    return QString();
}
