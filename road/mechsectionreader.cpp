#include "mechsectionreader.h"

#include "avstdroad.h"
#include "consoletrace.h"
#include "jumelage.h"
#include "layer.h"
#include "materialdb.h"
#include "regularfile.h"
#include "stdroadproject.h"
#include "stringitemreader.h"
#include "structure.h"
#include "traficroutier.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QStringList>

#include <cmath>

namespace {

// Keywords are whole items: a keyword item is its name between line feeds, and every value is taken as the item after
// its keyword, never tested as a keyword. A project name, a title or a library path holding a keyword or "Frost" is
// therefore read back as it was written.
QString keyOf(const QString &item)
{
    int from = 0;
    int to = item.size();
    while (from < to && (item.at(from) == QLatin1Char('\n') || item.at(from) == QLatin1Char('\r')))
        ++from;
    while (to > from && (item.at(to - 1) == QLatin1Char('\n') || item.at(to - 1) == QLatin1Char('\r')))
        --to;
    return item.mid(from, to - from);
}

const QStringList HEADER_KEYS = {
    QStringLiteral("NameProject"),    QStringLiteral("NameAuthor"),      QStringLiteral("DescriptiveProject"),
    QStringLiteral("WarningProject"), QStringLiteral("DateCreation"),    QStringLiteral("HeureCreation"),
    QStringLiteral("DateSauvegarde"), QStringLiteral("HeureSauvegarde"), QStringLiteral("Couplage"),
    QStringLiteral("valeurPCR"),
};
const QStringList LOAD_KEYS = {
    QStringLiteral("EntreAxeCharge"), QStringLiteral("RayonCharge"),    QStringLiteral("PressionCharge"),
    QStringLiteral("RoueCharge"),     QStringLiteral("ConfigRaCharge"), QStringLiteral("ConfigPCharge"),
    QStringLiteral("ConfigRCharge"),
};
const QStringList TRAFFIC_KEYS = {
    QStringLiteral("TraficMJA"),           QStringLiteral("TraficAccGeom"),  QStringLiteral("TraficAccArit"),
    QStringLiteral("TraficService"),       QStringLiteral("TraficPl"),       QStringLiteral("TraficConfigAccGeom"),
    QStringLiteral("TraficConfigAccArit"), QStringLiteral("TraficConfigPl"),
};
const QStringList ADMISSIBLE_KEYS = {
    QStringLiteral("VACritere"), QStringLiteral("VACAM"),    QStringLiteral("VAR"),    QStringLiteral("VANE"),
    QStringLiteral("VAEpsi6"),   QStringLiteral("VASigma6"), QStringLiteral("VAMUnB"), QStringLiteral("VAEDD"),
    QStringLiteral("VAETF"),     QStringLiteral("VAHS"),     QStringLiteral("VArf"),   QStringLiteral("VASh"),
    QStringLiteral("VASn"),      QStringLiteral("VAKr"),     QStringLiteral("VAKc"),   QStringLiteral("VAKs"),
    QStringLiteral("VAKd"),      QStringLiteral("VAA"),      QStringLiteral("VAb"),    QStringLiteral("VABoxChecked"),
};

// Numbers are text in the C conventions; a text that is not a finite number reads as 0.
double real(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

int integer(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? v : 0;
}

qint64 bytesLeft(QIODevice *device)
{
    return device->isSequential() ? StringItemReader::MAX_SEQUENTIAL_ITEM_BYTES : device->size() - device->pos();
}

// A count announced by the file: every block it announces takes at least one item of four bytes.
bool plausibleCount(int n, QIODevice *device)
{
    return n >= 0 && n <= MechSectionReader::MAX_LAYERS && qint64(n) * 4 <= bytesLeft(device);
}

class Parser
{
public:
    Parser(QIODevice *device, MechSectionReader::Dialect dialect, int loadOption, MechSectionData &data)
        : m_device(device), m_reader(device), m_dialect(dialect), m_loadOption(loadOption), m_data(data)
    {}

    int run();

private:
    // Next item; false at the end of the data or on an item that cannot be decoded (m_damaged then set).
    bool next(QString &item)
    {
        if (m_reader.readItem(item))
            return true;
        if (m_reader.status() == StringItemReader::Status::Corrupt)
            m_damaged = true;
        return false;
    }
    // The value item after a keyword: its absence is a damaged file.
    bool value(QString &item)
    {
        if (next(item))
            return true;
        m_damaged = true;
        return false;
    }
    bool readLayerBlocks(int n);
    bool readAdmissibleBlocks(int n);

    QIODevice *m_device;
    StringItemReader m_reader;
    MechSectionReader::Dialect m_dialect;
    int m_loadOption;
    MechSectionData &m_data;
    bool m_damaged = false;
    MechLayerRecord m_pending;
};

bool Parser::readLayerBlocks(int n)
{
    for (int k = 0; k < n; ++k) {
        QString item;
        for (;;) {
            if (!next(item)) {
                m_damaged = true;
                return false;
            }
            const QString key = keyOf(item);
            if (key == QLatin1String("EndStructure"))
                break;
            QString v;
            MechLayerRecord &p = m_pending;
            if (key == QLatin1String("EpaisseurStructure") && value(v))
                p.epaisseur = real(v);
            else if (key == QLatin1String("ModuleStructure") && value(v))
                p.module = real(v);
            else if (key == QLatin1String("NuStructure") && value(v))
                p.nu = real(v);
            else if (key == QLatin1String("BibNumStructure") && value(v))
                p.bibNum = integer(v);
            else if (key == QLatin1String("BibNameStructure") && value(v))
                p.bibName = v;
            else if (key == QLatin1String("MatNumStructure") && value(v))
                p.matNum = integer(v);
            else if (key == QLatin1String("MateriauStructure") && value(v))
                p.materiau = v;
            else if (key == QLatin1String("MatTypeStructure") && value(v))
                p.matType = v;
            else if (key == QLatin1String("TempStructure") && value(v))
                p.temperature = real(v);
            else if (key == QLatin1String("FreqStructure") && value(v))
                p.frequence = real(v);
            else if (key == QLatin1String("InterfStructure") && value(v))
                p.interface = integer(v);
            else if (m_dialect == MechSectionReader::Dialect::Mech && key == QLatin1String("AssiseLayer") && value(v))
                p.assise = integer(v);
            if (m_damaged)
                return false;
        }
        // A value missing from a block is that of the block before: the pending values carry over.
        m_data.layers.append(m_pending);
    }
    return true;
}

bool Parser::readAdmissibleBlocks(int n)
{
    for (int i = 0; i < n; ++i) {
        QVector<MechKeyValue> block;
        QString item;
        for (;;) {
            if (!next(item)) {
                m_damaged = true;
                return false;
            }
            const QString key = keyOf(item);
            if (key == QLatin1String("EndVA"))
                break;
            if (!ADMISSIBLE_KEYS.contains(key))
                continue;
            QString v;
            if (!value(v))
                return false;
            block.append({key, v});
        }
        m_data.admissible.append(block);
    }
    return true;
}

int Parser::run()
{
    const bool mech = m_dialect == MechSectionReader::Dialect::Mech;
    bool started = false;
    bool complete = false;
    QString item;
    while (next(item)) {
        const QString key = keyOf(item);
        QString v;
        if (mech && key == QLatin1String("Frost"))
            break;
        if (key == QLatin1String("Mech")) {
            started = true;
        } else if (HEADER_KEYS.contains(key)) {
            if (!value(v))
                break;
            m_data.header.append({key, v});
        } else if (key == QLatin1String("TitreStructure")) {
            if (!value(v))
                break;
            started = true;
            m_data.hasTitle = true;
            m_data.title = v;
        } else if (key == QLatin1String("NbCoucheStructure")) {
            if (!value(v))
                break;
            started = true;
            const int n = integer(v);
            if (!plausibleCount(n, m_device)) {
                m_damaged = true;
                break;
            }
            if (!readLayerBlocks(n))
                break;
        } else if (key == QLatin1String("BibliothequeUtilisateur")) {
            if (!value(v))
                break;
            m_data.hasUserLibrary = true;
            m_data.userLibrary = v;
        } else if (key == QLatin1String("AssiseStructure")) {
            QString bottom, h;
            if (!value(v) || !value(bottom) || !value(h))
                break;
            m_data.hasAssise = true;
            m_data.topAssise = integer(v);
            m_data.bottomAssise = integer(bottom);
            m_data.hAssise = real(h);
        } else if (key == QLatin1String("OptionCharge")) {
            if (!value(v))
                break;
            m_loadOption = integer(v);
            m_data.load.append({key, v});
        } else if (m_loadOption != 0 && LOAD_KEYS.contains(key)) {
            if (!value(v))
                break;
            m_data.load.append({key, v});
        } else if (TRAFFIC_KEYS.contains(key)) {
            if (!value(v))
                break;
            m_data.traffic.append({key, v});
        } else if (key == QLatin1String("ShAutomatique")) {
            if (!value(v))
                break;
            m_data.hasShAutomatic = true;
            m_data.shAutomatic = integer(v) != 0;
        } else if (key == QLatin1String("VABegin")) {
            if (!value(v))
                break;
            started = true;
            const int n = integer(v);
            if (!plausibleCount(n, m_device)) {
                m_damaged = true;
                break;
            }
            if (!readAdmissibleBlocks(n))
                break;
            complete = true;
        }
        // Any other item (the file's mark and version, an unknown item) is skipped.
    }
    // A section that was begun ends with its admissible-value blocks: stopping before them means the file was cut.
    if (m_damaged || (started && !complete))
        return MechSectionReader::Damaged;
    return MechSectionReader::Read;
}

void applyLoad(Jumelage *j, const QVector<MechKeyValue> &items)
{
    for (const MechKeyValue &kv : items) {
        const QString &k = kv.first;
        if (k == QLatin1String("OptionCharge"))
            j->setOptionJum(integer(kv.second));
        else if (k == QLatin1String("EntreAxeCharge"))
            j->setEntreAxe(real(kv.second));
        else if (k == QLatin1String("RayonCharge"))
            j->setRayon(real(kv.second));
        else if (k == QLatin1String("PressionCharge"))
            j->setPression(real(kv.second));
        else if (k == QLatin1String("RoueCharge"))
            j->setPoidsRoue(real(kv.second));
        else if (k == QLatin1String("ConfigRaCharge"))
            j->setConfRayon(integer(kv.second));
        else if (k == QLatin1String("ConfigPCharge"))
            j->setConfPression(integer(kv.second));
        else if (k == QLatin1String("ConfigRCharge"))
            j->setConfPoidsRoue(integer(kv.second));
    }
}

void applyTraffic(TraficRoutier *t, const QVector<MechKeyValue> &items)
{
    for (const MechKeyValue &kv : items) {
        const QString &k = kv.first;
        if (k == QLatin1String("TraficMJA"))
            t->setMJA(real(kv.second));
        else if (k == QLatin1String("TraficAccGeom"))
            t->setAccGeom(real(kv.second));
        else if (k == QLatin1String("TraficAccArit"))
            t->setAccArit(real(kv.second));
        else if (k == QLatin1String("TraficService"))
            t->setService(real(kv.second));
        else if (k == QLatin1String("TraficPl"))
            t->setPl(real(kv.second));
        else if (k == QLatin1String("TraficConfigAccGeom"))
            t->setConfigAccGeom(integer(kv.second));
        else if (k == QLatin1String("TraficConfigAccArit"))
            t->setConfigAccArit(integer(kv.second));
        else if (k == QLatin1String("TraficConfigPl"))
            t->setConfigPl(integer(kv.second));
    }
}

void applyAdmissible(AVStdRoad *av, const QVector<MechKeyValue> &items)
{
    for (const MechKeyValue &kv : items) {
        const QString &k = kv.first;
        const double x = real(kv.second);
        if (k == QLatin1String("VACritere"))
            av->setCritere(integer(kv.second));
        else if (k == QLatin1String("VACAM"))
            av->setDblCAM(x);
        else if (k == QLatin1String("VAR"))
            av->setDblR(x);
        else if (k == QLatin1String("VANE"))
            av->setDblNE(x);
        else if (k == QLatin1String("VAEpsi6"))
            av->setDblEpsi6(x);
        else if (k == QLatin1String("VASigma6"))
            av->setDblSigma6(x);
        else if (k == QLatin1String("VAMUnB"))
            av->setDblMUnB(x);
        else if (k == QLatin1String("VAEDD"))
            av->setDblEDD(x);
        else if (k == QLatin1String("VAETF"))
            av->setDblETF(x);
        else if (k == QLatin1String("VAHS"))
            av->setHs(x);
        else if (k == QLatin1String("VArf"))
            av->setRF(integer(kv.second));
        else if (k == QLatin1String("VASh"))
            av->setDblSh(x);
        else if (k == QLatin1String("VASn"))
            av->setDblSn(x);
        else if (k == QLatin1String("VAKr"))
            av->setDblKr(x);
        else if (k == QLatin1String("VAKc"))
            av->setDblKc(x);
        else if (k == QLatin1String("VAKs"))
            av->setDblKs(x);
        else if (k == QLatin1String("VAKd"))
            av->setDblKd(x);
        else if (k == QLatin1String("VAA"))
            av->setDblA(x);
        else if (k == QLatin1String("VAb"))
            av->setDblb(x);
        else if (k == QLatin1String("VABoxChecked"))
            av->setBoxChecked(integer(kv.second) == 1);
    }
}

// A user-library layer keeps its reference only when that library is loaded at its number under its name.
void checkLibrary(MechLayerRecord &r, const MaterialDB *db, bool userLibLoaded)
{
    if (r.bibNum <= 3)
        return;
    ConsoleTrace::Line() << "bibNu =" << r.bibNum;
    ConsoleTrace::Line() << "bibNa =" << r.bibName;
    bool keep = false;
    if (userLibLoaded && db && r.bibNum <= db->get_nbBib()) {
        const QString name = db->get_bibName(r.bibNum - 1);
        ConsoleTrace::line(name);
        keep = name == r.bibName;
    }
    if (keep) {
        ConsoleTrace::line(QStringLiteral("OK"));
        return;
    }
    r.bibName = QStringLiteral("autre");
    r.bibNum = 0;
}

void refreshAdmissible(const StdRoadProject &project, Structure *s)
{
    for (int i = 0; i < s->getLayerNb(); ++i) {
        AVStdRoad *av = s->getLayer(i)->getAVStdRoad();
        if (!av || !av->getBoxChecked())
            continue;
        switch (av->getCritere()) {
        case 1:
            if (project.getIsShAutomatic())
                av->calcSh();
            av->calcKr();
            if (!std::isnan(av->getDblKr()) && av->testCalcEpsiT() == 0)
                av->calcEpsiT();
            break;
        case 2:
            av->calcKr();
            if (!std::isnan(av->getDblKr()) && av->testCalcSigmaT() == 0)
                av->calcSigmaT();
            break;
        case 3:
            if (av->testCalcEpsiZ() == 0)
                av->calcEpsiZ();
            break;
        default:
            break;
        }
    }
}

} // namespace

int MechSectionReader::parse(QIODevice *device, Dialect dialect, int currentLoadOption, MechSectionData &data)
{
    MechSectionData fresh;
    Parser parser(device, dialect, currentLoadOption, fresh);
    const int result = parser.run();
    if (result == Read)
        data = fresh;
    return result;
}

int MechSectionReader::parseFile(const QString &path, Dialect dialect, int currentLoadOption, MechSectionData &data)
{
    QFile file(path);
    if (!RegularFile::open(file, MAX_FILE_BYTES))
        return CannotOpen;
    // Read once into memory (the size is bounded): a buffer knows its size without asking the file system per item.
    QByteArray bytes = file.read(MAX_FILE_BYTES);
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return parse(&buffer, dialect, currentLoadOption, data);
}

void MechSectionReader::apply(StdRoadProject &project, const MechSectionData &data, Dialect dialect, bool userLibLoaded)
{
    const bool mech = dialect == Dialect::Mech;
    MaterialDB *db = project.getMaterialDB();
    auto *structure = new Structure(nullptr, db);
    for (MechLayerRecord r : data.layers) {
        if (mech)
            checkLibrary(r, db, userLibLoaded);
        structure->addLayer(r.epaisseur, r.module, r.nu, r.bibNum, r.bibName, r.matNum, r.materiau, r.matType,
                            r.temperature, r.frequence, r.interface, 0);
        // The stored place in the base course is restored as it was, not recomputed from the range.
        structure->getLayer(structure->getLayerNb() - 1)->setAssise(mech ? r.assise : 0);
    }
    if (data.hasTitle)
        structure->setTitleText(data.title);
    if (data.hasAssise) {
        structure->restoreTopAssise(data.topAssise);
        structure->restoreBottomAssise(data.bottomAssise);
        structure->restoreHAssise(data.hAssise);
    }
    // Blocks beyond the layers read have no layer to go to.
    for (int i = 0; i < data.admissible.size() && i < structure->getLayerNb(); ++i)
        applyAdmissible(structure->getLayer(i)->getAVStdRoad(), data.admissible.at(i));

    if (!project.getJumelage(0))
        project.addNewJumelage();
    Jumelage *load = project.getJumelage(0);
    applyLoad(load, data.load);
    load->majCharge();
    applyTraffic(project.getTraficRoutier(), data.traffic);
    if (data.hasShAutomatic)
        project.setIsShAutomatic(data.shAutomatic);

    if (!mech) {
        for (const MechKeyValue &kv : data.header) {
            const QString &k = kv.first;
            if (k == QLatin1String("NameProject"))
                project.setProjectName(kv.second);
            else if (k == QLatin1String("NameAuthor"))
                project.setProjectAuthor(kv.second);
            else if (k == QLatin1String("DescriptiveProject"))
                project.setProjectDescriptive(kv.second);
            else if (k == QLatin1String("WarningProject"))
                project.setProjectWarning(kv.second);
            else if (k == QLatin1String("DateCreation"))
                project.setCreationDate(kv.second);
            else if (k == QLatin1String("HeureCreation"))
                project.setCreationHour(kv.second);
            else if (k == QLatin1String("DateSauvegarde"))
                project.setSaveDate(kv.second);
            else if (k == QLatin1String("HeureSauvegarde"))
                project.setSaveHour(kv.second);
        }
    } else {
        refreshAdmissible(project, structure);
    }

    project.clearStructureList();
    structure->setParent(&project);
    project.setStructure(structure);
}

int MechSectionReader::findUserLibrary(const QString &path, QString &library)
{
    MechSectionData data;
    const int result = parseFile(path, Dialect::Mech, 1, data);
    library = result == Read && data.hasUserLibrary ? data.userLibrary : QString();
    return result;
}
