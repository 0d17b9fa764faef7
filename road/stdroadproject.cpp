#include "stdroadproject.h"

#include "admissibleledger.h"
#include "consoletrace.h"
#include "frostmat.h"
#include "layer.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "mechkernellibrary.h"
#include "modelcodes.h"
#include "platform.h"
#include "recentprojectlist.h"
#include "roadcalculationnote.h"
#include "roadlayertable.h"
#include "stdroadresults.h"
#include "texttarget.h"
#include "wallclock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

const QString HISTORY_LOG = QStringLiteral("historique.log");
const QString PROJECT_SUFFIX = QStringLiteral(".zmsp");

template <typename T> T *itemAt(const QList<T *> &list, int i)
{
    return (i >= 0 && i < list.size()) ? list.at(i) : nullptr;
}

} // namespace

StdRoadProject::StdRoadProject(QObject *parent) : QObject(parent)
{
    m_trafic = new TraficRoutier(this);
    m_canvasData = new CanvasData(this);
    m_avStdRoad = new AVStdRoad(this);
    m_admissibleLedger = new AdmissibleLedger(this);
    // Until the project has a file, its history goes to the working directory, never above it.
    m_historyLogPath = QDir::current().absoluteFilePath(HISTORY_LOG);
    m_projectWarning.clear();
    m_isShAutomatic = true;
    m_isNewProject = true;
}

StdRoadProject::~StdRoadProject()
{
    // Listed structures stay with their owners; the ones this project made go with it as its children.
    m_structures.clear();
    qDeleteAll(m_jumelages);
    m_jumelages.clear();
    qDeleteAll(m_fastResults);
    m_fastResults.clear();
    delete m_trafic;
    delete m_avStdRoad;
    delete m_canvasData;
}

// --- History log -------------------------------------------------------------------------------------------------

QString StdRoadProject::historyLogLocalPath() const
{
    // "/C:/dir/historique.log" is the URL-path form of a Windows path; a Unix path keeps its leading "/".
    static const QRegularExpression driveForm(QStringLiteral("^/+(?=[A-Za-z]:)"));
    QString path = m_historyLogPath;
    path.remove(driveForm);
    return path;
}

void StdRoadProject::writeHeaderInHF()
{
    ConsoleTrace::line(m_historyLogPath);
    TextTarget target(QStringLiteral("StdRoadProject::writeHeaderInHF"), QString(), historyLogLocalPath());
    if (!target.open())
        return;
    const QString dashes(29, QLatin1Char('-'));
    target.out() << dashes << '\n' << QStringLiteral("Dimensionnement standard") << '\n' << dashes << '\n';
    target.finish();
}

// --- Structures --------------------------------------------------------------------------------------------------

Structure *StdRoadProject::getStruct(int i) const
{
    if (m_structures.isEmpty()) {
        ConsoleTrace::line(QStringLiteral("aucune structure"));
        return nullptr;
    }
    if (i < 0 || i >= m_structures.size())
        return nullptr;
    return m_structures.at(i).data();
}

void StdRoadProject::setStructure(Structure *structure)
{
    if (structure)
        m_structures.append(structure);
}

void StdRoadProject::addNewStructure()
{
    // With the materials library, so that library layers find their material (modulus tables, fatigue data).
    m_structures.append(new Structure(this, m_materialDB));
}

void StdRoadProject::clearStructureList()
{
    // A structure listed here but owned elsewhere (the frost project's, a catalogue entry) is only unlisted: deleting
    // it would leave its owner with a dangling pointer.
    const QList<QPointer<Structure>> listed = m_structures;
    m_structures.clear();
    for (const QPointer<Structure> &s : listed) {
        if (s && s->parent() == this)
            delete s.data();
    }
    m_structureTitle.clear();
    m_variantNb = 0;
    m_variantCode = 0;
    m_handOverNotes.clear();
}

void StdRoadProject::copyLayer(int noStructOrigin, int noCoucheOrigin, int noStructDest)
{
    Structure *origin = getStruct(noStructOrigin);
    Structure *dest = getStruct(noStructDest);
    if (!origin || !dest || noCoucheOrigin < 0 || noCoucheOrigin >= origin->getLayerNb())
        return;
    const Layer *l = origin->getLayer(noCoucheOrigin);
    if (!l)
        return;
    const AVStdRoad *av = l->getAVStdRoad();
    dest->addLayer(l->getEpaisseur(), l->getModule(), l->getNu(), l->getBibNum(), l->getBibName(), l->getMatNum(),
                   l->getMateriau(), l->getMatType(), l->getTemperature(), l->getFrequence(), l->getInterface(),
                   av ? av->getCritere() : 0);
}

int StdRoadProject::getNbPlan(int iStruct) const
{
    const Structure *s = (iStruct >= 0 && iStruct < m_structures.size()) ? m_structures.at(iStruct).data() : nullptr;
    if (!s || s->getLayerNb() <= 0)
        return 0;
    return 2 * s->getLayerNb() - 1;
}

// --- Loads -------------------------------------------------------------------------------------------------------

Jumelage *StdRoadProject::getJumelage(int i) const
{
    return itemAt(m_jumelages, i);
}

void StdRoadProject::addNewJumelage()
{
    m_jumelages.append(new Jumelage(this));
}

void StdRoadProject::clearJumelageList()
{
    qDeleteAll(m_jumelages);
    m_jumelages.clear();
}

// --- Results -----------------------------------------------------------------------------------------------------

void StdRoadProject::addNewStdRoadResults()
{
    m_fastResults.append(new StdRoadResults(this));
}

void StdRoadProject::clearStdRoadResultsList()
{
    qDeleteAll(m_fastResults);
    m_fastResults.clear();
}

StdRoadResults *StdRoadProject::getFastResult(int iResult) const
{
    return itemAt(m_fastResults, iResult);
}

StdRoadResults *StdRoadProject::getHeavyResult(int iResult) const
{
    return itemAt(m_heavyResults, iResult);
}

int StdRoadProject::getFastObsNb(int iResult) const
{
    const StdRoadResults *r = getFastResult(iResult);
    return r ? r->getObsNb() : 0;
}

int StdRoadProject::getHeavyObsNb(int iResult) const
{
    const StdRoadResults *r = getHeavyResult(iResult);
    return r ? r->getObsNb() : 0;
}

double StdRoadProject::getDeflex(int iResult, int obs) const
{
    const StdRoadResults *r = getFastResult(iResult);
    return r ? r->getDeflex(obs) : 0.0;
}

double StdRoadProject::getRdc(int iResult, int obs) const
{
    const StdRoadResults *r = getFastResult(iResult);
    return r ? r->getRdc(obs) : 0.0;
}

double StdRoadProject::getFastUResults(int iResult, int row, int col) const
{
    const StdRoadResults *r = getFastResult(iResult);
    return r ? r->getUResult(row, col) : 0.0;
}

double StdRoadProject::getHeavyUResults(int iResult, int row, int col) const
{
    const StdRoadResults *r = getHeavyResult(iResult);
    return r ? r->getUResult(row, col) : 0.0;
}

double StdRoadProject::getFastSigma(int iResult, int plane, int obs, int comp) const
{
    const StdRoadResults *r = getFastResult(iResult);
    return r ? r->getSigma(plane, obs, comp) : 0.0;
}

double StdRoadProject::getHeavySigma(int iResult, int plane, int obs, int comp) const
{
    const StdRoadResults *r = getHeavyResult(iResult);
    return r ? r->getSigma(plane, obs, comp) : 0.0;
}

double StdRoadProject::getFastEpsi(int iResult, int plane, int obs, int comp) const
{
    const StdRoadResults *r = getFastResult(iResult);
    return r ? r->getEpsi(plane, obs, comp) : 0.0;
}

double StdRoadProject::getHeavyEpsi(int iResult, int plane, int obs, int comp) const
{
    const StdRoadResults *r = getHeavyResult(iResult);
    return r ? r->getEpsi(plane, obs, comp) : 0.0;
}

// --- Identity ----------------------------------------------------------------------------------------------------

void StdRoadProject::setProjectName(const QString &name)
{
    QString stripped = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const int suffix = stripped.indexOf(PROJECT_SUFFIX);
    if (suffix >= 0)
        stripped.remove(suffix, PROJECT_SUFFIX.size());
    m_projectName = stripped;
}

QString StdRoadProject::getProjectNb() const
{
    return tr("Projet %1").arg(m_projectNumber);
}

QString StdRoadProject::getCurrentDate() const
{
    return WallClock::now().date().toString(QStringLiteral("dd-MM-yyyy"));
}

QString StdRoadProject::getCurrentHour() const
{
    return WallClock::now().time().toString(QStringLiteral("hh-mm-ss"));
}

// --- Project file address ----------------------------------------------------------------------------------------

void StdRoadProject::setProjectUrl(const QUrl &url)
{
    m_projectUrl = url;
    const QString path = Platform::localPath(url);
    m_projectDir = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    m_historyLogPath = m_projectDir + HISTORY_LOG;
}

void StdRoadProject::setProjectUrlPath(const QString &path)
{
    setProjectUrl(QUrl::fromLocalFile(path));
}

void StdRoadProject::setSTDRPDB(QObject *recentList)
{
    m_recentList = recentList;
    if (recentList && !qobject_cast<RecentProjectList *>(recentList))
        ConsoleTrace::line(QStringLiteral("setSTDRPDB : cet objet n'est pas une liste de projets récents"));
}

RecentProjectList *StdRoadProject::recentList() const
{
    return qobject_cast<RecentProjectList *>(m_recentList.data());
}

int StdRoadProject::recentProjectCount() const
{
    const RecentProjectList *list = recentList();
    return list ? list->recentCount() : 0;
}

void StdRoadProject::initProjectUrl()
{
    const QDir dir = QDir::current();
    QString path = dir.absoluteFilePath(QStringLiteral("projet") + PROJECT_SUFFIX);
    int number = 0;
    // The first project of a session is "projet.zmsp"; later ones, or a first one whose default name is taken, get
    // the first free numbered name, so that saving a never-saved project cannot overwrite an existing file.
    if (recentProjectCount() > 0 || QFileInfo::exists(path)) {
        for (int k = 1; k < std::numeric_limits<int>::max(); ++k) {
            const QString candidate =
                dir.absoluteFilePath(QStringLiteral("projet%1").arg(k, 4, 10, QLatin1Char('0')) + PROJECT_SUFFIX);
            if (!QFileInfo::exists(candidate)) {
                path = candidate;
                number = k;
                break;
            }
        }
    }
    m_projectNumber = number;
    setProjectUrl(QUrl::fromLocalFile(path));
}

// --- Calculation -------------------------------------------------------------------------------------------------

QString StdRoadProject::structureRefusal(int iStruct, QList<RoadLayerInput> &layers) const
{
    const Structure *s = getStruct(iStruct);
    if (!s)
        return tr("pas de structure d'indice %1").arg(iStruct);
    layers.clear();
    for (int i = 0; i < s->getLayerNb(); ++i) {
        const Layer *l = s->getLayer(i);
        if (!l)
            return QStringLiteral("la couche %1 n'existe pas").arg(i + 1);
        layers.append(RoadLayerInput{l->getEpaisseur(), l->getModule(), l->getNu(), l->getInterface()});
    }
    return RoadLayerTable::refusal(layers);
}

StdRoadResults *StdRoadProject::calculate(int iStruct, int iJumelage, int pointsPerLayer)
{
    m_calculationRefusal.clear();
    const Jumelage *load = getJumelage(iJumelage);
    if (!load) {
        m_calculationRefusal = tr("pas de chargement d'indice %1").arg(iJumelage);
        ConsoleTrace::line(QStringLiteral("Calcul refusé : ") + m_calculationRefusal);
        return nullptr;
    }
    int radialNb = 0;
    int obsNb = 0;
    switch (load->getOptionJum()) {
    case 0: // standard twin axle
    case 1: // other twin wheels
        radialNb = 3;
        obsNb = 2;
        break;
    case 2: // single wheel
        radialNb = 1;
        obsNb = 1;
        break;
    default:
        // A load option that no page offers (read from a file): an empty result, as the screens expect one.
        ConsoleTrace::line(QStringLiteral("Calcul : erreur"));
        auto *empty = new StdRoadResults(this);
        empty->coeffaJumelage();
        empty->calculateResults();
        empty->fillUResults();
        return empty;
    }

    QList<RoadLayerInput> layers;
    QString refusal = structureRefusal(iStruct, layers);
    const double a = load->getRayon();
    const double p = load->getPression();
    const double e = (radialNb == 3) ? load->getEntreAxe() : 0.0;
    if (refusal.isEmpty() && !(std::isfinite(a) && a > 0.0))
        refusal = tr("le rayon de charge doit être positif (%1 m)").arg(a);
    if (refusal.isEmpty() && !(std::isfinite(p) && p > 0.0))
        refusal = tr("la pression de contact doit être positive (%1 MPa)").arg(p);
    if (refusal.isEmpty() && !(std::isfinite(e) && e >= 0.0))
        refusal = tr("l'entraxe du jumelage doit être positif ou nul (%1 m)").arg(e);
    if (!refusal.isEmpty()) {
        m_calculationRefusal = refusal;
        ConsoleTrace::line(QStringLiteral("Calcul refusé : ") + refusal);
        return nullptr;
    }

    const RoadLayerTable table(layers, pointsPerLayer);
    const int layerNb = table.layerCount();
    const int planeNb = table.planeCount();
    const int columns = table.columnCount();
    // P points in every layer, the platform included: more than the kernel fills, and enough for the extra point
    // it uses when it splits a one-layer structure in two.
    const size_t stressSize = static_cast<size_t>(4 * pointsPerLayer * layerNb * radialNb);
    const size_t displacementSize = static_cast<size_t>(6 * pointsPerLayer * layerNb * radialNb);
    std::unique_ptr<double[]> stresses(new double[stressSize]());
    std::unique_ptr<double[]> displacements(new double[displacementSize]());
    std::vector<double> stressWork(stressSize, 0.0);
    std::vector<double> displacementWork(displacementSize, 0.0);
    std::vector<double> radial = (radialNb == 3) ? std::vector<double>{0.0, e * 0.5, e} : std::vector<double>{0.0};

    // The result keeps the table as built: the kernel rewrites the rows of a one-layer structure in its own copy,
    // and the result rows must show the platform as it is.
    std::unique_ptr<double *[], RoadLayerTable::RowsDeleter> rows(table.newRows());
    const std::unique_ptr<double[]> flat(MechKernelLibrary::rowsToFlat(rows.get(), RoadLayerTable::ROWS, columns));
    double radius = a;
    int nc = layerNb;
    int nr = radialNb;
    MechKernelLibrary::CallResult outcome = MechKernelLibrary::CallResult::NotLoaded;
    if (m_kernel) {
        outcome = m_kernel->callNoyau5(stresses.get(), stressWork.data(), displacements.get(), displacementWork.data(),
                                       flat.get(), radial.data(), &radius, &nc, &nr);
    } else {
        ConsoleTrace::line(QStringLiteral("Problem : subroutine NOYAU5 not loaded"));
    }

    // Without a kernel the result is built from the zeroed arrays: every value is 0 and the console says why. A
    // problem the kernel refused or could not solve gives no result: its zeros would read as a computed structure.
    if (outcome == MechKernelLibrary::CallResult::Refused || outcome == MechKernelLibrary::CallResult::Singular) {
        m_calculationRefusal = tr("le noyau n'a pas pu calculer cette structure");
        ConsoleTrace::line(QStringLiteral("Calcul refusé : ") + m_calculationRefusal);
        return nullptr;
    }

    auto *result = new StdRoadResults(this);
    result->initResults(obsNb, layerNb, radialNb, planeNb, p, rows.release(), stresses.release(),
                        displacements.release());
    result->coeffaJumelage();
    result->calculateResults();
    result->fillUResults();
    return result;
}

bool StdRoadProject::calculateFast(int iStruct, int iJumelage)
{
    StdRoadResults *result = calculate(iStruct, iJumelage, RoadLayerTable::FAST_POINTS);
    if (!result)
        return false;
    m_fastResults.append(result);
    return result->getNbPlan() > 0;
}

bool StdRoadProject::calculateHeavy(int iStruct, int iJumelage)
{
    // The previous result goes first: a refused calculation must not leave an older structure's curves behind.
    qDeleteAll(m_heavyResults);
    m_heavyResults.clear();
    StdRoadResults *result = calculate(iStruct, iJumelage, RoadLayerTable::HEAVY_POINTS);
    if (!result)
        return false;
    m_heavyResults.append(result);
    return result->getNbPlan() > 0;
}

// --- Curves ------------------------------------------------------------------------------------------------------

void StdRoadProject::update2DData()
{
    delete m_canvasData;
    m_canvasData = new CanvasData(this);
    const StdRoadResults *result = getHeavyResult(0);
    if (!result)
        return;
    const Jumelage *load = getJumelage(0);
    const bool twin = load ? load->getOptionJum() != 2 : result->getObsNb() == 2;
    addAdmissibleValueSteps(m_canvasData);
    addProfiles(m_canvasData, result, twin);
}

void StdRoadProject::addAdmissibleValueSteps(CanvasData *store) const
{
    const Structure *s = m_structures.isEmpty() ? nullptr : m_structures.first().data();
    if (!s)
        return;
    double z = 0.0;
    for (int i = 0; i < s->getLayerNb(); ++i) {
        const Layer *l = s->getLayer(i);
        if (!l)
            continue;
        const double h = l->getEpaisseur();
        // Every language keeps "VA" in the name: the curve store and the notes recognise admissible values by it.
        QString name = tr("VA") + QLatin1Char(' ') + QString::number(i + 1);
        double value = 0.0;
        if (const AVStdRoad *av = l->getAVStdRoad()) {
            switch (av->getCritere()) {
            case 1:
                value = av->getEpsiT();
                name += QStringLiteral(" EpsiT");
                break;
            case 2:
                value = av->getSigmaT();
                name += QStringLiteral(" SigmaT");
                break;
            case 3:
                value = av->getEpsiZ();
                name += QStringLiteral(" EpsiZ");
                break;
            default:
                break;
            }
        }
        // The profiles count stresses and strains positive in compression, as the results table shows them: a
        // tensile limit (εt, σt) is drawn on the negative side, where the tensile values it bounds are.
        const int criterion = l->getAVStdRoad() ? l->getAVStdRoad()->getCritere() : 0;
        if (criterion == 1 || criterion == 2)
            value = -value;
        // To three decimals, halves away from zero.
        value = std::round(value * 1000.0) / 1000.0;
        if (!(value == 0.0))
            store->ajouterFonction(name, {z, z + h}, {value, value});
        z += h;
    }
}

void StdRoadProject::addProfiles(CanvasData *store, const StdRoadResults *result, bool twin) const
{
    const int planes = result->getNbPlan();
    QList<double> depths;
    for (int j = 0; j < planes; ++j)
        depths.append(getHeavyUResults(0, j, 3));

    const struct
    {
        const char *name;
        int column;
    } designProfiles[] = {{"EpsiT", 12}, {"SigmaT", 6}, {"EpsiZ", 15}, {"SigmaZ", 9}};
    for (const auto &d : designProfiles) {
        QList<double> values;
        for (int j = 0; j < planes; ++j)
            values.append(getHeavyUResults(0, j, d.column));
        store->ajouterFonction(QString::fromLatin1(d.name), depths, values);
    }

    const struct
    {
        const char *prefix;
        bool strain;
        ResultComponent component;
    } componentProfiles[] = {
        {"EpsiX ", true, ResultComponent::X},     {"EpsiY ", true, ResultComponent::Y},
        {"EpsiZ ", true, ResultComponent::Z},     {"EpsiXY ", true, ResultComponent::XY},
        {"EpsiYZ ", true, ResultComponent::YZ},   {"EpsiZX ", true, ResultComponent::ZX},
        {"SigmaX ", false, ResultComponent::X},   {"SigmaY ", false, ResultComponent::Y},
        {"SigmaZ ", false, ResultComponent::Z},   {"SigmaXY ", false, ResultComponent::XY},
        {"SigmaYZ ", false, ResultComponent::YZ}, {"SigmaZX ", false, ResultComponent::ZX},
    };
    const QString wheel = tr("roue");
    const QString middle = tr("jumelage");
    for (const auto &c : componentProfiles) {
        for (int obs = 0; obs < (twin ? 2 : 1); ++obs) {
            QList<double> values;
            for (int j = 0; j < planes; ++j) {
                const int comp = componentIndex(c.component);
                values.append(c.strain ? getHeavyEpsi(0, j, obs, comp) : getHeavySigma(0, j, obs, comp));
            }
            store->ajouterFonction(QString::fromLatin1(c.prefix) + (obs == 0 ? wheel : middle), depths, values);
        }
    }
}

// --- Calculation note --------------------------------------------------------------------------------------------

QString StdRoadProject::generateCalculationNote(const QString &name, const QString &conclusion, bool structure,
                                                bool chargement, bool trafic, bool valeursAdmissibles, bool courbes,
                                                bool dimensionnement, bool contraintes, bool deformations)
{
    // The note prints no admissible value beside inputs it was not calculated from.
    m_admissibleLedger->dropStale();
    return RoadCalculationNote::generate(
        *this, name, conclusion,
        {structure, chargement, trafic, valeursAdmissibles, courbes, dimensionnement, contraintes, deformations});
}

// --- Frost hand-over -----------------------------------------------------------------------------------------------

namespace {

// Thermal data the frost calculation can take: it refuses a zero density or conductivity.
bool hasThermalData(const Layer *layer)
{
    return layer->getRo() > 0.0 && layer->getW() >= 0.0 && layer->getLdang() > 0.0 && layer->getLdag() > 0.0;
}

} // namespace

void StdRoadProject::takeFrostData(const Structure &frost)
{
    Structure *s = getStruct(0);
    if (!s || s == &frost)
        return;
    const int n = s->getLayerNb();
    // The same layers: as many, from the same libraries, of the same thicknesses above the platform (whose
    // thickness differs by side).
    bool same = frost.getLayerNb() == n && n > 0;
    for (int i = 0; same && i < n; ++i) {
        const Layer *a = s->getLayer(i);
        const Layer *b = frost.getLayer(i);
        // The file keeps six significant digits of a thickness. A layer the road part's reading left without its
        // library (the project opened without its user library) is the same layer, without it.
        const bool detached = a->getBibNum() == 0 && b->getBibNum() > 0 && a->getMateriau() == b->getMateriau();
        same =
            (a->getBibNum() == b->getBibNum() || detached) &&
            (i == n - 1 || std::abs(a->getEpaisseur() - b->getEpaisseur()) <= 1e-5 * std::max(1.0, a->getEpaisseur()));
    }
    if (!same) {
        s->setIndexLayerZpf(std::max(0, n - 2));
        return;
    }
    // The same layers: the top of the platform (kept above the platform by the structure) and the layer of e go on the
    // same layers, and the thermal values follow whatever index the frost side held.
    s->setIndexLayerZpf(frost.getIndexLayerZpf());
    s->setIndexLayerE(frost.getIndexLayerE());
    for (int i = 0; i < n; ++i) {
        const Layer *from = frost.getLayer(i);
        if (!hasThermalData(from))
            continue;
        Layer *to = s->getLayer(i);
        to->setRo(from->getRo());
        to->setW(from->getW());
        to->setLdang(from->getLdang());
        to->setLdag(from->getLdag());
        // A layer without library has no frost category: its thermal values are its own.
        to->setBibNumMatType(to->getBibNum() == 0 && from->getBibNum() > 0 ? -1 : from->getBibNumMatType());
        // With the values, the fact of which were typed; the road part names the mechanical ones. Nothing of a layer
        // without library is typed over one.
        if (to->getBibNum() == 0)
            continue;
        to->setTypedValues(to->typedAmong(TypedValue::mechanical()) + from->typedAmong(TypedValue::thermal()));
    }
}

bool StdRoadProject::takeFrostCategory(Layer *layer, const Material *m, const MaterialDB *db)
{
    const int bib = layer ? layer->getBibNum() - 1 : -1;
    const int category = m ? m->getIndCatMxGel() : -1;
    // A negative index would be read as the first category of the first library.
    const FrostMat *frost = db && bib >= 0 && category >= 0 ? db->getFrostMat(bib, category) : nullptr;
    if (!frost)
        return false;
    layer->setLdag(frost->getLdag());
    layer->setLdang(frost->getLdang());
    layer->setRo(frost->getRo());
    layer->setW(frost->getW());
    layer->setBibNumMatType(category);
    return true;
}

QString StdRoadProject::handOverState(const Layer *l)
{
    // A layer is its library and its material's name, which repeats in no list of a library: a library loaded again
    // may number both otherwise, and a free layer's number says nothing. The base-course mark is held apart: a line
    // says of it only a part of its own.
    return QStringList{l->getBibNum() == 0 ? QString() : l->getBibName(), l->getMateriau(),
                       QString::number(l->getModule(), 'g', 17), QString::number(l->getNu(), 'g', 17),
                       QString::number(l->getInterface())}
        .join(QLatin1Char('\t'));
}

QStringList StdRoadProject::getHandOverNotes() const
{
    QStringList lines;
    const Structure *s = getStruct(0);
    if (!s || s != m_handOverStructure)
        return lines;
    const int n = s->getLayerNb();
    for (int i = 0; i < n; ++i) {
        const Layer *l = s->getLayer(i);
        for (const HandOverNote &note : m_handOverNotes) {
            if (note.holds != Holds::Layer || note.layer != l || note.state != handOverState(l))
                continue;
            // What holds of the layer where it is now: a layer that became the platform has no bond to speak of, and
            // a base-course mark given again answers what was said of it.
            const bool platform = i == n - 1;
            QStringList parts{note.line.said.text(), (platform ? note.line.platformOnly : note.line.aboveOnly).text()};
            if (!platform && (l->getAssise() != 0) == note.marked)
                parts << note.line.baseCourse.text();
            parts.removeAll(QString());
            if (parts.isEmpty())
                continue;
            const QString name =
                l->getMateriau().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(HandOverLine::layerName(*l));
            lines << tr("Couche %1%2 : %3").arg(i + 1).arg(name, parts.join(tr(" ; ")));
        }
    }
    for (const HandOverNote &note : m_handOverNotes) {
        bool holds = false;
        switch (note.holds) {
        case Holds::Layer:
            break;
        case Holds::Replaced:
        case Holds::Dropped:
            holds = true;
            break;
        case Holds::PlatformTop:
            holds = note.layer && note.layer->getZpf() && s->getIndexLayerZpf() == note.row &&
                    std::abs(s->getDepthZpf() - note.depth) <= 1e-9;
            break;
        case Holds::NoLayerOfE:
            holds = s->getIndexLayerE() < 0;
            break;
        }
        if (holds)
            lines << note.line.said.text();
    }
    return lines;
}

void StdRoadProject::restartNotes()
{
    m_handOverNotes.clear();
    m_handOverStructure = getStruct(0);
}

void StdRoadProject::setHandOverNotes(const QVector<HandOverLine> &notes)
{
    restartNotes();
    for (const HandOverLine &note : notes) {
        Layer *l = m_handOverStructure && note.row >= 0 ? m_handOverStructure->getLayer(note.row) : nullptr;
        HandOverNote held;
        held.line = note;
        if (note.row < 0) {
            held.holds = Holds::Replaced;
        } else if (l) {
            held.layer = l;
            held.state = handOverState(l);
            held.marked = l->getAssise() != 0;
        } else {
            continue;
        }
        m_handOverNotes.append(held);
    }
}

void StdRoadProject::noteHandOver(int row, const NoticeWords &said)
{
    Structure *s = getStruct(0);
    Layer *l = s ? s->getLayer(row) : nullptr;
    if (!l)
        return;
    // A notice about another structure says nothing of this one.
    if (m_handOverStructure != s)
        restartNotes();
    m_handOverNotes.erase(
        std::remove_if(m_handOverNotes.begin(), m_handOverNotes.end(),
                       [l](const HandOverNote &n) { return n.holds == Holds::Layer && n.layer == l; }),
        m_handOverNotes.end());
    HandOverNote held;
    held.layer = l;
    held.state = handOverState(l);
    held.marked = l->getAssise() != 0;
    held.line.row = row;
    held.line.said = said;
    m_handOverNotes.append(held);
}

void StdRoadProject::setReplacementNotes(const NoticeWords &platformTop, const NoticeWords &noLayerOfE,
                                         const NoticeWords &dropped)
{
    restartNotes();
    const Structure *s = m_handOverStructure;
    if (!s)
        return;
    const int zpf = s->getIndexLayerZpf();
    if (!platformTop.isEmpty() && s->getLayer(zpf)) {
        HandOverNote held;
        held.holds = Holds::PlatformTop;
        held.layer = s->getLayer(zpf);
        held.row = zpf;
        held.depth = s->getDepthZpf();
        held.line.said = platformTop;
        m_handOverNotes.append(held);
    }
    if (!noLayerOfE.isEmpty()) {
        HandOverNote held;
        held.holds = Holds::NoLayerOfE;
        held.line.said = noLayerOfE;
        m_handOverNotes.append(held);
    }
    if (!dropped.isEmpty()) {
        HandOverNote held;
        held.holds = Holds::Dropped;
        held.line.said = dropped;
        m_handOverNotes.append(held);
    }
}

bool StdRoadProject::structureEdited()
{
    const auto before = m_handOverNotes.size();
    m_handOverNotes.erase(std::remove_if(m_handOverNotes.begin(), m_handOverNotes.end(),
                                         [](const HandOverNote &n) { return n.holds == Holds::Dropped; }),
                          m_handOverNotes.end());
    return m_handOverNotes.size() != before;
}

void StdRoadProject::clearHandOverNotes()
{
    m_handOverNotes.clear();
    m_handOverStructure = nullptr;
}

void StdRoadProject::beginFrostForm()
{
    Structure *s = getStruct(0);
    if (!s || s->getLayerNb() == 0 || m_frostFormStructure == s)
        return;
    m_frostFormStructure = s;
    m_roadLastThickness = s->getLayer(s->getLayerNb() - 1)->getEpaisseur();
}

void StdRoadProject::endFrostForm()
{
    Structure *s = getStruct(0);
    if (s && s == m_frostFormStructure && s->getLayerNb() > 0)
        s->getLayer(s->getLayerNb() - 1)->setEpaisseur(m_roadLastThickness);
    m_frostFormStructure = nullptr;
}

bool StdRoadProject::inFrostForm() const
{
    const Structure *s = getStruct(0);
    return s && s == m_frostFormStructure;
}

double StdRoadProject::roadLastThickness() const
{
    const Structure *s = getStruct(0);
    if (!s || s->getLayerNb() == 0)
        return 0.0;
    return s == m_frostFormStructure ? m_roadLastThickness : s->getLayer(s->getLayerNb() - 1)->getEpaisseur();
}

void StdRoadProject::updateToFrost(int keepPlatformIndex)
{
    Structure *s = getStruct(0);
    if (!s)
        return;
    const auto noFrostMaterial = [](Layer *layer) { LibraryValues::takeSoilThermalValues(*layer); };
    const int n = s->getLayerNb();
    for (int i = 0; i < n; ++i) {
        Layer *layer = s->getLayer(i);
        const int bib = layer->getBibNum();
        // The frost page lets the user type the thermal values of a user-library layer, and its road material gave
        // it its category when chosen: what it holds stays.
        const bool typedOnFrostPage = bib > LibraryIndex::FirstAdded && hasThermalData(layer);
        if (bib != 0 && !typedOnFrostPage) {
            // By library, number and name: a platform class is of the platform's type on this side, which names no
            // list of the library.
            const Material *m = m_materialDB ? LibraryValues::roadMaterialOf(layer, m_materialDB) : nullptr;
            if (!takeFrostCategory(layer, m, m_materialDB)) {
                ConsoleTrace::line(QStringLiteral("updateToFrost : pas de matériau de gel pour la couche %1").arg(i));
                // Complete frost data the layer already has (a category chosen on the frost side) are kept.
                if (!hasThermalData(layer))
                    noFrostMaterial(layer);
            }
        } else if (bib == 0) {
            // What the user typed for a free layer on the frost side is its only source: it stays. Its material number
            // means nothing and stays too, so that showing the frost side changes nothing of the project.
            if (!hasThermalData(layer))
                noFrostMaterial(layer);
        }
        if (i == n - 1) {
            beginFrostForm();
            layer->setEpaisseur(40.0);
        }
    }
    // The platform top lies under the last layer above the platform, as on a new project, unless a layer holds it
    // already (and it is to be kept): a structure made new or read from a road structure file holds none.
    bool marked = false;
    for (int i = 0; i < n; ++i)
        marked = marked || s->getLayer(i)->getZpf();
    if (keepPlatformIndex == 0 || !marked)
        s->setIndexLayerZpf(std::max(0, n - 2));
}
