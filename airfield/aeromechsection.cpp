#include "aeromechsection.h"

#include "admissiblecodes.h"
#include "aeroadmissiblerules.h"
#include "aerolayerrules.h"
#include "aeroownvalues.h"
#include "aerosectionrules.h"
#include "aerostructuremodel.h"
#include "aerotrafficrules.h"
#include "aviondb.h"
#include "layer.h"
#include "layerlimits.h"
#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "regularfile.h"
#include "stringitemreader.h"
#include "textnumber.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>

using TextNumber::toInteger;
using TextNumber::toReal;

namespace {

enum class Kind { Real, Integer, Text };

struct KeyDef
{
    const char *key;
    Kind kind;
};

const KeyDef LAYER_KEYS[] = {
    {"EpaisseurStructure\n", Kind::Real}, {"ModuleStructure\n", Kind::Real},    {"NuStructure\n", Kind::Real},
    {"BibNumStructure\n", Kind::Integer}, {"BibNameStructure\n", Kind::Text},   {"MatNumStructure\n", Kind::Integer},
    {"MateriauStructure\n", Kind::Text},  {"MatTypeStructure\n", Kind::Text},   {"TempStructure\n", Kind::Real},
    {"FreqStructure\n", Kind::Real},      {"InterfStructure\n", Kind::Integer}, {"AssiseLayer\n", Kind::Integer},
};

const KeyDef AV_KEYS[] = {
    {"\nVACritere\n", Kind::Integer},
    {"\nVACalcPlan\n", Kind::Integer},
    {"VACAM\n", Kind::Real},
    {"VAR\n", Kind::Real},
    {"VANE\n", Kind::Real},
    {"VAEpsi6\n", Kind::Real},
    {"VASigma6\n", Kind::Real},
    {"VAMUnB\n", Kind::Real},
    {"VAEDD\n", Kind::Real},
    {"VAETF\n", Kind::Real},
    {"VAHS\n", Kind::Real},
    {"VArf\n", Kind::Integer},
    {"VASh\n", Kind::Real},
    {"VASn\n", Kind::Real},
    {"VAKr\n", Kind::Real},
    {"VAKc\n", Kind::Real},
    {"VAKs\n", Kind::Real},
    {"VAKd\n", Kind::Real},
    {"VAA\n", Kind::Real},
    {"VAb\n", Kind::Real},
    {"VABoxChecked\n", Kind::Integer},
};

const KeyDef AIRCRAFT_KEYS[] = {
    {"TypeMasse\n", Kind::Integer},
    {"ValeurMasse\n", Kind::Real},
    {"MouvementsUnit\n", Kind::Integer},
    {"MouvementsTotal\n", Kind::Integer},
    {"indexMouvements\n", Kind::Integer},
    {"TauxAcc\n", Kind::Real},
    {"Balayage\n", Kind::Real},
    {"Vitesse\n", Kind::Real},
    {"Temp\n", Kind::Real},
};

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct MechSectionTexts
{
    Q_DECLARE_TR_FUNCTIONS(AeroMechSection)
};

// A key as the messages name it: its text without the line feeds around it.
QString keyName(const QString &key)
{
    return key.trimmed();
}

// A key of a layer's admissible values met a second time before the "EndVA" that closes them.
QString ownValueTwice(const QString &key, int layer, int itemNumber)
{
    return MechSectionTexts::tr(
               "la clé « %1 » revient dans les valeurs admissibles de la couche %2 (élément n°%3) : une "
               "valeur y est donnée deux fois, ou la clé « EndVA » qui les ferme manque")
        .arg(keyName(key))
        .arg(layer)
        .arg(itemNumber);
}

// Why a value read is refused: a text that is not a number of its key's kind, named with its key and where it is
// ("de la couche 2"); empty where is for a key of the section itself.
QString notANumber(const QString &key, const QString &value, const QString &where = QString())
{
    return MechSectionTexts::tr("la valeur « %1 » de la clé « %2 »%3 n'est pas un nombre")
        .arg(value, keyName(key), where.isEmpty() ? QString() : QLatin1Char(' ') + where);
}

template <std::size_t N> int keyIndex(const KeyDef (&keys)[N], const QString &item)
{
    for (std::size_t k = 0; k < N; ++k) {
        if (item == QLatin1String(keys[k].key))
            return int(k);
    }
    return -1;
}

bool valid(Kind kind, const QString &text)
{
    double r = 0.0;
    int i = 0;
    switch (kind) {
    case Kind::Real:
        return toReal(text, r);
    case Kind::Integer:
        return toInteger(text, i);
    case Kind::Text:
        return true;
    }
    return false;
}

// The items after the section marker, walked once; every read past the last item marks the section damaged.
class ItemCursor
{
public:
    ItemCursor(const QStringList &items, int from) : m_items(items), m_at(from) {}
    bool atEnd() const { return m_at >= m_items.size(); }
    bool next(QString &item)
    {
        if (atEnd())
            return false;
        item = m_items.at(m_at++);
        return true;
    }
    bool nextInteger(int &value)
    {
        m_refused = false;
        if (!next(m_value))
            return false;
        m_refused = !toInteger(m_value, value);
        return !m_refused;
    }
    bool nextReal(double &value)
    {
        m_refused = false;
        if (!next(m_value))
            return false;
        m_refused = !toReal(m_value, value);
        return !m_refused;
    }
    // A flag is a box ticked or not: another number is refused (notFlag), as a value that is no number is.
    bool nextFlag(bool &value)
    {
        int n = 0;
        m_notFlag = false;
        if (!nextInteger(n))
            return false;
        m_notFlag = n != 0 && n != 1;
        value = n == 1;
        return !m_notFlag;
    }
    bool lastNotFlag() const { return m_notFlag; }

    // The last value that nextInteger, nextReal or nextFlag read, as written, and whether it was refused as no number
    // of its kind (rather than missing).
    QString lastValue() const { return m_value; }
    bool lastRefused() const { return m_refused; }
    // The number in the file (from 1) of the last item read.
    int number() const { return m_at; }

private:
    const QStringList &m_items;
    int m_at;
    QString m_value;
    bool m_notFlag = false;
    bool m_refused = false;
};

// Why a block stops short: the file ends inside it, before its end key.
bool endsIn(const QString &block, int count, const char *endKey, QString &why)
{
    why = StringItemReader::endsInBlock(block, count, keyName(QLatin1String(endKey)));
    return false;
}

// Why a value is missing: the file ends after its key.
bool endsAfter(const ItemCursor &c, const QString &key, QString &why)
{
    why = StringItemReader::endsBeforeValue(keyName(key), c.number());
    return false;
}

// The names of the values typed on a layer, as its block gives them; false, with why, when one is not such a name, is
// named twice, or the key comes twice in the block.
bool readTyped(ItemCursor &c, const QString &item, int layer, LayerRecord &r, QString &why)
{
    const int keyNumber = c.number();
    if (r.typedSaid) {
        why = MechSectionTexts::tr("la clé « %1 » revient dans la couche %2 (élément n°%3) avant la clé "
                                   "« EndStructure » qui la ferme")
                  .arg(keyName(item))
                  .arg(layer)
                  .arg(keyNumber);
        return false;
    }
    QString value;
    if (!c.next(value))
        return endsAfter(c, item, why);
    const QStringList names = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < names.size(); ++i) {
        const bool unknown = !AeroMechSection::typedNames().contains(names.at(i));
        if (unknown || names.indexOf(names.at(i)) != i) {
            why = (unknown ? MechSectionTexts::tr("la valeur « %1 » de la clé « %2 » de la couche %3 (élément n°%4) "
                                                  "nomme « %5 » ; une couche tient saisis %6")
                           : MechSectionTexts::tr("la valeur « %1 » de la clé « %2 » de la couche %3 (élément n°%4) "
                                                  "nomme « %5 » deux fois"))
                      .arg(value, keyName(item))
                      .arg(layer)
                      .arg(keyNumber)
                      .arg(names.at(i), AeroMechSection::typedNames().join(QStringLiteral(", ")));
            return false;
        }
    }
    r.typed = names;
    r.typedSaid = true;
    return true;
}

bool readLayers(ItemCursor &c, int n, QList<LayerRecord> &layers, QList<int> &critKcRseR, QString &why)
{
    // Values persist from one block to the next: a key missing from a block repeats the layer above. The
    // reference-wheel class does not: without its key the class follows the material name.
    LayerRecord r;
    for (int b = 0; b < n; ++b) {
        int kcRseR = -1;
        QString item;
        for (;;) {
            if (!c.next(item))
                return endsIn(MechSectionTexts::tr("la couche %1").arg(b + 1), n, "EndStructure\n", why);
            if (item == QLatin1String("EndStructure\n"))
                break;
            if (item == AeroMechSection::KC_RSER_KEY) {
                const QString where = MechSectionTexts::tr("de la couche %1").arg(b + 1);
                if (!c.nextInteger(kcRseR))
                    return c.lastRefused() ? (why = notANumber(item, c.lastValue(), where), false)
                                           : endsAfter(c, item, why);
                if (kcRseR < 0 || kcRseR > AeroMechSection::MAX_KC_RSER_CLASS) {
                    why = MechSectionTexts::tr("la clé « %1 » %2 donne la classe %3, hors de 0 à %4")
                              .arg(keyName(item), where)
                              .arg(kcRseR)
                              .arg(AeroMechSection::MAX_KC_RSER_CLASS);
                    return false;
                }
                continue;
            }
            if (item == AeroMechSection::TYPED_KEY) {
                if (!readTyped(c, item, b + 1, r, why))
                    return false;
                continue;
            }
            const int k = keyIndex(LAYER_KEYS, item);
            if (k < 0)
                continue;
            QString value;
            if (!c.next(value))
                return endsAfter(c, item, why);
            if (!valid(LAYER_KEYS[k].kind, value)) {
                why = notANumber(item, value, MechSectionTexts::tr("de la couche %1").arg(b + 1));
                return false;
            }
            switch (k) {
            case 0:
                toReal(value, r.epaisseur);
                break;
            case 1:
                toReal(value, r.module);
                break;
            case 2:
                toReal(value, r.nu);
                break;
            case 3:
                toInteger(value, r.bibNum);
                break;
            case 4:
                r.bibName = value;
                break;
            case 5:
                toInteger(value, r.matNum);
                break;
            case 6:
                r.materiau = value;
                break;
            case 7:
                r.matType = value;
                break;
            case 8:
                toReal(value, r.temperature);
                break;
            case 9:
                toReal(value, r.frequence);
                break;
            case 10:
                toInteger(value, r.interface);
                break;
            default:
                toInteger(value, r.assise);
                break;
            }
        }
        layers.append(r);
        critKcRseR.append(kcRseR);
        // What was typed is the layer's own, never the next one's.
        r.typed.clear();
        r.typedSaid = false;
    }
    return true;
}

// The keys of the values a layer holds of its own, as the block gives them; false, with why, when one is not a key.
bool readOwnValues(ItemCursor &c, const QString &item, int layer, std::optional<QStringList> &own, QString &why)
{
    const int keyNumber = c.number();
    QString value;
    if (!c.next(value))
        return endsAfter(c, item, why);
    QStringList keys;
    for (const QString &key : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool unknown = !AeroOwnValues::keys().contains(key);
        if (unknown || keys.contains(key)) {
            const QString said =
                unknown ? MechSectionTexts::tr(
                              "la valeur « %1 » de la clé « %2 » des valeurs admissibles de la couche %3 (élément "
                              "n°%4) nomme « %5 », qui n'est pas une valeur admissible d'une couche")
                        : MechSectionTexts::tr(
                              "la valeur « %1 » de la clé « %2 » des valeurs admissibles de la couche %3 (élément "
                              "n°%4) nomme « %5 » deux fois");
            why = said.arg(value, keyName(item)).arg(layer).arg(keyNumber + 1).arg(key);
            return false;
        }
        keys << key;
    }
    own = AeroOwnValues::inOrder(keys);
    return true;
}

// A layer as the refusals name its row: by its material type, or as a free layer.
QString rowName(const LayerRecord &record)
{
    return record.bibNum == 0 ? MechSectionTexts::tr("d'une couche libre (« Autre »)")
                              : MechSectionTexts::tr("d'une couche de type « %1 »").arg(record.matType);
}

// Why a value that layer (from 1) holds of its own is not one its cell would take: its value missing from the block, a
// key its row does not show in the file's module (rating: the ACR/PCR module), a value beyond the cell's range or with
// more digits than the file writes; empty when every one is. ownAt is the item number of the list of those keys, at
// gives, per key index of the block, the item number of its value.
QString ownValuesRefusal(int layer, const LayerRecord &record, bool rating, const QStringList &own, int ownAt,
                         const AeroKeyValues &values, const QHash<int, int> &at)
{
    const QStringList shown = AeroAdmissibleRules::keysShownFor(record.matType, record.bibNum == 0, rating);
    for (const QString &key : own) {
        const int index = AeroMechSection::admissibleIndexOf(key);
        const QString field = keyName(AeroMechSection::admissibleKeys().value(index));
        if (!at.contains(index))
            return MechSectionTexts::tr(
                       "les valeurs admissibles de la couche %1 tiennent « %2 » pour saisie (élément n°%3) sans "
                       "en donner la valeur (clé « %4 »)")
                .arg(layer)
                .arg(key)
                .arg(ownAt)
                .arg(field);
        QString text;
        for (const auto &kv : values) {
            if (kv.first == index)
                text = kv.second;
        }
        double held = 0.0;
        toReal(text, held);
        const QString where =
            MechSectionTexts::tr("la valeur saisie « %1 » de la clé « %2 » de la couche %3 (élément n°%4)")
                .arg(text, field)
                .arg(layer)
                .arg(at.value(index));
        // A value of its own that the row does not show could be neither seen nor changed, yet the layer would be
        // calculated with it.
        if (!shown.contains(key)) {
            const QString why =
                rating ? MechSectionTexts::tr("dans un projet ACR/PCR, la ligne %1 ne montre que le risque et Hs")
                             .arg(rowName(record))
                       : MechSectionTexts::tr("dans un projet « Chaussées souples », la ligne %1 ne montre pas %2")
                             .arg(rowName(record), AeroStructureModel::fieldName(key));
            return MechSectionTexts::tr("%1 est tenue pour saisie (clé « %2 », élément n°%3), mais la page Structure "
                                        "ne la montre pas : %4")
                .arg(where, keyName(QLatin1String(AeroMechSection::OWN_VALUES_KEY)))
                .arg(ownAt)
                .arg(why);
        }
        const double page = AeroAdmissibleRules::pageValue(key, held);
        const QString outside = AeroAdmissibleRules::rangeRefusal(key, page, MessageNumber::held(page));
        if (!outside.isEmpty())
            return MechSectionTexts::tr("%1 n'est pas une valeur que son champ prend : %2").arg(where, outside);
        if (!AeroAdmissibleRules::fileKeeps(held))
            return MechSectionTexts::tr("%1 a plus de chiffres que les %2 chiffres significatifs que le fichier écrit")
                .arg(where)
                .arg(AeroAdmissibleRules::FILE_DIGITS);
    }
    return QString();
}

// Why the criterion of layer (from 1) is not one the aircraft damage counts (AeroAdmissibleRules::criterionComputes),
// which no criterion list of the structure page offers; empty when it is. Read, the page would show "Aucun" in its
// place while every calculation stopped on it.
QString criterionRefusal(int layer, const AeroKeyValues &values, const QHash<int, int> &at)
{
    constexpr int CRITERE = 0;
    for (const auto &kv : values) {
        if (kv.first != CRITERE)
            continue;
        int critere = 0;
        toInteger(kv.second, critere);
        if (AeroAdmissibleRules::criterionComputes(critere))
            return QString();
        const QString why =
            critere == static_cast<int>(CritereCode::TensileStress)
                ? MechSectionTexts::tr("le critère σT n'a pas de loi d'endommagement sous les avions")
                : MechSectionTexts::tr("les critères sont 0 (« Aucun »), 1 (« epsiT ») et 3 (« epsiZ »)");
        return MechSectionTexts::tr("la valeur « %1 » de la clé « %2 » de la couche %3 (élément n°%4) n'est pas un "
                                    "critère que la page Structure offre : %5")
            .arg(kv.second, keyName(AeroMechSection::admissibleKeys().value(CRITERE)))
            .arg(layer)
            .arg(at.value(CRITERE))
            .arg(why);
    }
    return QString();
}

bool readAdmissible(ItemCursor &c, int m, const QList<LayerRecord> &layers, bool rating, QList<AeroKeyValues> &blocks,
                    QList<std::optional<QStringList>> &owns, QString &why)
{
    for (int b = 0; b < m; ++b) {
        AeroKeyValues values;
        // Where each value stands: a key given twice in a block is none the writer gives, and one of the two would be
        // dropped without a word.
        QHash<int, int> at;
        std::optional<QStringList> own;
        int ownAt = 0;
        QString item;
        for (;;) {
            if (!c.next(item))
                return endsIn(MechSectionTexts::tr("les valeurs admissibles de la couche %1").arg(b + 1), m, "EndVA\n",
                              why);
            if (item == QLatin1String("EndVA\n"))
                break;
            const int keyNumber = c.number();
            if (item == AeroMechSection::OWN_VALUES_KEY) {
                if (own) {
                    why = ownValueTwice(item, b + 1, keyNumber);
                    return false;
                }
                if (!readOwnValues(c, item, b + 1, own, why))
                    return false;
                ownAt = c.number();
                continue;
            }
            const int k = keyIndex(AV_KEYS, item);
            if (k < 0)
                continue;
            if (at.contains(k)) {
                why = ownValueTwice(item, b + 1, keyNumber);
                return false;
            }
            QString value;
            if (!c.next(value))
                return endsAfter(c, item, why);
            if (!valid(AV_KEYS[k].kind, value)) {
                why =
                    notANumber(item, value, MechSectionTexts::tr("des valeurs admissibles de la couche %1").arg(b + 1));
                return false;
            }
            at.insert(k, c.number());
            values.append({k, value.trimmed()});
        }
        why = criterionRefusal(b + 1, values, at);
        if (!why.isEmpty())
            return false;
        if (own) {
            why = ownValuesRefusal(b + 1, layers.value(b), rating, *own, ownAt, values, at);
            if (!why.isEmpty())
                return false;
        }
        blocks.append(values);
        owns.append(own);
    }
    return true;
}

// The range, as the traffic page's cell takes it, that the value of aircraft key index lies beyond; empty when it lies
// within. A mass of a catalogue kind (typeMasse other than 0) is the catalogue's, which the file only repeats.
QString aircraftValueRefusal(int key, const QString &text, int typeMasse)
{
    using namespace AeroTrafficRules;
    double value = 0.0;
    toReal(text, value);
    const QuantityRule *rule = nullptr;
    QString unit;
    double shown = 1.0;
    switch (key) {
    case 1:
        rule = typeMasse == 0 ? &MASS : nullptr;
        unit = QStringLiteral("kg");
        break;
    case 2:
        rule = &MOVEMENTS;
        break;
    case 3:
        rule = &TOTAL_MOVEMENTS;
        break;
    case 5:
        rule = &GROWTH;
        unit = QStringLiteral("%");
        shown = 100.0;
        break;
    case 6:
        rule = &WANDER;
        unit = QStringLiteral("m");
        break;
    case 7:
        rule = &SPEED;
        unit = QStringLiteral("km/h");
        break;
    case 8:
        rule = &TEMPERATURE;
        unit = QStringLiteral("°C");
        break;
    default:
        break;
    }
    if (!rule || rule->within(value))
        return QString();
    const QString from = MessageNumber::text(rule->min() * shown);
    const QString to = MessageNumber::text(rule->max() * shown);
    return unit.isEmpty() ? MechSectionTexts::tr("l'intervalle [%1 ; %2]").arg(from, to)
                          : MechSectionTexts::tr("l'intervalle [%1 ; %2] (%3)").arg(from, to, unit);
}

// The aircraft blocks of the list that beginKey opens and each block's endKey closes.
bool readAircraft(ItemCursor &c, int k, const QString &beginKey, const QString &endKey, QList<AeroAircraftRecord> &list,
                  QString &why)
{
    // The make and model persist from one block to the next, as the blocks were always read.
    int marque = 0;
    int modele = 0;
    for (int b = 0; b < k; ++b) {
        AeroAircraftRecord r;
        bool typed = false;
        int typeMasse = 0;
        QString item;
        for (;;) {
            if (!c.next(item)) {
                why = MechSectionTexts::tr("le fichier s'arrête dans l'avion %1 de %2 annoncés, avant la clé « %3 »")
                          .arg(b + 1)
                          .arg(k)
                          .arg(keyName(endKey));
                return false;
            }
            if (item == endKey)
                break;
            const QString where = MechSectionTexts::tr("de l'avion %1").arg(b + 1);
            // A number that is there but no integer is named with its value; one that is not there, with its key.
            const auto integer = [&](int &value) {
                if (c.nextInteger(value))
                    return true;
                if (c.lastRefused())
                    why = notANumber(item, c.lastValue(), where);
                else
                    endsAfter(c, item, why);
                return false;
            };
            if (item == QLatin1String("\nMarque\n")) {
                if (!integer(marque))
                    return false;
            } else if (item == QLatin1String("Modele\n")) {
                if (!integer(modele))
                    return false;
            } else if (item == QLatin1String("TypeAvion\n")) {
                // One aircraft per block.
                if (typed) {
                    why =
                        MechSectionTexts::tr(
                            "l'avion %1 de « %2 » nomme un second type (clé « TypeAvion », élément n°%3) avant la clé "
                            "« %4 »")
                            .arg(b + 1)
                            .arg(keyName(beginKey))
                            .arg(c.number())
                            .arg(keyName(endKey));
                    return false;
                }
                if (!integer(r.type))
                    return false;
                r.marque = marque;
                r.modele = modele;
                typed = true;
            } else {
                const int key = keyIndex(AIRCRAFT_KEYS, item);
                if (key < 0)
                    continue;
                // A value before the aircraft is named has no aircraft to go to.
                if (!typed) {
                    why = MechSectionTexts::tr(
                              "la clé « %1 » de l'avion %2 (élément n°%3) vient avant son type (clé « TypeAvion »)")
                              .arg(keyName(item))
                              .arg(b + 1)
                              .arg(c.number());
                    return false;
                }
                QString value;
                if (!c.next(value))
                    return endsAfter(c, item, why);
                // A number beyond the range of its cell is named with that range, a count too large for an integer
                // (2147483648 movements) included; one within it that is not whole, as such.
                double real = 0.0;
                const bool number = toReal(value, real);
                const QString outside = number ? aircraftValueRefusal(key, value, typeMasse) : QString();
                if (outside.isEmpty() && !valid(AIRCRAFT_KEYS[key].kind, value)) {
                    why = number && std::floor(real) != real
                              ? MechSectionTexts::tr(
                                    "la valeur « %1 » de la clé « %2 » %3 (élément n°%4) n'est pas un nombre entier")
                                    .arg(value, keyName(item), where)
                                    .arg(c.number())
                              : notANumber(item, value, where);
                    return false;
                }
                if (key == 0)
                    toInteger(value, typeMasse);
                if (!outside.isEmpty()) {
                    why = MechSectionTexts::tr(
                              "la valeur « %1 » de la clé « %2 » %3 (élément n°%4) est hors de %5 que la page du "
                              "trafic prend")
                              .arg(value, keyName(item), where)
                              .arg(c.number())
                              .arg(outside);
                    return false;
                }
                r.values.append({key, value.trimmed()});
            }
        }
        if (!typed) {
            why = MechSectionTexts::tr(
                      "l'avion %1 de « %2 » n'a pas de type (clé « TypeAvion ») avant la clé « %3 » (élément n°%4)")
                      .arg(b + 1)
                      .arg(keyName(beginKey))
                      .arg(keyName(endKey))
                      .arg(c.number());
            return false;
        }
        list.append(r);
    }
    return true;
}

} // namespace

const QStringList &AeroMechSection::admissibleKeys()
{
    static const QStringList keys = [] {
        QStringList l;
        for (const KeyDef &k : AV_KEYS)
            l << QString::fromLatin1(k.key);
        return l;
    }();
    return keys;
}

int AeroMechSection::admissibleIndexOf(const QString &ownKey)
{
    if (!AeroOwnValues::keys().contains(ownKey))
        return -1;
    // The base-course height is the one key the block writes in capitals.
    const QString key = ownKey == QLatin1String("Hs") ? QStringLiteral("HS") : ownKey;
    return admissibleKeys().indexOf(QStringLiteral("VA") + key + QLatin1Char('\n'));
}

const QStringList &AeroMechSection::aircraftKeys()
{
    static const QStringList keys = [] {
        QStringList l;
        for (const KeyDef &k : AIRCRAFT_KEYS)
            l << QString::fromLatin1(k.key);
        return l;
    }();
    return keys;
}

QByteArray AeroMechSection::endMarker()
{
    QByteArray marker(4, '\0');
    qToBigEndian<quint32>(9, reinterpret_cast<uchar *>(marker.data()));
    marker.append("EndFile\n", 8);
    marker.append('\0');
    return marker;
}

int AeroMechSection::parse(const QByteArray &bytes, AeroSectionData &data, QString *refusal, bool rating)
{
    QString why;
    const int result = parse(bytes, data, why, rating);
    if (refusal)
        *refusal = why;
    return result;
}

int AeroMechSection::parse(const QByteArray &bytes, AeroSectionData &data, QString &why, bool rating)
{
    // The marker is not a string item (its count is odd): it is matched as bytes, and its absence tells a file cut
    // short from a whole one.
    const QByteArray marker = endMarker();
    if (!bytes.endsWith(marker)) {
        why = MechSectionTexts::tr(
                  "le fichier s'arrête à l'octet %1 sans la marque de fin « EndFile » : il est coupé ou sa fin est "
                  "endommagée")
                  .arg(bytes.size());
        return Damaged;
    }
    QByteArray body = bytes.left(bytes.size() - marker.size());
    QBuffer buffer(&body);
    buffer.open(QIODevice::ReadOnly);
    StringItemReader reader(&buffer);
    QStringList items;
    QString item;
    qint64 at = 0;
    while (reader.readItem(item)) {
        items << item;
        at = buffer.pos();
    }
    if (reader.status() != StringItemReader::Status::AtEnd) {
        why = StringItemReader::unreadable(items.size() + 1, at);
        return Damaged;
    }

    // The head's texts (a project named "NbCoucheStructure", say) are never taken for keys: the search starts after
    // the section marker.
    const int mech = items.indexOf(QStringLiteral("Mech\n"));
    if (mech < 0) {
        why = MechSectionTexts::tr("le fichier n'a pas la clé « Mech » qui ouvre la partie du projet");
        return Damaged;
    }
    AeroSectionData d;
    ItemCursor c(items, mech + 1);
    bool layersRead = false;
    // The section's own keys given so far: one given twice leaves the file saying two things of one value. (The
    // period is written again before the admissible traffic, which reads it.)
    QStringList given;
    const QStringList once = {"TitreStructure\n",   "ModeDimensionnement\n", "VerificationStatique\n",
                              "SubstratumRigide\n", "TypeFondGnt\n",         "AssiseStructure\n"};
    while (c.next(item)) {
        bool ok = true;
        // Where the key stands, for the refusals that name it.
        const int keyNumber = c.number();
        if (once.contains(item)) {
            if (given.contains(item)) {
                why = MechSectionTexts::tr("la clé « %1 » revient à l'élément n°%2 : le fichier ne dit pas quelle "
                                           "valeur vaut")
                          .arg(keyName(item))
                          .arg(keyNumber);
                return Damaged;
            }
            given << item;
        }
        if (item == QLatin1String("TitreStructure\n")) {
            ok = c.next(d.title);
            d.hasTitle = true;
        } else if (item == QLatin1String("ModeDimensionnement\n")) {
            ok = c.nextFlag(d.modeDim);
            d.hasModeDim = true;
        } else if (item == QLatin1String("VerificationStatique\n")) {
            ok = c.nextFlag(d.verifStatique);
            d.hasVerifStatique = true;
        } else if (item == QLatin1String("SubstratumRigide\n")) {
            ok = c.nextFlag(d.rigidBedrock);
            d.hasRigidBedrock = true;
        } else if (item == QLatin1String("TypeFondGnt\n")) {
            ok = c.nextInteger(d.typeFondGnt);
            d.hasTypeFondGnt = true;
        } else if (item == QLatin1String("NbCoucheStructure\n")) {
            int n = 0;
            if (layersRead)
                why = MechSectionTexts::tr(
                          "la clé « NbCoucheStructure » revient à l'élément n°%1 : le fichier est endommagé")
                          .arg(keyNumber);
            else if (c.nextInteger(n) && (n < 1 || n > MAX_LAYERS))
                why = MechSectionTexts::tr("« NbCoucheStructure » annonce %1 couches, hors de 1 à %2")
                          .arg(n)
                          .arg(MAX_LAYERS);
            ok = why.isEmpty() && !c.lastRefused() && c.number() > keyNumber && n >= 1 && n <= MAX_LAYERS &&
                 readLayers(c, n, d.layers, d.critKcRseR, why);
            layersRead = true;
        } else if (item == QLatin1String("AssiseStructure\n")) {
            ok = c.nextInteger(d.topAssise) && c.nextInteger(d.bottomAssise) && c.nextReal(d.hAssise);
            d.hasAssise = true;
        } else if (item == QLatin1String("VABegin\n")) {
            int m = 0;
            if (!layersRead || !d.admissible.isEmpty())
                why = MechSectionTexts::tr(
                          "la clé « VABegin » (élément n°%1) ne suit pas les couches : le fichier est endommagé")
                          .arg(keyNumber);
            else if (c.nextInteger(m) && (m < 0 || m > d.layers.size()))
                why = MechSectionTexts::tr("« VABegin » annonce %1 blocs de valeurs admissibles pour %2 couches lues")
                          .arg(m)
                          .arg(d.layers.size());
            ok = why.isEmpty() && !c.lastRefused() && c.number() > keyNumber && m >= 0 && m <= d.layers.size() &&
                 readAdmissible(c, m, d.layers, rating, d.admissible, d.ownAdmissible, why);
        } else if (item == QLatin1String("PeriodeCalcul\n")) {
            ok = c.nextInteger(d.periodeCalcul);
            d.hasPeriode = true;
        } else if (item == QLatin1String("TraficBegin\n") || item == QLatin1String("TraficAdmBegin\n")) {
            const bool admissible = item == QLatin1String("TraficAdmBegin\n");
            int k = 0;
            if (c.nextInteger(k) && (k < 0 || k > MAX_AIRCRAFT))
                why = MechSectionTexts::tr("« %1 » annonce %2 avions, hors de 0 à %3")
                          .arg(keyName(item))
                          .arg(k)
                          .arg(MAX_AIRCRAFT);
            ok = why.isEmpty() && !c.lastRefused() && c.number() > keyNumber && k >= 0 && k <= MAX_AIRCRAFT &&
                 readAircraft(c, k, item, admissible ? QStringLiteral("EndTraficAdm\n") : QStringLiteral("EndTrafic\n"),
                              admissible ? d.admissibleTraffic : d.traffic, why);
        }
        if (!ok) {
            // A value of the section's own keys (a count, a flag, the period) that is not a number is named, and so
            // is one the file ends before; a block that failed said why itself.
            if (why.isEmpty() && c.lastNotFlag())
                why = AeroSectionRules::flagRefusal(keyName(item), c.lastValue());
            else if (why.isEmpty() && c.lastRefused())
                why = notANumber(item, c.lastValue());
            else if (why.isEmpty())
                why = StringItemReader::endsBeforeValue(keyName(item), keyNumber);
            return Damaged;
        }
    }
    if (!layersRead) {
        why = MechSectionTexts::tr("le fichier n'a pas de couches (clé « NbCoucheStructure »)");
        return Damaged;
    }
    // A layer value that no page takes (a modulus beyond the largest, a thickness beyond 10 m) is refused with its
    // layer, rather than read into a structure that could not be saved as it is.
    for (int i = 0; i < d.layers.size(); ++i) {
        const LayerRecord &r = d.layers.at(i);
        why = AeroLayerRules::layerRefusal(i + 1, r.epaisseur, r.module, r.nu, i == d.layers.size() - 1);
        // The airfield pages show no temperature nor frequency: a layer holds those of the structure pages, which
        // every module's structure files take back.
        if (why.isEmpty())
            why = LayerLimits::refusal(LayerLimits::Temperature, i + 1, r.temperature, LayerLimits::Step::SixDigits);
        if (why.isEmpty())
            why = LayerLimits::refusal(LayerLimits::Frequency, i + 1, r.frequence, LayerLimits::Step::SixDigits);
        if (!why.isEmpty())
            return Damaged;
    }
    why = AeroSectionRules::refusal(d);
    if (!why.isEmpty())
        return Damaged;
    data = d;
    return Read;
}

int AeroMechSection::parseFile(const QString &path, AeroSectionData &data, QString *refusal, bool rating)
{
    if (refusal)
        refusal->clear();
    QFile file(path);
    if (!RegularFile::open(file, MAX_FILE_BYTES))
        return CannotOpen;
    // The size was checked on opening; reading that much (not the bound) keeps a small file's read small.
    const QByteArray bytes = file.read(std::min(file.size(), MAX_FILE_BYTES));
    if (file.error() != QFileDevice::NoError)
        return CannotOpen;
    return parse(bytes, data, refusal, rating);
}

bool AeroMechSection::aircraftKnown(const AeroSectionData &data, const AvionDB *catalogue)
{
    if (!catalogue)
        return data.traffic.isEmpty() && data.admissibleTraffic.isEmpty();
    for (const QList<AeroAircraftRecord> *list : {&data.traffic, &data.admissibleTraffic}) {
        for (const AeroAircraftRecord &r : *list) {
            if (!catalogue->getAvion(r.marque, r.modele, r.type))
                return false;
        }
    }
    return true;
}

const QStringList &AeroMechSection::typedNames()
{
    static const QStringList names{TypedValue::MODULUS, TypedValue::NU};
    return names;
}

int AeroMechSection::resolveLayer(LayerRecord &layer, const MaterialDB *db)
{
    // 0 is a free layer, 1 to 3 the built-in libraries, which never move.
    if (layer.bibNum <= 3)
        return Read;
    const int bib = db ? db->indexOfBib(layer.bibName) : -1;
    if (bib < 0)
        return LibraryMissing;
    int code = MaterialMissing;
    int matNum = -1;
    const QList<int> places = db->getMatByNom(layer.materiau);
    for (int p = 0; p + 3 < places.size(); p += 4) {
        if (places.at(p + 1) != bib)
            continue;
        const Material *m = db->getMat(places.at(p), bib, places.at(p + 2), places.at(p + 3));
        // The type stored with the layer must be the material's: a platform stays a platform.
        if (m && (layer.matType.isEmpty() || m->getType() == layer.matType)) {
            code = Read;
            matNum = places.at(p + 3);
            layer.matType = m->getType();
            break;
        }
        code = MaterialTypeMismatch;
    }
    // "Aero" is the program's own library, present while an airfield project is: a platform or granular layer filed
    // under it keeps the modulus and ratio stored with it, which are all its calculation uses.
    if (code == MaterialMissing && layer.bibName == QLatin1String("Aero") && !layer.matType.isEmpty() &&
        layer.matType != QLatin1String("bitum")) {
        code = Read;
        matNum = layer.matNum;
    }
    if (code == Read) {
        layer.bibNum = bib + 1;
        layer.matNum = matNum;
    }
    return code;
}

int AeroMechSection::resolveMaterials(AeroSectionData &data, const MaterialDB *db, bool replaceUserMat,
                                      QList<Replaced> *replaced)
{
    for (int i = 0; i < data.layers.size(); ++i) {
        LayerRecord &layer = data.layers[i];
        if (layer.bibNum <= 3)
            continue;
        // Without its user library the project takes none of its materials, those the library still holds too. The
        // "Aero" library is the program's own, there while an airfield project is: its layers stay.
        const int bib = db ? db->indexOfBib(layer.bibName) : -1;
        const bool userLibrary = bib < 0 || !db->get_url(bib).isEmpty();
        const LayerRecord before = layer;
        const int code = replaceUserMat && userLibrary ? LibraryMissing : resolveLayer(layer, db);
        if (code == Read)
            continue;
        if (!replaceUserMat)
            return code;
        if (replaced)
            replaced->append({i, before});
        layer.matType = QStringLiteral("bitum");
        layer.materiau = QStringLiteral("eb-bbsg1");
        layer.bibName = QStringLiteral("NFP98-086 2019");
        layer.bibNum = 3;
        layer.matNum = 0;
        layer.module = 9000.0;
        layer.nu = 0.35;
        // What was typed on it was typed for the material it leaves.
        layer.typed.clear();
        // The class set for the material that could not be found is not one for its replacement.
        if (i < data.critKcRseR.size())
            data.critKcRseR[i] = -1;
    }
    return Read;
}
