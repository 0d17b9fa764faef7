/*
 * Checks the values of an airfield section in a fixed order, period, foundation, then layers from
 * the top of the list, and words the first refusal for the user. An empty text means that nothing
 * was refused.
 */
#include "aerosectionrules.h"

#include "messagenumber.h"
#include "structuretextreader.h"

#include <QCoreApplication>

namespace {

// The texts this file shows, under the context of the section whose refusals they are.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(AeroMechSection)
};

} // namespace

namespace AeroSectionRules {

QString flagRefusal(const QString &key, const QString &value)
{
    // Both arguments go in through one call, so a "%2" typed inside the value is not taken for the
    // key's place.
    return Texts::tr("la valeur « %1 » de la clé « %2 » n'est pas l'état d'une case à cocher : 0 ou 1 est attendu")
        .arg(value.trimmed(), key);
}

QString refusal(const AeroSectionData &data)
{
    // A key that was not given is not judged. Both bounds are accepted: 1 and 200 pass, 0 and 201
    // are refused.
    if (data.hasPeriode && (data.periodeCalcul < MIN_PERIOD || data.periodeCalcul > MAX_PERIOD))
        return Texts::tr(
                   "la valeur « %1 » de la clé « PeriodeCalcul » n'est pas une période que la page Trafic prend : "
                   "de %2 à %3 ans est attendu")
            .arg(data.periodeCalcul)
            .arg(MIN_PERIOD)
            .arg(MAX_PERIOD);
    if (data.hasTypeFondGnt && (data.typeFondGnt < 0 || data.typeFondGnt >= FOUNDATION_KINDS))
        return Texts::tr(
                   "la valeur « %1 » de la clé « TypeFondGnt » n'est pas un type de gnt en fondation que la liste "
                   "offre : 0 (gnt1/gnt1), 1 (gnt1/gnt2) ou 2 (gnt2/gnt2) est attendu")
            .arg(data.typeFondGnt);
    // Layers are numbered from 1 in the message, and the last one is pointed out to the shared
    // rule.
    for (int i = 0; i < data.layers.size(); ++i) {
        const LayerRecord &l = data.layers.at(i);
        // A free layer's material number means nothing: the files write 0 for it.
        const QString why = StructureTextReader::integerRefusal(i + 1, l.bibNum, l.bibNum == 0 ? 0 : l.matNum,
                                                                l.interface, i == data.layers.size() - 1);
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

} // namespace AeroSectionRules
