#include "frostsection.h"

#include "frostproject.h"
#include "frostsectionrules.h"
#include "keysetter.h"
#include "layer.h"
#include "layerlimits.h"
#include "mirtdolvemodel.h"
#include "qpf.h"
#include "regularfile.h"
#include "specialmodel.h"
#include "stringitemreader.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "textnumber.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct SectionTexts
{
    Q_DECLARE_TR_FUNCTIONS(FrostSection)
};

const QString MARKER = QStringLiteral("Frost\n");
// A complete section always ends with this key and its value: a section that stops earlier was cut.
const QString LAST_KEY = QStringLiteral("MeteoStationName");

// A value reaches its setter only once the reading has checked it reads as a number of its kind; it is then read by
// the one rule for the numbers of our files.
struct FrostText
{
    static double real(const QString &text)
    {
        double value = 0.0;
        TextNumber::toReal(text, value);
        return value;
    }
    static int integer(const QString &text)
    {
        int value = 0;
        TextNumber::toInteger(text, value);
        return value;
    }
};

template <class T> using Keys = std::vector<KeySetter<T, FrostText>>;

template <class T> int indexOf(const Keys<T> &table, const QString &key)
{
    return KeySetter<T, FrostText>::indexOf(table, key);
}

// The keys of each part in the order they are written, and what their values set.
const Keys<Qpf> QPF_KEYS = {{"ConfigPlatFormQpf", &Qpf::setConfigPlatForm},
                            {"QpfQpf", &Qpf::setQpf},
                            {"QmQpf", &Qpf::setQm},
                            {"QgQpf", &Qpf::setQg},
                            {"QngQpf", &Qpf::setQng},
                            {"EQpf", &Qpf::setE},
                            {"isHeavyRoadWayQpf", &Qpf::setIsHeavyRoadWay},
                            {"HnQpf", &Qpf::setHn},
                            {"MatSGnQpf", &Qpf::setMatSGn},
                            {"MatSGpQpf", &Qpf::setMatSGp},
                            {"AnQpf", &Qpf::setAn},
                            {"ApQpf", &Qpf::setAp},
                            {"HpQpf", &Qpf::setHp},
                            {"pSGtQpf", &Qpf::setPSGT},
                            {"pSGpQpf", &Qpf::setPSGp}};
// How e was found, after the Qpf keys: "1", the layer and the criterion (0 σT, 1 εT) when computed, "0" and the last
// ones chosen when typed. No key of the section is a part of its name, so readers that look for the keys by what an
// item contains pass it by, value and all.
const QString E_ORIGIN_KEY = QStringLiteral("ECalculAutoQpf");
// The special model's scalars, flags among them (written 0 or 1), in the order apply() takes them by place.
const QStringList SPECIAL_KEYS = {"IsFluxSurfaceTemp", "IsSeriePointsSurfaceTemp", "PenteTemp", "TetaOriginTemp",
                                  "TetaAsymptoteTemp", "IsFluxBaseTemp",           "ATemp",     "BTemp",
                                  "IsValideTemp"};
const KeyKind SPECIAL_KINDS[] = {KeyKind::Integer, KeyKind::Integer, KeyKind::Real, KeyKind::Real,   KeyKind::Real,
                                 KeyKind::Integer, KeyKind::Real,    KeyKind::Real, KeyKind::Integer};
// The Qpf keys whose text is a subgrade material code: the treatment, the class and the sub-class as integers
// separated by tabs.
const QStringList MATERIAL_CODE_KEYS = {"MatSGnQpf", "MatSGpQpf"};
// Kcr, the standard temperature model's A as the weather page types it: just before "Ki" in the road project file,
// after the project texts in the stand-alone frost file. Written with every digit it has, since it is typed with any
// number of them. No other key is a part of its name, nor it of theirs, so that readers that look for the keys by
// what an item contains pass it by, value and all.
const QString KCR_KEY = QStringLiteral("KcrMirtDolve");
// The thermal values typed on a layer, separated by spaces, in its block; no other key is a part of its name.
const QString TYPED_KEY = QStringLiteral("SaisiesThermiquesStructure");
// Keys a section gives once: a second one would leave the reader to choose which of the two values holds.
const QStringList ONCE_KEYS = {KCR_KEY, QStringLiteral("ATemp"), QStringLiteral("BTemp"),
                               QStringLiteral("PointsInitNbTemp")};
const Keys<FrostProject> METEO_KEYS = {{"Ki", &FrostProject::setKi},
                                       {"MeteoIRVal", &FrostProject::setMeteoIRVal},
                                       {"MeteoIRType", &FrostProject::setMeteoIRType},
                                       {"MeteoStationType", &FrostProject::setMeteoStationType},
                                       {"MeteoStationNb", &FrostProject::setMeteoStationNb},
                                       {"MeteoStationName", &FrostProject::setMeteoStationName}};
const Keys<LayerRecord> LAYER_KEYS = {{"EpaisseurStructure", &LayerRecord::epaisseur},
                                      {"ModuleStructure", &LayerRecord::module},
                                      {"NuStructure", &LayerRecord::nu},
                                      {"BibNumStructure", &LayerRecord::bibNum},
                                      {"BibNameStructure", &LayerRecord::bibName},
                                      {"MatNumStructure", &LayerRecord::matNum},
                                      {"MateriauStructure", &LayerRecord::materiau},
                                      {"MatTypeStructure", &LayerRecord::matType},
                                      {"TempStructure", &LayerRecord::temperature},
                                      {"FreqStructure", &LayerRecord::frequence},
                                      {"InterfStructure", &LayerRecord::interface},
                                      {"BibNumMateriauTypeStructure", &LayerRecord::bibNumMatType},
                                      {"RoStructure", &LayerRecord::ro},
                                      {"WStructure", &LayerRecord::w},
                                      {"LDangStructure", &LayerRecord::ldang},
                                      {"LDagStructure", &LayerRecord::ldag}};

QString key(const QString &name)
{
    return name + QLatin1Char('\n');
}

// A key item is the key text and one line feed; anything else (a value, a text the user typed) is not a key.
QString keyName(const QString &item)
{
    if (item.size() < 2 || !item.endsWith(QLatin1Char('\n')))
        return QString();
    return item.left(item.size() - 1);
}

// The first layer value the section does not carry: beyond the bounds a layer takes, or with more digits than the six
// the writer writes (the last layer's thickness is computed, not typed). A value between the steps a page types, from
// a user library or another file, is carried. 0 is kept as a thickness or a modulus: a frost layer has no modulus until
// the road side gives it one, and the frost page takes a layer of no thickness; so is a density or a conductivity of
// 0, which a road layer has until the frost side gives it its thermal values.
QString layerRefusal(const QList<LayerRecord> &layers)
{
    QString why;
    for (int i = 0; i < layers.size() && why.isEmpty(); ++i) {
        const LayerRecord &l = layers.at(i);
        why = LayerLimits::layerRefusal(i + 1, l.epaisseur, l.module, l.nu, l.temperature, l.frequence,
                                        i == layers.size() - 1, LayerLimits::Step::SixDigits);
        if (why.isEmpty())
            why = LayerLimits::thermalRefusal(i + 1, l.ro, l.w, l.ldang, l.ldag);
    }
    return why;
}

// The first value of the layers, the Qpf and the weather that the page's cell or list would not take.
QString valueRefusal(const FrostSectionData &data)
{
    QString why = FrostSectionRules::layerRefusal(data.layers);
    QHash<QString, QString> qpf;
    for (std::size_t k = 0; k < QPF_KEYS.size(); ++k) {
        if (data.qpfPresent.value(int(k)))
            qpf.insert(QPF_KEYS[k].key(), data.qpfValues.at(int(k)));
    }
    if (why.isEmpty())
        why = FrostSectionRules::qpfRefusal(qpf, data.hasEOrigin && !data.eAutomatic);
    QHash<QString, QString> meteo;
    for (std::size_t k = 0; k < METEO_KEYS.size(); ++k) {
        if (data.meteoPresent.value(int(k)))
            meteo.insert(METEO_KEYS[k].key(), data.meteoValues.at(int(k)));
    }
    if (why.isEmpty())
        why = FrostSectionRules::meteoRefusal(meteo);
    return why;
}

// The platform marker indexes a layer; a structure without layers has it at 0.
QString zpfRefusal(const FrostSectionData &data)
{
    return SectionTexts::tr(
               "« IndexLayerZpfStructure » vaut %1 : la structure de %2 couches n'a pas de couche de ce numéro")
        .arg(data.indexZpf)
        .arg(data.layers.size());
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool toBool(const QString &text)
{
    return FrostText::integer(text) == 1;
}

// Whether text reads as a number of kind by the one rule. No value of the section is ever written "nan" or "inf": a
// quantity that cannot be computed is -1, and the pages hand over finite numbers only.
bool isNumber(KeyKind kind, const QString &text)
{
    double real = 0.0;
    int integer = 0;
    if (kind == KeyKind::Real)
        return TextNumber::toReal(text, real);
    if (kind == KeyKind::Integer)
        return TextNumber::toInteger(text, integer);
    return true;
}

// How e was found as the section writes it, "1\t0\t1": computed (1) or typed (0), the layer, the criterion; a value
// computed names a layer (from 0; -1 once the layer it was computed at went) and a criterion 0 or 1.
bool readEOrigin(const QString &text, FrostSectionData &data)
{
    const QStringList fields = text.split(QLatin1Char('\t'));
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (fields.size() != 3 || !TextNumber::toInteger(fields.at(i), values[i]))
            return false;
    }
    const bool automatic = values[0] == 1;
    if ((values[0] != 0 && !automatic) || (automatic && (values[1] < -1 || values[2] < 0 || values[2] > 1)))
        return false;
    data.hasEOrigin = true;
    data.eAutomatic = automatic;
    data.eLayer = values[1];
    data.eCriterion = values[2];
    return true;
}

// A material code as the Qpf page writes it, "1\t2\t0": its fields (the page writes three; a field missing reads as
// 0) each an integer.
bool isMaterialCode(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char('\t'));
    int value = 0;
    return fields.size() <= 3 && std::all_of(fields.begin(), fields.end(), [&value](const QString &field) {
               return TextNumber::toInteger(field, value);
           });
}

QString notANumber(const QString &key, const QString &text)
{
    return SectionTexts::tr("%1 : la valeur « %2 » n'est pas un nombre").arg(key, text);
}

// Why a coefficient of Ia = (Is / A + B) / Ki read at item number `at` is refused: out of the bounds it has a sense in.
QString coefficientRefusal(const QString &key, int at, const QString &text)
{
    if (key == KCR_KEY)
        return SectionTexts::tr("%1 (élément n°%2) : la valeur « %3 » est hors de l'intervalle %4 que Kcr prend sur la "
                                "page des conditions météo")
            .arg(key)
            .arg(at)
            .arg(text, ModelTemp::aRange());
    if (key == QLatin1String("ATemp"))
        return SectionTexts::tr("%1 (élément n°%2) : la valeur « %3 » est hors de l'intervalle %4 que le contrôle des "
                                "hypothèses spéciales admet pour A")
            .arg(key)
            .arg(at)
            .arg(text, ModelTemp::aRange());
    return SectionTexts::tr("%1 (élément n°%2) : la valeur « %3 » est hors de l'intervalle %4 que le contrôle des "
                            "hypothèses spéciales admet pour B")
        .arg(key)
        .arg(at)
        .arg(text, ModelTemp::bRange());
}

void writePoints(StringItemWriter &out, const char *name, const QList<QPointF> &points)
{
    out << key(QString::fromLatin1(name)) << QString::number(points.size());
    for (const QPointF &p : points)
        out << FrostSection::number(p.x()) << FrostSection::number(p.y());
}

// One value and one presence flag per key of the Qpf, special-model and weather parts, none present.
void sizeKeyedValues(FrostSectionData &data)
{
    const int qpf = static_cast<int>(QPF_KEYS.size());
    const int meteo = static_cast<int>(METEO_KEYS.size());
    data.qpfValues.resize(qpf);
    data.qpfPresent.fill(false, qpf);
    data.specialValues.resize(SPECIAL_KEYS.size());
    data.specialPresent.fill(false, SPECIAL_KEYS.size());
    data.meteoValues.resize(meteo);
    data.meteoPresent.fill(false, meteo);
}

// The value items of a section as parseItems walks them: every key consumes its value, a key the data ends before is
// a cut section, and a value that does not read as its kind gives up with the key, the value and its place.
class SectionItems
{
public:
    SectionItems(StringItemReader &in, FrostSectionData &data) : m_in(in), m_data(data) {}

    // The value item after a key, as it stands.
    bool value(QString &text)
    {
        const bool read = m_in.readItem(text);
        if (m_afterKey) {
            m_keyValue = text;
            m_afterKey = false;
        }
        return read;
    }
    // A key was read: the next value item read is its value, kept for the refusal of a key given twice.
    void keyRead()
    {
        m_afterKey = true;
        m_keyValue.clear();
    }
    QString keyValue() const { return m_keyValue; }
    // The value item after key, which must read as kind.
    bool value(const QString &key, KeyKind kind, QString &text)
    {
        return value(text) && (isNumber(kind, text) || refuse(notANumber(key, text)));
    }
    // Gives up on the section, saying why; the first reason is kept.
    bool refuse(const QString &why)
    {
        if (m_data.refusal.isEmpty())
            m_data.refusal = why;
        return false;
    }

    // The rows of a temperature table after its key: their count, then each row's two reals. A table is one set, so a
    // row that does not read is the whole section refused, never a row dropped or read as 0.
    bool points(const QString &key, QList<QPointF> &points)
    {
        points.clear();
        QString text;
        if (!value(key, KeyKind::Integer, text))
            return false;
        const int m = FrostText::integer(text);
        if (m < 0 || m > FrostSection::MAX_POINTS)
            return refuse(SectionTexts::tr("« %1 » annonce %2 points, hors de 0 à %3")
                              .arg(key, text)
                              .arg(FrostSection::MAX_POINTS));
        for (int i = 0; i < m; ++i) {
            QString x, y;
            if (!value(x) || !value(y))
                return refuse(SectionTexts::tr("la partie gel s'arrête au point %1 de %2 annoncés par « %3 »")
                                  .arg(i + 1)
                                  .arg(m)
                                  .arg(key));
            for (const QString *v : {&x, &y}) {
                if (!isNumber(KeyKind::Real, *v))
                    return refuse(QCoreApplication::translate("FrostSection",
                                                              "« %1 », point %2 : la valeur « %3 » n'est pas un nombre")
                                      .arg(key)
                                      .arg(i + 1)
                                      .arg(*v));
            }
            points.append(QPointF(FrostText::real(x), FrostText::real(y)));
        }
        return true;
    }

    // The n layer blocks after the layer count; a key missing from a block keeps the value of the block before.
    bool layers(int n)
    {
        if (n > FrostSection::MAX_LAYERS)
            return refuse(SectionTexts::tr(
                              "« NbCoucheStructure » annonce %1 couches, plus que les %2 que la partie gel peut tenir")
                              .arg(n)
                              .arg(FrostSection::MAX_LAYERS));
        m_data.layers.clear();
        QString item, text;
        while (m_data.layers.size() < n) {
            if (!m_in.readItem(item))
                return refuse(SectionTexts::tr("la partie gel s'arrête dans la couche %1 de %2 annoncées, avant la clé "
                                               "« EndStructure »")
                                  .arg(m_data.layers.size() + 1)
                                  .arg(n));
            const QString layerKey = keyName(item);
            if (layerKey == QLatin1String("EndStructure")) {
                m_data.layers.append(m_working);
                // The values typed are the layer's own, and go with its block.
                m_working.typed.clear();
                m_working.typedSaid = false;
                m_blockKeys.clear();
                continue;
            }
            if (layerKey == TYPED_KEY) {
                if (!value(text) || !typedValues(text))
                    return refuse(m_data.refusal.isEmpty()
                                      ? SectionTexts::tr("la partie gel s'arrête après la clé « %1 » de la couche %2, "
                                                         "avant sa valeur")
                                            .arg(layerKey)
                                            .arg(m_data.layers.size() + 1)
                                      : m_data.refusal);
                continue;
            }
            const int lk = indexOf(LAYER_KEYS, layerKey);
            if (lk < 0)
                continue;
            if (!value(text))
                return refuse(
                    SectionTexts::tr("la partie gel s'arrête après la clé « %1 » de la couche %2, avant sa valeur")
                        .arg(layerKey)
                        .arg(m_data.layers.size() + 1));
            // A value the writer made from a number and that no longer reads as one is never taken as 0.
            if (!isNumber(LAYER_KEYS[lk].kind(), text))
                return refuse(QCoreApplication::translate("FrostSection",
                                                          "couche %1, « %2 » : la valeur « %3 » n'est pas un nombre")
                                  .arg(m_data.layers.size() + 1)
                                  .arg(layerKey, text));
            // A key given again in a block is often the next block's, its end key lost: the words say both.
            if (m_blockKeys.contains(layerKey))
                return refuse(SectionTexts::tr("la clé « %1 » revient dans la couche %2 avant la clé « EndStructure » "
                                               "qui ferme le bloc, « %3 » puis « %4 » : le fichier ne dit pas laquelle "
                                               "vaut")
                                  .arg(layerKey)
                                  .arg(m_data.layers.size() + 1)
                                  .arg(m_blockKeys.value(layerKey), text));
            m_blockKeys.insert(layerKey, text);
            LAYER_KEYS[lk].apply(m_working, text);
        }
        return true;
    }

private:
    // The names of the thermal values typed on the layer: each one of them, once; the key once in a block.
    bool typedValues(const QString &text)
    {
        const int layer = m_data.layers.size() + 1;
        if (m_working.typedSaid)
            return refuse(SectionTexts::tr("la clé « %1 » revient dans la couche %2 de la partie gel avant la clé "
                                           "« EndStructure » qui la ferme")
                              .arg(TYPED_KEY)
                              .arg(layer));
        const QStringList names = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (const QString why = TypedValue::namesRefusal(names, TypedValue::Kind::Thermal); !why.isEmpty())
            return refuse(SectionTexts::tr("couche %1, « %2 » : %3").arg(layer).arg(TYPED_KEY, why));
        m_working.typed = names;
        m_working.typedSaid = true;
        return true;
    }

    StringItemReader &m_in;
    FrostSectionData &m_data;
    LayerRecord m_working;
    bool m_afterKey = false;
    QString m_keyValue;
    // The keys given so far in the layer block being read, with their values.
    QHash<QString, QString> m_blockKeys;
};

} // namespace

QString FrostSection::number(double value)
{
    return QString::number(value, 'g', 6);
}

void FrostSection::writeBody(const FrostProject &project, StringItemWriter &out)
{
    const Structure *s = project.getStructure();
    out << key("IndexLayerZpfStructure") << QString::number(s ? s->getIndexLayerZpf() : 0);
    const int n = s ? s->getLayerNb() : 0;
    out << key("NbCoucheStructure") << QString::number(n);
    for (int i = 0; i < n; ++i) {
        const Layer *l = s->getLayer(i);
        const QStringList values = {number(l->getEpaisseur()),
                                    number(l->getModule()),
                                    number(l->getNu()),
                                    QString::number(l->getBibNum()),
                                    l->getBibName(),
                                    QString::number(l->getMatNum()),
                                    l->getMateriau(),
                                    l->getMatType(),
                                    number(l->getTemperature()),
                                    number(l->getFrequence()),
                                    QString::number(l->getInterface()),
                                    QString::number(l->getBibNumMatType()),
                                    number(l->getRo()),
                                    number(l->getW()),
                                    number(l->getLdang()),
                                    number(l->getLdag())};
        for (std::size_t k = 0; k < LAYER_KEYS.size(); ++k)
            out << key(LAYER_KEYS[k].key()) << values.at(int(k));
        // The thermal values typed over the library's: a fact no value tells, which the layer keeps when its library
        // changes.
        out << key(TYPED_KEY) << l->typedAmong(TypedValue::thermal()).join(QLatin1Char(' '));
        out << key("EndStructure");
    }

    const Qpf *q = project.getQpf();
    const QStringList qpf = {QString::number(q->getConfigPlatForm()),
                             number(q->getQpf()),
                             number(q->getQm()),
                             number(q->getQg()),
                             number(q->getQng()),
                             number(q->getE()),
                             boolText(q->getIsHeavyRoadWay()),
                             number(q->getHn()),
                             q->getMatSGn(),
                             q->getMatSGp(),
                             number(q->getAn()),
                             number(q->getAp()),
                             number(q->getHp()),
                             number(q->getPSGT()),
                             number(q->getPSGp())};
    for (std::size_t k = 0; k < QPF_KEYS.size(); ++k)
        out << key(QPF_KEYS[k].key()) << qpf.at(int(k));
    // A computed e names its layer; one whose layer went names none, as it holds none.
    const int eLayer = q->getIndiceCouchePourCalculerE();
    out << key(E_ORIGIN_KEY)
        << QStringLiteral("%1\t%2\t%3")
               .arg(q->getECalculAuto() ? 1 : 0)
               .arg(eLayer)
               .arg(q->getIndiceCriterePourCalculerE());

    const SpecialModel *m = project.getSpecialModel();
    const bool special = project.getIsSpecialModel() && m;
    out << key("IsSpecialModel") << boolText(special);
    if (special) {
        writePoints(out, "PointsInitNbTemp", m->tabTempInit());
        out << key("IsFluxSurfaceTemp") << boolText(m->getIsFluxSurface());
        out << key("IsSeriePointsSurfaceTemp") << boolText(m->getIsSeriePointsSurface());
        if (m->getIsSeriePointsSurface()) {
            writePoints(out, "PointsSurfaceNbTemp", m->tabTempSurface());
        } else {
            out << key("PenteTemp") << number(m->getPente());
            out << key("TetaOriginTemp") << number(m->getThetaOrigin());
            out << key("TetaAsymptoteTemp") << number(m->getThetaAsymptote());
        }
        out << key("IsFluxBaseTemp") << boolText(m->getIsFluxBase());
        writePoints(out, "PointsBaseNbTemp", m->tabTempBase());
        out << key("ATemp") << number(m->getA());
        out << key("BTemp") << number(m->getB());
        out << key("IsValideTemp") << boolText(m->getIsValide());
    }
}

void FrostSection::writeKcr(const FrostProject &project, StringItemWriter &out)
{
    out << key(KCR_KEY) << QString::number(project.getMirtDolveModel()->getA(), 'g', QLocale::FloatingPointShortest);
}

bool FrostSection::write(const FrostProject &project, QIODevice *device)
{
    StringItemWriter out(device);
    const Structure *s = project.getStructure();
    out << MARKER;
    out << key("TitreStructure") << (s ? s->getTitleText() : QString());
    writeBody(project, out);
    writeKcr(project, out);
    out << key("Ki") << number(project.getKi());
    out << key("MeteoIRVal") << number(project.getMeteoIRVal());
    out << key("MeteoIRType") << QString::number(project.getMeteoIRType());
    out << key("MeteoStationType") << QString::number(project.getMeteoStationType());
    out << key("MeteoStationNb") << QString::number(project.getMeteoStationNb());
    out << key(LAST_KEY) << project.getMeteoStationName();
    return out.ok();
}

QString FrostSection::refusal(const FrostProject &project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(project, &buffer))
        return QString();
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    FrostSectionData data;
    if (parse(&buffer, data) != Read)
        return data.refusal.isEmpty() ? SectionTexts::tr("la partie gel ne serait pas relue telle qu'elle est")
                                      : data.refusal;
    // Read is not enough: the values read back must be those the layers hold. Six significant digits give back every
    // value a page or a library gives, not one with more digits (handed over by another module).
    const Structure *s = project.getStructure();
    const int n = s ? s->getLayerNb() : 0;
    for (int i = 0; i < n && i < data.layers.size(); ++i) {
        if (const Layer *l = s->getLayer(i)) {
            const QString why = LayerLimits::changedLayer(i + 1, *l, data.layers.at(i), i == n - 1, true);
            if (!why.isEmpty())
                return why;
        }
    }
    return QString();
}

int FrostSection::parseItems(StringItemReader &in, FrostSectionData &data, const QStringList &textKeys)
{
    if (data.qpfValues.isEmpty())
        sizeKeyedValues(data);
    SectionItems items(in, data);
    // Where each key given once was met, by item number.
    QHash<QString, int> onceAt;
    QString item;
    // The keys given so far, with their values.
    QHash<QString, QString> given;
    while (in.readItem(item)) {
        const QString name = keyName(item);
        if (name.isEmpty())
            continue;
        const int keyAt = in.itemsRead();
        if (ONCE_KEYS.contains(name)) {
            if (onceAt.contains(name)) {
                data.refusal = SectionTexts::tr("la clé « %1 » est donnée deux fois, aux éléments n°%2 et n°%3 : le "
                                                "fichier ne dit pas laquelle de leurs valeurs vaut")
                                   .arg(name)
                                   .arg(onceAt.value(name))
                                   .arg(keyAt);
                return Damaged;
            }
            onceAt.insert(name, keyAt);
        }
        QString text;
        int k = -1;
        bool ok = true;
        bool known = true;
        items.keyRead();
        if (textKeys.contains(name)) {
            ok = items.value(text);
            data.texts.insert(name, text);
        } else if (name == QLatin1String("TitreStructure")) {
            ok = items.value(data.title);
            data.hasTitle = true;
        } else if (name == QLatin1String("IndexLayerZpfStructure")) {
            ok = items.value(name, KeyKind::Integer, text);
            data.indexZpf = FrostText::integer(text);
            data.hasIndexZpf = true;
        } else if (name == QLatin1String("NbCoucheStructure")) {
            ok = items.value(name, KeyKind::Integer, text) && items.layers(FrostText::integer(text));
        } else if ((k = indexOf(QPF_KEYS, name)) >= 0) {
            ok = items.value(name, QPF_KEYS[k].kind(), data.qpfValues[k]);
            if (ok && MATERIAL_CODE_KEYS.contains(name) && !isMaterialCode(data.qpfValues.at(k)))
                ok = items.refuse(
                    QCoreApplication::translate("FrostSection", "%1 : la valeur « %2 » n'est pas un code de matériau")
                        .arg(name, data.qpfValues.at(k)));
            data.qpfPresent[k] = true;
        } else if (name == E_ORIGIN_KEY) {
            ok = items.value(text) &&
                 (readEOrigin(text, data) ||
                  items.refuse(QCoreApplication::translate("FrostSection",
                                                           "%1 : la valeur « %2 » ne dit pas comment e a été trouvée")
                                   .arg(name, text)));
        } else if (name == QLatin1String("IsSpecialModel")) {
            ok = items.value(name, KeyKind::Integer, text);
            data.hasIsSpecialModel = true;
            data.isSpecialModel = toBool(text);
        } else if (name == QLatin1String("PointsInitNbTemp")) {
            ok = items.points(name, data.init);
            data.hasInit = true;
            // A profile of one point gives the kernel no temperature law over the depth to start from.
            if (ok && data.init.size() < SpecialModel::LEAST_POINTS)
                ok =
                    items.refuse(SectionTexts::tr("« %1 » (élément n°%2) annonce %3 point : le profil des températures "
                                                  "initiales To = f(z) en demande deux au moins")
                                     .arg(name)
                                     .arg(keyAt + 1)
                                     .arg(data.init.size()));
        } else if (name == QLatin1String("PointsSurfaceNbTemp")) {
            ok = items.points(name, data.surface);
            data.hasSurface = true;
        } else if (name == QLatin1String("PointsBaseNbTemp")) {
            ok = items.points(name, data.base);
            data.hasBase = true;
        } else if ((k = SPECIAL_KEYS.indexOf(name)) >= 0) {
            ok = items.value(name, SPECIAL_KINDS[k], data.specialValues[k]);
            data.specialPresent[k] = true;
            const QString &value = data.specialValues.at(k);
            const bool isA = name == QLatin1String("ATemp");
            if (ok && (isA || name == QLatin1String("BTemp")) &&
                !(isA ? ModelTemp::isA(FrostText::real(value)) : ModelTemp::isB(FrostText::real(value))))
                ok = items.refuse(coefficientRefusal(name, keyAt + 1, value));
        } else if (name == KCR_KEY) {
            ok = items.value(name, KeyKind::Real, text);
            data.kcr = FrostText::real(text);
            data.hasKcr = true;
            if (ok && !ModelTemp::isA(data.kcr))
                ok = items.refuse(coefficientRefusal(name, keyAt + 1, text));
        } else if ((k = indexOf(METEO_KEYS, name)) >= 0) {
            ok = items.value(name, METEO_KEYS[k].kind(), data.meteoValues[k]);
            data.meteoPresent[k] = true;
            data.sawLastKey = data.sawLastKey || name == LAST_KEY;
        } else {
            known = false;
        }
        // A key given twice leaves the part saying two things of one value: which is meant, the file does not say.
        if (ok && known) {
            if (given.contains(name)) {
                data.refusal = SectionTexts::tr("la clé « %1 » est donnée deux fois dans la partie gel, « %2 » puis "
                                                "« %3 » : le fichier ne dit pas laquelle vaut")
                                   .arg(name, given.value(name), items.keyValue());
                return Damaged;
            }
            given.insert(name, items.keyValue());
        }
        if (!ok) {
            // A block that gave up said why; otherwise the key's value is missing or cannot be read.
            if (data.refusal.isEmpty())
                data.refusal =
                    in.status() == StringItemReader::Status::Corrupt
                        ? SectionTexts::tr("l'élément qui suit la clé « %1 » ne se lit pas : le fichier est endommagé")
                              .arg(name)
                        : SectionTexts::tr("la partie gel s'arrête après la clé « %1 », avant sa valeur").arg(name);
            return Damaged;
        }
    }
    if (in.status() == StringItemReader::Status::Corrupt) {
        data.refusal = SectionTexts::tr("un élément de la partie gel ne se lit pas : le fichier est endommagé");
        return Damaged;
    }
    if (data.hasIndexZpf && (data.indexZpf < 0 || data.indexZpf >= std::max(1, int(data.layers.size())))) {
        data.refusal = zpfRefusal(data);
        return Damaged;
    }
    data.refusal = layerRefusal(data.layers);
    if (data.refusal.isEmpty())
        data.refusal = valueRefusal(data);
    return data.refusal.isEmpty() ? Read : Damaged;
}

int FrostSection::parse(QIODevice *device, FrostSectionData &data)
{
    data = FrostSectionData();
    sizeKeyedValues(data);

    StringItemReader in(device);
    QString item;
    while (in.readItem(item)) {
        if (item == MARKER) {
            data.hasMarker = true;
            break;
        }
    }
    if (in.status() == StringItemReader::Status::Corrupt) {
        data.refusal = SectionTexts::tr("un élément du fichier ne se lit pas : le fichier est endommagé");
        return Damaged;
    }
    if (!data.hasMarker)
        return Read;

    if (parseItems(in, data, QStringList()) != Read)
        return Damaged;
    if (!data.sawLastKey) {
        data.refusal = SectionTexts::tr("la partie gel s'arrête avant sa fin (clé « %1 »)").arg(LAST_KEY);
        return Damaged;
    }
    return Read;
}

int FrostSection::parseFile(const QString &path, FrostSectionData &data, QString *refusal)
{
    QFile file(path);
    const int result = RegularFile::open(file, MAX_FILE_BYTES) ? parse(&file, data) : CannotOpen;
    if (refusal)
        *refusal = result == Damaged ? data.refusal : QString();
    return result;
}

void FrostSection::apply(FrostProject &project, const FrostSectionData &data)
{
    project.setIsNewProject(false);
    project.initStructure();
    Structure *s = project.getStructure();
    if (data.hasTitle)
        s->setTitleText(data.title);
    for (const LayerRecord &l : data.layers) {
        s->addLayer(l.epaisseur, l.module, l.nu, l.bibNum, l.bibName, l.matNum, l.materiau, l.matType, l.temperature,
                    l.frequence, l.interface, 0, l.ro, l.w, l.ldang, l.ldag, l.bibNumMatType);
        if (l.bibNum != 0)
            s->getLayer(s->getLayerNb() - 1)->setTypedValues(l.typed);
    }
    // The top of the platform is a mark on a layer: it is put once the layers are there.
    if (data.hasIndexZpf)
        s->setIndexLayerZpf(data.indexZpf);

    // In the order written: the stored quantities first, then the inputs, each of which recomputes what depends on
    // it. A quantity read back is the one its inputs give, not the file's six-digit copy of it: a Qg computed just
    // above 3.8375 is written 3.8375, which reads back just under it and would show 3.837 where the page showed 3.838.
    Qpf *q = project.getQpf();
    for (std::size_t k = 0; k < QPF_KEYS.size(); ++k) {
        if (data.qpfPresent.at(int(k)))
            QPF_KEYS[k].apply(*q, data.qpfValues.at(int(k)));
    }
    // The pairs of an e computed are not in the file: the page computes them again from the layer and criterion.
    if (data.hasEOrigin) {
        q->setECalculAuto(data.eAutomatic);
        q->setIndiceCouchePourCalculerE(data.eLayer);
        q->setIndiceCriterePourCalculerE(data.eCriterion);
    } else {
        q->setEOriginUnknown();
    }

    if (data.hasIsSpecialModel)
        project.setIsSpecialModel(data.isSpecialModel);
    SpecialModel *m = project.getSpecialModel();
    if (m && project.getIsSpecialModel()) {
        m->clearAll();
        auto special = [&data](int k) { return data.specialPresent.at(k) ? data.specialValues.at(k) : QString(); };
        if (data.specialPresent.at(0))
            m->setIsFluxSurface(toBool(special(0)));
        if (data.specialPresent.at(1))
            m->setIsSeriePointsSurface(toBool(special(1)));
        if (data.specialPresent.at(5))
            m->setIsFluxBase(toBool(special(5)));
        for (int i = 0; i < data.init.size(); ++i)
            m->insertPointInit(i, data.init.at(i).x(), data.init.at(i).y());
        for (int i = 0; i < data.base.size(); ++i)
            m->insertPointBase(i, data.base.at(i).x(), data.base.at(i).y());
        if (m->getIsSeriePointsSurface()) {
            m->clearSurface();
            for (int i = 0; i < data.surface.size(); ++i)
                m->insertPointSurface(i, data.surface.at(i).x(), data.surface.at(i).y());
        } else {
            // The hyperbola's curve spans the base table, so it is drawn once that table is in place.
            if (data.specialPresent.at(2))
                m->setPente(FrostText::real(special(2)));
            if (data.specialPresent.at(3))
                m->setThetaOrigin(FrostText::real(special(3)));
            if (data.specialPresent.at(4))
                m->setThetaAsymptote(FrostText::real(special(4)));
            m->buildSurfaceCurve();
        }
        if (data.specialPresent.at(6))
            m->setA(FrostText::real(special(6)));
        if (data.specialPresent.at(7))
            m->setB(FrostText::real(special(7)));
        if (data.specialPresent.at(8))
            m->setIsValide(toBool(special(8)));
    }

    for (std::size_t k = 0; k < METEO_KEYS.size(); ++k) {
        if (data.meteoPresent.at(int(k)))
            METEO_KEYS[k].apply(project, data.meteoValues.at(int(k)));
    }
    // A road project file written before Kcr was kept holds the standard value, which it re-opened with; a file
    // without the weather part (the stand-alone frost file) leaves Kcr as it is, with Ki and the station.
    if (data.hasKcr)
        project.getMirtDolveModel()->setA(data.kcr);
    else if (data.sawLastKey)
        project.getMirtDolveModel()->setA(MirtDolveModel::STANDARD_KCR);
}
