#include "frostproject.h"

#include "canvasdata.h"
#include "consoletrace.h"
#include "frostgraphs.h"
#include "frostloadmessages.h"
#include "frostprojectfile.h"
#include "frostresult.h"
#include "frostsection.h"
#include "froststructuretextfile.h"
#include "frostverdict.h"
#include "irmeteo.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "mirtdolvemodel.h"
#include "platform.h"
#include "qpf.h"
#include "recentprojectlist.h"
#include "safefilewriter.h"
#include "specialmodel.h"
#include "structure.h"
#include "wallclock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <initializer_list>
#include <limits>

namespace {

const QString PROJECT_SUFFIX = QStringLiteral(".zmgp");
const QString HISTORY_FILE = QStringLiteral("historiqueGel.log");
const QString DEFAULT_LIBRARY = QStringLiteral("NF P98-086 v2019");
constexpr int DEFAULT_LIBRARY_NUMBER = 3;

} // namespace

FrostProject::FrostProject(QObject *parent) : QObject(parent)
{
    m_mirtDolveModel = new MirtDolveModel(this);
    m_qpf = new Qpf(this);
    useStructure(new Structure(this));
    m_frostResult = new FrostResult(this, m_structure->getIndexLayerZpf());
    m_graphData = new CanvasData(this);
    m_noteGraphData = new CanvasData(this);
    m_irMeteo = new IrMeteo(this);
}

FrostProject::~FrostProject() = default;

// ---- location

void FrostProject::setFrostProjectUrl(const QUrl &url)
{
    const QString path = url.toLocalFile();
    const QString name = QFileInfo(path).fileName();
    m_projectDirectory = path.left(path.size() - name.size());
    m_url = url;
    m_historyLogPath = m_projectDirectory + HISTORY_FILE;
}

void FrostProject::setFrostProjectUrl(const QString &path)
{
    setFrostProjectUrl(QUrl::fromLocalFile(path));
}

// The first project is "projet.zmgp" in the working directory; a later one, or a first one whose default name is
// taken, gets the first free numbered name, so that saving a never-saved project overwrites no existing file.
void FrostProject::initProjectUrl()
{
    const QDir dir = QDir::current();
    QString path = dir.absoluteFilePath(QStringLiteral("projet") + PROJECT_SUFFIX);
    const RecentProjectList *list = qobject_cast<RecentProjectList *>(m_recentList.data());
    if ((list && list->recentCount() > 0) || QFileInfo::exists(path)) {
        for (int k = 1; k < std::numeric_limits<int>::max(); ++k) {
            const QString candidate =
                dir.absoluteFilePath(QStringLiteral("projet%1").arg(k, 4, 10, QLatin1Char('0')) + PROJECT_SUFFIX);
            if (!QFileInfo::exists(candidate)) {
                path = candidate;
                break;
            }
        }
    }
    setFrostProjectUrl(QUrl::fromLocalFile(path));
}

void FrostProject::setFROSTPDB(QObject *recentList)
{
    m_recentList = recentList;
    if (recentList && !qobject_cast<RecentProjectList *>(recentList))
        ConsoleTrace::line(QStringLiteral("setFROSTPDB : cet objet n'est pas une liste de projets récents"));
}

QString FrostProject::getCurrentDate()
{
    m_currentDate = WallClock::now().date().toString(QStringLiteral("dd-MM-yyyy"));
    return m_currentDate;
}

QString FrostProject::getCurrentHour()
{
    m_currentHour = WallClock::now().time().toString(QStringLiteral("hh-mm"));
    return m_currentHour;
}

// ---- libraries

void FrostProject::setMaterialDB(MaterialDB *materialDB)
{
    m_materialDB = materialDB;
}

MaterialDB *FrostProject::materialDB() const
{
    return m_materialDB;
}

IrMeteo *FrostProject::getIrMeteo() const
{
    return m_irMeteo;
}

void FrostProject::setIrMeteo(IrMeteo *table)
{
    m_irMeteo = table;
}

// ---- structure

Structure *FrostProject::getStructure() const
{
    return m_structure;
}

void FrostProject::setStructure(Structure *structure)
{
    useStructure(structure);
}

// The Qpf page's layer of e is a mark on a layer of the structure worked on, whichever it is.
void FrostProject::useStructure(Structure *structure)
{
    m_structure = structure;
    m_qpf->setStructure(structure);
}

Structure *FrostProject::newStructure()
{
    return new Structure(this, m_materialDB);
}

bool FrostProject::ownsStructure() const
{
    return m_structure && m_structure->parent() == this;
}

// A structure shared with the road project belongs to it: the reference is dropped, the object left alone.
void FrostProject::initStructure()
{
    if (ownsStructure())
        delete m_structure.data();
    useStructure(newStructure());
}

void FrostProject::addNewStructure()
{
    useStructure(newStructure());
}

void FrostProject::clearStructure()
{
    if (ownsStructure())
        delete m_structure.data();
    useStructure(nullptr);
    m_structureTitle.clear();
}

namespace {

// One frost layer of a structure built in code, with the library and no material of its own.
struct FrostRow
{
    double thickness; // m
    const char *type;
    double ro, w, ldang, ldag;
    int category;
};

void appendFrostRows(Structure &structure, std::initializer_list<FrostRow> rows)
{
    for (const FrostRow &r : rows)
        structure.addFrostLayer(r.thickness, DEFAULT_LIBRARY_NUMBER, DEFAULT_LIBRARY, -1, QString(),
                                QString::fromLatin1(r.type), r.ro, r.w, r.ldang, r.ldag, r.category);
}

} // namespace

void FrostProject::initDefaultStruct()
{
    initStructure();
    // Each layer is of the category whose values it holds (bb, gb, gnt and solA of the library): the page names the
    // category, and the road side finds its material by it.
    appendFrostRows(*m_structure, {{0.08, "bitum", 2350, 1.0, 2.0, 2.1, 0},
                                   {0.13, "bitum", 2350, 1.0, 1.9, 1.9, 1},
                                   {0.13, "gntSo", 2200, 4.0, 1.8, 2.0, 12},
                                   {40.0, "plateForme", 1300, 32.0, 1.1, 1.8, 13}});
    m_structure->setIndexLayerZpf(2);
    m_structureSource = FrostRoadHandOver::Source::NewStructure;
}

// A check of the calculation on a known column: four layers appended to the structure as it is, the platform under
// the third, then the calculation.
int FrostProject::frostTest()
{
    if (!m_structure)
        addNewStructure();
    appendFrostRows(*m_structure, {{0.08, "bitum", 2350, 1.0, 2.0, 2.1, 1},
                                   {0.13, "bitum", 2350, 1.0, 1.9, 1.9, 2},
                                   {0.2, "gntSo", 2200, 4.0, 1.8, 2.0, 13},
                                   {40.0, "plateForme", 1300, 32.0, 1.1, 1.8, 14}});
    m_structure->setIndexLayerZpf(2);
    return calculateFrost();
}

FrostRoadHandOver::Outcome FrostProject::handToRoad(const Structure *road, bool keepInterfaces)
{
    Structure *s = m_structure;
    if (!s || s == road)
        return {};
    FrostRoadHandOver::Outcome out =
        FrostRoadHandOver::apply(*s, road, m_materialDB, keepInterfaces, m_structureSource);
    // The platform is semi-infinite for the road calculation: a nominal thickness stands for it there.
    if (s->getLayerNb() > 0)
        s->getLayer(s->getLayerNb() - 1)->setEpaisseur(0.1);
    for (const FrostRoadHandOver::Note &note : qAsConst(out.notes))
        ConsoleTrace::line(QStringLiteral("updateToStdRoad : %1 : ").arg(note.row + 1) + note.said.text());
    return out;
}

// ---- models

void FrostProject::setIsSpecialModel(bool value)
{
    if (value && !m_specialModel)
        m_specialModel = new SpecialModel(this);
    m_isSpecialModel = value;
}

void FrostProject::initSpecialModelWithStandardCil()
{
    if (!m_isSpecialModel || !m_specialModel)
        return;
    SpecialModel *model = m_specialModel;
    model->clearInit();
    model->clearSurface();
    model->clearBase();
    model->setIsFluxSurface(false);
    model->setIsFluxBase(false);
    model->setIsSeriePointsSurface(false);
    const double zpf = m_structure ? m_structure->getDepthZpf() : 0.0;
    model->insertPointInit(0, 0.0, 1.0);
    model->insertPointInit(1, zpf + 10.0, 14.0);
    model->insertPointInit(2, zpf + 40.0, 14.0);
    model->setPente(-20.0);
    model->setThetaOrigin(1.0);
    model->setThetaAsymptote(-5.0);
    model->insertPointBase(0, 0.0, 14.0);
    model->insertPointBase(1, 60.0, 14.0);
}

QString FrostProject::getIndexCoefficientsNote() const
{
    if (!m_isSpecialModel || !m_specialModel)
        return QString();
    return tr("Hypothèses spéciales : Ia = (Is / A + B) / Ki est calculé avec leurs A = %1 et B = %2, et non avec "
              "Kcr.")
        .arg(MessageNumber::held(m_specialModel->getA()), MessageNumber::held(m_specialModel->getB()));
}

// ---- weather

void FrostProject::loadMeteoItemByIndex(int row, int type)
{
    if (!m_irMeteo || row < 0 || row >= m_irMeteo->rowCount()) {
        ConsoleTrace::line(QStringLiteral("loadMeteoItemByIndex : pas de station à la ligne %1").arg(row));
        return;
    }
    const IrMeteoItem station = m_irMeteo->item(row);
    m_meteoIRType = type;
    m_meteoStationNb = station.number;
    m_meteoStationName = station.station;
    m_meteoIRVal = type != 0 ? station.irRigNonEx : station.irException;
}

QVariantMap FrostProject::getVerdict(double ia) const
{
    const FrostResult *r = m_frostResult;
    const double probed = r->getQpfVal();
    return FrostVerdict::texts(m_qpf->getConfigPlatForm(), m_qpf->getQpf(), m_meteoIRType, m_meteoIRVal,
                               m_meteoStationName, ia,
                               FrostVerdict::runEnd(r->getTabJour(), r->getQpfTab(), r->getIatmTab(), probed), probed);
}

// ---- messages

QString FrostProject::getLoadErrorMessage(int code, int n, const QString &p, const QString &q) const
{
    return FrostLoadMessages::message(code, n, p, q);
}

// ---- structure text files

QString FrostProject::historyLogTarget() const
{
    return m_projectDirectory.isEmpty() ? QDir::current().absoluteFilePath(HISTORY_FILE) : m_historyLogPath;
}

bool FrostProject::saveStructureInFile(int i, const QString &structureTitle, const QUrl &url, int variantNb,
                                       int variantCode, int intFormat)
{
    Q_UNUSED(i)
    Q_UNUSED(variantNb)
    Q_UNUSED(variantCode)
    const Structure *s = m_structure;
    const bool toLog = url.isEmpty();
    const QString path = toLog ? historyLogTarget() : Platform::localPath(url);
    // A file that would read back another thickness, or be refused, is not written; the log is never read back.
    const QString refusal = s && !toLog ? FrostStructureTextFile::refusal(*s) : QString();
    if (!refusal.isEmpty()) {
        SafeFileWriter(path).fail(SafeFileWriter::Failure::Refused, refusal);
        ConsoleTrace::line(QStringLiteral("ERREUR : FrostProject::saveStructureInFile : ") + refusal);
        return false;
    }
    const bool written =
        s && FrostStructureTextFile::writeText(
                 path, FrostStructureTextFile::structureText(*s, m_materialDB, structureTitle, intFormat), toLog);
    if (!written)
        ConsoleTrace::line(QStringLiteral("ERREUR : FrostProject::saveStructureInFile"));
    return written;
}

QStringList FrostProject::olderFormChanges() const
{
    return m_structure ? FrostStructureTextFile::olderFormChanges(*m_structure, m_materialDB, !ownsStructure())
                       : QStringList();
}

bool FrostProject::saveStructureInHistoricalFile(int i, const QString &structureTitle, const QUrl &url, int format)
{
    Q_UNUSED(i)
    const Structure *s = m_structure;
    const bool toLog = url.isEmpty();
    const QString path = toLog ? historyLogTarget() : Platform::localPath(url);
    ConsoleTrace::line(QStringLiteral("historique gel : %1").arg(path));
    // Only the current form has a history block: another format must not empty the file for nothing.
    const bool written =
        s && format == 2 &&
        FrostStructureTextFile::writeText(path, FrostStructureTextFile::historyText(*s, structureTitle), toLog);
    if (!written)
        ConsoleTrace::line(QStringLiteral("ERREUR : FrostProject::saveStructureInHistoricalFile"));
    return written;
}

QStringList FrostProject::loadStructureFromFile(const QUrl &url)
{
    FrostTextStructure data;
    bool loaded = false;
    QStringList messages = FrostStructureTextFile::read(Platform::localPath(url), m_materialDB, data, loaded);
    if (!loaded)
        return messages;
    // On a project coupled with the road side, the structure replaced is the road side's, which stays alive.
    const QPointer<Structure> road = ownsStructure() ? nullptr : m_structure.data();
    initStructure();
    for (const FrostTextLayer &l : data.layers)
        m_structure->addFrostLayer(l.epaisseur, l.bibNum, l.bibName, l.matNum, l.materiau, l.matType, l.ro, l.w,
                                   l.ldang, l.ldag, l.bibNumMatType);
    // A row of the older form may stand for the road layer at its place, which the hand-over then keeps whole: a row
    // whose name matched no frost category (a road material's, in a hand-written file), or a free layer written by
    // the first category with its own thermal values. Nothing failed to match: nothing is said of it. A library layer
    // kept by its category with other values is of that category still, as its warning says.
    const int n = m_structure->getLayerNb();
    const int roadCount = road ? road->getLayerNb() : 0;
    for (int i = 0; i < n && i < roadCount; ++i) {
        const FrostTextLayer &read = data.layers.at(i);
        const Layer *before = road->getLayer(i);
        if (!read.matchWarning.isEmpty() && (read.bibNum == 0 || before->getBibNum() == 0) &&
            FrostRoadHandOver::keepsRoadLayer(*before, *m_structure->getLayer(i), i == n - 1 && i == roadCount - 1,
                                              m_materialDB, FrostRoadHandOver::Source::OlderForm))
            messages.removeOne(read.matchWarning);
    }
    m_structure->setIndexLayerZpf(data.indexZpf);
    m_structureTitle = data.title;
    m_structureSource = data.form == FrostStructureTextFile::OlderForm ? FrostRoadHandOver::Source::OlderForm
                                                                       : FrostRoadHandOver::Source::CurrentForm;
    return messages;
}

// ---- stand-alone project file

bool FrostProject::createProjectFile()
{
    m_isNewProject = true;
    m_creationDate = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    m_creationHour = QTime::currentTime().toString(tr("hh:mm:ss"));
    if (!FrostProjectFile::writeHead(*this, Platform::localPath(m_url))) {
        ConsoleTrace::line(QStringLiteral("Erreur ouverture fichier"));
        return false;
    }
    if (RecentProjectList *list = qobject_cast<RecentProjectList *>(m_recentList.data()))
        list->recordOpen(m_name, m_url, m_saveHour, m_saveDate);
    initDefaultStruct();
    return true;
}

bool FrostProject::saveProjectFile()
{
    // A project that would not be read back as it stands is not written: the file stays as it was.
    const QString refusal = FrostSection::refusal(*this);
    if (!refusal.isEmpty()) {
        SafeFileWriter(Platform::localPath(m_url)).fail(SafeFileWriter::Failure::Refused, refusal);
        return false;
    }
    // The project keeps the stamp of the last save that reached the disk.
    const QString beforeDate = m_saveDate;
    const QString beforeHour = m_saveHour;
    m_saveDate = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    m_saveHour = QTime::currentTime().toString(tr("hh:mm:ss"));
    if (!FrostProjectFile::write(*this, Platform::localPath(m_url))) {
        m_saveDate = beforeDate;
        m_saveHour = beforeHour;
        ConsoleTrace::line(QStringLiteral("Erreur ouverture fichier"));
        return false;
    }
    if (RecentProjectList *list = qobject_cast<RecentProjectList *>(m_recentList.data()))
        list->recordSave(m_name, m_url, m_saveHour, m_saveDate);
    return true;
}

bool FrostProject::openProjectFile()
{
    QString refusal;
    const int result = FrostProjectFile::read(*this, Platform::localPath(m_url), &refusal);
    if (result != FrostProjectFile::Read) {
        ConsoleTrace::line(refusal.isEmpty() ? QStringLiteral("Erreur ouverture fichier")
                                             : QStringLiteral("Erreur ouverture fichier : ") + refusal);
        return false;
    }
    return true;
}

// ---- road project file

int FrostProject::saveFrostIF(const QUrl &url)
{
    // Appended whole or not at all: a failure leaves the file as it was.
    SafeFileWriter file(Platform::localPath(url), SafeFileWriter::Mode::Append);
    // A section that would not be read back as it stands is not written.
    const QString refusal = FrostSection::refusal(*this);
    if (!refusal.isEmpty()) {
        file.fail(SafeFileWriter::Failure::Refused, refusal);
        return 1;
    }
    const bool written = FrostSection::write(*this, file.device());
    if (!written)
        file.fail(SafeFileWriter::Failure::WriteError);
    if (!written || !file.commit()) {
        ConsoleTrace::line(QStringLiteral("saveFrostIF: write failed"));
        return 1;
    }
    return 0;
}

int FrostProject::openFrostFF(const QUrl &url)
{
    m_isNewProject = false;
    FrostSectionData data;
    const int result = FrostSection::parseFile(Platform::localPath(url), data);
    if (result == FrostSection::CannotOpen) {
        ConsoleTrace::line(QStringLiteral("openFrostFF: file not found"));
        return 1;
    }
    if (result != FrostSection::Read) {
        ConsoleTrace::line(QStringLiteral("openFrostFF: damaged frost section, project unchanged"));
        return result;
    }
    FrostSection::apply(*this, data);
    return 0;
}

// ---- graphs

void FrostProject::update2DData()
{
    delete m_graphData;
    m_graphData = new CanvasData(this);
    FrostGraphs::fill(m_graphData, *this, false);
}

void FrostProject::update2DDataForNote()
{
    delete m_noteGraphData;
    m_noteGraphData = new CanvasData(this);
    FrostGraphs::fill(m_noteGraphData, *this, true);
}
