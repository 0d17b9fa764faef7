#include "frostsectionrules.h"

#include "messagenumber.h"
#include "qpf.h"
#include "structuretextreader.h"
#include "textnumber.h"

#include <QCoreApplication>

namespace {

// The texts this file shows, under the context of the part whose refusals they are.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FrostSection)
};

double real(const QString &text)
{
    double value = 0.0;
    TextNumber::toReal(text, value);
    return value;
}

int integer(const QString &text)
{
    int value = 0;
    TextNumber::toInteger(text, value);
    return value;
}

QString refused(const QString &key, const QString &text, const QString &why)
{
    return Texts::tr("« %1 » : la valeur « %2 » %3").arg(key, text.trimmed(), why);
}

QString layerRefused(int layer, const QString &key, int value, const QString &why)
{
    return Texts::tr("couche %1, « %2 » : la valeur « %3 » %4").arg(layer).arg(key).arg(value).arg(why);
}

// A value of the Qpf page (Qpf's own constants: the thickness, A and the slopes it calculates with): -1 is a field
// left empty or not a number within the field's range, which the page stores as -1.
struct QpfField
{
    const char *key;
    double low;
    double high;
    const char *what;
};

// Hn and Hp are stored as typed beyond the 40 m Qpf calculates with, which the page then says; A comes from the
// material classes' list, 1 to 50; the slopes of the swelling test from 0.05; the results are -1 or not negative.
const QpfField QPF_FIELDS[] = {
    {"HnQpf", 0.0, std::numeric_limits<double>::infinity(), QT_TRANSLATE_NOOP("FrostSection", "une épaisseur Hn")},
    {"HpQpf", 0.0, std::numeric_limits<double>::infinity(), QT_TRANSLATE_NOOP("FrostSection", "une épaisseur Hp")},
    {"AnQpf", 1.0, 50.0, QT_TRANSLATE_NOOP("FrostSection", "un coefficient A")},
    {"ApQpf", 1.0, 50.0, QT_TRANSLATE_NOOP("FrostSection", "un coefficient A")},
    {"pSGtQpf", 0.05, std::numeric_limits<double>::infinity(), QT_TRANSLATE_NOOP("FrostSection", "une pente p")},
    {"pSGpQpf", 0.05, std::numeric_limits<double>::infinity(), QT_TRANSLATE_NOOP("FrostSection", "une pente p")},
    {"QpfQpf", 0.0, std::numeric_limits<double>::infinity(), QT_TRANSLATE_NOOP("FrostSection", "une quantité de gel")},
    {"QmQpf", 0.0, std::numeric_limits<double>::infinity(), QT_TRANSLATE_NOOP("FrostSection", "une quantité de gel")},
    {"QgQpf", 0.0, std::numeric_limits<double>::infinity(), QT_TRANSLATE_NOOP("FrostSection", "une quantité de gel")},
    {"QngQpf", 0.0, std::numeric_limits<double>::infinity(), QT_TRANSLATE_NOOP("FrostSection", "une quantité de gel")},
};

QString range(double low, double high)
{
    if (high == std::numeric_limits<double>::infinity())
        return Texts::tr("un nombre d'au moins %1").arg(MessageNumber::text(low));
    return Texts::tr("un nombre de %1 à %2").arg(MessageNumber::text(low), MessageNumber::text(high));
}

// The material classes of the Qpf page's lists: treated or not, the class (seven of each), the sub-class (ten, or
// none).
bool materialCodeOffered(const QString &code)
{
    const QStringList f = code.split(QLatin1Char('\t'));
    const int treated = f.size() > 0 ? integer(f.at(0)) : 0;
    const int klass = f.size() > 1 ? integer(f.at(1)) : 0;
    const int sub = f.size() > 2 ? integer(f.at(2)) : 0;
    return (treated == 0 || treated == 1) && klass >= 0 && klass <= 6 && sub >= -1 && sub <= 9;
}

QString flagRefusal(const QString &key, const QString &text)
{
    const int v = integer(text);
    if (v == 0 || v == 1)
        return QString();
    return refused(key, text, Texts::tr("n'est pas un choix de sa liste : 0 ou 1 est attendu"));
}

} // namespace

namespace FrostSectionRules {

QString layerRefusal(const QList<LayerRecord> &layers)
{
    for (int i = 0; i < layers.size(); ++i) {
        const LayerRecord &l = layers.at(i);
        const bool last = i == layers.size() - 1;
        // -1 marks a material or a frost category not chosen yet (a library layer the frost side made, a layer of no
        // category); the last layer of a short-form structure has interface -1.
        if (!StructureTextReader::LIBRARY_NUMBER.takes(l.bibNum))
            return layerRefused(i + 1, QStringLiteral("BibNumStructure"), l.bibNum,
                                Texts::tr("n'est pas un numéro de bibliothèque : de 0 à 999 est attendu"));
        if (l.matNum < -1 || l.matNum > StructureTextReader::MATERIAL_INDEX.max())
            return layerRefused(i + 1, QStringLiteral("MatNumStructure"), l.matNum,
                                Texts::tr("n'est pas un numéro de matériau : de -1 (non choisi) à %1 est attendu")
                                    .arg(MessageNumber::text(StructureTextReader::MATERIAL_INDEX.max())));
        if (!StructureTextReader::INTERFACE.takes(l.interface) && !(last && l.interface == -1))
            return layerRefused(i + 1, QStringLiteral("InterfStructure"), l.interface,
                                Texts::tr("n'est pas une interface de la liste : 0 (glissante), 1 (collée) ou 2 "
                                          "(semi-collée) est attendu"));
        if (l.bibNumMatType < -1 || l.bibNumMatType > StructureTextReader::MATERIAL_INDEX.max())
            return layerRefused(i + 1, QStringLiteral("BibNumMateriauTypeStructure"), l.bibNumMatType,
                                Texts::tr("n'est pas une catégorie de gel : de -1 (non choisie) à %1 est attendu")
                                    .arg(MessageNumber::text(StructureTextReader::MATERIAL_INDEX.max())));
    }
    return QString();
}

QString qpfRefusal(const QHash<QString, QString> &qpf, bool eTyped)
{
    const QString configKey = QStringLiteral("ConfigPlatFormQpf");
    if (qpf.contains(configKey)) {
        const int code = integer(qpf.value(configKey));
        const QList<int> offered = {Qpf::SGn, Qpf::SGnSGp, Qpf::SGnSGt,   Qpf::SGp,
                                    Qpf::SGt, Qpf::SGpSGt, Qpf::SGnSGpSGt};
        if (!offered.contains(code))
            return refused(configKey, qpf.value(configKey),
                           Texts::tr("n'est pas une configuration de la plateforme que la liste offre : 2 (SGn), 6 "
                                     "(SGn/SGp), 10 (SGn/SGt), 3 (SGp), 5 (SGt), 15 (SGp/SGt) ou 30 (SGn/SGp/SGt) "
                                     "est attendu"));
    }
    const QString heavy = QStringLiteral("isHeavyRoadWayQpf");
    if (qpf.contains(heavy)) {
        const QString why = flagRefusal(heavy, qpf.value(heavy));
        if (!why.isEmpty())
            return why;
    }
    for (const char *name : {"MatSGnQpf", "MatSGpQpf"}) {
        const QString key = QLatin1String(name);
        if (qpf.contains(key) && !materialCodeOffered(qpf.value(key)))
            return refused(key, qpf.value(key),
                           Texts::tr("n'est pas une classe de matériau que les listes offrent : traité 0 ou 1, classe "
                                     "de 0 à 6, sous-classe de -1 (aucune) à 9"));
    }
    for (const QpfField &f : QPF_FIELDS) {
        const QString key = QLatin1String(f.key);
        if (!qpf.contains(key))
            continue;
        const double v = real(qpf.value(key));
        if (v == Qpf::NOT_COMPUTABLE || (v >= f.low && v <= f.high))
            continue;
        return refused(key, qpf.value(key),
                       Texts::tr("n'est pas %1 que le calcul de Qpf prend : %2 est attendu, ou -1 (valeur non "
                                 "donnée)")
                           .arg(Texts::tr(f.what), range(f.low, f.high)));
    }
    // e typed is one of the field's, 0 to 1 m; e computed from the structure may lie beyond, which the page says.
    const QString eKey = QStringLiteral("EQpf");
    if (qpf.contains(eKey)) {
        const double e = real(qpf.value(eKey));
        const double high = eTyped ? 1.0 : std::numeric_limits<double>::infinity();
        if (!(e == Qpf::NOT_COMPUTABLE || (e >= 0.0 && e <= high)))
            return refused(eKey, qpf.value(eKey),
                           Texts::tr("n'est pas une épaisseur e que le calcul de Qm prend : %1 est attendu, ou -1 "
                                     "(valeur non donnée)")
                                   .arg(range(0.0, high)) +
                               (eTyped ? Texts::tr(" (e saisie)") : QString()));
    }
    return QString();
}

QString meteoRefusal(const QHash<QString, QString> &meteo)
{
    for (const char *name : {"MeteoIRType", "MeteoStationType"}) {
        const QString key = QLatin1String(name);
        if (meteo.contains(key)) {
            const QString why = flagRefusal(key, meteo.value(key));
            if (!why.isEmpty())
                return why;
        }
    }
    // Ki multiplies the freezing index: the page offers 1, 0.9 and 0.8 and says which a file's other one is not.
    const QString ki = QStringLiteral("Ki");
    if (meteo.contains(ki) && !(real(meteo.value(ki)) > 0.0))
        return refused(ki, meteo.value(ki),
                       Texts::tr("n'est pas un Ki que le calcul prend : un nombre positif est "
                                 "attendu"));
    const QString ir = QStringLiteral("MeteoIRVal");
    if (meteo.contains(ir) && !(real(meteo.value(ir)) >= 0.0))
        return refused(ir, meteo.value(ir),
                       Texts::tr("n'est pas un indice de gel de référence que son champ prend : un nombre positif ou "
                                 "nul est attendu"));
    const QString station = QStringLiteral("MeteoStationNb");
    if (meteo.contains(station) && integer(meteo.value(station)) < 0)
        return refused(station, meteo.value(station),
                       Texts::tr("n'est pas un numéro de station : un nombre positif ou nul est attendu"));
    return QString();
}

} // namespace FrostSectionRules
