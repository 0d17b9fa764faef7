#include "mechsectionrules.h"

#include "admissibleinputs.h"
#include "lawinputrules.h"
#include "loadrules.h"
#include "messagenumber.h"
#include "roadtrafficrules.h"
#include "structuretextreader.h"
#include "textnumber.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The texts this file shows, under the context of the reader whose refusals they are.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(MechSectionReader)
};

// The number a value of the section was read as: 0 when it holds none (the parser refuses those first).
double numberOf(const QString &text)
{
    double value = 0.0;
    TextNumber::toReal(text, value);
    return value;
}

int integerOf(const QString &text)
{
    int value = 0;
    TextNumber::toInteger(text, value);
    return value;
}

// "« key » : la valeur « text » ..." with the layer before it when the value is a layer's.
QString refused(int layer, const QString &key, const QString &text, const QString &why)
{
    if (layer > 0)
        return Texts::tr("couche %1, « %2 » : la valeur « %3 » %4").arg(layer).arg(key, text.trimmed(), why);
    return Texts::tr("« %1 » : la valeur « %2 » %3").arg(key, text.trimmed(), why);
}

// A flag of a check box or of a two-state choice: 0 or 1.
QString flagRefusal(int layer, const QString &key, const QString &text)
{
    const int v = integerOf(text);
    if (v == 0 || v == 1)
        return QString();
    return refused(layer, key, text, Texts::tr("n'est pas l'état d'une case à cocher : 0 ou 1 est attendu"));
}

// The section gives each key once (the reader refuses a key given twice): its values by key.
QHash<QString, QString> valuesOf(const QVector<MechKeyValue> &list)
{
    QHash<QString, QString> values;
    for (const MechKeyValue &kv : list)
        values.insert(kv.first, kv.second);
    return values;
}

// The admissible-value keys of the section that a field of the admissible-value page types, with the field's key in
// AdmissibleInputs. The record holds 0 for a field left blank: 0 is a value not given, whatever the field takes.
struct TypedKey
{
    const char *fileKey;
    const char *inputKey;
};
constexpr TypedKey TYPED_KEYS[] = {
    {"VACAM", "cam"},
    {"VANE", "ne"},
    {"VAEpsi6", "epsi6"},
    {"VASigma6", "sigma6"},
    {"VAMUnB", "munb"},
    {"VAEDD", "edd"},
    {"VAETF", "etf"},
    {"VAHS", "hs"},
    {"VASh", "sh"},
    {"VASn", "sn"},
    {"VAKs", "ksOther"},
    {"VAA", "a"},
    {"VAb", "b"},
    // The field types 1/Kd; the record holds Kd, positive or 0 as its inverse is.
    {"VAKd", "invkd"},
};

QString admissibleValueRefusal(int layer, const QString &key, const QString &text)
{
    const double v = numberOf(text);
    if (key == QLatin1String("VACritere")) {
        const int c = integerOf(text);
        if (c >= 0 && c <= 3)
            return QString();
        return refused(layer, key, text,
                       Texts::tr("n'est pas un critère que la liste offre : 0 (aucun), 1 (εt), 2 (σt) ou 3 (εz) est "
                                 "attendu"));
    }
    if (key == QLatin1String("VArf") || key == QLatin1String("VABoxChecked"))
        return flagRefusal(layer, key, text);
    if (key == QLatin1String("VAR")) {
        // The risk is held as a fraction, a probability. One beyond the method's quantile's reach is read, and the
        // admissible-value page says it gives no value.
        if (v >= 0.0 && v < 1.0)
            return QString();
        return refused(layer, key, text,
                       Texts::tr("n'est pas un risque : une fraction de 0 à moins de 1 est attendue (0 : risque non "
                                 "donné)"));
    }
    if (key == QLatin1String("VAKc")) {
        if (v == 0.0 || (v >= LawInputRules::MIN_KC && v <= LawInputRules::MAX_KC))
            return QString();
        return refused(
            layer, key, text,
            Texts::tr("n'est pas un Kc que la méthode connaît : un nombre de %1 à %2 est attendu, ou 0 s'il "
                      "n'est pas donné")
                .arg(MessageNumber::text(LawInputRules::MIN_KC), MessageNumber::text(LawInputRules::MAX_KC)));
    }
    if (key == QLatin1String("VAKr")) {
        // Kr is calculated from the risk and the spreads, never typed: 0 until it is.
        if (v >= 0.0)
            return QString();
        return refused(layer, key, text,
                       Texts::tr("n'est pas un Kr que le calcul donne : un nombre positif est attendu, ou 0 s'il "
                                 "n'est pas calculé"));
    }
    for (const TypedKey &t : TYPED_KEYS) {
        if (key != QLatin1String(t.fileKey))
            continue;
        const QString input = QLatin1String(t.inputKey);
        if (v == 0.0 || AdmissibleInputs::takes(input, v))
            return QString();
        return refused(layer, key, text,
                       Texts::tr("n'est pas une valeur que son champ prend : %1, ou 0 si elle n'est pas donnée")
                           .arg(AdmissibleInputs::expected(input)));
    }
    return QString();
}

} // namespace

namespace MechSectionRules {

QString refusal(const MechSectionData &data)
{
    QString why = layerRefusal(data.layers);
    if (why.isEmpty())
        why = loadRefusal(data.load);
    if (why.isEmpty())
        why = trafficRefusal(data.traffic);
    if (why.isEmpty())
        why = admissibleRefusal(data.admissible);
    return why;
}

QString layerRefusal(const QVector<MechLayerRecord> &layers)
{
    for (int i = 0; i < layers.size(); ++i) {
        const MechLayerRecord &l = layers.at(i);
        // A free layer's material number means nothing; the frost side gives it -1, as it gives a layer of its
        // libraries whose material is still to be chosen.
        const int matNum = l.matNum == -1 ? 0 : l.matNum;
        const QString why = StructureTextReader::integerRefusal(i + 1, l.bibNum, l.bibNum == 0 ? 0 : matNum,
                                                                l.interface, i == layers.size() - 1);
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

QString loadRefusal(const QVector<MechKeyValue> &load)
{
    const QHash<QString, QString> values = valuesOf(load);
    const QString optionKey = QStringLiteral("OptionCharge");
    if (values.contains(optionKey)) {
        const int option = integerOf(values.value(optionKey));
        if (option < 0 || option > 2)
            return refused(0, optionKey, values.value(optionKey),
                           Texts::tr("n'est pas une charge que la liste « Option » offre : 0 (jumelage standard "
                                     "français), 1 (autre jumelage) ou 2 (roue isolée) est attendu"));
    }
    const struct
    {
        const char *key;
        QuantityRule rule;
        const char *unit;
    } quantities[] = {
        {"EntreAxeCharge", QuantityRule(2 * LoadRules::HALF_SPACING.min(), 2 * LoadRules::HALF_SPACING.max(), 4), "m"},
        {"RayonCharge", LoadRules::RADIUS, "m"},
        {"PressionCharge", LoadRules::PRESSURE, "MPa"},
        {"RoueCharge", LoadRules::WHEEL_LOAD, "MN"},
    };
    for (const auto &q : quantities) {
        const QString key = QLatin1String(q.key);
        if (values.contains(key) && !q.rule.within(numberOf(values.value(key))))
            return refused(0, key, values.value(key),
                           Texts::tr("n'est pas une valeur que la page Charge prend : un nombre %1 est attendu")
                               .arg(q.rule.range(QLatin1String(q.unit))));
    }
    for (const char *flag : {"ConfigRaCharge", "ConfigPCharge", "ConfigRCharge"}) {
        const QString key = QLatin1String(flag);
        if (values.contains(key)) {
            const QString why = flagRefusal(0, key, values.value(key));
            if (!why.isEmpty())
                return why;
        }
    }
    return QString();
}

QString trafficRefusal(const QVector<MechKeyValue> &traffic)
{
    const QHash<QString, QString> values = valuesOf(traffic);
    for (const char *flag : {"TraficConfigAccGeom", "TraficConfigAccArit", "TraficConfigPl"}) {
        const QString key = QLatin1String(flag);
        if (values.contains(key)) {
            const QString why = flagRefusal(0, key, values.value(key));
            if (!why.isEmpty())
                return why;
        }
    }
    const bool geometric = integerOf(values.value(QStringLiteral("TraficConfigAccGeom"))) == 1;
    const bool arithmetic = integerOf(values.value(QStringLiteral("TraficConfigAccArit"))) == 1;
    const bool typedPl = integerOf(values.value(QStringLiteral("TraficConfigPl"))) == 1;
    // The page gives the cumulated traffic, or calculates it from one growth law: never both, nor both laws.
    if ((geometric && arithmetic) || (typedPl && (geometric || arithmetic)))
        return Texts::tr("« TraficConfigAccGeom » %1, « TraficConfigAccArit » %2 et « TraficConfigPl » %3 ne sont "
                         "pas un mode de la page Trafic : le trafic cumulé est donné (0 et 0 pour les taux, 1 pour "
                         "le trafic), ou calculé d'un seul taux (1 pour lui, 0 pour l'autre et pour le trafic)")
            .arg(values.value(QStringLiteral("TraficConfigAccGeom")),
                 values.value(QStringLiteral("TraficConfigAccArit")), values.value(QStringLiteral("TraficConfigPl")));
    // The values the page types pass its cells' rules, 0 standing for a field not filled yet. The daily traffic and
    // the service life are only ever typed; the cumulated traffic and a growth rate are typed in one mode and
    // calculated in the other, where the page calculates them again when it shows the traffic.
    struct Typed
    {
        const char *key;
        RoadTrafficRules::Quantity quantity;
        double scale; // the file holds a rate as a fraction, the page types it in per cent
        bool typed;
    };
    const Typed typed[] = {
        {"TraficPl", RoadTrafficRules::Pl, 1.0, typedPl},
        {"TraficMJA", RoadTrafficRules::Mja, 1.0, true},
        {"TraficAccGeom", RoadTrafficRules::Rate, 100.0, geometric},
        {"TraficAccArit", RoadTrafficRules::Rate, 100.0, arithmetic},
        {"TraficService", RoadTrafficRules::Service, 1.0, true},
    };
    for (const Typed &t : typed) {
        const QString key = QLatin1String(t.key);
        if (!t.typed || !values.contains(key))
            continue;
        const double v = numberOf(values.value(key));
        if (v == 0.0 || RoadTrafficRules::takes(t.quantity, v * t.scale))
            continue;
        return refused(0, key, values.value(key),
                       Texts::tr("n'est pas une valeur que son champ de la page Trafic prend%1 : %2")
                           .arg(t.scale != 1.0 ? Texts::tr(" (une fraction, le champ la montre en %)") : QString(),
                                RoadTrafficRules::expected(t.quantity)));
    }
    return QString();
}

QString admissibleRefusal(const QVector<QVector<MechKeyValue>> &blocks)
{
    for (int i = 0; i < blocks.size(); ++i) {
        for (const MechKeyValue &kv : blocks.at(i)) {
            const QString why = admissibleValueRefusal(i + 1, kv.first, kv.second);
            if (!why.isEmpty())
                return why;
        }
    }
    return QString();
}

} // namespace MechSectionRules
