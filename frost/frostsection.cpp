#include "frostsection.h"

#include "frostproject.h"
#include "keysetter.h"
#include "layer.h"
#include "layerlimits.h"
#include "qpf.h"
#include "regularfile.h"
#include "specialmodel.h"
#include "stringitemreader.h"
#include "stringitemwriter.h"
#include "structure.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

const QString MARKER = QStringLiteral("Frost\n");
// A complete section always ends with this key and its value: a section that stops earlier was cut.
const QString LAST_KEY = QStringLiteral("MeteoStationName");

// Numbers of the frost section are read by QString's own rules, a text that is not a number as 0.
struct FrostText
{
    static double real(const QString &text) { return text.toDouble(); }
    static int integer(const QString &text) { return text.toInt(); }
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
// The platform's frost quantities, which the inputs recompute as they are set.
const char *const QPF_RESULTS[] = {"QpfQpf", "QmQpf", "QgQpf", "QngQpf"};
const QStringList SPECIAL_KEYS = {"IsFluxSurfaceTemp", "IsSeriePointsSurfaceTemp", "PenteTemp", "TetaOriginTemp",
                                  "TetaAsymptoteTemp", "IsFluxBaseTemp",           "ATemp",     "BTemp",
                                  "IsValideTemp"};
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

// The first layer whose thickness (the last layer's is computed, not typed) or modulus no page could have set: one
// the files do not carry, or a negative one. 0 is kept: a frost layer has no modulus until the road side gives it one,
// and the frost page takes a layer of no thickness.
QString layerRefusal(const QList<LayerRecord> &layers)
{
    QString why;
    for (int i = 0; i < layers.size() && why.isEmpty(); ++i)
        why = LayerLimits::heldRefusal(i + 1, layers.at(i).epaisseur, layers.at(i).module, i == layers.size() - 1);
    return why;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool toBool(const QString &text)
{
    return text.toInt() == 1;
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

bool FrostSection::write(const FrostProject &project, QIODevice *device)
{
    StringItemWriter out(device);
    const Structure *s = project.getStructure();
    out << MARKER;
    out << key("TitreStructure") << (s ? s->getTitleText() : QString());
    writeBody(project, out);
    out << key("Ki") << number(project.getKi());
    out << key("MeteoIRVal") << number(project.getMeteoIRVal());
    out << key("MeteoIRType") << QString::number(project.getMeteoIRType());
    out << key("MeteoStationType") << QString::number(project.getMeteoStationType());
    out << key("MeteoStationNb") << QString::number(project.getMeteoStationNb());
    out << key(LAST_KEY) << project.getMeteoStationName();
    return out.ok();
}

int FrostSection::parseItems(StringItemReader &in, FrostSectionData &data, const QStringList &textKeys)
{
    if (data.qpfValues.isEmpty())
        sizeKeyedValues(data);
    QString item;
    // Every key consumes its value; a key the data ends before is a cut section.
    auto value = [&in](QString &text) { return in.readItem(text); };
    auto readPoints = [&](QList<QPointF> &points) {
        QString text;
        if (!value(text))
            return false;
        bool ok = false;
        const int m = text.toInt(&ok);
        if (!ok || m < 0 || m > MAX_POINTS)
            return false;
        for (int i = 0; i < m; ++i) {
            QString x, y;
            if (!value(x) || !value(y))
                return false;
            points.append(QPointF(x.toDouble(), y.toDouble()));
        }
        return true;
    };

    LayerRecord working;
    while (in.readItem(item)) {
        const QString name = keyName(item);
        if (name.isEmpty())
            continue;
        QString text;
        int k = -1;
        if (textKeys.contains(name)) {
            if (!value(text))
                return Damaged;
            data.texts.insert(name, text);
        } else if (name == QLatin1String("TitreStructure")) {
            if (!value(data.title))
                return Damaged;
            data.hasTitle = true;
        } else if (name == QLatin1String("IndexLayerZpfStructure")) {
            if (!value(text))
                return Damaged;
            data.indexZpf = text.toInt();
            data.hasIndexZpf = true;
        } else if (name == QLatin1String("NbCoucheStructure")) {
            if (!value(text))
                return Damaged;
            bool ok = false;
            const int n = text.toInt(&ok);
            if (!ok || n > MAX_LAYERS)
                return Damaged;
            data.layers.clear();
            while (data.layers.size() < n) {
                if (!in.readItem(item))
                    return Damaged;
                const QString layerKey = keyName(item);
                if (layerKey == QLatin1String("EndStructure")) {
                    data.layers.append(working);
                    continue;
                }
                const int lk = indexOf(LAYER_KEYS, layerKey);
                if (lk < 0)
                    continue;
                if (!value(text))
                    return Damaged;
                // A value the writer made from a number and that no longer reads as one is never taken as 0.
                if (!readsAs(LAYER_KEYS[lk].kind(), text)) {
                    data.refusal = QCoreApplication::translate(
                                       "FrostSection", "couche %1, « %2 » : la valeur « %3 » n'est pas un nombre")
                                       .arg(data.layers.size() + 1)
                                       .arg(layerKey, text);
                    return Damaged;
                }
                LAYER_KEYS[lk].apply(working, text);
            }
        } else if ((k = indexOf(QPF_KEYS, name)) >= 0) {
            if (!value(data.qpfValues[k]))
                return Damaged;
            data.qpfPresent[k] = true;
        } else if (name == QLatin1String("IsSpecialModel")) {
            if (!value(text))
                return Damaged;
            data.hasIsSpecialModel = true;
            data.isSpecialModel = toBool(text);
        } else if (name == QLatin1String("PointsInitNbTemp")) {
            data.init.clear();
            if (!readPoints(data.init))
                return Damaged;
            data.hasInit = true;
        } else if (name == QLatin1String("PointsSurfaceNbTemp")) {
            data.surface.clear();
            if (!readPoints(data.surface))
                return Damaged;
            data.hasSurface = true;
        } else if (name == QLatin1String("PointsBaseNbTemp")) {
            data.base.clear();
            if (!readPoints(data.base))
                return Damaged;
            data.hasBase = true;
        } else if ((k = SPECIAL_KEYS.indexOf(name)) >= 0) {
            if (!value(data.specialValues[k]))
                return Damaged;
            data.specialPresent[k] = true;
        } else if ((k = indexOf(METEO_KEYS, name)) >= 0) {
            if (!value(data.meteoValues[k]))
                return Damaged;
            data.meteoPresent[k] = true;
            if (name == LAST_KEY)
                data.sawLastKey = true;
        }
    }
    if (in.status() == StringItemReader::Status::Corrupt)
        return Damaged;
    if (data.hasIndexZpf && (data.indexZpf < 0 || data.indexZpf >= std::max(1, int(data.layers.size()))))
        return Damaged;
    data.refusal = layerRefusal(data.layers);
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
    if (in.status() == StringItemReader::Status::Corrupt)
        return Damaged;
    if (!data.hasMarker)
        return Read;

    if (parseItems(in, data, QStringList()) != Read || !data.sawLastKey)
        return Damaged;
    // The platform marker indexes a layer; a structure without layers has it at 0.
    if (data.hasIndexZpf && (data.indexZpf < 0 || data.indexZpf >= std::max(1, int(data.layers.size()))))
        return Damaged;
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
    if (data.hasIndexZpf)
        s->setIndexLayerZpf(data.indexZpf);
    for (const LayerRecord &l : data.layers)
        s->addLayer(l.epaisseur, l.module, l.nu, l.bibNum, l.bibName, l.matNum, l.materiau, l.matType, l.temperature,
                    l.frequence, l.interface, 0, l.ro, l.w, l.ldang, l.ldag, l.bibNumMatType);

    Qpf *q = project.getQpf();
    for (std::size_t k = 0; k < QPF_KEYS.size(); ++k) {
        if (data.qpfPresent.at(int(k)))
            QPF_KEYS[k].apply(*q, data.qpfValues.at(int(k)));
    }
    // The inputs recompute the quantities as they are set; the stored results are the ones the file holds.
    for (const char *result : QPF_RESULTS) {
        const int k = indexOf(QPF_KEYS, QLatin1String(result));
        if (data.qpfPresent.at(k))
            QPF_KEYS[k].apply(*q, data.qpfValues.at(k));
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
                m->setPente(special(2).toDouble());
            if (data.specialPresent.at(3))
                m->setThetaOrigin(special(3).toDouble());
            if (data.specialPresent.at(4))
                m->setThetaAsymptote(special(4).toDouble());
            m->buildSurfaceCurve();
        }
        if (data.specialPresent.at(6))
            m->setA(special(6).toDouble());
        if (data.specialPresent.at(7))
            m->setB(special(7).toDouble());
        if (data.specialPresent.at(8))
            m->setIsValide(toBool(special(8)));
    }

    for (std::size_t k = 0; k < METEO_KEYS.size(); ++k) {
        if (data.meteoPresent.at(int(k)))
            METEO_KEYS[k].apply(project, data.meteoValues.at(int(k)));
    }
}
