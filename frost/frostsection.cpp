#include "frostsection.h"

#include "frostproject.h"
#include "layer.h"
#include "qpf.h"
#include "regularfile.h"
#include "specialmodel.h"
#include "stringitemreader.h"
#include "stringitemwriter.h"
#include "structure.h"

#include <QFile>

#include <algorithm>

namespace {

const QString MARKER = QStringLiteral("Frost\n");
// A complete section always ends with this key and its value: a section that stops earlier was cut.
const QString LAST_KEY = QStringLiteral("MeteoStationName");

const QStringList QPF_KEYS = {
    "ConfigPlatFormQpf", "QpfQpf", "QmQpf", "QgQpf", "QngQpf",  "EQpf",   "isHeavyRoadWayQpf", "HnQpf", "MatSGnQpf",
    "MatSGpQpf",         "AnQpf",  "ApQpf", "HpQpf", "pSGtQpf", "pSGpQpf"};
const QStringList SPECIAL_KEYS = {"IsFluxSurfaceTemp", "IsSeriePointsSurfaceTemp", "PenteTemp", "TetaOriginTemp",
                                  "TetaAsymptoteTemp", "IsFluxBaseTemp",           "ATemp",     "BTemp",
                                  "IsValideTemp"};
const QStringList METEO_KEYS = {
    "Ki", "MeteoIRVal", "MeteoIRType", "MeteoStationType", "MeteoStationNb", "MeteoStationName"};
const QStringList LAYER_KEYS = {
    "EpaisseurStructure", "ModuleStructure", "NuStructure",       "BibNumStructure",
    "BibNameStructure",   "MatNumStructure", "MateriauStructure", "MatTypeStructure",
    "TempStructure",      "FreqStructure",   "InterfStructure",   "BibNumMateriauTypeStructure",
    "RoStructure",        "WStructure",      "LDangStructure",    "LDagStructure"};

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

void setLayerValue(FrostSectionLayer &l, int k, const QString &v)
{
    switch (k) {
    case 0:
        l.epaisseur = v.toDouble();
        break;
    case 1:
        l.module = v.toDouble();
        break;
    case 2:
        l.nu = v.toDouble();
        break;
    case 3:
        l.bibNum = v.toInt();
        break;
    case 4:
        l.bibName = v;
        break;
    case 5:
        l.matNum = v.toInt();
        break;
    case 6:
        l.materiau = v;
        break;
    case 7:
        l.matType = v;
        break;
    case 8:
        l.temperature = v.toDouble();
        break;
    case 9:
        l.frequence = v.toDouble();
        break;
    case 10:
        l.interface = v.toInt();
        break;
    case 11:
        l.bibNumMatType = v.toInt();
        break;
    case 12:
        l.ro = v.toDouble();
        break;
    case 13:
        l.w = v.toDouble();
        break;
    case 14:
        l.ldang = v.toDouble();
        break;
    default:
        l.ldag = v.toDouble();
        break;
    }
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
        for (int k = 0; k < LAYER_KEYS.size(); ++k)
            out << key(LAYER_KEYS.at(k)) << values.at(k);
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
    for (int k = 0; k < QPF_KEYS.size(); ++k)
        out << key(QPF_KEYS.at(k)) << qpf.at(k);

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
    if (data.qpfValues.isEmpty()) {
        data.qpfValues.resize(QPF_KEYS.size());
        data.qpfPresent.fill(false, QPF_KEYS.size());
        data.specialValues.resize(SPECIAL_KEYS.size());
        data.specialPresent.fill(false, SPECIAL_KEYS.size());
        data.meteoValues.resize(METEO_KEYS.size());
        data.meteoPresent.fill(false, METEO_KEYS.size());
    }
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

    FrostSectionLayer working;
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
                const int lk = LAYER_KEYS.indexOf(layerKey);
                if (lk < 0)
                    continue;
                if (!value(text))
                    return Damaged;
                setLayerValue(working, lk, text);
            }
        } else if ((k = QPF_KEYS.indexOf(name)) >= 0) {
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
        } else if ((k = METEO_KEYS.indexOf(name)) >= 0) {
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
    return Read;
}

int FrostSection::parse(QIODevice *device, FrostSectionData &data)
{
    data = FrostSectionData();
    data.qpfValues.resize(QPF_KEYS.size());
    data.qpfPresent.fill(false, QPF_KEYS.size());
    data.specialValues.resize(SPECIAL_KEYS.size());
    data.specialPresent.fill(false, SPECIAL_KEYS.size());
    data.meteoValues.resize(METEO_KEYS.size());
    data.meteoPresent.fill(false, METEO_KEYS.size());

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

int FrostSection::parseFile(const QString &path, FrostSectionData &data)
{
    QFile file(path);
    if (!RegularFile::open(file, MAX_FILE_BYTES))
        return CannotOpen;
    return parse(&file, data);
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
    for (const FrostSectionLayer &l : data.layers)
        s->addLayer(l.epaisseur, l.module, l.nu, l.bibNum, l.bibName, l.matNum, l.materiau, l.matType, l.temperature,
                    l.frequence, l.interface, 0, l.ro, l.w, l.ldang, l.ldag, l.bibNumMatType);

    Qpf *q = project.getQpf();
    for (int k = 0; k < QPF_KEYS.size(); ++k) {
        if (!data.qpfPresent.at(k))
            continue;
        const QString &v = data.qpfValues.at(k);
        switch (k) {
        case 0:
            q->setConfigPlatForm(v.toInt());
            break;
        case 1:
            q->setQpf(v.toDouble());
            break;
        case 2:
            q->setQm(v.toDouble());
            break;
        case 3:
            q->setQg(v.toDouble());
            break;
        case 4:
            q->setQng(v.toDouble());
            break;
        case 5:
            q->setE(v.toDouble());
            break;
        case 6:
            q->setIsHeavyRoadWay(toBool(v));
            break;
        case 7:
            q->setHn(v.toDouble());
            break;
        case 8:
            q->setMatSGn(v);
            break;
        case 9:
            q->setMatSGp(v);
            break;
        case 10:
            q->setAn(v.toDouble());
            break;
        case 11:
            q->setAp(v.toDouble());
            break;
        case 12:
            q->setHp(v.toDouble());
            break;
        case 13:
            q->setPSGT(v.toDouble());
            break;
        default:
            q->setPSGp(v.toDouble());
            break;
        }
    }
    // The inputs recompute the quantities as they are set; the stored results are the ones the file holds.
    if (data.qpfPresent.at(1))
        q->setQpf(data.qpfValues.at(1).toDouble());
    if (data.qpfPresent.at(2))
        q->setQm(data.qpfValues.at(2).toDouble());
    if (data.qpfPresent.at(3))
        q->setQg(data.qpfValues.at(3).toDouble());
    if (data.qpfPresent.at(4))
        q->setQng(data.qpfValues.at(4).toDouble());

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

    auto meteo = [&data](int k) { return data.meteoValues.at(k); };
    if (data.meteoPresent.at(0))
        project.setKi(meteo(0).toDouble());
    if (data.meteoPresent.at(1))
        project.setMeteoIRVal(meteo(1).toDouble());
    if (data.meteoPresent.at(2))
        project.setMeteoIRType(meteo(2).toInt());
    if (data.meteoPresent.at(3))
        project.setMeteoStationType(meteo(3).toInt());
    if (data.meteoPresent.at(4))
        project.setMeteoStationNb(meteo(4).toInt());
    if (data.meteoPresent.at(5))
        project.setMeteoStationName(meteo(5));
}
