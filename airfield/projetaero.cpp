#include "projetaero.h"

#include "admissiblecodes.h"
#include "aerolayervalues.h"
#include "avion2.h"
#include "aviondb.h"
#include "avstdroad.h"
#include "calculavion.h"
#include "calculgrille.h"
#include "canvasdata.h"
#include "consoletrace.h"
#include "grid2ddata.h"
#include "grille.h"
#include "layer.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "pcrsearch.h"
#include "structure.h"
#include "wallclock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QQmlEngine>

#include <cmath>

namespace {
// Airfield projects alive per materials library: the "Aero" library enters with the first and leaves with the last,
// however many projects the session has created.
QHash<MaterialDB *, int> &aeroLibraryUsers()
{
    static QHash<MaterialDB *, int> users;
    return users;
}

int g_projectCount = 0;

// Within this (m) a thickness counts as the bound it is compared with.
constexpr double BOUND_TOLERANCE = 1e-4;

QString shortest(double v)
{
    return QString::number(v, 'g', 6);
}
} // namespace

ProjetAero::ProjetAero(QObject *parent) : QObject(parent) {}

ProjetAero::ProjetAero(QObject *parent, AvionDB *avionDB, MaterialDB *materialDB, MechKernelLibrary *mechKernel)
    : QObject(parent), m_mechKernel(mechKernel), m_avionDB(avionDB), m_materialDB(materialDB)
{
    if (materialDB) {
        QHash<MaterialDB *, int> &users = aeroLibraryUsers();
        if (!users.contains(materialDB)) {
            if (!materialDB->hasAeroBib())
                materialDB->addAeroBib();
            // A library that goes first takes its count with it.
            connect(materialDB, &QObject::destroyed, [materialDB]() { aeroLibraryUsers().remove(materialDB); });
        }
        ++users[materialDB];
        m_holdsAeroLibrary = true;
    }
    m_dataLine = new CanvasData(this);
    m_dataPlan = new Grid2DData(this);
    m_dataDamage = new CanvasData(this);
    m_projectNb = ++g_projectCount;
    const QString dir = QCoreApplication::applicationDirPath();
    m_urlTraficGuide = QUrl::fromLocalFile(dir + QStringLiteral("/note_trafic.pdf"));
    m_urlStructureGuide = QUrl::fromLocalFile(dir + QStringLiteral("/note_structure.pdf"));
    m_urlRserGuide = QUrl::fromLocalFile(dir + QStringLiteral("/note_rser.pdf"));
    m_urlRserResearchGuide = QUrl::fromLocalFile(dir + QStringLiteral("/note_rser_recherche.pdf"));
}

ProjetAero::~ProjetAero()
{
    ConsoleTrace::line(QStringLiteral("~ProjetAero DESTRUCTION"));
    // A worker operation may still run on the project's aircraft and structure: stop it before anything goes.
    stopWorker();
    delete m_syncGrid;
    m_syncGrid = nullptr;
    m_calculGrille = nullptr;
    m_avions.clear();
    m_avionsAdm.clear();
    m_structures.clear();
    delete m_dataLine;
    m_dataLine = nullptr;
    delete m_dataPlan;
    m_dataPlan = nullptr;
    delete m_dataDamage;
    m_dataDamage = nullptr;
    if (m_holdsAeroLibrary) {
        MaterialDB *db = m_materialDB.data();
        QHash<MaterialDB *, int> &users = aeroLibraryUsers();
        if (db && users.contains(db) && --users[db] <= 0) {
            users.remove(db);
            db->removeAeroBib();
        }
    }
    m_workerThread.quit();
    m_workerThread.wait();
}

// ---- traffic

Avion2 *ProjetAero::catalogueCopy(int marque, int modele, int type)
{
    const Avion2 *source = m_avionDB ? m_avionDB->getAvion(marque, modele, type) : nullptr;
    if (!source) {
        ConsoleTrace::Line() << "ProjetAero : avion" << marque << modele << type << "absent du catalogue";
        return nullptr;
    }
    // The catalogue files each footprint as worked out at the aircraft's reference mass with g = 9.81 m/s², and the
    // load rule takes 9.80665: an aircraft put in the project takes the wheel loads of its mass by the rule, those a
    // project read from its file gives it (the file keeps the mass, not the footprints). Else the same project would
    // compute damages about 0.1 % apart before its save and once read back.
    Avion2 *copy = source->copyAvion(this);
    copy->updateChargesRoues();
    return copy;
}

void ProjetAero::insertClamped(QList<Avion2 *> &list, int index, Avion2 *avion)
{
    if (!avion)
        return;
    if (index < 0)
        list.prepend(avion);
    else if (index >= list.size())
        list.append(avion);
    else
        list.insert(index, avion);
}

void ProjetAero::initAvionList()
{
    m_avions.clear();
    addAvion(0, 0, 0);
}

void ProjetAero::addAvion()
{
    addAvion(0, 0, 0);
}

void ProjetAero::addAvion(int marque, int modele, int type)
{
    if (Avion2 *copy = catalogueCopy(marque, modele, type))
        m_avions.append(copy);
}

void ProjetAero::addAvion(int index)
{
    insertClamped(m_avions, index, catalogueCopy(0, 0, 0));
}

void ProjetAero::addAvion(int index, int marque, int modele, int type)
{
    insertClamped(m_avions, index, catalogueCopy(marque, modele, type));
}

void ProjetAero::addLastIn(QList<Avion2 *> &list, int index)
{
    ConsoleTrace::line(QStringLiteral("addLastAvion"));
    if (index < 1) {
        insertClamped(list, -1, catalogueCopy(0, 0, 0));
        return;
    }
    const Avion2 *previous = list.value(std::min(index, list.size()) - 1);
    if (previous)
        insertClamped(list, index, previous->copyAvion(this));
}

void ProjetAero::addLastAvion(int index)
{
    addLastIn(m_avions, index);
}

void ProjetAero::eraseAvion(int index)
{
    if (index >= 0 && index < m_avions.size())
        m_avions.removeAt(index);
}

void ProjetAero::changerIn(QList<Avion2 *> &list, int index, int marque, int modele, int type)
{
    ConsoleTrace::line(QStringLiteral("changerAvion"));
    Avion2 *copy = catalogueCopy(marque, modele, type);
    if (!copy)
        return;
    if (index >= 0 && index < list.size()) {
        list.removeAt(index);
        list.insert(index, copy);
    } else {
        insertClamped(list, index, copy);
    }
}

void ProjetAero::changerAvion(int index, int marque, int modele, int type)
{
    changerIn(m_avions, index, marque, modele, type);
}

void ProjetAero::initAvionAdmList()
{
    m_avionsAdm.clear();
    addAvionAdm(0, 0, 0);
}

void ProjetAero::addAvionAdm(int marque, int modele, int type)
{
    if (Avion2 *copy = catalogueCopy(marque, modele, type))
        m_avionsAdm.append(copy);
}

void ProjetAero::addAvionAdm(int index, int marque, int modele, int type)
{
    insertClamped(m_avionsAdm, index, catalogueCopy(marque, modele, type));
}

void ProjetAero::addLastAvionAdm(int index)
{
    addLastIn(m_avionsAdm, index);
}

void ProjetAero::eraseAvionAdm(int index)
{
    if (index >= 0 && index < m_avionsAdm.size())
        m_avionsAdm.removeAt(index);
}

void ProjetAero::changerAvionAdm(int index, int marque, int modele, int type)
{
    changerIn(m_avionsAdm, index, marque, modele, type);
}

void ProjetAero::copyTraficAdmToTrafic()
{
    for (const Avion2 *avion : qAsConst(m_avionsAdm))
        m_avions.append(avion->copyAvion(this));
}

void ProjetAero::removeTraficAdmOfTrafic()
{
    for (int i = 0; i < m_avionsAdm.size() && !m_avions.isEmpty(); ++i)
        m_avions.removeLast();
}

// ---- structures

void ProjetAero::initStructureList()
{
    m_structures.clear();
    auto *structure = new Structure(this, m_materialDB.data());
    m_structures.append(structure);
    structure->initAStruct();
    // A new project computes from its default structure as it stands, whether or not its structure page is opened.
    AeroLayerValues::fillDefaults(structure, m_materialDB.data());
}

QString ProjetAero::missingAdmissibleValues() const
{
    // The structures the calculation uses: the static check's copy when there is one, and the design structure.
    for (const Structure *structure : m_structures) {
        for (int i = 0; structure && i < structure->getLayerNb(); ++i) {
            const Layer *layer = structure->getLayer(i);
            const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
            // The aircraft damage is counted with the bituminous tensile-strain law and the subgrade vertical-strain
            // law only: a tensile-stress plane would count nothing and show a damage of 0 for a layer that is not
            // checked at all, so it stops the calculation until the user says the layer is not to be checked.
            if (av && av->getCritere() == static_cast<int>(CritereCode::TensileStress))
                return tr("Couche %1 (%2) : le critère σT n'a pas de loi d'endommagement sous les avions (seuls εT et "
                          "εZ sont comptés). Le calcul est arrêté : choisissez le critère « Aucun » pour cette couche "
                          "sur la page Structure.")
                    .arg(i + 1)
                    .arg(layer->getMateriau().isEmpty() ? tr("Autre") : layer->getMateriau());
            const QString missing = AeroLayerValues::missingValues(layer);
            if (!missing.isEmpty())
                return tr("Couche %1 (%2) : son critère n'a pas toutes ses valeurs admissibles (manque : %3). Le "
                          "calcul "
                          "est arrêté : choisissez de nouveau son matériau ou saisissez ces valeurs sur la page "
                          "Structure.")
                    .arg(i + 1)
                    .arg(layer->getMateriau().isEmpty() ? tr("Autre") : layer->getMateriau())
                    .arg(missing);
        }
    }
    return QString();
}

void ProjetAero::ajouterStructureStatique()
{
    m_verifStatique = true;
    addStaticCopy();
}

void ProjetAero::addStaticCopy()
{
    Structure *design = m_structures.value(0);
    auto *copy = new Structure(this, m_materialDB.data());
    m_structures.prepend(copy);
    if (!design)
        return;
    copy->copyMStructStatique(design);
    // The static check computes on the copy, down to the same rigid bedrock.
    if (design->getIsRigidBedrock())
        copy->setIsRigidBedrock(true);
}

void ProjetAero::supprimerStructureStatique()
{
    if (!m_structures.isEmpty())
        m_structures.removeFirst();
    m_verifStatique = false;
}

// ---- settings

void ProjetAero::setPicThreshold(double value)
{
    // Always within [0, 1]; a value that is not a number keeps the threshold as it was.
    if (std::isnan(value))
        return;
    m_picThreshold = value < 0.0 ? 0.0 : std::min(value, 1.0);
}

ProjetAero::OptimisationTargets ProjetAero::optimisationTargets() const
{
    return {m_coucheOpt, m_planCritere, m_minEpaisseur, m_maxEpaisseur, m_valeurCible};
}

void ProjetAero::handTargets(CalculGrille *grid, const OptimisationTargets &targets)
{
    grid->setCoucheOpt(targets.coucheOpt);
    grid->setPlanCritere(targets.planCritere);
    grid->setMinEpaisseur(targets.minEpaisseur);
    grid->setMaxEpaisseur(targets.maxEpaisseur);
    grid->setValeurCible(targets.valeurCible);
}

void ProjetAero::setOptimisationCalcul()
{
    if (!m_calculGrille) {
        ConsoleTrace::line(QStringLiteral("ProjetAero::setOptimisationCalcul : pas de calcul de grille"));
        return;
    }
    if (m_calculGrille == m_syncGrid) {
        handTargets(m_calculGrille, optimisationTargets());
        return;
    }
    // The worker's grid belongs to its thread: it is never written from here. Its targets came with it; other
    // targets need a grid of their own.
    if (!(optimisationTargets() == m_handedTargets))
        createCalculsGrille2();
}

void ProjetAero::initPlanCurves(int rgTrafic, int codePlan, double coord, int resultat, int noCouche,
                                const QString &strResult)
{
    if (!m_calculGrille || !m_dataPlan) {
        ConsoleTrace::line(QStringLiteral("ProjetAero::initPlanCurves : pas de calcul de grille"));
        return;
    }
    m_dataPlan->setPlanCurves(m_calculGrille->calculatePlanProfiles(rgTrafic, codePlan, coord, resultat + 4, noCouche));
    m_dataPlan->setPlanKey(QString::number(rgTrafic) + QLatin1Char('/') + QString::number(codePlan) + QLatin1Char('/') +
                           shortest(coord) + QLatin1Char('/') + QString::number(noCouche) + QLatin1Char('/') +
                           strResult);
}

// ---- identity

void ProjetAero::setProjectName(const QString &value)
{
    QString name = value.mid(value.lastIndexOf(QLatin1Char('/')) + 1);
    for (const QString &extension : {QStringLiteral(".zasp"), QStringLiteral(".pasp")}) {
        const int at = name.indexOf(extension);
        if (at >= 0) {
            name.remove(at, extension.size());
            break;
        }
    }
    m_projectName = name;
}

void ProjetAero::setProjectUrl(const QUrl &url)
{
    m_projectUrl = url;
    const QString path = url.path(QUrl::FullyDecoded);
    m_projectDirectory = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    m_historyLogPath = m_projectDirectory + QStringLiteral("historique.log");
}

QString ProjetAero::getProjectNb() const
{
    return tr("Projet %1").arg(m_projectNb);
}

QString ProjetAero::getCurrentDate()
{
    m_currentDate = WallClock::now().date().toString(QStringLiteral("dd-MM-yyyy"));
    return m_currentDate;
}

QString ProjetAero::getCurrentHour()
{
    m_currentHour = WallClock::now().time().toString(QStringLiteral("hh-mm-ss"));
    return m_currentHour;
}

// ---- calculation control

void ProjetAero::createCalculsGrille()
{
    ConsoleTrace::line(QStringLiteral("ProjetAero::createCalculsGrille"));
    if (m_calculGrille && m_calculGrille == m_syncGrid) {
        delete m_syncGrid;
        m_syncGrid = nullptr;
        m_calculGrille = nullptr;
    }
    auto *grid = new CalculGrille(this, m_materialDB.data(), m_structures.value(0), m_avions, m_mechKernel, m_xMeshSize,
                                  m_yMeshSize, m_balayageMethod, m_optiGrille, m_picThreshold, m_usedWheelMaxDistance,
                                  m_isNoseCalculated, m_isRserCalculated, m_algoRser, m_userRser, 1);
    grid->setPeriodeCalcul(m_periodeCalcul);
    // A synchronous grid replaced by a worker one earlier is freed now rather than with the project.
    if (m_syncGrid && m_syncGrid != m_calculGrille)
        delete m_syncGrid;
    m_syncGrid = grid;
    m_calculGrille = grid;
}

void ProjetAero::createCalculsGrille2()
{
    ConsoleTrace::line(QStringLiteral("ProjetAero::createCalculsGrille2"));
    // The thread of the previous operation may still be winding down after its result: end it first, so that its
    // finishing deletes only its own grid and the new operation gets a running thread.
    stopWorker();
    // The damages found come back from the worker thread as a list.
    qRegisterMetaType<QList<double>>("QList<double>");
    auto *grid = new CalculGrille(m_materialDB.data(), m_structures.value(0), m_avions, m_mechKernel, m_xMeshSize,
                                  m_yMeshSize, m_balayageMethod, m_optiGrille, m_picThreshold, m_usedWheelMaxDistance,
                                  m_isNoseCalculated, m_isRserCalculated, m_algoRser, m_userRser, 1, m_typeFondGNT);
    grid->setPeriodeCalcul(m_periodeCalcul);
    grid->setStopFlag(&m_workerStop);
    // Everything the worker needs goes with its grid now, before the grid belongs to the worker thread.
    m_handedTargets = optimisationTargets();
    handTargets(grid, m_handedTargets);
    m_optimisationDamages.clear();
    // A grid moved to the worker thread cannot have a parent; the screens receive it through getCalculGrille, and the
    // QML engine must not take it over and delete it: its thread's end deletes it.
    QQmlEngine::setObjectOwnership(grid, QQmlEngine::CppOwnership);
    m_calculGrille = grid;
    grid->moveToThread(&m_workerThread);
    connect(&m_workerThread, &QThread::finished, grid, &QObject::deleteLater);
    connect(this, &ProjetAero::lancerOptimisation, grid, [grid](const QString &) { grid->optimiserUneCUnC(); });
    connect(this, &ProjetAero::lancerCalculPcr, grid, &CalculGrille::calculatePCR);
    // The worker changes copies of its own; the project's structure follows, on this thread, in the same order.
    connect(grid, &CalculGrille::sendLayerDlt, this, &ProjetAero::deleteDifThrLayer, Qt::QueuedConnection);
    connect(grid, &CalculGrille::sendLayerAdd, this, &ProjetAero::insertDifThrLayer, Qt::QueuedConnection);
    connect(grid, &CalculGrille::sendLayerThickness, this, &ProjetAero::setDifThrThickness, Qt::QueuedConnection);
    connect(grid, &CalculGrille::sendLayerMaterial, this, &ProjetAero::setDifThrMaterial, Qt::QueuedConnection);
    connect(grid, &CalculGrille::sendLayerHs, this, &ProjetAero::setDifThrHs, Qt::QueuedConnection);
    connect(grid, &CalculGrille::progressionDOptimisation, this, &ProjetAero::calculateProg);
    connect(grid, &CalculGrille::optimisationDamages, this, &ProjetAero::handleOptimisationDamages);
    connect(grid, &CalculGrille::optimisationFinie, this, &ProjetAero::handleResults);
    connect(grid, &CalculGrille::optimisationRefusee, this, &ProjetAero::handleRefusal);
    connect(grid, &CalculGrille::pcrCriticalAircraft, this, &ProjetAero::handlePcrCriticalAircraft);
    connect(grid, &CalculGrille::calculPCRFini, this, &ProjetAero::handleResultsPCR);
    connect(grid, &CalculGrille::optiIncrement, this, &ProjetAero::updateTerm);
    m_workerThread.start(QThread::InheritPriority);
}

void ProjetAero::stopWorker()
{
    if (!m_workerThread.isRunning())
        return;
    m_stopping = true;
    m_workerStop.store(true);
    m_workerThread.quit();
    // The structure changes the worker signalled before it sees the stop are applied while waiting for it.
    while (!m_workerThread.wait(10))
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Results posted before the stop are dropped with the operation.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_workerStop.store(false);
    m_stopping = false;
    if (m_calculGrille && m_calculGrille != m_syncGrid)
        m_calculGrille = nullptr;
}

void ProjetAero::deleteCalculsGrille()
{
    if (!m_calculGrille)
        return;
    if (m_calculGrille == m_syncGrid) {
        delete m_syncGrid;
        m_syncGrid = nullptr;
    } else {
        stopWorker();
    }
    m_calculGrille = nullptr;
}

void ProjetAero::testerCalculAvion()
{
    auto *mesh = new Grille(this);
    mesh->maillerRegulier(-5.0, 0.0, 25.0, 6.0, 1200, 120);
    Avion2 *avion = m_avions.value(0);
    Structure *structure = m_structures.value(0);
    if (!avion || !structure)
        return;
    auto *response = new CalculAvion(this, m_materialDB.data(), structure, avion, mesh, m_mechKernel, {3, 0}, {},
                                     m_balayageMethod, m_optiGrille, m_picThreshold, m_usedWheelMaxDistance, 1);
    delete response;
}

void ProjetAero::endWorkerOperation()
{
    m_workerThread.quit();
    m_calculGrille = nullptr;
    emit finDOperation();
}

void ProjetAero::handleResults(double epaisseur)
{
    if (m_stopping)
        return;
    QString message;
    if (std::fabs(epaisseur - m_maxEpaisseur) < BOUND_TOLERANCE)
        message = tr("Valeur maximale atteinte : ");
    else if (std::fabs(epaisseur - m_minEpaisseur) < BOUND_TOLERANCE)
        message = tr("Valeur minimale atteinte : ");
    else
        message = tr("Optimisation réussie. Valeur trouvée : ");
    // Said on the pages, in the language's decimal mark.
    emit finDOptimisation(message + MessageNumber::marked(shortest(epaisseur)));
    emit finDeMaJ(MessageNumber::marked(shortest(epaisseur * 100.0)));
    endWorkerOperation();
}

void ProjetAero::handleRefusal(const QString &reason)
{
    if (m_stopping)
        return;
    emit optimisationRefusee(reason);
    endWorkerOperation();
}

void ProjetAero::handleOptimisationDamages(const QList<double> &withWander)
{
    if (m_stopping)
        return;
    m_optimisationDamages = withWander;
}

void ProjetAero::handlePcrCriticalAircraft(int aircraft, double allowableMass, double maximumMass, int acrSource,
                                           int reach)
{
    if (m_stopping)
        return;
    m_pcrCritical = {aircraft, allowableMass, maximumMass, acrSource, reach};
}

void ProjetAero::setValuePCR(double value)
{
    m_valuePCR = value;
    m_ddvr = std::numeric_limits<double>::quiet_NaN();
    m_ddvrAdm = std::numeric_limits<double>::quiet_NaN();
    setPcrRatingNote(QString());
}

void ProjetAero::setPcrRatingNote(const QString &note)
{
    if (note == m_pcrRatingNote)
        return;
    m_pcrRatingNote = note;
    emit pcrRatingNoteChanged();
}

QString ProjetAero::pcrRatingNoteText() const
{
    const PcrCritical &c = m_pcrCritical;
    if (c.aircraft < 0)
        return QString();
    QStringList lines;
    if (c.maximumMass > 0.0 && c.allowableMass > c.maximumMass)
        lines << tr("Masse admissible de l'avion critique (%1) : %2 t, au-delà de sa masse maximale (%3 t).")
                     .arg(libelleAvion(c.aircraft), MessageNumber::fixed(c.allowableMass / 1000.0, 1),
                          MessageNumber::fixed(c.maximumMass / 1000.0, 1));
    if (c.acrSource == static_cast<int>(PcrSearch::AcrSource::Computed))
        lines << tr("ACR à cette masse calculé hors de la table de l'avion.");
    else if (c.acrSource == static_cast<int>(PcrSearch::AcrSource::Extrapolated))
        lines << tr("ACR à cette masse extrapolé au-delà de la table de l'avion.");
    if (c.reach == static_cast<int>(PcrSearch::Reach::StillBelow))
        lines << tr("Dommage 1 non atteint à cette masse : la masse admissible et le PCR sont plus élevés.");
    else if (c.reach == static_cast<int>(PcrSearch::Reach::StillAbove))
        lines << tr("Dommage 1 non atteint à cette masse : la masse admissible et le PCR sont plus faibles.");
    return lines.join(QLatin1Char('\n'));
}

void ProjetAero::handleResultsPCR(double pcr, int pcrTotalTime, double ddvr, int ddvrTime)
{
    if (m_stopping)
        return;
    m_valuePCR = pcr;
    m_ddvr = ddvr;
    setPcrRatingNote(pcrRatingNoteText());
    m_pcrCritical = PcrCritical();
    emit finDeCalculPcr(tr("Fin du calcul PCR. Valeur trouvée : ") + MessageNumber::marked(shortest(pcr)), pcr,
                        pcrTotalTime, ddvr, ddvrTime);
    endWorkerOperation();
}

void ProjetAero::calculateProg(const QString &etape, double newDist, double epaisseur)
{
    const double range = m_maxEpaisseur - m_minEpaisseur;
    // Equal bounds leave no bracket to narrow: the search is as far as it goes.
    const double progress = range > 0.0 ? 0.3 + 0.6 * (1.0 - newDist / range) : 0.9;
    emit updateProg(etape, progress, epaisseur);
}

void ProjetAero::deleteDifThrLayer(int index)
{
    if (Structure *structure = m_structures.value(0))
        structure->deleteLayer(index);
}

void ProjetAero::insertDifThrLayer(int index, double epaisseur, double module, double nu, int bibNum,
                                   const QString &bibName, int matNum, const QString &materiau, const QString &matType,
                                   double temperature, double frequence, int interface, int critere)
{
    if (Structure *structure = m_structures.value(0))
        structure->insertLayer(index, epaisseur, module, nu, bibNum, bibName, matNum, materiau, matType, temperature,
                               frequence, interface, critere);
}

void ProjetAero::setDifThrThickness(int index, double epaisseur)
{
    Structure *structure = m_structures.value(0);
    if (Layer *layer = structure ? structure->getLayer(index) : nullptr)
        layer->setEpaisseur(epaisseur);
}

void ProjetAero::setDifThrMaterial(int index, int matNum, const QString &materiau, double module)
{
    Structure *structure = m_structures.value(0);
    if (Layer *layer = structure ? structure->getLayer(index) : nullptr) {
        layer->setMatNum(matNum);
        layer->setMateriau(materiau);
        layer->setModule(module);
    }
}

void ProjetAero::setDifThrHs(int index, double hs)
{
    Structure *structure = m_structures.value(0);
    const Layer *layer = structure ? structure->getLayer(index) : nullptr;
    if (AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr) {
        av->setHs(hs);
        av->calcSh();
        av->calcKr();
    }
}

void ProjetAero::updateTerm(double ep, double dom, double optRser)
{
    emit lastOptiCalc(ep, dom, optRser);
}
