// The structure model's admissible values: what a row's fields show and take, and the values the layers hold of their
// own.
#include "aerostructuremodel.h"

#include "aeroadmissiblerules.h"
#include "aeroscreens.h"
#include "avstdroad.h"
#include "layer.h"
#include "messagenumber.h"
#include "projetaero.h"
#include "structure.h"
#include "typednumber.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace {
// A value as the layer holds it from a number in its field's units: the risk as a fraction. The value is the one the
// file writes and reads back, so that a risk typed in per cent is not held a rounding error off the one re-opened.
double internalValue(const QString &key, double value)
{
    return AeroAdmissibleRules::fileValue(AeroAdmissibleRules::heldValue(key, value));
}

// A text of a message's, as its numbers are written in the language shown; "non renseignée" for a value not given.
QString spoken(const QString &text)
{
    return text.isEmpty() ? AeroStructureModel::tr("non renseignée") : MessageNumber::typed(text);
}
} // namespace

// A project read from a file written before layers kept the values of their own: those values are judged once from
// what the file holds, as that program judged them, and are facts of the layers from then on.
void AeroStructureModel::knowOwnValues(Structure *s) const
{
    const AeroOwnValues::Rules rules = rulesOf(s);
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        Layer *layer = s->getLayer(i);
        if (!layer->ownAdmissibleKnown())
            layer->setOwnAdmissible(AeroOwnValues::judgedFromValues(layer, i, rules));
    }
}

QString AeroStructureModel::fieldName(const QString &key)
{
    if (key == QLatin1String("R"))
        return tr("Risque");
    static const QHash<QString, QString> shown = {
        {QStringLiteral("Epsi6"), QStringLiteral("eps6")}, {QStringLiteral("Sigma6"), QStringLiteral("sig6")},
        {QStringLiteral("MUnB"), QStringLiteral("-1/b")},  {QStringLiteral("Sh"), QStringLiteral("SH")},
        {QStringLiteral("Sn"), QStringLiteral("SN")},      {QStringLiteral("Ks"), QStringLiteral("1/Ks")},
        {QStringLiteral("Kd"), QStringLiteral("1/Kd")}};
    return shown.value(key, key);
}

QStringList AeroStructureModel::shownKeys(int critere) const
{
    return AeroAdmissibleRules::keysShown(critere, m_pcrMode);
}

QVariantList AeroStructureModel::critereChoices(const QString &matType, int bibNum, bool bedrock)
{
    // A rigid bedrock is never checked.
    if (bedrock)
        return {0};
    QVariantList choices;
    for (const int c : AeroAdmissibleRules::criteriaOffered(matType, bibNum == 0))
        choices << c;
    return choices;
}

QString AeroStructureModel::ownValuesNotice() const
{
    QStringList lines;
    for (const AeroOwnValues::Dropped &d : m_ownValuesDropped) {
        QStringList names;
        for (const QString &key : d.keys)
            names << fieldName(key);
        lines << tr("Couche %1 : %2, donnés pour %3, ne valent pas pour %4 ; la couche prend les valeurs de son "
                    "nouveau matériau.")
                     .arg(d.row + 1)
                     .arg(names.join(QStringLiteral(", ")), d.before.isEmpty() ? tr("Autre") : d.before,
                          d.after.isEmpty() ? tr("Autre") : d.after);
    }
    return lines.join(QLatin1Char('\n'));
}

QString AeroStructureModel::admissibleRefusal(const QString &key, double value, const QString &typed,
                                              const QString &kept) const
{
    const QString shownTyped = MessageNumber::typed(typed);
    const QString shownKept = spoken(kept);
    // The cell and the project file's reader refuse by one rule.
    const QString outside = AeroAdmissibleRules::rangeRefusal(key, value, shownTyped);
    if (!outside.isEmpty())
        return key == QLatin1String("R") ? tr("%1 ; la valeur %2 est conservée.").arg(outside, shownKept)
                                         : tr("%1 : la valeur %2 est conservée.").arg(outside, shownKept);
    // The text the field shows, typed again, is the value in use, whatever digits it holds.
    double shown = 0.0;
    if (TypedNumber::read(kept, shown) == TypedNumber::Fault::None && shown == value)
        return QString();
    if (AeroAdmissibleRules::fileKeeps(value))
        return QString();
    return tr("%1 : le fichier du projet garde %2 chiffres significatifs et relirait %3 ; la valeur %4 est conservée.")
        .arg(shownTyped)
        .arg(AeroAdmissibleRules::FILE_DIGITS)
        .arg(MessageNumber::held(AeroAdmissibleRules::fileValue(value)), shownKept);
}

double AeroStructureModel::pageValue(const QString &key, double value)
{
    // The risk in per cent; SH to the millimetre, as results are shown.
    if (key == QLatin1String("R"))
        return value * 100.0;
    if (key == QLatin1String("Sh"))
        return std::round(value * 1000.0) / 1000.0;
    return value;
}

QString AeroStructureModel::admissibleText(const QString &key, double value)
{
    // Kr and SH, computed from the others and from the base-course height, at their decimals as results are; the
    // others, from a library or typed, with all their digits. A value not given is blank. In the decimal mark of the
    // language shown.
    const int decimals = key == QLatin1String("Sh") ? 3 : 2;
    const QString text = AeroScreens::fieldText(value, decimals);
    if (text.isEmpty() || key == QLatin1String("Kr") || key == QLatin1String("Sh"))
        return MessageNumber::marked(text);
    return AeroScreens::cellText(value, decimals);
}

bool AeroStructureModel::showsAs(const QString &key, double held, double typed)
{
    if (held == typed)
        return true;
    // The number the field's text reads as, read as a typed text is.
    double shown = 0.0;
    return TypedNumber::read(admissibleText(key, held), shown) == TypedNumber::Fault::None && shown == typed;
}

bool AeroStructureModel::takesAdmissible(int row, const QString &key) const
{
    const Structure *design = designStructure();
    const Layer *held = design ? design->getLayer(row) : nullptr;
    if (isBedrockRow(design, row) || !held || !held->getAVStdRoad() || !AeroOwnValues::keys().contains(key))
        return false;
    // Only a field the row shows takes a value: one of its own that it could not show, the row could not change.
    if (!shownKeys(held->getAVStdRoad()->getCritere()).contains(key))
        return false;
    // The static check computes the platform with its own A: the design structure's is not the one shown.
    return !(key == QLatin1String("A") && verifStatique() && row == platformIndex(design));
}

void AeroStructureModel::setAdmissible(int row, const QString &key, double value)
{
    if (!takesAdmissible(row, key))
        return;
    // The text the field shows, typed again, changes nothing: not even whether the value is the layer's own.
    const AVStdRoad *heldAv = designStructure()->getLayer(row)->getAVStdRoad();
    if (showsAs(key, pageValue(key, AeroOwnValues::valueOf(*heldAv, key)), value))
        return;
    if (!admissibleRefusal(key, value, QString(), QString()).isEmpty())
        return;
    const double internal = internalValue(key, value);
    Edit edit(this);
    Layer *layer = edit.structure()->getLayer(row);
    AeroOwnValues::setValue(*layer->getAVStdRoad(), key, internal);
    edit.typed(layer, key, internal);
}
